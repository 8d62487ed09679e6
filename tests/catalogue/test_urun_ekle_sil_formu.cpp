// The product and group window, driven as a person does (clicks, keys, typing, answers to the
// boxes) on a real encrypted database, with the real main window behind it.
#include "katalog_pencereleri.h"
#include "katalog_test_ortami.h"
#include "kullanilan_malzeme_listesi.h"
#include "metin_yordamlari.h"
#include "pencere_acici.h"
#include "urun_ekle_sil_formu.h"
#include "yukleme_goster_formu.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <optional>

using namespace DeğişkenModülü;
using namespace KatalogTestOrtamı;

namespace {

// Three groups; Masa has two material rows on two days, and Bank one.
void KatalogKur() {
    // The tables are emptied first, so whatever rows an earlier test left do not matter. Masa
    // stands in both MOBİLYA and OFİS, and each has its own Vida row, so a deletion that matched
    // by name without the group would show in the OFİS rows. Sandalye has NULL in its four numeric
    // columns and no material rows.
    Sql(QStringLiteral(
        "DELETE FROM UrunTablosu; DELETE FROM UrunMalzemeTablosu; DELETE FROM MalzemeTablosu;"
        "INSERT INTO UrunTablosu VALUES ('BAHÇE', 'Bank', 0, 0, 0, 0);"
        "INSERT INTO UrunTablosu VALUES ('MOBİLYA', 'Masa', 10, 20, 0, 0);"
        "INSERT INTO UrunTablosu VALUES ('MOBİLYA', 'Sandalye', NULL, NULL, NULL, NULL);"
        "INSERT INTO UrunTablosu VALUES ('OFİS', 'Masa', NULL, NULL, NULL, NULL);"
        "INSERT INTO UrunMalzemeTablosu VALUES ('2025-12-16', 'MOBİLYA', 'Masa', 'Vida', "
        "'4 Adet', 5);"
        "INSERT INTO UrunMalzemeTablosu VALUES ('2025-12-17', 'MOBİLYA', 'Masa', 'Tutkal', "
        "'1 Kilogram', 12.5);"
        "INSERT INTO UrunMalzemeTablosu VALUES ('2025-12-17', 'BAHÇE', 'Bank', 'Vida', "
        "'8 Adet', 5);"
        "INSERT INTO UrunMalzemeTablosu VALUES ('2025-12-17', 'OFİS', 'Masa', 'Vida', "
        "'2 Adet', 5);"));
}

void BoşKatalog() {
    // Called after init() has filled the tables and before a main window is opened, because the
    // window has to load the empty catalogue itself.
    Sql(QStringLiteral(
        "DELETE FROM UrunTablosu; DELETE FROM UrunMalzemeTablosu; DELETE FROM MalzemeTablosu;"));
}

// The inner query sorts before group_concat joins, which gives the tests a fixed text to compare
// with. Over an empty table group_concat yields NULL, which bosAgactanEklemeyle() expects to
// arrive as an empty string.
QString Ürünler() {
    return Değer(QStringLiteral("SELECT group_concat(UrunGrubu || '/' || UrunAdi, ';') FROM "
                                "(SELECT * FROM UrunTablosu ORDER BY UrunGrubu, UrunAdi)"));
}
// Dates, amounts and prices are left out, so the material name completes the sort key: Tutkal
// comes before Vida although the Vida row of MOBİLYA/Masa has the earlier date.
QString MalzemeSatırları() {
    return Değer(QStringLiteral(
        "SELECT group_concat(UrunGrubu || '/' || UrunAdi || '/' || KullanilanMalzemeAdi, ';') "
        "FROM (SELECT * FROM UrunMalzemeTablosu ORDER BY UrunGrubu, UrunAdi, "
        "KullanilanMalzemeAdi)"));
}

} // namespace

// Qt Test calls init() and cleanup() around each data row, so each row starts with the same
// catalogue and new windows. A slot ending in _data supplies the rows for the slot of the same
// name. Most tests call Aç() first and then drive the widgets it has looked up; the two at the end
// let the main window open the dialog and look up the widgets themselves.
class UrunEkleSilFormuTesti : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void basliklar_data();
    void basliklar();
    void durumlar_data();
    void durumlar();
    void sekmeSirasiVeTuslar();
    void odakRengi();
    void silmeBasligi();

    void eklemeDenetimleri_data();
    void eklemeDenetimleri();
    void yeniVeVarOlanGrup();
    void grupBuyukHarf_data();
    void grupBuyukHarf();
    void adIlkHarfler();
    void adUzunlugu();

    void silme_data();
    void silme();
    void sonUrunuSilme();
    void secimYoksa();
    void silmeBasarisizsaDosyaAyni_data();
    void silmeBasarisizsaDosyaAyni();

    void menudenAcilis();
    void bosAgactanEklemeyle();

private:
    // The main window and this window over it, loaded, shown and active.
    void Aç();
    QTreeWidgetItem* Düğüm(const QString& yol) const;
    void Tıkla(const QString& yol);
    void Ekle(const QString& grup, const QString& ad);

    // Handed to Kur() once for the whole run. QTemporaryDir removes the folder in its destructor,
    // so it has to live as long as the test object.
    QTemporaryDir klasör_;
    // Declared before form_, which is built on it: members are destroyed in reverse order, so the
    // dialog goes before the main window here too, as in cleanup().
    std::unique_ptr<AnaForm> ana_;
    std::unique_ptr<ÜrünEkleSilFormu> form_;
    // Optional so that init() can make a new recorder and cleanup() can end it; recorded boxes and
    // queued answers therefore do not pass from one test to the next.
    std::optional<TestMesajları> mesajlar_;
    // This and the pointers below belong to the dialog. Aç() sets them, and they may be used until
    // cleanup() destroys form_.
    QTreeWidget* ağaç_ = nullptr;
    QPushButton* sil_ = nullptr;
    QGroupBox* çerçeve_ = nullptr;
    QComboBox* grup_ = nullptr;
    QLineEdit* ad_ = nullptr;
    QPushButton* ekle_ = nullptr;
    QPushButton* kapat_ = nullptr;
};

void UrunEkleSilFormuTesti::initTestCase() {
    // When initTestCase() fails, Qt Test runs none of the test functions, so nothing goes on
    // without a folder for the database.
    QVERIFY(klasör_.isValid());
    Kur(klasör_);
}

void UrunEkleSilFormuTesti::init() {
    KatalogKur();
    // These two variables are not members of the test class and keep their values between tests,
    // so they are put back to a known start each time.
    OndalıkBasamakSayısı = 2;
    SeçiliDüğümSırası = -1;
    // The recorder has to exist before a window opens, since opening the main window over an empty
    // catalogue already asks a question.
    mesajlar_.emplace();
}

void UrunEkleSilFormuTesti::cleanup() {
    // The recorded texts are printed for a failed test only, and before the recorder is destroyed
    // below. An unexpected box is often the quickest hint at what went wrong.
    if (QTest::currentTestFailed())
        for (const Mesaj& m : mesajlar_->mesajlar())
            qWarning("box: %s", qPrintable(m.metin));
    DeyimiBırak();
    // The dialog goes before the main window it was built on, and the recorder last, so it is
    // still there while the windows are being destroyed.
    form_.reset();
    ana_.reset();
    mesajlar_.reset();
    // silmeBasarisizsaDosyaAyni() does not reach its own DROP when a check fails. A trigger left
    // behind would abort the DELETE statements of KatalogKur() in the next init(); IF EXISTS lets
    // the other tests pass through here without one.
    Sql(QStringLiteral("DROP TRIGGER IF EXISTS Engel;"));
    // Objects given to deleteLater() normally wait for an event loop. Sending their events now
    // destroys them in this test and not somewhere in the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void UrunEkleSilFormuTesti::Aç() {
    // The answer has to be queued before the window opens, because the question comes up during
    // opening. It is No, since the answerer otherwise says Yes and the main window would open a
    // dialog of its own. With products present nothing is asked, and a queued No would be left for
    // the test's first question.
    if (Değer(QStringLiteral("SELECT count(*) FROM UrunTablosu")) == u"0")
        mesajlar_->Yanıtla(MesajYanıtı::Hayır); // the main window's offer to add a product
    ana_ = AnaFormuAç();
    // Drops the box of the offer, so the counts in the tests start at zero whether or not the
    // catalogue was empty.
    mesajlar_->temizle();
    form_ = std::make_unique<ÜrünEkleSilFormu>(ana_.get());
    // Loading is called by hand before the dialog is shown, so the tree, the group box and the
    // button states are already set when the focus is given out.
    form_->Form_Load();
    QVERIFY(Göster(form_.get()));
    ağaç_ = Bul<QTreeWidget>(form_.get(), QStringLiteral("ÜrünListesi"));
    sil_ = Bul<QPushButton>(form_.get(), QStringLiteral("ÜrünSilButonu"));
    çerçeve_ = Bul<QGroupBox>(form_.get(), QStringLiteral("Çerçeve"));
    grup_ = Bul<QComboBox>(form_.get(), QStringLiteral("ÜrünGrubuListesi"));
    ad_ = Bul<QLineEdit>(form_.get(), QStringLiteral("ÜrünAdıKutusu"));
    ekle_ = Bul<QPushButton>(form_.get(), QStringLiteral("ÜrünEkleKaydetButonu"));
    kapat_ = Bul<QPushButton>(form_.get(), QStringLiteral("KapatİptalButonu"));
    // A control renamed in the dialog is reported here, before the tests go on to use a null
    // pointer.
    QVERIFY(ağaç_ && sil_ && çerçeve_ && grup_ && ad_ && ekle_ && kapat_);
}

// Takes a path such as "MOBİLYA" for a group or "MOBİLYA/Masa" for a product, and gives null when
// there is no such node. The group is needed in the path because Masa occurs under two groups. A
// name that itself contains a slash cannot be addressed this way.
QTreeWidgetItem* UrunEkleSilFormuTesti::Düğüm(const QString& yol) const {
    const QStringList parça = yol.split(u'/');
    for (int i = 0; i < ağaç_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* grup = ağaç_->topLevelItem(i);
        if (grup->text(0) != parça[0])
            continue;
        if (parça.size() == 1)
            return grup;
        for (int j = 0; j < grup->childCount(); ++j)
            if (grup->child(j)->text(0) == parça[1])
                return grup->child(j);
    }
    return nullptr;
}

void UrunEkleSilFormuTesti::Tıkla(const QString& yol) {
    QTreeWidgetItem* düğüm = Düğüm(yol);
    QVERIFY2(düğüm, qPrintable(yol));
    // A node under a collapsed parent has no visible rectangle, so the click below would miss it.
    if (düğüm->parent())
        düğüm->parent()->setExpanded(true);
    // The click goes to the viewport because an item view takes its mouse events there, and
    // visualItemRect() is in viewport coordinates.
    QTest::mouseClick(ağaç_->viewport(), Qt::LeftButton, {}, ağaç_->visualItemRect(düğüm).center());
}

// Two presses of the add button with the group and the name typed in between.
void UrunEkleSilFormuTesti::Ekle(const QString& grup, const QString& ad) {
    // The first press only switches the dialog from browsing to adding, which enables the two
    // boxes and puts the focus in the group box. The press at the end is the one that checks and
    // stores.
    QTest::mouseClick(ekle_, Qt::LeftButton);
    QVERIFY(grup_->hasFocus());
    Yaz(grup_, grup);
    QTest::keyClick(grup_, Qt::Key_Return);
    QVERIFY(ad_->hasFocus());
    Yaz(ad_, ad);
    QTest::mouseClick(ekle_, Qt::LeftButton);
}

// --- Captions, states, keys -------------------------------------------------------------------

void UrunEkleSilFormuTesti::basliklar_data() {
    QTest::addColumn<QString>("ad");
    // The number of the expected text, looked up with Dizgi(). Buttons have an empty last column
    // because they have no buddy.
    QTest::addColumn<int>("dizgi");
    QTest::addColumn<QString>("ortak"); // the control a label leads to
    QTest::newRow("Etiket(0)") << "Etiket(0)" << 300 << "ÜrünListesi";
    QTest::newRow("Etiket(1)") << "Etiket(1)" << 480 << "ÜrünGrubuListesi";
    QTest::newRow("Etiket(2)") << "Etiket(2)" << 490 << "ÜrünAdıKutusu";
    QTest::newRow("ÜrünSilButonu") << "ÜrünSilButonu" << 460 << "";
    QTest::newRow("ÜrünEkleKaydetButonu") << "ÜrünEkleKaydetButonu" << 500 << "";
    QTest::newRow("KapatİptalButonu") << "KapatİptalButonu" << 510 << "";
}

void UrunEkleSilFormuTesti::basliklar() {
    QFETCH(QString, ad);
    QFETCH(int, dizgi);
    QFETCH(QString, ortak);
    Aç();
    QCOMPARE(form_->windowTitle(), QStringLiteral("Ürün Ekle/Sil"));
    QVERIFY(!(form_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    QWidget* denetim = Bul<QWidget>(form_.get(), ad);
    QVERIFY(denetim);
    // Labels are told from buttons by type, and only labels have a buddy to check. The static_cast
    // in the other branch holds as long as each remaining row names a push button.
    if (auto* etiket = qobject_cast<QLabel*>(denetim)) {
        QCOMPARE(etiket->text(), Dizgi(dizgi));
        QCOMPARE(etiket->buddy(), Bul<QWidget>(form_.get(), ortak));
    } else {
        QCOMPARE(static_cast<QPushButton*>(denetim)->text(), Dizgi(dizgi));
    }
    // The panel inside the frame takes the window's background colour.
    auto* altlık = Bul<QWidget>(form_.get(), QStringLiteral("Altlık"));
    QCOMPARE(altlık->parentWidget(), çerçeve_);
    // Without autoFillBackground a plain child widget does not paint its palette's window colour,
    // so the colour compared below would have no effect on screen.
    QVERIFY(altlık->autoFillBackground());
    QCOMPARE(altlık->palette().color(QPalette::Window), form_->palette().color(QPalette::Window));
}

void UrunEkleSilFormuTesti::durumlar_data() {
    QTest::addColumn<bool>("boş");
    QTest::addColumn<bool>("ekleme");
    QTest::addColumn<bool>("çerçeve");
    // The tree and the delete button share one column because they go together: enabled while
    // browsing a catalogue that has products, and disabled in the three other cases.
    QTest::addColumn<bool>("ağaçVeSil");
    // The captions are spelled out here, so this table fixes the wording itself, while other tests
    // compare with the numbered text.
    QTest::addColumn<QString>("ekleBaşlığı");
    QTest::addColumn<QString>("kapatBaşlığı");
    QTest::newRow("gezinme, katalog dolu") << false << false << false << true << "Ürün &Ekle"
                                           << "Kapat (Esc)";
    QTest::newRow("gezinme, katalog boş") << true << false << false << false << "Ürün &Ekle"
                                          << "Kapat (Esc)";
    QTest::newRow("ekleme, katalog dolu") << false << true << true << false << "Kaydet" << "İptal";
    QTest::newRow("ekleme, katalog boş") << true << true << true << false << "Kaydet" << "İptal";
}

void UrunEkleSilFormuTesti::durumlar() {
    QFETCH(bool, boş);
    QFETCH(bool, ekleme);
    QFETCH(bool, çerçeve);
    QFETCH(bool, ağaçVeSil);
    QFETCH(QString, ekleBaşlığı);
    QFETCH(QString, kapatBaşlığı);
    if (boş)
        BoşKatalog();
    Aç();
    if (ekleme)
        QTest::mouseClick(ekle_, Qt::LeftButton);
    QCOMPARE(çerçeve_->isEnabled(), çerçeve);
    QCOMPARE(ağaç_->isEnabled(), ağaçVeSil);
    QCOMPARE(sil_->isEnabled(), ağaçVeSil);
    QCOMPARE(ekle_->text(), ekleBaşlığı);
    QCOMPARE(kapat_->text(), kapatBaşlığı);
    QVERIFY(grup_->currentText().isEmpty());
    QVERIFY(ad_->text().isEmpty());
    QCOMPARE(grup_->hasFocus(), ekleme);
    // Three entries for four products: MOBİLYA has two products but is listed once.
    QCOMPARE(grup_->count(), boş ? 0 : 3);
    if (ekleme) {
        // Cancel returns to browsing; a second Esc closes the window.
        Yaz(grup_, QStringLiteral("YENİ"));
        QTest::keyClick(grup_, Qt::Key_Escape);
        QVERIFY(!çerçeve_->isEnabled());
        // After a cancel the tree and the delete button come back only if there is something to
        // browse, so the empty catalogue keeps them disabled.
        QCOMPARE(ağaç_->isEnabled(), !boş);
        QCOMPARE(sil_->isEnabled(), !boş);
        QCOMPARE(ekle_->text(), Dizgi(500));
        QCOMPARE(kapat_->text(), Dizgi(510));
        QVERIFY(grup_->currentText().isEmpty());
        QVERIFY(form_->isVisible());
    }
    // The cancel may leave no widget with the focus; the key then goes to the dialog itself.
    QTest::keyClick(form_->focusWidget() ? form_->focusWidget() : form_.get(), Qt::Key_Escape);
    QVERIFY(!form_->isVisible());
    QCOMPARE(form_->result(), int(QDialog::Rejected));
    // Neither cancelling nor closing asks anything, even though the group YENİ had been typed and
    // not saved.
    QCOMPARE(mesajlar_->sayı(), 0);
}

void UrunEkleSilFormuTesti::sekmeSirasiVeTuslar() {
    Aç();
    ağaç_->setFocus();
    // Browsing: the frame's boxes cannot take the focus.
    QList<QWidget*> sıra;
    // Each pass notes the focused widget before pressing Tab, so four passes collect the whole
    // ring and the fourth Tab has to land on the tree again.
    for (int i = 0; i < 4; ++i) {
        sıra << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(sıra, (QList<QWidget*>{ağaç_, sil_, ekle_, kapat_}));
    QCOMPARE(QApplication::focusWidget(), ağaç_);

    // Adding: Enter moves from the group box to the name box and on to the add button.
    QTest::mouseClick(ekle_, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), grup_);
    QTest::keyClick(grup_, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), ad_);
    // The Enter key of the number pad has its own key code and modifier in Qt, so it is tried here
    // in addition to Return above.
    QTest::keyClick(ad_, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), ekle_);
    QTest::keyClick(ekle_, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), kapat_);
    QTest::keyClick(kapat_, Qt::Key_Tab);
    // The tree and the delete button are disabled while adding, so Tab goes from the cancel button
    // straight round to the group box.
    QCOMPARE(QApplication::focusWidget(), grup_);
    QCOMPARE(mesajlar_->sayı(), 0);
    QCOMPARE(grup_->count(), 3); // Enter added no entry to the group box

    // The access keys of the labels lead to their controls.
    QTest::keyClick(form_.get(), Qt::Key_A, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), ad_);
    QTest::keyClick(form_.get(), Qt::Key_G, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), grup_);
    // Enter on a focused button presses it: the second press checks (an empty group).
    ekle_->setFocus();
    QTest::keyClick(ekle_, Qt::Key_Return);
    QCOMPARE(mesajlar_->sayı(), 1);
    QCOMPARE(mesajlar_->son().metin, Dizgi(560));
}

void UrunEkleSilFormuTesti::odakRengi() {
    Aç();
    auto* etiket0 = Bul<QLabel>(form_.get(), QStringLiteral("Etiket(0)"));
    auto* etiket1 = Bul<QLabel>(form_.get(), QStringLiteral("Etiket(1)"));
    auto* etiket2 = Bul<QLabel>(form_.get(), QStringLiteral("Etiket(2)"));
    ağaç_->setFocus(Qt::TabFocusReason);
    QVERIFY(Vurgulu(etiket0) && !Vurgulu(etiket1));
    QTest::mouseClick(ekle_, Qt::LeftButton);
    QVERIFY(!Vurgulu(etiket0) && Vurgulu(etiket1) && !Vurgulu(etiket2));
    // A text that is there is selected when the focus arrives, so typing replaces it.
    Yaz(grup_, QStringLiteral("ESKİ"));
    QTest::keyClick(grup_, Qt::Key_Tab);
    QVERIFY(!Vurgulu(etiket1) && Vurgulu(etiket2));
    QTest::keyClick(ad_, Qt::Key_Tab, Qt::ShiftModifier);
    // Lets anything queued by the focus change run before the selection is read.
    QCoreApplication::processEvents();
    QCOMPARE(grup_->lineEdit()->selectedText(), QStringLiteral("ESKİ"));
    Yaz(grup_, QStringLiteral("YENİ"));
    // Had ESKİ not been selected, the typed letters would have been inserted beside it and the box
    // would hold both words.
    QCOMPARE(grup_->currentText(), QStringLiteral("YENİ"));
}

void UrunEkleSilFormuTesti::silmeBasligi() {
    Aç();
    QCOMPARE(sil_->text(), Dizgi(460)); // the first group is selected after loading
    Tıkla(QStringLiteral("MOBİLYA/Masa"));
    // Text 470 is the caption while a product is selected and 460 while a group is. The clicks
    // alternate between the two kinds, so a caption that failed to change would be seen in either
    // direction.
    QCOMPARE(sil_->text(), Dizgi(470));
    Tıkla(QStringLiteral("OFİS"));
    QCOMPARE(sil_->text(), Dizgi(460));
    Tıkla(QStringLiteral("MOBİLYA/Sandalye"));
    QCOMPARE(sil_->text(), Dizgi(470));
    // Collapsing the group of the selected product selects the group.
    Düğüm(QStringLiteral("MOBİLYA"))->setExpanded(false);
    QCOMPARE(ağaç_->currentItem(), Düğüm(QStringLiteral("MOBİLYA")));
    QCOMPARE(sil_->text(), Dizgi(460));
    // The keyboard moves the selection as well.
    ağaç_->setFocus();
    QTest::keyClick(ağaç_, Qt::Key_Right);
    // Right only opens the collapsed group and leaves it selected; Down then steps to its first
    // product, Masa.
    QTest::keyClick(ağaç_, Qt::Key_Down);
    QCOMPARE(ağaç_->currentItem(), Düğüm(QStringLiteral("MOBİLYA/Masa")));
    QCOMPARE(sil_->text(), Dizgi(470));
}

// --- Adding -----------------------------------------------------------------------------------

void UrunEkleSilFormuTesti::eklemeDenetimleri_data() {
    QTest::addColumn<QString>("grup");
    QTest::addColumn<QString>("ad");
    QTest::addColumn<int>("mesaj"); // 0: stored
    QTest::addColumn<QString>("odak");
    QTest::newRow("boş grup") << "" << "Dolap" << 560 << "ÜrünGrubuListesi";
    QTest::newRow("boşluklardan grup") << "   " << "Dolap" << 560 << "ÜrünGrubuListesi";
    QTest::newRow("rakamlardan grup") << "123" << "Dolap" << 565 << "ÜrünGrubuListesi";
    // The group is refused when it reads as a number, not just when it consists of digits, so a
    // decimal comma does not get it through. A12 further down passes because of its letter.
    QTest::newRow("sayı okunan grup") << "1,5" << "Dolap" << 565 << "ÜrünGrubuListesi";
    // Both fields are wrong here. Getting 565 and not 570 shows that the group is checked before
    // the name.
    QTest::newRow("önce grup denetlenir") << "123" << "" << 565 << "ÜrünGrubuListesi";
    QTest::newRow("boş ad") << "OFİS" << "" << 570 << "ÜrünAdıKutusu";
    QTest::newRow("boşluklardan ad") << "OFİS" << "   " << 570 << "ÜrünAdıKutusu";
    // Typed in lower case on purpose: the duplicate must be found although the stored name is
    // Masa. Uniqueness holds within a group, as the row with Masa under BAHÇE shows.
    QTest::newRow("grubunda var") << "MOBİLYA" << "masa" << 580 << "ÜrünAdıKutusu";
    QTest::newRow("harf ve rakam") << "A12" << "Dolap" << 0 << "";
    QTest::newRow("aynı ad başka grupta") << "BAHÇE" << "Masa" << 0 << "";
    // The apostrophe would end an SQL text early if the name were put into the statement without
    // escaping.
    QTest::newRow("tırnaklı ad") << "OFİS" << "ali'nin masası" << 0 << "";
}

// The checks in their order, each with its box, its focus and nothing stored; a product that
// passes them is stored under its title-case name.
void UrunEkleSilFormuTesti::eklemeDenetimleri() {
    QFETCH(QString, grup);
    QFETCH(QString, ad);
    QFETCH(int, mesaj);
    QFETCH(QString, odak);
    Aç();
    // Taken after the windows are open and before anything is typed, so a refused product can be
    // compared with exactly this state.
    const QString önce = Tablolar();
    Ekle(grup, ad);
    if (mesaj) {
        QCOMPARE(mesajlar_->sayı(), 1);
        QVERIFY(MesajDoğru(mesajlar_->son(), Dizgi(mesaj), MesajSimgesi::Bilgi,
                           MesajDüğmeleri::Tamam, MesajYanıtı::Tamam, form_.get()));
        // The focus goes to the box that has to be corrected, and the dialog stays in its adding
        // state with the save caption.
        QCOMPARE(QApplication::focusWidget()->objectName(), odak);
        QVERIFY(çerçeve_->isEnabled());
        QCOMPARE(ekle_->text(), Dizgi(520));
        QCOMPARE(Tablolar(), önce);
        return;
    }
    QCOMPARE(mesajlar_->sayı(), 0);
    // The name is expected as İlkHarfleriBüyüt() makes it, while the group is searched for as
    // given, since the groups of the accepted rows are in capitals already.
    const QString saklanan = İlkHarfleriBüyüt(ad);
    // The labour percentage of a new product has to be NULL, that is not yet set, and not zero.
    // Passing both texts to one arg() call replaces the two markers together, so a percent sign in
    // the first could not be taken for a marker.
    QCOMPARE(Değer(QStringLiteral("SELECT count(*) FROM UrunTablosu WHERE UrunGrubu = %1 AND "
                                  "UrunAdi = %2 AND IscilikYuzdesi IS NULL")
                       .arg(Metin(grup), Metin(saklanan))),
             QStringLiteral("1"));
    QVERIFY(Düğüm(grup + u'/' + saklanan));
    QVERIFY(!çerçeve_->isEnabled());
    QVERIFY(ağaç_->isEnabled() && sil_->isEnabled());
    QCOMPARE(ekle_->text(), Dizgi(500));
    QCOMPARE(kapat_->text(), Dizgi(510));
    QVERIFY(grup_->currentText().isEmpty() && ad_->text().isEmpty());
    // The main window shows the catalogue anew with its first node selected.
    QCOMPARE(AğaçMetni(AnaAğaç(ana_.get())), AğaçMetni(ağaç_));
    QCOMPARE(ana_->SeçiliDüğümSırası(), 0);
}

void UrunEkleSilFormuTesti::yeniVeVarOlanGrup() {
    Aç();
    Ekle(QStringLiteral("ATÖLYE"), QStringLiteral("Tezgah"));
    QCOMPARE(mesajlar_->sayı(), 0);
    // A new group enters the group box and the tree in the database's order.
    QCOMPARE(AğaçMetni(ağaç_),
             QStringLiteral("ATÖLYE[Tezgah] BAHÇE[Bank] MOBİLYA[Masa,Sandalye] OFİS[Masa]"));
    QStringList gruplar;
    for (int i = 0; i < grup_->count(); ++i)
        gruplar << grup_->itemText(i);
    QCOMPARE(gruplar, (QStringList{"ATÖLYE", "BAHÇE", "MOBİLYA", "OFİS"}));
    // An existing group, chosen from the box, gets only the product node.
    QTest::mouseClick(ekle_, Qt::LeftButton);
    // Index 2 is MOBİLYA because ATÖLYE was added above: ATÖLYE 0, BAHÇE 1, MOBİLYA 2, OFİS 3. The
    // next line makes sure of it.
    grup_->setCurrentIndex(2);
    QCOMPARE(grup_->currentText(), QStringLiteral("MOBİLYA"));
    Yaz(ad_, QStringLiteral("koltuk"));
    QTest::mouseClick(ekle_, Qt::LeftButton);
    QCOMPARE(AğaçMetni(ağaç_), QStringLiteral(
                                   "ATÖLYE[Tezgah] BAHÇE[Bank] MOBİLYA[Koltuk,Masa,Sandalye] OFİS[Masa]"));
    // Still four, because the product went into a group that the box already listed.
    QCOMPARE(grup_->count(), 4);
    QCOMPARE(AğaçMetni(AnaAğaç(ana_.get())), AğaçMetni(ağaç_));
    QCOMPARE(Ürünler(), Değer(QStringLiteral("SELECT group_concat(x, ';') FROM (SELECT "
                                             "UrunGrubu || '/' || UrunAdi AS x FROM UrunTablosu "
                                             "ORDER BY UrunGrubu, UrunAdi)")));
    QVERIFY(Ürünler().contains(QStringLiteral("MOBİLYA/Koltuk")));
}

void UrunEkleSilFormuTesti::grupBuyukHarf_data() {
    QTest::addColumn<QString>("yazılan");
    QTest::addColumn<bool>("yapıştır");
    QTest::addColumn<QString>("beklenen");
    // Turkish casing: i becomes İ with its dot, and the ı of the next row becomes a plain I.
    // Upper-casing without regard to the language would turn both into I.
    QTest::newRow("istanbul") << "istanbul" << false << "İSTANBUL";
    QTest::newRow("ılık") << "ılık" << false << "ILIK";
    QTest::newRow("çiğ söğüş") << "çiğ söğüş" << false << "ÇİĞ SÖĞÜŞ";
    QTest::newRow("rakamlar kalır") << "a12-b" << false << "A12-B";
    QTest::newRow("yapıştırılan") << "iç ışık" << true << "İÇ IŞIK";
}

void UrunEkleSilFormuTesti::grupBuyukHarf() {
    QFETCH(QString, yazılan);
    QFETCH(bool, yapıştır);
    QFETCH(QString, beklenen);
    Aç();
    QTest::mouseClick(ekle_, Qt::LeftButton);
    if (yapıştır) {
        // Pasted text does not arrive letter by letter, so this shows that the conversion does not
        // depend on single key presses.
        QGuiApplication::clipboard()->setText(yazılan);
        QTest::keyClick(grup_, Qt::Key_V, Qt::ControlModifier);
    } else {
        Yaz(grup_, yazılan);
    }
    QCOMPARE(grup_->currentText(), beklenen);
    // Typing in the middle converts only what is typed, the caret staying after it.
    QTest::keyClick(grup_, Qt::Key_Home);
    Yaz(grup_, QStringLiteral("i"));
    QCOMPARE(grup_->currentText(), QStringLiteral("İ") + beklenen);
    // Setting the text of a line edit puts the caret at the end, so a conversion that replaces the
    // text must put it back. After Home and one letter it has to be at 1.
    QCOMPARE(grup_->lineEdit()->cursorPosition(), 1);
    // Leaving changes nothing.
    QTest::keyClick(grup_, Qt::Key_Tab);
    QCOMPARE(grup_->currentText(), QStringLiteral("İ") + beklenen);
}

void UrunEkleSilFormuTesti::adIlkHarfler() {
    Aç();
    QTest::mouseClick(ekle_, Qt::LeftButton);
    ad_->setFocus(Qt::TabFocusReason);
    Yaz(ad_, QStringLiteral("  kIRMIZI  masa "));
    // While the name is being typed it stays as it is; the conversion comes when the focus leaves
    // the box.
    QCOMPARE(ad_->text(), QStringLiteral("  kIRMIZI  masa "));
    QTest::keyClick(ad_, Qt::Key_Tab);
    QCOMPARE(ad_->text(), QStringLiteral("Kırmızı  Masa"));
}

// Names are limited to what the program can read back whole.
void UrunEkleSilFormuTesti::adUzunlugu() {
    Aç();
    QCOMPARE(grup_->lineEdit()->maxLength(), 254);
    QCOMPARE(ad_->maxLength(), 254);
    QTest::mouseClick(ekle_, Qt::LeftButton);
    const QString uzun(300, u'Ş');
    Yaz(grup_, uzun);
    // Of the 300 letters typed the box takes 254, without a message.
    QCOMPARE(grup_->currentText().size(), 254);
    ad_->setFocus();
    Yaz(ad_, QString(300, u'a'));
    QTest::mouseClick(ekle_, Qt::LeftButton);
    QCOMPARE(mesajlar_->sayı(), 0);
    // length() counts characters and not bytes. Each Ş takes two bytes in UTF-8, yet the group
    // still measures 254.
    QCOMPARE(Değer(QStringLiteral("SELECT length(UrunGrubu) || ',' || length(UrunAdi) FROM "
                                  "UrunTablosu WHERE UrunGrubu LIKE 'Ş%'")),
             QStringLiteral("254,254"));
    // The name was cut to 254 letters and then given its capital, which makes one A and 253 a.
    QVERIFY(Düğüm(QString(254, u'Ş') + u'/' + u'A' + QString(253, u'a')));
}

// --- Deleting ---------------------------------------------------------------------------------

void UrunEkleSilFormuTesti::silme_data() {
    QTest::addColumn<QString>("seçilen");
    // Deleting a product asks 550 alone; deleting a group asks 540 first and then 550.
    QTest::addColumn<QList<int>>("sorular");     // the boxes asked, in order
    QTest::addColumn<QList<int>>("yanıtlar");    // 1 yes, 0 no
    QTest::addColumn<QString>("ağaç");
    QTest::addColumn<QString>("ürünler");
    QTest::addColumn<QString>("malzemeler");
    QTest::addColumn<int>("grupSayısı");
    const QString tümü = "BAHÇE[Bank] MOBİLYA[Masa,Sandalye] OFİS[Masa]";
    const QString tümÜrünler = "BAHÇE/Bank;MOBİLYA/Masa;MOBİLYA/Sandalye;OFİS/Masa";
    const QString tümMalzemeler =
        "BAHÇE/Bank/Vida;MOBİLYA/Masa/Tutkal;MOBİLYA/Masa/Vida;OFİS/Masa/Vida";
    // OFİS/Masa and its Vida row must survive, which shows that both tables are matched by group
    // and name together.
    QTest::newRow("ürün") << "MOBİLYA/Masa" << QList<int>{550} << QList<int>{1}
                          << "BAHÇE[Bank] MOBİLYA[Sandalye] OFİS[Masa]"
                          << "BAHÇE/Bank;MOBİLYA/Sandalye;OFİS/Masa"
                          << "BAHÇE/Bank/Vida;OFİS/Masa/Vida" << 3;
    QTest::newRow("ürün, hayır") << "MOBİLYA/Masa" << QList<int>{550} << QList<int>{0} << tümü
                                 << tümÜrünler << tümMalzemeler << 3;
    // A group exists only through its products, so deleting its last one also removes the group
    // node and its entry in the group box, from three to two.
    QTest::newRow("grubun son ürünü") << "OFİS/Masa" << QList<int>{550} << QList<int>{1}
                                      << "BAHÇE[Bank] MOBİLYA[Masa,Sandalye]"
                                      << "BAHÇE/Bank;MOBİLYA/Masa;MOBİLYA/Sandalye"
                                      << "BAHÇE/Bank/Vida;MOBİLYA/Masa/Tutkal;MOBİLYA/Masa/Vida"
                                      << 2;
    QTest::newRow("grup") << "MOBİLYA" << QList<int>{540, 550} << QList<int>{1, 1}
                          << "BAHÇE[Bank] OFİS[Masa]" << "BAHÇE/Bank;OFİS/Masa"
                          << "BAHÇE/Bank/Vida;OFİS/Masa/Vida" << 2;
    // No to the first question ends the deletion, so 550 must not be asked at all.
    QTest::newRow("grup, ilk soruya hayır") << "MOBİLYA" << QList<int>{540} << QList<int>{0}
                                            << tümü << tümÜrünler << tümMalzemeler << 3;
    QTest::newRow("grup, ikinci soruya hayır") << "MOBİLYA" << QList<int>{540, 550}
                                               << QList<int>{1, 0} << tümü << tümÜrünler
                                               << tümMalzemeler << 3;
}

void UrunEkleSilFormuTesti::silme() {
    QFETCH(QString, seçilen);
    QFETCH(QList<int>, sorular);
    QFETCH(QList<int>, yanıtlar);
    QFETCH(QString, ağaç);
    QFETCH(QString, ürünler);
    QFETCH(QString, malzemeler);
    QFETCH(int, grupSayısı);
    Aç();
    Tıkla(seçilen);
    // The answers are queued before the click because the boxes come up and are answered while the
    // click is being handled.
    for (int yanıt : yanıtlar)
        mesajlar_->Yanıtla(yanıt ? MesajYanıtı::Evet : MesajYanıtı::Hayır);
    QTest::mouseClick(sil_, Qt::LeftButton);
    QCOMPARE(mesajlar_->sayı(), int(sorular.size()));
    for (int i = 0; i < sorular.size(); ++i) {
        // The two questions differ in their icon. Evet is expected as the last box value even in
        // the rows answered No, so that argument is not the answer given.
        const bool grupSorusu = sorular[i] == 540;
        QVERIFY(MesajDoğru(mesajlar_->mesajlar()[i], Dizgi(sorular[i]),
                           grupSorusu ? MesajSimgesi::Soru : MesajSimgesi::Ünlem,
                           MesajDüğmeleri::EvetHayır, MesajYanıtı::Evet, form_.get()));
    }
    QCOMPARE(AğaçMetni(ağaç_), ağaç);
    QCOMPARE(Ürünler(), ürünler);
    QCOMPARE(MalzemeSatırları(), malzemeler);
    // The group box has to follow the tree: it loses an entry when a group disappears and keeps
    // all three when just one of several products does.
    QCOMPARE(grup_->count(), grupSayısı);
    QCOMPARE(AğaçMetni(AnaAğaç(ana_.get())), ağaç);
    QCOMPARE(ana_->SeçiliDüğümSırası(), 0);
    QVERIFY(ağaç_->isEnabled() && sil_->isEnabled());
}

void UrunEkleSilFormuTesti::sonUrunuSilme() {
    // Keeps the one row where both group and name match: Sandalye and Bank go by their names,
    // OFİS/Masa by its group. The material rows are not touched, which is why those of Bank and
    // OFİS are still expected at the end.
    Sql(QStringLiteral("DELETE FROM UrunTablosu WHERE UrunAdi <> 'Masa' OR UrunGrubu <> "
                       "'MOBİLYA';"));
    Aç();
    // The main window shows the product first.
    ana_->DüğümüSeç(1);
    ana_->ÜrünListesiTıkla();
    // The boxes and the material list have to be filled now; otherwise finding them empty after
    // the deletion would prove nothing.
    QVERIFY(!AnaKutu(ana_.get(), "ToplamMaliyetKutusu").isEmpty());
    QVERIFY(!ana_->KullanılanMalzemeler().isEmpty());

    Tıkla(QStringLiteral("MOBİLYA/Masa"));
    // No answer is queued, so the question gets the answerer's usual Yes.
    QTest::mouseClick(sil_, Qt::LeftButton);
    QCOMPARE(ağaç_->topLevelItemCount(), 0);
    QCOMPARE(grup_->count(), 0);
    QVERIFY(!ağaç_->isEnabled() && !sil_->isEnabled());
    QCOMPARE(AnaAğaç(ana_.get())->model()->rowCount(), 0);
    QVERIFY(!AnaDenetim<QWidget>(ana_.get(), "Çerçeve(3)")->isEnabled());
    for (const char* d : {"ListeyeMalzemeEkleButonu", "ListedenMalzemeSilButonu", "YazdırButonu"})
        QVERIFY2(!AnaDenetim<QPushButton>(ana_.get(), d)->isEnabled(), d);
    for (const char* k : {"MalzemeMaliyetiToplamıKutusu", "İşçilikYüzdesiKutusu",
                          "DiğerMaliyetYüzdesiKutusu", "KarYüzdesiKutusu",
                          "VadeFarkıYüzdesiKutusu", "ToplamMaliyetKutusu"})
        QVERIFY2(AnaKutu(ana_.get(), k).isEmpty(), k);
    QVERIFY(ana_->KullanılanMalzemeler().isEmpty());
    // The main window must also forget which product it was showing, as that product no longer
    // exists.
    QVERIFY(!ana_->GösterilenÜrün());
    QCOMPARE(MalzemeSatırları(), QStringLiteral("BAHÇE/Bank/Vida;OFİS/Masa/Vida"));
    // The delete button is disabled; with nothing selected it would have said so.
    QCOMPARE(mesajlar_->sayı(), 1);
}

// With no node selected the delete button only says so, in a box that is not centred.
void UrunEkleSilFormuTesti::secimYoksa() {
    Aç();
    // Loading selects the first group, so the state without a selection has to be forced. The
    // delete button stays enabled, and the click therefore reaches its handler.
    ağaç_->setCurrentItem(nullptr);
    const QString önce = Tablolar();
    QTest::mouseClick(sil_, Qt::LeftButton);
    QCOMPARE(mesajlar_->sayı(), 1);
    QVERIFY(MesajDoğru(mesajlar_->son(), Dizgi(538), MesajSimgesi::Bilgi, MesajDüğmeleri::Tamam,
                       MesajYanıtı::Tamam, nullptr));
    QCOMPARE(Tablolar(), önce);
}

void UrunEkleSilFormuTesti::silmeBasarisizsaDosyaAyni_data() {
    QTest::addColumn<QString>("seçilen");
    // The table whose rows cannot be deleted. Blocking one table and then the other makes a
    // product's deletion fail at either of its two statements, so whichever runs second must have
    // the first one undone.
    QTest::addColumn<QString>("engellenen");
    QTest::newRow("ürün, malzeme satırları") << "MOBİLYA/Masa" << "UrunMalzemeTablosu";
    QTest::newRow("ürün, ürün satırı") << "MOBİLYA/Masa" << "UrunTablosu";
    QTest::newRow("grup, malzeme satırları") << "MOBİLYA" << "UrunMalzemeTablosu";
}

// A failure between the two statements of a deletion leaves the file exactly as it was and
// the windows as they were; the failure is shown.
void UrunEkleSilFormuTesti::silmeBasarisizsaDosyaAyni() {
    QFETCH(QString, seçilen);
    QFETCH(QString, engellenen);
    Aç();
    // RAISE(ABORT) undoes the statement that hit the trigger but leaves the transaction and its
    // earlier statements standing. Taking those back is up to the dialog, and that is what is
    // tested here.
    Sql(QStringLiteral("CREATE TRIGGER Engel BEFORE DELETE ON %1 BEGIN "
                       "SELECT RAISE(ABORT, 'silme engellendi'); END;")
            .arg(engellenen));
    // The snapshots are taken after the trigger is created, because creating it changes the
    // database file too.
    const QString tablolar = Tablolar();
    const QByteArray dosya = Dosya();
    const QString ağaç = AğaçMetni(ağaç_);
    Tıkla(seçilen);
    QTest::mouseClick(sil_, Qt::LeftButton);
    QCOMPARE(Tablolar(), tablolar);
    QVERIFY(Dosya() == dosya);
    QCOMPARE(AğaçMetni(ağaç_), ağaç);
    QCOMPARE(grup_->count(), 3);
    // The questions come first and are answered Yes, so the failure is the last box.
    const Mesaj hata = mesajlar_->son();
    QCOMPARE(hata.başlık, Dizgi(180));
    QCOMPARE(hata.simge, MesajSimgesi::Kritik);
    QVERIFY2(hata.metin.contains(QStringLiteral("silme engellendi")), qPrintable(hata.metin));
    // Once the fault is gone the same deletion goes through.
    Sql(QStringLiteral("DROP TRIGGER Engel;"));
    mesajlar_->temizle();
    // The node is not clicked again: the failed deletion must have left it selected. Whether that
    // is the product or its whole group, MOBİLYA/Masa has to be gone afterwards.
    QTest::mouseClick(sil_, Qt::LeftButton);
    QVERIFY(!MalzemeSatırları().contains(QStringLiteral("MOBİLYA/Masa")));
    QVERIFY(!Ürünler().contains(QStringLiteral("MOBİLYA/Masa")));
}

// --- Opening from the main window -------------------------------------------------------------

void UrunEkleSilFormuTesti::menudenAcilis() {
    // Aç() is not used here, because the main window has to create the dialog itself.
    ana_ = AnaFormuAç();
    mesajlar_->temizle();
    // F2 opens the window through the progress window: loaded, browsing, progress window gone.
    bool açıldı = false;
    QString ağaç;
    bool ilerlemeAçık = true;
    bool gezinmede = false;
    // Registered before the key press, since the dialog is modal and F2 does not return until it
    // is closed. The callback notes what it sees for the checks below.
    ModalGelince<ÜrünEkleSilFormu>(this, [&](ÜrünEkleSilFormu* f) {
        açıldı = true;
        ağaç = AğaçMetni(Bul<QTreeWidget>(f, QStringLiteral("ÜrünListesi")));
        ilerlemeAçık = YüklemeGösterFormu::YüklüMü();
        gezinmede = !Bul<QGroupBox>(f, QStringLiteral("Çerçeve"))->isEnabled();
        // Closes the dialog; without it the key press below would never return.
        QTest::keyClick(f, Qt::Key_Escape);
    });
    QTest::keyClick(AnaAğaç(ana_.get()), Qt::Key_F2);
    QVERIFY(açıldı);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(ağaç, QStringLiteral("BAHÇE[Bank] MOBİLYA[Masa,Sandalye] OFİS[Masa]"));
    QVERIFY(!ilerlemeAçık);
    QVERIFY(gezinmede);
    QCOMPARE(YüklenecekPencere, quint8(1));
    QCOMPARE(mesajlar_->sayı(), 0);
}

// An empty catalogue: the main window's offer, answered Yes, opens the window adding; a product
// saved there fills the main window's tree; cancel leaves the tree and delete button disabled.
void UrunEkleSilFormuTesti::bosAgactanEklemeyle() {
    BoşKatalog();
    bool eklemede = false;
    bool ağaçKapalı = false;
    QString anaAğaç;
    // Has to be in place before AnaFormuAç(), because the offer and the dialog it opens both come
    // up while the main window is still being opened.
    ModalGelince<ÜrünEkleSilFormu>(this, [&](ÜrünEkleSilFormu* f) {
        auto* çerçeve = Bul<QGroupBox>(f, QStringLiteral("Çerçeve"));
        auto* ağaç = Bul<QTreeWidget>(f, QStringLiteral("ÜrünListesi"));
        auto* grup = Bul<QComboBox>(f, QStringLiteral("ÜrünGrubuListesi"));
        auto* ad = Bul<QLineEdit>(f, QStringLiteral("ÜrünAdıKutusu"));
        auto* ekle = Bul<QPushButton>(f, QStringLiteral("ÜrünEkleKaydetButonu"));
        auto* sil = Bul<QPushButton>(f, QStringLiteral("ÜrünSilButonu"));
        // Shown, the window gives the focus to the first control that can take it.
        const bool etkin = Göster(f);
        eklemede = etkin && çerçeve->isEnabled() && ekle->text() == Dizgi(520) &&
                   !ağaç->isEnabled() && !sil->isEnabled() && QApplication::focusWidget() == grup;
        Yaz(grup, QStringLiteral("ilk"));
        ad->setFocus();
        Yaz(ad, QStringLiteral("ürün"));
        QTest::mouseClick(ekle, Qt::LeftButton);
        // ana_ is not assigned yet, as AnaFormuAç() has not returned, so the main window is
        // reached through AnaForm::Örnek().
        anaAğaç = AğaçMetni(AnaAğaç(AnaForm::Örnek()));
        // Deleted again the catalogue is empty; an add cancelled leaves it so.
        QTest::mouseClick(sil, Qt::LeftButton);
        QTest::mouseClick(ekle, Qt::LeftButton);
        QTest::keyClick(grup, Qt::Key_Escape);
        ağaçKapalı = !ağaç->isEnabled() && !sil->isEnabled() && !çerçeve->isEnabled();
        QTest::keyClick(f, Qt::Key_Escape);
    });
    ana_ = AnaFormuAç(); // asks string 420; the answerer says Yes
    // value(0) gives a default message when nothing was recorded, so a missing offer ends in a
    // failed check and not in an access outside the list.
    QVERIFY(MesajDoğru(mesajlar_->mesajlar().value(0), Dizgi(420), MesajSimgesi::Soru,
                       MesajDüğmeleri::EvetHayır, MesajYanıtı::Evet, ana_.get()));
    QVERIFY(eklemede);
    // Typed as "ilk" and "ürün": the group was put in capitals and the name got its first capital.
    QCOMPARE(anaAğaç, QStringLiteral("İLK[Ürün]"));
    QVERIFY(ağaçKapalı);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(Ürünler(), QString());
}

// The .moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(UrunEkleSilFormuTesti)
#include "test_urun_ekle_sil_formu.moc"
