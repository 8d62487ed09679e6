// The slowest clicks of the program, on 32 767 products in 300 groups and 200 000 movements
// (rows of UrunMalzemeTablosu), each timed as the user makes it, on the offscreen platform:
//  1. re-pricing a material used on 32 767 product rows (the material window's price button,
//     second press: both updates in one transaction and the main window's refresh);
//  2. renaming a group of 1 500 products in the main window's tree (its in-place edit, the new
//     name, Enter: the two updates and the tree brought up to date);
//  3. deleting that group in the product window (the delete button, Yes to both questions:
//     the two deletions in one transaction, this window's tree and the main window's brought
//     up to date, the first product shown). The group is put back between runs, untimed.
// Beside each click, its statements alone through the driver manager and our driver, in one
// transaction as the program sends them (what the store itself costs). Target: each click
// under 50 ms (median of the runs). Build in Release (no sanitizers).
//
// Usage: bench_tiklamalar [runs]   (default 9)

#include "../olcum_araclari.h"
#include "ana_form.h"
#include "ana_form_denetimleri.h"
#include "degisken_modulu.h"
#include "malzeme_ekle_sil_formu.h"
#include "mesaj.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "sorgular.h"
#include "test_veritabani.h"
#include "urun_agaci_modeli.h"
#include "urun_ekle_sil_formu.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <sql.h>
#include <sqlext.h>

using namespace DeğişkenModülü;
using Ölçüm::Ortanca;
using Ölçüm::Parola;
using Ölçüm::Ölç;

namespace {

constexpr int ÜrünSayısı = 32767;
constexpr int GrupSayısı = 300;
constexpr int BüyükGrupÜrünleri = 1500;
constexpr int HareketSayısı = 200000;
constexpr int MalzemeSayısı = 10000;
constexpr double HedefMs = 50;

const QString BüyükGrup = QStringLiteral("Grup 001");
const QString YeniAd = QStringLiteral("Grup 001 Yeni");
const QString Vida = QStringLiteral("Malzeme 00001"); // on every product, once

bool evetDe = false; // what the questions of the deletion are answered

[[noreturn]] void Dur(const QString& neden) {
    std::fprintf(stderr, "bench_tiklamalar: %s\n", qPrintable(neden));
    std::exit(1);
}

// The seeding statements with their numbers put in by name: printf's own "%" forms and
// QString::arg's would clash.
QString Yerleştir(QString sql, const QString& koşul) {
    sql.replace(QStringLiteral("{URUN}"), QString::number(ÜrünSayısı));
    sql.replace(QStringLiteral("{BUYUK}"), QString::number(BüyükGrupÜrünleri));
    sql.replace(QStringLiteral("{DIGER}"), QString::number(GrupSayısı - 1));
    sql.replace(QStringLiteral("{HAREKET}"), QString::number(HareketSayısı - 1));
    sql.replace(QStringLiteral("{MALZEME}"), QString::number(MalzemeSayısı - 1));
    sql.replace(QStringLiteral("{KOSUL}"), koşul);
    return sql;
}

// The products: 1 to 1 500 in "Grup 001", the rest spread over the other 299 groups. The
// movements: row i belongs to product i % 32 767 + 1; the first 32 767 rows (one for each
// product) use "Malzeme 00001", the rest the other materials. `koşul` keeps only the rows of
// the products p for which it holds (SQL over p), so that one group can be put back.
QString ÜrünlerSql(const QString& koşul) {
    return Yerleştir(
        QStringLiteral(
            "WITH RECURSIVE n(p) AS (SELECT 1 UNION ALL SELECT p + 1 FROM n WHERE p < {URUN}) "
            "INSERT INTO UrunTablosu SELECT CASE WHEN p <= {BUYUK} THEN 'Grup 001' ELSE "
            "printf('Grup %03d', 2 + (p - {BUYUK} - 1) % {DIGER}) END, printf('Ürün %05d', p), "
            "10, 20, 3, 2.25 FROM n WHERE {KOSUL};"),
        koşul);
}

QString HareketlerSql(const QString& koşul) {
    return Yerleştir(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < "
            "{HAREKET}), r(i, p) AS (SELECT i, i % {URUN} + 1 FROM n) "
            "INSERT INTO UrunMalzemeTablosu SELECT date('2024-01-01', '+' || (i % 100) || "
            "' days'), CASE WHEN p <= {BUYUK} THEN 'Grup 001' ELSE printf('Grup %03d', 2 + (p - "
            "{BUYUK} - 1) % {DIGER}) END, printf('Ürün %05d', p), CASE WHEN i < {URUN} THEN "
            "'Malzeme 00001' ELSE printf('Malzeme %05d', 2 + i % {MALZEME}) END, "
            "printf('%d,%d Kilogram', i % 50 + 1, i % 10), round(1 + (i % 997) * 0.3711, 4) "
            "FROM r WHERE {KOSUL};"),
        koşul);
}

QString TohumSql() {
    QString sql = ÜrünlerSql(QStringLiteral("1")) + HareketlerSql(QStringLiteral("1"));
    sql += QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                          "i < ") +
           QString::number(MalzemeSayısı) +
           QStringLiteral(") INSERT INTO MalzemeTablosu SELECT printf('Malzeme %05d', i), "
                          "round(1 + (i % 997) * 0.3711, 4) FROM n;");
    return sql;
}

QString Veritabanı() {
    return ProgramKlasörü + QStringLiteral("Orvenda.vtb");
}

QString Değer(const QString& sql) {
    return TestVeritabanı::DoğrudanDeğer(Veritabanı(), Parola, sql);
}

// The statements alone through the driver, in one transaction: milliseconds.
double HamÇalıştır(const std::vector<QString>& deyimler) {
    std::vector<QByteArray> metinler;
    for (const QString& d : deyimler)
        metinler.push_back(d.toUtf8());
    QElapsedTimer saat;
    saat.start();
    if (!SQL_SUCCEEDED(SQLSetConnectAttr(BağlantıTutamacı, SQL_ATTR_AUTOCOMMIT,
                                         reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0)))
        Dur(QStringLiteral("the driver refuses manual commit"));
    for (QByteArray& metin : metinler) {
        SQLHSTMT deyim = SQL_NULL_HSTMT;
        if (SQLAllocHandle(SQL_HANDLE_STMT, BağlantıTutamacı, &deyim) != SQL_SUCCESS)
            Dur(QStringLiteral("SQLAllocHandle failed"));
        const SQLRETURN kod = SQLExecDirect(deyim, reinterpret_cast<SQLCHAR*>(metin.data()),
                                            SQLINTEGER(metin.size()));
        SQLFreeHandle(SQL_HANDLE_STMT, deyim);
        if (kod != SQL_SUCCESS && kod != SQL_NO_DATA)
            Dur(QStringLiteral("raw statement failed: %1").arg(QString::fromUtf8(metin)));
    }
    if (SQLEndTran(SQL_HANDLE_DBC, BağlantıTutamacı, SQL_COMMIT) != SQL_SUCCESS)
        Dur(QStringLiteral("SQLEndTran failed"));
    SQLSetConnectAttr(BağlantıTutamacı, SQL_ATTR_AUTOCOMMIT,
                      reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    return static_cast<double>(saat.nsecsElapsed()) / 1e6;
}

template <typename T> T* Bul(const QWidget* üst, const char* ad) {
    T* d = üst->findChild<T*>(QString::fromUtf8(ad));
    if (!d)
        Dur(QStringLiteral("no control %1").arg(QString::fromUtf8(ad)));
    return d;
}

ÜrünAğacıModeli* Model(const AnaForm& form) {
    return static_cast<ÜrünAğacıModeli*>(Denetimler(form).ÜrünListesi->model());
}

// The in-place edit of the group node, the new name typed over the old one; the time runs from the
// Enter that ends the edit until the tree shows the new name.
double YenidenAdlandır(AnaForm& form, const QString& eski, const QString& yeni) {
    QTreeView* ağaç = Denetimler(form).ÜrünListesi;
    const QModelIndex düğüm = Model(form)->GrupDüğümü(eski);
    if (!düğüm.isValid())
        Dur(QStringLiteral("group %1 not in the tree").arg(eski));
    ağaç->setFocus();
    ağaç->setCurrentIndex(düğüm);
    ağaç->edit(düğüm);
    // The open editor (one closed before may wait for its deletion, hidden).
    QLineEdit* düzenleyici = nullptr;
    for (QLineEdit* aday : ağaç->viewport()->findChildren<QLineEdit*>())
        if (aday->isVisible())
            düzenleyici = aday;
    if (!düzenleyici)
        Dur(QStringLiteral("no in-place editor for %1").arg(eski));
    düzenleyici->setText(yeni);

    QElapsedTimer saat;
    saat.start();
    QTest::keyClick(düzenleyici, Qt::Key_Return);
    QModelIndex yeniDüğüm;
    while (!(yeniDüğüm = Model(form)->GrupDüğümü(yeni)).isValid()) {
        if (saat.elapsed() > 60000)
            Dur(QStringLiteral("the tree does not show %1 after the rename").arg(yeni));
        QCoreApplication::processEvents();
    }
    const double ms = static_cast<double>(saat.nsecsElapsed()) / 1e6;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (Model(form)->rowCount(yeniDüğüm) != BüyükGrupÜrünleri ||
        Model(form)->GrupDüğümü(eski).isValid())
        Dur(QStringLiteral("%1 is not renamed whole").arg(eski));
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    const int tekrar = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;

    QTemporaryDir geçici;
    if (!geçici.isValid())
        Dur(QStringLiteral("no temporary folder"));
    const QString klasör = QDir(geçici.path()).absolutePath() + u'/';
    MesajYanıtlayıcıAyarla([](const Mesaj& m) {
        if (m.düğmeler == MesajDüğmeleri::EvetHayır)
            return evetDe ? MesajYanıtı::Evet : MesajYanıtı::Hayır;
        std::fprintf(stderr, "bench_tiklamalar: unexpected message: %s\n", qPrintable(m.metin));
        return MesajYanıtı::Tamam;
    });
    Ortam::SonlandırıcıAyarla(
        [](int kod) { Dur(QStringLiteral("the program ended (%1)").arg(kod)); });

    QElapsedTimer kurulum;
    kurulum.start();
    if (const QString hata = Ölçüm::BağlıVeritabanıKur(klasör, TohumSql()); !hata.isEmpty())
        Dur(hata);
    OndalıkBasamakSayısı = 2;
    if (Değer(QStringLiteral("SELECT count(*) FROM UrunMalzemeTablosu")) !=
            QString::number(HareketSayısı) ||
        Değer(QStringLiteral("SELECT count(*) FROM UrunTablosu")) != QString::number(ÜrünSayısı))
        Dur(QStringLiteral("the database is not seeded as meant"));

    AnaForm ana;
    ana.Form_Load();
    QApplication::setActiveWindow(&ana);
    if (!QTest::qWaitForWindowActive(&ana))
        Dur(QStringLiteral("the main window did not become active"));
    // A product of another group on the right-hand side, using the re-priced material.
    ana.DüğümüSeç(BüyükGrupÜrünleri + 2);
    ana.ÜrünListesiTıkla();
    if (!ana.GösterilenÜrün() || ana.GösterilenÜrün()->Grup == BüyükGrup)
        Dur(QStringLiteral("no product of another group is shown"));
    SeçiliDüğümSırası = qint16(ana.SeçiliDüğümSırası());
    std::printf("database seeded (%d products, %d movements) and main window loaded in %.0f ms\n",
                ÜrünSayısı, HareketSayısı, static_cast<double>(kurulum.elapsed()));

    // 1. Re-pricing the material of every product.
    std::vector<double> fiyatMs, hamFiyatMs;
    {
        auto pencere = std::make_unique<MalzemeEkleSilFormu>(&ana);
        pencere->Form_Load();
        pencere->show();
        auto* liste = Bul<QListView>(pencere.get(), "MalzemeListesi");
        auto* fiyat = Bul<QLineEdit>(pencere.get(), "MalzemeFiyatıKutusu");
        auto* değiştir = Bul<QPushButton>(pencere.get(), "MalzemeFiyatıDeğiştirButonu");
        liste->setCurrentIndex(liste->model()->index(0, 0));
        if (liste->currentIndex().data().toString() != Vida)
            Dur(QStringLiteral("the first material is not %1").arg(Vida));
        for (int i = 0; i < tekrar + 1; ++i) {
            const QString hamFiyat = QString::number(10 + i) + QStringLiteral(",25");
            const double h =
                HamÇalıştır({Sorgular::MalzemeFiyatıDeğiştir(Vida, hamFiyat),
                             Sorgular::KullanılanMalzemeFiyatıDeğiştir(Vida, hamFiyat)});
            değiştir->click(); // first press
            fiyat->setText(QStringLiteral("%1,50").arg(20 + i));
            const double p = Ölç([&] { değiştir->click(); });
            if (Değer(QStringLiteral("SELECT count(*) FROM UrunMalzemeTablosu WHERE "
                                     "KullanilanMalzemeAdi = 'Malzeme 00001' AND "
                                     "KullanilanMalzemeFiyati = ") +
                      QString::number(20 + i) + QStringLiteral(".5")) !=
                QString::number(ÜrünSayısı))
                Dur(QStringLiteral("re-pricing did not reach every product row"));
            if (i > 0) { // the first run warms the caches
                fiyatMs.push_back(p);
                hamFiyatMs.push_back(h);
            }
        }
    }

    // 2. Renaming the group of 1 500 products, back and forth (an even number of times, so that
    // it ends with its own name).
    std::vector<double> adMs, hamAdMs;
    for (int i = 0; i < 2 * ((tekrar + 2) / 2); ++i) {
        const bool ileri = i % 2 == 0;
        const QString eski = ileri ? BüyükGrup : YeniAd, ara = QStringLiteral("Grup 001 Ara");
        // The raw updates there and back again, the time of the first half.
        const double h = HamÇalıştır({Sorgular::GrupAdıDeğiştir(eski, ara),
                                      Sorgular::KullanılanGrupAdıDeğiştir(eski, ara)});
        HamÇalıştır({Sorgular::GrupAdıDeğiştir(ara, eski),
                     Sorgular::KullanılanGrupAdıDeğiştir(ara, eski)});
        const double r =
            YenidenAdlandır(ana, ileri ? BüyükGrup : YeniAd, ileri ? YeniAd : BüyükGrup);
        if (i > 0) {
            adMs.push_back(r);
            hamAdMs.push_back(h);
        }
    }
    if (Değer(QStringLiteral("SELECT count(*) FROM UrunMalzemeTablosu WHERE UrunGrubu = "
                             "'Grup 001'")) == QStringLiteral("0"))
        Dur(QStringLiteral("the movements of the renamed group are lost"));

    // 3. Deleting the group in the product window, and putting it back.
    std::vector<double> silMs, hamSilMs;
    const QString büyükGrupKoşulu = QStringLiteral("p <= ") + QString::number(BüyükGrupÜrünleri);
    auto grubuGeriKoy = [&] {
        TestVeritabanı::DoğrudanÇalıştır(
            Veritabanı(), Parola, ÜrünlerSql(büyükGrupKoşulu) + HareketlerSql(büyükGrupKoşulu));
    };
    for (int i = 0; i < tekrar + 1; ++i) {
        const double h = HamÇalıştır(
            {Sorgular::GrupSil(BüyükGrup), Sorgular::KullanılanGrupSil(BüyükGrup)});
        grubuGeriKoy();
        auto pencere = std::make_unique<ÜrünEkleSilFormu>(&ana);
        pencere->Form_Load();
        pencere->show();
        auto* ağaç = Bul<QTreeWidget>(pencere.get(), "ÜrünListesi");
        auto* sil = Bul<QPushButton>(pencere.get(), "ÜrünSilButonu");
        const QList<QTreeWidgetItem*> bulunan = ağaç->findItems(BüyükGrup, Qt::MatchExactly);
        if (bulunan.size() != 1 || bulunan.front()->childCount() != BüyükGrupÜrünleri)
            Dur(QStringLiteral("the product window does not show the group whole"));
        ağaç->setCurrentItem(bulunan.front());
        evetDe = true;
        const double s = Ölç([&] { sil->click(); });
        evetDe = false;
        if (!ağaç->findItems(BüyükGrup, Qt::MatchExactly).isEmpty() ||
            Model(ana)->GrupDüğümü(BüyükGrup).isValid() ||
            Model(ana)->DüğümSayısı() != ÜrünSayısı - BüyükGrupÜrünleri + GrupSayısı - 1)
            Dur(QStringLiteral("the group is still shown after its deletion"));
        if (Değer(QStringLiteral("SELECT count(*) FROM UrunTablosu")) !=
            QString::number(ÜrünSayısı - BüyükGrupÜrünleri))
            Dur(QStringLiteral("the group is not deleted"));
        pencere.reset();
        grubuGeriKoy();
        ana.ÜrünAğacınıYenile();
        if (i > 0) {
            silMs.push_back(s);
            hamSilMs.push_back(h);
        }
    }

    const double fiyat = Ortanca(fiyatMs), ad = Ortanca(adMs), silme = Ortanca(silMs);
    std::printf("\nslowest clicks at %d products and %d movements, medians of %d runs\n",
                ÜrünSayısı, HareketSayısı, tekrar);
    auto satır = [](const char* ne, double ms, const std::vector<double>& ham) {
        std::printf("  %-46s %8.2f ms  (target < %.0f ms: %s); its statements alone %.2f ms\n",
                    ne, ms, HedefMs, ms < HedefMs ? "met" : "NOT MET", Ortanca(ham));
    };
    satır("re-pricing a material on 32 767 rows", fiyat, hamFiyatMs);
    satır("renaming a group of 1 500 products", ad, hamAdMs);
    satır("deleting that group", silme, hamSilMs);
    Ölçüm::TabloSatırı("tiklama-fiyat", fiyat, HedefMs);
    Ölçüm::TabloSatırı("tiklama-ad", ad, HedefMs);
    Ölçüm::TabloSatırı("tiklama-sil", silme, HedefMs);

    VeritabanıBağlantısınıKapat();
    return 0;
}
