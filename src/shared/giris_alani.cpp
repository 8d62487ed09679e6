// The common behaviour of entry fields, attached to a control as an event filter: the caption
// colour follows the focus, text boxes select their text on focus, Enter acts as Tab, numeric
// boxes filter keys, undo edits that leave no number and format their text on leaving.
#include "giris_alani.h"

#include "degisken_modulu.h"
#include "kutu_erisimi.h"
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
#include <utility>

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

// A character that lays text out rather than being part of it: the control characters (tab,
// line break, the C1 set) and the line and paragraph separators.
bool Düzenİşareti(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

bool Rakam(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Where `önce` and `sonra` differ: `sonra` is `önce` with the characters after its first `ön`
// and before its last `son` replaced by what `sonra` holds there (the edit's inserted part).
struct Düzenleme {
    qsizetype ön = 0;
    qsizetype son = 0;
    qsizetype eklenen(const QString& sonra) const { return sonra.size() - ön - son; }
};

Düzenleme Fark(const QString& önce, const QString& sonra) {
    Düzenleme d;
    while (d.ön < önce.size() && d.ön < sonra.size() && önce[d.ön] == sonra[d.ön])
        ++d.ön;
    while (d.son < önce.size() - d.ön && d.son < sonra.size() - d.ön &&
           önce[önce.size() - 1 - d.son] == sonra[sonra.size() - 1 - d.son])
        ++d.son;
    return d;
}

// The same, with the inserted part ending at the caret `imleç` where the text allows it: a
// paste of "," after the "1" of "1,5" inserted its comma first, not second.
Düzenleme İmleçleFark(const QString& önce, const QString& sonra, int imleç) {
    Düzenleme d = Fark(önce, sonra);
    const qsizetype uzunluk = d.eklenen(sonra);
    const qsizetype baş = imleç - uzunluk;
    const qsizetype son = sonra.size() - imleç;
    if (uzunluk > 0 && baş >= 0 && baş < d.ön && son <= önce.size() - baş &&
        QStringView(sonra).mid(imleç) == QStringView(önce).right(son)) {
        d.ön = baş;
        d.son = son;
    }
    return d;
}

// `sonra` without the control characters (tabs, line breaks, and the like) that the edit from
// `önce` brought in; what was there before stays. `imleç` becomes the end of what was inserted.
QString DenetimKarakterleriAtılmış(const QString& önce, const QString& sonra, int& imleç) {
    const Düzenleme d = Fark(önce, sonra);
    QString eklenen = sonra.mid(d.ön, d.eklenen(sonra));
    eklenen.removeIf(Düzenİşareti);
    imleç = int(d.ön + eklenen.size());
    return sonra.left(d.ön) + eklenen + sonra.right(d.son);
}

bool DenetimKarakteriVar(QStringView metin) {
    return std::any_of(metin.begin(), metin.end(), Düzenİşareti);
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

// For a name box that is no GirişAlanı (an editable list's box, a tree's rename box): only the
// dropping of tabs and line breaks from the user's edits.
class AdKutusuSüzgeci final : public QObject {
public:
    explicit AdKutusuSüzgeci(QLineEdit* kutu) : QObject(kutu), kutu_(kutu), önceki_(kutu->text()) {
        connect(kutu, &QLineEdit::textEdited, this, [this] { düzenlendi_ = true; });
        connect(kutu, &QLineEdit::textChanged, this, [this] { Değişti(); });
    }

private:
    void Değişti() {
        if (yazıyor_)
            return;
        QString metin = kutu_->text();
        if (std::exchange(düzenlendi_, false) && DenetimKarakteriVar(metin)) {
            int imleç = 0;
            const QString ayıklanmış = DenetimKarakterleriAtılmış(önceki_, metin, imleç);
            if (ayıklanmış != metin) {
                yazıyor_ = true;
                kutu_->setText(ayıklanmış);
                kutu_->setCursorPosition(imleç);
                yazıyor_ = false;
            }
        }
        önceki_ = kutu_->text();
    }

    QLineEdit* kutu_;
    QString önceki_;
    bool düzenlendi_ = false;
    bool yazıyor_ = false;
};

} // namespace

GirişAlanı::GirişAlanı(QLineEdit* kutu, QLabel* etiket, GirişAlanıAyarları ayarlar)
    : QObject(kutu), kutu_(kutu), etiket_(etiket), ayarlar_(std::move(ayarlar)),
      öncekiMetin_(kutu->text()), öncekiİmleç_(kutu->cursorPosition()), odakta_(kutu->hasFocus()) {
    kutu->installEventFilter(this);
    EtiketRengiBağla(kutu, etiket);
    // What a screen reader writes into the box is an edit like a paste.
    KutuErişimi::Bağla(kutu);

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
    const int öncekiİmleç = öncekiİmleç_;

    // Writes the rule's own text, which is no new edit.
    auto düzelt = [this](const QString& yeni, int imleç) {
        geriAlınıyor_ = true;
        kutu_->setText(yeni);
        kutu_->setCursorPosition(imleç);
        geriAlınıyor_ = false;
    };
    QString metin = kutu_->text();
    if (kullanıcı && DenetimKarakteriVar(metin)) {
        // A single line holds no layout: tabs and line breaks pasted in are dropped.
        int imleç = 0;
        const QString ayıklanmış = DenetimKarakterleriAtılmış(öncekiMetin_, metin, imleç);
        if (ayıklanmış != metin) {
            metin = ayıklanmış;
            düzelt(metin, imleç);
        }
    }
    const int sınır = ayarlar_.enÇokUzunluk;
    if (kullanıcı && sınır > 0 && metin.size() > sınır && metin.size() > öncekiMetin_.size()) {
        // Typing or pasting past the limit: what fits of the new characters is kept.
        int imleç = 0;
        metin = SığacakKadarı(öncekiMetin_, metin, sınır, imleç);
        düzelt(metin, imleç);
    }
    auto okunur = [this](const QString& m) {
        return m.isEmpty() || SayıMı(m) || (ayarlar_.eksiİşaretiKabul && m == QLatin1String("-"));
    };
    // What an edit may bring in: what the keys let through, and the grouping points of a
    // pasted figure (a sign only where a minus may be typed, no blanks).
    auto girilebilir = [this](QStringView eklenen) {
        return std::all_of(eklenen.begin(), eklenen.end(), [this](QChar c) {
            return Rakam(c) || c == u',' || c == u'.' ||
                   (c == u'-' && ayarlar_.eksiİşaretiKabul);
        });
    };
    const Düzenleme d = kullanıcı ? İmleçleFark(öncekiMetin_, metin, kutu_->cursorPosition())
                                  : Düzenleme{};
    const QString eklenen = metin.mid(d.ön, d.eklenen(metin));
    if (kullanıcı && ayarlar_.sayısal && (!okunur(metin) || !girilebilir(eklenen))) {
        std::optional<QString> gruplu;
        // Grouping points never make a text unreadable while digits are typed or deleted:
        // they are set anew. A point that came in with the edit is no grouping, and its
        // figure is never regrouped into another.
        if (!eklenen.contains(u'.') && girilebilir(eklenen))
            gruplu = YenidenGrupla(metin);
        if (gruplu && (sınır <= 0 || gruplu->size() <= sınır)) {
            const int imleç = AynıYer(metin, kutu_->cursorPosition(), *gruplu);
            düzelt(*gruplu, imleç);
        } else {
            // The edit left no number (a second comma, letters, a point pasted in): its
            // characters go again from the caret backwards until the text reads as a number;
            // when none of that does, the edit is taken back whole, caret included.
            std::optional<std::pair<QString, int>> kalan;
            for (qsizetype k = eklenen.size() - 1; k >= 0 && !kalan; --k) {
                const QString aday = metin.left(d.ön) + eklenen.left(k) + metin.right(d.son);
                if (okunur(aday) && girilebilir(QStringView(eklenen).left(k)))
                    kalan.emplace(aday, int(d.ön + k));
            }
            if (kalan)
                düzelt(kalan->first, kalan->second);
            else
                düzelt(öncekiMetin_, öncekiİmleç);
        }
    }
    öncekiMetin_ = kutu_->text();
    if (ayarlar_.değişince)
        ayarlar_.değişince(kullanıcı);
}

void GirişAlanı::DenetimKarakterleriniAyıkla(QLineEdit* kutu) {
    Q_ASSERT(kutu);
    KutuErişimi::Bağla(kutu);
    new AdKutusuSüzgeci(kutu);
}
