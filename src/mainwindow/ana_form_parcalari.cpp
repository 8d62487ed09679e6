// The main window's own pieces: the product tree's events, the rename delegate and the client
// area with its separator.
#include "ana_form_parcalari.h"

#include "sayi_bicimi.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace AnaFormParçaları {

ÜrünAğacı::ÜrünAğacı(QWidget* üst) : QTreeWidget(üst) {
    // Emitted from inside the view's own release handling, never for the expand indicator.
    connect(this, &QTreeWidget::itemClicked, this, [this] { düğümeTıklandı_ = true; });
}

void ÜrünAğacı::mouseReleaseEvent(QMouseEvent* olay) {
    düğümeTıklandı_ = false;
    QTreeWidget::mouseReleaseEvent(olay);
    if (olay->button() != Qt::LeftButton)
        return;
    if (std::exchange(düğümeTıklandı_, false) && düğümTıklandı)
        düğümTıklandı();
    if (tıklandı)
        tıklandı();
}

void ÜrünAğacı::keyPressEvent(QKeyEvent* olay) {
    const QTreeWidgetItem* önceki = currentItem();
    QTreeWidget::keyPressEvent(olay);
    if (currentItem() && currentItem() != önceki && düğümTıklandı)
        düğümTıklandı();
}

bool ÜrünAğacı::edit(const QModelIndex& sıra, EditTrigger tetik, QEvent* olay) {
    // Only for a trigger that may start an edit (a programmatic edit forces one).
    if (tetik == QAbstractItemView::AllEditTriggers || (tetik & editTriggers())) {
        if (QTreeWidgetItem* düğüm = itemFromIndex(sıra);
            düğüm && !(düğüm->flags() & Qt::ItemIsEditable))
            düğüm->setFlags(düğüm->flags() | Qt::ItemIsEditable);
    }
    return QTreeWidget::edit(sıra, tetik, olay);
}

QWidget* AdDüzenleyici::createEditor(QWidget* üst, const QStyleOptionViewItem& seçenek,
                                     const QModelIndex& sıra) const {
    düzenlenen_ = sıra;
    yeniAd_.reset();
    return QStyledItemDelegate::createEditor(üst, seçenek, sıra);
}

void AdDüzenleyici::setModelData(QWidget* düzenleyici, QAbstractItemModel*,
                                 const QModelIndex& sıra) const {
    if (const auto* kutu = qobject_cast<const QLineEdit*>(düzenleyici)) {
        düzenlenen_ = sıra;
        yeniAd_ = kutu->text();
    }
}

QPersistentModelIndex AdDüzenleyici::DüzenlenenDüğümüAl() {
    return std::exchange(düzenlenen_, QPersistentModelIndex());
}

std::optional<QString> AdDüzenleyici::YeniAdıAl() {
    return std::exchange(yeniAd_, std::nullopt);
}

void Zemin::paintEvent(QPaintEvent* olay) {
    QWidget::paintEvent(olay);
    QPainter boya(this);
    boya.setPen(palette().color(QPalette::Dark));
    boya.drawLine(0, 0, width() - 1, 0);
    boya.setPen(Qt::white);
    boya.drawLine(0, 1, width() - 1, 1);
}

std::optional<QString> MetniBiçimle(const QString& metin, int n) {
    const std::optional<QString> sade = SayıMetniniSadeleştir(metin);
    if (!sade)
        return std::nullopt;
    return OndalıkMetniBiçimle(*sade, n);
}

} // namespace AnaFormParçaları
