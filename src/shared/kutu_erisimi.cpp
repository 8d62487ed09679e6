// The accessibility interface of the program's text boxes: reading as Qt's own, writing as
// the user's edit.
#include "kutu_erisimi.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace {

// Reading goes straight to the box, while setText, deleteText, insertText and replaceText all end
// in Yaz, so the checks on a write stand in one place.
class KutuArayüzü final : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit KutuArayüzü(QLineEdit* kutu) : QAccessibleWidget(kutu, QAccessible::EditableText) {
        // Objects connected to these two signals are reported as controlled by the box when a
        // client asks for its relations.
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // The cast needs no check because the constructor takes nothing but a QLineEdit.
    QLineEdit* Kutu() const { return static_cast<QLineEdit*>(widget()); }

    // --- QAccessibleInterface --------------------------------------------------------------
    QString text(QAccessible::Text tür) const override {
        QString metin;
        if (tür == QAccessible::Value)
            metin = Görünen();
        // Names, descriptions and the like come from the base class, and so does the answer for a
        // value that turns out empty.
        if (metin.isEmpty())
            metin = QAccessibleWidget::text(tür);
        return metin;
    }

    void setText(QAccessible::Text tür, const QString& metin) override {
        if (tür != QAccessible::Value) {
            QAccessibleWidget::setText(tür, metin);
            return;
        }
        // The whole text is the range replaced, so an empty `metin` clears the box.
        Yaz(0, int(Kutu()->text().size()), metin);
    }

    QAccessible::State state() const override {
        QAccessible::State durum = QAccessibleWidget::state();
        if (Kutu()->isReadOnly())
            durum.readOnly = true;
        else
            durum.editable = true;
        if (Kutu()->echoMode() != QLineEdit::Normal)
            durum.passwordEdit = true;
        durum.selectableText = true;
        return durum;
    }

    void* interface_cast(QAccessible::InterfaceType tür) override {
        // Each base class has its own address inside the object, so the pointer must be cast to
        // the base asked for before it becomes void*; a plain `this` would be read as the wrong
        // type.
        if (tür == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (tür == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(tür);
    }

    // --- QAccessibleTextInterface ----------------------------------------------------------
    void selection(int sıra, int* baş, int* son) const override {
        *baş = *son = 0;
        if (sıra != 0 || !Kutu()->hasSelectedText())
            return;
        *baş = Kutu()->selectionStart();
        *son = Kutu()->selectionEnd();
    }
    int selectionCount() const override { return Kutu()->hasSelectedText() ? 1 : 0; }
    void addSelection(int baş, int son) override { setSelection(0, baş, son); }
    void removeSelection(int sıra) override {
        if (sıra == 0)
            Kutu()->deselect();
    }
    void setSelection(int sıra, int baş, int son) override {
        if (sıra != 0)
            return;
        baş = Sınırla(baş);
        son = Sınırla(son);
        // QLineEdit takes a start and a length, and the length may be negative: 5 to 2 gives -3,
        // which selects characters 2 to 5 with the caret at 2.
        Kutu()->setSelection(baş, son - baş);
    }
    int cursorPosition() const override { return Kutu()->cursorPosition(); }
    void setCursorPosition(int yer) override { Kutu()->setCursorPosition(Sınırla(yer)); }
    QString text(int baş, int son) const override {
        if (baş > son)
            return {};
        return Görünen().mid(baş, son - baş);
    }
    QString textBeforeOffset(int yer, QAccessible::TextBoundaryType sınır, int* baş,
                             int* son) const override {
        // With any echo mode but Normal there is no answer: an empty text and -1 for both ends.
        // The next two methods do the same.
        if (Kutu()->echoMode() != QLineEdit::Normal) {
            *baş = *son = -1;
            return {};
        }
        // The base class finds the boundaries through text() and characterCount(); only the caret
        // offset has to be turned into a real position first.
        return QAccessibleTextInterface::textBeforeOffset(İmleçle(yer), sınır, baş, son);
    }
    QString textAfterOffset(int yer, QAccessible::TextBoundaryType sınır, int* baş,
                            int* son) const override {
        if (Kutu()->echoMode() != QLineEdit::Normal) {
            *baş = *son = -1;
            return {};
        }
        return QAccessibleTextInterface::textAfterOffset(İmleçle(yer), sınır, baş, son);
    }
    QString textAtOffset(int yer, QAccessible::TextBoundaryType sınır, int* baş,
                         int* son) const override {
        if (Kutu()->echoMode() != QLineEdit::Normal) {
            *baş = *son = -1;
            return {};
        }
        return QAccessibleTextInterface::textAtOffset(İmleçle(yer), sınır, baş, son);
    }
    int characterCount() const override { return int(Kutu()->text().size()); }
    // Measured from the caret, which the box places with its scrolling taken into account.
    QRect characterRect(int yer) const override {
        const QString metin = Kutu()->displayText();
        if (yer < 0 || yer >= metin.size())
            return {};
        const QFontMetrics ölçü(Kutu()->font());
        const QRect imleç = Kutu()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int imleçYeri = Kutu()->cursorPosition();
        // The caret's x is shifted by the difference of two text widths. With characters 8 pixels
        // wide, the caret at 4 and `yer` 2, it is 16 - 32, so 16 pixels left of the caret.
        const int x = imleç.x() + ölçü.horizontalAdvance(metin.left(yer)) -
                      ölçü.horizontalAdvance(metin.left(imleçYeri));
        QRect kutu(x, imleç.y(), ölçü.horizontalAdvance(metin.mid(yer, 1)), ölçü.height());
        // Clients expect screen coordinates; the size stays as it is.
        kutu.moveTo(Kutu()->mapToGlobal(kutu.topLeft()));
        return kutu;
    }
    int offsetAtPoint(const QPoint& nokta) const override {
        return Kutu()->cursorPositionAt(Kutu()->mapFromGlobal(nokta));
    }
    void scrollToSubstring(int baş, int son) override {
        // The end is brought into view first and the start last, so the start stays visible when
        // the range is wider than the box. The caret is left at the start.
        Kutu()->setCursorPosition(Sınırla(son));
        Kutu()->setCursorPosition(Sınırla(baş));
    }
    QString attributes(int yer, int* baş, int* son) const override {
        *baş = *son = yer;
        return {};
    }

    // --- QAccessibleEditableTextInterface --------------------------------------------------
    void deleteText(int baş, int son) override { Yaz(baş, son, {}); }
    void insertText(int yer, const QString& metin) override { Yaz(yer, yer, metin); }
    void replaceText(int baş, int son, const QString& metin) override { Yaz(baş, son, metin); }

private:
    // What the box shows: its text, or nothing of a hidden one.
    QString Görünen() const {
        if (Kutu()->echoMode() == QLineEdit::Normal)
            return Kutu()->text();
        if (Kutu()->echoMode() == QLineEdit::NoEcho)
            return {};
        // One star for each character keeps the offsets of a hidden text in step with the real
        // ones.
        return QString(Kutu()->text().size(), u'*');
    }
    // The length itself is allowed, as the place after the last character: in "abc", -1 becomes 0
    // and 9 becomes 3.
    int Sınırla(int yer) const { return std::clamp(yer, 0, int(Kutu()->text().size())); }
    // An offset of -2 means the caret.
    int İmleçle(int yer) const { return yer == -2 ? Kutu()->cursorPosition() : yer; }

    // Replaces the characters from `baş` to `son` with `metin` as the user's edit in the box:
    // the range selected, then the text put in its place, as a paste does (the box's undo
    // history and every rule for the user's edits included). A box the user cannot edit is
    // not written.
    void Yaz(int baş, int son, const QString& metin) {
        QLineEdit* kutu = Kutu();
        if (kutu->isReadOnly() || !kutu->isEnabled())
            return;
        // Ends out of range or in reverse order are accepted. In "12,50", replacing 4 to 2 with
        // "7" selects ",5" and gives "1270".
        baş = Sınırla(baş);
        son = Sınırla(son);
        if (son < baş)
            std::swap(baş, son);
        // For an empty range, placing the caret also drops the selection the user may have;
        // otherwise the insertion would replace it.
        if (son > baş)
            kutu->setSelection(baş, son - baş);
        else
            kutu->setCursorPosition(baş);
        // Without a selection del() would remove the character after the caret, so an empty text
        // over an empty range does nothing.
        if (!metin.isEmpty())
            kutu->insert(metin);
        else if (son > baş)
            kutu->del();
    }
};

QAccessibleInterface* Fabrika(const QString& sınıf, QObject* nesne) {
    // Qt asks with the class name and then with those of its base classes, so a class derived from
    // QLineEdit arrives here too. A null answer passes the question to the next factory.
    if (sınıf != QLatin1String("QLineEdit"))
        return nullptr;
    auto* kutu = qobject_cast<QLineEdit*>(nesne);
    return kutu ? new KutuArayüzü(kutu) : nullptr;
}

} // namespace

namespace KutuErişimi {

void Kur() {
    // Factories installed later are asked first: this one comes before Qt's own, which the
    // application object installs.
    static const bool kuruldu = [] {
        // The initialiser of a static local runs once, so repeated calls of Kur do not install the
        // factory again.
        QAccessible::installFactory(&Fabrika);
        return true;
    }();
    Q_UNUSED(kuruldu);
}

void Bağla(QLineEdit* kutu) {
    // The factory must be in place before the query below, which creates and caches an interface
    // if the box has none yet.
    Kur();
    QAccessibleInterface* arayüz = QAccessible::queryAccessibleInterface(kutu);
    // A cached interface would otherwise keep answering for the box; once it is deleted, the next
    // query goes through Fabrika.
    if (arayüz && !dynamic_cast<KutuArayüzü*>(arayüz))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(arayüz));
}

} // namespace KutuErişimi
