// The driver's handles and the shape of every entry point: check the handle, clear its
// diagnostics, run C++ that returns an ODBC status, and turn every exception into a
// diagnostic record, so that nothing crosses the C boundary.
#pragma once

// The call interface is declared with default visibility; everything else stays hidden.
#pragma GCC visibility push(default)
#include <sql.h>
#include <sqlext.h>
#pragma GCC visibility pop

#include "gizli_metin.h"
#include "sifreli_dosya.h"
#include "lehce.h"
#include "odbc_hatasi.h"
#include "sayilar.h"

#include <algorithm>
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
    bool try_lock() noexcept { return !tutuldu_.exchange(true, std::memory_order_acquire); }

private:
    std::atomic<bool> tutuldu_{false};
};
using Kilit = std::unique_lock<KısaKilit>;

// --- Diagnostics ---------------------------------------------------------------------------
struct TanıKaydı {
    Durum durum = Durum::SHY000;
    std::string ileti; // "[Orvenda VTB Driver]..." in Turkish
    SQLINTEGER yerelKod = 0;
    SQLLEN satır = SQL_ROW_NUMBER_UNKNOWN; // SQL_DIAG_ROW_NUMBER
};

class Tanılar {
public:
    void Temizle() noexcept {
        kayıtlar_.clear();
        sıradaki_ = 0;
    }
    // Adds a record; an empty `ileti` takes the standard text of `durum`. Never throws.
    void Ekle(Durum durum, std::string_view ileti, int yerelKod = 0) noexcept;
    size_t Sayı() const noexcept { return kayıtlar_.size(); }
    // The records from `ilk` on are about row `satır` of the rowset (1-based): their
    // SQL_DIAG_ROW_NUMBER, and their text says so.
    void SatırınaBağla(size_t ilk, SQLLEN satır) noexcept;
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

inline void Tanılar::SatırınaBağla(size_t ilk, SQLLEN satır) noexcept {
    constexpr std::string_view kÖnek = "[" ORVENDA_DRIVER_NAME "]";
    for (size_t i = ilk; i < kayıtlar_.size(); ++i) {
        TanıKaydı& k = kayıtlar_[i];
        k.satır = satır;
        try {
            const size_t yer = k.ileti.compare(0, kÖnek.size(), kÖnek) == 0 ? kÖnek.size() : 0;
            k.ileti.insert(yer, std::to_string(satır) + ". satır: ");
        } catch (...) {
            // Out of memory: the record keeps its text, the row number still tells the row.
        }
    }
}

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
    // Called before a statement runs: moves the file to the write-ahead log the first time
    // (GünlüğüHazırla), then begins the transaction the statement needs, if any.
    void İşlemGerekirseBaşlat(bool değiştirir);
    // Before the first statement of a connection that may write the file, outside a
    // transaction: the file goes to the write-ahead log, where a reader never blocks a writer.
    // A connection that runs nothing leaves the file as it found it.
    void GünlüğüHazırla();
    void İşlemiBitir(bool onayla);
    // How long the next statement waits for another connection's lock: its query timeout
    // (SQL_ATTR_QUERY_TIMEOUT, seconds), or the driver's usual wait when it has none.
    void KilitBeklemesiniAyarla(SQLULEN saniye);
    // The statement whose call is running now (set by Çalışma), for the progress handler.
    Deyim* çalışan = nullptr;
    bool ilerlemeKuruldu = false;
    // Refuses (08S01) when the file at `dosya` is no longer the one this connection opened
    // (replaced by a restore, removed): a connection never reads a stale copy as current, and
    // never commits into a file that is gone (the transaction is rolled back).
    void DosyaAynıMı() const;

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
    int kilitBeklemeMs = kKilitBeklemeMs;
    unsigned long long dosyaAygıtı = 0, dosyaDüğümü = 0; // the opened file (st_dev, st_ino)
    bool günlükHazır = false;   // the journal needs no more attention (GünlüğüHazırla)
    DosyaKimliği günlükKimliği; // the write-ahead log this connection has open, if any
    SQLUINTEGER yalıtım = SQL_TXN_READ_COMMITTED;
    // How the wide diagnostic calls give this connection's messages. The driver manager
    // fetches every message with them, also for an application that speaks the ANSI interface
    // (one that connected through SQLConnect or SQLDriverConnect), and converts it into the
    // locale's character set with iconv from UCS-2; when that fails, it cuts each unit to a
    // byte. So an ANSI application is given, in a locale that is not UTF-8, one UTF-8 byte per
    // unit (it receives the message's UTF-8 bytes, as it receives the data), and in a UTF-8
    // locale UTF-16 without surrogate pairs (a character beyond U+FFFF becomes U+FFFD, which
    // UCS-2 can carry, instead of the whole message being cut to bytes).
    enum class İletiBiçimi : uint8_t { Utf16, Bmp, BaytBayt };
    İletiBiçimi iletiBiçimi = İletiBiçimi::Utf16;
};

// The message form for an application that connects through the ANSI interface now
// (Bağlantı::iletiBiçimi), by the character set of the locale.
Bağlantı::İletiBiçimi DarİstemciİletiBiçimi() noexcept;

struct SütunBağı {
    SQLSMALLINT tür = 0;
    SQLPOINTER hedef = nullptr;
    SQLLEN uzunluk = 0;
    SQLLEN* gösterge = nullptr;
};

// A parameter bound with SQLBindParameter.
struct ParametreBağı {
    bool bağlı = false;
    SQLSMALLINT yön = SQL_PARAM_INPUT;
    SQLSMALLINT cTürü = SQL_C_DEFAULT;
    SQLSMALLINT sqlTürü = SQL_VARCHAR;
    SQLULEN sütunBoyu = 0;
    SQLSMALLINT ondalık = 0;
    SQLPOINTER değer = nullptr;
    SQLLEN tamponUzunluğu = 0;
    SQLLEN* gösterge = nullptr;
};

struct Deyim : Tutamaç {
    explicit Deyim(Bağlantı* b) : Tutamaç(TutamaçTürü::Deyim), bağlantı(b) {}
    Kilit Kilitle() { return Kilit(bağlantı->kilit); }

    enum class Evre { Boş, Hazır, İmleç, Bitti };

    void Hazırla(std::string_view metin);
    // Prepares a statement built by the driver itself (catalogue functions).
    void İçDeyimHazırla(Çeviri çeviri);
    SQLRETURN Çalıştır();
    // Binds the values of `çeviri` for parameter set `küme` (the application's ? values
    // converted for their places) to `st`.
    void DeğerleriBağla(size_t küme);
    // Where parameter `p`'s value and length of set `küme` lie.
    std::pair<char*, char*> Adresler(const ParametreBağı& p, size_t küme) const;
    // SQLFetch and SQLFetchScroll: the next rowset of SQL_ATTR_ROW_ARRAY_SIZE rows.
    SQLRETURN Getir();
    // The next rowset of `boyut` rows into the bound columns: how many came to `getirilen`,
    // each row's state to `durumlar` (both may be null). With one row a value that cannot be
    // converted fails the call, as it always did; with more, it fails its row (SQL_ROW_ERROR,
    // the record naming the row) and the others are delivered.
    SQLRETURN KümeGetir(size_t boyut, SQLULEN* getirilen, SQLUSMALLINT* durumlar);
    // The seam under KümeGetir, where the store is met: moves to the next row of the result
    // (false at its end; a failure of the store is thrown). Everything above it (rowsets,
    // binding, statuses, cancel) knows nothing of SQLite.
    bool SıradakiSatır();
    // Puts the current row's bound columns into row `sıra` of the rowset (past the first row,
    // or with a bind offset, at the places YerleriHesapla worked out for this fetch).
    SQLRETURN SatırıYerleştir(size_t sıra);
    // Where each bound column's values of the rowset lie: worked out once per fetch.
    struct SütunYeri {
        SQLUSMALLINT no;
        SQLSMALLINT tür;
        SQLLEN uzunluk;
        char* hedef; // row 0, the bind offset added; null when not bound
        char* gösterge;
        size_t hedefAdımı; // from one row to the next
        size_t göstergeAdımı;
    };
    std::vector<SütunYeri> yerler;
    void YerleriHesapla();
    SQLRETURN VeriAl(SQLUSMALLINT sütun, SQLSMALLINT tür, SQLPOINTER hedef, SQLLEN uzunluk,
                     SQLLEN* gösterge);
    // Hands `veri` over piece by piece: as many bytes as fit (a character may be split between
    // two pieces), the length still to come, 01004 while something remains.
    SQLRETURN ParçaKoy(const char* veri, size_t uzun, bool metin, SQLPOINTER hedef, SQLLEN uzunluk,
                       SQLLEN* gösterge);
    void İmleciKapat() noexcept;
    // Gives the SQLite statement back to the connection's cache.
    void Bırak() noexcept;
    const std::vector<SonuçSütunu>& Sütunlar() const { return çeviri.sütunlar; }

    Bağlantı* bağlantı;
    Evre durum = Evre::Boş;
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
    std::vector<ParametreBağı> parametreler; // SQLBindParameter, by number - 1
    SQLULEN parametreKümesi = 1;               // SQL_ATTR_PARAMSET_SIZE
    SQLULEN parametreBağTürü = SQL_PARAM_BIND_BY_COLUMN;
    SQLULEN* parametreKaydırma = nullptr; // SQL_ATTR_PARAM_BIND_OFFSET_PTR
    SQLUSMALLINT* kümeDurumları = nullptr; // SQL_ATTR_PARAM_STATUS_PTR
    SQLULEN* işlenenKümeler = nullptr;     // SQL_ATTR_PARAMS_PROCESSED_PTR
    SQLUSMALLINT* kümeİşlemleri = nullptr; // SQL_ATTR_PARAM_OPERATION_PTR
    // Values given at execution time (SQL_DATA_AT_EXEC): SQLExecute answers SQL_NEED_DATA,
    // SQLParamData names each such parameter in turn, SQLPutData hands its value over in
    // pieces, and the last SQLParamData runs the statement.
    struct SonradanGelen {
        size_t no;         // parameter number - 1
        std::string bayt;  // the value as given, in the parameter's C type
        bool boş = false;  // SQL_NULL_DATA was given
    };
    std::vector<SonradanGelen> sonradanGelenler;
    size_t sıradakiSonradan = 0; // index into sonradanGelenler of the one being given + 1
    bool veriBekleniyor = false;
    // The value given for parameter `no` at execution time, if there is one.
    const SonradanGelen* SonradanGeleniBul(size_t no) const;
    // Before a run: true (and SQL_NEED_DATA is due) when some parameter is to be given now.
    bool SonradanGelenleriTopla();
    // Statement attributes kept for SQLGetStmtAttr.
    SQLULEN sorguSüresi = 0;
    SQLULEN enFazlaSatır = 0;
    SQLULEN enFazlaUzunluk = 0;
    SQLULEN taramaYok = SQL_NOSCAN_OFF;
    SQLULEN* getirilenSatırlar = nullptr;
    SQLUSMALLINT* satırDurumları = nullptr;
    // Block cursors: the rowset sizes (SQL_ATTR_ROW_ARRAY_SIZE for SQLFetch and
    // SQLFetchScroll, SQL_ROWSET_SIZE for SQLExtendedFetch), how the bound buffers repeat
    // (SQL_ATTR_ROW_BIND_TYPE: column-wise, or the size of one row's structure) and the
    // offset added to every bound address (SQL_ATTR_ROW_BIND_OFFSET_PTR).
    SQLULEN satırDizisiBoyu = 1;
    SQLULEN satırKümesiBoyu = 1;
    SQLULEN satırBağTürü = SQL_BIND_BY_COLUMN;
    SQLULEN* satırKaydırma = nullptr;
    size_t kümeBoyu = 1;     // the size of the rowset the last fetch asked for
    SQLULEN kümeBaşı = 0;    // the number in the result of the current rowset's first row
    SQLULEN okunanSatır = 0; // rows of the result read so far

    // Stopping a running call. SQLCancel from another thread asks for it without the
    // handle's lock (the call holds it); the query timeout sets a deadline for every call that
    // runs the statement (SQLExecute, SQLExecDirect, each fetch). Both are seen by the
    // connection's progress handler, which stops the store between two steps of its work.
    enum class Durduran : uint8_t { Yok, İptal, SüreAşımı };
    std::atomic<bool> çalışıyor{false};
    std::atomic<bool> iptalİstendi{false};
    std::chrono::steady_clock::time_point sonAn{}; // the deadline, when sorguSüresi > 0
    Durduran durduran = Durduran::Yok;             // why the last call was stopped
    // True when the running call is to stop now (from the progress handler).
    bool DurmalıMı() noexcept;
    // The error for a step of the store that failed with `rc`: for a call stopped here, HY008
    // (cancelled) or HYT00 (the query timeout), else what the store's code means. With
    // `işlemVardı` (a transaction of the application was open before the step) the message
    // also tells when the store took the whole transaction back (a stopped change does).
    OdbcHatası AdımHatası(int rc, bool işlemVardı = false) const;
};

// Marks a call that runs the statement: the connection's progress handler looks at it while
// the store works, SQLCancel knows it is running, the deadline of the query timeout starts.
// Inline: it wraps every fetch.
class Çalışma {
public:
    explicit Çalışma(Deyim& d) noexcept : d_(d) {
        d.durduran = Deyim::Durduran::Yok;
        if (d.sorguSüresi > 0)
            d.sonAn = std::chrono::steady_clock::now() +
                      std::chrono::seconds(std::min<SQLULEN>(d.sorguSüresi, 86400));
        d.bağlantı->çalışan = &d;
        // A cancel that came while nothing ran is for no call.
        if (d.iptalİstendi.load(std::memory_order_relaxed))
            d.iptalİstendi.store(false, std::memory_order_relaxed);
        d.çalışıyor.store(true, std::memory_order_release);
    }
    ~Çalışma() {
        d_.çalışıyor.store(false, std::memory_order_release);
        d_.bağlantı->çalışan = nullptr;
    }
    Çalışma(const Çalışma&) = delete;
    Çalışma& operator=(const Çalışma&) = delete;

private:
    Deyim& d_;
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
        t.tanılar.Ekle(Durum::SHY001, {});
    } catch (...) {
        t.tanılar.Ekle(Durum::SHY000, "Sürücüde beklenmeyen bir hata oluştu.");
    }
    return SQL_ERROR;
}

// One call under way in the driver (cikis.cpp): false once the process has begun to end,
// when the call must not run.
class EtkinÇağrı {
public:
    EtkinÇağrı() noexcept;
    ~EtkinÇağrı();
    EtkinÇağrı(const EtkinÇağrı&) = delete;
    EtkinÇağrı& operator=(const EtkinÇağrı&) = delete;
    explicit operator bool() const noexcept { return geçerli_; }

private:
    bool geçerli_ = true;
};

// The common frame of an entry point on a handle of type T.
template <class T, class F> SQLRETURN Gir(SQLHANDLE h, F&& iş) noexcept {
    T* t = Çöz<T>(h);
    if (!t)
        return SQL_INVALID_HANDLE;
    const EtkinÇağrı çağrı;
    if (!çağrı)
        return SQL_ERROR;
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

// --- Types ---------------------------------------------------------------------------------
// How a column type of the driver looks to ODBC (result columns, parameters, the catalogue).
struct TürBilgisi {
    SQLSMALLINT tür;         // concise SQL type
    SQLULEN boyut;           // column size
    SQLLEN gösterimBoyu;     // display size
    SQLLEN baytUzunluğu;     // octet length of the default C type
    const char* ad;          // type name
    SQLSMALLINT varsayılanC; // default C type
};

// `uzunluk`: a text column's declared length (KatalogSütunu::uzunluk), 0 for none.
TürBilgisi TürBilgisiAl(SütunTürü t, bool odbc2, uint32_t uzunluk = 0);

// The bytes one element of a column-wise array of C type `cTürü` takes: the size of the type
// for the fixed-size ones (whose buffer length is not looked at), `tamponUzunluğu` for texts
// and bytes.
SQLLEN ÖğeBoyu(SQLSMALLINT cTürü, SQLLEN tamponUzunluğu) noexcept;

// --- Text in and out ------------------------------------------------------------------------
// An input string with its ODBC length (SQL_NTS: NUL-terminated).
std::string_view Girdi(const SQLCHAR* metin, SQLINTEGER uzunluk);
// A wide input string (UTF-16) as UTF-8; 42000 (statements) or `durum` when it holds an
// unpaired surrogate. The gizli form keeps the bytes in a buffer that wipes itself (for a
// connection string that may carry a password).
std::string GenişGirdi(const SQLWCHAR* metin, SQLINTEGER uzunluk, Durum durum = Durum::S42000);
GizliMetin GizliGenişGirdi(const SQLWCHAR* metin, SQLINTEGER uzunluk);

// How a text goes out: UTF-8 with lengths in bytes (the ANSI calls), UTF-16 with lengths in
// characters (most wide calls) or UTF-16 with lengths in bytes (the wide calls whose buffers
// may hold other things too: SQLGetInfoW, SQLColAttributeW, SQLGetDiagFieldW, attributes).
enum class Birim : uint8_t { Dar, GenişKarakter, GenişBayt };

// Copies `m` into `tampon` of `boyut` units with a terminating NUL, cut at a character
// boundary; `yazılan` gets the full length in the unit of `birim`. Returns true when cut.
bool MetinKoy(std::string_view m, SQLPOINTER tampon, SQLLEN boyut, SQLSMALLINT* yazılan,
              Birim birim = Birim::Dar);
bool MetinKoy(std::string_view m, SQLPOINTER tampon, SQLLEN boyut, SQLINTEGER* yazılan,
              Birim birim = Birim::Dar);
// Same, then posts 01004 on `t` and returns SQL_SUCCESS_WITH_INFO when cut.
template <class L>
SQLRETURN MetinDöndür(Tutamaç& t, std::string_view m, SQLPOINTER tampon, SQLLEN boyut, L* yazılan,
                      Birim birim = Birim::Dar) {
    if (MetinKoy(m, tampon, boyut, yazılan, birim)) {
        t.tanılar.Ekle(Durum::S01004, {});
        return SQL_SUCCESS_WITH_INFO;
    }
    return SQL_SUCCESS;
}

// A SQLite failure as an ODBC error.
// A SQLite failure as an ODBC error; a lock wait names the `beklemeMs` it waited.
OdbcHatası SqliteHatası(sqlite3* db, int rc, int beklemeMs = kKilitBeklemeMs);
