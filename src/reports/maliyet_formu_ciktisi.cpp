#include "maliyet_formu_ciktisi.h"

#include "dizgi_tablosu.h"
#include "calisma_hatasi.h"
#include "para.h"
#include "sayi_bicimi.h"
#include "yazdirma.h"

#include <algorithm>
#include <optional>
#include <utility>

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

    const TabloDüzeni t(d,
                        {{Sütun1, Dizgi(MiktarıDizgisi), Sütunİçeriği::Miktar, false, 0},
                         {Sütun2, Dizgi(AdıDizgisi), Sütunİçeriği::Ad, false, 1},
                         {Sütun3, fiyatı, Sütunİçeriği::Sayı, true, 2},
                         {Sütun4, tutarı, Sütunİçeriği::Sayı, true, 3}},
                        bilgi.Malzemeler);
    d.BaşlıkBloğu(t.Başlıklar(), t.Punto());
    for (const QStringList& satır : bilgi.Malzemeler) {
        d.SayfaSonuDenetle();
        for (int i = 0; i < 4; ++i)
            t.Yaz(i, satır, i == 3);
    }

    // The totals block: its own break (the continuation header, y left below it), 5 mm down.
    if (yazıcı.Y() + ToplamlarİçinBoşluk >= d.SayfaYüksekliği)
        d.DevamBaşlığı();
    yazıcı.YAyarla(yazıcı.Y() + 5);

    // The lines of the block, gathered first so that they can be fitted together: a label
    // ending where "Fiyatı" ends and a value ending where "Tutarı" ends, the value's place
    // measured on `hizalama`.
    struct Satır {
        QString etiket, değer, hizalama;
        bool kalın = false;
        double önce = 0; // mm down before the line
    };
    QList<Satır> satırlar;
    const auto ekle = [&satırlar](QString etiket, QString değer, QString hizalama,
                                  bool kalın = false, double önce = 0) {
        satırlar.append({std::move(etiket), std::move(değer), std::move(hizalama), kalın, önce});
    };
    // A box's number in the number display format, as the main window shows it.
    const auto biçimli = [ondalık](const QString& metin) {
        const std::optional<double> sayı = SayıOku(metin);
        return sayı ? SayıBiçimle(*sayı, ondalık) : metin;
    };

    ekle(Dizgi(MalzemeMaliyetiDizgisi), bilgi.MalzemeMaliyeti, bilgi.MalzemeMaliyeti);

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
        ekle(Dizgi(yüzde.dizgi) + yüzde.kutu + QStringLiteral("):"), tutar, tutar);
    }

    ekle(Dizgi(ToplamDizgisi), bilgi.ToplamMaliyet, bilgi.ToplamMaliyet, true);

    const QString ikiNokta = QStringLiteral(":");
    double önce = 5; // the quantity lines stand 5 mm below the total line
    if (SayıMı(bilgi.ToplamMalzemeMiktarı)) {
        ekle(Dizgi(ToplamMalzemeMiktarıDizgisi) + ikiNokta, bilgi.ToplamMalzemeMiktarı,
             biçimli(bilgi.ToplamMalzemeMiktarı), false, std::exchange(önce, 0));
    }
    if (SayıMı(bilgi.ÜrünBirimMaliyeti)) {
        ekle(Dizgi(BirimMaliyetDizgisi) + ikiNokta, bilgi.ÜrünBirimMaliyeti,
             biçimli(bilgi.ÜrünBirimMaliyeti), false, std::exchange(önce, 0));
    }
    const std::optional<double> fire = SayıOku(bilgi.FireOranı);
    if (fire && *fire > 0) {
        ekle(Dizgi(FireOranıDizgisi) + ikiNokta, bilgi.FireOranı, biçimli(bilgi.FireOranı), false,
             std::exchange(önce, 0));
        ekle(Dizgi(FireliMalzemeMiktarıDizgisi) + ikiNokta, bilgi.FireliMalzemeMiktarı,
             biçimli(bilgi.FireliMalzemeMiktarı));
        ekle(Dizgi(FireliBirimMaliyetDizgisi) + ikiNokta, bilgi.FireliBirimMaliyet,
             biçimli(bilgi.FireliBirimMaliyet), true);
    }

    // Where a value would reach its label, the labels move left together, as far as the
    // longest of them allows; the values move right for the rest, as far as the page allows.
    const double W = d.SayfaGenişliği;
    double gerek = 0, solPay = W, sağPay = W;
    for (const Satır& s : satırlar) {
        yazıcı.YazıTipiAyarla(yazıcı.Punto(), s.kalın, s.kalın);
        const double etiketSonu = t.Konum(2) + yazıcı.MetinGenişliği(fiyatı);
        const double değerSonu = t.Konum(3) + yazıcı.MetinGenişliği(tutarı);
        const double değerBaşı = değerSonu - yazıcı.MetinGenişliği(s.hizalama);
        gerek =
            std::max(gerek, etiketSonu + yazıcı.MetinGenişliği(QStringLiteral(" ")) - değerBaşı);
        solPay = std::min(solPay, etiketSonu - yazıcı.MetinGenişliği(s.etiket));
        sağPay = std::min(sağPay, W - (değerBaşı + yazıcı.MetinGenişliği(s.değer)));
    }
    yazıcı.YazıTipiAyarla(yazıcı.Punto(), false, false);
    const double etiketKayması = std::clamp(gerek, 0.0, std::max(0.0, solPay));
    const double değerKayması = std::clamp(gerek - etiketKayması, 0.0, std::max(0.0, sağPay));

    bool kalın = false;
    for (const Satır& s : satırlar) {
        if (s.önce > 0)
            yazıcı.YAyarla(yazıcı.Y() + s.önce);
        if (s.kalın != kalın) {
            yazıcı.YazıTipiAyarla(yazıcı.Punto(), s.kalın, s.kalın);
            kalın = s.kalın;
        }
        yazıcı.XAyarla(d.SağaHizalı(t.Konum(2), fiyatı, s.etiket) - etiketKayması);
        yazıcı.Yaz(s.etiket);
        yazıcı.XAyarla(d.SağaHizalı(t.Konum(3), tutarı, s.hizalama) + değerKayması);
        yazıcı.SatırıBitir(s.değer);
        // The total line alone is bold before the quantities; the last waste line stays bold
        // until the printout closes.
        if (kalın && &s != &satırlar.last()) {
            yazıcı.YazıTipiAyarla(yazıcı.Punto(), false, false);
            kalın = false;
        }
    }
    if (önce > 0) // no quantity lines: y still goes down below the total line
        yazıcı.YAyarla(yazıcı.Y() + önce);
    d.Kapat();
}
