// The main window's used-materials list: a report-style view over a light model of its own
// that keeps each row as its four column texts (quantity with unit, name, unit price, amount).
// Rows are never edited in place; the whole list is replaced when a product is loaded, in one
// removal and one insertion however many rows there are.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QTreeView>

#include <array>
#include <vector>

// One row as shown, column by column.
using MalzemeSatırı = std::array<QString, 4>;

class KullanılanMalzemeModeli final : public QAbstractTableModel {
public:
    static constexpr int SütunSayısı = 4;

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
    void SatırlarıKoy(std::vector<MalzemeSatırı> satırlar);
    void SatırıSil(int satır);
    void Temizle();

    const std::vector<MalzemeSatırı>& Satırlar() const { return satırlar_; }

private:
    std::vector<MalzemeSatırı> satırlar_;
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
    // Replaces the rows with `satırlar` and selects the first of them.
    void SatırlarıKoy(std::vector<MalzemeSatırı> satırlar);
    void BaşlıklarıKoy(const std::array<QString, KullanılanMalzemeModeli::SütunSayısı>& başlıklar);

    const KullanılanMalzemeModeli& Model() const { return *model_; }

private:
    KullanılanMalzemeModeli* model_;
};
