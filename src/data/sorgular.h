// Every statement the program sends, built in one place. Text values enter as quoted
// literals with inner quotes doubled (MetinDeğeri), dates as #m/d/yyyy# literals; no value
// can change a statement's structure.
#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

namespace Sorgular {

// Returns the outer quotes as well, so callers must not add their own.
QString MetinDeğeri(QStringView değer); // 'Ali''nin Masası'
// The day must be valid; the result already carries its # signs and is not to be quoted again.
QString TarihDeğeri(const QDate& gün);  // #3/5/2004#

QString ÜrünSayısı();                                        // 1
QString MalzemeSayısı();                                     // 2
QString ÜrünAğacı();                                         // 3
QString ÜrünListesi();                                       // 4
QString MalzemeAdları();                                     // 5
QString MalzemeFiyatListesi();                               // 6
QString ÜrünGrupları();                                      // 7
// Gives no rows both for an unknown product and for one without materials.
QString ÜrünMalzemeleri(QStringView grup, QStringView ürün); // 8
QString ÜrünYüzdeleri(QStringView grup, QStringView ürün);   // 9
QString GünlükHareketler(const QDate& gün);                  // 10
// The new name is looked for within one group only.
QString ÜrünAdıVarMı(QStringView grup, QStringView yeniAd);  // 11
QString ÜrünVarMı(QStringView grup, QStringView ad);         // 12
QString MalzemeVarMı(QStringView ad);                        // 13
QString MalzemeBilgisi(QStringView ad);                      // 14
QString MalzemeFiyatı(QStringView ad);                       // 15
// Does not look for an existing product first; ÜrünVarMı answers that.
QString ÜrünEkle(QStringView grup, QStringView ad);          // 16
QString MalzemeEkle(QStringView ad, QStringView fiyat);      // 17
// Quantity and price are texts and go in as given. Five neighbouring arguments share one type, so
// the compiler cannot notice a swap.
QString KullanılanMalzemeEkle(const QDate& gün, QStringView grup, QStringView ürün,
                              QStringView malzeme, QStringView miktar, QStringView fiyat); // 18
// Group, product and material find the row and keep their values; date, quantity and price are
// what changes.
QString KullanılanMalzemeGüncelle(const QDate& gün, QStringView grup, QStringView ürün,
                                  QStringView malzeme, QStringView miktar,
                                  QStringView fiyat); // 19
QString YüzdeleriGüncelle(QStringView grup, QStringView ürün, QStringView işçilik, QStringView kar,
                          QStringView diğer, QStringView vade);                          // 20
// The old name comes first, then the new one, as in the three renames below. Each rename covers
// one table, so product rows and material rows need one statement each.
QString GrupAdıDeğiştir(QStringView eski, QStringView yeni);                             // 21
QString KullanılanGrupAdıDeğiştir(QStringView eski, QStringView yeni);                   // 22
QString ÜrünAdıDeğiştir(QStringView grup, QStringView eski, QStringView yeni);           // 23
QString KullanılanÜrünAdıDeğiştir(QStringView grup, QStringView eski, QStringView yeni); // 24
// For the list price; the next statement changes the copies held in the material rows.
QString MalzemeFiyatıDeğiştir(QStringView ad, QStringView fiyat);                        // 25
QString KullanılanMalzemeFiyatıDeğiştir(QStringView ad, QStringView fiyat);              // 26
// Deletions come in pairs too: this one clears the product rows, the next one the material rows.
QString GrupSil(QStringView grup);                                                       // 27
QString KullanılanGrupSil(QStringView grup);                                             // 28
QString ÜrünSil(QStringView grup, QStringView ürün);                                     // 29
QString KullanılanÜrünSil(QStringView grup, QStringView ürün);                           // 30
// Removes one material from one product, while KullanılanMalzemeAdınıSil removes it from all of
// them.
QString KullanılanMalzemeSil(QStringView grup, QStringView ürün, QStringView malzeme);   // 31
QString MalzemeSil(QStringView ad);                                                      // 32
QString KullanılanMalzemeAdınıSil(QStringView ad);                                       // 33
// Every product's material rows with their figures' texts: group, product, material, quantity,
// price (the amounts a new price would give are checked on them).
QString KullanılanMalzemeTutarları();

} // namespace Sorgular
