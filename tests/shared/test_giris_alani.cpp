// The common entry-field behaviour, driven by keys and focus on a small dialog with the
// main window's kinds of boxes: percentages, the other-costs box that takes a minus sign, a
// name box with its own conversion, a list control and a default button.
#include "degisken_modulu.h"
#include "giris_alani.h"
#include "metin_yordamlari.h"
#include "sayi_bicimi.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>
#include <utility>
#include <vector>

namespace {

const QColor Mavi(0, 0, 192);

// The boxes in tab order: ağaç (tree), işçilik, kar, diğer (minus), kapalı (disabled), vade,
// ad (name box), then the default button.
class Pencere final : public QDialog {
public:
    Pencere() {
        auto* düzen = new QVBoxLayout(this);
        auto etiket = [&](const QString& ad) {
            auto* e = new QLabel(ad, this);
            e->setObjectName(ad);
            düzen->addWidget(e);
            return e;
        };
        auto kutu = [&](const QString& ad, const QString& metin) {
            auto* k = new QLineEdit(metin, this);
            k->setObjectName(ad);
            düzen->addWidget(k);
            return k;
        };
        ağaçEtiketi = etiket("Etiket(0)");
        ağaç = new QTreeWidget(this);
        düzen->addWidget(ağaç);
        işçilikEtiketi = etiket("Etiket(3)");
        işçilik = kutu("İşçilikYüzdesiKutusu", "10,00");
        karEtiketi = etiket("Etiket(4)");
        kar = kutu("KarYüzdesiKutusu", "12,50");
        diğerEtiketi = etiket("Etiket(5)");
        diğer = kutu("DiğerMaliyetYüzdesiKutusu", "3,00");
        kapalı = kutu("Kapalı", "");
        kapalı->setEnabled(false);
        vadeEtiketi = etiket("Etiket(6)");
        vade = kutu("VadeFarkıYüzdesiKutusu", "2,25");
        adEtiketi = etiket("Etiket(7)");
        ad = kutu("AdKutusu", "");
        tamam = new QPushButton("Tamam", this);
        tamam->setDefault(true);
        düzen->addWidget(tamam);
        connect(tamam, &QPushButton::clicked, this, [this] { ++tamamBasıldı; });

        GirişAlanı::EtiketRengiBağla(ağaç, ağaçEtiketi);
        new GirişAlanı(işçilik, işçilikEtiketi, Sayısal(işçilik, false));
        new GirişAlanı(kar, karEtiketi, Sayısal(kar, false));
        new GirişAlanı(diğer, diğerEtiketi, Sayısal(diğer, true));
        new GirişAlanı(vade, vadeEtiketi, Sayısal(vade, false));
        GirişAlanıAyarları adAyarı;
        adAyarı.sayısal = false;
        adAyarı.boşsaSıfır = false;
        adAyarı.ayrılınçaBiçimle = false;
        adAyarı.ayrılınçaDönüştür = İlkHarfleriBüyüt;
        new GirişAlanı(ad, adEtiketi, adAyarı);
    }

    GirişAlanıAyarları Sayısal(QLineEdit* kutu, bool eksi) {
        GirişAlanıAyarları a;
        a.eksiİşaretiKabul = eksi;
        a.enÇokUzunluk = 10;
        a.değişince = [this, kutu](bool kullanıcı) {
            değişiklikler.emplace_back(kutu->objectName(), kutu->text(), kullanıcı);
        };
        return a;
    }

    struct Değişiklik {
        Değişiklik(QString k, QString m, bool u)
            : kutu(std::move(k)), metin(std::move(m)), kullanıcı(u) {}
        QString kutu;
        QString metin;
        bool kullanıcı;
        bool operator==(const Değişiklik&) const = default;
    };
    std::vector<Değişiklik> değişiklikler;
    int tamamBasıldı = 0;

    QLabel* ağaçEtiketi;
    QTreeWidget* ağaç;
    QLabel* işçilikEtiketi;
    QLineEdit* işçilik;
    QLabel* karEtiketi;
    QLineEdit* kar;
    QLabel* diğerEtiketi;
    QLineEdit* diğer;
    QLineEdit* kapalı;
    QLabel* vadeEtiketi;
    QLineEdit* vade;
    QLabel* adEtiketi;
    QLineEdit* ad;
    QPushButton* tamam;
};

QColor Renk(const QWidget* w) {
    return w->palette().color(QPalette::WindowText);
}

} // namespace

class GirisAlaniTesti : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void tablaGirilinceMetinSecilirVeYazilanYerineGecer();
    void fareVeProgramOdagiMetniSecer();
    void bosKutuAyrilincaSifirOlur();
    void tuslar_data();
    void tuslar();
    void gecersizDuzenlemeGeriAlinir_data();
    void gecersizDuzenlemeGeriAlinir();
    void sinirYalnizYazilana_data();
    void sinirYalnizYazilana();
    void gruplamaSilmeyiEngellemez_data();
    void gruplamaSilmeyiEngellemez();
    void enterSonrakiDenetimeGecer();
    void etiketRengiOdagiIzler();
    void ondalikBasamakDegisinceYeniBicim();
    void programinYazdigiDuzenlemeSayilmaz();
    void baskaPencereOdagiAlincaKutudanAyrilmaz();
    void adKutusuDonusturulur();
    void yapistirmaImlectenGeriKirpilir_data();
    void yapistirmaImlectenGeriKirpilir();
    void erisimleYazilanKurallaraUyar_data();
    void erisimleYazilanKurallaraUyar();
    void erisimDuzenlemeleri();
    void erisimArayuzuSonradanBaglanir();
    void denetimKarakterleriAyiklanir_data();
    void denetimKarakterleriAyiklanir();
    void ayriAdKutusundaDenetimKarakterleri();

private:
    // Gives the box the focus as Tab would and empties the record.
    void Gir(QLineEdit* kutu);
    std::unique_ptr<Pencere> p;
};

void GirisAlaniTesti::init() {
    DeğişkenModülü::OndalıkBasamakSayısı = 2;
    p = std::make_unique<Pencere>();
    p->show();
    QApplication::setActiveWindow(p.get());
    QVERIFY(QTest::qWaitForWindowActive(p.get()));
    p->ağaç->setFocus(Qt::OtherFocusReason);
    QVERIFY(p->ağaç->hasFocus());
}

void GirisAlaniTesti::cleanup() {
    p.reset();
    DeğişkenModülü::OndalıkBasamakSayısı = 2;
}

void GirisAlaniTesti::Gir(QLineEdit* kutu) {
    kutu->setFocus(Qt::TabFocusReason);
    QVERIFY(kutu->hasFocus());
    p->değişiklikler.clear();
}

void GirisAlaniTesti::tablaGirilinceMetinSecilirVeYazilanYerineGecer() {
    p->işçilik->setFocus(Qt::TabFocusReason);
    QTest::keyClick(p->işçilik, Qt::Key_Tab);
    QVERIFY(p->kar->hasFocus());
    QCOMPARE(p->kar->selectedText(), QStringLiteral("12,50"));
    QCOMPARE(p->kar->selectionStart(), 0);
    p->değişiklikler.clear();

    QTest::keyClick(p->kar, Qt::Key_7);
    QCOMPARE(p->kar->text(), QStringLiteral("7"));
    QTest::keyClick(p->kar, Qt::Key_Tab);
    QCOMPARE(p->kar->text(), QStringLiteral("7,00"));
    // The edit reacts as an edit; the formatting on leaving is the program's own text.
    const std::vector<Pencere::Değişiklik> beklenen{{"KarYüzdesiKutusu", "7", true},
                                                    {"KarYüzdesiKutusu", "7,00", false}};
    QCOMPARE(p->değişiklikler, beklenen);
}

void GirisAlaniTesti::fareVeProgramOdagiMetniSecer() {
    // A click places the caret after the focus arrives; the selection must survive it.
    QTest::mouseClick(p->vade, Qt::LeftButton, {}, QPoint(3, p->vade->height() / 2));
    QVERIFY(p->vade->hasFocus());
    QTRY_COMPARE(p->vade->selectedText(), QStringLiteral("2,25"));

    p->diğer->setFocus(Qt::OtherFocusReason);
    QCOMPARE(p->diğer->selectedText(), QStringLiteral("3,00"));
}

void GirisAlaniTesti::bosKutuAyrilincaSifirOlur() {
    Gir(p->işçilik);
    QTest::keyClick(p->işçilik, Qt::Key_Backspace);
    QCOMPARE(p->işçilik->text(), QString());
    QTest::keyClick(p->işçilik, Qt::Key_Tab);
    QCOMPARE(p->işçilik->text(), QStringLiteral("0,00"));
    // Emptying was the edit; setting 0,00 after the focus left is not one.
    const std::vector<Pencere::Değişiklik> beklenen{{"İşçilikYüzdesiKutusu", "", true},
                                                    {"İşçilikYüzdesiKutusu", "0,00", false}};
    QCOMPARE(p->değişiklikler, beklenen);
}

void GirisAlaniTesti::tuslar_data() {
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<QString>("yazılan");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("ayrılınca");

    QTest::newRow("digits and comma") << "KarYüzdesiKutusu"
                                      << "1,5"
                                      << "1,5"
                                      << "1,50";
    QTest::newRow("a letter does nothing") << "KarYüzdesiKutusu"
                                           << "a"
                                           << ""
                                           << "0,00";
    QTest::newRow("letters between digits") << "KarYüzdesiKutusu"
                                            << "1x2"
                                            << "12"
                                            << "12,00";
    QTest::newRow("point is not a separator") << "KarYüzdesiKutusu"
                                              << "12.5"
                                              << "125"
                                              << "125,00";
    QTest::newRow("minus refused in labour") << "İşçilikYüzdesiKutusu"
                                             << "-5"
                                             << "5"
                                             << "5,00";
    QTest::newRow("minus in other costs") << "DiğerMaliyetYüzdesiKutusu"
                                          << "-5"
                                          << "-5"
                                          << "-5,00";
    QTest::newRow("lone minus in other costs becomes 0") << "DiğerMaliyetYüzdesiKutusu"
                                                         << "-"
                                                         << "-"
                                                         << "0,00";
    QTest::newRow("second comma taken back") << "KarYüzdesiKutusu"
                                             << "1,5,"
                                             << "1,5"
                                             << "1,50";
    QTest::newRow("comma first is no number") << "KarYüzdesiKutusu"
                                              << ",5"
                                              << "5"
                                              << "5,00";
    QTest::newRow("minus after a digit taken back") << "DiğerMaliyetYüzdesiKutusu"
                                                    << "5-"
                                                    << "5"
                                                    << "5,00";
    QTest::newRow("space refused") << "KarYüzdesiKutusu"
                                   << "1 2"
                                   << "12"
                                   << "12,00";
    QTest::newRow("rounding on leaving") << "KarYüzdesiKutusu"
                                         << "12,345"
                                         << "12,345"
                                         << "12,35";
    QTest::newRow("grouping on leaving") << "KarYüzdesiKutusu"
                                         << "1234,5"
                                         << "1234,5"
                                         << "1.234,50";
}

void GirisAlaniTesti::tuslar() {
    QFETCH(QString, kutu);
    QFETCH(QString, yazılan);
    auto* k = p->findChild<QLineEdit*>(kutu);
    QVERIFY(k);
    Gir(k);
    QTest::keyClick(k, Qt::Key_Delete); // the selected text goes
    QTest::keyClicks(k, yazılan);
    QTEST(k->text(), "metin");
    QTest::keyClick(k, Qt::Key_Tab);
    QTEST(k->text(), "ayrılınca");
}

// Texts the key filter never sees: pasted text and commands; what the paste brought loses
// characters from the caret backwards until the text reads as a number (all of them: the text
// as before, caret included).
void GirisAlaniTesti::gecersizDuzenlemeGeriAlinir_data() {
    QTest::addColumn<QString>("önce");
    QTest::addColumn<int>("imleç");
    QTest::addColumn<QString>("yapıştırılan");
    QTest::addColumn<QString>("sonra");
    QTest::addColumn<int>("sonrakiİmleç");

    QTest::newRow("paste 12a into empty") << "" << 0 << "12a"
                                          << "12" << 2;
    QTest::newRow("paste a into the middle") << "12" << 1 << "a"
                                             << "12" << 1;
    QTest::newRow("paste a second comma") << "1,5" << 1 << ","
                                          << "1,5" << 1;
    QTest::newRow("paste a number") << "12" << 1 << "3,4"
                                    << "13,42" << 4;
}

void GirisAlaniTesti::gecersizDuzenlemeGeriAlinir() {
    QFETCH(QString, önce);
    QFETCH(int, imleç);
    QFETCH(QString, yapıştırılan);
    p->kar->setText(önce);
    Gir(p->kar);
    p->kar->setCursorPosition(imleç);
    QGuiApplication::clipboard()->setText(yapıştırılan);
    QTest::keyClick(p->kar, Qt::Key_V, Qt::ControlModifier);
    QTEST(p->kar->text(), "sonra");
    QTEST(p->kar->cursorPosition(), "sonrakiİmleç");
    QCOMPARE(p->değişiklikler.size(), std::size_t(1));
    QVERIFY(p->değişiklikler.back().kullanıcı);
}

// At most 10 characters typed or pasted; what the program writes is shown whole, and the
// user can still delete from it.
void GirisAlaniTesti::sinirYalnizYazilana_data() {
    QTest::addColumn<QString>("önce"); // written by the program
    QTest::addColumn<QString>("yapıştırılan"); // empty: the keys typed at the end instead
    QTest::addColumn<QString>("tuşlar");
    QTest::addColumn<QString>("sonra");
    QTest::newRow("typing stops at 10") << "" << "" << "123456789012" << "1234567890";
    QTest::newRow("a paste keeps what fits") << "12" << "345678901234" << "" << "1234567890";
    QTest::newRow("a long value the program wrote is whole")
        << "9.999.999.999,00" << "" << "" << "9.999.999.999,00";
    QTest::newRow("nothing more can be typed into it")
        << "9.999.999.999,00" << "" << "5" << "9.999.999.999,00";
    QTest::newRow("8 decimals are shown whole") << "12,50000000" << "" << "" << "12,50000000";
}

void GirisAlaniTesti::sinirYalnizYazilana() {
    QFETCH(QString, önce);
    QFETCH(QString, yapıştırılan);
    QFETCH(QString, tuşlar);
    p->kar->setText(önce);
    QCOMPARE(p->kar->text(), önce);
    Gir(p->kar);
    p->kar->end(false);
    if (!yapıştırılan.isEmpty()) {
        QGuiApplication::clipboard()->setText(yapıştırılan);
        QTest::keyClick(p->kar, Qt::Key_V, Qt::ControlModifier);
    }
    QTest::keyClicks(p->kar, tuşlar);
    QFETCH(QString, sonra);
    QCOMPARE(p->kar->text(), sonra);
    QTest::keyClick(p->kar, Qt::Key_Backspace); // deleting is always possible
    QCOMPARE(p->kar->text(), sonra.chopped(1));
}

// End then Backspace through a grouped number: every key deletes a character; the grouping
// follows the digits left.
void GirisAlaniTesti::gruplamaSilmeyiEngellemez_data() {
    QTest::addColumn<QString>("önce");
    QTest::addColumn<QStringList>("adımlar");
    QTest::newRow("backspace")
        << "99.999,50"
        << QStringList{"99.999,5", "99.999,", "99.999", "9.999", "999", "99", "9", ""};
    QTest::newRow("one million") << "1.000.000" << QStringList{"100.000", "10.000", "1.000"};
}

void GirisAlaniTesti::gruplamaSilmeyiEngellemez() {
    QFETCH(QString, önce);
    QFETCH(QStringList, adımlar);
    p->kar->setText(önce);
    Gir(p->kar);
    p->kar->end(false);
    for (const QString& adım : adımlar) {
        QTest::keyClick(p->kar, Qt::Key_Backspace);
        QCOMPARE(p->kar->text(), adım);
        QCOMPARE(p->kar->cursorPosition(), int(adım.size()));
    }
    // Typing regroups too, with the caret after the digit typed.
    p->kar->setText(QStringLiteral("9.999"));
    p->kar->setCursorPosition(1);
    QTest::keyClicks(p->kar, QStringLiteral("5"));
    QCOMPARE(p->kar->text(), QStringLiteral("95.999"));
    QCOMPARE(p->kar->cursorPosition(), 2);
    // Leaving formats the whole text as before.
    QTest::keyClick(p->kar, Qt::Key_Tab);
    QCOMPARE(p->kar->text(), QStringLiteral("95.999,00"));
}

void GirisAlaniTesti::enterSonrakiDenetimeGecer() {
    Gir(p->işçilik);
    QTest::keyClick(p->işçilik, Qt::Key_Return);
    QVERIFY(p->kar->hasFocus());
    QCOMPARE(p->kar->selectedText(), QStringLiteral("12,50")); // arrives as with Tab
    QTest::keyClick(p->kar, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(p->diğer->hasFocus());
    QTest::keyClick(p->diğer, Qt::Key_Return); // the disabled box is skipped
    QVERIFY(p->vade->hasFocus());
    QTest::keyClick(p->vade, Qt::Key_Return);
    QVERIFY(p->ad->hasFocus());
    QTest::keyClick(p->ad, Qt::Key_Return); // the name box moves on too
    QVERIFY(p->tamam->hasFocus());
    // Enter was taken by the boxes, never by the dialog's default button.
    QCOMPARE(p->tamamBasıldı, 0);
    QVERIFY(p->isVisible());
    QCOMPARE(p->işçilik->text(), QStringLiteral("10,00"));
}

void GirisAlaniTesti::etiketRengiOdagiIzler() {
    const QColor pencereninRengi = Renk(p.get());
    QVERIFY(pencereninRengi != Mavi);
    QCOMPARE(Renk(p->ağaçEtiketi), Mavi); // the tree has had the focus since init
    QCOMPARE(Renk(p->işçilikEtiketi), pencereninRengi);

    QTest::keyClick(p->ağaç, Qt::Key_Tab);
    QVERIFY(p->işçilik->hasFocus());
    QCOMPARE(Renk(p->ağaçEtiketi), pencereninRengi);
    QCOMPARE(Renk(p->işçilikEtiketi), Mavi);
    QTest::keyClick(p->işçilik, Qt::Key_Tab);
    QCOMPARE(Renk(p->işçilikEtiketi), pencereninRengi);
    QCOMPARE(Renk(p->karEtiketi), Mavi);
    // The labels caption their controls.
    QCOMPARE(p->karEtiketi->buddy(), p->kar);
    QCOMPARE(p->ağaçEtiketi->buddy(), p->ağaç);
}

void GirisAlaniTesti::ondalikBasamakDegisinceYeniBicim() {
    Gir(p->kar);
    QTest::keyClicks(p->kar, "12,5");
    DeğişkenModülü::OndalıkBasamakSayısı = 4;
    QTest::keyClick(p->kar, Qt::Key_Tab);
    QCOMPARE(p->kar->text(), QStringLiteral("12,5000"));
    // Leaving without an edit formats with the setting of the moment as well.
    Gir(p->işçilik);
    QTest::keyClick(p->işçilik, Qt::Key_Tab);
    QCOMPARE(p->işçilik->text(), QStringLiteral("10,0000"));
}

void GirisAlaniTesti::programinYazdigiDuzenlemeSayilmaz() {
    // Written while another control has the focus, and while the box itself has it: neither
    // is an edit, and the program's text is kept as written.
    p->kar->setText("abc");
    Gir(p->vade);
    p->vade->setText("7");
    p->vade->clear();
    const std::vector<Pencere::Değişiklik> beklenen{{"VadeFarkıYüzdesiKutusu", "7", false},
                                                    {"VadeFarkıYüzdesiKutusu", "", false}};
    QCOMPARE(p->değişiklikler, beklenen);
    QCOMPARE(p->kar->text(), QStringLiteral("abc"));
}

// Another window coming to the front (a message box, say) does not make the box lose the
// focus: no formatting, and no new selection when the window comes back.
void GirisAlaniTesti::baskaPencereOdagiAlincaKutudanAyrilmaz() {
    Gir(p->kar);
    QTest::keyClick(p->kar, Qt::Key_Delete);
    QTest::keyClicks(p->kar, "12,5");
    QWidget başka;
    başka.show();
    QApplication::setActiveWindow(&başka);
    QVERIFY(QTest::qWaitForWindowActive(&başka));
    QCOMPARE(p->kar->text(), QStringLiteral("12,5"));
    QCOMPARE(Renk(p->karEtiketi), Renk(p.get()));

    QApplication::setActiveWindow(p.get());
    QVERIFY(QTest::qWaitForWindowActive(p.get()));
    QVERIFY(p->kar->hasFocus());
    QCOMPARE(Renk(p->karEtiketi), Mavi);
    QCOMPARE(p->kar->selectedText(), QString());
    QTest::keyClick(p->kar, Qt::Key_5);
    QCOMPARE(p->kar->text(), QStringLiteral("12,55"));
    QTest::keyClick(p->kar, Qt::Key_Tab);
    QCOMPARE(p->kar->text(), QStringLiteral("12,55"));
    QVERIFY(p->diğer->hasFocus());
}

void GirisAlaniTesti::adKutusuDonusturulur() {
    Gir(p->ad);
    QTest::keyClicks(p->ad, "kirmizi masa-2");
    QCOMPARE(p->ad->text(), QStringLiteral("kirmizi masa-2")); // not a numeric box
    QCOMPARE(Renk(p->adEtiketi), Mavi);
    QTest::keyClick(p->ad, Qt::Key_Tab);
    QCOMPARE(p->ad->text(), QStringLiteral("Kirmizi Masa-2"));
    // No "0" for an empty name.
    Gir(p->ad);
    QTest::keyClick(p->ad, Qt::Key_Delete);
    QTest::keyClick(p->ad, Qt::Key_Tab);
    QCOMPARE(p->ad->text(), QString());
}

// A paste that leaves no number loses characters from the caret backwards until it reads as
// one; a point that comes with it is never taken for grouping (2.5 is no 25).
void GirisAlaniTesti::yapistirmaImlectenGeriKirpilir_data() {
    QTest::addColumn<QString>("önce");
    QTest::addColumn<int>("imleç");
    QTest::addColumn<QString>("yapıştırılan");
    QTest::addColumn<QString>("sonra");
    QTest::addColumn<int>("sonrakiİmleç");
    QTest::newRow("letters after a number") << "" << 0 << "12,5abc" << "12,5" << 4;
    QTest::newRow("a second comma") << "" << 0 << "1,2,3" << "1,2" << 3;
    QTest::newRow("a decimal point") << "" << 0 << "2.5" << "2" << 1;
    QTest::newRow("another decimal point") << "" << 0 << "1.5" << "1" << 1;
    QTest::newRow("a point after digits") << "1" << 1 << "2.5" << "12" << 2;
    QTest::newRow("into the middle") << "15" << 1 << "0.5" << "105" << 2;
    QTest::newRow("grouped figure stays") << "" << 0 << "1.234,5" << "1.234,5" << 7;
    QTest::newRow("nothing of it reads") << "7" << 1 << ",a" << "7," << 2;
    QTest::newRow("a lone point") << "12" << 2 << "." << "12" << 2;
}

void GirisAlaniTesti::yapistirmaImlectenGeriKirpilir() {
    QFETCH(QString, önce);
    QFETCH(int, imleç);
    QFETCH(QString, yapıştırılan);
    p->kar->setText(önce);
    Gir(p->kar);
    p->kar->setCursorPosition(imleç);
    QGuiApplication::clipboard()->setText(yapıştırılan);
    QTest::keyClick(p->kar, Qt::Key_V, Qt::ControlModifier);
    QTEST(p->kar->text(), "sonra");
    QTEST(p->kar->cursorPosition(), "sonrakiİmleç");
    QCOMPARE(p->değişiklikler.size(), std::size_t(1));
    QVERIFY(p->değişiklikler.back().kullanıcı);
    QTest::keyClick(p->kar, Qt::Key_Tab); // and it leaves formatted as always
    QVERIFY(SayıMı(p->kar->text()));
}

// A screen reader or an automation tool setting the whole text is the user's edit, under the
// same rule as a paste: the box never holds a text that reads as no number.
void GirisAlaniTesti::erisimleYazilanKurallaraUyar_data() {
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<QString>("önce");
    QTest::addColumn<QString>("yazılan");
    QTest::addColumn<QString>("sonra");
    QTest::newRow("minus in labour") << "İşçilikYüzdesiKutusu" << "7" << "-5" << "";
    QTest::newRow("letters after digits") << "KarYüzdesiKutusu" << "7" << "12abc" << "12";
    QTest::newRow("an exponent") << "KarYüzdesiKutusu" << "" << "1e5" << "1";
    QTest::newRow("letters only") << "KarYüzdesiKutusu" << "3,00" << "abc" << "";
    QTest::newRow("a decimal point") << "KarYüzdesiKutusu" << "" << "2.5" << "2";
    QTest::newRow("a number") << "KarYüzdesiKutusu" << "7" << "12,5" << "12,5";
    QTest::newRow("past the limit") << "KarYüzdesiKutusu" << "" << "123456789012" << "1234567890";
    QTest::newRow("minus in other costs") << "DiğerMaliyetYüzdesiKutusu" << "" << "-5" << "-5";
    QTest::newRow("emptied") << "KarYüzdesiKutusu" << "12,50" << "" << "";
}

void GirisAlaniTesti::erisimleYazilanKurallaraUyar() {
    QFETCH(QString, kutu);
    QFETCH(QString, önce);
    QFETCH(QString, yazılan);
    auto* k = p->findChild<QLineEdit*>(kutu);
    QVERIFY(k);
    k->setText(önce);
    p->değişiklikler.clear();
    // Written while another control has the focus, as automation does.
    QVERIFY(p->ağaç->hasFocus());
    QAccessibleInterface* arayüz = QAccessible::queryAccessibleInterface(k);
    QVERIFY(arayüz);
    QCOMPARE(arayüz->role(), QAccessible::EditableText);
    arayüz->setText(QAccessible::Value, yazılan);
    QTEST(k->text(), "sonra");
    QTEST(arayüz->text(QAccessible::Value), "sonra");
    QVERIFY(!p->değişiklikler.empty());
    QVERIFY(p->değişiklikler.back().kullanıcı);
    QTEST(p->değişiklikler.back().metin, "sonra");
}

// The editable-text calls a screen reader makes: each is an edit under the rule.
void GirisAlaniTesti::erisimDuzenlemeleri() {
    p->kar->setText(QStringLiteral("12,5"));
    QAccessibleInterface* arayüz = QAccessible::queryAccessibleInterface(p->kar);
    QVERIFY(arayüz);
    QAccessibleEditableTextInterface* düzenleme = arayüz->editableTextInterface();
    QAccessibleTextInterface* metin = arayüz->textInterface();
    QVERIFY(düzenleme);
    QVERIFY(metin);
    QCOMPARE(metin->characterCount(), 4);
    QCOMPARE(metin->text(1, 3), QStringLiteral("2,"));

    düzenleme->insertText(4, QStringLiteral("abc"));
    QCOMPARE(p->kar->text(), QStringLiteral("12,5"));
    düzenleme->insertText(2, QStringLiteral(".5"));
    QCOMPARE(p->kar->text(), QStringLiteral("12,5"));
    düzenleme->insertText(4, QStringLiteral("7"));
    QCOMPARE(p->kar->text(), QStringLiteral("12,57"));
    düzenleme->replaceText(0, 2, QStringLiteral("3"));
    QCOMPARE(p->kar->text(), QStringLiteral("3,57"));
    düzenleme->replaceText(0, 4, QStringLiteral("-3"));
    QCOMPARE(p->kar->text(), QString()); // no minus in this box: nothing of it stands
    p->kar->setText(QStringLiteral("1.234"));
    düzenleme->deleteText(0, 1); // a deletion regroups what is left, as a Backspace would
    QCOMPARE(p->kar->text(), QStringLiteral("234"));
    düzenleme->deleteText(0, 3);
    QCOMPARE(p->kar->text(), QString());

    // A read-only box is not written.
    p->kar->setText(QStringLiteral("5"));
    p->kar->setReadOnly(true);
    QVERIFY(arayüz->state().readOnly);
    arayüz->setText(QAccessible::Value, QStringLiteral("6"));
    düzenleme->insertText(0, QStringLiteral("6"));
    QCOMPARE(p->kar->text(), QStringLiteral("5"));
}

// A box whose accessibility interface Qt had already made (a screen reader running while the
// window was built) answers with the program's own once the behaviour is attached.
void GirisAlaniTesti::erisimArayuzuSonradanBaglanir() {
    QLineEdit kutu;
    QAccessibleInterface* önceki = QAccessible::queryAccessibleInterface(&kutu);
    QVERIFY(önceki);
    new GirişAlanı(&kutu, nullptr, {});
    QAccessibleInterface* arayüz = QAccessible::queryAccessibleInterface(&kutu);
    QVERIFY(arayüz);
    arayüz->setText(QAccessible::Value, QStringLiteral("12abc"));
    QCOMPARE(kutu.text(), QStringLiteral("12"));
}

// Tabs, line breaks and other control characters never enter a box: they are dropped from
// what is pasted or written through the accessibility interface, every other character stays.
// What the program itself writes is shown as it is.
void GirisAlaniTesti::denetimKarakterleriAyiklanir_data() {
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<bool>("erişimle");
    QTest::addColumn<QString>("yazılan");
    QTest::addColumn<QString>("sonra");
    const QString adı = QStringLiteral("KırmızıMasa ÇİĞ-2 ü€");
    QTest::newRow("tab and newline pasted into a name")
        << "AdKutusu" << false << "Kırmızı\tMasa\n ÇİĞ-2\r ü€\u0007" << adı;
    QTest::newRow("written by a screen reader")
        << "AdKutusu" << true << "Kırmızı\tMasa\n ÇİĞ-2\r\u2028 ü€\u0085" << adı;
    QTest::newRow("pasted into a number") << "KarYüzdesiKutusu" << false << "1\t2,5" << "12,5";
}

void GirisAlaniTesti::denetimKarakterleriAyiklanir() {
    QFETCH(QString, kutu);
    QFETCH(bool, erişimle);
    QFETCH(QString, yazılan);
    auto* k = p->findChild<QLineEdit*>(kutu);
    QVERIFY(k);
    Gir(k);
    QTest::keyClick(k, Qt::Key_Delete);
    if (erişimle) {
        QAccessible::queryAccessibleInterface(k)->setText(QAccessible::Value, yazılan);
    } else {
        QGuiApplication::clipboard()->setText(yazılan);
        QTest::keyClick(k, Qt::Key_V, Qt::ControlModifier);
    }
    QTEST(k->text(), "sonra");
    QFETCH(QString, sonra);
    QCOMPARE(k->cursorPosition(), int(sonra.size()));
    // The program's own text keeps what it holds.
    const QString programın = QStringLiteral("a\tb");
    k->setText(programın);
    QCOMPARE(k->text(), programın);
}

// A name box without the other entry-field behaviour (an editable list's, a rename box) drops
// them too, and only from the user's edits.
void GirisAlaniTesti::ayriAdKutusundaDenetimKarakterleri() {
    QLineEdit kutu;
    kutu.setText(QStringLiteral("Grup"));
    GirişAlanı::DenetimKarakterleriniAyıkla(&kutu);
    kutu.show();
    kutu.setCursorPosition(2);
    QGuiApplication::clipboard()->setText(QStringLiteral("\t1\n2"));
    QTest::keyClick(&kutu, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(kutu.text(), QStringLiteral("Gr12up"));
    QCOMPARE(kutu.cursorPosition(), 4);
    QAccessible::queryAccessibleInterface(&kutu)->textInterface();
    QAccessible::queryAccessibleInterface(&kutu)->editableTextInterface()->insertText(
        0, QStringLiteral("A\tB "));
    QCOMPARE(kutu.text(), QStringLiteral("AB Gr12up"));
    kutu.setText(QStringLiteral("x\ty"));
    QCOMPARE(kutu.text(), QStringLiteral("x\ty"));
}

QTEST_MAIN(GirisAlaniTesti)
#include "test_giris_alani.moc"
