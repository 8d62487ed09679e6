// Checks that keep every figure of the products' material lists within the range of money
// before anything is written: a new price of a material (its amount in every row, and every
// product's material total) and a list the builder transfers to a product.
#pragma once

#include "para.h"

#include <QString>
#include <QVector>

#include <optional>

namespace TutarDenetimi {

enum class Sonuç {
    Sığar,     // every figure fits
    Sığmaz,    // a figure would be beyond the range of money: `neden` says which
    Okunamadı, // the rows could not be read; the failure has been reported
};

struct Denetim {
    Sonuç sonuç = Sonuç::Sığar;
    QString neden; // the message for Sığmaz
};

// A price typed for a new material: money holds it as the database will give it back.
bool FiyatSığar(const QString& fiyat);

// The material `malzeme` priced `fiyat` (its text as the price box shows it) in every product
// row that names it: each row's amount and each product's material total must fit. Rows whose
// figures cannot be worked out now (beyond the range already, or no number) are left out of
// the sums; they do not get worse.
Denetim YeniFiyat(const QString& malzeme, const QString& fiyat);

// One entry of the builder's list as it is written: its quantity text and its price text.
struct Giriş {
    QString malzeme;
    QString miktar;
    QString fiyat;
};

// A stored row of a product: its material and its amount (none when it cannot be worked out).
struct SaklıSatır {
    QString malzeme;
    std::optional<Para> tutar;
};
// The product's stored rows; nullopt when they could not be read (reported).
std::optional<QVector<SaklıSatır>> ÜrününSatırları(const QString& grup, const QString& ürün);

// The product's material rows as they will be once `girişler` are written as the builder
// writes them: an entry whose material is among `kullanılan` (the rows the main window shows)
// replaces every stored row of that material (the last such entry wins), any other entry is
// a row of its own. False when an entry's amount or the material total would not fit. A
// stored row whose amount cannot be worked out already stays out of the sum.
bool AktarımSığar(const QVector<SaklıSatır>& saklı, const QVector<QString>& kullanılan,
                  const QVector<Giriş>& girişler);

} // namespace TutarDenetimi
