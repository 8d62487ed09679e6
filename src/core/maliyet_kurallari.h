// The cost rules of the main window as pure functions of the texts its boxes show.
// Every figure is computed exactly as the window shows it, digit for digit.
#pragma once

#include "para.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

namespace MaliyetKuralları {

// One used-material row: quantity text "2,5 Kilogram" (number before the first space, rest
// from that space on is the unit part) and the price text as read from the database.
struct SatırSonucu {
    QString miktarSütunu; // column 1: the number with n decimals + the text from the first space
    QString birim;        // the unit: the text after the last space
    double miktar = 0;    // q
    Para fiyat;           // p, the price text read as Para (first '.' taken as ',')
    QString fiyatSütunu;  // column 3
    Para tutar;           // a = p × q in double, rounded to Para
    QString tutarSütunu;  // column 4
};
// Throws ÇalışmaHatası 13 when the quantity has no number before its first space (or the
// price is not a number); 6 when out of range.
SatırSonucu SatırHesapla(const QString& miktarMetni, const QString& fiyatMetni, int n);

// The figures of one row without its texts, for a list that writes the texts itself.
struct SatırSayıları {
    double miktar = 0;        // q
    Para fiyat;               // p
    Para tutar;               // a
    qsizetype ilkBoşluk = -1; // the first space of the quantity text (-1: none): column 1
                              // shows the text from here on after the number
    qsizetype sonBoşluk = -1; // the last space: the unit is the text after it
};
// SatırHesapla on the UTF-8 bytes of the two stored texts as the driver delivers them, with
// the same figures and the same errors. nullopt, reading nothing, when the quantity text is not
// clean UTF-8 or its number part (before its first space) or the price holds a byte beyond
// ASCII: SatırHesapla on the decoded texts then decides. Offsets are in bytes; the unit after
// the last space compares with another row's, byte for byte, as their texts compare.
std::optional<SatırSayıları> SatırSayılarıOku(QByteArrayView miktarMetni,
                                              QByteArrayView fiyatMetni);

// The amount of a row from its stored quantity and price texts, worked out as SatırHesapla
// does; nullopt when a figure is beyond the range of money (`taştı`, when given, is then set)
// or a text does not read as a number.
std::optional<Para> SatırTutarı(QStringView miktarMetni, QStringView fiyatMetni,
                                bool* taştı = nullptr);
// The same on the UTF-8 bytes of the two texts as the driver delivers them.
std::optional<Para> SatırTutarı(QByteArrayView miktarMetni, QByteArrayView fiyatMetni,
                                bool* taştı = nullptr);
// The price text the database gives back once the regional number text `fiyat` has been
// stored: the stored number's shortest plain digits, "." before the decimals ("1234567.89").
// nullopt when `fiyat` is not a number.
std::optional<QString> SaklananFiyatMetni(const QString& fiyat);

// ToplamMaliyetHesapla: the total from the material total text M and the four percentage
// texts (labour, profit, other, deferred). Empty, "," or unreadable percentages count 0.
// nullopt when M cannot be read or the total is out of range; `taştı`, when given, tells the
// second case from the first.
std::optional<Para> ToplamMaliyet(const QString& malzemeToplamı,
                                  const std::array<QString, 4>& yüzdeler, bool* taştı = nullptr);
// The amount of one percentage P on M: (P × M as Para) → double / 100 → Para.
Para YüzdeTutarı(Para yüzde, Para malzemeToplamı);

// Unit cost: T read as Para, as double, divided by the total quantity; nullopt when T does
// not read or the quantity is not above 0.
std::optional<double> BirimMaliyet(const QString& toplamMaliyet, double toplamMiktar);
// Quantity after waste FQ = Q − r × (Q / 100); nullopt when Q or r does not read.
std::optional<double> FireliMiktar(const QString& toplamMiktarMetni, const QString& fireOranı);
// Material cost per unit after waste = M / FQ (both as shown); nullopt when either does not
// read or FQ is 0.
std::optional<double> FireliBirimMaliyet(const QString& malzemeToplamı,
                                         const QString& fireliMiktarMetni);

// Cost amounts window: (M read as Para, as double) × (percentage read as double) / 100,
// in double; nullopt when a text does not read.
std::optional<double> MiktarGösterTutarı(const QString& malzemeToplamı, const QString& yüzde);

} // namespace MaliyetKuralları
