// The material list: every material of the catalogue with its unit price, read once when the
// window is loaded (through the loading-progress window, target code 4).
#pragma once

#include "rapor_penceresi.h"

class MalzemeListesiFormu final : public RaporPenceresi {
public:
    explicit MalzemeListesiFormu(QWidget* sahip = nullptr);
    ~MalzemeListesiFormu() override;
    Q_DISABLE_COPY_MOVE(MalzemeListesiFormu)

    // The load step: reads the catalogue into the list while the progress bar follows the rows,
    // then closes the progress window.
    void Form_Load();

    // Columns: name (left), unit price with OndalıkBasamakSayısı decimals (right).
    RaporListesi* MalzemeListesi = nullptr;

private:
    void YazdırButonu_Click();
};
