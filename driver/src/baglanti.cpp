// Connections: SQLConnect, SQLDriverConnect, SQLDisconnect, the connection attributes and the
// transaction calls (autocommit by default; manual commit with SQLEndTran).
#include "ascii_karsilastirma.h"
#include "oznitelikler.h"
#include "parola_devri.h"
#include "sifreli_dosya.h"
#include "surucu.h"

#pragma GCC visibility push(default)
#include <odbcinst.h>
#pragma GCC visibility pop

// Opens, configures, commits on and closes a driver connection to one SQLCipher file, and offers
// this through ODBC entry points. Those wrap their work in Gir, which hands the Bağlantı to a
// lambda; failures are thrown. The connect calls gather file and password from the string or the
// registered data source and meet in Bağlantı::Bağlan, which fills the handle, catalogue and file
// identity the other calls depend on. Whether a transaction is open is asked of SQLite, not kept
// in a flag, and SQLDisconnect refuses while one is. Idle prepared statements wait in a small
// cache that is emptied before the handle closes.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>
#include <optional>

namespace {

// Limit on idle statements only: one in use is not counted, since DeyimAl takes it out of the
// cache.
constexpr size_t kÖnbellekBoyu = 16;

// The DBQ of a registered data source, "" when none is registered.
std::string KaynağınDosyası(const std::string& dsn) {
    // Without a name there is no section to look in; the empty result makes the connect fail with
    // 08001 unless the file is given elsewhere.
    if (dsn.empty())
        return {};
    // Zeroed, so the buffer reads as an empty string even when the lookup writes nothing into it.
    char tampon[4096] = {};
    SQLGetPrivateProfileString(dsn.c_str(), "DBQ", "", tampon, sizeof tampon, "odbc.ini");
    return tampon;
}

// The PWD of a registered data source, for a caller that gives none: a private DSN file
// (mode 600) keeps the password off every command line. The buffer is wiped after the copy.
void KaynağınParolası(const std::string& dsn, GizliMetin* parola) {
    if (dsn.empty())
        return;
    char tampon[1024] = {};
    const int n = SQLGetPrivateProfileString(dsn.c_str(), "PWD", "", tampon, sizeof tampon,
                                             "odbc.ini");
    // When nothing is registered the caller's text is left as it was. The length is taken from the
    // terminator in the buffer; the returned count only tells that something was found.
    if (n > 0)
        parola->Ata(tampon, std::strlen(tampon));
    // Writing through a volatile pointer keeps the compiler from dropping the stores, which it
    // could otherwise do because the buffer is not read again.
    volatile char* p = tampon;
    for (size_t i = 0; i < sizeof tampon; ++i)
        p[i] = 0;
}

// Brings SQLite in line with the stored access mode. Before a connect it does nothing; Bağlan
// calls it again once the handle is set, so a mode chosen earlier takes effect then. With
// query_only on, SQLite refuses statements that change the database.
SQLRETURN KipiUygula(Bağlantı& b) {
    if (!b.Açık())
        return SQL_SUCCESS;
    const char* sql =
        b.erişimKipi == SQL_MODE_READ_ONLY ? "PRAGMA query_only = 1" : "PRAGMA query_only = 0";
    const int rc = sqlite3_exec(b.db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw SqliteHatası(b.db, rc);
    return SQL_SUCCESS;
}

// Shared by the ANSI, wide and ODBC 2 setters. The number travels inside the pointer itself, so
// the pointer is never dereferenced here.
SQLRETURN ÖznitelikKoy(Bağlantı& b, SQLINTEGER öznitelik, SQLPOINTER değer) {
    const auto v = static_cast<SQLULEN>(reinterpret_cast<uintptr_t>(değer));
    switch (öznitelik) {
    case SQL_ATTR_AUTOCOMMIT:
        // Checked before anything else, so that a bad value cannot commit the open transaction.
        if (v != SQL_AUTOCOMMIT_ON && v != SQL_AUTOCOMMIT_OFF)
            throw OdbcHatası(Durum::SHY024, {});
        // Switching autocommit on commits the open transaction.
        if (v == SQL_AUTOCOMMIT_ON && b.İşlemAçık())
            b.İşlemiBitir(true);
        // Reached only when the commit above succeeded; if it throws, the connection stays in
        // manual commit and the caller can retry or roll back. Switching off starts nothing here:
        // İşlemGerekirseBaşlat opens the transaction when a statement needs it.
        b.otomatikOnay = v == SQL_AUTOCOMMIT_ON;
        return SQL_SUCCESS;
    case SQL_ATTR_TXN_ISOLATION:
        // The level decides how İşlemGerekirseBaşlat begins a transaction, so a change in the
        // middle of one could not apply to it.
        if (b.İşlemAçık())
            throw OdbcHatası(Durum::SHY011, "Yalıtım düzeyi bir işlem açıkken değiştirilemez.");
        switch (v) {
        case SQL_TXN_READ_COMMITTED:
        case SQL_TXN_SERIALIZABLE:
            b.yalıtım = static_cast<SQLUINTEGER>(v);
            return SQL_SUCCESS;
        case SQL_TXN_READ_UNCOMMITTED:
        case SQL_TXN_REPEATABLE_READ:
            // The next stronger level that exists.
            b.yalıtım = v == SQL_TXN_READ_UNCOMMITTED ? SQL_TXN_READ_COMMITTED
                                                      : SQL_TXN_SERIALIZABLE;
            // SQL_SUCCESS_WITH_INFO points the caller to this diagnostic. Reading the attribute
            // back gives the raised level: a request for REPEATABLE READ is answered with
            // SERIALIZABLE.
            b.tanılar.Ekle(Durum::S01S02, "Yalıtım düzeyi bir üst düzeye yükseltildi.");
            return SQL_SUCCESS_WITH_INFO;
        default:
            throw OdbcHatası(Durum::SHY024, {});
        }
    case SQL_ATTR_LOGIN_TIMEOUT:
        b.girişSüresi = static_cast<SQLUINTEGER>(v);
        return SQL_SUCCESS;
    case SQL_ATTR_CONNECTION_TIMEOUT:
        b.bağlantıSüresi = static_cast<SQLUINTEGER>(v);
        return SQL_SUCCESS;
    case SQL_ATTR_ACCESS_MODE:
        if (v != SQL_MODE_READ_ONLY && v != SQL_MODE_READ_WRITE)
            throw OdbcHatası(Durum::SHY024, {});
        b.erişimKipi = static_cast<SQLUINTEGER>(v);
        return KipiUygula(b);
    case SQL_ATTR_QUIET_MODE:
        b.sessizKip = static_cast<SQLUINTEGER>(v);
        return SQL_SUCCESS;
    case SQL_ATTR_ASYNC_ENABLE:
        if (v != SQL_ASYNC_ENABLE_OFF)
            throw OdbcHatası(Durum::SHYC00, "Eşzamansız çalışma desteklenmiyor.");
        return SQL_SUCCESS;
    // These are accepted but not stored. Reading them back gives a fixed value for the packet size
    // and SQL_ATTR_METADATA_ID, and HY092 for the others.
    case SQL_ATTR_PACKET_SIZE:
    case SQL_ATTR_METADATA_ID:
    case SQL_ATTR_ODBC_CURSORS:
    case SQL_ATTR_TRACE:
    case SQL_ATTR_TRACEFILE:
    case SQL_ATTR_TRANSLATE_LIB:
    case SQL_ATTR_TRANSLATE_OPTION:
        return SQL_SUCCESS;
    // ODBC 2 applications may set statement options on the connection.
    case SQL_QUERY_TIMEOUT:
    case SQL_MAX_ROWS:
    case SQL_NOSCAN:
    case SQL_MAX_LENGTH:
    case SQL_CURSOR_TYPE:
    case SQL_CONCURRENCY:
    case SQL_ROWSET_SIZE:
    case SQL_RETRIEVE_DATA:
    case SQL_USE_BOOKMARKS:
        return SQL_SUCCESS;
    case SQL_ATTR_CURRENT_CATALOG:
        throw OdbcHatası(Durum::SHYC00, "Veritabanı kataloğu seçilemez.");
    default:
        throw OdbcHatası(Durum::SHY092, {});
    }
}

// Numeric attributes are collected in v and written out once at the end; the quiet mode and the
// catalogue name return on their own. The unit of the text length matters only for the catalogue,
// the one text among them.
SQLRETURN ÖznitelikVer(Bağlantı& b, SQLINTEGER öznitelik, SQLPOINTER değer, SQLINTEGER boyut,
                       SQLINTEGER* uzunluk, Birim birim = Birim::Dar) {
    SQLUINTEGER v = 0;
    switch (öznitelik) {
    case SQL_ATTR_AUTOCOMMIT:
        v = b.otomatikOnay ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF;
        break;
    case SQL_ATTR_LOGIN_TIMEOUT:
        v = b.girişSüresi;
        break;
    case SQL_ATTR_CONNECTION_TIMEOUT:
        v = b.bağlantıSüresi;
        break;
    case SQL_ATTR_ACCESS_MODE:
        v = b.erişimKipi;
        break;
    case SQL_ATTR_TXN_ISOLATION:
        v = b.yalıtım;
        break;
    case SQL_ATTR_CONNECTION_DEAD:
        // Answered from the state of the handle alone; no statement is run to find out.
        v = b.Açık() ? SQL_CD_FALSE : SQL_CD_TRUE;
        break;
    case SQL_ATTR_ASYNC_ENABLE:
        v = SQL_ASYNC_ENABLE_OFF;
        break;
    case SQL_ATTR_AUTO_IPD:
    case SQL_ATTR_METADATA_ID:
        v = SQL_FALSE;
        break;
    case SQL_ATTR_PACKET_SIZE:
        v = 0;
        break;
    case SQL_ATTR_QUIET_MODE:
        if (değer)
            *static_cast<SQLPOINTER*>(değer) =
                reinterpret_cast<SQLPOINTER>(static_cast<uintptr_t>(b.sessizKip));
        return SQL_SUCCESS;
    case SQL_ATTR_CURRENT_CATALOG:
        // There is one database per connection, so the catalogue reads as an empty text, and
        // setting it is refused with HYC00.
        return MetinDöndür(b, "", değer, boyut, uzunluk, birim);
    default:
        throw OdbcHatası(Durum::SHY092, {});
    }
    if (değer)
        *static_cast<SQLUINTEGER*>(değer) = v;
    if (uzunluk)
        *uzunluk = sizeof v;
    return SQL_SUCCESS;
}

// The completed connection string handed back: what was given, without the password.
std::string TamamlanmışDize(const Öznitelikler& ö, const std::string& dosya) {
    std::string s;
    bool dbqVar = false;
    for (const auto& [a, d] : ö.değerler) {
        if (!s.empty())
            s += ';';
        const bool süslü = d.find_first_of(";{} ") != std::string::npos;
        s += a + "=" + (süslü ? "{" + d + "}" : d);
        // Key names are compared without regard to case, so a string that came with "dbq=" does
        // not get a second DBQ.
        dbqVar = dbqVar || Ascii::EşitHarfDuyarsız(a, "DBQ");
    }
    // A file found through the data source is added, so that the returned string names it:
    // "DSN=Depo" with /v/a.vtb registered becomes "DSN=Depo;DBQ=/v/a.vtb".
    if (!dbqVar && !dosya.empty())
        s += (s.empty() ? "DBQ=" : ";DBQ=") + dosya;
    return s;
}

} // namespace

// The new handle stays in a local variable until the catalogue is read and the file's identity has
// been checked a second time. A failure in either step closes it and leaves db unset.
void Bağlantı::Bağlan(const std::string& dosya_, std::string_view parola,
                      const std::string& kaynak) {
    if (Açık())
        throw OdbcHatası(Durum::S08002, {});
    if (dosya_.empty())
        throw OdbcHatası(Durum::S08001, "Bağlantı dizesinde veritabanı dosyası (DBQ) belirtilmedi.");
    // The file as opened, to tell later whether it is still the same one: the name is looked
    // at before and after the opening, so that a file put in its place meanwhile is not taken
    // for the one opened.
    const DosyaKimliği önce = DosyaKimliğiAl(dosya_);
    AçmaSonucu sonuç;
    sqlite3* yeni = OrvendaDosyasınıAç(dosya_, parola, &sonuç);
    if (!yeni) {
        // A wrong password becomes 28000 and a locked file HYT00, so that a caller can ask again
        // or wait; any other reason is 08001.
        const Durum durum = sonuç.durum == AçmaDurumu::ParolaYanlış ? Durum::S28000
                            : sonuç.durum == AçmaDurumu::Kilitli    ? Durum::SHYT00
                                                                    : Durum::S08001;
        throw OdbcHatası(durum, AçmaHatasıMetni(dosya_, sonuç));
    }
    try {
        katalog = Katalog::Oku(yeni);
    } catch (...) {
        // Nothing else owns the new handle yet, so it has to be closed here before the error goes
        // on.
        OrvendaDosyasınıKapat(yeni, dosya_);
        throw;
    }
    // A file that was missing before the opening also fails here, because there is no earlier
    // identity to compare with.
    if (!önce.var || !(DosyaKimliğiAl(dosya_) == önce)) {
        OrvendaDosyasınıKapat(yeni, dosya_, &önce);
        throw OdbcHatası(Durum::S08001, "\"" + dosya_ +
                                            "\" açılırken yerine başka bir dosya kondu; yeniden "
                                            "bağlanmayı deneyin.");
    }
    // Device and inode, not the name, identify the file from now on; DosyaAynıMı compares against
    // them before each commit that İşlemiBitir makes.
    dosyaAygıtı = önce.aygıt;
    dosyaDüğümü = önce.düğüm;
    // Moving to the write-ahead log is left to GünlüğüHazırla, which runs before the first
    // transaction decision.
    günlükHazır = false;
    // A file already in the write-ahead log: the opening has its log open.
    günlükKimliği = ÖnYazmalıGünlükte(yeni) ? DosyaKimliğiAl(dosya_ + "-wal") : DosyaKimliği();
    db = yeni;
    dosya = dosya_;
    // KilitBeklemesiniAyarla touches the busy timeout only when the wanted value differs from this
    // one, so the field must agree with the timeout in force on the handle.
    kilitBeklemeMs = kKilitBeklemeMs;
    veriKaynağı = kaynak;
    // Has to follow the assignment of db, since KipiUygula does nothing on a closed connection.
    KipiUygula(*this);
}

// SQLite turns its own autocommit off between BEGIN and COMMIT or ROLLBACK. Asking it also notices
// a transaction that SQLite rolled back by itself after an error, which a flag kept here would
// miss.
bool Bağlantı::İşlemAçık() const {
    return db && !sqlite3_get_autocommit(db);
}

// SQLite cannot change into the write-ahead log inside a transaction, so an open one puts the
// attempt off to a later call.
void Bağlantı::GünlüğüHazırla() {
    if (günlükHazır || İşlemAçık())
        return;
    const GünlükGeçişi geçiş = ÖnYazmalıGünlüğeGeç(db, dosya, kilitBeklemeMs);
    // A postponed switch leaves the flag false and is tried again next time; every other outcome
    // counts as settled. The log's identity is taken only when this call made the switch, because
    // Bağlan already recorded a log that was in use at opening.
    günlükHazır = geçiş != GünlükGeçişi::Ertelendi;
    if (geçiş == GünlükGeçişi::Geçti)
        günlükKimliği = DosyaKimliğiAl(dosya + "-wal");
}

// In manual commit a change opens BEGIN IMMEDIATE, a read under SERIALIZABLE opens BEGIN DEFERRED,
// and a read under READ COMMITTED opens nothing. In autocommit SQLite gives each statement its own
// transaction.
void Bağlantı::İşlemGerekirseBaşlat(bool değiştirir) {
    // Comes before the autocommit test so that autocommit connections switch their log too, and
    // before BEGIN, after which the switch is no longer possible.
    GünlüğüHazırla();
    if (otomatikOnay || İşlemAçık())
        return;
    if (!değiştirir && yalıtım != SQL_TXN_SERIALIZABLE)
        return; // a read before the first change sees what is committed
    // A transaction that changes takes the write lock at once (waiting for it like any write),
    // so that it never fails half-way on a lock another connection took meanwhile.
    const int rc = sqlite3_exec(db, değiştirir ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED", nullptr,
                                nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw SqliteHatası(db, rc, kilitBeklemeMs);
}

void Bağlantı::İşlemiBitir(bool onayla) {
    // Ending a transaction that was never begun succeeds, as does a call on a closed connection.
    if (!İşlemAçık())
        return;
    if (onayla) {
        try {
            DosyaAynıMı(); // a commit into a file that is no longer there would be lost
        } catch (...) {
            for (Deyim* d : deyimler)
                d->İmleciKapat();
            // The result is not looked at, because the caller is to get the error about the file
            // that is rethrown below.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        // Cursors are left open here, unlike at a rollback; SQLite can commit while statements are
        // still being read.
        const int rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) // the transaction stays open: the caller may retry or roll back
            throw SqliteHatası(db, rc, kilitBeklemeMs);
        return;
    }
    // A rollback closes the cursors of the connection (SQL_CB_CLOSE); statements stay prepared.
    for (Deyim* d : deyimler)
        d->İmleciKapat();
    // The cursors are closed before this runs, so that none is in the middle of reading rows the
    // rollback takes back.
    const int rc = sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw SqliteHatası(db, rc);
}

// Zero seconds selects the driver's default wait, not an endless one. The cap of 86400 seconds
// gives 86,400,000 ms, which fits an int; uncapped, 3,000,000 seconds would give 3,000,000,000 ms
// and overflow it.
void Bağlantı::KilitBeklemesiniAyarla(SQLULEN saniye) {
    const int ms = saniye == 0 ? kKilitBeklemeMs
                               : static_cast<int>(std::min<SQLULEN>(saniye, 86400) * 1000);
    if (ms != kilitBeklemeMs && db) {
        sqlite3_busy_timeout(db, ms);
        kilitBeklemeMs = ms;
    }
}

// On POSIX an open handle keeps pointing at the old file after the name is deleted or replaced, so
// writes would go on without an error but into a file nobody finds. The name is therefore looked
// up afresh; a failing stat counts as a change.
void Bağlantı::DosyaAynıMı() const {
    struct stat s {};
    if (::stat(dosya.c_str(), &s) != 0 || static_cast<unsigned long long>(s.st_dev) != dosyaAygıtı ||
        static_cast<unsigned long long>(s.st_ino) != dosyaDüğümü)
        throw OdbcHatası(Durum::S08S01,
                         "Veritabanı dosyası bu bağlantı açıldıktan sonra değiştirildi (yerine "
                         "başka bir dosya kondu ya da silindi); bağlantı kapatılıp yeniden "
                         "açılmalı.");
}

// The order matters: statements let go first, then the cache is emptied, including what was handed
// back on the way, and only then is the handle closed, because SQLite does not fully close a
// database with unfinalized statements. The Deyim objects themselves stay in the list, set to the
// empty state.
void Bağlantı::BağlantıyıKes() {
    for (Deyim* d : deyimler) {
        d->Bırak();
        d->durum = Deyim::Evre::Boş;
    }
    ÖnbelleğiBoşalt();
    if (db) {
        // Built from what was remembered at opening rather than looked up now, since the name may
        // meanwhile lead to another file.
        DosyaKimliği açılan;
        açılan.var = true;
        açılan.aygıt = dosyaAygıtı;
        açılan.düğüm = dosyaDüğümü;
        OrvendaDosyasınıKapat(db, dosya, &açılan, &günlükKimliği);
    }
    db = nullptr;
    katalog = Katalog();
}

// Finds an idle statement by its exact SQL text or prepares a new one. The statement leaves the
// cache, so two users of the same text never share one; the caller holds it until it goes back
// through DeyimiGeriVer.
sqlite3_stmt* Bağlantı::DeyimAl(const std::string& sql) {
    for (auto i = önbellek.begin(); i != önbellek.end(); ++i) {
        if (i->first == sql) {
            sqlite3_stmt* st = i->second;
            önbellek.erase(i);
            return st;
        }
    }
    sqlite3_stmt* st = nullptr;
    // Text without a statement, such as a lone comment, succeeds with a null st, which
    // DeyimiGeriVer ignores. On an error st is null too, and finalizing null does nothing.
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        throw SqliteHatası(db, rc);
    }
    return st;
}

// Takes the statement over in every case: it ends up in the cache or finalized, so the caller must
// not use it afterwards.
void Bağlantı::DeyimiGeriVer(const std::string& sql, sqlite3_stmt* st) noexcept {
    if (!st)
        return;
    // The reset ends any read still in progress, which would otherwise hold its lock while the
    // statement lies idle. Its result is ignored, as it only repeats the error of the last step.
    // Clearing the bindings keeps old parameter values from reaching the next user.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    try {
        // New entries go to the front, so the back holds the one returned longest ago. Running out
        // of memory here must not escape a noexcept method; the statement is then simply dropped.
        önbellek.insert(önbellek.begin(), {sql, st});
    } catch (...) {
        sqlite3_finalize(st);
        return;
    }
    // With 16 entries kept, returning a 17th finalizes the last one. The same text may be present
    // more than once.
    while (önbellek.size() > kÖnbellekBoyu) {
        sqlite3_finalize(önbellek.back().second);
        önbellek.pop_back();
    }
}

void Bağlantı::ÖnbelleğiBoşalt() noexcept {
    for (auto& [sql, st] : önbellek)
        sqlite3_finalize(st);
    önbellek.clear();
}

// --- Entry points -------------------------------------------------------------------------

namespace {

// Values in the string go before those of the data source: a DBQ given here wins over the
// registered one, and the registered password is read only when the string brought none.
SQLRETURN SürücüyleBağlan(Bağlantı& b, std::string_view girdi, SQLPOINTER çıktı,
                         SQLSMALLINT çıktıBoyutu, SQLSMALLINT* çıktıUzunluğu, Birim birim) {
    // There is no dialog: every completion mode connects with what the string holds.
    Öznitelikler ö = BağlantıDizesiniOku(girdi);
    if (ö.bozuk)
        throw OdbcHatası(Durum::S08001,
                         "Bağlantı dizesi okunamadı: bir süslü parantez kapanmamış ya da bir "
                         "değerden sonra ';' eksik. Değerler {...} içine yazılır, içlerindeki "
                         "'}' iki kez yazılır.");
    // A password handed over by the program is put into ö before the data source is considered;
    // when it cannot be found the connect ends here instead of falling back to a registered one.
    if (!DevredilenParolayıKoy(ö))
        throw OdbcHatası(Durum::S08001, "Programın devrettiği parola bulunamadı ya da daha önce "
                                        "kullanılmış; bağlantı yeniden kurulmalı.");
    const std::string dsn = ö.Bul("DSN") ? *ö.Bul("DSN") : std::string();
    std::string dosya = ö.Bul("DBQ") ? *ö.Bul("DBQ") : KaynağınDosyası(dsn);
    if (!ö.parolaVar)
        KaynağınParolası(dsn, &ö.parola);
    b.Bağlan(dosya, ö.parola.Görünüm(), dsn);
    // Wiped as soon as the file is open; building the returned string does not need it.
    ö.parola.Sil();
    if (!çıktı && !çıktıUzunluğu)
        return SQL_SUCCESS;
    return MetinDöndür(b, TamamlanmışDize(ö, dosya), çıktı, çıktıBoyutu, çıktıUzunluğu, birim);
}

// The path of SQLConnect, where no string can name a file: the data source must have a DBQ, and an
// empty password means the registered one.
void KaynakİleBağlan(Bağlantı& b, const std::string& dsn, std::string_view parola) {
    const std::string dosya = KaynağınDosyası(dsn);
    if (dosya.empty())
        throw OdbcHatası(Durum::S08001, "\"" + dsn +
                                            "\" veri kaynağında veritabanı dosyası (DBQ) "
                                            "kayıtlı değil.");
    // Declared outside the branch because parola becomes a view into it and must stay valid until
    // Bağlan has returned.
    GizliMetin kayıtlı;
    if (parola.empty()) {
        KaynağınParolası(dsn, &kayıtlı);
        parola = kayıtlı.Görünüm();
    }
    b.Bağlan(dosya, parola, dsn);
}

} // namespace

// The window handle and the completion mode are ignored, as no dialog is ever shown.
SQLRETURN SQL_API SQLDriverConnect(SQLHDBC bağlantı, SQLHWND, SQLCHAR* girdi,
                                   SQLSMALLINT girdiUzunluğu, SQLCHAR* çıktı,
                                   SQLSMALLINT çıktıBoyutu, SQLSMALLINT* çıktıUzunluğu,
                                   SQLUSMALLINT) {
    return Gir<Bağlantı>(bağlantı, [&](Bağlantı& b) {
        // Set before connecting, so that the messages of a failed connect already have the
        // client's form.
        b.iletiBiçimi = DarİstemciİletiBiçimi();
        return SürücüyleBağlan(b, Girdi(girdi, girdiUzunluğu), çıktı, çıktıBoyutu, çıktıUzunluğu,
                               Birim::Dar);
    });
}

SQLRETURN SQL_API SQLDriverConnectW(SQLHDBC bağlantı, SQLHWND, SQLWCHAR* girdi,
                                    SQLSMALLINT girdiUzunluğu, SQLWCHAR* çıktı,
                                    SQLSMALLINT çıktıBoyutu, SQLSMALLINT* çıktıUzunluğu,
                                    SQLUSMALLINT) {
    return Gir<Bağlantı>(bağlantı, [&](Bağlantı& b) {
        b.iletiBiçimi = Bağlantı::İletiBiçimi::Utf16;
        // The whole string is held as a secret because a password may stand in it. The object must
        // outlive the view passed on below.
        const GizliMetin dize = GizliGenişGirdi(girdi, girdiUzunluğu);
        return SürücüyleBağlan(b, dize.Görünüm(), çıktı, çıktıBoyutu, çıktıUzunluğu,
                               Birim::GenişKarakter);
    });
}

// The user name is ignored; only the data source and the password take part.
SQLRETURN SQL_API SQLConnect(SQLHDBC bağlantı, SQLCHAR* kaynak, SQLSMALLINT kaynakUzunluğu,
                             SQLCHAR*, SQLSMALLINT, SQLCHAR* parola, SQLSMALLINT parolaUzunluğu) {
    return Gir<Bağlantı>(bağlantı, [&](Bağlantı& b) -> SQLRETURN {
        b.iletiBiçimi = DarİstemciİletiBiçimi();
        const std::string_view p = Girdi(parola, parolaUzunluğu);
        GizliMetin gizli(p.data(), p.size());
        KaynakİleBağlan(b, std::string(Girdi(kaynak, kaynakUzunluğu)), gizli.Görünüm());
        return SQL_SUCCESS;
    });
}

SQLRETURN SQL_API SQLConnectW(SQLHDBC bağlantı, SQLWCHAR* kaynak, SQLSMALLINT kaynakUzunluğu,
                              SQLWCHAR*, SQLSMALLINT, SQLWCHAR* parola,
                              SQLSMALLINT parolaUzunluğu) {
    return Gir<Bağlantı>(bağlantı, [&](Bağlantı& b) -> SQLRETURN {
        b.iletiBiçimi = Bağlantı::İletiBiçimi::Utf16;
        const GizliMetin gizli = GizliGenişGirdi(parola, parolaUzunluğu);
        KaynakİleBağlan(b, GenişGirdi(kaynak, kaynakUzunluğu, Durum::S08001), gizli.Görünüm());
        return SQL_SUCCESS;
    });
}

SQLRETURN SQL_API SQLDisconnect(SQLHDBC bağlantı) {
    return Gir<Bağlantı>(bağlantı, [](Bağlantı& b) -> SQLRETURN {
        if (!b.Açık())
            throw OdbcHatası(Durum::S08003, {});
        // Nothing has been released at this point, so the caller can end the transaction and
        // disconnect again.
        if (b.İşlemAçık())
            throw OdbcHatası(Durum::S25000, "Bağlantıda onaylanmamış bir işlem var; önce SQLEndTran "
                                      "ile onaylanmalı ya da geri alınmalı.");
        b.BağlantıyıKes();
        return SQL_SUCCESS;
    });
}

SQLRETURN SQL_API SQLSetConnectAttr(SQLHDBC bağlantı, SQLINTEGER öznitelik, SQLPOINTER değer,
                                    SQLINTEGER) {
    return Gir<Bağlantı>(bağlantı, [&](Bağlantı& b) { return ÖznitelikKoy(b, öznitelik, değer); });
}

SQLRETURN SQL_API SQLSetConnectAttrW(SQLHDBC bağlantı, SQLINTEGER öznitelik, SQLPOINTER değer,
                                     SQLINTEGER) {
    // No attribute the driver keeps is a text.
    return Gir<Bağlantı>(bağlantı, [&](Bağlantı& b) { return ÖznitelikKoy(b, öznitelik, değer); });
}

SQLRETURN SQL_API SQLGetConnectAttr(SQLHDBC bağlantı, SQLINTEGER öznitelik, SQLPOINTER değer,
                                    SQLINTEGER boyut, SQLINTEGER* uzunluk) {
    return Gir<Bağlantı>(
        bağlantı, [&](Bağlantı& b) { return ÖznitelikVer(b, öznitelik, değer, boyut, uzunluk); });
}

// Here the buffer size counts bytes, whereas SQLDriverConnectW and SQLNativeSqlW count characters;
// hence the different unit.
SQLRETURN SQL_API SQLGetConnectAttrW(SQLHDBC bağlantı, SQLINTEGER öznitelik, SQLPOINTER değer,
                                     SQLINTEGER boyut, SQLINTEGER* uzunluk) {
    return Gir<Bağlantı>(bağlantı, [&](Bağlantı& b) {
        return ÖznitelikVer(b, öznitelik, değer, boyut, uzunluk, Birim::GenişBayt);
    });
}

SQLRETURN SQL_API SQLSetConnectOption(SQLHDBC bağlantı, SQLUSMALLINT seçenek, SQLULEN değer) {
    return Gir<Bağlantı>(bağlantı, [&](Bağlantı& b) {
        return ÖznitelikKoy(b, seçenek, reinterpret_cast<SQLPOINTER>(değer));
    });
}

// The ODBC 2 call carries no buffer size, so the standard's maximum for option texts is assumed,
// and no length is reported.
SQLRETURN SQL_API SQLGetConnectOption(SQLHDBC bağlantı, SQLUSMALLINT seçenek, SQLPOINTER değer) {
    return Gir<Bağlantı>(bağlantı, [&](Bağlantı& b) {
        return ÖznitelikVer(b, seçenek, değer, SQL_MAX_OPTION_STRING_LENGTH, nullptr);
    });
}

namespace {

// Runs before any transaction is touched, so an unknown operation ends with HY012 and is not taken
// for a rollback.
void İşlemTürünüDenetle(SQLSMALLINT iş) {
    if (iş != SQL_COMMIT && iş != SQL_ROLLBACK)
        throw OdbcHatası(Durum::SHY012, {});
}

} // namespace

SQLRETURN SQL_API SQLEndTran(SQLSMALLINT tür, SQLHANDLE h, SQLSMALLINT iş) {
    if (tür == SQL_HANDLE_ENV)
        return Gir<Ortam>(h, [&](Ortam& o) -> SQLRETURN {
            İşlemTürünüDenetle(iş);
            // Every connection of the environment; the first failure is reported, the others
            // are still ended.
            std::optional<OdbcHatası> ilkHata;
            for (Bağlantı* b : o.bağlantılar) {
                // Held for one turn of the loop, so only one of these connections is locked here
                // at a time.
                auto kilit = b->Kilitle();
                try {
                    b->İşlemiBitir(iş == SQL_COMMIT);
                } catch (const OdbcHatası& hata) {
                    if (!ilkHata)
                        ilkHata = hata;
                }
            }
            if (ilkHata)
                throw *ilkHata;
            return SQL_SUCCESS;
        });
    if (tür == SQL_HANDLE_DBC)
        return Gir<Bağlantı>(h, [&](Bağlantı& b) -> SQLRETURN {
            İşlemTürünüDenetle(iş);
            if (!b.Açık())
                throw OdbcHatası(Durum::S08003, {});
            b.İşlemiBitir(iş == SQL_COMMIT);
            return SQL_SUCCESS;
        });
    // Other handle kinds have no transaction to end.
    return SQL_INVALID_HANDLE;
}

// The ODBC 2 form: a given connection wins, and the environment with all its connections is used
// only when there is none.
SQLRETURN SQL_API SQLTransact(SQLHENV ortam, SQLHDBC bağlantı, SQLUSMALLINT tür) {
    return bağlantı ? SQLEndTran(SQL_HANDLE_DBC, bağlantı, static_cast<SQLSMALLINT>(tür))
                    : SQLEndTran(SQL_HANDLE_ENV, ortam, static_cast<SQLSMALLINT>(tür));
}

namespace {

// Translates without running anything. The connection must be open because the translation uses
// the catalogue that Bağlan read from the file.
SQLRETURN DoğalSql(Bağlantı& b, std::string_view girdi, SQLPOINTER çıktı, SQLINTEGER çıktıBoyutu,
                   SQLINTEGER* çıktıUzunluğu, Birim birim) {
    if (!b.Açık())
        throw OdbcHatası(Durum::S08003, {});
    const Çeviri ç = Çevir(girdi, b.katalog);
    return MetinDöndür(b, ç.sql, çıktı, çıktıBoyutu, çıktıUzunluğu, birim);
}

} // namespace

SQLRETURN SQL_API SQLNativeSql(SQLHDBC bağlantı, SQLCHAR* girdi, SQLINTEGER girdiUzunluğu,
                               SQLCHAR* çıktı, SQLINTEGER çıktıBoyutu, SQLINTEGER* çıktıUzunluğu) {
    return Gir<Bağlantı>(bağlantı, [&](Bağlantı& b) {
        return DoğalSql(b, Girdi(girdi, girdiUzunluğu), çıktı, çıktıBoyutu, çıktıUzunluğu,
                        Birim::Dar);
    });
}

SQLRETURN SQL_API SQLNativeSqlW(SQLHDBC bağlantı, SQLWCHAR* girdi, SQLINTEGER girdiUzunluğu,
                                SQLWCHAR* çıktı, SQLINTEGER çıktıBoyutu,
                                SQLINTEGER* çıktıUzunluğu) {
    return Gir<Bağlantı>(bağlantı, [&](Bağlantı& b) {
        return DoğalSql(b, GenişGirdi(girdi, girdiUzunluğu), çıktı, çıktıBoyutu, çıktıUzunluğu,
                        Birim::GenişKarakter);
    });
}
