/*
 * Serves a two-level tree from flat arrays with no object per node: an index's row and internal id
 * are enough to find its text, its parent and its place. New data comes in whole through Değiştir,
 * which also rebuilds the group positions that DüğümSırası and SıradakiDüğüm use to turn an index
 * into a place in the shown order and back. An edit goes the other way: setData passes the new
 * text to AdDüzenlendi, and the stored names stay until the next Değiştir.
 */
#include "urun_agaci_modeli.h"

#include <algorithm>

namespace {

// The internal id of a node: 0 for a group, the group's row + 1 for its products.
constexpr quintptr GrupKimliği = 0;

} // namespace

ÜrünAğacıModeli::ÜrünAğacıModeli(QObject* üst) : QAbstractItemModel(üst) {}

ÜrünAğacıModeli::~ÜrünAğacıModeli() = default;

void ÜrünAğacıModeli::Değiştir(Düğümler düğümler) {
    beginResetModel();
    düğümler_ = std::move(düğümler);
    // Must come before endResetModel, since views query the model as soon as the reset is
    // announced and would meet the old positions.
    SıralarıHesapla();
    endResetModel();
}

void ÜrünAğacıModeli::Temizle() {
    // An empty tree is left alone, which spares the views a reset.
    if (düğümler_.gruplar_.isEmpty())
        return;
    Değiştir({});
}

void ÜrünAğacıModeli::SıralarıHesapla() {
    const auto& gruplar = düğümler_.gruplar_;
    grupSırası_.resize(gruplar.size());
    int sıra = 0;
    for (qsizetype i = 0; i < gruplar.size(); ++i) {
        grupSırası_[i] = sıra;
        // A group takes one place plus one for each product: groups of 2, 0 and 3 products start
        // at 0, 3 and 4, and the total is 8.
        sıra += 1 + gruplar[i].sayı;
    }
    düğümSayısı_ = sıra;
}

int ÜrünAğacıModeli::DüğümSayısı() const {
    return düğümSayısı_;
}

bool ÜrünAğacıModeli::GrupMu(const QModelIndex& düğüm) const {
    return düğüm.isValid() && düğüm.internalId() == GrupKimliği;
}

QString ÜrünAğacıModeli::Metin(const QModelIndex& düğüm) const {
    if (!düğüm.isValid() || düğüm.model() != this)
        return {};
    const auto& gruplar = düğümler_.gruplar_;
    if (düğüm.internalId() == GrupKimliği)
        return gruplar.value(düğüm.row()).ad;
    const qsizetype grup = qsizetype(düğüm.internalId() - 1);
    // An index kept from before a reload may point past the present data; it gives an empty text
    // instead of reading out of range.
    if (grup >= gruplar.size() || düğüm.row() >= gruplar[grup].sayı)
        return {};
    return düğümler_.ürünler_.Görünüm(gruplar[grup].ilk + düğüm.row()).toString();
}

int ÜrünAğacıModeli::DüğümSırası(const QModelIndex& düğüm) const {
    if (!düğüm.isValid() || düğüm.model() != this)
        return -1;
    if (düğüm.internalId() == GrupKimliği)
        return grupSırası_.value(düğüm.row(), -1);
    return grupSırası_.value(int(düğüm.internalId() - 1), -1) + 1 + düğüm.row();
}

QModelIndex ÜrünAğacıModeli::SıradakiDüğüm(int sıra) const {
    if (sıra < 0 || sıra >= düğümSayısı_)
        return {};
    // The last group that starts at or before `sıra`.
    const auto son = std::upper_bound(grupSırası_.cbegin(), grupSırası_.cend(), sıra);
    // The first group starts at 0, so this is never negative. With starts 0, 3 and 4, place 6
    // falls in group 2 at distance 2, which is its product in row 1.
    const int grup = int(son - grupSırası_.cbegin()) - 1;
    const int fark = sıra - grupSırası_[grup];
    if (fark == 0)
        return createIndex(grup, 0, GrupKimliği);
    return createIndex(fark - 1, 0, quintptr(grup) + 1);
}

QModelIndex ÜrünAğacıModeli::GrupDüğümü(const QString& ad) const {
    const auto& gruplar = düğümler_.gruplar_;
    for (qsizetype i = 0; i < gruplar.size(); ++i)
        if (gruplar[i].ad == ad)
            return createIndex(int(i), 0, GrupKimliği);
    return {};
}

QModelIndex ÜrünAğacıModeli::index(int satır, int sütun, const QModelIndex& üst) const {
    if (sütun != 0 || satır < 0)
        return {};
    const auto& gruplar = düğümler_.gruplar_;
    if (!üst.isValid())
        return satır < gruplar.size() ? createIndex(satır, 0, GrupKimliği) : QModelIndex();
    // A product has a nonzero id and so never gets children.
    if (üst.internalId() != GrupKimliği || üst.row() >= gruplar.size())
        return {};
    if (satır >= gruplar[üst.row()].sayı)
        return {};
    return createIndex(satır, 0, quintptr(üst.row()) + 1);
}

QModelIndex ÜrünAğacıModeli::parent(const QModelIndex& düğüm) const {
    if (!düğüm.isValid() || düğüm.internalId() == GrupKimliği)
        return {};
    return createIndex(int(düğüm.internalId() - 1), 0, GrupKimliği);
}

int ÜrünAğacıModeli::rowCount(const QModelIndex& üst) const {
    const auto& gruplar = düğümler_.gruplar_;
    if (!üst.isValid())
        return int(gruplar.size());
    if (üst.column() != 0 || üst.internalId() != GrupKimliği || üst.row() >= gruplar.size())
        return 0;
    return gruplar[üst.row()].sayı;
}

int ÜrünAğacıModeli::columnCount(const QModelIndex&) const {
    return 1;
}

bool ÜrünAğacıModeli::hasChildren(const QModelIndex& üst) const {
    return rowCount(üst) > 0;
}

QVariant ÜrünAğacıModeli::data(const QModelIndex& düğüm, int rol) const {
    if (rol != Qt::DisplayRole && rol != Qt::EditRole)
        return {};
    return Metin(düğüm);
}

bool ÜrünAğacıModeli::setData(const QModelIndex& düğüm, const QVariant& değer, int rol) {
    if (rol != Qt::EditRole || !düğüm.isValid())
        return false;
    if (AdDüzenlendi)
        AdDüzenlendi(düğüm, değer.toString());
    return true;
}

Qt::ItemFlags ÜrünAğacıModeli::flags(const QModelIndex& düğüm) const {
    if (!düğüm.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags bayraklar = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    // Lets views skip asking a product for children.
    if (düğüm.internalId() != GrupKimliği)
        bayraklar |= Qt::ItemNeverHasChildren;
    return bayraklar;
}
