// The product and group window.
#include "urun_ekle_sil_formu.h"

#include "ana_form_arayuzu.h"
#include "apiler_modulu.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "giris_alani.h"
#include "katalog_ortak.h"
#include "katalog_yukleyicileri.h"
#include "mesaj.h"
#include "metin_yordamlari.h"
#include "odbc_modulu.h"
#include "sayi_bicimi.h"
#include "sorgular.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace DeğişkenModülü;
using namespace KatalogOrtak;

namespace {

// Names longer than this could not be read back whole.
constexpr int EnUzunAd = 254;

// Runs `iş`; an error in it is ignored and the next step runs. Ending the program passes.
template <typename F> void YokSayarak(F&& iş) {
    try {
        iş();
    } catch (const std::exception&) {
    }
}

void Bilgi(int dizgi, bool ortala = true) {
    if (ortala)
        MesajKutusunuOrtala();
    MesajKutusu(Dizgi(dizgi), MesajSimgesi::Bilgi);
}

bool Onaylandı(int dizgi, MesajSimgesi simge) {
    MesajKutusunuOrtala();
    return MesajKutusu(Dizgi(dizgi), simge, MesajDüğmeleri::EvetHayır, MesajYanıtı::Evet) ==
           MesajYanıtı::Evet;
}

// Where `metin` goes among `sayı` ordered entries read by `oku`, in the database's order.
template <typename Oku> int SıralıYer(int sayı, const QString& metin, Oku oku) {
    int alt = 0;
    int üst = sayı;
    while (alt < üst) {
        const int orta = (alt + üst) / 2;
        if (TürkçeKarşılaştır(oku(orta), metin) < 0)
            alt = orta + 1;
        else
            üst = orta;
    }
    return alt;
}

} // namespace

ÜrünEkleSilFormu::ÜrünEkleSilFormu(QWidget* sahip) : BakımPenceresi(sahip) {
    DenetimleriOluştur();
    İptalDüğmesiAyarla(KapatİptalButonu);
    setWindowTitle(Dizgi(450));
}

ÜrünEkleSilFormu::~ÜrünEkleSilFormu() = default;

void ÜrünEkleSilFormu::DenetimleriOluştur() {
    setObjectName(QStringLiteral("ÜrünEkleSilFormu"));
    for (int i = 0; i < int(Etiket.size()); ++i) {
        Etiket[i] = new QLabel(this);
        Etiket[i]->setObjectName(QStringLiteral("Etiket(%1)").arg(i));
    }
    ÜrünListesi = new QTreeWidget(this);
    ÜrünListesi->setObjectName(QStringLiteral("ÜrünListesi"));
    ÜrünListesi->setHeaderHidden(true);
    ÜrünListesi->setColumnCount(1);
    ÜrünListesi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ÜrünListesi->setSelectionMode(QAbstractItemView::SingleSelection);
    ÜrünListesi->setUniformRowHeights(true);
    ÜrünSilButonu = new QPushButton(this);
    ÜrünSilButonu->setObjectName(QStringLiteral("ÜrünSilButonu"));

    Çerçeve = new QGroupBox(this);
    Çerçeve->setObjectName(QStringLiteral("Çerçeve"));
    Altlık = new QWidget(Çerçeve);
    Altlık->setObjectName(QStringLiteral("Altlık"));
    ÜrünGrubuListesi = new QComboBox(Altlık);
    ÜrünGrubuListesi->setObjectName(QStringLiteral("ÜrünGrubuListesi"));
    ÜrünGrubuListesi->setEditable(true);
    ÜrünGrubuListesi->setInsertPolicy(QComboBox::NoInsert);
    ÜrünGrubuListesi->setCompleter(nullptr); // the text is what the user typed, nothing more
    ÜrünGrubuListesi->lineEdit()->setMaxLength(EnUzunAd);
    GirişAlanı::DenetimKarakterleriniAyıkla(ÜrünGrubuListesi->lineEdit()); // a name is one line
    ÜrünAdıKutusu = new QLineEdit(Altlık);
    ÜrünAdıKutusu->setObjectName(QStringLiteral("ÜrünAdıKutusu"));
    ÜrünAdıKutusu->setMaxLength(EnUzunAd);
    for (QLabel* e : {Etiket[1], Etiket[2]})
        e->setParent(Altlık);
    ÜrünEkleKaydetButonu = new QPushButton(this);
    ÜrünEkleKaydetButonu->setObjectName(QStringLiteral("ÜrünEkleKaydetButonu"));
    KapatİptalButonu = new QPushButton(this);
    KapatİptalButonu->setObjectName(QStringLiteral("KapatİptalButonu"));

    // Layout: the tree and the delete button on the left, the edit frame and its buttons on
    // the right.
    auto* altlıkDüzeni = new QVBoxLayout(Altlık);
    altlıkDüzeni->addWidget(Etiket[1]);
    altlıkDüzeni->addWidget(ÜrünGrubuListesi);
    altlıkDüzeni->addSpacing(8);
    altlıkDüzeni->addWidget(Etiket[2]);
    altlıkDüzeni->addWidget(ÜrünAdıKutusu);
    altlıkDüzeni->addStretch();
    auto* çerçeveDüzeni = new QVBoxLayout(Çerçeve);
    çerçeveDüzeni->setContentsMargins(2, 2, 2, 2);
    çerçeveDüzeni->addWidget(Altlık);

    auto* sol = new QVBoxLayout;
    sol->addWidget(Etiket[0]);
    sol->addWidget(ÜrünListesi, 1);
    sol->addWidget(ÜrünSilButonu);
    auto* düğmeler = new QHBoxLayout;
    düğmeler->addWidget(ÜrünEkleKaydetButonu);
    düğmeler->addWidget(KapatİptalButonu);
    auto* sağ = new QVBoxLayout;
    sağ->addSpacing(Etiket[0]->sizeHint().height());
    sağ->addWidget(Çerçeve, 1);
    sağ->addLayout(düğmeler);
    auto* düzen = new QHBoxLayout(this);
    düzen->addLayout(sol, 1);
    düzen->addLayout(sağ, 1);
    ÜrünListesi->setMinimumSize(240, 300);
    Çerçeve->setMinimumWidth(260);

    // Focus order and the labels' access keys.
    Etiket[0]->setBuddy(ÜrünListesi);
    Etiket[1]->setBuddy(ÜrünGrubuListesi);
    Etiket[2]->setBuddy(ÜrünAdıKutusu);
    setTabOrder(ÜrünListesi, ÜrünSilButonu);
    setTabOrder(ÜrünSilButonu, ÜrünGrubuListesi);
    setTabOrder(ÜrünGrubuListesi, ÜrünAdıKutusu);
    setTabOrder(ÜrünAdıKutusu, ÜrünEkleKaydetButonu);
    setTabOrder(ÜrünEkleKaydetButonu, KapatİptalButonu);
    for (QPushButton* d : {ÜrünSilButonu, ÜrünEkleKaydetButonu, KapatİptalButonu})
        d->setAutoDefault(true); // Enter presses the button that has the focus

    // Entry fields: the caption colour follows the focus; the name box puts its text into
    // title case on leaving; the group box is handled by this window's filter.
    GirişAlanı::EtiketRengiBağla(ÜrünListesi, Etiket[0]);
    GirişAlanı::EtiketRengiBağla(ÜrünGrubuListesi, Etiket[1]);
    GirişAlanıAyarları adAyarları;
    adAyarları.sayısal = false;
    adAyarları.boşsaSıfır = false;
    adAyarları.ayrılınçaBiçimle = false;
    adAyarları.ayrılınçaDönüştür = İlkHarfleriBüyüt;
    new GirişAlanı(ÜrünAdıKutusu, Etiket[2], std::move(adAyarları));
    ÜrünGrubuListesi->installEventFilter(this);
    ÜrünGrubuListesi->lineEdit()->installEventFilter(this);

    connect(ÜrünListesi, &QTreeWidget::currentItemChanged, this,
            [this] { SilBaşlığınıYaz(); });
    connect(ÜrünListesi, &QTreeWidget::itemClicked, this, [this] { SilBaşlığınıYaz(); });
    connect(ÜrünListesi, &QTreeWidget::itemCollapsed, this,
            &ÜrünEkleSilFormu::ÜrünListesi_Collapse);
    connect(ÜrünSilButonu, &QPushButton::clicked, this, &ÜrünEkleSilFormu::ÜrünSilButonu_Click);
    connect(ÜrünEkleKaydetButonu, &QPushButton::clicked, this,
            &ÜrünEkleSilFormu::ÜrünEkleKaydetButonu_Click);
    connect(KapatİptalButonu, &QPushButton::clicked, this,
            &ÜrünEkleSilFormu::KapatİptalButonu_Click);
    QLineEdit* grupKutusu = ÜrünGrubuListesi->lineEdit();
    connect(grupKutusu, &QLineEdit::textEdited, this, &ÜrünEkleSilFormu::ÜrünGrubuListesi_Edited);
    // The text before the next edit. An edit reports itself before its change of the text; a
    // change that reports a text the box no longer holds was converted meanwhile.
    connect(grupKutusu, &QLineEdit::textChanged, this, [this, grupKutusu](const QString& metin) {
        if (metin == grupKutusu->text())
            grupMetni_ = metin;
    });
}

void ÜrünEkleSilFormu::Form_Load() {
    // 1. Panel colour and captions, buttons in their first caption.
    YokSayarak([this] {
        Altlık->setAutoFillBackground(true);
        QPalette palet = Altlık->palette();
        palet.setColor(QPalette::Window, palette().color(QPalette::Window));
        Altlık->setPalette(palet);
        Etiket[0]->setText(Dizgi(300));
        Etiket[1]->setText(Dizgi(480));
        Etiket[2]->setText(Dizgi(490));
        ÜrünSilButonu->setText(Dizgi(460));
        ÜrünEkleKaydetButonu->setText(Dizgi(500));
        KapatİptalButonu->setText(Dizgi(510));
    });
    // 2. The groups, 3. the tree (which closes the progress window).
    YokSayarak([this] { ÜrünGrubuListesiYükle(); });
    YokSayarak([this] { ÜrünListesiYükle(ÜrünListesi); });
    // 4. Nothing to browse or delete in an empty catalogue.
    YokSayarak([this] {
        const bool dolu = ÜrünListesi->topLevelItemCount() > 0;
        ÜrünSilButonu->setEnabled(dolu);
        ÜrünListesi->setEnabled(dolu);
        SilBaşlığınıYaz();
    });
    Çerçeve->setEnabled(false);
    setFixedSize(sizeHint());
}

void ÜrünEkleSilFormu::ÜrünGrubuListesiYükle() {
    if (ÜrünGrubuListesi->count() > 0)
        ÜrünGrubuListesi->clear();
    QStringList gruplar;
    SorguMetni = Sorgular::ÜrünGrupları();
    if (SorguÇalıştır()) {
        while (SatırGetir())
            gruplar.append(SütunOku(1));
        DeyimiBırak();
    }
    ÜrünGrubuListesi->addItems(gruplar);
    // The box lists the groups; its text stays empty until the user types or chooses one.
    ÜrünGrubuListesi->setCurrentIndex(-1);
    ÜrünGrubuListesi->clearEditText();
}

void ÜrünEkleSilFormu::SilBaşlığınıYaz() {
    const QTreeWidgetItem* düğüm = ÜrünListesi->currentItem();
    if (düğüm)
        ÜrünSilButonu->setText(Dizgi(düğüm->parent() ? 470 : 460));
}

void ÜrünEkleSilFormu::ÜrünListesi_Collapse(QTreeWidgetItem* düğüm) {
    // A product of the collapsed group that was selected hands the selection to its group.
    if (const QTreeWidgetItem* seçili = ÜrünListesi->currentItem();
        seçili && seçili->parent() == düğüm)
        ÜrünListesi->setCurrentItem(düğüm);
    SilBaşlığınıYaz();
}

bool ÜrünEkleSilFormu::Ekleniyor() const {
    return Çerçeve->isEnabled();
}

// --- Adding -----------------------------------------------------------------------------------

void ÜrünEkleSilFormu::ÜrünEkleKaydetButonu_Click() {
    if (!Ekleniyor()) {
        Çerçeve->setEnabled(true);
        ÜrünListesi->setEnabled(false);
        ÜrünSilButonu->setEnabled(false);
        ÜrünEkleKaydetButonu->setText(Dizgi(520));
        KapatİptalButonu->setText(Dizgi(530));
        if (isVisible())
            ÜrünGrubuListesi->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The checks and the insertion: an unexpected error here must never let the product be
    // stored past a check it skipped, so it ends the program like every other unexpected
    // error. What follows a stored product only refreshes what is shown.
    bool kaydedildi = false;
    QString grup;
    QString ad;
    HataTuzağıyla([&] { kaydedildi = ÜrünüKaydet(grup, ad); });
    if (kaydedildi)
        EklenenÜrünüGöster(grup, ad);
}

bool ÜrünEkleSilFormu::ÜrünüKaydet(QString& grup, QString& ad) {
    // A group of blanks only would be a group nobody can see: it counts as empty.
    grup = ÜrünGrubuListesi->currentText().trimmed();
    if (grup.isEmpty()) {
        Bilgi(560);
        ÜrünGrubuListesi->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (SayıMı(grup)) {
        Bilgi(565);
        ÜrünGrubuListesi->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The name box converts its text when the focus leaves it; an access key or the opener
    // may press the button while it still has the focus.
    ad = İlkHarfleriBüyüt(ÜrünAdıKutusu->text());
    if (ad != ÜrünAdıKutusu->text())
        ÜrünAdıKutusu->setText(ad);
    if (ad.isEmpty()) {
        Bilgi(570);
        ÜrünAdıKutusu->setFocus(Qt::OtherFocusReason);
        return false;
    }
    SorguMetni = Sorgular::ÜrünVarMı(grup, ad);
    if (SorguÇalıştır()) {
        const bool var = SatırGetir();
        DeyimiBırak();
        if (var) {
            Bilgi(580);
            ÜrünAdıKutusu->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // A failed insertion has been reported; the window stays adding with both boxes as they are.
    return DeyimiÇalıştır(Sorgular::ÜrünEkle(grup, ad));
}

void ÜrünEkleSilFormu::EklenenÜrünüGöster(const QString& grup, const QString& ad) {
    // The group box and the tree: groups are told apart exactly as the tree loader and the
    // database tell them apart.
    YokSayarak([&] {
        if (GrupSırası(grup) < 0) {
            const int yer = SıralıYer(ÜrünGrubuListesi->count(), grup,
                                      [this](int i) { return ÜrünGrubuListesi->itemText(i); });
            ÜrünGrubuListesi->insertItem(yer, grup);
        }
        QTreeWidgetItem* grupDüğümü = GrupDüğümü(grup);
        if (!grupDüğümü) {
            grupDüğümü = new QTreeWidgetItem;
            grupDüğümü->setText(0, grup);
            grupDüğümü->setData(0, Qt::UserRole, grup);
            const int yer =
                SıralıYer(ÜrünListesi->topLevelItemCount(), grup,
                          [this](int i) { return ÜrünListesi->topLevelItem(i)->text(0); });
            ÜrünListesi->insertTopLevelItem(yer, grupDüğümü);
        }
        auto* ürün = new QTreeWidgetItem;
        ürün->setText(0, ad);
        const int yer = SıralıYer(grupDüğümü->childCount(), ad, [grupDüğümü](int i) {
            return grupDüğümü->child(i)->text(0);
        });
        grupDüğümü->insertChild(yer, ürün);
        grupDüğümü->setExpanded(true);
        ÜrünListesi->setCurrentItem(ürün);
        ÜrünListesi->scrollToItem(ürün);
    });
    YokSayarak([] {
        if (AnaFormArayüzü* ana = AnaFormArayüzü::Örnek()) {
            ana->ÜrünAğacınıYenile();
            ana->İlkDüğümüSeç();
        }
    });
    YokSayarak([this] { GezinmeyeDön(); });
}

void ÜrünEkleSilFormu::GezinmeyeDön() {
    ÜrünEkleKaydetButonu->setText(Dizgi(500));
    KapatİptalButonu->setText(Dizgi(510));
    ÜrünGrubuListesi->setCurrentIndex(-1);
    ÜrünGrubuListesi->clearEditText();
    ÜrünAdıKutusu->clear();
    Çerçeve->setEnabled(false);
    const bool dolu = ÜrünListesi->topLevelItemCount() > 0;
    ÜrünListesi->setEnabled(dolu);
    ÜrünSilButonu->setEnabled(dolu);
    SilBaşlığınıYaz();
}

void ÜrünEkleSilFormu::ÜrünGrubuListesi_Edited(const QString& metin) {
    // Only what was just typed or pasted is converted: the part the edit left alone keeps its
    // letters (a group chosen from the list stays as stored).
    const QString önceki = grupMetni_;
    qsizetype baş = 0;
    while (baş < önceki.size() && baş < metin.size() && önceki[baş] == metin[baş])
        ++baş;
    qsizetype son = 0;
    while (son < önceki.size() - baş && son < metin.size() - baş &&
           önceki[önceki.size() - 1 - son] == metin[metin.size() - 1 - son])
        ++son;
    const QString eklenen = metin.mid(baş, metin.size() - baş - son);
    const QString büyük = TürkçeBüyük(eklenen);
    if (büyük == eklenen)
        return;
    QLineEdit* kutu = ÜrünGrubuListesi->lineEdit();
    const int imleç = kutu->cursorPosition() + int(büyük.size() - eklenen.size());
    kutu->setText(metin.left(baş) + büyük + metin.right(son));
    kutu->setCursorPosition(imleç);
}

int ÜrünEkleSilFormu::GrupSırası(const QString& grup) const {
    return ÜrünGrubuListesi->findText(grup, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

QTreeWidgetItem* ÜrünEkleSilFormu::GrupDüğümü(const QString& grup) const {
    for (int i = 0; i < ÜrünListesi->topLevelItemCount(); ++i) {
        QTreeWidgetItem* düğüm = ÜrünListesi->topLevelItem(i);
        if (düğüm->data(0, Qt::UserRole).toString() == grup)
            return düğüm;
    }
    return nullptr;
}

// --- Deleting ---------------------------------------------------------------------------------

void ÜrünEkleSilFormu::ÜrünSilButonu_Click() {
    QTreeWidgetItem* düğüm = ÜrünListesi->currentItem();
    if (!düğüm) {
        Bilgi(538, false);
        return;
    }
    const bool grupMu = düğüm->parent() == nullptr;
    const QString grup = grupMu ? düğüm->text(0) : düğüm->parent()->text(0);
    const QString ürün = grupMu ? QString() : düğüm->text(0);
    if (grupMu && !Onaylandı(540, MesajSimgesi::Soru))
        return;
    if (!Onaylandı(550, MesajSimgesi::Ünlem))
        return;
    // The products and their material rows go together or not at all.
    bool silindi = false;
    HataTuzağıyla([&] {
        silindi = grupMu ? BirlikteÇalıştır(Sorgular::GrupSil(grup), Sorgular::KullanılanGrupSil(grup))
                         : BirlikteÇalıştır(Sorgular::ÜrünSil(grup, ürün),
                                            Sorgular::KullanılanÜrünSil(grup, ürün));
    });
    if (!silindi)
        return;

    YokSayarak([&] {
        // The last product of a group takes the group with it.
        QTreeWidgetItem* kaldırılacak = düğüm;
        if (düğüm->childCount() == 0 && düğüm->parent() && düğüm->parent()->childCount() == 1)
            kaldırılacak = düğüm->parent();
        if (kaldırılacak->parent() == nullptr) {
            const int sıra = GrupSırası(kaldırılacak->text(0));
            if (sıra >= 0)
                ÜrünGrubuListesi->removeItem(sıra);
            ÜrünGrubuListesi->setCurrentIndex(-1);
            ÜrünGrubuListesi->clearEditText();
        }
        delete kaldırılacak;
    });
    AnaFormArayüzü* ana = AnaFormArayüzü::Örnek();
    YokSayarak([ana] {
        if (ana)
            ana->ÜrünAğacınıYenile();
    });
    YokSayarak([&] {
        if (ÜrünListesi->topLevelItemCount() == 0) {
            if (ana)
                ana->ÜrünYokDurumu();
            ÜrünSilButonu->setEnabled(false);
            ÜrünListesi->setEnabled(false);
        } else {
            if (ana)
                ana->İlkDüğümüSeç();
            SilBaşlığınıYaz();
        }
    });
}

// --- Close and cancel -------------------------------------------------------------------------

void ÜrünEkleSilFormu::KapatİptalButonu_Click() {
    if (Ekleniyor()) {
        YokSayarak([this] { GezinmeyeDön(); });
        return;
    }
    Kapat();
}

bool ÜrünEkleSilFormu::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne != ÜrünGrubuListesi && nesne != ÜrünGrubuListesi->lineEdit())
        return BakımPenceresi::eventFilter(nesne, olay);
    if (olay->type() == QEvent::FocusIn) {
        // Typing replaces the whole text, whichever way the focus came.
        QLineEdit* kutu = ÜrünGrubuListesi->lineEdit();
        kutu->selectAll();
        QComboBox* grup = ÜrünGrubuListesi;
        QTimer::singleShot(0, kutu, [kutu, grup] {
            if (grup->hasFocus() || kutu->hasFocus())
                kutu->selectAll();
        });
    } else if (olay->type() == QEvent::KeyPress) {
        const auto* tuş = static_cast<QKeyEvent*>(olay);
        if ((tuş->key() == Qt::Key_Return || tuş->key() == Qt::Key_Enter) &&
            (tuş->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            focusNextChild();
            return true;
        }
    }
    return BakımPenceresi::eventFilter(nesne, olay);
}
