// Durability and concurrency through the driver: a second connection waits for a lock instead
// of failing, and a writer killed at any moment leaves the file intact, holding one of the
// states it committed.
#include "odbc_oturumu.h"
#include "sifreli_dosya.h"
#include "test_veritabani.h"
#include "vtb.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include <cstdio>
#include <future>
#include <thread>

namespace {

const QString kParola = QStringLiteral("Dolunaylar");
// Rows changed by every statement of the writer: enough pages that a statement takes a while
// to write, so that the kill often lands in the middle of one.
constexpr int kSatır = 2000;

// The child process: updates all rows of one material through the driver, over and over,
// printing each value once its statement has returned.
int Yazıcı(const QString& dosya) {
    OdbcOturumu o;
    if (o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya, kParola)) != SQL_SUCCESS)
        return 3;
    std::printf("hazır\n");
    std::fflush(stdout);
    for (int i = 1;; ++i) {
        const QString sql = QStringLiteral("UPDATE UrunMalzemeTablosu SET "
                                           "KullanilanMalzemeFiyati = '%1', "
                                           "KullanilanMalzemeMiktari = '%1 Adet %2' WHERE "
                                           "KullanilanMalzemeAdi = 'Vida'")
                                .arg(i)
                                .arg(QString(150, QLatin1Char('a' + i % 26)));
        if (o.Çalıştır(sql) != SQL_SUCCESS)
            return 4;
        o.Bırak();
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}

} // namespace

class SurucuDayaniklilikTesti : public QObject {
    Q_OBJECT

private:
    QTemporaryDir klasör_;
    QString dosya_;

private Q_SLOTS:
    void initTestCase();
    void ikinciBaglantiKilidiBekler();
    void oldurulenYaziciDosyayiBozmaz_data();
    void oldurulenYaziciDosyayiBozmaz();
};

void SurucuDayaniklilikTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
    TestVeritabanı::VeriKaynağınıKaydet();
    dosya_ = klasör_.filePath(QStringLiteral("Orvenda.vtb"));
    TestVeritabanı::Oluştur(dosya_, kParola, true);
    TestVeritabanı::DoğrudanÇalıştır(
        dosya_, kParola,
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "%1) INSERT INTO UrunMalzemeTablosu SELECT '2004-03-05', 'Grup', 'Ürün ' "
                       "|| i, 'Vida', '0 Adet', 0 FROM n;")
            .arg(kSatır));
}

// Another connection holds the write lock for about a second: the driver's statement waits
// for it and then succeeds.
void SurucuDayaniklilikTesti::ikinciBaglantiKilidiBekler() {
    OdbcOturumu o; // connected before the lock is taken: the wait below is the statement's
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    std::promise<void> kilitlendi;
    std::string tutucuHatası;
    std::chrono::steady_clock::time_point bırakıldı{};
    std::thread tutucu([&] {
        AçmaSonucu sonuç;
        sqlite3* db = OrvendaDosyasınıAç(dosya_.toStdString(), kParola.toStdString(), &sonuç);
        if (!db) {
            tutucuHatası = AçmaHatasıMetni(dosya_.toStdString(), sonuç);
            kilitlendi.set_value();
            return;
        }
        char* ileti = nullptr;
        if (sqlite3_exec(db,
                         "BEGIN IMMEDIATE; UPDATE MalzemeTablosu SET MalzemeFiyati = 1 WHERE "
                         "MalzemeAdi = 'Raf Pimi';",
                         nullptr, nullptr, &ileti) != SQLITE_OK)
            tutucuHatası = ileti ? ileti : "?";
        sqlite3_free(ileti);
        kilitlendi.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        bırakıldı = std::chrono::steady_clock::now();
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
    kilitlendi.get_future().wait();
    const SQLRETURN r = o.Çalıştır(QStringLiteral(
        "UPDATE MalzemeTablosu SET MalzemeFiyati = '2,5' WHERE MalzemeAdi = 'Raf Pimi'"));
    const auto bitti = std::chrono::steady_clock::now();
    tutucu.join();
    QVERIFY2(tutucuHatası.empty(), tutucuHatası.c_str());
    QVERIFY2(r == SQL_SUCCESS, qPrintable(KayıtlarMetni(o.DeyimKayıtları())));
    // It waited for the lock: the update finished only after the holder let go.
    QVERIFY(bitti >= bırakıldı);
    o.Bırak();
    QCOMPARE(TestVeritabanı::DoğrudanDeğer(
                 dosya_, kParola,
                 QStringLiteral("SELECT MalzemeFiyati FROM MalzemeTablosu WHERE MalzemeAdi = "
                                "'Raf Pimi'")),
             QStringLiteral("2.5"));
}

void SurucuDayaniklilikTesti::oldurulenYaziciDosyayiBozmaz_data() {
    QTest::addColumn<int>("yazılanSonra"); // kill after this many statements were reported
    QTest::addColumn<int>("bekleme");      // and this many milliseconds more
    const int durumlar[][2] = {{1, 0}, {3, 2}, {5, 7}, {8, 13}, {12, 1}, {16, 21}, {20, 4}};
    for (const auto& d : durumlar)
        QTest::addRow("%d deyim + %d ms", d[0], d[1]) << d[0] << d[1];
}

void SurucuDayaniklilikTesti::oldurulenYaziciDosyayiBozmaz() {
    QFETCH(int, yazılanSonra);
    QFETCH(int, bekleme);
    QProcess yazıcı;
    yazıcı.setProcessChannelMode(QProcess::SeparateChannels);
    yazıcı.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--yazici"), dosya_});
    QVERIFY(yazıcı.waitForStarted());
    int son = 0; // the last value the writer reported as committed
    QByteArray tampon;
    QElapsedTimer süre;
    süre.start();
    while (son < yazılanSonra && süre.elapsed() < 120000) {
        if (!yazıcı.waitForReadyRead(30000))
            break;
        tampon += yazıcı.readAllStandardOutput();
        int satırSonu;
        while ((satırSonu = tampon.indexOf('\n')) >= 0) {
            bool sayı = false;
            const int v = tampon.left(satırSonu).toInt(&sayı);
            if (sayı)
                son = v;
            tampon.remove(0, satırSonu + 1);
        }
    }
    QVERIFY2(son >= yazılanSonra, qPrintable(QString::fromUtf8(yazıcı.readAllStandardError())));
    QThread::msleep(static_cast<unsigned long>(bekleme));
    yazıcı.kill(); // SIGKILL, somewhere inside a statement or between two
    QVERIFY(yazıcı.waitForFinished());
    tampon += yazıcı.readAllStandardOutput();
    for (const QByteArray& s : tampon.split('\n'))
        if (s.toInt() > son)
            son = s.toInt();

    std::string rapor;
    QVERIFY2(BütünlükDenetle(dosya_.toStdString(), kParola.toStdString(), &rapor), rapor.c_str());
    // Every row holds the same value: one statement's state, never half of one.
    const QString durum = TestVeritabanı::DoğrudanDeğer(
        dosya_, kParola,
        QStringLiteral("SELECT count(DISTINCT KullanilanMalzemeFiyati) || '|' || "
                       "count(DISTINCT KullanilanMalzemeMiktari) || '|' || "
                       "min(KullanilanMalzemeFiyati) || '|' || count(*) FROM UrunMalzemeTablosu "
                       "WHERE KullanilanMalzemeAdi = 'Vida'"));
    const QStringList parça = durum.split(QLatin1Char('|'));
    QCOMPARE(parça.value(0), QStringLiteral("1"));
    QCOMPARE(parça.value(1), QStringLiteral("1"));
    QCOMPARE(parça.value(3), QString::number(kSatır));
    const int değer = parça.value(2).toDouble();
    QVERIFY2(değer == son || değer == son + 1,
             qPrintable(QStringLiteral("dosyada %1, son bildirilen %2").arg(değer).arg(son)));
    // And the driver works on the file as before.
    OdbcOturumu o;
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    QCOMPARE(o.Çalıştır(QStringLiteral("UPDATE UrunMalzemeTablosu SET KullanilanMalzemeFiyati = "
                                       "'0' WHERE KullanilanMalzemeAdi = 'Vida'")),
             SQL_SUCCESS);
}

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--yazici") {
        QCoreApplication uygulama(argc, argv);
        return Yazıcı(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication uygulama(argc, argv);
    SurucuDayaniklilikTesti test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_surucu_dayaniklilik.moc"
