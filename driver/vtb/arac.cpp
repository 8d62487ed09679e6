// orvenda-vtb: creates and checks Orvenda database files for installers and scripts.
//   orvenda-vtb create [--demo] [--password-file F] FILE
//   orvenda-vtb check [--password-file F] FILE
//   orvenda-vtb compact [--password-file F] SOURCE DESTINATION
// The password is the installation's: section [Veritabani], key Parola of kurulum.ini beside
// this program, "Dolunaylar" when the file or the key is missing. It is never taken from the
// command line and never printed.
#include "sifreli_dosya.h"
#include "vtb.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#ifndef ORVENDA_DEFAULT_PASSWORD
#define ORVENDA_DEFAULT_PASSWORD "Dolunaylar"
#endif

namespace {

std::string Kırp(const std::string& m) {
    const auto baş = m.find_first_not_of(" \t\r\n");
    if (baş == std::string::npos)
        return {};
    const auto son = m.find_last_not_of(" \t\r\n");
    return m.substr(baş, son - baş + 1);
}

std::string ProgramKlasörü() {
    std::vector<char> yol(4096);
    const ssize_t n = ::readlink("/proc/self/exe", yol.data(), yol.size() - 1);
    if (n <= 0)
        return ".";
    std::string s(yol.data(), static_cast<size_t>(n));
    const auto bölü = s.find_last_of('/');
    return bölü == std::string::npos ? "." : s.substr(0, bölü);
}

// [Veritabani] Parola of an INI file; `bulundu` tells whether the key was there. A file
// without sections counts as holding the password on its first line (for --password-file).
std::string ParolayıOku(const std::string& dosya, bool düzMetinOlabilir, bool* bulundu,
                        bool* açıldı) {
    *bulundu = false;
    std::ifstream girdi(dosya);
    *açıldı = static_cast<bool>(girdi);
    if (!girdi)
        return {};
    std::string satır, bölüm, ilkSatır;
    bool bölümVar = false, ilk = true;
    while (std::getline(girdi, satır)) {
        if (ilk) {
            ilkSatır = satır;
            if (!ilkSatır.empty() && ilkSatır.back() == '\r')
                ilkSatır.pop_back();
            ilk = false;
        }
        const std::string k = Kırp(satır);
        if (k.empty() || k[0] == ';' || k[0] == '#')
            continue;
        if (k.front() == '[' && k.back() == ']') {
            bölüm = Kırp(k.substr(1, k.size() - 2));
            bölümVar = true;
            continue;
        }
        const auto eşit = k.find('=');
        if (eşit == std::string::npos || bölüm != "Veritabani")
            continue;
        if (Kırp(k.substr(0, eşit)) != "Parola")
            continue;
        std::string değer = Kırp(k.substr(eşit + 1));
        if (değer.size() >= 2 && değer.front() == '"' && değer.back() == '"')
            değer = değer.substr(1, değer.size() - 2);
        *bulundu = true;
        return değer;
    }
    if (düzMetinOlabilir && !bölümVar) {
        *bulundu = !ilkSatır.empty();
        return ilkSatır;
    }
    return {};
}

int Kullanım() {
    std::fprintf(stderr,
                 "Kullanım:\n"
                 "  orvenda-vtb create [--demo] [--password-file DOSYA] VERİTABANI\n"
                 "  orvenda-vtb check [--password-file DOSYA] VERİTABANI\n"
                 "  orvenda-vtb compact [--password-file DOSYA] KAYNAK HEDEF\n"
                 "Parola, programın klasöründeki kurulum.ini dosyasının [Veritabani] bölümündeki\n"
                 "Parola anahtarından okunur (yoksa kurulumun varsayılan parolası).\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Kullanım();
    const std::string komut = argv[1];
    bool demo = false;
    std::string parolaDosyası;
    std::vector<std::string> dosyalar;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--demo" && komut == "create") {
            demo = true;
        } else if (a == "--password-file" && i + 1 < argc) {
            parolaDosyası = argv[++i];
        } else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "orvenda-vtb: bilinmeyen seçenek: %s\n", a.c_str());
            return Kullanım();
        } else {
            dosyalar.push_back(a);
        }
    }
    const size_t gereken = komut == "compact" ? 2 : 1;
    if ((komut != "create" && komut != "check" && komut != "compact") || dosyalar.size() != gereken)
        return Kullanım();

    std::string parola;
    bool bulundu = false, açıldı = false;
    if (!parolaDosyası.empty()) {
        parola = ParolayıOku(parolaDosyası, true, &bulundu, &açıldı);
        if (!açıldı || !bulundu) {
            std::fprintf(stderr, "orvenda-vtb: \"%s\" parola dosyasından parola okunamadı.\n",
                         parolaDosyası.c_str());
            return 1;
        }
    } else {
        parola = ParolayıOku(ProgramKlasörü() + "/kurulum.ini", false, &bulundu, &açıldı);
        if (!bulundu || parola.empty())
            parola = ORVENDA_DEFAULT_PASSWORD;
    }

    std::string hata;
    int kod = 0;
    if (komut == "create") {
        if (!VeritabanıOluştur(dosyalar[0], parola, demo, &hata)) {
            std::fprintf(stderr, "orvenda-vtb: %s\n", hata.c_str());
            kod = 1;
        }
    } else if (komut == "check") {
        std::string sonuç;
        if (BütünlükDenetle(dosyalar[0], parola, &sonuç)) {
            std::printf("ok\n");
        } else {
            std::fprintf(stderr, "orvenda-vtb: %s\n", sonuç.c_str());
            kod = 1;
        }
    } else {
        if (!SıkıştırılmışKopyaYaz(dosyalar[0], dosyalar[1], parola, &hata)) {
            std::fprintf(stderr, "orvenda-vtb: %s\n", hata.c_str());
            kod = 1;
        }
    }
    // The password is not needed any more: overwrite it (through volatile, so that the stores
    // stay).
    volatile char* p = parola.data();
    for (size_t i = 0; i < parola.size(); ++i)
        p[i] = '\0';
    return kod;
}
