// The database's file steps under the faults users' machines bring: a kill at any point of the
// daily compaction and copy-back, a damaged file, a full disk, the owner-only mode, the data
// source kept in the installation, and installation settings (password, folders) holding any
// character. Each case in its own temporary program and data folders.
#include "apiler_modulu.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "test_mesajlar.h"
#include "veri_ortami.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace VeriOrtamı;

namespace {

QByteArray İçerik(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void DeğişmeAyarla(const QString& yol, const QDateTime& zaman) {
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(zaman, QFileDevice::FileModificationTime));
}

QDateTime GünÖnce(int gün) {
    return QDateTime::currentDateTime().addDays(-gün);
}

int Kip(const QString& yol) {
    struct stat bilgi {};
    if (::stat(QFile::encodeName(yol).constData(), &bilgi) != 0)
        return -1;
    return int(bilgi.st_mode & 0777);
}

// Every file of a folder, hidden ones too.
QStringList Dosyalar(const QString& klasör) {
    QStringList l = QDir(klasör).entryList(QDir::Files | QDir::Hidden | QDir::System);
    l.sort();
    return l;
}

// A database at `yol` holding the product (İŞARET, `ad`) and `satır` rows of movements of
// about 120 bytes each.
void Oluştur(const QString& yol, const QString& ad, int satır = 0,
             const QString& parola = Parola) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    TestVeritabanı::Oluştur(yol, parola, true);
    TestVeritabanı::DoğrudanÇalıştır(
        yol, parola,
        "INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES ('İŞARET', " + SqliteMetni(ad) +
            ");"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            QString::number(satır) +
            ") INSERT INTO UrunMalzemeTablosu SELECT '2026-01-01', 'Grup', 'Ürün ' || i, "
            "'Malzeme ' || i, printf('%.100d', i), i FROM n WHERE " +
            QString::number(satır) + " > 0;");
}

QString İşaret(const QString& yol, const QString& parola = Parola) {
    return TestVeritabanı::DoğrudanDeğer(yol, parola,
                                         "SELECT UrunAdi FROM UrunTablosu WHERE UrunGrubu = "
                                         "'İŞARET'");
}

} // namespace

class TestDosyaAdimlari : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void kesintidenSonraArtikKalmaz_data();
    void kesintidenSonraArtikKalmaz();
    void dosyaAdimiHatasi_data();
    void dosyaAdimiHatasi();
    void gucKesintisi_data();
    void gucKesintisi();
    void bozukVeritabaniGundeBirKezBildirilir();
    void bozukIlkSayfaYedegiSoyler_data();
    void bozukIlkSayfaYedegiSoyler();
    void doluDisk_data();
    void doluDisk();
    void dosyalarSahibineOzel();
    void veriKaynagiKurulumda();
    void kurulumDegerleriHarfiHarfine_data();
    void kurulumDegerleriHarfiHarfine();
    void hataMetinleriParoladanBagimsiz();

private:
    bool Başlat();
    // Leaves on the disk what a power cut before the `nokta`-th durability point of the log
    // `günlük` would: see GüçKesintisiniKur.
    void GüçKesintisiniKur(const QString& günlük, bool yarısı);
    QString Yedek() const { return yedekKlasörü_ + "Orvenda.ydk"; }
    // A small tmpfs of `boyut` at `klasör`, made for the test (root only); false when none can
    // be made here.
    bool KüçükDiskBağla(const QString& klasör, const char* boyut);

    QTemporaryDir odbc_;
    std::unique_ptr<QTemporaryDir> kök_;
    QString programKlasörü_;
    QString veriKlasörü_;
    QString yedekKlasörü_;
    QByteArray eskiVeriKlasörü_;
    QStringList bağlananlar_;
};

void TestDosyaAdimlari::initTestCase() {
    QVERIFY(odbc_.isValid());
    SonlandırmayıYakala();
    TestVeritabanı::OdbcOrtamınıKur(odbc_.path());
    eskiVeriKlasörü_ = qgetenv("XDG_DATA_HOME");
}

void TestDosyaAdimlari::init() {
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

void TestDosyaAdimlari::cleanup() {
    for (const QString& k : std::as_const(bağlananlar_))
        ::umount2(QFile::encodeName(k).constData(), MNT_DETACH);
    bağlananlar_.clear();
    qputenv("XDG_DATA_HOME", eskiVeriKlasörü_);
    Ortam::AyarlarKonumunuAyarla({});
    kök_.reset();
}

bool TestDosyaAdimlari::Başlat() {
    const bool hazır = VeritabanınıHazırla();
    if (hazır)
        VeritabanıBağlantısınıKapat();
    return hazır;
}

bool TestDosyaAdimlari::KüçükDiskBağla(const QString& klasör, const char* boyut) {
    QDir().mkpath(klasör);
    const QByteArray seçenekler = QByteArray("size=") + boyut + ",mode=0700";
    if (::mount("tmpfs", QFile::encodeName(klasör).constData(), "tmpfs", 0,
                seçenekler.constData()) != 0)
        return false;
    bağlananlar_ << klasör;
    return true;
}

// A kill at each point of the daily compaction and of the copy-back leaves the database and the
// last backup good and at most one stray file; the next start removes it and completes the step.
void TestDosyaAdimlari::kesintidenSonraArtikKalmaz_data() {
    QTest::addColumn<QString>("nokta");
    QTest::newRow("sıkıştırma: geçici dosya açıldı") << "sikistirma-gecici";
    QTest::newRow("sıkıştırma: aktarım sürerken") << "sikistirma-aktarim";
    QTest::newRow("sıkıştırma: kopya bitti, yerine konmadan") << "kopya-yerine-konmadan";
    QTest::newRow("yeni yedek yerine konmadan") << "yedek-yerine-konmadan";
    QTest::newRow("geri kopya: geçici dosya açıldı") << "kopya-gecici";
    QTest::newRow("geri kopya: yazılırken") << "kopya-yazarken";
    QTest::newRow("geri kopya: yerine konmadan") << "geri-kopya-yerine-konmadan";
}

void TestDosyaAdimlari::kesintidenSonraArtikKalmaz() {
    QFETCH(QString, nokta);
    Oluştur(Veritabanı(), "Dünkü", 3000);
    DeğişmeAyarla(Veritabanı(), GünÖnce(1));
    Oluştur(Yedek(), "Önceki yedek");
    DeğişmeAyarla(Yedek(), GünÖnce(2));
    const QByteArray veritabanı = İçerik(Veritabanı());

    TestMesajları mesajlar;
    const pid_t çocuk = ::fork();
    QVERIFY(çocuk >= 0);
    if (çocuk == 0) {
        qputenv("ORVENDA_KESME_NOKTASI", nokta.toUtf8());
        try {
            Başlat();
        } catch (...) {
        }
        ::_exit(0); // the point was never reached
    }
    int durum = 0;
    QCOMPARE(::waitpid(çocuk, &durum, 0), çocuk);
    QVERIFY2(WIFSIGNALED(durum) && WTERMSIG(durum) == SIGKILL, "kesme noktasına varılmadı");

    // Whatever the kill interrupted, both files are whole, and at most one file is left over.
    QStringList artıklar = Dosyalar(programKlasörü_) + Dosyalar(yedekKlasörü_);
    artıklar.removeAll("Orvenda.vtb");
    artıklar.removeAll("Orvenda.ydk");
    QVERIFY2(artıklar.size() <= 1, qPrintable(artıklar.join(", ")));
    QCOMPARE(İşaret(Veritabanı()), QStringLiteral("Dünkü"));
    const QString yedekteki = İşaret(Yedek());
    QVERIFY2(yedekteki == "Dünkü" || yedekteki == "Önceki yedek", qPrintable(yedekteki));
    if (!nokta.startsWith("geri-") && !nokta.startsWith("kopya-g") && nokta != "kopya-yazarken")
        QCOMPARE(İçerik(Veritabanı()), veritabanı);

    // The next start removes what was left and completes the day's step.
    QVERIFY(Başlat());
    QCOMPARE(mesajlar.sayı(), 0);
    QCOMPARE(Dosyalar(programKlasörü_), QStringList{"Orvenda.vtb"});
    QCOMPARE(Dosyalar(yedekKlasörü_), QStringList{"Orvenda.ydk"});
    QCOMPARE(İşaret(Veritabanı()), QStringLiteral("Dünkü"));
    QCOMPARE(İşaret(Yedek()), QStringLiteral("Dünkü"));
    QCOMPARE(QFileInfo(Veritabanı()).lastModified().date(), QDate::currentDate());
}

// A failing disk under the file steps' own calls (the copy-back, the restore, the renames):
// the N-th read, write, truncate, sync or rename fails. The start tells what failed in Turkish
// or goes on without the step; the database and the backup stay whole, and the next start
// completes the day's step and leaves nothing behind.
void TestDosyaAdimlari::dosyaAdimiHatasi_data() {
    QTest::addColumn<QString>("hata");
    QTest::addColumn<bool>("geriYükleme");
    for (const char* tür : {"okuma", "yazma", "kesme", "eşitleme", "ad"})
        for (int n = 1; n <= 3; ++n)
            for (const bool geri : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2, %3")
                                             .arg(QString::fromUtf8(tür))
                                             .arg(n)
                                             .arg(geri ? "geri yükleme" : "sıkıştırma")))
                    << QStringLiteral("%1:%2").arg(QString::fromUtf8(tür)).arg(n) << geri;
}

void TestDosyaAdimlari::dosyaAdimiHatasi() {
    QFETCH(QString, hata);
    QFETCH(bool, geriYükleme);
    Oluştur(Veritabanı(), "Dünkü", 3000);
    DeğişmeAyarla(Veritabanı(), GünÖnce(1));
    Oluştur(Yedek(), "Önceki yedek", 3000);
    DeğişmeAyarla(Yedek(), GünÖnce(2));
    if (geriYükleme)
        QVERIFY(QFile::remove(Veritabanı()));

    TestMesajları mesajlar;
    bool başladı = false;
    qputenv("ORVENDA_DOSYA_ADIMI_HATASI", hata.toUtf8());
    try {
        başladı = Başlat();
    } catch (const Ortam::ProgramSonlandı&) {
    }
    qunsetenv("ORVENDA_DOSYA_ADIMI_HATASI");
    qInfo("%s", qPrintable(başladı ? QStringLiteral("started, %1 boxes").arg(mesajlar.sayı())
                                   : QStringLiteral("ended: ") + mesajlar.son().metin));
    for (const Mesaj& m : mesajlar.mesajlar())
        QVERIFY2(m.metin.contains(QStringLiteral("hata")) || m.metin.contains(u'ı'),
                 qPrintable(m.metin));
    if (!başladı)
        QVERIFY2(mesajlar.sayı() >= 1, "the start ended without a word");
    // Whole files, whatever failed.
    if (QFileInfo::exists(Veritabanı()))
        QVERIFY(İşaret(Veritabanı()) == "Dünkü" || İşaret(Veritabanı()) == "Önceki yedek");
    QVERIFY(İşaret(Yedek()) == "Dünkü" || İşaret(Yedek()) == "Önceki yedek");

    // The next start completes it and leaves only the two files.
    mesajlar.temizle();
    QVERIFY(Başlat());
    QCOMPARE(Dosyalar(programKlasörü_), QStringList{"Orvenda.vtb"});
    QCOMPARE(Dosyalar(yedekKlasörü_), QStringList{"Orvenda.ydk"});
    QCOMPARE(İşaret(Veritabanı()),
             geriYükleme ? QStringLiteral("Önceki yedek") : QStringLiteral("Dünkü"));
}

// A power cut at each durability point of a start's file steps (the daily compaction and its
// copy written by the driver, the new backup put in place, the copy-back; or the restore of a
// missing database and the steps after it). What the cut leaves: a file keeps only what its last
// fsync made durable (the writes after it are lost, all of them or the later half), and a rename
// not yet followed by an fsync of its folder is undone. The next start on that disk finds the
// database and the backup whole, opened with the key, holding everything committed, and
// completes the day's step.
void TestDosyaAdimlari::gucKesintisi_data() {
    QTest::addColumn<bool>("geriYükleme");
    QTest::addColumn<bool>("yarısı");
    for (const bool geri : {false, true})
        for (const bool yarı : {false, true})
            QTest::newRow(qPrintable(
                QStringLiteral("%1, %2")
                    .arg(geri ? "geri yükleme" : "sıkıştırma")
                    .arg(yarı ? "yazılanların yarısı gider" : "yazılanların hepsi gider")))
                << geri << yarı;
}

void TestDosyaAdimlari::gucKesintisi() {
    QFETCH(bool, geriYükleme);
    QFETCH(bool, yarısı);
    const QString beklenen = geriYükleme ? QStringLiteral("Önceki yedek") : QStringLiteral("Dünkü");
    int noktalar = 0;
    for (int nokta = 1;; ++nokta) {
        if (nokta > 1) {
            cleanup();
            init();
        }
        Oluştur(Veritabanı(), "Dünkü", 3000);
        DeğişmeAyarla(Veritabanı(), GünÖnce(1));
        Oluştur(Yedek(), "Önceki yedek", 2000);
        DeğişmeAyarla(Yedek(), GünÖnce(2));
        const QString sayım = QStringLiteral("SELECT count(*) FROM UrunMalzemeTablosu");
        const QString satırlar =
            TestVeritabanı::DoğrudanDeğer(geriYükleme ? Yedek() : Veritabanı(), Parola, sayım);
        if (geriYükleme)
            QVERIFY(QFile::remove(Veritabanı()));
        const QString günlük = kök_->filePath("dayaniklilik");

        const pid_t çocuk = ::fork();
        QVERIFY(çocuk >= 0);
        if (çocuk == 0) {
            qputenv("ORVENDA_GUC_GUNLUGU", QFile::encodeName(günlük));
            qputenv("ORVENDA_GUC_KESINTISI", QByteArray::number(nokta));
            int sonuç = 1;
            try {
                sonuç = Başlat() ? 0 : 1;
            } catch (...) {
            }
            ::_exit(sonuç);
        }
        int durum = 0;
        QCOMPARE(::waitpid(çocuk, &durum, 0), çocuk);
        if (!WIFSIGNALED(durum)) {
            // No point left: the start ran to its end.
            QVERIFY2(WIFEXITED(durum) && WEXITSTATUS(durum) == 0, "the start failed");
            QVERIFY(nokta > 4);
            break;
        }
        QCOMPARE(WTERMSIG(durum), SIGKILL);
        ++noktalar;
        GüçKesintisiniKur(günlük, yarısı);
        if (QTest::currentTestFailed())
            return;
        const QString yer = QStringLiteral("point %1").arg(nokta);

        // Before the next start: the backup is whole, and the database too unless it was
        // being restored.
        QVERIFY2(TestVeritabanı::DoğrudanDeğer(Yedek(), Parola, "PRAGMA integrity_check") == "ok",
                 qPrintable(yer));
        if (!geriYükleme)
            QVERIFY2(İşaret(Veritabanı()) == "Dünkü", qPrintable(yer));

        TestMesajları mesajlar;
        bool başladı = false;
        try {
            başladı = Başlat();
        } catch (const Ortam::ProgramSonlandı&) {
        }
        QVERIFY2(başladı, qPrintable(yer + ": " + mesajlar.son().metin));
        QVERIFY2(mesajlar.sayı() == 0, qPrintable(yer + ": " + mesajlar.son().metin));
        for (const QString& yol : {Veritabanı(), Yedek()}) {
            QVERIFY2(TestVeritabanı::DoğrudanDeğer(yol, Parola, "PRAGMA integrity_check") == "ok",
                     qPrintable(yer + ": " + yol));
            QVERIFY2(İşaret(yol) == beklenen, qPrintable(yer + ": " + yol));
            QVERIFY2(TestVeritabanı::DoğrudanDeğer(yol, Parola, sayım) == satırlar,
                     qPrintable(yer + ": " + yol));
        }
        QVERIFY2(Dosyalar(programKlasörü_) == QStringList{"Orvenda.vtb"}, qPrintable(yer));
        QVERIFY2(Dosyalar(yedekKlasörü_) == QStringList{"Orvenda.ydk"}, qPrintable(yer));
    }
    qInfo("%d power-cut points", noktalar);
}

// The log holds the durability points passed before the cut, one a line: "yaz" (writes to a
// file begin), "esitle" (its fsync), "ad" (a rename, with the hard link keeping the name it
// replaced), "klasor" (a folder's fsync). Files written since their last fsync lose what was
// written (all of it, or the later half); renames since the last fsync of their folder are
// undone, the latest first.
void TestDosyaAdimlari::GüçKesintisiniKur(const QString& günlük, bool yarısı) {
    struct Ad {
        QString eski, yeni, saklanan;
    };
    QStringList uçucu;
    QList<Ad> adlar;
    QFile f(günlük);
    if (f.open(QIODevice::ReadOnly)) {
        for (const QByteArray& satır : f.readAll().split('\n')) {
            if (satır.isEmpty())
                continue;
            const QList<QByteArray> p = satır.split('\t');
            QCOMPARE(p.size(), 4);
            const QString tür = QString::fromUtf8(p[0]);
            const QString yol = QDir::cleanPath(QFile::decodeName(p[1]));
            if (tür == "yaz") {
                uçucu << yol;
            } else if (tür == "esitle") {
                uçucu.removeAll(yol);
            } else if (tür == "ad") {
                const QString yeni = QDir::cleanPath(QFile::decodeName(p[2]));
                adlar << Ad{yol, yeni, QFile::decodeName(p[3])};
                if (uçucu.removeAll(yol) > 0)
                    uçucu << yeni;
            } else {
                QCOMPARE(tür, QStringLiteral("klasor"));
                adlar.removeIf([&](const Ad& a) { return QFileInfo(a.yeni).path() == yol; });
            }
        }
    }
    for (const QString& yol : std::as_const(uçucu)) {
        QFile u(yol);
        if (!u.exists())
            continue;
        QVERIFY(u.open(QIODevice::ReadWrite));
        const qint64 kalan = yarısı ? u.size() / 2 : 0;
        QVERIFY(u.seek(kalan));
        QVERIFY(u.write(QByteArray(u.size() - kalan, '\0')) == u.size() - kalan);
    }
    for (auto a = adlar.crbegin(); a != adlar.crend(); ++a) {
        QVERIFY(::rename(QFile::encodeName(a->yeni).constData(),
                         QFile::encodeName(a->eski).constData()) == 0);
        if (!a->saklanan.isEmpty())
            QVERIFY(::rename(QFile::encodeName(a->saklanan).constData(),
                             QFile::encodeName(a->yeni).constData()) == 0);
    }
    QFile::remove(günlük);
    for (const QString& ad : QDir(kök_->path()).entryList({"dayaniklilik.sakla-*"}, QDir::Files))
        QFile::remove(kök_->filePath(ad));
}

// A file damaged where the start does not read: the start goes on, but the daily compaction
// fails; the user is told once a day that the database may be damaged and where the last good
// backup is, and that backup is kept as it was.
void TestDosyaAdimlari::bozukVeritabaniGundeBirKezBildirilir() {
    Oluştur(Veritabanı(), "Bozulan", 3000);
    const QStringList kökler =
        DoğrudanDeğer("SELECT group_concat(rootpage) FROM sqlite_master WHERE tbl_name = "
                      "'UrunMalzemeTablosu'")
            .split(u',');
    {
        QFile f(Veritabanı());
        QVERIFY(f.open(QIODevice::ReadWrite));
        for (const QString& kök : kökler) {
            QVERIFY(kök.toInt() > 1);
            QVERIFY(f.seek(qint64(kök.toInt() - 1) * 4096 + 1500));
            QVERIFY(f.write(QByteArray(32, '\xa5')) == 32);
        }
    }
    DeğişmeAyarla(Veritabanı(), GünÖnce(1));
    Oluştur(Yedek(), "Son iyi yedek");
    DeğişmeAyarla(Yedek(), GünÖnce(2));
    const QByteArray yedek = İçerik(Yedek());
    const QByteArray veritabanı = İçerik(Veritabanı());

    TestMesajları mesajlar;
    QVERIFY(Başlat());
    QCOMPARE(mesajlar.sayı(), 1);
    const QString metin = mesajlar.son().metin;
    QVERIFY2(metin.startsWith(Dizgi(2600).section(u':', 0, 0)), qPrintable(metin));
    QVERIFY2(metin.contains(Yedek()), qPrintable(metin));
    QVERIFY2(metin.contains(GünÖnce(2).toString("dd.MM.yyyy")), qPrintable(metin));
    QVERIFY2(metin.contains("bozuk") && !metin.contains("malformed"), qPrintable(metin));
    QCOMPARE(İçerik(Yedek()), yedek);
    QCOMPARE(İçerik(Veritabanı()), veritabanı);
    QCOMPARE(Dosyalar(yedekKlasörü_), QStringList{"Orvenda.ydk"});

    // Once a day: a later start that day says nothing; the next day tells again.
    QVERIFY(Başlat());
    QCOMPARE(mesajlar.sayı(), 1);
    Ortam::BugünüAyarla([] { return QDate::currentDate().addDays(1); });
    QVERIFY(Başlat());
    QCOMPARE(mesajlar.sayı(), 2);
    QCOMPARE(İçerik(Yedek()), yedek);
}

// A first page that the password does not open (damaged, or a wrong password): the start ends
// with the driver's reason, and the same box says where the last good backup is, of when, and
// how the next start restores it; nothing is changed. Without a backup, nothing more is said.
void TestDosyaAdimlari::bozukIlkSayfaYedegiSoyler_data() {
    QTest::addColumn<bool>("yedekVar");
    QTest::addColumn<bool>("bugünDeğişti");
    QTest::newRow("yedek var, sıkıştırma günü") << true << false;
    QTest::newRow("yedek var, bugün sıkıştırılmış") << true << true;
    QTest::newRow("yedek yok") << false << false;
}

void TestDosyaAdimlari::bozukIlkSayfaYedegiSoyler() {
    QFETCH(bool, yedekVar);
    QFETCH(bool, bugünDeğişti);
    Oluştur(Veritabanı(), "Bozulan", 100);
    {
        QFile f(Veritabanı());
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(200));
        QVERIFY(f.write(QByteArray(16, '\x5a')) == 16);
    }
    DeğişmeAyarla(Veritabanı(), bugünDeğişti ? QDateTime::currentDateTime() : GünÖnce(1));
    if (yedekVar) {
        Oluştur(Yedek(), "Son iyi yedek");
        DeğişmeAyarla(Yedek(), GünÖnce(2));
    }
    const QByteArray veritabanı = İçerik(Veritabanı());
    const QByteArray yedek = İçerik(Yedek());

    TestMesajları mesajlar;
    QVERIFY_THROWS_EXCEPTION(Ortam::ProgramSonlandı, VeritabanınıHazırla());
    QCOMPARE(mesajlar.sayı(), 1);
    const QString metin = mesajlar.son().metin;
    QVERIFY2(metin.contains("parolası yanlış ya da dosya bozuk"), qPrintable(metin));
    QCOMPARE(mesajlar.son().başlık, Dizgi(180));
    QCOMPARE(metin.contains(QDir::toNativeSeparators(Yedek())), yedekVar);
    QCOMPARE(metin.contains(GünÖnce(2).toString("dd.MM.yyyy")), yedekVar);
    QCOMPARE(metin.contains(Dizgi(2640).section(u':', 0, 0)), yedekVar);
    QCOMPARE(İçerik(Veritabanı()), veritabanı);
    QCOMPARE(İçerik(Yedek()), yedek);
    QCOMPARE(Dosyalar(programKlasörü_), QStringList{"Orvenda.vtb"});

    // Moving the damaged file away, as the message says, has the next start restore the backup.
    if (yedekVar) {
        QVERIFY(QFile::rename(Veritabanı(), kök_->filePath("bozuk.vtb")));
        QVERIFY(Başlat());
        QCOMPARE(İşaret(Veritabanı()), QStringLiteral("Son iyi yedek"));
    }
}

// Real small file systems: a full backup folder during compaction, a full program folder
// for the copy-back and for a restore. The message names the disk as full, the folder and the
// room needed; no file is changed and nothing is left behind.
void TestDosyaAdimlari::doluDisk_data() {
    QTest::addColumn<QString>("yer");
    QTest::newRow("yedek klasörü dolu") << "yedek";
    QTest::newRow("geri kopya için yer yok") << "geriKopya";
    QTest::newRow("geri yükleme için yer yok") << "geriYükleme";
}

void TestDosyaAdimlari::doluDisk() {
    QFETCH(QString, yer);
    const QString dışarıda = kök_->filePath("hazırlık.vtb");
    Oluştur(dışarıda, "Büyük", 5000); // about 1 MB
    const qint64 boyut = QFileInfo(dışarıda).size();
    QVERIFY(boyut > 600 * 1024);

    if (yer == "yedek") {
        if (!KüçükDiskBağla(veriKlasörü_, "256k"))
            QSKIP("Bu ortamda küçük bir dosya sistemi bağlanamıyor (root ve mount izni gerekir).");
        Oluştur(Yedek(), "Küçük yedek");
        DeğişmeAyarla(Yedek(), GünÖnce(2));
        QVERIFY(QFile::copy(dışarıda, Veritabanı()));
        DeğişmeAyarla(Veritabanı(), GünÖnce(1));
    } else if (yer == "geriKopya") {
        if (!KüçükDiskBağla(programKlasörü_, QByteArray::number(boyut * 3 / 2 / 1024).append('k')))
            QSKIP("Bu ortamda küçük bir dosya sistemi bağlanamıyor (root ve mount izni gerekir).");
        Oluştur(Yedek(), "Küçük yedek");
        DeğişmeAyarla(Yedek(), GünÖnce(2));
        QVERIFY(QFile::copy(dışarıda, Veritabanı()));
        DeğişmeAyarla(Veritabanı(), GünÖnce(1));
    } else {
        if (!KüçükDiskBağla(programKlasörü_, "256k"))
            QSKIP("Bu ortamda küçük bir dosya sistemi bağlanamıyor (root ve mount izni gerekir).");
        QDir().mkpath(yedekKlasörü_);
        QVERIFY(QFile::copy(dışarıda, Yedek()));
    }
    const QByteArray veritabanı = İçerik(Veritabanı());
    const QByteArray yedek = İçerik(Yedek());

    TestMesajları mesajlar;
    if (yer == "geriYükleme") {
        QVERIFY_THROWS_EXCEPTION(Ortam::ProgramSonlandı, VeritabanınıHazırla());
        QCOMPARE(mesajlar.sayı(), 1);
        QCOMPARE(Dosyalar(programKlasörü_), QStringList());
    } else {
        QVERIFY(Başlat());
        QCOMPARE(mesajlar.sayı(), 1);
        QCOMPARE(İçerik(Veritabanı()), veritabanı);
        if (yer == "yedek")
            QCOMPARE(İçerik(Yedek()), yedek);
        QCOMPARE(Dosyalar(programKlasörü_), QStringList{"Orvenda.vtb"});
        QCOMPARE(Dosyalar(yedekKlasörü_), QStringList{"Orvenda.ydk"});
    }
    const QString metin = mesajlar.son().metin;
    const QString klasör = yer == "yedek" ? yedekKlasörü_ : programKlasörü_;
    QVERIFY2(metin.startsWith("Disk dolu"), qPrintable(metin));
    QVERIFY2(metin.contains(QDir::toNativeSeparators(klasör)) ||
                 metin.contains(QDir(klasör).absolutePath()),
             qPrintable(metin));
    QVERIFY2(metin.contains(" KB") || metin.contains(" MB"), qPrintable(metin));
    QVERIFY2(!metin.contains("75") && !metin.contains("Yol/Dosya"), qPrintable(metin));

    if (yer != "geriYükleme") {
        // Reported once a day.
        QVERIFY(Başlat());
        QCOMPARE(mesajlar.sayı(), 1);
        QCOMPARE(İçerik(Veritabanı()), veritabanı);
    }
}

// The database and its backup are owner-only after the restore, the compaction and the
// copy-back, whatever the umask; a file made readable by others before is put right.
void TestDosyaAdimlari::dosyalarSahibineOzel() {
    const mode_t eski = ::umask(0);
    const auto geriAl = qScopeGuard([&] { ::umask(eski); });
    Oluştur(Yedek(), "Yedek");
    QVERIFY(::chmod(QFile::encodeName(Yedek()).constData(), 0644) == 0);
    DeğişmeAyarla(Yedek(), GünÖnce(1));
    QVERIFY(Başlat()); // restore, compaction, copy-back
    QCOMPARE(Kip(Veritabanı()), 0600);
    QCOMPARE(Kip(Yedek()), 0600);

    QVERIFY(::chmod(QFile::encodeName(Veritabanı()).constData(), 0664) == 0);
    QVERIFY(::chmod(QFile::encodeName(Yedek()).constData(), 0644) == 0);
    QVERIFY(Başlat()); // same day: no compaction, the modes are put right all the same
    QCOMPARE(Kip(Veritabanı()), 0600);
    QCOMPARE(Kip(Yedek()), 0600);
}

// Without an ODBCINI of its own the program registers its data source in the installation's
// odbc.ini, never in the account's shared file.
void TestDosyaAdimlari::veriKaynagiKurulumda() {
    const QByteArray önceki = qgetenv("ODBCINI");
    const auto geriAl = qScopeGuard([&] { qputenv("ODBCINI", önceki); });
    Oluştur(Veritabanı(), "Kurulu");
    qunsetenv("ODBCINI");
    QVERIFY(VeritabanınıHazırla());
    const QString dosya = programKlasörü_ + "/odbc.ini";
    QCOMPARE(qgetenv("ODBCINI"), QFile::encodeName(dosya));
    QVERIFY(İçerik(dosya).contains("[Orvenda]"));
    QCOMPARE(Kip(dosya), 0600);
    VeritabanıBağlantısınıKapat();
    QVERIFY(!İçerik(dosya).contains("[Orvenda]"));
}

// Installation settings are read literally by the program and by the database tool alike; the
// password and the folders reach the driver whole, through restore, compaction, backup and
// connection.
void TestDosyaAdimlari::kurulumDegerleriHarfiHarfine_data() {
    QTest::addColumn<QString>("parola");
    QTest::addColumn<QString>("klasörAdı");
    QTest::newRow("virgül") << "Dolu,naylar" << "semi;colon";
    QTest::newRow("noktalı virgül") << "Dolu;naylar" << "a}b{c";
    QTest::newRow("ters bölü") << "C:\\yol\\n" << "x=y";
    QTest::newRow("süslü ve eşittir") << "}a{=b}}" << "tırnak \"q\"";
    QTest::newRow("tırnak") << "\"tırnaklı\"" << "boşluk ve ;}";
    QTest::newRow("boşluklar ve Türkçe") << "Şu İğne ışık  çok" << "Ürün Çğş";
    QTest::newRow("PWD içinde") << "x;PWD=y;DBQ=z" << "PWD=klasör";
}

void TestDosyaAdimlari::kurulumDegerleriHarfiHarfine() {
    QFETCH(QString, parola);
    QFETCH(QString, klasörAdı);
    const QString program = kök_->filePath(klasörAdı);
    QVERIFY(QDir().mkpath(program));
    ProgramKlasörünüAyarla(program);
    const QString veri = kök_->filePath("veri " + klasörAdı);
    const QString yedekKlasörü = veri + "/Belsora/Vtb Yedekleri/";
    {
        QFile f(program + "/kurulum.ini");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("; kurulum\n[Veritabani]\nParola = " + parola.toUtf8() +
                "  \n[Klasorler]\nProgramDosyalari=" + veri.toUtf8() + "\n");
    }
    QCOMPARE(Ortam::VeritabanıParolası(), parola);
    QCOMPARE(ProgramDosyalarıKlasörü(), veri + u'/');

    // The tool, installed beside the settings, reads the same password.
    const QString araç = program + "/orvenda-vtb";
    QVERIFY(QFile::copy(ORVENDA_VTB_ARACI, araç));
    QVERIFY(QFile::setPermissions(araç, QFile::ReadOwner | QFile::ExeOwner));
    QProcess süreç;
    süreç.start(araç, {"create", "--demo", program + "/Orvenda.vtb"});
    QVERIFY(süreç.waitForFinished(60000));
    QCOMPARE(süreç.exitCode(), 0);
    QVERIFY(!İçerik(program + "/Orvenda.vtb").isEmpty());
    TestVeritabanı::DoğrudanÇalıştır(
        program + "/Orvenda.vtb", parola,
        "INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES ('İŞARET', 'Harfi harfine')");
    DeğişmeAyarla(program + "/Orvenda.vtb", GünÖnce(1));

    // Start-up: compaction into the backup, copy-back, connection.
    TestMesajları mesajlar;
    bool başladı = false;
    try {
        başladı = Başlat();
    } catch (const Ortam::ProgramSonlandı&) {
    }
    QVERIFY2(başladı && mesajlar.sayı() == 0,
             qPrintable(mesajlar.sayı() ? mesajlar.son().metin : QString()));
    QCOMPARE(mesajlar.sayı(), 0);
    QCOMPARE(İşaret(yedekKlasörü + "Orvenda.ydk", parola), QStringLiteral("Harfi harfine"));
    QCOMPARE(İşaret(program + "/Orvenda.vtb", parola), QStringLiteral("Harfi harfine"));

    // Restore from the backup.
    QVERIFY(QFile::remove(program + "/Orvenda.vtb"));
    QVERIFY(Başlat());
    QCOMPARE(mesajlar.sayı(), 0);
    QCOMPARE(İşaret(program + "/Orvenda.vtb", parola), QStringLiteral("Harfi harfine"));

    süreç.start(araç, {"check", program + "/Orvenda.vtb"});
    QVERIFY(süreç.waitForFinished(60000));
    QCOMPARE(süreç.exitCode(), 0);

    // The set-up asks the tool for the backup folder; the password it never prints.
    süreç.start(araç, {"setting", "Klasorler", "ProgramDosyalari"});
    QVERIFY(süreç.waitForFinished(60000));
    QCOMPARE(süreç.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(süreç.readAllStandardOutput()), veri + u'\n');
    süreç.start(araç, {"setting", "veritabani", "PAROLA"});
    QVERIFY(süreç.waitForFinished(60000));
    QCOMPARE(süreç.exitCode(), 2);
    QVERIFY(!(süreç.readAllStandardOutput() + süreç.readAllStandardError())
                 .contains(parola.toUtf8()));
}

// The messages a refused connection shows are the driver's own, unaltered, and the same
// whatever the password: the password enters no diagnostic, so nothing is masked (a password
// such as "a" or "Orvenda" mangles no text).
void TestDosyaAdimlari::hataMetinleriParoladanBagimsiz() {
    Oluştur(Veritabanı(), "Başka parolalı", 0, QStringLiteral("Bambaşka-Anahtar"));
    QStringList ilk;
    for (const QString& parola : {QStringLiteral("a"), QStringLiteral("Orvenda"),
                                  QStringLiteral("Dolunaylar"), QStringLiteral("}{;=,\\\"")}) {
        {
            QFile f(programKlasörü_ + "/kurulum.ini");
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("[Veritabani]\nParola=" + parola.toUtf8() + "\n");
        }
        TestMesajları mesajlar;
        QVERIFY_THROWS_EXCEPTION(Ortam::ProgramSonlandı, VeritabanınıHazırla());
        QStringList metinler;
        for (const Mesaj& m : mesajlar.mesajlar())
            metinler << m.metin;
        QVERIFY(!metinler.isEmpty());
        QVERIFY2(metinler.join(u'|').contains(QStringLiteral("[Orvenda VTB Driver]")),
                 qPrintable(metinler.join(u'|')));
        QVERIFY2(!metinler.join(u'|').contains(QStringLiteral("****")),
                 qPrintable(metinler.join(u'|')));
        if (ilk.isEmpty())
            ilk = metinler;
        QCOMPARE(metinler, ilk);
    }
}

QTEST_MAIN(TestDosyaAdimlari)
#include "test_dosya_adimlari.moc"
