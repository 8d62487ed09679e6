// The file steps with the write-ahead log: a program killed in the middle of its run leaves its
// last changes in the log beside the database, and the next start (with or without the daily
// compaction, and after a kill at any point of that compaction and copy-back) recovers them into
// the database and the backup; a copy-back never replaces a database that another program has
// open; and a log left beside a database that is gone is never replayed into the file restored
// in its place.
#include "degisken_modulu.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "test_mesajlar.h"
#include "veri_ortami.h"

#include <QDateTime>
#include <QFile>
#include <QTest>

#include <csignal>
#include <memory>
#include <sql.h>
#include <sqlext.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace VeriOrtamı;
using namespace DeğişkenModülü;

namespace {

void DeğişmeAyarla(const QString& yol, const QDateTime& zaman) {
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(zaman, QFileDevice::FileModificationTime));
}

QDateTime GünÖnce(int gün) {
    return QDateTime::currentDateTime().addDays(-gün);
}

QStringList Dosyalar(const QString& klasör) {
    QStringList l = QDir(klasör).entryList(QDir::Files | QDir::Hidden | QDir::System);
    l.sort();
    return l;
}

// Waits for the child `çocuk` to be killed, for two minutes at most (then it is killed here and
// the answer is false).
bool ÖldürüldüMü(pid_t çocuk) {
    int durum = 0;
    for (int i = 0; i < 1200; ++i) {
        const pid_t biten = ::waitpid(çocuk, &durum, WNOHANG);
        if (biten == çocuk)
            return WIFSIGNALED(durum) && WTERMSIG(durum) == SIGKILL;
        if (biten < 0)
            return false;
        ::usleep(100000);
    }
    ::kill(çocuk, SIGKILL);
    ::waitpid(çocuk, &durum, 0);
    return false;
}

bool Var(const QString& yol) {
    struct stat bilgi {};
    return ::lstat(QFile::encodeName(yol).constData(), &bilgi) == 0;
}

ino_t Düğüm(const QString& yol) {
    struct stat bilgi {};
    return ::stat(QFile::encodeName(yol).constData(), &bilgi) == 0 ? bilgi.st_ino : 0;
}

void Oluştur(const QString& yol, const QString& ad, int satır = 0) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    TestVeritabanı::Oluştur(yol, Parola, true);
    TestVeritabanı::DoğrudanÇalıştır(
        yol, Parola,
        "INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES ('İŞARET', " + SqliteMetni(ad) +
            ");"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            QString::number(satır) +
            ") INSERT INTO UrunMalzemeTablosu SELECT '2026-01-01', 'Grup', 'Ürün ' || i, "
            "'Malzeme ' || i, printf('%.100d', i), i FROM n WHERE " +
            QString::number(satır) + " > 0;");
}

// The names of the products of the group SON in `yol`, in order, joined by commas.
QString Sonlar(const QString& yol) {
    return TestVeritabanı::DoğrudanDeğer(yol, Parola,
                                         "SELECT group_concat(UrunAdi) FROM (SELECT UrunAdi FROM "
                                         "UrunTablosu WHERE UrunGrubu = 'SON' ORDER BY 1)");
}

// Another program beside this one: its own environment and connection to the database.
struct BaşkaProgram {
    SQLHENV ortam = SQL_NULL_HENV;
    SQLHDBC bağlantı = SQL_NULL_HDBC;

    BaşkaProgram() {
        SQLAllocEnv(&ortam);
        SQLAllocConnect(ortam, &bağlantı);
    }
    ~BaşkaProgram() {
        SQLDisconnect(bağlantı);
        SQLFreeConnect(bağlantı);
        SQLFreeEnv(ortam);
    }
    bool Bağlan() {
        // The program removes its data source when it closes; another program keeps its own.
        // Registering it here also drops the driver manager's cached look-ups of it.
        TestVeritabanı::VeriKaynağınıKaydet(QStringLiteral("Orvenda"));
        QByteArray d = TestVeritabanı::BağlantıDizesi(Veritabanı(), Parola).toUtf8();
        SQLSMALLINT uzunluk = 0;
        return SQLDriverConnect(bağlantı, nullptr, reinterpret_cast<SQLCHAR*>(d.data()),
                                SQLSMALLINT(d.size()), nullptr, 0, &uzunluk,
                                SQL_DRIVER_COMPLETE) == SQL_SUCCESS;
    }
    SQLRETURN Çalıştır(const QString& sql) {
        SQLHSTMT st = SQL_NULL_HSTMT;
        SQLAllocStmt(bağlantı, &st);
        QByteArray m = sql.toUtf8();
        const SQLRETURN r =
            SQLExecDirect(st, reinterpret_cast<SQLCHAR*>(m.data()), SQLINTEGER(m.size()));
        SQLFreeStmt(st, SQL_DROP);
        return r;
    }
};

} // namespace

class TestDosyaAdimlariGunluk : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void oldurulenCalismaKaybolmaz_data();
    void oldurulenCalismaKaybolmaz();
    void gunlukluSikistirmaKesintisi_data();
    void gunlukluSikistirmaKesintisi();
    void acikBaglantininUstuneKopyalanmaz();
    void yokOlanDosyaninGunluguUygulanmaz();

private:
    bool Başlat();
    // Runs the start in a child process that writes `adlar` as products of the group SON and
    // is killed, before it closes anything; true when the kill came.
    bool ÇalışırkenÖldür(const QStringList& adlar);
    // Runs the start in a child process stopped dead at the point `nokta`.
    bool NoktadaÖldür(const QString& nokta);
    QString Yedek() const { return yedekKlasörü_ + "Orvenda.ydk"; }

    QTemporaryDir odbc_;
    std::unique_ptr<QTemporaryDir> kök_;
    QString programKlasörü_;
    QString veriKlasörü_;
    QString yedekKlasörü_;
    QByteArray eskiVeriKlasörü_;
};

void TestDosyaAdimlariGunluk::initTestCase() {
    QVERIFY(odbc_.isValid());
    SonlandırmayıYakala();
    TestVeritabanı::OdbcOrtamınıKur(odbc_.path());
    eskiVeriKlasörü_ = qgetenv("XDG_DATA_HOME");
}

void TestDosyaAdimlariGunluk::init() {
    kök_ = std::make_unique<QTemporaryDir>();
    QVERIFY(kök_->isValid());
    programKlasörü_ = kök_->filePath("Program");
    QVERIFY(QDir().mkpath(programKlasörü_));
    ProgramKlasörünüAyarla(programKlasörü_);
    veriKlasörü_ = kök_->filePath("Veri");
    QVERIFY(QDir().mkpath(veriKlasörü_));
    qputenv("XDG_DATA_HOME", QFile::encodeName(veriKlasörü_));
    yedekKlasörü_ = veriKlasörü_ + "/Belsora/Vtb Yedekleri/";
    Ortam::AyarlarKonumunuAyarla(kök_->filePath("Ayarlar"));
    Ortam::BugünüAyarla({});
}

void TestDosyaAdimlariGunluk::cleanup() {
    qputenv("XDG_DATA_HOME", eskiVeriKlasörü_);
    Ortam::AyarlarKonumunuAyarla({});
    Ortam::BugünüAyarla({});
    kök_.reset();
}

bool TestDosyaAdimlariGunluk::Başlat() {
    const bool hazır = VeritabanınıHazırla();
    if (hazır)
        VeritabanıBağlantısınıKapat();
    return hazır;
}

bool TestDosyaAdimlariGunluk::ÇalışırkenÖldür(const QStringList& adlar) {
    const pid_t çocuk = ::fork();
    if (çocuk < 0)
        return false;
    if (çocuk == 0) {
        TestMesajları yanıtlayıcı; // a box in the child is answered, never left open
        try {
            if (VeritabanınıHazırla()) {
                for (const QString& ad : adlar) {
                    SorguMetni = "INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES ('SON', " +
                                 SqliteMetni(ad) + ")";
                    if (!SorguÇalıştır())
                        ::_exit(3);
                    SQLFreeStmt(DeyimTutamacı, SQL_DROP);
                }
                ::kill(::getpid(), SIGKILL);
            }
        } catch (...) {
        }
        ::_exit(2);
    }
    return ÖldürüldüMü(çocuk);
}

bool TestDosyaAdimlariGunluk::NoktadaÖldür(const QString& nokta) {
    const pid_t çocuk = ::fork();
    if (çocuk < 0)
        return false;
    if (çocuk == 0) {
        TestMesajları yanıtlayıcı;
        qputenv("ORVENDA_KESME_NOKTASI", nokta.toUtf8());
        try {
            Başlat();
        } catch (...) {
        }
        ::_exit(0);
    }
    return ÖldürüldüMü(çocuk);
}

// The program killed after three changes: they are in the log beside the database, and the
// next start puts them into the database, also into the backup when it compacts (on the next
// day); afterwards the database is one file again.
void TestDosyaAdimlariGunluk::oldurulenCalismaKaybolmaz_data() {
    QTest::addColumn<bool>("ertesiGün");
    QTest::newRow("aynı gün, sıkıştırmasız") << false;
    QTest::newRow("ertesi gün, sıkıştırmayla") << true;
}

void TestDosyaAdimlariGunluk::oldurulenCalismaKaybolmaz() {
    QFETCH(bool, ertesiGün);
    TestMesajları mesajlar;
    Oluştur(Veritabanı(), "Dünkü", 300);
    DeğişmeAyarla(Veritabanı(), GünÖnce(1));
    QVERIFY(Başlat()); // today's compaction and copy-back
    const QByteArray öncekiYedek = [&] {
        QFile f(Yedek());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    QVERIFY(ÇalışırkenÖldür({"Bir", "İki", "Üç"}));
    QVERIFY(Var(Veritabanı() + "-wal"));
    QVERIFY(QFileInfo(Veritabanı() + "-wal").size() > 0);

    if (ertesiGün)
        Ortam::BugünüAyarla([] { return QDate::currentDate().addDays(1); });
    QVERIFY(Başlat());
    QCOMPARE(mesajlar.sayı(), 0);
    QCOMPARE(Dosyalar(programKlasörü_), QStringList{"Orvenda.vtb"});
    QCOMPARE(Sonlar(Veritabanı()), QStringLiteral("Bir,Üç,İki"));
    QCOMPARE(TestVeritabanı::DoğrudanDeğer(Veritabanı(), Parola, "PRAGMA journal_mode"),
             QStringLiteral("delete"));
    if (ertesiGün) {
        QCOMPARE(Sonlar(Yedek()), QStringLiteral("Bir,Üç,İki"));
    } else {
        QFile f(Yedek());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), öncekiYedek);
    }
    QCOMPARE(TestVeritabanı::DoğrudanDeğer(Veritabanı(), Parola, "PRAGMA integrity_check"),
             QStringLiteral("ok"));
}

// A run killed with its changes in the log, then the next day's start killed at each point of
// the compaction and copy-back: the start after that still finds every change, and leaves the
// database and the backup holding them, with nothing beside them.
void TestDosyaAdimlariGunluk::gunlukluSikistirmaKesintisi_data() {
    QTest::addColumn<QString>("nokta");
    QTest::newRow("sıkıştırma: geçici dosya açıldı") << "sikistirma-gecici";
    QTest::newRow("sıkıştırma: aktarım sürerken") << "sikistirma-aktarim";
    QTest::newRow("sıkıştırma: kopya bitti, yerine konmadan") << "kopya-yerine-konmadan";
    QTest::newRow("yeni yedek yerine konmadan") << "yedek-yerine-konmadan";
    QTest::newRow("geri kopya: geçici dosya açıldı") << "kopya-gecici";
    QTest::newRow("geri kopya: yazılırken") << "kopya-yazarken";
    QTest::newRow("geri kopya: yerine konmadan") << "geri-kopya-yerine-konmadan";
}

void TestDosyaAdimlariGunluk::gunlukluSikistirmaKesintisi() {
    QFETCH(QString, nokta);
    Oluştur(Veritabanı(), "Dünkü", 3000);
    DeğişmeAyarla(Veritabanı(), GünÖnce(1));
    Oluştur(Yedek(), "Önceki yedek");
    DeğişmeAyarla(Yedek(), GünÖnce(2));
    Ortam::BugünüAyarla([] { return QDate::currentDate().addDays(-1); });
    QVERIFY(ÇalışırkenÖldür({"Günlükteki"}));
    QVERIFY(Var(Veritabanı() + "-wal"));

    Ortam::BugünüAyarla([] { return QDate::currentDate().addDays(1); });
    QVERIFY2(NoktadaÖldür(nokta), "kesme noktasına varılmadı");

    TestMesajları mesajlar;
    QVERIFY(Başlat());
    QCOMPARE(mesajlar.sayı(), 0);
    QCOMPARE(Dosyalar(programKlasörü_), QStringList{"Orvenda.vtb"});
    QCOMPARE(Dosyalar(yedekKlasörü_), QStringList{"Orvenda.ydk"});
    QCOMPARE(Sonlar(Veritabanı()), QStringLiteral("Günlükteki"));
    QCOMPARE(Sonlar(Yedek()), QStringLiteral("Günlükteki"));
    QCOMPARE(TestVeritabanı::DoğrudanDeğer(Veritabanı(), Parola, "PRAGMA integrity_check"),
             QStringLiteral("ok"));
}

// Another program has the database open when the day's compaction runs: the backup is made
// from everything committed, but the compacted copy is not put over the database, so the other
// program goes on with its file (no 08S01) and what it writes afterwards is kept.
void TestDosyaAdimlariGunluk::acikBaglantininUstuneKopyalanmaz() {
    Oluştur(Veritabanı(), "Dünkü", 300);
    DeğişmeAyarla(Veritabanı(), GünÖnce(1));
    Oluştur(Yedek(), "Önceki yedek");
    DeğişmeAyarla(Yedek(), GünÖnce(2));
    BaşkaProgram başka;
    QVERIFY(başka.Bağlan());
    QCOMPARE(başka.Çalıştır("INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES ('SON', "
                            "'Öncesinde')"),
             SQL_SUCCESS);
    const ino_t düğüm = Düğüm(Veritabanı());

    // The other program's change is of today: the compaction is due at tomorrow's first start.
    Ortam::BugünüAyarla([] { return QDate::currentDate().addDays(1); });
    TestMesajları mesajlar;
    QVERIFY(Başlat());
    QCOMPARE(mesajlar.sayı(), 0);
    QCOMPARE(Sonlar(Yedek()), QStringLiteral("Öncesinde"));
    QCOMPARE(Düğüm(Veritabanı()), düğüm);
    QCOMPARE(başka.Çalıştır("INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES ('SON', "
                            "'Sonrasında')"),
             SQL_SUCCESS);
    SQLDisconnect(başka.bağlantı);
    QCOMPARE(Dosyalar(programKlasörü_), QStringList{"Orvenda.vtb"});
    QCOMPARE(Sonlar(Veritabanı()), QStringLiteral("Sonrasında,Öncesinde"));

    // With nobody else connected, the next day's start puts the compacted copy in place.
    Ortam::BugünüAyarla([] { return QDate::currentDate().addDays(2); });
    QVERIFY(Başlat());
    QVERIFY(Düğüm(Veritabanı()) != düğüm);
    QCOMPARE(Sonlar(Veritabanı()), QStringLiteral("Sonrasında,Öncesinde"));
    QCOMPARE(Sonlar(Yedek()), QStringLiteral("Sonrasında,Öncesinde"));
}

// The database deleted after a killed run left its log: the log belongs to nothing any more.
// The start restores the backup, removes the old log first, and the restored file holds the
// backup's data, intact.
void TestDosyaAdimlariGunluk::yokOlanDosyaninGunluguUygulanmaz() {
    Oluştur(Veritabanı(), "Silinecek", 300);
    Oluştur(Yedek(), "Yedekteki");
    QVERIFY(ÇalışırkenÖldür({"Kayıp"}));
    QVERIFY(Var(Veritabanı() + "-wal"));
    QVERIFY(QFile::remove(Veritabanı()));

    TestMesajları mesajlar;
    QVERIFY(Başlat());
    QCOMPARE(mesajlar.sayı(), 0);
    QCOMPARE(Dosyalar(programKlasörü_), QStringList{"Orvenda.vtb"});
    QCOMPARE(TestVeritabanı::DoğrudanDeğer(Veritabanı(), Parola, "PRAGMA integrity_check"),
             QStringLiteral("ok"));
    QCOMPARE(
        TestVeritabanı::DoğrudanDeğer(Veritabanı(), Parola,
                                      "SELECT UrunAdi FROM UrunTablosu WHERE UrunGrubu = 'İŞARET'"),
        QStringLiteral("Yedekteki"));
    QCOMPARE(Sonlar(Veritabanı()), QString());
}

QTEST_MAIN(TestDosyaAdimlariGunluk)
#include "test_dosya_adimlari_gunluk.moc"
