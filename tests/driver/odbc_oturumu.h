// A small client of the driver manager for the driver's tests: one environment, one
// connection, one statement at a time, every value read as text through a 255-byte buffer,
// the way the program reads. Everything goes through libodbc.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <sql.h>
#include <sqlext.h>

struct OdbcKaydı {
    QString durum;
    QString ileti;
    int yerelKod = 0;
};

class OdbcOturumu {
public:
    // odbc2: the environment is allocated with SQLAllocEnv and errors are read with SQLError
    // (as the program does); otherwise SQLAllocHandle with SQL_OV_ODBC3.
    explicit OdbcOturumu(bool odbc2 = true);
    ~OdbcOturumu();
    OdbcOturumu(const OdbcOturumu&) = delete;
    OdbcOturumu& operator=(const OdbcOturumu&) = delete;

    // SQLDriverConnect with no window and completion mode 1.
    SQLRETURN Bağlan(const QString& dize);
    void BağlantıyıKes();

    // Allocates a statement and runs `sql` with SQLExecDirect; the statement stays open for
    // reading (or for its errors) until the next call or Bırak().
    SQLRETURN Çalıştır(const QString& sql);
    // The remaining rows of the open statement, each value read with SQLGetData into a
    // 255-byte buffer; NULL gives a null QString.
    QList<QStringList> Satırlar();
    // Runs and reads; an empty list when the statement fails.
    QList<QStringList> Sorgu(const QString& sql);
    void Bırak();

    // The pending records, read until SQL_NO_DATA: with SQLError in ODBC 2 mode, else
    // SQLGetDiagRec.
    QList<OdbcKaydı> DeyimKayıtları();
    QList<OdbcKaydı> BağlantıKayıtları();
    // Always with SQLGetDiagRec, record by record.
    QList<OdbcKaydı> TanıKayıtları(SQLSMALLINT tür, SQLHANDLE h);
    // Always with SQLError.
    QList<OdbcKaydı> HataKayıtları(SQLHDBC bağlantı, SQLHSTMT deyim);

    SQLHENV ortam = SQL_NULL_HENV;
    SQLHDBC bağlantı = SQL_NULL_HDBC;
    SQLHSTMT deyim = SQL_NULL_HSTMT;
    bool odbc2;
};

// "SQLSTATE: message" of every record, for failure messages.
QString KayıtlarMetni(const QList<OdbcKaydı>& kayıtlar);
