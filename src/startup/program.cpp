// The program's run: the application object, Qt's own texts in Turkish, the start procedure
// and the event loop.

#include "program.h"

#include "ana_form.h"
#include "baslat_modulu.h"
#include "odbc_modulu.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Runs the program on one stack frame: the application object and translator live in it, the
// optional callback and Main run next, and the event loop starts only if Main left a main window;
// the launcher's variant wraps this run, setting its wait before and withdrawing it after.
int ProgramıÇalıştır(int argc, char** argv,
                     const std::function<void(QApplication&)>& uygulamaHazır) {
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
    if (!AnaForm::Örnek())
        return 0;
    const int çıkışKodu = QApplication::exec();
    // Deleted while `uygulama` still exists, since no widget may outlive the QApplication;
    // deleting null does nothing.
    delete AnaForm::Örnek();
    return çıkışKodu;
}

int ProgramıBaşlatıcıylaÇalıştır(int argc, char** argv, void (*bekle)(void*), void* bağlam,
                                 const std::function<void(QApplication&)>& uygulamaHazır) {
    if (bekle)
        BağlanmadanÖnceBekleAyarla([bekle, bağlam] { bekle(bağlam); });
    const int çıkışKodu = ProgramıÇalıştır(argc, argv, uygulamaHazır);
    // `bağlam` belongs to the caller, so the stored lambda must not stay callable after this
    // return.
    BağlanmadanÖnceBekleAyarla(nullptr);
    return çıkışKodu;
}
