// Statements: SQLPrepare, SQLExecute, SQLExecDirect, SQLRowCount, SQLTables and the
// statement attributes. A statement of the program's dialect is translated into SQLite SQL
// with bound values, prepared once and kept in the connection's cache.
#include "surucu.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

namespace {

void DeğerleriBağla(sqlite3* db, sqlite3_stmt* st, const std::vector<Bağ>& bağlar) {
    for (size_t i = 0; i < bağlar.size(); ++i) {
        const Bağ& b = bağlar[i];
        const int n = static_cast<int>(i + 1);
        int rc = SQLITE_OK;
        switch (b.tür) {
        case Bağ::Tür::Boş:
            rc = sqlite3_bind_null(st, n);
            break;
        case Bağ::Tür::Metin:
            rc = sqlite3_bind_text(st, n, b.metin.data(), static_cast<int>(b.metin.size()),
                                   SQLITE_STATIC);
            break;
        case Bağ::Tür::Gerçel:
            rc = sqlite3_bind_double(st, n, b.gerçel);
            break;
        }
        if (rc != SQLITE_OK)
            throw SqliteHatası(db, rc);
    }
}

SQLULEN Değer(SQLPOINTER p) {
    return static_cast<SQLULEN>(reinterpret_cast<uintptr_t>(p));
}

SQLRETURN ÖznitelikKoy(Deyim& d, SQLINTEGER öznitelik, SQLPOINTER değer) {
    const SQLULEN v = Değer(değer);
    auto yalnızca = [&](SQLULEN tek) -> SQLRETURN {
        if (v == tek)
            return SQL_SUCCESS;
        d.tanılar.Ekle("01S02", "Bu sürücü yalnızca ileri giden, salt okunur, tek satırlık "
                                "imleçler sunar; değer değiştirildi.");
        return SQL_SUCCESS_WITH_INFO;
    };
    switch (öznitelik) {
    case SQL_ATTR_QUERY_TIMEOUT:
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
    case SQL_ATTR_ROW_ARRAY_SIZE:
    case SQL_ROWSET_SIZE:
    case SQL_ATTR_PARAMSET_SIZE:
        return yalnızca(1);
    case SQL_ATTR_ROW_BIND_TYPE:
        return yalnızca(SQL_BIND_BY_COLUMN);
    case SQL_ATTR_USE_BOOKMARKS:
        return yalnızca(SQL_UB_OFF);
    case SQL_ATTR_CURSOR_SCROLLABLE:
        return yalnızca(SQL_NONSCROLLABLE);
    case SQL_ATTR_ASYNC_ENABLE:
        return yalnızca(SQL_ASYNC_ENABLE_OFF);
    case SQL_ATTR_RETRIEVE_DATA:
        return yalnızca(SQL_RD_ON);
    case SQL_ATTR_CURSOR_SENSITIVITY:
    case SQL_ATTR_METADATA_ID:
    case SQL_ATTR_ENABLE_AUTO_IPD:
    case SQL_ATTR_KEYSET_SIZE:
    case SQL_ATTR_SIMULATE_CURSOR:
    case SQL_ATTR_ROW_BIND_OFFSET_PTR:
    case SQL_ATTR_PARAM_BIND_TYPE:
    case SQL_ATTR_PARAM_BIND_OFFSET_PTR:
    case SQL_ATTR_PARAM_STATUS_PTR:
    case SQL_ATTR_PARAMS_PROCESSED_PTR:
    case SQL_ATTR_PARAM_OPERATION_PTR:
    case SQL_ATTR_ROW_OPERATION_PTR:
        return SQL_SUCCESS;
    default:
        throw OdbcHatası("HY092", {});
    }
}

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
    case SQL_ROWSET_SIZE:
    case SQL_ATTR_PARAMSET_SIZE:
        v = 1;
        break;
    case SQL_ATTR_ROW_BIND_TYPE:
        v = SQL_BIND_BY_COLUMN;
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
        v = d.satırVar ? 1 : 0;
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
        throw OdbcHatası("HY092", {});
    }
    if (değer)
        *static_cast<SQLULEN*>(değer) = v;
    if (uzunluk)
        *uzunluk = sizeof v;
    return SQL_SUCCESS;
}

} // namespace

void Deyim::Hazırla(std::string_view metin) {
    if (!bağlantı->Açık())
        throw OdbcHatası("08003", {});
    Bırak();
    İçDeyimHazırla(Çevir(metin, bağlantı->katalog));
}

void Deyim::İçDeyimHazırla(Çeviri yeni) {
    if (!bağlantı->Açık())
        throw OdbcHatası("08003", {});
    Bırak();
    st = bağlantı->DeyimAl(yeni.sql);
    çeviri = std::move(yeni);
    durum = Durum::Hazır;
    satırSayısı = -1;
}

SQLRETURN Deyim::Çalıştır() {
    if (durum == Durum::Boş || !st)
        throw OdbcHatası("HY010", "Çalıştırılacak hazırlanmış bir deyim yok.");
    İmleciKapat();
    sqlite3* db = bağlantı->db;
    bağlantı->İşlemGerekirseBaşlat(çeviri.tür != DeyimTürü::Seç);
    sqlite3_clear_bindings(st);
    DeğerleriBağla(db, st, çeviri.bağlar);
    satırSayısı = -1;
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        OdbcHatası h = SqliteHatası(db, rc);
        sqlite3_reset(st);
        throw h;
    }
    if (çeviri.tür == DeyimTürü::Seç) {
        ilkSatırBekliyor = rc == SQLITE_ROW;
        sonaGeldi = rc == SQLITE_DONE;
        if (sonaGeldi)
            sqlite3_reset(st); // no row: give the read lock back at once
        durum = Durum::İmleç;
        return SQL_SUCCESS;
    }
    // A statement that changes nothing is a success too (ODBC 2 behaviour).
    satırSayısı = sqlite3_changes(db);
    sqlite3_reset(st);
    durum = Durum::Bitti;
    return SQL_SUCCESS;
}

void Deyim::İmleciKapat() noexcept {
    if (st)
        sqlite3_reset(st);
    ilkSatırBekliyor = false;
    satırVar = false;
    sonaGeldi = false;
    okunanSütun = 0;
    if (durum == Durum::İmleç || durum == Durum::Bitti)
        durum = Durum::Hazır;
}

void Deyim::Bırak() noexcept {
    İmleciKapat();
    if (st)
        bağlantı->DeyimiGeriVer(çeviri.sql, st);
    st = nullptr;
    durum = Durum::Boş;
}

// --- Entry points -------------------------------------------------------------------------

SQLRETURN SQL_API SQLPrepare(SQLHSTMT deyim, SQLCHAR* metin, SQLINTEGER uzunluk) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        if (!metin)
            throw OdbcHatası("HY009", {});
        d.Hazırla(Girdi(metin, uzunluk));
        return SQL_SUCCESS;
    });
}

SQLRETURN SQL_API SQLExecute(SQLHSTMT deyim) {
    return Gir<Deyim>(deyim, [](Deyim& d) { return d.Çalıştır(); });
}

SQLRETURN SQL_API SQLExecDirect(SQLHSTMT deyim, SQLCHAR* metin, SQLINTEGER uzunluk) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        if (!metin)
            throw OdbcHatası("HY009", {});
        d.Hazırla(Girdi(metin, uzunluk));
        return d.Çalıştır();
    });
}

SQLRETURN SQL_API SQLRowCount(SQLHSTMT deyim, SQLLEN* sayı) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        if (sayı)
            *sayı = d.satırSayısı;
        return SQL_SUCCESS;
    });
}

SQLRETURN SQL_API SQLNumParams(SQLHSTMT deyim, SQLSMALLINT* sayı) {
    return Gir<Deyim>(deyim, [&](Deyim&) -> SQLRETURN {
        if (sayı)
            *sayı = 0; // values are always written into the statement text
        return SQL_SUCCESS;
    });
}

SQLRETURN SQL_API SQLCancel(SQLHSTMT deyim) {
    // Nothing runs in the background, so there is nothing to stop.
    return Gir<Deyim>(deyim, [](Deyim&) { return SQL_SUCCESS; });
}

SQLRETURN SQL_API SQLTables(SQLHSTMT deyim, SQLCHAR* katalog, SQLSMALLINT katalogUzunluğu,
                            SQLCHAR* şema, SQLSMALLINT şemaUzunluğu, SQLCHAR* tablo,
                            SQLSMALLINT tabloUzunluğu, SQLCHAR* türler,
                            SQLSMALLINT türlerUzunluğu) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        const std::string_view k = Girdi(katalog, katalogUzunluğu);
        const std::string_view ş = Girdi(şema, şemaUzunluğu);
        const std::string_view t = Girdi(tablo, tabloUzunluğu);
        const std::string_view tür = Girdi(türler, türlerUzunluğu);
        Çeviri ç;
        ç.tür = DeyimTürü::Seç;
        for (const char* ad : {"TABLE_CAT", "TABLE_SCHEM", "TABLE_NAME", "TABLE_TYPE", "REMARKS"})
            ç.sütunlar.push_back({ad, SütunTürü::Metin, "", "", true});
        const char* kSeç = "SELECT NULL AS TABLE_CAT, NULL AS TABLE_SCHEM, ";
        if (tür == "%" && k.empty() && ş.empty() && t.empty()) {
            // The list of table types.
            ç.sql = std::string(kSeç) + "NULL AS TABLE_NAME, 'TABLE' AS TABLE_TYPE, "
                                        "NULL AS REMARKS";
        } else {
            ç.sql = std::string(kSeç) +
                    "name AS TABLE_NAME, 'TABLE' AS TABLE_TYPE, NULL AS REMARKS "
                    "FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
                    "ESCAPE '\\'";
            // There are no catalogs or schemas: asking for their list gives no rows.
            const bool katalogListesi = k == "%" && ş.empty() && t.empty();
            const bool şemaListesi = ş == "%" && k.empty() && t.empty();
            const bool tabloTürüYok = !tür.empty() && tür.find("TABLE") == std::string_view::npos;
            if (katalogListesi || şemaListesi || tabloTürüYok)
                ç.sql += " AND 0";
            if (!t.empty() && t != "%") {
                ç.sql += " AND name LIKE ?1 ESCAPE '\\'";
                Bağ b;
                b.tür = Bağ::Tür::Metin;
                b.metin = std::string(t);
                ç.bağlar.push_back(std::move(b));
            }
            ç.sql += " ORDER BY name";
        }
        d.İçDeyimHazırla(std::move(ç));
        return d.Çalıştır();
    });
}

SQLRETURN SQL_API SQLSetStmtAttr(SQLHSTMT deyim, SQLINTEGER öznitelik, SQLPOINTER değer,
                                 SQLINTEGER) {
    return Gir<Deyim>(deyim, [&](Deyim& d) { return ÖznitelikKoy(d, öznitelik, değer); });
}

SQLRETURN SQL_API SQLGetStmtAttr(SQLHSTMT deyim, SQLINTEGER öznitelik, SQLPOINTER değer, SQLINTEGER,
                                 SQLINTEGER* uzunluk) {
    return Gir<Deyim>(deyim, [&](Deyim& d) { return ÖznitelikVer(d, öznitelik, değer, uzunluk); });
}
