// The one opener of the program's windows. A window that reads a catalogue registers a loader
// under its code (1 to 5, kept in YüklenecekPencere while it opens); the opener runs the whole
// sequence: the progress window comes up modally, the target is built and its load step fills
// its lists (moving the bar and closing the progress window), the target is shown modally and
// destroyed when it closes. Windows without a catalogue are shown through Aç.
#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class QDialog;

// moc cannot read the namespace's Turkish name; it needs nothing from here, so it skips it.
#ifndef Q_MOC_RUN
namespace PencereAçıcı {

// Builds target window `kod` and runs its load step (which fills its lists moving the progress
// bar, and closes the progress window). Null when nothing could be loaded.
using Yükleyici = std::function<std::unique_ptr<QDialog>()>;

// Registers the loader of target `kod`, replacing an earlier one; nullptr unregisters.
void HedefKaydet(quint8 kod, Yükleyici yükleyici);

// YüklenecekPencere = kod; the progress window is shown modally and loads the target; then
// `hazırla` (when given) runs on the loaded, not yet shown target; the target is shown modally
// and destroyed when it closes. False when nothing was loaded (no loader, or the loader
// returned null). A run-time error of the load step goes to BeklenmeyenHatayıGöster.
bool YüklemeyleAç(quint8 kod, const std::function<void(QDialog&)>& hazırla = {});

// The adding-state path: the target is loaded without showing the progress window (its load
// step still runs), `hazırla` runs on it (e.g. calls its public add operation), then it is
// shown modally and destroyed. False when nothing was loaded.
bool HazırlayıpAç(quint8 kod, const std::function<void(QDialog&)>& hazırla);

// A window without a catalogue (about, feedback, movements, date window): shown modally,
// owned by the caller. Returns QDialog::exec()'s result.
int Aç(QDialog& pencere);

} // namespace PencereAçıcı
#endif // Q_MOC_RUN
