// The used-materials list of the main window and its model.
#include "kullanilan_malzeme_listesi.h"

#include "sayi_bicimi.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>
#include <utility>

// --- Rows -----------------------------------------------------------------------------------

QString MalzemeListesiSatırları::Metin(int satır, int sütun) const {
    if (satır < 0 || satır >= SatırSayısı())
        return {};
    // A row's texts lie back to back in metin_ from s.baş: unit part, name, stored price text.
    // With baş 10, ekBoyu 3 (" kg") and adBoyu 2 ("Un"), the name starts at byte 13 and a price
    // text at byte 15.
    const Satır& s = satırlar_[static_cast<std::size_t>(satır)];
    switch (sütun) {
    case 0: {
        const QString ek = QString::fromUtf8(metin_.data() + s.baş, s.ekBoyu);
        return s.miktarVar ? SayıBiçimle(s.miktar, basamak_, ek) : ek;
    }
    case 1:
        return QString::fromUtf8(metin_.data() + s.baş + s.ekBoyu, s.adBoyu);
    case 2:
        if (!s.fiyatVar)
            return QString::fromUtf8(metin_.data() + s.baş + s.ekBoyu + s.adBoyu, s.fiyatBoyu);
        return SayıBiçimle(s.fiyat, basamak_);
    case 3:
        return s.tutarVar ? SayıBiçimle(s.tutar, basamak_) : QString();
    default:
        return {};
    }
}

void MalzemeListesiSatırları::Ekle(double miktar, QByteArrayView ek, QByteArrayView ad, Para fiyat,
                                   Para tutar) {
    Satır& s = satırlar_.emplace_back();
    s.miktar = miktar;
    s.fiyat = fiyat;
    s.tutar = tutar;
    // The buffer's end before the two appends is where this row's texts will start, so it must be
    // read first. An offset, unlike a pointer, stays right when metin_ grows and moves. The
    // lengths count UTF-8 bytes, not letters: "ş" takes two.
    s.baş = static_cast<qsizetype>(metin_.size());
    s.ekBoyu = ek.size();
    s.adBoyu = ad.size();
    metin_.append(ek.data(), static_cast<std::size_t>(ek.size()));
    metin_.append(ad.data(), static_cast<std::size_t>(ad.size()));
}

// Adds the row through the other Ekle with zeros for the missing figures, then sets the flags that
// make Metin pass over those zeros. A figure of zero thus stays distinct from an unknown one.
void MalzemeListesiSatırları::Ekle(std::optional<double> miktar, QByteArrayView ek,
                                   QByteArrayView ad, std::optional<Para> fiyat,
                                   QByteArrayView fiyatMetni, std::optional<Para> tutar) {
    Ekle(miktar.value_or(0), ek, ad, fiyat.value_or(Para()), tutar.value_or(Para()));
    Satır& s = satırlar_.back();
    s.miktarVar = miktar.has_value();
    s.fiyatVar = fiyat.has_value();
    s.tutarVar = tutar.has_value();
    // The price text has to follow the name directly, since Metin finds it at baş + ekBoyu +
    // adBoyu. When the price is known, fiyatMetni is dropped and fiyatBoyu stays 0.
    if (!s.fiyatVar) {
        s.fiyatBoyu = fiyatMetni.size();
        metin_.append(fiyatMetni.data(), static_cast<std::size_t>(fiyatMetni.size()));
    }
}

// The other rows keep their offsets into metin_, because erasing a row leaves the buffer
// untouched.
void MalzemeListesiSatırları::SatırıSil(int satır) {
    if (satır < 0 || satır >= SatırSayısı())
        return;
    // Its texts stay in the buffer until the list is filled again.
    satırlar_.erase(satırlar_.begin() + satır);
}

void MalzemeListesiSatırları::Temizle() {
    metin_.clear();
    satırlar_.clear();
}

void MalzemeListesiSatırları::Temizle(int basamak) {
    Temizle();
    basamak_ = basamak;
}

// --- Model ----------------------------------------------------------------------------------

Qt::Alignment KullanılanMalzemeModeli::Hiza(int sütun) {
    return (sütun >= 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// A row has no children, so a valid parent gives 0; otherwise the tree view would find the whole
// list again beneath a row.
int KullanılanMalzemeModeli::rowCount(const QModelIndex& üst) const {
    return üst.isValid() ? 0 : satırlar_.SatırSayısı();
}

int KullanılanMalzemeModeli::columnCount(const QModelIndex& üst) const {
    return üst.isValid() ? 0 : SütunSayısı;
}

QVariant KullanılanMalzemeModeli::data(const QModelIndex& sıra, int rol) const {
    if (!sıra.isValid() || sıra.row() >= satırlar_.SatırSayısı() || sıra.column() >= SütunSayısı)
        return {};
    switch (rol) {
    case Qt::DisplayRole:
        return satırlar_.Metin(sıra.row(), sıra.column());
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

void KullanılanMalzemeModeli::SatırlarıKoy(MalzemeListesiSatırları satırlar) {
    // Removing and inserting rows, unlike a reset, leaves the header as it is (its sections
    // and its cached size).
    Temizle();
    // An empty list would give beginInsertRows the range 0 to -1, which is not valid. The last row
    // number is inclusive: five rows are announced as 0 to 4, counted before the rows are moved
    // away.
    if (satırlar.SatırSayısı() == 0)
        return;
    beginInsertRows(QModelIndex(), 0, satırlar.SatırSayısı() - 1);
    satırlar_ = std::move(satırlar);
    endInsertRows();
}

void KullanılanMalzemeModeli::SatırıSil(int satır) {
    if (satır < 0 || satır >= satırlar_.SatırSayısı())
        return;
    beginRemoveRows(QModelIndex(), satır, satır);
    satırlar_.SatırıSil(satır);
    endRemoveRows();
}

MalzemeListesiSatırları KullanılanMalzemeModeli::Boşalt(int basamak) {
    // Temizle announces the removal first, so the exchange can take the buffers out of an already
    // empty model without a signal. The model holds fresh rows of 0 decimals until SatırlarıKoy
    // puts the filled ones back.
    Temizle();
    MalzemeListesiSatırları boş = std::exchange(satırlar_, MalzemeListesiSatırları());
    // Sets the decimals and also drops texts left by rows deleted one at a time, which the model's
    // Temizle passes over when no row remains.
    boş.Temizle(basamak);
    return boş;
}

void KullanılanMalzemeModeli::Temizle() {
    if (satırlar_.SatırSayısı() == 0)
        return;
    beginRemoveRows(QModelIndex(), 0, satırlar_.SatırSayısı() - 1);
    satırlar_.Temizle();
    endRemoveRows();
}

// --- View -----------------------------------------------------------------------------------

KullanılanMalzemeGörünümü::KullanılanMalzemeGörünümü(QWidget* üst)
    : QTreeView(üst), model_(new KullanılanMalzemeModeli(this)) {
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // One row's height serves for the whole list, so a long list is laid out without measuring
    // every row.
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
    return model_->Satırlar().Metin(satır, sütun);
}

int KullanılanMalzemeGörünümü::SeçiliSatır() const {
    const QItemSelectionModel* seçim = selectionModel();
    const QModelIndex şimdiki = currentIndex();
    // The current row counts only while it is selected, since the current index and the selection
    // can differ. Failing that, the first selected row is taken.
    if (şimdiki.isValid() && seçim->isRowSelected(şimdiki.row(), QModelIndex()))
        return şimdiki.row();
    const QModelIndexList seçili = seçim->selectedRows();
    return seçili.isEmpty() ? -1 : seçili.front().row();
}

void KullanılanMalzemeGörünümü::SatırıSeç(int satır) {
    if (satır < 0 || satır >= SatırSayısı())
        return;
    // In this selection mode setting the current index also selects, and SelectRows widens that
    // from column 0 to the whole row.
    setCurrentIndex(model_->index(satır, 0));
}

void KullanılanMalzemeGörünümü::SatırıSil(int satır) {
    // Counted before the removal, so the new last row is sayı - 2. Of five rows, removing row 1
    // selects row 1 again, the former row 2; removing row 4 selects min(4, 3) = 3. Once a sole row
    // is gone there is nothing to select.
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

MalzemeListesiSatırları KullanılanMalzemeGörünümü::Boşalt(int basamak) {
    return model_->Boşalt(basamak);
}

void KullanılanMalzemeGörünümü::SatırlarıKoy(MalzemeListesiSatırları satırlar) {
    model_->SatırlarıKoy(std::move(satırlar));
    // With no rows this does nothing, as SatırıSeç rejects row 0 of an empty list.
    SatırıSeç(0);
}

void KullanılanMalzemeGörünümü::BaşlıklarıKoy(
    const std::array<QString, KullanılanMalzemeModeli::SütunSayısı>& başlıklar) {
    model_->BaşlıklarıKoy(başlıklar);
}
