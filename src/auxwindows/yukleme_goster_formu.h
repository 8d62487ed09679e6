// The loading-progress window: shown modally while a window that reads a whole catalogue is
// being loaded. Only the window opener (pencere_acici.h) shows it: once it is up it runs the
// opener's load job, whose loading moves the bar and closes this window. While loaded it is
// the current Yüklemeİlerlemesi, which the catalogue loaders report to.
#pragma once

#include "yukleme_ilerlemesi.h"

#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QStatusBar;

class YüklemeGösterFormu final : public QDialog, public Yüklemeİlerlemesi {
public:
    // The loaded instance, loading it when needed (touching the bar loads the window).
    static YüklemeGösterFormu* Örnek();
    // Unloads the window if it is loaded (ends its modal display).
    static void Kapat();
    static bool YüklüMü();
    // Shows the window modally; once it is up `iş` runs (it moves the bar and may close the
    // window itself). The window is closed when `iş` ends, however it ends; a run-time error
    // in it goes to BeklenmeyenHatayıGöster.
    static void Göster(std::function<void()> iş);

    // Yüklemeİlerlemesi: the bar's maximum and value; Bitti unloads the window.
    void ToplamıAyarla(int toplam) override;
    void Ayarla(int değer) override;
    void Bitti() override;

    QLabel* Etiket;
    QProgressBar* İlerlemeÇubuğu;
    QStatusBar* Altlık;

private:
    YüklemeGösterFormu();
    ~YüklemeGösterFormu() override;
    Q_DISABLE_COPY_MOVE(YüklemeGösterFormu)
    bool event(QEvent* olay) override;
    void Form_Activate();
    bool yüklendi_ = false;
    std::function<void()> iş_;
};
