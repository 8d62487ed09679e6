// The program's seams to the outside world: the clock, ending the program, the folders and
// the settings. Tests point each of them somewhere harmless.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>

namespace Ortam {

// --- Today --------------------------------------------------------------------------------
QDate Bugün();
void BugünüAyarla(std::function<QDate()> saat); // empty: the system clock

// --- Ending the program -------------------------------------------------------------------
// Ends the program at once: no window is closed in order and no setting is written.
[[noreturn]] void ProgramıSonlandır(int çıkışKodu = 0);
// Tests install a handler that throws (ProgramSonlandı); a handler that returns is followed
// by the real end.
void SonlandırıcıAyarla(std::function<void(int)> sonlandırıcı);
struct ProgramSonlandı {
    int çıkışKodu;
};

// --- Folders ------------------------------------------------------------------------------
// The folder of the program file, ending in '/'. Default: the executable's folder.
QString ProgramınKlasörü();
void ProgramınKlasörünüAyarla(const QString& klasör); // empty: the default
// The installation settings file beside the program ("kurulum.ini").
QString KurulumAyarlarıDosyası();
// A value of the installation settings (section/key), or `varsayılan`.
QString KurulumAyarı(const QString& anahtar, const QString& varsayılan = {});
// The database password: installation setting "Veritabani/Parola", default Dolunaylar.
// Never logged or shown.
QString VeritabanıParolası();

// --- Per-user settings ----------------------------------------------------------------------
// Settings under organisation Belsora, application Orvenda, in the folder given here
// (tests) or the platform's per-user location.
void AyarlarKonumunuAyarla(const QString& klasör); // empty: the platform default
QString AyarOku(const QString& bölüm, const QString& anahtar, const QString& varsayılan = {});
void AyarYaz(const QString& bölüm, const QString& anahtar, const QString& değer);
// Whether the store has the key at all (for defaults that depend on its absence).
bool AyarVarMı(const QString& bölüm, const QString& anahtar);

} // namespace Ortam
