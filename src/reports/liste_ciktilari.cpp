#include "liste_ciktilari.h"

#include "dizgi_tablosu.h"
#include "yazdirma.h"

namespace {
constexpr int MiktarıDizgisi = 412;
constexpr int AdıDizgisi = 414;
constexpr int FiyatıDizgisi = 416;
constexpr int TutarıDizgisi = 418;
constexpr int KullanıldığıÜrünDizgisi = 890;
constexpr int GrubuDizgisi = 1030;
} // namespace

void MalzemeHareketleriniYazdır(Yazıcı& yazıcı, const QString& başlık,
                                const QList<QStringList>& satırlar) {
    SayfaDüzeni d(yazıcı, başlık);
    const qint16 Sütun1 = SütunKonumu(d.SayfaGenişliği, 13.5);
    const qint16 Sütun2 = SütunKonumu(d.SayfaGenişliği, 5);
    const qint16 Sütun3 = SütunKonumu(d.SayfaGenişliği, 1.9);
    const qint16 Sütun4 = SütunKonumu(d.SayfaGenişliği, 1.4);
    const qint16 ürünSütunu = SütunKonumu(d.SayfaGenişliği, 1.2);
    const QString fiyatı = Dizgi(FiyatıDizgisi);
    const QString tutarı = Dizgi(TutarıDizgisi);

    d.BaşlıkBloğu({{Sütun1, Dizgi(MiktarıDizgisi)},
                   {Sütun2, Dizgi(AdıDizgisi)},
                   {Sütun3, fiyatı},
                   {Sütun4, tutarı},
                   {ürünSütunu, Dizgi(KullanıldığıÜrünDizgisi)}});
    for (const QStringList& satır : satırlar) {
        d.SayfaSonuDenetle();
        yazıcı.XAyarla(Sütun1);
        yazıcı.Yaz(satır.value(1));
        yazıcı.XAyarla(Sütun2);
        yazıcı.Yaz(satır.value(0));
        d.SağaHizalıYaz(Sütun3, fiyatı, satır.value(2));
        d.SağaHizalıYaz(Sütun4, tutarı, satır.value(3));
        yazıcı.XAyarla(ürünSütunu);
        yazıcı.SatırıBitir(satır.value(4));
    }
    d.Kapat();
}

void MalzemeListesiniYazdır(Yazıcı& yazıcı, const QString& başlık,
                            const QList<QStringList>& satırlar) {
    SayfaDüzeni d(yazıcı, başlık);
    const qint16 Sütun2 = SütunKonumu(d.SayfaGenişliği, 10);
    const qint16 Sütun3 = SütunKonumu(d.SayfaGenişliği, 1.2);
    const QString fiyatı = Dizgi(FiyatıDizgisi);

    d.BaşlıkBloğu({{Sütun2, Dizgi(AdıDizgisi)}, {Sütun3, fiyatı}});
    for (const QStringList& satır : satırlar) {
        d.SayfaSonuDenetle();
        yazıcı.XAyarla(Sütun2);
        yazıcı.Yaz(satır.value(0));
        d.SağaHizalıYaz(Sütun3, fiyatı, satır.value(1), true);
        // The rule lies on the top of the line just begun, before the next page-break test,
        // so that a row and its rule always share a page.
        yazıcı.Çizgi(Sütun2, yazıcı.Y(), Sütun3 + yazıcı.MetinGenişliği(fiyatı), yazıcı.Y());
    }
    d.Kapat();
}

void ÜrünListesiniYazdır(Yazıcı& yazıcı, const QString& başlık,
                         const QList<QStringList>& satırlar) {
    SayfaDüzeni d(yazıcı, başlık);
    const qint16 Sütun2 = SütunKonumu(d.SayfaGenişliği, 11);
    const qint16 Sütun3 = SütunKonumu(d.SayfaGenişliği, 2.2);
    QString güncelGrup; // the last group name printed

    d.BaşlıkBloğu({{Sütun2, Dizgi(GrubuDizgisi)}, {Sütun3, Dizgi(AdıDizgisi)}});
    for (const QStringList& satır : satırlar) {
        const QString grup = satır.value(0);
        if (d.SayfaSonuDenetle() && grup.isEmpty()) {
            yazıcı.XAyarla(Sütun2);
            yazıcı.Yaz(güncelGrup);
        }
        yazıcı.XAyarla(Sütun2);
        yazıcı.Yaz(grup);
        if (!grup.isEmpty())
            güncelGrup = grup;
        yazıcı.XAyarla(Sütun3);
        yazıcı.SatırıBitir(satır.value(1));
    }
    d.Kapat();
}
