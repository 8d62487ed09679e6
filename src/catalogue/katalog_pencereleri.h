// The catalogue windows' registration with the window opener.
#pragma once

// Registers the catalogue windows (codes 1, 2 and 3) with PencereAçıcı; the main window's
// constructor calls it.
void KatalogPencereleriniKaydet();
