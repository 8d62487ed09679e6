// The printer in millimetres and the page model every printout shares, on the recording
// printer: the print position, lines, pages, the title block, the page-break test, the
// continuation header, right alignment, and the sequence around a printout (no printer, the
// button and the busy pointer, a printer that fails).
#include "cikti_kaydi.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "test_mesajlar.h"
#include "yazdirma.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {
constexpr double Harf11 = 2.2;   // recording printer: one character at 11 points
constexpr double Satır11 = 4.4;  // one line at 11 points
constexpr double Harf14 = 2.8;
constexpr double Satır14 = 5.6;
} // namespace

class YaziciTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void tamMilimetre_data();
    void tamMilimetre();
    void sutunKonumu_data();
    void sutunKonumu();
    void yazVeSatirSonu();
    void cizgiVeYeniSayfa();
    void baslikBlogu_data();
    void baslikBlogu();
    void sayfaSonuBuyukEsit_data();
    void sayfaSonuBuyukEsit();
    void devamBasligi_data();
    void devamBasligi();
    void sagaHizali_data();
    void sagaHizali();
    void kisalt_data();
    void kisalt();
    void yaziciYokkenYalnizMesaj();
    void dugmeVeImlecYazdirirkenVeSonra();
    void basarisizAdimKapanisiDurdurmaz_data();
    void basarisizAdimKapanisiDurdurmaz();
    void ciktidakiHataKapanisiDurdurmaz();
};

void YaziciTesti::init() {
    // -1 means a printer is present; the no-printer test sets 0 itself.
    DeğişkenModülü::YazıcıVar = -1;
}

void YaziciTesti::cleanup() {
    // Factories set by the tests capture local variables by reference, so one must not stay
    // installed after its test has returned.
    YazıcıÜreticisiAyarla({});
    DeğişkenModülü::YazıcıVar = 0;
}

// Halves go to the even neighbour, so 92.5 falls to 92 while 93.5 rises to 94. Other values go to
// the nearest whole number: 271.51 gives 272.
void YaziciTesti::tamMilimetre_data() {
    QTest::addColumn<double>("mm");
    QTest::addColumn<int>("tam");
    QTest::newRow("92.5 to even") << 92.5 << 92;
    QTest::newRow("93.5 to even") << 93.5 << 94;
    QTest::newRow("203.2") << 203.2 << 203;
    QTest::newRow("202.5") << 202.5 << 202;
    QTest::newRow("271.51") << 271.51 << 272;
    QTest::newRow("0.4") << 0.4 << 0;
}

void YaziciTesti::tamMilimetre() {
    QFETCH(double, mm);
    QFETCH(int, tam);
    QCOMPARE(TamMilimetre(mm), tam);
}

// A column position is the page width divided by a number and rounded with halves to even: 203 /
// 1.9 = 106.84 gives 107, and 185 / 2 = 92.5 gives 92.
void YaziciTesti::sutunKonumu_data() {
    QTest::addColumn<int>("genislik");
    QTest::addColumn<double>("bolen");
    QTest::addColumn<int>("konum");
    QTest::newRow("203/2.2 = 92.27") << 203 << 2.2 << 92;
    QTest::newRow("203/10 = 20.3") << 203 << 10.0 << 20;
    QTest::newRow("203/13.5") << 203 << 13.5 << 15;
    QTest::newRow("203/5 = 40.6") << 203 << 5.0 << 41;
    QTest::newRow("203/1.9") << 203 << 1.9 << 107;
    QTest::newRow("203/1.4") << 203 << 1.4 << 145;
    QTest::newRow("203/1.2") << 203 << 1.2 << 169;
    QTest::newRow("203/11") << 203 << 11.0 << 18;
    QTest::newRow("185/2 = 92.5 to even") << 185 << 2.0 << 92;
    QTest::newRow("187/2 = 93.5 to even") << 187 << 2.0 << 94;
}

void YaziciTesti::sutunKonumu() {
    QFETCH(int, genislik);
    QFETCH(double, bolen);
    QFETCH(int, konum);
    // The width is handed over as a 16-bit number, while the table keeps it as int.
    QCOMPARE(SütunKonumu(static_cast<qint16>(genislik), bolen), konum);
}

void YaziciTesti::yazVeSatirSonu() {
    KayıtYazıcısı y(203, 271);
    y.XAyarla(10);
    y.YAyarla(20);
    y.Yaz(QStringLiteral("abc"));
    // Three characters of 2.2 mm move the position from 10 to 16.6; the height stays, as Yaz does
    // not end the line.
    QCOMPARE(y.X(), 10 + 3 * Harf11);
    QCOMPARE(y.Y(), 20.0);
    // Affects later texts only; the first record keeps its 11 points.
    y.YazıTipiAyarla(14, true, true);
    y.SatırıBitir(QStringLiteral("de"));
    // Ending the line returns to the left edge and moves down by the height of the current font:
    // 20 + 5.6 = 25.6.
    QCOMPARE(y.X(), 0.0);
    QCOMPARE(y.Y(), 20 + Satır14);
    QCOMPARE(y.MetinGenişliği(QStringLiteral("xy")), 2 * Harf14);

    const auto& k = y.Kayıt();
    QCOMPARE(k.size(), 2);
    QCOMPARE(k[0].metin, QStringLiteral("abc"));
    QCOMPARE(k[0].x, 10.0);
    QCOMPARE(k[0].y, 20.0);
    // No font was set before this text, so 11 points, neither bold nor underlined, is what a new
    // recording printer starts with.
    QCOMPARE(k[0].punto, 11.0);
    QVERIFY(!k[0].kalın && !k[0].altıÇizili && !k[0].satırSonu);
    // The second text starts where the first one ended, at 16.6.
    QCOMPARE(k[1].x, 10 + 3 * Harf11);
    QCOMPARE(k[1].punto, 14.0);
    QVERIFY(k[1].kalın && k[1].altıÇizili && k[1].satırSonu);
}

void YaziciTesti::cizgiVeYeniSayfa() {
    KayıtYazıcısı y(203, 271);
    QCOMPARE(y.SayfaNumarası(), 1);
    y.XAyarla(30);
    y.YAyarla(40);
    y.Çizgi(10, 10, 193, 10);
    QCOMPARE(y.X(), 30.0); // a line does not move the print position
    QCOMPARE(y.Y(), 40.0);
    y.YeniSayfa();
    QCOMPARE(y.SayfaNumarası(), 2);
    QCOMPARE(y.X(), 0.0);
    QCOMPARE(y.Y(), 0.0);
    y.Yaz(QStringLiteral("x"));
    y.BelgeyiBitir();
    y.Yaz(QStringLiteral("sonra")); // nothing after the end of the document
    QVERIFY(y.Bitti());
    // Writing after the end is ignored without being reported as an error.
    QVERIFY(y.Hata().isEmpty());

    const auto& k = y.Kayıt();
    // The line, the page break, "x" and the end of the document; the text written afterwards left
    // no record.
    QCOMPARE(k.size(), 4);
    QCOMPARE(k[0].tür, Tür::Çizgi);
    QCOMPARE(QList<double>({k[0].x, k[0].y, k[0].x2, k[0].y2}), QList<double>({10, 10, 193, 10}));
    QCOMPARE(k[1].tür, Tür::YeniSayfa);
    // A page break is recorded on the page it ends, and the text after it on the new one.
    QCOMPARE(k[1].sayfa, 1);
    QCOMPARE(k[2].sayfa, 2);
    QCOMPARE(k[3].tür, Tür::BelgeSonu);
}

void YaziciTesti::baslikBlogu_data() {
    QTest::addColumn<double>("genislik");
    QTest::addColumn<double>("yukseklik");
    QTest::addColumn<int>("sayfaGenisligi");
    QTest::addColumn<int>("sayfaYuksekligi");
    QTest::newRow("A4, 203 x 271") << 203.0 << 271.0 << 203 << 271;
    QTest::newRow("Letter, 208.5 x 266.7") << 208.5 << 266.7 << 208 << 267;
    QTest::newRow("A5, 140.2 x 202.5") << 140.2 << 202.5 << 140 << 202;
}

void YaziciTesti::baslikBlogu() {
    QFETCH(double, genislik);
    QFETCH(double, yukseklik);
    QFETCH(int, sayfaGenisligi);
    QFETCH(int, sayfaYuksekligi);
    KayıtYazıcısı y(genislik, yukseklik);
    SayfaDüzeni d(y, QStringLiteral("Rapor"));
    QCOMPARE(d.SayfaGenişliği, sayfaGenisligi);
    QCOMPARE(d.SayfaYüksekliği, sayfaYuksekligi);
    QCOMPARE(d.ÜstBoşluk, 15);
    QCOMPARE(d.AltBoşluk, 15);
    d.BaşlıkBloğu({{20, QStringLiteral("Bir")}, {60, QStringLiteral("İki")}, {120, QStringLiteral("Üç")}});

    const auto& k = y.Kayıt();
    QCOMPARE(k.size(), 4);
    // The title centred on the whole-millimetre width, 14 points, bold, underlined, at 15 mm.
    QCOMPARE(k[0].metin, QStringLiteral("Rapor"));
    // On A4 this is (203 - 14) / 2 = 94.5. On Letter it is (208 - 14) / 2 = 97, where the
    // unrounded width of 208.5 would give 97.25.
    QCOMPARE(k[0].x, (sayfaGenisligi - 5 * Harf14) / 2);
    QCOMPARE(k[0].y, 15.0);
    QVERIFY(k[0].punto == 14 && k[0].kalın && k[0].altıÇizili && k[0].satırSonu);
    // The headings 5 mm below the title line, 11 points, still bold and underlined.
    const double başlıkY = 15 + Satır14 + 5;
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(k[i].y, başlıkY);
        QVERIFY(k[i].punto == 11 && k[i].kalın && k[i].altıÇizili);
        // Only the last heading ends the line, which keeps all three at the same height.
        QCOMPARE(k[i].satırSonu, i == 3);
    }
    QCOMPARE(k[1].x, 20.0);
    QCOMPARE(k[2].x, 60.0);
    QCOMPARE(k[3].x, 120.0);
    // Then the regular font, one line and 1 mm lower.
    QCOMPARE(y.Y(), başlıkY + Satır11 + 1);
    QVERIFY(y.Punto() == 11 && !y.Kalın() && !y.AltıÇizili());
}

// The page is 100 mm high with a bottom margin of 15, so the limit is 85: 85 + 15 reaches 100 and
// breaks, 84.99 + 15 = 99.99 does not.
void YaziciTesti::sayfaSonuBuyukEsit_data() {
    QTest::addColumn<double>("y");
    QTest::addColumn<bool>("yeniSayfa");
    QTest::newRow("y + 15 = height: next page") << 85.0 << true;
    QTest::newRow("y + 15 above height") << 90.0 << true;
    QTest::newRow("just above the line") << 84.99 << false;
    QTest::newRow("top of the page") << 15.0 << false;
}

void YaziciTesti::sayfaSonuBuyukEsit() {
    QFETCH(double, y);
    QFETCH(bool, yeniSayfa);
    KayıtYazıcısı yazıcı(203, 100);
    SayfaDüzeni d(yazıcı, QStringLiteral("Rapor"));
    yazıcı.YAyarla(y);
    QCOMPARE(d.SayfaSonuDenetle(), yeniSayfa);
    QCOMPARE(yazıcı.SayfaNumarası(), yeniSayfa ? 2 : 1);
    // After a break the position is the top margin, ready for the next row; without one the check
    // leaves it where it was.
    QCOMPARE(yazıcı.Y(), yeniSayfa ? 15.0 : y);
    QCOMPARE(Say(yazıcı.Kayıt(), Tür::YeniSayfa), yeniSayfa ? 1 : 0);
}

void YaziciTesti::devamBasligi_data() {
    QTest::addColumn<double>("genislik");
    QTest::addColumn<int>("sayfalar");
    QTest::newRow("203 mm, page 2") << 203.0 << 1;
    QTest::newRow("203 mm, page 3") << 203.0 << 2;
    QTest::newRow("190 mm, page 10") << 190.0 << 9;
}

void YaziciTesti::devamBasligi() {
    QFETCH(double, genislik);
    QFETCH(int, sayfalar);
    KayıtYazıcısı y(genislik, 271);
    SayfaDüzeni d(y, QStringLiteral("Başlık"));
    for (int i = 0; i < sayfalar; ++i) {
        // 300 lies below the 271 mm page, so each pass forces one break.
        y.YAyarla(300);
        QVERIFY(d.SayfaSonuDenetle());
    }
    // The continuation header is printed above the top margin, and the position then returns to 15
    // for the rows.
    QCOMPARE(y.Y(), 15.0);
    // Numbering starts at 1, so nine breaks lead to page 10.
    const int sayfa = sayfalar + 1;
    const auto metinler = Metinler(y.Kayıt(), sayfa);
    QCOMPARE(metinler.size(), 2);
    // The title at (10, 5) in the regular 11-point font.
    QCOMPARE(metinler[0].metin, QStringLiteral("Başlık"));
    QCOMPARE(metinler[0].x, 10.0);
    QCOMPARE(metinler[0].y, 5.0);
    QVERIFY(metinler[0].punto == 11 && !metinler[0].kalın && !metinler[0].altıÇizili);
    QVERIFY(!metinler[0].satırSonu);
    // "Sayfa - N" ending 10 mm from the right edge.
    const QString sayfaMetni = Dizgi(884) + u' ' + QString::number(sayfa);
    QCOMPARE(metinler[1].metin, sayfaMetni);
    // The start depends on the text's length: the two digits of page 10 move it one character, 2.2
    // mm, further left than a one-digit number would on the same width.
    QCOMPARE(metinler[1].x, genislik - (sayfaMetni.size() * Harf11 + 10));
    QCOMPARE(metinler[1].y, 5.0);
    QVERIFY(metinler[1].satırSonu);
    // The rule 10 mm below the top, from 10 mm to 10 mm before the right edge.
    const auto çizgi = Çizgiler(y.Kayıt()).last();
    QCOMPARE(çizgi.sayfa, sayfa);
    QCOMPARE(QList<double>({çizgi.x, çizgi.y, çizgi.x2, çizgi.y2}),
             QList<double>({10, 10, genislik - 10, 10}));
}

// The heading has six characters. A value of four starts two characters to the right of it, at
// 111.4, and one of eight starts two to the left, at 102.6, so a long value reaches into the
// column before it.
void YaziciTesti::sagaHizali_data() {
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<QString>("deger");
    QTest::addColumn<double>("x");
    QTest::newRow("shorter than the heading") << "Fiyatı" << "5,00" << 107 + 2 * Harf11;
    QTest::newRow("as long as the heading") << "Fiyatı" << "125,00" << 107.0;
    QTest::newRow("longer than the heading") << "Fiyatı" << "1.234,50" << 107 - 2 * Harf11;
}

void YaziciTesti::sagaHizali() {
    QFETCH(QString, baslik);
    QFETCH(QString, deger);
    QFETCH(double, x);
    KayıtYazıcısı y(203, 271);
    SayfaDüzeni d(y, QStringLiteral("Rapor"));
    QCOMPARE(d.SağaHizalı(107, baslik, deger), x);
    d.SağaHizalıYaz(107, baslik, deger);
    QCOMPARE(y.Kayıt().last().x, x);
    // 107 + 6 * 2.2 = 120.2 for all three values.
    QCOMPARE(y.X(), 107 + baslik.size() * Harf11); // the value ends where the heading ends
}

void YaziciTesti::kisalt_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<double>("genislik");
    QTest::addColumn<int>("korunan");
    QTest::addColumn<QString>("sonuc");
    // 2.2 mm a character: 15 mm hold six of them.
    QTest::newRow("fits") << "Şeker" << 15.0 << 0 << "Şeker";
    // A text exactly as wide as the space counts as fitting: 6 * 2.2 = 13.2.
    QTest::newRow("exactly as wide") << "Şekerl" << 13.2 << 0 << "Şekerl";
    // The mark takes one of the six places, which leaves five letters.
    QTest::newRow("five letters and the mark") << "Şekerleme" << 13.2 << 0 << "Şeker…";
    // Five places hold "Ali " and the mark, but the blank before the mark is dropped.
    QTest::newRow("no blank before the mark") << "Ali Veli" << 11.0 << 0 << "Ali…";
    // The mark is returned even where its own 2.2 mm do not fit, so a shortened text does not come
    // back empty.
    QTest::newRow("nothing but the mark") << "Şeker" << 1.0 << 0 << "…";
    // Four places would hold "ab", half of the pair and the mark. Half a pair is not a character,
    // so the cut moves back before it.
    QTest::newRow("a pair of surrogates stays whole")
        << QStringLiteral("ab\U0001F600cd") << 8.8 << 0 << "ab…";
    // The 12 protected characters are the number and its blank. 33 mm hold 15 characters: these
    // 12, two letters of the unit and the mark.
    QTest::newRow("the unit shortened, the number whole")
        << "61,20000000 Kilogram" << 33.0 << 12 << "61,20000000 Ki…";
    // The protected part wins over the width, and its closing blank is kept before the mark.
    QTest::newRow("the number whole even when it alone is too wide")
        << "61,20000000 Kilogram" << 10.0 << 12 << "61,20000000 …";
    // All 18 characters are protected, so nothing can be cut and no mark is added, although the
    // text needs 39.6 mm.
    QTest::newRow("a number alone is never cut") << "1.234.567,12345678" << 10.0 << 18
                                                 << "1.234.567,12345678";
}

void YaziciTesti::kisalt() {
    QFETCH(QString, metin);
    QFETCH(double, genislik);
    QFETCH(int, korunan);
    QFETCH(QString, sonuc);
    KayıtYazıcısı y(203, 271);
    QCOMPARE(Kısalt(y, metin, genislik, korunan), sonuc);
}

void YaziciTesti::yaziciYokkenYalnizMesaj() {
    DeğişkenModülü::YazıcıVar = 0;
    TestMesajları mesajlar;
    QPushButton düğme;
    bool yazıcıAçıldı = false;
    YazıcıÜreticisiAyarla([&] {
        yazıcıAçıldı = true;
        return std::make_unique<KayıtYazıcısı>();
    });
    bool çıktıÇalıştı = false;
    // False tells the caller that nothing was printed.
    QVERIFY(!ÇıktıAl(&düğme, [&](Yazıcı&) { çıktıÇalıştı = true; }));
    QCOMPARE(mesajlar.sayı(), 1);
    QCOMPARE(mesajlar.son().metin, Dizgi(337));
    QCOMPARE(mesajlar.son().simge, MesajSimgesi::Kritik);
    QCOMPARE(mesajlar.son().düğmeler, MesajDüğmeleri::Tamam);
    QCOMPARE(mesajlar.son().başlık, QStringLiteral("Orvenda"));
    QVERIFY(mesajlar.son().ortalanacak);
    // The printer check comes first, so neither the factory nor the output function has run.
    QVERIFY(!yazıcıAçıldı && !çıktıÇalıştı);
    QVERIFY(düğme.isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void YaziciTesti::dugmeVeImlecYazdirirkenVeSonra() {
    TestMesajları mesajlar;
    QPushButton düğme;
    std::shared_ptr<const KayıtYazıcısı::Kayıtlar> kayıt;
    bool yazarkenEtkin = true;
    int yazarkenİmleç = -1;
    YazıcıÜreticisiAyarla([&] {
        auto y = std::make_unique<KayıtYazıcısı>();
        // ÇıktıAl takes over the printer, so the records are shared out here to be read after it
        // returns.
        kayıt = y->KayıtlarıPaylaş();
        return y;
    });
    QVERIFY(ÇıktıAl(&düğme, [&](Yazıcı& y) {
        // Sampled inside the output function, which runs between the disabling and the restoring
        // of the button.
        yazarkenEtkin = düğme.isEnabled();
        const QCursor* imleç = QGuiApplication::overrideCursor();
        yazarkenİmleç = imleç ? imleç->shape() : -1;
        y.SatırıBitir(QStringLiteral("x"));
    }));
    QVERIFY(!yazarkenEtkin);
    QCOMPARE(yazarkenİmleç, static_cast<int>(Qt::WaitCursor));
    QVERIFY(düğme.isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(mesajlar.sayı(), 0);
    QVERIFY(kayıt);
    // The output function wrote one text; the second record is the end of the document.
    QCOMPARE(kayıt->size(), 2);
    QCOMPARE(kayıt->last().tür, Tür::BelgeSonu); // the sequence ends the document itself
}

// "sira" counts steps of the same kind. The second text is the heading "Adı", since the title is
// the first, and the first line is not drawn until a page break prints the continuation header.
void YaziciTesti::basarisizAdimKapanisiDurdurmaz_data() {
    QTest::addColumn<int>("tur");
    QTest::addColumn<int>("sira");
    QTest::newRow("a text") << static_cast<int>(Tür::Metin) << 2;
    QTest::newRow("a new page") << static_cast<int>(Tür::YeniSayfa) << 1;
    QTest::newRow("a line") << static_cast<int>(Tür::Çizgi) << 1;
    QTest::newRow("the end of the document") << static_cast<int>(Tür::BelgeSonu) << 1;
}

// A failing step has no effect and the printout goes on through its closing steps; the user
// is then told once that it failed, with the printer's error.
void YaziciTesti::basarisizAdimKapanisiDurdurmaz() {
    QFETCH(int, tur);
    QFETCH(int, sira);
    TestMesajları mesajlar;
    QPushButton düğme;
    std::shared_ptr<const KayıtYazıcısı::Kayıtlar> kayıt;
    YazıcıÜreticisiAyarla([&] {
        // The short page makes 30 rows break. Without a failure, rows start at 31 and take 4.4 mm,
        // so after 13 of them the position is 88.2, past the limit of 85.
        auto y = std::make_unique<KayıtYazıcısı>(203, 100);
        y->HataVer(static_cast<Tür>(tur), sira, QStringLiteral("Kağıt sıkıştı"));
        kayıt = y->KayıtlarıPaylaş();
        return y;
    });
    // A failure at any step makes the result false, even though the output function itself runs to
    // its end.
    QVERIFY(!ÇıktıAl(&düğme, [](Yazıcı& y) {
        SayfaDüzeni d(y, QStringLiteral("Rapor"));
        d.BaşlıkBloğu({{20, QStringLiteral("Adı")}});
        for (int i = 0; i < 30; ++i) {
            d.SayfaSonuDenetle();
            y.XAyarla(20);
            y.SatırıBitir(QStringLiteral("satır %1").arg(i));
        }
        d.Kapat();
    }));
    QVERIFY(düğme.isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
    // One message, although many steps follow the failed one in most of the cases.
    QCOMPARE(mesajlar.sayı(), 1);
    QCOMPARE(mesajlar.son().metin, Dizgi(2100) + QStringLiteral("\n\nKağıt sıkıştı"));
    // A failed printout is shown with a milder icon than a missing printer, which gets Kritik.
    QCOMPARE(mesajlar.son().simge, MesajSimgesi::Ünlem);
    QCOMPARE(mesajlar.son().başlık, QStringLiteral("Orvenda"));
    QVERIFY(mesajlar.son().ortalanacak);
    // Every row was still laid out and the document still ended.
    QCOMPARE(kayıt->last().tür, Tür::BelgeSonu);
    // Row 29 is the last of the loop, so finding it shows that the failure did not cut the rows
    // short.
    QVERIFY(MetinBul(*kayıt, QStringLiteral("satır 29")).metin == QStringLiteral("satır 29"));
    int başarısız = 0;
    for (const auto& k : *kayıt)
        başarısız += k.başarısız ? 1 : 0;
    // A failed step stays in the records with a flag, and the set failure strikes once. This is
    // also why the last record is the end of the document when that very step fails.
    QCOMPARE(başarısız, 1);
}

void YaziciTesti::ciktidakiHataKapanisiDurdurmaz() {
    TestMesajları mesajlar;
    QPushButton düğme;
    std::shared_ptr<const KayıtYazıcısı::Kayıtlar> kayıt;
    YazıcıÜreticisiAyarla([&] {
        auto y = std::make_unique<KayıtYazıcısı>();
        kayıt = y->KayıtlarıPaylaş();
        return y;
    });
    QVERIFY(!ÇıktıAl(&düğme, [](Yazıcı& y) {
        y.SatırıBitir(QStringLiteral("x"));
        // Thrown after one line has been printed. ÇıktıAl must catch it and still end the
        // document, enable the button and restore the pointer.
        throw std::runtime_error("bozuk satır");
    }));
    QVERIFY(düğme.isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(kayıt->last().tür, Tür::BelgeSonu);
    QCOMPARE(mesajlar.sayı(), 1);
    // The exception's text is passed on to the user after the same general failure text that a
    // printer error gets.
    QVERIFY(mesajlar.son().metin.startsWith(Dizgi(2100)));
    QVERIFY(mesajlar.son().metin.contains(QStringLiteral("bozuk satır")));
}

// The buttons and the override pointer need the application object that this macro's main creates.
QTEST_MAIN(YaziciTesti)
#include "test_yazici.moc"
