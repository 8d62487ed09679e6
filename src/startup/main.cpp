// The program.
#include "program.h"

int main(int argc, char** argv) {
    return ProgramıÇalıştır(argc, argv);
}
