// Every printout on the recording printer: its title, headings, columns and rows to the
// millimetre, its pages and continuation headers, and what is particular to it (the rule under
// each material, the group repeated on a continued page, the cost sheet's totals block).
// The recording printer measures exactly: 11 points give 2.75 mm a character and 5.5 mm a
// line, 14 points 3.5 mm and 7 mm.
#include "cikti_kaydi.h"
#include "dizgi_tablosu.h"
#include "liste_ciktilari.h"
#include "maliyet_formu_ciktisi.h"

#include <QApplication>
#include <QMap>
#include <QTest>

namespace {
constexpr KayıtÖlçüleri Ölçü{0.25, 0.5};
constexpr double Harf = 2.75;  // 11 points
constexpr double Satır = 5.5;
constexpr double BaşlıkSatırı = 7; // 14 points
// The first row's top: title at 15, one 14-point line, 5 mm, one heading line, 1 mm.
constexpr double İlkSatır = 15 + BaşlıkSatırı + 5 + Satır + 1;

double G(const QString& metin) {
    return Harf * static_cast<double>(metin.size());
}

struct Yazdırılan {
    std::unique_ptr<KayıtYazıcısı> yazıcı;
    const KayıtYazıcısı::Kayıtlar& k() const { return yazıcı->Kayıt(); }
};

Yazdırılan Yeni(double genişlik, double yükseklik) {
    return {std::make_unique<KayıtYazıcısı>(genişlik, yükseklik, Ölçü)};
}

QList<QStringList> Hareketler(int n) {
    QList<QStringList> satırlar;
    for (int i = 0; i < n; ++i)
        satırlar << QStringList{QStringLiteral("Malzeme %1").arg(i), QStringLiteral("%1 Adet").arg(i + 1),
                                QStringLiteral("1.234,50"), QStringLiteral("%1,00").arg(i),
                                QStringLiteral("Ürün %1").arg(i % 3)};
    return satırlar;
}

// The texts printed on `sayfa` at x, in order of y then x, as "x@y:text".
QStringList Düzen(const KayıtYazıcısı::Kayıtlar& k, int sayfa) {
    QStringList sonuç;
    for (const auto& m : Metinler(k, sayfa))
        sonuç << QStringLiteral("%1@%2:%3").arg(m.x).arg(m.y).arg(m.metin);
    return sonuç;
}
} // namespace

class CiktiTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hareketlerKonumlari_data();
    void hareketlerKonumlari();
    void bosListeTekSayfa_data();
    void bosListeTekSayfa();
    void hareketlerSayfalari();
    void sayfaSonuEsitlikteYeniSayfa_data();
    void sayfaSonuEsitlikteYeniSayfa();
    void malzemeListesiKonumlariVeCizgiler_data();
    void malzemeListesiKonumlariVeCizgiler();
    void malzemeCizgisiSatiriylaAyniSayfada();
    void urunListesiKonumlari_data();
    void urunListesiKonumlari();
    void urunListesiGrubuDevamSayfasinda_data();
    void urunListesiGrubuDevamSayfasinda();
    void maliyetFormuSatirlari();
    void maliyetFormuYuzdeleri_data();
    void maliyetFormuYuzdeleri();
    void maliyetFormuMiktarVeFire_data();
    void maliyetFormuMiktarVeFire();
    void maliyetFormuToplamlarYeniSayfada_data();
    void maliyetFormuToplamlarYeniSayfada();
    void maliyetFormuMiktarAdaYerAcar();
    void uzunBirimAdlarinBosYeriniAlir();
    void hareketlerUrunSutunuSayfadaKalir();
    void hareketlerUrunAdiBosYeriKullanir();
    void uzunBaslikKisalir();
    void toplamEtiketleriDegereYerAcar();
    void sigmayanTabloKucukYaziyla();
    void okunurKalir_data();
    void okunurKalir();
};

// --- Daily movements --------------------------------------------------------------------------

void CiktiTesti::hareketlerKonumlari_data() {
    QTest::addColumn<double>("genislik");
    QTest::addColumn<QList<int>>("sutunlar");
    QTest::newRow("A4, 203 mm") << 203.0 << QList<int>{15, 41, 107, 145, 169};
    QTest::newRow("190 mm") << 190.0 << QList<int>{14, 38, 100, 136, 158};
    QTest::newRow("A4 landscape, 280.4 mm") << 280.4 << QList<int>{21, 56, 147, 200, 233};
}

void CiktiTesti::hareketlerKonumlari() {
    QFETCH(double, genislik);
    QFETCH(QList<int>, sutunlar);
    // A narrower font than the other tests' (1.65 mm a character at 11 points, 2.1 mm at 14),
    // in which "Kullanıldığı Ürün" fits between its column and the edge of a 190 mm page.
    constexpr double Dar = 0.15;
    const auto Gd = [](const QString& metin) { return Dar * 11 * static_cast<double>(metin.size()); };
    auto p = Yazdırılan{std::make_unique<KayıtYazıcısı>(genislik, 271, KayıtÖlçüleri{Dar, 0.5})};
    const QString başlık = QStringLiteral("18.12.2026 ") + Dizgi(888);
    MalzemeHareketleriniYazdır(*p.yazıcı, başlık, Hareketler(2));
    p.yazıcı->BelgeyiBitir();

    const int W = qRound(genislik);
    const QString fiyatı = Dizgi(416), tutarı = Dizgi(418);
    const QStringList beklenen{
        QStringLiteral("%1@15:%2").arg((W - Dar * 14 * başlık.size()) / 2).arg(başlık),
        QStringLiteral("%1@27:%2").arg(sutunlar[0]).arg(Dizgi(412)),
        QStringLiteral("%1@27:%2").arg(sutunlar[1]).arg(Dizgi(414)),
        QStringLiteral("%1@27:%2").arg(sutunlar[2]).arg(fiyatı),
        QStringLiteral("%1@27:%2").arg(sutunlar[3]).arg(tutarı),
        QStringLiteral("%1@27:%2").arg(sutunlar[4]).arg(Dizgi(890)),
        // Quantity first, then the name; price and amount end where their headings end.
        QStringLiteral("%1@%2:1 Adet").arg(sutunlar[0]).arg(İlkSatır),
        QStringLiteral("%1@%2:Malzeme 0").arg(sutunlar[1]).arg(İlkSatır),
        QStringLiteral("%1@%2:1.234,50").arg(sutunlar[2] + Gd(fiyatı) - Gd("1.234,50")).arg(İlkSatır),
        QStringLiteral("%1@%2:0,00").arg(sutunlar[3] + Gd(tutarı) - Gd("0,00")).arg(İlkSatır),
        QStringLiteral("%1@%2:Ürün 0").arg(sutunlar[4]).arg(İlkSatır),
        QStringLiteral("%1@%2:2 Adet").arg(sutunlar[0]).arg(İlkSatır + Satır),
        QStringLiteral("%1@%2:Malzeme 1").arg(sutunlar[1]).arg(İlkSatır + Satır),
        QStringLiteral("%1@%2:1.234,50").arg(sutunlar[2] + Gd(fiyatı) - Gd("1.234,50")).arg(İlkSatır + Satır),
        QStringLiteral("%1@%2:1,00").arg(sutunlar[3] + Gd(tutarı) - Gd("1,00")).arg(İlkSatır + Satır),
        QStringLiteral("%1@%2:Ürün 1").arg(sutunlar[4]).arg(İlkSatır + Satır),
    };
    QCOMPARE(Düzen(p.k(), 1), beklenen);
    // Title 14 points, headings 11 points, both bold and underlined; rows regular.
    const auto metinler = Metinler(p.k());
    QVERIFY(metinler[0].punto == 14 && metinler[0].kalın && metinler[0].altıÇizili);
    for (int i = 1; i <= 5; ++i)
        QVERIFY(metinler[i].punto == 11 && metinler[i].kalın && metinler[i].altıÇizili);
    for (int i = 6; i < metinler.size(); ++i)
        QVERIFY(metinler[i].punto == 11 && !metinler[i].kalın && !metinler[i].altıÇizili);
    QVERIFY(metinler[10].satırSonu && !metinler[9].satırSonu);
    QCOMPARE(Say(p.k(), Tür::YeniSayfa), 0);
    QVERIFY(Çizgiler(p.k()).isEmpty()); // no rule between movement rows
}

void CiktiTesti::bosListeTekSayfa_data() {
    QTest::addColumn<int>("cikti");
    QTest::addColumn<int>("basliklar");
    QTest::newRow("movements") << 0 << 5;
    QTest::newRow("material list") << 1 << 2;
    QTest::newRow("product list") << 2 << 2;
}

// An empty list prints one page: the title and the headings, no page number, no rule.
void CiktiTesti::bosListeTekSayfa() {
    QFETCH(int, cikti);
    QFETCH(int, basliklar);
    auto p = Yeni(203, 271);
    const QString başlık = QStringLiteral("Liste");
    if (cikti == 0)
        MalzemeHareketleriniYazdır(*p.yazıcı, başlık, {});
    else if (cikti == 1)
        MalzemeListesiniYazdır(*p.yazıcı, başlık, {});
    else
        ÜrünListesiniYazdır(*p.yazıcı, başlık, {});
    p.yazıcı->BelgeyiBitir();
    QCOMPARE(Metinler(p.k()).size(), 1 + basliklar);
    QCOMPARE(Say(p.k(), Tür::YeniSayfa), 0);
    QVERIFY(Çizgiler(p.k()).isEmpty());
    QCOMPARE(p.k().last().tür, Tür::BelgeSonu);
    QVERIFY(!p.yazıcı->Kalın() && !p.yazıcı->AltıÇizili());
}

void CiktiTesti::hareketlerSayfalari() {
    auto p = Yeni(203, 100);
    const QString başlık = QStringLiteral("Hareketler");
    MalzemeHareketleriniYazdır(*p.yazıcı, başlık, Hareketler(40));
    p.yazıcı->BelgeyiBitir();
    // Page 1: rows from 33.5 while y + 15 < 100, that is 10 rows (up to 83); later pages
    // from 15 to 81: 13 rows each, so 40 rows take four pages.
    QCOMPARE(Say(p.k(), Tür::YeniSayfa), 3);
    QCOMPARE(MetinBul(p.k(), QStringLiteral("Malzeme 9")).sayfa, 1);
    QCOMPARE(MetinBul(p.k(), QStringLiteral("Malzeme 10")).sayfa, 2);
    QCOMPARE(MetinBul(p.k(), QStringLiteral("Malzeme 10")).y, 15.0);
    QCOMPARE(MetinBul(p.k(), QStringLiteral("Malzeme 23")).sayfa, 3);
    for (int sayfa = 2; sayfa <= 3; ++sayfa) {
        const auto metinler = Metinler(p.k(), sayfa);
        const QString sayfaMetni = Dizgi(884) + QStringLiteral(" %1").arg(sayfa);
        QCOMPARE(metinler[0].metin, başlık);
        QCOMPARE(metinler[1].metin, sayfaMetni);
        QCOMPARE(metinler[1].x + metinler[1].genişlik, 193.0);
        // The headings are not repeated.
        QCOMPARE(MetinBul(p.k(), Dizgi(412), sayfa).metin, QString());
    }
    QVERIFY(MetinBul(p.k(), Dizgi(884) + QStringLiteral(" 1")).metin.isEmpty());
}

void CiktiTesti::sayfaSonuEsitlikteYeniSayfa_data() {
    QTest::addColumn<int>("yukseklik");
    QTest::addColumn<int>("ikinciSayfadakiIlkSatir");
    // Rows at 33.5, 39, 44.5, ...: with a 54 mm page the second row meets 39 + 15 = 54.
    QTest::newRow("y + 15 equals the height") << 54 << 1;
    QTest::newRow("one millimetre more") << 55 << 2;
}

void CiktiTesti::sayfaSonuEsitlikteYeniSayfa() {
    QFETCH(int, yukseklik);
    QFETCH(int, ikinciSayfadakiIlkSatir);
    auto p = Yeni(203, yukseklik);
    MalzemeHareketleriniYazdır(*p.yazıcı, QStringLiteral("H"), Hareketler(3));
    p.yazıcı->BelgeyiBitir();
    const auto ilk = MetinBul(p.k(), QStringLiteral("Malzeme %1").arg(ikinciSayfadakiIlkSatir));
    QCOMPARE(ilk.sayfa, 2);
    QCOMPARE(ilk.y, 15.0);
    QCOMPARE(MetinBul(p.k(), QStringLiteral("Malzeme %1").arg(ikinciSayfadakiIlkSatir - 1)).sayfa, 1);
}

// --- Material list ----------------------------------------------------------------------------

void CiktiTesti::malzemeListesiKonumlariVeCizgiler_data() {
    QTest::addColumn<double>("genislik");
    QTest::addColumn<int>("ad");
    QTest::addColumn<int>("fiyat");
    QTest::newRow("203 mm") << 203.0 << 20 << 169;
    QTest::newRow("186 mm") << 186.0 << 19 << 155;
}

void CiktiTesti::malzemeListesiKonumlariVeCizgiler() {
    QFETCH(double, genislik);
    QFETCH(int, ad);
    QFETCH(int, fiyat);
    auto p = Yeni(genislik, 271);
    MalzemeListesiniYazdır(*p.yazıcı, Dizgi(1010),
                           {{QStringLiteral("Çivi"), QStringLiteral("0,25")},
                            {QStringLiteral("Şerit"), QStringLiteral("12.345,00")}});
    p.yazıcı->BelgeyiBitir();
    const QString fiyatı = Dizgi(416);
    const double son = fiyat + G(fiyatı);
    const QStringList beklenen{
        QStringLiteral("%1@15:%2").arg((genislik - 3.5 * Dizgi(1010).size()) / 2).arg(Dizgi(1010)),
        QStringLiteral("%1@27:%2").arg(ad).arg(Dizgi(414)),
        QStringLiteral("%1@27:%2").arg(fiyat).arg(fiyatı),
        QStringLiteral("%1@%2:Çivi").arg(ad).arg(İlkSatır),
        QStringLiteral("%1@%2:0,25").arg(son - G("0,25")).arg(İlkSatır),
        QStringLiteral("%1@%2:Şerit").arg(ad).arg(İlkSatır + Satır),
        QStringLiteral("%1@%2:12.345,00").arg(son - G("12.345,00")).arg(İlkSatır + Satır),
    };
    QCOMPARE(Düzen(p.k(), 1), beklenen);
    // A rule under every row on the top of the next line, none under the headings.
    const auto çizgiler = Çizgiler(p.k());
    QCOMPARE(çizgiler.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const double y = İlkSatır + (i + 1) * Satır;
        QCOMPARE(QList<double>({çizgiler[i].x, çizgiler[i].y, çizgiler[i].x2, çizgiler[i].y2}),
                 QList<double>({double(ad), y, son, y}));
    }
}

void CiktiTesti::malzemeCizgisiSatiriylaAyniSayfada() {
    auto p = Yeni(203, 80);
    QList<QStringList> satırlar;
    for (int i = 0; i < 25; ++i)
        satırlar << QStringList{QStringLiteral("M%1").arg(i), QStringLiteral("1,00")};
    MalzemeListesiniYazdır(*p.yazıcı, QStringLiteral("Malzeme Listesi"), satırlar);
    p.yazıcı->BelgeyiBitir();
    QVERIFY(Say(p.k(), Tür::YeniSayfa) >= 2);
    // Each row is followed by its rule, on the row's page, before any new page.
    const auto& k = p.k();
    int satır = 0;
    for (qsizetype i = 0; i < k.size(); ++i) {
        if (k[i].tür != Tür::Metin || !k[i].metin.startsWith(u'M') || k[i].metin.contains(u' '))
            continue;
        QVERIFY(i + 2 < k.size());
        QCOMPARE(k[i + 2].tür, Tür::Çizgi);
        QCOMPARE(k[i + 2].sayfa, k[i].sayfa);
        QCOMPARE(k[i + 2].y, k[i].y + Satır);
        ++satır;
    }
    QCOMPARE(satır, 25);
}

// --- Product list -----------------------------------------------------------------------------

void CiktiTesti::urunListesiKonumlari_data() {
    QTest::addColumn<double>("genislik");
    QTest::addColumn<int>("grup");
    QTest::addColumn<int>("ad");
    QTest::newRow("203 mm") << 203.0 << 18 << 92;
    QTest::newRow("185 mm: 84.09") << 185.0 << 17 << 84;
}

void CiktiTesti::urunListesiKonumlari() {
    QFETCH(double, genislik);
    QFETCH(int, grup);
    QFETCH(int, ad);
    auto p = Yeni(genislik, 271);
    ÜrünListesiniYazdır(*p.yazıcı, Dizgi(1020),
                        {{QStringLiteral("A"), QStringLiteral("A1")},
                         {QString(), QStringLiteral("A2")},
                         {QStringLiteral("B"), QStringLiteral("B1")}});
    p.yazıcı->BelgeyiBitir();
    const QStringList beklenen{
        QStringLiteral("%1@15:%2").arg((genislik - 3.5 * Dizgi(1020).size()) / 2).arg(Dizgi(1020)),
        QStringLiteral("%1@27:%2").arg(grup).arg(Dizgi(1030)),
        QStringLiteral("%1@27:%2").arg(ad).arg(Dizgi(414)),
        QStringLiteral("%1@%2:A").arg(grup).arg(İlkSatır),
        QStringLiteral("%1@%2:A1").arg(ad).arg(İlkSatır),
        QStringLiteral("%1@%2:A2").arg(ad).arg(İlkSatır + Satır),
        QStringLiteral("%1@%2:B").arg(grup).arg(İlkSatır + 2 * Satır),
        QStringLiteral("%1@%2:B1").arg(ad).arg(İlkSatır + 2 * Satır),
    };
    QCOMPARE(Düzen(p.k(), 1), beklenen);
    QVERIFY(Çizgiler(p.k()).isEmpty());
}

void CiktiTesti::urunListesiGrubuDevamSayfasinda_data() {
    QTest::addColumn<int>("ilkGrupBoyu");
    QTest::addColumn<QStringList>("ikinciSayfaGruplari");
    // A 54 mm page holds one row on page 1 and five (15 to 37) on every later page.
    QTest::newRow("a group runs over the break") << 3 << QStringList{"A@15", "B@26"};
    QTest::newRow("the break falls on a new group's first row") << 1 << QStringList{"B@15"};
}

void CiktiTesti::urunListesiGrubuDevamSayfasinda() {
    QFETCH(int, ilkGrupBoyu);
    QFETCH(QStringList, ikinciSayfaGruplari);
    QList<QStringList> satırlar;
    for (int i = 0; i < ilkGrupBoyu; ++i)
        satırlar << QStringList{i == 0 ? QStringLiteral("A") : QString(), QStringLiteral("a%1").arg(i)};
    satırlar << QStringList{QStringLiteral("B"), QStringLiteral("b0")};
    auto p = Yeni(203, 54);
    ÜrünListesiniYazdır(*p.yazıcı, QStringLiteral("Ürünler"), satırlar);
    p.yazıcı->BelgeyiBitir();
    QStringList gruplar;
    for (const auto& m : Metinler(p.k(), 2))
        if (m.x == 18)
            gruplar << m.metin + QStringLiteral("@") + QString::number(m.y);
    QCOMPARE(gruplar, ikinciSayfaGruplari);
    // On page 1 the group stands only on its own first row.
    QCOMPARE(MetinBul(p.k(), QStringLiteral("A")).sayfa, 1);
}

// --- Cost sheet -------------------------------------------------------------------------------

namespace {
MaliyetFormuBilgisi Form(int satırSayısı) {
    MaliyetFormuBilgisi f;
    f.ÜrünAdı = QStringLiteral("Masa");
    for (int i = 0; i < satırSayısı; ++i)
        f.Malzemeler << QStringList{QStringLiteral("2 Adet"), QStringLiteral("Vida %1").arg(i),
                                    QStringLiteral("5,00"), QStringLiteral("10,00")};
    f.MalzemeMaliyeti = QStringLiteral("1.000,00");
    f.İşçilikYüzdesi = QStringLiteral("0,00");
    f.KarYüzdesi = QStringLiteral("0,00");
    f.DiğerMaliyetYüzdesi = QStringLiteral("0,00");
    f.VadeFarkıYüzdesi = QStringLiteral("0,00");
    f.ToplamMaliyet = QStringLiteral("1.000,00");
    return f;
}

// The totals lines after the table as "label|value", with (bold) marks.
QStringList Toplamlar(const KayıtYazıcısı::Kayıtlar& k) {
    QStringList sonuç;
    bool başladı = false;
    QString etiket;
    for (const auto& m : k) {
        if (m.tür != Tür::Metin)
            continue;
        if (m.metin == Dizgi(872))
            başladı = true;
        if (!başladı)
            continue;
        if (!m.satırSonu) {
            etiket = m.metin;
            continue;
        }
        sonuç << etiket + u'|' + m.metin + (m.kalın && m.altıÇizili ? QStringLiteral(" (bold)") : QString());
    }
    return sonuç;
}
} // namespace

void CiktiTesti::maliyetFormuSatirlari() {
    auto p = Yeni(203, 271);
    MaliyetFormuBilgisi f = Form(1);
    // A quantity that fits before the name column in these wide characters (2,5 Kilogram does
    // not: maliyetFormuMiktarAdaYerAcar).
    f.Malzemeler[0] = {QStringLiteral("2,5 Metre"), QStringLiteral("Şeker"), QStringLiteral("12,40"),
                       QStringLiteral("31,00")};
    f.MalzemeMaliyeti = QStringLiteral("31,00");
    f.ToplamMaliyet = QStringLiteral("31,00");
    MaliyetFormunuYazdır(*p.yazıcı, f, 2);
    p.yazıcı->BelgeyiBitir();
    const QString fiyatı = Dizgi(416), tutarı = Dizgi(418);
    const double fiyatSonu = 127 + G(fiyatı), tutarSonu = 169 + G(tutarı);
    const double toplamlar = İlkSatır + Satır + 5;
    const QStringList beklenen{
        QStringLiteral("%1@15:Masa").arg((203 - 3.5 * 4) / 2),
        QStringLiteral("15@27:%1").arg(Dizgi(412)),
        QStringLiteral("45@27:%1").arg(Dizgi(414)),
        QStringLiteral("127@27:%1").arg(fiyatı),
        QStringLiteral("169@27:%1").arg(tutarı),
        QStringLiteral("15@%1:2,5 Metre").arg(İlkSatır),
        QStringLiteral("45@%1:Şeker").arg(İlkSatır),
        QStringLiteral("%1@%2:12,40").arg(fiyatSonu - G("12,40")).arg(İlkSatır),
        QStringLiteral("%1@%2:31,00").arg(tutarSonu - G("31,00")).arg(İlkSatır),
        // The totals block 5 mm below the last row: labels end where "Fiyatı" ends.
        QStringLiteral("%1@%2:%3").arg(fiyatSonu - G(Dizgi(872))).arg(toplamlar).arg(Dizgi(872)),
        QStringLiteral("%1@%2:31,00").arg(tutarSonu - G("31,00")).arg(toplamlar),
        QStringLiteral("%1@%2:%3").arg(fiyatSonu - G(Dizgi(882))).arg(toplamlar + Satır).arg(Dizgi(882)),
        QStringLiteral("%1@%2:31,00").arg(tutarSonu - G("31,00")).arg(toplamlar + Satır),
    };
    QCOMPARE(Düzen(p.k(), 1), beklenen);
    // With every percentage at zero, the material cost stands right above the total.
    QCOMPARE(Toplamlar(p.k()), QStringList({Dizgi(872) + "|31,00", Dizgi(882) + "|31,00 (bold)"}));
    QVERIFY(!p.yazıcı->Kalın() && !p.yazıcı->AltıÇizili());
}

void CiktiTesti::maliyetFormuYuzdeleri_data() {
    QTest::addColumn<QStringList>("yuzdeler"); // labour, profit, other, deferred
    QTest::addColumn<QStringList>("satirlar");
    QTest::newRow("labour 25 of 1.000,00")
        << QStringList{"25,00", "0,00", "0,00", "0,00"}
        << QStringList{"İşçilik (%25,00):|250,00"};
    QTest::newRow("all four, in order")
        << QStringList{"10,00", "20,00", "5,50", "1,25"}
        << QStringList{"İşçilik (%10,00):|100,00", "Kar (%20,00):|200,00",
                       "Diğer Maliyet (%5,50):|55,00", "Vade Farkı (%1,25):|12,50"};
    // A discount in the other costs is part of the total, so the sheet shows it.
    QTest::newRow("negative other costs are printed")
        << QStringList{"0,00", "0,00", "-5,00", "0,00"}
        << QStringList{"Diğer Maliyet (%-5,00):|-50,00"};
    QTest::newRow("zero lines stay out") << QStringList{"0", "0,00", "0,0", "0,00"} << QStringList{};
}

void CiktiTesti::maliyetFormuYuzdeleri() {
    QFETCH(QStringList, yuzdeler);
    QFETCH(QStringList, satirlar);
    MaliyetFormuBilgisi f = Form(1);
    f.İşçilikYüzdesi = yuzdeler[0];
    f.KarYüzdesi = yuzdeler[1];
    f.DiğerMaliyetYüzdesi = yuzdeler[2];
    f.VadeFarkıYüzdesi = yuzdeler[3];
    f.ToplamMaliyet = QStringLiteral("9.999,99");
    auto p = Yeni(203, 271);
    MaliyetFormunuYazdır(*p.yazıcı, f, 2);
    p.yazıcı->BelgeyiBitir();
    QStringList beklenen{Dizgi(872) + "|1.000,00"};
    beklenen << satirlar << Dizgi(882) + "|9.999,99 (bold)";
    QCOMPARE(Toplamlar(p.k()), beklenen);
    // Each amount ends where "Tutarı" ends.
    for (const auto& m : Metinler(p.k()))
        if (m.satırSonu && m.x > 127)
            QCOMPARE(m.x + m.genişlik, 169 + G(Dizgi(418)));
}

void CiktiTesti::maliyetFormuMiktarVeFire_data() {
    QTest::addColumn<QString>("miktar");
    QTest::addColumn<QString>("birimMaliyet");
    QTest::addColumn<QString>("fire");
    QTest::addColumn<QStringList>("satirlar");
    const QString m = Dizgi(1330) + ":|", b = Dizgi(1280) + ":|", o = Dizgi(1315) + ":|",
                  fm = Dizgi(1335) + ":|", fb = Dizgi(1340) + ":|";
    QTest::newRow("quantities hidden") << "" << "" << "" << QStringList{};
    QTest::newRow("quantity and unit cost, no waste")
        << "4,00" << "250,00" << "0,00" << QStringList{m + "4,00", b + "250,00"};
    QTest::newRow("waste 10") << "4,00" << "250,00" << "10,00"
                              << QStringList{m + "4,00", b + "250,00", o + "10,00", fm + "4,40",
                                             fb + "227,27 (bold)"};
    QTest::newRow("waste box holds no number") << "4,00" << "250,00" << "abc"
                                               << QStringList{m + "4,00", b + "250,00"};
    QTest::newRow("only the unit cost") << "" << "250,00" << "" << QStringList{b + "250,00"};
}

void CiktiTesti::maliyetFormuMiktarVeFire() {
    QFETCH(QString, miktar);
    QFETCH(QString, birimMaliyet);
    QFETCH(QString, fire);
    QFETCH(QStringList, satirlar);
    MaliyetFormuBilgisi f = Form(1);
    f.ToplamMalzemeMiktarı = miktar;
    f.ÜrünBirimMaliyeti = birimMaliyet;
    f.FireOranı = fire;
    f.FireliMalzemeMiktarı = QStringLiteral("4,40");
    f.FireliBirimMaliyet = QStringLiteral("227,27");
    auto p = Yeni(203, 271);
    MaliyetFormunuYazdır(*p.yazıcı, f, 2);
    p.yazıcı->BelgeyiBitir();
    QStringList beklenen{Dizgi(872) + "|1.000,00", Dizgi(882) + "|1.000,00 (bold)"};
    beklenen << satirlar;
    QCOMPARE(Toplamlar(p.k()), beklenen);
    // The quantity lines stand 5 mm below the total line.
    if (!satirlar.isEmpty()) {
        const auto metinler = Metinler(p.k());
        qsizetype toplam = 0;
        while (metinler[toplam].metin != Dizgi(882))
            ++toplam;
        QCOMPARE(metinler[toplam + 2].y, metinler[toplam].y + Satır + 5);
    }
}

void CiktiTesti::maliyetFormuToplamlarYeniSayfada_data() {
    QTest::addColumn<int>("yukseklik");
    QTest::addColumn<bool>("yeniSayfa");
    // One row: it ends at 33.5 + 5.5 = 39; the block breaks when 39 + 50 >= height.
    QTest::newRow("exactly 50 mm left") << 89 << true;
    QTest::newRow("51 mm left") << 90 << false;
}

void CiktiTesti::maliyetFormuToplamlarYeniSayfada() {
    QFETCH(int, yukseklik);
    QFETCH(bool, yeniSayfa);
    auto p = Yeni(203, yukseklik);
    MaliyetFormunuYazdır(*p.yazıcı, Form(1), 2);
    p.yazıcı->BelgeyiBitir();
    const auto malzemeMaliyeti = MetinBul(p.k(), Dizgi(872));
    QCOMPARE(malzemeMaliyeti.sayfa, yeniSayfa ? 2 : 1);
    if (yeniSayfa) {
        // The continuation header, then 5 mm below its page-text line (5 + 5.5), not at 15.
        QCOMPARE(Metinler(p.k(), 2).at(0).metin, QStringLiteral("Masa"));
        QCOMPARE(Metinler(p.k(), 2).at(1).metin, Dizgi(884) + QStringLiteral(" 2"));
        QCOMPARE(Çizgiler(p.k()).size(), 1);
        QCOMPARE(malzemeMaliyeti.y, 5 + Satır + 5);
    } else {
        QCOMPARE(malzemeMaliyeti.y, İlkSatır + Satır + 5);
    }
}

// --- Texts that do not fit -------------------------------------------------------------------

namespace {
// On every page and line, the texts in order of x: a space (one character) at least between
// two of them and all of them inside the page's width; an empty text when they are.
QString SığmayanMetin(const KayıtYazıcısı::Kayıtlar& k, double genişlik) {
    QMap<std::pair<int, double>, QList<YazıcıİşlemKaydı>> satırlar;
    for (const auto& m : Metinler(k))
        satırlar[{m.sayfa, m.y}].append(m);
    for (auto& satır : satırlar) {
        std::sort(satır.begin(), satır.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        for (qsizetype i = 0; i < satır.size(); ++i) {
            const auto& m = satır[i];
            const double boşluk = 0.25 * m.punto;
            if (m.x < -1e-9 || m.x + m.genişlik > genişlik + 1e-9)
                return QStringLiteral("\"%1\" at %2 to %3 leaves the page").arg(m.metin).arg(m.x).arg(m.x + m.genişlik);
            if (i > 0 && satır[i - 1].x + satır[i - 1].genişlik + boşluk > m.x + 1e-9)
                return QStringLiteral("\"%1\" and \"%2\" meet at %3").arg(satır[i - 1].metin, m.metin).arg(m.x);
        }
    }
    return {};
}

QString Uzun(const QString& baş, int uzunluk = 254) {
    QString ad = baş;
    while (ad.size() < uzunluk)
        ad += QStringLiteral(" Uzun Ad");
    return ad.left(uzunluk);
}
} // namespace

// A quantity wider than its column moves the name column right, whole with its unit.
void CiktiTesti::maliyetFormuMiktarAdaYerAcar() {
    auto p = Yeni(203, 271);
    MaliyetFormuBilgisi f = Form(1);
    f.Malzemeler[0][0] = QStringLiteral("2,5 Kilogram"); // 33 mm from 15: into the names at 45
    MaliyetFormunuYazdır(*p.yazıcı, f, 2);
    p.yazıcı->BelgeyiBitir();
    const double ad = 15 + G("2,5 Kilogram") + Harf;
    QCOMPARE(MetinBul(p.k(), QStringLiteral("2,5 Kilogram")).x, 15.0);
    QCOMPARE(MetinBul(p.k(), Dizgi(414)).x, ad);
    QCOMPARE(MetinBul(p.k(), QStringLiteral("Vida 0")).x, ad);
    // The numbers' columns stay where they are.
    QCOMPARE(MetinBul(p.k(), Dizgi(416)).x, 127.0);
    QCOMPARE(MetinBul(p.k(), Dizgi(418)).x, 169.0);
    QCOMPARE(SığmayanMetin(p.k(), 203), QString());
}

// A unit too long for the page takes the room the names leave free: the name column moves
// right until its widest name meets the prices, which stay where they are.
void CiktiTesti::uzunBirimAdlarinBosYeriniAlir() {
    auto p = Yeni(203, 271);
    MaliyetFormuBilgisi f = Form(2);
    f.Malzemeler[0][0] = QStringLiteral("2,5 ") + Uzun(QStringLiteral("Paket"), 100);
    MaliyetFormunuYazdır(*p.yazıcı, f, 2);
    p.yazıcı->BelgeyiBitir();
    // The price column starts with its heading at 127; "Vida 0" (16.5 mm) ends a space before
    // it at most.
    const double enSağ = 127 - Harf - G("Vida 0");
    const auto ad = MetinBul(p.k(), QStringLiteral("Vida 0"));
    QVERIFY2(ad.x <= enSağ + 1e-9 && ad.x > enSağ - 0.2, qPrintable(QString::number(ad.x)));
    QCOMPARE(MetinBul(p.k(), Dizgi(414)).x, ad.x);
    QCOMPARE(MetinBul(p.k(), Dizgi(416)).x, 127.0);
    QCOMPARE(MetinBul(p.k(), Dizgi(418)).x, 169.0);
    const auto miktar = Metinler(p.k()).at(5);
    QCOMPARE(miktar.x, 15.0);
    QVERIFY(miktar.metin.startsWith(QStringLiteral("2,5 Paket")));
    QVERIFY(miktar.metin.endsWith(QStringLiteral("…")));
    QVERIFY(miktar.x + miktar.genişlik + Harf <= ad.x + 1e-9);
    QVERIFY(miktar.x + miktar.genişlik + 3 * Harf > ad.x); // a blank before "…" is dropped
    QCOMPARE(SığmayanMetin(p.k(), 203), QString());
}

// "Kullanıldığı Ürün" (46.75 mm here) cannot start at 169 on a 203 mm page: it ends at the
// edge and the amounts move left to stay a space before it; a product name wider than the
// heading is shortened to it.
void CiktiTesti::hareketlerUrunSutunuSayfadaKalir() {
    auto p = Yeni(203, 271);
    QList<QStringList> satırlar = Hareketler(2);
    satırlar[1][4] = QStringLiteral("Çok Malzemeli Ürün"); // 18 characters, 49.5 mm
    MalzemeHareketleriniYazdır(*p.yazıcı, QStringLiteral("Hareketler"), satırlar);
    p.yazıcı->BelgeyiBitir();
    const double ürün = 203 - G(Dizgi(890));
    QCOMPARE(MetinBul(p.k(), Dizgi(890)).x, ürün);
    const auto tutarı = MetinBul(p.k(), Dizgi(418));
    QCOMPARE(tutarı.x + tutarı.genişlik + Harf, ürün);
    QCOMPARE(MetinBul(p.k(), QStringLiteral("Ürün 0")).x, ürün);
    QCOMPARE(MetinBul(p.k(), QStringLiteral("Çok Malzemeli Ür…")).x, ürün);
    // The columns before the amounts stay where they are.
    QCOMPARE(MetinBul(p.k(), Dizgi(412)).x, 15.0);
    QCOMPARE(MetinBul(p.k(), Dizgi(414)).x, 41.0);
    QCOMPARE(MetinBul(p.k(), Dizgi(416)).x, 107.0);
    QCOMPARE(SığmayanMetin(p.k(), 203), QString());
}

// On a 280 mm page the heading fits at 233, and a product name wider than the 47 mm to the
// edge takes the free room after the amounts: the column moves left just enough.
void CiktiTesti::hareketlerUrunAdiBosYeriKullanir() {
    auto p = Yeni(280, 271);
    QList<QStringList> satırlar = Hareketler(2);
    satırlar[1][4] = QStringLiteral("Çok Malzemeli Ürün");
    MalzemeHareketleriniYazdır(*p.yazıcı, QStringLiteral("Hareketler"), satırlar);
    p.yazıcı->BelgeyiBitir();
    const double ürün = 280 - G(QStringLiteral("Çok Malzemeli Ürün"));
    QCOMPARE(MetinBul(p.k(), Dizgi(890)).x, ürün);
    QCOMPARE(MetinBul(p.k(), QStringLiteral("Çok Malzemeli Ürün")).x, ürün);
    QCOMPARE(MetinBul(p.k(), Dizgi(418)).x, 200.0);
    QCOMPARE(SığmayanMetin(p.k(), 280), QString());
}

// A 254-character product name: the title is shortened to the page's width and centred, the
// continuation header's title stops a space before the page text.
void CiktiTesti::uzunBaslikKisalir() {
    auto p = Yeni(203, 100);
    MaliyetFormuBilgisi f = Form(20);
    f.ÜrünAdı = Uzun(QStringLiteral("Çalışma Masası"));
    MaliyetFormunuYazdır(*p.yazıcı, f, 2);
    p.yazıcı->BelgeyiBitir();
    const auto başlık = Metinler(p.k(), 1).at(0);
    QVERIFY(başlık.metin.endsWith(QStringLiteral("…")));
    QVERIFY(f.ÜrünAdı.startsWith(başlık.metin.chopped(1)));
    QVERIFY(başlık.genişlik <= 203 && başlık.genişlik > 203 - 2 * 3.5);
    QCOMPARE(başlık.x, (203 - başlık.genişlik) / 2);
    QVERIFY(Say(p.k(), Tür::YeniSayfa) >= 1);
    const auto devam = Metinler(p.k(), 2);
    QVERIFY(devam.at(0).metin.endsWith(QStringLiteral("…")));
    QCOMPARE(devam.at(0).x, 10.0);
    QVERIFY(devam.at(0).x + devam.at(0).genişlik + Harf <= devam.at(1).x);
    QCOMPARE(devam.at(1).metin, Dizgi(884) + QStringLiteral(" 2"));
    QCOMPARE(SığmayanMetin(p.k(), 203), QString());
}

// A total as wide as its label's room: every label of the block moves left together, ending
// a space before the widest value.
void CiktiTesti::toplamEtiketleriDegereYerAcar() {
    auto p = Yeni(203, 271);
    MaliyetFormuBilgisi f = Form(1);
    f.ToplamMaliyet = QStringLiteral("1.234.567.890,12345678"); // 60.5 mm, from 125 to 185.5
    f.İşçilikYüzdesi = QStringLiteral("25,00");
    MaliyetFormunuYazdır(*p.yazıcı, f, 2);
    p.yazıcı->BelgeyiBitir();
    const double etiketSonu = 185.5 - G(f.ToplamMaliyet) - Harf;
    QStringList etiketler{Dizgi(872), QStringLiteral("İşçilik (%25,00):"), Dizgi(882)};
    for (const QString& etiket : etiketler) {
        const auto m = MetinBul(p.k(), etiket);
        QCOMPARE(m.x + m.genişlik, etiketSonu);
    }
    // The values stay where "Tutarı" ends.
    QCOMPARE(MetinBul(p.k(), f.ToplamMaliyet).x + G(f.ToplamMaliyet), 185.5);
    QCOMPARE(MetinBul(p.k(), QStringLiteral("250,00")).x + G("250,00"), 185.5);
    QCOMPARE(SığmayanMetin(p.k(), 203), QString());
}

// Numbers that cannot stand side by side in 11 points: the table (headings and rows) is
// printed smaller, the title and the continuation header are not.
void CiktiTesti::sigmayanTabloKucukYaziyla() {
    auto p = Yeni(120, 271);
    QList<QStringList> satırlar = Hareketler(2);
    for (auto& satır : satırlar) {
        satır[1] = QStringLiteral("1.061,20000000 Kilogram");
        satır[2] = QStringLiteral("1.234.567,12345678");
        satır[3] = QStringLiteral("75.555.555,55555555");
    }
    MalzemeHareketleriniYazdır(*p.yazıcı, QStringLiteral("Hareketler"), satırlar);
    p.yazıcı->BelgeyiBitir();
    const auto metinler = Metinler(p.k());
    QCOMPARE(metinler.at(0).punto, 14.0);
    const double punto = metinler.at(1).punto;
    QVERIFY(punto < 11 && punto >= 6);
    for (qsizetype i = 1; i < metinler.size(); ++i)
        QCOMPARE(metinler.at(i).punto, punto);
    for (const QString& sayı : {satırlar[0][2], satırlar[0][3]})
        QVERIFY2(!MetinBul(p.k(), sayı).metin.isEmpty(), qPrintable(sayı));
    // The quantity's number whole, its unit whole or shortened.
    const auto miktar = metinler.at(6);
    QCOMPARE(miktar.x, metinler.at(1).x);
    QVERIFY2(miktar.metin == satırlar[0][1] ||
                 (miktar.metin.startsWith(QStringLiteral("1.061,20000000 ")) &&
                  miktar.metin.endsWith(QStringLiteral("…"))),
             qPrintable(miktar.metin));
    QCOMPARE(SığmayanMetin(p.k(), 120), QString());
}

void CiktiTesti::okunurKalir_data() {
    QTest::addColumn<int>("cikti");
    QTest::addColumn<double>("genislik");
    QTest::addColumn<QString>("sayi");
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("birim");
    const QString uzun = Uzun(QStringLiteral("Şeker"));
    const QString uzunBirim = QStringLiteral("Paket (Yirmi Dört Adetlik Karton Kutu İçinde)");
    const struct {
        const char* ad;
        double genişlik;
        QString sayı, ad_, birim;
    } ayarlar[] = {
        {"8 decimals, 203 mm", 203, QStringLiteral("1.234.567,12345678"), QStringLiteral("Şeker"), QStringLiteral("Kilogram")},
        {"254 characters, 203 mm", 203, QStringLiteral("12,50"), uzun, QStringLiteral("Adet")},
        {"long unit, 203 mm", 203, QStringLiteral("12,50"), QStringLiteral("Şeker"), uzunBirim},
        {"all of them, 203 mm", 203, QStringLiteral("1.234.567,12345678"), uzun, uzunBirim},
        {"all of them, 141 mm", 141, QStringLiteral("1.234.567,12345678"), uzun, uzunBirim},
    };
    const char* çıktılar[] = {"movements", "material list", "product list", "cost sheet"};
    for (int ç = 0; ç < 4; ++ç)
        for (const auto& a : ayarlar)
            QTest::addRow("%s, %s", çıktılar[ç], a.ad) << ç << a.genişlik << a.sayı << a.ad_ << a.birim;
}

// Every printout: on every line a space between texts, all inside the page; numbers whole;
// names and units whole or shortened with "…".
void CiktiTesti::okunurKalir() {
    QFETCH(int, cikti);
    QFETCH(double, genislik);
    QFETCH(QString, sayi);
    QFETCH(QString, ad);
    QFETCH(QString, birim);
    auto p = Yeni(genislik, 100);
    const QString miktar = sayi + u' ' + birim;
    QList<QStringList> satırlar;
    for (int i = 0; i < 20; ++i) {
        if (cikti == 0)
            satırlar << QStringList{ad, miktar, sayi, sayi, ad};
        else if (cikti == 1)
            satırlar << QStringList{ad, sayi};
        else if (cikti == 2)
            satırlar << QStringList{i % 5 == 0 ? ad : QString(), ad};
        else
            satırlar << QStringList{miktar, ad, sayi, sayi};
    }
    if (cikti == 0) {
        MalzemeHareketleriniYazdır(*p.yazıcı, ad, satırlar);
    } else if (cikti == 1) {
        MalzemeListesiniYazdır(*p.yazıcı, ad, satırlar);
    } else if (cikti == 2) {
        ÜrünListesiniYazdır(*p.yazıcı, ad, satırlar);
    } else {
        MaliyetFormuBilgisi f = Form(0);
        f.ÜrünAdı = ad;
        f.Malzemeler = satırlar;
        f.MalzemeMaliyeti = f.ToplamMaliyet = f.ToplamMalzemeMiktarı = f.ÜrünBirimMaliyeti = sayi;
        f.İşçilikYüzdesi = sayi;
        MaliyetFormunuYazdır(*p.yazıcı, f, 8);
    }
    p.yazıcı->BelgeyiBitir();
    QVERIFY(Say(p.k(), Tür::YeniSayfa) >= 1);
    QCOMPARE(SığmayanMetin(p.k(), genislik), QString());
    const QString üçNokta = QStringLiteral("…");
    int sayılar = 0;
    for (const auto& m : Metinler(p.k())) {
        sayılar += m.metin == sayi ? 1 : 0;
        if (m.metin.endsWith(üçNokta)) {
            const QString baş = m.metin.chopped(1);
            QVERIFY2(ad.startsWith(baş) || (miktar.startsWith(baş) && baş.startsWith(sayi + u' ')),
                     qPrintable(m.metin));
        }
    }
    QVERIFY(sayılar >= (cikti == 2 ? 0 : 20));
}

QTEST_MAIN(CiktiTesti)
#include "test_ciktilar.moc"
