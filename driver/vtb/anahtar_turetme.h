// The key derivation of an Orvenda file, computed by us: PBKDF2-HMAC-SHA1 with the file's
// salt and kAnahtarTüretmeTuru rounds, exactly what SQLCipher derives from a passphrase, so
// that the cipher key can be handed to SQLCipher raw. The work per guessed password is the
// same; only our computation is quicker (the HMAC pad states are computed once, and the
// output blocks are computed side by side).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// PBKDF2-HMAC-SHA1 of `parola` and `tuz` with `tur` rounds (at least 1) into `çıktı`
// (`uzunluk` bytes). Blocks are computed on their own threads when there is more than one.
void Pbkdf2HmacSha1(std::string_view parola, const std::uint8_t* tuz, std::size_t tuzUzunluğu,
                    int tur, std::uint8_t* çıktı, std::size_t uzunluk);

// Overwrites `boyut` bytes at `p` with zeros in a way the compiler may not drop.
void BelleğiSil(void* p, std::size_t boyut);
