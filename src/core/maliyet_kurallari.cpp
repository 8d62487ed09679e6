// The cost rules: every figure is read back from the texts the boxes show and computed with
// the same rounding steps each time, so that the same texts always give the same digits.
#include "maliyet_kurallari.h"

#include "calisma_hatasi.h"
#include "sayi_bicimi.h"

#include <QVarLengthArray>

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

} // namespace

SatırSonucu SatırHesapla(const QString& miktarMetni, const QString& fiyatMetni, int n) {
    SatırSonucu satır;

    // "2,5 Kilogram": the number before the first space, the unit after the last one. A text
    // without a space is all number and has no unit.
    const QStringView miktarGörünümü(miktarMetni);
    const qsizetype ilkBoşluk = Bul(miktarGörünümü, u' ');
    const QStringView sayıKısmı = ilkBoşluk < 0 ? miktarGörünümü : miktarGörünümü.first(ilkBoşluk);
    const QStringView kalan = ilkBoşluk < 0 ? QStringView() : miktarGörünümü.sliced(ilkBoşluk);
    const std::optional<double> miktar = SayıOku(sayıKısmı);
    if (!miktar)
        throw ÇalışmaHatası::TürUyuşmazlığı();
    if (!std::isfinite(*miktar))
        throw ÇalışmaHatası::Taşma();
    satır.miktar = *miktar;
    satır.miktarSütunu = SayıBiçimle(satır.miktar, n, kalan);
    const qsizetype sonBoşluk = SondanBul(miktarGörünümü, u' ');
    satır.birim = sonBoşluk < 0 ? QString() : miktarGörünümü.sliced(sonBoşluk + 1).toString();

    // The database may hand the price back with a decimal point.
    const std::optional<Para> fiyat = FiyatOku(fiyatMetni);
    if (!fiyat)
        throw ÇalışmaHatası::TürUyuşmazlığı();
    satır.fiyat = *fiyat;
    satır.fiyatSütunu = SayıBiçimle(satır.fiyat, n);

    satır.tutar = Para::Çiftten(satır.fiyat.Çift() * satır.miktar);
    satır.tutarSütunu = SayıBiçimle(satır.tutar, n);
    return satır;
}

Para YüzdeTutarı(Para yüzde, Para malzemeToplamı) {
    const Para çarpım = yüzde * malzemeToplamı;
    return Para::Çiftten(çarpım.Çift() / 100);
}

std::optional<Para> ToplamMaliyet(const QString& malzemeToplamı,
                                  const std::array<QString, 4>& yüzdeler) {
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
