// The product tree as the views show it: groups as root nodes, their products as children, in
// the order of the rows. It holds the texts and nothing more, so that a catalogue of 32 767
// products loads and reloads at about the cost of fetching its rows.
#pragma once

#include "ad_listesi_modeli.h"

#include <QAbstractItemModel>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QVector>

#include <functional>

class ÜrünAğacıModeli final : public QAbstractItemModel {
public:
    // The nodes gathered one by one, off the model, and handed to it whole (Değiştir): the
    // product names one after another in one text, each group a range of them.
    class Düğümler {
    public:
        void GrupEkle(const QString& ad) { gruplar_.append({ad, ürünler_.Sayı(), 0}); }
        // A product of the last group added.
        void ÜrünEkle(QStringView ad) {
            ürünler_.Ekle(ad);
            ++gruplar_.last().sayı;
        }
        // The same, given as UTF-8 bytes (converted as QString::fromUtf8 converts them).
        void ÜrünUtf8Ekle(QByteArrayView ad) {
            ürünler_.Utf8Ekle(ad);
            ++gruplar_.last().sayı;
        }
        int GrupSayısı() const { return int(gruplar_.size()); }

    private:
        friend class ÜrünAğacıModeli;
        struct Grup {
            QString ad;
            int ilk = 0;  // the first of its products in ürünler_
            int sayı = 0;
        };
        QVector<Grup> gruplar_;
        AdListesiModeli::Adlar ürünler_;
    };

    explicit ÜrünAğacıModeli(QObject* üst = nullptr);
    ~ÜrünAğacıModeli() override;
    Q_DISABLE_COPY_MOVE(ÜrünAğacıModeli)

    // Replaces every node at once (views keep no index into the old tree).
    void Değiştir(Düğümler düğümler);
    void Temizle();

    int GrupSayısı() const { return düğümler_.GrupSayısı(); }
    // Groups and products together.
    int DüğümSayısı() const;
    bool GrupMu(const QModelIndex& düğüm) const;
    QString Metin(const QModelIndex& düğüm) const;
    // Nodes by their position in the order the tree shows them (each group followed by its
    // products), counted from 0: -1 for no node, an invalid index for a position that does
    // not exist.
    int DüğümSırası(const QModelIndex& düğüm) const;
    QModelIndex SıradakiDüğüm(int sıra) const;
    // The group node named `ad` (exact comparison), or an invalid index.
    QModelIndex GrupDüğümü(const QString& ad) const;

    // Called when an in-place edit of `düğüm` ends with `yeniAd`; the tree itself never
    // changes its texts (the owner reloads it when the names change in the database).
    std::function<void(const QModelIndex& düğüm, const QString& yeniAd)> AdDüzenlendi;

    QModelIndex index(int satır, int sütun, const QModelIndex& üst = {}) const override;
    QModelIndex parent(const QModelIndex& düğüm) const override;
    int rowCount(const QModelIndex& üst = {}) const override;
    int columnCount(const QModelIndex& üst = {}) const override;
    QVariant data(const QModelIndex& düğüm, int rol = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& düğüm, const QVariant& değer, int rol = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& düğüm) const override;
    bool hasChildren(const QModelIndex& üst = {}) const override;

private:
    void SıralarıHesapla();

    Düğümler düğümler_;
    // Position of each group node in the order the tree shows them.
    QVector<int> grupSırası_;
    int düğümSayısı_ = 0;
};
