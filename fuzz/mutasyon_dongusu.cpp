// A small mutation loop: starts from the seed files, mutates at random (bytes flipped,
// inserted, deleted, pieces of other seeds spliced in, brackets and NOTs repeated) and runs
// the target on each input.
#include "mutasyon_dongusu.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Feeds the seeds to the target unchanged, then mutated inputs until the time is up. A mutant
// usually grows out of the one before it, so edits pile up over many runs, and now and then the
// chain restarts from a seed. The generator has a fixed start value, so the same seeds read in the
// same order give the same sequence of inputs; only the number of runs depends on speed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy);

namespace {

// Applies one to four random edits. tohumlar must not be empty, since seeds are picked by a
// remainder of its size.
std::string Değiştir(std::string s, const std::vector<std::string>& tohumlar, std::mt19937_64& r) {
    static const char* const kParçalar[] = {"(", ")", "NOT ", " AND ", " OR ", "'", "''", "#",
                                            "?", ",", ".", "\xC2\xA0", "\xFF", "\xED\xA0\x80",
                                            "N'", "[", "]", "\"", ";", "\0"};
    const int adım = 1 + static_cast<int>(r() % 4);
    for (int i = 0; i < adım; ++i) {
        // yer may equal the size, so that an insertion can append. Overwriting and erasing take
        // the remainder again: with 5 bytes, 5 becomes 0.
        const size_t yer = s.empty() ? 0 : r() % (s.size() + 1);
        switch (r() % 7) {
        case 0:
            if (!s.empty())
                s[yer % s.size()] = static_cast<char>(r());
            break;
        case 1:
            s.insert(yer, 1, static_cast<char>(r()));
            break;
        case 2:
            if (!s.empty())
                s.erase(yer % s.size(), 1 + r() % 8);
            break;
        case 3: {
            const std::string& t = tohumlar[r() % tohumlar.size()];
            if (!t.empty()) {
                const size_t b = r() % t.size();
                s.insert(yer, t.substr(b, 1 + r() % 32));
            }
            break;
        }
        case 4: {
            const char* p = kParçalar[r() % std::size(kParçalar)];
            // The last piece starts with a zero byte and so measures 0; length 1 is forced to
            // insert that byte itself.
            s.insert(yer, std::string(p, *p ? std::char_traits<char>::length(p) : 1));
            break;
        }
        case 5: {
            // The first five pieces are the brackets, NOT, AND and OR; up to 200 copies in a row
            // give deep nesting.
            const char* p = kParçalar[r() % 5];
            std::string tekrar;
            for (size_t k = 0, n = 1 + r() % 200; k < n; ++k)
                tekrar += p;
            s.insert(yer, tekrar);
            break;
        }
        default:
            s = tohumlar[r() % tohumlar.size()];
            break;
        }
    }
    // Mutants feed on each other and would keep growing: one repeat of " AND " can add 1000 bytes.
    if (s.size() > 100000)
        s.resize(100000);
    return s;
}

} // namespace

double MutasyonDöngüsü(double süre, const std::vector<std::string>& klasörler,
                       unsigned long long* çalıştırma) {
    std::vector<std::string> tohumlar;
    for (const auto& k : klasörler)
        for (const auto& g : std::filesystem::directory_iterator(k)) {
            std::ifstream f(g.path(), std::ios::binary);
            tohumlar.emplace_back(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        }
    // One empty seed keeps the remainders by tohumlar.size() valid.
    if (tohumlar.empty())
        tohumlar.emplace_back();
    std::mt19937_64 r(20261218);
    const auto baş = std::chrono::steady_clock::now();
    unsigned long long n = 0;
    for (const auto& t : tohumlar) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(t.data()), t.size());
        ++n;
    }
    std::string şu;
    double geçen = 0;
    do {
        // The clock is read once per 256 inputs, so the run can exceed süre by part of a batch,
        // and one batch runs even when süre is 0.
        for (int k = 0; k < 256; ++k) {
            // Restarts from a seed about once in eight inputs, and whenever the last mutant was
            // empty.
            şu = Değiştir(şu.empty() || r() % 8 == 0 ? tohumlar[r() % tohumlar.size()] : şu,
                          tohumlar, r);
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(şu.data()), şu.size());
            ++n;
        }
        geçen = std::chrono::duration<double>(std::chrono::steady_clock::now() - baş).count();
    } while (geçen < süre);
    *çalıştırma = n;
    return geçen;
}
