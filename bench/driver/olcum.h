// What the driver's benchmarks share (plain C++, no Qt): timing and the median of runs.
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
