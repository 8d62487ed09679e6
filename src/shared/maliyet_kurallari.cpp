// The cost rules: every figure is read back from the texts the boxes show and computed with
// the same rounding steps each time, so that the same texts always give the same digits.
#include "maliyet_kurallari.h"

#include "calisma_hatasi.h"
#include "metin_yordamlari.h"
#include "sayi_bicimi.h"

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
    const qsizetype ilkBoşluk = miktarMetni.indexOf(u' ');
    const QString sayıKısmı = ilkBoşluk < 0 ? miktarMetni : miktarMetni.left(ilkBoşluk);
    const QString kalan = ilkBoşluk < 0 ? QString() : miktarMetni.mid(ilkBoşluk);
    const std::optional<double> miktar = SayıOku(sayıKısmı);
    if (!miktar)
        throw ÇalışmaHatası::TürUyuşmazlığı();
    if (!std::isfinite(*miktar))
        throw ÇalışmaHatası::Taşma();
    satır.miktar = *miktar;
    satır.miktarSütunu = SayıBiçimle(satır.miktar, n) + kalan;
    const qsizetype sonBoşluk = miktarMetni.lastIndexOf(u' ');
    satır.birim = sonBoşluk < 0 ? QString() : miktarMetni.mid(sonBoşluk + 1);

    // The database may hand the price back with a decimal point.
    const std::optional<Para> fiyat = Para::Metinden(OndalıkAyracıDüzelt(fiyatMetni));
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
