// The catalogue loaders. They build the items off-screen and hand them to the control in one
// insertion, so that a full catalogue of 32 767 rows loads at once.
#include "katalog_yukleyicileri.h"

#include "apiler_modulu.h"
#include "degisken_modulu.h"
#include "odbc_modulu.h"
#include "sorgular.h"
#include "urun_agaci_modeli.h"
#include "yukleme_ilerlemesi.h"

#include <QSet>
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

// Reads the product tree's rows with the bar running: `yeniGrup(ad)` for each group as its
// first product arrives, then `ürün(ad)` for each product. A group that comes back after
// another one (the rows out of order) is the collection's duplicate-key error. False when the
// statement could not run (already reported).
template <typename YeniGrup, typename Ürün> bool ÜrünSatırlarınıOku(YeniGrup&& yeniGrup, Ürün&& ürün) {
    SorguMetni = Sorgular::ÜrünSayısı();
    İlerleme().ToplamıAyarla(KayıtSayısıAl());
    Sayaç = 0;
    ÖncekiGrup.clear();

    Deyim deyim(Sorgular::ÜrünAğacı());
    if (!deyim.Çalıştı())
        return false;

    QSet<QString> gruplar;
    bool ilk = true;
    // The group column repeats on every row of its group: its bytes are compared with the
    // previous row's before it is converted again.
    QByteArray öncekiBaytlar;
    bool öncekiBaytlarVar = false;
    while (deyim.SatırGetir()) {
        const std::optional<QByteArrayView> baytlar = SütunBaytları(1);
        if (ilk || !baytlar || !öncekiBaytlarVar || *baytlar != öncekiBaytlar) {
            OkunanGrup = deyim.Sütun(1);
            öncekiBaytlarVar = baytlar.has_value();
            if (baytlar)
                öncekiBaytlar = baytlar->toByteArray();
        }
        if (ilk || ÖncekiGrup != OkunanGrup) {
            if (gruplar.contains(OkunanGrup))
                throw ÇalışmaHatası(AnahtarVarHatası,
                                    QStringLiteral("Bu anahtar bu koleksiyonun bir öğesiyle "
                                                   "zaten ilişkili"));
            gruplar.insert(OkunanGrup);
            yeniGrup(OkunanGrup);
            ÖncekiGrup = OkunanGrup;
            ilk = false;
        }
        ürün(deyim.Sütun(2));
        SayacıArtır();
    }
    İlerleme().Ayarla(Sayaç);
    return true;
}

void ÜrünAğacınıDoldur(QTreeWidget* ağaç) {
    DoldurmaBekçisi bekçi(ağaç);
    if (ağaç->topLevelItemCount() > 0)
        ağaç->clear();

    // The roots in the order of the rows; none belongs to the tree until the end, so a
    // failure half-way leaves the tree empty and frees them.
    QList<QTreeWidgetItem*> kökler;
    struct KöklerBekçisi {
        QList<QTreeWidgetItem*>& kökler;
        ~KöklerBekçisi() {
            qDeleteAll(kökler);
            SonDüğüm = nullptr;
        }
    } köklerBekçisi{kökler};

    QTreeWidgetItem* grup = nullptr;
    const bool okundu = ÜrünSatırlarınıOku(
        [&](const QString& ad) {
            grup = new QTreeWidgetItem;
            grup->setText(0, ad);
            grup->setData(0, Qt::UserRole, ad);
            kökler.append(grup);
            SonDüğüm = grup;
        },
        [&](const QString& ad) {
            auto* ürün = new QTreeWidgetItem(grup);
            ürün->setText(0, ad);
            SonDüğüm = ürün;
        });
    if (!okundu)
        return;

    ağaç->insertTopLevelItems(0, kökler);
    kökler.clear();
    if (ağaç->topLevelItemCount() > 0)
        ağaç->setCurrentItem(ağaç->topLevelItem(0));
}

// The same rows into the light model: texts only, handed over in one reset.
void ÜrünAğacınıDoldur(ÜrünAğacıModeli* model) {
    // However the reading ends, the model holds the new tree or none: it is emptied unless the
    // new rows replace it.
    struct Boşaltıcı {
        ÜrünAğacıModeli* model;
        bool değişti = false;
        ~Boşaltıcı() {
            if (!değişti)
                model->Temizle();
        }
    } boşaltıcı{model};
    QVector<ÜrünAğacıModeli::Grup> gruplar;
    QStringList* ürünler = nullptr;
    const bool okundu = ÜrünSatırlarınıOku(
        [&](const QString& ad) {
            gruplar.append({ad, {}});
            ürünler = &gruplar.last().ürünler;
        },
        [&](const QString& ad) { ürünler->append(ad); });
    SonDüğüm = nullptr;
    if (okundu) {
        model->Değiştir(std::move(gruplar));
        boşaltıcı.değişti = true;
    }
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

void ÜrünListesiYükle(ÜrünAğacıModeli* model) {
    HataTuzağıyla([&] {
        ÜrünAğacınıDoldur(model);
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
