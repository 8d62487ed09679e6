// The material and price window.
#include "malzeme_ekle_sil_formu.h"

#include "ad_listesi_modeli.h"
#include "ana_form_arayuzu.h"
#include "apiler_modulu.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "giris_alani.h"
#include "katalog_yukleyicileri.h"
#include "mesaj.h"
#include "metin_yordamlari.h"
#include "odbc_modulu.h"
#include "sayi_bicimi.h"
#include "sorgular.h"
#include "tutar_denetimi.h"
#include "yukleme_goster_formu.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace DeğişkenModülü;
using namespace KatalogOrtak;

namespace {

// Runs a window that browses, adds, deletes and re-prices materials. Its state is held in the
// controls themselves: frame off means browsing, frame and add button both on means adding, and
// frame on with the add button off means re-pricing. A change of the list's current row leads to a
// query for that material, so code that rearranges the list blocks the list's signals and shows
// the result once afterwards. Queries go through the shared SorguMetni: the text is set, run, read
// and then released.
constexpr int EnUzunAd = 50;    // what the material columns hold
constexpr int EnUzunFiyat = 20; // the price box

// The centring call comes directly before the box, as it does ahead of the other message boxes of
// this window.
void Bilgi(int dizgi) {
    MesajKutusunuOrtala();
    MesajKutusu(Dizgi(dizgi), MesajSimgesi::Bilgi);
}

// A price as the box shows it: the number display format with OndalıkBasamakSayısı decimals;
// an empty text stays empty, and a text that cannot be formatted (or whose formatted form
// would not fit the box) stays as it is.
QString FiyatıBiçimle(const QString& metin) {
    if (metin.isEmpty())
        return metin;
    // Formatting takes two steps, and either can yield nothing: the text is reduced to a plain
    // number, then written out with the display decimals.
    const std::optional<QString> sade = SayıMetniniSadeleştir(metin);
    if (!sade)
        return metin;
    const std::optional<QString> biçimli = OndalıkMetniBiçimle(*sade, OndalıkBasamakSayısı);
    // A line edit cuts a text that is set to its maximum length, so a formatted price of 21
    // characters would lose its last one and show a different number.
    if (!biçimli || biçimli->size() > EnUzunFiyat)
        return metin;
    return *biçimli;
}

} // namespace

MalzemeEkleSilFormu::MalzemeEkleSilFormu(QWidget* sahip) : BakımPenceresi(sahip) {
    // The controls must exist first: the next call passes on the cancel button, whose pointer is
    // null until they are built.
    DenetimleriOluştur();
    İptalDüğmesiAyarla(KapatİptalButonu);
    setWindowTitle(Dizgi(600));
}

MalzemeEkleSilFormu::~MalzemeEkleSilFormu() = default;

// Builds the controls, lays them out, and connects them last. Captions are left to Form_Load, so
// the labels and buttons are still without text here.
void MalzemeEkleSilFormu::DenetimleriOluştur() {
    setObjectName(QStringLiteral("MalzemeEkleSilFormu"));
    for (int i = 0; i < int(Etiket.size()); ++i) {
        Etiket[i] = new QLabel(this);
        Etiket[i]->setObjectName(QStringLiteral("Etiket(%1)").arg(i));
    }
    MalzemeListesi = new QListView(this);
    MalzemeListesi->setObjectName(QStringLiteral("MalzemeListesi"));
    // The list is the model's parent, so the two are destroyed together and malzemeler_ needs no
    // delete.
    malzemeler_ = new AdListesiModeli(MalzemeListesi);
    MalzemeListesi->setModel(malzemeler_);
    MalzemeListesi->setSelectionMode(QAbstractItemView::SingleSelection);
    MalzemeListesi->setUniformItemSizes(true);
    MalzemeBulKutusu = new QLineEdit(this);
    MalzemeBulKutusu->setObjectName(QStringLiteral("MalzemeBulKutusu"));
    MalzemeBulKutusu->setMaxLength(EnUzunAd);

    Çerçeve = new QGroupBox(this);
    Çerçeve->setObjectName(QStringLiteral("Çerçeve"));
    // Both entry boxes sit on this panel inside the frame. Qt disables children along with their
    // parent, so switching Çerçeve alone opens or closes them for typing.
    Altlık = new QWidget(Çerçeve);
    Altlık->setObjectName(QStringLiteral("Altlık"));
    // Labels 2 and 3 were created on the window; moved here they grey out together with the boxes
    // they describe.
    Etiket[2]->setParent(Altlık);
    Etiket[3]->setParent(Altlık);
    MalzemeAdıKutusu = new QLineEdit(Altlık);
    MalzemeAdıKutusu->setObjectName(QStringLiteral("MalzemeAdıKutusu"));
    MalzemeAdıKutusu->setMaxLength(EnUzunAd);
    MalzemeFiyatıKutusu = new QLineEdit(Altlık);
    MalzemeFiyatıKutusu->setObjectName(QStringLiteral("MalzemeFiyatıKutusu"));
    MalzemeFiyatıKutusu->setMaxLength(EnUzunFiyat);

    MalzemeEkleKaydetButonu = new QPushButton(this);
    MalzemeEkleKaydetButonu->setObjectName(QStringLiteral("MalzemeEkleKaydetButonu"));
    MalzemeSilButonu = new QPushButton(this);
    MalzemeSilButonu->setObjectName(QStringLiteral("MalzemeSilButonu"));
    MalzemeFiyatıDeğiştirButonu = new QPushButton(this);
    MalzemeFiyatıDeğiştirButonu->setObjectName(QStringLiteral("MalzemeFiyatıDeğiştirButonu"));
    KapatİptalButonu = new QPushButton(this);
    KapatİptalButonu->setObjectName(QStringLiteral("KapatİptalButonu"));

    // Layout: the list and the find box on the left; the edit frame on the right with a
    // two-by-two block of buttons under it.
    auto* altlıkDüzeni = new QVBoxLayout(Altlık);
    altlıkDüzeni->addWidget(Etiket[2]);
    altlıkDüzeni->addWidget(MalzemeAdıKutusu);
    altlıkDüzeni->addSpacing(8);
    altlıkDüzeni->addWidget(Etiket[3]);
    altlıkDüzeni->addWidget(MalzemeFiyatıKutusu);
    altlıkDüzeni->addStretch();
    auto* çerçeveDüzeni = new QVBoxLayout(Çerçeve);
    çerçeveDüzeni->setContentsMargins(2, 2, 2, 2);
    çerçeveDüzeni->addWidget(Altlık);

    auto* sol = new QVBoxLayout;
    sol->addWidget(Etiket[0]);
    sol->addWidget(MalzemeListesi, 1);
    sol->addWidget(Etiket[1]);
    sol->addWidget(MalzemeBulKutusu);
    auto* düğmeler = new QGridLayout;
    düğmeler->addWidget(MalzemeEkleKaydetButonu, 0, 0);
    düğmeler->addWidget(MalzemeSilButonu, 0, 1);
    düğmeler->addWidget(MalzemeFiyatıDeğiştirButonu, 1, 0);
    düğmeler->addWidget(KapatİptalButonu, 1, 1);
    auto* sağ = new QVBoxLayout;
    // An empty strip as high as the list's heading lets the top of the frame line up with the list
    // instead of the heading.
    sağ->addSpacing(Etiket[0]->sizeHint().height());
    sağ->addWidget(Çerçeve, 1);
    sağ->addLayout(düğmeler);
    auto* düzen = new QHBoxLayout(this);
    düzen->addLayout(sol, 1);
    düzen->addLayout(sağ, 1);
    MalzemeListesi->setMinimumSize(240, 300);
    Çerçeve->setMinimumWidth(280);

    // A buddy receives the focus when its label's access key is pressed.
    Etiket[0]->setBuddy(MalzemeListesi);
    Etiket[1]->setBuddy(MalzemeBulKutusu);
    Etiket[2]->setBuddy(MalzemeAdıKutusu);
    Etiket[3]->setBuddy(MalzemeFiyatıKutusu);
    setTabOrder(MalzemeListesi, MalzemeBulKutusu);
    setTabOrder(MalzemeBulKutusu, MalzemeAdıKutusu);
    setTabOrder(MalzemeAdıKutusu, MalzemeFiyatıKutusu);
    setTabOrder(MalzemeFiyatıKutusu, MalzemeEkleKaydetButonu);
    setTabOrder(MalzemeEkleKaydetButonu, MalzemeSilButonu);
    setTabOrder(MalzemeSilButonu, MalzemeFiyatıDeğiştirButonu);
    setTabOrder(MalzemeFiyatıDeğiştirButonu, KapatİptalButonu);
    for (QPushButton* d :
         {MalzemeEkleKaydetButonu, MalzemeSilButonu, MalzemeFiyatıDeğiştirButonu, KapatİptalButonu})
        d->setAutoDefault(true); // Enter presses the button that has the focus

    // Entry fields.
    GirişAlanı::EtiketRengiBağla(MalzemeListesi, Etiket[0]);
    new EnterİleİlerleFiltresi(MalzemeListesi);
    GirişAlanıAyarları metin;
    metin.sayısal = false;
    metin.boşsaSıfır = false;
    metin.ayrılınçaBiçimle = false;
    new GirişAlanı(MalzemeBulKutusu, Etiket[1], metin);
    // The name box takes the find box's settings and adds only the capitalising conversion, so a
    // later change to the shared settings reaches both.
    GirişAlanıAyarları ad = metin;
    ad.ayrılınçaDönüştür = İlkHarfleriBüyüt;
    new GirişAlanı(MalzemeAdıKutusu, Etiket[2], std::move(ad));
    GirişAlanıAyarları fiyat;
    fiyat.boşsaSıfır = false;
    // The conversion runs as the focus leaves the box. An exception is swallowed here so that it
    // does not travel out through Qt's event handling; the text then stays as typed.
    fiyat.ayrılınçaDönüştür = [](const QString& m) {
        QString sonuç = m;
        try {
            sonuç = FiyatıBiçimle(m);
        } catch (const std::exception&) {
        }
        return sonuç;
    };
    new GirişAlanı(MalzemeFiyatıKutusu, Etiket[3], std::move(fiyat));

    // The selection model reports the current row; the list's own signals being blocked
    // silences it as well.
    connect(MalzemeListesi->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] {
                if (!MalzemeListesi->signalsBlocked())
                    HataTuzağıyla([this] { MalzemeyiGöster(); });
            });
    // textChanged also fires when code sets or clears the text, so a clear that must not start a
    // search needs a signal blocker.
    connect(MalzemeBulKutusu, &QLineEdit::textChanged, this,
            &MalzemeEkleSilFormu::MalzemeBulKutusu_Change);
    connect(MalzemeEkleKaydetButonu, &QPushButton::clicked, this,
            &MalzemeEkleSilFormu::MalzemeEkleKaydetButonu_Click);
    connect(MalzemeSilButonu, &QPushButton::clicked, this,
            &MalzemeEkleSilFormu::MalzemeSilButonu_Click);
    connect(MalzemeFiyatıDeğiştirButonu, &QPushButton::clicked, this,
            &MalzemeEkleSilFormu::MalzemeFiyatıDeğiştirButonu_Click);
    connect(KapatİptalButonu, &QPushButton::clicked, this,
            &MalzemeEkleSilFormu::KapatİptalButonu_Click);
}

void MalzemeEkleSilFormu::Form_Load() {
    // Captions, list and first material are loaded inside the error trap. Disabling the frame and
    // fixing the size stand after it, so an error the trap absorbs does not skip them.
    HataTuzağıyla([this] {
        Altlık->setAutoFillBackground(true);
        QPalette palet = Altlık->palette();
        // The panel paints its own background, in the window's colour rather than whatever the
        // group box would show through.
        palet.setColor(QPalette::Window, palette().color(QPalette::Window));
        Altlık->setPalette(palet);
        Etiket[0]->setText(Dizgi(610));
        Etiket[1]->setText(Dizgi(620));
        Etiket[2]->setText(Dizgi(630));
        Etiket[3]->setText(Dizgi(640));
        MalzemeEkleKaydetButonu->setText(Dizgi(650));
        MalzemeSilButonu->setText(Dizgi(660));
        MalzemeFiyatıDeğiştirButonu->setText(Dizgi(670));
        KapatİptalButonu->setText(Dizgi(510));

        {
            // Row changes during the fill would each query the database for a material; the one
            // wanted query is made at the end of the load.
            const QSignalBlocker sessiz(MalzemeListesi);
            MalzemeListesiYükle(malzemeler_);
        }
        YüklemeGösterFormu::Kapat();

        const bool dolu = malzemeler_->Sayı() > 0;
        // With no material there is nothing to find, delete or re-price, which leaves adding and
        // closing as the usable buttons.
        GezinmeDenetimleri(dolu);
        {
            // Chosen through the view, so that the list never picks a material by itself
            // when it takes the focus with none selected.
            const QSignalBlocker sessiz(MalzemeListesi);
            MalzemeListesi->setCurrentIndex(dolu ? malzemeler_->index(0) : QModelIndex());
        }
        // Called directly because the selection above was made with signals blocked. With an empty
        // catalogue it clears both boxes.
        MalzemeyiGöster();
    });
    Çerçeve->setEnabled(false);
    // The size is taken only now because the hint depends on the caption widths set above; taken
    // in the constructor it would be too small for them.
    setFixedSize(sizeHint());
}

void MalzemeEkleSilFormu::GezinmeDenetimleri(bool açık) {
    // The add button is deliberately not in this set: its being disabled is what marks re-pricing,
    // so switching it here would make adding look like re-pricing.
    for (QWidget* d : std::initializer_list<QWidget*>{
             MalzemeListesi, MalzemeBulKutusu, MalzemeSilButonu, MalzemeFiyatıDeğiştirButonu})
        d->setEnabled(açık);
}

// There is no separate state flag. FiyatDeğiştirmeDurumu is the one place that disables the add
// button, and this answer holds only while that stays so.
bool MalzemeEkleSilFormu::FiyatDeğiştiriliyor() const {
    return !MalzemeEkleKaydetButonu->isEnabled();
}

// --- Showing and finding ----------------------------------------------------------------------

void MalzemeEkleSilFormu::MalzemeyiGöster() {
    // The view's current row decides what is shown, so a caller changes the selection first and
    // calls this afterwards.
    const QModelIndex seçili = MalzemeListesi->currentIndex();
    if (!seçili.isValid()) {
        MalzemeAdıKutusu->clear();
        MalzemeFiyatıKutusu->clear();
        return;
    }
    SorguMetni = Sorgular::MalzemeBilgisi(malzemeler_->Ad(seçili));
    if (!SorguÇalıştır())
        return; // the boxes keep what they showed
    if (SatırGetir()) {
        // Both columns are copied into locals before the statement is released, since the row is
        // no longer there to read after that.
        const QString ad = SütunOku(1);
        const QString fiyat = OndalıkAyracıDüzelt(SütunOku(2));
        DeyimiBırak();
        MalzemeAdıKutusu->setText(ad);
        // A stored price that cannot be formatted is shown as stored, with only its decimal
        // separator adjusted.
        MalzemeFiyatıKutusu->setText(
            OndalıkMetniBiçimle(fiyat, OndalıkBasamakSayısı).value_or(fiyat));
    } else {
        DeyimiBırak();
        MalzemeAdıKutusu->clear();
        MalzemeFiyatıKutusu->clear();
    }
}

void MalzemeEkleSilFormu::MalzemeBulKutusu_Change() {
    // The first name, in list order, that begins with the find text, letters compared without
    // regard to case by the Turkish rules (I/ı, İ/i).
    const QString aranan = TürkçeKatla(MalzemeBulKutusu->text());
    // An empty find text counts as no match (-1) rather than as a prefix of every name, so
    // clearing the box also clears the selection.
    const int bulunan = aranan.isEmpty() ? -1 : malzemeler_->İlkBaşlayan(aranan, TürkçeKatla);
    // Selecting the row that is already current reports no change. With Boya, Kablo and Kalas
    // listed, "ka" selects row 1, and going on to "kab" finds row 1 again and leaves without
    // another query.
    if (bulunan == GüncelSatır(MalzemeListesi)) {
        if (bulunan < 0)
            MalzemeyiGöster(); // nothing selected: the boxes are emptied
        return;
    }
    // The selection change itself fills the boxes, through the handler connected to the selection
    // model; -1 removes the selection.
    SatırıSeç(MalzemeListesi, bulunan);
    if (bulunan >= 0)
        MalzemeListesi->scrollTo(malzemeler_->index(bulunan));
}

// --- Adding -----------------------------------------------------------------------------------

void MalzemeEkleSilFormu::MalzemeEkleKaydetButonu_Click() {
    // A disabled frame means browsing, so this is the first press. While re-pricing the button is
    // disabled and cannot be clicked, which leaves adding as the meaning of an enabled frame.
    if (!Çerçeve->isEnabled()) {
        HataTuzağıyla([this] {
            MalzemeAdıKutusu->clear();
            MalzemeFiyatıKutusu->clear();
            Çerçeve->setEnabled(true);
            // The list's current row is kept while it is disabled, so a cancelled addition can
            // show the same material again.
            GezinmeDenetimleri(false);
            MalzemeEkleKaydetButonu->setText(Dizgi(520));
            KapatİptalButonu->setText(Dizgi(530));
            if (isVisible())
                MalzemeAdıKutusu->setFocus(Qt::OtherFocusReason);
        });
        return;
    }
    HataTuzağıyla([this] {
        QString ad;
        // On false the frame, captions and texts are left alone, so the user can correct the entry
        // and press again.
        if (MalzemeyiKaydet(ad))
            EklenenMalzemeyiGöster(ad);
    });
}

bool MalzemeEkleSilFormu::MalzemeyiKaydet(QString& ad) {
    // The boxes convert their texts when the focus leaves them; an access key or the opener
    // may press the button while one of them still has the focus.
    ad = İlkHarfleriBüyüt(MalzemeAdıKutusu->text());
    // The text is written back only when it differs, because setting it moves the cursor and
    // raises a change signal. The stored name is then the one the box shows.
    if (ad != MalzemeAdıKutusu->text())
        MalzemeAdıKutusu->setText(ad);
    const QString fiyat = FiyatıBiçimle(MalzemeFiyatıKutusu->text());
    if (fiyat != MalzemeFiyatıKutusu->text())
        MalzemeFiyatıKutusu->setText(fiyat);
    // The checks go from cheap to costly: empty name, empty price, range of the price, then the
    // query for an existing name. Each refusal puts the focus on the box to correct.
    if (ad.isEmpty()) {
        Bilgi(680);
        MalzemeAdıKutusu->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (fiyat.isEmpty()) {
        Bilgi(690);
        MalzemeFiyatıKutusu->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // A price money cannot hold could never be used in a product.
    if (!TutarDenetimi::FiyatSığar(fiyat)) {
        Bilgi(3100);
        MalzemeFiyatıKutusu->setFocus(Qt::OtherFocusReason);
        return false;
    }
    SorguMetni = Sorgular::MalzemeVarMı(ad);
    if (SorguÇalıştır()) {
        // The answer is kept and the statement released before any message appears, so none stays
        // open while the user reads or when the insertion runs.
        const bool var = SatırGetir();
        DeyimiBırak();
        if (var) {
            Bilgi(700);
            MalzemeAdıKutusu->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // A failed insertion has been reported; the window stays adding with both boxes as they are.
    return DeyimiÇalıştır(Sorgular::MalzemeEkle(ad, fiyat));
}

void MalzemeEkleSilFormu::EklenenMalzemeyiGöster(const QString& ad) {
    // Undoes by hand what the first press set up. The browsing controls can be enabled without a
    // count, because the list is about to hold at least the new name.
    MalzemeEkleKaydetButonu->setText(Dizgi(650));
    KapatİptalButonu->setText(Dizgi(510));
    MalzemeAdıKutusu->clear();
    MalzemeFiyatıKutusu->clear();
    Çerçeve->setEnabled(false);
    GezinmeDenetimleri(true);
    // The new name takes its place in the database's order, and is shown from the database.
    int alt = 0;
    int üst = malzemeler_->Sayı();
    // A binary search for the first name not below the new one; it relies on the list being in
    // TürkçeKarşılaştır order. Adding Kireç to Boya, Kum, Tuğla: the range 0..3 tests Kum and
    // becomes 0..1, then tests Boya and becomes 1..1, so Kireç goes in at row 1.
    while (alt < üst) {
        const int orta = (alt + üst) / 2;
        if (TürkçeKarşılaştır(malzemeler_->Ad(orta), ad) < 0)
            alt = orta + 1;
        else
            üst = orta;
    }
    {
        // Only the insertion is silenced. The selection below runs with signals on, and its row
        // change is what loads the new material into the boxes.
        const QSignalBlocker sessiz(MalzemeListesi);
        malzemeler_->Ekle(alt, ad);
    }
    SatırıSeç(MalzemeListesi, alt);
    MalzemeListesi->scrollTo(malzemeler_->index(alt));
    // The focus returns to the add button, so a further material can be started from the keyboard.
    MalzemeEkleKaydetButonu->setFocus(Qt::OtherFocusReason);
}

// --- Deleting ---------------------------------------------------------------------------------

void MalzemeEkleSilFormu::MalzemeSilButonu_Click() {
    HataTuzağıyla([this] {
        const int sıra = GüncelSatır(MalzemeListesi);
        if (sıra < 0) {
            Bilgi(710);
            MalzemeListesi->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The name is copied now because both deletions need it and the row is later removed from
        // the model.
        const QString ad = malzemeler_->Ad(sıra);
        MesajKutusunuOrtala();
        if (MesajKutusu(Dizgi(550), MesajSimgesi::Ünlem, MesajDüğmeleri::EvetHayır,
                        MesajYanıtı::Evet) != MesajYanıtı::Evet)
            return;
        // If the catalogue deletion fails, the list row stays, so the list keeps matching the
        // database.
        if (!DeyimiÇalıştır(Sorgular::MalzemeSil(ad)))
            return;
        MesajKutusunuOrtala();
        // The second question concerns the products' own rows and defaults to No, while the first
        // defaults to Yes. Answering No keeps those rows although the material has left the
        // catalogue.
        if (MesajKutusu(Dizgi(720), MesajSimgesi::Soru, MesajDüğmeleri::EvetHayır,
                        MesajYanıtı::Hayır) == MesajYanıtı::Evet) {
            DeyimiÇalıştır(Sorgular::KullanılanMalzemeAdınıSil(ad)); // a failure was reported
            AnaFormuYenile();
        }

        // The row above is shown next: deleting row 5 selects row 4. Deleting row 0 selects row 0
        // again, which by then holds the former second material.
        const int sonraki = sıra > 0 ? sıra - 1 : 0;
        {
            const QSignalBlocker sessiz(MalzemeListesi);
            malzemeler_->Sil(sıra);
        }
        if (malzemeler_->Sayı() == 0) {
            GezinmeDenetimleri(false);
            MalzemeAdıKutusu->clear();
            MalzemeFiyatıKutusu->clear();
            // Without the blocker, clearing the find text would start a search over the list that
            // has just become empty.
            const QSignalBlocker sessiz(MalzemeBulKutusu);
            MalzemeBulKutusu->clear();
            return;
        }
        {
            // The removal may already have made this row current, in which case selecting it would
            // report nothing. The selection is therefore made silently and the material shown by
            // an explicit call.
            const QSignalBlocker sessiz(MalzemeListesi);
            SatırıSeç(MalzemeListesi, sonraki);
        }
        MalzemeyiGöster();
    });
}

void MalzemeEkleSilFormu::AnaFormuYenile() {
    AnaFormArayüzü* ana = AnaFormArayüzü::Örnek();
    // Without a main window or a selected node there is nothing on display to refresh.
    if (!ana || SeçiliDüğümSırası < 0)
        return;
    // The node is chosen before the product click is replayed, since that click acts on what the
    // main window has selected.
    ana->DüğümüSeç(SeçiliDüğümSırası);
    ana->ÜrünListesiTıkla();
}

// --- Re-pricing -------------------------------------------------------------------------------

void MalzemeEkleSilFormu::MalzemeFiyatıDeğiştirButonu_Click() {
    HataTuzağıyla([this] {
        // One button serves both steps: the first press needs a selected material and opens the
        // price box, the second saves.
        if (!FiyatDeğiştiriliyor()) {
            if (GüncelSatır(MalzemeListesi) < 0) {
                Bilgi(710);
                MalzemeListesi->setFocus(Qt::OtherFocusReason);
                return;
            }
            FiyatDeğiştirmeDurumu(true);
            MalzemeFiyatıKutusu->setFocus(Qt::OtherFocusReason);
            return;
        }
        // A refused or failed save leaves the window re-pricing. The main window is refreshed only
        // after the new price has been written.
        if (!FiyatıKaydet())
            return;
        AnaFormuYenile();
        FiyatDeğiştirmeDurumu(false);
    });
}

bool MalzemeEkleSilFormu::FiyatıKaydet() {
    // Formatted here as well as on leaving the box, because an access key can press the button
    // while the focus is still in it.
    const QString fiyat = FiyatıBiçimle(MalzemeFiyatıKutusu->text());
    if (fiyat != MalzemeFiyatıKutusu->text())
        MalzemeFiyatıKutusu->setText(fiyat);
    if (fiyat.isEmpty()) {
        Bilgi(690);
        MalzemeFiyatıKutusu->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Every row's amount at the new price, and every product's material total, must stay
    // within the range of money; otherwise nothing is written and the window stays re-pricing.
    const QString ad = malzemeler_->Ad(MalzemeListesi->currentIndex());
    // The list is disabled during re-pricing, so the current row is still the material whose price
    // was opened.
    const TutarDenetimi::Denetim denetim = TutarDenetimi::YeniFiyat(ad, fiyat);
    if (denetim.sonuç != TutarDenetimi::Sonuç::Sığar) {
        // Only a result that does not fit carries a reason to show. Any other result except Sığar
        // also stops the save, but without a message from here.
        if (denetim.sonuç == TutarDenetimi::Sonuç::Sığmaz) {
            MesajKutusunuOrtala();
            MesajKutusu(denetim.neden, MesajSimgesi::Bilgi);
        }
        MalzemeFiyatıKutusu->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The catalogue and every product's copy of the price change together or not at all; a
    // failure has been reported and the window stays re-pricing with the price as typed.
    return BirlikteÇalıştır(Sorgular::MalzemeFiyatıDeğiştir(ad, fiyat),
                            Sorgular::KullanılanMalzemeFiyatıDeğiştir(ad, fiyat));
}

// Disabling the add button is what FiyatDeğiştiriliyor reads, so this call is what really enters
// or leaves the state. The re-price and cancel buttons stay enabled to save or give up.
void MalzemeEkleSilFormu::FiyatDeğiştirmeDurumu(bool açık) {
    for (QWidget* d :
         std::initializer_list<QWidget*>{MalzemeListesi, MalzemeBulKutusu, MalzemeAdıKutusu,
                                         MalzemeEkleKaydetButonu, MalzemeSilButonu})
        d->setEnabled(!açık);
    // The name box is switched off separately above, so an enabled frame opens only the price. On
    // the way back that box is enabled again, but the disabled frame still keeps it closed.
    Çerçeve->setEnabled(açık);
    MalzemeFiyatıDeğiştirButonu->setText(Dizgi(açık ? 520 : 670));
    KapatİptalButonu->setText(Dizgi(açık ? 530 : 510));
}

// --- Close and cancel -------------------------------------------------------------------------

void MalzemeEkleSilFormu::KapatİptalButonu_Click() {
    try {
        // This test has to come first: the frame is enabled while re-pricing too, so the adding
        // branch below would otherwise take the press and leave the list disabled.
        if (FiyatDeğiştiriliyor()) {
            FiyatDeğiştirmeDurumu(false); // nothing written; the boxes keep what they show
            return;
        }
        if (Çerçeve->isEnabled()) {
            MalzemeEkleKaydetButonu->setText(Dizgi(650));
            KapatİptalButonu->setText(Dizgi(510));
            MalzemeAdıKutusu->clear();
            MalzemeFiyatıKutusu->clear();
            Çerçeve->setEnabled(false);
            // Adding may have been started with an empty catalogue, so the browsing controls come
            // back only if there are materials.
            const bool dolu = malzemeler_->Sayı() > 0;
            GezinmeDenetimleri(dolu);
            if (dolu)
                MalzemeyiGöster();
            return;
        }
    } catch (const std::exception&) {
        // An error while cancelling ends here with the window still open, instead of going on to
        // close it.
        return;
    }
    // Reached only from browsing; in the other two states the same button just cancels.
    Kapat();
}
