// The cost amounts window: the material cost, the money amount of each percentage and the
// total cost of the shown product, one under the other. It only displays.
#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class MiktarGösterFormu final : public QDialog {
public:
    explicit MiktarGösterFormu(QWidget* sahip);
    ~MiktarGösterFormu() override;
    Q_DISABLE_COPY_MOVE(MiktarGösterFormu)

    // Builds the window over `sahip`, fills it from the texts of the main window's boxes
    // (percentages in the order labour, profit, other, deferred) and shows it modally; it is
    // deleted when closed.
    static void Göster(QWidget* sahip, const QString& malzemeToplamı,
                       const std::array<QString, 4>& yüzdeler, const QString& toplamMaliyet);
    // The filling step of Göster: an amount that cannot be computed leaves its box empty.
    void Doldur(const QString& malzemeToplamı, const std::array<QString, 4>& yüzdeler,
                const QString& toplamMaliyet);

    QGroupBox* Çerçeve;
    QWidget* Altlik;
    std::array<QLabel*, 6> Etiket{};
    QLineEdit* MalzemeMaliyetiKutusu;
    QLineEdit* İşçilikMaliyetiKutusu;
    QLineEdit* KarMaliyetiKutusu;
    QLineEdit* VadeMaliyetiKutusu;
    QLineEdit* DiğerMaliyetKutusu;
    QLineEdit* ToplamMaliyetKutusu;
    QPushButton* KapatDüğmesi;

private:
    void KapatDüğmesi_Click();
};
