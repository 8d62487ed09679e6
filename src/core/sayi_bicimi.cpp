// The Turkish number format, independent of the machine's locale: every conversion works on
// decimal digit strings, so what is shown is the rounding of the decimal a person sees.
//
// These routines run for every row of a product's material list, so they work in char
// buffers on the stack and build each resulting QString once, from ASCII (every character
// they write is a digit, '.', ',' or '-').
#include "sayi_bicimi.h"

#include "bolgesel_sayi_okuma.h"

#include <QVarLengthArray>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace {

// Room on the stack for the digits of every double written out (309 whole digits at most,
// with their grouping points) and of any ordinary text; longer texts go to the heap.
using Tampon = QVarLengthArray<char, 448>;

template <typename C> constexpr bool Rakam(C c) {
    return c >= C('0') && c <= C('9');
}

template <typename C> bool HepRakam(const C* p, qsizetype n) {
    return std::all_of(p, p + n, [](C c) { return Rakam(c); });
}

bool HepRakam(QStringView metin) {
    return HepRakam(metin.utf16(), metin.size());
}

QString Metne(const char* p, qsizetype n, QStringView ek = {}) {
    if (ek.isEmpty())
        return QString::fromLatin1(p, n);
    QString sonuç(n + ek.size(), Qt::Uninitialized);
    char16_t* hedef = reinterpret_cast<char16_t*>(sonuç.data());
    for (qsizetype i = 0; i < n; ++i)
        hedef[i] = static_cast<unsigned char>(p[i]);
    std::memcpy(hedef + n, ek.utf16(), static_cast<size_t>(ek.size()) * sizeof(char16_t));
    return sonuç;
}

// 10^0 to 10^15, one for every number of decimals shown.
constexpr quint64 OnunKuvveti[] = {1,
                                   10,
                                   100,
                                   1000,
                                   10000,
                                   100000,
                                   1000000,
                                   10000000,
                                   100000000,
                                   1000000000,
                                   10000000000,
                                   100000000000,
                                   1000000000000,
                                   10000000000000,
                                   100000000000000,
                                   1000000000000000};

// ±tam,kesir in the Turkish form with n decimals (0..15), of which `kesir` holds the first
// `kesirBasamak` and the rest are zeros. Written from the right, ending just before `son`
// (room for 43 characters); returns where the text begins. A zero shows without its sign.
char* TamVeKesirYaz(bool eksi, quint64 tam, quint64 kesir, int kesirBasamak, int n, char* son) {
    char* p = son;
    const bool sıfır = tam == 0 && kesir == 0;
    for (int i = kesirBasamak; i < n; ++i)
        *--p = '0';
    for (int i = 0; i < kesirBasamak; ++i) {
        *--p = static_cast<char>('0' + kesir % 10);
        kesir /= 10;
    }
    if (n > 0)
        *--p = ',';
    int basamak = 0;
    do {
        if (basamak > 0 && basamak % 3 == 0)
            *--p = '.';
        *--p = static_cast<char>('0' + tam % 10);
        tam /= 10;
        ++basamak;
    } while (tam != 0);
    if (eksi && !sıfır)
        *--p = '-';
    return p;
}

// A double rounded to n decimals straight from its binary value, which gives what rounding
// its shortest decimal gives whenever the value lies farther than half a unit in its last
// place from every rounding midpoint: the shortest decimal is within that half unit, so on
// the same side. Returns nullptr, writing nothing, when the value is that close to a
// midpoint (1.005, 2.5 with no decimals) or outside the range handled here; the decimal
// digits decide then.
char* ÇiftiDoğrudanYaz(double değer, int n, char* son) {
    using Geniş = unsigned __int128;
    const auto bitler = std::bit_cast<quint64>(değer);
    const int üsAlanı = static_cast<int>((bitler >> 52) & 0x7ff);
    const int kayma = 1075 - üsAlanı;             // |değer| = mantis / 2^kayma
    if (üsAlanı == 0 || kayma < 1 || kayma > 120) // zero, subnormal, |değer| ≥ 2^52 or tiny
        return nullptr;
    const quint64 mantis = (bitler & ((quint64(1) << 52) - 1)) | (quint64(1) << 52);
    quint64 tam = kayma < 64 ? mantis >> kayma : 0;
    const quint64 kesirBitleri = kayma < 64 ? mantis & ((quint64(1) << kayma) - 1) : mantis;
    // The decimals times 10^n: `kesir` whole, `kalan` / 2^kayma left over.
    const Geniş ölçekli = static_cast<Geniş>(kesirBitleri) * OnunKuvveti[n];
    quint64 kesir = static_cast<quint64>(ölçekli >> kayma);
    const Geniş kalan = ölçekli & ((Geniş(1) << kayma) - 1);
    const Geniş yarım = Geniş(1) << (kayma - 1);
    // Half a unit in the last place is 2^-kayma / 2; the midpoint lies |kalan - yarım| /
    // (2^kayma × 10^n) away.
    const Geniş uzaklık = kalan >= yarım ? kalan - yarım : yarım - kalan;
    if (2 * uzaklık <= OnunKuvveti[n])
        return nullptr;
    if (kalan > yarım && ++kesir == OnunKuvveti[n]) {
        kesir = 0;
        ++tam;
    }
    return TamVeKesirYaz((bitler >> 63) != 0, tam, kesir, n, n, son);
}

// ±tam,kesir rounded half away from zero to n decimals (0..15), in the Turkish form, into
// `yazı`. `tam` holds the whole digits (leading zeros allowed, may be empty), `kesir` the
// decimal digits; only the first n + 1 of those count.
template <typename C>
void Biçimle(bool eksi, const C* tam, qsizetype tamBoyu, const C* kesir, qsizetype kesirBoyu, int n,
             Tampon& yazı) {
    while (tamBoyu > 0 && *tam == C('0')) {
        ++tam;
        --tamBoyu;
    }
    // The digits kept, one place spare in front for a carry out of the first digit.
    Tampon basamaklar(tamBoyu + n + 1);
    char* const b = basamaklar.data() + 1;
    for (qsizetype i = 0; i < tamBoyu; ++i)
        b[i] = static_cast<char>(tam[i]);
    for (qsizetype i = 0; i < n; ++i)
        b[tamBoyu + i] = i < kesirBoyu ? static_cast<char>(kesir[i]) : '0';
    char* baş = b;
    char* const son = b + tamBoyu + n;
    if (kesirBoyu > n && kesir[n] >= C('5')) {
        char* p = son;
        while (p > b && p[-1] == '9')
            *--p = '0';
        if (p > b)
            ++p[-1];
        else
            *--baş = '1';
    }
    const qsizetype tamBasamak = (son - baş) - n; // no leading zero; 0 when the whole is 0
    const bool sıfır = std::all_of(baş, son, [](char c) { return c == '0'; });
    const bool işaret = eksi && !sıfır;

    const qsizetype gösterilen = tamBasamak == 0 ? 1 : tamBasamak;
    yazı.resize(işaret + gösterilen + (gösterilen - 1) / 3 + (n > 0 ? n + 1 : 0));
    char* p = yazı.data();
    if (işaret)
        *p++ = '-';
    if (tamBasamak == 0)
        *p++ = '0';
    for (qsizetype i = 0; i < tamBasamak; ++i) {
        if (i > 0 && (tamBasamak - i) % 3 == 0)
            *p++ = '.';
        *p++ = baş[i];
    }
    if (n > 0) {
        *p++ = ',';
        std::memcpy(p, son - n, static_cast<size_t>(n));
    }
}

// A finite double in the Turkish form into `yazı`.
void ÇiftiBiçimle(double değer, int n, Tampon& yazı) {
    // The shortest digits that read back as the same double ("1.005e+00", "1e+300"), then
    // written out positionally, so that huge and tiny values keep exactly those digits.
    char bilimsel[40];
    const auto [bilimselSon, hata] =
        std::to_chars(bilimsel, bilimsel + sizeof bilimsel, değer, std::chars_format::scientific);
    if (hata != std::errc()) { // cannot happen with room for 17 digits and the exponent
        yazı.clear();
        return;
    }
    const char* p = bilimsel;
    const bool eksi = *p == '-';
    if (eksi)
        ++p;
    char rakamlar[24];
    int rakamSayısı = 0;
    for (; p < bilimselSon && *p != 'e'; ++p) {
        if (*p != '.')
            rakamlar[rakamSayısı++] = *p;
    }
    int üs = 0;
    bool üsEksi = false;
    if (p < bilimselSon) {
        ++p; // 'e'
        if (p < bilimselSon && (*p == '+' || *p == '-'))
            üsEksi = *p++ == '-';
        for (; p < bilimselSon; ++p)
            üs = üs * 10 + (*p - '0');
    }
    // The decimal point stands after the first digit, moved by the exponent.
    const int nokta = 1 + (üsEksi ? -üs : üs);
    if (nokta <= 0) {
        // 0,000ddd: only the first n + 1 decimals can matter.
        char kesir[16];
        const int boy = n + 1;
        int k = 0;
        for (; k < boy && k < -nokta; ++k)
            kesir[k] = '0';
        for (int i = 0; k < boy && i < rakamSayısı; ++i)
            kesir[k++] = rakamlar[i];
        Biçimle<char>(eksi, nullptr, 0, kesir, k, n, yazı);
    } else if (nokta >= rakamSayısı) {
        char tam[320]; // 309 digits at most
        std::memcpy(tam, rakamlar, static_cast<size_t>(rakamSayısı));
        std::memset(tam + rakamSayısı, '0', static_cast<size_t>(nokta - rakamSayısı));
        Biçimle<char>(eksi, tam, nokta, nullptr, 0, n, yazı);
    } else {
        Biçimle<char>(eksi, rakamlar, nokta, rakamlar + nokta, rakamSayısı - nokta, n, yazı);
    }
}

// A plain decimal: sign, digits, one optional '.' or ',' and digits, no grouping.
std::optional<BölgeselSayı> DüzOku(QStringView t) {
    BölgeselSayı s;
    if (!t.isEmpty() && (t[0] == u'+' || t[0] == u'-')) {
        s.eksi = t[0] == u'-';
        t = t.sliced(1);
    }
    qsizetype ayraç = t.indexOf(u'.');
    if (ayraç < 0)
        ayraç = t.indexOf(u',');
    s.tam = ayraç < 0 ? t : t.first(ayraç);
    s.kesir = ayraç < 0 ? QStringView() : t.sliced(ayraç + 1);
    if (!HepRakam(s.tam) || !HepRakam(s.kesir) || (s.tam.isEmpty() && s.kesir.isEmpty()))
        return std::nullopt;
    return s;
}

// The plain form of a number read: the sign unless it is zero, the whole digits without
// grouping and leading zeros ("0" when there are none), '.' and the decimals as written.
void Sadeleştir(const BölgeselSayı& s, Tampon& yazı) {
    const char16_t* tam = s.tam.utf16();
    const qsizetype tamBoyu = s.tam.size();
    qsizetype ilk = 0; // the first whole digit other than zero
    while (ilk < tamBoyu && (tam[ilk] == u'0' || tam[ilk] == u'.'))
        ++ilk;
    qsizetype tamBasamak = 0;
    for (qsizetype i = ilk; i < tamBoyu; ++i)
        tamBasamak += tam[i] != u'.';
    const bool sıfır = tamBasamak == 0 && std::all_of(s.kesir.begin(), s.kesir.end(),
                                                      [](QChar c) { return c == u'0'; });
    const bool işaret = s.eksi && !sıfır;
    const qsizetype kesirBoyu = s.kesir.size();

    yazı.resize(işaret + std::max<qsizetype>(tamBasamak, 1) + (kesirBoyu > 0 ? kesirBoyu + 1 : 0));
    char* p = yazı.data();
    if (işaret)
        *p++ = '-';
    if (tamBasamak == 0)
        *p++ = '0';
    for (qsizetype i = ilk; i < tamBoyu; ++i) {
        if (tam[i] != u'.')
            *p++ = static_cast<char>(tam[i]);
    }
    if (kesirBoyu > 0) {
        *p++ = '.';
        const char16_t* kesir = s.kesir.utf16();
        for (qsizetype i = 0; i < kesirBoyu; ++i)
            *p++ = static_cast<char>(kesir[i]);
    }
}

} // namespace

std::optional<BölgeselSayı> BölgeselSayıOku(QStringView metin) {
    // The reading the driver applies too (bolgesel_sayi_okuma.h), on the UTF-16 text.
    const char16_t* m = metin.utf16();
    const auto p = BölgeselSayıOkuma::Oku(m, static_cast<std::size_t>(metin.size()));
    if (!p)
        return std::nullopt;
    BölgeselSayı s;
    s.eksi = p->eksi;
    s.tam = QStringView(m + p->tamBaşı, m + p->tamSonu);
    s.kesir = QStringView(m + p->kesirBaşı, m + p->kesirSonu);
    return s;
}

QString SayıBiçimle(double değer, int n) {
    return SayıBiçimle(değer, n, QStringView());
}

QString SayıBiçimle(double değer, int n, QStringView ek) {
    if (!std::isfinite(değer)) // no number to show
        return ek.toString();
    n = std::clamp(n, 0, 15);
    char kısa[48];
    char* const son = kısa + sizeof kısa;
    if (const char* baş = ÇiftiDoğrudanYaz(değer, n, son))
        return Metne(baş, son - baş, ek);
    Tampon yazı;
    ÇiftiBiçimle(değer, n, yazı);
    return Metne(yazı.data(), yazı.size(), ek);
}

QString SayıBiçimle(const Para& değer, int n) {
    n = std::clamp(n, 0, 15);
    const qint64 ham = değer.HamDeğer();
    const bool eksi = ham < 0;
    const quint64 büyüklük = eksi ? 0 - static_cast<quint64>(ham) : static_cast<quint64>(ham);
    // The whole part and `kesirBasamak` decimals, rounded half away from zero when n < 4.
    quint64 tam = büyüklük / Para::Ölçek;
    quint64 kesir = büyüklük % Para::Ölçek;
    int kesirBasamak = 4;
    if (n < 4) {
        quint64 bölen = 1;
        for (int i = n; i < 4; ++i)
            bölen *= 10;
        quint64 bölüm = büyüklük / bölen;
        if (2 * (büyüklük % bölen) >= bölen)
            ++bölüm;
        const quint64 ölçek = static_cast<quint64>(Para::Ölçek) / bölen; // 10^n
        tam = bölüm / ölçek;
        kesir = bölüm % ölçek;
        kesirBasamak = n;
    }
    char tampon[48];
    char* const son = tampon + sizeof tampon;
    const char* const baş = TamVeKesirYaz(eksi, tam, kesir, kesirBasamak, n, son);
    return Metne(baş, son - baş);
}

std::optional<QString> OndalıkMetniBiçimle(QStringView ondalık, int n) {
    const std::optional<BölgeselSayı> s = DüzOku(ondalık);
    if (!s)
        return std::nullopt;
    Tampon yazı;
    Biçimle(s->eksi, s->tam.utf16(), s->tam.size(), s->kesir.utf16(), s->kesir.size(),
            std::clamp(n, 0, 15), yazı);
    return Metne(yazı.data(), yazı.size());
}

bool SayıMı(QStringView metin) {
    return BölgeselSayıOku(metin).has_value();
}

std::optional<QString> SayıMetniniSadeleştir(QStringView metin) {
    const std::optional<BölgeselSayı> s = BölgeselSayıOku(metin);
    if (!s)
        return std::nullopt;
    Tampon sade;
    Sadeleştir(*s, sade);
    return Metne(sade.data(), sade.size());
}

std::optional<double> SayıOku(QStringView metin) {
    const std::optional<BölgeselSayı> s = BölgeselSayıOku(metin);
    if (!s)
        return std::nullopt;
    // Up to 15 significant digits and 22 decimals: the digits as a whole number and the power
    // of ten are both exact doubles, so their quotient is the correctly rounded value, the
    // same that reading the text gives.
    quint64 rakamlar = 0;
    int anlamlı = 0;
    for (const QChar c : s->tam) {
        if (c != u'.') {
            rakamlar = rakamlar * 10 + (c.unicode() - u'0');
            anlamlı += rakamlar != 0;
            if (anlamlı > 15)
                break;
        }
    }
    for (const QChar c : s->kesir) {
        rakamlar = rakamlar * 10 + (c.unicode() - u'0');
        anlamlı += rakamlar != 0;
        if (anlamlı > 15)
            break;
    }
    if (anlamlı <= 15 && s->kesir.size() <= 22) {
        static constexpr double Kuvvet[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const double değer = static_cast<double>(rakamlar) / Kuvvet[s->kesir.size()];
        return s->eksi && rakamlar != 0 ? -değer : değer;
    }
    Tampon sade;
    Sadeleştir(*s, sade);
    const char* const baş = sade.data();
    const char* const son = baş + sade.size();
    double değer = 0;
    const auto [okunanSon, hata] = std::from_chars(baş, son, değer, std::chars_format::fixed);
    if (hata == std::errc::result_out_of_range) {
        // Too large for a double gives infinity, too small gives zero, each with its sign.
        const bool eksi = *baş == '-';
        const char* tam = baş + eksi;
        const bool büyük = !(son - tam >= 1 && tam[0] == '0' && (son - tam == 1 || tam[1] == '.'));
        değer = büyük ? std::numeric_limits<double>::infinity() : 0.0;
        return eksi ? -değer : değer;
    }
    if (hata != std::errc() || okunanSon != son)
        return std::nullopt;
    return değer;
}
