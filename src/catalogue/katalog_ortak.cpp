// The shared pieces of the catalogue maintenance windows.
#include "katalog_ortak.h"

#include "ana_form_arayuzu.h"
#include "degisken_modulu.h"
#include "islem.h"
#include "odbc_modulu.h"

#include <QAbstractItemView>
#include <QCollator>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLocale>
#include <QItemSelectionModel>
#include <QPushButton>

using namespace DeğişkenModülü;

namespace KatalogOrtak {

// Holds Turkish text rules, statement running, list-row helpers and keyboard handling for dialogs.
// Upper-casing and folding treat the dotted and dotless i apart from the ordinary mappings.
// Statements pass through the shared SorguMetni, and a pair of them runs inside one İşlem that
// must be confirmed last. In the dialog class, Esc is routed to the cancel button, while the close
// box bypasses it.
QString TürkçeBüyük(const QString& metin) {
    QString sonuç;
    sonuç.reserve(metin.size());
    qsizetype baş = 0;
    // Runs without i or ı go to the ordinary mapping in one piece.
    for (qsizetype i = 0; i <= metin.size(); ++i) {
        const bool son = i == metin.size();
        if (!son && metin[i] != u'i' && metin[i] != u'ı')
            continue;
        sonuç += QStringView(metin).mid(baş, i - baş).toString().toUpper();
        if (!son)
            sonuç += metin[i] == u'i' ? u'İ' : u'I';
        baş = i + 1;
    }
    return sonuç;
}

QString TürkçeKatla(const QString& metin) {
    // One pass, letter by letter: the find box folds every name of the list.
    QString sonuç(metin.size(), Qt::Uninitialized);
    QChar* hedef = sonuç.data();
    for (const QChar c : metin) {
        const char16_t k = c.unicode();
        if (k == u'I')
            *hedef++ = u'ı';
        else if (k == u'İ')
            *hedef++ = u'i';
        else if (k < 0x80)
            *hedef++ = (k >= u'A' && k <= u'Z') ? QChar(char16_t(k + 32)) : c;
        else
            *hedef++ = c.toLower();
    }
    return sonuç;
}

int TürkçeKarşılaştır(const QString& a, const QString& b) {
    static const QCollator sıralayıcı = [] {
        QCollator s(QLocale(QLocale::Turkish, QLocale::Turkey));
        s.setCaseSensitivity(Qt::CaseSensitive);
        return s;
    }();
    const int sonuç = sıralayıcı.compare(a, b);
    // Texts the collator ranks as equal are still told apart by their characters, so zero means
    // identical strings.
    return sonuç != 0 ? sonuç : QString::compare(a, b);
}

bool DeyimiÇalıştır(const QString& deyim) {
    SorguMetni = deyim;
    if (!SorguÇalıştır())
        return false;
    DeyimiBırak();
    return true;
}

bool BirlikteÇalıştır(const QString& birinci, const QString& ikinci) {
    İşlem işlem;
    // Without this check the first statement could run outside a transaction and stay stored
    // alone.
    if (!işlem.Başladı())
        return false;
    // A failure of either leaves the scope unconfirmed: the first is taken back too.
    if (!DeyimiÇalıştır(birinci) || !DeyimiÇalıştır(ikinci))
        return false;
    return işlem.Onayla();
}

int GüncelSatır(const QAbstractItemView* liste) {
    // A view without a model has no selection model; with no current item, the invalid index
    // itself gives row -1.
    return liste->selectionModel() ? liste->selectionModel()->currentIndex().row() : -1;
}

void SatırıSeç(QAbstractItemView* liste, int satır) {
    QItemSelectionModel* seçim = liste->selectionModel();
    if (!seçim)
        return;
    seçim->setCurrentIndex(liste->model()->index(satır, 0), QItemSelectionModel::ClearAndSelect);
}

QWidget* SahipPencere() {
    AnaFormArayüzü* ana = AnaFormArayüzü::Örnek();
    return ana ? ana->Pencere() : nullptr;
}

BakımPenceresi::BakımPenceresi(QWidget* sahip) : QDialog(sahip) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setSizeGripEnabled(false);
}

void BakımPenceresi::keyPressEvent(QKeyEvent* olay) {
    switch (olay->key()) {
    case Qt::Key_Escape:
        if (olay->modifiers() == Qt::NoModifier) {
            reject();
            return;
        }
        break;
    case Qt::Key_Return:
    // Returning here keeps the key from QDialog, whose handler would click the default button.
    case Qt::Key_Enter:
        // A focused button has handled it already; elsewhere Enter presses nothing.
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(olay);
}

void BakımPenceresi::reject() {
    // A disabled button ignores click(), so the window is then closed directly. Kapat calls
    // QDialog::reject by name, so a cancel handler ending in it does not come back here.
    if (iptal_ && iptal_->isEnabled())
        iptal_->click();
    else
        Kapat();
}

void BakımPenceresi::closeEvent(QCloseEvent* olay) {
    // Calls done() directly because QDialog's own close handling goes through reject(), which
    // would click the cancel button.
    done(QDialog::Rejected);
    olay->accept();
}

EnterİleİlerleFiltresi::EnterİleİlerleFiltresi(QWidget* denetim) : QObject(denetim) {
    // The control is also the filter's parent, so the filter is deleted along with it.
    denetim->installEventFilter(this);
}

bool EnterİleİlerleFiltresi::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() != QEvent::KeyPress)
        return false;
    const auto* tuş = static_cast<QKeyEvent*>(olay);
    // The keypad's Enter carries KeypadModifier, which is masked out; Enter with Shift, Ctrl or
    // Alt passes through untouched.
    if ((tuş->key() != Qt::Key_Return && tuş->key() != Qt::Key_Enter) ||
        (tuş->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QKeyEvent sekme(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    // The Tab comes back through this filter but fails the key test above, so it reaches the
    // control without looping.
    QCoreApplication::sendEvent(nesne, &sekme);
    return true;
}

} // namespace KatalogOrtak
