// Fill a control with a catalogue, reporting the progress through İlerleme()
// (yukleme_ilerlemesi.h).
#pragma once

class QTreeWidget;
class AdListesiModeli;
class ÜrünAğacıModeli;

// Groups as root nodes (key and text the group name), products as their children, in the
// order of the rows. Ends with the progress over (İlerleme().Bitti()). A run-time error goes to
// BeklenmeyenHatayıGöster.
void ÜrünListesiYükle(QTreeWidget* ağaç);
// The same tree into the light model of the main window; the view keeps no selection.
void ÜrünListesiYükle(ÜrünAğacıModeli* model);
// Material names in the order of the rows, handed to the model in one reset (a list that cannot
// be read leaves it empty); the progress stays open for the caller.
void MalzemeListesiYükle(AdListesiModeli* model);
