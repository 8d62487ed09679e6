// The password handed over in-process by the Orvenda program: it calls OrvendaParolaBirak
// (on_turetme.cpp) and gets a token, a random word that stands for the password in its
// connection string and in the compaction's attribute list (PAROLA_DEVRI=<token>). The driver
// manager may write those to its trace; the token it writes opens nothing: it has meaning only
// inside this process, and only once. Other clients keep passing PWD.
#pragma once

#include "gizli_metin.h"
#include "oznitelikler.h"

#include <cstddef>
#include <string>
#include <string_view>

// The keyword that names a handed-over password.
inline constexpr const char* kParolaDevriAnahtarı = "PAROLA_DEVRI";
// Length of a token: 32 lower-case hexadecimal digits (128 random bits).
inline constexpr std::size_t kParolaDevriUzunluğu = 32;

// Keeps a copy of `parola` and returns its token; empty when no random token can be made.
// At most a few hand-overs wait at once: a new one beyond that wipes the oldest.
std::string ParolaDevret(std::string_view parola);

// Moves the password of `belirteç` into `parola` and forgets it (a token serves once). False
// when the token is unknown or was used already; `parola` is then left empty.
bool DevredilenParolayıAl(std::string_view belirteç, GizliMetin* parola);

// Wipes the password of `belirteç` when it was not used.
void ParolaDevriniSil(std::string_view belirteç);

// When `ö` names a handed-over password (PAROLA_DEVRI), puts that password into ö.parola in
// place of any PWD and drops the keyword from ö. False when the token is unknown or used
// already (ö then holds no password). True when `ö` names none.
bool DevredilenParolayıKoy(Öznitelikler& ö);
