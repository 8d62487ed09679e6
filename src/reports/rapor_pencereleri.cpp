#include "rapor_pencereleri.h"

#include "pencere_acici.h"

void RaporPencereleriniKaydet() {}
