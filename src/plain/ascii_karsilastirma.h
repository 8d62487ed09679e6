// The case-insensitive comparison of ASCII names (keywords, table and column names,
// connection-string keys): only A-Z and a-z are folded, every other byte compares as itself,
// so "IŞIK" and "ışık" stay different and no locale is involved.
#pragma once

#include <string_view>

namespace Ascii {

constexpr char Büyük(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char Küçük(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EşitHarfDuyarsız(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Büyük(a[i]) != Büyük(b[i]))
            return false;
    return true;
}

} // namespace Ascii
