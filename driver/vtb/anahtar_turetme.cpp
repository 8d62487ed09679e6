#include "anahtar_turetme.h"

#define OPENSSL_SUPPRESS_DEPRECATED 1
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// --- SHA-1, one 64-byte block at a time, on OpenSSL's block function ----------------------
// (the low-level call is deprecated in OpenSSL 3 but is the one that lets the HMAC pad states
// be computed once; the high-level calls re-hash both pads in every round).

struct Sha1Durumu {
    std::uint32_t h[5];
};

constexpr Sha1Durumu kSha1Başlangıç{{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u,
                                     0xC3D2E1F0u}};

inline void Sıkıştır(Sha1Durumu& d, const std::uint8_t* blok) {
    SHA_CTX c{};
    c.h0 = d.h[0];
    c.h1 = d.h[1];
    c.h2 = d.h[2];
    c.h3 = d.h[3];
    c.h4 = d.h[4];
    SHA1_Transform(&c, blok);
    d.h[0] = c.h0;
    d.h[1] = c.h1;
    d.h[2] = c.h2;
    d.h[3] = c.h3;
    d.h[4] = c.h4;
}

// Finishes a SHA-1 whose state `d` has taken `önBayt` bytes (whole blocks) with `veri`.
void Bitir(Sha1Durumu& d, std::uint64_t önBayt, const std::uint8_t* veri, std::size_t n,
           std::uint8_t özet[20]) {
    std::uint64_t toplam = önBayt + n;
    while (n >= 64) {
        Sıkıştır(d, veri);
        veri += 64;
        n -= 64;
    }
    std::uint8_t son[128] = {};
    std::memcpy(son, veri, n);
    son[n] = 0x80;
    const std::size_t boy = n + 1 + 8 <= 64 ? 64 : 128;
    const std::uint64_t bit = toplam * 8;
    for (int i = 0; i < 8; ++i)
        son[boy - 1 - i] = std::uint8_t(bit >> (8 * i));
    Sıkıştır(d, son);
    if (boy == 128)
        Sıkıştır(d, son + 64);
    for (int i = 0; i < 5; ++i) {
        özet[4 * i] = std::uint8_t(d.h[i] >> 24);
        özet[4 * i + 1] = std::uint8_t(d.h[i] >> 16);
        özet[4 * i + 2] = std::uint8_t(d.h[i] >> 8);
        özet[4 * i + 3] = std::uint8_t(d.h[i]);
    }
    BelleğiSil(son, sizeof son);
}

// The HMAC-SHA1 key schedule: the states after the inner and the outer padded key block.
struct HmacAnahtarı {
    Sha1Durumu iç, dış;
};

HmacAnahtarı HmacHazırla(std::string_view parola) {
    std::uint8_t anahtar[64] = {};
    if (parola.size() > 64) {
        Sha1Durumu d = kSha1Başlangıç;
        Bitir(d, 0, reinterpret_cast<const std::uint8_t*>(parola.data()), parola.size(),
              anahtar);
    } else {
        std::memcpy(anahtar, parola.data(), parola.size());
    }
    std::uint8_t ped[64];
    HmacAnahtarı h{kSha1Başlangıç, kSha1Başlangıç};
    for (int i = 0; i < 64; ++i)
        ped[i] = anahtar[i] ^ 0x36;
    Sıkıştır(h.iç, ped);
    for (int i = 0; i < 64; ++i)
        ped[i] = anahtar[i] ^ 0x5c;
    Sıkıştır(h.dış, ped);
    BelleğiSil(anahtar, sizeof anahtar);
    BelleğiSil(ped, sizeof ped);
    return h;
}

void Hmac(const HmacAnahtarı& h, const std::uint8_t* veri, std::size_t n, std::uint8_t çıkış[20]) {
    Sha1Durumu d = h.iç;
    std::uint8_t iç[20];
    Bitir(d, 64, veri, n, iç);
    d = h.dış;
    Bitir(d, 64, iç, 20, çıkış);
    BelleğiSil(iç, sizeof iç);
}

// The rounds after the first work on 20-byte messages only: one padded block each, built once,
// so every HMAC is exactly two compressions.
void Turlar(const HmacAnahtarı& h, std::uint8_t u[20], std::uint8_t t[20], int tur) {
    std::uint8_t blok[64] = {};
    blok[20] = 0x80;
    const std::uint64_t bit = (64 + 20) * 8;
    for (int i = 0; i < 8; ++i)
        blok[63 - i] = std::uint8_t(bit >> (8 * i));
    for (int r = 1; r < tur; ++r) {
        std::memcpy(blok, u, 20);
        Sha1Durumu d = h.iç;
        Sıkıştır(d, blok);
        for (int i = 0; i < 5; ++i) {
            blok[4 * i] = std::uint8_t(d.h[i] >> 24);
            blok[4 * i + 1] = std::uint8_t(d.h[i] >> 16);
            blok[4 * i + 2] = std::uint8_t(d.h[i] >> 8);
            blok[4 * i + 3] = std::uint8_t(d.h[i]);
        }
        d = h.dış;
        Sıkıştır(d, blok);
        for (int i = 0; i < 5; ++i) {
            u[4 * i] = std::uint8_t(d.h[i] >> 24);
            u[4 * i + 1] = std::uint8_t(d.h[i] >> 16);
            u[4 * i + 2] = std::uint8_t(d.h[i] >> 8);
            u[4 * i + 3] = std::uint8_t(d.h[i]);
        }
        for (int i = 0; i < 20; ++i)
            t[i] ^= u[i];
    }
    BelleğiSil(blok, sizeof blok);
}

// Block `no` (1-based) of the output: T = U1 ^ U2 ^ ... ^ Utur. The salt of a file (16 bytes)
// is built into the first message on the stack: no allocation, so that a block computed on a
// thread of its own cannot fail for want of memory.
void Blok(const HmacAnahtarı& h, const std::uint8_t* tuz, std::size_t tuzUzunluğu, int tur,
          std::uint32_t no, std::uint8_t t[20]) {
    std::uint8_t yığında[64 + 4];
    std::vector<std::uint8_t> uzun;
    std::uint8_t* ilk = yığında;
    if (tuzUzunluğu > 64) {
        uzun.resize(tuzUzunluğu + 4);
        ilk = uzun.data();
    }
    if (tuzUzunluğu)
        std::memcpy(ilk, tuz, tuzUzunluğu);
    ilk[tuzUzunluğu] = std::uint8_t(no >> 24);
    ilk[tuzUzunluğu + 1] = std::uint8_t(no >> 16);
    ilk[tuzUzunluğu + 2] = std::uint8_t(no >> 8);
    ilk[tuzUzunluğu + 3] = std::uint8_t(no);
    std::uint8_t u[20];
    Hmac(h, ilk, tuzUzunluğu + 4, u);
    std::memcpy(t, u, 20);
    Turlar(h, u, t, tur);
    BelleğiSil(u, sizeof u);
}

} // namespace

void BelleğiSil(void* p, std::size_t boyut) {
    volatile unsigned char* b = static_cast<volatile unsigned char*>(p);
    while (boyut--)
        *b++ = 0;
}

void Pbkdf2HmacSha1(std::string_view parola, const std::uint8_t* tuz, std::size_t tuzUzunluğu,
                    int tur, std::uint8_t* çıktı, std::size_t uzunluk) {
    assert(tur >= 1);
    HmacAnahtarı h = HmacHazırla(parola);
    const std::size_t blokSayısı = (uzunluk + 19) / 20;
    std::vector<std::array<std::uint8_t, 20>> bloklar(blokSayısı);
    // The first block runs here; the others on their own threads. A block whose thread cannot
    // be started, or fails, is left to this thread. Every thread is joined however this ends.
    std::vector<std::uint8_t> yapıldı(blokSayısı, 0); // one byte per block: no shared words
    std::vector<std::thread> işçiler;
    işçiler.reserve(blokSayısı);
    struct Katıl {
        std::vector<std::thread>& işçiler;
        ~Katıl() {
            for (auto& işçi : işçiler)
                if (işçi.joinable())
                    işçi.join();
        }
    } katıl{işçiler};
    for (std::size_t i = 1; i < blokSayısı; ++i) {
        try {
            işçiler.emplace_back([&, i] {
                try {
                    Blok(h, tuz, tuzUzunluğu, tur, std::uint32_t(i + 1), bloklar[i].data());
                    yapıldı[i] = 1;
                } catch (...) {
                }
            });
        } catch (...) {
        }
    }
    Blok(h, tuz, tuzUzunluğu, tur, 1, bloklar[0].data());
    for (auto& işçi : işçiler)
        işçi.join();
    for (std::size_t i = 1; i < blokSayısı; ++i)
        if (!yapıldı[i])
            Blok(h, tuz, tuzUzunluğu, tur, std::uint32_t(i + 1), bloklar[i].data());
    for (std::size_t i = 0; i < blokSayısı; ++i) {
        const std::size_t n = std::min<std::size_t>(20, uzunluk - 20 * i);
        std::memcpy(çıktı + 20 * i, bloklar[i].data(), n);
        BelleğiSil(bloklar[i].data(), 20);
    }
    BelleğiSil(&h, sizeof h);
}

void Pbkdf2HmacSha1Bloğu(std::string_view parola, const std::uint8_t* tuz,
                         std::size_t tuzUzunluğu, int tur, std::uint32_t no,
                         std::uint8_t çıktı[20]) {
    assert(tur >= 1 && no >= 1);
    HmacAnahtarı h = HmacHazırla(parola);
    Blok(h, tuz, tuzUzunluğu, tur, no, çıktı);
    BelleğiSil(&h, sizeof h);
}

bool DosyaTuzunuOku(const std::string& dosya, std::uint8_t (&tuz)[kTuzUzunluğu]) {
    const int fd = ::open(dosya.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::size_t okunan = 0;
    while (okunan < kTuzUzunluğu) {
        const ssize_t n = ::read(fd, tuz + okunan, kTuzUzunluğu - okunan);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        okunan += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return okunan == kTuzUzunluğu;
}

bool DosyaAnahtarınıTüret(const std::string& dosya, std::string_view parola,
                          std::uint8_t (&tuz)[kTuzUzunluğu],
                          std::uint8_t (&anahtar)[kAnahtarUzunluğu]) {
    if (!DosyaTuzunuOku(dosya, tuz))
        return false;
    Pbkdf2HmacSha1(parola, tuz, kTuzUzunluğu, kAnahtarTüretmeTuru, anahtar, kAnahtarUzunluğu);
    return true;
}
