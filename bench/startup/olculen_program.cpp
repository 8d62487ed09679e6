// The program as the start-up benchmark runs it: the shipped program's run, with the
// stopwatch ending it at the first paint of the main window (the splash comes before it).
#include "ilk_gosterim_olcer.h"
#include "program.h"

#include <QApplication>
#include <QMainWindow>

#include <optional>

int main(int argc, char** argv) {
    std::optional<İlkGösterimÖlçer> ölçer;
    return ProgramıÇalıştır(argc, argv, [&ölçer](QApplication& uygulama) {
        ölçer.emplace([](const QWidget& pencere) {
            return qobject_cast<const QMainWindow*>(&pencere) != nullptr;
        });
        uygulama.installEventFilter(&*ölçer);
    });
}
