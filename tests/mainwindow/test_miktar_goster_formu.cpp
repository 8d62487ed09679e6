// The cost amounts window: its rows and names, the amounts it computes from the main
// window's texts, and showing it modally over its owner until Esc closes it.
#include "degisken_modulu.h"
#include "miktar_goster_formu.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Boxes from top to bottom, with the label that captions each and its text.
struct Satır {
    // Object name of the line edit, by which findChild looks it up.
    const char* kutu;
    // Object name of the label. Its number does not follow the row order: the third row uses
    // Etiket(3) and the fourth Etiket(2).
    const char* etiket;
    const char* başlık;
};
const Satır Satırlar[] = {
    {"MalzemeMaliyetiKutusu", "Etiket(0)", "Malzeme Maliyeti:"},
    {"İşçilikMaliyetiKutusu", "Etiket(1)", "Işçilik Miktarı:"},
    {"KarMaliyetiKutusu", "Etiket(3)", "Kâr Miktarı:"},
    {"VadeMaliyetiKutusu", "Etiket(2)", "Vade Miktarı:"},
    {"DiğerMaliyetKutusu", "Etiket(4)", "Diğer Miktarı:"},
    {"ToplamMaliyetKutusu", "Etiket(5)", "Toplam Maliyet:"},
};

// Reads the boxes in the order of Satırlar, so the expected lists must use that order too. The
// names contain Turkish letters and are therefore decoded as UTF-8.
QStringList Metinler(const MiktarGösterFormu& f) {
    QStringList metinler;
    for (const Satır& s : Satırlar)
        metinler << f.findChild<QLineEdit*>(QString::fromUtf8(s.kutu))->text();
    return metinler;
}

} // namespace

// Each test builds its own window: one checks the fixed layout, one fills it directly through
// Doldur, and one goes through Göster, which blocks until the window closes. The number of
// decimals is the only global the tests change. The percentages go in as labour, profit, other,
// deferred, but the rows show deferred before other, so the third and fourth inputs appear swapped
// in the results.
class MiktarGosterFormuTesti : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // doldurur changes this global for its rows; restoring it keeps four decimals from leaking
    // into the next test.
    void cleanup() { DeğişkenModülü::OndalıkBasamakSayısı = 2; }
    void gorunum();
    void doldurur_data();
    void doldurur();
    void sahibininUstundeAcilirEscKapatir();
};

void MiktarGosterFormuTesti::gorunum() {
    QWidget sahip;
    MiktarGösterFormu f(&sahip);
    // The window must be shown before positions are compared, because a layout places its children
    // only then.
    f.show();
    QCOMPARE(f.windowTitle(), QStringLiteral("Diğer Maliyet Miktarları"));
    QVERIFY(!(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(f.minimumSize(), f.maximumSize()); // fixed size
    auto* çerçeve = f.findChild<QGroupBox*>(QStringLiteral("Çerçeve"));
    QVERIFY(çerçeve);
    QCOMPARE(çerçeve->title(), QStringLiteral("Diğer Maliyetler"));
    auto* altlık = f.findChild<QWidget*>(QStringLiteral("Altlik"));
    QVERIFY(altlık);
    // Disabling the container disables every box in it, which is part of what the loop below finds
    // on each one.
    QVERIFY(!altlık->isEnabled());
    QCOMPARE(f.KapatDüğmesi->objectName(), QStringLiteral("KapatDüğmesi"));
    QCOMPARE(f.KapatDüğmesi->text(), QStringLiteral("Kapat (Esc)"));

    // Below any valid position, so a first box at y = 0 still counts as lower.
    int öncekiY = -1;
    for (const Satır& s : Satırlar) {
        const QString ad = QString::fromUtf8(s.kutu);
        auto* kutu = altlık->findChild<QLineEdit*>(ad);
        auto* etiket = altlık->findChild<QLabel*>(QString::fromUtf8(s.etiket));
        QVERIFY2(kutu && etiket, qPrintable(ad));
        QCOMPARE(etiket->text(), QString::fromUtf8(s.başlık));
        QCOMPARE(etiket->buddy(), kutu);
        QVERIFY2(kutu->isReadOnly() && !kutu->isEnabled(), qPrintable(ad));
        QVERIFY2(kutu->alignment() & Qt::AlignRight, qPrintable(ad));
        QCOMPARE(kutu->font().bold(), ad == QLatin1String("ToplamMaliyetKutusu"));
        QVERIFY2(kutu->y() > öncekiY, qPrintable(ad)); // rows in this order, top to bottom
        // Compares the vertical centres, since a label and its box may differ in height.
        QCOMPARE(etiket->y() + etiket->height() / 2, kutu->y() + kutu->height() / 2);
        öncekiY = kutu->y();
    }
    // The public pointers must lead to the same widgets that are found by name.
    QCOMPARE(f.ToplamMaliyetKutusu, altlık->findChild<QLineEdit*>("ToplamMaliyetKutusu"));
    QCOMPARE(f.Etiket[2]->objectName(), QStringLiteral("Etiket(2)"));
}

void MiktarGosterFormuTesti::doldurur_data() {
    QTest::addColumn<QString>("malzeme");
    QTest::addColumn<QStringList>("yüzdeler"); // labour, profit, other, deferred
    QTest::addColumn<QString>("toplam");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("gösterilen"); // rows top to bottom

    // Of 1.250: 12,5 % = 156,25, 20 % = 250, 3 % = 37,50 and 2,25 % = 28,125, rounded to 28,13.
    // The total is handed in as text, not computed here.
    QTest::newRow("worked example")
        << "1.250,00" << QStringList{"12,50", "20,00", "3,00", "2,25"} << "1.721,88" << 2
        << QStringList{"1.250,00", "156,25", "250,00", "28,13", "37,50", "1.721,88"};
    QTest::newRow("negative other costs")
        << "1.000,00" << QStringList{"0,00", "10,00", "-5,00", "0,00"} << "1.050,00" << 2
        << QStringList{"1.000,00", "0,00", "100,00", "0,00", "-50,00", "1.050,00"};
    // 2,5 % of 1,25 is 0,03125, shown as 0,0313; 7,5 % is 0,09375, shown as 0,0938. Both round up
    // in the fourth decimal.
    QTest::newRow("four decimals")
        << "1,2500" << QStringList{"2,5000", "0", "0", "7,5000"} << "1,3750" << 4
        << QStringList{"1,2500", "0,0313", "0,0000", "0,0938", "0,0000", "1,3750"};
    // An empty text and a lone minus sign are not numbers. Only their own rows stay empty; the
    // others are still computed.
    QTest::newRow("a box that does not read stays empty")
        << "1.250,00" << QStringList{"12,50", "", "-", "2,25"} << "1.434,38" << 2
        << QStringList{"1.250,00", "156,25", "", "28,13", "", "1.434,38"};
    QTest::newRow("no material total: texts copied, amounts empty")
        << "" << QStringList{"12,50", "20,00", "3,00", "2,25"} << "" << 2
        << QStringList{"", "", "", "", "", ""};
}

void MiktarGosterFormuTesti::doldurur() {
    QFETCH(QString, malzeme);
    QFETCH(QStringList, yüzdeler);
    QFETCH(QString, toplam);
    QFETCH(int, n);
    // Must be set before Doldur, which formats the amounts with this many decimals.
    DeğişkenModülü::OndalıkBasamakSayısı = n;
    MiktarGösterFormu f(nullptr);
    f.Doldur(malzeme, {yüzdeler[0], yüzdeler[1], yüzdeler[2], yüzdeler[3]}, toplam);
    QTEST(Metinler(f), "gösterilen");
}

void MiktarGosterFormuTesti::sahibininUstundeAcilirEscKapatir() {
    QWidget sahip;
    sahip.setGeometry(100, 100, 800, 600);
    sahip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sahip));

    // Becomes null by itself when the window is deleted, which the last check relies on.
    QPointer<MiktarGösterFormu> açılan;
    QStringList görülen;
    QPoint merkez;
    bool kapandı = false;
    // Queued before Göster is called, because that call does not return while the window is open;
    // the timer fires inside its event loop.
    QTimer::singleShot(0, this, [&] {
        açılan = dynamic_cast<MiktarGösterFormu*>(QApplication::activeModalWidget());
        if (!açılan)
            return; // Göster would never return: fail through the timeout below
        // Texts and position are copied now, since the window no longer exists once Göster has
        // returned.
        görülen = Metinler(*açılan);
        merkez = açılan->frameGeometry().center();
        QTest::keyClick(açılan, Qt::Key_Escape);
        kapandı = true;
    });
    // The guard: a window that did not close would block the test for ever.
    QTimer::singleShot(10000, this, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    MiktarGösterFormu::Göster(&sahip, "1.250,00", {"12,50", "20,00", "3,00", "2,25"}, "1.721,88");
    QVERIFY(kapandı);
    QCOMPARE(görülen, (QStringList{"1.250,00", "156,25", "250,00", "28,13", "37,50", "1.721,88"}));
    // Two pixels of slack, because halving odd sizes rounds the centres.
    QVERIFY((merkez - sahip.frameGeometry().center()).manhattanLength() <= 2);
    QVERIFY(açılan.isNull()); // deleted once closed
}

QTEST_MAIN(MiktarGosterFormuTesti)
#include "test_miktar_goster_formu.moc"
