// The cost sheet of the product the main window shows, printed from the texts of its
// controls as they stand.
#pragma once

#include "yazici.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the main window shows, as texts.
struct MaliyetFormuBilgisi {
    QString ÜrünAdı;               // the selected node's text: the title
    QList<QStringList> Malzemeler; // per row: quantity with unit, name, unit price, amount
    QString MalzemeMaliyeti;
    QString İşçilikYüzdesi;
    QString KarYüzdesi;
    QString DiğerMaliyetYüzdesi;
    QString VadeFarkıYüzdesi;
    QString ToplamMaliyet;
    QString ToplamMalzemeMiktarı; // empty when quantities are not shown
    QString ÜrünBirimMaliyeti;
    QString FireOranı;
    QString FireliMalzemeMiktarı;
    QString FireliBirimMaliyet;
};

// The product's name as the title, its materials as a table (quantity, material, unit price,
// amount), then the totals block: the material cost, every percentage that is not zero with
// its amount (a negative one too, so that the sheet adds up to its total), the total in bold,
// and the quantity, unit cost and waste lines when the boxes hold numbers. The totals block
// starts on a new page when 50 mm or less remain. Amounts use `ondalık` decimal places.
void MaliyetFormunuYazdır(Yazıcı& yazıcı, const MaliyetFormuBilgisi& bilgi, int ondalık);
