// Test build only (never in the shipped driver): the driver's allocations fail on request, so
// that a test can see every one of them met with a clear error and nothing damaged. SQLite's
// allocations (SQLCipher's among them) go through a wrapper of its allocator installed when the
// library is loaded; the driver's own C++ allocations through the driver's own operator new,
// which the version script keeps inside the library. OrvendaTestBellekHatasi arms them.
#include <sqlcipher/sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Allocations left until the failing one (0: none is armed), and the failures made.
std::atomic<long> sqliteKalan{0};
std::atomic<long> cppKalan{0};
std::atomic<long> kalıcıSqlite{0}; // 1: every allocation after the first failing one fails too
std::atomic<long> düşenler{0};

sqlite3_mem_methods asıl{};

bool Düşür(std::atomic<long>& kalan, bool kalıcı) {
    long k = kalan.load(std::memory_order_relaxed);
    while (k > 0) {
        const long yeni = (k == 1 && kalıcı) ? 1 : k - 1;
        if (k == 1 && kalıcı) {
            düşenler.fetch_add(1, std::memory_order_relaxed);
            return true;
        }
        if (kalan.compare_exchange_weak(k, yeni, std::memory_order_relaxed)) {
            if (k == 1) {
                düşenler.fetch_add(1, std::memory_order_relaxed);
                return true;
            }
            return false;
        }
    }
    return false;
}

void* SqliteAyır(int n) {
    if (Düşür(sqliteKalan, kalıcıSqlite.load(std::memory_order_relaxed) != 0))
        return nullptr;
    return asıl.xMalloc(n);
}

void* SqliteBüyüt(void* p, int n) {
    if (Düşür(sqliteKalan, kalıcıSqlite.load(std::memory_order_relaxed) != 0))
        return nullptr;
    return asıl.xRealloc(p, n);
}

// Before anything initialises SQLite in the process (a process that did so first gets no
// failures from SQLite; the driver still fails its own allocations).
__attribute__((constructor)) void AyırıcıyıSar() {
    if (sqlite3_config(SQLITE_CONFIG_GETMALLOC, &asıl) != SQLITE_OK || !asıl.xMalloc)
        return;
    static sqlite3_mem_methods sarılmış = asıl;
    sarılmış.xMalloc = SqliteAyır;
    sarılmış.xRealloc = SqliteBüyüt;
    sqlite3_config(SQLITE_CONFIG_MALLOC, &sarılmış);
}

void* Ayır(std::size_t n) {
    if (Düşür(cppKalan, false))
        return nullptr;
    return std::malloc(n ? n : 1);
}

} // namespace

// Arms the failures: the `sqliteSırası`-th allocation of SQLite from now fails (and, with
// `kalıcı`, every one after it), and the `cppSırası`-th of the driver's C++ allocations; 0
// arms none. Returns the number of failures made since the last call.
extern "C" __attribute__((visibility("default"))) long
OrvendaTestBellekHatasi(long sqliteSırası, long cppSırası, int kalıcı) {
    sqliteKalan.store(0);
    cppKalan.store(0);
    const long düşen = düşenler.exchange(0);
    kalıcıSqlite.store(kalıcı ? 1 : 0);
    sqliteKalan.store(sqliteSırası > 0 ? sqliteSırası : 0);
    cppKalan.store(cppSırası > 0 ? cppSırası : 0);
    return düşen;
}

void* operator new(std::size_t n) {
    if (void* p = Ayır(n))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = Ayır(n))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return Ayır(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return Ayır(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
