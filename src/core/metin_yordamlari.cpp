// Text routines: the decimal separator of database numbers, Turkish title case and the
// month/day/year dates the database steps build.
#include "metin_yordamlari.h"

#include "calisma_hatasi.h"

#include <cmath>
#include <limits>

namespace {

// The numeric value at the start of a text, read the way the program always has: blanks
// skipped, then an optional sign, digits and an optional "." with decimals; whatever cannot
// belong to the number ends it. Nothing numeric reads as 0.
double Değer(QStringView metin) {
    qsizetype i = 0;
    while (i < metin.size() && (metin[i] == u' ' || metin[i] == u'\t'))
        ++i;
    QByteArray sayı;
    if (i < metin.size() && (metin[i] == u'+' || metin[i] == u'-'))
        sayı += static_cast<char>(metin[i++].unicode());
    bool noktaVar = false;
    for (; i < metin.size(); ++i) {
        const QChar c = metin[i];
        if (c >= u'0' && c <= u'9') {
            sayı += static_cast<char>(c.unicode());
        } else if (c == u'.' && !noktaVar) {
            noktaVar = true;
            sayı += '.';
        } else {
            break;
        }
    }
    bool tamam = false;
    const double değer = sayı.toDouble(&tamam); // C-locale conversion
    return tamam ? değer : 0.0;
}

// A whole number of 16 bits, a half going to the even neighbour.
int Tamsayı(QStringView metin) {
    const double yuvarlak = std::nearbyint(Değer(metin));
    if (!(yuvarlak >= std::numeric_limits<qint16>::min() &&
          yuvarlak <= std::numeric_limits<qint16>::max()))
        throw ÇalışmaHatası::Taşma();
    return static_cast<int>(yuvarlak);
}

// Case mapping of one letter: the Turkish dotless and dotted i, everything else by the
// ordinary Unicode rules.
QString Büyük(QStringView harf) {
    if (harf == u"i")
        return QStringLiteral("İ");
    if (harf == u"ı")
        return QStringLiteral("I");
    return harf.toString().toUpper();
}

QString Küçük(QStringView harf) {
    if (harf == u"I")
        return QStringLiteral("ı");
    if (harf == u"İ")
        return QStringLiteral("i");
    return harf.toString().toLower();
}

} // namespace

QString OndalıkAyracıDüzelt(const QString& metin) {
    QString sonuç = metin;
    const qsizetype nokta = sonuç.indexOf(u'.');
    if (nokta >= 0)
        sonuç[nokta] = u',';
    return sonuç;
}

QString İlkHarfleriBüyüt(const QString& metin) {
    qsizetype baş = 0;
    qsizetype son = metin.size();
    while (baş < son && metin[baş] == u' ')
        ++baş;
    while (son > baş && metin[son - 1] == u' ')
        --son;
    const QStringView kırpılmış = QStringView(metin).mid(baş, son - baş);

    QString sonuç;
    sonuç.reserve(kırpılmış.size());
    bool kelimeBaşı = true;
    for (qsizetype i = 0; i < kırpılmış.size();) {
        // One code point at a time, so that letters outside the basic plane stay whole.
        const qsizetype boy = kırpılmış[i].isHighSurrogate() && i + 1 < kırpılmış.size() ? 2 : 1;
        const QStringView harf = kırpılmış.mid(i, boy);
        sonuç += kelimeBaşı ? Büyük(harf) : Küçük(harf);
        kelimeBaşı = harf == u" ";
        i += boy;
    }
    return sonuç;
}

QDate TariheÇevir(const QString& metin) {
    const qsizetype p = metin.indexOf(u'/');
    if (p < 0)
        throw ÇalışmaHatası::TürUyuşmazlığı();
    const int ay = Tamsayı(QStringView(metin).left(p));
    const QStringView kalan = QStringView(metin).mid(p + 1);
    const qsizetype q = kalan.indexOf(u'/');
    if (q < 0)
        throw ÇalışmaHatası::TürUyuşmazlığı();
    const int gün = Tamsayı(kalan.left(q));
    int yıl = Tamsayı(kalan.mid(q + 1));
    if (yıl < 100)
        yıl += 1900;
    // Calendar carry: months past December run into the next years, day 0 is the last day
    // of the previous month.
    return QDate(yıl, 1, 1).addMonths(ay - 1).addDays(gün - 1);
}
