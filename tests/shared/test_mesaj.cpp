// The message-box seam: what an answerer sees, the one-shot centring request, and the real
// box with its buttons, keys and position.
#include "apiler_modulu.h"
#include "degisken_modulu.h"
#include "mesaj.h"
#include "test_mesajlar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

// What the real box looked like while it was shown.
struct GörülenKutu {
    QRect çerçeve;
    QString metin;
    QString başlık;
    QMessageBox::Icon simge = QMessageBox::NoIcon;
    QStringList düğmeler;
    // Stays empty when the box has no default button.
    QString varsayılan;
};

// Once the modal box is up: records it, then presses `tuş` on it.
void KutuyuKaydetVeBas(GörülenKutu& görülen, Qt::Key tuş) {
    // The zero timer fires only once an event loop runs, so this must be called before
    // MesajKutusu, whose modal loop then runs the lambda. The lambda holds a reference, so
    // `görülen` must outlive the box.
    QTimer::singleShot(0, [&görülen, tuş] {
        auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failure here leaves only the lambda, not the test function; `görülen` then keeps its
        // empty defaults.
        QVERIFY(kutu);
        görülen.çerçeve = kutu->frameGeometry();
        görülen.metin = kutu->text();
        görülen.başlık = kutu->windowTitle();
        görülen.simge = kutu->icon();
        for (QAbstractButton* düğme : kutu->buttons())
            görülen.düğmeler << düğme->text();
        // Button order depends on the platform's layout, so the texts are sorted to compare the
        // same everywhere.
        görülen.düğmeler.sort();
        if (kutu->defaultButton())
            görülen.varsayılan = kutu->defaultButton()->text();
        // Must come last: the key closes the box, and everything above reads it while it is still
        // shown.
        QTest::keyClick(kutu, tuş);
    });
}

// The left/top edge that centres a box of `boy` over `üzerine`, a half going to even.
QPoint Ortası(const QRect& üzerine, const QSize& boy) {
    // Dividing by 2.0 keeps the half that QRect::center() would drop. For left -501, width 801 and
    // a box 200 wide: -501 + 400.5 - 100 = -200.5, which rounds to the even -200.
    return {static_cast<int>(
                std::nearbyint(üzerine.left() + üzerine.width() / 2.0 - boy.width() / 2.0)),
            static_cast<int>(
                std::nearbyint(üzerine.top() + üzerine.height() / 2.0 - boy.height() / 2.0))};
}

} // namespace

// The first two tests read messages recorded by TestMesajları; the other three open a real
// QMessageBox and close it with a key.
class MesajTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void yanitlayiciGorur();
    void ortalamaTekSeferlik();
    void gercekKutuPencereninOrtasinda();
    void gercekKutuEkraninOrtasinda();
    void gercekKutuVarsayilanHayir();
};

void MesajTesti::cleanup() {
    // Runs after each test, failed ones included, so that no answerer, hook flag or owner window
    // carries over into the next.
    MesajYanıtlayıcıAyarla({});
    DeğişkenModülü::KancaTutamacı = false;
    DeğişkenModülü::SahipPencere = nullptr;
}

void MesajTesti::yanitlayiciGorur() {
    TestMesajları mesajlar;
    QCOMPARE(MesajKutusu("Kaydedildi", MesajSimgesi::Bilgi), MesajYanıtı::Tamam);
    // Queues one answer, which the next box uses up.
    mesajlar.Yanıtla(MesajYanıtı::Hayır);
    QCOMPARE(MesajKutusu("Silinsin mi?", MesajSimgesi::Ünlem, MesajDüğmeleri::EvetHayır,
                         MesajYanıtı::Hayır, "ODBC Hatası"),
             MesajYanıtı::Hayır);
    QCOMPARE(MesajKutusu("Çıkılsın mı?", MesajSimgesi::Soru, MesajDüğmeleri::EvetHayır,
                         MesajYanıtı::Evet),
             MesajYanıtı::Evet); // queue empty: a question is answered Yes

    QCOMPARE(mesajlar.sayı(), 3);
    const Mesaj& ilk = mesajlar.mesajlar().at(0);
    QCOMPARE(ilk.metin, QStringLiteral("Kaydedildi"));
    // The first call passed neither title nor buttons, so this and the button check below pin the
    // defaults.
    QCOMPARE(ilk.başlık, QStringLiteral("Orvenda"));
    QCOMPARE(ilk.simge, MesajSimgesi::Bilgi);
    QCOMPARE(ilk.düğmeler, MesajDüğmeleri::Tamam);
    QVERIFY(!ilk.ortalanacak);
    const Mesaj& ikinci = mesajlar.mesajlar().at(1);
    QCOMPARE(ikinci.başlık, QStringLiteral("ODBC Hatası"));
    QCOMPARE(ikinci.simge, MesajSimgesi::Ünlem);
    QCOMPARE(ikinci.düğmeler, MesajDüğmeleri::EvetHayır);
    QCOMPARE(ikinci.varsayılan, MesajYanıtı::Hayır);
    QCOMPARE(mesajlar.son().metin, QStringLiteral("Çıkılsın mı?"));
    mesajlar.temizle();
    QCOMPARE(mesajlar.sayı(), 0);
}

void MesajTesti::ortalamaTekSeferlik() {
    QWidget pencere;
    pencere.resize(400, 300);
    pencere.show();
    QApplication::setActiveWindow(&pencere);
    QVERIFY(QTest::qWaitForWindowActive(&pencere));

    TestMesajları mesajlar;
    MesajKutusunuOrtala();
    MesajKutusu("bir", MesajSimgesi::Bilgi);
    MesajKutusu("iki", MesajSimgesi::Bilgi); // no new request: not centred
    QCOMPARE(mesajlar.sayı(), 2);
    QVERIFY(mesajlar.mesajlar().at(0).ortalanacak);
    // The owner is the window that was active, hence the wait for activation above.
    QCOMPARE(mesajlar.mesajlar().at(0).sahip, &pencere);
    QVERIFY(!mesajlar.mesajlar().at(1).ortalanacak);
    // The window is still active here, so the owner comes with the centring request and not from
    // the active window alone.
    QCOMPARE(mesajlar.mesajlar().at(1).sahip, nullptr);
}

void MesajTesti::gercekKutuPencereninOrtasinda() {
    // Partly off the screen, so that only the exact centring (which does not pull the box back
    // onto the screen) puts it here.
    QWidget pencere;
    // The odd width puts the centre at -501 + 400.5 = -100.5 when the frame adds nothing, so a box
    // of even width also tests the rounding.
    pencere.setGeometry(-501, 57, 801, 600);
    pencere.show();
    QApplication::setActiveWindow(&pencere);
    QVERIFY(QTest::qWaitForWindowActive(&pencere));

    GörülenKutu görülen;
    KutuyuKaydetVeBas(görülen, Qt::Key_Escape);
    MesajKutusunuOrtala();
    const MesajYanıtı yanıt =
        MesajKutusu("Programdan çıkmak istediğinizden emin misiniz?", MesajSimgesi::Soru,
                    MesajDüğmeleri::EvetHayır, MesajYanıtı::Evet);
    QCOMPARE(yanıt, MesajYanıtı::Hayır); // Esc on a question is No
    QCOMPARE(görülen.metin, QStringLiteral("Programdan çıkmak istediğinizden emin misiniz?"));
    QCOMPARE(görülen.başlık, QStringLiteral("Orvenda"));
    QCOMPARE(görülen.simge, QMessageBox::Question);
    QCOMPARE(görülen.düğmeler, QStringList({"&Evet", "&Hayır"}));
    QCOMPARE(görülen.varsayılan, QStringLiteral("&Evet"));
    // An empty rectangle would mean that the timer never recorded a box.
    QVERIFY(!görülen.çerçeve.isEmpty());
    // With the centre left of the screen edge, a centred box of whatever width starts below 0; one
    // pulled back onto the screen would not.
    QVERIFY2(görülen.çerçeve.left() < 0, qPrintable(QString::number(görülen.çerçeve.left())));
    QCOMPARE(görülen.çerçeve.topLeft(), Ortası(pencere.frameGeometry(), görülen.çerçeve.size()));
    // The hook flag must be down again once the box has closed.
    QVERIFY(!DeğişkenModülü::KancaTutamacı);
}

void MesajTesti::gercekKutuEkraninOrtasinda() {
    // With no active window the request finds no owner, and the box is centred on the screen
    // instead.
    QVERIFY(!QApplication::activeWindow());
    GörülenKutu görülen;
    KutuyuKaydetVeBas(görülen, Qt::Key_Escape);
    MesajKutusunuOrtala();
    QCOMPARE(DeğişkenModülü::SahipPencere, nullptr);
    // Escape on a box with a single button returns that button's answer.
    QCOMPARE(MesajKutusu("Veriler yüklenemedi", MesajSimgesi::Kritik), MesajYanıtı::Tamam);
    QCOMPARE(görülen.düğmeler, QStringList({"Tamam"}));
    QCOMPARE(görülen.simge, QMessageBox::Critical);
    // The whole screen counts, not availableGeometry(), which leaves out panels.
    const QRect ekran = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(görülen.çerçeve.topLeft(), Ortası(ekran, görülen.çerçeve.size()));
}

void MesajTesti::gercekKutuVarsayilanHayir() {
    GörülenKutu görülen;
    // Return goes to the box itself, so the default button decides the answer.
    KutuyuKaydetVeBas(görülen, Qt::Key_Return);
    QCOMPARE(MesajKutusu("Malzeme çıkarılsın mı?", MesajSimgesi::Soru, MesajDüğmeleri::EvetHayır,
                         MesajYanıtı::Hayır),
             MesajYanıtı::Hayır); // Enter presses the preselected No
    QCOMPARE(görülen.varsayılan, QStringLiteral("&Hayır"));
}

// Creates the QApplication that the widgets need and runs the test slots in the order of their
// declaration.
QTEST_MAIN(MesajTesti)
#include "test_mesaj.moc"
