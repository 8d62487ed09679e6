// The main window's two operations on the shown product's materials: composing and
// transferring a list in the material list builder, and removing one material.
#include "ana_form.h"

#include "apiler_modulu.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "kullanilan_malzeme_listesi.h"
#include "mesaj.h"
#include "odbc_modulu.h"
#include "pencere_acici.h"
#include "sorgular.h"

#include <QDialog>
#include <QPushButton>

void AnaForm::ListeyeMalzemeEkleButonu_Click() {
    HataTuzağıyla([this] {
        // The product the right-hand side shows (the selection may have moved to a group when
        // the tree was reloaded after a rename); only a product takes materials.
        if (!gösterilen_)
            return;
        // The builder is shown only when its material list holds at least one name.
        if (PencereAçıcı::YüklemeyleAç(3))
            return;
        MesajKutusunuOrtala();
        if (MesajKutusu(Dizgi(430), MesajSimgesi::Soru, MesajDüğmeleri::EvetHayır,
                        MesajYanıtı::Evet) != MesajYanıtı::Evet)
            return;
        DeğişkenModülü::SeçiliDüğümSırası = static_cast<qint16>(GösterilenDüğümSırası());
        // The material window opens in its adding state; the builder is not opened after it.
        PencereAçıcı::HazırlayıpAç(2, [](QDialog& pencere) {
            if (auto* ekle =
                    pencere.findChild<QPushButton*>(QStringLiteral("MalzemeEkleKaydetButonu")))
                ekle->click();
        });
    });
}

void AnaForm::ListedenMalzemeSilButonu_Click() {
    HataTuzağıyla([this] {
        KullanılanMalzemeGörünümü* liste = KullanılanMalzemeListesi;
        const int satır = liste->SeçiliSatır();
        // The rows are those of the product the right-hand side shows.
        const std::optional<SeçiliÜrün> ürün = gösterilen_;
        if (liste->SatırSayısı() == 0 || satır < 0 || !ürün)
            return;
        const QString miktar = liste->Metin(satır, 0);
        const QString malzeme = liste->Metin(satır, 1);
        MesajKutusunuOrtala();
        if (MesajKutusu(Dizgi(440) + u' ' + miktar + u' ' + malzeme, MesajSimgesi::Soru,
                        MesajDüğmeleri::EvetHayır, MesajYanıtı::Evet) != MesajYanıtı::Evet)
            return;
        // Every usage date of the material goes.
        DeğişkenModülü::SorguMetni = Sorgular::KullanılanMalzemeSil(ürün->Grup, ürün->Ad, malzeme);
        if (!SorguÇalıştır())
            return;
        DeyimiBırak();
        liste->SatırıSil(satır);
        MalzemeTablosuYükle();
    });
}
