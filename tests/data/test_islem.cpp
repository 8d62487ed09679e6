// The scoped transaction on the program's one connection, through the real driver manager and
// our driver, checked behind the driver's back on the encrypted file itself.
#include "degisken_modulu.h"
#include "islem.h"
#include "odbc_modulu.h"
#include "sorgular.h"
#include "test_mesajlar.h"
#include "veri_ortami.h"

#include <QTest>

using namespace DeğişkenModülü;
using namespace VeriOrtamı;

namespace {

bool Çalıştır(const QString& deyim) {
    SorguMetni = deyim;
    if (!SorguÇalıştır())
        return false;
    DeyimiBırak();
    return true;
}

QString Malzemeler() {
    return DoğrudanDeğer(QStringLiteral(
        "SELECT group_concat(MalzemeAdi || '=' || MalzemeFiyati, ';') FROM "
        "(SELECT * FROM MalzemeTablosu ORDER BY MalzemeAdi)"));
}

} // namespace

class TestIslem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void onaylananlarSaklanir();
    void onaylanmayanlarGeriAlinir_data();
    void onaylanmayanlarGeriAlinir();
    void sonraDeyimlerKendiBasinaKaydedilir();

private:
    QTemporaryDir kök_;
};

void TestIslem::initTestCase() {
    QVERIFY(kök_.isValid());
    SonlandırmayıYakala();
    TestVeritabanı::OdbcOrtamınıKur(kök_.filePath("odbc"));
    TestMesajları mesajlar;
    QVERIFY2(YeniVeritabanınaBağlan(kök_.filePath("program")) && mesajlar.sayı() == 0,
             qPrintable(mesajlar.son().metin));
}

void TestIslem::init() {
    Doğrudan(QStringLiteral("DROP TRIGGER IF EXISTS Engel; DELETE FROM MalzemeTablosu;"
                            "INSERT INTO MalzemeTablosu VALUES ('Vida', 5);"));
}

void TestIslem::onaylananlarSaklanir() {
    TestMesajları mesajlar;
    {
        İşlem işlem;
        QVERIFY(işlem.Başladı());
        QVERIFY(Çalıştır(Sorgular::MalzemeEkle(u"Somun", u"2,5")));
        QVERIFY(Çalıştır(Sorgular::MalzemeFiyatıDeğiştir(u"Vida", u"7")));
        QVERIFY(işlem.Onayla());
        QVERIFY(!işlem.Onayla()); // over: a second confirmation does nothing
    }
    QCOMPARE(mesajlar.sayı(), 0);
    QCOMPARE(Malzemeler(), QStringLiteral("Somun=2.5;Vida=7.0"));
}

void TestIslem::onaylanmayanlarGeriAlinir_data() {
    QTest::addColumn<bool>("ikinciBaşarısız");
    QTest::newRow("ikinci deyim başarısız") << true;
    QTest::newRow("kapsamdan onaysız çıkış") << false;
}

// The first statement ran inside the transaction; whether the second fails or the scope is
// simply left, the file holds exactly what it held before.
void TestIslem::onaylanmayanlarGeriAlinir() {
    QFETCH(bool, ikinciBaşarısız);
    if (ikinciBaşarısız)
        Doğrudan(QStringLiteral("CREATE TRIGGER Engel BEFORE UPDATE ON MalzemeTablosu "
                                "BEGIN SELECT RAISE(ABORT, 'engellendi'); END;"));
    const QString önce = Malzemeler();
    TestMesajları mesajlar;
    {
        İşlem işlem;
        QVERIFY(işlem.Başladı());
        QVERIFY(Çalıştır(Sorgular::MalzemeEkle(u"Somun", u"2,5")));
        QCOMPARE(Çalıştır(Sorgular::MalzemeFiyatıDeğiştir(u"Vida", u"7")), !ikinciBaşarısız);
    }
    QCOMPARE(Malzemeler(), önce);
    if (ikinciBaşarısız) {
        QVERIFY(mesajlar.sayı() >= 1);
        QVERIFY2(mesajlar.son().metin.contains(QStringLiteral("engellendi")),
                 qPrintable(mesajlar.son().metin));
    } else {
        QCOMPARE(mesajlar.sayı(), 0);
    }
}

// After a transaction the connection commits every statement on its own again: another
// connection to the file sees the row at once.
void TestIslem::sonraDeyimlerKendiBasinaKaydedilir() {
    {
        İşlem işlem;
        QVERIFY(işlem.Başladı());
    }
    {
        İşlem işlem;
        QVERIFY(Çalıştır(Sorgular::MalzemeEkle(u"Pul", u"1")));
        QVERIFY(işlem.Onayla());
    }
    QVERIFY(Çalıştır(Sorgular::MalzemeEkle(u"Somun", u"2")));
    QCOMPARE(Malzemeler(), QStringLiteral("Pul=1.0;Somun=2.0;Vida=5.0"));
}

QTEST_MAIN(TestIslem)
#include "test_islem.moc"
