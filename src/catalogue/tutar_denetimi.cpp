// The range checks of a new price and of a transferred list. Each row's amount is worked out
// exactly as the main window works it out when it loads the product (the price as the
// database gives it back once stored), so that what passes here always loads.
#include "tutar_denetimi.h"

#include "calisma_hatasi.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "maliyet_kurallari.h"
#include "odbc_modulu.h"
#include "sorgular.h"

#include <QHash>
#include <QSet>

#include <array>
#include <cstring>
#include <limits>
#include <vector>

namespace TutarDenetimi {

namespace {

constexpr __int128 EnBüyük = std::numeric_limits<qint64>::max();

bool Eşit(const std::optional<QByteArrayView>& değer, const QByteArray& aranan) {
    return değer && değer->size() == aranan.size() &&
           (aranan.isEmpty() ||
            std::memcmp(değer->data(), aranan.constData(), std::size_t(aranan.size())) == 0);
}

// A column's bytes, through its text when the driver did not leave them whole in the buffer.
QByteArrayView Baytlar(Deyim& deyim, const std::optional<QByteArrayView>& değer, int sütun,
                       QByteArray& yedek) {
    if (değer)
        return *değer;
    yedek = deyim.Sütun(sütun).toUtf8();
    return QByteArrayView(yedek);
}

Denetim Sığmaz(QString neden) {
    return {Sonuç::Sığmaz, std::move(neden)};
}

// The fetch reached the end of the rows (a failure has been reported).
bool SonaVardı() {
    return DeğişkenModülü::SonuçKodu == SQL_NO_DATA;
}

} // namespace

Denetim YeniFiyat(const QString& malzeme, const QString& fiyat) {
    if (!FiyatSığar(fiyat))
        return Sığmaz(Dizgi(3100));
    bool taştı = false;
    const QByteArray fiyatBaytları = MaliyetKuralları::SaklananFiyatMetni(fiyat)->toUtf8();
    const QByteArray ad = malzeme.toUtf8();
    // A row's amount, at the new price when the row is the material's.
    const auto Tutar = [&](Deyim& deyim, const std::array<std::optional<QByteArrayView>, 5>& b,
                           bool bu, QByteArray& m, QByteArray& f) {
        const QByteArrayView miktar = Baytlar(deyim, b[3], 4, m);
        const QByteArrayView satırFiyatı =
            bu ? QByteArrayView(fiyatBaytları) : Baytlar(deyim, b[4], 5, f);
        return MaliyetKuralları::SatırTutarı(miktar, satırFiyatı, &taştı);
    };

    // First the sum of every amount's size, the material's rows at the new price: when that
    // fits, every product's total fits, and nothing is kept per product.
    __int128 toplam = 0;
    bool kesin = false; // a row of the material that would not fit, or a sum too large
    {
        Deyim deyim(Sorgular::KullanılanMalzemeTutarları());
        if (!deyim.Çalıştı())
            return {Sonuç::Okunamadı, {}};
        std::array<std::optional<QByteArrayView>, 5> b;
        QByteArray m, f;
        while (deyim.SatırGetir()) {
            deyim.Baytlar(b);
            const bool bu = Eşit(b[2], ad);
            const std::optional<Para> tutar = Tutar(deyim, b, bu, m, f);
            if (bu && taştı) {
                kesin = true;
                break;
            }
            if (tutar) {
                const qint64 ham = tutar->HamDeğer();
                toplam += ham < 0 ? -static_cast<__int128>(ham) : static_cast<__int128>(ham);
            }
        }
        if (!kesin && !SonaVardı())
            return {Sonuç::Okunamadı, {}};
    }
    if (!kesin && toplam <= EnBüyük)
        return {};

    // Product by product, in the order the rows come.
    struct Ürün {
        QString grup, ad;
        Para toplam;
        bool kullanır = false;
        bool taştı = false;
    };
    std::vector<Ürün> ürünler;
    QHash<QByteArray, std::size_t> sıra;
    Deyim deyim(Sorgular::KullanılanMalzemeTutarları());
    if (!deyim.Çalıştı())
        return {Sonuç::Okunamadı, {}};
    std::array<std::optional<QByteArrayView>, 5> b;
    QByteArray g, u, m, f;
    while (deyim.SatırGetir()) {
        deyim.Baytlar(b);
        const QByteArrayView grup = Baytlar(deyim, b[0], 1, g);
        const QByteArrayView ürün = Baytlar(deyim, b[1], 2, u);
        QByteArray anahtar = grup.toByteArray();
        anahtar += '\0';
        anahtar += ürün;
        auto yer = sıra.find(anahtar);
        if (yer == sıra.end()) {
            yer = sıra.insert(anahtar, ürünler.size());
            ürünler.push_back({QString::fromUtf8(grup), QString::fromUtf8(ürün), {}, false, false});
        }
        Ürün& ü = ürünler[*yer];
        const bool bu = Eşit(b[2], ad);
        const std::optional<Para> tutar = Tutar(deyim, b, bu, m, f);
        if (bu) {
            if (taştı)
                return Sığmaz(Dizgi(3110).arg(ü.ad, ü.grup));
            ü.kullanır = true;
        }
        if (!tutar || ü.taştı)
            continue;
        try {
            ü.toplam += *tutar;
        } catch (const ÇalışmaHatası&) {
            ü.taştı = true;
        }
    }
    if (!SonaVardı())
        return {Sonuç::Okunamadı, {}};
    for (const Ürün& ü : ürünler)
        if (ü.kullanır && ü.taştı)
            return Sığmaz(Dizgi(3120).arg(ü.ad, ü.grup));
    return {};
}

std::optional<QVector<SaklıSatır>> ÜrününSatırları(const QString& grup, const QString& ürün) {
    QVector<SaklıSatır> satırlar;
    Deyim deyim(Sorgular::ÜrünMalzemeleri(grup, ürün));
    if (!deyim.Çalıştı())
        return std::nullopt;
    while (deyim.SatırGetir()) {
        const QString miktar = deyim.Sütun(1);
        const QString ad = deyim.Sütun(2);
        satırlar.append({ad, MaliyetKuralları::SatırTutarı(miktar, deyim.Sütun(3))});
    }
    if (!SonaVardı())
        return std::nullopt;
    return satırlar;
}

bool AktarımSığar(const QVector<SaklıSatır>& saklı, const QVector<QString>& kullanılan,
                  const QVector<Giriş>& girişler) {
    try {
        QHash<QString, Para> yeniler; // a used material: the amount of its last entry
        const QSet<QString> kullanılanlar(kullanılan.cbegin(), kullanılan.cend());
        Para toplam;
        for (const Giriş& g : girişler) {
            const std::optional<QString> fiyat = MaliyetKuralları::SaklananFiyatMetni(g.fiyat);
            const std::optional<Para> tutar =
                fiyat ? MaliyetKuralları::SatırTutarı(g.miktar, *fiyat) : std::nullopt;
            if (!tutar)
                return false;
            if (kullanılanlar.contains(g.malzeme))
                yeniler.insert(g.malzeme, *tutar);
            else
                toplam += *tutar;
        }
        for (const SaklıSatır& s : saklı) {
            if (const auto yeni = yeniler.constFind(s.malzeme); yeni != yeniler.cend())
                toplam += *yeni;
            else if (s.tutar)
                toplam += *s.tutar;
        }
    } catch (const ÇalışmaHatası&) { // a sum beyond the range of money
        return false;
    }
    return true;
}

bool FiyatSığar(const QString& fiyat) {
    const std::optional<QString> saklanan = MaliyetKuralları::SaklananFiyatMetni(fiyat);
    return saklanan && MaliyetKuralları::SatırTutarı(QStringView(u"0"), *saklanan);
}

} // namespace TutarDenetimi
