// Damage that the encryption's page check does not see: a page of an encrypted Orvenda file is
// decrypted with the file's key, changed, encrypted again with a new IV and given its correct
// check, so that the file opens and SQLite itself meets the damaged structure. The file's
// cipher settings are those of every Orvenda file (4 KiB pages, AES-256-CBC, HMAC-SHA1 per
// page with a key derived from the file's key).
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace SayfaBozucu {

inline constexpr int kSayfa = 4096;

// The plain content of page `no` (1-based) as SQLite sees it: kSayfa bytes, of which the last
// 48 are the cipher's own. (Page 1 starts with the salt in place of SQLite's header string.)
// Throws std::runtime_error when the file cannot be read or the page's check fails.
QByteArray Oku(const QString& yol, const QString& parola, int no);

// Decrypts page `no`, lets `değiştir` change its plain content and writes it back encrypted.
// Throws std::runtime_error on failure.
void Değiştir(const QString& yol, const QString& parola, int no,
              const std::function<void(QByteArray& düz)>& değiştir);

// A b-tree page's type byte (0x02, 0x05, 0x0A, 0x0D) and, for an interior page, its
// right-most child.
int SayfaTürü(const QByteArray& düz, int no);
int EnSağÇocuk(const QByteArray& düz, int no);

} // namespace SayfaBozucu
