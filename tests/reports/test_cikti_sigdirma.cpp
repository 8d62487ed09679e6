// Every printout with texts that do not fit where the page model puts them (eight decimals,
// 254-character names, long units, a narrow page), printed through QPrinter into a PDF file
// and read back with pdftotext -bbox: no two words overlap, every word lies inside the
// printable area, every number stands whole, and a name is printed whole or as its beginning
// followed by "…".
#include "cikti_kaydi.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "liste_ciktilari.h"
#include "maliyet_formu_ciktisi.h"
#include "pdf_ciktisi.h"
#include "para.h"
#include "pdf_sozcukleri.h"
#include "sayi_bicimi.h"

#include <QApplication>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

enum Çıktı { Hareketler, Malzemeler, Ürünler, MaliyetFormu };

struct Ayar {
    int ondalık = 2;
    bool uzunAd = false;
    bool uzunBirim = false;
};

// A name of exactly `uzunluk` characters, Turkish letters and blanks in it.
QString UzunAd(const QString& baş, int uzunluk = 254) {
    QString ad = baş;
    while (ad.size() < uzunluk)
        ad += QStringLiteral(" Çok Uzun Adlı Şişe Ölçüsü");
    return ad.left(uzunluk);
}

const QString UzunBirim = QStringLiteral(
    "Kilogramlık Paket (Yirmi Dört Adetlik Büyük Boy Karton Kutu İçinde, Depo Teslim)");

// What one printout prints: its rows, the names in them and the numbers in them.
struct Girdi {
    QString başlık;
    QList<QStringList> satırlar;
    MaliyetFormuBilgisi form;
    QStringList adlar;     // every name printed, as given
    QStringList sayılar;   // every number printed, as given
    QStringList miktarlar; // every quantity with its unit, as given
};

Girdi Hazırla(Çıktı çıktı, const Ayar& a, int satırSayısı) {
    Girdi g;
    const auto sayı = [&](double değer) {
        const QString metin = SayıBiçimle(değer, a.ondalık);
        g.sayılar << metin;
        return metin;
    };
    const auto ad = [&](const QString& kısa, int i) {
        const QString metin = a.uzunAd && i % 3 == 0 ? UzunAd(kısa) : kısa;
        g.adlar << metin;
        return metin;
    };
    const auto miktar = [&](int i) {
        const QString birim = a.uzunBirim && i % 2 == 0 ? UzunBirim : QStringLiteral("Kilogram");
        const QString metin = sayı(61.2 * (i + 1)) + u' ' + birim;
        g.miktarlar << metin;
        return metin;
    };
    for (int i = 0; i < satırSayısı; ++i) {
        const double fiyat = 1234567.12345678 / (i + 1);
        switch (çıktı) {
        case Hareketler:
            g.satırlar << QStringList{ad(QStringLiteral("Şeker %1").arg(i), i), miktar(i),
                                      sayı(fiyat), sayı(fiyat * 61.2),
                                      ad(QStringLiteral("Çok Malzemeli Ürün"), i + 1)};
            break;
        case Malzemeler:
            g.satırlar << QStringList{ad(QStringLiteral("İğne Ölçüsü %1").arg(i), i), sayı(fiyat)};
            break;
        case Ürünler:
            g.satırlar << QStringList{
                i % 20 == 0 ? ad(QStringLiteral("Grup %1").arg(i / 20), i / 20) : QString(),
                ad(QStringLiteral("Ürün Çeşidi %1").arg(i), i)};
            break;
        case MaliyetFormu:
            g.form.Malzemeler << QStringList{miktar(i), ad(QStringLiteral("Vida %1").arg(i), i),
                                             sayı(fiyat), sayı(fiyat * 61.2)};
            break;
        }
    }
    switch (çıktı) {
    case Hareketler:
        g.başlık = QStringLiteral("18.12.2026 ") + Dizgi(888);
        break;
    case Malzemeler:
        g.başlık = Dizgi(1010);
        break;
    case Ürünler:
        g.başlık = Dizgi(1020);
        break;
    case MaliyetFormu: {
        MaliyetFormuBilgisi& f = g.form;
        f.ÜrünAdı =
            a.uzunAd ? UzunAd(QStringLiteral("Çalışma Masası")) : QStringLiteral("Çalışma Masası");
        g.adlar << f.ÜrünAdı;
        const double maliyet = 987654321.12345678;
        f.MalzemeMaliyeti = sayı(maliyet);
        f.İşçilikYüzdesi = SayıBiçimle(25, a.ondalık);
        f.KarYüzdesi = SayıBiçimle(12.5, a.ondalık);
        f.DiğerMaliyetYüzdesi = SayıBiçimle(-5, a.ondalık);
        f.VadeFarkıYüzdesi = SayıBiçimle(1.25, a.ondalık);
        // The percentage amounts as the printout works them out.
        const double para = Para::Metinden(f.MalzemeMaliyeti).value().Çift();
        for (double oran : {25.0, 12.5, -5.0, 1.25})
            g.sayılar << SayıBiçimle(oran * para / 100, a.ondalık);
        f.ToplamMaliyet = sayı(maliyet * 1.3375);
        f.ToplamMalzemeMiktarı = sayı(3790.5);
        f.ÜrünBirimMaliyeti = sayı(maliyet * 1.3375 / 3790.5);
        f.FireOranı = sayı(10);
        f.FireliMalzemeMiktarı = sayı(3790.5 * 1.1);
        f.FireliBirimMaliyet = sayı(maliyet * 1.3375 / 3790.5 / 1.1);
        break;
    }
    }
    return g;
}

QString Ad(Çıktı ç) {
    static const char* const adlar[] = {"movements", "material list", "product list", "cost sheet"};
    return QString::fromLatin1(adlar[ç]);
}

} // namespace

class CiktiSigdirmaTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void okunurKalir_data();
    void okunurKalir();

private:
    QTemporaryDir klasör_;
};

void CiktiSigdirmaTesti::initTestCase() {
    if (!PdfToTextVar())
        QSKIP("pdftotext (poppler-utils) is not installed; scripts/install.sh installs it");
    QVERIFY(klasör_.isValid());
    // To look at the sheets: ORVENDA_PDF_SAKLA=1 keeps the temporary folder and names it.
    if (qEnvironmentVariableIsSet("ORVENDA_PDF_SAKLA")) {
        klasör_.setAutoRemove(false);
        qInfo("PDF files in %s", qPrintable(klasör_.path()));
    }
    DeğişkenModülü::YazıcıVar = -1;
}

void CiktiSigdirmaTesti::cleanup() {
    YazıcıÜreticisiAyarla({});
}

void CiktiSigdirmaTesti::okunurKalir_data() {
    QTest::addColumn<int>("cikti");
    QTest::addColumn<bool>("a5");
    QTest::addColumn<int>("ondalik");
    QTest::addColumn<bool>("uzunAd");
    QTest::addColumn<bool>("uzunBirim");
    const struct {
        const char* ad;
        bool a5;
        int ondalık;
        bool uzunAd, uzunBirim;
    } ayarlar[] = {
        {"2 decimals, A4", false, 2, false, false},
        {"2 decimals, A5", true, 2, false, false},
        {"8 decimals, A4", false, 8, false, false},
        {"8 decimals, A5", true, 8, false, false},
        {"254-character names, A4", false, 2, true, false},
        {"254-character names, A5", true, 2, true, false},
        {"long units, A4", false, 2, false, true},
        {"8 decimals, long names and units, A4", false, 8, true, true},
        {"8 decimals, long names and units, A5", true, 8, true, true},
    };
    for (int ç = Hareketler; ç <= MaliyetFormu; ++ç)
        for (const auto& a : ayarlar)
            QTest::addRow("%s, %s", qPrintable(Ad(Çıktı(ç))), a.ad)
                << ç << a.a5 << a.ondalık << a.uzunAd << a.uzunBirim;
}

void CiktiSigdirmaTesti::okunurKalir() {
    QFETCH(int, cikti);
    QFETCH(bool, a5);
    QFETCH(int, ondalik);
    QFETCH(bool, uzunAd);
    QFETCH(bool, uzunBirim);
    const Çıktı ç = Çıktı(cikti);
    const PdfSayfaDüzeni sayfa = a5 ? A5() : A4();
    // Enough rows for a continued page on either size.
    const Girdi g = Hazırla(ç, Ayar{ondalik, uzunAd, uzunBirim}, 70);
    static const QRegularExpression başkaları(QStringLiteral("[^a-z0-9]+"));
    const QString dosya = klasör_.filePath(
        QString::fromLatin1(QTest::currentDataTag()).toLower().replace(başkaları, "-") + ".pdf");
    const auto kayıt = PdfeYazdır(dosya, sayfa, [&](Yazıcı& y) {
        switch (ç) {
        case Hareketler:
            MalzemeHareketleriniYazdır(y, g.başlık, g.satırlar);
            break;
        case Malzemeler:
            MalzemeListesiniYazdır(y, g.başlık, g.satırlar);
            break;
        case Ürünler:
            ÜrünListesiniYazdır(y, g.başlık, g.satırlar);
            break;
        case MaliyetFormu:
            MaliyetFormunuYazdır(y, g.form, ondalik);
            break;
        }
    });
    QVERIFY(kayıt);
    const QList<PdfSayfası> pdf = PdfSözcükleri(dosya);
    QVERIFY(pdf.size() >= 2);
    // Every text the layout placed is in the PDF where it was placed.
    const QString yer = KonumlarıDenetle(*kayıt, pdf, sayfa.sol, sayfa.üst);
    QVERIFY2(yer.isEmpty(), qPrintable(yer));

    QSet<QString> sözcükler;
    for (qsizetype n = 0; n < pdf.size(); ++n) {
        const QString örtüşen = ÖrtüşenSözcükler(pdf[n]);
        QVERIFY2(örtüşen.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(n + 1) + örtüşen));
        const QString dışarıda =
            DışarıdakiSözcük(pdf[n], QRectF(sayfa.sol, sayfa.üst, sayfa.genişlik, sayfa.yükseklik));
        QVERIFY2(dışarıda.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(n + 1) + dışarıda));
        for (const PdfSözcüğü& w : pdf[n])
            sözcükler.insert(w.metin);
    }
    // Numbers whole, each one a word of its own.
    for (const QString& sayı : g.sayılar)
        QVERIFY2(sözcükler.contains(sayı),
                 qPrintable(sayı + QStringLiteral(" is not printed whole")));

    // Names and quantities: printed whole, or their beginning and "…" (a quantity's number
    // and its space always whole); 254 characters never fit.
    const QString üçNokta = Dizgi(3200);
    QStringList basılan;
    for (const auto& k : Metinler(*kayıt))
        basılan << k.metin;
    const auto basıldı = [&](const QString& metin, qsizetype korunan) {
        for (const QString& b : basılan) {
            if (b == metin)
                return 1;
            if (b.endsWith(üçNokta) && b.size() > korunan &&
                metin.startsWith(b.chopped(üçNokta.size())))
                return 2;
        }
        return 0;
    };
    for (const QString& ad : g.adlar) {
        const int nasıl = basıldı(ad, 1);
        QVERIFY2(nasıl != 0, qPrintable(ad + QStringLiteral(" is not printed")));
        if (ad.size() == 254)
            QVERIFY2(nasıl == 2, qPrintable(ad + QStringLiteral(" is not shortened")));
    }
    for (const QString& m : g.miktarlar)
        QVERIFY2(basıldı(m, m.indexOf(u' ') + 1) != 0,
                 qPrintable(m + QStringLiteral(" is not printed")));
    // With two decimals and ordinary names on A4 everything fits: nothing is shortened.
    if (ondalik == 2 && !uzunAd && !uzunBirim && !a5)
        for (const QString& b : basılan)
            QVERIFY2(!b.endsWith(üçNokta), qPrintable(b));
}

QTEST_MAIN(CiktiSigdirmaTesti)
#include "test_cikti_sigdirma.moc"
