// The loading-progress window: shown modally while a window that reads a whole catalogue is
// being loaded. On activation it loads the window named by YüklenecekPencere, whose loading
// moves the bar and closes this window.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QStatusBar;

class YüklemeGösterFormu final : public QDialog {
public:
    // The loaded instance, loading it when needed (touching the bar loads the window).
    static YüklemeGösterFormu* Örnek();
    // Unloads the window if it is loaded (ends its modal display).
    static void Kapat();
    static bool YüklüMü();
    // The loader of target window `kod` (1 to 5); a window registers itself when it exists.
    static void HedefKaydet(quint8 kod, std::function<void()> yükleyici);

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
};
