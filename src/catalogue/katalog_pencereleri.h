// The catalogue windows as the opener knows them.
#pragma once

class QDialog;

// Registers this folder's target windows with the opener: 1 the product and group window,
// 2 the material and price window. Called by the main window's constructor.
void KatalogPencereleriniKaydet();

// The preparations that open a loaded maintenance window in its adding state (its add
// button's first press), for PencereAçıcı::HazırlayıpAç with code 1 or 2.
void ÜrünEklemeyiBaşlat(QDialog& pencere);
void MalzemeEklemeyiBaşlat(QDialog& pencere);
