// Moving a catalogue between an Orvenda database file and a PostgreSQL server database (the
// orvenda-vtb tool's to-server and from-server).
//
// The server is named by section [Sunucu] of kurulum.ini: Adres (a host name, or the folder of
// the server's Unix socket when it starts with '/'), Port, Veritabani, Kullanici, Parola and
// SslKipi (libpq's sslmode: disable, allow, prefer, require, verify-ca, verify-full; "prefer"
// when not set). The password reaches libpq only through the keyword arrays of
// PQconnectdbParams: never a connection string, the command line, the environment or a message.
//
// On the server the three tables mirror the file's schema:
//   file TEXT (names)            -> text COLLATE turkce (ICU, tr-TR: the file's TURKCE order)
//   file TEXT (quantity text)    -> text
//   file REAL                    -> double precision (the same IEEE double, bit for bit)
//   file DATE ('yyyy-mm-dd' text) -> date
// with the file's indexes under the same names (the server's identifiers fold to lower case,
// as the program's unquoted statements do).
#pragma once

#include "gizli_metin.h"

#include <string>
#include <string_view>

struct SunucuAyarları {
    std::string adres, port, veritabanı, kullanıcı, sslKipi;
    GizliMetin parola;
};

// Section [Sunucu] of `kurulumDosyası` through the one settings reader. False with a Turkish
// sentence in `hata` when the file or a needed key (Adres, Veritabani, Kullanici) is missing.
bool SunucuAyarlarınıOku(const std::string& kurulumDosyası, SunucuAyarları* ayarlar,
                         std::string* hata);

// Copies every row of the three tables of the Orvenda file `dosya` (opened with `parola`) into
// the server database, in one transaction, and compares every row and value read back before
// committing. A target whose tables hold rows is refused unless `değiştir`, which replaces
// them. `özet` receives how many rows went into each table.
bool SunucuyaAktar(const std::string& dosya, std::string_view parola, const SunucuAyarları& sunucu,
                   bool değiştir, std::string* hata, std::string* özet);

// Builds a new Orvenda file `dosya` keyed with `parola` (the schema of a new database) holding
// the rows of the server's three tables, read in one snapshot and compared after writing. An
// existing `dosya` is kept unless `değiştir`; the new file appears whole or not at all.
bool SunucudanAktar(const SunucuAyarları& sunucu, const std::string& dosya, std::string_view parola,
                    bool değiştir, std::string* hata, std::string* özet);
