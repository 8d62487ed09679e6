// Report-window benchmark, in one run on the offscreen platform, runs alternated (A/B/A/B...),
// each ratio the median of the pairs' ratios:
//  1. the daily movements window opened (built and shown: the day's 2 000 rows read among
//     200 000 movements) beside the raw query of that day through the driver manager
//     and our driver (SQLExecDirect, the columns bound as the window binds them, SQLFetch);
//  2. a day change in the open window (another day of 2 000 rows chosen, the list read again)
//     on its own, in milliseconds: it must feel instant;
//  3. the product list window over 32 767 products (the progress window up, the list window
//     built, loaded with its progress bar, shown) beside the raw fetch of the same statement.
// Closing a window (freeing its rows) comes after the user has the list and is shown apart.
// Target: each window within 2 times its raw fetch. Build in Release (no sanitizers) for
// figures that mean anything.
//
// Usage: bench_raporlar [runs]   (default 5; the median of the runs is reported)

#include "../olcum_araclari.h"
#include "degisken_modulu.h"
#include "malzeme_hareketleri_formu.h"
#include "mesaj.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "rapor_listesi.h"
#include "sorgular.h"
#include "test_veritabani.h"
#include "urun_listesi_formu.h"
#include "yukleme_goster_formu.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include <sql.h>

using namespace DeğişkenModülü;
using Ölçüm::Ortanca;
using Ölçüm::Ölç;

namespace {

constexpr int HareketSayısı = 200000;
constexpr int GünSayısı = 100; // the movements spread over this many days
constexpr int GünlükHareket = HareketSayısı / GünSayısı;
constexpr int ÜrünSayısı = 32767;
const QDate İlkGün(2024, 1, 1); // day 0; the measured days are 0 and 1

[[noreturn]] void Dur(const QString& neden) {
    std::fprintf(stderr, "bench_raporlar: %s\n", qPrintable(neden));
    std::exit(1);
}

// 200 000 movements, 2 000 on each of 100 days, each day's rows over 400 products of 30
// groups; 32 767 products in 300 groups.
QString TohumSql() {
    QString sql;
    sql += QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE "
                          "i < %1) INSERT INTO UrunMalzemeTablosu SELECT "
                          "date('%2', '+' || (i % %3) || ' days'), printf('Grup %02d', i % 30), "
                          "printf('Ürün %04d', (i * 7) % 400), printf('Malzeme %05d', i % 5000), "
                          "printf('%d,%d Kilogram', i % 50 + 1, i % 10), "
                          "round(1 + (i % 997) * 0.3711, 4) FROM n;")
               .arg(HareketSayısı - 1)
               .arg(İlkGün.toString(Qt::ISODate))
               .arg(GünSayısı);
    sql += QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                          "i < %1) INSERT INTO UrunTablosu SELECT printf('Grup %03d', i % 300), "
                          "printf('Ürün %05d', i), 10, 20, 3, 2.25 FROM n;")
               .arg(ÜrünSayısı);
    return sql;
}

// The statement alone through the driver: every row fetched into its bound columns, as the
// windows read their lists.
int HamOku(const QString& sorgu, SQLUSMALLINT sütunlar) {
    const std::optional<Ölçüm::HamSonuç> sonuç =
        Ölçüm::HamOku(BağlantıTutamacı, sorgu, sütunlar, Ölçüm::HamOkuma::Bağlı);
    if (!sonuç)
        Dur(QStringLiteral("the statement did not run: %1").arg(sorgu));
    if (sonuç->baytlar <= 0)
        Dur(QStringLiteral("the raw fetch read nothing"));
    return sonuç->satırlar;
}

void Beklenen(int bulunan, int beklenen, const char* ne) {
    if (bulunan != beklenen)
        Dur(QStringLiteral("%1: %2 rows, expected %3").arg(ne).arg(bulunan).arg(beklenen));
}

void Yazdır(const char* başlık, const std::vector<double>& pencereMs,
            const std::vector<double>& hamMs) {
    const double oran = Ölçüm::OranOrtancası(hamMs, pencereMs);
    std::printf("  raw fetch, bound columns       %9.2f ms\n", Ortanca(hamMs));
    std::printf("  %-30s %9.2f ms\n", başlık, Ortanca(pencereMs));
    std::printf("  ratio %.2f (target <= 2.00): %s\n", oran, oran <= 2 ? "met" : "NOT MET");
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
        std::fprintf(stderr, "bench_raporlar: unexpected message: %s\n", qPrintable(m.metin));
        return MesajYanıtı::Tamam;
    });
    Ortam::SonlandırıcıAyarla(
        [](int kod) { Dur(QStringLiteral("the program ended (%1)").arg(kod)); });

    QElapsedTimer kurulum;
    kurulum.start();
    if (const QString hata = Ölçüm::BağlıVeritabanıKur(klasör, TohumSql()); !hata.isEmpty())
        Dur(hata);
    OndalıkBasamakSayısı = 2;
    Ortam::BugünüAyarla([] { return İlkGün; });
    std::printf("database seeded (%d movements, %d products) in %.0f ms\n", HareketSayısı,
                ÜrünSayısı, static_cast<double>(kurulum.elapsed()));

    // 1. The movements window on a day of 2 000 rows.
    std::vector<double> pencere, ham, kapanış;
    for (int i = 0; i < tekrar + 1; ++i) {
        int satırlar = 0;
        const double h = Ölç([&] {
            satırlar = HamOku(Sorgular::GünlükHareketler(İlkGün), 4);
        });
        Beklenen(satırlar, GünlükHareket, "raw query of the day");
        std::optional<MalzemeHareketleriFormu> form;
        const double p = Ölç([&] {
            form.emplace();
            form->show();
        });
        Beklenen(form->MalzemeHareketleriListesi->SatırSayısı(), GünlükHareket,
                 "movements window");
        const double k = Ölç([&] {
            form->close();
            form.reset();
        });
        if (i > 0) { // the first run warms the caches
            ham.push_back(h);
            pencere.push_back(p);
            kapanış.push_back(k);
        }
    }
    std::printf("\nmovements window on a day of %d rows among %d, medians of %d pairs\n",
                GünlükHareket, HareketSayısı, tekrar);
    Yazdır("window opened (built, shown)", pencere, ham);
    std::printf("  (closing it, not counted above   %9.2f ms)\n", Ortanca(kapanış));

    // 2. Changing the day in the open window, back and forth between two days of 2 000 rows.
    {
        MalzemeHareketleriFormu form;
        form.show();
        std::vector<double> değişim;
        for (int i = 0; i < tekrar + 1; ++i) {
            SeçilenTarih = İlkGün.addDays(i % 2 == 0 ? 1 : 0);
            TarihSorgusu = Sorgular::TarihDeğeri(SeçilenTarih);
            const double d = Ölç([&] { form.Form_Activate(); });
            Beklenen(form.MalzemeHareketleriListesi->SatırSayısı(), GünlükHareket, "day change");
            if (i > 0)
                değişim.push_back(d);
        }
        form.close();
        std::printf("\nday change in the open window (%d rows read again), median of %d runs\n",
                    GünlükHareket, tekrar);
        std::printf("  list read again                %9.2f ms\n", Ortanca(değişim));
    }

    // 3. The product list window over 32 767 products.
    pencere.clear();
    ham.clear();
    kapanış.clear();
    for (int i = 0; i < tekrar + 1; ++i) {
        int satırlar = 0;
        const double h = Ölç([&] { satırlar = HamOku(Sorgular::ÜrünListesi(), 2); });
        Beklenen(satırlar, ÜrünSayısı, "raw fetch of the products");
        std::optional<ÜrünListesiFormu> form;
        const double p = Ölç([&] {
            YüklemeGösterFormu::Örnek()->show();
            form.emplace();
            form->Form_Load();
            form->show();
        });
        Beklenen(form->ÜrünListesi->SatırSayısı(), ÜrünSayısı, "product list window");
        const double k = Ölç([&] {
            form->close();
            form.reset();
        });
        if (i > 0) {
            ham.push_back(h);
            pencere.push_back(p);
            kapanış.push_back(k);
        }
    }
    std::printf("\nproduct list window over %d products, medians of %d pairs\n", ÜrünSayısı,
                tekrar);
    Yazdır("window loaded and shown", pencere, ham);
    std::printf("  (closing it, not counted above   %9.2f ms)\n", Ortanca(kapanış));

    VeritabanıBağlantısınıKapat();
    return 0;
}
