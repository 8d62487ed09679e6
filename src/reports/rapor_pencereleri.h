// The report windows' registration with the window opener.
#pragma once

// Registers the report windows (codes 4 and 5) with PencereAçıcı; the main window's
// constructor calls it.
void RaporPencereleriniKaydet();
