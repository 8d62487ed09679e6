// The splash window: shown by start-up while the environment is checked and the database is
// prepared, closed by the main window once it has loaded.
#pragma once

#include <QWidget>
#include <array>

class QFrame;
class QLabel;

// The short version text: major, ".", minor and revision written straight after it
// (2.2.0.4 gives "2.24"). The window title and the splash both use it.
QString ProgramSürümü();

class KarşılamaFormu final : public QWidget {
public:
    // The loaded splash, loading it when needed (not shown by loading alone).
    static KarşılamaFormu* Örnek();
    // Makes the splash visible, centred on the screen, and lets pending events run so that
    // it is drawn at once.
    static void Göster();
    // Unloads the splash if it is loaded.
    static void Kapat();
    static bool YüklüMü();

    // Etiket[0] maker, Etiket[1] product, Etiket[3] empty, Etiket[4] version; there is no
    // label 2, Etiket[2] stays null.
    std::array<QLabel*, 5> Etiket{};
    QFrame* Kenarlık;

private:
    KarşılamaFormu();
    ~KarşılamaFormu() override;
    Q_DISABLE_COPY_MOVE(KarşılamaFormu)
    void Form_Load();
    void EkranınOrtasınaTaşı();
};
