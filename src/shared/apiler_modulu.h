// System services under the names the program uses, mapped to Linux.
#pragma once

#include "calisma_hatasi.h"

#include <QString>

// Centres exactly the next message box over the program's active window (or the screen
// when there is none). Call it just before the box.
void MesajKutusunuOrtala();
// Shows the run-time error (string 30, "Hata Kodu:" n, "Hata Mesajı:" d) and ends the program
// at once, writing no setting.
[[noreturn]] void BeklenmeyenHatayıGöster(const ÇalışmaHatası& hata);
// Any exception: ÇalışmaHatası as it is, anything else as an error of its own kind.
[[noreturn]] void BeklenmeyenHatayıGöster(std::exception_ptr hata);
// Runs `iş`; a run-time error in it goes to BeklenmeyenHatayıGöster.
template <typename F> void HataTuzağıyla(F&& iş) {
    try {
        iş();
    } catch (...) {
        BeklenmeyenHatayıGöster(std::current_exception());
    }
}

// Registry stand-in: `kök` names an installation-settings section, `anahtar/değer` the key;
// empty when missing or longer than 254 characters.
QString KayıtDefteriDeğeriOku(const QString& kök, const QString& anahtar, const QString& değer);
// The folder under which the backup lies ("Belsora/Vtb Yedekleri/"), ending in '/':
// installation setting Klasorler/ProgramDosyalari, default $XDG_DATA_HOME or ~/.local/share.
QString ProgramDosyalarıKlasörü();
// The path ending in the platform separator '/'; an empty text becomes "/".
QString TersBölüEkle(const QString& yol);
// Linux has no short path form: the path unchanged.
QString KısaYolAl(const QString& yol);
// True when a file or folder exists at `yol`.
bool DosyaVarMı(const QString& yol);
