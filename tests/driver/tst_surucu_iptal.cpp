// Stopping a running statement through the driver manager: SQLCancel from another thread and
// the query timeout stop a long statement (HY008, HYT00), in its execution or in a fetch, and
// the connection goes on working, its transaction too; a cancel with nothing running stops
// nothing later.
#include "odbc_oturumu.h"
#include "test_veritabani.h"

#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Saat = std::chrono::steady_clock;

const QString kParola = QStringLiteral("Dolunaylar");
constexpr int kSatır = 300000;

// A statement of the program's dialect that takes long over kSatır rows: every row is
// compared with 400 names under the Turkish collation, none of which it holds. With `ilkVar`
// the first row of the table matches, so that the execution ends at once and the long work
// comes in the next fetch.
QByteArray UzunKoşul(bool ilkVar) {
    QByteArray s = ilkVar ? "UrunAdi = 'Ürün 1'" : "UrunAdi = 'yok'";
    for (int i = 1; i < 400; ++i)
        s += (i % 2 ? " OR KullanilanMalzemeAdi = 'yok " : " OR UrunAdi = 'yok ") +
             QByteArray::number(i) + "'";
    return s;
}

QByteArray UzunSorgu(bool ilkVar) {
    return "SELECT UrunAdi FROM UrunMalzemeTablosu WHERE " + UzunKoşul(ilkVar);
}

SQLRETURN Çalıştır(SQLHSTMT st, const QByteArray& sql) {
    return SQLExecDirect(st, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.constData())),
                         SQLINTEGER(sql.size()));
}

double Saniye(Saat::duration d) {
    return std::chrono::duration<double>(d).count();
}

} // namespace

class SurucuIptalTesti : public QObject {
    Q_OBJECT

private:
    QTemporaryDir klasör_;
    QString dosya_;
    OdbcOturumu* o_ = nullptr; // ODBC 3

    SQLHSTMT YeniDeyim() {
        o_->Bırak();
        SQLAllocHandle(SQL_HANDLE_STMT, o_->bağlantı, &o_->deyim);
        return o_->deyim;
    }
    QString İlkDurum(SQLHSTMT st) {
        const auto k = o_->TanıKayıtları(SQL_HANDLE_STMT, st);
        return k.isEmpty() ? QString() : k[0].durum + QStringLiteral(": ") + k[0].ileti;
    }
    // The connection still answers: a short statement on the same handle (closed first, as an
    // application does after an error) and a new one.
    void BağlantıÇalışır(SQLHSTMT st) {
        QCOMPARE(SQLFreeStmt(st, SQL_CLOSE), SQL_SUCCESS);
        QCOMPARE(Çalıştır(st, "SELECT Count(MalzemeAdi) AS KayitSayisi FROM MalzemeTablosu"),
                 SQL_SUCCESS);
        QCOMPARE(SQLFetch(st), SQL_SUCCESS);
        char t[32];
        SQLLEN n = 0;
        QCOMPARE(SQLGetData(st, 1, SQL_C_CHAR, t, sizeof t, &n), SQL_SUCCESS);
        QCOMPARE(QByteArray(t), QByteArray("2"));
        SQLFreeStmt(st, SQL_CLOSE);
        QCOMPARE(o_->Sorgu(QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu ORDER BY "
                                          "MalzemeAdi ASC"))
                     .size(),
                 2);
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void sorguSuresiCalistirmayiDurdurur();
    void sorguSuresiGetirmeyiDurdurur();
    void iptalCalistirmayiDurdurur_data();
    void iptalCalistirmayiDurdurur();
    void bostaIptalSonrakiniDurdurmaz();
    void durdurulanDeyimIslemiBozmaz();
    void durdurulanYazmaIslemiSoyler();
    void iptalSonradanGelenleriUnutur();
};

void SurucuIptalTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
    TestVeritabanı::VeriKaynağınıKaydet();
    dosya_ = klasör_.filePath(QStringLiteral("iptal.vtb"));
    TestVeritabanı::Oluştur(dosya_, kParola);
    TestVeritabanı::DoğrudanÇalıştır(
        dosya_, kParola,
        QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Vida', 1), ('Çivi', 2);"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "%1) INSERT INTO UrunMalzemeTablosu SELECT '2004-01-01', 'Grup ' || (i % "
                       "300), 'Ürün ' || i, 'Malzeme ' || (i % 5000), '1 Adet', i * 0.5 FROM n;")
            .arg(kSatır));
    o_ = new OdbcOturumu(false);
    QCOMPARE(o_->Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
}

void SurucuIptalTesti::cleanupTestCase() {
    delete o_;
}

// A timeout of 1 s stops a statement whose execution takes far longer: HYT00 naming the
// timeout, after about that second, and the connection goes on.
void SurucuIptalTesti::sorguSuresiCalistirmayiDurdurur() {
    SQLHSTMT st = YeniDeyim();
    QCOMPARE(SQLSetStmtAttr(st, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(1), 0),
             SQL_SUCCESS);
    const auto baş = Saat::now();
    QCOMPARE(Çalıştır(st, UzunSorgu(false)), SQL_ERROR);
    const double geçen = Saniye(Saat::now() - baş);
    const QString k = İlkDurum(st);
    QVERIFY2(k.startsWith(QStringLiteral("HYT00")) && k.contains(QStringLiteral("1 saniye")),
             qPrintable(k));
    QVERIFY2(geçen >= 0.9 && geçen < 5, qPrintable(QString::number(geçen)));
    BağlantıÇalışır(st);
}

// The timeout is for each call: the execution finds the first row at once, the next fetch is
// stopped, and the cursor is closed (no later fetch ends the list as if it were whole).
void SurucuIptalTesti::sorguSuresiGetirmeyiDurdurur() {
    SQLHSTMT st = YeniDeyim();
    SQLSetStmtAttr(st, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(1), 0);
    QCOMPARE(Çalıştır(st, UzunSorgu(true)), SQL_SUCCESS);
    QCOMPARE(SQLFetch(st), SQL_SUCCESS);
    char ad[64];
    SQLLEN n = 0;
    QCOMPARE(SQLGetData(st, 1, SQL_C_CHAR, ad, sizeof ad, &n), SQL_SUCCESS);
    QCOMPARE(QString::fromUtf8(ad), QStringLiteral("Ürün 1"));
    const auto baş = Saat::now();
    QCOMPARE(SQLFetch(st), SQL_ERROR);
    QVERIFY2(İlkDurum(st).startsWith(QStringLiteral("HYT00")), qPrintable(İlkDurum(st)));
    QVERIFY(Saniye(Saat::now() - baş) < 5);
    QCOMPARE(SQLFetch(st), SQL_ERROR);
    QVERIFY2(İlkDurum(st).startsWith(QStringLiteral("24000")), qPrintable(İlkDurum(st)));
    // Without a timeout the same statement would go on: the attribute is kept per statement.
    SQLULEN süre = 0;
    SQLGetStmtAttr(st, SQL_ATTR_QUERY_TIMEOUT, &süre, 0, nullptr);
    QCOMPARE(süre, SQLULEN(1));
    BağlantıÇalışır(st);
}

// SQLCancel from another thread returns at once and the running call fails with HY008, in the
// execution and in a fetch; the statement runs again afterwards.
void SurucuIptalTesti::iptalCalistirmayiDurdurur_data() {
    QTest::addColumn<bool>("getirmede");
    QTest::newRow("çalıştırmada") << false;
    QTest::newRow("getirmede") << true;
}

void SurucuIptalTesti::iptalCalistirmayiDurdurur() {
    QFETCH(bool, getirmede);
    SQLHSTMT st = YeniDeyim();
    if (getirmede) {
        QCOMPARE(Çalıştır(st, UzunSorgu(true)), SQL_SUCCESS);
        QCOMPARE(SQLFetch(st), SQL_SUCCESS);
    }
    std::promise<void> başladı;
    auto iş = std::async(std::launch::async, [&] {
        başladı.set_value();
        return getirmede ? SQLFetch(st) : Çalıştır(st, UzunSorgu(false));
    });
    başladı.get_future().wait();
    std::this_thread::sleep_for(300ms);
    QVERIFY2(iş.wait_for(0s) == std::future_status::timeout, "the statement ended by itself");
    const auto baş = Saat::now();
    QCOMPARE(SQLCancel(st), SQL_SUCCESS);
    QVERIFY(Saniye(Saat::now() - baş) < 0.5); // the cancel does not wait for the call
    QCOMPARE(iş.wait_for(3s), std::future_status::ready);
    QCOMPARE(iş.get(), SQL_ERROR);
    const QString k = İlkDurum(st);
    QVERIFY2(k.startsWith(QStringLiteral("HY008")), qPrintable(k));
    BağlantıÇalışır(st);
}

// A cancel while nothing runs stops nothing: it closes the cursor (the driver manager takes
// the statement as closed) and the next statement of the handle runs whole.
void SurucuIptalTesti::bostaIptalSonrakiniDurdurmaz() {
    SQLHSTMT st = YeniDeyim();
    QCOMPARE(SQLCancel(st), SQL_SUCCESS);
    const QByteArray iki = "SELECT MalzemeAdi FROM MalzemeTablosu WHERE MalzemeAdi = 'Vida' OR "
                           "MalzemeAdi = 'Çivi'";
    QCOMPARE(Çalıştır(st, iki), SQL_SUCCESS);
    QCOMPARE(SQLFetch(st), SQL_SUCCESS);
    QCOMPARE(SQLCancel(st), SQL_SUCCESS);
    QCOMPARE(Çalıştır(st, iki), SQL_SUCCESS);
    QCOMPARE(SQLFetch(st), SQL_SUCCESS);
    QCOMPARE(SQLFetch(st), SQL_SUCCESS);
    QCOMPARE(SQLFetch(st), SQL_NO_DATA);
}

// A stopped read inside a manual-commit transaction leaves the transaction as it was: what it
// wrote before is committed with it.
void SurucuIptalTesti::durdurulanDeyimIslemiBozmaz() {
    o_->Bırak();
    QCOMPARE(SQLSetConnectAttr(o_->bağlantı, SQL_ATTR_AUTOCOMMIT,
                               reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0),
             SQL_SUCCESS);
    SQLHSTMT st = YeniDeyim();
    QCOMPARE(Çalıştır(st, "INSERT INTO MalzemeTablosu VALUES ('Somun', 3)"), SQL_SUCCESS);
    SQLSetStmtAttr(st, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(1), 0);
    QCOMPARE(Çalıştır(st, UzunSorgu(false)), SQL_ERROR);
    QVERIFY2(İlkDurum(st).startsWith(QStringLiteral("HYT00")), qPrintable(İlkDurum(st)));
    QCOMPARE(SQLEndTran(SQL_HANDLE_DBC, o_->bağlantı, SQL_COMMIT), SQL_SUCCESS);
    SQLSetConnectAttr(o_->bağlantı, SQL_ATTR_AUTOCOMMIT,
                      reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    o_->Bırak();
    QCOMPARE(TestVeritabanı::DoğrudanDeğer(
                 dosya_, kParola,
                 QStringLiteral("SELECT count(*) FROM MalzemeTablosu WHERE MalzemeAdi = 'Somun'")),
             QStringLiteral("1"));
    TestVeritabanı::DoğrudanÇalıştır(dosya_, kParola,
                                     QStringLiteral("DELETE FROM MalzemeTablosu WHERE MalzemeAdi = "
                                                    "'Somun'"));
}

// A stopped change inside a manual-commit transaction: the store takes back the whole
// transaction, and the message says so; nothing of it is committed afterwards.
void SurucuIptalTesti::durdurulanYazmaIslemiSoyler() {
    o_->Bırak();
    SQLSetConnectAttr(o_->bağlantı, SQL_ATTR_AUTOCOMMIT,
                      reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    SQLHSTMT st = YeniDeyim();
    QCOMPARE(Çalıştır(st, "INSERT INTO MalzemeTablosu VALUES ('Pul', 4)"), SQL_SUCCESS);
    SQLSetStmtAttr(st, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(1), 0);
    QCOMPARE(Çalıştır(st, "UPDATE UrunMalzemeTablosu SET KullanilanMalzemeFiyati = '1' WHERE " +
                              UzunKoşul(false)),
             SQL_ERROR);
    const QString k = İlkDurum(st);
    QVERIFY2(k.startsWith(QStringLiteral("HYT00")) && k.contains(QStringLiteral("geri alındı")),
             qPrintable(k));
    QCOMPARE(SQLEndTran(SQL_HANDLE_DBC, o_->bağlantı, SQL_COMMIT), SQL_SUCCESS);
    SQLSetConnectAttr(o_->bağlantı, SQL_ATTR_AUTOCOMMIT,
                      reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    o_->Bırak();
    QCOMPARE(TestVeritabanı::DoğrudanDeğer(
                 dosya_, kParola,
                 QStringLiteral("SELECT count(*) FROM MalzemeTablosu WHERE MalzemeAdi = 'Pul'")),
             QStringLiteral("0"));
    // With autocommit on only the stopped statement is undone, and nothing is said of a
    // transaction.
    st = YeniDeyim();
    SQLSetStmtAttr(st, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(1), 0);
    QCOMPARE(Çalıştır(st, "UPDATE UrunMalzemeTablosu SET KullanilanMalzemeFiyati = '1' WHERE " +
                              UzunKoşul(false)),
             SQL_ERROR);
    QVERIFY2(!İlkDurum(st).contains(QStringLiteral("geri alındı")), qPrintable(İlkDurum(st)));
}

// A cancel while values are being given at execution time ends that sequence: the next
// execution asks for every value again and stores only what it was given then.
void SurucuIptalTesti::iptalSonradanGelenleriUnutur() {
    SQLHSTMT st = YeniDeyim();
    char sql[] = "INSERT INTO MalzemeTablosu VALUES (?, 9)";
    QCOMPARE(SQLPrepare(st, reinterpret_cast<SQLCHAR*>(sql), SQL_NTS), SQL_SUCCESS);
    SQLLEN sonra = SQL_DATA_AT_EXEC;
    int işaret = 1;
    SQLBindParameter(st, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 255, 0, &işaret, 0, &sonra);
    SQLPOINTER hangisi = nullptr;
    QCOMPARE(SQLExecute(st), SQL_NEED_DATA);
    QCOMPARE(SQLParamData(st, &hangisi), SQL_NEED_DATA);
    char eski[] = "Yarım";
    QCOMPARE(SQLPutData(st, eski, SQL_NTS), SQL_SUCCESS);
    QCOMPARE(SQLCancel(st), SQL_SUCCESS);
    QCOMPARE(SQLExecute(st), SQL_NEED_DATA);
    QCOMPARE(SQLParamData(st, &hangisi), SQL_NEED_DATA);
    char yeni[] = "Rondela";
    QCOMPARE(SQLPutData(st, yeni, SQL_NTS), SQL_SUCCESS);
    QCOMPARE(SQLParamData(st, &hangisi), SQL_SUCCESS);
    o_->Bırak();
    QCOMPARE(TestVeritabanı::DoğrudanDeğer(
                 dosya_, kParola,
                 QStringLiteral("SELECT group_concat(MalzemeAdi) FROM MalzemeTablosu WHERE "
                                "MalzemeFiyati = 9")),
             QStringLiteral("Rondela"));
    TestVeritabanı::DoğrudanÇalıştır(
        dosya_, kParola, QStringLiteral("DELETE FROM MalzemeTablosu WHERE MalzemeFiyati = 9"));
}

QTEST_GUILESS_MAIN(SurucuIptalTesti)
#include "tst_surucu_iptal.moc"
