// Para: an exact money amount, a signed 64-bit count of ten-thousandths.
// Reading a text or converting a double rounds to four decimals, ties to even; sums and
// differences are exact; a product is rounded to four decimals, ties to even. Anything out
// of range throws ÇalışmaHatası::Taşma() (6) and never wraps.
#pragma once

#include <QString>
#include <QStringView>
#include <compare>
#include <optional>

class Para {
public:
    static constexpr qint64 Ölçek = 10000;

    constexpr Para() = default;
    // The amount with `onBinde` ten-thousandths.
    static constexpr Para HamDeğerden(qint64 onBinde) { Para p; p.d_ = onBinde; return p; }
    // A text in the regional form (see SayıOku): nullopt when it is not a number; throws
    // Taşma when it is a number out of range. Digits past the fourth decimal round.
    static std::optional<Para> Metinden(QStringView metin);
    // A double rounded to four decimals, ties to even (on the double's exact binary value);
    // throws Taşma for NaN, infinity or out of range.
    static Para Çiftten(double değer);

    constexpr qint64 HamDeğer() const { return d_; }
    double Çift() const { return static_cast<double>(d_) / Ölçek; }
    // Plain decimal text: `ayraç` (a comma unless given) before the decimals, no grouping,
    // only the decimals it needs: "1,0048", "12", "-0,5".
    QString DüzMetin(QChar ayraç = QLatin1Char(',')) const;

    Para operator+(Para b) const;
    Para operator-(Para b) const;
    Para operator-() const;
    Para operator*(Para b) const; // exact product rounded to four decimals, ties to even
    Para& operator+=(Para b) { return *this = *this + b; }
    Para& operator-=(Para b) { return *this = *this - b; }
    constexpr auto operator<=>(const Para&) const = default;

private:
    qint64 d_ = 0;
};
