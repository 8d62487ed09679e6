// The main window's percentages and their saving, the number of decimals, the quantity and
// unit cost option, the waste rate and the cost amounts window.
#include "ana_form.h"

#include "ana_form_parcalari.h"
#include "apiler_modulu.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "maliyet_kurallari.h"
#include "mesaj.h"
#include "miktar_goster_formu.h"
#include "odbc_modulu.h"
#include "sayi_bicimi.h"
#include "sorgular.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace DeğişkenModülü;
using namespace AnaFormParçaları;

// A percentage typed by the user: there is something to save, and the total follows at once.
void AnaForm::YüzdeDüzenlendi() {
    DeğişiklikleriKaydetButonu->setEnabled(true);
    ToplamMaliyetHesapla();
}

// Stores the four percentages exactly as the boxes show them.
void AnaForm::DeğişiklikleriKaydetButonu_Click() {
    HataTuzağıyla([this] {
        // A box that still has the focus is left first, so that it shows (and stores) its
        // text in the display format.
        const QWidget* odak = QApplication::focusWidget();
        if (odak == İşçilikYüzdesiKutusu || odak == KarYüzdesiKutusu ||
            odak == DiğerMaliyetYüzdesiKutusu || odak == VadeFarkıYüzdesiKutusu)
            DeğişiklikleriKaydetButonu->setFocus(Qt::OtherFocusReason);

        // The percentages belong to the product the right-hand side shows, whatever node the
        // tree has selected since (a rename reloads the tree and selects its first node).
        const std::optional<SeçiliÜrün> gösterilen = gösterilen_;
        if (!gösterilen) {
            DeğişiklikleriKaydetButonu->setEnabled(false);
            return;
        }
        const Deyim güncelle(Sorgular::YüzdeleriGüncelle(
            gösterilen->Grup, gösterilen->Ad, İşçilikYüzdesiKutusu->text(),
            KarYüzdesiKutusu->text(), DiğerMaliyetYüzdesiKutusu->text(),
            VadeFarkıYüzdesiKutusu->text()));
        // A failed update has been reported; the button stays for another try.
        if (güncelle.Çalıştı())
            DeğişiklikleriKaydetButonu->setEnabled(false);
    });
}

// Numbers written from now on have the chosen decimals; nothing shown changes now.
void AnaForm::HaneSayısıKutusu_Click(int sıra) {
    if (sıra >= 0)
        OndalıkBasamakSayısı = sıra + 1;
}

void AnaForm::MalzemeMiktarıveBirimMaliyetGösterSeçeneği_Click() {
    HataTuzağıyla([this] {
        QCheckBox* seçenek = MalzemeMiktarıveBirimMaliyetGösterSeçeneği;
        const bool seçili = seçenek->isChecked();
        Çerçeve[4]->setEnabled(seçili);
        if (seçili) {
            if (BirimlerFarklı) {
                MesajKutusunuOrtala();
                MesajKutusu(Dizgi(1290), MesajSimgesi::Kritik);
                seçenek->setChecked(false); // runs this behaviour again for the clear state
                return;
            }
            if (ToplamMiktar <= 0) {
                ToplamMalzemeMiktarıKutusu->clear();
                ÜrünBirimMaliyetiKutusu->clear();
            } else {
                const int n = OndalıkBasamakSayısı;
                ToplamMalzemeMiktarıKutusu->setText(SayıBiçimle(ToplamMiktar, n));
                const std::optional<double> birim =
                    MaliyetKuralları::BirimMaliyet(ToplamMaliyetKutusu->text(), ToplamMiktar);
                ÜrünBirimMaliyetiKutusu->setText(birim ? SayıBiçimle(*birim, n) : QString());
            }
        } else {
            ToplamMalzemeMiktarıKutusu->clear();
            ÜrünBirimMaliyetiKutusu->clear();
        }
        ÜrünListesi->setFocus();
    });
}

// The quantity after waste and the material cost per unit of it, from the figures as shown.
// A rate that leaves nothing to divide by (100 %, or no total quantity) shows no results.
void AnaForm::FireOranıKutusu_Change() {
    HatayıYokSay([this] {
        const QString oran = FireOranıKutusu->text();
        if (const std::optional<double> fireli =
                MaliyetKuralları::FireliMiktar(ToplamMalzemeMiktarıKutusu->text(), oran)) {
            const int n = OndalıkBasamakSayısı;
            const QString fireliMetni = SayıBiçimle(*fireli, n);
            if (const std::optional<double> birim = MaliyetKuralları::FireliBirimMaliyet(
                    MalzemeMaliyetiToplamıKutusu->text(), fireliMetni)) {
                FireliMalzemeMiktarıKutusu->setText(fireliMetni);
                FireliBirimMaliyetKutusu->setText(SayıBiçimle(*birim, n));
                return;
            }
        }
        FireliMalzemeMiktarıKutusu->clear();
        FireliBirimMaliyetKutusu->clear();
    });
}

void AnaForm::MiktarlarıGösterDüğmesi_Click() {
    MiktarGösterFormu::Göster(this, MalzemeMaliyetiToplamıKutusu->text(),
                              {İşçilikYüzdesiKutusu->text(), KarYüzdesiKutusu->text(),
                               DiğerMaliyetYüzdesiKutusu->text(), VadeFarkıYüzdesiKutusu->text()},
                              ToplamMaliyetKutusu->text());
}
