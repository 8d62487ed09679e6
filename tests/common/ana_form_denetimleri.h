// The main window's controls as tests and benchmarks reach them: found by their object names,
// under the names the window gives them (the window keeps the controls themselves private).
#pragma once

#include "kullanilan_malzeme_listesi.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>
#include <QWidget>

#include <array>

class AnaFormDenetimleri {
    // First: every member below is found through it.
    const QWidget& form_;

public:
    explicit AnaFormDenetimleri(const QWidget& form) : form_(form) {
        for (int i = 0; i < int(Etiket.size()); ++i)
            Etiket[std::size_t(i)] = Bul<QLabel>(Dizi("Etiket", i));
        for (int i = 0; i < int(Çerçeve.size()); ++i) {
            Çerçeve[std::size_t(i)] = Bul<QGroupBox>(Dizi("Çerçeve", i));
            Altlık[std::size_t(i)] = Bul<QWidget>(Dizi("Altlık", i));
        }
    }

    std::array<QLabel*, 15> Etiket{};
    std::array<QGroupBox*, 5> Çerçeve{};
    std::array<QWidget*, 5> Altlık{};

    QTreeView* ÜrünListesi = Bul<QTreeView>("ÜrünListesi");
    // The view has no meta-object of its own: found as the tree view it is.
    KullanılanMalzemeGörünümü* KullanılanMalzemeListesi =
        static_cast<KullanılanMalzemeGörünümü*>(Bul<QTreeView>("KullanılanMalzemeListesi"));
    QPushButton* ListeyeMalzemeEkleButonu = Bul<QPushButton>("ListeyeMalzemeEkleButonu");
    QPushButton* ListedenMalzemeSilButonu = Bul<QPushButton>("ListedenMalzemeSilButonu");
    QPushButton* YazdırButonu = Bul<QPushButton>("YazdırButonu");
    QLineEdit* MalzemeMaliyetiToplamıKutusu = Bul<QLineEdit>("MalzemeMaliyetiToplamıKutusu");

    QCheckBox* MalzemeMiktarıveBirimMaliyetGösterSeçeneği =
        Bul<QCheckBox>("MalzemeMiktarıveBirimMaliyetGösterSeçeneği");
    QLineEdit* ToplamMalzemeMiktarıKutusu = Bul<QLineEdit>("ToplamMalzemeMiktarıKutusu");
    QLineEdit* ÜrünBirimMaliyetiKutusu = Bul<QLineEdit>("ÜrünBirimMaliyetiKutusu");
    QLineEdit* FireOranıKutusu = Bul<QLineEdit>("FireOranıKutusu");
    QLineEdit* FireliMalzemeMiktarıKutusu = Bul<QLineEdit>("FireliMalzemeMiktarıKutusu");
    QLineEdit* FireliBirimMaliyetKutusu = Bul<QLineEdit>("FireliBirimMaliyetKutusu");

    QLineEdit* İşçilikYüzdesiKutusu = Bul<QLineEdit>("İşçilikYüzdesiKutusu");
    QLineEdit* KarYüzdesiKutusu = Bul<QLineEdit>("KarYüzdesiKutusu");
    QLineEdit* DiğerMaliyetYüzdesiKutusu = Bul<QLineEdit>("DiğerMaliyetYüzdesiKutusu");
    QLineEdit* VadeFarkıYüzdesiKutusu = Bul<QLineEdit>("VadeFarkıYüzdesiKutusu");
    QLineEdit* ToplamMaliyetKutusu = Bul<QLineEdit>("ToplamMaliyetKutusu");
    QPushButton* DeğişiklikleriKaydetButonu = Bul<QPushButton>("DeğişiklikleriKaydetButonu");
    QPushButton* MiktarlarıGösterDüğmesi = Bul<QPushButton>("MiktarlarıGösterDüğmesi");

    QComboBox* HaneSayısıKutusu = Bul<QComboBox>("HaneSayısıKutusu");
    QPushButton* GünlükMalzemeHareketleriGösterButonu =
        Bul<QPushButton>("GünlükMalzemeHareketleriGösterButonu");
    QPushButton* MalzemeListesiGösterButonu = Bul<QPushButton>("MalzemeListesiGösterButonu");
    QPushButton* ÜrünListesiGösterButonu = Bul<QPushButton>("ÜrünListesiGösterButonu");
    QPushButton* ÇıkışButonu = Bul<QPushButton>("ÇıkışButonu");

    QStatusBar* DurumÇubuğu = Bul<QStatusBar>("DurumÇubuğu");
    QLabel* TarihPaneli = Bul<QLabel>("Panel(1)");
    QTimer* Sınırla = Bul<QTimer>("Sınırla");

    QMenu* ProgramMenüsü = Bul<QMenu>("ProgramMenüsü");
    QAction* ÜrünEkleSilMenüsü = Bul<QAction>("ÜrünEkleSilMenüsü");
    QAction* MalzemeEkleSilMenüsü = Bul<QAction>("MalzemeEkleSilMenüsü");
    QAction* MenüÇizgisi1 = Bul<QAction>("MenüÇizgisi1");
    QAction* ÇıkışMenüsü = Bul<QAction>("ÇıkışMenüsü");
    QMenu* YardımMenüsü = Bul<QMenu>("YardımMenüsü");
    QAction* HataBildirmeMenüsü = Bul<QAction>("HataBildirmeMenüsü");
    QAction* HakkındaMenüsü = Bul<QAction>("HakkındaMenüsü");

private:
    static QString Dizi(const char* ad, int sıra) {
        return QString::fromUtf8(ad) + u'(' + QString::number(sıra) + u')';
    }
    // A control that is missing is a fault of the window under test: the run stops here with
    // its name rather than at a null pointer later.
    template <typename T> T* Bul(const QString& ad) const {
        T* bulunan = form_.findChild<T*>(ad);
        if (!bulunan)
            qFatal("main window control not found: %s", qPrintable(ad));
        return bulunan;
    }
    template <typename T> T* Bul(const char* ad) const { return Bul<T>(QString::fromUtf8(ad)); }
};

// The controls of `form` (the main window).
inline AnaFormDenetimleri Denetimler(const QWidget& form) {
    return AnaFormDenetimleri(form);
}
