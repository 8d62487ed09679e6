// Text routines shared by the windows: pure functions, no program-wide state.
#pragma once

#include <QDate>
#include <QString>

// The text with its first "." replaced by ","; everything else unchanged.
QString OndalıkAyracıDüzelt(const QString& metin);
// The name trimmed and in Turkish title case (KIRMIZI MASA -> Kırmızı Masa); inner runs of
// spaces stay.
QString İlkHarfleriBüyüt(const QString& metin);
// "m/d/yyyy" -> that day with calendar carry (month 13 is January of the next year, day 0
// the last day of the previous month); years below 100 get 1900 added. Throws
// ÇalışmaHatası 13 when a "/" is missing and 6 when a part is beyond 16 bits.
QDate TariheÇevir(const QString& metin);
