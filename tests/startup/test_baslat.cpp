// Start-up from end to end: Main with the real driver on a real encrypted database in a
// temporary program folder, with the settings, the program-files folder, the runtime folder
// and 'today' pointed at temporary places, and the end of the program turned into an
// exception.
#include "ana_form.h"
#include "ana_form_denetimleri.h"
#include "baslat_modulu.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "karsilama_formu.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "program_girisi.h"
#include "test_mesajlar.h"
#include "test_veritabani.h"
#include "yukleme_goster_formu.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QProcess>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr auto Parola = "Dolunaylar";

// Records which windows were shown, in order, and the splash's version text when it showed.
class GösterimKaydı final : public QObject {
public:
    QStringList pencereler;
    QString sürümMetni;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::Show && nesne->isWidgetType() &&
            static_cast<QWidget*>(nesne)->isWindow()) {
            pencereler << nesne->objectName();
            if (auto* karşılama = dynamic_cast<KarşılamaFormu*>(nesne))
                sürümMetni = karşılama->Etiket[4]->text();
        }
        return false;
    }
};

} // namespace

class BaslatTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void normalBaslangic();
    void ikinciKopyaOneGetirir();
    void ikinciSurecHicbirSeyGostermez();
    void cokmusKopyaninKalintilariDevralinir();
    void programSureciDokulemez();
    void kesintidenSonrakiBaslangicTekPencere_data();
    void kesintidenSonrakiBaslangicTekPencere();
    void ekranGenisligi_data();
    void ekranGenisligi();
    void sistemSurumuOgrenilemezse();
    void yanlisParola();
    void yedekVeGunlukSikistirma();
    void ondalikAyari_data();
    void ondalikAyari();
    void bozukOndalikAyariylaAcilir();

private:
    // Runs Main; the exit code when it ended the program, nothing when it returned.
    std::optional<int> Başlat();
    // What the program's own close would release, without the question and the settings.
    void Bitir();
    void KurulumYaz(const QString& parola = {});
    QString Veritabanı() const { return programKlasörü_ + QStringLiteral("/Orvenda.vtb"); }
    QString Yedek() const {
        return kök_->filePath(QStringLiteral("programfiles/Belsora/Vtb Yedekleri/Orvenda.ydk"));
    }
    QProcessEnvironment ÇocukOrtamı() const;

    QTemporaryDir çalışma_; // the runtime folder of every copy this test starts
    QTemporaryDir odbc_;    // odbcinst.ini and odbc.ini
    std::unique_ptr<QTemporaryDir> kök_;
    QString programKlasörü_;
    QDate bugün_;
    std::unique_ptr<TestMesajları> mesajlar_;
    std::unique_ptr<GösterimKaydı> gösterim_;
};

void BaslatTesti::initTestCase() {
    QVERIFY(çalışma_.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(çalışma_.path()));
    QVERIFY(odbc_.isValid());
    // Once for the run: the driver manager keeps what it has read of its files.
    TestVeritabanı::OdbcOrtamınıKur(odbc_.path());
    Ortam::SonlandırıcıAyarla([](int kod) { throw Ortam::ProgramSonlandı{kod}; });
    Ortam::BugünüAyarla([this] { return bugün_; });
}

void BaslatTesti::init() {
    kök_ = std::make_unique<QTemporaryDir>();
    QVERIFY(kök_->isValid());
    programKlasörü_ = kök_->filePath(QStringLiteral("program dosyası")); // a space in the path
    QVERIFY(QDir().mkpath(programKlasörü_));
    Ortam::ProgramınKlasörünüAyarla(programKlasörü_);
    Ortam::AyarlarKonumunuAyarla(kök_->filePath(QStringLiteral("ayarlar")));
    KurulumYaz();
    bugün_ = QDate::currentDate();
    EkranGenişliğiniAyarla(1024);
    SistemSürümüSorgusunuAyarla({});
    mesajlar_ = std::make_unique<TestMesajları>();
    gösterim_ = std::make_unique<GösterimKaydı>();
    qApp->installEventFilter(gösterim_.get());
    DeğişkenModülü::OndalıkBasamakSayısı = 0;
    DeğişkenModülü::NTSürümü = 0;
}

void BaslatTesti::cleanup() {
    Bitir();
    gösterim_.reset();
    mesajlar_.reset();
    EkranGenişliğiniAyarla(0);
    Ortam::ProgramınKlasörünüAyarla({});
    Ortam::AyarlarKonumunuAyarla({});
    kök_.reset();
}

std::optional<int> BaslatTesti::Başlat() {
    try {
        Main();
    } catch (const Ortam::ProgramSonlandı& son) {
        return son.çıkışKodu;
    }
    return std::nullopt;
}

void BaslatTesti::Bitir() {
    if (AnaForm::Örnek()) {
        VeritabanıBağlantısınıKapat();
        delete AnaForm::Örnek();
    }
    YüklemeGösterFormu::Kapat();
    KarşılamaFormu::Kapat();
    TekKopyaKilidiniBırak();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BaslatTesti::KurulumYaz(const QString& parola) {
    QFile dosya(programKlasörü_ + QStringLiteral("/kurulum.ini"));
    QVERIFY(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray metin = "[Klasorler]\nProgramDosyalari=" +
                       QFile::encodeName(kök_->filePath(QStringLiteral("programfiles"))) + "\n";
    if (!parola.isEmpty())
        metin += "[Veritabani]\nParola=" + parola.toUtf8() + "\n";
    QVERIFY(dosya.write(metin) == metin.size());
}

QProcessEnvironment BaslatTesti::ÇocukOrtamı() const {
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    for (const char* ad : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString klasör = kök_->filePath(QStringLiteral("cocuk/") + QLatin1String(ad));
        QDir().mkpath(klasör);
        ortam.insert(QLatin1String(ad), klasör);
    }
    ortam.insert(QStringLiteral("XDG_RUNTIME_DIR"), çalışma_.path());
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return ortam;
}

// --- The normal start -----------------------------------------------------------------------

void BaslatTesti::normalBaslangic() {
    TestVeritabanı::Oluştur(Veritabanı(), QLatin1String(Parola), true);

    QCOMPARE(Başlat(), std::nullopt);

    AnaForm* form = AnaForm::Örnek();
    QVERIFY(form);
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("Belsora - Orvenda 2.24"));
    // The splash came first, with its version text, and was gone once the window showed.
    QCOMPARE(gösterim_->pencereler.value(0), QStringLiteral("KarşılamaFormu"));
    QVERIFY(gösterim_->pencereler.contains(QStringLiteral("AnaForm")));
    QCOMPARE(gösterim_->sürümMetni, QStringLiteral("Sürüm 2.24"));
    QVERIFY(!KarşılamaFormu::YüklüMü());
    QCOMPARE(mesajlar_->sayı(), 0);

    using namespace DeğişkenModülü;
    QCOMPARE(PencereBaşlığı, QStringLiteral("Belsora - Orvenda 2.24"));
    QCOMPARE(ProgramKlasörü, programKlasörü_ + u'/');
    QCOMPARE(AyarAnahtarı, QStringLiteral("Belsora\\Orvenda"));
    QCOMPARE(VurguRengi, 0xC00000u);

    // The style is Fusion; the menu bar's extension arrow, made only when it is needed, is
    // Fusion's own.
    const auto* stil = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(stil && stil->baseStyle());
    QCOMPARE(stil->baseStyle()->name(), QStringLiteral("fusion"));
    const auto* uzantı = form->menuBar()->findChild<QToolButton*>();
    QVERIFY(uzantı);
    const QImage ok = uzantı->icon().pixmap(QSize(16, 16)).toImage();
    QVERIFY(!ok.isNull());
    QCOMPARE(ok, stil->baseStyle()
                     ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, uzantı)
                     .pixmap(QSize(16, 16))
                     .toImage());
    QCOMPARE(OndalıkBasamakSayısı, 2); // no setting yet
    QCOMPARE(NTSürümü, qint16(-1));
    // Decided once the main window is up.
    QTRY_COMPARE(YazıcıVar, qint16(QPrinterInfo::availablePrinterNames().isEmpty() ? 0 : -1));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Belsora"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Orvenda"));
    QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.2.0.4"));
}

// --- A second copy --------------------------------------------------------------------------

void BaslatTesti::ikinciKopyaOneGetirir() {
    TestVeritabanı::Oluştur(Veritabanı(), QLatin1String(Parola), true);
    QCOMPARE(Başlat(), std::nullopt);
    AnaForm* form = AnaForm::Örnek();
    QVERIFY(form);
    form->showMinimized();
    QTRY_VERIFY(form->isMinimized());

    // A second start in this process: it ends at once and shows nothing.
    gösterim_->pencereler.clear();
    mesajlar_->temizle();
    QCOMPARE(Başlat(), std::optional<int>(0));
    QVERIFY(gösterim_->pencereler.isEmpty());
    QCOMPARE(mesajlar_->sayı(), 0);
    QVERIFY(!KarşılamaFormu::YüklüMü());
    QCOMPARE(AnaForm::Örnek(), form);

    // ...and the running copy has come forward, restored from the minimised state.
    QTRY_VERIFY(!form->isMinimized());
    QVERIFY(form->isVisible());
}

void BaslatTesti::ikinciSurecHicbirSeyGostermez() {
    // The first copy is still starting: it holds the guard, no main window exists yet.
    TekKopyaKilidi ilk(PencereBaşlığınıOluştur());
    int uyarı = 0;
    QVERIFY(ilk.Al([&] { ++uyarı; }));

    // The real program started now must end by itself without a window or a message (a
    // message box would never be answered here and the process would not end).
    QProcess ikinci;
    ikinci.setProcessEnvironment(ÇocukOrtamı());
    ikinci.start(QStringLiteral(ORVENDA_PROGRAM), {});
    QVERIFY2(ikinci.waitForStarted(), qPrintable(ikinci.errorString()));
    const bool bitti = ikinci.waitForFinished(20000);
    if (!bitti)
        ikinci.kill();
    QVERIFY2(bitti, "the second copy did not end");
    QCOMPARE(ikinci.exitStatus(), QProcess::NormalExit);
    QCOMPARE(ikinci.exitCode(), 0);
    QTRY_COMPARE(uyarı, 1);

    // A second guard in this process loses as well while the first holds.
    TekKopyaKilidi üçüncü(PencereBaşlığınıOluştur());
    QVERIFY(!üçüncü.Al({}));
    QVERIFY(üçüncü.ÇalışanıUyar());
    QTRY_COMPARE(uyarı, 2);
}

void BaslatTesti::cokmusKopyaninKalintilariDevralinir() {
    // A copy that took the guard and is then killed: it waits at the missing-files message,
    // which nobody answers, and is killed there, leaving its socket and lock files behind.
    QProcess çöken;
    çöken.setProcessEnvironment(ÇocukOrtamı());
    çöken.start(QStringLiteral(ORVENDA_PROGRAM), {});
    QVERIFY2(çöken.waitForStarted(), qPrintable(çöken.errorString()));
    const QString soket = QDir(çalışma_.path())
                              .filePath(PencereBaşlığınıOluştur() + u'.' +
                                        QString::number(::getuid()) + QStringLiteral(".soket"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(soket), 20000);
    ::kill(static_cast<pid_t>(çöken.processId()), SIGKILL);
    QVERIFY(çöken.waitForFinished(10000));
    QVERIFY(QFileInfo::exists(soket));

    TekKopyaKilidi yeni(PencereBaşlığınıOluştur());
    int uyarı = 0;
    QVERIFY(yeni.Al([&] { ++uyarı; }));
    TekKopyaKilidi sonraki(PencereBaşlığınıOluştur());
    QVERIFY(!sonraki.Al({}));
    QVERIFY(sonraki.ÇalışanıUyar());
    QTRY_COMPARE(uyarı, 1);
}

// The program's process is not dumpable: no other process of its user may attach to it or
// read its memory, where the password and the key live. The kernel shows it as the owner of
// the files of the process's /proc folder: root for a process that is not dumpable, else its
// own user. The copy runs as another user when this test runs as root, so that the two differ.
void BaslatTesti::programSureciDokulemez() {
    const uid_t kullanıcı = ::getuid() == 0 ? 65534 : ::getuid();
    QTemporaryDir ortak;
    QVERIFY(ortak.isValid());
    QProcessEnvironment ortam = ÇocukOrtamı();
    for (const char* ad :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString klasör = ortak.filePath(QLatin1String(ad));
        QVERIFY(QDir().mkpath(klasör));
        QVERIFY(::chown(QFile::encodeName(klasör).constData(), kullanıcı, gid_t(-1)) == 0);
        QVERIFY(::chmod(QFile::encodeName(klasör).constData(), 0700) == 0);
        ortam.insert(QLatin1String(ad), klasör);
    }
    QVERIFY(::chmod(QFile::encodeName(ortak.path()).constData(), 0755) == 0);

    // It stops at the missing-files message, which nobody answers.
    QProcess program;
    program.setProcessEnvironment(ortam);
    if (::getuid() == 0)
        program.setChildProcessModifier([kullanıcı] {
            if (::setgid(kullanıcı) != 0 || ::setuid(kullanıcı) != 0)
                ::_exit(97);
        });
    program.start(QStringLiteral(ORVENDA_PROGRAM), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    const auto bitir = qScopeGuard([&] {
        program.kill();
        program.waitForFinished(10000);
    });
    const QString soket = QDir(ortam.value(QStringLiteral("XDG_RUNTIME_DIR")))
                              .filePath(PencereBaşlığınıOluştur() + u'.' +
                                        QString::number(kullanıcı) + QStringLiteral(".soket"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(soket), 20000);
    QCOMPARE(program.state(), QProcess::Running);

    const QByteArray süreç = "/proc/" + QByteArray::number(program.processId());
    struct stat bilgi {};
    QCOMPARE(::stat((süreç + "/status").constData(), &bilgi), 0);
    QFile durum(QString::fromLatin1(süreç + "/status"));
    QVERIFY(durum.open(QIODevice::ReadOnly));
    const QByteArray durumMetni = durum.readAll();
    QVERIFY2(durumMetni.contains("\nUid:\t" + QByteArray::number(kullanıcı) + '\t'),
             durumMetni.constData());
    QCOMPARE(bilgi.st_uid, uid_t(0));
}

// The real program killed at each point of the daily compaction and of the copy-back; the next
// start shows the splash, then the main window and nothing else: no message box, and no
// window of its own is left on the screen beside the main window.
void BaslatTesti::kesintidenSonrakiBaslangicTekPencere_data() {
    QTest::addColumn<QString>("nokta");
    for (const char* nokta :
         {"sikistirma-gecici", "sikistirma-aktarim", "kopya-yerine-konmadan",
          "yedek-yerine-konmadan", "kopya-gecici", "kopya-yazarken", "geri-kopya-yerine-konmadan"})
        QTest::newRow(nokta) << QString::fromLatin1(nokta);
}

void BaslatTesti::kesintidenSonrakiBaslangicTekPencere() {
    QFETCH(QString, nokta);
    TestVeritabanı::Oluştur(Veritabanı(), QLatin1String(Parola), true);
    // Enough rows for the copy to take a while.
    TestVeritabanı::DoğrudanÇalıştır(
        Veritabanı(), QLatin1String(Parola),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "3000) INSERT INTO UrunMalzemeTablosu SELECT '2026-01-01', 'Grup', "
                       "'Ürün ' || i, 'Malzeme ' || i, printf('%.100d', i), i FROM n"));
    QVERIFY(QDir().mkpath(QFileInfo(Yedek()).absolutePath()));
    TestVeritabanı::Oluştur(Yedek(), QLatin1String(Parola), true);
    for (const auto& [yol, gün] : {std::pair{Veritabanı(), -1}, std::pair{Yedek(), -2}}) {
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(gün),
                              QFileDevice::FileModificationTime));
    }
    // The program installed in the program folder, as it is started from its menu entry.
    const QString program = programKlasörü_ + QStringLiteral("/orvenda");
    QVERIFY(QFile::copy(QStringLiteral(ORVENDA_PROGRAM), program));
    QVERIFY(QDir().mkpath(programKlasörü_ + QStringLiteral("/lib")));
    QVERIFY(QFile::copy(QFileInfo(QStringLiteral(ORVENDA_PROGRAM)).absolutePath() +
                            QStringLiteral("/") + QLatin1String(kProgramKitaplığı),
                        programKlasörü_ + QStringLiteral("/") + QLatin1String(kProgramKitaplığı)));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));

    QProcess kesilen;
    QProcessEnvironment ortam = ÇocukOrtamı();
    ortam.insert(QStringLiteral("ORVENDA_KESME_NOKTASI"), nokta);
    kesilen.setProcessEnvironment(ortam);
    kesilen.start(program, {});
    QVERIFY2(kesilen.waitForStarted(), qPrintable(kesilen.errorString()));
    const bool bitti = kesilen.waitForFinished(60000);
    if (!bitti)
        kesilen.kill();
    QVERIFY2(bitti, "the point was not reached");
    QCOMPARE(kesilen.exitStatus(), QProcess::CrashExit);

    QCOMPARE(Başlat(), std::nullopt);
    QVERIFY(AnaForm::Örnek());
    QCOMPARE(mesajlar_->sayı(), 0);
    QCOMPARE(gösterim_->pencereler,
             (QStringList{QStringLiteral("KarşılamaFormu"), QStringLiteral("AnaForm")}));
    QStringList görünenler;
    for (QWidget* pencere : QApplication::topLevelWidgets())
        if (pencere->isVisible())
            görünenler << pencere->objectName();
    QCOMPARE(görünenler, QStringList{QStringLiteral("AnaForm")});
}

// --- Screen, system ---------------------------------------------------------------------------

void BaslatTesti::ekranGenisligi_data() {
    QTest::addColumn<int>("genişlik");
    QTest::addColumn<int>("dizgi");
    QTest::addColumn<bool>("karşılamaGörüldü");
    // 800 passes the check; with no database file the next stop is the missing-file message.
    QTest::newRow("799 pixels") << 799 << 100 << false;
    QTest::newRow("800 pixels") << 800 << 150 << true;
}

void BaslatTesti::ekranGenisligi() {
    QFETCH(int, genişlik);
    QFETCH(int, dizgi);
    QFETCH(bool, karşılamaGörüldü);
    EkranGenişliğiniAyarla(genişlik);

    QCOMPARE(Başlat(), std::optional<int>(1));
    QCOMPARE(mesajlar_->sayı(), 1);
    QCOMPARE(mesajlar_->son().metin, Dizgi(dizgi));
    QCOMPARE(mesajlar_->son().simge, MesajSimgesi::Kritik);
    QCOMPARE(mesajlar_->son().başlık, QStringLiteral("Orvenda"));
    QCOMPARE(gösterim_->pencereler.contains(QStringLiteral("KarşılamaFormu")), karşılamaGörüldü);
    QVERIFY(!AnaForm::Örnek());
}

void BaslatTesti::sistemSurumuOgrenilemezse() {
    TestVeritabanı::Oluştur(Veritabanı(), QLatin1String(Parola), true);
    SistemSürümüSorgusunuAyarla([] { return false; });
    QCOMPARE(Başlat(), std::optional<int>(1));
    QCOMPARE(mesajlar_->sayı(), 1);
    QCOMPARE(mesajlar_->son().metin, Dizgi(10));
    QCOMPARE(mesajlar_->son().simge, MesajSimgesi::Kritik);
    QVERIFY(!AnaForm::Örnek());
}

// --- The database ---------------------------------------------------------------------------

void BaslatTesti::yanlisParola() {
    TestVeritabanı::Oluştur(Veritabanı(), QLatin1String(Parola), true);
    KurulumYaz(QStringLiteral("YanlisParola"));

    QCOMPARE(Başlat(), std::optional<int>(1));
    QVERIFY(!AnaForm::Örnek());
    QVERIFY(mesajlar_->sayı() >= 1);
    for (const Mesaj& m : mesajlar_->mesajlar()) {
        QCOMPARE(m.başlık, Dizgi(180));
        QCOMPARE(m.simge, MesajSimgesi::Kritik);
        QVERIFY2(!m.metin.contains(QStringLiteral("YanlisParola")), qPrintable(m.metin));
    }
}

void BaslatTesti::yedekVeGunlukSikistirma() {
    TestVeritabanı::Oluştur(Veritabanı(), QLatin1String(Parola), true);

    // First start without a backup: compacted into a new backup.
    QCOMPARE(Başlat(), std::nullopt);
    QVERIFY(AnaForm::Örnek());
    QVERIFY(QFileInfo::exists(Yedek()));
    Bitir();

    // Second start the same day: the backup is left alone.
    const QDateTime eski = QDateTime::currentDateTime().addDays(-3);
    {
        QFile yedek(Yedek());
        QVERIFY(yedek.open(QIODevice::ReadWrite));
        QVERIFY(yedek.setFileTime(eski, QFileDevice::FileModificationTime));
    }
    QCOMPARE(Başlat(), std::nullopt);
    QVERIFY(AnaForm::Örnek());
    QCOMPARE(QFileInfo(Yedek()).lastModified().toSecsSinceEpoch(), eski.toSecsSinceEpoch());
    Bitir();

    // The database file is gone: restored from the backup, and the program starts.
    QVERIFY(QFile::remove(Veritabanı()));
    QCOMPARE(Başlat(), std::nullopt);
    QVERIFY(AnaForm::Örnek());
    QVERIFY(QFileInfo::exists(Veritabanı()));
    QCOMPARE(TestVeritabanı::DoğrudanDeğer(Veritabanı(), QLatin1String(Parola),
                                           QStringLiteral("SELECT count(*) > 0 FROM UrunTablosu")),
             QStringLiteral("1"));
    QCOMPARE(mesajlar_->sayı(), 0);
}

// --- The decimal-places setting ---------------------------------------------------------------

void BaslatTesti::ondalikAyari_data() {
    QTest::addColumn<QString>("ayar"); // a null text: no setting at all
    QTest::addColumn<int>("basamak");
    QTest::newRow("absent") << QString() << 2;
    QTest::newRow("5") << "5" << 5;
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("' 8 '") << " 8 " << 8;
    QTest::newRow("0 (below the list)") << "0" << 2;
    QTest::newRow("9 (beyond the list)") << "9" << 2;
    QTest::newRow("-3") << "-3" << 2;
    QTest::newRow("'abc'") << "abc" << 2;
    QTest::newRow("'2,5'") << "2,5" << 2;
    QTest::newRow("empty") << "" << 2;
}

void BaslatTesti::ondalikAyari() {
    QFETCH(QString, ayar);
    QFETCH(int, basamak);
    if (!ayar.isNull())
        Ortam::AyarYaz(QStringLiteral("Ayarlar"), QStringLiteral("Ondalik"), ayar);
    QCOMPARE(OndalıkAyarınıOku(), basamak);
}

void BaslatTesti::bozukOndalikAyariylaAcilir() {
    TestVeritabanı::Oluştur(Veritabanı(), QLatin1String(Parola), true);
    Ortam::AyarYaz(QStringLiteral("Ayarlar"), QStringLiteral("Ondalik"), QStringLiteral("12"));
    QCOMPARE(Başlat(), std::nullopt);
    QVERIFY(AnaForm::Örnek());
    QCOMPARE(DeğişkenModülü::OndalıkBasamakSayısı, 2);
    QCOMPARE(Denetimler(*AnaForm::Örnek()).HaneSayısıKutusu->currentText(), QStringLiteral("2"));
    QCOMPARE(mesajlar_->sayı(), 0);
}

QTEST_MAIN(BaslatTesti)
#include "test_baslat.moc"
