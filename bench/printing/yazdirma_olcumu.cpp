// Printing benchmark, on the offscreen platform into PDF files in a temporary folder:
//  1. the product list printout of 32 767 products (about 500 pages) through the page model
//     and QPrinterYazıcısı, beside Qt drawing the same texts and lines at the same positions
//     on a bare QPrinter (positions, fonts and pages taken beforehand from a recorded run, so
//     that nothing of Orvenda's layout code runs in the bare drawing);
//  2. a one-page cost sheet (20 material rows and the whole totals block), the same way.
// Runs alternate A/B/A/B...; medians are reported with the ratio. Target: the printout within
// 1.5 times the bare drawing. Build in Release (no sanitizers) for figures that mean anything.
//
// Usage: bench_yazdirma [runs]   (default 5)

#include "liste_ciktilari.h"
#include "maliyet_formu_ciktisi.h"
#include "yazici.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int ÜrünSayısı = 32767;
constexpr int GrupBoyu = 100;

QPageLayout A4() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(3.5, 13, 3.5, 13),
                       QPageLayout::Millimeter);
}

QList<QStringList> Ürünler() {
    QList<QStringList> satırlar;
    satırlar.reserve(ÜrünSayısı);
    for (int i = 0; i < ÜrünSayısı; ++i)
        satırlar << QStringList{i % GrupBoyu == 0 ? QStringLiteral("Grup %1").arg(i / GrupBoyu, 3, 10, QChar(u'0'))
                                                  : QString(),
                                QStringLiteral("Ürün Çeşidi %1").arg(i, 5, 10, QChar(u'0'))};
    return satırlar;
}

MaliyetFormuBilgisi MaliyetFormu() {
    MaliyetFormuBilgisi f;
    f.ÜrünAdı = QStringLiteral("Çalışma Masası");
    for (int i = 0; i < 20; ++i)
        f.Malzemeler << QStringList{QStringLiteral("%1 Adet").arg(i + 1), QStringLiteral("Vida %1").arg(i),
                                    QStringLiteral("2,50"), QStringLiteral("%1,50").arg(i * 5)};
    f.MalzemeMaliyeti = QStringLiteral("1.000,00");
    f.İşçilikYüzdesi = QStringLiteral("25,00");
    f.KarYüzdesi = QStringLiteral("20,00");
    f.DiğerMaliyetYüzdesi = QStringLiteral("-5,00");
    f.VadeFarkıYüzdesi = QStringLiteral("2,00");
    f.ToplamMaliyet = QStringLiteral("1.420,00");
    f.ToplamMalzemeMiktarı = QStringLiteral("210,00");
    f.ÜrünBirimMaliyeti = QStringLiteral("6,76");
    f.FireOranı = QStringLiteral("10,00");
    f.FireliMalzemeMiktarı = QStringLiteral("231,00");
    f.FireliBirimMaliyet = QStringLiteral("6,15");
    return f;
}

// The bare drawing: the recorded operations on a plain QPrinter and QPainter.
void ÇıplakÇiz(const KayıtYazıcısı::Kayıtlar& kayıtlar, const QString& dosya) {
    QPrinter yazıcı(QPrinter::HighResolution);
    yazıcı.setOutputFormat(QPrinter::PdfFormat);
    yazıcı.setOutputFileName(dosya);
    yazıcı.setPageLayout(A4());
    const double k = yazıcı.resolution() / 25.4;
    QPainter boyacı(&yazıcı);
    boyacı.setPen(QPen(Qt::black, 0));
    QFont yazıTipi;
    double yükselme = 0;
    double punto = -1;
    bool kalın = false, altıÇizili = false;
    for (const YazıcıİşlemKaydı& i : kayıtlar) {
        switch (i.tür) {
        case YazıcıİşlemKaydı::Tür::Metin:
            if (i.punto != punto || i.kalın != kalın || i.altıÇizili != altıÇizili) {
                punto = i.punto;
                kalın = i.kalın;
                altıÇizili = i.altıÇizili;
                yazıTipi = QFont();
                yazıTipi.setPointSizeF(punto);
                yazıTipi.setBold(kalın);
                yazıTipi.setUnderline(altıÇizili);
                boyacı.setFont(yazıTipi);
                yükselme = QFontMetricsF(yazıTipi, &yazıcı).ascent();
            }
            boyacı.drawText(QPointF(i.x * k, i.y * k + yükselme), i.metin);
            break;
        case YazıcıİşlemKaydı::Tür::Çizgi:
            boyacı.drawLine(QPointF(i.x * k, i.y * k), QPointF(i.x2 * k, i.y2 * k));
            break;
        case YazıcıİşlemKaydı::Tür::YeniSayfa:
            yazıcı.newPage();
            break;
        case YazıcıİşlemKaydı::Tür::BelgeSonu:
            break;
        }
    }
    boyacı.end();
}

double Ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Sonuç {
    double orvenda, çıplak;
    double oran; // the median of the pairs' ratios
    int sayfa;
};

// Alternates the printout (A) and the bare drawing of what it recorded (B).
Sonuç Ölç(int koşu, const QString& klasör, const QString& ad,
          const std::function<void(Yazıcı&)>& çıktı) {
    // The positions once, with the real printer's metrics.
    auto kaydeden = std::make_unique<KayıtYazıcısı>(
        std::make_unique<QPrinterYazıcısı>(klasör + u'/' + ad + QStringLiteral("-kayit.pdf"), A4()));
    çıktı(*kaydeden);
    kaydeden->BelgeyiBitir();
    const KayıtYazıcısı::Kayıtlar kayıtlar = kaydeden->Kayıt();
    if (!kaydeden->Hata().isEmpty()) {
        std::fprintf(stderr, "bench_yazdirma: %s\n", qPrintable(kaydeden->Hata()));
        std::exit(1);
    }
    std::vector<double> a, b;
    for (int i = 0; i < koşu; ++i) {
        QElapsedTimer saat;
        saat.start();
        {
            QPrinterYazıcısı y(klasör + u'/' + ad + QStringLiteral("-a.pdf"), A4());
            çıktı(y);
            y.BelgeyiBitir();
        }
        a.push_back(saat.nsecsElapsed() / 1e6);
        saat.restart();
        ÇıplakÇiz(kayıtlar, klasör + u'/' + ad + QStringLiteral("-b.pdf"));
        b.push_back(saat.nsecsElapsed() / 1e6);
    }
    std::vector<double> oranlar;
    for (size_t i = 0; i < a.size(); ++i)
        oranlar.push_back(a[i] / b[i]);
    return {Ortanca(a), Ortanca(b), Ortanca(oranlar), kayıtlar.last().sayfa};
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    const int koşu = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir klasör;
    if (!klasör.isValid())
        return 1;

    const QList<QStringList> ürünler = Ürünler();
    const Sonuç liste = Ölç(koşu, klasör.path(), QStringLiteral("urunler"), [&](Yazıcı& y) {
        ÜrünListesiniYazdır(y, QStringLiteral("Ürün Listesi"), ürünler);
    });
    std::printf("product list, %d products, %d pages, medians of %d alternated pairs\n", ÜrünSayısı,
                liste.sayfa, koşu);
    std::printf("  Orvenda printout      %9.1f ms\n", liste.orvenda);
    std::printf("  bare Qt drawing       %9.1f ms\n", liste.çıplak);
    std::printf("  ratio                 %9.2f  (target <= 1.50)\n", liste.oran);

    const MaliyetFormuBilgisi form = MaliyetFormu();
    const Sonuç maliyet = Ölç(std::max(koşu, 15), klasör.path(), QStringLiteral("maliyet"),
                              [&](Yazıcı& y) { MaliyetFormunuYazdır(y, form, 2); });
    std::printf("\ncost sheet, %d material rows, %d page(s), medians of %d alternated pairs\n",
                int(form.Malzemeler.size()), maliyet.sayfa, std::max(koşu, 15));
    std::printf("  Orvenda printout      %9.2f ms\n", maliyet.orvenda);
    std::printf("  bare Qt drawing       %9.2f ms\n", maliyet.çıplak);
    std::printf("  ratio                 %9.2f\n", maliyet.oran);
    return 0;
}
