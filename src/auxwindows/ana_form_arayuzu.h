// The main window as the other windows see it: exactly the operations they may call on it.
// Other windows include this header, never the main window's own; the catalogue and report
// libraries do not link the main window's implementation.
#pragma once

#include <QString>
#include <QVector>

#include <optional>

class QWidget;

// A product as the tree names it.
struct SeçiliÜrün {
    QString Grup;
    QString Ad;
};

// One row of the used-materials list, its texts as shown.
struct KullanılanMalzemeSatırı {
    QString Miktar, Ad, Fiyat, Tutar;
};

class AnaFormArayüzü {
public:
    // The main window; null before it exists and after it is gone.
    static AnaFormArayüzü* Örnek();

    // Owner for dialogs, and the window message boxes are centred over.
    virtual QWidget* Pencere() = 0;
    // The position of the selected node in the tree (each group followed by its products,
    // counted from 0); -1 when no node is selected.
    virtual int SeçiliDüğümSırası() const = 0;
    // Selects the node at position `sıra` and scrolls it into view; nothing for a position
    // that does not exist.
    virtual void DüğümüSeç(int sıra) = 0;
    // Sets the right-hand side up for the selected node.
    virtual void ÜrünListesiTıkla() = 0;
    // Loads the selected product's materials and percentages and computes the total cost.
    virtual void MalzemeTablosuYükle() = 0;
    // Rebuilds the tree from the products (ÜrünListesiYükle).
    virtual void ÜrünAğacınıYenile() = 0;
    // Selects the first node and sets the right-hand side up for it (ÜrünListesiTıkla).
    virtual void İlkDüğümüSeç() = 0;
    // The no-product state: the cost frame disabled, add/remove/print disabled, the boxes
    // emptied, the used-materials list cleared.
    virtual void ÜrünYokDurumu() = 0;
    // The product whose materials the right-hand side shows; none in the no-product state.
    virtual std::optional<SeçiliÜrün> GösterilenÜrün() const = 0;
    // The rows of the used-materials list, as shown.
    virtual QVector<KullanılanMalzemeSatırı> KullanılanMalzemeler() const = 0;

protected:
    AnaFormArayüzü() = default;
    AnaFormArayüzü(const AnaFormArayüzü&) = delete;
    AnaFormArayüzü& operator=(const AnaFormArayüzü&) = delete;
    static void ÖrnekAyarla(AnaFormArayüzü* örnek);
    virtual ~AnaFormArayüzü() = default;
};
