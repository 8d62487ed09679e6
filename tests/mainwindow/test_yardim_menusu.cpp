// The help menu of the main window: "Hata Bildirme..." and "Hakkında", chosen with the mouse,
// open the feedback and the about window modally over the main window; Esc closes them.
#include "ana_form.h"
#include "ana_form_denetimleri.h"
#include "degisken_modulu.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "test_mesajlar.h"
#include "test_veritabani.h"
#include "web_etiketi.h"
#include "yardim_penceresi.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace DeğişkenModülü;

// The database and settings are prepared once in a temporary folder; each row then opens a fresh
// main window and chooses one help entry with real mouse clicks. The click on the entry does not
// return while the help window is open, so a zero timer started beforehand inspects that window
// from inside its event loop and presses Esc. What it saw is left in locals, which are checked
// after the click returns, and a second timer closes a window that stays open.
class YardimMenusuTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void menudenAcilir_data();
    void menudenAcilir();

private:
    QTemporaryDir klasör_;
};

void YardimMenusuTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
    ProgramKlasörü = QDir(klasör_.path()).absolutePath() + u'/';
    Ortam::ProgramınKlasörünüAyarla(ProgramKlasörü);
    Ortam::AyarlarKonumunuAyarla(klasör_.filePath(QStringLiteral("ayarlar")));
    // An attempt to end the program becomes an exception, so it cannot take the test process down
    // with it.
    Ortam::SonlandırıcıAyarla([](int kod) { throw Ortam::ProgramSonlandı{kod}; });
    TestVeritabanı::Oluştur(ProgramKlasörü + QStringLiteral("Orvenda.vtb"),
                            QStringLiteral("Dolunaylar"), true);
    SürücüAdı = TestVeritabanı::SürücüAdı();
    PencereBaşlığı = QStringLiteral("Belsora - Orvenda 2.24");
    QVERIFY(VeritabanınaBağlan());
}

void YardimMenusuTesti::cleanupTestCase() {
    VeritabanıBağlantısınıKapat();
}

// The first column picks the action to click; the other two are the object name and title expected
// of the window that opens.
void YardimMenusuTesti::menudenAcilir_data() {
    QTest::addColumn<QString>("menü");
    QTest::addColumn<QString>("pencere");
    QTest::addColumn<QString>("başlık");
    QTest::newRow("feedback") << "HataBildirmeMenüsü" << "HataBildirmeFormu" << "Hata Bildirme";
    QTest::newRow("about") << "HakkındaMenüsü" << "HakkındaFormu" << "Hakkında...";
}

void YardimMenusuTesti::menudenAcilir() {
    QFETCH(QString, menü);
    QFETCH(QString, pencere);
    QFETCH(QString, başlık);
    // Declared before the window and so destroyed after it, covering the window's whole life.
    TestMesajları mesajlar;
    AnaForm form;
    const AnaFormDenetimleri fd(form);
    form.Form_Load();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // Any name other than HakkındaMenüsü selects the feedback entry.
    QAction* eylem = menü == u"HakkındaMenüsü" ? fd.HakkındaMenüsü : fd.HataBildirmeMenüsü;
    QMenuBar* çubuk = form.menuBar();
    QTest::mouseClick(çubuk, Qt::LeftButton, {},
                      çubuk->actionGeometry(fd.YardımMenüsü->menuAction()).center());
    // The entries can be clicked only once the menu has popped up.
    QTRY_VERIFY(fd.YardımMenüsü->isVisible());

    QPointer<YardımPenceresi> açılan;
    QString görülenBaşlık;
    QString görülenAd;
    QWidget* sahibi = nullptr;
    bool modal = false;
    QTimer::singleShot(0, &form, [&] {
        // Gives null if nothing modal is open or if it is another kind of window; the title then
        // stays empty, and the check below says that no help window opened.
        açılan = dynamic_cast<YardımPenceresi*>(QApplication::activeModalWidget());
        if (!açılan)
            return;
        // Copied before Esc, because the window is gone by the time the checks run.
        görülenBaşlık = açılan->windowTitle();
        görülenAd = açılan->objectName();
        sahibi = açılan->parentWidget();
        modal = açılan->isModal();
        QTest::keyClick(açılan, Qt::Key_Escape);
    });
    // A window that did not open (or did not close) fails the test instead of hanging it.
    QTimer güvenlik;
    // A timer object and not QTimer::singleShot, so that isActive can tell afterwards whether it
    // fired.
    güvenlik.setSingleShot(true);
    QObject::connect(&güvenlik, &QTimer::timeout, &form, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    güvenlik.start(5000);
    QTest::mouseClick(fd.YardımMenüsü, Qt::LeftButton, {},
                      fd.YardımMenüsü->actionGeometry(eylem).center());
    // Still running means the window closed by itself within five seconds; a fired timer means it
    // had to be closed by force.
    QVERIFY(güvenlik.isActive());
    QVERIFY2(!görülenBaşlık.isEmpty(), "no help window opened");
    QCOMPARE(görülenAd, pencere);
    QCOMPARE(görülenBaşlık, başlık);
    QCOMPARE(sahibi, static_cast<QWidget*>(&form));
    QVERIFY(modal);
    QVERIFY(açılan.isNull()); // closed by Esc and gone with the handler that owned it
    QCOMPARE(mesajlar.sayı(), 0);
}

QTEST_MAIN(YardimMenusuTesti)
#include "test_yardim_menusu.moc"
