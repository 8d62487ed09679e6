// The launcher's work before the program: in an installation folder of its own (driver under
// lib/, kurulum.ini, Orvenda.vtb), the prepared key and driver let the connection through the
// driver manager open the file, whatever kurulum.ini holds; a folder without a database or
// without a driver prepares nothing and keeps nothing waiting; a missing program library ends
// the launcher with 1.
#include "on_hazirlik.h"
#include "odbc_oturumu.h"
#include "vtb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class OnHazirlikTesti : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void baglanir_data();
    void baglanir();
    void eksikKurulum();
    void programKitapligiYok();

private:
    std::unique_ptr<QTemporaryDir> klasör_;
    QString Yol(const QString& ad) const { return klasör_->filePath(ad); }
    void Yaz(const QString& ad, const QByteArray& içerik) {
        QFile f(Yol(ad));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(içerik);
    }
};

void OnHazirlikTesti::init() {
    klasör_ = std::make_unique<QTemporaryDir>();
    QVERIFY(klasör_->isValid());
    QVERIFY(QDir(klasör_->path()).mkpath(QStringLiteral("lib")));
    QVERIFY(
        QFile::copy(QStringLiteral(ORVENDA_SURUCU), Yol(QStringLiteral("lib/libOrvendaOdbc.so"))));
    const QByteArray sürücü = QFile::encodeName(Yol(QStringLiteral("lib/libOrvendaOdbc.so")));
    Yaz(QStringLiteral("odbcinst.ini"),
        "[" ORVENDA_DRIVER_NAME "]\nDriver=" + sürücü + "\nSetup=" + sürücü + "\n");
    qputenv("ODBCSYSINI", QFile::encodeName(klasör_->path()));
    qputenv("ODBCINI", QFile::encodeName(Yol(QStringLiteral("odbc.ini"))));
}

void OnHazirlikTesti::baglanir_data() {
    QTest::addColumn<QByteArray>("kurulum");
    QTest::addColumn<QByteArray>("parola");
    QTest::newRow("kurulum.ini's password")
        << QByteArray("[Veritabani]\nParola = Dolu,na;y}lar ğ\n") << QByteArray("Dolu,na;y}lar ğ");
    QTest::newRow("no kurulum.ini: the default password")
        << QByteArray() << QByteArray(ORVENDA_DEFAULT_PASSWORD);
    QTest::newRow("kurulum.ini names another password")
        << QByteArray("[Veritabani]\nParola=başka\n") << QByteArray("asıl parola");
}

void OnHazirlikTesti::baglanir() {
    QFETCH(QByteArray, kurulum);
    QFETCH(QByteArray, parola);
    if (!kurulum.isEmpty())
        Yaz(QStringLiteral("kurulum.ini"), kurulum);
    const QString dosya = Yol(QStringLiteral("Orvenda.vtb"));
    std::string hata;
    QVERIFY2(VeritabanıOluştur(QFile::encodeName(dosya).toStdString(), parola.toStdString(), true,
                               &hata),
             hata.c_str());

    ÖnHazırlık hazırlık(QFile::encodeName(klasör_->path()).toStdString() + "/");
    hazırlık.ProgramYüklendi();
    hazırlık.AnahtarıBekle();
    hazırlık.AnahtarıBekle(); // a second wait returns at once

    OdbcOturumu oturum;
    const QString dize =
        QStringLiteral("DRIVER={" ORVENDA_DRIVER_NAME "};DBQ={%1};PWD={%2}")
            .arg(dosya, QString::fromUtf8(parola).replace(u'}', QStringLiteral("}}")));
    QCOMPARE(oturum.Bağlan(dize), SQLRETURN(SQL_SUCCESS));
    QVERIFY(!oturum.Sorgu(QStringLiteral("SELECT count(*) FROM MalzemeTablosu")).isEmpty());
}

void OnHazirlikTesti::eksikKurulum() {
    // No database: nothing to derive; no driver: nothing prepared at all. Neither waits.
    {
        ÖnHazırlık hazırlık(QFile::encodeName(klasör_->path()).toStdString() + "/");
        hazırlık.ProgramYüklendi();
        hazırlık.AnahtarıBekle();
    }
    QVERIFY(QFile::remove(Yol(QStringLiteral("lib/libOrvendaOdbc.so"))));
    ÖnHazırlık hazırlık(QFile::encodeName(klasör_->path()).toStdString() + "/");
    hazırlık.AnahtarıBekle();
}

void OnHazirlikTesti::programKitapligiYok() {
    char ad[] = "orvenda";
    char* argv[] = {ad, nullptr};
    QCOMPARE(BaşlatıcıyıÇalıştır(1, argv, "lib/yok/liborvenda.so"), 1);
}

QTEST_GUILESS_MAIN(OnHazirlikTesti)
#include "test_on_hazirlik.moc"
