// The program's executable: the launcher (on_hazirlik.h), which loads the program itself.
#include "on_hazirlik.h"
#include "program_girisi.h"

#include <sys/resource.h>

int main(int argc, char** argv) {
    // The database password lives in this process's memory while it connects: no core dump
    // may carry it to the disk. (A debugger attached by the user is not affected.)
    const rlimit çekirdekYok{0, 0};
    ::setrlimit(RLIMIT_CORE, &çekirdekYok);
    return BaşlatıcıyıÇalıştır(argc, argv, kProgramKitaplığı);
}
