// The write-ahead log through the driver manager: a half-read SELECT on one connection never
// makes another one's commit wait, and keeps the rows it began with; the log and its index
// beside an open database are owner-only; a database no connection has open is one file again,
// in the rollback journal, with the time its data last changed; a file the opener may only
// read is read as it is; a writer killed beside a reader loses no acknowledged transaction;
// and a file replaced under an open connection is neither mixed with that connection's log nor
// robbed of its own.
#include "odbc_oturumu.h"
#include "test_veritabani.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include <cstdio>
#include <sys/mount.h>
#include <sys/stat.h>

namespace {

const QString kParola = QStringLiteral("Dolunaylar");
constexpr int kSatır = 500;

int Kip(const QString& yol) {
    struct stat bilgi {};
    if (::stat(QFile::encodeName(yol).constData(), &bilgi) != 0)
        return -1;
    return int(bilgi.st_mode & 0777);
}

bool Var(const QString& yol) {
    struct stat bilgi {};
    return ::lstat(QFile::encodeName(yol).constData(), &bilgi) == 0;
}

SQLRETURN OtomatikOnayKoy(OdbcOturumu& o, bool açık) {
    return SQLSetConnectAttr(o.bağlantı, SQL_ATTR_AUTOCOMMIT,
                             reinterpret_cast<SQLPOINTER>(static_cast<uintptr_t>(
                                 açık ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF)),
                             SQL_IS_UINTEGER);
}

// One column of the open statement's current row as text.
QString Değer(SQLHSTMT st, SQLUSMALLINT sütun) {
    char tampon[256] = {};
    SQLLEN uzunluk = 0;
    if (!SQL_SUCCEEDED(SQLGetData(st, sütun, SQL_C_CHAR, tampon, sizeof tampon, &uzunluk)))
        return QStringLiteral("<hata>");
    return uzunluk == SQL_NULL_DATA ? QString() : QString::fromUtf8(tampon);
}

// The child process: keeps a SELECT half-read on one connection and inserts on another, in
// autocommit, printing each row's number once its statement has returned.
int YazarVeOkuyucu(const QString& dosya) {
    OdbcOturumu okuyucu;
    OdbcOturumu yazar;
    if (okuyucu.Bağlan(TestVeritabanı::BağlantıDizesi(dosya, kParola)) != SQL_SUCCESS ||
        yazar.Bağlan(TestVeritabanı::BağlantıDizesi(dosya, kParola)) != SQL_SUCCESS)
        return 3;
    if (okuyucu.Çalıştır(QStringLiteral("SELECT UrunAdi FROM UrunMalzemeTablosu")) != SQL_SUCCESS ||
        SQLFetch(okuyucu.deyim) != SQL_SUCCESS)
        return 4;
    std::printf("hazır\n");
    std::fflush(stdout);
    for (int i = 1;; ++i) {
        const QString sql = QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Yeni %1 %2', "
                                           "'%1')")
                                .arg(i)
                                .arg(QString(300, QLatin1Char('a' + i % 26)));
        if (yazar.Çalıştır(sql) != SQL_SUCCESS)
            return 5;
        yazar.Bırak();
        std::printf("%d\n", i);
        std::fflush(stdout);
        if (i % 50 == 0 && SQLFetch(okuyucu.deyim) != SQL_SUCCESS)
            return 6;
    }
}

} // namespace

class SurucuGunlukTesti : public QObject {
    Q_OBJECT

private:
    QTemporaryDir klasör_;
    QString dosya_;
    int sıra_ = 0;
    QStringList bağlananlar_;

    QString YeniDosya() {
        const QString yol = klasör_.filePath(QStringLiteral("gunluk_%1.vtb").arg(++sıra_));
        TestVeritabanı::Oluştur(yol, kParola);
        TestVeritabanı::DoğrudanÇalıştır(
            yol, kParola,
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < %1) INSERT INTO UrunMalzemeTablosu SELECT '2004-03-05', "
                           "'Grup', 'Ürün ' || i, 'Vida', '1 Adet', 1 FROM n;")
                .arg(kSatır));
        return yol;
    }
    QString Günlük(const QString& sql) const {
        return TestVeritabanı::DoğrudanDeğer(dosya_, kParola, sql);
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void okuyucuYazariBekletmez_data();
    void okuyucuYazariBekletmez();
    void gunlukSahibineOzelVeKapanincaTekDosya();
    void yalnizOkumakDosyayiDegistirmez();
    void saltOkunurDosyaOlduguGibiOkunur();
    void olenYazarOnaylananiKaybetmez_data();
    void olenYazarOnaylananiKaybetmez();
    void yerineKonanDosyaGunlukKarismaz();
    void silinipGeriYuklenenDosyaninGunluguKorunur();
};

void SurucuGunlukTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
    TestVeritabanı::VeriKaynağınıKaydet();
}

void SurucuGunlukTesti::init() {
    dosya_ = YeniDosya();
}

void SurucuGunlukTesti::cleanup() {
    for (const QString& k : std::as_const(bağlananlar_))
        ::umount2(QFile::encodeName(k).constData(), MNT_DETACH);
    bağlananlar_.clear();
}

// A reader that has fetched one row of many, and another connection that changes every row and
// commits (in autocommit and in a manual transaction): the commit goes through at once, the
// reader reads the rest of what it began with, and its next statement sees the change.
void SurucuGunlukTesti::okuyucuYazariBekletmez_data() {
    QTest::addColumn<bool>("elleOnay");
    QTest::addColumn<bool>("odbc2");
    QTest::newRow("otomatik onay, ODBC 2") << false << true;
    QTest::newRow("elle onay, ODBC 3") << true << false;
}

void SurucuGunlukTesti::okuyucuYazariBekletmez() {
    QFETCH(bool, elleOnay);
    QFETCH(bool, odbc2);
    OdbcOturumu okuyucu(odbc2);
    OdbcOturumu yazar(odbc2);
    QCOMPARE(okuyucu.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    QCOMPARE(yazar.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    QCOMPARE(okuyucu.Çalıştır(QStringLiteral("SELECT KullanilanMalzemeFiyati, UrunAdi FROM "
                                             "UrunMalzemeTablosu")),
             SQL_SUCCESS);
    QCOMPARE(SQLFetch(okuyucu.deyim), SQL_SUCCESS);
    QCOMPARE(Değer(okuyucu.deyim, 1), QStringLiteral("1"));

    if (elleOnay)
        QCOMPARE(OtomatikOnayKoy(yazar, false), SQL_SUCCESS);
    const SQLRETURN r = yazar.Çalıştır(
        QStringLiteral("UPDATE UrunMalzemeTablosu SET KullanilanMalzemeFiyati = '2,5' WHERE "
                       "KullanilanMalzemeAdi = 'Vida'"));
    QVERIFY2(r == SQL_SUCCESS, qPrintable(KayıtlarMetni(yazar.DeyimKayıtları())));
    yazar.Bırak();
    if (elleOnay) {
        const SQLRETURN onay = SQLEndTran(SQL_HANDLE_DBC, yazar.bağlantı, SQL_COMMIT);
        QVERIFY2(onay == SQL_SUCCESS, qPrintable(KayıtlarMetni(yazar.BağlantıKayıtları())));
    }
    QCOMPARE(yazar.Sorgu(QStringLiteral("SELECT min(KullanilanMalzemeFiyati) FROM "
                                        "UrunMalzemeTablosu")),
             (QList<QStringList>{{QStringLiteral("2.5")}}));
    if (elleOnay)
        SQLEndTran(SQL_HANDLE_DBC, yazar.bağlantı, SQL_COMMIT);

    // The reader goes on with the rows it began with.
    int satır = 1;
    while (SQLFetch(okuyucu.deyim) == SQL_SUCCESS) {
        ++satır;
        QCOMPARE(Değer(okuyucu.deyim, 1), QStringLiteral("1"));
    }
    QCOMPARE(satır, kSatır);
    okuyucu.Bırak();
    QCOMPARE(okuyucu.Sorgu(QStringLiteral("SELECT max(KullanilanMalzemeFiyati) FROM "
                                          "UrunMalzemeTablosu")),
             (QList<QStringList>{{QStringLiteral("2.5")}}));
}

// The log and its index are made owner-only whatever the umask, the log is encrypted, and both
// are gone once the last connection has closed: the file is then in the rollback journal,
// holding every change.
void SurucuGunlukTesti::gunlukSahibineOzelVeKapanincaTekDosya() {
    const mode_t eski = ::umask(0);
    const auto geriAl = qScopeGuard([&] { ::umask(eski); });
    {
        OdbcOturumu a;
        OdbcOturumu b;
        QCOMPARE(a.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
        QCOMPARE(b.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
        QVERIFY(!Var(dosya_ + "-wal")); // nothing has run yet: the file is as it was
        QCOMPARE(a.Çalıştır(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Vida', 1)")),
                 SQL_SUCCESS);
        a.Bırak();
        QCOMPARE(b.Sorgu(QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu")),
                 (QList<QStringList>{{QStringLiteral("Vida")}}));
        QCOMPARE(Kip(dosya_), 0600);
        QCOMPARE(Kip(dosya_ + "-wal"), 0600);
        QCOMPARE(Kip(dosya_ + "-shm"), 0600);
        // The log is encrypted like the file: the change is in it, its text is not.
        QCOMPARE(a.Çalıştır(QStringLiteral("INSERT INTO MalzemeTablosu VALUES "
                                           "('GizliKalmalıMalzemeAdı', 3)")),
                 SQL_SUCCESS);
        a.Bırak();
        {
            QFile günlük(dosya_ + "-wal");
            QVERIFY(günlük.open(QIODevice::ReadOnly));
            const QByteArray içerik = günlük.readAll();
            QVERIFY(içerik.size() > 4096);
            QVERIFY(!içerik.contains(QByteArrayLiteral("GizliKal")));
            QVERIFY(!içerik.contains(QByteArrayLiteral("MalzemeTablosu")));
        }
        // One of two closes: the other keeps the log.
        a.BağlantıyıKes();
        QVERIFY(Var(dosya_ + "-wal"));
        QCOMPARE(b.Çalıştır(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Civata', 2)")),
                 SQL_SUCCESS);
        b.Bırak();
    }
    QVERIFY(!Var(dosya_ + "-wal"));
    QVERIFY(!Var(dosya_ + "-shm"));
    QVERIFY(!Var(dosya_ + "-journal"));
    QCOMPARE(Günlük(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
    QCOMPARE(Günlük(QStringLiteral("SELECT group_concat(MalzemeAdi) FROM (SELECT MalzemeAdi "
                                   "FROM MalzemeTablosu ORDER BY 1)")),
             QStringLiteral("Civata,GizliKalmalıMalzemeAdı,Vida"));
}

// A connection that only reads leaves the file's time as it was: the daily backup counts a day
// by the time the data last changed, and the change of journal changes none.
void SurucuGunlukTesti::yalnizOkumakDosyayiDegistirmez() {
    const QDateTime önce = QDateTime::currentDateTime().addDays(-3);
    {
        QFile f(dosya_);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(önce, QFileDevice::FileModificationTime));
    }
    {
        OdbcOturumu o;
        QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
        QCOMPARE(o.Sorgu(QStringLiteral("SELECT count(*) FROM UrunMalzemeTablosu")),
                 (QList<QStringList>{{QString::number(kSatır)}}));
        QVERIFY(Var(dosya_ + "-wal"));
    }
    QVERIFY(!Var(dosya_ + "-wal"));
    QCOMPARE(QFileInfo(dosya_).lastModified().toSecsSinceEpoch(), önce.toSecsSinceEpoch());
    // A change is a change.
    {
        OdbcOturumu o;
        QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
        QCOMPARE(o.Çalıştır(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Vida', 1)")),
                 SQL_SUCCESS);
    }
    QCOMPARE(QFileInfo(dosya_).lastModified().date(), QDate::currentDate());
}

// On a disk mounted read-only there is no room for a log beside the file: the file is read in
// the rollback journal it has, and a change is refused with a message that says why.
void SurucuGunlukTesti::saltOkunurDosyaOlduguGibiOkunur() {
    const QString disk = klasör_.filePath(QStringLiteral("salt-okunur"));
    QVERIFY(QDir().mkpath(disk));
    if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=4m,mode=0700") != 0)
        QSKIP("Bu ortamda bir dosya sistemi bağlanamıyor (root ve mount izni gerekir).");
    bağlananlar_ << disk;
    const QString yol = disk + QStringLiteral("/Orvenda.vtb");
    QVERIFY(QFile::copy(dosya_, yol));
    QVERIFY(::mount(nullptr, QFile::encodeName(disk).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                    nullptr) == 0);

    OdbcOturumu o;
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(yol, kParola)), SQL_SUCCESS);
    QCOMPARE(o.Sorgu(QStringLiteral("SELECT count(*) FROM UrunMalzemeTablosu")),
             (QList<QStringList>{{QString::number(kSatır)}}));
    QCOMPARE(o.Çalıştır(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Vida', 1)")),
             SQL_ERROR);
    const QString metin = KayıtlarMetni(o.DeyimKayıtları());
    QVERIFY2(metin.contains(QStringLiteral("salt okunur")), qPrintable(metin));
    o.Bırak();
    QVERIFY(!Var(yol + "-wal"));
    QVERIFY(!Var(yol + "-shm"));
}

// A writer killed at any moment while a reader on another connection of its process holds a
// half-read SELECT: the log is left beside the file, the next opener recovers it, and every
// row whose statement had returned is there (at most the one in flight besides). Closed, the
// file is one file again and intact.
void SurucuGunlukTesti::olenYazarOnaylananiKaybetmez_data() {
    QTest::addColumn<int>("yazılanSonra");
    QTest::addColumn<int>("bekleme");
    const int durumlar[][2] = {{1, 0}, {7, 3}, {40, 1}, {120, 5}};
    for (const auto& d : durumlar)
        QTest::addRow("%d satır + %d ms", d[0], d[1]) << d[0] << d[1];
}

void SurucuGunlukTesti::olenYazarOnaylananiKaybetmez() {
    QFETCH(int, yazılanSonra);
    QFETCH(int, bekleme);
    QProcess süreç;
    süreç.setProcessChannelMode(QProcess::SeparateChannels);
    süreç.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--yazar"), dosya_});
    QVERIFY(süreç.waitForStarted());
    int son = 0;
    QByteArray tampon;
    QElapsedTimer süre;
    süre.start();
    while (son < yazılanSonra && süre.elapsed() < 120000) {
        if (!süreç.waitForReadyRead(30000))
            break;
        tampon += süreç.readAllStandardOutput();
        int satırSonu;
        while ((satırSonu = tampon.indexOf('\n')) >= 0) {
            bool sayı = false;
            const int v = tampon.left(satırSonu).toInt(&sayı);
            if (sayı)
                son = v;
            tampon.remove(0, satırSonu + 1);
        }
    }
    QVERIFY2(son >= yazılanSonra, qPrintable(QString::fromUtf8(süreç.readAllStandardError())));
    QThread::msleep(static_cast<unsigned long>(bekleme));
    süreç.kill();
    QVERIFY(süreç.waitForFinished());
    tampon += süreç.readAllStandardOutput();
    for (const QByteArray& s : tampon.split('\n'))
        if (s.toInt() > son)
            son = s.toInt();
    QVERIFY(Var(dosya_ + "-wal"));

    {
        OdbcOturumu o;
        QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
        const QList<QStringList> sayı =
            o.Sorgu(QStringLiteral("SELECT count(*), max(MalzemeFiyati) FROM MalzemeTablosu"));
        QCOMPARE(sayı.size(), 1);
        const int satır = sayı.value(0).value(0).toInt();
        QVERIFY2(
            satır == son || satır == son + 1,
            qPrintable(QStringLiteral("dosyada %1 satır, son bildirilen %2").arg(satır).arg(son)));
        QCOMPARE(sayı.value(0).value(1).toInt(), satır);
    }
    QVERIFY(!Var(dosya_ + "-wal"));
    QVERIFY(!Var(dosya_ + "-shm"));
    QCOMPARE(Günlük(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    QCOMPARE(Günlük(QStringLiteral("SELECT count(*) FROM UrunMalzemeTablosu")),
             QString::number(kSatır));
}

// Another database renamed over the file of an open connection (by hand, or a restore): the
// connection refuses its next statement (08S01), and when it closes it writes its log into
// the file it had and removes that log, so that nothing of it is replayed into the new file.
void SurucuGunlukTesti::yerineKonanDosyaGunlukKarismaz() {
    OdbcOturumu o;
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(
            o.Çalıştır(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Eski %1', %1)").arg(i)),
            SQL_SUCCESS);
        o.Bırak();
    }
    QVERIFY(Var(dosya_ + "-wal"));
    const QString yeni = klasör_.filePath(QStringLiteral("yerine.vtb"));
    TestVeritabanı::Oluştur(yeni, kParola);
    TestVeritabanı::DoğrudanÇalıştır(
        yeni, kParola, QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Yeni', 1)"));
    QVERIFY(std::rename(QFile::encodeName(yeni).constData(),
                        QFile::encodeName(dosya_).constData()) == 0);
    QCOMPARE(o.Çalıştır(QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu")), SQL_ERROR);
    QCOMPARE(o.TanıKayıtları(SQL_HANDLE_STMT, o.deyim).value(0).durum, QStringLiteral("08S01"));
    o.BağlantıyıKes();
    QVERIFY(!Var(dosya_ + "-wal"));
    QVERIFY(!Var(dosya_ + "-shm"));
    QCOMPARE(Günlük(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    QCOMPARE(Günlük(QStringLiteral("SELECT group_concat(MalzemeAdi) FROM MalzemeTablosu")),
             QStringLiteral("Yeni"));
}

// The file deleted under an open connection and restored (its leftovers removed first, as
// the program's restore does), and a new connection writing to the restored file: when the old
// connection closes, the log and index beside the name are the new connection's, and stay.
void SurucuGunlukTesti::silinipGeriYuklenenDosyaninGunluguKorunur() {
    OdbcOturumu eski;
    QCOMPARE(eski.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    QCOMPARE(eski.Çalıştır(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Eski', 1)")),
             SQL_SUCCESS);
    eski.Bırak();
    for (const char* ek : {"", "-wal", "-shm"})
        QVERIFY(QFile::remove(dosya_ + ek));
    const QString yedek = klasör_.filePath(QStringLiteral("yedek.vtb"));
    TestVeritabanı::Oluştur(yedek, kParola);
    QVERIFY(QFile::copy(yedek, dosya_));

    OdbcOturumu yeni;
    QCOMPARE(yeni.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    QCOMPARE(yeni.Çalıştır(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Yeni', 1)")),
             SQL_SUCCESS);
    yeni.Bırak();
    eski.BağlantıyıKes();
    QVERIFY(Var(dosya_ + "-wal"));
    QVERIFY(Var(dosya_ + "-shm"));
    // The new connection goes on, and a third one sees what it wrote.
    QCOMPARE(yeni.Çalıştır(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Yeni 2', 2)")),
             SQL_SUCCESS);
    yeni.Bırak();
    {
        OdbcOturumu üçüncü;
        QCOMPARE(üçüncü.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
        QCOMPARE(üçüncü.Sorgu(QStringLiteral("SELECT count(*) FROM MalzemeTablosu")),
                 (QList<QStringList>{{QStringLiteral("2")}}));
    }
    yeni.BağlantıyıKes();
    QVERIFY(!Var(dosya_ + "-wal"));
    QCOMPARE(Günlük(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    QCOMPARE(Günlük(QStringLiteral("SELECT group_concat(MalzemeAdi) FROM (SELECT MalzemeAdi "
                                   "FROM MalzemeTablosu ORDER BY 1)")),
             QStringLiteral("Yeni,Yeni 2"));
}

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--yazar") {
        QCoreApplication uygulama(argc, argv);
        return YazarVeOkuyucu(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication uygulama(argc, argv);
    SurucuGunlukTesti test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_surucu_gunluk.moc"
