// The main window's print button: the cost sheet of the product on the right-hand side.
#include "ana_form.h"

#include "degisken_modulu.h"
#include "yazdirma.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

MaliyetFormuBilgisi AnaForm::MaliyetFormu() const {
    MaliyetFormuBilgisi f;
    // The product the right-hand side shows, whatever node the tree has selected since.
    if (gösterilen_)
        f.ÜrünAdı = gösterilen_->Ad;
    else if (const QModelIndex düğüm = ÜrünListesi->currentIndex(); düğüm.isValid())
        f.ÜrünAdı = düğüm.data().toString();
    for (const KullanılanMalzemeSatırı& satır : KullanılanMalzemeler())
        f.Malzemeler.append({satır.Miktar, satır.Ad, satır.Fiyat, satır.Tutar});
    f.MalzemeMaliyeti = MalzemeMaliyetiToplamıKutusu->text();
    f.İşçilikYüzdesi = İşçilikYüzdesiKutusu->text();
    f.KarYüzdesi = KarYüzdesiKutusu->text();
    f.DiğerMaliyetYüzdesi = DiğerMaliyetYüzdesiKutusu->text();
    f.VadeFarkıYüzdesi = VadeFarkıYüzdesiKutusu->text();
    f.ToplamMaliyet = ToplamMaliyetKutusu->text();
    f.ToplamMalzemeMiktarı = ToplamMalzemeMiktarıKutusu->text();
    f.ÜrünBirimMaliyeti = ÜrünBirimMaliyetiKutusu->text();
    f.FireOranı = FireOranıKutusu->text();
    f.FireliMalzemeMiktarı = FireliMalzemeMiktarıKutusu->text();
    f.FireliBirimMaliyet = FireliBirimMaliyetKutusu->text();
    return f;
}

void AnaForm::YazdırButonu_Click() {
    ÇıktıAl(YazdırButonu, [this](Yazıcı& yazıcı) {
        MaliyetFormunuYazdır(yazıcı, MaliyetFormu(), DeğişkenModülü::OndalıkBasamakSayısı);
    });
}
