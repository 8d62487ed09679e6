// What the report windows share: a fixed modal dialog without control box, centred over its
// owner, with a frame `Çerçeve` around a report list, a row of buttons under it ending with the
// print button `YazdırButonu` and the close button `KapatButonu` (the window's cancel button:
// Esc presses it), and the rule that the frame and the print button are enabled only while
// the list has rows.
#pragma once

#include "calisma_hatasi.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class RaporListesi;

class RaporPenceresi : public QDialog {
public:
    QGroupBox* Çerçeve = nullptr;
    QPushButton* YazdırButonu = nullptr;
    QPushButton* KapatButonu = nullptr;

    // The list of the window, whatever its own name: what the printouts read.
    const RaporListesi& Liste() const { return *liste_; }
    // The frame's caption without the mnemonic marker, as a title reads it.
    QString ÇerçeveBaşlığı() const;

protected:
    // `ad` is the window's object name; the list gets `listeAdı` and the size `listeBoyu`.
    RaporPenceresi(QWidget* sahip, const QString& ad, const QString& listeAdı, QSize listeBoyu);
    ~RaporPenceresi() override;
    Q_DISABLE_COPY_MOVE(RaporPenceresi)

    // A button of the window's own, placed before the print button.
    QPushButton* DüğmeEkle(const QString& ad);
    // The frame and the print button enabled exactly when the list has rows.
    void DurumuGüncelle();

    // The load step of a catalogue list: the count statement sets the maximum of the
    // loading-progress window's bar, the list statement's rows are read one by one (`satırOku`
    // appends one row's texts, read with SütunOku, to `hücreler`) while the bar follows the rows
    // read, the rows go into the list together, the progress window is closed and the state
    // set. A run-time error skips the step it happens in; a fetch that fails part-way has been
    // reported and leaves the list empty, never a part of the catalogue taken for all of it.
    void KataloğuYükle(const QString& sayımSorgusu, const QString& listeSorgusu,
                       const std::function<void(std::vector<QString>& hücreler)>& satırOku);

    RaporListesi* liste_ = nullptr;

private:
    QHBoxLayout* düğmeler_ = nullptr;
};

// Runs one step of a load that skips what fails: a run-time error in it is ignored and the
// caller goes on with the next step. Ending the program is no run-time error and passes.
template <typename F> void AdımıAtlayarak(F&& adım) {
    try {
        adım();
    } catch (const ÇalışmaHatası&) {
    }
}
