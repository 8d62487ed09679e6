// The entry points beyond the ODBC interface, for the Orvenda program. At its start: while its
// splash shows, it derives the database's key on a thread of its own and hands it over here,
// so that the connection made after the splash does not derive it again, and it has the
// libraries under the driver set up their first-use state on another thread. The key is kept
// only for the process's first opening, and only taken when that opening meets the same salt
// and password; an ODBC client that never calls these loses nothing. For every opening: the
// program hands its password over here and names it by a token in what it passes through the
// driver manager (parola_devri.h), so that no trace of the driver manager ever holds it.
#include "parola_devri.h"
#include "sifreli_dosya.h"
#include "turkce_siralama.h"

#define OPENSSL_SUPPRESS_DEPRECATED 1
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sqlcipher/sqlite3.h>

#include <cstddef>
#include <cstring>
#include <string_view>

extern "C" __attribute__((visibility("default"))) void
OrvendaAnahtariBirak(const unsigned char* tuz, std::size_t tuzUzunlugu, const char* parola,
                     std::size_t parolaUzunlugu, const unsigned char* anahtar,
                     std::size_t anahtarUzunlugu) {
    if (!tuz || !parola || !anahtar || tuzUzunlugu != kTuzUzunluğu ||
        anahtarUzunlugu != kAnahtarUzunluğu)
        return;
    std::uint8_t t[kTuzUzunluğu];
    std::uint8_t a[kAnahtarUzunluğu];
    std::memcpy(t, tuz, sizeof t);
    std::memcpy(a, anahtar, sizeof a);
    try {
        AnahtarıBırak(t, std::string_view(parola, parolaUzunlugu), a);
    } catch (...) {
        // The opening derives the key itself.
    }
    BelleğiSil(a, sizeof a);
}

// What the first opening of an encrypted file would otherwise set up on the critical path:
// SQLite itself, OpenSSL's algorithm tables for the key, page cipher and page checksums that
// SQLCipher uses, and ICU's Turkish collation data.
extern "C" __attribute__((visibility("default"))) void OrvendaBaglantiyaHazirlan() {
    try {
        sqlite3_initialize();
        unsigned char veri[32] = {};
        unsigned char çıktı[64];
        PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(veri), sizeof veri, veri, 16, 1, EVP_sha1(),
                          sizeof veri, çıktı);
        unsigned int n = 0;
        HMAC(EVP_sha1(), veri, sizeof veri, veri, sizeof veri, çıktı, &n);
        if (EVP_CIPHER_CTX* şifre = EVP_CIPHER_CTX_new()) {
            EVP_CipherInit_ex(şifre, EVP_aes_256_cbc(), nullptr, veri, veri, 1);
            EVP_CIPHER_CTX_free(şifre);
        }
        TürkçeKarşılaştır("ı", "i");
    } catch (...) {
    }
}

// Keeps a copy of the password `parola` (`parolaUzunlugu` bytes, UTF-8) for one opening and
// writes its token, NUL-terminated, to `belirtec` (at least 33 bytes). 1 on success, 0 when
// nothing was kept.
extern "C" __attribute__((visibility("default"))) int OrvendaParolaBirak(const char* parola,
                                                                         std::size_t parolaUzunlugu,
                                                                         char* belirtec,
                                                                         std::size_t belirtecBoyu) {
    if (!belirtec || belirtecBoyu <= kParolaDevriUzunluğu || (!parola && parolaUzunlugu))
        return 0;
    belirtec[0] = 0;
    try {
        const std::string b = ParolaDevret(std::string_view(parola ? parola : "", parolaUzunlugu));
        if (b.size() != kParolaDevriUzunluğu)
            return 0;
        std::memcpy(belirtec, b.c_str(), b.size() + 1);
        return 1;
    } catch (...) {
        return 0;
    }
}

// Wipes the password of the token `belirtec` when no opening took it.
extern "C" __attribute__((visibility("default"))) void
OrvendaParolaDevriniSil(const char* belirtec) {
    if (!belirtec)
        return;
    try {
        ParolaDevriniSil(std::string_view(belirtec, strnlen(belirtec, kParolaDevriUzunluğu + 1)));
    } catch (...) {
    }
}
