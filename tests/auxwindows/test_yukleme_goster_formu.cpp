// The loading-progress window: its controls, and that showing it loads the registered target
// window and always ends with the window closed.
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "test_mesajlar.h"
#include "yukleme_goster_formu.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace {

// Shows the window modally as the callers do; a stuck window is closed after a while so
// that the test fails instead of hanging. True when the window closed by itself.
bool ModalGöster() {
    bool takıldı = false;
    QTimer güvenlik;
    güvenlik.setSingleShot(true);
    QObject::connect(&güvenlik, &QTimer::timeout, [&] {
        takıldı = true;
        YüklemeGösterFormu::Kapat();
    });
    güvenlik.start(5000);
    YüklemeGösterFormu::Örnek()->exec();
    return !takıldı;
}

} // namespace

class YuklemeGosterFormuTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void denetimler();
    void hedefeDagitir_data();
    void hedefeDagitir();
    void sahibininOrtasinda();

private:
    TestMesajları mesajlar_;
};

void YuklemeGosterFormuTesti::cleanup() {
    for (quint8 kod = 0; kod <= 9; ++kod)
        YüklemeGösterFormu::HedefKaydet(kod, {});
    YüklemeGösterFormu::Kapat();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DeğişkenModülü::YüklenecekPencere = 0;
}

void YuklemeGosterFormuTesti::denetimler() {
    QVERIFY(!YüklemeGösterFormu::YüklüMü());
    YüklemeGösterFormu* form = YüklemeGösterFormu::Örnek(); // touching it loads it
    QVERIFY(YüklemeGösterFormu::YüklüMü());
    QCOMPARE(YüklemeGösterFormu::Örnek(), form);

    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("Etiket")), form->Etiket);
    QCOMPARE(form->Etiket->text(), QStringLiteral("Veriler yüklenirken lütfen bekleyiniz!"));
    QCOMPARE(form->Etiket->text(), Dizgi(870));
    QCOMPARE(form->findChild<QProgressBar*>(QStringLiteral("İlerlemeÇubuğu")),
             form->İlerlemeÇubuğu);
    QCOMPARE(form->İlerlemeÇubuğu->minimum(), 0);
    QCOMPARE(form->findChild<QStatusBar*>(QStringLiteral("Altlık")), form->Altlık);
    QVERIFY(form->Altlık->currentMessage().isEmpty());

    const Qt::WindowFlags bayraklar = form->windowFlags();
    QVERIFY(!bayraklar.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!bayraklar.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!bayraklar.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!bayraklar.testFlag(Qt::WindowContextHelpButtonHint));

    // While it is loading: fixed size, and neither Esc nor a close request closes it.
    bool sabit = false, kapanmadı = false;
    YüklemeGösterFormu::HedefKaydet(5, [&] {
        YüklemeGösterFormu* açık = YüklemeGösterFormu::Örnek();
        sabit = açık->minimumSize() == açık->maximumSize();
        QTest::keyClick(açık, Qt::Key_Escape);
        kapanmadı = !açık->close() && açık->isVisible() && YüklemeGösterFormu::YüklüMü();
    });
    DeğişkenModülü::YüklenecekPencere = 5;
    QVERIFY(ModalGöster());
    QVERIFY(sabit);
    QVERIFY(kapanmadı);
}

void YuklemeGosterFormuTesti::hedefeDagitir_data() {
    QTest::addColumn<int>("kod");
    QTest::addColumn<bool>("kendisiKapatır");
    QTest::addColumn<int>("beklenenÇağrı");
    QTest::newRow("4, the loader closes the window") << 4 << true << 1;
    QTest::newRow("2, the loader returns early") << 2 << false << 1;
    QTest::newRow("0, no window to load") << 0 << false << 0;
    QTest::newRow("9, no window to load") << 9 << false << 0;
}

void YuklemeGosterFormuTesti::hedefeDagitir() {
    QFETCH(int, kod);
    QFETCH(bool, kendisiKapatır);
    QFETCH(int, beklenenÇağrı);

    int çağrı = 0;
    int başkaÇağrı = 0;
    bool görünürdü = false;
    int çubukDeğeri = -1;
    // Loaders for codes 2 and 4; 1 must never run for these codes.
    YüklemeGösterFormu::HedefKaydet(1, [&] { ++başkaÇağrı; });
    for (quint8 hedef : {quint8(2), quint8(4)}) {
        YüklemeGösterFormu::HedefKaydet(hedef, [&, hedef] {
            if (hedef != kod) {
                ++başkaÇağrı;
                return;
            }
            ++çağrı;
            görünürdü = YüklemeGösterFormu::Örnek()->isVisible();
            QProgressBar* çubuk = YüklemeGösterFormu::Örnek()->İlerlemeÇubuğu;
            çubuk->setMaximum(3);
            for (int i = 1; i <= 3; ++i) {
                çubuk->setValue(i);
                QCoreApplication::processEvents(); // as the catalogue loaders do
            }
            çubukDeğeri = çubuk->value();
            if (kendisiKapatır)
                YüklemeGösterFormu::Kapat();
        });
    }

    DeğişkenModülü::YüklenecekPencere = static_cast<quint8>(kod);
    QPointer<YüklemeGösterFormu> form = YüklemeGösterFormu::Örnek();
    QVERIFY2(ModalGöster(), "the progress window stayed open");
    QCOMPARE(çağrı, beklenenÇağrı);
    QCOMPARE(başkaÇağrı, 0);
    if (beklenenÇağrı > 0) {
        QVERIFY(görünürdü);
        QCOMPARE(çubukDeğeri, 3);
    }
    QVERIFY(!YüklemeGösterFormu::YüklüMü());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(form.isNull());
    QCOMPARE(mesajlar_.sayı(), 0);

    // Shown again, it loads again (once per showing).
    if (beklenenÇağrı > 0) {
        QVERIFY2(ModalGöster(), "the progress window stayed open the second time");
        QCOMPARE(çağrı, 2 * beklenenÇağrı);
    }
}

void YuklemeGosterFormuTesti::sahibininOrtasinda() {
    QMainWindow sahip;
    sahip.setObjectName(QStringLiteral("AnaForm"));
    sahip.setGeometry(40, 30, 800, 600);
    sahip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sahip));

    QPoint ortası;
    YüklemeGösterFormu::HedefKaydet(3, [&] {
        ortası = YüklemeGösterFormu::Örnek()->frameGeometry().center();
        YüklemeGösterFormu::Kapat();
    });
    DeğişkenModülü::YüklenecekPencere = 3;
    QCOMPARE(YüklemeGösterFormu::Örnek()->parentWidget(), &sahip);
    QVERIFY(YüklemeGösterFormu::Örnek()->isModal());
    QVERIFY(ModalGöster());
    const QPoint fark = ortası - sahip.frameGeometry().center();
    QVERIFY2(fark.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off by %1,%2").arg(fark.x()).arg(fark.y())));
}

QTEST_MAIN(YuklemeGosterFormuTesti)
#include "test_yukleme_goster_formu.moc"
