// The product tree (statement 3, the statement ÜrünListesiYükle sends) over 32 767 products,
// read through the driver manager and our driver two ways: row by row with bound columns (one
// SQLFetch per row into 1 024-byte buffers, as the program reads), and with a block cursor (a
// row array of 256 rows, the same buffers as column-wise arrays, one SQLFetch per rowset).
// Runs alternate, each pair in turn in both orders; each pair's ratio is printed, then the
// medians.
//   bench_blok_getirme [pairs] [folder]
// Build in Release without sanitizers.
#include "olcum.h"
#include "sifreli_dosya.h"
#include "vtb.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <sql.h>
#include <sqlext.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifndef BENCH_ODBCINST
#error "BENCH_ODBCINST must name the build tree's odbcinst.ini"
#endif

namespace {

constexpr int kÜrün = 32767;
constexpr int kGrup = 300;
constexpr SQLLEN kTampon = 1024; // the program's buffer for a bound column
constexpr SQLULEN kDizi = 256;   // rows per fetch of the block cursor
const char* const kParola = "Dolunaylar";
const char kSorgu[] = "SELECT UrunGrubu, UrunAdi FROM UrunTablosu ORDER BY UrunGrubu ASC, UrunAdi";

[[noreturn]] void Dur(const std::string& neden) {
    std::fprintf(stderr, "bench_blok_getirme: %s\n", neden.c_str());
    std::exit(1);
}

void Denetle(SQLRETURN r, SQLHSTMT st, const char* ne) {
    if (SQL_SUCCEEDED(r))
        return;
    SQLCHAR durum[6] = {}, ileti[512] = {};
    SQLINTEGER yerel = 0;
    SQLSMALLINT n = 0;
    SQLGetDiagRec(SQL_HANDLE_STMT, st, 1, durum, &yerel, ileti, sizeof ileti, &n);
    Dur(std::string(ne) + ": " + reinterpret_cast<char*>(durum) + " " +
        reinterpret_cast<char*>(ileti));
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
    return s + ' ' + std::to_string(n);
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
    sqlite3_stmt* ü = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO UrunTablosu VALUES (?1, ?2, 25, 20, 5, 3)", -1, &ü,
                       nullptr);
    for (int i = 0; i < kÜrün; ++i) {
        const std::string grup = Ad("Grup ", static_cast<unsigned>(i % kGrup));
        const std::string ürün = Ad("Ürün ", static_cast<unsigned>(i));
        sqlite3_bind_text(ü, 1, grup.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(ü, 2, ürün.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(ü);
        sqlite3_reset(ü);
    }
    sqlite3_finalize(ü);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        Dur(sqlite3_errmsg(db));
    sqlite3_close(db);
}

struct Okunan {
    long satır = 0;
    std::uint64_t özet = 1469598103934665603ull; // FNV-1a of every value read, in order
    void Ekle(const char* v, SQLLEN n) {
        for (SQLLEN i = 0; i < n; ++i)
            özet = (özet ^ static_cast<unsigned char>(v[i])) * 1099511628211ull;
        özet = (özet ^ 0xffu) * 1099511628211ull;
    }
};

// `dizi` rows per fetch into column-wise arrays of bound buffers; 1 is the program's read.
Okunan Oku(SQLHDBC bağlantı, SQLULEN dizi) {
    SQLHSTMT st = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, bağlantı, &st);
    static std::vector<char> grup(kDizi * kTampon), ürün(kDizi * kTampon);
    static std::vector<SQLLEN> grupU(kDizi), ürünU(kDizi);
    SQLULEN getirilen = 1;
    if (dizi > 1) {
        Denetle(SQLSetStmtAttr(st, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(dizi), 0),
                st, "SQL_ATTR_ROW_ARRAY_SIZE");
        Denetle(SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, &getirilen, 0), st,
                "SQL_ATTR_ROWS_FETCHED_PTR");
    }
    Denetle(SQLExecDirect(st, reinterpret_cast<SQLCHAR*>(const_cast<char*>(kSorgu)), SQL_NTS), st,
            "SQLExecDirect");
    SQLBindCol(st, 1, SQL_C_CHAR, grup.data(), kTampon, grupU.data());
    SQLBindCol(st, 2, SQL_C_CHAR, ürün.data(), kTampon, ürünU.data());
    Okunan o;
    SQLRETURN r;
    while ((r = SQLFetch(st)) == SQL_SUCCESS) {
        for (SQLULEN i = 0; i < getirilen; ++i) {
            o.Ekle(&grup[i * kTampon], grupU[i]);
            o.Ekle(&ürün[i * kTampon], ürünU[i]);
        }
        o.satır += static_cast<long>(getirilen);
    }
    if (r != SQL_NO_DATA)
        Denetle(r, st, "SQLFetch");
    SQLFreeHandle(SQL_HANDLE_STMT, st);
    return o;
}

} // namespace

int main(int argc, char** argv) {
    const int çift = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;
    namespace fs = std::filesystem;
    const fs::path klasör =
        argc > 2 ? fs::path(argv[2])
                 : fs::temp_directory_path() / ("bench_blok_getirme-" + std::to_string(getpid()));
    fs::create_directories(klasör);
    fs::copy_file(BENCH_ODBCINST, klasör / "odbcinst.ini", fs::copy_options::overwrite_existing);
    std::ofstream(klasör / "odbc.ini").close();
    setenv("ODBCSYSINI", klasör.c_str(), 1);
    setenv("ODBCINI", (klasör / "odbc.ini").c_str(), 1);
    const std::string dosya = (klasör / "Orvenda.vtb").string();
    if (!fs::exists(dosya))
        Doldur(dosya);

    SQLHENV ortam = SQL_NULL_HENV;
    SQLHDBC bağlantı = SQL_NULL_HDBC;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &ortam);
    SQLSetEnvAttr(ortam, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, ortam, &bağlantı);
    std::string dize = "DRIVER={Orvenda VTB Driver};DBQ=" + dosya + ";PWD=" + kParola;
    if (!SQL_SUCCEEDED(SQLDriverConnect(bağlantı, nullptr, reinterpret_cast<SQLCHAR*>(dize.data()),
                                        SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
        Dur("SQLDriverConnect");

    // The first reads only warm the caches; the two ways must read the same values.
    const Okunan tek = Oku(bağlantı, 1), blok = Oku(bağlantı, kDizi);
    if (tek.satır != kÜrün || blok.satır != tek.satır || blok.özet != tek.özet)
        Dur("iki okuma aynı değerleri vermedi");
    std::printf("Ürün ağacı, %ld satır: satır satır bağlı sütunlarla (programın okuması) ve %lu "
                "satırlık dizilerle (blok imleç)\n",
                tek.satır, static_cast<unsigned long>(kDizi));
    std::vector<double> satırSatır, dizili, oranlar;
    for (int t = 0; t < çift; ++t) {
        double a = 0, b = 0;
        // The pairs take their two runs in turn in both orders, so that neither always
        // comes first.
        for (int k = 0; k < 2; ++k) {
            const bool blok = (t + k) % 2 == 1;
            auto baş = Saat::now();
            Oku(bağlantı, blok ? kDizi : 1);
            (blok ? b : a) = Ms(baş);
        }
        satırSatır.push_back(a);
        dizili.push_back(b);
        oranlar.push_back(b / a);
        std::printf("  çift %2d: satır satır %.2f ms, blok %.2f ms, oran %.2f\n", t + 1, a, b,
                    b / a);
    }
    std::printf("Ortanca (%d çift): satır satır %.2f ms, blok %.2f ms; çiftlerin oranlarının "
                "ortancası %.2f (blok / satır satır)\n",
                çift, Ortanca(satırSatır), Ortanca(dizili), Ortanca(oranlar));
    SQLDisconnect(bağlantı);
    SQLFreeHandle(SQL_HANDLE_DBC, bağlantı);
    SQLFreeHandle(SQL_HANDLE_ENV, ortam);
    if (argc <= 2)
        fs::remove_all(klasör);
    return 0;
}
