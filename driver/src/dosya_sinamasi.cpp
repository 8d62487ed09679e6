// Test build only (never in the shipped driver): a file layer under SQLite that can fail the
// N-th read, write, sync or truncate, and can cut the power at the N-th write: from then on
// nothing reaches the disk, and when the test says the machine is back, every write that no
// sync had made durable is thrown away (all of them, or some, as a disk that reorders them
// would leave it). Everything else, the WAL's shared memory included, passes through to the
// system's layer. Armed with OrvendaTestDosyaHatasi; the layer is the default from then on.
#include <sqlcipher/sqlite3.h>

#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

enum İşlem { Oku = 1, Yaz = 2, Eşitle = 3, Kes = 4, Güç = 5 };

struct Geri {
    sqlite3_int64 yer;
    std::vector<char> eski; // what was there before (shorter when the file was shorter)
    sqlite3_int64 eskiBoy;  // the file's size before the write
};

std::mutex kilit;
int işlem = 0;        // the operation to fail (İşlem), 0 for none
long kalan = 0;       // calls of that operation until the failing one
bool kalıcı = false;  // every later call fails too
long düşen = 0;       // failures made
bool kesildi = false; // the power is off: nothing reaches the disk
std::map<std::string, std::vector<Geri>> eşitlenmemiş; // per file, oldest first

sqlite3_vfs* asıl = nullptr;
sqlite3_vfs katman;

struct Dosya {
    sqlite3_file taban;
    std::string ad;
    sqlite3_file* gerçek; // the system layer's file, right after this one
};

Dosya* D(sqlite3_file* f) {
    return reinterpret_cast<Dosya*>(f);
}

// True when this call of `tür` fails.
bool Düşsün(int tür) {
    if (işlem != tür || kalan <= 0)
        return false;
    if (kalan == 1) {
        ++düşen;
        if (!kalıcı)
            kalan = 0;
        return true;
    }
    --kalan;
    return false;
}

int Kapat(sqlite3_file* f) {
    const int rc = D(f)->gerçek->pMethods ? D(f)->gerçek->pMethods->xClose(D(f)->gerçek) : 0;
    D(f)->ad.~basic_string();
    return rc;
}

int Okuma(sqlite3_file* f, void* t, int n, sqlite3_int64 yer) {
    {
        const std::lock_guard<std::mutex> k(kilit);
        if (Düşsün(Oku))
            return SQLITE_IOERR_READ;
    }
    return D(f)->gerçek->pMethods->xRead(D(f)->gerçek, t, n, yer);
}

int Yazma(sqlite3_file* f, const void* t, int n, sqlite3_int64 yer) {
    sqlite3_file* g = D(f)->gerçek;
    {
        const std::lock_guard<std::mutex> k(kilit);
        if (işlem == Güç && !kesildi && kalan > 0 && --kalan == 0) {
            kesildi = true;
            ++düşen;
        }
        if (kesildi)
            return SQLITE_OK; // the process goes on; the disk no longer hears it
        if (Düşsün(Yaz))
            return SQLITE_IOERR_WRITE;
        if (işlem == Güç) {
            Geri geri{yer, {}, 0};
            g->pMethods->xFileSize(g, &geri.eskiBoy);
            if (yer < geri.eskiBoy) {
                geri.eski.resize(std::size_t(std::min<sqlite3_int64>(n, geri.eskiBoy - yer)));
                if (g->pMethods->xRead(g, geri.eski.data(), int(geri.eski.size()), yer) !=
                    SQLITE_OK)
                    geri.eski.clear();
            }
            eşitlenmemiş[D(f)->ad].push_back(std::move(geri));
        }
    }
    return g->pMethods->xWrite(g, t, n, yer);
}

int Kesme(sqlite3_file* f, sqlite3_int64 boy) {
    {
        const std::lock_guard<std::mutex> k(kilit);
        if (kesildi)
            return SQLITE_OK;
        if (Düşsün(Kes))
            return SQLITE_IOERR_TRUNCATE;
        if (işlem == Güç) {
            // Kept as a write of nothing that remembers the size.
            Geri geri{boy, {}, 0};
            sqlite3_file* g = D(f)->gerçek;
            g->pMethods->xFileSize(g, &geri.eskiBoy);
            if (boy < geri.eskiBoy) {
                geri.eski.resize(std::size_t(geri.eskiBoy - boy));
                g->pMethods->xRead(g, geri.eski.data(), int(geri.eski.size()), boy);
            }
            eşitlenmemiş[D(f)->ad].push_back(std::move(geri));
        }
    }
    return D(f)->gerçek->pMethods->xTruncate(D(f)->gerçek, boy);
}

int Eşitleme(sqlite3_file* f, int bayrak) {
    {
        const std::lock_guard<std::mutex> k(kilit);
        if (kesildi)
            return SQLITE_OK;
        if (Düşsün(Eşitle))
            return SQLITE_IOERR_FSYNC;
    }
    const int rc = D(f)->gerçek->pMethods->xSync(D(f)->gerçek, bayrak);
    if (rc == SQLITE_OK) {
        const std::lock_guard<std::mutex> k(kilit);
        eşitlenmemiş.erase(D(f)->ad);
    }
    return rc;
}

// The rest passes through.
int Boy(sqlite3_file* f, sqlite3_int64* b) {
    return D(f)->gerçek->pMethods->xFileSize(D(f)->gerçek, b);
}
int Kilitle(sqlite3_file* f, int k) {
    return D(f)->gerçek->pMethods->xLock(D(f)->gerçek, k);
}
int Bırak(sqlite3_file* f, int k) {
    return D(f)->gerçek->pMethods->xUnlock(D(f)->gerçek, k);
}
int Kilitli(sqlite3_file* f, int* k) {
    return D(f)->gerçek->pMethods->xCheckReservedLock(D(f)->gerçek, k);
}
int Denetim(sqlite3_file* f, int op, void* a) {
    return D(f)->gerçek->pMethods->xFileControl(D(f)->gerçek, op, a);
}
int Kesim(sqlite3_file* f) {
    return D(f)->gerçek->pMethods->xSectorSize(D(f)->gerçek);
}
int Nitelik(sqlite3_file* f) {
    return D(f)->gerçek->pMethods->xDeviceCharacteristics(D(f)->gerçek);
}
int ShmMap(sqlite3_file* f, int i, int boy, int yaz, void volatile** p) {
    return D(f)->gerçek->pMethods->xShmMap(D(f)->gerçek, i, boy, yaz, p);
}
int ShmLock(sqlite3_file* f, int a, int n, int b) {
    return D(f)->gerçek->pMethods->xShmLock(D(f)->gerçek, a, n, b);
}
void ShmBarrier(sqlite3_file* f) {
    D(f)->gerçek->pMethods->xShmBarrier(D(f)->gerçek);
}
int ShmUnmap(sqlite3_file* f, int sil) {
    return D(f)->gerçek->pMethods->xShmUnmap(D(f)->gerçek, sil);
}
int Fetch(sqlite3_file* f, sqlite3_int64 yer, int n, void** p) {
    *p = nullptr; // no memory map: every read goes through xRead
    (void)f;
    (void)yer;
    (void)n;
    return SQLITE_OK;
}
int Unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

sqlite3_io_methods yöntemler = {3,       Kapat,      Okuma,    Yazma,   Kesme,  Eşitleme, Boy,
                                Kilitle, Bırak,      Kilitli,  Denetim, Kesim,  Nitelik,  ShmMap,
                                ShmLock, ShmBarrier, ShmUnmap, Fetch,   Unfetch};

int Aç(sqlite3_vfs*, const char* ad, sqlite3_file* f, int bayrak, int* çıkış) {
    Dosya* d = D(f);
    d->taban.pMethods = nullptr;
    d->gerçek = reinterpret_cast<sqlite3_file*>(d + 1);
    const int rc = asıl->xOpen(asıl, ad, d->gerçek, bayrak, çıkış);
    if (rc != SQLITE_OK)
        return rc;
    new (&d->ad) std::string(ad ? ad : "");
    d->taban.pMethods = &yöntemler;
    return SQLITE_OK;
}

int Sil(sqlite3_vfs*, const char* ad, int eşitle) {
    {
        const std::lock_guard<std::mutex> k(kilit);
        if (kesildi)
            return SQLITE_OK;
        eşitlenmemiş.erase(ad ? ad : "");
    }
    return asıl->xDelete(asıl, ad, eşitle);
}

void Kur() {
    if (asıl)
        return;
    asıl = sqlite3_vfs_find(nullptr);
    katman = *asıl;
    katman.zName = "orvenda-sinama";
    katman.szOsFile = int(sizeof(Dosya)) + asıl->szOsFile;
    katman.xOpen = Aç;
    katman.xDelete = Sil;
    sqlite3_vfs_register(&katman, 1);
}

// Puts back what each unsynced write changed, newest first; with `karışık`, only some of
// them, chosen by `tohum`: the disk wrote the others, in any order.
void GücüGeriVer(bool karışık, unsigned tohum) {
    std::mt19937 rastgele(tohum);
    for (auto& [ad, kayıtlar] : eşitlenmemiş) {
        const int fd = ::open(ad.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            continue;
        for (auto i = kayıtlar.rbegin(); i != kayıtlar.rend(); ++i) {
            if (karışık && (rastgele() & 1))
                continue;
            if (!i->eski.empty())
                (void)!::pwrite(fd, i->eski.data(), i->eski.size(), off_t(i->yer));
            // What a write added at the end is lost with it; a disk that keeps some writes
            // keeps what they added.
            if (!karışık)
                (void)!::ftruncate(fd, off_t(i->eskiBoy));
        }
        ::close(fd);
    }
    eşitlenmemiş.clear();
}

} // namespace

// `tür`: 1 read, 2 write, 3 sync, 4 truncate: the `sıra`-th call from now fails (every later
// one too with `kalıcıMı`); 5: the power goes at the `sıra`-th write. 0 disarms and, after a
// power cut, brings the power back (`kalıcıMı` 1: every unsynced write lost, 2: some of them,
// chosen by `sıra`). Returns the failures made (or 1 for a power cut) since the last call.
extern "C" __attribute__((visibility("default"))) long OrvendaTestDosyaHatasi(int tür, long sıra,
                                                                              int kalıcıMı) {
    const std::lock_guard<std::mutex> k(kilit);
    Kur();
    const long sonuç = düşen;
    düşen = 0;
    if (tür == 0 && kesildi) {
        kesildi = false;
        GücüGeriVer(kalıcıMı == 2, unsigned(sıra));
    }
    if (tür == 0 || tür != Güç)
        eşitlenmemiş.clear();
    işlem = tür;
    kalan = sıra;
    kalıcı = kalıcıMı != 0 && tür != Güç;
    return sonuç;
}

// Whether the power is off.
extern "C" __attribute__((visibility("default"))) int OrvendaTestGucKesik() {
    const std::lock_guard<std::mutex> k(kilit);
    return kesildi ? 1 : 0;
}
