// The page model every printout shares, and the sequence around a printout: the printer
// check, the button and the busy pointer, the end of the document and the failure message.
#pragma once

#include "yazici.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

class QWidget;

// A length in whole millimetres: the nearest whole number, halves to the even neighbour
// (92.5 gives 92, 93.5 gives 94).
qint16 TamMilimetre(double mm);
// A column position: the page width divided (in double precision) by `bölen`, whole.
qint16 SütunKonumu(qint16 sayfaGenişliği, double bölen);

// One printout on its printer, with the layout values it sets at its start.
class SayfaDüzeni {
public:
    struct SütunBaşlığı {
        qint16 konum;
        QString metin;
    };

    // Reads the printable size as whole millimetres and sets the margins (15 and 15).
    SayfaDüzeni(Yazıcı& yazıcı, QString raporBaşlığı);

    Yazıcı& yazıcı;
    qint16 SayfaYüksekliği = 0;
    qint16 SayfaGenişliği = 0;
    qint16 ÜstBoşluk = 15;
    qint16 AltBoşluk = 15;
    QString RaporBaşlığı;

    // The title centred at the top margin (14 points, bold, underlined), then the headings at
    // their positions (11 points, bold, underlined) 5 mm below, the last one ending the line;
    // then the regular font, 1 mm lower.
    void BaşlıkBloğu(const QList<SütunBaşlığı>& başlıklar);
    // The test made before each row: when y + AltBoşluk reaches SayfaYüksekliği, a new page
    // with the continuation header, and y = ÜstBoşluk. True when it began a page.
    bool SayfaSonuDenetle();
    // A new page with the continuation header: the title at (10, 5), "Sayfa - N" ending 10 mm
    // from the right edge, a rule at 10 mm. The print position stays below the header's line.
    void DevamBaşlığı();
    // The x at which `değer` ends where the heading `başlık` at `konum` ends, both measured
    // in the current font.
    double SağaHizalı(double konum, const QString& başlık, const QString& değer) const;
    // Prints `değer` right-aligned under the heading and stays on the line, or ends it.
    void SağaHizalıYaz(double konum, const QString& başlık, const QString& değer,
                       bool satırıBitir = false);
    // Bold and underline off, before the document ends.
    void Kapat();
};

// Runs one printout from a print button: without a printer (YazıcıVar false) only the
// message of string 337 and nothing else. Otherwise the button is disabled and the pointer
// busy, `çıktı` draws on the printer of YazıcıAç(), the document is ended, the button is
// enabled and the pointer restored, whatever failed on the way; a failed printout is then
// reported once with the printer's error. True when the document went to the printer whole.
bool ÇıktıAl(QWidget* düğme, const std::function<void(Yazıcı&)>& çıktı);
