#include "maliyet_formu_ciktisi.h"

#include "dizgi_tablosu.h"
#include "calisma_hatasi.h"
#include "para.h"
#include "sayi_bicimi.h"
#include "yazdirma.h"

#include <optional>

namespace {
constexpr int MiktarıDizgisi = 412;
constexpr int AdıDizgisi = 414;
constexpr int FiyatıDizgisi = 416;
constexpr int TutarıDizgisi = 418;
constexpr int MalzemeMaliyetiDizgisi = 872;
constexpr int İşçilikDizgisi = 874;
constexpr int KarDizgisi = 876;
constexpr int DiğerMaliyetDizgisi = 878;
constexpr int VadeFarkıDizgisi = 880;
constexpr int ToplamDizgisi = 882;
constexpr int BirimMaliyetDizgisi = 1280;
constexpr int FireOranıDizgisi = 1315;
constexpr int ToplamMalzemeMiktarıDizgisi = 1330;
constexpr int FireliMalzemeMiktarıDizgisi = 1335;
constexpr int FireliBirimMaliyetDizgisi = 1340;

// The room the totals block needs below the last row.
constexpr int ToplamlarİçinBoşluk = 50;
} // namespace

void MaliyetFormunuYazdır(Yazıcı& yazıcı, const MaliyetFormuBilgisi& bilgi, int ondalık) {
    SayfaDüzeni d(yazıcı, bilgi.ÜrünAdı);
    const qint16 Sütun1 = SütunKonumu(d.SayfaGenişliği, 13.5);
    const qint16 Sütun2 = SütunKonumu(d.SayfaGenişliği, 4.5);
    const qint16 Sütun3 = SütunKonumu(d.SayfaGenişliği, 1.6);
    const qint16 Sütun4 = SütunKonumu(d.SayfaGenişliği, 1.2);
    const QString fiyatı = Dizgi(FiyatıDizgisi);
    const QString tutarı = Dizgi(TutarıDizgisi);

    d.BaşlıkBloğu({{Sütun1, Dizgi(MiktarıDizgisi)},
                   {Sütun2, Dizgi(AdıDizgisi)},
                   {Sütun3, fiyatı},
                   {Sütun4, tutarı}});
    for (const QStringList& satır : bilgi.Malzemeler) {
        d.SayfaSonuDenetle();
        yazıcı.XAyarla(Sütun1);
        yazıcı.Yaz(satır.value(0));
        yazıcı.XAyarla(Sütun2);
        yazıcı.Yaz(satır.value(1));
        d.SağaHizalıYaz(Sütun3, fiyatı, satır.value(2));
        d.SağaHizalıYaz(Sütun4, tutarı, satır.value(3), true);
    }

    // The totals block: its own break (the continuation header, y left below it), 5 mm down.
    if (yazıcı.Y() + ToplamlarİçinBoşluk >= d.SayfaYüksekliği)
        d.DevamBaşlığı();
    yazıcı.YAyarla(yazıcı.Y() + 5);

    // A label ending where "Fiyatı" ends and a value ending where "Tutarı" ends; the value's
    // place is measured on `hizalama`, which is the value itself unless given.
    const auto satırYaz = [&](const QString& etiket, const QString& değer,
                              const QString& hizalama) {
        d.SağaHizalıYaz(Sütun3, fiyatı, etiket);
        yazıcı.XAyarla(d.SağaHizalı(Sütun4, tutarı, hizalama));
        yazıcı.SatırıBitir(değer);
    };
    // A box's number in the number display format, as the main window shows it.
    const auto biçimli = [ondalık](const QString& metin) {
        const std::optional<double> sayı = SayıOku(metin);
        return sayı ? SayıBiçimle(*sayı, ondalık) : metin;
    };

    satırYaz(Dizgi(MalzemeMaliyetiDizgisi), bilgi.MalzemeMaliyeti, bilgi.MalzemeMaliyeti);

    // The material cost as the boxes' currency value, the base of every percentage amount.
    std::optional<double> malzemeMaliyeti;
    try {
        if (const std::optional<Para> para = Para::Metinden(bilgi.MalzemeMaliyeti))
            malzemeMaliyeti = para->Çift();
    } catch (const ÇalışmaHatası&) {
        // out of range: the percentage lines cannot be computed and are left out
    }
    const struct {
        int dizgi;
        const QString& kutu;
    } yüzdeler[] = {{İşçilikDizgisi, bilgi.İşçilikYüzdesi},
                    {KarDizgisi, bilgi.KarYüzdesi},
                    {DiğerMaliyetDizgisi, bilgi.DiğerMaliyetYüzdesi},
                    {VadeFarkıDizgisi, bilgi.VadeFarkıYüzdesi}};
    for (const auto& yüzde : yüzdeler) {
        const std::optional<double> oran = SayıOku(yüzde.kutu);
        // Every percentage that is not zero, a negative one (a discount) included: the total
        // below contains it, so the sheet must show it.
        if (!oran || *oran == 0 || !malzemeMaliyeti)
            continue;
        const QString tutar = SayıBiçimle(*oran * *malzemeMaliyeti / 100, ondalık);
        satırYaz(Dizgi(yüzde.dizgi) + yüzde.kutu + QStringLiteral("):"), tutar, tutar);
    }

    yazıcı.YazıTipiAyarla(yazıcı.Punto(), true, true);
    satırYaz(Dizgi(ToplamDizgisi), bilgi.ToplamMaliyet, bilgi.ToplamMaliyet);
    yazıcı.YazıTipiAyarla(yazıcı.Punto(), false, false);
    yazıcı.YAyarla(yazıcı.Y() + 5);

    const QString ikiNokta = QStringLiteral(":");
    if (SayıMı(bilgi.ToplamMalzemeMiktarı))
        satırYaz(Dizgi(ToplamMalzemeMiktarıDizgisi) + ikiNokta, bilgi.ToplamMalzemeMiktarı,
                 biçimli(bilgi.ToplamMalzemeMiktarı));
    if (SayıMı(bilgi.ÜrünBirimMaliyeti))
        satırYaz(Dizgi(BirimMaliyetDizgisi) + ikiNokta, bilgi.ÜrünBirimMaliyeti,
                 biçimli(bilgi.ÜrünBirimMaliyeti));
    const std::optional<double> fire = SayıOku(bilgi.FireOranı);
    if (fire && *fire > 0) {
        satırYaz(Dizgi(FireOranıDizgisi) + ikiNokta, bilgi.FireOranı, biçimli(bilgi.FireOranı));
        satırYaz(Dizgi(FireliMalzemeMiktarıDizgisi) + ikiNokta, bilgi.FireliMalzemeMiktarı,
                 biçimli(bilgi.FireliMalzemeMiktarı));
        yazıcı.YazıTipiAyarla(yazıcı.Punto(), true, true);
        satırYaz(Dizgi(FireliBirimMaliyetDizgisi) + ikiNokta, bilgi.FireliBirimMaliyet,
                 biçimli(bilgi.FireliBirimMaliyet));
    }
    d.Kapat();
}
