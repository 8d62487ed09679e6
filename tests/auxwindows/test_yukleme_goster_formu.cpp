// The loading-progress window: its controls, and that showing it runs its load job once it is
// up and always ends with the window closed.
#include "dizgi_tablosu.h"
#include "test_mesajlar.h"
#include "yukleme_goster_formu.h"
#include "yukleme_ilerlemesi.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace {

// Shows the window modally with `iş` as the opener does; a stuck window is closed after a
// while so that the test fails instead of hanging. True when the window closed by itself.
bool ModalGöster(std::function<void()> iş) {
    bool takıldı = false;
    QTimer güvenlik;
    güvenlik.setSingleShot(true);
    QObject::connect(&güvenlik, &QTimer::timeout, [&] {
        takıldı = true;
        YüklemeGösterFormu::Kapat();
    });
    güvenlik.start(5000);
    YüklemeGösterFormu::Göster(std::move(iş));
    return !takıldı;
}

} // namespace

class YuklemeGosterFormuTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void denetimler();
    void isiCalistirir_data();
    void isiCalistirir();
    void sahibininOrtasinda();

private:
    TestMesajları mesajlar_;
};

void YuklemeGosterFormuTesti::cleanup() {
    YüklemeGösterFormu::Kapat();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mesajlar_.temizle();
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
    QVERIFY(ModalGöster([&] {
        YüklemeGösterFormu* açık = YüklemeGösterFormu::Örnek();
        sabit = açık->minimumSize() == açık->maximumSize();
        QTest::keyClick(açık, Qt::Key_Escape);
        kapanmadı = !açık->close() && açık->isVisible() && YüklemeGösterFormu::YüklüMü();
    }));
    QVERIFY(sabit);
    QVERIFY(kapanmadı);
}

void YuklemeGosterFormuTesti::isiCalistirir_data() {
    QTest::addColumn<QString>("iş");
    QTest::addColumn<int>("beklenenÇağrı");
    QTest::newRow("the job closes the window") << "kapatır" << 1;
    QTest::newRow("the job returns early") << "döner" << 1;
    QTest::newRow("no job") << "yok" << 0;
}

void YuklemeGosterFormuTesti::isiCalistirir() {
    QFETCH(QString, iş);
    QFETCH(int, beklenenÇağrı);

    int çağrı = 0;
    bool görünürdü = false;
    int çubukDeğeri = -1;
    int çubukEnÇok = -1;
    std::function<void()> yükle;
    if (iş != QLatin1String("yok")) {
        yükle = [&] {
            ++çağrı;
            görünürdü = YüklemeGösterFormu::Örnek()->isVisible() &&
                        QApplication::activeModalWidget() == YüklemeGösterFormu::Örnek();
            // Reported as the catalogue loaders do, to whichever progress is current.
            QProgressBar* çubuk = YüklemeGösterFormu::Örnek()->İlerlemeÇubuğu;
            İlerleme().ToplamıAyarla(3);
            for (int i = 1; i <= 3; ++i) {
                İlerleme().Ayarla(i);
                QCoreApplication::processEvents();
            }
            çubukEnÇok = çubuk->maximum();
            çubukDeğeri = çubuk->value();
            if (iş == QLatin1String("kapatır"))
                İlerleme().Bitti();
        };
    }

    QPointer<YüklemeGösterFormu> form = YüklemeGösterFormu::Örnek();
    QVERIFY2(ModalGöster(yükle), "the progress window stayed open");
    QCOMPARE(çağrı, beklenenÇağrı);
    if (beklenenÇağrı > 0) {
        QVERIFY(görünürdü);
        QCOMPARE(çubukEnÇok, 3);
        QCOMPARE(çubukDeğeri, 3);
    }
    QVERIFY(!YüklemeGösterFormu::YüklüMü());
    // Closed, it is no longer the one reports go to.
    QVERIFY(form);
    QVERIFY(&İlerleme() != static_cast<Yüklemeİlerlemesi*>(form.data()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(form.isNull());
    QCOMPARE(mesajlar_.sayı(), 0);

    // Shown again, it runs the new job (one job per showing).
    if (beklenenÇağrı > 0) {
        QVERIFY2(ModalGöster(yükle), "the progress window stayed open the second time");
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
    QCOMPARE(YüklemeGösterFormu::Örnek()->parentWidget(), &sahip);
    QVERIFY(YüklemeGösterFormu::Örnek()->isModal());
    QVERIFY(ModalGöster([&] {
        ortası = YüklemeGösterFormu::Örnek()->frameGeometry().center();
        YüklemeGösterFormu::Kapat();
    }));
    const QPoint fark = ortası - sahip.frameGeometry().center();
    QVERIFY2(fark.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off by %1,%2").arg(fark.x()).arg(fark.y())));
}

QTEST_MAIN(YuklemeGosterFormuTesti)
#include "test_yukleme_goster_formu.moc"
