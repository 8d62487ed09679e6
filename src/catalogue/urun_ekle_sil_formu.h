// The product and group window: adds products to new or existing groups, deletes a product
// or a whole group with its products, their material lists included.
#pragma once

#include "katalog_ortak.h"

#include <QString>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class ÜrünEkleSilFormu final : public KatalogOrtak::BakımPenceresi {
public:
    explicit ÜrünEkleSilFormu(QWidget* sahip = nullptr);
    ~ÜrünEkleSilFormu() override;
    Q_DISABLE_COPY_MOVE(ÜrünEkleSilFormu)

    // The load step: the group box and the tree from the catalogue (the tree loader closes the
    // loading-progress window); the window is then browsing.
    void Form_Load();
    // The add button: the first press opens the edit frame (the main window calls it on a
    // loaded, not yet shown window to open it adding; the focus moves only when visible), the
    // second checks, stores the product and refreshes this window and the main window.
    void ÜrünEkleKaydetButonu_Click();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void DenetimleriOluştur();
    void ÜrünGrubuListesiYükle();
    void SilBaşlığınıYaz();
    void ÜrünListesi_Collapse(QTreeWidgetItem* düğüm);
    void ÜrünSilButonu_Click();
    void KapatİptalButonu_Click();
    // Adding state: the edit frame enabled.
    bool Ekleniyor() const;
    // Back to browsing: captions, boxes emptied, frame off, tree and delete button by content.
    void GezinmeyeDön();
    // The checks in order, then the insertion; true when stored (`grup`, `ad` as stored).
    bool ÜrünüKaydet(QString& grup, QString& ad);
    void EklenenÜrünüGöster(const QString& grup, const QString& ad);
    void ÜrünGrubuListesi_Edited(const QString& metin);
    // The group box entry holding exactly `grup`, -1 when none.
    int GrupSırası(const QString& grup) const;
    QTreeWidgetItem* GrupDüğümü(const QString& grup) const;

    std::array<QLabel*, 3> Etiket{};
    QTreeWidget* ÜrünListesi = nullptr;
    QPushButton* ÜrünSilButonu = nullptr;
    QGroupBox* Çerçeve = nullptr;
    QWidget* Altlık = nullptr;
    QComboBox* ÜrünGrubuListesi = nullptr;
    QLineEdit* ÜrünAdıKutusu = nullptr;
    QPushButton* ÜrünEkleKaydetButonu = nullptr;
    QPushButton* KapatİptalButonu = nullptr;

    QString grupMetni_; // the group box's text before the edit being handled
};
