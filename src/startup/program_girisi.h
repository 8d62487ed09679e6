// The meeting point of the program's two halves. The executable `orvenda` is a small launcher
// without Qt: it starts the work that needs no Qt (on_hazirlik.h) and then loads the program
// itself, lib/liborvenda.so beside it, and calls its entry. The entry runs ProgramıÇalıştır;
// the launcher's `bekle` is what the first connection to the database waits for.
#pragma once

// The entry's name in the program library, and its type: `bekle(bağlam)` blocks until the
// work the connection needs is done (null: nothing to wait for). Returns the exit code.
inline constexpr const char* kProgramGirişi = "OrvendaProgramiCalistir";
using ProgramGirişi = int (*)(int argc, char** argv, void (*bekle)(void*), void* bağlam);

// Where the launcher finds the program library, relative to its own folder.
inline constexpr const char* kProgramKitaplığı = "lib/liborvenda.so";
