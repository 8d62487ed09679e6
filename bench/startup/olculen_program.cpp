// The program library as the start-up benchmark runs it: the shipped program's run and entry,
// with the stopwatch ending it at the first paint of the main window (the splash comes before
// it). The benchmark installs it as lib/liborvenda.so beside the shipped launcher.
#include "ilk_gosterim_olcer.h"
#include "program.h"

#include <QApplication>
#include <QMainWindow>

#include <optional>

extern "C" __attribute__((visibility("default"))) int
OrvendaProgramiCalistir(int argc, char** argv, void (*bekle)(void*), void* bağlam) {
    std::optional<İlkGösterimÖlçer> ölçer;
    return ProgramıBaşlatıcıylaÇalıştır(
        argc, argv, bekle, bağlam, [&ölçer](QApplication& uygulama) {
            ölçer.emplace([](const QWidget& pencere) {
                return qobject_cast<const QMainWindow*>(&pencere) != nullptr;
            });
            uygulama.installEventFilter(&*ölçer);
        });
}
