/*
 * Holds the one process-wide pointer to the main window, null until ÖrnekAyarla sets it.
 */
#include "ana_form_arayuzu.h"

namespace {
AnaFormArayüzü* örnek = nullptr;
}

AnaFormArayüzü* AnaFormArayüzü::Örnek() {
    return örnek;
}

void AnaFormArayüzü::ÖrnekAyarla(AnaFormArayüzü* yeni) {
    örnek = yeni;
}
