/*
 * Stores a list of names as one string plus a table of start offsets, so name i is the slice
 * between entries i and i + 1. Adlar gathers names in the same layout outside the model, and
 * Değiştir moves its buffers in under a single reset. Single-row edits shift the later offsets,
 * and each change drops the folded copy that İlkBaşlayan searches with those same offsets.
 */
#include "ad_listesi_modeli.h"

#include <QStringDecoder>

#include <algorithm>

// The table starts with the end entry alone, so Sayı() is 0 and the first name finds its start at
// 0.
AdListesiModeli::Adlar::Adlar() : başlar_{0} {}

void AdListesiModeli::Adlar::Ayır(int adSayısı, qsizetype birim) {
    başlar_.reserve(adSayısı + 1);
    if (birim > metin_.size())
        metin_.resize(birim);
}

QChar* AdListesiModeli::Adlar::Yer(qsizetype birim) {
    const qsizetype gereken = uzunluk_ + birim;
    // At least doubling keeps repeated appends cheap: with 8 of 10 units used, 5 more need 13 and
    // the buffer grows to 20. The caller advances uzunluk_ itself.
    if (gereken > metin_.size())
        metin_.resize(std::max(gereken, 2 * metin_.size()));
    return metin_.data() + uzunluk_;
}

void AdListesiModeli::Adlar::Ekle(QStringView ad) {
    std::copy(ad.begin(), ad.end(), Yer(ad.size()));
    uzunluk_ += ad.size();
    başlar_.append(uzunluk_);
}

void AdListesiModeli::Adlar::Utf8Ekle(QByteArrayView ad) {
    // UTF-8 never takes more UTF-16 units than it has bytes (a malformed byte becomes one
    // replacement character), so the room for the bytes is room enough.
    QChar* hedef = Yer(ad.size());
    // Gathers the bits of all bytes while widening them; if bit 7 stays clear, the text was ASCII
    // and the copy is already final.
    unsigned char hepsi = 0;
    for (qsizetype i = 0; i < ad.size(); ++i) {
        const auto bayt = static_cast<unsigned char>(ad[i]);
        hepsi |= bayt;
        hedef[i] = QChar(char16_t(bayt));
    }
    qsizetype birim = ad.size();
    if (hepsi & 0x80) {
        // Not ASCII: decoded over what was written, as QString::fromUtf8 decodes a whole text
        // (a leading byte-order mark dropped, an unfinished sequence at the end replaced).
        QStringDecoder çözücü(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        birim = çözücü.appendToBuffer(hedef, ad) - hedef;
    }
    uzunluk_ += birim;
    başlar_.append(uzunluk_);
}

QStringView AdListesiModeli::Adlar::Görünüm(int sıra) const {
    if (sıra < 0 || sıra >= Sayı())
        return {};
    return QStringView(metin_).mid(başlar_[sıra], başlar_[sıra + 1] - başlar_[sıra]);
}

AdListesiModeli::AdListesiModeli(QObject* üst) : QAbstractListModel(üst) {}

AdListesiModeli::~AdListesiModeli() = default;

void AdListesiModeli::Değiştir(Adlar adlar) {
    beginResetModel();
    // The spare room must go: the folded copy is made from all of metin_ and its length compared.
    adlar.metin_.truncate(adlar.uzunluk_);
    metin_ = std::move(adlar.metin_);
    başlar_ = std::move(adlar.başlar_);
    katlayan_ = nullptr;
    endResetModel();
}

void AdListesiModeli::Değiştir(const QStringList& adlar) {
    Adlar yeni;
    for (const QString& ad : adlar)
        yeni.Ekle(ad);
    Değiştir(std::move(yeni));
}

void AdListesiModeli::Temizle() {
    if (Sayı() == 0)
        return;
    Değiştir(Adlar());
}

void AdListesiModeli::Ekle(int sıra, const QString& ad) {
    sıra = qBound(0, sıra, Sayı());
    beginInsertRows({}, sıra, sıra);
    katlayan_ = nullptr;
    const qsizetype baş = başlar_[sıra];
    metin_.insert(baş, ad);
    başlar_.insert(sıra + 1, baş + ad.size());
    // Later names move right by the inserted length: starts {0,3,5} with a two-letter name put at
    // row 1 become {0,3,5,7}.
    for (qsizetype i = sıra + 2; i < başlar_.size(); ++i)
        başlar_[i] += ad.size();
    endInsertRows();
}

void AdListesiModeli::Sil(int sıra) {
    if (sıra < 0 || sıra >= Sayı())
        return;
    beginRemoveRows({}, sıra, sıra);
    katlayan_ = nullptr;
    const qsizetype baş = başlar_[sıra];
    const qsizetype uzunluk = başlar_[sıra + 1] - baş;
    metin_.remove(baş, uzunluk);
    // Removing the end entry of the name keeps its start for the one that follows: {0,3,5,7}
    // without row 1 becomes {0,3,7}, then {0,3,5} after the shift.
    başlar_.removeAt(sıra + 1);
    for (qsizetype i = sıra + 1; i < başlar_.size(); ++i)
        başlar_[i] -= uzunluk;
    endRemoveRows();
}

QStringView AdListesiModeli::AdGörünümü(int sıra) const {
    if (sıra < 0 || sıra >= Sayı())
        return {};
    const qsizetype baş = başlar_[sıra];
    return QStringView(metin_).mid(baş, başlar_[sıra + 1] - baş);
}

int AdListesiModeli::İlkBaşlayan(QStringView katlıAranan, Katlayıcı katla) const {
    // The folder's address marks whose folding katlı_ holds; null means stale, so a search after a
    // change folds again.
    if (katlayan_ != katla) {
        katlı_ = katla(metin_);
        katlayan_ = katla;
        if (katlı_.size() != metin_.size()) { // not letter for letter: no use
            katlı_.clear();
            katlayan_ = nullptr;
            // Offsets into metin_ would not fit a folded text of another length, so each name is
            // folded separately and nothing is cached.
            for (int i = 0; i < Sayı(); ++i)
                if (katla(Ad(i)).startsWith(katlıAranan))
                    return i;
            return -1;
        }
    }
    const QStringView katlı(katlı_);
    for (int i = 0; i < Sayı(); ++i) {
        const qsizetype baş = başlar_[i];
        if (katlı.mid(baş, başlar_[i + 1] - baş).startsWith(katlıAranan))
            return i;
    }
    return -1;
}

QString AdListesiModeli::Ad(const QModelIndex& satır) const {
    // An index from another model, such as a proxy, gives an empty name instead of a wrong row.
    if (!satır.isValid() || satır.model() != this)
        return {};
    return Ad(satır.row());
}

QModelIndex AdListesiModeli::index(int satır, int sütun, const QModelIndex& üst) const {
    if (satır < 0 || satır >= Sayı() || sütun != 0 || üst.isValid())
        return {};
    return createIndex(satır, 0);
}

int AdListesiModeli::rowCount(const QModelIndex& üst) const {
    return üst.isValid() ? 0 : Sayı();
}

QVariant AdListesiModeli::data(const QModelIndex& satır, int rol) const {
    if (rol != Qt::DisplayRole && rol != Qt::EditRole)
        return {};
    return Ad(satır);
}

Qt::ItemFlags AdListesiModeli::flags(const QModelIndex& satır) const {
    if (!satır.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
