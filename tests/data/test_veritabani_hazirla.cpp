// Start-up of the database end to end: restoring, the daily compaction into the backup, and
// the failures that end the program, each in its own temporary program and data folders.
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "test_mesajlar.h"
#include "veri_ortami.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace VeriOrtamı;

namespace {

QByteArray İçerik(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QDateTime Değişme(const QString& yol) {
    return QFileInfo(yol).lastModified();
}

void DeğişmeAyarla(const QString& yol, const QDateTime& zaman) {
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(zaman, QFileDevice::FileModificationTime));
}

QDateTime GünÖnce(int gün) {
    return QDateTime::currentDateTime().addDays(-gün);
}

// A database at `yol` holding the product (İŞARET, `ad`).
void İşaretliOluştur(const QString& yol, const QString& ad) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    TestVeritabanı::Oluştur(yol, Parola);
    TestVeritabanı::DoğrudanÇalıştır(
        yol, Parola,
        "INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES ('İŞARET', " + SqliteMetni(ad) + ")");
}

QString İşaret(const QString& yol) {
    return TestVeritabanı::DoğrudanDeğer(yol, Parola,
                                         "SELECT UrunAdi FROM UrunTablosu WHERE UrunGrubu = "
                                         "'İŞARET'");
}

} // namespace

class TestVeritabaniHazirla : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void geriYukleme_data();
    void geriYukleme();
    void ikisiDeYok();
    void gunlukSikistirma_data();
    void gunlukSikistirma();
    void yedekYok();
    void yanlisParola();
    void bozukVeritabani();
    void yedekKlasoruOlusturulamaz();
    void surucuKaydi();
    void surucuYuklenemez();
    void surucuYokkenBaslar();

private:
    // Runs start-up as the program does; a connection it made is closed again.
    bool Başlat();
    QString Yedek() const { return yedekKlasörü_ + "Orvenda.ydk"; }

    QTemporaryDir odbc_;
    std::unique_ptr<QTemporaryDir> kök_;
    QString yedekKlasörü_;
    QByteArray eskiVeriKlasörü_;
};

void TestVeritabaniHazirla::initTestCase() {
    QVERIFY(odbc_.isValid());
    SonlandırmayıYakala();
    TestVeritabanı::OdbcOrtamınıKur(odbc_.path());
    eskiVeriKlasörü_ = qgetenv("XDG_DATA_HOME");
}

void TestVeritabaniHazirla::init() {
    kök_ = std::make_unique<QTemporaryDir>();
    QVERIFY(kök_->isValid());
    const QString program = kök_->filePath("Program Dosyası");
    QVERIFY(QDir().mkpath(program));
    ProgramKlasörünüAyarla(program);
    const QString veri = kök_->filePath("Ortak Veri");
    qputenv("XDG_DATA_HOME", QFile::encodeName(veri));
    yedekKlasörü_ = veri + "/Belsora/Vtb Yedekleri/";
    Ortam::BugünüAyarla({});
}

void TestVeritabaniHazirla::cleanup() {
    qputenv("XDG_DATA_HOME", eskiVeriKlasörü_);
    kök_.reset();
}

bool TestVeritabaniHazirla::Başlat() {
    const bool hazır = VeritabanınıHazırla();
    if (hazır)
        VeritabanıBağlantısınıKapat();
    return hazır;
}

// A missing database comes back from the backup; a backup dated before today is compacted again.
void TestVeritabaniHazirla::geriYukleme_data() {
    QTest::addColumn<int>("yedekGünü"); // days before today
    QTest::addColumn<bool>("sıkıştırılır");
    QTest::newRow("bugünkü yedek") << 0 << false;
    QTest::newRow("dünkü yedek") << 1 << true;
}

void TestVeritabaniHazirla::geriYukleme() {
    QFETCH(int, yedekGünü);
    QFETCH(bool, sıkıştırılır);
    İşaretliOluştur(Yedek(), "Yedekteki");
    DeğişmeAyarla(Yedek(), GünÖnce(yedekGünü));
    const QByteArray yedek = İçerik(Yedek());
    const QDateTime yedekZamanı = Değişme(Yedek());

    TestMesajları mesajlar;
    QVERIFY(Başlat());
    QCOMPARE(mesajlar.sayı(), 0);
    QCOMPARE(İşaret(Veritabanı()), QStringLiteral("Yedekteki"));
    QCOMPARE(İşaret(Yedek()), QStringLiteral("Yedekteki"));
    QCOMPARE(İçerik(Yedek()) != yedek, sıkıştırılır);
    QCOMPARE(Değişme(Yedek()) != yedekZamanı, sıkıştırılır);
}

void TestVeritabaniHazirla::ikisiDeYok() {
    TestMesajları mesajlar;
    QVERIFY_THROWS_EXCEPTION(Ortam::ProgramSonlandı, VeritabanınıHazırla());
    QCOMPARE(mesajlar.sayı(), 1);
    QCOMPARE(mesajlar.son().metin, Dizgi(150));
    QCOMPARE(mesajlar.son().simge, MesajSimgesi::Kritik);
    QVERIFY(mesajlar.son().ortalanacak);
    QVERIFY(!QFileInfo::exists(Veritabanı()));
    QVERIFY(!QFileInfo::exists(Yedek()));
    QCOMPARE(DeğişkenModülü::BağlantıTutamacı, SQLHDBC(SQL_NULL_HDBC));
}

// The first start of a day compacts the database into the backup and takes the compacted copy;
// the second start that day leaves both alone. Spaces in the paths change nothing.
void TestVeritabaniHazirla::gunlukSikistirma_data() {
    QTest::addColumn<QString>("programKlasörü");
    QTest::newRow("boşluklu") << "Program Dosyası/Orvenda 2";
    QTest::newRow("boşluksuz") << "orvenda";
}

void TestVeritabaniHazirla::gunlukSikistirma() {
    QFETCH(QString, programKlasörü);
    const QString program = kök_->filePath(programKlasörü);
    QVERIFY(QDir().mkpath(program));
    ProgramKlasörünüAyarla(program);
    İşaretliOluştur(Veritabanı(), "Dünkü değişiklik");
    DeğişmeAyarla(Veritabanı(), GünÖnce(1));
    İşaretliOluştur(Yedek(), "Eski yedek");
    DeğişmeAyarla(Yedek(), GünÖnce(2));
    {
        // What a start that stopped half-way could leave beside the backup.
        QFile yarım(Yedek() + ".yeni");
        QVERIFY(yarım.open(QIODevice::WriteOnly));
        yarım.write("yarım kalmış");
    }

    TestMesajları mesajlar;
    QVERIFY(Başlat());
    QCOMPARE(mesajlar.sayı(), 0);
    QCOMPARE(İşaret(Yedek()), QStringLiteral("Dünkü değişiklik"));
    QCOMPARE(İşaret(Veritabanı()), QStringLiteral("Dünkü değişiklik"));
    QCOMPARE(İçerik(Veritabanı()), İçerik(Yedek()));
    QCOMPARE(Değişme(Veritabanı()).date(), QDate::currentDate());
    // Nothing is left behind beside the database or the backup.
    QCOMPARE(QDir(program).entryList(QDir::Files), QStringList{"Orvenda.vtb"});
    QCOMPARE(QDir(yedekKlasörü_).entryList(QDir::Files), QStringList{"Orvenda.ydk"});

    const QByteArray yedek = İçerik(Yedek());
    const QDateTime yedekZamanı = Değişme(Yedek());
    QVERIFY(Başlat());
    QCOMPARE(İçerik(Yedek()), yedek);
    QCOMPARE(Değişme(Yedek()), yedekZamanı);

    // The first start of the next day compacts again.
    Ortam::BugünüAyarla([] { return QDate::currentDate().addDays(1); });
    QVERIFY(Başlat());
    QVERIFY(İçerik(Yedek()) != yedek);
    QCOMPARE(İşaret(Yedek()), QStringLiteral("Dünkü değişiklik"));
    QCOMPARE(mesajlar.sayı(), 0);
}

// No backup yet: compacted at once. The data source exists only while connected.
void TestVeritabaniHazirla::yedekYok() {
    İşaretliOluştur(Veritabanı(), "Bugünkü");
    const QString odbcIni = odbc_.filePath("odbc.ini");
    TestMesajları mesajlar;
    QVERIFY(VeritabanınıHazırla());
    QVERIFY(İçerik(odbcIni).contains("[Orvenda]"));
    VeritabanıBağlantısınıKapat();
    QVERIFY(!İçerik(odbcIni).contains("[Orvenda]"));
    QCOMPARE(mesajlar.sayı(), 0);
    QCOMPARE(İşaret(Yedek()), QStringLiteral("Bugünkü"));
    QCOMPARE(İşaret(Veritabanı()), QStringLiteral("Bugünkü"));
}

// The driver's refusal is shown, the program ends, and neither file is touched. The password
// appears in no message.
void TestVeritabaniHazirla::yanlisParola() {
    const QString yanlış = QStringLiteral("YanlisParola42");
    {
        QSettings kurulum(Ortam::KurulumAyarlarıDosyası(), QSettings::IniFormat);
        kurulum.setValue("Veritabani/Parola", yanlış);
    }
    İşaretliOluştur(Veritabanı(), "Veri");
    DeğişmeAyarla(Veritabanı(), GünÖnce(1));
    İşaretliOluştur(Yedek(), "Yedek");
    DeğişmeAyarla(Yedek(), GünÖnce(2));
    const QByteArray veritabanı = İçerik(Veritabanı());
    const QByteArray yedek = İçerik(Yedek());

    TestMesajları mesajlar;
    QVERIFY_THROWS_EXCEPTION(Ortam::ProgramSonlandı, VeritabanınıHazırla());
    QVERIFY(mesajlar.sayı() >= 1);
    for (const Mesaj& m : mesajlar.mesajlar()) {
        QCOMPARE(m.başlık, QStringLiteral("ODBC Hatası"));
        QVERIFY2(!m.metin.isEmpty() && m.metin != Dizgi(190), qPrintable(m.metin));
        QVERIFY2(!m.metin.contains(yanlış) && !m.metin.contains(Parola), qPrintable(m.metin));
    }
    QCOMPARE(İçerik(Veritabanı()), veritabanı);
    QCOMPARE(İçerik(Yedek()), yedek);
    QCOMPARE(DeğişkenModülü::BağlantıTutamacı, SQLHDBC(SQL_NULL_HDBC));
    QCOMPARE(DeğişkenModülü::OrtamTutamacı, SQLHENV(SQL_NULL_HENV));
}

// A damaged file cannot be compacted: the last good backup stays, the driver's message is shown
// and the program ends.
void TestVeritabaniHazirla::bozukVeritabani() {
    QByteArray çöp(64 * 1024, '\0');
    for (qsizetype i = 0; i < çöp.size(); ++i)
        çöp[i] = char((i * 7919 + 13) % 251);
    {
        QFile f(Veritabanı());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(çöp);
    }
    DeğişmeAyarla(Veritabanı(), GünÖnce(1));
    İşaretliOluştur(Yedek(), "Son iyi yedek");
    DeğişmeAyarla(Yedek(), GünÖnce(2));
    const QByteArray yedek = İçerik(Yedek());

    TestMesajları mesajlar;
    QVERIFY_THROWS_EXCEPTION(Ortam::ProgramSonlandı, VeritabanınıHazırla());
    QVERIFY(mesajlar.sayı() >= 1);
    QCOMPARE(mesajlar.son().başlık, QStringLiteral("ODBC Hatası"));
    QCOMPARE(İçerik(Yedek()), yedek);
    QCOMPARE(İçerik(Veritabanı()), çöp);
    QCOMPARE(QDir(yedekKlasörü_).entryList(QDir::Files), QStringList{"Orvenda.ydk"});
}

// The program-files folder is a file: the error is reported with the folder's name and the
// program ends before anything is copied or compacted.
void TestVeritabaniHazirla::yedekKlasoruOlusturulamaz() {
    const QString dosya = kök_->filePath("Ortak Veri");
    {
        QFile f(dosya);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    İşaretliOluştur(Veritabanı(), "Dokunulmayan");
    DeğişmeAyarla(Veritabanı(), GünÖnce(1));
    const QByteArray veritabanı = İçerik(Veritabanı());

    TestMesajları mesajlar;
    QVERIFY_THROWS_EXCEPTION(Ortam::ProgramSonlandı, VeritabanınıHazırla());
    QCOMPARE(mesajlar.sayı(), 1);
    QCOMPARE(mesajlar.son().simge, MesajSimgesi::Kritik);
    QVERIFY2(mesajlar.son().metin.startsWith(Dizgi(30)), qPrintable(mesajlar.son().metin));
    QVERIFY2(mesajlar.son().metin.contains(dosya + "/Belsora"), qPrintable(mesajlar.son().metin));
    QCOMPARE(İçerik(Veritabanı()), veritabanı);
    QCOMPARE(Değişme(Veritabanı()).date(), GünÖnce(1).date());
}

// The installed program finds its driver through the odbcinst.ini in its own folder, unless
// ODBCSYSINI already says where to look.
void TestVeritabaniHazirla::surucuKaydi() {
    const QByteArray önceki = qgetenv("ODBCSYSINI");
    const QString program = DeğişkenModülü::ProgramKlasörü;
    QVERIFY(QFile::copy(odbc_.filePath("odbcinst.ini"), program + "odbcinst.ini"));
    İşaretliOluştur(Veritabanı(), "Kurulu");

    QVERIFY(Başlat());
    QCOMPARE(qgetenv("ODBCSYSINI"), önceki);

    qunsetenv("ODBCSYSINI");
    const bool hazır = Başlat();
    const QByteArray bulunan = qgetenv("ODBCSYSINI");
    qputenv("ODBCSYSINI", önceki);
    QVERIFY(hazır);
    QCOMPARE(bulunan, QFile::encodeName(QDir(program).absolutePath()));
}

// The driver's library is missing on a day the backup is due: the first message says that the
// driver could not be loaded and names its library, never that the database may be damaged
// (which could have the user copy an older backup over good data); the connection then reports
// the driver manager's refusal and the program ends. Neither file is touched. The driver
// manager reads its registration once per process, so the start runs in a process of its own.
void TestVeritabaniHazirla::surucuYuklenemez() {
    QProcess süreç;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("ORVENDA_SURUCU_YOK"), QStringLiteral("1"));
    süreç.setProcessEnvironment(ortam);
    süreç.setProcessChannelMode(QProcess::MergedChannels);
    süreç.start(QCoreApplication::applicationFilePath(), {QStringLiteral("surucuYokkenBaslar")});
    QVERIFY(süreç.waitForFinished(120000));
    const QByteArray çıktı = süreç.readAll();
    QVERIFY2(süreç.exitStatus() == QProcess::NormalExit && süreç.exitCode() == 0,
             çıktı.constData());
    QVERIFY2(çıktı.contains("PASS   : TestVeritabaniHazirla::surucuYokkenBaslar()"),
             çıktı.constData());
}

void TestVeritabaniHazirla::surucuYokkenBaslar() {
    if (!qEnvironmentVariableIsSet("ORVENDA_SURUCU_YOK"))
        QSKIP("started by surucuYuklenemez in a process of its own");
    const QString kayıt = kök_->filePath("sürücü kaydı");
    QVERIFY(QDir().mkpath(kayıt));
    const QString kitaplık = kök_->filePath("Program Dosyası/lib/libOrvendaOdbc.so");
    {
        QFile ini(kayıt + "/odbcinst.ini");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[" ORVENDA_DRIVER_NAME "]\nDriver=" + QFile::encodeName(kitaplık) +
                  "\nSetup=" + QFile::encodeName(kitaplık) + "\n");
    }
    qputenv("ODBCSYSINI", QFile::encodeName(kayıt));
    İşaretliOluştur(Veritabanı(), "Sağlam");
    DeğişmeAyarla(Veritabanı(), GünÖnce(1));
    İşaretliOluştur(Yedek(), "Dünkü yedek");
    DeğişmeAyarla(Yedek(), GünÖnce(2));
    const QByteArray veritabanı = İçerik(Veritabanı());
    const QByteArray yedek = İçerik(Yedek());

    TestMesajları mesajlar;
    QVERIFY_THROWS_EXCEPTION(Ortam::ProgramSonlandı, VeritabanınıHazırla());
    QVERIFY(mesajlar.sayı() >= 1);
    const Mesaj ilk = mesajlar.mesajlar().front();
    QVERIFY2(ilk.metin.startsWith(Dizgi(3310).section(u'"', 0, 0)), qPrintable(ilk.metin));
    QVERIFY2(ilk.metin.contains(kitaplık), qPrintable(ilk.metin));
    QCOMPARE(ilk.simge, MesajSimgesi::Kritik);
    const QString bozuk = Dizgi(2600).section(u'(', 0, 0);
    for (const Mesaj& m : mesajlar.mesajlar())
        QVERIFY2(!m.metin.contains(bozuk) && !m.metin.contains("bozulmuş"), qPrintable(m.metin));
    QCOMPARE(İçerik(Veritabanı()), veritabanı);
    QCOMPARE(İçerik(Yedek()), yedek);
    QCOMPARE(DeğişkenModülü::BağlantıTutamacı, SQLHDBC(SQL_NULL_HDBC));
}

QTEST_MAIN(TestVeritabaniHazirla)
#include "test_veritabani_hazirla.moc"
