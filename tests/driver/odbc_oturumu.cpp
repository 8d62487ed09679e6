/*
 * Wraps one ODBC environment, connection and statement so that queries can be run as an ODBC 2 or
 * an ODBC 3 client, chosen at construction. A query allocates a new statement, which stays open
 * for reading rows and diagnostics until the next query, a disconnect or an explicit release drops
 * it. Diagnostics follow the chosen version: SQLError for 2, SQLGetDiagRec for 3.
 */
#include "odbc_oturumu.h"

#include <QByteArray>

OdbcOturumu::OdbcOturumu(bool odbc2_) : odbc2(odbc2_) {
    if (odbc2) {
        SQLAllocEnv(&ortam);
    } else {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &ortam);
        // The version must be declared before a connection is allocated on this environment; the
        // driver manager otherwise refuses the allocation with a sequence error.
        SQLSetEnvAttr(ortam, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    }
    SQLAllocConnect(ortam, &bağlantı);
}

// Handles go from the inside out: statement, connection, environment, since a parent cannot be
// freed while a child is still in use.
OdbcOturumu::~OdbcOturumu() {
    BağlantıyıKes();
    SQLFreeConnect(bağlantı);
    SQLFreeEnv(ortam);
}

SQLRETURN OdbcOturumu::Bağlan(const QString& dize) {
    QByteArray d = dize.toUtf8();
    SQLSMALLINT uzunluk = 0;
    return SQLDriverConnect(bağlantı, nullptr, reinterpret_cast<SQLCHAR*>(d.data()),
                            static_cast<SQLSMALLINT>(d.size()), nullptr, 0, &uzunluk,
                            SQL_DRIVER_COMPLETE);
}

void OdbcOturumu::BağlantıyıKes() {
    Bırak();
    SQLDisconnect(bağlantı);
}

SQLRETURN OdbcOturumu::Çalıştır(const QString& sql) {
    Bırak();
    SQLRETURN r = SQLAllocStmt(bağlantı, &deyim);
    if (r != SQL_SUCCESS)
        return r;
    QByteArray m = sql.toUtf8();
    return SQLExecDirect(deyim, reinterpret_cast<SQLCHAR*>(m.data()),
                         static_cast<SQLINTEGER>(m.size()));
}

// Reads forward from the cursor, so a second call does not return the same rows. The buffer holds
// 254 bytes and the terminator; a longer value is cut there, its SQL_SUCCESS_WITH_INFO accepted.
// NULL becomes a null QString, an empty text a non-null one, and a failed column "<hata -1>" for
// SQL_ERROR.
QList<QStringList> OdbcOturumu::Satırlar() {
    QList<QStringList> satırlar;
    SQLSMALLINT sütunlar = 0;
    SQLNumResultCols(deyim, &sütunlar);
    while (SQLFetch(deyim) == SQL_SUCCESS) {
        QStringList satır;
        for (SQLUSMALLINT i = 1; i <= sütunlar; ++i) {
            char tampon[255];
            SQLLEN uzunluk = 0;
            const SQLRETURN r = SQLGetData(deyim, i, SQL_C_CHAR, tampon, sizeof tampon, &uzunluk);
            if (r != SQL_SUCCESS && r != SQL_SUCCESS_WITH_INFO)
                satır << QStringLiteral("<hata %1>").arg(r);
            else if (uzunluk == SQL_NULL_DATA)
                satır << QString();
            else
                satır << QString::fromUtf8(tampon);
        }
        satırlar << satır;
    }
    return satırlar;
}

// The statement is dropped before returning, so its diagnostics are gone; use Çalıştır when they
// are needed.
QList<QStringList> OdbcOturumu::Sorgu(const QString& sql) {
    const SQLRETURN r = Çalıştır(sql);
    QList<QStringList> s;
    if (r == SQL_SUCCESS)
        s = Satırlar();
    Bırak();
    return s;
}

void OdbcOturumu::Bırak() {
    if (deyim != SQL_NULL_HSTMT)
        SQLFreeStmt(deyim, SQL_DROP);
    deyim = SQL_NULL_HSTMT;
}

// SQLError removes each record it returns, so repeated calls advance by themselves and a second
// reading finds none of them. The loop stops after 50 records at the latest.
QList<OdbcKaydı> OdbcOturumu::HataKayıtları(SQLHDBC b, SQLHSTMT d) {
    QList<OdbcKaydı> kayıtlar;
    for (int güvenlik = 0; güvenlik < 50; ++güvenlik) {
        SQLCHAR durum[16] = {};
        SQLINTEGER yerel = 0;
        SQLCHAR ileti[256] = {};
        SQLSMALLINT uzunluk = 0;
        const SQLRETURN r = SQLError(ortam, b, d, durum, &yerel, ileti, sizeof ileti, &uzunluk);
        if (r != SQL_SUCCESS && r != SQL_SUCCESS_WITH_INFO)
            break;
        kayıtlar.append({QString::fromUtf8(reinterpret_cast<char*>(durum)),
                         QString::fromUtf8(reinterpret_cast<char*>(ileti)), yerel});
    }
    return kayıtlar;
}

// SQLGetDiagRec leaves the records in place and picks them by number, starting at 1, so they can
// be read again until the handle's next call.
QList<OdbcKaydı> OdbcOturumu::TanıKayıtları(SQLSMALLINT tür, SQLHANDLE h) {
    QList<OdbcKaydı> kayıtlar;
    for (SQLSMALLINT no = 1; no < 50; ++no) {
        SQLCHAR durum[16] = {};
        SQLINTEGER yerel = 0;
        SQLCHAR ileti[256] = {};
        SQLSMALLINT uzunluk = 0;
        const SQLRETURN r = SQLGetDiagRec(tür, h, no, durum, &yerel, ileti, sizeof ileti, &uzunluk);
        if (r != SQL_SUCCESS && r != SQL_SUCCESS_WITH_INFO)
            break;
        kayıtlar.append({QString::fromUtf8(reinterpret_cast<char*>(durum)),
                         QString::fromUtf8(reinterpret_cast<char*>(ileti)), yerel});
    }
    return kayıtlar;
}

QList<OdbcKaydı> OdbcOturumu::DeyimKayıtları() {
    return odbc2 ? HataKayıtları(bağlantı, deyim) : TanıKayıtları(SQL_HANDLE_STMT, deyim);
}

QList<OdbcKaydı> OdbcOturumu::BağlantıKayıtları() {
    return odbc2 ? HataKayıtları(bağlantı, SQL_NULL_HSTMT)
                 : TanıKayıtları(SQL_HANDLE_DBC, bağlantı);
}

QString KayıtlarMetni(const QList<OdbcKaydı>& kayıtlar) {
    QStringList s;
    for (const auto& k : kayıtlar)
        s << k.durum + QStringLiteral(": ") + k.ileti;
    return s.isEmpty() ? QStringLiteral("(kayıt yok)") : s.join(QStringLiteral(" / "));
}
