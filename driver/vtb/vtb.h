// Orvenda database files: creating a new one and reaching one directly (tool, tests, benchmark).
// Everything goes through the one set of cipher settings of sifreli_dosya.h.
#pragma once

#include <string>
#include <string_view>

// Builds a new encrypted database at `dosya` keyed with `parola`, holding the three empty
// tables MalzemeTablosu, UrunTablosu and UrunMalzemeTablosu with their indexes, and with
// `demo` a Turkish demonstration catalogue. Refuses to replace an existing file; the file is
// written under a temporary name and renamed, so it appears whole or not at all. On failure
// returns false and puts a Turkish sentence into `hata` (which may be null).
bool VeritabanıOluştur(const std::string& dosya, std::string_view parola, bool demo,
                       std::string* hata);

// Runs plain SQLite SQL (several statements allowed) on the encrypted file, in one transaction.
bool DoğrudanSqlÇalıştır(const std::string& dosya, std::string_view parola,
                         const std::string& sql, std::string* hata);

// The first column of the first row of a SQLite query on the file, as text ("" for no row or
// NULL).
bool DoğrudanSqlDeğeri(const std::string& dosya, std::string_view parola, const std::string& sql,
                       std::string* değer, std::string* hata);

// PRAGMA integrity_check on the file: true with `sonuç` "ok" when intact, otherwise its report.
bool BütünlükDenetle(const std::string& dosya, std::string_view parola, std::string* sonuç);
