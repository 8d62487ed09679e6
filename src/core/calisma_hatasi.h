// Run-time errors: an exception with a number and a description, in the numbering the
// program reports to the user (5 invalid call, 6 overflow, 11 division by zero, 13 type
// mismatch). BeklenmeyenHatayıGöster shows them.
#pragma once

#include <QString>
#include <exception>

class ÇalışmaHatası : public std::exception {
public:
    ÇalışmaHatası(int numara, QString açıklama);

    int numara() const noexcept { return numara_; }
    const QString& açıklama() const noexcept { return açıklama_; }
    const char* what() const noexcept override { return metin_.constData(); }

    static ÇalışmaHatası GeçersizÇağrı();  // 5
    static ÇalışmaHatası Taşma();          // 6
    static ÇalışmaHatası SıfıraBölme();    // 11
    static ÇalışmaHatası TürUyuşmazlığı(); // 13

private:
    int numara_;
    QString açıklama_;
    QByteArray metin_;
};
