// Statements: SQLPrepare, SQLExecute, SQLExecDirect, SQLRowCount and the statement
// attributes. A statement of the program's dialect is translated into SQLite SQL
// with bound values, prepared once and kept in the connection's cache.
#include "surucu.h"

// Has to come before the include, since SQLCipher's header shows its key functions only when the
// macro is defined.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <algorithm>

namespace {

// ODBC passes integer attributes inside the pointer argument itself; the value is taken from the
// pointer's bits and nothing is dereferenced.
SQLULEN Değer(SQLPOINTER p) {
    return static_cast<SQLULEN>(reinterpret_cast<uintptr_t>(p));
}

// Stores an attribute in the statement, where later executions and fetches find it. For the
// pointer attributes only the address is kept, so the application's memory must stay valid for as
// long as the statement may use it.
SQLRETURN ÖznitelikKoy(Deyim& d, SQLINTEGER öznitelik, SQLPOINTER değer) {
    const SQLULEN v = Değer(değer);
    // For attributes with one supported value. Another value is not an error: it is dropped with
    // warning 01S02, and ÖznitelikVer goes on reporting the supported one. Asking for
    // SQL_CURSOR_STATIC, for example, returns SQL_SUCCESS_WITH_INFO and reads back as
    // SQL_CURSOR_FORWARD_ONLY.
    auto yalnızca = [&](SQLULEN tek) -> SQLRETURN {
        if (v == tek)
            return SQL_SUCCESS;
        d.tanılar.Ekle(Durum::S01S02, "Bu sürücü yalnızca ileri giden, salt okunur, tek satırlık "
                                "imleçler sunar; değer değiştirildi.");
        return SQL_SUCCESS_WITH_INFO;
    };
    switch (öznitelik) {
    case SQL_ATTR_QUERY_TIMEOUT:
        // In seconds. DurmalıMı treats 0 as no time limit, and Çalıştır also passes the value to
        // KilitBeklemesiniAyarla.
        d.sorguSüresi = v;
        return SQL_SUCCESS;
    case SQL_ATTR_MAX_ROWS:
        d.enFazlaSatır = v;
        return SQL_SUCCESS;
    case SQL_ATTR_MAX_LENGTH:
        d.enFazlaUzunluk = v;
        return SQL_SUCCESS;
    case SQL_ATTR_NOSCAN:
        d.taramaYok = v;
        return SQL_SUCCESS;
    case SQL_ATTR_ROWS_FETCHED_PTR:
        d.getirilenSatırlar = static_cast<SQLULEN*>(değer);
        return SQL_SUCCESS;
    case SQL_ATTR_ROW_STATUS_PTR:
        d.satırDurumları = static_cast<SQLUSMALLINT*>(değer);
        return SQL_SUCCESS;
    case SQL_ATTR_CURSOR_TYPE:
        return yalnızca(SQL_CURSOR_FORWARD_ONLY);
    case SQL_ATTR_CONCURRENCY:
        return yalnızca(SQL_CONCUR_READ_ONLY);
    // ODBC keeps two row counts, SQL_ROWSET_SIZE for SQLExtendedFetch and SQL_ATTR_ROW_ARRAY_SIZE
    // for the newer fetch calls, so each has its own field and setting one leaves the other alone.
    case SQL_ATTR_ROW_ARRAY_SIZE:
    case SQL_ROWSET_SIZE:
        if (v == 0)
            throw OdbcHatası(Durum::SHY024, "Satır kümesi en az 1 satır olmalı.");
        (öznitelik == SQL_ROWSET_SIZE ? d.satırKümesiBoyu : d.satırDizisiBoyu) = v;
        return SQL_SUCCESS;
    case SQL_ATTR_ROW_BIND_TYPE:
        d.satırBağTürü = v;
        return SQL_SUCCESS;
    case SQL_ATTR_ROW_BIND_OFFSET_PTR:
        d.satırKaydırma = static_cast<SQLULEN*>(değer);
        return SQL_SUCCESS;
    case SQL_ATTR_PARAMSET_SIZE:
        if (v == 0)
            throw OdbcHatası(Durum::SHY024, "Parametre kümesi sayısı en az 1 olmalı.");
        // Çalıştır runs the statement once for each of these sets, but only if the statement has
        // parameters.
        d.parametreKümesi = v;
        return SQL_SUCCESS;
    case SQL_ATTR_PARAM_BIND_TYPE:
        d.parametreBağTürü = v;
        return SQL_SUCCESS;
    case SQL_ATTR_PARAM_BIND_OFFSET_PTR:
        d.parametreKaydırma = static_cast<SQLULEN*>(değer);
        return SQL_SUCCESS;
    case SQL_ATTR_PARAM_STATUS_PTR:
        d.kümeDurumları = static_cast<SQLUSMALLINT*>(değer);
        return SQL_SUCCESS;
    case SQL_ATTR_PARAMS_PROCESSED_PTR:
        d.işlenenKümeler = static_cast<SQLULEN*>(değer);
        return SQL_SUCCESS;
    case SQL_ATTR_PARAM_OPERATION_PTR:
        d.kümeİşlemleri = static_cast<SQLUSMALLINT*>(değer);
        return SQL_SUCCESS;
    case SQL_ATTR_USE_BOOKMARKS:
        return yalnızca(SQL_UB_OFF);
    case SQL_ATTR_CURSOR_SCROLLABLE:
        return yalnızca(SQL_NONSCROLLABLE);
    case SQL_ATTR_ASYNC_ENABLE:
        return yalnızca(SQL_ASYNC_ENABLE_OFF);
    case SQL_ATTR_RETRIEVE_DATA:
        return yalnızca(SQL_RD_ON);
    // Accepted without being stored and, unlike the attributes that go through yalnızca, without a
    // warning.
    case SQL_ATTR_CURSOR_SENSITIVITY:
    case SQL_ATTR_METADATA_ID:
    case SQL_ATTR_ENABLE_AUTO_IPD:
    case SQL_ATTR_KEYSET_SIZE:
    case SQL_ATTR_SIMULATE_CURSOR:
    case SQL_ATTR_ROW_OPERATION_PTR:
        return SQL_SUCCESS;
    default:
        throw OdbcHatası(Durum::SHY092, {});
    }
}

// Integer attributes are gathered in v and written once after the switch. Pointer attributes
// return from their own case, because the caller's buffer then holds a pointer of another type.
SQLRETURN ÖznitelikVer(Deyim& d, SQLINTEGER öznitelik, SQLPOINTER değer, SQLINTEGER* uzunluk) {
    SQLULEN v = 0;
    switch (öznitelik) {
    case SQL_ATTR_QUERY_TIMEOUT:
        v = d.sorguSüresi;
        break;
    case SQL_ATTR_MAX_ROWS:
        v = d.enFazlaSatır;
        break;
    case SQL_ATTR_MAX_LENGTH:
        v = d.enFazlaUzunluk;
        break;
    case SQL_ATTR_NOSCAN:
        v = d.taramaYok;
        break;
    case SQL_ATTR_CURSOR_TYPE:
        v = SQL_CURSOR_FORWARD_ONLY;
        break;
    case SQL_ATTR_CONCURRENCY:
        v = SQL_CONCUR_READ_ONLY;
        break;
    case SQL_ATTR_ROW_ARRAY_SIZE:
        v = d.satırDizisiBoyu;
        break;
    case SQL_ROWSET_SIZE:
        v = d.satırKümesiBoyu;
        break;
    case SQL_ATTR_ROW_BIND_OFFSET_PTR:
        if (değer)
            *static_cast<SQLULEN**>(değer) = d.satırKaydırma;
        return SQL_SUCCESS;
    case SQL_ATTR_PARAMSET_SIZE:
        v = d.parametreKümesi;
        break;
    case SQL_ATTR_PARAM_BIND_TYPE:
        v = d.parametreBağTürü;
        break;
    case SQL_ATTR_PARAM_BIND_OFFSET_PTR:
    case SQL_ATTR_PARAMS_PROCESSED_PTR:
        if (değer)
            *static_cast<SQLULEN**>(değer) = öznitelik == SQL_ATTR_PARAMS_PROCESSED_PTR
                                                 ? d.işlenenKümeler
                                                 : d.parametreKaydırma;
        return SQL_SUCCESS;
    case SQL_ATTR_PARAM_STATUS_PTR:
    case SQL_ATTR_PARAM_OPERATION_PTR:
        if (değer)
            *static_cast<SQLUSMALLINT**>(değer) =
                öznitelik == SQL_ATTR_PARAM_STATUS_PTR ? d.kümeDurumları : d.kümeİşlemleri;
        return SQL_SUCCESS;
    case SQL_ATTR_ROW_BIND_TYPE:
        v = d.satırBağTürü;
        break;
    case SQL_ATTR_USE_BOOKMARKS:
        v = SQL_UB_OFF;
        break;
    case SQL_ATTR_CURSOR_SCROLLABLE:
        v = SQL_NONSCROLLABLE;
        break;
    case SQL_ATTR_CURSOR_SENSITIVITY:
        v = SQL_INSENSITIVE;
        break;
    case SQL_ATTR_ASYNC_ENABLE:
        v = SQL_ASYNC_ENABLE_OFF;
        break;
    case SQL_ATTR_RETRIEVE_DATA:
        v = SQL_RD_ON;
        break;
    case SQL_ATTR_ROW_NUMBER:
        // İmleciKapat sets this back to 0, so a statement without an open cursor reports row 0.
        v = d.kümeBaşı;
        break;
    case SQL_ATTR_ROWS_FETCHED_PTR:
        if (değer)
            *static_cast<SQLULEN**>(değer) = d.getirilenSatırlar;
        return SQL_SUCCESS;
    case SQL_ATTR_ROW_STATUS_PTR:
        if (değer)
            *static_cast<SQLUSMALLINT**>(değer) = d.satırDurumları;
        return SQL_SUCCESS;
    default:
        // The driver manager asks for the four descriptors of every statement it allocates:
        // the answer is recorded without a throw, which would cost more than the allocation.
        d.tanılar.Ekle(Durum::SHY092, {});
        return SQL_ERROR;
    }
    // The integers are written as a full SQLULEN, so the caller must provide that much room even
    // for a small value such as a cursor type.
    if (değer)
        *static_cast<SQLULEN*>(değer) = v;
    if (uzunluk)
        *uzunluk = sizeof v;
    return SQL_SUCCESS;
}

} // namespace

// The old statement is released before the new text is translated. If Çevir throws, the handle is
// therefore left empty and a later SQLExecute gets HY010 instead of running the previous
// statement.
void Deyim::Hazırla(std::string_view metin) {
    if (!bağlantı->Açık())
        throw OdbcHatası(Durum::S08003, {});
    Bırak();
    İçDeyimHazırla(Çevir(metin, bağlantı->katalog));
}

// Repeats the open check and the release, so it also holds when entered without Hazırla. After
// Hazırla the second Bırak finds st null and gives nothing back twice.
void Deyim::İçDeyimHazırla(Çeviri yeni) {
    if (!bağlantı->Açık())
        throw OdbcHatası(Durum::S08003, {});
    Bırak();
    // Taken while yeni still owns its text, before the move below. If this call throws, st is
    // still null and the state still Boş. From the next line on, çeviri.sql belongs to st, and
    // Bırak needs that pair to hand the statement back.
    st = bağlantı->DeyimAl(yeni.sql);
    çeviri = std::move(yeni);
    durum = Evre::Hazır;
    // -1 is ODBC's "row count not known"; SQLRowCount returns it until a data change has finished.
    satırSayısı = -1;
}

namespace {

// The store calls this every kİlerlemeAdımı steps of its virtual machine while a statement
// runs on the connection: a non-zero answer stops it with SQLITE_INTERRUPT.
constexpr int kİlerlemeAdımı = 1000;

// Runs inside sqlite3_step, on the thread that executes the statement. With no statement
// registered in çalışan it lets the store go on.
int İlerlemeyiDenetle(void* bağlantı) noexcept {
    Deyim* d = static_cast<Bağlantı*>(bağlantı)->çalışan;
    return d && d->DurmalıMı() ? 1 : 0;
}

} // namespace

// SQLite reports both reasons for stopping as the same SQLITE_INTERRUPT, so the reason is noted in
// durduran for AdımHatası to read. Cancel is tested first and wins when the time has run out as
// well.
bool Deyim::DurmalıMı() noexcept {
    // Pairs with the release store in SQLCancel, which runs on another thread.
    if (iptalİstendi.load(std::memory_order_acquire)) {
        durduran = Durduran::İptal;
        return true;
    }
    // Without a time limit the clock is not read at all.
    if (sorguSüresi > 0 && std::chrono::steady_clock::now() >= sonAn) {
        durduran = Durduran::SüreAşımı;
        return true;
    }
    return false;
}

// Turns a failed step into the error for the caller. rc may be an extended code, whose low byte is
// the primary one: 517 & 0xff = 5, SQLITE_BUSY. An interrupt becomes HYT00 or HY008 according to
// durduran; anything else goes through SqliteHatası.
OdbcHatası Deyim::AdımHatası(int rc, bool işlemVardı) const {
    OdbcHatası h =
        (rc & 0xff) == SQLITE_INTERRUPT && durduran == Durduran::SüreAşımı
            ? OdbcHatası(Durum::SHYT00,
                         "Sorgu süresi (" + std::to_string(sorguSüresi) +
                             " saniye) doldu; deyim durduruldu. Bağlantı kullanılmaya devam "
                             "edebilir.",
                         rc)
        : (rc & 0xff) == SQLITE_INTERRUPT && durduran == Durduran::İptal
            ? OdbcHatası(Durum::SHY008, "Deyim iptal edildi (SQLCancel).", rc)
            : SqliteHatası(bağlantı->db, rc, bağlantı->kilitBeklemeMs);
    // On some errors SQLite rolls back the whole transaction by itself. That shows as a
    // transaction open before the step and gone after it, and the application has to be told,
    // since its earlier changes went too.
    if (işlemVardı && !bağlantı->İşlemAçık()) {
        // An empty message stands for the state's standard text, which is filled in first so that
        // the added sentence has something to follow.
        if (h.ileti.empty())
            h.ileti = Bilgisi(h.durum).metin;
        h.ileti += " Açık işlem de bütünüyle geri alındı: işlemin bu deyimden önceki "
                   "değişiklikleri de yazılmadı.";
    }
    return h;
}

namespace {

// For commands that must succeed. The rollbacks in Çalıştır call sqlite3_exec directly instead, so
// that a failing rollback does not replace the error that led to it.
void Yürüt(sqlite3* db, const char* sql, int beklemeMs) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw SqliteHatası(db, rc, beklemeMs);
}

} // namespace

// Runs the prepared statement in one of two ways: a single parameter set is stepped directly and
// may open a cursor, while several sets are wrapped in a transaction or savepoint. Failures leave
// by exception. The statement stays prepared throughout, so it can be executed again.
SQLRETURN Deyim::Çalıştır() {
    if (durum == Evre::Boş || !st)
        throw OdbcHatası(Durum::SHY010, "Çalıştırılacak hazırlanmış bir deyim yok.");
    // A new execution ends the previous one; a statement that is still on a row cannot take new
    // bindings.
    İmleciKapat();
    // Leaves before the store is touched when values are still to be given at execution time.
    if (SonradanGelenleriTopla())
        return SQL_NEED_DATA;
    // Outside a transaction every statement checks the file; inside one, its start and its
    // commit do (its reads come from the one state it began with).
    if (!bağlantı->İşlemAçık())
        bağlantı->DosyaAynıMı();
    bağlantı->KilitBeklemesiniAyarla(sorguSüresi);
    sqlite3* db = bağlantı->db;
    // Installed at every execution: cheap, and so always on the connection's current file.
    sqlite3_progress_handler(db, kİlerlemeAdımı, İlerlemeyiDenetle, bağlantı);
    Çalışma çalışma(*this);
    // Without parameters the set count is ignored: an INSERT of literals run with a count of 50
    // must add one row, not 50 equal ones.
    const size_t kümeler =
        çeviri.parametreler.empty() ? 1 : static_cast<size_t>(std::max<SQLULEN>(parametreKümesi, 1));
    // Set to 0 before anything can be refused below, so the caller does not read the count of an
    // earlier execution.
    if (işlenenKümeler)
        *işlenenKümeler = 0;
    // A statement handle holds one cursor, so there is no place for one result per set. Refusing
    // here, ahead of the transaction, means that nothing has been started.
    if (kümeler > 1 && çeviri.tür == DeyimTürü::Seç)
        throw OdbcHatası(Durum::SHYC00, "Sonuç veren bir deyim (SELECT) birden çok parametre "
                                        "kümesiyle çalıştırılamaz.");
    bağlantı->İşlemGerekirseBaşlat(çeviri.tür != DeyimTürü::Seç);
    satırSayısı = -1;
    if (kümeler == 1) {
        // sqlite3_reset keeps bindings and the statement comes from a cache, so values of an
        // earlier run could still be attached.
        sqlite3_clear_bindings(st);
        DeğerleriBağla(0);
        // Taken before the step, for AdımHatası to compare with afterwards. In autocommit mode it
        // is false, as the application then has no earlier changes to lose.
        const bool işlemVardı = !bağlantı->otomatikOnay && bağlantı->İşlemAçık();
        const int rc = sqlite3_step(st);
        if (işlenenKümeler)
            *işlenenKümeler = 1;
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            // Built before the reset, while the connection's error state is still that of this
            // step.
            OdbcHatası h = AdımHatası(rc, işlemVardı);
            sqlite3_reset(st);
            if (kümeDurumları)
                kümeDurumları[0] = SQL_PARAM_ERROR;
            throw h;
        }
        if (kümeDurumları)
            kümeDurumları[0] = SQL_PARAM_SUCCESS;
        if (çeviri.tür == DeyimTürü::Seç) {
            // The step above has already moved to the first row. The flag records that this row
            // has not been handed out yet; without it a fetch that steps first would skip it.
            ilkSatırBekliyor = rc == SQLITE_ROW;
            sonaGeldi = rc == SQLITE_DONE;
            if (sonaGeldi)
                sqlite3_reset(st); // no row: give the read lock back at once
            durum = Evre::İmleç;
            return SQL_SUCCESS;
        }
        // A statement that changes nothing is a success too (ODBC 2 behaviour).
        satırSayısı = sqlite3_changes(db);
        sqlite3_reset(st);
        durum = Evre::Bitti;
        return SQL_SUCCESS;
    }
    // An array of parameter sets is written whole or not at all: inside the open transaction
    // as a savepoint, else as a transaction of its own (one commit for all the sets).
    const bool içte = bağlantı->İşlemAçık();
    // BEGIN IMMEDIATE takes the write lock at once, so a locked file is reported here, before any
    // set has run. Within an open transaction SQLite allows no second BEGIN, hence the savepoint.
    Yürüt(db, içte ? "SAVEPOINT orvenda_kumeler" : "BEGIN IMMEDIATE", bağlantı->kilitBeklemeMs);
    SQLLEN toplam = 0;
    for (size_t k = 0; k < kümeler; ++k) {
        // A set marked SQL_PARAM_IGNORE is neither bound nor run, and adds nothing to the row
        // count.
        if (kümeİşlemleri && kümeİşlemleri[k] == SQL_PARAM_IGNORE) {
            if (kümeDurumları)
                kümeDurumları[k] = SQL_PARAM_UNUSED;
            continue;
        }
        try {
            sqlite3_clear_bindings(st);
            DeğerleriBağla(k);
            const int rc = sqlite3_step(st);
            if (rc != SQLITE_ROW && rc != SQLITE_DONE)
                throw AdımHatası(rc, içte);
            // Each step replaces sqlite3_changes, so the counts are added up: three sets that
            // change 2, 0 and 1 rows give 3.
            toplam += sqlite3_changes(db);
            // The statement must be reset before the next round, because SQLite refuses to bind
            // values to one that has not been.
            sqlite3_reset(st);
            if (kümeDurumları)
                kümeDurumları[k] = SQL_PARAM_SUCCESS;
            if (işlenenKümeler)
                *işlenenKümeler = k + 1;
        } catch (OdbcHatası& h) {
            // Ends the failed statement first, so that none of its work is still under way when
            // the sets are undone.
            sqlite3_reset(st);
            // ROLLBACK TO undoes the changes but keeps the savepoint on the stack, so RELEASE has
            // to remove it; the application's own transaction stays open. The result is ignored:
            // if SQLite has already rolled everything back, these commands fail and there is
            // nothing left to undo.
            sqlite3_exec(db, içte ? "ROLLBACK TO orvenda_kumeler; RELEASE orvenda_kumeler"
                                  : "ROLLBACK",
                         nullptr, nullptr, nullptr);
            // Sets that were marked successful are undone as well, so every status is rewritten.
            // With four sets and a failure at k = 2 the statuses become unused, unused, error,
            // unused, and the processed count is 3.
            if (kümeDurumları)
                for (size_t j = 0; j < kümeler; ++j)
                    kümeDurumları[j] = j == k ? SQL_PARAM_ERROR : SQL_PARAM_UNUSED;
            if (işlenenKümeler)
                *işlenenKümeler = k + 1;
            // The set is numbered from 1 for the reader. h is a reference, so the bare throw below
            // passes on the same error with this longer message.
            h.ileti = std::to_string(k + 1) + ". parametre kümesi: " +
                      (h.ileti.empty() ? std::string(Bilgisi(h.durum).metin) : h.ileti) +
                      " Dizinin hiçbir kümesi yazılmadı.";
            throw;
        }
    }
    const int rc = sqlite3_exec(db, içte ? "RELEASE orvenda_kumeler" : "COMMIT", nullptr, nullptr,
                                nullptr);
    // A failed COMMIT can leave the transaction open, which would draw later statements into it,
    // so it is rolled back explicitly. The error is built first, because the rollback would
    // overwrite SQLite's message.
    if (rc != SQLITE_OK) {
        OdbcHatası h = SqliteHatası(db, rc, bağlantı->kilitBeklemeMs);
        sqlite3_exec(db, içte ? "ROLLBACK TO orvenda_kumeler; RELEASE orvenda_kumeler"
                              : "ROLLBACK",
                     nullptr, nullptr, nullptr);
        throw h;
    }
    // Published only after the commit; until then the count stays at the -1 set above.
    satırSayısı = toplam;
    durum = Evre::Bitti;
    return SQL_SUCCESS;
}

// Ends the execution but not the preparation: resetting st gives up its read lock, and the state
// returns to Hazır, ready to run again. An empty statement stays Boş. The row count is left alone,
// so SQLRowCount still answers afterwards.
void Deyim::İmleciKapat() noexcept {
    if (st)
        sqlite3_reset(st);
    ilkSatırBekliyor = false;
    satırVar = false;
    sonaGeldi = false;
    okunanSütun = 0;
    kümeBoyu = 1;
    kümeBaşı = 0;
    okunanSatır = 0;
    if (durum == Evre::İmleç || durum == Evre::Bitti)
        durum = Evre::Hazır;
}

// Closes the cursor first, so the statement goes back to the connection reset and not in the
// middle of a result. çeviri.sql must still be the text st was obtained with. Clearing st makes a
// second call harmless.
void Deyim::Bırak() noexcept {
    İmleciKapat();
    if (st)
        bağlantı->DeyimiGeriVer(çeviri.sql, st);
    st = nullptr;
    durum = Evre::Boş;
}

// --- Entry points -------------------------------------------------------------------------

SQLRETURN SQL_API SQLPrepare(SQLHSTMT deyim, SQLCHAR* metin, SQLINTEGER uzunluk) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        if (!metin)
            throw OdbcHatası(Durum::SHY009, {});
        d.Hazırla(Girdi(metin, uzunluk));
        return SQL_SUCCESS;
    });
}

// Differs from SQLPrepare only in how the text is read; from Hazırla on both take the same path.
SQLRETURN SQL_API SQLPrepareW(SQLHSTMT deyim, SQLWCHAR* metin, SQLINTEGER uzunluk) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        if (!metin)
            throw OdbcHatası(Durum::SHY009, {});
        d.Hazırla(GenişGirdi(metin, uzunluk));
        return SQL_SUCCESS;
    });
}

SQLRETURN SQL_API SQLExecute(SQLHSTMT deyim) {
    return Gir<Deyim>(deyim, [](Deyim& d) { return d.Çalıştır(); });
}

// A text that cannot be prepared throws in Hazırla, so Çalıştır never runs an older statement in
// its place. Afterwards the statement is still prepared, and SQLExecute can repeat it.
SQLRETURN SQL_API SQLExecDirect(SQLHSTMT deyim, SQLCHAR* metin, SQLINTEGER uzunluk) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        if (!metin)
            throw OdbcHatası(Durum::SHY009, {});
        d.Hazırla(Girdi(metin, uzunluk));
        return d.Çalıştır();
    });
}

SQLRETURN SQL_API SQLExecDirectW(SQLHSTMT deyim, SQLWCHAR* metin, SQLINTEGER uzunluk) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        if (!metin)
            throw OdbcHatası(Durum::SHY009, {});
        d.Hazırla(GenişGirdi(metin, uzunluk));
        return d.Çalıştır();
    });
}

// Gives -1 before an execution and after a SELECT, the changed rows after a data change, and the
// sum over all sets after an array.
SQLRETURN SQL_API SQLRowCount(SQLHSTMT deyim, SQLLEN* sayı) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        if (sayı)
            *sayı = d.satırSayısı;
        return SQL_SUCCESS;
    });
}

// Called from another thread while the statement runs, it asks the running call to stop (the
// call then fails with HY008) and returns at once, without the handle's lock that the running
// call holds. With nothing running it stops nothing, and closes the cursor as
// SQLFreeStmt(SQL_CLOSE) does: the driver manager takes the statement as closed after it. A
// statement waiting for values given at execution time forgets those given so far: the next
// execution asks for them all again.
SQLRETURN SQL_API SQLCancel(SQLHSTMT deyim) {
    // Resolves the handle itself instead of going through Gir, since it must not wait for the lock
    // of the call it is meant to stop.
    Deyim* d = Çöz<Deyim>(deyim);
    if (!d)
        return SQL_INVALID_HANDLE;
    try {
        // A call that holds the lock but has not reached the store yet (translating its
        // statement, say) is waited for a little, so that its cancel is not lost; a call of
        // another statement of the connection holds the lock too, and is not waited for long.
        Kilit kilit(d->bağlantı->kilit, std::defer_lock);
        // Each round looks for a running statement first and then tries the lock, since the call
        // may begin or end between rounds. With a pause of 1 ms and the end at round 50, the wait
        // is about 50 ms; then it returns success without having stopped anything.
        for (int tur = 0;; ++tur) {
            if (d->çalışıyor.load(std::memory_order_acquire)) {
                // Only a request: the running thread sees it at its next progress check in
                // DurmalıMı and ends the step itself.
                d->iptalİstendi.store(true, std::memory_order_release);
                return SQL_SUCCESS;
            }
            if (kilit.try_lock())
                break;
            if (tur == 50)
                return SQL_SUCCESS;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // From here on this thread holds the lock and nothing is running, so the statement's
        // fields may be changed. The diagnostics and last return code are set by hand because Gir
        // is not involved.
        d->tanılar.Temizle();
        d->İmleciKapat();
        if (d->veriBekleniyor) {
            d->veriBekleniyor = false;
            d->sonradanGelenler.clear();
            d->sıradakiSonradan = 0;
        }
        d->tanılar.sonDönüş = SQL_SUCCESS;
        return SQL_SUCCESS;
    } catch (...) {
        // No exception may cross the C interface into the driver manager.
        return SQL_ERROR;
    }
}

SQLRETURN SQL_API SQLSetStmtAttr(SQLHSTMT deyim, SQLINTEGER öznitelik, SQLPOINTER değer,
                                 SQLINTEGER) {
    return Gir<Deyim>(deyim, [&](Deyim& d) { return ÖznitelikKoy(d, öznitelik, değer); });
}

SQLRETURN SQL_API SQLGetStmtAttr(SQLHSTMT deyim, SQLINTEGER öznitelik, SQLPOINTER değer, SQLINTEGER,
                                 SQLINTEGER* uzunluk) {
    return Gir<Deyim>(deyim, [&](Deyim& d) { return ÖznitelikVer(d, öznitelik, değer, uzunluk); });
}

// No statement attribute is a text: the wide forms are the same calls.
SQLRETURN SQL_API SQLSetStmtAttrW(SQLHSTMT deyim, SQLINTEGER öznitelik, SQLPOINTER değer,
                                  SQLINTEGER uzunluk) {
    return SQLSetStmtAttr(deyim, öznitelik, değer, uzunluk);
}

SQLRETURN SQL_API SQLGetStmtAttrW(SQLHSTMT deyim, SQLINTEGER öznitelik, SQLPOINTER değer,
                                  SQLINTEGER boyut, SQLINTEGER* uzunluk) {
    return SQLGetStmtAttr(deyim, öznitelik, değer, boyut, uzunluk);
}
