// The main window: the product tree, the chosen product's materials, the percentages and the
// cost. Every other window is opened from here.
#pragma once

#include "ana_form_arayuzu.h"
#include "maliyet_formu_ciktisi.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QTimer;
class QModelIndex;
class QTreeView;
class KullanılanMalzemeGörünümü;

class AnaForm final : public QMainWindow, public AnaFormArayüzü {
public:
    AnaForm();
    ~AnaForm() override;
    Q_DISABLE_COPY_MOVE(AnaForm)

    // The loaded main window, or null before start-up has created it.
    static AnaForm* Örnek();
    // The load sequence: fills the tree, closes the splash, shows the window.
    void Form_Load();

    // --- Operations other windows call (AnaFormArayüzü) ----------------------------------------
    QWidget* Pencere() override;
    int SeçiliDüğümSırası() const override;
    void DüğümüSeç(int sıra) override;
    // Sets the window up for the selected node: a group (or no node) is the no-product state,
    // a product is loaded (MalzemeTablosuYükle). The save button ends disabled.
    void ÜrünListesiTıkla() override;
    // Loads the selected product's material rows and percentages and computes the total cost.
    void MalzemeTablosuYükle() override;
    void ÜrünAğacınıYenile() override;
    void İlkDüğümüSeç() override;
    // Also disables the quantity option and button: nothing product-related is shown.
    void ÜrünYokDurumu() override;
    std::optional<SeçiliÜrün> GösterilenÜrün() const override;
    QVector<KullanılanMalzemeSatırı> KullanılanMalzemeler() const override;

    // The total cost from the material total and the four percentage boxes; a total that
    // cannot be worked out (no material total, or beyond the range of money) empties the box.
    void ToplamMaliyetHesapla();
    // What the cost sheet prints: the selected node's text, the used-materials rows and the
    // texts of the totals boxes, as they stand.
    MaliyetFormuBilgisi MaliyetFormu() const;

    // --- State of the shown product --------------------------------------------------------------
    // Set when its materials are not all in the same unit (exact comparison).
    bool BirimlerFarklı = false;
    // The sum of its quantities, counted while the units agree.
    double ToplamMiktar = 0;

    // Nodes by their position in the tree, counted from 0 in the order the tree shows them
    // (each group followed by its products), as SeçiliDüğümSırası keeps it: -1 for no node,
    // an invalid index for a position that does not exist.
    int DüğümSırası(const QModelIndex& düğüm) const;
    QModelIndex SıradakiDüğüm(int sıra) const;
    // The product of the selected node (group and name); none for a group or no node.
    std::optional<SeçiliÜrün> SeçiliDüğümÜrünü() const;
    // The position of the shown product's node; the selected node's when no product is shown
    // or its node is not in the tree.
    int GösterilenDüğümSırası() const;

    // One tick of Sınırla: pulls the window back onto its screen (normal state only).
    void Sınırla_Timer();

protected:
    void closeEvent(QCloseEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;
    void showEvent(QShowEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    // --- Controls --------------------------------------------------------------------------------
    // Private: other windows use AnaFormArayüzü, tests find the controls by their object names
    // (the member's name; Etiket(i), Çerçeve(i), Altlık(i); TarihPaneli is Panel(1)).
    // Labels 0 to 14 (all in use), frames 0 to 4 and the panel inside each frame.
    std::array<QLabel*, 15> Etiket{};
    std::array<QGroupBox*, 5> Çerçeve{};
    std::array<QWidget*, 5> Altlık{};

    QTreeView* ÜrünListesi = nullptr;
    // Report-style list: columns quantity with unit, name, unit price, amount.
    KullanılanMalzemeGörünümü* KullanılanMalzemeListesi = nullptr;
    QPushButton* ListeyeMalzemeEkleButonu = nullptr;
    QPushButton* ListedenMalzemeSilButonu = nullptr;
    QPushButton* YazdırButonu = nullptr;
    QLineEdit* MalzemeMaliyetiToplamıKutusu = nullptr;

    QCheckBox* MalzemeMiktarıveBirimMaliyetGösterSeçeneği = nullptr;
    QLineEdit* ToplamMalzemeMiktarıKutusu = nullptr;
    QLineEdit* ÜrünBirimMaliyetiKutusu = nullptr;
    QLineEdit* FireOranıKutusu = nullptr;
    QLineEdit* FireliMalzemeMiktarıKutusu = nullptr;
    QLineEdit* FireliBirimMaliyetKutusu = nullptr;

    QLineEdit* İşçilikYüzdesiKutusu = nullptr;
    QLineEdit* KarYüzdesiKutusu = nullptr;
    QLineEdit* DiğerMaliyetYüzdesiKutusu = nullptr;
    QLineEdit* VadeFarkıYüzdesiKutusu = nullptr;
    QLineEdit* ToplamMaliyetKutusu = nullptr;
    QPushButton* DeğişiklikleriKaydetButonu = nullptr;
    QPushButton* MiktarlarıGösterDüğmesi = nullptr;

    QComboBox* HaneSayısıKutusu = nullptr;
    QPushButton* GünlükMalzemeHareketleriGösterButonu = nullptr;
    QPushButton* MalzemeListesiGösterButonu = nullptr;
    QPushButton* ÜrünListesiGösterButonu = nullptr;
    QPushButton* ÇıkışButonu = nullptr;

    QStatusBar* DurumÇubuğu = nullptr;
    QLabel* TarihPaneli = nullptr; // the status bar's first panel
    QTimer* Sınırla = nullptr;

    QMenu* ProgramMenüsü = nullptr;
    QAction* ÜrünEkleSilMenüsü = nullptr;
    QAction* MalzemeEkleSilMenüsü = nullptr;
    QAction* MenüÇizgisi1 = nullptr;
    QAction* ÇıkışMenüsü = nullptr;
    QMenu* YardımMenüsü = nullptr;
    QAction* HataBildirmeMenüsü = nullptr;
    QAction* HakkındaMenüsü = nullptr;

    // Construction, by area.
    void DenetimleriOluştur();
    void MenüleriOluştur();
    void SekmeSırasınıKur();
    void OlaylarıBağla();
    void BaşlıklarıYaz();
    void SütunlarıOluştur();
    void KonumuYükle();
    void DışBoyutuAyarla();
    // Stretches the frames down to the status bar: the tree and the materials list take the
    // height the client area has beyond the layout's own, the rows under them move down.
    void ZemineYay();

    // Menus and buttons that open other windows.
    void ÜrünEkleSilMenüsü_Click();
    void MalzemeEkleSilMenüsü_Click();
    void HataBildirmeMenüsü_Click();
    void HakkındaMenüsü_Click();
    void GünlükMalzemeHareketleriGösterButonu_Click();
    void MalzemeListesiGösterButonu_Click();
    void ÜrünListesiGösterButonu_Click();
    void ÇıkışMenüsü_Click();
    void ÇıkışButonu_Click();

    // The shown product's materials: the list builder (or, with an empty catalogue, the
    // material window in its adding state), and removing the selected material.
    void ListeyeMalzemeEkleButonu_Click();
    void ListedenMalzemeSilButonu_Click();

    // Product tree.
    void ÜrünListesi_NodeClick();
    void ÜrünListesi_Click();
    void ÜrünListesi_Collapse(const QModelIndex& düğüm);
    void ÜrünListesi_AfterLabelEdit(const QModelIndex& düğüm, const QString& yeniAd);
    void MiktarGösterimKuralı();
    void ÜrünEklemeyiÖner();

    // Boxes and their change behaviours.
    void MalzemeMaliyetiToplamıKutusu_Change();
    void ToplamMaliyetKutusu_Change();
    void ÜrünBirimMaliyetiKutusu_Change();
    void FireOranıKutusu_Change();
    void YüzdeDüzenlendi();
    void MalzemeMiktarıveBirimMaliyetGösterSeçeneği_Click();
    void DeğişiklikleriKaydetButonu_Click();
    void HaneSayısıKutusu_Click(int sıra);
    void MiktarlarıGösterDüğmesi_Click();
    // Prints the cost sheet of the shown product on the default printer.
    void YazdırButonu_Click();

    bool kapanıyor_ = false;               // the close was confirmed: no second question
    int uzatma_ = 0;                       // the height ZemineYay has added so far
    std::optional<SeçiliÜrün> gösterilen_; // the product MalzemeTablosuYükle last loaded
    // Re-entrancy guards of the change behaviours that write boxes.
    bool mBiçimleniyor_ = false;
    bool tYenileniyor_ = false;
    bool toplamTaştı_ = false; // the last ToplamMaliyetHesapla met a total beyond money's range
};
