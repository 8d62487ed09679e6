// What the driver's benchmarks share (plain C++, no Qt): timing, the median of runs and the
// median of the ratios of alternated pairs.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

using Saat = std::chrono::steady_clock;

inline double Ms(Saat::time_point baş) {
    return std::chrono::duration<double, std::milli>(Saat::now() - baş).count();
}

inline double Ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The median of b[i] / a[i]: each pair was measured side by side, so a change in the load of
// the machine falls on both of its halves.
inline double OranOrtancası(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> oranlar;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] > 0)
            oranlar.push_back(b[i] / a[i]);
    return oranlar.empty() ? 0 : Ortanca(oranlar);
}
