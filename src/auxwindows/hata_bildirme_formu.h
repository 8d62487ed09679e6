// The feedback window: asks the user to report errors and offers two links, to the message page
// on the maker's web site and to the support mail address. Opened modally from the main
// window's help menu.
#pragma once

#include "yardim_penceresi.h"

#include <array>

class QLabel;
class WebEtiketi;

class HataBildirmeFormu final : public YardımPenceresi {
public:
    explicit HataBildirmeFormu(QWidget* sahip = nullptr);
    ~HataBildirmeFormu() override;
    Q_DISABLE_COPY_MOVE(HataBildirmeFormu)

    // Etiket[0] the heading, Etiket[1] the request (word-wrapped, 2985 twips wide).
    std::array<QLabel*, 2> Etiket{};
    // Bağlantı[0] "Mesaj Gönder" (the message page), Bağlantı[1] "E-Posta Gönder" (the support
    // mail address); object names "WebEtiketi(0)" and "WebEtiketi(1)".
    std::array<WebEtiketi*, 2> Bağlantı{};

private:
    void Form_Load();
};
