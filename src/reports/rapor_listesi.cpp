/*
 * Shows rows of text in a flat, read-only tree view over a table model that keeps its cells in one
 * array. Columns are added first; SatırlarıKoy then replaces the rows as a whole, and Satırlar
 * copies them out again for printing. The row count is not stored but derived from the array's
 * size and the column count, so a column may be added only while there are no cells, and the array
 * must hold whole rows.
 */
#include "rapor_listesi.h"

#include <QHeaderView>

#include <cmath>
#include <utility>

namespace {

// Hücre returns a reference, so its empty answer must be an object that outlives the call.
const QString Boş;

} // namespace

// --- Model ----------------------------------------------------------------------------------

int RaporListesiModeli::rowCount(const QModelIndex& üst) const {
    // A valid parent is a cell, and cells have no children; otherwise the tree view would see rows
    // nested under rows.
    return üst.isValid() ? 0 : SatırSayısı();
}

int RaporListesiModeli::columnCount(const QModelIndex& üst) const {
    return üst.isValid() ? 0 : SütunSayısı();
}

int RaporListesiModeli::SatırSayısı() const {
    const int sütunlar = SütunSayısı();
    // Without columns there is nothing to divide by. Ten cells in five columns make two rows.
    return sütunlar == 0 ? 0 : static_cast<int>(hücreler_.size()) / sütunlar;
}

const QString& RaporListesiModeli::Hücre(int satır, int sütun) const {
    if (satır < 0 || satır >= SatırSayısı() || sütun < 0 || sütun >= SütunSayısı())
        return Boş;
    // With five columns, row 2, column 3 is element 2 * 5 + 3 = 13.
    return hücreler_[static_cast<std::size_t>(satır) * static_cast<std::size_t>(SütunSayısı()) +
                     static_cast<std::size_t>(sütun)];
}

QVariant RaporListesiModeli::data(const QModelIndex& sıra, int rol) const {
    if (!sıra.isValid())
        return {};
    if (rol == Qt::DisplayRole)
        return Hücre(sıra.row(), sıra.column());
    if (rol == Qt::TextAlignmentRole && sıra.column() < SütunSayısı())
        return static_cast<int>(hizalar_[sıra.column()] | Qt::AlignVCenter);
    return {};
}

QVariant RaporListesiModeli::headerData(int bölüm, Qt::Orientation yön, int rol) const {
    if (yön != Qt::Horizontal || bölüm < 0 || bölüm >= SütunSayısı())
        return {};
    if (rol == Qt::DisplayRole)
        return başlıklar_[bölüm];
    if (rol == Qt::TextAlignmentRole)
        return static_cast<int>(hizalar_[bölüm] | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags RaporListesiModeli::flags(const QModelIndex& sıra) const {
    return sıra.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                          : Qt::NoItemFlags;
}

void RaporListesiModeli::SütunEkle(const QString& başlık, Qt::Alignment hiza) {
    Q_ASSERT(hücreler_.empty());
    const int yeni = SütunSayısı();
    // The new column's index is the present count. The view must hear of it before the lists grow,
    // and endInsertColumns must follow once both have.
    beginInsertColumns(QModelIndex(), yeni, yeni);
    başlıklar_.append(başlık);
    hizalar_.append(hiza);
    endInsertColumns();
}

void RaporListesiModeli::HücreleriKoy(std::vector<QString> hücreler) {
    Q_ASSERT(SütunSayısı() > 0 && hücreler.size() % static_cast<std::size_t>(SütunSayısı()) == 0);
    // Rows removed and inserted, not a reset: the header keeps its sections and widths.
    Temizle();
    // With no rows the range below would end at -1, which beginInsertRows does not accept.
    if (hücreler.empty())
        return;
    // Fifteen texts in five columns give three rows, announced as 0 to 2.
    const int satırlar = static_cast<int>(hücreler.size()) / SütunSayısı();
    beginInsertRows(QModelIndex(), 0, satırlar - 1);
    hücreler_ = std::move(hücreler);
    endInsertRows();
}

void RaporListesiModeli::Temizle() {
    // Taken before the clearing, since the count comes from the array itself.
    const int satırlar = SatırSayısı();
    if (satırlar == 0)
        return;
    beginRemoveRows(QModelIndex(), 0, satırlar - 1);
    hücreler_.clear();
    endRemoveRows();
}

// --- View -----------------------------------------------------------------------------------

RaporListesi::RaporListesi(QWidget* üst) : QTreeView(üst), model_(new RaporListesiModeli(this)) {
    // setModel does not take ownership; the model is freed as the view's child.
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    // Lets the view measure one row instead of each, which matters for long lists.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(false);
    // Keeps the last column at the width SütunEkle gives it.
    header()->setStretchLastSection(false);
}

void RaporListesi::SütunEkle(const QString& başlık, double bölen, Qt::Alignment hiza) {
    model_->SütunEkle(başlık, hiza);
    // Uses the list's width at this moment, so the list needs its final size before columns are
    // added; a later resize does not change them.
    setColumnWidth(model_->SütunSayısı() - 1, static_cast<int>(std::lround(width() / bölen)));
}

QString RaporListesi::SütunBaşlığı(int sütun) const {
    // Başlık indexes without a check, so the range is tested here.
    return sütun >= 0 && sütun < SütunSayısı() ? model_->Başlık(sütun) : QString();
}

Qt::Alignment RaporListesi::SütunHizası(int sütun) const {
    return sütun >= 0 && sütun < SütunSayısı() ? model_->Hiza(sütun) : Qt::Alignment();
}

QString RaporListesi::Metin(int satır, int sütun) const {
    return model_->Hücre(satır, sütun);
}

QStringList RaporListesi::Satır(int satır) const {
    QStringList metinler;
    // Without this test a missing row would come back as a row of empty texts, because Hücre
    // answers those for bad indexes.
    if (satır < 0 || satır >= SatırSayısı())
        return metinler;
    for (int sütun = 0; sütun < SütunSayısı(); ++sütun)
        metinler.append(model_->Hücre(satır, sütun));
    return metinler;
}

QList<QStringList> RaporListesi::Satırlar() const {
    QList<QStringList> satırlar;
    satırlar.reserve(SatırSayısı());
    for (int satır = 0; satır < SatırSayısı(); ++satır)
        satırlar.append(Satır(satır));
    return satırlar;
}

void RaporListesi::SatırlarıKoy(std::vector<QString> hücreler) {
    model_->HücreleriKoy(std::move(hücreler));
}

void RaporListesi::Temizle() {
    model_->Temizle();
}
