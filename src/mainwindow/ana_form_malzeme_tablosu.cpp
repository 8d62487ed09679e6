// The main window's material list of the shown product and its cost: the rows, the material
// total, the units and total quantity, the percentages as stored, and the total cost.
#include "ana_form.h"

#include "ana_form_parcalari.h"
#include "apiler_modulu.h"
#include "degisken_modulu.h"
#include "kullanilan_malzeme_listesi.h"
#include "maliyet_kurallari.h"
#include "metin_yordamlari.h"
#include "odbc_modulu.h"
#include "para.h"
#include "sayi_bicimi.h"
#include "sorgular.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include <utility>
#include <vector>

using namespace DeğişkenModülü;
using namespace AnaFormParçaları;

void AnaForm::MalzemeTablosuYükle() {
    HataTuzağıyla([this] {
        const std::optional<SeçiliÜrün> seçili = SeçiliDüğümÜrünü();
        if (!seçili)
            return; // only a product has materials
        const QString ürün = seçili->Ad;
        const QString grup = seçili->Grup;
        gösterilen_ = SeçiliÜrün{grup, ürün};
        const int n = OndalıkBasamakSayısı;
        KullanılanMalzemeGörünümü* liste = KullanılanMalzemeListesi;

        liste->Temizle();
        BirimlerFarklı = false;
        ToplamMiktar = 0;
        QString referansBirim;
        Para toplam;

        // All rows are read first and worked out after: the driver and the rules each run their
        // own loop (measurably faster than interleaving them), and the rows go into the list
        // together at the end rather than one insertion per row. Until worked out a row holds
        // the stored quantity and price texts in the columns they become.
        std::vector<MalzemeSatırı> satırlar;
        bool okundu = false;
        {
            Deyim deyim(Sorgular::ÜrünMalzemeleri(grup, ürün));
            okundu = deyim.Çalıştı();
            while (deyim.SatırGetir()) {
                QString miktar = deyim.Sütun(1);
                QString ad = deyim.Sütun(2);
                satırlar.push_back({std::move(miktar), std::move(ad), deyim.Sütun(3), QString()});
            }
        }
        if (okundu) {
            for (MalzemeSatırı& sütunlar : satırlar) {
                // A quantity without a number before its first space ends here (error 13).
                MaliyetKuralları::SatırSonucu satır =
                    MaliyetKuralları::SatırHesapla(sütunlar[0], sütunlar[2], n);
                // The first row with another unit sets the flag; from that row on nothing is
                // added to the total quantity.
                if (!BirimlerFarklı) {
                    if (referansBirim.isEmpty())
                        referansBirim = satır.birim;
                    if (satır.birim != referansBirim)
                        BirimlerFarklı = true;
                }
                toplam += satır.tutar;
                if (!BirimlerFarklı)
                    ToplamMiktar += satır.miktar;
                sütunlar[0] = std::move(satır.miktarSütunu);
                sütunlar[2] = std::move(satır.fiyatSütunu);
                sütunlar[3] = std::move(satır.tutarSütunu);
            }
            liste->SatırlarıKoy(std::move(satırlar));
            // The exact sum; the box puts it into the display format itself.
            MalzemeMaliyetiToplamıKutusu->setText(toplam.DüzMetin());
        }

        const bool satırVar = liste->SatırSayısı() > 0;
        ListedenMalzemeSilButonu->setEnabled(satırVar);
        YazdırButonu->setEnabled(satırVar);
        Çerçeve[3]->setEnabled(satırVar);

        bool yüzdelerOkundu = false;
        {
            Deyim deyim(Sorgular::ÜrünYüzdeleri(grup, ürün));
            yüzdelerOkundu = deyim.Çalıştı();
            QLineEdit* const kutular[] = {İşçilikYüzdesiKutusu, KarYüzdesiKutusu,
                                          DiğerMaliyetYüzdesiKutusu, VadeFarkıYüzdesiKutusu};
            const bool satırBulundu = deyim.SatırGetir();
            for (int sütun = 0; yüzdelerOkundu && sütun < 4; ++sütun) {
                const QString değer = satırBulundu ? deyim.Sütun(sütun + 1) : QString();
                // NULL or empty is shown as a bare 0; a text that is no number as it is.
                const QString düzeltilmiş = OndalıkAyracıDüzelt(değer);
                kutular[sütun]->setText(değer.isEmpty()
                                            ? QStringLiteral("0")
                                            : MetniBiçimle(düzeltilmiş, n).value_or(düzeltilmiş));
            }
        }
        if (yüzdelerOkundu)
            ToplamMaliyetHesapla();
    });
}

void AnaForm::ToplamMaliyetHesapla() {
    HatayıYokSay([this] {
        const std::optional<Para> toplam = MaliyetKuralları::ToplamMaliyet(
            MalzemeMaliyetiToplamıKutusu->text(),
            {İşçilikYüzdesiKutusu->text(), KarYüzdesiKutusu->text(),
             DiğerMaliyetYüzdesiKutusu->text(), VadeFarkıYüzdesiKutusu->text()});
        // An unreadable material total (or a total out of range) leaves the box as it is.
        if (toplam)
            ToplamMaliyetKutusu->setText(SayıBiçimle(*toplam, OndalıkBasamakSayısı));
    });
}

// The material total is always shown in the display format.
void AnaForm::MalzemeMaliyetiToplamıKutusu_Change() {
    if (mBiçimleniyor_ || MalzemeMaliyetiToplamıKutusu->text().isEmpty())
        return;
    const QScopedValueRollback koru(mBiçimleniyor_, true);
    const QString metin = MalzemeMaliyetiToplamıKutusu->text();
    if (const std::optional<QString> biçimli = MetniBiçimle(metin, OndalıkBasamakSayısı);
        biçimli && *biçimli != metin)
        MalzemeMaliyetiToplamıKutusu->setText(*biçimli);
}

// A new total cost refreshes the quantity and unit cost while they are shown.
void AnaForm::ToplamMaliyetKutusu_Change() {
    if (tYenileniyor_)
        return;
    const QScopedValueRollback koru(tYenileniyor_, true);
    HatayıYokSay([this] {
        if (!MalzemeMiktarıveBirimMaliyetGösterSeçeneği->isChecked() || BirimlerFarklı ||
            !(ToplamMiktar > 0))
            return;
        const int n = OndalıkBasamakSayısı;
        ToplamMalzemeMiktarıKutusu->setText(SayıBiçimle(ToplamMiktar, n));
        if (const std::optional<double> birim =
                MaliyetKuralları::BirimMaliyet(ToplamMaliyetKutusu->text(), ToplamMiktar))
            ÜrünBirimMaliyetiKutusu->setText(SayıBiçimle(*birim, n));
    });
}

// Waste figures belong to the unit cost they were entered against.
void AnaForm::ÜrünBirimMaliyetiKutusu_Change() {
    FireOranıKutusu->clear();
    FireliMalzemeMiktarıKutusu->clear();
    FireliBirimMaliyetKutusu->clear();
}
