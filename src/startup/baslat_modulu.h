// Start-up: the start procedure Main and what it checks before the main window opens.
#pragma once

#include "yazici.h" // YazıcılarıDenetle

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class QLocalServer;

// The start procedure. Checks the environment, refuses a second copy, shows the splash,
// sets the program-wide values, prepares the database and loads the main window, which
// shows itself. Ends the program (Ortam::ProgramıSonlandır) when start-up cannot go on; on
// return the main window exists.
void Main();

// Accepts the operating system or ends the program with string 10. Sets NTSürümü.
void WindowsSürümünüDenetle();
// Sets the program's visual style; true when that raised no error. Main ignores the result.
bool GörselStilleriBaşlat();

// Organisation, application name and version of the running program, from its version
// information (maker Belsora, product Orvenda, 2.2.0.4).
void ProgramBilgisiniAyarla();
// "Belsora - Orvenda 2.24": maker, " - ", product, " ", major "." minor revision.
QString PencereBaşlığınıOluştur();
// The setting Ayarlar/Ondalik as a number of decimal places: a whole number from 1 to 8.
// A missing, unreadable or out-of-range value gives 2, so damaged settings never stop the
// program; the main window writes the value back when it closes.
qint32 OndalıkAyarınıOku();

// Test seams.
// The screen width Main checks, in pixels; 0 or less: the primary screen's width.
void EkranGenişliğiniAyarla(int piksel);
// The system version query WindowsSürümünüDenetle runs (true: answered); empty: uname().
void SistemSürümüSorgusunuAyarla(std::function<bool()> sorgu);
// Releases the single-instance guard Main took (a test's "program end").
void TekKopyaKilidiniBırak();

// The single-instance guard of one user: a lock that the kernel holds for the running
// copy (released when it ends, even by a crash) and a local socket through which a later
// copy asks the running one to come forward. Both live in the user's runtime folder, named
// after `anahtar` and the user id.
class TekKopyaKilidi final {
public:
    // `klasör` empty: the user's runtime folder.
    explicit TekKopyaKilidi(const QString& anahtar, const QString& klasör = {});
    ~TekKopyaKilidi();
    Q_DISABLE_COPY_MOVE(TekKopyaKilidi)

    // True when no other copy holds the lock: this copy now holds it and runs `öneGetir`
    // (from the event loop) each time a later copy starts. False: another copy runs.
    bool Al(std::function<void()> öneGetir);
    // For the copy that lost: asks the running copy to come forward. True when it was
    // reached. A copy that is still starting is reached too; it answers once it is ready.
    bool ÇalışanıUyar();

private:
    QString kilitYolu_;
    QString soketYolu_;
    int kilit_ = -1;
    std::unique_ptr<QLocalServer> sunucu_;
    std::function<void()> öneGetir_;
};
