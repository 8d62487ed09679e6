/*
 * Prints three kinds of table from rows of ready-made texts, in the same steps. A SayfaDüzeni
 * holds the page, column places are taken from its width, and a TabloDüzeni is built from the
 * headings and the full set of rows before BaşlıkBloğu, which needs its headings and type size.
 * Then each row gets a page-break test before its cells are written, and Kapat ends the printout.
 */
#include "liste_ciktilari.h"

#include "dizgi_tablosu.h"
#include "yazdirma.h"

namespace {
// Text numbers for Dizgi, shared between the printouts: AdıDizgisi heads a column in all three, so
// a change here shows in each of them.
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

    // The quantity (cell 1) before the name (cell 0).
    const TabloDüzeni t(d,
                        {{Sütun1, Dizgi(MiktarıDizgisi), Sütunİçeriği::Miktar, false, 1},
                         {Sütun2, Dizgi(AdıDizgisi), Sütunİçeriği::Ad, false, 0},
                         {Sütun3, Dizgi(FiyatıDizgisi), Sütunİçeriği::Sayı, true, 2},
                         {Sütun4, Dizgi(TutarıDizgisi), Sütunİçeriği::Sayı, true, 3},
                         {ürünSütunu, Dizgi(KullanıldığıÜrünDizgisi), Sütunİçeriği::Ad, false, 4}},
                        satırlar);
    d.BaşlıkBloğu(t.Başlıklar(), t.Punto());
    for (const QStringList& satır : satırlar) {
        d.SayfaSonuDenetle();
        // The third argument is true for the last column alone and ends the printed line. The 5
        // must match the number of columns given to the table above.
        for (int i = 0; i < 5; ++i)
            t.Yaz(i, satır, i == 4);
    }
    d.Kapat();
}

void MalzemeListesiniYazdır(Yazıcı& yazıcı, const QString& başlık,
                            const QList<QStringList>& satırlar) {
    SayfaDüzeni d(yazıcı, başlık);
    const qint16 Sütun2 = SütunKonumu(d.SayfaGenişliği, 10);
    const qint16 Sütun3 = SütunKonumu(d.SayfaGenişliği, 1.2);
    const QString fiyatı = Dizgi(FiyatıDizgisi);

    const TabloDüzeni t(d,
                        {{Sütun2, Dizgi(AdıDizgisi), Sütunİçeriği::Ad, false, 0},
                         {Sütun3, fiyatı, Sütunİçeriği::Sayı, true, 1}},
                        satırlar);
    d.BaşlıkBloğu(t.Başlıklar(), t.Punto());
    for (const QStringList& satır : satırlar) {
        d.SayfaSonuDenetle();
        t.Yaz(0, satır);
        t.Yaz(1, satır, true);
        // The rule lies on the top of the line just begun, before the next page-break test,
        // so that a row and its rule always share a page.
        yazıcı.Çizgi(t.Konum(0), yazıcı.Y(), t.Konum(1) + yazıcı.MetinGenişliği(fiyatı),
                     yazıcı.Y());
    }
    d.Kapat();
}

void ÜrünListesiniYazdır(Yazıcı& yazıcı, const QString& başlık,
                         const QList<QStringList>& satırlar) {
    SayfaDüzeni d(yazıcı, başlık);
    const qint16 Sütun2 = SütunKonumu(d.SayfaGenişliği, 11);
    const qint16 Sütun3 = SütunKonumu(d.SayfaGenişliği, 2.2);
    QString güncelGrup; // the last group name printed

    const TabloDüzeni t(d,
                        {{Sütun2, Dizgi(GrubuDizgisi), Sütunİçeriği::Ad, false, 0},
                         {Sütun3, Dizgi(AdıDizgisi), Sütunİçeriği::Ad, false, 1}},
                        satırlar);
    d.BaşlıkBloğu(t.Başlıklar(), t.Punto());
    for (const QStringList& satır : satırlar) {
        const QString grup = satır.value(0);
        // The page-break test must stay the first operand: behind grup.isEmpty() it would be
        // skipped for rows that carry a group name. For rows {"A", "x"} and {"", "y"} with a break
        // between them, "A" is written again here, the empty cell below adds nothing to it, and
        // "y" follows on the same line.
        if (d.SayfaSonuDenetle() && grup.isEmpty())
            t.Yaz(0, {güncelGrup});
        t.Yaz(0, satır);
        if (!grup.isEmpty())
            güncelGrup = grup;
        t.Yaz(1, satır, true);
    }
    d.Kapat();
}
