// The catalogue loaders. They build the items (or texts) off-screen and hand them to the control
// or model in one insertion, so that a full catalogue of 32 767 rows loads at once.
#include "katalog_yukleyicileri.h"

#include "ad_listesi_modeli.h"
#include "apiler_modulu.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "odbc_modulu.h"
#include "sorgular.h"
#include "urun_agaci_modeli.h"
#include "yukleme_ilerlemesi.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTreeWidget>

#include <limits>

using namespace DeğişkenModülü;

namespace {

// The bar moves while the rows are read, but at most about twenty times a second, and at the
// end: each move redraws it at once, which costs as much as hundreds of rows, so that a list
// read in a blink is not slowed by a bar nobody could see moving. The clock is looked at every
// so many rows.
constexpr int ÇubukAdımı = 256;
constexpr qint64 ÇubukAralığıMs = 50;
QElapsedTimer çubukSaati;

// The bar's maximum, the number of rows that are to come.
void ToplamıBildir(int toplam) {
    İlerleme().ToplamıAyarla(toplam);
    çubukSaati.start();
}

// Letters of a usual material name, for the room set aside before the names come.
constexpr int TahminiAdUzunluğu = 24;

// The number given to a key that is already in the tree.
constexpr int AnahtarVarHatası = 457;

// One more row read; the catalogues hold at most 32 767 rows.
void SayacıArtır() {
    if (Sayaç == std::numeric_limits<qint16>::max())
        throw ÇalışmaHatası::Taşma();
    ++Sayaç;
    if (Sayaç % ÇubukAdımı == 0 && çubukSaati.hasExpired(ÇubukAralığıMs)) {
        İlerleme().Ayarla(Sayaç);
        çubukSaati.start();
    }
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
// first product arrives, then `ürün(deyim)` for each product (its name in column 2). A group that comes back after
// another one (the rows out of order) is the collection's duplicate-key error. False when the
// statement could not run (already reported).
template <typename YeniGrup, typename Ürün> bool ÜrünSatırlarınıOku(YeniGrup&& yeniGrup, Ürün&& ürün) {
    SorguMetni = Sorgular::ÜrünSayısı();
    ToplamıBildir(KayıtSayısıAl());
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
                throw ÇalışmaHatası(AnahtarVarHatası, Dizgi(2780));
            gruplar.insert(OkunanGrup);
            yeniGrup(OkunanGrup);
            ÖncekiGrup = OkunanGrup;
            ilk = false;
        }
        ürün(deyim);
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
        [&](Deyim& deyim) {
            auto* ürün = new QTreeWidgetItem(grup);
            ürün->setText(0, deyim.Sütun(2));
            SonDüğüm = ürün;
        });
    if (!okundu)
        return;

    ağaç->insertTopLevelItems(0, kökler);
    kökler.clear();
    if (ağaç->topLevelItemCount() > 0)
        ağaç->setCurrentItem(ağaç->topLevelItem(0));
}

// However a reading ends, a light model holds the new rows or none: it is emptied unless the
// new rows replace it.
template <typename Model> struct Boşaltıcı {
    Model* model;
    bool değişti = false;
    ~Boşaltıcı() {
        if (!değişti)
            model->Temizle();
    }
};

// The same rows into the light model: texts only, handed over in one reset.
void ÜrünAğacınıDoldur(ÜrünAğacıModeli* model) {
    Boşaltıcı<ÜrünAğacıModeli> boşaltıcı{model};
    ÜrünAğacıModeli::Düğümler düğümler;
    const bool okundu = ÜrünSatırlarınıOku(
        [&](const QString& ad) { düğümler.GrupEkle(ad); },
        [&](Deyim& deyim) {
            // A whole name short enough to need no cutting goes from the driver's bytes
            // straight into the tree; any other (NULL, cut, unbound) is read the usual way.
            const std::optional<QByteArrayView> baytlar = SütunBaytları(2);
            if (baytlar && baytlar->size() <= EnUzunOkunanDeğer)
                düğümler.ÜrünUtf8Ekle(*baytlar);
            else
                düğümler.ÜrünEkle(deyim.Sütun(2));
        });
    SonDüğüm = nullptr;
    if (okundu) {
        model->Değiştir(std::move(düğümler));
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

void MalzemeListesiYükle(AdListesiModeli* model) {
    Boşaltıcı<AdListesiModeli> boşaltıcı{model};
    SorguMetni = Sorgular::MalzemeSayısı();
    const int toplam = KayıtSayısıAl();
    ToplamıBildir(toplam);
    Sayaç = 0;

    Deyim deyim(Sorgular::MalzemeAdları());
    if (!deyim.Çalıştı())
        return;

    AdListesiModeli::Adlar adlar;
    adlar.Ayır(toplam, qsizetype(toplam) * TahminiAdUzunluğu);
    while (deyim.SatırGetir()) {
        // A whole value short enough to need no cutting goes from the driver's bytes straight
        // into the list; any other (NULL, cut, unbound) is read the usual way.
        const std::optional<QByteArrayView> baytlar = SütunBaytları(1);
        if (baytlar && baytlar->size() <= EnUzunOkunanDeğer)
            adlar.Utf8Ekle(*baytlar);
        else
            adlar.Ekle(deyim.Sütun(1));
        SayacıArtır();
    }
    İlerleme().Ayarla(Sayaç);
    model->Değiştir(std::move(adlar));
    boşaltıcı.değişti = true;
}
