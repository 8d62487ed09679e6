// The program's executable: the launcher (on_hazirlik.h), which loads the program itself.
#include "on_hazirlik.h"
#include "program_girisi.h"

#include <sys/prctl.h>
#include <sys/resource.h>

int main(int argc, char** argv) {
    // The database password lives in this process's memory while it connects: no core dump
    // may carry it to the disk.
    const rlimit çekirdekYok{0, 0};
    ::setrlimit(RLIMIT_CORE, &çekirdekYok);
    // Nor may another process of the same user read it: no debugger attaches, /proc/PID/mem
    // and /proc/PID/environ are closed to it, and a core pattern that pipes to a collector
    // gets no dump either (the limit above does not hold for those).
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    return BaşlatıcıyıÇalıştır(argc, argv, kProgramKitaplığı);
}
