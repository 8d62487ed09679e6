// Keyword=value lists: the connection string ("DSN=Orvenda;DBQ=...;PWD=...") and the
// installer's attribute list ("DSN=Orvenda\0UID=Admin\0\0"). The password is kept apart in a
// buffer that wipes itself and is never copied into an ordinary string.
#pragma once

#include "gizli_metin.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Öznitelikler {
    // Every keyword but PWD, in order, keywords as written.
    std::vector<std::pair<std::string, std::string>> değerler;
    GizliMetin parola;
    bool parolaVar = false;
    // The string is not well formed: a brace left open, or a value that swallowed another
    // keyword's "PWD=" for want of a ';'. Nothing of it may be repeated in a diagnostic.
    bool bozuk = false;

    // The value of `anahtar` (ASCII case-insensitive), or nullptr.
    const std::string* Bul(std::string_view anahtar) const;
};

// "KEY=value;KEY={value; with ; and }} inside};..."
Öznitelikler BağlantıDizesiniOku(std::string_view metin);
// NUL-separated "KEY=value" strings ended by an empty one.
Öznitelikler ÖznitelikListesiniOku(const char* liste);

// The words of a COMPACT_DB value: blank-separated, a word may be enclosed in double quotes
// to hold blanks ("a b/x.vtb" "c d/y.ydk") or in braces to hold anything, "}}" standing for
// "}" ({a "b"/x.vtb} {c}}d/y.ydk}).
std::vector<std::string> YollarıBöl(std::string_view metin);
