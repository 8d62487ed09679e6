// The about window: the program's title, version line, legal rights notice and maker, with a
// link to the maker's web site. Opened modally from the main window's help menu.
#pragma once

#include "yardim_penceresi.h"

#include <array>

class QLabel;
class WebEtiketi;

class HakkındaFormu final : public YardımPenceresi {
public:
    explicit HakkındaFormu(QWidget* sahip = nullptr);
    ~HakkındaFormu() override;
    Q_DISABLE_COPY_MOVE(HakkındaFormu)

    // Etiket[0] title, Etiket[1] version line, Etiket[2] legal rights notice, Etiket[3] maker.
    std::array<QLabel*, 4> Etiket{};
    WebEtiketi* Bağlantı; // object name "WebEtiketi"

private:
    void Form_Load();
};
