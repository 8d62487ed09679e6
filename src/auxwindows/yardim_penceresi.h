// What the about and feedback windows share: a fixed-size modal dialog with a frame holding a
// panel (the program's logo at its top left, the texts to its right), the Tamam button under
// the frame that Esc presses, the focus to the panel on every activation, and the hover
// feedback of the window's links.
#pragma once

#include <QDialog>
#include <QList>

class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class WebEtiketi;

class YardımPenceresi : public QDialog {
public:
    ~YardımPenceresi() override;
    Q_DISABLE_COPY_MOVE(YardımPenceresi)

    QGroupBox* Çerçeve;
    QWidget* Altlık;
    QLabel* SimgeKutusu; // the 32 x 32 logo
    QPushButton* TamamButonu;

    // The window's links, in the order they were made.
    const QList<WebEtiketi*>& Bağlantılar() const { return bağlantılar_; }

    // The font of the window's links: the platform's sans-serif at 8.25 points, normal weight.
    static QFont BağlantıYazısı();

protected:
    // `ad` names the window (its object name).
    YardımPenceresi(QWidget* sahip, const QString& ad);

    // The column to the right of the logo, top to bottom; the window fills it.
    QVBoxLayout* İçerik;
    // A label of the panel named Etiket(sıra).
    QLabel* EtiketYap(int sıra);
    // A link of the panel under `ad`; its MouseMove gives it the hover look.
    WebEtiketi* BağlantıYap(const QString& ad);
    // The shared part of loading: the panel takes the window's background, the button its text.
    void OrtakYükleme();

    bool event(QEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void mouseMoveEvent(QMouseEvent* olay) override;

private:
    void Form_Activate();
    void Form_MouseMove();
    void Altlık_MouseMove();
    void WebEtiketi_MouseMove(WebEtiketi* bağlantı);
    void BağlantılarıPasifYap();
    void TamamButonu_Click();

    QList<WebEtiketi*> bağlantılar_;
};
