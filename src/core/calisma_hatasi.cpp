// Run-time errors with the numbers and Turkish descriptions the program reports.
#include "calisma_hatasi.h"

// Builds metin_ from the members, since the parameter is already moved from; this relies on metin_
// being declared last. Taşma gives "Taşma (6)" in UTF-8, stored so what()'s pointer lives as long
// as the object.
ÇalışmaHatası::ÇalışmaHatası(int numara, QString açıklama)
    : numara_(numara), açıklama_(std::move(açıklama)),
      metin_(QStringLiteral("%1 (%2)").arg(açıklama_).arg(numara_).toUtf8()) {}

ÇalışmaHatası ÇalışmaHatası::GeçersizÇağrı() {
    return {5, QStringLiteral("Geçersiz yordam çağrısı veya bağımsız değişken")};
}

// SatırTutarı compares a caught error's number with this one's to set `taştı`, telling overflow
// from unreadable text.
ÇalışmaHatası ÇalışmaHatası::Taşma() {
    return {6, QStringLiteral("Taşma")};
}

ÇalışmaHatası ÇalışmaHatası::SıfıraBölme() {
    return {11, QStringLiteral("Sıfıra bölme")};
}

ÇalışmaHatası ÇalışmaHatası::TürUyuşmazlığı() {
    return {13, QStringLiteral("Tür uyuşmazlığı")};
}
