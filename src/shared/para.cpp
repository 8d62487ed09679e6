// Exact money arithmetic on a 64-bit count of ten-thousandths. Every result that does not fit
// raises the overflow error instead of wrapping.
#include "para.h"

#include "calisma_hatasi.h"
#include "sayi_bicimi.h"

#include <cmath>
#include <limits>

namespace {

using Geniş = __int128;
using Genişİşaretsiz = unsigned __int128;

constexpr Geniş EnKüçük = std::numeric_limits<qint64>::min();
constexpr Geniş EnBüyük = std::numeric_limits<qint64>::max();

qint64 Sığdır(Geniş değer) {
    if (değer < EnKüçük || değer > EnBüyük)
        throw ÇalışmaHatası::Taşma();
    return static_cast<qint64>(değer);
}

// n / d rounded to the nearest integer, a tie to the even neighbour; d > 0.
Geniş YuvarlaBöl(Geniş n, Geniş d) {
    const bool eksi = n < 0;
    const Genişİşaretsiz büyüklük = eksi ? -static_cast<Genişİşaretsiz>(n) : n;
    const Genişİşaretsiz bölen = static_cast<Genişİşaretsiz>(d);
    Genişİşaretsiz bölüm = büyüklük / bölen;
    const Genişİşaretsiz kalan = büyüklük % bölen;
    if (2 * kalan > bölen || (2 * kalan == bölen && (bölüm & 1) != 0))
        ++bölüm;
    const Geniş sonuç = static_cast<Geniş>(bölüm);
    return eksi ? -sonuç : sonuç;
}

} // namespace

std::optional<Para> Para::Metinden(QStringView metin) {
    const std::optional<QString> sade = SayıMetniniSadeleştir(metin);
    if (!sade)
        return std::nullopt;
    // "-1234.5678..." : sign, whole digits, optional '.' and decimals.
    QStringView t(*sade);
    const bool eksi = t.startsWith(u'-');
    if (eksi)
        t = t.mid(1);
    const qsizetype nokta = t.indexOf(u'.');
    const QStringView tam = nokta < 0 ? t : t.left(nokta);
    const QStringView kesir = nokta < 0 ? QStringView() : t.mid(nokta + 1);

    Geniş tamDeğer = 0;
    for (QChar c : tam) {
        tamDeğer = tamDeğer * 10 + (c.unicode() - u'0');
        if (tamDeğer > EnBüyük) // far beyond any amount; stop before the wide type could wrap
            throw ÇalışmaHatası::Taşma();
    }
    Geniş onBinde = 0;
    for (qsizetype i = 0; i < 4; ++i)
        onBinde = onBinde * 10 + (i < kesir.size() ? kesir[i].unicode() - u'0' : 0);

    // The digits past the fourth decimal decide the rounding, a tie going to the even side.
    if (kesir.size() > 4) {
        const int ilk = kesir[4].unicode() - u'0';
        bool yukarı = ilk > 5;
        if (ilk == 5) {
            bool sonrasıSıfır = true;
            for (QChar c : kesir.mid(5))
                sonrasıSıfır = sonrasıSıfır && c == u'0';
            yukarı = !sonrasıSıfır || (onBinde & 1) != 0;
        }
        if (yukarı)
            ++onBinde;
    }
    const Geniş toplam = tamDeğer * Ölçek + onBinde;
    return HamDeğerden(Sığdır(eksi ? -toplam : toplam));
}

Para Para::Çiftten(double değer) {
    if (!std::isfinite(değer) || std::fabs(değer) >= 0x1p50) // 2^50 is beyond every amount
        throw ÇalışmaHatası::Taşma();
    if (değer == 0)
        return {};
    // değer = mantis * 2^üs exactly, with a 53-bit whole mantissa.
    int üs = 0;
    const double kesir = std::frexp(değer, &üs);
    const auto mantis = static_cast<qint64>(std::ldexp(kesir, 53));
    üs -= 53;
    const Geniş ölçekli = static_cast<Geniş>(mantis) * Ölçek; // below 2^67
    if (üs >= 0)
        return HamDeğerden(Sığdır(ölçekli << üs)); // |değer| < 2^50 keeps the shift small
    if (üs < -100) // the exact value is far below half a ten-thousandth
        return {};
    return HamDeğerden(Sığdır(YuvarlaBöl(ölçekli, static_cast<Geniş>(1) << -üs)));
}

QString Para::DüzMetin(QChar ayraç) const {
    const bool eksi = d_ < 0;
    const quint64 büyüklük = eksi ? 0 - static_cast<quint64>(d_) : static_cast<quint64>(d_);
    QString metin = QString::number(büyüklük / Ölçek);
    quint64 kesir = büyüklük % Ölçek;
    if (kesir != 0) {
        QString basamaklar = QString::number(kesir).rightJustified(4, u'0');
        while (basamaklar.endsWith(u'0'))
            basamaklar.chop(1);
        metin += ayraç + basamaklar;
    }
    return eksi ? QLatin1Char('-') + metin : metin;
}

Para Para::operator+(Para b) const {
    qint64 sonuç = 0;
    if (__builtin_add_overflow(d_, b.d_, &sonuç))
        throw ÇalışmaHatası::Taşma();
    return HamDeğerden(sonuç);
}

Para Para::operator-(Para b) const {
    qint64 sonuç = 0;
    if (__builtin_sub_overflow(d_, b.d_, &sonuç))
        throw ÇalışmaHatası::Taşma();
    return HamDeğerden(sonuç);
}

Para Para::operator-() const {
    return Para() - *this;
}

Para Para::operator*(Para b) const {
    const Geniş çarpım = static_cast<Geniş>(d_) * b.d_;
    return HamDeğerden(Sığdır(YuvarlaBöl(çarpım, Ölçek)));
}
