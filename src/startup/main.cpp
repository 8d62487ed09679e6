// The program: the application object, Qt's own texts in Turkish, then the start procedure.

#include "ana_form.h"
#include "baslat_modulu.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// For the start-up benchmark only (ORVENDA_BENCH_EXIT_ON_SHOW=1): at the first paint of the
// main window, print the monotonic clock and end at once. The benchmark measures from the
// moment it started the process.
class İlkGösterimÖlçer final : public QObject {
protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::Paint && qobject_cast<QMainWindow*>(nesne)) {
            timespec şimdi{};
            clock_gettime(CLOCK_MONOTONIC, &şimdi);
            std::printf("ORVENDA_BENCH_SHOWN %lld\n",
                        static_cast<long long>(şimdi.tv_sec) * 1000000000LL + şimdi.tv_nsec);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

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

int main(int argc, char** argv) {
    std::thread önYükleme = SürücüyüÖnYükle();
    QApplication uygulama(argc, argv);
    ProgramBilgisiniAyarla();
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));

    QTranslator qtMetinleri;
    if (qtMetinleri.load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtMetinleri);

    İlkGösterimÖlçer ölçer;
    if (qgetenv("ORVENDA_BENCH_EXIT_ON_SHOW") == "1")
        uygulama.installEventFilter(&ölçer);

    Main();
    if (önYükleme.joinable())
        önYükleme.join();
    if (!AnaForm::Örnek())
        return 0;
    const int çıkışKodu = QApplication::exec();
    delete AnaForm::Örnek();
    return çıkışKodu;
}
