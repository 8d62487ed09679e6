/*
 * Looks up one setting in a text file of bracketed sections and key=value lines. The file is read
 * whole into a wiping buffer and walked line by line through views into it, so that buffer must
 * outlive them; the first matching key under a matching section ends the search and its value is
 * copied out.
 */
#include "kurulum_dosyasi.h"

#include "ascii_karsilastirma.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool Boşluk(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Kırp(std::string_view m) {
    while (!m.empty() && Boşluk(m.front()))
        m.remove_prefix(1);
    while (!m.empty() && Boşluk(m.back()))
        m.remove_suffix(1);
    return m;
}

// The whole file into `içerik`, which wipes itself.
bool DosyayıOku(const std::string& dosya, GizliMetin* içerik) {
    const int fd = ::open(dosya.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    içerik->Ata("", 0);
    char parça[4096];
    bool tamam = true;
    for (;;) {
        const ssize_t n = ::read(fd, parça, sizeof parça);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            tamam = false;
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i)
            içerik->Ekle(parça[i]);
    }
    // The chunk on the stack is outside what GizliMetin wipes; volatile keeps these stores from
    // being dropped.
    volatile char* p = parça;
    for (size_t i = 0; i < sizeof parça; ++i)
        p[i] = 0;
    ::close(fd);
    return tamam;
}

} // namespace

bool KurulumAyarınıOku(const std::string& dosya, std::string_view bölüm, std::string_view anahtar,
                       GizliMetin* değer) {
    // Cleared before anything can fail, so that false always comes with an empty value.
    değer->Sil();
    GizliMetin içerik;
    if (!DosyayıOku(dosya, &içerik))
        return false;
    std::string_view kalan = içerik.Görünüm();
    // A byte order mark some editors put first.
    if (kalan.substr(0, 3) == "\xEF\xBB\xBF")
        kalan.remove_prefix(3);
    std::string_view geçerliBölüm;
    bool bölümde = false;
    while (!kalan.empty()) {
        const size_t son = kalan.find('\n');
        const std::string_view satır =
            Kırp(son == std::string_view::npos ? kalan : kalan.substr(0, son));
        kalan = son == std::string_view::npos ? std::string_view() : kalan.substr(son + 1);
        if (satır.empty() || satır.front() == ';' || satır.front() == '#')
            continue;
        // A lone [ fails the second test, so at least two characters are there to strip.
        if (satır.front() == '[' && satır.back() == ']') {
            geçerliBölüm = Kırp(satır.substr(1, satır.size() - 2));
            bölümde = Ascii::EşitHarfDuyarsız(geçerliBölüm, bölüm);
            continue;
        }
        if (!bölümde)
            continue;
        // The first = splits the line, so a value may hold more of them: K = a=b gives a=b. An
        // empty value still counts as found.
        const size_t eşit = satır.find('=');
        if (eşit == std::string_view::npos || !Ascii::EşitHarfDuyarsız(Kırp(satır.substr(0, eşit)), anahtar))
            continue;
        const std::string_view d = Kırp(satır.substr(eşit + 1));
        değer->Ata(d.data(), d.size());
        return true;
    }
    return false;
}
