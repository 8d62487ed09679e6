// What an integrity check of the database would cost at every start. On a file of 32 767
// products and 200 000 movements, alternated runs of
//   A  opening the file as a start does (key derivation, marks, collation),
//   B  the same and PRAGMA quick_check,
//   C  the same and PRAGMA integrity_check,
// then the daily compaction (the copy is checked with quick_check already) for scale.
// Medians in milliseconds and the ratios B/A and C/A (medians of the runs' ratios). The file stays
// in the page cache, as it does on a machine that opened it a moment ago; a cold start adds reading
// the whole file.
//
// Usage: bench_butunluk [runs] [folder]   (default 9 runs, a temporary folder)
//
// Measured (release, 7 runs, 37,5 MiB): open 45,5 ms; open + quick_check 349,8 ms (x7,7);
// open + integrity_check 18 265 ms (x402); daily compaction 3 088 ms. No check at every start.
#include "sifreli_dosya.h"
#include "vtb.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* Parola = "Dolunaylar";

double Şimdi() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

[[noreturn]] void Dur(const std::string& m) {
    std::fprintf(stderr, "bench_butunluk: %s\n", m.c_str());
    std::exit(1);
}

double Medyan(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2]
                                        : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Opens the file and runs `denetim` (none when null); the time in ms.
double Ölç(const std::string& dosya, const char* denetim) {
    const double baş = Şimdi();
    AçmaSonucu sonuç;
    sqlite3* db = OrvendaDosyasınıAç(dosya, Parola, &sonuç);
    if (!db)
        Dur(AçmaHatasıMetni(dosya, sonuç));
    if (denetim) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, denetim, -1, &st, nullptr) != SQLITE_OK ||
            sqlite3_step(st) != SQLITE_ROW ||
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) != "ok")
            Dur(std::string("check failed: ") + denetim);
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
    return Şimdi() - baş;
}

} // namespace

int main(int argc, char** argv) {
    const int turlar = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    fs::path klasör = argc > 2 ? fs::path(argv[2])
                               : fs::temp_directory_path() /
                                     ("bench_butunluk-" + std::to_string(::getpid()));
    fs::create_directories(klasör);
    const std::string dosya = (klasör / "Orvenda.vtb").string();
    fs::remove(dosya);
    std::string hata;
    if (!VeritabanıOluştur(dosya, Parola, false, &hata))
        Dur(hata);
    const std::string sql =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32767) "
        "INSERT INTO UrunTablosu SELECT printf('Grup %03d', (i - 1) % 300 + 1), "
        "printf('Ürün %05d', i), 10, 20, 5, 0 FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) "
        "INSERT INTO UrunMalzemeTablosu SELECT date('2026-01-01', '+' || (i % 365) || ' days'), "
        "printf('Grup %03d', (i % 32767) % 300 + 1), printf('Ürün %05d', i % 32767 + 1), "
        "printf('Malzeme %03d', i % 400), '2,5 Metre', 12.5 FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
        "INSERT INTO MalzemeTablosu SELECT printf('Malzeme %03d', i), i * 1.25 FROM n;";
    if (!DoğrudanSqlÇalıştır(dosya, Parola, sql, &hata))
        Dur(hata);
    const double mib = double(fs::file_size(dosya)) / (1024.0 * 1024.0);
    std::printf("database: 32767 products, 200000 movements, %.1f MiB\n", mib);

    Ölç(dosya, nullptr); // warm the page cache
    std::vector<double> a, b, c;
    for (int i = 0; i < turlar; ++i) {
        a.push_back(Ölç(dosya, nullptr));
        b.push_back(Ölç(dosya, "PRAGMA quick_check"));
        c.push_back(Ölç(dosya, "PRAGMA integrity_check"));
    }
    std::vector<double> sıkıştırma;
    for (int i = 0; i < std::max(1, turlar / 3); ++i) {
        const std::string kopya = (klasör / "Orvenda.ydk").string();
        fs::remove(kopya);
        const double baş = Şimdi();
        if (!SıkıştırılmışKopyaYaz(dosya, kopya, Parola, &hata))
            Dur(hata);
        sıkıştırma.push_back(Şimdi() - baş);
    }
    const double ma = Medyan(a), mb = Medyan(b), mc = Medyan(c);
    // Each ratio is the median of the ratios of the runs made side by side.
    auto oran = [](const std::vector<double>& x, const std::vector<double>& y) {
        std::vector<double> oranlar;
        for (size_t i = 0; i < x.size() && i < y.size(); ++i)
            oranlar.push_back(y[i] / x[i]);
        return Medyan(oranlar);
    };
    std::printf("A open                      median %8.1f ms\n", ma);
    std::printf("B open + quick_check        median %8.1f ms   B/A %.2f   check alone %.1f ms\n",
                mb, oran(a, b), mb - ma);
    std::printf("C open + integrity_check    median %8.1f ms   C/A %.2f   check alone %.1f ms\n",
                mc, oran(a, c), mc - ma);
    std::printf("daily compaction            median %8.1f ms\n", Medyan(sıkıştırma));
    std::printf("runs: %d (A/B/C alternated)\n", turlar);
    if (argc <= 2)
        fs::remove_all(klasör);
    return 0;
}
