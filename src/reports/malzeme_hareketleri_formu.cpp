/*
 * Lists the material movements of one day and prints them. The constructor runs Form_Load, which
 * adds the columns and chooses today; the first showEvent then calls Form_Activate, which queries
 * the day and fills the list, and the date button calls it again once its window has closed.
 * SeçilenTarih holds the day to read, while TarihSorgusu decides here whether a read happens: when
 * it is empty the list stays as it is.
 */
#include "malzeme_hareketleri_formu.h"

#include "apiler_modulu.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "liste_ciktilari.h"
#include "maliyet_kurallari.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "pencere_acici.h"
#include "rapor_listesi.h"
#include "sorgular.h"
#include "tarih_degistir_formu.h"
#include "yazdirma.h"

#include <QGroupBox>
#include <QPushButton>
#include <QShowEvent>

#include <utility>

#include <sql.h>

using namespace DeğişkenModülü;

MalzemeHareketleriFormu::MalzemeHareketleriFormu(QWidget* sahip)
    : RaporPenceresi(sahip, QStringLiteral("MalzemeHareketleriFormu"),
                     QStringLiteral("MalzemeHareketleriListesi"), QSize(660, 340)) {
    MalzemeHareketleriListesi = liste_;
    TarihDeğiştirButonu = DüğmeEkle(QStringLiteral("TarihDeğiştirButonu"));
    connect(TarihDeğiştirButonu, &QPushButton::clicked, this,
            &MalzemeHareketleriFormu::TarihDeğiştirButonu_Click);
    connect(YazdırButonu, &QPushButton::clicked, this,
            &MalzemeHareketleriFormu::YazdırButonu_Click);
    Form_Load();
}

MalzemeHareketleriFormu::~MalzemeHareketleriFormu() = default;

void MalzemeHareketleriFormu::Form_Load() {
    setWindowTitle(Dizgi(886));
    TarihDeğiştirButonu->setText(Dizgi(892));
    RaporListesi* liste = MalzemeHareketleriListesi;
    // The widths are shares of the list's 660: 165, 110, 110, 120 and 120, which leaves 35 over.
    // Form_Activate pushes its five texts a row in this column order.
    liste->SütunEkle(Dizgi(414), 4, Qt::AlignLeft);
    liste->SütunEkle(Dizgi(412), 6, Qt::AlignLeft);
    liste->SütunEkle(Dizgi(416), 6, Qt::AlignRight);
    liste->SütunEkle(Dizgi(418), 5.5, Qt::AlignRight);
    liste->SütunEkle(Dizgi(890), 5.5, Qt::AlignLeft);
    SeçilenTarih = Ortam::Bugün();
    // Being non-empty, this text lets the first Form_Activate past its early return.
    TarihSorgusu = Sorgular::TarihDeğeri(SeçilenTarih);
}

void MalzemeHareketleriFormu::showEvent(QShowEvent* olay) {
    RaporPenceresi::showEvent(olay);
    // exchange hands back the old flag, so only the first show reads the list; hiding and showing
    // the window again does not.
    if (!std::exchange(gösterildi_, true))
        Form_Activate();
}

void MalzemeHareketleriFormu::Form_Activate() {
    HataTuzağıyla([this] {
        if (TarihSorgusu.isEmpty())
            return;
        RaporListesi* liste = MalzemeHareketleriListesi;
        if (liste->SatırSayısı() > 0) {
            liste->Temizle();
            // Drawn at once, so the old day's rows are gone from the screen while the query below
            // runs.
            liste->repaint();
        }
        Çerçeve->setTitle(u'(' + SeçilenTarih.toString(QStringLiteral("dd.MM.yyyy")) +
                          QStringLiteral(") ") + Dizgi(888));

        const int n = OndalıkBasamakSayısı;
        std::vector<QString> hücreler;
        bool tamamı = false;
        {
            // The day comes from SeçilenTarih, of which TarihSorgusu is the literal.
            Deyim deyim(Sorgular::GünlükHareketler(SeçilenTarih));
            if (deyim.Çalıştı()) {
                int okunan = 0;
                while (deyim.SatırGetir()) {
                    EklenenSatır = okunan++;
                    hücreler.push_back(deyim.Sütun(1));
                    // Checked before the calculation; the throw abandons the whole read, so no row
                    // reaches the list, which was emptied above.
                    const QString miktar = deyim.Sütun(2);
                    // The number ends at the first space; a quantity without one has none.
                    if (!miktar.contains(u' '))
                        throw ÇalışmaHatası::TürUyuşmazlığı();
                    MaliyetKuralları::SatırSonucu satır =
                        MaliyetKuralları::SatırHesapla(miktar, deyim.Sütun(3), n);
                    OkunanMiktar = satır.miktar;
                    OkunanFiyat = satır.fiyat;
                    SatırTutarı = satır.tutar;
                    // The row must stay five texts long, or every later cell would shift into the
                    // wrong column.
                    hücreler.push_back(std::move(satır.miktarSütunu));
                    hücreler.push_back(std::move(satır.fiyatSütunu));
                    hücreler.push_back(std::move(satır.tutarSütunu));
                    hücreler.push_back(deyim.Sütun(4));
                }
                // Anything but the end of the rows is a fetch that failed (and was reported):
                // the rows read until then are not the day's list.
                tamamı = SonuçKodu == SQL_NO_DATA;
            }
        }
        EklenenSatır = -1;
        if (tamamı)
            liste->SatırlarıKoy(std::move(hücreler));
        // Also needed after a failed or empty read, to switch off the frame and the print button.
        DurumuGüncelle();
    });
}

void MalzemeHareketleriFormu::TarihDeğiştirButonu_Click() {
    HataTuzağıyla([this] {
        TarihDeğiştirFormu tarih(this);
        PencereAçıcı::Aç(tarih);
        // This window is active again.
        Form_Activate();
    });
}

void MalzemeHareketleriFormu::YazdırButonu_Click() {
    ÇıktıAl(YazdırButonu, [this](Yazıcı& yazıcı) {
        // The frame's caption carries the date, so the printed title names the day listed.
        MalzemeHareketleriniYazdır(yazıcı, ÇerçeveBaşlığı(), MalzemeHareketleriListesi->Satırlar());
    });
}
