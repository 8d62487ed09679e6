// Manual-commit transactions through the driver manager: autocommit stays the default, a
// commit makes the changes visible to others, a rollback leaves the file byte for byte as it
// was, and the connection reports what it does.
#include "odbc_oturumu.h"
#include "test_veritabani.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Files are created with this password, and the same value has to go into the connection string
// and into each direct access of a test.
const QString kParola = QStringLiteral("Dolunaylar");

// Hashes the whole file with SHA-256 and returns an empty array when it cannot be opened. Two
// failed reads would therefore compare equal, so a caller has to check that the first digest is
// not empty.
QByteArray Özet(const QString& yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The attribute is an integer that travels in the pointer argument itself. Going through uintptr_t
// widens it to pointer size first, and SQL_IS_UINTEGER says that the argument is a value and not
// an address.
SQLRETURN OtomatikOnayKoy(OdbcOturumu& o, bool açık) {
    return SQLSetConnectAttr(o.bağlantı, SQL_ATTR_AUTOCOMMIT,
                             reinterpret_cast<SQLPOINTER>(static_cast<uintptr_t>(
                                 açık ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF)),
                             SQL_IS_UINTEGER);
}

SQLUINTEGER BağlantıÖzniteliği(OdbcOturumu& o, SQLINTEGER öznitelik) {
    // The return code of the call below is not looked at. A call that fails without writing leaves
    // 12345, which equals none of the autocommit or isolation constants the tests compare with, so
    // the failure shows as a mismatch.
    SQLUINTEGER v = 12345;
    SQLGetConnectAttr(o.bağlantı, öznitelik, &v, sizeof v, nullptr);
    return v;
}

} // namespace

// Each test, and each data row of a test, gets a new file from init() and opens its own
// connections to it. Nothing but the directory and the counter carries over, so the tests do not
// depend on their order.
class SurucuIslemTesti : public QObject {
    Q_OBJECT

private:
    QTemporaryDir klasör_;
    QString dosya_;
    int sıra_ = 0;

    // Works from the path and the password, not from the session under test, so changes which that
    // session has not committed are missing from the count. The tests use this as their view from
    // outside. The count comes back as text, hence comparisons with "2" and not 2.
    QString Sayı() {
        return TestVeritabanı::DoğrudanDeğer(dosya_, kParola,
                                             QStringLiteral("SELECT count(*) FROM MalzemeTablosu"));
    }
    // The result is kept before Bırak lets go of the statement, so no cursor of a finished
    // statement is left when a test goes on to commit or count. Codes other than the two below,
    // SQL_NO_DATA included, count as failure.
    bool Çalıştır(OdbcOturumu& o, const QString& sql) {
        const SQLRETURN r = o.Çalıştır(sql);
        o.Bırak();
        return r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO;
    }

private Q_SLOTS:
    void initTestCase();
    void init();

    void otomatikOnayVarsayilan_data();
    void otomatikOnayVarsayilan();
    void onayGorunurYapar();
    void geriAlmaDosyayiAynenBirakir_data();
    void geriAlmaDosyayiAynenBirakir();
    void otomatikOnayAcmakOnaylar();
    void acikIslemleBaglantiKesilmez();
    void bilgiDogruyuSoyler();
    void yalitimDuzeyi();
    void islemYokkenBitirmek();
};

// A failed check here makes QTest skip the test functions. The directory is therefore checked
// first, before its path is handed on.
void SurucuIslemTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
    TestVeritabanı::VeriKaynağınıKaydet();
}

// QTest calls this before each test function and each data row. The counter is raised first,
// giving islem_1.vtb, islem_2.vtb and so on. The one row inserted here is the base of the counts
// in the tests: 1 at the start, 2 after one more insert.
void SurucuIslemTesti::init() {
    dosya_ = klasör_.filePath(QStringLiteral("islem_%1.vtb").arg(++sıra_));
    TestVeritabanı::Oluştur(dosya_, kParola);
    TestVeritabanı::DoğrudanÇalıştır(dosya_, kParola,
                                     QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Vida', 0.5)"));
}

// Both interfaces start in autocommit: a change is in the file as soon as it has run.
void SurucuIslemTesti::otomatikOnayVarsayilan_data() {
    QTest::addColumn<bool>("odbc2");
    QTest::newRow("odbc2") << true;
    QTest::newRow("odbc3") << false;
}

void SurucuIslemTesti::otomatikOnayVarsayilan() {
    QFETCH(bool, odbc2);
    OdbcOturumu o(odbc2);
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    QCOMPARE(BağlantıÖzniteliği(o, SQL_ATTR_AUTOCOMMIT), SQLUINTEGER(SQL_AUTOCOMMIT_ON));
    // No commit call follows, yet the count must go from 1 to 2. The price is a quoted text with a
    // decimal comma, a form the driver takes in a literal.
    QVERIFY(Çalıştır(o, QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Çivi', '1,5')")));
    QCOMPARE(Sayı(), QStringLiteral("2"));
}

void SurucuIslemTesti::onayGorunurYapar() {
    OdbcOturumu o(false);
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    // The second connection is opened before the first one changes anything, so the test shows
    // what an already open connection sees, not just a new one.
    OdbcOturumu başka(false);
    QCOMPARE(başka.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    QCOMPARE(OtomatikOnayKoy(o, false), SQL_SUCCESS);
    QCOMPARE(BağlantıÖzniteliği(o, SQL_ATTR_AUTOCOMMIT), SQLUINTEGER(SQL_AUTOCOMMIT_OFF));
    QVERIFY(Çalıştır(o, QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Çivi', '1,5')")));
    QVERIFY(Çalıştır(o, QStringLiteral("UPDATE MalzemeTablosu SET MalzemeFiyati = '2,25' "
                                       "WHERE MalzemeAdi = 'Vida'")));
    // The connection sees its own changes, another one does not yet.
    QCOMPARE(o.Sorgu(QStringLiteral("SELECT Count(MalzemeAdi) AS N FROM MalzemeTablosu")).value(0),
             QStringList{QStringLiteral("2")});
    // This read runs while the other connection holds its uncommitted insert and update. It has to
    // succeed and give the old count, so an open writer must not block a reader either.
    QCOMPARE(başka.Sorgu(QStringLiteral("SELECT Count(MalzemeAdi) AS N FROM MalzemeTablosu"))
                 .value(0),
             QStringList{QStringLiteral("1")});
    QCOMPARE(SQLEndTran(SQL_HANDLE_DBC, o.bağlantı, SQL_COMMIT), SQL_SUCCESS);
    QCOMPARE(Sayı(), QStringLiteral("2"));
    // The price written as '2,25' was stored as a number and reads back with a decimal point.
    QCOMPARE(başka.Sorgu(QStringLiteral("SELECT MalzemeFiyati FROM MalzemeTablosu WHERE "
                                        "MalzemeAdi = 'Vida'"))
                 .value(0),
             QStringList{QStringLiteral("2.25")});
    // Still manual: the next change waits for the next commit.
    QVERIFY(Çalıştır(o, QStringLiteral("DELETE FROM MalzemeTablosu")));
    QCOMPARE(Sayı(), QStringLiteral("2"));
    // The second commit goes through SQLTransact, the ODBC 2 call, so both ways of committing are
    // covered on one connection.
    QCOMPARE(SQLTransact(o.ortam, o.bağlantı, SQL_COMMIT), SQL_SUCCESS);
    QCOMPARE(Sayı(), QStringLiteral("0"));
}

// A rollback, through either call and after any mix of changes, leaves every byte of the
// file as it was; an open cursor does not stop it.
void SurucuIslemTesti::geriAlmaDosyayiAynenBirakir_data() {
    QTest::addColumn<bool>("odbc2");
    QTest::addColumn<bool>("imleçAçık");
    QTest::newRow("a-SQLEndTran") << false << false;
    // The odbc2 flag chooses both the kind of session and the call that ends the transaction: true
    // goes with SQLTransact, false with SQLEndTran.
    QTest::newRow("b-SQLTransact") << true << false;
    QTest::newRow("c-imlec") << false << true;
}

void SurucuIslemTesti::geriAlmaDosyayiAynenBirakir() {
    QFETCH(bool, odbc2);
    QFETCH(bool, imleçAçık);
    OdbcOturumu o(odbc2);
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    // The file as the connection works on it: its first statement has moved it to the
    // write-ahead log.
    QCOMPARE(o.Sorgu(QStringLiteral("SELECT count(*) FROM MalzemeTablosu")),
             (QList<QStringList>{{QStringLiteral("1")}}));
    // The digest has to be taken after the query above, which itself may alter the file, and
    // before the first change.
    const QByteArray önce = Özet(dosya_);
    // Without this check, a file that could not be read both times would pass the comparison at
    // the end.
    QVERIFY(!önce.isEmpty());
    QCOMPARE(OtomatikOnayKoy(o, false), SQL_SUCCESS);
    // The first arg() fills both %1 markers and the second fills %2, so i = 7 gives 'Malzeme 7
    // xxx…' with the price '7,5'. With 200 letters in each row, the 300 rows come to over 60,000
    // characters, far more than a single page.
    for (int i = 0; i < 300; ++i)
        QVERIFY(Çalıştır(o, QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Malzeme %1 %2', "
                                           "'%1,5')")
                                .arg(i)
                                .arg(QString(200, QLatin1Char('x')))));
    // With no WHERE this touches 301 rows, the 300 new ones and Vida. The DELETE after it removes
    // the row that was there before, so the rollback has to undo an insert, an update and a
    // delete.
    QVERIFY(Çalıştır(o, QStringLiteral("UPDATE MalzemeTablosu SET MalzemeFiyati = 9")));
    QVERIFY(Çalıştır(o, QStringLiteral("DELETE FROM MalzemeTablosu WHERE MalzemeAdi = 'Vida'")));
    if (imleçAçık) {
        // Calls the session directly instead of the helper of this class, because the helper would
        // release the statement and with it the cursor that has to stay open across the rollback.
        QCOMPARE(o.Çalıştır(QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu")), SQL_SUCCESS);
        QCOMPARE(SQLFetch(o.deyim), SQL_SUCCESS);
    }
    const SQLRETURN r = odbc2 ? SQLTransact(o.ortam, o.bağlantı, SQL_ROLLBACK)
                              : SQLEndTran(SQL_HANDLE_DBC, o.bağlantı, SQL_ROLLBACK);
    QCOMPARE(r, SQL_SUCCESS);
    if (imleçAçık) // the rollback closed the cursor
        QCOMPARE(SQLFetch(o.deyim), SQL_ERROR);
    o.Bırak();
    QCOMPARE(Özet(dosya_), önce);
    // SQLite names its rollback journal after the database with this ending; none may remain
    // beside the file.
    QVERIFY(!QFile::exists(dosya_ + QStringLiteral("-journal")));
    QCOMPARE(o.Sorgu(QStringLiteral("SELECT MalzemeAdi, MalzemeFiyati FROM MalzemeTablosu")),
             (QList<QStringList>{{QStringLiteral("Vida"), QStringLiteral("0.5")}}));
}

void SurucuIslemTesti::otomatikOnayAcmakOnaylar() {
    OdbcOturumu o(false);
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    QCOMPARE(OtomatikOnayKoy(o, false), SQL_SUCCESS);
    QVERIFY(Çalıştır(o, QStringLiteral("DELETE FROM MalzemeTablosu")));
    QCOMPARE(Sayı(), QStringLiteral("1"));
    // Switching autocommit back on takes the place of the commit: the count goes from 1 to 0 with
    // no SQLEndTran.
    QCOMPARE(OtomatikOnayKoy(o, true), SQL_SUCCESS);
    QCOMPARE(Sayı(), QStringLiteral("0"));
    QVERIFY(Çalıştır(o, QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Çivi', '1,5')")));
    QCOMPARE(Sayı(), QStringLiteral("1"));
}

// Disconnecting with an open transaction is refused (25000) and the transaction stays; after
// a rollback the connection closes.
void SurucuIslemTesti::acikIslemleBaglantiKesilmez() {
    OdbcOturumu o(false);
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    QCOMPARE(OtomatikOnayKoy(o, false), SQL_SUCCESS);
    QVERIFY(Çalıştır(o, QStringLiteral("DELETE FROM MalzemeTablosu")));
    QCOMPARE(SQLDisconnect(o.bağlantı), SQL_ERROR);
    // The records are read right after the refused call, since the next call on the same handle
    // replaces them. value(0) gives an empty record when there is none, so the comparison fails
    // cleanly.
    const auto kayıtlar = o.TanıKayıtları(SQL_HANDLE_DBC, o.bağlantı);
    QCOMPARE(kayıtlar.value(0).durum, QStringLiteral("25000"));
    QVERIFY2(kayıtlar.value(0).ileti.contains(QStringLiteral("işlem")), qPrintable(kayıtlar.value(0).ileti));
    QCOMPARE(SQLEndTran(SQL_HANDLE_DBC, o.bağlantı, SQL_ROLLBACK), SQL_SUCCESS);
    QCOMPARE(SQLDisconnect(o.bağlantı), SQL_SUCCESS);
    // The row is still there, so neither the refused disconnect nor the final one committed the
    // DELETE.
    QCOMPARE(Sayı(), QStringLiteral("1"));
}

void SurucuIslemTesti::bilgiDogruyuSoyler() {
    OdbcOturumu o(false);
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    SQLUSMALLINT yetenek = 0;
    QCOMPARE(SQLGetInfo(o.bağlantı, SQL_TXN_CAPABLE, &yetenek, sizeof yetenek, nullptr),
             SQL_SUCCESS);
    QVERIFY(yetenek != SQL_TC_NONE);
    // Both start at 0 because the two calls below are not checked. An unwritten zero fails the
    // comparisons that follow.
    SQLUINTEGER varsayılan = 0, seçenekler = 0;
    SQLGetInfo(o.bağlantı, SQL_DEFAULT_TXN_ISOLATION, &varsayılan, sizeof varsayılan, nullptr);
    SQLGetInfo(o.bağlantı, SQL_TXN_ISOLATION_OPTION, &seçenekler, sizeof seçenekler, nullptr);
    QCOMPARE(varsayılan, SQLUINTEGER(SQL_TXN_READ_COMMITTED));
    QVERIFY(seçenekler & SQL_TXN_SERIALIZABLE);
    // The options are a bit mask, with READ COMMITTED as 2 and SERIALIZABLE as 8. The default must
    // be one of the levels offered, and also the level in force on a connection where none was
    // set.
    QVERIFY(seçenekler & varsayılan);
    QCOMPARE(BağlantıÖzniteliği(o, SQL_ATTR_TXN_ISOLATION), varsayılan);
    SQLUSMALLINT var = SQL_FALSE;
    SQLGetFunctions(o.bağlantı, SQL_API_SQLENDTRAN, &var);
    QCOMPARE(var, SQLUSMALLINT(SQL_TRUE));
}

// Under SERIALIZABLE a transaction begins with the first read (what it read cannot change
// under it); the level changes only between transactions.
void SurucuIslemTesti::yalitimDuzeyi() {
    OdbcOturumu o(false);
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    QCOMPARE(SQLSetConnectAttr(o.bağlantı, SQL_ATTR_TXN_ISOLATION,
                               reinterpret_cast<SQLPOINTER>(SQL_TXN_SERIALIZABLE), 0),
             SQL_SUCCESS);
    QCOMPARE(BağlantıÖzniteliği(o, SQL_ATTR_TXN_ISOLATION), SQLUINTEGER(SQL_TXN_SERIALIZABLE));
    // A level the driver does not offer as such is answered with a warning instead of an error,
    // and the level read back afterwards is SERIALIZABLE.
    QCOMPARE(SQLSetConnectAttr(o.bağlantı, SQL_ATTR_TXN_ISOLATION,
                               reinterpret_cast<SQLPOINTER>(SQL_TXN_REPEATABLE_READ), 0),
             SQL_SUCCESS_WITH_INFO);
    QCOMPARE(BağlantıÖzniteliği(o, SQL_ATTR_TXN_ISOLATION), SQLUINTEGER(SQL_TXN_SERIALIZABLE));
    // Manual commit is needed for the next step: in autocommit the transaction of the SELECT would
    // not stay open after it.
    QCOMPARE(OtomatikOnayKoy(o, false), SQL_SUCCESS);
    QCOMPARE(o.Sorgu(QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu")).size(), 1);
    // The transaction is open: the level cannot change now.
    QCOMPARE(SQLSetConnectAttr(o.bağlantı, SQL_ATTR_TXN_ISOLATION,
                               reinterpret_cast<SQLPOINTER>(SQL_TXN_READ_COMMITTED), 0),
             SQL_ERROR);
    QCOMPARE(o.TanıKayıtları(SQL_HANDLE_DBC, o.bağlantı).value(0).durum, QStringLiteral("HY011"));
    // The transaction has only read, yet it must be ended before the level can change.
    QCOMPARE(SQLEndTran(SQL_HANDLE_DBC, o.bağlantı, SQL_COMMIT), SQL_SUCCESS);
    QCOMPARE(SQLSetConnectAttr(o.bağlantı, SQL_ATTR_TXN_ISOLATION,
                               reinterpret_cast<SQLPOINTER>(SQL_TXN_READ_COMMITTED), 0),
             SQL_SUCCESS);
}

// Ending when nothing is open succeeds and changes nothing; the environment ends all.
void SurucuIslemTesti::islemYokkenBitirmek() {
    OdbcOturumu o(false);
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    QCOMPARE(SQLEndTran(SQL_HANDLE_DBC, o.bağlantı, SQL_COMMIT), SQL_SUCCESS);
    QCOMPARE(SQLEndTran(SQL_HANDLE_DBC, o.bağlantı, SQL_ROLLBACK), SQL_SUCCESS);
    // Given the environment handle, the call covers the connections under it. The same form with
    // SQL_ROLLBACK below undoes the DELETE, so the count is 1 again.
    QCOMPARE(SQLEndTran(SQL_HANDLE_ENV, o.ortam, SQL_COMMIT), SQL_SUCCESS);
    QCOMPARE(OtomatikOnayKoy(o, false), SQL_SUCCESS);
    QVERIFY(Çalıştır(o, QStringLiteral("DELETE FROM MalzemeTablosu")));
    QCOMPARE(SQLEndTran(SQL_HANDLE_ENV, o.ortam, SQL_ROLLBACK), SQL_SUCCESS);
    QCOMPARE(Sayı(), QStringLiteral("1"));
    QCOMPARE(Çalıştır(o, QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu")), true);
}

QTEST_GUILESS_MAIN(SurucuIslemTesti)
#include "tst_surucu_islem.moc"
