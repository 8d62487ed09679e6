#include "katalog_pencereleri.h"

#include "pencere_acici.h"

void KatalogPencereleriniKaydet() {}
