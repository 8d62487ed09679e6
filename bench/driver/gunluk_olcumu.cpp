// Write speed in the rollback journal (the store's journal before the write-ahead log) beside
// the write-ahead log, both with synchronous=FULL, on two copies of one database opened as the
// driver opens them (OrvendaDosyasınıAç; the log through ÖnYazmalıGünlüğeGeç): the re-pricing
// of a material on 10 000 used-material rows (one UPDATE, as statement 26 sends it) and 1 000
// single-row inserts, each in autocommit (its own transaction and sync). The statements are
// the texts the driver hands to SQLite for the program's statements; the driver's own work is
// the same in either journal, so it is left out. Runs alternate, each pair in turn in both
// orders; each pair's times and ratio (log / rollback) are printed, then the medians.
//   bench_gunluk [pairs] [folder]   (the folder should be on a real disk: a sync is the cost)
// Build in Release without sanitizers.
#include "olcum.h"
#include "sifreli_dosya.h"
#include "vtb.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kSatır = 10000;
constexpr int kEkleme = 1000;
const char* const kParola = "Dolunaylar";

[[noreturn]] void Dur(const std::string& neden) {
    std::fprintf(stderr, "bench_gunluk: %s\n", neden.c_str());
    std::exit(1);
}

void Yürüt(sqlite3* db, const std::string& sql) {
    char* ileti = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &ileti) != SQLITE_OK)
        Dur(sql.substr(0, 60) + ": " + (ileti ? ileti : "?"));
    sqlite3_free(ileti);
}

sqlite3* Aç(const std::string& dosya, bool günlük) {
    AçmaSonucu sonuç;
    sqlite3* db = OrvendaDosyasınıAç(dosya, kParola, &sonuç);
    if (!db)
        Dur(AçmaHatasıMetni(dosya, sonuç));
    if (günlük && ÖnYazmalıGünlüğeGeç(db, dosya, kKilitBeklemeMs) != GünlükGeçişi::Geçti)
        Dur("önden yazmalı günlüğe geçilemedi");
    if (ÖnYazmalıGünlükte(db) != günlük)
        Dur("günlük kipi beklenen değil");
    return db;
}

struct Süreler {
    double fiyat = 0;
    double ekleme = 0;
};

Süreler Çalıştır(sqlite3* db, int tur) {
    Süreler s;
    auto baş = Saat::now();
    Yürüt(db, "UPDATE UrunMalzemeTablosu SET KullanilanMalzemeFiyati = " +
                  std::to_string(100 + tur) + ".25 WHERE KullanilanMalzemeAdi = 'Vida'");
    s.fiyat = Ms(baş);
    baş = Saat::now();
    for (int i = 0; i < kEkleme; ++i)
        Yürüt(db, "INSERT INTO MalzemeTablosu VALUES ('Malzeme " + std::to_string(tur) + " " +
                      std::to_string(i) + "', " + std::to_string(i) + ".5)");
    s.ekleme = Ms(baş);
    return s;
}

} // namespace

int main(int argc, char** argv) {
    const int çiftler = argc > 1 ? std::max(1, std::atoi(argv[1])) : 6;
    const std::filesystem::path klasör =
        argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::current_path();
    const std::string tohum = (klasör / "bench_gunluk_tohum.vtb").string();
    const std::string eski = (klasör / "bench_gunluk_geri_alma.vtb").string();
    const std::string yeni = (klasör / "bench_gunluk_onden_yazma.vtb").string();
    for (const std::string& f : {tohum, eski, yeni})
        for (const char* ek : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(f + ek);

    std::string hata;
    if (!VeritabanıOluştur(tohum, kParola, true, &hata))
        Dur(hata);
    if (!DoğrudanSqlÇalıştır(tohum, kParola,
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                             "WHERE i < " +
                                 std::to_string(kSatır) +
                                 ") INSERT INTO UrunMalzemeTablosu SELECT '2004-03-05', 'Grup "
                                 "' || (i % 300), 'Ürün ' || i, 'Vida', '2 Adet', 1.5 FROM n;",
                             &hata))
        Dur(hata);
    std::filesystem::copy_file(tohum, eski);
    std::filesystem::copy_file(tohum, yeni);
    std::filesystem::remove(tohum);

    sqlite3* geriAlma = Aç(eski, false);
    sqlite3* öndenYazma = Aç(yeni, true);
    Çalıştır(geriAlma, 0); // warm-up of both, not counted
    Çalıştır(öndenYazma, 0);

    std::printf("Yazma hızı, synchronous=FULL, %d çift (ms; oran = önden yazmalı / geri alma):\n",
                çiftler);
    std::printf("%-5s %14s %14s %7s   %14s %14s %7s\n", "çift", "fiyat: geri al", "önden yaz",
                "oran", "ekleme: geri al", "önden yaz", "oran");
    std::vector<double> fa, fb, ea, eb;
    for (int i = 0; i < çiftler; ++i) {
        Süreler a, b;
        if (i % 2 == 0) {
            a = Çalıştır(geriAlma, i + 1);
            b = Çalıştır(öndenYazma, i + 1);
        } else {
            b = Çalıştır(öndenYazma, i + 1);
            a = Çalıştır(geriAlma, i + 1);
        }
        fa.push_back(a.fiyat);
        fb.push_back(b.fiyat);
        ea.push_back(a.ekleme);
        eb.push_back(b.ekleme);
        std::printf("%-5d %14.1f %14.1f %7.3f   %14.1f %14.1f %7.3f\n", i + 1, a.fiyat, b.fiyat,
                    b.fiyat / a.fiyat, a.ekleme, b.ekleme, b.ekleme / a.ekleme);
    }
    std::printf("ortanca: 10 000 satırın yeniden fiyatlanması %.1f ms → %.1f ms (oran %.3f); "
                "1 000 tek satırlık ekleme %.1f ms → %.1f ms (oran %.3f)\n",
                Ortanca(fa), Ortanca(fb), OranOrtancası(fa, fb), Ortanca(ea), Ortanca(eb),
                OranOrtancası(ea, eb));

    OrvendaDosyasınıKapat(geriAlma, eski);
    OrvendaDosyasınıKapat(öndenYazma, yeni);
    for (const std::string& f : {eski, yeni})
        for (const char* ek : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(f + ek);
    return 0;
}
