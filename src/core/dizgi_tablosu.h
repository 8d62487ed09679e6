// The string table: every text the program shows, by its number, read from the one
// resource file dizgiler.txt.
#pragma once

#include <QString>

// The text numbered `numara`; an unknown number gives an empty text (and asserts in
// debug builds).
QString Dizgi(int numara);
