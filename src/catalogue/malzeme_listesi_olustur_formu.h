// The material list builder: the user picks materials from the catalogue, gives each a
// quantity and a unit, sees its price and amount, and transfers the whole list to the product
// shown in the main window in one transaction.
#pragma once

#include "para.h"
#include "tutar_denetimi.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class AdListesiModeli;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class MalzemeListesiOluşturFormu final : public QDialog {
public:
    explicit MalzemeListesiOluşturFormu(QWidget* sahip);
    ~MalzemeListesiOluşturFormu() override;
    Q_DISABLE_COPY_MOVE(MalzemeListesiOluşturFormu)

    // The loader of target 3: builds the window over the main window and runs its load step.
    // Null when the material catalogue gave no names (the opener then offers the material
    // window instead).
    static std::unique_ptr<QDialog> Yükle();

    // The load step: captions and columns, the quantity types from the settings, the material
    // names from the catalogue; closes the loading-progress window.
    void Form_Load();

    // The quantity types as the settings store holds them, keys Miktar-0 to Miktar-10 in
    // order, empty values left out. A store without any of those keys is given the seven unit
    // names of the string table first, as Miktar-1 to Miktar-7.
    static QStringList MiktarTürleriniOku();

    // --- Controls ----------------------------------------------------------------------------
    std::array<QLabel*, 5> Etiket{};
    QLineEdit* MalzemeMiktarıKutusu = nullptr;
    QComboBox* MiktarTürüListesi = nullptr;
    // The material names: a view over a light list of their texts.
    QListView* MalzemeListesi = nullptr;
    QLineEdit* MalzemeBulKutusu = nullptr;
    QPushButton* ListeyeEkleButonu = nullptr;
    // Report style: quantity with unit, name, unit price, amount.
    QTreeWidget* EklenecekMalzemeListesi = nullptr;
    QPushButton* ListedenÇıkarButonu = nullptr;
    QPushButton* ListeyiTemizleButonu = nullptr;
    QPushButton* ListeyiAktarButonu = nullptr;
    QPushButton* İptalButonu = nullptr;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void DenetimleriOluştur();
    void OlaylarıBağla();

    // The unit price of the material selected in MalzemeListesi: the stored price rounded to
    // the decimal places; 1 when the catalogue has no such row; 0 when it cannot be read.
    Para MalzemeFiyatıGetir();
    // Remembers the type in MiktarTürüListesi's text when it is new (ten at most).
    void MiktarTürünüHatırla();
    // The remove, clear and transfer buttons follow whether the list holds entries.
    void DüğmeleriAyarla();
    // The buttons under the list, each as wide as its caption needs, side by side.
    void AltDüğmeleriYerleştir();
    // The product's material total once the entries (and `ek`, when given) are transferred
    // stays within the range of money. True also when it cannot be told (no product shown,
    // its rows could not be read: reported).
    bool AktarımSığar(const QTreeWidgetItem* ek = nullptr);

    void MalzemeBulKutusu_Change();
    void ListeyeEkleButonu_Click();
    void ListedenÇıkarButonu_Click();
    void ListeyiTemizleButonu_Click();
    void ListeyiAktarButonu_Click();
    void İptalButonu_Click();

    AdListesiModeli* malzemeler_ = nullptr;
    // The shown product's stored rows, read once: nothing changes them while the window is up.
    std::optional<QVector<TutarDenetimi::SaklıSatır>> saklıSatırlar_;
};
