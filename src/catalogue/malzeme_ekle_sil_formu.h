// The material and price window: adds materials with their unit price, deletes a material
// (and, when the user agrees, its rows in every product) and changes a price, which re-prices
// the material in every product on every usage date at once.
#pragma once

#include "katalog_ortak.h"

#include <QString>
#include <array>

class AdListesiModeli;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

class MalzemeEkleSilFormu final : public KatalogOrtak::BakımPenceresi {
public:
    explicit MalzemeEkleSilFormu(QWidget* sahip = nullptr);
    ~MalzemeEkleSilFormu() override;
    Q_DISABLE_COPY_MOVE(MalzemeEkleSilFormu)

    // The load step: the list from the catalogue, the loading-progress window closed, the
    // first material shown; the window is then browsing.
    void Form_Load();
    // The add button: the first press opens the edit frame (the main window calls it on a
    // loaded, not yet shown window to open it adding; the focus moves only when visible), the
    // second checks and stores the material.
    void MalzemeEkleKaydetButonu_Click();

private:
    void DenetimleriOluştur();
    // Shows the selected material's stored name and price (both emptied when none is selected).
    void MalzemeyiGöster();
    void MalzemeBulKutusu_Change();
    void MalzemeSilButonu_Click();
    void MalzemeFiyatıDeğiştirButonu_Click();
    void KapatİptalButonu_Click();
    bool MalzemeyiKaydet(QString& ad);
    void EklenenMalzemeyiGöster(const QString& ad);
    bool FiyatıKaydet();
    // The list, the find box and the delete and price buttons, enabled when there is something
    // to browse.
    void GezinmeDenetimleri(bool açık);
    // Into the re-pricing state (the frame on, the list, the find and name boxes and the add
    // and delete buttons off, captions "Kaydet" and "İptal") or back to browsing.
    void FiyatDeğiştirmeDurumu(bool açık);
    // The selected node of the main window chosen again and its product recomputed.
    void AnaFormuYenile();
    bool FiyatDeğiştiriliyor() const;

    std::array<QLabel*, 4> Etiket{};
    QListView* MalzemeListesi = nullptr;
    AdListesiModeli* malzemeler_ = nullptr;
    QLineEdit* MalzemeBulKutusu = nullptr;
    QGroupBox* Çerçeve = nullptr;
    QWidget* Altlık = nullptr;
    QLineEdit* MalzemeAdıKutusu = nullptr;
    QLineEdit* MalzemeFiyatıKutusu = nullptr;
    QPushButton* MalzemeEkleKaydetButonu = nullptr;
    QPushButton* MalzemeSilButonu = nullptr;
    QPushButton* MalzemeFiyatıDeğiştirButonu = nullptr;
    QPushButton* KapatİptalButonu = nullptr;
};
