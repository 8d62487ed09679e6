// The material and price window, driven as a person does on a real encrypted database, with
// the real main window behind it.
#include "katalog_pencereleri.h"
#include "katalog_test_ortami.h"
#include "kullanilan_malzeme_listesi.h"
#include "liste_yardimcilari.h"
#include "malzeme_ekle_sil_formu.h"
#include "pencere_acici.h"
#include "yukleme_goster_formu.h"

#include <QClipboard>
#include <QGroupBox>
#include <QListView>
#include <QPushButton>

#include <optional>

using namespace DeğişkenModülü;
using namespace KatalogTestOrtamı;
using namespace ListeYardımcıları;

namespace {

const QStringList SıralıMalzemeler = {"Cam",   "Çivi", "Işık Bandı", "İp",
                                      "Tutkal", "Vida", "Zımpara"};

// Seven materials in the database; Masa uses Vida and Tutkal, Bank uses Vida on two days.
void KatalogKur() {
    // The deletes come first so that a test starts from the same rows whatever the one before left
    // behind. The amounts feed later checks: Masa costs 4 × 5 + 1 × 12.5 = 32.50 in material, and
    // Bank uses 8 + 2 = 10 pieces of Vida on its two days.
    Sql(QStringLiteral(
        "DELETE FROM UrunTablosu; DELETE FROM UrunMalzemeTablosu; DELETE FROM MalzemeTablosu;"
        "INSERT INTO MalzemeTablosu VALUES ('Vida', 5), ('Tutkal', 12.5), ('Çivi', 0.25), "
        "('Cam', 30), ('İp', 2), ('Işık Bandı', 7), ('Zımpara', 1.5);"
        "INSERT INTO UrunTablosu VALUES ('BAHÇE', 'Bank', 0, 0, 0, 0);"
        "INSERT INTO UrunTablosu VALUES ('MOBİLYA', 'Masa', 10, 20, 0, 0);"
        "INSERT INTO UrunMalzemeTablosu VALUES ('2025-12-17', 'MOBİLYA', 'Masa', 'Vida', "
        "'4 Adet', 5);"
        "INSERT INTO UrunMalzemeTablosu VALUES ('2025-12-17', 'MOBİLYA', 'Masa', 'Tutkal', "
        "'1 Kilogram', 12.5);"
        "INSERT INTO UrunMalzemeTablosu VALUES ('2025-12-15', 'BAHÇE', 'Bank', 'Vida', "
        "'8 Adet', 5);"
        "INSERT INTO UrunMalzemeTablosu VALUES ('2025-12-16', 'BAHÇE', 'Bank', 'Vida', "
        "'2 Adet', 5);"));
}

// The price of every row naming `ad`, catalogue first: "6.0|6.0,6.0,6.0".
QString Fiyatlar(const QString& ad) {
    // The parts before and after the bar are read separately, so a material that no product uses
    // gives "1234.5|" and one gone from both tables gives "|". Prices are compared as the database
    // writes them, with a point and with ".0" on whole numbers, not as the window formats them.
    return Değer(QStringLiteral("SELECT MalzemeFiyati FROM MalzemeTablosu WHERE MalzemeAdi = %1")
                     .arg(Metin(ad))) +
           u'|' +
           Değer(QStringLiteral("SELECT group_concat(KullanilanMalzemeFiyati, ',') FROM "
                                "UrunMalzemeTablosu WHERE KullanilanMalzemeAdi = %1")
                     .arg(Metin(ad)));
}

// Reads the catalogue directly from the database, so a test can tell a deleted row from one that
// merely left the list. An empty table gives an empty text.
QString Malzemeler() {
    return Değer(QStringLiteral("SELECT group_concat(MalzemeAdi, ';') FROM (SELECT * FROM "
                                "MalzemeTablosu ORDER BY MalzemeAdi)"));
}

QStringList Liste(const QListView* liste) {
    return Satırlar(liste);
}

} // namespace

// Runs the window against one database that lasts for the whole program. Qt Test calls the slots
// in the order declared, feeds each one the rows of its _data slot, and wraps each row in init and
// cleanup; init therefore refills the tables, and a test opens the windows itself, through Aç or
// through the program's own opener. Checks then compare three views of the same data: the window's
// controls, the main window behind it and the database read directly.
class MalzemeEkleSilFormuTesti : public QObject {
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
    void siraVeIlkMalzeme();
    void bul_data();
    void bul();
    void bulDegisenListede();
    void uzunluklar();

    void eklemeDenetimleri_data();
    void eklemeDenetimleri();
    void fiyatKutusu_data();
    void fiyatKutusu();

    void silme_data();
    void silme();
    void tekMalzemeyiSilme();

    void fiyatDegistirme();
    void fiyatDegistirmeDenetimVeIptal();
    void fiyatBasarisizsaDosyaAyni_data();
    void fiyatBasarisizsaDosyaAyni();
    void seciliDugumYoksaAnaFormaDokunulmaz();
    void sigmayanFiyat_data();
    void sigmayanFiyat();
    void sigmayanFiyatlaEklenmez();

    void menudenAcilis();
    void bosKatalogdaEklemeyle();

private:
    // The main window with Masa shown, and this window over it, loaded and active.
    void Aç();
    // Selects by a real mouse click on the row, so the window reacts as it does for a user and
    // fills its boxes.
    void Seç(const QString& ad);
    QString Durum() const; // the enabled controls and captions, in one text

    // Holds the database and the settings. Declared before the windows, so it is destroyed after
    // them and the files outlive whatever still uses them.
    QTemporaryDir klasör_;
    // Declared before form_, which is built on it, so that the default destruction order also
    // takes the upper window down first.
    std::unique_ptr<AnaForm> ana_;
    std::unique_ptr<MalzemeEkleSilFormu> form_;
    // An optional so that init can start a fresh recording for each test and cleanup can end it.
    std::optional<TestMesajları> mesajlar_;
    // This pointer and those below it are borrowed from the open window, which owns the controls.
    // They are looked up anew for each window and must not be used after it is gone.
    QListView* liste_ = nullptr;
    QLineEdit* bul_ = nullptr;
    QGroupBox* çerçeve_ = nullptr;
    QLineEdit* ad_ = nullptr;
    QLineEdit* fiyat_ = nullptr;
    QPushButton* ekle_ = nullptr;
    QPushButton* sil_ = nullptr;
    QPushButton* fiyatDeğiştir_ = nullptr;
    QPushButton* kapat_ = nullptr;
};

// Creating the encrypted database and connecting happens once, which is why init resets the
// contents and not the file.
void MalzemeEkleSilFormuTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    Kur(klasör_);
}

// The decimal places and the selected node are variables shared with the program, and tests change
// them, so they are put back here along with the tables.
void MalzemeEkleSilFormuTesti::init() {
    KatalogKur();
    OndalıkBasamakSayısı = 2;
    // -1 means that no node of the main window's tree is recorded; Aç replaces it with Masa's
    // position.
    SeçiliDüğümSırası = -1;
    mesajlar_.emplace();
}

void MalzemeEkleSilFormuTesti::cleanup() {
    // The boxes recorded are often the reason for a failure, so they are printed before the reset
    // below discards them.
    if (QTest::currentTestFailed())
        for (const Mesaj& m : mesajlar_->mesajlar())
            qWarning("box: %s", qPrintable(m.metin));
    DeyimiBırak();
    // The window goes before the main window it was built on.
    form_.reset();
    ana_.reset();
    mesajlar_.reset();
    // A re-pricing test that fails halfway leaves its trigger in the database, where it would
    // block updates in the tests that follow. Most tests create none, hence IF EXISTS.
    Sql(QStringLiteral("DROP TRIGGER IF EXISTS Engel;"));
    // Objects released with deleteLater wait for an event loop; they are deleted here so that none
    // lingers into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Builds by hand what the program's opener does: main window with Masa shown, node position
// recorded, then the window loaded and shown without a modal loop, so the test body can go on
// driving it.
void MalzemeEkleSilFormuTesti::Aç() {
    ana_ = AnaFormuAç();
    // Masa is shown in the main window; its node's position is what the opener records.
    ana_->DüğümüSeç(3); // BAHÇE, Bank, MOBİLYA, Masa
    // Selecting the node is followed by the click handler, and the next line checks that Masa is
    // now the product shown.
    ana_->ÜrünListesiTıkla();
    QVERIFY(ana_->GösterilenÜrün() && ana_->GösterilenÜrün()->Ad == u"Masa");
    // The window under test decides by this shared variable whether to refresh the main window
    // after a change, so it must match the node selected there.
    SeçiliDüğümSırası = qint16(ana_->SeçiliDüğümSırası());
    QCOMPARE(SeçiliDüğümSırası, qint16(3));
    // Whatever the main window said while loading is dropped, so that the counts in the tests
    // cover the window under test alone.
    mesajlar_->temizle();
    form_ = std::make_unique<MalzemeEkleSilFormu>(ana_.get());
    form_->Form_Load();
    QVERIFY(Göster(form_.get()));
    liste_ = Bul<QListView>(form_.get(), QStringLiteral("MalzemeListesi"));
    bul_ = Bul<QLineEdit>(form_.get(), QStringLiteral("MalzemeBulKutusu"));
    çerçeve_ = Bul<QGroupBox>(form_.get(), QStringLiteral("Çerçeve"));
    ad_ = Bul<QLineEdit>(form_.get(), QStringLiteral("MalzemeAdıKutusu"));
    fiyat_ = Bul<QLineEdit>(form_.get(), QStringLiteral("MalzemeFiyatıKutusu"));
    ekle_ = Bul<QPushButton>(form_.get(), QStringLiteral("MalzemeEkleKaydetButonu"));
    sil_ = Bul<QPushButton>(form_.get(), QStringLiteral("MalzemeSilButonu"));
    fiyatDeğiştir_ = Bul<QPushButton>(form_.get(), QStringLiteral("MalzemeFiyatıDeğiştirButonu"));
    kapat_ = Bul<QPushButton>(form_.get(), QStringLiteral("KapatİptalButonu"));
    // Bul returns null with a warning for a name it cannot find; stopping here names the missing
    // control in the log before it is used.
    QVERIFY(liste_ && bul_ && çerçeve_ && ad_ && fiyat_ && ekle_ && sil_ && fiyatDeğiştir_ &&
            kapat_);
}

void MalzemeEkleSilFormuTesti::Seç(const QString& ad) {
    const QModelIndexList bulunan = SatırlarıBul(liste_, ad);
    // Exactly one match is asked for, so both a missing and a duplicated name are reported with
    // the name.
    QVERIFY2(bulunan.size() == 1, qPrintable(ad));
    // The click goes to the viewport because Ortası gives the row's centre in viewport
    // coordinates; the list widget itself has a frame around that area.
    QTest::mouseClick(liste_->viewport(), Qt::LeftButton, {}, Ortası(liste_, bulunan[0]));
    QCOMPARE(liste_->currentIndex(), bulunan[0]);
}

// "frame name list find | add-caption add-enabled delete price-caption price-enabled | close";
// the name box counts as enabled by its own setting, whatever its frame's.
QString MalzemeEkleSilFormuTesti::Durum() const {
    auto a = [](const QWidget* w) { return w->isEnabled() ? QStringLiteral("1") : QStringLiteral("0"); };
    // Read "0111|Malzeme &Ekle1 1 Fiyat &Değiştir1|Kapat (Esc)" as: frame off, name box on by its
    // own setting, list on, find box on, then each button with a 1 for enabled. Plain isEnabled
    // would report the name box as off whenever the frame is, hiding the difference between adding
    // (11..) and re-pricing (10..).
    return a(çerçeve_) + (ad_->isEnabledTo(çerçeve_) ? u'1' : u'0') + a(liste_) + a(bul_) + u'|' + ekle_->text() + a(ekle_) + u' ' +
           a(sil_) + u' ' + fiyatDeğiştir_->text() + a(fiyatDeğiştir_) + u'|' + kapat_->text();
}

// --- Captions, states, keys, order, find ------------------------------------------------------

void MalzemeEkleSilFormuTesti::basliklar_data() {
    // Each row names a control, the number of its text in the string table and, for labels, the
    // control the label belongs to; buttons leave the last column empty.
    QTest::addColumn<QString>("ad");
    QTest::addColumn<int>("dizgi");
    QTest::addColumn<QString>("ortak");
    QTest::newRow("Etiket(0)") << "Etiket(0)" << 610 << "MalzemeListesi";
    QTest::newRow("Etiket(1)") << "Etiket(1)" << 620 << "MalzemeBulKutusu";
    QTest::newRow("Etiket(2)") << "Etiket(2)" << 630 << "MalzemeAdıKutusu";
    QTest::newRow("Etiket(3)") << "Etiket(3)" << 640 << "MalzemeFiyatıKutusu";
    QTest::newRow("MalzemeEkleKaydetButonu") << "MalzemeEkleKaydetButonu" << 650 << "";
    QTest::newRow("MalzemeSilButonu") << "MalzemeSilButonu" << 660 << "";
    QTest::newRow("MalzemeFiyatıDeğiştirButonu") << "MalzemeFiyatıDeğiştirButonu" << 670 << "";
    QTest::newRow("KapatİptalButonu") << "KapatİptalButonu" << 510 << "";
}

void MalzemeEkleSilFormuTesti::basliklar() {
    QFETCH(QString, ad);
    QFETCH(int, dizgi);
    QFETCH(QString, ortak);
    Aç();
    QCOMPARE(form_->windowTitle(), QStringLiteral("Malzeme Ekle/Sil/Fiyat Değiştir"));
    QVERIFY(!(form_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    QWidget* denetim = Bul<QWidget>(form_.get(), ad);
    QVERIFY(denetim);
    if (auto* etiket = qobject_cast<QLabel*>(denetim)) {
        QCOMPARE(etiket->text(), Dizgi(dizgi));
        // The buddy is the control that receives the focus when the label's access key is pressed.
        QCOMPARE(etiket->buddy(), Bul<QWidget>(form_.get(), ortak));
    } else {
        // The cast holds because the rows that are not labels all name push buttons.
        QCOMPARE(static_cast<QPushButton*>(denetim)->text(), Dizgi(dizgi));
    }
    auto* altlık = Bul<QWidget>(form_.get(), QStringLiteral("Altlık"));
    QCOMPARE(altlık->parentWidget(), çerçeve_);
    QVERIFY(altlık->autoFillBackground());
}

// An empty button column stays in browsing, so there is nothing to cancel and the last column is
// empty too. Re-pricing has no row for an empty catalogue, because its button is disabled there.
void MalzemeEkleSilFormuTesti::durumlar_data() {
    QTest::addColumn<bool>("boş");
    QTest::addColumn<QString>("düğme"); // the first press that leads to the state
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("iptalSonrası");
    // Browsing with materials: the frame with the name and price boxes is off and everything else
    // is on.
    const QString dolu = "0111|Malzeme &Ekle1 1 Fiyat &Değiştir1|Kapat (Esc)";
    // Browsing without materials: there is nothing to pick, find, delete or re-price, so just
    // adding and closing remain.
    const QString boşGezinme = "0100|Malzeme &Ekle1 0 Fiyat &Değiştir0|Kapat (Esc)";
    QTest::newRow("gezinme, katalog dolu") << false << "" << dolu << "";
    QTest::newRow("gezinme, katalog boş") << true << "" << boşGezinme << "";
    QTest::newRow("ekleme, katalog dolu") << false << "ekle" << "1100|Kaydet1 0 Fiyat &Değiştir0|İptal"
                                          << dolu;
    QTest::newRow("ekleme, katalog boş") << true << "ekle" << "1100|Kaydet1 0 Fiyat &Değiştir0|İptal"
                                         << boşGezinme;
    QTest::newRow("fiyat değiştirme") << false << "fiyat" << "1000|Malzeme &Ekle0 0 Kaydet1|İptal"
                                      << dolu;
}

// Every state row, entered by its first press and left by cancel (Esc); Esc in browsing closes.
void MalzemeEkleSilFormuTesti::durumlar() {
    QFETCH(bool, boş);
    QFETCH(QString, düğme);
    QFETCH(QString, durum);
    QFETCH(QString, iptalSonrası);
    // Emptied before Aç so that the window loads an empty catalogue. The products stay, which
    // keeps the main window from asking its question about an empty product table.
    if (boş)
        Sql(QStringLiteral("DELETE FROM MalzemeTablosu;"));
    // Taken before the windows open, so the comparison at the end covers loading, entering the
    // state, cancelling and closing.
    const QString önce = Tablolar();
    Aç();
    if (düğme == u"ekle")
        QTest::mouseClick(ekle_, Qt::LeftButton);
    else if (düğme == u"fiyat")
        QTest::mouseClick(fiyatDeğiştir_, Qt::LeftButton);
    QCOMPARE(Durum(), durum);
    if (düğme == u"ekle") {
        QCOMPARE(QApplication::focusWidget(), ad_);
        QVERIFY(ad_->text().isEmpty() && fiyat_->text().isEmpty());
    } else if (düğme == u"fiyat") {
        QCOMPARE(QApplication::focusWidget(), fiyat_);
        // Cam is first in the list and so selected on load; re-pricing starts from its price.
        QCOMPARE(fiyat_->text(), QStringLiteral("30,00"));
    }
    if (!düğme.isEmpty()) {
        // The key is sent to the control with the focus, as a real keyboard would, so the test
        // also covers Esc reaching the window from inside a box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(Durum(), iptalSonrası);
        QVERIFY(form_->isVisible());
        // Browsing again, the boxes show the selected material.
        QCOMPARE(ad_->text(), boş ? QString() : QStringLiteral("Cam"));
        QCOMPARE(fiyat_->text(), boş ? QString() : QStringLiteral("30,00"));
    }
    // The same key that cancelled above now closes, since the window is browsing. The window
    // itself takes the key if none of its controls has the focus.
    QTest::keyClick(form_->focusWidget() ? form_->focusWidget() : form_.get(), Qt::Key_Escape);
    QVERIFY(!form_->isVisible());
    QCOMPARE(mesajlar_->sayı(), 0);
    QCOMPARE(Tablolar(), önce);
}

void MalzemeEkleSilFormuTesti::sekmeSirasiVeTuslar() {
    Aç();
    liste_->setFocus(Qt::TabFocusReason);
    auto* etiket0 = Bul<QLabel>(form_.get(), QStringLiteral("Etiket(0)"));
    QVERIFY(Vurgulu(etiket0));
    // Browsing: Enter in the list and the find box moves on; the frame's boxes are skipped.
    QTest::keyClick(liste_, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), bul_);
    QVERIFY(!Vurgulu(etiket0) && Vurgulu(Bul<QLabel>(form_.get(), QStringLiteral("Etiket(1)"))));
    QTest::keyClick(bul_, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), ekle_);
    QList<QWidget*> sıra;
    for (int i = 0; i < 4; ++i) {
        // The focus is noted before each Tab, so four rounds collect the four buttons and the last
        // Tab leaves the focus on the list, which closes the circle.
        sıra << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(sıra, (QList<QWidget*>{ekle_, sil_, fiyatDeğiştir_, kapat_}));
    QCOMPARE(QApplication::focusWidget(), liste_);
    // Adding: the name and price boxes in the order, Enter moving between them.
    QTest::mouseClick(ekle_, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), ad_);
    QTest::keyClick(ad_, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), fiyat_);
    QVERIFY(Vurgulu(Bul<QLabel>(form_.get(), QStringLiteral("Etiket(3)"))));
    // While adding, the price box is followed by the add button, which then carries the save
    // caption.
    QTest::keyClick(fiyat_, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), ekle_);
    // Access keys.
    QTest::keyClick(form_.get(), Qt::Key_A, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), ad_);
    QTest::keyClick(form_.get(), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), fiyat_);
    // No box so far, so the single one counted below comes from pressing Enter on the button.
    QCOMPARE(mesajlar_->sayı(), 0);
    // Enter on a focused button presses it: the second press checks (an empty name).
    ekle_->setFocus();
    QTest::keyClick(ekle_, Qt::Key_Return);
    QCOMPARE(mesajlar_->sayı(), 1);
    // Name and price are both empty here; the name is checked first, so its message is the one
    // shown.
    QCOMPARE(mesajlar_->son().metin, Dizgi(680));
}

void MalzemeEkleSilFormuTesti::siraVeIlkMalzeme() {
    Aç();
    QCOMPARE(Liste(liste_), SıralıMalzemeler);
    QCOMPARE(GüncelSıra(liste_), 0);
    QCOMPARE(ad_->text(), QStringLiteral("Cam"));
    QCOMPARE(fiyat_->text(), QStringLiteral("30,00"));
    // Another selection is read from the database, with the decimal places chosen.
    OndalıkBasamakSayısı = 3;
    // The new number of decimals takes effect when a price is next read: 0.25 becomes "0,250",
    // while Cam was shown above with two places.
    Seç(QStringLiteral("Çivi"));
    QCOMPARE(ad_->text(), QStringLiteral("Çivi"));
    QCOMPARE(fiyat_->text(), QStringLiteral("0,250"));
    // Moving by keyboard must fill the boxes just as a click does; the row after Çivi is Işık
    // Bandı.
    QTest::keyClick(liste_, Qt::Key_Down);
    QCOMPARE(ad_->text(), QStringLiteral("Işık Bandı"));
    QCOMPARE(fiyat_->text(), QStringLiteral("7,000"));
    // Asking whether the loading window is loaded does not create it, whereas fetching its
    // instance would.
    QVERIFY(YüklemeGösterFormu::YüklüMü() == false);
}

// The rows separate the letters a plain comparison mixes up: c from ç, and dotted i/İ from dotless
// ı/I. "vidax" goes beyond a name and "ida" sits inside one, and neither counts as a beginning.
void MalzemeEkleSilFormuTesti::bul_data() {
    QTest::addColumn<QString>("yazılan");
    QTest::addColumn<QString>("seçilen"); // empty: none
    QTest::newRow("c") << "c" << "Cam";
    QTest::newRow("ç") << "ç" << "Çivi";
    QTest::newRow("Ç büyük") << "Ç" << "Çivi";
    QTest::newRow("i noktalı") << "i" << "İp";
    QTest::newRow("İ büyük") << "İ" << "İp";
    QTest::newRow("ı noktasız") << "ı" << "Işık Bandı";
    QTest::newRow("I büyük") << "I" << "Işık Bandı";
    QTest::newRow("ışık b") << "ışık b" << "Işık Bandı";
    QTest::newRow("vİD") << "vİD" << "Vida";
    QTest::newRow("eşleşmez") << "vidax" << "";
    QTest::newRow("ortası eşleşmez") << "ida" << "";
}

// Find as you type: the first name in list order that begins with the text, letters compared
// without regard to case by the Turkish rules; no match selects nothing and empties the boxes.
void MalzemeEkleSilFormuTesti::bul() {
    QFETCH(QString, yazılan);
    QFETCH(QString, seçilen);
    Aç();
    bul_->setFocus(Qt::TabFocusReason);
    // The text arrives key by key and the search runs along with it, so "vidax" first matches Vida
    // and must then let go of it.
    Yaz(bul_, yazılan);
    QCOMPARE(GüncelMetin(liste_), seçilen);
    QCOMPARE(ad_->text(), seçilen);
    QCOMPARE(fiyat_->text().isEmpty(), seçilen.isEmpty());
    // Emptying the find text selects nothing.
    bul_->selectAll();
    // An empty text is the beginning of every name, so without a rule of its own it would select
    // the first row.
    QTest::keyClick(bul_, Qt::Key_Backspace);
    QCOMPARE(GüncelSıra(liste_), -1);
    QVERIFY(ad_->text().isEmpty() && fiyat_->text().isEmpty());
}

void MalzemeEkleSilFormuTesti::uzunluklar() {
    Aç();
    QCOMPARE(bul_->maxLength(), 50);
    QCOMPARE(ad_->maxLength(), 50);
    QCOMPARE(fiyat_->maxLength(), 20);
    // The name box sits in a frame that is disabled while browsing, so adding must be started
    // before anything can be typed into it.
    QTest::mouseClick(ekle_, Qt::LeftButton);
    // Of the sixty letters typed, those past the limit are dropped and the first fifty stay.
    Yaz(ad_, QString(60, u'ş'));
    QCOMPARE(ad_->text().size(), 50);
}

// --- Adding -----------------------------------------------------------------------------------

void MalzemeEkleSilFormuTesti::eklemeDenetimleri_data() {
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("fiyat");
    QTest::addColumn<int>("mesaj");
    QTest::addColumn<QString>("odak");
    QTest::newRow("boş ad") << "" << "5" << 680 << "MalzemeAdıKutusu";
    QTest::newRow("boşluklardan ad") << "   " << "5" << 680 << "MalzemeAdıKutusu";
    QTest::newRow("ikisi boş: önce ad") << "" << "" << 680 << "MalzemeAdıKutusu";
    QTest::newRow("boş fiyat") << "Somun" << "" << 690 << "MalzemeFiyatıKutusu";
    // The spaces around the name and the case of its letters are ignored, so this counts as Vida,
    // which the list already has.
    QTest::newRow("listede var") << "  vİDA " << "5" << 700 << "MalzemeAdıKutusu";
    // Also shows the Turkish title case: "ırmak" must become "Irmak" and not "İrmak".
    QTest::newRow("yeni") << "  yeni ırmak taşı " << "1234,5" << 0 << "MalzemeEkleKaydetButonu";
}

void MalzemeEkleSilFormuTesti::eklemeDenetimleri() {
    QFETCH(QString, ad);
    QFETCH(QString, fiyat);
    QFETCH(int, mesaj);
    QFETCH(QString, odak);
    Aç();
    const QString önce = Tablolar();
    // The first press opens the boxes for a new material; the same button pressed again below
    // checks and saves.
    QTest::mouseClick(ekle_, Qt::LeftButton);
    Yaz(ad_, ad);
    // Leaving the box by Tab lets whatever the window does on leaving a box happen before the
    // price is typed.
    QTest::keyClick(ad_, Qt::Key_Tab);
    Yaz(fiyat_, fiyat);
    QTest::mouseClick(ekle_, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget()->objectName(), odak);
    if (mesaj) {
        QCOMPARE(mesajlar_->sayı(), 1);
        QVERIFY(MesajDoğru(mesajlar_->son(), Dizgi(mesaj), MesajSimgesi::Bilgi,
                           MesajDüğmeleri::Tamam, MesajYanıtı::Tamam, form_.get()));
        // The save caption is still on the button, so the window stayed in adding after the
        // refusal.
        QCOMPARE(ekle_->text(), Dizgi(520));
        QVERIFY(çerçeve_->isEnabled());
        QCOMPARE(Tablolar(), önce);
        return;
    }
    QCOMPARE(mesajlar_->sayı(), 0);
    // Stored in title case with the price as the box formatted it, placed in the list in the
    // database's order, selected and shown from the database.
    QCOMPARE(Fiyatlar(QStringLiteral("Yeni Irmak Taşı")), QStringLiteral("1234.5|"));
    QStringList beklenen = SıralıMalzemeler;
    // Place 6 lies between Vida at 5 and Zımpara, which moves to 7.
    beklenen.insert(6, QStringLiteral("Yeni Irmak Taşı"));
    QCOMPARE(Liste(liste_), beklenen);
    QCOMPARE(GüncelSıra(liste_), 6);
    QCOMPARE(ad_->text(), QStringLiteral("Yeni Irmak Taşı"));
    // The box shows the price with grouping and two decimals, while the database holds plain
    // 1234.5.
    QCOMPARE(fiyat_->text(), QStringLiteral("1.234,50"));
    QCOMPARE(Durum(), QStringLiteral("0111|Malzeme &Ekle1 1 Fiyat &Değiştir1|Kapat (Esc)"));
    // The find box finds it too.
    bul_->setFocus();
    Yaz(bul_, QStringLiteral("yeni"));
    QCOMPARE(GüncelSıra(liste_), 6);
}

// The third column is the text straight after the input, the fourth the text after Tab has left
// the box, when the price is formatted.
void MalzemeEkleSilFormuTesti::fiyatKutusu_data() {
    QTest::addColumn<QString>("yazılan");
    QTest::addColumn<bool>("yapıştır");
    QTest::addColumn<QString>("yazılınca");
    QTest::addColumn<QString>("ayrılınca");
    QTest::newRow("harf, nokta, eksi geçmez") << "1a2.-3" << false << "123" << "123,00";
    // The second comma is dropped while the digit after it still counts, so "1,5,2" ends as 1,52.
    QTest::newRow("ikinci virgül geri alınır") << "1,5,2" << false << "1,52" << "1,52";
    // A lone comma is no number, so the box is empty already while typing and leaving it does not
    // turn it into 0,00.
    QTest::newRow("tek virgül") << "," << false << "" << "";
    QTest::newRow("virgülle biten") << "7," << false << "7," << "7,00";
    QTest::newRow("boş kalır") << "" << false << "" << "";
    QTest::newRow("sayı olmayan yapıştırma") << "12abc" << true << "12" << "12,00";
    // The grouping point cannot be typed, as the first row shows, but it is kept when the pasted
    // text as a whole is a number.
    QTest::newRow("sayı yapıştırma") << "1.234,5" << true << "1.234,5" << "1.234,50";
}

void MalzemeEkleSilFormuTesti::fiyatKutusu() {
    QFETCH(QString, yazılan);
    QFETCH(bool, yapıştır);
    QFETCH(QString, yazılınca);
    QFETCH(QString, ayrılınca);
    Aç();
    // The price box can be used just while adding or re-pricing, and adding starts it empty.
    QTest::mouseClick(ekle_, Qt::LeftButton);
    fiyat_->setFocus(Qt::TabFocusReason);
    if (yapıştır) {
        QGuiApplication::clipboard()->setText(yazılan);
        // Pasted text arrives in one piece rather than key by key, so it takes a different way
        // through the box's filter.
        QTest::keyClick(fiyat_, Qt::Key_V, Qt::ControlModifier);
    } else {
        Yaz(fiyat_, yazılan);
    }
    QCOMPARE(fiyat_->text(), yazılınca);
    QTest::keyClick(fiyat_, Qt::Key_Tab);
    QCOMPARE(fiyat_->text(), ayrılınca);
    QCOMPARE(mesajlar_->sayı(), 0);
}

// --- Deleting ---------------------------------------------------------------------------------

// Finding follows the list as it changes: after an addition and a deletion the find box selects
// by the names as they are now.
void MalzemeEkleSilFormuTesti::bulDegisenListede() {
    Aç();
    bul_->setFocus();
    Yaz(bul_, QStringLiteral("v"));
    QCOMPARE(GüncelMetin(liste_), QStringLiteral("Vida"));
    QTest::mouseClick(ekle_, Qt::LeftButton);
    Yaz(ad_, QStringLiteral("Cila"));
    QTest::keyClick(ad_, Qt::Key_Tab);
    Yaz(fiyat_, QStringLiteral("3"));
    QTest::mouseClick(ekle_, Qt::LeftButton);
    QCOMPARE(mesajlar_->sayı(), 0);
    // Cila goes between Cam and Çivi.
    QCOMPARE(GüncelSıra(liste_), 1);
    bul_->setFocus();
    bul_->selectAll();
    Yaz(bul_, QStringLiteral("ci"));
    QCOMPARE(GüncelMetin(liste_), QStringLiteral("Cila"));
    Yaz(bul_, QStringLiteral("v")); // "civ": Çivi is not found by a plain c
    QCOMPARE(GüncelSıra(liste_), -1);
    bul_->selectAll();
    Yaz(bul_, QStringLiteral("tut"));
    // With Cila added, Tutkal has moved from row 4 to row 5; a search working from the old names
    // would miss by one.
    QCOMPARE(GüncelSıra(liste_), 5);
    Seç(QStringLiteral("Cam"));
    // Answers are queued before the press, in the order the questions come: yes to deleting the
    // material, no to removing it from the products.
    mesajlar_->Yanıtla(MesajYanıtı::Evet);
    mesajlar_->Yanıtla(MesajYanıtı::Hayır);
    QTest::mouseClick(sil_, Qt::LeftButton);
    QCOMPARE(mesajlar_->sayı(), 2);
    bul_->setFocus();
    bul_->selectAll();
    Yaz(bul_, QStringLiteral("tut"));
    // Cam is gone from the top, so the rows below it have moved up by one.
    QCOMPARE(GüncelSıra(liste_), 4);
    QCOMPARE(GüncelMetin(liste_), QStringLiteral("Tutkal"));
    bul_->selectAll();
    Yaz(bul_, QStringLiteral("cam"));
    QCOMPARE(GüncelSıra(liste_), -1);
}

// After a deletion the selection goes to the neighbour: the next row when the first was deleted
// (Çivi), otherwise the one before (Tutkal for Vida). A no to the first question ends the matter,
// so the last row queues a single answer.
void MalzemeEkleSilFormuTesti::silme_data() {
    QTest::addColumn<QString>("seçilen");
    QTest::addColumn<QList<int>>("yanıtlar"); // to 550 and 720: 1 yes, 0 no
    QTest::addColumn<bool>("katalogdanSilinir");
    QTest::addColumn<bool>("ürünlerdenSilinir");
    QTest::addColumn<QString>("sonraSeçilen");
    QTest::newRow("ilk malzeme") << "Cam" << QList<int>{1, 0} << true << false << "Çivi";
    QTest::newRow("ürünlerden de") << "Vida" << QList<int>{1, 1} << true << true << "Tutkal";
    QTest::newRow("ürünlerde kalır") << "Vida" << QList<int>{1, 0} << true << false << "Tutkal";
    QTest::newRow("vazgeçilir") << "Vida" << QList<int>{0} << false << false << "Vida";
}

void MalzemeEkleSilFormuTesti::silme() {
    QFETCH(QString, seçilen);
    QFETCH(QList<int>, yanıtlar);
    QFETCH(bool, katalogdanSilinir);
    QFETCH(bool, ürünlerdenSilinir);
    QFETCH(QString, sonraSeçilen);
    Aç();
    Seç(seçilen);
    const QString toplam = AnaKutu(ana_.get(), "MalzemeMaliyetiToplamıKutusu");
    // 4 × 5 for Vida plus 1 × 12.5 for Tutkal.
    QCOMPARE(toplam, QStringLiteral("32,50"));
    // Counted before the deletion, to show later that a material kept in the products lost none of
    // its usage rows.
    const QString kullanımlar =
        Değer(QStringLiteral("SELECT count(*) FROM UrunMalzemeTablosu WHERE "
                             "KullanilanMalzemeAdi = %1")
                  .arg(Metin(seçilen)));
    for (int y : yanıtlar)
        mesajlar_->Yanıtla(y ? MesajYanıtı::Evet : MesajYanıtı::Hayır);
    QTest::mouseClick(sil_, Qt::LeftButton);
    QCOMPARE(mesajlar_->sayı(), int(yanıtlar.size()));
    // The two questions differ in their preselected answer: yes for deleting from the catalogue,
    // no for the wider removal from the products.
    QVERIFY(MesajDoğru(mesajlar_->mesajlar()[0], Dizgi(550), MesajSimgesi::Ünlem,
                       MesajDüğmeleri::EvetHayır, MesajYanıtı::Evet, form_.get()));
    if (yanıtlar.size() > 1)
        QVERIFY(MesajDoğru(mesajlar_->mesajlar()[1], Dizgi(720), MesajSimgesi::Soru,
                           MesajDüğmeleri::EvetHayır, MesajYanıtı::Hayır, form_.get()));
    // The database and the list are checked separately, as either could change without the other.
    QCOMPARE(Malzemeler().split(u';').contains(seçilen), !katalogdanSilinir);
    QCOMPARE(Liste(liste_).contains(seçilen), !katalogdanSilinir);
    QCOMPARE(Değer(QStringLiteral("SELECT count(*) FROM UrunMalzemeTablosu WHERE "
                                  "KullanilanMalzemeAdi = %1")
                       .arg(Metin(seçilen))),
             ürünlerdenSilinir ? QStringLiteral("0") : kullanımlar);
    QVERIFY(liste_->currentIndex().isValid());
    QCOMPARE(GüncelMetin(liste_), sonraSeçilen);
    QCOMPARE(ad_->text(), sonraSeçilen);
    // The main window is refreshed only when the products lost the material: Masa without
    // Vida costs only its glue.
    QCOMPARE(AnaKutu(ana_.get(), "MalzemeMaliyetiToplamıKutusu"),
             ürünlerdenSilinir ? QStringLiteral("12,50") : toplam);
    // A refresh must also leave Masa's node selected.
    QCOMPARE(ana_->SeçiliDüğümSırası(), 3);
}

void MalzemeEkleSilFormuTesti::tekMalzemeyiSilme() {
    // Done before Aç so that the window loads with İp as its one material.
    Sql(QStringLiteral("DELETE FROM MalzemeTablosu WHERE MalzemeAdi <> 'İp';"));
    Aç();
    bul_->setFocus();
    Yaz(bul_, QStringLiteral("i"));
    QCOMPARE(GüncelSıra(liste_), 0);
    QTest::mouseClick(sil_, Qt::LeftButton);
    QCOMPARE(SatırSayısı(liste_), 0);
    // The find text goes as well, since with no material left there is nothing for it to match.
    QVERIFY(bul_->text().isEmpty() && ad_->text().isEmpty() && fiyat_->text().isEmpty());
    QCOMPARE(Durum(), QStringLiteral("0100|Malzeme &Ekle1 0 Fiyat &Değiştir0|Kapat (Esc)"));
    QCOMPARE(Malzemeler(), QString());
}

// --- Re-pricing -------------------------------------------------------------------------------

// A new price reaches the catalogue, every product and every usage date at once, and the main
// window's shown product is recomputed.
void MalzemeEkleSilFormuTesti::fiyatDegistirme() {
    Aç();
    Seç(QStringLiteral("Vida"));
    QTest::mouseClick(fiyatDeğiştir_, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), fiyat_);
    // The old price is selected whole, so the typing below replaces it instead of adding to it.
    QCOMPARE(fiyat_->selectedText(), QStringLiteral("5,00"));
    Yaz(fiyat_, QStringLiteral("6,25"));
    QTest::mouseClick(fiyatDeğiştir_, Qt::LeftButton);
    QCOMPARE(mesajlar_->sayı(), 0);
    // One catalogue price and three usage rows: one of Masa and two of Bank, which is not the
    // product shown.
    QCOMPARE(Fiyatlar(QStringLiteral("Vida")), QStringLiteral("6.25|6.25,6.25,6.25"));
    // Tutkal is checked as well because an update without its condition on the name would also
    // pass the line above.
    QCOMPARE(Fiyatlar(QStringLiteral("Tutkal")), QStringLiteral("12.5|12.5"));
    QCOMPARE(fiyat_->text(), QStringLiteral("6,25"));
    QCOMPARE(Durum(), QStringLiteral("0111|Malzeme &Ekle1 1 Fiyat &Değiştir1|Kapat (Esc)"));
    // Masa: 4 screws at 6,25 and its glue.
    QCOMPARE(ana_->GösterilenÜrün()->Ad, QStringLiteral("Masa"));
    QCOMPARE(ana_->SeçiliDüğümSırası(), 3);
    // 4 × 6,25 + 12,50.
    QCOMPARE(AnaKutu(ana_.get(), "MalzemeMaliyetiToplamıKutusu"), QStringLiteral("37,50"));
    bool fiyatGörünür = false;
    // The total alone could be right while the rows are stale, so the Vida row itself must show
    // the new price and its amount, 4 × 6,25 = 25,00.
    for (const KullanılanMalzemeSatırı& s : ana_->KullanılanMalzemeler())
        fiyatGörünür |= s.Ad == u"Vida" && s.Fiyat == u"6,25" && s.Tutar == u"25,00";
    QVERIFY(fiyatGörünür);
    // The total follows the material total (labour 10 %, profit 20 %).
    const QString toplam = AnaKutu(ana_.get(), "ToplamMaliyetKutusu");
    // Clicking the node shows the product again; an unchanged total means that the refresh after
    // the re-pricing had already worked it out fully.
    ana_->ÜrünListesiTıkla();
    QCOMPARE(AnaKutu(ana_.get(), "ToplamMaliyetKutusu"), toplam);
    // Two empty texts would also be equal above, so an empty total is ruled out.
    QVERIFY(toplam != QString());
}

void MalzemeEkleSilFormuTesti::fiyatDegistirmeDenetimVeIptal() {
    Aç();
    Seç(QStringLiteral("Vida"));
    const QString önce = Tablolar();
    QTest::mouseClick(fiyatDeğiştir_, Qt::LeftButton);
    // The old price is selected, so one Backspace empties the box.
    QTest::keyClick(fiyat_, Qt::Key_Backspace);
    QTest::mouseClick(fiyatDeğiştir_, Qt::LeftButton);
    QCOMPARE(mesajlar_->sayı(), 1);
    QVERIFY(MesajDoğru(mesajlar_->son(), Dizgi(690), MesajSimgesi::Bilgi, MesajDüğmeleri::Tamam,
                       MesajYanıtı::Tamam, form_.get()));
    QCOMPARE(QApplication::focusWidget(), fiyat_);
    QCOMPARE(Durum(), QStringLiteral("1000|Malzeme &Ekle0 0 Kaydet1|İptal"));
    // Cancel writes nothing; the box keeps the abandoned value until the selection changes.
    Yaz(fiyat_, QStringLiteral("99"));
    QTest::mouseClick(kapat_, Qt::LeftButton);
    QCOMPARE(Tablolar(), önce);
    QCOMPARE(fiyat_->text(), QStringLiteral("99,00"));
    QCOMPARE(Durum(), QStringLiteral("0111|Malzeme &Ekle1 1 Fiyat &Değiştir1|Kapat (Esc)"));
    // Going to another row and back makes the window read the price again, which replaces the
    // abandoned 99,00.
    Seç(QStringLiteral("Tutkal"));
    Seç(QStringLiteral("Vida"));
    QCOMPARE(fiyat_->text(), QStringLiteral("5,00"));
    // With nothing selected the first press says so.
    bul_->setFocus();
    // No name begins with x, so the search clears the selection.
    Yaz(bul_, QStringLiteral("x"));
    // Clears the box recorded earlier, so that the two counted below belong to the two presses.
    mesajlar_->temizle();
    QTest::mouseClick(fiyatDeğiştir_, Qt::LeftButton);
    QTest::mouseClick(sil_, Qt::LeftButton);
    QCOMPARE(mesajlar_->sayı(), 2);
    for (const Mesaj& m : mesajlar_->mesajlar())
        QVERIFY(MesajDoğru(m, Dizgi(710), MesajSimgesi::Bilgi, MesajDüğmeleri::Tamam,
                           MesajYanıtı::Tamam, form_.get()));
    QCOMPARE(QApplication::focusWidget(), liste_);
    QCOMPARE(Tablolar(), önce);
}

// Each table is blocked in turn, so whichever update runs first, one row fails at the first write
// and the other at the second, when there is already something to undo.
void MalzemeEkleSilFormuTesti::fiyatBasarisizsaDosyaAyni_data() {
    QTest::addColumn<QString>("engellenen");
    QTest::newRow("ürünlerin fiyatları") << "UrunMalzemeTablosu";
    QTest::newRow("katalog fiyatı") << "MalzemeTablosu";
}

// A failure between the two updates of a re-pricing leaves the file exactly as it was; the
// window stays re-pricing with the price typed, so the user can try again or cancel.
void MalzemeEkleSilFormuTesti::fiyatBasarisizsaDosyaAyni() {
    QFETCH(QString, engellenen);
    Aç();
    Seç(QStringLiteral("Vida"));
    // The trigger aborts the update with a text of its own, by which the box shown to the user is
    // recognised below.
    Sql(QStringLiteral("CREATE TRIGGER Engel BEFORE UPDATE ON %1 BEGIN "
                       "SELECT RAISE(ABORT, 'fiyat engellendi'); END;")
            .arg(engellenen));
    const QString tablolar = Tablolar();
    // Taken after the trigger is created, since the trigger is itself stored in the file.
    // Comparing bytes is stricter than comparing rows.
    const QByteArray dosya = Dosya();
    QTest::mouseClick(fiyatDeğiştir_, Qt::LeftButton);
    Yaz(fiyat_, QStringLiteral("6"));
    QTest::mouseClick(fiyatDeğiştir_, Qt::LeftButton);
    QCOMPARE(Tablolar(), tablolar);
    QVERIFY(Dosya() == dosya);
    QVERIFY(mesajlar_->sayı() >= 1);
    QCOMPARE(mesajlar_->son().başlık, Dizgi(180));
    QVERIFY2(mesajlar_->son().metin.contains(QStringLiteral("fiyat engellendi")),
             qPrintable(mesajlar_->son().metin));
    QCOMPARE(Durum(), QStringLiteral("1000|Malzeme &Ekle0 0 Kaydet1|İptal"));
    QCOMPARE(fiyat_->text(), QStringLiteral("6,00"));
    // Still 4 × 5 + 12,50: a failed re-pricing must not refresh the main window.
    QCOMPARE(AnaKutu(ana_.get(), "MalzemeMaliyetiToplamıKutusu"), QStringLiteral("32,50"));
    // Once the fault is gone the second press goes through.
    Sql(QStringLiteral("DROP TRIGGER Engel;"));
    // The window is still re-pricing with 6,00 in the box, so one press is enough.
    QTest::mouseClick(fiyatDeğiştir_, Qt::LeftButton);
    QCOMPARE(Fiyatlar(QStringLiteral("Vida")), QStringLiteral("6.0|6.0,6.0,6.0"));
    // 4 × 6 + 12,50.
    QCOMPARE(AnaKutu(ana_.get(), "MalzemeMaliyetiToplamıKutusu"), QStringLiteral("36,50"));
}

void MalzemeEkleSilFormuTesti::seciliDugumYoksaAnaFormaDokunulmaz() {
    Aç();
    // Set after Aç, which records node 3; from here on the window has no node to refresh.
    SeçiliDüğümSırası = -1;
    // The selection moves to the BAHÇE group without the click handler, so Masa stays the product
    // shown.
    ana_->DüğümüSeç(0);
    Seç(QStringLiteral("Vida"));
    QTest::mouseClick(fiyatDeğiştir_, Qt::LeftButton);
    Yaz(fiyat_, QStringLiteral("6"));
    QTest::mouseClick(fiyatDeğiştir_, Qt::LeftButton);
    // Yes to both questions, so Vida leaves the products too; that is the case in which silme sees
    // the main window refreshed.
    mesajlar_->Yanıtla(MesajYanıtı::Evet);
    mesajlar_->Yanıtla(MesajYanıtı::Evet);
    QTest::mouseClick(sil_, Qt::LeftButton);
    // No catalogue price and no usage row are left.
    QCOMPARE(Fiyatlar(QStringLiteral("Vida")), QStringLiteral("|"));
    // The main window still shows Masa as it was, its group node still selected.
    QCOMPARE(ana_->SeçiliDüğümSırası(), 0);
    QCOMPARE(AnaKutu(ana_.get(), "MalzemeMaliyetiToplamıKutusu"), QStringLiteral("32,50"));
}

void MalzemeEkleSilFormuTesti::sigmayanFiyat_data() {
    QTest::addColumn<QString>("fiyat");
    QTest::addColumn<QString>("mesaj"); // empty: the price is taken
    QTest::addColumn<QString>("saklanan");
    // Bank uses Vida on two rows, 8 and 2 pieces; Masa uses 4 pieces.
    QTest::newRow("a price money cannot hold")
        << "99999999999999999999" << Dizgi(3100) << "";
    // The price itself fits, and so does Bank's smaller amount of 4 × 10^14; the larger one, 1.6 ×
    // 10^15, does not. Masa's 4 pieces give 8 × 10^14, which fits, so the message names Bank.
    QTest::newRow("an amount, 8 × 2 × 10^14, money cannot hold")
        << "200000000000000" << Dizgi(3110).arg("Bank", "BAHÇE") << "";
    // Both amounts fit on their own, 8 × 10^14 and 2 × 10^14, so this row reaches the check of
    // their sum, 10^15.
    QTest::newRow("a material total, 10 × 10^14, money cannot hold")
        << "100000000000000" << Dizgi(3120).arg("Bank", "BAHÇE") << "";
    // Bank comes to 7.2 × 10^14 + 1.8 × 10^14 = 9 × 10^14, just below the sum refused in the row
    // above.
    QTest::newRow("the largest totals that fit")
        << "90000000000000" << ""
        << "90000000000000.0|90000000000000.0,90000000000000.0,90000000000000.0";
}

// A new price whose amounts money cannot hold, in any product, is refused where it is typed:
// one message, the focus back on the price, nothing written, the window still re-pricing.
void MalzemeEkleSilFormuTesti::sigmayanFiyat() {
    QFETCH(QString, fiyat);
    QFETCH(QString, mesaj);
    QFETCH(QString, saklanan);
    Aç();
    Seç(QStringLiteral("Vida"));
    const QString önce = Tablolar();
    QTest::mouseClick(fiyatDeğiştir_, Qt::LeftButton);
    Yaz(fiyat_, fiyat);
    QTest::mouseClick(fiyatDeğiştir_, Qt::LeftButton);
    // An empty message marks the row whose price is accepted; the refusal checks below do not
    // apply to it.
    if (mesaj.isEmpty()) {
        QCOMPARE(Fiyatlar(QStringLiteral("Vida")), saklanan);
        QCOMPARE(Durum(), QStringLiteral("0111|Malzeme &Ekle1 1 Fiyat &Değiştir1|Kapat (Esc)"));
        // Masa is shown again: 4 × 9 × 10^13 + 12,50; its labour and profit amounts (10 and
        // 20 % of that, each first a product of money) are beyond the range of money, so its
        // total cost is shown empty and the main window says so once.
        QCOMPARE(AnaKutu(ana_.get(), "MalzemeMaliyetiToplamıKutusu"),
                 QStringLiteral("360.000.000.000.012,50"));
        QCOMPARE(AnaKutu(ana_.get(), "ToplamMaliyetKutusu"), QString());
        QCOMPARE(mesajlar_->sayı(), 1);
        QCOMPARE(mesajlar_->son().metin, Dizgi(3040) + u'\n' + Dizgi(3060));
        return;
    }
    QCOMPARE(mesajlar_->sayı(), 1);
    QVERIFY(MesajDoğru(mesajlar_->son(), mesaj, MesajSimgesi::Bilgi, MesajDüğmeleri::Tamam,
                       MesajYanıtı::Tamam, form_.get()));
    QCOMPARE(QApplication::focusWidget(), fiyat_);
    QCOMPARE(Tablolar(), önce);
    QCOMPARE(Durum(), QStringLiteral("1000|Malzeme &Ekle0 0 Kaydet1|İptal"));
    // The main window was not reloaded and still shows Masa as it was.
    QCOMPARE(AnaKutu(ana_.get(), "MalzemeMaliyetiToplamıKutusu"), QStringLiteral("32,50"));
    // A price that fits is taken on the next press.
    fiyat_->selectAll();
    // Typed over the selected text, which would otherwise stay in front of the 6.
    Yaz(fiyat_, QStringLiteral("6"));
    QTest::mouseClick(fiyatDeğiştir_, Qt::LeftButton);
    QCOMPARE(Fiyatlar(QStringLiteral("Vida")), QStringLiteral("6.0|6.0,6.0,6.0"));
    // The count is still that of the refusal, so the accepted price raised no box.
    QCOMPARE(mesajlar_->sayı(), 1);
}

// A new material's price that money cannot hold is refused before anything is written.
void MalzemeEkleSilFormuTesti::sigmayanFiyatlaEklenmez() {
    Aç();
    const QString önce = Tablolar();
    QTest::mouseClick(ekle_, Qt::LeftButton);
    Yaz(ad_, QStringLiteral("Dev"));
    QTest::keyClick(ad_, Qt::Key_Tab);
    Yaz(fiyat_, QStringLiteral("99999999999999999999"));
    QTest::mouseClick(ekle_, Qt::LeftButton);
    QCOMPARE(mesajlar_->sayı(), 1);
    QVERIFY(MesajDoğru(mesajlar_->son(), Dizgi(3100), MesajSimgesi::Bilgi, MesajDüğmeleri::Tamam,
                       MesajYanıtı::Tamam, form_.get()));
    QCOMPARE(QApplication::focusWidget(), fiyat_);
    QCOMPARE(Tablolar(), önce);
    // The save caption shows that the name and price can be corrected without starting over.
    QCOMPARE(ekle_->text(), Dizgi(520)); // still adding
}

// --- Opening from the main window -------------------------------------------------------------

void MalzemeEkleSilFormuTesti::menudenAcilis() {
    // Aç is not used here, because the program itself must create the window and record the node.
    ana_ = AnaFormuAç();
    ana_->DüğümüSeç(1); // BAHÇE/Bank
    bool açıldı = false;
    QStringList liste;
    // Set up before the key press, which does not return until the modal window is closed. The
    // function given here runs inside that wait, so it must close the window itself, and the
    // locals it refers to are still alive.
    ModalGelince<MalzemeEkleSilFormu>(this, [&](MalzemeEkleSilFormu* f) {
        // The loading window must be gone by the time this one is up. If this window never
        // appears, the flag keeps its false and the check after the key press fails.
        açıldı = !YüklemeGösterFormu::YüklüMü();
        liste = Liste(Bul<QListView>(f, QStringLiteral("MalzemeListesi")));
        QTest::keyClick(f, Qt::Key_Escape);
    });
    QTest::keyClick(AnaAğaç(ana_.get()), Qt::Key_F3);
    QVERIFY(açıldı);
    QCOMPARE(liste, SıralıMalzemeler);
    // The opener recorded the selected node, the step that Aç does by hand.
    QCOMPARE(SeçiliDüğümSırası, qint16(1));
    QVERIFY(!QApplication::activeModalWidget());
}

// Opened adding on an empty catalogue (the main window's add-material path): the list, the
// find box and the delete and price buttons stay disabled through cancel; a saved material
// enables them.
void MalzemeEkleSilFormuTesti::bosKatalogdaEklemeyle() {
    // Products remain, so the main window loads without its question about an empty product table.
    Sql(QStringLiteral("DELETE FROM MalzemeTablosu;"));
    ana_ = AnaFormuAç();
    QString eklemede, iptalSonrası, kayıtSonrası;
    ModalGelince<MalzemeEkleSilFormu>(this, [&](MalzemeEkleSilFormu* f) {
        // The keys and focus changes below need this to be the active window.
        QVERIFY(Göster(f));
        // Durum and the presses below work on the members, so they are pointed at the window the
        // program opened; they are valid until the Esc at the end closes it.
        liste_ = Bul<QListView>(f, QStringLiteral("MalzemeListesi"));
        bul_ = Bul<QLineEdit>(f, QStringLiteral("MalzemeBulKutusu"));
        çerçeve_ = Bul<QGroupBox>(f, QStringLiteral("Çerçeve"));
        ad_ = Bul<QLineEdit>(f, QStringLiteral("MalzemeAdıKutusu"));
        fiyat_ = Bul<QLineEdit>(f, QStringLiteral("MalzemeFiyatıKutusu"));
        ekle_ = Bul<QPushButton>(f, QStringLiteral("MalzemeEkleKaydetButonu"));
        sil_ = Bul<QPushButton>(f, QStringLiteral("MalzemeSilButonu"));
        fiyatDeğiştir_ = Bul<QPushButton>(f, QStringLiteral("MalzemeFiyatıDeğiştirButonu"));
        kapat_ = Bul<QPushButton>(f, QStringLiteral("KapatİptalButonu"));
        // The states are collected here and compared after the modal loop, so an unexpected text
        // does not stop the sequence before the Esc that closes the window.
        eklemede = Durum();
        QTest::mouseClick(kapat_, Qt::LeftButton);
        iptalSonrası = Durum();
        QTest::mouseClick(ekle_, Qt::LeftButton);
        Yaz(ad_, QStringLiteral("somun"));
        fiyat_->setFocus();
        Yaz(fiyat_, QStringLiteral("3"));
        QTest::mouseClick(ekle_, Qt::LeftButton);
        kayıtSonrası = Durum();
        QTest::keyClick(f, Qt::Key_Escape);
    });
    // Returns after the window has closed, so the texts gathered by the function above are
    // complete for the checks that follow.
    QVERIFY(PencereAçıcı::HazırlayıpAç(2, MalzemeEklemeyiBaşlat));
    QCOMPARE(eklemede, QStringLiteral("1100|Kaydet1 0 Fiyat &Değiştir0|İptal"));
    QCOMPARE(iptalSonrası, QStringLiteral("0100|Malzeme &Ekle1 0 Fiyat &Değiştir0|Kapat (Esc)"));
    QCOMPARE(kayıtSonrası, QStringLiteral("0111|Malzeme &Ekle1 1 Fiyat &Değiştir1|Kapat (Esc)"));
    // The typed "somun" is stored in title case, and nothing uses it yet, so the part after the
    // bar is empty.
    QCOMPARE(Fiyatlar(QStringLiteral("Somun")), QStringLiteral("3.0|"));
    QCOMPARE(mesajlar_->sayı(), 0);
}

// Supplies main with a QApplication and runs the slots. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MalzemeEkleSilFormuTesti)
#include "test_malzeme_ekle_sil_formu.moc"
