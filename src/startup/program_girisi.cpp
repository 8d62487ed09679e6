// The program library's entry, called by the launcher (main.cpp).
#include "program_girisi.h"

#include "odbc_modulu.h"
#include "program.h"

extern "C" __attribute__((visibility("default"))) int
OrvendaProgramiCalistir(int argc, char** argv, void (*bekle)(void*), void* bağlam) {
    if (bekle)
        BağlanmadanÖnceBekleAyarla([bekle, bağlam] { bekle(bağlam); });
    const int çıkışKodu = ProgramıÇalıştır(argc, argv);
    BağlanmadanÖnceBekleAyarla(nullptr);
    return çıkışKodu;
}
