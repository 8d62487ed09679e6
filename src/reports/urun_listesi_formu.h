// The product list: every product of the catalogue by group, read once when the window is
// loaded (through the loading-progress window, target code 5).
#pragma once

#include "rapor_penceresi.h"

class ÜrünListesiFormu final : public RaporPenceresi {
public:
    explicit ÜrünListesiFormu(QWidget* sahip = nullptr);
    ~ÜrünListesiFormu() override;
    Q_DISABLE_COPY_MOVE(ÜrünListesiFormu)

    // The load step: reads the catalogue into the list while the progress bar follows the rows,
    // then closes the progress window.
    void Form_Load();

    // Columns: the group (only on the first row of each group), the product name.
    RaporListesi* ÜrünListesi = nullptr;

private:
    void YazdırButonu_Click();
};
