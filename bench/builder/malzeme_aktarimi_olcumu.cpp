// Material list builder benchmark, on the offscreen platform: transferring a list of 500 entries
// (250 materials the product uses, 250 it does not) to a product that already uses 1 000
// materials, as the user does it (the transfer button, Yes: one transaction of 500 statements,
// then the main window's reload of the product), beside the same 500 statements run raw
// through the driver manager and our driver in one transaction (SQLExecDirect each, one
// SQLEndTran). Runs alternate A/B/A/B, the ratio the median of the pairs' ratios; the product
// is put back between runs, untimed.
// Target: the transfer within 1.5 times the raw statements. Build in Release.
//
// Usage: bench_malzeme_aktarimi [runs]   (default 7; the median of the runs is reported)

#include "../olcum_araclari.h"
#include "ana_form.h"
#include "degisken_modulu.h"
#include "malzeme_listesi_olustur_formu.h"
#include "kullanilan_malzeme_listesi.h"
#include "mesaj.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "sorgular.h"
#include "test_veritabani.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include <sql.h>
#include <sqlext.h>

using namespace DeğişkenModülü;
using Ölçüm::Ortanca;
using Ölçüm::Parola;
using Ölçüm::Ölç;

namespace {

const QString Grup = QStringLiteral("Grup");
const QString Ürün = QStringLiteral("Ürün");
constexpr int KullanılanSayısı = 1000;
constexpr int GirişSayısı = 500;
constexpr int KatalogSayısı = KullanılanSayısı + GirişSayısı;

QString Veritabanı;

[[noreturn]] void Dur(const QString& neden) {
    std::fprintf(stderr, "bench_malzeme_aktarimi: %s\n", qPrintable(neden));
    std::exit(1);
}


QString MalzemeAdı(int i) {
    return QStringLiteral("Malzeme %1").arg(i, 5, 10, QLatin1Char('0'));
}

// The product as it is before every run: materials 1 to 1 000, dated long ago.
void ÜrünüKur() {
    TestVeritabanı::DoğrudanÇalıştır(
        Veritabanı, Parola,
        QStringLiteral("DELETE FROM UrunMalzemeTablosu;"
                       "INSERT INTO UrunMalzemeTablosu SELECT '2024-03-05', 'Grup', 'Ürün', "
                       "MalzemeAdi, '3 Adet', MalzemeFiyati FROM MalzemeTablosu "
                       "WHERE rowid <= %1;")
            .arg(KullanılanSayısı));
}

// The entries: every fourth of the used materials (250 updates) and 250 new ones (inserts),
// interleaved, as the builder shows them.
struct Giriş {
    QString miktar, ad, fiyat, tutar;
};
std::vector<Giriş> Girişler() {
    std::vector<Giriş> g;
    for (int i = 0; i < GirişSayısı / 2; ++i) {
        g.push_back({QStringLiteral("2,00 Adet"), MalzemeAdı(1 + 4 * i), QStringLiteral("1,50"),
                     QStringLiteral("3,00")});
        g.push_back({QStringLiteral("1,25 Metre"), MalzemeAdı(KullanılanSayısı + 1 + i),
                     QStringLiteral("2,00"), QStringLiteral("2,50")});
    }
    return g;
}

// The same statements the transfer sends, through the driver alone, in one transaction.
void HamAktar(const std::vector<Giriş>& girişler) {
    const QDate gün = Ortam::Bugün();
    std::vector<QByteArray> metinler;
    metinler.reserve(girişler.size());
    for (std::size_t i = 0; i < girişler.size(); ++i) {
        const Giriş& g = girişler[i];
        metinler.push_back(
            (i % 2 == 0
                 ? Sorgular::KullanılanMalzemeGüncelle(gün, Grup, Ürün, g.ad, g.miktar, g.fiyat)
                 : Sorgular::KullanılanMalzemeEkle(gün, Grup, Ürün, g.ad, g.miktar, g.fiyat))
                .toUtf8());
    }
    if (!SQL_SUCCEEDED(SQLSetConnectAttr(BağlantıTutamacı, SQL_ATTR_AUTOCOMMIT,
                                         reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0)))
        Dur(QStringLiteral("the driver refuses manual commit"));
    for (QByteArray& metin : metinler) {
        SQLHSTMT deyim = SQL_NULL_HSTMT;
        if (SQLAllocHandle(SQL_HANDLE_STMT, BağlantıTutamacı, &deyim) != SQL_SUCCESS)
            Dur(QStringLiteral("SQLAllocHandle failed"));
        if (SQLExecDirect(deyim, reinterpret_cast<SQLCHAR*>(metin.data()),
                          SQLINTEGER(metin.size())) != SQL_SUCCESS)
            Dur(QStringLiteral("SQLExecDirect failed: %1").arg(QString::fromUtf8(metin)));
        SQLFreeHandle(SQL_HANDLE_STMT, deyim);
    }
    if (SQLEndTran(SQL_HANDLE_DBC, BağlantıTutamacı, SQL_COMMIT) != SQL_SUCCESS)
        Dur(QStringLiteral("SQLEndTran failed"));
    SQLSetConnectAttr(BağlantıTutamacı, SQL_ATTR_AUTOCOMMIT,
                      reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
}

int ÜrünSatırları() {
    return TestVeritabanı::DoğrudanDeğer(
               Veritabanı, Parola,
               QStringLiteral("SELECT count(*) FROM UrunMalzemeTablosu WHERE UrunAdi = 'Ürün'"))
        .toInt();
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
    // The transfer question is answered Yes; anything else is unexpected.
    MesajYanıtlayıcıAyarla([](const Mesaj& m) {
        if (m.düğmeler == MesajDüğmeleri::EvetHayır)
            return MesajYanıtı::Evet;
        std::fprintf(stderr, "bench_malzeme_aktarimi: unexpected message: %s\n",
                     qPrintable(m.metin));
        return MesajYanıtı::Tamam;
    });
    Ortam::SonlandırıcıAyarla(
        [](int kod) { Dur(QStringLiteral("the program ended (%1)").arg(kod)); });

    Veritabanı = klasör + QStringLiteral("Orvenda.vtb");
    if (const QString hata = Ölçüm::BağlıVeritabanıKur(
            klasör,
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < %1) INSERT INTO MalzemeTablosu SELECT "
                           "printf('Malzeme %05d', i), round(1 + (i % 97) * 0.25, 2) FROM n;"
                           "INSERT INTO UrunTablosu VALUES ('Grup', 'Ürün', 10, 20, 3, 2.25);")
                .arg(KatalogSayısı));
        !hata.isEmpty())
        Dur(hata);
    try {
        ÜrünüKur();
    } catch (const std::exception& hata) {
        Dur(QString::fromUtf8(hata.what()));
    }
    OndalıkBasamakSayısı = 2;

    AnaForm form;
    form.Form_Load();
    auto* kullanılan =
        form.findChild<KullanılanMalzemeGörünümü*>(QStringLiteral("KullanılanMalzemeListesi"));
    if (!kullanılan)
        Dur(QStringLiteral("the main window's materials list is missing"));
    form.DüğümüSeç(1); // the group is node 0, its one product node 1
    form.ÜrünListesiTıkla();
    if (!form.GösterilenÜrün() || form.GösterilenÜrün()->Ad != Ürün)
        Dur(QStringLiteral("the product is not shown"));

    const std::vector<Giriş> girişler = Girişler();
    std::vector<double> aktarma, ham;
    for (int i = 0; i < tekrar + 1; ++i) {
        // A: the builder's transfer and the main window's reload.
        form.MalzemeTablosuYükle();
        std::unique_ptr<QDialog> pencere = MalzemeListesiOluşturFormu::Yükle();
        auto* f = dynamic_cast<MalzemeListesiOluşturFormu*>(pencere.get());
        if (!f)
            Dur(QStringLiteral("the builder did not load"));
        QList<QTreeWidgetItem*> satırlar;
        for (const Giriş& g : girişler)
            satırlar << new QTreeWidgetItem(QStringList{g.miktar, g.ad, g.fiyat, g.tutar});
        f->EklenecekMalzemeListesi->addTopLevelItems(satırlar);
        f->ListeyiAktarButonu->setEnabled(true);
        const double a = Ölç([&] { f->ListeyiAktarButonu->click(); });
        if (ÜrünSatırları() != KullanılanSayısı + GirişSayısı / 2 ||
            kullanılan->SatırSayısı() != KullanılanSayısı + GirişSayısı / 2)
            Dur(QStringLiteral("the transfer left %1 rows").arg(ÜrünSatırları()));
        pencere.reset();
        ÜrünüKur();

        // B: the same statements raw.
        const double b = Ölç([&] { HamAktar(girişler); });
        if (ÜrünSatırları() != KullanılanSayısı + GirişSayısı / 2)
            Dur(QStringLiteral("the raw statements left %1 rows").arg(ÜrünSatırları()));
        ÜrünüKur();

        if (i > 0) { // the first pair warms the caches
            aktarma.push_back(a);
            ham.push_back(b);
        }
    }
    const double oran = Ölçüm::OranOrtancası(ham, aktarma);
    std::printf("transferring %d entries to a product using %d materials, medians of %d "
                "alternated pairs\n",
                GirişSayısı, KullanılanSayısı, tekrar);
    std::printf("  raw statements, one transaction     %9.2f ms\n", Ortanca(ham));
    std::printf("  transfer (statements and reload)    %9.2f ms\n", Ortanca(aktarma));
    std::printf("  ratio %.2f (target <= 1.50): %s\n", oran, oran <= 1.5 ? "met" : "NOT MET");

    VeritabanıBağlantısınıKapat();
    return 0;
}
