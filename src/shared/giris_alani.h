// The common behaviour of entry fields: the caption label of the focused control takes the
// focus colour, a text box selects its whole text on focus, Enter moves to the next control,
// numeric boxes accept only keys that can be part of a number and undo a character that
// makes the text unreadable, and format their text on leaving.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

// What a text box does besides the caption colouring (the caption takes the focus colour
// VurguRengi, kept in blue-green-red order, while its control has the focus).
struct GirişAlanıAyarları {
    bool sayısal = true;           // numeric key filter and undo
    bool eksiİşaretiKabul = false; // "-" passes, and a lone "-" is accepted while typing
    bool boşsaSıfır = true;        // on leaving, an empty text becomes "0"
    bool ayrılınçaBiçimle = true;  // on leaving, the number display format with n decimals
    // What the user may type or paste, in characters (0: no limit). A text the program
    // writes is never cut: a formatted or loaded value is always shown whole.
    int enÇokUzunluk = 0;
    // On leaving, another conversion instead (for example İlkHarfleriBüyüt); used when set.
    std::function<QString(const QString&)> ayrılınçaDönüştür;
    // Runs after the undo step on a change of the text. `kullanıcıDeğiştirdi` is true exactly
    // for the user's own edits in the box (typing, pasting, dropping, undo, and text written
    // through the accessibility interface by a screen reader or an automation tool); a text
    // the program writes is not an edit and gives false, even while the box has the focus.
    std::function<void(bool kullanıcıDeğiştirdi)> değişince;
};

// Attaches the behaviour to `kutu` with caption `etiket` (may be null). Owned by `kutu`.
class GirişAlanı final : public QObject {
public:
    GirişAlanı(QLineEdit* kutu, QLabel* etiket, GirişAlanıAyarları ayarlar);
    // For a control that is not a text box (tree, list): only the caption colouring.
    static void EtiketRengiBağla(QWidget* denetim, QLabel* etiket);
    // For a name box that has no other entry-field behaviour (an editable list's box, a rename
    // box): tabs, line breaks and other control characters are dropped from what the user
    // types, pastes or writes through the accessibility interface; every other character
    // stays. Every GirişAlanı does this as well.
    static void DenetimKarakterleriniAyıkla(QLineEdit* kutu);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void MetinDeğişti();
    bool TuşBasıldı(const QKeyEvent* tuş);
    void Ayrıldı();
    QLineEdit* kutu_;
    QPointer<QLabel> etiket_;
    GirişAlanıAyarları ayarlar_;
    QString öncekiMetin_; // the last accepted text, restored when an edit makes it unreadable
    int öncekiİmleç_ = 0; // the caret before the change being handled
    bool kullanıcıDüzenledi_ = false; // the change being handled comes from the user
    bool geriAlınıyor_ = false;       // the undo's own change is not a new edit
    bool odakta_ = false;             // has the focus as far as the user is concerned
};
