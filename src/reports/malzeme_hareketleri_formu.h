// The daily material movements: every material put on a product's list on the chosen day
// (SeçilenTarih), with its quantity, unit price, amount and product, in the order of the
// products. Opens on today; TarihDeğiştirButonu picks another day.
#pragma once

#include "rapor_penceresi.h"

class QPushButton;

class MalzemeHareketleriFormu final : public RaporPenceresi {
public:
    // Builds the window and runs its load step: captions, columns, today chosen and a reload
    // due (SeçilenTarih, TarihSorgusu).
    explicit MalzemeHareketleriFormu(QWidget* sahip = nullptr);
    ~MalzemeHareketleriFormu() override;
    Q_DISABLE_COPY_MOVE(MalzemeHareketleriFormu)

    // The window's activation: while a reload is due (TarihSorgusu not empty) the list is read
    // again for SeçilenTarih and the frame's caption names that day. It runs when the window is
    // first shown and when the date window closes. A stored quantity that does not read goes
    // to BeklenmeyenHatayıGöster, which ends the program; a statement or a fetch that fails has
    // been reported and leaves the list empty.
    void Form_Activate();

    // Columns: name, quantity with its unit, unit price, amount, product.
    RaporListesi* MalzemeHareketleriListesi = nullptr;
    QPushButton* TarihDeğiştirButonu = nullptr;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void Form_Load();
    void TarihDeğiştirButonu_Click();
    void YazdırButonu_Click();

    bool gösterildi_ = false;
};
