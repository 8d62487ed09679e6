// The Turkish text order used by every Orvenda database: a SQLite collation backed by ICU.
#pragma once

#include <string>
#include <string_view>

struct sqlite3;

// Name of the collation inside SQL text ("ORDER BY UrunAdi COLLATE TURKCE") and in the index
// definitions of the schema.
inline constexpr const char* kTürkçeSıralama = "TURKCE";

// Registers the collation on `db` (each connection needs it before it touches an index in
// that order). Order: the Turkish alphabet (c < ç < d, ı < i, ...), letter case decides only
// between otherwise equal texts, and two different texts never compare equal (a byte
// comparison breaks the remaining ties). Returns false with `hata` set when ICU cannot give
// Turkish rules.
bool TürkçeSıralamayıKaydet(sqlite3* db, std::string* hata);

// The same comparison outside SQLite (negative, zero, positive); for the tool and tests.
int TürkçeKarşılaştır(std::string_view a, std::string_view b);
