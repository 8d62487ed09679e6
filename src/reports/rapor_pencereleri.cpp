#include "rapor_pencereleri.h"

#include "ana_form_arayuzu.h"
#include "malzeme_listesi_formu.h"
#include "pencere_acici.h"
#include "urun_listesi_formu.h"

#include <memory>

namespace {

QWidget* Sahip() {
    AnaFormArayüzü* ana = AnaFormArayüzü::Örnek();
    return ana ? ana->Pencere() : nullptr;
}

// Builds the window over the main window and runs its load step.
template <typename Pencere> std::unique_ptr<QDialog> Yükle() {
    auto pencere = std::make_unique<Pencere>(Sahip());
    pencere->Form_Load();
    return pencere;
}

} // namespace

void RaporPencereleriniKaydet() {
    PencereAçıcı::HedefKaydet(4, &Yükle<MalzemeListesiFormu>);
    PencereAçıcı::HedefKaydet(5, &Yükle<ÜrünListesiFormu>);
}
