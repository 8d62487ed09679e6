#include "katalog_pencereleri.h"

#include "malzeme_listesi_olustur_formu.h"
#include "pencere_acici.h"

void KatalogPencereleriniKaydet() {
    PencereAçıcı::HedefKaydet(3, &MalzemeListesiOluşturFormu::Yükle);
}
