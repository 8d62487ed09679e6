// A client that ends while its other threads are in the middle of writes: each writer thread
// opens its own connection and writes transaction after transaction; once every writer has
// connected and one transaction is committed, the main thread returns from main (the process exits through
// exit(), with its exit-time clean-up, the writers still running). It must end with code 0,
// never with a signal. With "openssl-once" the client sets OpenSSL up itself before the driver
// is loaded (as Python does when it imports hashlib), so OpenSSL's own exit-time clean-up is
// registered before the driver's.
//   yazarken_cikis DBQ THREADS [openssl-once]
#include <sql.h>
#include <sqlext.h>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

std::atomic<int> bağlananlar{0};
std::atomic<int> onaylar{0};

void Yaz(const std::string& dize, int no) {
    SQLHENV ortam = SQL_NULL_HENV;
    SQLHDBC bağlantı = SQL_NULL_HDBC;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &ortam);
    SQLSetEnvAttr(ortam, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, ortam, &bağlantı);
    std::string d = dize;
    if (!SQL_SUCCEEDED(SQLDriverConnect(bağlantı, nullptr, reinterpret_cast<SQLCHAR*>(d.data()),
                                        SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT))) {
        std::fprintf(stderr, "connect failed\n");
        std::_Exit(3);
    }
    SQLSetConnectAttr(bağlantı, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    ++bağlananlar;
    for (long i = 0;; ++i) {
        SQLHSTMT st = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, bağlantı, &st);
        for (int k = 0; k < 20; ++k) {
            std::string sql = "INSERT INTO MalzemeTablosu VALUES ('yazar " + std::to_string(no) +
                              " " + std::to_string(i) + " " + std::to_string(k) +
                              " ğüşıöç', '1,5')";
            SQLExecDirect(st, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS);
        }
        SQLFreeHandle(SQL_HANDLE_STMT, st);
        if (SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, bağlantı, SQL_COMMIT)))
            ++onaylar;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const int n = argc > 2 ? std::atoi(argv[2]) : 4;
    if (argc > 3 && std::strcmp(argv[3], "openssl-once") == 0) {
        void* kütüphane = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_GLOBAL);
        using Kur = int (*)(unsigned long long, const void*);
        auto kur = kütüphane ? reinterpret_cast<Kur>(dlsym(kütüphane, "OPENSSL_init_crypto")) : nullptr;
        if (!kur || kur(0, nullptr) != 1) {
            std::fprintf(stderr, "OpenSSL could not be set up\n");
            return 5;
        }
    }
    const std::string dize =
        std::string("DRIVER={Orvenda VTB Driver};DBQ=") + argv[1] + ";UID=Admin;PWD=Dolunaylar";
    for (int i = 0; i < n; ++i)
        std::thread(Yaz, dize, i).detach();
    const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((bağlananlar.load() < n || onaylar.load() < 1) && std::chrono::steady_clock::now() < son)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (onaylar.load() < 1) {
        std::fprintf(stderr, "the writers never committed\n");
        return 4;
    }
    // Every writer is inside its loop, most of them in the middle of a write.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return 0;
}
