// The main window: the product tree, the chosen product's materials, the percentages and the
// cost. Every other window is opened from here.
#pragma once

#include <QMainWindow>

class AnaForm final : public QMainWindow {
public:
    AnaForm();
    ~AnaForm() override;
    Q_DISABLE_COPY_MOVE(AnaForm)

    // The loaded main window, or null before start-up has created it.
    static AnaForm* Örnek();
    // The load sequence: fills the tree, closes the splash, shows the window.
    void Form_Load();
};
