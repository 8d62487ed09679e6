// WebEtiketi: one line of text shown as a link. A click (or Enter or Space once Tab has given
// it the focus, shown by a focus frame around the text) opens its address with the desktop's
// default handler (a web page in the browser, a "mailto:" address in the mail program); it
// carries the colours and the flag its container uses for hover feedback, and the container
// does that feedback itself from the MouseMove event:
//   - on MouseMove: RenkDeğiştir true -> ForeColor := AktifRenk, false -> FontUnderline := true;
//   - on a move over the container's own surface: FontUnderline := false, ForeColor := PasifRenk.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>

class QLabel;

class WebEtiketi final : public QWidget {
public:
    // A new instance: the label shows "...", the colours, the flag and the address at their
    // defaults.
    explicit WebEtiketi(QWidget* üst = nullptr);
    ~WebEtiketi() override;
    Q_DISABLE_COPY_MOVE(WebEtiketi)

    // The properties, in the order of the saved form.
    QString Caption() const;            // the label's text; setting it resizes the control
    void CaptionAyarla(const QString& metin);
    bool FontUnderline() const;         // the label's underline
    void FontUnderlineAyarla(bool altıÇizili);
    QColor ForeColor() const;           // the label's current text colour
    void ForeColorAyarla(const QColor& renk);
    QFont Font() const;                 // the label's font
    void FontAyarla(const QFont& yazı);
    QColor AktifRenk() const;           // setting it paints the text in it at once
    void AktifRenkAyarla(const QColor& renk);
    QColor PasifRenk() const;           // stored only
    void PasifRenkAyarla(const QColor& renk);
    bool RenkDeğiştir() const;          // stored only
    void RenkDeğiştirAyarla(bool değiştir);
    QString Url() const;                // stored only; opened by a click
    void UrlAyarla(const QString& adres);

    // The saved form: (name, value) pairs in the order Caption, FontUnderline, ForeColor, Font,
    // AktifRenk, PasifRenk, RenkDeğiştir, Url. ÖzellikleriYaz leaves out every value equal to
    // its default; ÖzellikleriOku sets every property, a missing name giving its default.
    using KayıtlıBiçim = QList<QPair<QString, QVariant>>;
    static QStringList ÖzellikAdları();
    KayıtlıBiçim ÖzellikleriYaz() const;
    void ÖzellikleriOku(const KayıtlıBiçim& biçim);

    // The defaults, as a new instance and a missing saved value have them.
    static QString VarsayılanCaption();
    QColor VarsayılanForeColor() const; // the system's button-text colour
    QFont VarsayılanFont() const;       // the container's font
    static QColor VarsayılanAktifRenk();
    static QColor VarsayılanPasifRenk();
    static QString VarsayılanUrl();     // the maker's web-site address (a setting)

    // Raised on every mouse move over the label, with its arguments: the buttons held
    // (1 left, 2 right, 4 middle), the modifier keys (1 Shift, 2 Ctrl, 4 Alt) and the position
    // in the label's coordinates, in twips.
    std::function<void(qint16& Button, qint16& Shift, float& X, float& Y)> MouseMove;
    // Told the name of every property that is set.
    std::function<void(const QString& ad)> PropertyChanged;

    QLabel* Etiket;

    // Opens the address: what a click does, and Enter or Space while the link has the focus
    // (Tab reaches it), and a screen reader's press (it names the control as a link).
    void Aç() const;

protected:
    void resizeEvent(QResizeEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;
    void focusInEvent(QFocusEvent* olay) override;
    void focusOutEvent(QFocusEvent* olay) override;

private:
    void Boyutlandır();
    void Değişti(const QString& ad);

    QColor aktifRenk_;
    QColor pasifRenk_;
    bool renkDeğiştir_ = false;
    QString url_;
    bool basılı_ = false;
    bool boyutlanıyor_ = false;
};
