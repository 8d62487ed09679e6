// The common behaviour of entry fields, attached to a control as an event filter: the caption
// colour follows the focus, text boxes select their text on focus, Enter acts as Tab, numeric
// boxes filter keys, undo edits that leave no number and format their text on leaving.
#include "giris_alani.h"

#include "degisken_modulu.h"
#include "sayi_bicimi.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

// VurguRengi is kept in blue-green-red order.
QColor Vurgu() {
    const quint32 renk = DeğişkenModülü::VurguRengi;
    return QColor(static_cast<int>(renk & 0xFF), static_cast<int>((renk >> 8) & 0xFF),
                  static_cast<int>((renk >> 16) & 0xFF));
}

// A context menu borrows the focus for a moment; a window that is deactivated, or the menu
// bar, takes it away only until they give it back. Neither is the control being left.
Qt::FocusReason Neden(const QEvent* olay) {
    return static_cast<const QFocusEvent*>(olay)->reason();
}

bool OdakGeriGelecek(Qt::FocusReason neden) {
    return neden == Qt::PopupFocusReason || neden == Qt::ActiveWindowFocusReason ||
           neden == Qt::MenuBarFocusReason;
}

bool DenetimKarakteri(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

bool Rakam(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The edit that turned `önce` into `sonra` (sonra longer), cut so that the text holds at most
// `sınır` characters: the inserted part keeps its beginning. `imleç` becomes the end of what
// was inserted.
QString SığacakKadarı(const QString& önce, const QString& sonra, int sınır, int& imleç) {
    qsizetype ön = 0;
    while (ön < önce.size() && ön < sonra.size() && önce[ön] == sonra[ön])
        ++ön;
    qsizetype son = 0;
    while (son < önce.size() - ön && son < sonra.size() - ön &&
           önce[önce.size() - 1 - son] == sonra[sonra.size() - 1 - son])
        ++son;
    const qsizetype eklenen = sonra.size() - ön - son;
    const qsizetype kalan = sonra.size() - eklenen;
    const qsizetype yer = std::clamp<qsizetype>(sınır - kalan, 0, eklenen);
    imleç = int(ön + yer);
    return sonra.left(ön) + sonra.mid(ön, yer) + sonra.right(son);
}

// A text that is a number but for the grouping points of its whole part (a digit deleted or
// typed between groups: "99.99"), grouped anew ("9.999"); none for any other text.
std::optional<QString> YenidenGrupla(const QString& metin) {
    const qsizetype virgül = metin.indexOf(u',');
    const qsizetype tamSonu = virgül < 0 ? metin.size() : virgül;
    QString gruplanmamış = metin.left(tamSonu);
    if (!gruplanmamış.contains(u'.'))
        return std::nullopt;
    gruplanmamış.remove(u'.');
    gruplanmamış += metin.mid(tamSonu);
    if (!SayıMı(gruplanmamış))
        return std::nullopt;
    // The digits of the whole part, grouped by three from the right.
    qsizetype baş = 0;
    while (baş < gruplanmamış.size() && !Rakam(gruplanmamış[baş]))
        ++baş;
    qsizetype bit = baş;
    while (bit < gruplanmamış.size() && Rakam(gruplanmamış[bit]))
        ++bit;
    QString tam = gruplanmamış.mid(baş, bit - baş);
    for (qsizetype i = tam.size() - 3; i > 0; i -= 3)
        tam.insert(i, u'.');
    QString sonuç = gruplanmamış.left(baş) + tam + gruplanmamış.mid(bit);
    return SayıMı(sonuç) ? sonuç : gruplanmamış;
}

// Where the caret at `imleç` in `önce` goes in `sonra`, the same text with other grouping
// points: after as many characters that are not grouping points.
int AynıYer(const QString& önce, int imleç, const QString& sonra) {
    qsizetype sayı = 0;
    for (qsizetype i = 0; i < imleç && i < önce.size(); ++i)
        sayı += önce[i] != u'.';
    qsizetype yer = 0;
    while (yer < sonra.size() && sayı > 0) {
        sayı -= sonra[yer] != u'.';
        ++yer;
    }
    return int(yer);
}

// Draws a control's caption label in the focus colour while the control has the focus and
// gives it back the palette it had (normally the window's) when the focus leaves.
class EtiketOdağı final : public QObject {
public:
    EtiketOdağı(QWidget* denetim, QLabel* etiket) : QObject(denetim), etiket_(etiket) {
        denetim->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* olay) override {
        // The colour follows the real focus (a window that is not active shows no focused
        // control), except for the moment a context menu is open.
        if ((olay->type() == QEvent::FocusIn || olay->type() == QEvent::FocusOut) &&
            Neden(olay) != Qt::PopupFocusReason) {
            if (olay->type() == QEvent::FocusIn)
                Vurgula();
            else
                Bırak();
        }
        return false;
    }

private:
    void Vurgula() {
        if (!etiket_ || vurgulu_)
            return;
        kendiPaleti_ = etiket_->testAttribute(Qt::WA_SetPalette);
        öncekiPalet_ = etiket_->palette();
        QPalette palet = öncekiPalet_;
        palet.setColor(QPalette::WindowText, Vurgu());
        etiket_->setPalette(palet);
        vurgulu_ = true;
    }

    void Bırak() {
        if (!etiket_ || !vurgulu_)
            return;
        // An empty palette lets the label inherit the window's colours again.
        etiket_->setPalette(kendiPaleti_ ? öncekiPalet_ : QPalette());
        vurgulu_ = false;
    }

    QPointer<QLabel> etiket_;
    QPalette öncekiPalet_;
    bool kendiPaleti_ = false;
    bool vurgulu_ = false;
};

} // namespace

GirişAlanı::GirişAlanı(QLineEdit* kutu, QLabel* etiket, GirişAlanıAyarları ayarlar)
    : QObject(kutu), kutu_(kutu), etiket_(etiket), ayarlar_(std::move(ayarlar)),
      öncekiMetin_(kutu->text()), öncekiİmleç_(kutu->cursorPosition()), odakta_(kutu->hasFocus()) {
    kutu->installEventFilter(this);
    EtiketRengiBağla(kutu, etiket);

    connect(kutu, &QLineEdit::textEdited, this, [this] { kullanıcıDüzenledi_ = true; });
    connect(kutu, &QLineEdit::textChanged, this, &GirişAlanı::MetinDeğişti);
    // The box reports the new caret after the text change, so between two changes this
    // holds the caret the next change starts from.
    connect(kutu, &QLineEdit::cursorPositionChanged, this,
            [this](int, int yeni) { öncekiİmleç_ = yeni; });
}

void GirişAlanı::EtiketRengiBağla(QWidget* denetim, QLabel* etiket) {
    Q_ASSERT(denetim);
    if (!etiket)
        return;
    if (!etiket->buddy())
        etiket->setBuddy(denetim);
    new EtiketOdağı(denetim, etiket);
}

bool GirişAlanı::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne != kutu_)
        return false;
    switch (olay->type()) {
    case QEvent::FocusIn: {
        // Coming back after the window was deactivated or the menu bar was used is not
        // taking the focus anew; every other arrival is.
        const Qt::FocusReason neden = Neden(olay);
        if (neden == Qt::PopupFocusReason || (odakta_ && OdakGeriGelecek(neden)))
            return false;
        odakta_ = true;
        // Selected before the box sees the event: it keeps a selection it finds, so typing
        // replaces the whole text whichever way the focus came.
        kutu_->selectAll();
        // A click that gave the focus places the caret after this; select again once it has.
        if (neden == Qt::MouseFocusReason) {
            QLineEdit* kutu = kutu_;
            QTimer::singleShot(0, kutu, [kutu] {
                if (kutu->hasFocus())
                    kutu->selectAll();
            });
        }
        return false;
    }
    case QEvent::FocusOut:
        if (OdakGeriGelecek(Neden(olay)))
            return false;
        odakta_ = false;
        Ayrıldı(); // the box's own focus-out (editingFinished) then sees the final text
        return false;
    case QEvent::KeyPress:
        return TuşBasıldı(static_cast<const QKeyEvent*>(olay));
    default:
        return false;
    }
}

bool GirişAlanı::TuşBasıldı(const QKeyEvent* tuş) {
    if (tuş->key() == Qt::Key_Return || tuş->key() == Qt::Key_Enter) {
        // Enter moves on as Tab does (the tab order, skipping what cannot take the focus).
        QKeyEvent sekme(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QCoreApplication::sendEvent(kutu_, &sekme);
        return true;
    }
    if (!ayarlar_.sayısal)
        return false;
    // Ctrl and Ctrl+Shift are commands to the box (copy, paste, select all, undo), never text.
    const Qt::KeyboardModifiers komut = tuş->modifiers() & ~Qt::KeypadModifier;
    if (komut == Qt::ControlModifier || komut == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const QString yazı = tuş->text();
    // No character (arrows, Home, End, function keys) or a control character (Backspace,
    // Delete, Tab, Esc): the box or the window handles it.
    if (yazı.isEmpty() || std::all_of(yazı.begin(), yazı.end(), DenetimKarakteri))
        return false;
    if (yazı == QLatin1String(","))
        return false;
    if (yazı == QLatin1String("-"))
        return !ayarlar_.eksiİşaretiKabul;
    return !std::all_of(yazı.begin(), yazı.end(), Rakam);
}

void GirişAlanı::Ayrıldı() {
    const QString metin = kutu_->text();
    QString yeni = metin;
    if (ayarlar_.sayısal && yeni.trimmed() == QLatin1String("-"))
        yeni.clear(); // a lone minus sign has no value: it counts as an empty box
    if (ayarlar_.boşsaSıfır && yeni.isEmpty())
        yeni = QStringLiteral("0");
    if (ayarlar_.ayrılınçaDönüştür) {
        yeni = ayarlar_.ayrılınçaDönüştür(yeni);
    } else if (ayarlar_.ayrılınçaBiçimle) {
        // Formatted from the exact decimal digits typed, not from a double.
        if (const std::optional<QString> sade = SayıMetniniSadeleştir(yeni))
            yeni = OndalıkMetniBiçimle(*sade, DeğişkenModülü::OndalıkBasamakSayısı).value_or(yeni);
    }
    // The box no longer has the focus: this is the program's text, not an edit.
    if (yeni != metin)
        kutu_->setText(yeni);
}

void GirişAlanı::MetinDeğişti() {
    if (geriAlınıyor_)
        return;
    const bool kullanıcı = kullanıcıDüzenledi_;
    kullanıcıDüzenledi_ = false;

    QString metin = kutu_->text();
    const int sınır = ayarlar_.enÇokUzunluk;
    if (kullanıcı && sınır > 0 && metin.size() > sınır && metin.size() > öncekiMetin_.size()) {
        // Typing or pasting past the limit: what fits of the new characters is kept.
        int imleç = 0;
        metin = SığacakKadarı(öncekiMetin_, metin, sınır, imleç);
        geriAlınıyor_ = true;
        kutu_->setText(metin);
        kutu_->setCursorPosition(imleç);
        geriAlınıyor_ = false;
    }
    bool okunur = metin.isEmpty() || SayıMı(metin) ||
                  (ayarlar_.eksiİşaretiKabul && metin == QLatin1String("-"));
    if (kullanıcı && ayarlar_.sayısal && !okunur) {
        // Grouping points never make a text unreadable while it is typed: they are set anew.
        if (const std::optional<QString> gruplu = YenidenGrupla(metin);
            gruplu && (sınır <= 0 || gruplu->size() <= sınır)) {
            const int imleç = AynıYer(metin, kutu_->cursorPosition(), *gruplu);
            geriAlınıyor_ = true;
            kutu_->setText(*gruplu);
            kutu_->setCursorPosition(imleç);
            geriAlınıyor_ = false;
            metin = *gruplu;
            okunur = true;
        }
    }
    if (kullanıcı && ayarlar_.sayısal && !okunur) {
        // Typing or pasting left no number (a second comma, letters pasted in): the edit is
        // taken back whole, caret included.
        const int imleç = öncekiİmleç_;
        geriAlınıyor_ = true;
        kutu_->setText(öncekiMetin_);
        kutu_->setCursorPosition(imleç);
        geriAlınıyor_ = false;
    }
    öncekiMetin_ = kutu_->text();
    if (ayarlar_.değişince)
        ayarlar_.değişince(kullanıcı);
}
