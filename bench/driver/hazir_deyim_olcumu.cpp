// Prepared statements against literal ones: 10,000 rows inserted through the driver manager
// and our driver, once as 10,000 literal statements (each translated), once as one prepared
// statement executed 10,000 times with bound parameters, and once as one execution of an array
// of 10,000 parameter sets. Runs alternate (A/B/C/A/B/C...) inside one manual-commit
// transaction that is rolled back after each run, so every run starts from the same file.
// Then the fuzz target of the translator and the number reader under the mutation loop, in
// executions per second.
//   bench_hazir_deyim [runs] [folder]
// Build in Release without sanitizers. The target: the prepared path at least 2x faster.
#include "mutasyon_dongusu.h"
#include "olcum.h"
#include "vtb.h"

#include <sql.h>
#include <sqlext.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#ifndef BENCH_ODBCINST
#error "BENCH_ODBCINST must name the build tree's odbcinst.ini"
#endif

namespace {

constexpr int kSatır = 10000;
const char* const kParola = "Dolunaylar";

[[noreturn]] void Dur(const char* neden) {
    std::fprintf(stderr, "bench_hazir_deyim: %s\n", neden);
    std::exit(1);
}

// `tür` must be the type of the handle `h`, since the diagnostic record is read from that handle.
// Any result but the two success codes ends the program, SQL_NO_DATA included. The buffers start
// zeroed, so they print as empty strings if no record can be read.
void Denetle(SQLRETURN r, SQLSMALLINT tür, SQLHANDLE h, const char* ne) {
    if (r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO)
        return;
    SQLCHAR durum[6] = {}, ileti[512] = {};
    SQLINTEGER yerel = 0;
    SQLSMALLINT n = 0;
    SQLGetDiagRec(tür, h, 1, durum, &yerel, ileti, sizeof ileti, &n);
    std::fprintf(stderr, "%s: %s %s\n", ne, durum, ileti);
    std::exit(1);
}

// The six Turkish letters take two bytes each in UTF-8, so the longest name, for i = 9999, is 8 +
// 12 + 1 + 4 = 25 bytes. The 64-byte buffers of the two parameter paths rely on this bound.
std::string Ad(int i) {
    return "Malzeme şğüıöç " + std::to_string(i);
}

// One handle serves all the rows: an INSERT leaves no cursor open, so the next SQLExecDirect can
// follow at once. The text differs in each row (for i = 7 the price is '7,5'), so no statement can
// be reused as it stands.
void DeğişmezlerleEkle(SQLHDBC b) {
    SQLHSTMT st;
    SQLAllocHandle(SQL_HANDLE_STMT, b, &st);
    for (int i = 0; i < kSatır; ++i) {
        std::string sql = "INSERT INTO MalzemeTablosu VALUES ('" + Ad(i) + "', '" +
                          std::to_string(i) + ",5')";
        Denetle(SQLExecDirect(st, reinterpret_cast<SQLCHAR*>(sql.data()),
                              static_cast<SQLINTEGER>(sql.size())),
                SQL_HANDLE_STMT, st, "SQLExecDirect");
    }
    SQLFreeHandle(SQL_HANDLE_STMT, st);
}

// SQLBindParameter stores the addresses of `ad`, `adUzunluğu` and `fiyat`, and SQLExecute reads
// them at each call. The loop therefore only writes new values there, and the three must stay
// alive and in place until the last execution. Preparing and binding happen once, inside the time
// main measures.
void HazırlanmışEkle(SQLHDBC b) {
    SQLHSTMT st;
    SQLAllocHandle(SQL_HANDLE_STMT, b, &st);
    char sql[] = "INSERT INTO MalzemeTablosu VALUES (?, ?)";
    Denetle(SQLPrepare(st, reinterpret_cast<SQLCHAR*>(sql), SQL_NTS), SQL_HANDLE_STMT, st,
            "SQLPrepare");
    char ad[64];
    SQLLEN adUzunluğu = 0;
    double fiyat = 0;
    SQLBindParameter(st, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 255, 0, ad, sizeof ad,
                     &adUzunluğu);
    SQLBindParameter(st, 2, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0, &fiyat, 0, nullptr);
    for (int i = 0; i < kSatır; ++i) {
        const std::string a = Ad(i);
        // No terminator is copied: the length in `adUzunluğu` marks the end, so bytes left from a
        // longer name are not read.
        std::memcpy(ad, a.data(), a.size());
        adUzunluğu = static_cast<SQLLEN>(a.size());
        fiyat = i + 0.5;
        Denetle(SQLExecute(st), SQL_HANDLE_STMT, st, "SQLExecute");
    }
    SQLFreeHandle(SQL_HANDLE_STMT, st);
}

void DiziyleEkle(SQLHDBC b) {
    SQLHSTMT st;
    SQLAllocHandle(SQL_HANDLE_STMT, b, &st);
    char sql[] = "INSERT INTO MalzemeTablosu VALUES (?, ?)";
    Denetle(SQLPrepare(st, reinterpret_cast<SQLCHAR*>(sql), SQL_NTS), SQL_HANDLE_STMT, st,
            "SQLPrepare");
    // Static, because the three arrays take about 800 KB where SQLLEN has 8 bytes, a lot for a
    // stack. Each call fills them again, so that work counts in the measured time.
    static char adlar[kSatır][64];
    static SQLLEN uzunluklar[kSatır];
    static double fiyatlar[kSatır];
    for (int i = 0; i < kSatır; ++i) {
        const std::string a = Ad(i);
        std::memcpy(adlar[i], a.data(), a.size());
        uzunluklar[i] = static_cast<SQLLEN>(a.size());
        fiyatlar[i] = i + 0.5;
    }
    // The attribute takes the count itself, cast to a pointer, not the address of a variable.
    SQLSetStmtAttr(st, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(kSatır), 0);
    // Binding is by column, the ODBC default: the buffer length 64 is also the step between names,
    // so set 3 starts at byte 192 of `adlar`. It must match the row size of that array.
    SQLBindParameter(st, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 255, 0, adlar, 64,
                     uzunluklar);
    SQLBindParameter(st, 2, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0, fiyatlar, 0, nullptr);
    Denetle(SQLExecute(st), SQL_HANDLE_STMT, st, "SQLExecute (dizi)");
    SQLFreeHandle(SQL_HANDLE_STMT, st);
}

} // namespace

int main(int argc, char** argv) {
    // Text that is not a number gives 0 from atoi, which is raised to 3 like any smaller count.
    const int tur = argc > 1 ? std::max(3, std::atoi(argv[1])) : 7;
    namespace fs = std::filesystem;
    const fs::path klasör =
        argc > 2 ? fs::path(argv[2])
                 : fs::temp_directory_path() / ("bench_hazir_deyim-" + std::to_string(getpid()));
    fs::create_directories(klasör);
    fs::copy_file(BENCH_ODBCINST, klasör / "odbcinst.ini", fs::copy_options::overwrite_existing);
    std::FILE* ini = std::fopen((klasör / "odbc.ini").c_str(), "w");
    if (ini)
        std::fclose(ini);
    // Both variables are set before the first ODBC call, so that the driver manager finds the
    // copied driver entry and the empty odbc.ini here instead of the machine's own settings.
    setenv("ODBCSYSINI", klasör.c_str(), 1);
    setenv("ODBCINI", (klasör / "odbc.ini").c_str(), 1);
    const std::string dosya = (klasör / "Orvenda.vtb").string();
    std::string hata;
    // A database already in a folder given by the caller is used again; the rollbacks below leave
    // no inserted rows in it.
    if (!fs::exists(dosya) && !VeritabanıOluştur(dosya, kParola, false, &hata))
        Dur(hata.c_str());

    SQLHENV ortam;
    SQLHDBC b;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &ortam);
    // The driver manager refuses to allocate a connection until the environment has its ODBC
    // version.
    SQLSetEnvAttr(ortam, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, ortam, &b);
    std::string dize = "DRIVER={Orvenda VTB Driver};DBQ=" + dosya + ";PWD=" + kParola;
    Denetle(SQLDriverConnect(b, nullptr, reinterpret_cast<SQLCHAR*>(dize.data()), SQL_NTS, nullptr,
                             0, nullptr, SQL_DRIVER_NOPROMPT),
            SQL_HANDLE_DBC, b, "SQLDriverConnect");
    SQLSetConnectAttr(b, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);

    std::vector<double> a, p, d;
    for (int t = 0; t < tur; ++t) {
        auto baş = Saat::now();
        DeğişmezlerleEkle(b);
        a.push_back(Ms(baş));
        // The rollback comes after the time is taken, so it is not counted. It also removes the
        // names just inserted, which the next way inserts again.
        SQLEndTran(SQL_HANDLE_DBC, b, SQL_ROLLBACK);
        baş = Saat::now();
        HazırlanmışEkle(b);
        p.push_back(Ms(baş));
        SQLEndTran(SQL_HANDLE_DBC, b, SQL_ROLLBACK);
        baş = Saat::now();
        DiziyleEkle(b);
        d.push_back(Ms(baş));
        SQLEndTran(SQL_HANDLE_DBC, b, SQL_ROLLBACK);
    }
    // SQLDisconnect fails while a transaction is open; the rollback that ends each round has
    // closed it.
    SQLDisconnect(b);
    SQLFreeHandle(SQL_HANDLE_DBC, b);
    SQLFreeHandle(SQL_HANDLE_ENV, ortam);
    const double ma = Ortanca(a), mp = Ortanca(p), md = Ortanca(d);
    std::printf("%d satır, %d tur (ortanca; oranlar çiftlerin oranlarının ortancası):\n", kSatır,
                tur);
    std::printf("  A  10.000 değişmezli deyim (SQLExecDirect):     %8.1f ms\n", ma);
    // The prepared times go first and the literal ones second, to give A/B: a pair of 900 ms
    // literal and 300 ms prepared counts as 3.00.
    std::printf(
        "  B  hazırlanmış deyim x 10.000 (SQLExecute):     %8.1f ms   A/B = %.2f (hedef >= 2)\n",
        mp, OranOrtancası(p, a));
    std::printf("  C  10.000 kümelik parametre dizisi, 1 çağrı:     %8.1f ms   A/C = %.2f\n", md,
                OranOrtancası(d, a));

    unsigned long long n = 0;
    // The rate divides by the time the loop returns, not by the 5.0 passed in.
    const double s = MutasyonDöngüsü(5.0, {BENCH_TOHUMLAR}, &n);
    std::printf("Fuzz hedefi (çevirmen + sayı okuyucu, mutasyon döngüsü): %llu çalıştırma / "
                "%.1f s = %.0f çalıştırma/s\n",
                n, s, n / s);
    // Only the folder made here is deleted; one named on the command line keeps its database and
    // ini files.
    if (argc <= 2)
        fs::remove_all(klasör);
    return 0;
}
