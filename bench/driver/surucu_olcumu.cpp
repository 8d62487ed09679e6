// The driver's price: the product tree (statement 3) and one day's movements (statement 10),
// read row by row with SQLGetData through the driver manager and our driver, beside the same
// queries made straight through SQLCipher on the same file. Prints both medians, their ratio
// and the peak memory.
//   bench_surucu [runs] [folder]
// Build in Release without sanitizers. The target: the ODBC path within 1.3 times the direct
// path for each query. Each query is timed twice: with warm page caches (the pages already
// decrypted, as when the program reloads its tree after its own change) and cold (the file
// changed by another connection before every run, so every page is read and decrypted again).
#include "sifreli_dosya.h"
#include "olcum.h"
#include "vtb.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <sql.h>
#include <sqlext.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifndef BENCH_SURUCU
#error "BENCH_SURUCU must name the driver"
#endif

namespace {

constexpr int kÜrün = 32767;
constexpr int kGrup = 300;
constexpr int kMalzeme = 32767;
constexpr int kKullanım = 200000;
constexpr int kGün = 365;
const char* const kParola = "Dolunaylar";


long TepeBellekKiB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

[[noreturn]] void Dur(const std::string& neden) {
    std::fprintf(stderr, "bench_surucu: %s\n", neden.c_str());
    std::exit(1);
}

// Names with Turkish letters, so that the collation does real work.
std::string Ad(const char* ön, unsigned n) {
    static const char* const kHeceler[] = {"ça", "şe", "ğı", "ö",  "ü",  "ka", "lı", "mi",
                                           "İz", "Ör", "Üç", "Ça", "de", "ne", "ro", "su"};
    std::string s = ön;
    unsigned x = n * 2654435761u + 12345u;
    for (int i = 0; i < 3; ++i) {
        s += kHeceler[x % 16];
        x /= 16;
    }
    s += ' ';
    s += std::to_string(n);
    return s;
}

std::string Gün(int d) {
    // 2004-01-01 plus d days (2004 is a leap year: 366 days, we use 365 of them).
    static const int kAy[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int ay = 0;
    while (d >= kAy[ay])
        d -= kAy[ay++];
    char t[40];
    std::snprintf(t, sizeof t, "2004-%02d-%02d", ay + 1, d + 1);
    return t;
}

void Doldur(const std::string& dosya) {
    std::string hata;
    if (!VeritabanıOluştur(dosya, kParola, false, &hata))
        Dur(hata);
    AçmaSonucu sonuç;
    sqlite3* db = OrvendaDosyasınıAç(dosya, kParola, &sonuç);
    if (!db)
        Dur(AçmaHatasıMetni(dosya, sonuç));
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *ü = nullptr, *m = nullptr, *k = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO UrunTablosu VALUES (?1, ?2, 25, 20, 5, 3)", -1, &ü,
                       nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO MalzemeTablosu VALUES (?1, ?2)", -1, &m, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO UrunMalzemeTablosu VALUES (?1, ?2, ?3, ?4, ?5, ?6)", -1, &k,
                       nullptr);
    std::vector<std::string> gruplar, ürünler;
    for (int g = 0; g < kGrup; ++g)
        gruplar.push_back(Ad("Grup ", static_cast<unsigned>(g)));
    for (int i = 0; i < kÜrün; ++i) {
        ürünler.push_back(Ad("Ürün ", static_cast<unsigned>(i)));
        const std::string& grup = gruplar[static_cast<size_t>(i % kGrup)];
        sqlite3_bind_text(ü, 1, grup.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(ü, 2, ürünler.back().c_str(), -1, SQLITE_STATIC);
        sqlite3_step(ü);
        sqlite3_reset(ü);
    }
    for (int i = 0; i < kMalzeme; ++i) {
        const std::string ad = Ad("Malzeme ", static_cast<unsigned>(i));
        sqlite3_bind_text(m, 1, ad.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(m, 2, 1 + (i % 1000) * 0.25);
        sqlite3_step(m);
        sqlite3_reset(m);
    }
    for (int i = 0; i < kKullanım; ++i) {
        const int ürün = static_cast<int>((static_cast<unsigned>(i) * 7919u) % kÜrün);
        const std::string gün = Gün(i % kGün);
        const std::string malzeme = Ad("Malzeme ", static_cast<unsigned>((i * 31) % kMalzeme));
        const std::string miktar = std::to_string(1 + i % 9) + ",5 Kilogram";
        sqlite3_bind_text(k, 1, gün.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(k, 2, gruplar[static_cast<size_t>(ürün % kGrup)].c_str(), -1,
                          SQLITE_STATIC);
        sqlite3_bind_text(k, 3, ürünler[static_cast<size_t>(ürün)].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_text(k, 4, malzeme.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(k, 5, miktar.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(k, 6, 1 + (i % 1000) * 0.25);
        sqlite3_step(k);
        sqlite3_reset(k);
    }
    sqlite3_finalize(ü);
    sqlite3_finalize(m);
    sqlite3_finalize(k);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        Dur(sqlite3_errmsg(db));
    sqlite3_close(db);
}

struct Sorgu {
    const char* ad;
    std::string lehçe;  // as the program sends it to the driver
    std::string sqlite; // the same query in SQLite's own words
    int sütun;
};

// One run through the driver manager: rows, and bytes read (so nothing is optimised away).
long OdbcOku(SQLHDBC bağlantı, const Sorgu& s, long* bayt) {
    SQLHSTMT st = SQL_NULL_HSTMT;
    SQLAllocStmt(bağlantı, &st);
    if (SQLExecDirect(st, reinterpret_cast<SQLCHAR*>(const_cast<char*>(s.lehçe.c_str())),
                      static_cast<SQLINTEGER>(s.lehçe.size())) != SQL_SUCCESS)
        Dur(std::string("SQLExecDirect: ") + s.ad);
    char tampon[256];
    long satır = 0;
    while (SQLFetch(st) == SQL_SUCCESS) {
        for (SQLUSMALLINT i = 1; i <= s.sütun; ++i) {
            SQLLEN uzunluk = 0;
            SQLGetData(st, i, SQL_C_CHAR, tampon, sizeof tampon, &uzunluk);
            *bayt += uzunluk > 0 ? uzunluk : 0;
        }
        ++satır;
    }
    SQLFreeStmt(st, SQL_DROP);
    return satır;
}

// The same run the way the program reads whole lists: the columns bound once, one SQLFetch per
// row fills them.
long OdbcBağlıOku(SQLHDBC bağlantı, const Sorgu& s, long* bayt) {
    SQLHSTMT st = SQL_NULL_HSTMT;
    SQLAllocStmt(bağlantı, &st);
    if (SQLExecDirect(st, reinterpret_cast<SQLCHAR*>(const_cast<char*>(s.lehçe.c_str())),
                      static_cast<SQLINTEGER>(s.lehçe.size())) != SQL_SUCCESS)
        Dur(std::string("SQLExecDirect: ") + s.ad);
    char tampon[8][256];
    SQLLEN uzunluk[8] = {};
    for (SQLUSMALLINT i = 1; i <= s.sütun && i <= 8; ++i)
        SQLBindCol(st, i, SQL_C_CHAR, tampon[i - 1], sizeof tampon[0], &uzunluk[i - 1]);
    long satır = 0;
    while (SQLFetch(st) == SQL_SUCCESS) {
        for (int i = 0; i < s.sütun && i < 8; ++i)
            *bayt += uzunluk[i] > 0 ? uzunluk[i] : 0;
        ++satır;
    }
    SQLFreeStmt(st, SQL_DROP);
    return satır;
}

// The same work straight on SQLCipher: prepare, step, copy each column as text.
long DoğrudanOku(sqlite3* db, const Sorgu& s, long* bayt) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, s.sqlite.c_str(), -1, &st, nullptr) != SQLITE_OK)
        Dur(sqlite3_errmsg(db));
    char tampon[256];
    long satır = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < s.sütun; ++i) {
            const unsigned char* m = sqlite3_column_text(st, i);
            const int n = std::min(sqlite3_column_bytes(st, i), 255);
            std::memcpy(tampon, m, static_cast<size_t>(n));
            tampon[n] = '\0';
            *bayt += n;
        }
        ++satır;
    }
    sqlite3_finalize(st);
    return satır;
}

} // namespace

int main(int argc, char** argv) {
    const int tur = argc > 1 ? std::max(3, std::atoi(argv[1])) : 9;
    namespace fs = std::filesystem;
    const fs::path klasör =
        argc > 2 ? fs::path(argv[2])
                 : fs::temp_directory_path() / ("bench_surucu-" + std::to_string(getpid()));
    fs::create_directories(klasör);
    // Registered as the installation registers it (driver/odbcinst.ini.in).
    fs::copy_file(BENCH_ODBCINST, klasör / "odbcinst.ini", fs::copy_options::overwrite_existing);
    std::ofstream(klasör / "odbc.ini").close();
    setenv("ODBCSYSINI", klasör.c_str(), 1);
    setenv("ODBCINI", (klasör / "odbc.ini").c_str(), 1);
    const std::string dosya = (klasör / "Orvenda.vtb").string();

    std::printf("Doldurma: %d ürün / %d grup, %d malzeme, %d kullanım satırı, %d gün\n", kÜrün,
                kGrup, kMalzeme, kKullanım, kGün);
    auto baş = Saat::now();
    if (!fs::exists(dosya))
        Doldur(dosya);
    std::printf("  %.0f ms, dosya %.1f MiB\n", Ms(baş),
                static_cast<double>(fs::file_size(dosya)) / (1024.0 * 1024.0));

    const std::string gün = Gün(100); // 4/10/2004
    const Sorgu sorgular[] = {
        {"3 ürün ağacı",
         "SELECT UrunGrubu, UrunAdi FROM UrunTablosu ORDER BY UrunGrubu ASC, UrunAdi",
         "SELECT \"UrunGrubu\", \"UrunAdi\" FROM \"UrunTablosu\" ORDER BY \"UrunGrubu\" COLLATE "
         "TURKCE ASC, \"UrunAdi\" COLLATE TURKCE",
         2},
        {"10 günlük hareketler",
         "SELECT KullanilanMalzemeAdi, KullanilanMalzemeMiktari, KullanilanMalzemeFiyati, UrunAdi "
         "FROM UrunMalzemeTablosu WHERE KullanimTarihi = #4/10/2004# ORDER BY UrunAdi ASC",
         "SELECT \"KullanilanMalzemeAdi\", \"KullanilanMalzemeMiktari\", "
         "\"KullanilanMalzemeFiyati\", \"UrunAdi\" FROM \"UrunMalzemeTablosu\" WHERE "
         "\"KullanimTarihi\" = '" +
             gün + "' ORDER BY \"UrunAdi\" COLLATE TURKCE ASC",
         4},
    };

    // Connections, timed on their own (the key derivation dominates).
    baş = Saat::now();
    SQLHENV ortam = SQL_NULL_HENV;
    SQLHDBC bağlantı = SQL_NULL_HDBC;
    SQLAllocEnv(&ortam);
    SQLAllocConnect(ortam, &bağlantı);
    const std::string dize =
        "DRIVER={" ORVENDA_DRIVER_NAME "};DBQ=" + dosya + ";UID=Admin;PWD=" + kParola;
    SQLSMALLINT çıktı = 0;
    if (SQLDriverConnect(bağlantı, nullptr,
                         reinterpret_cast<SQLCHAR*>(const_cast<char*>(dize.c_str())), SQL_NTS,
                         nullptr, 0, &çıktı, SQL_DRIVER_COMPLETE) != SQL_SUCCESS)
        Dur("SQLDriverConnect");
    const double odbcBağlantı = Ms(baş);
    baş = Saat::now();
    AçmaSonucu sonuç;
    sqlite3* db = OrvendaDosyasınıAç(dosya, kParola, &sonuç);
    if (!db)
        Dur(AçmaHatasıMetni(dosya, sonuç));
    sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    const double doğrudanBağlantı = Ms(baş);
    std::printf("Bağlantı: ODBC %.1f ms, doğrudan %.1f ms\n", odbcBağlantı, doğrudanBağlantı);

    // A third connection that changes the file between runs: the next read of each connection
    // finds the file changed and starts from an empty page cache (every page decrypted again),
    // as after another program's write.
    sqlite3* değiştirici = OrvendaDosyasınıAç(dosya, kParola, &sonuç);
    if (!değiştirici)
        Dur(AçmaHatasıMetni(dosya, sonuç));
    auto dosyayıDeğiştir = [&] {
        sqlite3_exec(değiştirici,
                     "UPDATE MalzemeTablosu SET MalzemeFiyati = MalzemeFiyati WHERE rowid = 1",
                     nullptr, nullptr, nullptr);
    };

    bool hedefte = true;
    for (const Sorgu& s : sorgular) {
        long satırO = 0, satırD = 0, bayt = 0;
        std::printf("Deyim %s:\n", s.ad);
        for (const bool soğuk : {false, true}) {
            std::vector<double> odbc, bağlı, doğrudan;
            // Alternating, so that both see the same state of the machine; the first warm run
            // only fills the caches.
            for (int t = soğuk ? 1 : 0; t <= tur; ++t) {
                if (soğuk)
                    dosyayıDeğiştir();
                baş = Saat::now();
                satırO = OdbcOku(bağlantı, s, &bayt);
                const double o = Ms(baş);
                if (soğuk)
                    dosyayıDeğiştir();
                baş = Saat::now();
                satırD = DoğrudanOku(db, s, &bayt);
                const double d = Ms(baş);
                if (soğuk)
                    dosyayıDeğiştir();
                baş = Saat::now();
                const long satırB = OdbcBağlıOku(bağlantı, s, &bayt);
                const double b = Ms(baş);
                if (satırB != satırO)
                    Dur(std::string("bağlı sütunlarla farklı sayıda satır: ") + s.ad);
                if (t > 0) {
                    odbc.push_back(o);
                    bağlı.push_back(b);
                    doğrudan.push_back(d);
                }
            }
            // The driver writes 7 where SQLite's own text is 7.0: compare rows, not bytes.
            if (satırO != satırD)
                Dur(std::string("iki yol farklı sayıda satır verdi: ") + s.ad);
            const double mo = Ortanca(odbc), mb = Ortanca(bağlı), md = Ortanca(doğrudan);
            const double oran = mb / md;
            hedefte = hedefte && oran <= 1.3;
            std::printf(
                "  %s önbellek, %ld satır, ortanca (%d tur): doğrudan %.1f ms; ODBC bağlı "
                "sütunlarla (programın okuması) %.1f ms, oran %.2f (hedef <= 1.30); ODBC "
                "SQLGetData ile %.1f ms, oran %.2f\n",
                soğuk ? "soğuk" : "sıcak", satırO, tur, md, mb, oran, mo, mo / md);
        }
    }
    sqlite3_close(değiştirici);
    sqlite3_close(db);
    SQLDisconnect(bağlantı);
    SQLFreeConnect(bağlantı);
    SQLFreeEnv(ortam);
    std::printf("Tepe bellek (ru_maxrss): %.1f MiB\n",
                static_cast<double>(TepeBellekKiB()) / 1024.0);
    if (argc <= 2)
        fs::remove_all(klasör);
    std::printf("%s\n", hedefte ? "Hedef her ölçümde tutturuldu."
                                : "Hedef en az bir ölçümde tutturulamadı (yukarıdaki oranlar).");
    return 0;
}
