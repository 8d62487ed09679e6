// The main window's product tree: choosing a group or a product, the empty-tree offer and
// renaming groups and products in place.
#include "ana_form.h"

#include "ana_form_parcalari.h"
#include "apiler_modulu.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "katalog_pencereleri.h"
#include "katalog_yukleyicileri.h"
#include "kullanilan_malzeme_listesi.h"
#include "mesaj.h"
#include "odbc_modulu.h"
#include "pencere_acici.h"
#include "sorgular.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include "urun_agaci_modeli.h"

using namespace DeğişkenModülü;
using namespace AnaFormParçaları;

namespace {

// Runs the statement and releases it; false when it could not run (already reported).
bool DeyimiÇalıştır(const QString& metin) {
    const Deyim deyim(metin);
    return deyim.Çalıştı();
}

} // namespace

void AnaForm::ÜrünYokDurumu() {
    gösterilen_.reset();
    ToplamMalzemeMiktarıKutusu->clear();
    ÜrünBirimMaliyetiKutusu->clear();
    ToplamMiktar = 0;
    Çerçeve[3]->setEnabled(false);
    for (QPushButton* düğme : {ListeyeMalzemeEkleButonu, ListedenMalzemeSilButonu, YazdırButonu})
        düğme->setEnabled(false);
    MalzemeMiktarıveBirimMaliyetGösterSeçeneği->setEnabled(false);
    MiktarlarıGösterDüğmesi->setEnabled(false);
    DeğişiklikleriKaydetButonu->setEnabled(false); // nothing is shown that could be saved
    for (QLineEdit* kutu : {MalzemeMaliyetiToplamıKutusu, İşçilikYüzdesiKutusu, KarYüzdesiKutusu,
                            DiğerMaliyetYüzdesiKutusu, VadeFarkıYüzdesiKutusu, ToplamMaliyetKutusu})
        kutu->clear();
    KullanılanMalzemeListesi->Temizle();
}

void AnaForm::ÜrünListesiTıkla() {
    HataTuzağıyla([this] {
        ToplamMalzemeMiktarıKutusu->clear();
        ÜrünBirimMaliyetiKutusu->clear();
        ToplamMiktar = 0;

        if (!SeçiliDüğümÜrünü()) {
            // A group (or no node at all): nothing product-related is shown.
            ÜrünYokDurumu();
            return;
        }

        MalzemeTablosuYükle();
        ListeyeMalzemeEkleButonu->setEnabled(true);
        MiktarlarıGösterDüğmesi->setEnabled(true);
        MalzemeMiktarıveBirimMaliyetGösterSeçeneği->setEnabled(true);
        // The values were just loaded: there is nothing to save.
        DeğişiklikleriKaydetButonu->setEnabled(false);
    });
}

// Keeps the quantity and unit cost display in step with the selection.
void AnaForm::MiktarGösterimKuralı() {
    if (!SeçiliDüğümÜrünü() || BirimlerFarklı) {
        // Clearing a set option runs its behaviour for the clear state.
        MalzemeMiktarıveBirimMaliyetGösterSeçeneği->setChecked(false);
        ToplamMalzemeMiktarıKutusu->clear();
        ÜrünBirimMaliyetiKutusu->clear();
        return;
    }
    MalzemeMiktarıveBirimMaliyetGösterSeçeneği_Click();
}

void AnaForm::ÜrünListesi_NodeClick() {
    ÜrünListesiTıkla();
    MiktarGösterimKuralı();
}

void AnaForm::ÜrünListesi_Click() {
    if (Ağaç(ÜrünListesi)->Model()->GrupSayısı() == 0)
        ÜrünEklemeyiÖner();
    else
        MiktarGösterimKuralı();
}

void AnaForm::ÜrünListesi_Collapse(const QModelIndex& düğüm) {
    // A product of the collapsed group that was selected hands the selection to its group.
    if (const QModelIndex seçili = Ağaç(ÜrünListesi)->Seçili();
        seçili.isValid() && seçili.parent() == düğüm)
        Ağaç(ÜrünListesi)->Seç(düğüm);
    ÜrünListesiTıkla();
}

void AnaForm::ÜrünEklemeyiÖner() {
    MesajYanıtı yanıt = MesajYanıtı::Hayır;
    HatayıYokSay([&] {
        MesajKutusunuOrtala();
        yanıt = MesajKutusu(Dizgi(420), MesajSimgesi::Soru, MesajDüğmeleri::EvetHayır,
                            MesajYanıtı::Evet);
    });
    if (yanıt != MesajYanıtı::Evet)
        return;
    // Yes opens the product maintenance window in its adding state.
    HatayıYokSay([] { PencereAçıcı::HazırlayıpAç(1, ÜrünEklemeyiBaşlat); });
}

// The end of an in-place edit that was not cancelled: rename the group or the product, in the
// products and in their material rows, and reload the tree.
void AnaForm::ÜrünListesi_AfterLabelEdit(const QModelIndex& düğüm, const QString& yeniAd) {
    // An empty name would leave a product or group nobody can see or choose: taken as a
    // cancelled edit.
    if (yeniAd.trimmed().isEmpty())
        return;
    const ÜrünAğacıModeli* model = Ağaç(ÜrünListesi)->Model();
    const QString eskiAd = model->Metin(düğüm);
    const bool grup = model->GrupMu(düğüm);
    const QString grupAdı = grup ? QString() : model->Metin(düğüm.parent());

    // A product name must be free in its group; groups merge when renamed onto another.
    if (!grup && yeniAd != eskiAd) {
        bool adVar = false;
        HatayıYokSay([&] {
            Deyim deyim(Sorgular::ÜrünAdıVarMı(grupAdı, yeniAd));
            adVar = deyim.SatırGetir();
        });
        if (adVar) {
            HatayıYokSay([] {
                MesajKutusunuOrtala();
                MesajKutusu(Dizgi(580), MesajSimgesi::Bilgi);
            });
            ÜrünListesi->setFocus();
            return; // the node keeps its old text
        }
    }

    bool adDeğişti = false;
    HatayıYokSay([&] {
        adDeğişti = DeyimiÇalıştır(grup ? Sorgular::GrupAdıDeğiştir(eskiAd, yeniAd)
                                        : Sorgular::ÜrünAdıDeğiştir(grupAdı, eskiAd, yeniAd));
    });
    // The product the right-hand side shows keeps being the one its percentages are saved to.
    if (adDeğişti && gösterilen_) {
        if (grup && gösterilen_->Grup == eskiAd)
            gösterilen_->Grup = yeniAd;
        else if (!grup && gösterilen_->Grup == grupAdı && gösterilen_->Ad == eskiAd)
            gösterilen_->Ad = yeniAd;
    }
    HatayıYokSay([&] {
        DeyimiÇalıştır(grup ? Sorgular::KullanılanGrupAdıDeğiştir(eskiAd, yeniAd)
                            : Sorgular::KullanılanÜrünAdıDeğiştir(grupAdı, eskiAd, yeniAd));
    });
    ÜrünAğacınıYenile();
}

// Fills the tree from the products, with the first node selected (the tree itself makes a
// label editable when its edit starts). The right-hand side stays as it is until the next node
// click.
void AnaForm::ÜrünAğacınıYenile() {
    ÜrünListesiYükle(Ağaç(ÜrünListesi)->Model());
    Ağaç(ÜrünListesi)->Seç(Ağaç(ÜrünListesi)->Model()->SıradakiDüğüm(0));
}

void AnaForm::İlkDüğümüSeç() {
    Ağaç(ÜrünListesi)->Seç(Ağaç(ÜrünListesi)->Model()->SıradakiDüğüm(0));
    ÜrünListesiTıkla();
}

QWidget* AnaForm::Pencere() {
    return this;
}

int AnaForm::SeçiliDüğümSırası() const {
    return DüğümSırası(Ağaç(ÜrünListesi)->Seçili());
}

void AnaForm::DüğümüSeç(int sıra) {
    if (const QModelIndex düğüm = SıradakiDüğüm(sıra); düğüm.isValid()) {
        Ağaç(ÜrünListesi)->Seç(düğüm);
        Ağaç(ÜrünListesi)->scrollTo(düğüm);
    }
}

std::optional<SeçiliÜrün> AnaForm::GösterilenÜrün() const {
    return gösterilen_;
}

QVector<KullanılanMalzemeSatırı> AnaForm::KullanılanMalzemeler() const {
    QVector<KullanılanMalzemeSatırı> satırlar;
    const KullanılanMalzemeGörünümü* liste = KullanılanMalzemeListesi;
    const int sayı = liste->SatırSayısı();
    satırlar.reserve(sayı);
    for (int i = 0; i < sayı; ++i)
        satırlar.append(
            {liste->Metin(i, 0), liste->Metin(i, 1), liste->Metin(i, 2), liste->Metin(i, 3)});
    return satırlar;
}

int AnaForm::DüğümSırası(const QModelIndex& düğüm) const {
    return Ağaç(ÜrünListesi)->Model()->DüğümSırası(düğüm);
}

QModelIndex AnaForm::SıradakiDüğüm(int sıra) const {
    return Ağaç(ÜrünListesi)->Model()->SıradakiDüğüm(sıra);
}

int AnaForm::GösterilenDüğümSırası() const {
    const ÜrünAğacıModeli* model = Ağaç(ÜrünListesi)->Model();
    if (gösterilen_) {
        const QModelIndex grup = model->GrupDüğümü(gösterilen_->Grup);
        for (int i = 0; grup.isValid() && i < model->rowCount(grup); ++i)
            if (const QModelIndex düğüm = model->index(i, 0, grup);
                model->Metin(düğüm) == gösterilen_->Ad)
                return model->DüğümSırası(düğüm);
    }
    return SeçiliDüğümSırası();
}

std::optional<SeçiliÜrün> AnaForm::SeçiliDüğümÜrünü() const {
    const QModelIndex düğüm = Ağaç(ÜrünListesi)->Seçili();
    const ÜrünAğacıModeli* model = Ağaç(ÜrünListesi)->Model();
    if (!düğüm.isValid() || model->GrupMu(düğüm))
        return std::nullopt;
    return SeçiliÜrün{model->Metin(düğüm.parent()), model->Metin(düğüm)};
}
