/*
 * Keeps passwords in a small table under random one-time tokens until they are collected.
 * ParolaDevret fills a slot; DevredilenParolayıAl moves the password out and ParolaDevriniSil
 * wipes it, both freeing the slot. DevredilenParolayıKoy does the taking for an attribute list.
 * The table is shared by the whole process, so its users lock Kilit first; Bul and Unut rely on
 * their caller holding that lock.
 */
#include "parola_devri.h"

#include "ascii_karsilastirma.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <sys/random.h>

namespace {

// An empty belirteç marks a free slot: Bul skips it and ParolaDevret may fill it.
struct Devir {
    std::string belirteç;
    GizliMetin parola;
};

constexpr std::size_t kEnÇokBekleyen = 4;

std::mutex& Kilit() {
    static std::mutex kilit;
    return kilit;
}

// Oldest first.
std::array<Devir, kEnÇokBekleyen>& Bekleyenler() {
    static std::array<Devir, kEnÇokBekleyen> bekleyenler;
    return bekleyenler;
}

// Collects the differences of all bytes and tests them only at the end, so the time taken does not
// tell how many leading characters matched.
bool SabitZamandaEşit(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    unsigned char fark = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        fark |= static_cast<unsigned char>(a[i] ^ b[i]);
    return fark == 0;
}

Devir* Bul(std::string_view belirteç) {
    if (belirteç.size() != kParolaDevriUzunluğu)
        return nullptr;
    for (Devir& d : Bekleyenler())
        if (!d.belirteç.empty() && SabitZamandaEşit(d.belirteç, belirteç))
            return &d;
    return nullptr;
}

void Unut(Devir& d) {
    d.parola.Sil();
    d.belirteç.clear();
}

} // namespace

std::string ParolaDevret(std::string_view parola) {
    unsigned char rastgele[kParolaDevriUzunluğu / 2];
    std::size_t alınan = 0;
    // getrandom may give fewer bytes than asked for, so the loop goes on until all 16 are there. A
    // failure returns before anything is stored.
    while (alınan < sizeof rastgele) {
        const ssize_t n = ::getrandom(rastgele + alınan, sizeof rastgele - alınan, 0);
        if (n <= 0)
            return {};
        alınan += std::size_t(n);
    }
    static const char onaltılık[] = "0123456789abcdef";
    std::string belirteç;
    belirteç.reserve(kParolaDevriUzunluğu);
    for (const unsigned char b : rastgele) {
        // High half first: the byte 0xA7 gives "a7", so 16 bytes make 32 digits.
        belirteç.push_back(onaltılık[b >> 4]);
        belirteç.push_back(onaltılık[b & 15]);
    }

    const std::lock_guard<std::mutex> kilit(Kilit());
    auto& bekleyenler = Bekleyenler();
    Devir* yer = nullptr;
    for (Devir& d : bekleyenler)
        if (d.belirteç.empty()) {
            yer = &d;
            break;
        }
    if (!yer) {
        // The oldest one was never used: it gives way.
        Unut(bekleyenler.front());
        for (std::size_t i = 1; i < bekleyenler.size(); ++i)
            bekleyenler[i - 1] = std::move(bekleyenler[i]);
        yer = &bekleyenler.back();
    }
    yer->parola.Ata(parola.data(), parola.size());
    yer->belirteç = belirteç;
    return belirteç;
}

bool DevredilenParolayıAl(std::string_view belirteç, GizliMetin* parola) {
    parola->Sil();
    const std::lock_guard<std::mutex> kilit(Kilit());
    Devir* d = Bul(belirteç);
    if (!d)
        return false;
    *parola = std::move(d->parola);
    Unut(*d);
    return true;
}

void ParolaDevriniSil(std::string_view belirteç) {
    const std::lock_guard<std::mutex> kilit(Kilit());
    if (Devir* d = Bul(belirteç))
        Unut(*d);
}

bool DevredilenParolayıKoy(Öznitelikler& ö) {
    const auto devir = std::find_if(ö.değerler.begin(), ö.değerler.end(), [](const auto& d) {
        return Ascii::EşitHarfDuyarsız(d.first, kParolaDevriAnahtarı);
    });
    if (devir == ö.değerler.end())
        return true;
    // Copied first, because erase destroys the string that devir points to.
    const std::string belirteç = devir->second;
    ö.değerler.erase(devir);
    // On failure DevredilenParolayıAl has already emptied ö.parola, so a PWD given beside an
    // unknown token is not used in its place.
    ö.parolaVar = DevredilenParolayıAl(belirteç, &ö.parola);
    return ö.parolaVar;
}
