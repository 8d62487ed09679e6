// The window opener: the order of the opening sequence on a dummy target (progress window up,
// load step, progress window closed, preparation, modal show, unload), the choice of target by
// its code, the adding-state path without the progress window, and windows shown directly.
#include "degisken_modulu.h"
#include "pencere_acici.h"
#include "test_mesajlar.h"
#include "yukleme_goster_formu.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QProgressBar>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace {

// What happened, in order.
QStringList olaylar;

// A catalogue window as the opener sees it: the load step fills its list while the progress
// bar moves and closes the progress window; once shown it records how and closes itself with
// `sonuç`.
class SahteHedef final : public QDialog {
public:
    explicit SahteHedef(int sonuç) : sonuç_(sonuç) {}
    ~SahteHedef() override { olaylar << QStringLiteral("yok edildi"); }

    void Yükle(bool ilerlemeKapatılır) {
        const bool ilerlemeAçık = YüklemeGösterFormu::YüklüMü() &&
                                  YüklemeGösterFormu::Örnek()->isVisible();
        olaylar << QStringLiteral("yükle %1 ilerleme %2")
                       .arg(DeğişkenModülü::YüklenecekPencere)
                       .arg(ilerlemeAçık ? QStringLiteral("açık") : QStringLiteral("kapalı"));
        if (ilerlemeAçık) {
            QProgressBar* çubuk = YüklemeGösterFormu::Örnek()->İlerlemeÇubuğu;
            çubuk->setMaximum(2);
            çubuk->setValue(2);
            QCoreApplication::processEvents();
        }
        if (ilerlemeKapatılır)
            YüklemeGösterFormu::Kapat();
    }

protected:
    void showEvent(QShowEvent* olay) override {
        QDialog::showEvent(olay);
        olaylar << QStringLiteral("gösterildi ilerleme %1").arg(YüklemeGösterFormu::YüklüMü());
        QTimer::singleShot(0, this, [this] {
            olaylar << QStringLiteral("modal %1").arg(isVisible() && isModal() &&
                                                     QApplication::activeModalWidget() == this);
            done(sonuç_);
        });
    }
    void hideEvent(QHideEvent* olay) override {
        olaylar << QStringLiteral("kapandı");
        QDialog::hideEvent(olay);
    }

private:
    int sonuç_;
};

// Registers a dummy target under `kod` whose loader records its call.
void SahteKaydet(quint8 kod, bool ilerlemeKapatılır = true) {
    PencereAçıcı::HedefKaydet(kod, [kod, ilerlemeKapatılır]() -> std::unique_ptr<QDialog> {
        auto hedef = std::make_unique<SahteHedef>(kod);
        hedef->Yükle(ilerlemeKapatılır);
        return hedef;
    });
}

// Closes a progress window that stays up, so that a fault fails the test instead of hanging.
class Güvenlik {
public:
    Güvenlik() {
        zamanlayıcı_.setSingleShot(true);
        QObject::connect(&zamanlayıcı_, &QTimer::timeout, [this] {
            takıldı = true;
            YüklemeGösterFormu::Kapat();
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        zamanlayıcı_.start(5000);
    }
    bool takıldı = false;

private:
    QTimer zamanlayıcı_;
};

} // namespace

class PencereAciciTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void siraylaAcar_data();
    void siraylaAcar();
    void koduylaSecer_data();
    void koduylaSecer();
    void hazirlayipAcar();
    void dogrudanAcar();

private:
    TestMesajları mesajlar_;
};

void PencereAciciTesti::cleanup() {
    for (quint8 kod = 0; kod <= 9; ++kod)
        PencereAçıcı::HedefKaydet(kod, nullptr);
    YüklemeGösterFormu::Kapat();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    DeğişkenModülü::YüklenecekPencere = 0;
    olaylar.clear();
    mesajlar_.temizle();
}

void PencereAciciTesti::siraylaAcar_data() {
    QTest::addColumn<bool>("ilerlemeKapatılır");
    QTest::newRow("the load step closes the progress window") << true;
    // A load step that stopped early: the progress window is closed all the same.
    QTest::newRow("the load step leaves it open") << false;
}

void PencereAciciTesti::siraylaAcar() {
    QFETCH(bool, ilerlemeKapatılır);
    SahteKaydet(4, ilerlemeKapatılır);
    Güvenlik güvenlik;
    QPointer<QDialog> hazırlanan;
    const bool açıldı = PencereAçıcı::YüklemeyleAç(4, [&](QDialog& hedef) {
        hazırlanan = &hedef;
        olaylar << QStringLiteral("hazırla görünür %1 ilerleme %2")
                       .arg(hedef.isVisible())
                       .arg(YüklemeGösterFormu::YüklüMü());
    });
    QVERIFY(!güvenlik.takıldı);
    QVERIFY(açıldı);
    QCOMPARE(olaylar, QStringList({
                          QStringLiteral("yükle 4 ilerleme açık"),
                          QStringLiteral("hazırla görünür 0 ilerleme 0"),
                          QStringLiteral("gösterildi ilerleme 0"),
                          QStringLiteral("modal 1"),
                          QStringLiteral("kapandı"),
                          QStringLiteral("yok edildi"),
                      }));
    QVERIFY(hazırlanan.isNull()); // unloaded before the opener returned
    QCOMPARE(DeğişkenModülü::YüklenecekPencere, quint8(4));
    QCOMPARE(mesajlar_.sayı(), 0);
}

void PencereAciciTesti::koduylaSecer_data() {
    QTest::addColumn<int>("kod");
    QTest::addColumn<bool>("açılır");
    QTest::newRow("1") << 1 << true;
    QTest::newRow("5") << 5 << true;
    QTest::newRow("3, a loader that loaded nothing") << 3 << false;
    QTest::newRow("2, not registered") << 2 << false;
    QTest::newRow("0, not registered") << 0 << false;
}

void PencereAciciTesti::koduylaSecer() {
    QFETCH(int, kod);
    QFETCH(bool, açılır);
    SahteKaydet(1);
    SahteKaydet(5);
    PencereAçıcı::HedefKaydet(3, []() -> std::unique_ptr<QDialog> {
        olaylar << QStringLiteral("yükle 3");
        YüklemeGösterFormu::Kapat();
        return nullptr;
    });
    SahteKaydet(2);
    PencereAçıcı::HedefKaydet(2, nullptr); // unregistered again

    Güvenlik güvenlik;
    QCOMPARE(PencereAçıcı::YüklemeyleAç(quint8(kod)), açılır);
    QVERIFY(!güvenlik.takıldı);
    QVERIFY(!YüklemeGösterFormu::YüklüMü());
    if (açılır)
        QCOMPARE(olaylar.first(), QStringLiteral("yükle %1 ilerleme açık").arg(kod));
    else if (kod == 3)
        QCOMPARE(olaylar, QStringList{QStringLiteral("yükle 3")});
    else
        QVERIFY(olaylar.isEmpty());
    QCOMPARE(mesajlar_.sayı(), 0);
}

void PencereAciciTesti::hazirlayipAcar() {
    SahteKaydet(1);
    Güvenlik güvenlik;
    const bool açıldı = PencereAçıcı::HazırlayıpAç(1, [](QDialog& hedef) {
        olaylar << QStringLiteral("hazırla görünür %1").arg(hedef.isVisible());
    });
    QVERIFY(!güvenlik.takıldı);
    QVERIFY(açıldı);
    QCOMPARE(olaylar, QStringList({
                          QStringLiteral("yükle 1 ilerleme kapalı"),
                          QStringLiteral("hazırla görünür 0"),
                          QStringLiteral("gösterildi ilerleme 0"),
                          QStringLiteral("modal 1"),
                          QStringLiteral("kapandı"),
                          QStringLiteral("yok edildi"),
                      }));
    QCOMPARE(DeğişkenModülü::YüklenecekPencere, quint8(1));

    olaylar.clear();
    QVERIFY(!PencereAçıcı::HazırlayıpAç(2, [](QDialog&) { olaylar << QStringLiteral("hazırla"); }));
    QVERIFY(olaylar.isEmpty());
}

// A window without a catalogue: shown modally, its result returned, left to its owner.
void PencereAciciTesti::dogrudanAcar() {
    Güvenlik güvenlik;
    SahteHedef pencere(QDialog::Accepted);
    pencere.setAttribute(Qt::WA_DeleteOnClose);
    QCOMPARE(PencereAçıcı::Aç(pencere), int(QDialog::Accepted));
    QVERIFY(!güvenlik.takıldı);
    QCOMPARE(olaylar, QStringList({
                          QStringLiteral("gösterildi ilerleme 0"),
                          QStringLiteral("modal 1"),
                          QStringLiteral("kapandı"),
                      }));
    QVERIFY(!YüklemeGösterFormu::YüklüMü());
}

QTEST_MAIN(PencereAciciTesti)
#include "test_pencere_acici.moc"
