// The used-materials list of the main window and its model.
#include "kullanilan_malzeme_listesi.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>
#include <utility>

// --- Model ----------------------------------------------------------------------------------

Qt::Alignment KullanılanMalzemeModeli::Hiza(int sütun) {
    return (sütun >= 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

int KullanılanMalzemeModeli::rowCount(const QModelIndex& üst) const {
    return üst.isValid() ? 0 : static_cast<int>(satırlar_.size());
}

int KullanılanMalzemeModeli::columnCount(const QModelIndex& üst) const {
    return üst.isValid() ? 0 : SütunSayısı;
}

QVariant KullanılanMalzemeModeli::data(const QModelIndex& sıra, int rol) const {
    if (!sıra.isValid() || sıra.row() >= static_cast<int>(satırlar_.size()) ||
        sıra.column() >= SütunSayısı)
        return {};
    switch (rol) {
    case Qt::DisplayRole:
        return satırlar_[static_cast<std::size_t>(sıra.row())]
                        [static_cast<std::size_t>(sıra.column())];
    case Qt::TextAlignmentRole:
        return static_cast<int>(Hiza(sıra.column()));
    default:
        return {};
    }
}

QVariant KullanılanMalzemeModeli::headerData(int bölüm, Qt::Orientation yön, int rol) const {
    if (yön != Qt::Horizontal || bölüm < 0 || bölüm >= SütunSayısı)
        return {};
    switch (rol) {
    case Qt::DisplayRole:
        return başlıklar_[static_cast<std::size_t>(bölüm)];
    case Qt::TextAlignmentRole:
        return static_cast<int>(Hiza(bölüm));
    default:
        return {};
    }
}

Qt::ItemFlags KullanılanMalzemeModeli::flags(const QModelIndex& sıra) const {
    if (!sıra.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void KullanılanMalzemeModeli::BaşlıklarıKoy(const std::array<QString, SütunSayısı>& başlıklar) {
    başlıklar_ = başlıklar;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, SütunSayısı - 1);
}

void KullanılanMalzemeModeli::SatırlarıKoy(std::vector<MalzemeSatırı> satırlar) {
    // Removing and inserting rows, unlike a reset, leaves the header as it is (its sections
    // and its cached size).
    Temizle();
    if (satırlar.empty())
        return;
    beginInsertRows(QModelIndex(), 0, static_cast<int>(satırlar.size()) - 1);
    satırlar_ = std::move(satırlar);
    endInsertRows();
}

void KullanılanMalzemeModeli::SatırıSil(int satır) {
    if (satır < 0 || satır >= static_cast<int>(satırlar_.size()))
        return;
    beginRemoveRows(QModelIndex(), satır, satır);
    satırlar_.erase(satırlar_.begin() + satır);
    endRemoveRows();
}

void KullanılanMalzemeModeli::Temizle() {
    if (satırlar_.empty())
        return;
    beginRemoveRows(QModelIndex(), 0, static_cast<int>(satırlar_.size()) - 1);
    satırlar_.clear();
    endRemoveRows();
}

// --- View -----------------------------------------------------------------------------------

KullanılanMalzemeGörünümü::KullanılanMalzemeGörünümü(QWidget* üst)
    : QTreeView(üst), model_(new KullanılanMalzemeModeli(this)) {
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setExpandsOnDoubleClick(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
}

int KullanılanMalzemeGörünümü::SatırSayısı() const {
    return model_->rowCount();
}

QString KullanılanMalzemeGörünümü::Metin(int satır, int sütun) const {
    const std::vector<MalzemeSatırı>& satırlar = model_->Satırlar();
    if (satır < 0 || satır >= static_cast<int>(satırlar.size()) || sütun < 0 ||
        sütun >= KullanılanMalzemeModeli::SütunSayısı)
        return {};
    return satırlar[static_cast<std::size_t>(satır)][static_cast<std::size_t>(sütun)];
}

int KullanılanMalzemeGörünümü::SeçiliSatır() const {
    const QItemSelectionModel* seçim = selectionModel();
    const QModelIndex şimdiki = currentIndex();
    if (şimdiki.isValid() && seçim->isRowSelected(şimdiki.row(), QModelIndex()))
        return şimdiki.row();
    const QModelIndexList seçili = seçim->selectedRows();
    return seçili.isEmpty() ? -1 : seçili.front().row();
}

void KullanılanMalzemeGörünümü::SatırıSeç(int satır) {
    if (satır < 0 || satır >= SatırSayısı())
        return;
    setCurrentIndex(model_->index(satır, 0));
}

void KullanılanMalzemeGörünümü::SatırıSil(int satır) {
    const int sayı = SatırSayısı();
    if (satır < 0 || satır >= sayı)
        return;
    model_->SatırıSil(satır);
    if (sayı > 1)
        SatırıSeç(std::min(satır, sayı - 2));
}

void KullanılanMalzemeGörünümü::Temizle() {
    model_->Temizle();
}

void KullanılanMalzemeGörünümü::SatırlarıKoy(std::vector<MalzemeSatırı> satırlar) {
    model_->SatırlarıKoy(std::move(satırlar));
    SatırıSeç(0);
}

void KullanılanMalzemeGörünümü::BaşlıklarıKoy(
    const std::array<QString, KullanılanMalzemeModeli::SütunSayısı>& başlıklar) {
    model_->BaşlıklarıKoy(başlıklar);
}
