/*
 * Converts text between UTF-8 and UTF-16 and finds where a prefix can be cut without splitting a
 * character. One decoder reads the UTF-8 side: GeçersizYer stops at its first failure, while Gez
 * turns failures into U+FFFD and feeds both the UTF-16 conversion and the length count. The way
 * back to UTF-8 replaces nothing and gives up at a lone surrogate.
 */
#include "utf.h"

namespace Utf {

namespace {

// Decodes one well-formed sequence at `i`: its length, or 0 when the bytes there are not
// well-formed; `ilkBozuk` then gets the length of the maximal ill-formed subpart (>= 1).
size_t Çöz(std::string_view m, size_t i, char32_t* kod, size_t* ilkBozuk) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(m[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) {
        *kod = c;
        return 1;
    }
    size_t boy;
    char32_t v;
    unsigned char alt = 0x80, üst = 0xBF; // the range of the second byte
    // C0 and C1 could only start overlong forms of ASCII, so two-byte leads begin at C2.
    if (c >= 0xC2 && c <= 0xDF) {
        boy = 2;
        v = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        boy = 3;
        v = c & 0x0F;
        if (c == 0xE0)
            alt = 0xA0; // no overlong form
        else if (c == 0xED)
            üst = 0x9F; // no surrogate
    } else if (c >= 0xF0 && c <= 0xF4) {
        boy = 4;
        v = c & 0x07;
        if (c == 0xF0)
            alt = 0x90;
        else if (c == 0xF4)
            üst = 0x8F; // not past U+10FFFF
    } else {
        *ilkBozuk = 1;
        return 0;
    }
    for (size_t k = 1; k < boy; ++k) {
        // The length is checked before each byte is read, so a cut-off sequence fails here: E2 82
        // at the end of the text gives `ilkBozuk` 2, and E0 80 gives 1, leaving 80 to be judged
        // anew.
        const bool sınırda = k == 1 ? (i + 1 < m.size() && b(i + 1) >= alt && b(i + 1) <= üst)
                                    : (i + k < m.size() && (b(i + k) & 0xC0) == 0x80);
        if (!sınırda) {
            *ilkBozuk = k;
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        v = (v << 6) | (b(i + k) & 0x3F);
    }
    *kod = v;
    return boy;
}

template <class F> void Gez(std::string_view m, F&& karakter) {
    for (size_t i = 0; i < m.size();) {
        char32_t kod = 0;
        size_t bozuk = 0;
        const size_t boy = Çöz(m, i, &kod, &bozuk);
        if (boy == 0) {
            karakter(char32_t(0xFFFD));
            i += bozuk;
        } else {
            karakter(kod);
            i += boy;
        }
    }
}

} // namespace

std::optional<size_t> GeçersizYer(std::string_view m) {
    for (size_t i = 0; i < m.size();) {
        if (static_cast<unsigned char>(m[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t kod;
        size_t bozuk;
        const size_t boy = Çöz(m, i, &kod, &bozuk);
        if (boy == 0)
            return i;
        i += boy;
    }
    return std::nullopt;
}

void Utf16(std::string_view m, std::u16string& çıktı) {
    çıktı.clear();
    // Neither a character nor a replaced part gives more units than it has bytes, so one
    // reservation is enough.
    çıktı.reserve(m.size());
    Gez(m, [&](char32_t k) {
        if (k >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper ten bits give D83D and lower ten DE00.
            k -= 0x10000;
            çıktı += static_cast<char16_t>(0xD800 + (k >> 10));
            çıktı += static_cast<char16_t>(0xDC00 + (k & 0x3FF));
        } else {
            çıktı += static_cast<char16_t>(k);
        }
    });
}

std::u16string Utf16(std::string_view m) {
    std::u16string s;
    Utf16(m, s);
    return s;
}

size_t Utf16Uzunluğu(std::string_view m) {
    size_t n = 0;
    Gez(m, [&](char32_t k) { n += k >= 0x10000 ? 2 : 1; });
    return n;
}

bool Utf8(std::u16string_view m, std::string& çıktı) {
    çıktı.clear();
    çıktı.reserve(m.size() * 3 / 2 + 4);
    for (size_t i = 0; i < m.size(); ++i) {
        char32_t k = m[i];
        if (k >= 0xD800 && k <= 0xDBFF) {
            if (i + 1 >= m.size() || m[i + 1] < 0xDC00 || m[i + 1] > 0xDFFF)
                return false;
            k = 0x10000 + ((k - 0xD800) << 10) + (m[i + 1] - 0xDC00);
            ++i;
        } else if (k >= 0xDC00 && k <= 0xDFFF) {
            // Pairs are consumed whole above, so a low half seen here has no high half before it.
            return false;
        }
        if (k < 0x80) {
            çıktı += static_cast<char>(k);
        } else if (k < 0x800) {
            çıktı += static_cast<char>(0xC0 | (k >> 6));
            çıktı += static_cast<char>(0x80 | (k & 0x3F));
        } else if (k < 0x10000) {
            çıktı += static_cast<char>(0xE0 | (k >> 12));
            çıktı += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
            çıktı += static_cast<char>(0x80 | (k & 0x3F));
        } else {
            çıktı += static_cast<char>(0xF0 | (k >> 18));
            çıktı += static_cast<char>(0x80 | ((k >> 12) & 0x3F));
            çıktı += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
            çıktı += static_cast<char>(0x80 | (k & 0x3F));
        }
    }
    return true;
}

size_t Utf16Kes(std::u16string_view m, size_t n) {
    if (n >= m.size())
        return m.size();
    // Only the last kept unit matters: D83D DE00 cut at 1 gives 0.
    if (n > 0 && m[n - 1] >= 0xD800 && m[n - 1] <= 0xDBFF)
        --n;
    return n;
}

size_t Utf8Kes(std::string_view m, size_t n) {
    if (n >= m.size())
        return m.size();
    // m[n] is the first byte left out; while it continues a character, the cut moves back to that
    // character's lead byte: E2 82 AC cut at 2 gives 0.
    while (n > 0 && (static_cast<unsigned char>(m[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

} // namespace Utf
