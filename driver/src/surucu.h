// The driver's handles and the shape of every entry point: check the handle, clear its
// diagnostics, run C++ that returns an ODBC status, and turn every exception into a
// diagnostic record, so that nothing crosses the C boundary.
#pragma once

// The call interface is declared with default visibility; everything else stays hidden.
#pragma GCC visibility push(default)
#include <sql.h>
#include <sqlext.h>
#pragma GCC visibility pop

#include "lehce.h"
#include "odbc_hatasi.h"
#include "sayilar.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <new>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

#ifndef ORVENDA_DRIVER_NAME
#define ORVENDA_DRIVER_NAME "Orvenda VTB Driver"
#endif

// The lock of a handle: taken once by every call, almost never contended (the driver manager
// serialises calls by default), so it costs one atomic exchange and a store; a second thread
// waits by yielding. Not recursive: no entry point calls another one while holding it.
class KısaKilit {
public:
    void lock() noexcept {
        int tur = 0;
        while (tutuldu_.exchange(true, std::memory_order_acquire))
            while (tutuldu_.load(std::memory_order_relaxed)) {
                // The holder may be waiting for a database lock for seconds: stop spinning.
                if (++tur < 100)
                    std::this_thread::yield();
                else
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
    }
    void unlock() noexcept { tutuldu_.store(false, std::memory_order_release); }

private:
    std::atomic<bool> tutuldu_{false};
};
using Kilit = std::unique_lock<KısaKilit>;

// --- Diagnostics ---------------------------------------------------------------------------
struct TanıKaydı {
    std::string durum; // ODBC 3 SQLSTATE
    std::string ileti; // "[Orvenda VTB Driver]..." in Turkish
    SQLINTEGER yerelKod = 0;
};

class Tanılar {
public:
    void Temizle() noexcept {
        kayıtlar_.clear();
        sıradaki_ = 0;
    }
    // Adds a record; an empty `ileti` takes the standard text of `durum`. Never throws.
    void Ekle(const char* durum, std::string_view ileti, int yerelKod = 0) noexcept;
    const std::vector<TanıKaydı>& Kayıtlar() const { return kayıtlar_; }
    // For SQLError: each record once, in order; nullptr when none is left.
    const TanıKaydı* SıradakiniAl() {
        return sıradaki_ < kayıtlar_.size() ? &kayıtlar_[sıradaki_++] : nullptr;
    }
    SQLRETURN sonDönüş = SQL_SUCCESS;

private:
    std::vector<TanıKaydı> kayıtlar_;
    size_t sıradaki_ = 0;
};

// --- Handles -------------------------------------------------------------------------------
enum class TutamaçTürü : uint32_t {
    Ortam = 0x4F52454Eu,    // "OREN"
    Bağlantı = 0x4F524443u, // "ORDC"
    Deyim = 0x4F525354u,    // "ORST"
};

struct Tutamaç {
    explicit Tutamaç(TutamaçTürü t) : imza(static_cast<uint32_t>(t)) {}
    ~Tutamaç() { imza = 0; }
    Tutamaç(const Tutamaç&) = delete;
    Tutamaç& operator=(const Tutamaç&) = delete;

    uint32_t imza;
    Tanılar tanılar;
};

struct Bağlantı;
struct Deyim;

struct Ortam : Tutamaç {
    Ortam() : Tutamaç(TutamaçTürü::Ortam) {}
    Kilit Kilitle() { return Kilit(kilit); }
    bool Odbc2() const { return odbcSürümü == SQL_OV_ODBC2; }

    KısaKilit kilit;
    SQLINTEGER odbcSürümü = SQL_OV_ODBC3;
    std::vector<Bağlantı*> bağlantılar;
};

struct Bağlantı : Tutamaç {
    explicit Bağlantı(Ortam* o) : Tutamaç(TutamaçTürü::Bağlantı), ortam(o) {}
    Kilit Kilitle() { return Kilit(kilit); }
    bool Açık() const { return db != nullptr; }

    // Opens `dosya` with the password as its key (the password is wiped by its owner).
    void Bağlan(const std::string& dosya, std::string_view parola, const std::string& kaynak);
    void BağlantıyıKes();
    // A prepared SQLite statement for `sql`, from the cache when one is there.
    sqlite3_stmt* DeyimAl(const std::string& sql);
    // Hands a statement back to the cache (reset, bindings cleared).
    void DeyimiGeriVer(const std::string& sql, sqlite3_stmt* st) noexcept;
    void ÖnbelleğiBoşalt() noexcept;

    // Manual-commit transactions. With autocommit off a transaction begins by itself before
    // the first statement that changes data (under SQL_TXN_SERIALIZABLE: before the first
    // statement of any kind) and lasts until SQLEndTran.
    bool İşlemAçık() const;
    // Called before a statement runs: begins the transaction it needs, if any.
    void İşlemGerekirseBaşlat(bool değiştirir);
    void İşlemiBitir(bool onayla);

    Ortam* ortam;
    KısaKilit kilit;
    sqlite3* db = nullptr;
    Katalog katalog;
    std::string dosya;       // DBQ
    std::string veriKaynağı; // DSN, may be empty
    std::vector<Deyim*> deyimler;
    std::vector<std::pair<std::string, sqlite3_stmt*>> önbellek; // most recent first
    // Connection attributes kept for SQLGetConnectAttr.
    SQLUINTEGER girişSüresi = 0;
    SQLUINTEGER bağlantıSüresi = 0;
    SQLUINTEGER erişimKipi = SQL_MODE_READ_WRITE;
    SQLUINTEGER sessizKip = 0;
    bool otomatikOnay = true;
    SQLUINTEGER yalıtım = SQL_TXN_READ_COMMITTED;
};

struct SütunBağı {
    SQLSMALLINT tür = 0;
    SQLPOINTER hedef = nullptr;
    SQLLEN uzunluk = 0;
    SQLLEN* gösterge = nullptr;
};

struct Deyim : Tutamaç {
    explicit Deyim(Bağlantı* b) : Tutamaç(TutamaçTürü::Deyim), bağlantı(b) {}
    Kilit Kilitle() { return Kilit(bağlantı->kilit); }

    enum class Durum { Boş, Hazır, İmleç, Bitti };

    void Hazırla(std::string_view metin);
    // Prepares a statement built by the driver itself (catalogue functions).
    void İçDeyimHazırla(Çeviri çeviri);
    SQLRETURN Çalıştır();
    SQLRETURN Getir();
    SQLRETURN VeriAl(SQLUSMALLINT sütun, SQLSMALLINT tür, SQLPOINTER hedef, SQLLEN uzunluk,
                     SQLLEN* gösterge);
    // Hands `veri` over piece by piece: what fits (cut between characters for text), the
    // length still to come, 01004 while something remains.
    SQLRETURN ParçaKoy(const char* veri, size_t uzun, bool metin, SQLPOINTER hedef, SQLLEN uzunluk,
                       SQLLEN* gösterge);
    void İmleciKapat() noexcept;
    // Gives the SQLite statement back to the connection's cache.
    void Bırak() noexcept;
    const std::vector<SonuçSütunu>& Sütunlar() const { return çeviri.sütunlar; }

    Bağlantı* bağlantı;
    Durum durum = Durum::Boş;
    Çeviri çeviri;
    sqlite3_stmt* st = nullptr;
    bool ilkSatırBekliyor = false;
    bool satırVar = false;
    bool sonaGeldi = false;
    SQLLEN satırSayısı = -1;
    // SQLGetData progress on the current row.
    SQLUSMALLINT okunanSütun = 0;
    size_t okunanBirim = 0;
    bool sütunBitti = false;
    std::u16string genişMetin;
    char sayıTamponu[kSayıMetniEnFazla + 1];
    std::vector<SütunBağı> bağlar; // SQLBindCol, by column number - 1
    // Statement attributes kept for SQLGetStmtAttr.
    SQLULEN sorguSüresi = 0;
    SQLULEN enFazlaSatır = 0;
    SQLULEN enFazlaUzunluk = 0;
    SQLULEN taramaYok = SQL_NOSCAN_OFF;
    SQLULEN* getirilenSatırlar = nullptr;
    SQLUSMALLINT* satırDurumları = nullptr;
};

// --- Entry points -------------------------------------------------------------------------
template <class T> constexpr TutamaçTürü TürüNe();
template <> constexpr TutamaçTürü TürüNe<Ortam>() {
    return TutamaçTürü::Ortam;
}
template <> constexpr TutamaçTürü TürüNe<Bağlantı>() {
    return TutamaçTürü::Bağlantı;
}
template <> constexpr TutamaçTürü TürüNe<Deyim>() {
    return TutamaçTürü::Deyim;
}

template <class T> T* Çöz(SQLHANDLE h) {
    auto* t = static_cast<Tutamaç*>(h);
    if (!t || t->imza != static_cast<uint32_t>(TürüNe<T>()))
        return nullptr;
    return static_cast<T*>(t);
}
template <class T> SQLHANDLE Dışa(T* t) {
    return static_cast<Tutamaç*>(t);
}

// Runs `iş` and turns every exception into a record of `t`.
template <class F> SQLRETURN Koru(Tutamaç& t, F&& iş) noexcept {
    try {
        return iş();
    } catch (const OdbcHatası& h) {
        t.tanılar.Ekle(h.durum, h.ileti, h.yerelKod);
    } catch (const std::bad_alloc&) {
        t.tanılar.Ekle("HY001", {});
    } catch (...) {
        t.tanılar.Ekle("HY000", "Sürücüde beklenmeyen bir hata oluştu.");
    }
    return SQL_ERROR;
}

// The common frame of an entry point on a handle of type T.
template <class T, class F> SQLRETURN Gir(SQLHANDLE h, F&& iş) noexcept {
    T* t = Çöz<T>(h);
    if (!t)
        return SQL_INVALID_HANDLE;
    try {
        auto kilit = t->Kilitle();
        t->tanılar.Temizle();
        const SQLRETURN r = Koru(*t, [&] { return iş(*t); });
        t->tanılar.sonDönüş = r;
        return r;
    } catch (...) { // a lock that cannot be taken
        return SQL_ERROR;
    }
}

// --- Text in and out ------------------------------------------------------------------------
// An input string with its ODBC length (SQL_NTS: NUL-terminated).
std::string_view Girdi(const SQLCHAR* metin, SQLINTEGER uzunluk);

// Copies `m` into `tampon` of `boyut` bytes with a terminating NUL, cut at a character
// boundary; `yazılan` gets the full length. Returns true when the text was cut.
bool MetinKoy(std::string_view m, SQLPOINTER tampon, SQLLEN boyut, SQLSMALLINT* yazılan);
bool MetinKoy(std::string_view m, SQLPOINTER tampon, SQLLEN boyut, SQLINTEGER* yazılan);
// Same, then posts 01004 on `t` and returns SQL_SUCCESS_WITH_INFO when cut.
template <class L>
SQLRETURN MetinDöndür(Tutamaç& t, std::string_view m, SQLPOINTER tampon, SQLLEN boyut, L* yazılan) {
    if (MetinKoy(m, tampon, boyut, yazılan)) {
        t.tanılar.Ekle("01004", {});
        return SQL_SUCCESS_WITH_INFO;
    }
    return SQL_SUCCESS;
}

// A SQLite failure as an ODBC error.
OdbcHatası SqliteHatası(sqlite3* db, int rc);
