// The one reading of a number in the Turkish regional form, for the program (UTF-16 text) and
// the driver (UTF-8 text), so that both accept exactly the same texts:
//   - blanks around the number are ignored: every Unicode White_Space character (space, tab,
//     line ends, no-break space U+00A0, the thin and ideographic spaces...);
//   - an optional sign (+ or -) leads;
//   - the whole part is digits, or groups split by "." (the first of one to three digits, each
//     further one of exactly three): "1.234.567";
//   - an optional "," and decimals follow;
//   - the whole part or the decimals may be empty, not both ("1," and ",5" read; "", "-", ","
//     do not). "." is never a decimal point ("12.5" and "1.23" are not numbers), so no text can
//     mean two different numbers. Nothing else may appear ("1e3", "12a", "1,2,3").
#pragma once

#include <cstddef>
#include <optional>

namespace BölgeselSayıOkuma {

// Unicode White_Space.
constexpr bool Boşluk(char32_t c) {
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Where the parts of a number lie in the text read, as offsets in code units.
struct Parçalar {
    bool eksi = false;       // the sign as written, also on a zero ("-0,00")
    std::size_t tamBaşı = 0; // the whole part, with the "." of its grouping still in place
    std::size_t tamSonu = 0;
    std::size_t kesirBaşı = 0; // the decimals (digits only)
    std::size_t kesirSonu = 0;
    constexpr bool TamVar() const { return tamSonu > tamBaşı; }
    constexpr bool KesirVar() const { return kesirSonu > kesirBaşı; }
};

namespace ayrıntı {

constexpr bool Rakam(char32_t c) {
    return c >= u'0' && c <= u'9';
}

// The length of the blank that starts at `i` (0: none). UTF-16: every White_Space character is
// one unit.
constexpr std::size_t BaştakiBoşluk(const char16_t* m, std::size_t i, std::size_t n) {
    return i < n && Boşluk(m[i]) ? 1 : 0;
}
constexpr std::size_t SondakiBoşluk(const char16_t* m, std::size_t başı, std::size_t son) {
    return son > başı && Boşluk(m[son - 1]) ? 1 : 0;
}

// UTF-8: the blanks beyond ASCII are two or three bytes; a malformed sequence is no blank.
constexpr char32_t Çöz(const char* m, std::size_t i, std::size_t n, std::size_t* boy) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(m[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) {
        *boy = 1;
        return c;
    }
    if ((c >> 5) == 6 && i + 1 < n && (b(i + 1) >> 6) == 2) {
        *boy = 2;
        return (char32_t(c & 0x1F) << 6) | (b(i + 1) & 0x3F);
    }
    if ((c >> 4) == 14 && i + 2 < n && (b(i + 1) >> 6) == 2 && (b(i + 2) >> 6) == 2) {
        *boy = 3;
        return (char32_t(c & 0x0F) << 12) | (char32_t(b(i + 1) & 0x3F) << 6) | (b(i + 2) & 0x3F);
    }
    *boy = 0;
    return 0;
}
constexpr std::size_t BaştakiBoşluk(const char* m, std::size_t i, std::size_t n) {
    if (i >= n)
        return 0;
    std::size_t boy = 0;
    const char32_t c = Çöz(m, i, n, &boy);
    return boy && Boşluk(c) ? boy : 0;
}
constexpr std::size_t SondakiBoşluk(const char* m, std::size_t başı, std::size_t son) {
    for (std::size_t boy = 1; boy <= 3 && boy <= son - başı; ++boy) {
        std::size_t çözülen = 0;
        const char32_t c = Çöz(m, son - boy, son, &çözülen);
        if (çözülen == boy)
            return Boşluk(c) ? boy : 0;
    }
    return 0;
}

} // namespace ayrıntı

// Reads the whole of `m` (n code units, char16_t for UTF-16 or char for UTF-8).
template <class C> constexpr std::optional<Parçalar> Oku(const C* m, std::size_t n) {
    using namespace ayrıntı;
    std::size_t p = 0, son = n;
    while (std::size_t b = BaştakiBoşluk(m, p, son))
        p += b;
    while (std::size_t b = SondakiBoşluk(m, p, son))
        son -= b;
    Parçalar s;
    if (p < son && (m[p] == C('+') || m[p] == C('-')))
        s.eksi = m[p++] == C('-');
    s.tamBaşı = p;
    bool gruplu = false;
    std::size_t grup = 0;
    for (; p < son && m[p] != C(','); ++p) {
        if (Rakam(static_cast<char32_t>(m[p]))) {
            ++grup;
        } else if (m[p] == C('.')) {
            if (gruplu ? grup != 3 : (grup < 1 || grup > 3))
                return std::nullopt;
            gruplu = true;
            grup = 0;
        } else {
            return std::nullopt;
        }
    }
    if (gruplu && grup != 3)
        return std::nullopt;
    s.tamSonu = p;
    s.kesirBaşı = s.kesirSonu = p;
    if (p < son) { // the decimals after the comma
        s.kesirBaşı = ++p;
        for (; p < son; ++p)
            if (!Rakam(static_cast<char32_t>(m[p])))
                return std::nullopt;
        s.kesirSonu = son;
    }
    if (!s.TamVar() && !s.KesirVar())
        return std::nullopt;
    return s;
}

} // namespace BölgeselSayıOkuma
