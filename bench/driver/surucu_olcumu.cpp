// The driver's price: the product tree (statement 3) and one day's movements (statement 10)
// through the driver manager and our driver, read with bound columns (as the program reads its
// lists) and with one SQLGetData per value (as pyodbc and most clients read), beside the same
// queries made straight through SQLCipher on the same file by a process of its own (this same
// program started with --dogrudan), so that neither path shares a heap or caches with the
// other. Runs alternate; each ratio is the median of the ratios of the pairs. Prints the peak
// memory of the ODBC side.
//   bench_surucu [runs] [folder]
// Build in Release without sanitizers. The targets for the tree: bound columns within 1.3
// times the direct read, SQLGetData within 1.6 times. Each query is timed twice: with warm
// page caches (the pages already decrypted, as when the program reloads its tree after its own
// change) and cold (the file changed by another connection before every run, so every page is
// read and decrypted again).
#include "sifreli_dosya.h"
#include "olcum.h"
#include "vtb.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <sql.h>
#include <sqlext.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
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

extern char** environ;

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
    static char tampon[8][1024]; // as the program binds: 1 024 bytes a column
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

std::vector<Sorgu> Sorgular() {
    const std::string gün = Gün(100); // 4/10/2004
    return {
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
}

// The direct reader's side (bench_surucu --dogrudan FILE): opens the file, then for each line
// "N" on its input runs query N and answers "rows milliseconds opening-ms". Ends at end of input.
int DoğrudanOkuyucu(const std::string& dosya) {
    const std::vector<Sorgu> sorgular = Sorgular();
    const auto baş = Saat::now();
    AçmaSonucu sonuç;
    sqlite3* db = OrvendaDosyasınıAç(dosya, kParola, &sonuç);
    if (!db)
        Dur(AçmaHatasıMetni(dosya, sonuç));
    sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    const double açılış = Ms(baş);
    char satır[64];
    long bayt = 0;
    while (std::fgets(satır, sizeof satır, stdin)) {
        const size_t n = static_cast<size_t>(std::atoi(satır));
        if (n >= sorgular.size())
            Dur("unknown query");
        const auto t = Saat::now();
        const long satırlar = DoğrudanOku(db, sorgular[n], &bayt);
        std::printf("%ld %.6f %.3f\n", satırlar, Ms(t), açılış);
        std::fflush(stdout);
    }
    sqlite3_close(db);
    return bayt >= 0 ? 0 : 1;
}

// The parent's handle on the direct reader.
class DoğrudanSüreç {
public:
    explicit DoğrudanSüreç(const std::string& dosya) {
        int giriş[2], çıkış[2];
        if (pipe2(giriş, O_CLOEXEC) != 0 || pipe2(çıkış, O_CLOEXEC) != 0)
            Dur("pipe");
        posix_spawn_file_actions_t eylemler;
        posix_spawn_file_actions_init(&eylemler);
        posix_spawn_file_actions_adddup2(&eylemler, giriş[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&eylemler, çıkış[1], STDOUT_FILENO);
        char kendisi[4096];
        const ssize_t n = readlink("/proc/self/exe", kendisi, sizeof kendisi - 1);
        if (n <= 0)
            Dur("readlink /proc/self/exe");
        kendisi[n] = '\0';
        std::string bayrak = "--dogrudan";
        std::string yol = dosya;
        char* argv[] = {kendisi, bayrak.data(), yol.data(), nullptr};
        if (posix_spawn(&çocuk_, kendisi, &eylemler, nullptr, argv, environ) != 0)
            Dur("cannot start the direct reader");
        posix_spawn_file_actions_destroy(&eylemler);
        close(giriş[0]);
        close(çıkış[1]);
        yaz_ = fdopen(giriş[1], "w");
        oku_ = fdopen(çıkış[0], "r");
        if (!yaz_ || !oku_)
            Dur("fdopen");
    }
    ~DoğrudanSüreç() {
        std::fclose(yaz_);
        std::fclose(oku_);
        int durum = 0;
        waitpid(çocuk_, &durum, 0);
    }
    DoğrudanSüreç(const DoğrudanSüreç&) = delete;
    DoğrudanSüreç& operator=(const DoğrudanSüreç&) = delete;

    // Query `n` run once over there: its rows, and the time it took in `ms`.
    long Oku(size_t n, double* ms) {
        std::fprintf(yaz_, "%zu\n", n);
        std::fflush(yaz_);
        long satır = 0;
        double açılış = 0;
        if (std::fscanf(oku_, "%ld %lf %lf", &satır, ms, &açılış) != 3)
            Dur("the direct reader did not answer");
        açılışMs = açılış;
        return satır;
    }
    double açılışMs = 0;

private:
    pid_t çocuk_ = 0;
    FILE* yaz_ = nullptr;
    FILE* oku_ = nullptr;
};

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--dogrudan") == 0)
        return DoğrudanOkuyucu(argv[2]);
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

    const std::vector<Sorgu> sorgular = Sorgular();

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
    DoğrudanSüreç doğrudan(dosya);
    {
        double ms = 0;
        doğrudan.Oku(0, &ms); // opens the file and warms the reader
    }
    std::printf("Bağlantı: ODBC %.1f ms, doğrudan (kendi sürecinde) %.1f ms\n", odbcBağlantı,
                doğrudan.açılışMs);

    // A third connection that changes the file between runs: the next read of each connection
    // finds the file changed and starts from an empty page cache (every page decrypted again),
    // as after another program's write.
    AçmaSonucu sonuç;
    sqlite3* değiştirici = OrvendaDosyasınıAç(dosya, kParola, &sonuç);
    if (!değiştirici)
        Dur(AçmaHatasıMetni(dosya, sonuç));
    auto dosyayıDeğiştir = [&] {
        sqlite3_exec(değiştirici,
                     "UPDATE MalzemeTablosu SET MalzemeFiyati = MalzemeFiyati WHERE rowid = 1",
                     nullptr, nullptr, nullptr);
    };

    bool hedefte = true;
    for (size_t n = 0; n < sorgular.size(); ++n) {
        const Sorgu& s = sorgular[n];
        const bool hedefli = n == 0; // the targets are the tree's
        long satırO = 0, satırD = 0, bayt = 0;
        std::printf("Deyim %s:\n", s.ad);
        for (const bool soğuk : {false, true}) {
            std::vector<double> odbc, bağlı, doğrudanMs;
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
                double d = 0;
                satırD = doğrudan.Oku(n, &d);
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
                    doğrudanMs.push_back(d);
                }
            }
            // The driver writes 7 where SQLite's own text is 7.0: compare rows, not bytes.
            if (satırO != satırD)
                Dur(std::string("iki yol farklı sayıda satır verdi: ") + s.ad);
            if (std::getenv("BENCH_AYRINTI"))
                for (size_t k = 0; k < bağlı.size(); ++k)
                    std::printf("    çift %zu: doğrudan %.2f, bağlı %.2f, SQLGetData %.2f\n", k,
                                doğrudanMs[k], bağlı[k], odbc[k]);
            const double oranB = OranOrtancası(doğrudanMs, bağlı);
            const double oranO = OranOrtancası(doğrudanMs, odbc);
            if (hedefli)
                hedefte = hedefte && oranB <= 1.3 && oranO <= 1.6;
            std::printf("  %s önbellek, %ld satır, ortanca (%d çift): doğrudan %.2f ms; ODBC bağlı "
                        "sütunlarla (programın okuması) %.2f ms, oran %.2f%s; ODBC SQLGetData "
                        "ile %.2f ms, oran %.2f%s\n",
                        soğuk ? "soğuk" : "sıcak", satırO, tur, Ortanca(doğrudanMs), Ortanca(bağlı),
                        oranB, hedefli ? " (hedef <= 1.30)" : "", Ortanca(odbc), oranO,
                        hedefli ? " (hedef <= 1.60)" : "");
            if (hedefli && !soğuk)
                std::printf("TABLO agac-bagli %.2f 1.3\nTABLO agac-verial %.2f 1.6\n", oranB,
                            oranO);
        }
    }
    sqlite3_close(değiştirici);
    SQLDisconnect(bağlantı);
    SQLFreeConnect(bağlantı);
    SQLFreeEnv(ortam);
    std::printf("Tepe bellek (ru_maxrss, ODBC tarafı): %.1f MiB\n",
                static_cast<double>(TepeBellekKiB()) / 1024.0);
    if (argc <= 2)
        fs::remove_all(klasör);
    std::printf("%s\n", hedefte ? "Hedefler tutturuldu."
                                : "Hedef en az bir ölçümde tutturulamadı (yukarıdaki oranlar).");
    return 0;
}
