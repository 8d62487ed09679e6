/*
 * Turns number and date text into checked values and writes numbers back as text. Each of the
 * three number readers checks its own grammar, rebuilds the text in a form std::from_chars accepts
 * and leaves the conversion to Oku; text that breaks the grammar gives nullopt. The two date
 * functions share Parça and AyınGünleri, so both accept only days that exist.
 */
#include "sayilar.h"

#include "bolgesel_sayi_okuma.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

bool Rakam(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Kırp(std::string_view m) {
    auto boşluk = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!m.empty() && boşluk(m.front()))
        m.remove_prefix(1);
    while (!m.empty() && boşluk(m.back()))
        m.remove_suffix(1);
    return m;
}

// from_chars takes neither a leading "+" nor blanks, so callers remove them first. The whole text
// must be used up, and a value beyond the range of a double, such as 1e999, gives nullopt.
std::optional<double> Oku(const std::string& c) {
    double d = 0;
    const auto [son, hata] = std::from_chars(c.data(), c.data() + c.size(), d);
    if (hata != std::errc() || son != c.data() + c.size() || !std::isfinite(d))
        return std::nullopt;
    return d;
}

bool ArtıkYıl(int y) {
    // 2000 is a leap year, 1900 is not.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// `a` must be 1 to 12, as it indexes the table.
int AyınGünleri(int y, int a) {
    static const int kGün[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return a == 2 && ArtıkYıl(y) ? 29 : kGün[a - 1];
}

// Digits only, 1..`enFazla` of them.
std::optional<int> Parça(std::string_view m, size_t enFazla) {
    // The length limit also keeps v from overflowing: callers ask for at most 4 digits.
    if (m.empty() || m.size() > enFazla)
        return std::nullopt;
    int v = 0;
    for (char c : m) {
        if (!Rakam(c))
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

// Takes a leading sign off `m`: "-" for a minus, "" otherwise.
std::string İşaretiAl(std::string_view& m) {
    std::string c;
    if (!m.empty() && (m.front() == '-' || m.front() == '+')) {
        if (m.front() == '-')
            c += '-';
        m.remove_prefix(1);
    }
    return c;
}

} // namespace

std::optional<double> BölgeselSayıOku(std::string_view metin) {
    const auto p = BölgeselSayıOkuma::Oku(metin.data(), metin.size());
    if (!p)
        return std::nullopt;
    std::string c;
    // Room for the two characters that may be added, "-" and "0".
    c.reserve(metin.size() + 2);
    if (p->eksi)
        c += '-';
    // Dots before the comma only group digits: "1.234,50" becomes "1234.50", and ",5" becomes
    // "0.5".
    for (size_t i = p->tamBaşı; i < p->tamSonu; ++i)
        if (metin[i] != '.')
            c += metin[i];
    if (!p->TamVar())
        c += '0';
    if (p->KesirVar()) {
        c += '.';
        c.append(metin.substr(p->kesirBaşı, p->kesirSonu - p->kesirBaşı));
    }
    return Oku(c);
}

std::optional<double> DüzSayıOku(std::string_view metin) {
    std::string_view m = Kırp(metin);
    std::string c = İşaretiAl(m);
    bool rakamVar = false, nokta = false;
    for (char ch : m) {
        if (Rakam(ch)) {
            rakamVar = true;
        } else if (ch == '.' && !nokta) {
            nokta = true;
        } else {
            return std::nullopt;
        }
    }
    if (!rakamVar)
        return std::nullopt;
    if (!m.empty() && m.front() == '.')
        c += '0';
    c.append(m);
    // "12." loses its point and reads as 12.
    if (c.back() == '.')
        c.pop_back();
    return Oku(c);
}

std::optional<double> OdbcSayıOku(std::string_view metin) {
    std::string_view m = Kırp(metin);
    std::string c = İşaretiAl(m);
    size_t i = 0;
    // Counts digits on both sides of the point, so ".5" and "5." pass and a lone "." does not.
    size_t rakam = 0;
    while (i < m.size() && Rakam(m[i]))
        ++i, ++rakam;
    if (i < m.size() && m[i] == '.') {
        ++i;
        while (i < m.size() && Rakam(m[i]))
            ++i, ++rakam;
    }
    if (rakam == 0)
        return std::nullopt;
    if (i < m.size() && (m[i] == 'e' || m[i] == 'E')) {
        size_t k = i + 1;
        if (k < m.size() && (m[k] == '-' || m[k] == '+'))
            ++k;
        const size_t üsBaşı = k;
        while (k < m.size() && Rakam(m[k]))
            ++k;
        // An exponent mark without digits, as in "1e" or "1e+", makes the whole text invalid.
        if (k == üsBaşı)
            return std::nullopt;
        i = k;
    }
    // Something is left over: "12,5" stops at the comma with i = 2 of 4.
    if (i != m.size())
        return std::nullopt;
    if (m.front() == '.')
        c += '0';
    c.append(m);
    return Oku(c);
}

size_t SayıYaz(double değer, char* tampon) {
    if (değer == 0) // also -0
        değer = 0;
    const auto [son, hata] =
        std::to_chars(tampon, tampon + kSayıMetniEnFazla, değer, std::chars_format::fixed);
    if (hata != std::errc())
        return static_cast<size_t>(std::snprintf(tampon, kSayıMetniEnFazla, "%.17g", değer));
    return static_cast<size_t>(son - tampon);
}

size_t TamsayıYaz(long long değer, char* tampon) {
    // Cannot fail: a long long takes at most 20 characters, sign included.
    const auto [son, hata] = std::to_chars(tampon, tampon + kSayıMetniEnFazla, değer);
    (void)hata;
    return static_cast<size_t>(son - tampon);
}

std::optional<std::string> TarihDeğişmeziOku(std::string_view içerik) {
    const std::string_view m = Kırp(içerik);
    const auto b1 = m.find('/');
    const auto b2 = b1 == std::string_view::npos ? b1 : m.find('/', b1 + 1);
    if (b2 == std::string_view::npos)
        return std::nullopt;
    const auto ay = Parça(m.substr(0, b1), 2);
    const auto gün = Parça(m.substr(b1 + 1, b2 - b1 - 1), 2);
    const std::string_view yılMetni = m.substr(b2 + 1);
    const std::optional<int> yıl = Parça(yılMetni, 4);
    // The month is tested before the day, since AyınGünleri uses it as an index. "2/29/2004"
    // passes and "2/29/2003" does not; a year written "04" is refused for its length.
    if (!ay || !gün || !yıl || yılMetni.size() != 4 || *yıl < 1 || *ay < 1 || *ay > 12 ||
        *gün < 1 || *gün > AyınGünleri(*yıl, *ay))
        return std::nullopt;
    char tampon[40];
    std::snprintf(tampon, sizeof tampon, "%04d-%02d-%02d", *yıl, *ay, *gün);
    return std::string(tampon);
}

bool IsoGünüMü(std::string_view m) {
    // The size is tested first, so m[4] and m[7] exist. Blanks are not trimmed here.
    if (m.size() != 10 || m[4] != '-' || m[7] != '-')
        return false;
    const auto yıl = Parça(m.substr(0, 4), 4);
    const auto ay = Parça(m.substr(5, 2), 2);
    const auto gün = Parça(m.substr(8, 2), 2);
    return yıl && ay && gün && *yıl >= 1 && *ay >= 1 && *ay <= 12 && *gün >= 1 &&
           *gün <= AyınGünleri(*yıl, *ay);
}
