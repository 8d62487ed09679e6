// The printouts through QPrinter into PDF files, read back with poppler's pdftotext -bbox:
// every text the layout placed stands on its page at its place (within half a millimetre
// across, a millimetre down), the page count agrees, the column positions and the
// continuation header are where the page model puts them, and Turkish letters survive.
#include "cikti_kaydi.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "liste_ciktilari.h"
#include "maliyet_formu_ciktisi.h"
#include "pdf_ciktisi.h"
#include "pdf_sozcukleri.h"
#include "test_mesajlar.h"
#include "yazdirma.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Sayfa = PdfSayfaDüzeni;

// The width of `metin` in the regular 11-point font of the rows, as the PDF printer measures.
double DüzGenişlik(const QString& metin) {
    QPrinterYazıcısı ölçen(QStringLiteral("ölçü.pdf"), A4().düzen); // measures only, writes nothing
    ölçen.YazıTipiAyarla(11, false, false);
    return ölçen.MetinGenişliği(metin);
}

// The same in the bold 11-point font of the headings.
double KalınGenişlik(const QString& metin) {
    QPrinterYazıcısı ölçen(QStringLiteral("ölçü.pdf"), A4().düzen);
    ölçen.YazıTipiAyarla(11, true, true);
    return ölçen.MetinGenişliği(metin);
}

QList<QStringList> Hareketler(int n) {
    QList<QStringList> satırlar;
    for (int i = 0; i < n; ++i)
        satırlar << QStringList{QStringLiteral("Şeker %1").arg(i), QStringLiteral("%1 Adet").arg(i % 9 + 1),
                                QStringLiteral("1.234,50"), QStringLiteral("%1,75").arg(i * 37),
                                QStringLiteral("Çağ Ürünü %1").arg(i % 4)};
    return satırlar;
}
} // namespace

class PdfCiktiTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void hareketler_data();
    void hareketler();
    void malzemeListesi();
    void urunListesi();
    void maliyetFormu();
    void acilamayanDosyaBildirilir();

private:
    QTemporaryDir klasör_;
};

void PdfCiktiTesti::initTestCase() {
    if (!PdfToTextVar())
        QSKIP("pdftotext (poppler-utils) is not installed; scripts/install.sh installs it");
    QVERIFY(klasör_.isValid());
    DeğişkenModülü::YazıcıVar = -1;
}

void PdfCiktiTesti::cleanup() {
    YazıcıÜreticisiAyarla({});
}

void PdfCiktiTesti::hareketler_data() {
    QTest::addColumn<bool>("a4");
    QTest::addColumn<QList<int>>("sutunlar");
    QTest::newRow("A4, 203 mm") << true << QList<int>{15, 41, 107, 145, 169};
    QTest::newRow("A4 landscape, 289 mm") << false << QList<int>{21, 58, 152, 206, 241};
}

void PdfCiktiTesti::hareketler() {
    QFETCH(bool, a4);
    QFETCH(QList<int>, sutunlar);
    const Sayfa sayfa = a4 ? A4() : A4Yatay();
    const QString dosya = klasör_.filePath(a4 ? "hareketler-a4.pdf" : "hareketler-yatay.pdf");
    const QString başlık = QStringLiteral("18.12.2026 ") + Dizgi(888);
    const auto kayıt = PdfeYazdır(dosya, sayfa, [&](Yazıcı& y) {
        MalzemeHareketleriniYazdır(y, başlık, Hareketler(a4 ? 120 : 60));
    });
    QVERIFY(kayıt);
    const auto pdf = PdfSözcükleri(dosya);
    QVERIFY(pdf.size() >= (a4 ? 3 : 2));
    const QString hata = KonumlarıDenetle(*kayıt, pdf, sayfa.sol, sayfa.üst);
    QVERIFY2(hata.isEmpty(), qPrintable(hata));

    // The headings at the column positions, in the order of the page.
    const QStringList başlıklar{Dizgi(412), Dizgi(414), Dizgi(416), Dizgi(418),
                                QStringLiteral("Kullanıldığı")};
    // "Kullanıldığı Ürün" in the bold 11-point face is wider than the 34 mm from 169 to the
    // edge of an A4 page: that heading ends at the edge of the printable area instead.
    const QString sonBaşlık = Dizgi(890);
    const double sonBaşlıkGenişliği = KalınGenişlik(sonBaşlık);
    const double genişlik = a4 ? 203 : 289;
    for (int i = 0; i < 5; ++i) {
        const auto* b = Bul(pdf[0], [&](const PdfSözcüğü& w) { return w.metin == başlıklar[i]; });
        QVERIFY2(b, qPrintable(başlıklar[i]));
        const double konum =
            i < 4 ? sutunlar[i] : std::min<double>(sutunlar[i], genişlik - sonBaşlıkGenişliği);
        QVERIFY2(qAbs(b->x0 - (sayfa.sol + konum)) < Yatay, qPrintable(başlıklar[i]));
    }
    // The title centred on the page's whole-millimetre width.
    const auto* ilk = Bul(pdf[0], [](const PdfSözcüğü& w) { return w.metin == "18.12.2026"; });
    const auto* son = Bul(pdf[0], [](const PdfSözcüğü& w) { return w.metin == "Hareketleri"; });
    QVERIFY(ilk && son);
    QVERIFY(qAbs((ilk->x0 + son->x1) / 2 - (sayfa.sol + genişlik / 2)) < Yatay);
    // No page number on page 1; "Sayfa - N" ending 10 mm from the right edge later on.
    QVERIFY(!Bul(pdf[0], [](const PdfSözcüğü& w) { return w.metin == "Sayfa"; }));
    for (int n = 2; n <= pdf.size(); ++n) {
        const auto& s = pdf[n - 1];
        const auto* sayfaSözcüğü = Bul(s, [](const PdfSözcüğü& w) { return w.metin == "Sayfa"; });
        const auto* numara = Bul(s, [&](const PdfSözcüğü& w) {
            return w.metin == QString::number(n) && qAbs(w.y0 - sayfaSözcüğü->y0) < Dikey;
        });
        QVERIFY(sayfaSözcüğü && numara);
        QVERIFY(qAbs(numara->x1 - (sayfa.sol + genişlik - 10)) < Yatay);
        QVERIFY(qAbs(sayfaSözcüğü->y0 - (sayfa.üst + 5)) < Dikey);
        // The headings are not repeated.
        QVERIFY(!Bul(s, [](const PdfSözcüğü& w) { return w.metin == "Miktarı"; }));
    }
}

void PdfCiktiTesti::malzemeListesi() {
    const QString dosya = klasör_.filePath("malzemeler.pdf");
    QList<QStringList> satırlar;
    for (int i = 0; i < 100; ++i)
        satırlar << QStringList{QStringLiteral("İğne Ölçüsü %1").arg(i), QStringLiteral("%1,50").arg(i * 11)};
    const auto kayıt = PdfeYazdır(dosya, A4(), [&](Yazıcı& y) {
        MalzemeListesiniYazdır(y, Dizgi(1010), satırlar);
    });
    QVERIFY(kayıt);
    const auto pdf = PdfSözcükleri(dosya);
    QVERIFY(pdf.size() >= 2);
    const QString hata = KonumlarıDenetle(*kayıt, pdf, 3.5, 13);
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    const auto* ad = Bul(pdf[0], [](const PdfSözcüğü& w) { return w.metin == "Adı"; });
    const auto* fiyat = Bul(pdf[0], [](const PdfSözcüğü& w) { return w.metin == "Fiyatı"; });
    QVERIFY(ad && fiyat);
    QVERIFY(qAbs(ad->x0 - (3.5 + 20)) < Yatay);
    QVERIFY(qAbs(fiyat->x0 - (3.5 + 169)) < Yatay);
    // Prices end where the heading ends, its width taken in the rows' regular font.
    const auto* fiyat99 = Bul(pdf.last(), [](const PdfSözcüğü& w) { return w.metin == "1089,50"; });
    QVERIFY(fiyat99);
    QVERIFY(qAbs(fiyat99->x1 - (3.5 + 169 + DüzGenişlik(Dizgi(416)))) < Yatay);
    // A rule under each of the 100 rows, and the header's rule on every later page.
    QCOMPARE(Çizgiler(*kayıt).size(), 100 + pdf.size() - 1);
}

void PdfCiktiTesti::urunListesi() {
    const QString dosya = klasör_.filePath("urunler.pdf");
    QList<QStringList> satırlar;
    for (int i = 0; i < 130; ++i)
        satırlar << QStringList{i % 50 == 0 ? QStringLiteral("Grup-%1").arg(i / 50) : QString(),
                                QStringLiteral("Ürün %1").arg(i)};
    const auto kayıt = PdfeYazdır(dosya, A4(), [&](Yazıcı& y) {
        ÜrünListesiniYazdır(y, Dizgi(1020), satırlar);
    });
    QVERIFY(kayıt);
    const auto pdf = PdfSözcükleri(dosya);
    QCOMPARE(pdf.size(), 3);
    const QString hata = KonumlarıDenetle(*kayıt, pdf, 3.5, 13);
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    // Every continued page begins with the group its first rows belong to, at 15 mm.
    for (int n = 2; n <= 3; ++n) {
        const auto* grup = Bul(pdf[n - 1], [](const PdfSözcüğü& w) { return w.metin.startsWith("Grup-"); });
        QVERIFY(grup);
        QVERIFY(qAbs(grup->x0 - (3.5 + 18)) < Yatay);
        QVERIFY(qAbs(grup->y0 - (13 + 15)) < Dikey);
    }
    const auto* ad = Bul(pdf[0], [](const PdfSözcüğü& w) { return w.metin == "Adı"; });
    QVERIFY(ad && qAbs(ad->x0 - (3.5 + 92)) < Yatay);
}

void PdfCiktiTesti::maliyetFormu() {
    const QString dosya = klasör_.filePath("maliyet.pdf");
    MaliyetFormuBilgisi f;
    f.ÜrünAdı = QStringLiteral("Çalışma Masası");
    for (int i = 0; i < 48; ++i)
        f.Malzemeler << QStringList{QStringLiteral("%1 Adet").arg(i + 1), QStringLiteral("Vida %1").arg(i),
                                    QStringLiteral("2,50"), QStringLiteral("%1,00").arg(i * 3)};
    f.MalzemeMaliyeti = QStringLiteral("1.000,00");
    f.İşçilikYüzdesi = QStringLiteral("25,00");
    f.KarYüzdesi = QStringLiteral("0,00");
    f.DiğerMaliyetYüzdesi = QStringLiteral("-5,00");
    f.VadeFarkıYüzdesi = QStringLiteral("0,00");
    f.ToplamMaliyet = QStringLiteral("1.200,00");
    f.ToplamMalzemeMiktarı = QStringLiteral("1.176,00");
    f.ÜrünBirimMaliyeti = QStringLiteral("1,02");
    f.FireOranı = QStringLiteral("0,00");
    const auto kayıt = PdfeYazdır(dosya, A4(), [&](Yazıcı& y) { MaliyetFormunuYazdır(y, f, 2); });
    QVERIFY(kayıt);
    const auto pdf = PdfSözcükleri(dosya);
    const QString hata = KonumlarıDenetle(*kayıt, pdf, 3.5, 13);
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
    // The totals block on its own page under the continuation header.
    const auto& son = pdf.last();
    QVERIFY(pdf.size() >= 2);
    QVERIFY(Bul(son, [](const PdfSözcüğü& w) { return w.metin == "Sayfa"; }));
    const auto* işçilik = Bul(son, [](const PdfSözcüğü& w) { return w.metin == "(%25,00):"; });
    const auto* indirim = Bul(son, [](const PdfSözcüğü& w) { return w.metin == "-50,00"; });
    const auto* toplam = Bul(son, [](const PdfSözcüğü& w) { return w.metin == "1.200,00"; });
    const auto* tutarı = Bul(pdf[0], [](const PdfSözcüğü& w) { return w.metin == "Tutarı"; });
    QVERIFY(işçilik && indirim && toplam && tutarı);
    // Amounts end where "Tutarı" ends in their own font: the regular one for the discount,
    // the bold one (the heading's) for the total.
    QVERIFY(qAbs(indirim->x1 - (3.5 + 169 + DüzGenişlik(Dizgi(418)))) < Yatay);
    QVERIFY(qAbs(toplam->x1 - tutarı->x1) < Yatay);
}

void PdfCiktiTesti::acilamayanDosyaBildirilir() {
    TestMesajları mesajlar;
    const QString dosya = klasör_.filePath("yok/olmayan/klasor/x.pdf");
    YazıcıÜreticisiAyarla([&] { return std::make_unique<QPrinterYazıcısı>(dosya, A4().düzen); });
    QVERIFY(!ÇıktıAl(nullptr, [](Yazıcı& y) { MalzemeListesiniYazdır(y, Dizgi(1010), {{"a", "1,00"}}); }));
    QCOMPARE(mesajlar.sayı(), 1);
    QCOMPARE(mesajlar.son().metin, Dizgi(2100) + QStringLiteral("\n\n") + Dizgi(2110).arg(dosya));
}

QTEST_MAIN(PdfCiktiTesti)
#include "test_ciktilar_pdf.moc"
