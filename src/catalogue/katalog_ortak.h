// Pieces the two catalogue maintenance windows share: the Turkish letter rules of their boxes
// and lists, running their statements, and the keys every dialog of this folder handles alike.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>

class QAbstractItemView;
class QPushButton;
class QWidget;

namespace KatalogOrtak {

// Upper case by the Turkish rules: ı -> I, i -> İ, every other letter its ordinary upper case.
QString TürkçeBüyük(const QString& metin);
// Folds a text for comparisons without regard to case by the Turkish rules: I -> ı, İ -> i,
// every other letter its ordinary lower case. Two texts are equal without regard to case
// exactly when their folds are equal.
QString TürkçeKatla(const QString& metin);
// The database's text order (the Turkish alphabet, case deciding only between otherwise equal
// texts, then the characters themselves): negative, zero or positive.
int TürkçeKarşılaştır(const QString& a, const QString& b);

// Runs one statement that returns no rows and releases it. False when it could not run (the
// data-source errors have been shown).
bool DeyimiÇalıştır(const QString& deyim);
// Runs two statements that belong together in one transaction, in this order: both are stored
// or neither is. False when either (or the transaction) failed; the errors have been shown and
// nothing is changed.
bool BirlikteÇalıştır(const QString& birinci, const QString& ikinci);

// The current row of a list view, or -1.
int GüncelSatır(const QAbstractItemView* liste);
// Makes `satır` the current row of a single-selection list view and its one selected row, as a
// list widget's current row is set; -1 leaves no row current or selected. The selection model
// reports it (the view's own signals are not involved).
void SatırıSeç(QAbstractItemView* liste, int satır);

// The owner of the catalogue windows: the main window, or none before it exists.
QWidget* SahipPencere();

// A maintenance window: a fixed-size dialog without minimise and maximise buttons, owned by
// the main window, whose one cancel button Esc presses. Enter presses only a button that has
// the focus; the close box closes the window in any state (nothing unsaved is ever written).
class BakımPenceresi : public QDialog {
protected:
    explicit BakımPenceresi(QWidget* sahip);
    // The cancel button Esc presses.
    void İptalDüğmesiAyarla(QPushButton* düğme) { iptal_ = düğme; }
    // Closes the window (the cancel button's last step).
    void Kapat() { QDialog::reject(); }

    void keyPressEvent(QKeyEvent* olay) override;
    void reject() override;
    void closeEvent(QCloseEvent* olay) override;

private:
    QPushButton* iptal_ = nullptr;
};

// Enter in a list or tree moves the focus on as Tab does.
class EnterİleİlerleFiltresi final : public QObject {
public:
    explicit EnterİleİlerleFiltresi(QWidget* denetim);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
};

} // namespace KatalogOrtak
