// The page model every printout shares, and the sequence around a printout: the printer
// check, the button and the busy pointer, the end of the document and the failure message.
#pragma once

#include "yazici.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <utility>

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
        double konum;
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

    // The title centred at the top margin (14 points, bold, underlined; shortened with "…" to
    // the page's width when it is wider), then the headings at their positions (11 points,
    // bold, underlined) 5 mm below, the last one ending the line; then the regular font, 1 mm
    // lower. A table that does not fit in 11 points gives its smaller size as `punto`.
    void BaşlıkBloğu(const QList<SütunBaşlığı>& başlıklar, double punto = 11);
    // The test made before each row: when y + AltBoşluk reaches SayfaYüksekliği, a new page
    // with the continuation header, and y = ÜstBoşluk. True when it began a page.
    bool SayfaSonuDenetle();
    // A new page with the continuation header: the title at (10, 5), "Sayfa - N" ending 10 mm
    // from the right edge, a rule at 10 mm. The print position stays below the header's line.
    // A title that would reach the page text is shortened with "…" to stop a space before it.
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

// `metin` in the current font of `yazıcı`, shortened to at most `genişlik` mm: the text
// itself when it fits, otherwise as many of its characters as fit followed by "…". Its first
// `korunan` characters are never cut (a number before its unit), even when they alone are
// wider than `genişlik`.
QString Kısalt(const Yazıcı& yazıcı, const QString& metin, double genişlik, qsizetype korunan = 0);

// What a table column holds, which says how its texts are fitted into their room.
enum class Sütunİçeriği {
    Ad,     // a name: shortened with "…" to the room its column has
    Sayı,   // a number: never cut; the columns move to make room for it
    Miktar, // a number, a space and a unit: the number is never cut, the unit is shortened
};

// One column of a printout's table.
struct TabloSütunu {
    qint16 konum; // where its heading starts
    QString başlık;
    Sütunİçeriği içerik;
    bool sağaHizalı; // its values end where the heading ends (measured in their font)
    int hücre;       // which cell of a row it prints
};

// The columns of a printout's table fitted to the page, from the headings (bold) and every
// row's cells (regular), all in the 11-point font. Where every text fits, every column stands
// at its position and nothing is shortened: no two texts come closer than a space and none
// leaves the printable width. Otherwise a column moves, as little as it can, to make room
// for the texts that are never cut (numbers, headings, units where they can stay whole, a few
// characters of every name); a last column of names also moves left into free room so that
// its names show whole; and each name is then shortened to the room its column has. Where
// the numbers and headings, with a few characters of every name and unit, cannot stand side
// by side in 11 points, the whole table (headings and rows) is printed in the largest size
// from 10.5 points down to 6 in which they can; at 6 points the names, the units and then the
// headings of name columns give up their room down to "…".
class TabloDüzeni {
public:
    TabloDüzeni(SayfaDüzeni& düzen, QList<TabloSütunu> sütunlar,
                const QList<QStringList>& satırlar);

    // The headings at their places and the table's font size, for SayfaDüzeni::BaşlıkBloğu.
    QList<SayfaDüzeni::SütunBaşlığı> Başlıklar() const;
    double Punto() const { return punto_; }
    // Where column `sütun`'s heading starts.
    double Konum(int sütun) const { return konumlar_[sütun]; }
    // Prints the cell of `satır` that column `sütun` shows, in the current font: left-aligned at
    // the column (a name shortened to the column's room) or right-aligned under the heading;
    // stays on the line or ends it.
    void Yaz(int sütun, const QStringList& satır, bool satırıBitir = false) const;

private:
    void Ölç(const QList<QStringList>& satırlar);
    // Places the columns with `taban` mm kept for every name and `birimTabanı` for every unit;
    // false when they do not fit side by side (they are then placed from the left edge).
    bool Yerleştir(double taban, double birimTabanı, bool başlıklarKısalır);
    // Places the columns with every name whole and the units as long as that allows (at least
    // the floor); false when the names cannot all stand whole.
    bool BirimlereYerAç();
    QString Sığdır(int sütun, const QString& metin) const;

    SayfaDüzeni& d_;
    QList<TabloSütunu> sütunlar_;
    QList<double> konumlar_;   // each heading's place
    QList<double> odalar_;     // room of a left-aligned column's texts, from its place
    QList<QString> başlıklar_; // the headings as printed
    // Measured once: widths of the headings (bold, regular) and what the cells need.
    QList<double> kalınBaşlık_, düzBaşlık_;
    QList<double> enGeniş_; // the widest cell, whole
    // A quantity column's cells: the width of the number with its space, and of the unit.
    QList<QList<std::pair<double, double>>> miktarlar_;
    double punto_ = 11;     // the table's font size
    double boşluk_ = 0;     // one space of the rows' font
    double üçNokta_ = 0;    // "…" of the rows' font
    double harfSınırı_ = 0; // the widest Latin letter of the rows' font
};

// Runs one printout from a print button: without a printer (YazıcıVar false) only the
// message of string 337 and nothing else. Otherwise the button is disabled and the pointer
// busy, `çıktı` draws on the printer of YazıcıAç(), the document is ended, the button is
// enabled and the pointer restored, whatever failed on the way; a failed printout is then
// reported once with the printer's error. True when the document went to the printer whole.
bool ÇıktıAl(QWidget* düğme, const std::function<void(Yazıcı&)>& çıktı);
