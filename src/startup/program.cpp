// The program's run: the application object, Qt's own texts in Turkish, the start procedure
// and the event loop.

#include "program.h"

#include "ana_form.h"
#include "baslat_modulu.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <dlfcn.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// Loads our driver and the libraries under it (ICU, SQLCipher) while the main thread starts
// Qt and shows the splash; the driver manager later finds them loaded. Plain dlopen, no Qt:
// a thread that touched Qt before the application object exists would become its main thread.
std::thread SürücüyüÖnYükle() {
    char yol[4096];
    const ssize_t n = ::readlink("/proc/self/exe", yol, sizeof yol - 1);
    if (n <= 0)
        return {};
    std::string klasör(yol, size_t(n));
    klasör.erase(klasör.find_last_of('/') + 1);
    const std::string sürücü = klasör + "lib/libOrvendaOdbc.so";
    if (::access(sürücü.c_str(), R_OK) != 0)
        return {};
    try {
        return std::thread([sürücü] { ::dlopen(sürücü.c_str(), RTLD_NOW | RTLD_LOCAL); });
    } catch (...) {
        return {};
    }
}

} // namespace

int ProgramıÇalıştır(int argc, char** argv,
                     const std::function<void(QApplication&)>& uygulamaHazır) {
    std::thread önYükleme = SürücüyüÖnYükle();
    QApplication uygulama(argc, argv);
    ProgramBilgisiniAyarla();
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));

    QTranslator qtMetinleri;
    if (qtMetinleri.load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtMetinleri);

    if (uygulamaHazır)
        uygulamaHazır(uygulama);

    Main();
    if (önYükleme.joinable())
        önYükleme.join();
    if (!AnaForm::Örnek())
        return 0;
    const int çıkışKodu = QApplication::exec();
    delete AnaForm::Örnek();
    return çıkışKodu;
}
