// The program library's entry, called by the launcher (main.cpp).
#include "program_girisi.h"

#include "program.h"

extern "C" __attribute__((visibility("default"))) int
OrvendaProgramiCalistir(int argc, char** argv, void (*bekle)(void*), void* bağlam) {
    return ProgramıBaşlatıcıylaÇalıştır(argc, argv, bekle, bağlam);
}
