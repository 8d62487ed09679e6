/*
 * Decrypts single pages of an encrypted database file and writes them back so that their check
 * still holds. The keys come from the password and the salt in the file. A page ends in 48
 * reserved bytes: 16 of IV, 20 of HMAC and 12 unused; page 1 also starts with the 16-byte salt,
 * which stays unencrypted. Değiştir reads through Oku, so a wrong password or a bad check throws
 * before anything is written.
 */
#include "sayfa_bozucu.h"

#include "anahtar_turetme.h"

// Must stand before the OpenSSL headers to silence the deprecation warnings for the HMAC_* calls.
#define OPENSSL_SUPPRESS_DEPRECATED 1
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <QFile>

#include <cstring>
#include <stdexcept>
#include <string>

namespace SayfaBozucu {

namespace {

constexpr int kTuz = 16;
constexpr int kIv = 16;
constexpr int kHmac = 20;
// 16 + 20 = 36, and the next multiple of 16 is 48.
constexpr int kAyrılan = 48; // IV and HMAC, rounded up to the cipher's block

struct Anahtarlar {
    std::uint8_t tuz[kTuzUzunluğu];
    std::uint8_t şifre[kAnahtarUzunluğu];
    std::uint8_t hmac[kAnahtarUzunluğu];
};

Anahtarlar AnahtarlarıTüret(const QString& yol, const QString& parola) {
    Anahtarlar a{};
    const QByteArray p = parola.toUtf8();
    if (!DosyaAnahtarınıTüret(QFile::encodeName(yol).toStdString(),
                              std::string_view(p.constData(), size_t(p.size())), a.tuz, a.şifre))
        throw std::runtime_error("salt not readable");
    std::uint8_t hmacTuzu[kTuzUzunluğu];
    // The HMAC key is derived from the cipher key, not from the password, with a salt of its own.
    // Salt mask and iteration count must match those the file was written with, or Denetim finds
    // every page wrong.
    for (int i = 0; i < kTuz; ++i)
        hmacTuzu[i] = a.tuz[i] ^ 0x3a;
    PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(a.şifre), sizeof a.şifre, hmacTuzu,
                           sizeof hmacTuzu, 2, sizeof a.hmac, a.hmac);
    return a;
}

QByteArray SayfaOku(const QString& yol, int no) {
    QFile f(yol);
    // Page 3 starts at byte 8192. Widening before the multiplication keeps large files from
    // overflowing int.
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(no - 1) * kSayfa))
        throw std::runtime_error("page not readable");
    const QByteArray s = f.read(kSayfa);
    // A page beyond the end of the file gives a short read and is refused here.
    if (s.size() != kSayfa)
        throw std::runtime_error("page not readable");
    return s;
}

// The check of the encrypted bytes `veri` (data and IV) of page `no`.
QByteArray Denetim(const Anahtarlar& a, const char* veri, int uzunluk, int no) {
    unsigned char çıktı[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    HMAC_CTX* h = HMAC_CTX_new();
    const std::uint32_t sayfa = std::uint32_t(no); // little-endian on every platform we build for
    HMAC_Init_ex(h, a.hmac, sizeof a.hmac, EVP_sha1(), nullptr);
    HMAC_Update(h, reinterpret_cast<const unsigned char*>(veri), size_t(uzunluk));
    // The page number is part of the check, so a valid page copied to another position fails.
    HMAC_Update(h, reinterpret_cast<const unsigned char*>(&sayfa), sizeof sayfa);
    HMAC_Final(h, çıktı, &n);
    HMAC_CTX_free(h);
    return QByteArray(reinterpret_cast<const char*>(çıktı), kHmac);
}

QByteArray Şifrele(const Anahtarlar& a, const QByteArray& girdi, const unsigned char* iv,
                   bool şifrele) {
    QByteArray çıktı(girdi.size(), '\0');
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(c, EVP_aes_256_cbc(), nullptr, a.şifre, iv, şifrele ? 1 : 0);
    // The input is whole blocks already: 4032 bytes on page 1, 4048 on the others. Padding would
    // add a block when encrypting and overrun `çıktı`.
    EVP_CIPHER_CTX_set_padding(c, 0);
    int n = 0, son = 0;
    EVP_CipherUpdate(c, reinterpret_cast<unsigned char*>(çıktı.data()), &n,
                     reinterpret_cast<const unsigned char*>(girdi.constData()), int(girdi.size()));
    EVP_CipherFinal_ex(c, reinterpret_cast<unsigned char*>(çıktı.data()) + n, &son);
    EVP_CIPHER_CTX_free(c);
    return çıktı;
}

} // namespace

QByteArray Oku(const QString& yol, const QString& parola, int no) {
    const Anahtarlar a = AnahtarlarıTüret(yol, parola);
    const QByteArray ham = SayfaOku(yol, no);
    // On page 1 the data starts at 16, elsewhere at 0; in both cases it ends at 4048, with the IV
    // there and the HMAC at 4064.
    const int baş = no == 1 ? kTuz : 0;
    const int boy = kSayfa - baş - kAyrılan;
    const char* veri = ham.constData() + baş;
    if (Denetim(a, veri, boy + kIv, no) != ham.mid(baş + boy + kIv, kHmac))
        throw std::runtime_error("page check failed");
    // Starting from the raw page keeps the salt, IV and check at their places, so offsets match
    // those in the file.
    QByteArray düz = ham;
    const QByteArray açık =
        Şifrele(a, ham.mid(baş, boy),
                reinterpret_cast<const unsigned char*>(ham.constData() + baş + boy), false);
    düz.replace(baş, boy, açık);
    return düz;
}

void Değiştir(const QString& yol, const QString& parola, int no,
              const std::function<void(QByteArray& düz)>& değiştir) {
    const Anahtarlar a = AnahtarlarıTüret(yol, parola);
    QByteArray düz = Oku(yol, parola, no);
    // Only the data area is taken over afterwards: changes to the salt or to the last 48 bytes are
    // dropped.
    değiştir(düz);
    if (düz.size() != kSayfa)
        throw std::runtime_error("page size changed");
    const int baş = no == 1 ? kTuz : 0;
    const int boy = kSayfa - baş - kAyrılan;
    unsigned char iv[kIv];
    RAND_bytes(iv, sizeof iv);
    QByteArray ham = SayfaOku(yol, no);
    ham.replace(baş, boy, Şifrele(a, düz.mid(baş, boy), iv, true));
    ham.replace(baş + boy, kIv, QByteArray(reinterpret_cast<const char*>(iv), kIv));
    // Comes last because the check covers the new encrypted data and the new IV.
    ham.replace(baş + boy + kIv, kHmac, Denetim(a, ham.constData() + baş, boy + kIv, no));
    QFile f(yol);
    // ReadWrite keeps the other pages; WriteOnly alone would empty the file.
    if (!f.open(QIODevice::ReadWrite) || !f.seek(qint64(no - 1) * kSayfa) ||
        f.write(ham) != kSayfa || !f.flush())
        throw std::runtime_error("page not writable");
}

// On page 1 the b-tree header follows SQLite's 100-byte file header.
int SayfaTürü(const QByteArray& düz, int no) {
    return static_cast<unsigned char>(düz.at(no == 1 ? 100 : 0));
}

int EnSağÇocuk(const QByteArray& düz, int no) {
    const int h = no == 1 ? 100 : 0;
    const auto b = [&](int i) { return std::uint32_t(static_cast<unsigned char>(düz.at(h + i))); };
    // The number is stored big-endian: bytes 00 00 01 02 give 258.
    return int((b(8) << 24) | (b(9) << 16) | (b(10) << 8) | b(11));
}

} // namespace SayfaBozucu
