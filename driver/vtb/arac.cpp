// orvenda-vtb: creates and checks Orvenda database files for installers and scripts.
//   orvenda-vtb create [--demo] [--password-file F] FILE
//   orvenda-vtb check [--password-file F] FILE
//   orvenda-vtb compact [--password-file F] SOURCE DESTINATION
//   orvenda-vtb to-server [--replace] [--password-file F] FILE
//   orvenda-vtb from-server [--replace] [--password-file F] FILE
//   orvenda-vtb setting SECTION KEY   (an installation setting as the program reads it; never
//                                      the password)
// The password is the installation's: section [Veritabani], key Parola of kurulum.ini beside
// this program, "Dolunaylar" when the file or the key is missing. It is never taken from the
// command line and never printed. The server of to-server and from-server is the one of
// section [Sunucu] of the same kurulum.ini (see sunucu_aktarimi.h).
#include "kurulum_dosyasi.h"
#include "sifreli_dosya.h"
#include "sunucu_aktarimi.h"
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

std::string ProgramKlasörü() {
    std::vector<char> yol(4096);
    const ssize_t n = ::readlink("/proc/self/exe", yol.data(), yol.size() - 1);
    if (n <= 0)
        return ".";
    std::string s(yol.data(), static_cast<size_t>(n));
    const auto bölü = s.find_last_of('/');
    return bölü == std::string::npos ? "." : s.substr(0, bölü);
}

// The password of an installation settings file, through the program's own reader. A file
// without sections counts as holding the password on its first line (for --password-file),
// taken as literally as a setting.
bool ParolayıOku(const std::string& dosya, bool düzMetinOlabilir, GizliMetin* parola,
                 bool* açıldı) {
    *açıldı = ::access(dosya.c_str(), R_OK) == 0;
    if (!*açıldı)
        return false;
    if (KurulumAyarınıOku(dosya, "Veritabani", "Parola", parola))
        return true;
    if (!düzMetinOlabilir)
        return false;
    // A plain file: its first line, unless the file has sections.
    std::ifstream girdi(dosya);
    std::string satır;
    std::getline(girdi, satır);
    if (!satır.empty() && satır.back() == '\r')
        satır.pop_back();
    const bool düz = !satır.empty() && satır.front() != '[';
    if (düz)
        parola->Ata(satır.data(), satır.size());
    volatile char* p = satır.data();
    for (size_t i = 0; i < satır.size(); ++i)
        p[i] = '\0';
    return düz;
}

int Kullanım() {
    std::fprintf(stderr,
                 "Kullanım:\n"
                 "  orvenda-vtb create [--demo] [--password-file DOSYA] VERİTABANI\n"
                 "  orvenda-vtb check [--password-file DOSYA] VERİTABANI\n"
                 "  orvenda-vtb compact [--password-file DOSYA] KAYNAK HEDEF\n"
                 "  orvenda-vtb to-server [--replace] [--password-file DOSYA] VERİTABANI\n"
                 "  orvenda-vtb from-server [--replace] [--password-file DOSYA] VERİTABANI\n"
                 "  orvenda-vtb setting BÖLÜM ANAHTAR\n"
                 "Parola, programın klasöründeki kurulum.ini dosyasının [Veritabani] bölümündeki\n"
                 "Parola anahtarından okunur (yoksa kurulumun varsayılan parolası).\n"
                 "to-server dosyanın tablolarını, from-server sunucunun tablolarını aktarır;\n"
                 "sunucu kurulum.ini dosyasının [Sunucu] bölümünde adlandırılır (Adres, Port,\n"
                 "Veritabani, Kullanici, Parola, SslKipi). --replace: dolu bir hedefin yerine\n"
                 "koyar.\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Kullanım();
    const std::string komut = argv[1];
    if (komut == "setting") {
        if (argc != 4)
            return Kullanım();
        const std::string bölüm = argv[2], anahtar = argv[3];
        auto küçük = [](std::string m) {
            for (char& c : m)
                c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            return m;
        };
        if (küçük(bölüm) == "veritabani" && küçük(anahtar) == "parola") {
            std::fprintf(stderr, "orvenda-vtb: parola gösterilmez.\n");
            return 2;
        }
        GizliMetin değer;
        if (!KurulumAyarınıOku(ProgramKlasörü() + "/kurulum.ini", bölüm, anahtar, &değer))
            return 1;
        std::printf("%.*s\n", static_cast<int>(değer.Uzunluk()), değer.Veri());
        return 0;
    }
    const bool sunucu = komut == "to-server" || komut == "from-server";
    bool demo = false, değiştir = false;
    std::string parolaDosyası;
    std::vector<std::string> dosyalar;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--demo" && komut == "create") {
            demo = true;
        } else if (a == "--replace" && sunucu) {
            değiştir = true;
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
    if ((komut != "create" && komut != "check" && komut != "compact" && !sunucu) ||
        dosyalar.size() != gereken)
        return Kullanım();

    GizliMetin parola;
    bool açıldı = false;
    if (!parolaDosyası.empty()) {
        if (!ParolayıOku(parolaDosyası, true, &parola, &açıldı) || parola.Boş()) {
            std::fprintf(stderr, "orvenda-vtb: \"%s\" parola dosyasından parola okunamadı.\n",
                         parolaDosyası.c_str());
            return 1;
        }
    } else if (!ParolayıOku(ProgramKlasörü() + "/kurulum.ini", false, &parola, &açıldı) ||
               parola.Boş()) {
        parola.Ata(ORVENDA_DEFAULT_PASSWORD, std::strlen(ORVENDA_DEFAULT_PASSWORD));
    }

    std::string hata;
    int kod = 0;
    if (komut == "create") {
        if (!VeritabanıOluştur(dosyalar[0], parola.Görünüm(), demo, &hata)) {
            std::fprintf(stderr, "orvenda-vtb: %s\n", hata.c_str());
            kod = 1;
        }
    } else if (komut == "check") {
        std::string sonuç;
        if (BütünlükDenetle(dosyalar[0], parola.Görünüm(), &sonuç)) {
            std::printf("ok\n");
        } else {
            std::fprintf(stderr, "orvenda-vtb: %s\n", sonuç.c_str());
            kod = 1;
        }
    } else if (sunucu) {
        SunucuAyarları ayarlar;
        std::string özet;
        const bool tamam =
            SunucuAyarlarınıOku(ProgramKlasörü() + "/kurulum.ini", &ayarlar, &hata) &&
            (komut == "to-server"
                 ? SunucuyaAktar(dosyalar[0], parola.Görünüm(), ayarlar, değiştir, &hata, &özet)
                 : SunucudanAktar(ayarlar, dosyalar[0], parola.Görünüm(), değiştir, &hata, &özet));
        if (tamam) {
            std::printf("%s\n", özet.c_str());
        } else {
            std::fprintf(stderr, "orvenda-vtb: %s\n", hata.c_str());
            kod = 1;
        }
    } else {
        if (!SıkıştırılmışKopyaYaz(dosyalar[0], dosyalar[1], parola.Görünüm(), &hata)) {
            std::fprintf(stderr, "orvenda-vtb: %s\n", hata.c_str());
            kod = 1;
        }
    }
    parola.Sil();
    return kod;
}
