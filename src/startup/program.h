// The program's run, shared by the program's entry and the start-up benchmark's own entry.
#pragma once

#include <functional>

class QApplication;

// Creates the application object, installs Qt's own texts in Turkish, runs the start
// procedure Main and then the event loop while the main window exists; the exit code.
// `uygulamaHazır` (when given) runs on the application object just before Main.
int ProgramıÇalıştır(int argc, char** argv,
                     const std::function<void(QApplication&)>& uygulamaHazır = {});

// The same run as the launcher starts it (program_girisi.h): `bekle(bağlam)`, when given, is
// what the first connection to the database waits for.
int ProgramıBaşlatıcıylaÇalıştır(int argc, char** argv, void (*bekle)(void*), void* bağlam,
                                 const std::function<void(QApplication&)>& uygulamaHazır = {});
