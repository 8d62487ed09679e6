// The main window's own pieces: the product tree's events, the rename delegate and the client
// area with its separator.
#include "ana_form_parcalari.h"

#include "giris_alani.h"
#include "odbc_modulu.h"

#include "sayi_bicimi.h"
#include "urun_agaci_modeli.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace AnaFormParçaları {

// The model is a child of the view, so Qt deletes it with the view. The flag set by the connection
// below lasts for one release: mouseReleaseEvent clears it, lets the base class emit, then reads
// it.
ÜrünAğacı::ÜrünAğacı(QWidget* üst) : QTreeView(üst), model_(new ÜrünAğacıModeli(this)) {
    setModel(model_);
    setUniformRowHeights(true);
    // Emitted from inside the view's own release handling, never for the expand indicator.
    connect(this, &QAbstractItemView::clicked, this, [this] { düğümeTıklandı_ = true; });
}

// The current index can be valid without being selected, so both are checked before a node is
// returned.
QModelIndex ÜrünAğacı::Seçili() const {
    const QModelIndex düğüm = currentIndex();
    return düğüm.isValid() && selectionModel()->isSelected(düğüm) ? düğüm : QModelIndex();
}

void ÜrünAğacı::Seç(const QModelIndex& düğüm) {
    if (!düğüm.isValid()) {
        // clear() drops the current index as well as the selection; clearSelection() would leave
        // the node current.
        selectionModel()->clear();
        return;
    }
    selectionModel()->setCurrentIndex(düğüm, QItemSelectionModel::ClearAndSelect);
}

void ÜrünAğacı::mousePressEvent(QMouseEvent* olay) {
    // Blank space: no node to select, and the selected one stays.
    if (!indexAt(olay->position().toPoint()).isValid()) {
        olay->accept();
        return;
    }
    QTreeView::mousePressEvent(olay);
}

void ÜrünAğacı::mouseDoubleClickEvent(QMouseEvent* olay) {
    if (!indexAt(olay->position().toPoint()).isValid()) {
        olay->accept();
        return;
    }
    QTreeView::mouseDoubleClickEvent(olay);
}

void ÜrünAğacı::mouseReleaseEvent(QMouseEvent* olay) {
    // Cleared before the base call, so that only a click emitted during this release counts.
    düğümeTıklandı_ = false;
    QTreeView::mouseReleaseEvent(olay);
    if (olay->button() != Qt::LeftButton)
        return;
    // The flag is taken back before the callback runs, so a release handled inside the callback
    // starts from a clear one.
    if (std::exchange(düğümeTıklandı_, false) && düğümTıklandı)
        düğümTıklandı();
    if (tıklandı)
        tıklandı();
}

void ÜrünAğacı::keyPressEvent(QKeyEvent* olay) {
    // Taken before the base class handles the key: a key that leaves the current node where it
    // was, such as Up on the first row, reports no node click.
    const QModelIndex önceki = currentIndex();
    QTreeView::keyPressEvent(olay);
    if (currentIndex().isValid() && currentIndex() != önceki && düğümTıklandı)
        düğümTıklandı();
}

QWidget* AdDüzenleyici::createEditor(QWidget* üst, const QStyleOptionViewItem& seçenek,
                                     const QModelIndex& sıra) const {
    düzenlenen_ = sıra;
    // Drops text left by an earlier edit, which would otherwise make a cancelled edit look
    // committed.
    yeniAd_.reset();
    QWidget* düzenleyici = QStyledItemDelegate::createEditor(üst, seçenek, sıra);
    // No longer a name than the program can read back.
    if (auto* kutu = qobject_cast<QLineEdit*>(düzenleyici)) {
        kutu->setMaxLength(EnUzunOkunanDeğer);
        GirişAlanı::DenetimKarakterleriniAyıkla(kutu); // a name is one line
    }
    return düzenleyici;
}

void AdDüzenleyici::setModelData(QWidget* düzenleyici, QAbstractItemModel*,
                                 const QModelIndex& sıra) const {
    if (const auto* kutu = qobject_cast<const QLineEdit*>(düzenleyici)) {
        // Only the members are written here; the model is left alone. An unchanged name is stored
        // too, so it still counts as a commit.
        düzenlenen_ = sıra;
        yeniAd_ = kutu->text();
    }
}

QPersistentModelIndex AdDüzenleyici::DüzenlenenDüğümüAl() {
    // Taking the index leaves an invalid one behind, so a second call yields no node.
    return std::exchange(düzenlenen_, QPersistentModelIndex());
}

std::optional<QString> AdDüzenleyici::YeniAdıAl() {
    return std::exchange(yeniAd_, std::nullopt);
}

void Zemin::paintEvent(QPaintEvent* olay) {
    QWidget::paintEvent(olay);
    QPainter boya(this);
    boya.setPen(palette().color(QPalette::Dark));
    // drawLine includes both end points: a width of 200 covers x = 0 to 199.
    boya.drawLine(0, 0, width() - 1, 0);
    boya.setPen(Qt::white);
    boya.drawLine(0, 1, width() - 1, 1);
}

std::optional<QString> MetniBiçimle(const QString& metin, int n) {
    const std::optional<QString> sade = SayıMetniniSadeleştir(metin);
    if (!sade)
        return std::nullopt;
    // The number stays text from input to result, with no conversion to double in this function.
    return OndalıkMetniBiçimle(*sade, n);
}

} // namespace AnaFormParçaları
