// The private PostgreSQL server of the server tests: it starts in its temporary folder, takes
// the test role's password and refuses a wrong one, listens on no TCP port, runs as an
// unprivileged user and is gone once its holder is.
#include "pg_sunucusu.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <libpq-fe.h>

#include <memory>
#include <unistd.h>

namespace {

// A connection as the test role with `parola`; CONNECTION_OK or the refusal.
ConnStatusType Bağlan(const PgSunucusu& s, const QString& parola, bool* parolaKullanıldı) {
    // Named locals hold the bytes because the two pointer arrays below only borrow them;
    // `toUtf8().constData()` written straight into an array would dangle before libpq reads it.
    const QByteArray soket = s.SoketKlasörü().toUtf8(), port = QByteArray::number(s.Port()),
                     vt = s.Veritabanı().toUtf8(), kullanıcı = s.Kullanıcı().toUtf8(),
                     p = parola.toUtf8();
    // Keys and values pair up by index and both arrays end in nullptr. A host that begins with a
    // slash is taken by libpq as a socket folder, not a name to resolve.
    const char* anahtarlar[] = {"host", "port", "dbname", "user", "password", nullptr};
    const char* değerler[] = {soket.constData(),     port.constData(), vt.constData(),
                              kullanıcı.constData(), p.constData(),    nullptr};
    // Blocks until the login has succeeded or failed; the final 0 makes libpq take the database
    // name literally.
    PGconn* b = PQconnectdbParams(anahtarlar, değerler, 0);
    // The status and the password flag have to be read before PQfinish, which frees the connection
    // and is needed for a failed one too.
    const ConnStatusType durum = PQstatus(b);
    *parolaKullanıldı = PQconnectionUsedPassword(b) != 0;
    PQfinish(b);
    return durum;
}

} // namespace

class TstPgSunucusu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void baslarVeDurur();
    void parolaDenetlenir_data();
    void parolaDenetlenir();
    void sahibiGidinceDurur();
    void cleanupTestCase() { ortak_.reset(); }

private:
    // Filled by the first row of parolaDenetlenir and shared by its later rows; the other tests
    // start servers of their own.
    std::unique_ptr<PgSunucusu> ortak_;
};

void TstPgSunucusu::initTestCase() {
    // An empty reason means the server can be started. Skipping here skips every test of the
    // class.
    const QString neden = PgSunucusu::NedenBaşlatılamaz();
    if (!neden.isEmpty())
        QSKIP(qPrintable(neden));
}

void TstPgSunucusu::baslarVeDurur() {
    PgSunucusu s;
    QString hata;
    QVERIFY2(s.Başlat(&hata), qPrintable(hata));
    QVERIFY(s.Çalışıyor());
    // Counted in bytes, since a Unix socket address on Linux holds 108: 89 for the folder, 10 for
    // "/.s.PGSQL." and 5 for the longest port make 104, plus the terminator.
    QVERIFY(s.SoketKlasörü().toUtf8().size() < 90);
    const QString soket = s.SoketKlasörü() + "/.s.PGSQL." + QString::number(s.Port());
    QVERIFY(QFileInfo::exists(soket));

    QString değer;
    QVERIFY2(s.YöneticiOlarak("SHOW listen_addresses", &hata, &değer), qPrintable(hata));
    QCOMPARE(değer, QString());
    QVERIFY2(s.YöneticiOlarak("SHOW data_directory", &hata, &değer), qPrintable(hata));
    QVERIFY(değer.startsWith(QFileInfo(s.SoketKlasörü()).path()));
    // Never root: the data folder belongs to the user the server runs as.
    QVERIFY(QFileInfo(değer).ownerId() != 0);
    // PostgreSQL refuses to run as root, so only a root test run may find another owner here.
    QVERIFY(QFileInfo(değer).ownerId() == ::geteuid() || ::geteuid() == 0);
    QVERIFY2(s.YöneticiOlarak("SELECT count(*) FROM pg_collation WHERE collprovider = 'i'", &hata,
                              &değer),
             qPrintable(hata));
    QVERIFY2(değer.toInt() > 0, "the server has no ICU collations");

    s.Durdur();
    QVERIFY(!s.Çalışıyor());
    QVERIFY(!QFileInfo::exists(soket));
    bool kullanıldı = false;
    QCOMPARE(Bağlan(s, s.Parola(), &kullanıldı), CONNECTION_BAD);
    // A second stop, and the destructor's after it, must do no harm.
    s.Durdur();
}

void TstPgSunucusu::parolaDenetlenir_data() {
    QTest::addColumn<QString>("parola");
    QTest::addColumn<bool>("kabul");
    // Taken from a temporary that is never started, so the password has to be the same for every
    // instance.
    QTest::newRow("doğru") << PgSunucusu().Parola() << true;
    QTest::newRow("yanlış") << QStringLiteral("Yanlış") << false;
    QTest::newRow("boş") << QString() << false;
    QTest::newRow("büyük harfle") << PgSunucusu().Parola().toUpper() << false;
}

void TstPgSunucusu::parolaDenetlenir() {
    QFETCH(QString, parola);
    QFETCH(bool, kabul);
    QString hata;
    if (!ortak_) {
        ortak_ = std::make_unique<PgSunucusu>();
        QVERIFY2(ortak_->Başlat(&hata), qPrintable(hata));
    }
    const PgSunucusu& s = *ortak_;
    bool kullanıldı = false;
    QCOMPARE(Bağlan(s, parola, &kullanıldı) == CONNECTION_OK, kabul);
    // A refusal alone could have another cause; the flag shows that the server really asked for
    // the password, and for the accepted row that it did not let the role in without one.
    if (!parola.isEmpty())
        QVERIFY(kullanıldı);
}

void TstPgSunucusu::sahibiGidinceDurur() {
    QString soket;
    qint64 süreç = 0;
    {
        // The inner block ends the holder's life without a call to Durdur, so the destructor alone
        // has to stop the server.
        PgSunucusu s;
        QString hata;
        QVERIFY2(s.Başlat(&hata), qPrintable(hata));
        soket = s.SoketKlasörü();
        QString değer;
        QVERIFY2(s.YöneticiOlarak("SELECT pg_postmaster_start_time() IS NOT NULL", &hata, &değer),
                 qPrintable(hata));
        // The first line of this file is the server's process number. It is read while the server
        // runs, because a shutdown removes the file.
        QFile pid(QFileInfo(soket).path() + "/veri/postmaster.pid");
        QVERIFY(pid.open(QIODevice::ReadOnly));
        süreç = pid.readLine().trimmed().toLongLong();
        QVERIFY(süreç > 0);
    }
    QVERIFY(!QFileInfo::exists(soket));
    // Gone, or a zombie left for a container's init to reap.
    QFile durum(QStringLiteral("/proc/%1/stat").arg(süreç));
    if (durum.open(QIODevice::ReadOnly)) {
        const QByteArray satır = durum.readAll();
        // The process name stands in parentheses and may itself contain one, so the last is
        // searched. In "4711 (postgres) Z 1" it is at 14 and the state letter at 16.
        const qsizetype kapanış = satır.lastIndexOf(')');
        QVERIFY(kapanış > 0);
        QCOMPARE(satır.mid(kapanış + 2, 1), QByteArray("Z"));
    }
}

QTEST_GUILESS_MAIN(TstPgSunucusu)
#include "tst_pg_sunucusu.moc"
