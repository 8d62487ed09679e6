// The key derivation of an Orvenda file: ours beside OpenSSL's PBKDF2-HMAC-SHA1 (what
// SQLCipher runs for a passphrase), and opening a file with the raw key beside opening it
// with the passphrase. Alternated runs, medians, ratios the medians of the pairs' ratios. Build in
// Release: bench_anahtar [runs]
#include "anahtar_turetme.h"
#include "sifreli_dosya.h"
#include "vtb.h"

// Defined before sqlite3.h is included, because that header declares sqlite3_key only under this
// macro.
#define SQLITE_HAS_CODEC 1
#include <openssl/evp.h>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Saat = std::chrono::steady_clock;

double Ms(Saat::time_point baş) {
    return std::chrono::duration<double, std::milli>(Saat::now() - baş).count();
}

// `v` comes by value, so the sort leaves the caller's vector in run order, which OranOrta needs to
// pair two vectors by index. `v` must hold at least one value; main collects three or more.
double Orta(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The median of b[i] / a[i] over the alternated pairs.
double OranOrta(const std::vector<double>& a, const std::vector<double>& b) {
    // With a = {10, 20} and b = {5, 40} the ratios are 0.5 and 2, so the result is 1.25, where the
    // ratio of the two medians would be 1.5.
    std::vector<double> oranlar;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        oranlar.push_back(b[i] / a[i]);
    return Orta(oranlar);
}

// The way every file was opened before: SQLCipher derives the key from the passphrase.
bool ParolaylaAç(const std::string& dosya, const std::string& parola) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dosya.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return false;
    // sqlite3_key only hands over the passphrase; SQLCipher derives the key when it first needs a
    // page. The settings therefore go in between, and the SELECT below both makes the derivation
    // run and shows whether the key fits.
    sqlite3_key(db, parola.data(), int(parola.size()));
    std::string hata;
    ŞifreAyarlarınıUygula(db, "main", &hata);
    const bool tamam =
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) ==
        SQLITE_OK;
    sqlite3_close_v2(db);
    return tamam;
}

} // namespace

int main(int argc, char** argv) {
    const int tur = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
    const std::string parola = "Dolunaylar";
    unsigned char tuz[16];
    // The same salt in every run; the cast keeps the low byte, so i = 7 gives 270 and is stored as
    // 14.
    for (int i = 0; i < 16; ++i)
        tuz[i] = static_cast<unsigned char>(i * 37 + 11);

    std::vector<double> openssl, bizim;
    for (int i = 0; i < tur; ++i) {
        unsigned char a[32], b[32];
        auto baş = Saat::now();
        PKCS5_PBKDF2_HMAC_SHA1(parola.data(), int(parola.size()), tuz, 16, kAnahtarTüretmeTuru,
                               32, a);
        openssl.push_back(Ms(baş));
        baş = Saat::now();
        Pbkdf2HmacSha1(parola, tuz, 16, kAnahtarTüretmeTuru, b, 32);
        bizim.push_back(Ms(baş));
        // Times are comparable only if both sides derived the same 32 bytes, so a difference ends
        // the benchmark.
        if (std::equal(a, a + 32, b) == false) {
            std::fprintf(stderr, "bench_anahtar: keys differ\n");
            return 1;
        }
    }
    std::printf("Anahtar türetme (%d tur): OpenSSL %.1f ms, Orvenda %.1f ms, oran %.2f\n",
                kAnahtarTüretmeTuru, Orta(openssl), Orta(bizim), OranOrta(openssl, bizim));

    const auto klasör = std::filesystem::temp_directory_path() /
                        ("bench_anahtar_" + std::to_string(::getpid()));
    std::filesystem::create_directories(klasör);
    const std::string dosya = (klasör / "Orvenda.vtb").string();
    std::string hata;
    if (!VeritabanıOluştur(dosya, parola, true, &hata)) {
        std::fprintf(stderr, "bench_anahtar: %s\n", hata.c_str());
        return 1;
    }
    std::vector<double> eski, yeni;
    for (int i = 0; i < tur; ++i) {
        auto baş = Saat::now();
        if (!ParolaylaAç(dosya, parola))
            return 1;
        eski.push_back(Ms(baş));
        baş = Saat::now();
        AçmaSonucu sonuç;
        sqlite3* db = OrvendaDosyasınıAç(dosya, parola, &sonuç);
        if (!db)
            return 1;
        // Closed before the clock is read, since ParolaylaAç closes its handle within its own time
        // too.
        sqlite3_close_v2(db);
        yeni.push_back(Ms(baş));
    }
    std::printf("Dosya açma: parolayla %.1f ms, ham anahtarla (OrvendaDosyasınıAç) %.1f ms, "
                "oran %.2f\n",
                Orta(eski), Orta(yeni), OranOrta(eski, yeni));
    std::filesystem::remove_all(klasör);
    return 0;
}
