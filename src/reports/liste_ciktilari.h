// The printouts of the three list windows, each drawn from the rows the window shows (the
// texts of its list's columns, in the list's order and as displayed) on the given printer.
#pragma once

#include "yazici.h"

#include <QList>
#include <QString>
#include <QStringList>

// The day's material movements. Title: the caption of the window's frame. Each row: material
// name, quantity with unit, unit price, amount, product name. The quantity is printed before
// the name; prices and amounts end where their headings end.
void MalzemeHareketleriniYazdır(Yazıcı& yazıcı, const QString& başlık,
                                const QList<QStringList>& satırlar);

// The material list. Title: the window's caption. Each row: name, unit price; a rule under
// every row from the name column to the end of the price heading.
void MalzemeListesiniYazdır(Yazıcı& yazıcı, const QString& başlık,
                            const QList<QStringList>& satırlar);

// The product list. Title: the window's caption. Each row: the group (on the first row of a
// group only), the product name. A page that begins inside a group shows the group again on
// its first row.
void ÜrünListesiniYazdır(Yazıcı& yazıcı, const QString& başlık,
                         const QList<QStringList>& satırlar);
