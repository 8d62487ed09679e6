// Registration of the catalogue windows with the opener.
#include "katalog_pencereleri.h"

#include "katalog_ortak.h"
#include "malzeme_ekle_sil_formu.h"
#include "malzeme_listesi_olustur_formu.h"
#include "pencere_acici.h"
#include "urun_ekle_sil_formu.h"

#include <memory>

namespace {

// Gives the opener a loader for each of the catalogue windows and presses the add button of a
// loaded maintenance window on request. The template runs Form_Load before it hands the window
// over, so that press meets filled lists and captions.
template <typename Pencere> std::unique_ptr<QDialog> Yükle() {
    auto pencere = std::make_unique<Pencere>(KatalogOrtak::SahipPencere());
    pencere->Form_Load();
    return pencere;
}

} // namespace

void KatalogPencereleriniKaydet() {
    PencereAçıcı::HedefKaydet(1, Yükle<ÜrünEkleSilFormu>);
    PencereAçıcı::HedefKaydet(2, Yükle<MalzemeEkleSilFormu>);
    // This loader returns null when the catalogue lists no material.
    PencereAçıcı::HedefKaydet(3, &MalzemeListesiOluşturFormu::Yükle);
}

void ÜrünEklemeyiBaşlat(QDialog& pencere) {
    if (auto* ürün = dynamic_cast<ÜrünEkleSilFormu*>(&pencere))
        ürün->ÜrünEkleKaydetButonu_Click();
}

void MalzemeEklemeyiBaşlat(QDialog& pencere) {
    if (auto* malzeme = dynamic_cast<MalzemeEkleSilFormu*>(&pencere))
        malzeme->MalzemeEkleKaydetButonu_Click();
}
