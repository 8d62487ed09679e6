// The main window's used-materials list: a report-style view over a light model of its own
// that gives each row as its four column texts (quantity with unit, name, unit price, amount).
// Rows are never edited in place; the whole list is replaced when a product is loaded, in one
// removal and one insertion however many rows there are.
#pragma once

#include "para.h"

#include <QAbstractTableModel>
#include <QByteArrayView>
#include <QString>
#include <QTreeView>

#include <array>
#include <optional>
#include <string>
#include <vector>

// The rows of the list as their figures and texts: the quantity, price and amount as numbers
// and the quantity's unit part and the material name as UTF-8, one after another in one
// buffer, so that thousands of rows go in without an allocation per row. A cell becomes its
// text only when it is asked for, written with the number of decimals the rows were read
// with: column 1 the quantity with n decimals followed by the unit part, column 2 the name,
// columns 3 and 4 the price and the amount with n decimals. A figure that could not be worked
// out (beyond the range of money) shows the stored text instead, or nothing for the amount.
class MalzemeListesiSatırları {
public:
    static constexpr int SütunSayısı = 4;

    explicit MalzemeListesiSatırları(int basamak = 0) : basamak_(basamak) {}

    int SatırSayısı() const { return static_cast<int>(satırlar_.size()); }
    // The text of a cell; empty for a cell that does not exist.
    QString Metin(int satır, int sütun) const;

    // A row after the others; `ek` is the quantity text from its first space on.
    void Ekle(double miktar, QByteArrayView ek, QByteArrayView ad, Para fiyat, Para tutar);
    // A row whose figures are not all known: without a quantity `ek` is the whole stored
    // quantity text, without a price column 3 shows `fiyatMetni`, without an amount column 4
    // is empty.
    void Ekle(std::optional<double> miktar, QByteArrayView ek, QByteArrayView ad,
              std::optional<Para> fiyat, QByteArrayView fiyatMetni, std::optional<Para> tutar);
    void SatırıSil(int satır);
    // No rows; the buffers keep their room for the next fill.
    void Temizle();
    // No rows, written with `basamak` decimals from now on.
    void Temizle(int basamak);

private:
    struct Satır {
        double miktar = 0;
        Para fiyat;
        Para tutar;
        qsizetype baş = 0; // of `ek` in metin_, the name right after it
        qsizetype ekBoyu = 0;
        qsizetype adBoyu = 0;
        qsizetype fiyatBoyu = 0; // the stored price text after the name, for a row without price
        bool miktarVar = true;
        bool fiyatVar = true;
        bool tutarVar = true;
    };
    std::string metin_;
    std::vector<Satır> satırlar_;
    int basamak_;
};

class KullanılanMalzemeModeli final : public QAbstractTableModel {
public:
    static constexpr int SütunSayısı = MalzemeListesiSatırları::SütunSayısı;

    using QAbstractTableModel::QAbstractTableModel;

    // Quantity and name to the left, price and amount to the right (headers as the cells).
    static Qt::Alignment Hiza(int sütun);

    int rowCount(const QModelIndex& üst = QModelIndex()) const override;
    int columnCount(const QModelIndex& üst = QModelIndex()) const override;
    QVariant data(const QModelIndex& sıra, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int bölüm, Qt::Orientation yön, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& sıra) const override;

    void BaşlıklarıKoy(const std::array<QString, SütunSayısı>& başlıklar);
    // Replaces every row: one removal and one insertion (a reset would make the header lay
    // itself out again).
    void SatırlarıKoy(MalzemeListesiSatırları satırlar);
    void SatırıSil(int satır);
    void Temizle();
    // Removes every row and hands over the emptied rows, room and all, to be filled again with
    // `basamak` decimals and put back with SatırlarıKoy.
    MalzemeListesiSatırları Boşalt(int basamak);

    const MalzemeListesiSatırları& Satırlar() const { return satırlar_; }

private:
    MalzemeListesiSatırları satırlar_;
    std::array<QString, SütunSayısı> başlıklar_;
};

// The list as other windows use it: rows and cells by number, counted from 0, and the selected
// row. Single selection of whole rows; while the list holds rows one of them is selected (the
// first after a fill). A double click on a row is the view's doubleClicked signal.
class KullanılanMalzemeGörünümü final : public QTreeView {
public:
    explicit KullanılanMalzemeGörünümü(QWidget* üst);
    Q_DISABLE_COPY_MOVE(KullanılanMalzemeGörünümü)

    int SatırSayısı() const;
    // The text of a cell; empty for a cell that does not exist.
    QString Metin(int satır, int sütun) const;
    // The selected row, -1 when none is.
    int SeçiliSatır() const;
    void SatırıSeç(int satır);
    // Removes a row (nothing for a row that does not exist); the row that takes its place, or
    // the new last row, becomes the selected one.
    void SatırıSil(int satır);
    void Temizle();
    // Removes every row (KullanılanMalzemeModeli::Boşalt).
    MalzemeListesiSatırları Boşalt(int basamak);
    // Replaces the rows with `satırlar` and selects the first of them.
    void SatırlarıKoy(MalzemeListesiSatırları satırlar);
    void BaşlıklarıKoy(const std::array<QString, KullanılanMalzemeModeli::SütunSayısı>& başlıklar);

    const KullanılanMalzemeModeli& Model() const { return *model_; }

private:
    KullanılanMalzemeModeli* model_;
};
