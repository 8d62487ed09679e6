// Values as the program writes them into statements and reads them back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A number in the Turkish regional form, read as a whole by the rule the program uses too
// (bolgesel_sayi_okuma.h): "7", "12,5", "-3,00", "1.234,50", ",5", blanks (also U+00A0)
// around it ignored; "12.5" and "1.23" are not numbers.
std::optional<double> BölgeselSayıOku(std::string_view metin);

// A plain number literal of SQL text ("12", "12.5", "-3"), "." as the decimal point.
std::optional<double> DüzSayıOku(std::string_view metin);

// A number in ODBC's own text form, as an application hands one over in a parameter: an
// optional sign, digits with an optional "." decimal point, an optional exponent ("1e3",
// "2.5E-2"), blanks around it ignored; no grouping ("2.500" is two and a half, "1.234,50" and
// "12,5" are not numbers).
std::optional<double> OdbcSayıOku(std::string_view metin);

// `değer` as plain text without grouping, "." as the decimal point, the shortest digits that
// read back as the same double, never in exponent form ("12.5", "1234.5", "7", "0.0001").
// Writes at most kSayıMetniEnFazla bytes (no terminating NUL) and returns the length.
inline constexpr size_t kSayıMetniEnFazla = 352;
size_t SayıYaz(double değer, char* tampon);
size_t TamsayıYaz(long long değer, char* tampon);

// The inside of a date literal "#m/d/yyyy#" ("3/5/2004", also "03/05/2004") as the ISO day
// "2004-03-05"; nullopt for anything that is not a real day of a four-digit year.
std::optional<std::string> TarihDeğişmeziOku(std::string_view içerik);
// An ISO day "yyyy-mm-dd" that names a real day.
bool IsoGünüMü(std::string_view metin);
