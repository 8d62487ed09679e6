// The installation settings file (kurulum.ini): one reader for the program and the tool.
// A value is taken literally: the whole text after the first '=' of its line, blanks at both
// ends removed, any other character (',' ';' '\' '"' '=' '}' ...) kept as written. Lines whose
// first non-blank character is ';' or '#' are comments; "[Bölüm]" starts a section. Section
// and key names compare ASCII case-insensitively; the first matching line wins.
#pragma once

#include "gizli_metin.h"

#include <string>
#include <string_view>

// The value of `anahtar` in section `bölüm` of the file `dosya`. False when the file cannot
// be read or holds no such key (`değer` is then empty). The file's bytes are wiped from
// memory once read, so that a password passes only into `değer`.
bool KurulumAyarınıOku(const std::string& dosya, std::string_view bölüm, std::string_view anahtar,
                       GizliMetin* değer);
