// The catalogue loaders. They build the items off-screen and hand them to the control in one
// insertion, so that a full catalogue of 32 767 rows loads at once.
#include "katalog_yukleyicileri.h"

#include "apiler_modulu.h"
#include "degisken_modulu.h"
#include "odbc_modulu.h"
#include "sorgular.h"
#include "yukleme_ilerlemesi.h"

#include <QHash>
#include <QListWidget>
#include <QTreeWidget>

#include <limits>

using namespace DeğişkenModülü;

namespace {

// The bar is moved every so many rows and at the end; redrawing it per row costs more than the
// row itself.
constexpr int ÇubukAdımı = 256;

// The number given to a key that is already in the tree.
constexpr int AnahtarVarHatası = 457;

// One more row read; the catalogues hold at most 32 767 rows.
void SayacıArtır() {
    if (Sayaç == std::numeric_limits<qint16>::max())
        throw ÇalışmaHatası::Taşma();
    ++Sayaç;
    if (Sayaç % ÇubukAdımı == 0)
        İlerleme().Ayarla(Sayaç);
}

// Keeps a control's signals and repaints off while it is filled.
class DoldurmaBekçisi {
public:
    explicit DoldurmaBekçisi(QWidget* denetim)
        : denetim_(denetim), güncelleniyordu_(denetim->updatesEnabled()),
          sinyallerKapalıydı_(denetim->blockSignals(true)) {
        denetim_->setUpdatesEnabled(false);
    }
    ~DoldurmaBekçisi() {
        denetim_->setUpdatesEnabled(güncelleniyordu_);
        denetim_->blockSignals(sinyallerKapalıydı_);
    }
    DoldurmaBekçisi(const DoldurmaBekçisi&) = delete;
    DoldurmaBekçisi& operator=(const DoldurmaBekçisi&) = delete;

private:
    QWidget* denetim_;
    bool güncelleniyordu_;
    bool sinyallerKapalıydı_;
};

void ÜrünAğacınıDoldur(QTreeWidget* ağaç) {
    DoldurmaBekçisi bekçi(ağaç);
    if (ağaç->topLevelItemCount() > 0)
        ağaç->clear();

    SorguMetni = Sorgular::ÜrünSayısı();
    İlerleme().ToplamıAyarla(KayıtSayısıAl());
    Sayaç = 0;
    ÖncekiGrup.clear();

    Deyim deyim(Sorgular::ÜrünAğacı());
    if (!deyim.Çalıştı())
        return;

    // Groups by key, and the roots in the order of the rows; none belongs to the tree until
    // the end, so a failure half-way leaves the tree empty and frees them.
    QHash<QString, QTreeWidgetItem*> gruplar;
    QList<QTreeWidgetItem*> kökler;
    struct KöklerBekçisi {
        QList<QTreeWidgetItem*>& kökler;
        ~KöklerBekçisi() {
            qDeleteAll(kökler);
            SonDüğüm = nullptr;
        }
    } köklerBekçisi{kökler};

    QTreeWidgetItem* grup = nullptr;
    while (deyim.SatırGetir()) {
        OkunanGrup = deyim.Sütun(1);
        if (grup == nullptr || ÖncekiGrup != OkunanGrup) {
            if (gruplar.contains(OkunanGrup))
                throw ÇalışmaHatası(AnahtarVarHatası,
                                    QStringLiteral("Bu anahtar bu koleksiyonun bir öğesiyle "
                                                   "zaten ilişkili"));
            grup = new QTreeWidgetItem;
            grup->setText(0, OkunanGrup);
            grup->setData(0, Qt::UserRole, OkunanGrup);
            kökler.append(grup);
            gruplar.insert(OkunanGrup, grup);
            SonDüğüm = grup;
            ÖncekiGrup = OkunanGrup;
        }
        auto* ürün = new QTreeWidgetItem(grup);
        ürün->setText(0, deyim.Sütun(2));
        SonDüğüm = ürün;
        SayacıArtır();
    }
    İlerleme().Ayarla(Sayaç);

    ağaç->insertTopLevelItems(0, kökler);
    kökler.clear();
    if (ağaç->topLevelItemCount() > 0)
        ağaç->setCurrentItem(ağaç->topLevelItem(0));
}

} // namespace

// The progress ends also when the list could not be read: a modal progress window must never be
// left waiting for rows that do not come.
void ÜrünListesiYükle(QTreeWidget* ağaç) {
    HataTuzağıyla([&] {
        ÜrünAğacınıDoldur(ağaç);
        SonDüğüm = nullptr;
        İlerleme().Bitti();
    });
}

void MalzemeListesiYükle(QListWidget* liste) {
    DoldurmaBekçisi bekçi(liste);
    if (liste->count() > 0)
        liste->clear();

    SorguMetni = Sorgular::MalzemeSayısı();
    İlerleme().ToplamıAyarla(KayıtSayısıAl());
    Sayaç = 0;

    Deyim deyim(Sorgular::MalzemeAdları());
    if (!deyim.Çalıştı())
        return;

    QStringList adlar;
    while (deyim.SatırGetir()) {
        adlar.append(deyim.Sütun(1));
        SayacıArtır();
    }
    İlerleme().Ayarla(Sayaç);
    liste->addItems(adlar);
}
