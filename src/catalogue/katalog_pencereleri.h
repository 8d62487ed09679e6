// The catalogue windows as the opener knows them.
#pragma once

class QDialog;

// Registers the catalogue windows with PencereAçıcı (1 the product and group window,
// 2 the material and price window, 3 the material list builder); the main window's
// constructor calls it.
void KatalogPencereleriniKaydet();

// The preparations that open a loaded maintenance window in its adding state (its add
// button's first press), for PencereAçıcı::HazırlayıpAç with code 1 or 2.
void ÜrünEklemeyiBaşlat(QDialog& pencere);
void MalzemeEklemeyiBaşlat(QDialog& pencere);
