// The seams: clock, ending the program, program folder, installation settings and the
// per-user settings store.
#include "ortam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Checks the replaceable hooks of Ortam and its two settings sources against real files. Qt Test
// runs init before and cleanup after every test function and every data row, so each run gets a
// temporary folder of its own. The hooks live in Ortam and outlast a single run, which is why
// cleanup has to empty them before the next one starts. The settings tests write or damage files
// in that folder and then read them back through Ortam.
class OrtamTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void bugun();
    void programiSonlandir();
    void programinKlasoru();
    void kurulumAyarlari();
    void ayarlarGidipGelir();
    void bozukAyarDosyasi_data();
    void bozukAyarDosyasi();

private:
    void DosyaYaz(const QString& yol, const QByteArray& içerik);

    // Owns the folder of the current run. Resetting it deletes the folder with the files in it.
    std::unique_ptr<QTemporaryDir> klasör_;
};

void OrtamTesti::init() {
    klasör_ = std::make_unique<QTemporaryDir>();
    QVERIFY(klasör_->isValid());
    Ortam::ProgramınKlasörünüAyarla(klasör_->path());
    Ortam::AyarlarKonumunuAyarla(klasör_->path());
}

// The hooks are emptied before the folder goes, so that none is left pointing at a deleted path.
void OrtamTesti::cleanup() {
    Ortam::ProgramınKlasörünüAyarla({});
    Ortam::AyarlarKonumunuAyarla({});
    Ortam::BugünüAyarla({});
    Ortam::SonlandırıcıAyarla({});
    klasör_.reset();
}

// WriteOnly truncates, so a second call for the same path replaces the old content. The file is
// closed when dosya goes out of scope, which puts the data on disk before the caller reads it. A
// failed open marks the test as failed but returns from this helper alone.
void OrtamTesti::DosyaYaz(const QString& yol, const QByteArray& içerik) {
    QFile dosya(yol);
    QVERIFY2(dosya.open(QIODevice::WriteOnly), qPrintable(yol));
    dosya.write(içerik);
}

void OrtamTesti::bugun() {
    QCOMPARE(Ortam::Bugün(), QDate::currentDate());
    Ortam::BugünüAyarla([] { return QDate(2004, 3, 5); });
    QCOMPARE(Ortam::Bugün(), QDate(2004, 3, 5));
    // An empty function brings the real clock back; cleanup relies on the same rule.
    Ortam::BugünüAyarla({});
    QCOMPARE(Ortam::Bugün(), QDate::currentDate());
}

void OrtamTesti::programiSonlandir() {
    // Throwing in place of exiting keeps the test process alive and carries the exit code 3 to the
    // catch block.
    Ortam::SonlandırıcıAyarla([](int kod) { throw Ortam::ProgramSonlandı{kod}; });
    try {
        Ortam::ProgramıSonlandır(3);
    } catch (const Ortam::ProgramSonlandı& son) {
        QCOMPARE(son.çıkışKodu, 3);
        return;
    }
}

void OrtamTesti::programinKlasoru() {
    // init passed the folder without a closing slash, and the getter adds it. The next step passes
    // one with a slash and expects no second one.
    QCOMPARE(Ortam::ProgramınKlasörü(), klasör_->path() + '/');
    Ortam::ProgramınKlasörünüAyarla(klasör_->path() + '/');
    QCOMPARE(Ortam::ProgramınKlasörü(), klasör_->path() + '/');
    QCOMPARE(Ortam::KurulumAyarlarıDosyası(), klasör_->path() + "/kurulum.ini");
    // With no folder set, the location of the running executable is used.
    Ortam::ProgramınKlasörünüAyarla({});
    QCOMPARE(Ortam::ProgramınKlasörü(), QCoreApplication::applicationDirPath() + '/');
}

void OrtamTesti::kurulumAyarlari() {
    // Without the installation file: the defaults.
    QCOMPARE(Ortam::KurulumAyarı("Klasorler/ProgramDosyalari", "yok"), QStringLiteral("yok"));
    // QStringLiteral needs a string literal, so the build has to define the macro as one.
    QCOMPARE(Ortam::VeritabanıParolası(), QStringLiteral(ORVENDA_DEFAULT_PASSWORD));
    QVERIFY(!QFile::exists(Ortam::KurulumAyarlarıDosyası())); // reading creates nothing

    DosyaYaz(Ortam::KurulumAyarlarıDosyası(), "[Veritabani]\nParola=Gizli Söz\n");
    // The password was already read once without the file, so this read must see the new content
    // and not an earlier answer. The ö also has to survive the decoding.
    QCOMPARE(Ortam::VeritabanıParolası(), QStringLiteral("Gizli Söz"));
    QCOMPARE(Ortam::KurulumAyarı("Veritabani/Yok"), QString());

    // A key that is present but empty counts as missing, so the default password applies again.
    DosyaYaz(Ortam::KurulumAyarlarıDosyası(), "[Veritabani]\nParola=\n");
    QCOMPARE(Ortam::VeritabanıParolası(), QStringLiteral(ORVENDA_DEFAULT_PASSWORD));
}

void OrtamTesti::ayarlarGidipGelir() {
    QVERIFY(!Ortam::AyarVarMı("Ayarlar", "Ondalik"));
    QCOMPARE(Ortam::AyarOku("Ayarlar", "Ondalik", "2"), QStringLiteral("2"));

    Ortam::AyarYaz("Ayarlar", "Ondalik", "3");
    Ortam::AyarYaz("Miktarlar", "Miktar-1", "Metreküp");
    QVERIFY(Ortam::AyarVarMı("Ayarlar", "Ondalik"));
    QVERIFY(!Ortam::AyarVarMı("Ayarlar", "Sol"));
    QCOMPARE(Ortam::AyarOku("Ayarlar", "Ondalik", "2"), QStringLiteral("3"));
    QCOMPARE(Ortam::AyarOku("Miktarlar", "Miktar-1"), QStringLiteral("Metreküp"));

    // A readable INI file under the maker's and the product's names, one group a section.
    QFile dosya(klasör_->path() + "/Belsora/Orvenda.ini");
    // Reads the raw file instead of asking Ortam, which pins down the layout on disk as well as
    // the round trip.
    QVERIFY2(dosya.open(QIODevice::ReadOnly), qPrintable(dosya.fileName()));
    const QByteArray içerik = dosya.readAll();
    QVERIFY2(içerik.contains("[Ayarlar]\nOndalik=3\n"), içerik.constData());
    QVERIFY2(içerik.contains("[Miktarlar]\n"), içerik.constData());
}

void OrtamTesti::bozukAyarDosyasi_data() {
    QTest::addColumn<QByteArray>("içerik");
    QTest::addColumn<QString>("ondalık"); // what "Ayarlar/Ondalik" reads as, default 2
    // The length is given because the data contains zero bytes, where a constructor taking just
    // the pointer would stop.
    QTest::newRow("binary") << QByteArray("\x01\x02\xff\xfe\x00\x7f[[[\n\x00", 12) << "2";
    QTest::newRow("cut off in the section name") << QByteArray("[Ayarl") << "2";
    QTest::newRow("other encoding") << QByteArray("\xff\xfe[\0A\0y\0a\0r\0]\0", 12) << "2";
    // The control byte makes this a different key, so "Ondalik" itself is absent and the default 2
    // is read.
    QTest::newRow("broken key") << QByteArray("[Ayarlar]\nOnda\x01lik=4\n") << "2";
    // The parts that can still be made out are kept.
    QTest::newRow("damage elsewhere") << QByteArray("[Ayarlar]\n=5\n\x01\x02\nOndalik=4\n") << "4";
}

void OrtamTesti::bozukAyarDosyasi() {
    QFETCH(QByteArray, içerik);
    QFETCH(QString, ondalık);
    // Opening a file for writing does not create its parent folder, so the subfolder has to exist
    // first.
    QVERIFY(QDir().mkpath(klasör_->path() + "/Belsora"));
    DosyaYaz(klasör_->path() + "/Belsora/Orvenda.ini", içerik);
    QCOMPARE(Ortam::AyarOku("Ayarlar", "Ondalik", "2"), ondalık);
    // Presence is derived from the expected value, so a row must not store 2: it could not be told
    // from the default.
    QCOMPARE(Ortam::AyarVarMı("Ayarlar", "Ondalik"), ondalık != "2");
    // The next write leaves a file that reads back.
    Ortam::AyarYaz("Ayarlar", "Sol", "120");
    QCOMPARE(Ortam::AyarOku("Ayarlar", "Sol"), QStringLiteral("120"));
    // Writing "Sol" must not drop a value that was still readable in the damaged file, such as the
    // 4 in the last row.
    QCOMPARE(Ortam::AyarOku("Ayarlar", "Ondalik", "2"), ondalık);
}

// applicationDirPath needs an application object, which this main creates without requiring a GUI.
QTEST_GUILESS_MAIN(OrtamTesti)
#include "test_ortam.moc"
