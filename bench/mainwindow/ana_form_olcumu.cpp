// Main-window benchmark, in one run on the offscreen platform:
//  1. choosing a product with 2 000 material rows (ÜrünListesiTıkla: the list filled, the
//     totals computed) beside fetching the same rows raw through the driver manager and our
//     driver (SQLExecDirect of the same statement, its three columns bound as the program
//     binds them, SQLFetch of every row);
//  2. renaming a group of 1 000 products in a tree of 32 767 products, as the user does it
//     (in-place edit of the node, Enter: the updates and the tree brought up to date), beside
//     loading the tree alone (ÜrünListesiYükle);
//  3. loading the tree of 32 767 products into an empty view and reloading the full one,
//     beside fetching statement 3 raw through bound columns, as the loader reads it.
// Runs alternate; each ratio is the median of the pairs' ratios. Targets: the product load
// within 1.3 times the raw fetch; the rename under 3 times the tree load alone; the tree load
// within 1.5 times its raw fetch. Build in Release (no sanitizers) for figures that mean
// anything.
//
// Usage: bench_ana_form [runs]   (default 5)

#include "../olcum_araclari.h"
#include "ana_form.h"
#include "ana_form_denetimleri.h"
#include "degisken_modulu.h"
#include "katalog_yukleyicileri.h"
#include "kullanilan_malzeme_listesi.h"
#include "mesaj.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "sorgular.h"
#include "test_veritabani.h"
#include "urun_agaci_modeli.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <vector>

#include <sql.h>
#include <sqlext.h>

using namespace DeğişkenModülü;
using Ölçüm::Ortanca;
using Ölçüm::Ölç;

namespace {

constexpr int ÜrünSayısı = 32767;
constexpr int GrupSayısı = 300;
constexpr int BüyükGrupÜrünleri = 1000;
constexpr int AğırÜrünSatırları = 2000;
constexpr int BüyükGrupSatırları = 5; // material rows of each product in the renamed group

const QString BüyükGrup = QStringLiteral("Grup 001");
const QString AğırGrup = QStringLiteral("Grup 002");
const QString AğırÜrün = QStringLiteral("Ağır Ürün");

[[noreturn]] void Dur(const QString& neden) {
    std::fprintf(stderr, "bench_ana_form: %s\n", qPrintable(neden));
    std::exit(1);
}

// 32 767 products in 300 groups: "Grup 001" holds 1 000 of them, each with a few material
// rows; "Grup 002" holds the product with 2 000 material rows; the rest share the others.
QString TohumSql() {
    // printf's own "%" forms and QString::arg's would clash: the numbers go in as text.
    const QString ürünler = QString::number(ÜrünSayısı - 1);
    const QString büyük = QString::number(BüyükGrupÜrünleri);
    const QString diğerGruplar = QString::number(GrupSayısı - 1);
    const QString Sayı =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ");
    QString sql;
    sql += Sayı + ürünler;
    sql += QStringLiteral(") INSERT INTO UrunTablosu SELECT CASE WHEN i <= ") + büyük;
    sql += QStringLiteral(" THEN 'Grup 001' ELSE printf('Grup %03d', 2 + (i - ") + büyük;
    sql += QStringLiteral(" - 1) % ") + diğerGruplar;
    sql += QStringLiteral(") END, printf('Ürün %05d', i), 10, 20, 3, 2.25 FROM n;");

    sql += QStringLiteral("INSERT INTO UrunTablosu VALUES ('") + AğırGrup;
    sql += QStringLiteral("', '") + AğırÜrün + QStringLiteral("', 12.5, 20, 3, 2.25);");

    sql += Sayı + QString::number(AğırÜrünSatırları);
    sql += QStringLiteral(") INSERT INTO MalzemeTablosu SELECT printf('Malzeme %05d', i), "
                          "round(1 + (i % 997) * 0.3711, 4) FROM n;");
    sql += QStringLiteral("INSERT INTO UrunMalzemeTablosu SELECT '2024-03-05', '") + AğırGrup;
    sql += QStringLiteral("', '") + AğırÜrün;
    sql += QStringLiteral("', MalzemeAdi, printf('%d,%d Kilogram', rowid % 50 + 1, rowid % 10), "
                          "MalzemeFiyati FROM MalzemeTablosu;");

    sql += QStringLiteral(
               "WITH RECURSIVE m(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM m WHERE j < ") +
           QString::number(BüyükGrupSatırları);
    sql += QStringLiteral(") INSERT INTO UrunMalzemeTablosu SELECT '2024-03-05', UrunGrubu, "
                          "UrunAdi, printf('Malzeme %05d', j), '2 Adet', 1.5 "
                          "FROM UrunTablosu, m WHERE UrunGrubu = 'Grup 001';");
    return sql;
}

ÜrünAğacıModeli* Model(QTreeView* ağaç) {
    return static_cast<ÜrünAğacıModeli*>(ağaç->model());
}

QModelIndex GrupDüğümü(QTreeView* ağaç, const QString& ad) {
    return Model(ağaç)->GrupDüğümü(ad);
}

// The rows of the heavy product through the driver alone: the statement the window runs, every
// row fetched into its three bound columns, as the window reads them.
int HamOku() {
    const std::optional<Ölçüm::HamSonuç> sonuç = Ölçüm::HamOku(
        BağlantıTutamacı, Sorgular::ÜrünMalzemeleri(AğırGrup, AğırÜrün), 3, Ölçüm::HamOkuma::Bağlı);
    if (!sonuç)
        Dur(QStringLiteral("the raw fetch did not run"));
    if (sonuç->baytlar <= 0)
        Dur(QStringLiteral("the raw fetch read nothing"));
    return sonuç->satırlar;
}

// The product tree's rows through the driver alone: statement 3, both columns read through
// bound columns, as the loader reads them.
int AğaçHamOku() {
    const std::optional<Ölçüm::HamSonuç> sonuç =
        Ölçüm::HamOku(BağlantıTutamacı, Sorgular::ÜrünAğacı(), 2, Ölçüm::HamOkuma::Bağlı);
    if (!sonuç)
        Dur(QStringLiteral("the raw fetch of the tree did not run"));
    return sonuç->satırlar;
}

// The user's rename: F2 on the group node and the new name typed over the old one; the time
// runs from the Enter that ends the edit until the reloaded tree shows the new name.
double YenidenAdlandır(AnaForm& form, const QString& eski, const QString& yeni) {
    QTreeView* ağaç = Denetimler(form).ÜrünListesi;
    const QModelIndex düğüm = GrupDüğümü(ağaç, eski);
    if (!düğüm.isValid())
        Dur(QStringLiteral("group %1 not in the tree").arg(eski));
    ağaç->setFocus();
    ağaç->setCurrentIndex(düğüm);
    ağaç->edit(düğüm);
    auto* düzenleyici = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!düzenleyici)
        düzenleyici = ağaç->viewport()->findChild<QLineEdit*>();
    if (!düzenleyici)
        Dur(QStringLiteral("no in-place editor for %1").arg(eski));
    düzenleyici->setText(yeni);

    QElapsedTimer saat;
    saat.start();
    QTest::keyClick(düzenleyici, Qt::Key_Return);
    // The view commits the edit from its event queue.
    QModelIndex yeniDüğüm;
    while (!(yeniDüğüm = GrupDüğümü(ağaç, yeni)).isValid()) {
        if (saat.elapsed() > 60000)
            Dur(QStringLiteral("the tree does not show %1 after the rename").arg(yeni));
        QCoreApplication::processEvents();
    }
    const double ms = static_cast<double>(saat.nsecsElapsed()) / 1e6;
    const int çocuk = Model(ağaç)->rowCount(yeniDüğüm);
    if (çocuk != BüyükGrupÜrünleri || GrupDüğümü(ağaç, eski).isValid())
        Dur(QStringLiteral("%1 holds %2 products after the rename").arg(yeni).arg(çocuk));
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    const int tekrar = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    QTemporaryDir geçici;
    if (!geçici.isValid())
        Dur(QStringLiteral("no temporary folder"));
    const QString klasör = QDir(geçici.path()).absolutePath() + u'/';
    MesajYanıtlayıcıAyarla([](const Mesaj& m) {
        std::fprintf(stderr, "bench_ana_form: unexpected message: %s\n", qPrintable(m.metin));
        return m.düğmeler == MesajDüğmeleri::EvetHayır ? MesajYanıtı::Hayır : MesajYanıtı::Tamam;
    });
    Ortam::SonlandırıcıAyarla(
        [](int kod) { Dur(QStringLiteral("the program ended (%1)").arg(kod)); });

    QElapsedTimer kurulum;
    kurulum.start();
    if (const QString hata = Ölçüm::BağlıVeritabanıKur(klasör, TohumSql()); !hata.isEmpty())
        Dur(hata);
    OndalıkBasamakSayısı = 2;

    AnaForm form;
    form.Form_Load();
    QApplication::setActiveWindow(&form);
    if (!QTest::qWaitForWindowActive(&form))
        Dur(QStringLiteral("the main window did not become active"));
    std::printf("database seeded and main window loaded in %.0f ms\n",
                static_cast<double>(kurulum.elapsed()));

    // 1. The heavy product.
    QTreeView* ağaç = Denetimler(form).ÜrünListesi;
    const QModelIndex grup = GrupDüğümü(ağaç, AğırGrup);
    QModelIndex ürün;
    for (int i = 0; grup.isValid() && i < Model(ağaç)->rowCount(grup); ++i) {
        const QModelIndex aday = Model(ağaç)->index(i, 0, grup);
        if (Model(ağaç)->Metin(aday) == AğırÜrün)
            ürün = aday;
    }
    if (!ürün.isValid())
        Dur(QStringLiteral("the product with 2 000 rows is not in the tree"));
    ağaç->setCurrentIndex(ürün);
    std::vector<double> yükleme, ham;
    for (int i = 0; i < tekrar + 1; ++i) {
        int satır = 0;
        const double h = Ölç([&] { satır = HamOku(); });
        const double y = Ölç([&] { form.ÜrünListesiTıkla(); });
        if (satır != AğırÜrünSatırları ||
            Denetimler(form).KullanılanMalzemeListesi->SatırSayısı() != AğırÜrünSatırları)
            Dur(QStringLiteral("expected %1 rows, fetched %2, listed %3")
                    .arg(AğırÜrünSatırları)
                    .arg(satır)
                    .arg(Denetimler(form).KullanılanMalzemeListesi->SatırSayısı()));
        if (Denetimler(form).ToplamMaliyetKutusu->text().isEmpty())
            Dur(QStringLiteral("no total cost after loading the product"));
        if (i > 0) { // the first run warms the caches
            ham.push_back(h);
            yükleme.push_back(y);
        }
    }
    const double ürünOranı = Ölçüm::OranOrtancası(ham, yükleme);
    std::printf("\nproduct with %d material rows (total cost %s), medians of %d pairs\n",
                AğırÜrünSatırları, qPrintable(Denetimler(form).ToplamMaliyetKutusu->text()),
                tekrar);
    std::printf("  raw fetch, bound columns       %9.2f ms\n", Ortanca(ham));
    std::printf("  ÜrünListesiTıkla               %9.2f ms\n", Ortanca(yükleme));
    std::printf("  ratio %.2f (target <= 1.30): %s\n", ürünOranı,
                ürünOranı <= 1.3 ? "met" : "NOT MET");
    Ölçüm::TabloSatırı("agir-urun", ürünOranı, 1.3);

    // 2. Renaming the group of 1 000 products, back and forth.
    std::vector<double> ağaçYükleme, adDeğiştirme;
    ÜrünAğacıModeli* const ürünAğacı = Model(Denetimler(form).ÜrünListesi);
    const QString yeniAd = QStringLiteral("Grup 001 Yeni");
    for (int i = 0; i < tekrar + 1; ++i) {
        const double a = Ölç([&] { ÜrünListesiYükle(ürünAğacı); });
        const int düğümler = ürünAğacı->DüğümSayısı();
        if (düğümler != ÜrünSayısı + GrupSayısı)
            Dur(QStringLiteral("the tree holds %1 nodes, expected %2")
                    .arg(düğümler)
                    .arg(ÜrünSayısı + GrupSayısı));
        const bool ileri = i % 2 == 0;
        const QString eski = ileri ? BüyükGrup : yeniAd;
        const QString yeni = ileri ? yeniAd : BüyükGrup;
        const double r = YenidenAdlandır(form, eski, yeni);
        if (i > 0) {
            ağaçYükleme.push_back(a);
            adDeğiştirme.push_back(r);
        }
    }
    const double adOranı = Ölçüm::OranOrtancası(ağaçYükleme, adDeğiştirme);
    std::printf("\nrenaming a group of %d products in a tree of %d products, medians of %d "
                "pairs\n",
                BüyükGrupÜrünleri, ÜrünSayısı, tekrar);
    std::printf("  tree load alone (ÜrünListesiYükle) %9.2f ms\n", Ortanca(ağaçYükleme));
    std::printf("  rename (updates, tree up to date)  %9.2f ms\n", Ortanca(adDeğiştirme));
    std::printf("  ratio %.2f (target < 3.00): %s\n", adOranı, adOranı < 3 ? "met" : "NOT MET");

    // 3. Loading the tree into an empty view and reloading the full one, beside the raw fetch.
    std::vector<double> hamBağlı, ilkYükleme, yenidenYükleme;
    for (int i = 0; i < tekrar + 1; ++i) {
        int bağlıSatır = 0;
        const double hb = Ölç([&] { bağlıSatır = AğaçHamOku(); });
        ÜrünAğacıModeli boş;
        const double y = Ölç([&] { ÜrünListesiYükle(&boş); });
        const double r = Ölç([&] { ÜrünListesiYükle(ürünAğacı); });
        if (bağlıSatır != ÜrünSayısı || boş.GrupSayısı() != GrupSayısı)
            Dur(QStringLiteral("the tree load read %1 rows").arg(bağlıSatır));
        if (i > 0) {
            hamBağlı.push_back(hb);
            ilkYükleme.push_back(y);
            yenidenYükleme.push_back(r);
        }
    }
    const double ilkOran = Ölçüm::OranOrtancası(hamBağlı, ilkYükleme),
                 yeniOran = Ölçüm::OranOrtancası(hamBağlı, yenidenYükleme);
    std::printf("\nproduct tree of %d products, medians of %d pairs\n", ÜrünSayısı, tekrar);
    std::printf("  raw fetch, bound columns           %9.2f ms (as the loader reads)\n",
                Ortanca(hamBağlı));
    std::printf("  ÜrünListesiYükle, empty tree       %9.2f ms  ratio %.2f (target <= 1.50): %s\n",
                Ortanca(ilkYükleme), ilkOran, ilkOran <= 1.5 ? "met" : "NOT MET");
    std::printf("  ÜrünListesiYükle, reload           %9.2f ms  ratio %.2f (target <= 1.50): %s\n",
                Ortanca(yenidenYükleme), yeniOran, yeniOran <= 1.5 ? "met" : "NOT MET");
    Ölçüm::TabloSatırı("agac-yukleme", ilkOran, 1.5);

    VeritabanıBağlantısınıKapat();
    return 0;
}
