// Pieces of the main window that only its own source files share: the product tree with its
// click and keyboard events, the delegate that ends an in-place rename, the client area that
// draws the separator under the menu, and small helpers.
#pragma once

#include "calisma_hatasi.h"

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QWidget>

#include <functional>
#include <optional>

class ÜrünAğacıModeli;

namespace AnaFormParçaları {

// The product tree, a view over the light tree model. Besides the usual signals it reports
//  - a node click: a left click on a node's label, or the keyboard moving the selection;
//  - a click: any left click in the tree, after the node click it may have caused.
// A click on blank space below the nodes changes nothing: while the tree holds nodes, one of
// them stays selected.
class ÜrünAğacı final : public QTreeView {
public:
    explicit ÜrünAğacı(QWidget* üst);

    std::function<void()> düğümTıklandı;
    std::function<void()> tıklandı;

    ÜrünAğacıModeli* Model() const { return model_; }
    // The selected node (current and selected), or an invalid index.
    QModelIndex Seçili() const;
    // Makes `düğüm` the selected node (an invalid index clears the selection).
    void Seç(const QModelIndex& düğüm);

protected:
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void mouseDoubleClickEvent(QMouseEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    ÜrünAğacıModeli* model_;
    bool düğümeTıklandı_ = false;
};

// The main window's tree as what it is.
inline ÜrünAğacı* Ağaç(QTreeView* görünüm) {
    return static_cast<ÜrünAğacı*>(görünüm);
}

// Ends an in-place rename of a tree node. The node's text is never written by the edit
// itself: the committed text is kept for the end-of-edit handler, which decides (a refused
// name leaves the old text, an accepted one reloads the tree). A cancelled edit (Esc)
// commits nothing, so it is told apart from a commit of the unchanged text.
class AdDüzenleyici final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* üst, const QStyleOptionViewItem& seçenek,
                          const QModelIndex& sıra) const override;
    void setModelData(QWidget* düzenleyici, QAbstractItemModel* model,
                      const QModelIndex& sıra) const override;

    // The node being edited and the committed text (none when the edit was cancelled);
    // both are forgotten by the call.
    QPersistentModelIndex DüzenlenenDüğümüAl();
    std::optional<QString> YeniAdıAl();

private:
    mutable QPersistentModelIndex düzenlenen_;
    mutable std::optional<QString> yeniAd_;
};

// The client area: draws the etched separator under the menu bar, a line in the button
// shadow colour at the top edge and a white one a pixel lower.
class Zemin final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* olay) override;
};

// A number text in the regional form put into the number display format with `n` decimals,
// from its exact digits; none when the text is not a number.
std::optional<QString> MetniBiçimle(const QString& metin, int n);

// Runs `iş`; a run-time error of the program (ÇalışmaHatası) in it is ignored and the caller
// goes on. Anything else passes on to the caller's trap: running out of memory
// (std::bad_alloc) or another fault is never taken for a bad value, and ending the program
// (Ortam::ProgramSonlandı) is not an error.
template <typename F> void HatayıYokSay(F&& iş) {
    try {
        iş();
    } catch (const ÇalışmaHatası&) {
    }
}

} // namespace AnaFormParçaları
