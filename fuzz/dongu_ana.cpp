// fuzz_ceviri_dongu SECONDS SEED_FOLDER...: the fuzz target under the mutation loop.
#include "mutasyon_dongusu.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SECONDS SEED_FOLDER...\n", argv[0]);
        return 2;
    }
    unsigned long long n = 0;
    const double s = MutasyonDöngüsü(std::atof(argv[1]), {argv + 2, argv + argc}, &n);
    std::printf("executions %llu in %.1f s: %.0f per second\n", n, s, n / s);
    return 0;
}
