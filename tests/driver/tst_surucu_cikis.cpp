// A client that exits while its other threads are in the middle of writes: run several times,
// it always ends with its own exit code, never with a crash in the libraries' exit-time
// clean-up, also when it set OpenSSL up before loading the driver; and the file it wrote stays
// whole.
#include "test_veritabani.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kParola = QStringLiteral("Dolunaylar");

} // namespace

class SurucuCikisTesti : public QObject {
    Q_OBJECT

private:
    QTemporaryDir klasör_;
    QString dosya_;

private Q_SLOTS:
    void initTestCase();
    void yazarkenCikis_data();
    void yazarkenCikis();
};

void SurucuCikisTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
    dosya_ = klasör_.filePath(QStringLiteral("cikis.vtb"));
    TestVeritabanı::Oluştur(dosya_, kParola);
}

void SurucuCikisTesti::yazarkenCikis_data() {
    QTest::addColumn<QString>("kip");
    QTest::newRow("sürücü OpenSSL'i kurar") << QString();
    QTest::newRow("istemci OpenSSL'i önce kurar") << QStringLiteral("openssl-once");
}

void SurucuCikisTesti::yazarkenCikis() {
    QFETCH(QString, kip);
    for (int çalıştırma = 1; çalıştırma <= 6; ++çalıştırma) {
        QProcess p;
        QStringList argümanlar{dosya_, QStringLiteral("4")};
        if (!kip.isEmpty())
            argümanlar << kip;
        p.start(QStringLiteral(ORVENDA_TEST_YAZARKEN_CIKIS), argümanlar);
        QVERIFY(p.waitForStarted());
        QVERIFY2(p.waitForFinished(120000), "the client did not end");
        const QString hata = QString::fromUtf8(p.readAllStandardError());
        const QString ne = QStringLiteral("run %1: ").arg(çalıştırma) + hata.left(2000);
        QVERIFY2(p.exitStatus() == QProcess::NormalExit, qPrintable(ne));
        QVERIFY2(p.exitCode() == 0, qPrintable(ne));
        QVERIFY2(!hata.contains(QStringLiteral("SEGV")) &&
                     !hata.contains(QStringLiteral("AddressSanitizer")) &&
                     !hata.contains(QStringLiteral("runtime error")),
                 qPrintable(ne));
    }
    QCOMPARE(TestVeritabanı::DoğrudanDeğer(dosya_, kParola, QStringLiteral("PRAGMA integrity_check")),
             QStringLiteral("ok"));
    QVERIFY(TestVeritabanı::DoğrudanDeğer(dosya_, kParola,
                                          QStringLiteral("SELECT count(*) FROM MalzemeTablosu"))
                .toInt() >= 20);
}

QTEST_GUILESS_MAIN(SurucuCikisTesti)
#include "tst_surucu_cikis.moc"
