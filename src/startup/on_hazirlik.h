// The work the launcher starts before it loads Qt and the program, and that runs while Qt
// starts and the splash shows. Plain C++ without Qt (a thread that touched Qt before the
// application object exists would become its main thread). The threads that compute are
// started before the program library is loaded (while the loader is busy, starting a thread
// waits for it); the driver is loaded after it (two loads would wait for each other).
//  - The font configuration is read (the first text drawn would otherwise wait for it).
//  - Our driver and the libraries under it (SQLCipher, OpenSSL, ICU) are loaded and set up
//    their first-use state; the driver manager later finds them loaded. The driver is the file
//    the driver manager's odbcinst.ini names, so that both load the same one.
//  - The database's key is derived for the password of kurulum.ini and the file's present
//    salt, its two blocks on two threads; the first connection waits for it and hands it to
//    the driver (AnahtarıBekle), so that the driver does not derive it again (it derives it
//    itself when the file or the password has changed by then).
#pragma once

#include "anahtar_turetme.h"
#include "gizli_metin.h"

#include <cstdint>
#include <string>
#include <thread>

class ÖnHazırlık {
public:
    // `klasör`: the program's folder with its final slash (kurulum.ini, Orvenda.vtb,
    // lib/libOrvendaOdbc.so, odbcinst.ini). The driver loaded is the one the odbcinst.ini of
    // ODBCSYSINI (else of `klasör`) names, else lib/libOrvendaOdbc.so. Nothing about the
    // database is prepared when the folder is empty or that driver is missing.
    explicit ÖnHazırlık(const std::string& klasör);
    ~ÖnHazırlık(); // waits for all of it and wipes the key
    ÖnHazırlık(const ÖnHazırlık&) = delete;
    ÖnHazırlık& operator=(const ÖnHazırlık&) = delete;

    // The program library is loaded: the driver may be loaded now.
    void ProgramYüklendi();
    // Waits for the key and the driver, and hands the key to the driver (once).
    void AnahtarıBekle();
    // The same as a C callback, `bağlam` being the ÖnHazırlık.
    static void AnahtarıBekle(void* bağlam);

private:
    void Bekle();

    std::thread yazıTipleri_;
    std::thread sürücüThread_;
    std::thread bloklar_[2];
    std::string sürücü_; // the driver's path; empty: none to prepare
    void* sürücüKitaplığı_ = nullptr;
    bool sürücüBaşladı_ = false;
    GizliMetin parola_;
    std::uint8_t tuz_[kTuzUzunluğu]{};
    std::uint8_t anahtar_[kAnahtarUzunluğu]{};
    std::uint8_t blokÇıktısı_[2][20]{};
    bool türetiliyor_ = false;
};

// The folder of the running executable, with its final slash; empty when unknown.
std::string ProgramınKlasörüYolu();

// The launcher: starts ÖnHazırlık, loads the program library `kitaplık` (relative to the
// executable's folder) and runs its entry. The exit code; 1 when the library cannot be loaded,
// with a line on stderr and, in a graphical session, the reason shown by the first of the
// desktop's message tools found on PATH (zenity, kdialog, notify-send, xmessage).
int BaşlatıcıyıÇalıştır(int argc, char** argv, const char* kitaplık);
