// The splash: its texts, its look and its place on the screen.
#include "karsilama_formu.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTest>

// Each test shows the splash through KarşılamaFormu's static functions and examines the one
// instance that Örnek returns. That instance is shared by all the tests, so cleanup, which QtTest
// runs after every test function and every data row, closes it even when a check has failed and
// returned early. The label rows drive one test, while the look, the position and the closing are
// checked on the form as a whole.
class KarsilamaFormuTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { KarşılamaFormu::Kapat(); }
    void etiketler_data();
    void etiketler();
    void gorunusVeYer();
    void kapatinca();
};

void KarsilamaFormuTesti::etiketler_data() {
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("metin");
    QTest::newRow("maker") << "Etiket(0)"
                           << "BELSORA";
    QTest::newRow("product") << "Etiket(1)"
                             << "Orvenda Programı";
    QTest::newRow("empty") << "Etiket(3)"
                           << "";
    QTest::newRow("version") << "Etiket(4)"
                             << "Sürüm 2.24";
}

void KarsilamaFormuTesti::etiketler() {
    QFETCH(QString, ad);
    QFETCH(QString, metin);
    KarşılamaFormu::Göster();
    // Labels are looked up by object name, so the names in the data rows must match exactly; the
    // check below returns before a null result is used.
    const auto* etiket = KarşılamaFormu::Örnek()->findChild<QLabel*>(ad);
    QVERIFY2(etiket, qPrintable(ad));
    QCOMPARE(etiket->text(), metin);
    QVERIFY(etiket->isVisible());
}

void KarsilamaFormuTesti::gorunusVeYer() {
    KarşılamaFormu::Göster();
    KarşılamaFormu* form = KarşılamaFormu::Örnek();
    QVERIFY(form->isVisible());
    QVERIFY(form->isWindow());
    QVERIFY(form->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(form->autoFillBackground());
    // The numbering has a gap: 0, 1, 3 and 4 exist, which is why the loop below lists its indexes
    // instead of counting.
    QVERIFY(!form->findChild<QLabel*>(QStringLiteral("Etiket(2)")));

    const auto* kenarlık = form->findChild<QFrame*>(QStringLiteral("Kenarlık"));
    QVERIFY(kenarlık);
    QCOMPARE(kenarlık->frameShape(), QFrame::Box);
    // The border surrounds every label.
    for (int sıra : {0, 1, 3, 4}) {
        const QLabel* etiket = form->Etiket[sıra];
        // A label's own position is relative to its parent, so it is mapped into the form's
        // coordinates before the comparison with the border.
        const QRect yer(etiket->mapTo(form, QPoint(0, 0)), etiket->size());
        QVERIFY2(kenarlık->geometry().contains(yer), qPrintable(etiket->objectName()));
    }

    const QPoint ekranınOrtası = QGuiApplication::primaryScreen()->geometry().center();
    const QPoint formunOrtası = form->frameGeometry().center();
    // QRect::center works in whole pixels, so a small deviation is allowed: one pixel off in both
    // directions gives 1 + 1 = 2 and passes.
    QVERIFY2((ekranınOrtası - formunOrtası).manhattanLength() <= 2,
             qPrintable(
                 QStringLiteral("form centre %1,%2").arg(formunOrtası.x()).arg(formunOrtası.y())));
}

void KarsilamaFormuTesti::kapatinca() {
    KarşılamaFormu::Göster();
    QVERIFY(KarşılamaFormu::YüklüMü());
    KarşılamaFormu::Kapat();
    QVERIFY(!KarşılamaFormu::YüklüMü());
    // Looks among the real windows too, so that a splash merely forgotten by YüklüMü but still
    // alive is noticed.
    for (const QWidget* pencere : QApplication::topLevelWidgets())
        QVERIFY(pencere->objectName() != QStringLiteral("KarşılamaFormu"));
    KarşılamaFormu::Kapat(); // closing again is harmless
    // Loading again gives a fresh splash with the version text.
    QCOMPARE(KarşılamaFormu::Örnek()->Etiket[4]->text(), QStringLiteral("Sürüm 2.24"));
}

QTEST_MAIN(KarsilamaFormuTesti)
#include "test_karsilama_formu.moc"
