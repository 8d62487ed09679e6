// Exact money arithmetic on a 64-bit count of ten-thousandths. Every result that does not fit
// raises the overflow error instead of wrapping.
#include "para.h"

#include "calisma_hatasi.h"
#include "sayi_bicimi.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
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
    // Read in place: the whole digits with their grouping points, the decimals as written.
    const std::optional<BölgeselSayı> s = BölgeselSayıOku(metin);
    if (!s)
        return std::nullopt;

    Geniş tamDeğer = 0;
    for (const QChar c : s->tam) {
        if (c == u'.')
            continue;
        tamDeğer = tamDeğer * 10 + (c.unicode() - u'0');
        if (tamDeğer > EnBüyük) // far beyond any amount; stop before the wide type could wrap
            throw ÇalışmaHatası::Taşma();
    }
    const QStringView kesir = s->kesir;
    Geniş onBinde = 0;
    for (qsizetype i = 0; i < 4; ++i)
        onBinde = onBinde * 10 + (i < kesir.size() ? kesir[i].unicode() - u'0' : 0);

    // The digits past the fourth decimal decide the rounding, a tie going to the even side.
    if (kesir.size() > 4) {
        const int ilk = kesir[4].unicode() - u'0';
        bool yukarı = ilk > 5;
        if (ilk == 5) {
            const QStringView sonrası = kesir.sliced(5);
            const bool sonrasıSıfır =
                std::all_of(sonrası.begin(), sonrası.end(), [](QChar c) { return c == u'0'; });
            yukarı = !sonrasıSıfır || (onBinde & 1) != 0;
        }
        if (yukarı)
            ++onBinde;
    }
    const Geniş toplam = tamDeğer * Ölçek + onBinde;
    return HamDeğerden(Sığdır(s->eksi ? -toplam : toplam));
}

Para Para::Çiftten(double değer) {
    if (!std::isfinite(değer) || std::fabs(değer) >= 0x1p50) // 2^50 is beyond every amount
        throw ÇalışmaHatası::Taşma();
    // değer = ±mantis × 2^üs exactly, read from the bits of the double.
    const auto bitler = std::bit_cast<quint64>(değer);
    const bool eksi = (bitler >> 63) != 0;
    const int üsAlanı = static_cast<int>((bitler >> 52) & 0x7ff);
    quint64 mantis = bitler & ((quint64(1) << 52) - 1);
    if (üsAlanı == 0) // zero or subnormal: far below half a ten-thousandth
        return {};
    mantis |= quint64(1) << 52;
    const int üs = üsAlanı - 1075;
    const Genişİşaretsiz ölçekli = static_cast<Genişİşaretsiz>(mantis) * Ölçek; // below 2^67
    Genişİşaretsiz bölüm = 0;
    if (üs >= 0) {
        bölüm = ölçekli << üs; // |değer| < 2^50 keeps the shift small
    } else if (üs >= -100) {   // below that the exact value is far under half a ten-thousandth
        // ölçekli / 2^-üs rounded to the nearest integer, a tie to the even neighbour.
        const int kayma = -üs;
        bölüm = ölçekli >> kayma;
        const Genişİşaretsiz kalan = ölçekli & ((Genişİşaretsiz(1) << kayma) - 1);
        const Genişİşaretsiz yarım = Genişİşaretsiz(1) << (kayma - 1);
        if (kalan > yarım || (kalan == yarım && (bölüm & 1) != 0))
            ++bölüm;
    }
    const Geniş sonuç = static_cast<Geniş>(bölüm);
    return HamDeğerden(Sığdır(eksi ? -sonuç : sonuç));
}

QString Para::DüzMetin(QChar ayraç) const {
    const bool eksi = d_ < 0;
    const quint64 büyüklük = eksi ? 0 - static_cast<quint64>(d_) : static_cast<quint64>(d_);
    // Written from the right: up to four decimals without trailing zeros, 15 whole digits.
    char16_t tampon[32];
    char16_t* const son = tampon + std::size(tampon);
    char16_t* p = son;
    quint64 kesir = büyüklük % Ölçek;
    if (kesir != 0) {
        int basamak = 4;
        while (kesir % 10 == 0) {
            kesir /= 10;
            --basamak;
        }
        for (; basamak > 0; --basamak) {
            *--p = static_cast<char16_t>(u'0' + kesir % 10);
            kesir /= 10;
        }
        *--p = ayraç.unicode();
    }
    quint64 tam = büyüklük / Ölçek;
    do {
        *--p = static_cast<char16_t>(u'0' + tam % 10);
        tam /= 10;
    } while (tam != 0);
    if (eksi)
        *--p = u'-';
    return QString(reinterpret_cast<const QChar*>(p), son - p);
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
