// The cost rules: every figure is read back from the texts the boxes show and computed with
// the same rounding steps each time, so that the same texts always give the same digits.
#include "maliyet_kurallari.h"

#include "calisma_hatasi.h"
#include "sayi_bicimi.h"

#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace MaliyetKuralları {

namespace {

// A percentage box: empty or a lone "," counts 0, so does a text that does not read (a lone
// "-" in the other-costs box). Throws Taşma for a number beyond the range of money.
Para YüzdeOku(const QString& metin) {
    if (metin.isEmpty() || metin == QLatin1String(","))
        return {};
    return Para::Metinden(metin).value_or(Para());
}

// indexOf and lastIndexOf for the few characters of a list cell, without a library call.
qsizetype Bul(QStringView metin, char16_t aranan) {
    const char16_t* const baş = metin.utf16();
    for (qsizetype i = 0; i < metin.size(); ++i) {
        if (baş[i] == aranan)
            return i;
    }
    return -1;
}

qsizetype SondanBul(QStringView metin, char16_t aranan) {
    const char16_t* const baş = metin.utf16();
    for (qsizetype i = metin.size() - 1; i >= 0; --i) {
        if (baş[i] == aranan)
            return i;
    }
    return -1;
}

// A price as the database hands it back, its first "." taken as the decimal comma (what
// OndalıkAyracıDüzelt does), read as Para without copying the text into a new QString.
std::optional<Para> FiyatOku(QStringView metin) {
    const qsizetype nokta = Bul(metin, u'.');
    if (nokta < 0)
        return Para::Metinden(metin);
    QVarLengthArray<char16_t, 64> düzeltilmiş(metin.utf16(), metin.utf16() + metin.size());
    düzeltilmiş[nokta] = u',';
    return Para::Metinden(QStringView(düzeltilmiş.data(), düzeltilmiş.size()));
}

std::optional<double> Sonlu(double değer) {
    if (!std::isfinite(değer))
        return std::nullopt;
    return değer;
}

// q, p and a of a row from the number part of its quantity text and its price text, in the
// order the row is worked out: a quantity that does not read is error 13 before anything
// about the price is known.
// A number in the plainest form, as bytes: an optional "-", digits, and optionally one
// separator and digits, at least one and at most 18 digits in all. The separator is "," or,
// for a price (its first "." read as ","), "." as well.
struct DüzSayı {
    bool eksi = false;
    quint64 rakamlar = 0; // every digit, the decimals included
    int anlamlı = 0;      // digits from the first one other than 0
    int tamBasamağı = 0;  // whole digits after the leading zeros
    int kesirBasamağı = 0;
};
std::optional<DüzSayı> DüzSayıOku(QByteArrayView metin, bool fiyat) {
    const char* p = metin.data();
    const char* const son = p + metin.size();
    DüzSayı s;
    if (p < son && *p == '-') {
        s.eksi = true;
        ++p;
    }
    const char* ayraç = nullptr;
    const char* ilk = nullptr; // the first digit other than 0
    int basamak = 0;
    for (; p < son; ++p) {
        const unsigned rakam = static_cast<unsigned char>(*p) - unsigned('0');
        if (rakam < 10) {
            if (!ilk && rakam != 0)
                ilk = p;
            // Past 18 digits the whole number could wrap: left to the general reading.
            if (++basamak > 18)
                return std::nullopt;
            s.rakamlar = s.rakamlar * 10 + rakam;
        } else if (!ayraç && (*p == ',' || (fiyat && *p == '.'))) {
            ayraç = p;
        } else {
            return std::nullopt;
        }
    }
    if (basamak == 0)
        return std::nullopt;
    if (ayraç)
        s.kesirBasamağı = static_cast<int>(son - ayraç - 1);
    if (ilk) {
        s.anlamlı = static_cast<int>(son - ilk) - (ayraç && ayraç > ilk ? 1 : 0);
        s.tamBasamağı =
            ayraç ? std::max(0, static_cast<int>(ayraç - ilk)) : static_cast<int>(son - ilk);
    }
    return s;
}

// The length of the clean UTF-8 character of two to four bytes at `p` (`kalan` bytes on), 0
// when there is none: a malformed, overlong or surrogate form, or one beyond Unicode; also a
// noncharacter, so that nothing depends on how a decoder treats one. Texts of clean
// characters are equal exactly when their decoded texts are, and a part cut at a space
// decodes as that part of the whole.
qsizetype TemizKarakter(const unsigned char* p, qsizetype kalan) {
    const unsigned c = p[0];
    int boy = 0;
    char32_t kod = 0, enAz = 0;
    if ((c & 0xE0) == 0xC0) {
        boy = 2, kod = c & 0x1F, enAz = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        boy = 3, kod = c & 0x0F, enAz = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        boy = 4, kod = c & 0x07, enAz = 0x10000;
    } else {
        return 0;
    }
    if (kalan < boy)
        return 0;
    for (int i = 1; i < boy; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        kod = (kod << 6) | (p[i] & 0x3F);
    }
    if (kod < enAz || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF) ||
        (kod >= 0xFDD0 && kod <= 0xFDEF) || (kod & 0xFFFE) == 0xFFFE)
        return 0;
    return boy;
}

// `fiyatDüzeltildi`: the price's first "." has already been turned into ",".
SatırSayıları SayılarıHesapla(QStringView sayıKısmı, QStringView fiyatMetni,
                              bool fiyatDüzeltildi = false) {
    SatırSayıları s;
    const std::optional<double> miktar = SayıOku(sayıKısmı);
    if (!miktar)
        throw ÇalışmaHatası::TürUyuşmazlığı();
    if (!std::isfinite(*miktar))
        throw ÇalışmaHatası::Taşma();
    s.miktar = *miktar;
    // The database may hand the price back with a decimal point.
    const std::optional<Para> fiyat =
        fiyatDüzeltildi ? Para::Metinden(fiyatMetni) : FiyatOku(fiyatMetni);
    if (!fiyat)
        throw ÇalışmaHatası::TürUyuşmazlığı();
    s.fiyat = *fiyat;
    s.tutar = Para::Çiftten(s.fiyat.Çift() * s.miktar);
    return s;
}

// ASCII bytes as the UTF-16 text they are, in `hedef`, the first "." turned into "," when
// `nokta` asks for it (what FiyatOku does); false for a byte beyond ASCII.
bool Genişlet(QByteArrayView baytlar, QVarLengthArray<char16_t, 64>& hedef, bool nokta = false) {
    hedef.resize(baytlar.size());
    for (qsizetype i = 0; i < baytlar.size(); ++i) {
        const auto c = static_cast<unsigned char>(baytlar[i]);
        if (c >= 0x80)
            return false;
        hedef[i] = c;
        if (nokta && c == '.') {
            hedef[i] = u',';
            nokta = false;
        }
    }
    return true;
}

} // namespace

SatırSonucu SatırHesapla(const QString& miktarMetni, const QString& fiyatMetni, int n) {
    SatırSonucu satır;

    // "2,5 Kilogram": the number before the first space, the unit after the last one. A text
    // without a space is all number and has no unit.
    const QStringView miktarGörünümü(miktarMetni);
    const qsizetype ilkBoşluk = Bul(miktarGörünümü, u' ');
    const QStringView sayıKısmı = ilkBoşluk < 0 ? miktarGörünümü : miktarGörünümü.first(ilkBoşluk);
    const QStringView kalan = ilkBoşluk < 0 ? QStringView() : miktarGörünümü.sliced(ilkBoşluk);
    const SatırSayıları sayılar = SayılarıHesapla(sayıKısmı, fiyatMetni);
    satır.miktar = sayılar.miktar;
    satır.miktarSütunu = SayıBiçimle(satır.miktar, n, kalan);
    const qsizetype sonBoşluk = SondanBul(miktarGörünümü, u' ');
    satır.birim = sonBoşluk < 0 ? QString() : miktarGörünümü.sliced(sonBoşluk + 1).toString();
    satır.fiyat = sayılar.fiyat;
    satır.fiyatSütunu = SayıBiçimle(satır.fiyat, n);
    satır.tutar = sayılar.tutar;
    satır.tutarSütunu = SayıBiçimle(satır.tutar, n);
    return satır;
}

std::optional<SatırSayıları> SatırSayılarıOku(QByteArrayView miktarMetni,
                                              QByteArrayView fiyatMetni) {
    // One pass over the quantity: its spaces, and whether it is clean UTF-8.
    qsizetype ilkBoşluk = -1, sonBoşluk = -1;
    const auto* const m = reinterpret_cast<const unsigned char*>(miktarMetni.data());
    for (qsizetype i = 0; i < miktarMetni.size();) {
        if (m[i] < 0x80) {
            if (m[i] == ' ') {
                if (ilkBoşluk < 0)
                    ilkBoşluk = i;
                sonBoşluk = i;
            }
            ++i;
        } else if (const qsizetype boy = TemizKarakter(m + i, miktarMetni.size() - i)) {
            i += boy;
        } else {
            return std::nullopt;
        }
    }
    const QByteArrayView sayıBaytları = ilkBoşluk < 0 ? miktarMetni : miktarMetni.first(ilkBoşluk);

    SatırSayıları s;
    const std::optional<DüzSayı> miktar = DüzSayıOku(sayıBaytları, false);
    const std::optional<DüzSayı> fiyat = DüzSayıOku(fiyatMetni, true);
    if (miktar && fiyat && miktar->anlamlı <= 15 && miktar->kesirBasamağı <= 22 &&
        fiyat->tamBasamağı <= 14 && fiyat->kesirBasamağı <= 4) {
        // The plain forms: what SayıOku and Para::Metinden give, without their general reading.
        double bölen = 1;
        for (int i = 0; i < miktar->kesirBasamağı; ++i)
            bölen *= 10; // exact up to 10^22
        const double q = static_cast<double>(miktar->rakamlar) / bölen;
        s.miktar = miktar->eksi && miktar->rakamlar != 0 ? -q : q;
        qint64 onBinde = static_cast<qint64>(fiyat->rakamlar);
        for (int i = fiyat->kesirBasamağı; i < 4; ++i)
            onBinde *= 10;
        s.fiyat = Para::HamDeğerden(fiyat->eksi ? -onBinde : onBinde);
        s.tutar = Para::Çiftten(s.fiyat.Çift() * s.miktar);
    } else {
        QVarLengthArray<char16_t, 64> sayıKısmı, fiyatKısmı;
        if (!Genişlet(sayıBaytları, sayıKısmı) || !Genişlet(fiyatMetni, fiyatKısmı, true))
            return std::nullopt;
        s = SayılarıHesapla(QStringView(sayıKısmı.data(), sayıKısmı.size()),
                            QStringView(fiyatKısmı.data(), fiyatKısmı.size()), true);
    }
    s.ilkBoşluk = ilkBoşluk;
    s.sonBoşluk = sonBoşluk;
    return s;
}

Para YüzdeTutarı(Para yüzde, Para malzemeToplamı) {
    const Para çarpım = yüzde * malzemeToplamı;
    return Para::Çiftten(çarpım.Çift() / 100);
}

std::optional<Para> SatırTutarı(QStringView miktarMetni, QStringView fiyatMetni, bool* taştı) {
    if (taştı)
        *taştı = false;
    const qsizetype ilkBoşluk = Bul(miktarMetni, u' ');
    try {
        return SayılarıHesapla(ilkBoşluk < 0 ? miktarMetni : miktarMetni.first(ilkBoşluk),
                               fiyatMetni)
            .tutar;
    } catch (const ÇalışmaHatası& hata) {
        if (taştı)
            *taştı = hata.numara() == ÇalışmaHatası::Taşma().numara();
        return std::nullopt;
    }
}

std::optional<Para> SatırTutarı(QByteArrayView miktarMetni, QByteArrayView fiyatMetni,
                                bool* taştı) {
    if (taştı)
        *taştı = false;
    try {
        if (const std::optional<SatırSayıları> s = SatırSayılarıOku(miktarMetni, fiyatMetni))
            return s->tutar;
    } catch (const ÇalışmaHatası& hata) {
        if (taştı)
            *taştı = hata.numara() == ÇalışmaHatası::Taşma().numara();
        return std::nullopt;
    }
    return SatırTutarı(QString::fromUtf8(miktarMetni), QString::fromUtf8(fiyatMetni), taştı);
}

std::optional<QString> SaklananFiyatMetni(const QString& fiyat) {
    const std::optional<double> değer = SayıOku(fiyat);
    if (!değer || !std::isfinite(*değer))
        return std::nullopt;
    // The driver writes a stored number in its shortest digits that read back as the same
    // double, never in exponent form.
    return QString::number(*değer == 0 ? 0.0 : *değer, 'f', QLocale::FloatingPointShortest);
}

std::optional<Para> ToplamMaliyet(const QString& malzemeToplamı,
                                  const std::array<QString, 4>& yüzdeler, bool* taştı) {
    if (taştı)
        *taştı = false;
    try {
        const std::optional<Para> m = Para::Metinden(malzemeToplamı);
        if (!m)
            return std::nullopt;
        // A total that cannot be represented is not shown at all: a step that overflowed must
        // not silently count 0 in a figure that looks valid.
        Para toplam = *m;
        for (const QString& yüzde : yüzdeler)
            toplam += YüzdeTutarı(YüzdeOku(yüzde), *m);
        return toplam;
    } catch (const ÇalışmaHatası&) { // only Taşma can arise here
        if (taştı)
            *taştı = true;
        return std::nullopt;
    }
}

std::optional<double> BirimMaliyet(const QString& toplamMaliyet, double toplamMiktar) {
    if (!(toplamMiktar > 0))
        return std::nullopt;
    try {
        const std::optional<Para> t = Para::Metinden(toplamMaliyet);
        if (!t)
            return std::nullopt;
        return Sonlu(t->Çift() / toplamMiktar);
    } catch (const ÇalışmaHatası&) {
        return std::nullopt; // a total beyond the range of money has no unit cost
    }
}

std::optional<double> FireliMiktar(const QString& toplamMiktarMetni, const QString& fireOranı) {
    const std::optional<double> q = SayıOku(toplamMiktarMetni);
    const std::optional<double> r = SayıOku(fireOranı);
    if (!q || !r)
        return std::nullopt;
    return Sonlu(*q - *r * (*q / 100));
}

std::optional<double> FireliBirimMaliyet(const QString& malzemeToplamı,
                                         const QString& fireliMiktarMetni) {
    const std::optional<double> m = SayıOku(malzemeToplamı);
    const std::optional<double> fq = SayıOku(fireliMiktarMetni);
    if (!m || !fq || *fq == 0)
        return std::nullopt;
    return Sonlu(*m / *fq);
}

std::optional<double> MiktarGösterTutarı(const QString& malzemeToplamı, const QString& yüzde) {
    try {
        const std::optional<Para> m = Para::Metinden(malzemeToplamı);
        const std::optional<double> p = SayıOku(yüzde);
        if (!m || !p)
            return std::nullopt;
        return Sonlu(m->Çift() * *p / 100);
    } catch (const ÇalışmaHatası&) {
        return std::nullopt;
    }
}

} // namespace MaliyetKuralları
