// Catalogue-window benchmark, in one run on the offscreen platform, runs alternated A/B/A/B,
// each ratio the median of the pairs' ratios:
//  1. re-pricing a material used on 10 000 product rows as the user does it (the price button's
//     second press: both updates in one transaction and the main window's refresh) beside the
//     two raw updates through the driver manager and our driver;
//  2. opening the material window on 10 000 materials through the opener (progress window,
//     load step, first material shown) beside the raw fetch of their names (read through a
//     bound column, as the window reads them);
//  3. one keystroke of find-as-you-type in that list (the search, the selection and the
//     selected material read from the database).
// Targets: re-pricing within 1.5 times the raw updates; the window open within 2 times the raw
// fetch; a keystroke under a tenth of the window open.
//
// Usage: bench_katalog [runs]   (default 7)

#include "../olcum_araclari.h"
#include "ana_form.h"
#include "degisken_modulu.h"
#include "katalog_pencereleri.h"
#include "malzeme_ekle_sil_formu.h"
#include "mesaj.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "pencere_acici.h"
#include "sorgular.h"
#include "test_veritabani.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include <sql.h>
#include <sqlext.h>

using namespace DeğişkenModülü;
using Ölçüm::Ortanca;
using Ölçüm::Parola;
using Ölçüm::Ölç;

namespace {

constexpr int KullanımSayısı = 10000; // product rows using the re-priced material
constexpr int MalzemeSayısı = 10000;
const QString Vida = QStringLiteral("Malzeme 00001");

[[noreturn]] void Dur(const QString& neden) {
    std::fprintf(stderr, "bench_katalog: %s\n", qPrintable(neden));
    std::exit(1);
}


// 10 000 materials; 10 000 products in 100 groups, each using the first material, and the
// shown product using two more.
QString TohumSql() {
    const QString Sayı =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ");
    QString sql;
    sql += Sayı + QString::number(MalzemeSayısı);
    sql += QStringLiteral(") INSERT INTO MalzemeTablosu SELECT printf('Malzeme %05d', i), "
                          "round(1 + (i % 997) * 0.3711, 4) FROM n;");
    sql += Sayı + QString::number(KullanımSayısı);
    sql += QStringLiteral(") INSERT INTO UrunTablosu SELECT printf('GRUP %03d', i % 100), "
                          "printf('Ürün %05d', i), 10, 20, 3, 2.25 FROM n;");
    sql += QStringLiteral("INSERT INTO UrunMalzemeTablosu SELECT '2024-03-05', UrunGrubu, "
                          "UrunAdi, 'Malzeme 00001', '2 Adet', 1.5 FROM UrunTablosu;");
    sql += QStringLiteral("INSERT INTO UrunMalzemeTablosu VALUES ('2024-03-05', 'GRUP 000', "
                          "'Ürün 00100', 'Malzeme 00002', '1 Adet', 2.5), ('2024-03-05', "
                          "'GRUP 000', 'Ürün 00100', 'Malzeme 00003', '3 Adet', 4);");
    return sql;
}

// Runs one statement through the driver alone, returning no rows.
void HamÇalıştır(const QString& deyim) {
    const QByteArray metin = deyim.toUtf8();
    SQLHSTMT d = SQL_NULL_HSTMT;
    if (SQLAllocHandle(SQL_HANDLE_STMT, BağlantıTutamacı, &d) != SQL_SUCCESS)
        Dur(QStringLiteral("SQLAllocHandle failed"));
    const SQLRETURN kod = SQLExecDirect(
        d, reinterpret_cast<SQLCHAR*>(const_cast<char*>(metin.constData())), SQLINTEGER(metin.size()));
    SQLFreeHandle(SQL_HANDLE_STMT, d);
    if (kod != SQL_SUCCESS && kod != SQL_NO_DATA)
        Dur(QStringLiteral("raw statement failed: %1").arg(deyim));
}

// The material names through the driver alone: statement 5, every row fetched into its bound
// column as the loader reads it.
int AdlarıHamOku() {
    const std::optional<Ölçüm::HamSonuç> sonuç =
        Ölçüm::HamOku(BağlantıTutamacı, Sorgular::MalzemeAdları(), 1, Ölçüm::HamOkuma::Bağlı);
    if (!sonuç)
        Dur(QStringLiteral("the raw fetch of the names did not run"));
    return sonuç->satırlar;
}

QString Değer(const QString& sql) {
    return TestVeritabanı::DoğrudanDeğer(ProgramKlasörü + QStringLiteral("Orvenda.vtb"), Parola,
                                         sql);
}

template <typename T> T* Bul(const QWidget* üst, const char* ad) {
    T* d = üst->findChild<T*>(QString::fromUtf8(ad));
    if (!d)
        Dur(QStringLiteral("no control %1").arg(QString::fromUtf8(ad)));
    return d;
}

// The text of the list's current row; "-" for none.
QString Güncel(const QListView* liste) {
    const QModelIndex satır = liste->currentIndex();
    return satır.isValid() ? satır.data().toString() : QStringLiteral("-");
}

// Medians of a's and b's runs and the median of the pairs' ratios b / a.
void Yazdır(const char* başlık, const char* a, const std::vector<double>& aMs, const char* b,
            const std::vector<double>& bMs, double hedef, int tekrar) {
    const double oran = Ölçüm::OranOrtancası(aMs, bMs);
    std::printf("\n%s, medians of %d alternated pairs\n", başlık, tekrar);
    std::printf("  %-34s %9.2f ms\n", a, Ortanca(aMs));
    std::printf("  %-34s %9.2f ms\n", b, Ortanca(bMs));
    std::printf("  ratio %.3f (target %s %.2f): %s\n", oran, hedef < 1 ? "<" : "<=", hedef,
                (hedef < 1 ? oran < hedef : oran <= hedef) ? "met" : "NOT MET");
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    const int tekrar = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    QTemporaryDir geçici;
    if (!geçici.isValid())
        Dur(QStringLiteral("no temporary folder"));
    const QString klasör = QDir(geçici.path()).absolutePath() + u'/';
    MesajYanıtlayıcıAyarla([](const Mesaj& m) {
        std::fprintf(stderr, "bench_katalog: unexpected message: %s\n", qPrintable(m.metin));
        return m.düğmeler == MesajDüğmeleri::EvetHayır ? MesajYanıtı::Hayır : MesajYanıtı::Tamam;
    });
    Ortam::SonlandırıcıAyarla(
        [](int kod) { Dur(QStringLiteral("the program ended (%1)").arg(kod)); });
    if (const QString hata = Ölçüm::BağlıVeritabanıKur(klasör, TohumSql()); !hata.isEmpty())
        Dur(hata);
    OndalıkBasamakSayısı = 2;

    AnaForm ana;
    ana.Form_Load();
    // The main window shows the product that uses three materials: in its group (GRUP 000,
    // node 0) the products are in name order, Ürün 00100 the first.
    ana.DüğümüSeç(1);
    ana.ÜrünListesiTıkla();
    if (!ana.GösterilenÜrün() || ana.GösterilenÜrün()->Ad != u"Ürün 00100")
        Dur(QStringLiteral("the shown product is not Ürün 00100"));
    SeçiliDüğümSırası = qint16(ana.SeçiliDüğümSırası());

    // 1. Re-pricing, in the material window, against the two raw updates.
    auto pencere = std::make_unique<MalzemeEkleSilFormu>(&ana);
    pencere->Form_Load();
    pencere->show();
    auto* liste = Bul<QListView>(pencere.get(), "MalzemeListesi");
    auto* fiyat = Bul<QLineEdit>(pencere.get(), "MalzemeFiyatıKutusu");
    auto* değiştir = Bul<QPushButton>(pencere.get(), "MalzemeFiyatıDeğiştirButonu");
    liste->setCurrentIndex(liste->model()->index(0, 0));
    if (Güncel(liste) != Vida)
        Dur(QStringLiteral("the first material is %1").arg(Güncel(liste)));
    std::vector<double> pencereMs, hamMs;
    for (int i = 0; i < tekrar + 1; ++i) {
        const QString hamFiyat = QStringLiteral("%1,25").arg(10 + i);
        const double h = Ölç([&] {
            HamÇalıştır(Sorgular::MalzemeFiyatıDeğiştir(Vida, hamFiyat));
            HamÇalıştır(Sorgular::KullanılanMalzemeFiyatıDeğiştir(Vida, hamFiyat));
        });
        değiştir->click(); // first press
        fiyat->setText(QStringLiteral("%1,50").arg(20 + i));
        const double p = Ölç([&] { değiştir->click(); });
        const QString beklenen = QString::number(20 + i) + QStringLiteral(".5");
        if (Değer(QStringLiteral("SELECT count(*) FROM UrunMalzemeTablosu WHERE "
                                 "KullanilanMalzemeAdi = 'Malzeme 00001' AND "
                                 "KullanilanMalzemeFiyati = ") +
                  beklenen) != QString::number(KullanımSayısı))
            Dur(QStringLiteral("re-pricing did not reach every product row"));
        if (!ana.KullanılanMalzemeler().isEmpty() &&
            ana.KullanılanMalzemeler().constFirst().Fiyat != QStringLiteral("%1,50").arg(20 + i))
            Dur(QStringLiteral("the main window does not show the new price"));
        if (i > 0) { // the first pair warms the caches
            hamMs.push_back(h);
            pencereMs.push_back(p);
        }
    }
    pencere.reset();

    // 2. Opening the window through the opener, against the raw fetch of the names.
    KatalogPencereleriniKaydet();
    std::vector<double> açılışMs, okumaMs;
    for (int i = 0; i < tekrar + 1; ++i) {
        int satır = 0;
        const double h = Ölç([&] { satır = AdlarıHamOku(); });
        if (satır != MalzemeSayısı)
            Dur(QStringLiteral("the raw fetch read %1 names").arg(satır));
        QElapsedTimer saat;
        double a = 0;
        saat.start();
        const bool açıldı = PencereAçıcı::YüklemeyleAç(2, [&](QDialog& d) {
            a = static_cast<double>(saat.nsecsElapsed()) / 1e6;
            if (Bul<QListView>(&d, "MalzemeListesi")->model()->rowCount() != MalzemeSayısı)
                Dur(QStringLiteral("the window lists the wrong number of materials"));
            QTimer::singleShot(0, &d, [&d] { d.done(QDialog::Rejected); });
        });
        if (!açıldı)
            Dur(QStringLiteral("the material window did not open"));
        if (i > 0) {
            okumaMs.push_back(h);
            açılışMs.push_back(a);
        }
    }

    // 3. One keystroke in the find box: a prefix found near the end of the list.
    pencere = std::make_unique<MalzemeEkleSilFormu>(&ana);
    pencere->Form_Load();
    pencere->show();
    QApplication::setActiveWindow(pencere.get());
    auto* bul = Bul<QLineEdit>(pencere.get(), "MalzemeBulKutusu");
    liste = Bul<QListView>(pencere.get(), "MalzemeListesi");
    bul->setFocus();
    std::vector<double> tuşMs, tuşAçılışMs;
    for (int i = 0; i < tekrar + 1; ++i) {
        bul->setText(QStringLiteral("malzeme 0999"));
        const char tuş = char('1' + i % 9);
        const double t = Ölç([&] { QTest::keyClick(bul, tuş); });
        if (Güncel(liste) != QStringLiteral("Malzeme 0999") + QChar(u'0' + 1 + i % 9))
            Dur(QStringLiteral("find selected %1").arg(Güncel(liste)));
        if (i > 0) {
            tuşMs.push_back(t);
            tuşAçılışMs.push_back(Ortanca(açılışMs));
        }
    }

    Yazdır("re-pricing a material used on 10000 product rows", "two raw updates (driver)", hamMs,
           "price button, second press", pencereMs, 1.5, tekrar);
    Yazdır("opening the material window on 10000 materials", "raw fetch of the names", okumaMs,
           "opener: progress, load, first shown", açılışMs, 2.0, tekrar);
    Ölçüm::TabloSatırı("malzeme-penceresi", Ölçüm::OranOrtancası(okumaMs, açılışMs), 2.0);
    Yazdır("one keystroke of find-as-you-type", "window open (median)", tuşAçılışMs,
           "one keystroke", tuşMs, 0.1, tekrar);
    return 0;
}
