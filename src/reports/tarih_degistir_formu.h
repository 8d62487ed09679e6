// The date window of the movements window: a Turkish date picker (month and day names in
// Turkish, weeks from Monday) offering SeçilenTarih. Tamam with another day chooses it and
// makes a reload due (TarihSorgusu); Tamam on the same day, İptal, Esc or closing the window
// leave SeçilenTarih and make no reload due.
#pragma once

#include <QDialog>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

class TarihDeğiştirFormu final : public QDialog {
public:
    // Builds the window and runs its load step (TarihKutusu := SeçilenTarih).
    explicit TarihDeğiştirFormu(QWidget* sahip = nullptr);
    ~TarihDeğiştirFormu() override;
    Q_DISABLE_COPY_MOVE(TarihDeğiştirFormu)

    QGroupBox* Çerçeve = nullptr;
    QLabel* Etiket = nullptr;
    QDateEdit* TarihKutusu = nullptr;
    QWidget* Altlık = nullptr;
    QPushButton* TamamButonu = nullptr;
    QPushButton* İptalButonu = nullptr;

    // Esc and every other way of closing the window act as İptalButonu.
    void reject() override;

private:
    void Form_Load();
    void TamamButonu_Click();
    void İptalButonu_Click();
};
