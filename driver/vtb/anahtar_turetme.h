// The key derivation of an Orvenda file, computed by us: PBKDF2-HMAC-SHA1 with the file's
// salt and kAnahtarTüretmeTuru rounds, exactly what SQLCipher derives from a passphrase, so
// that the cipher key can be handed to SQLCipher raw. The work per guessed password is the
// same; only our computation is quicker (the HMAC pad states are computed once, and the
// output blocks are computed side by side).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// PBKDF2 iterations of the key derivation (the SQLCipher 3 default, written out so that a
// later library with other defaults still opens old files).
inline constexpr int kAnahtarTüretmeTuru = 64000;
// The salt at the head of every encrypted file, and the cipher key.
inline constexpr std::size_t kTuzUzunluğu = 16;
inline constexpr std::size_t kAnahtarUzunluğu = 32;

// PBKDF2-HMAC-SHA1 of `parola` and `tuz` with `tur` rounds (at least 1) into `çıktı`
// (`uzunluk` bytes). Blocks are computed on their own threads when there is more than one.
void Pbkdf2HmacSha1(std::string_view parola, const std::uint8_t* tuz, std::size_t tuzUzunluğu,
                    int tur, std::uint8_t* çıktı, std::size_t uzunluk);

// Block `no` (1 for the first 20 bytes of the output, 2 for the next ...) of the same
// derivation, alone on the calling thread, so that a caller can put the blocks on threads it
// has already started.
void Pbkdf2HmacSha1Bloğu(std::string_view parola, const std::uint8_t* tuz,
                         std::size_t tuzUzunluğu, int tur, std::uint32_t no,
                         std::uint8_t çıktı[20]);

// Overwrites `boyut` bytes at `p` with zeros in a way the compiler may not drop.
void BelleğiSil(void* p, std::size_t boyut);

// The salt of the encrypted file `dosya`: its first 16 bytes. False when they cannot be read.
bool DosyaTuzunuOku(const std::string& dosya, std::uint8_t (&tuz)[kTuzUzunluğu]);

// The cipher key `parola` gives for `dosya` with the salt the file holds now (put in `tuz`).
// False, with nothing derived, when the salt cannot be read.
bool DosyaAnahtarınıTüret(const std::string& dosya, std::string_view parola,
                          std::uint8_t (&tuz)[kTuzUzunluğu],
                          std::uint8_t (&anahtar)[kAnahtarUzunluğu]);
