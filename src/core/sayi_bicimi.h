// The number display format and the reading of numbers, always in the Turkish regional
// form whatever the machine's locale: "." groups thousands, "," separates decimals, a
// leading minus marks negatives (1234,5 with two decimals shows as 1.234,50).
#pragma once

#include "para.h"

#include <QString>
#include <QStringView>
#include <optional>

// `n` decimals, half away from zero, always `n` decimals shown, Turkish grouping.
// Rounds the decimal value a person sees: a double is first taken as its shortest
// round-trip decimal text, so 1.005 with two decimals gives "1,01" and 28.125 "28,13".
// A negative value that rounds to zero shows without the sign ("0,00"). `n` is clamped to
// 0..15. NaN and infinities give an empty text.
QString SayıBiçimle(double değer, int n);
QString SayıBiçimle(const Para& değer, int n);
// The same text with `ek` appended, built as one text: the quantity column "2,50 Kilogram".
// NaN and infinities give `ek` alone.
QString SayıBiçimle(double değer, int n, QStringView ek);
// The same rounding on an exact decimal text ("-1234.5678", '.' or ',' as separator,
// no grouping); nullopt when the text is not such a number.
std::optional<QString> OndalıkMetniBiçimle(QStringView ondalık, int n);

// Reads a number in the regional form: optional surrounding blanks, an optional leading
// sign (+ or -), digits with optional correct "." grouping (groups of three), an optional
// "," and decimals. "1,", ",5" and "1.234,50" read; "", "-", ",", "1.23", "1,2,3", "12a"
// and "1e3" do not. Only the whole text counts.
bool SayıMı(QStringView metin);
std::optional<double> SayıOku(QStringView metin);
// The same text as an exact plain decimal ("-1234.50"), for exact readers such as Para.
std::optional<QString> SayıMetniniSadeleştir(QStringView metin);

// A number read in the regional form (the rules of SayıMı), as views into the text read, so
// that exact readers need no copy: the sign, the whole part with the "." of its grouping
// still in place, and the decimals. Either part may be empty, not both. `eksi` is the sign as
// written, also on a zero ("-0,00").
struct BölgeselSayı {
    bool eksi = false;
    QStringView tam;   // digits and grouping points
    QStringView kesir; // digits
};
std::optional<BölgeselSayı> BölgeselSayıOku(QStringView metin);
