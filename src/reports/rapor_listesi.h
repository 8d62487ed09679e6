// The report-style list of the report windows: a read-only view over a light model that keeps
// the rows as their column texts, row after row in one array. The list is replaced whole (one
// removal and one insertion however many rows), never edited in place, so a catalogue of
// 32 767 rows goes in at once. The printouts read the rows, the headers and the alignments
// from here, as the window shows them.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTreeView>

#include <vector>

class RaporListesiModeli final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& üst = QModelIndex()) const override;
    int columnCount(const QModelIndex& üst = QModelIndex()) const override;
    QVariant data(const QModelIndex& sıra, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int bölüm, Qt::Orientation yön, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& sıra) const override;

    // Only while the model holds no rows.
    void SütunEkle(const QString& başlık, Qt::Alignment hiza);
    // `hücreler` row after row; its size is a multiple of the column count.
    void HücreleriKoy(std::vector<QString> hücreler);
    void Temizle();

    int SütunSayısı() const { return static_cast<int>(başlıklar_.size()); }
    int SatırSayısı() const;
    const QString& Hücre(int satır, int sütun) const;
    const QString& Başlık(int sütun) const { return başlıklar_[sütun]; }
    Qt::Alignment Hiza(int sütun) const { return hizalar_[sütun]; }

private:
    QStringList başlıklar_;
    QList<Qt::Alignment> hizalar_;
    std::vector<QString> hücreler_;
};

// The list as the windows and the printouts use it: rows and columns by number, from 0.
class RaporListesi final : public QTreeView {
public:
    explicit RaporListesi(QWidget* üst);
    Q_DISABLE_COPY_MOVE(RaporListesi)

    // A column after the present ones: its header, its width as the list's own width divided
    // by `bölen`, and the alignment of its header and cells.
    void SütunEkle(const QString& başlık, double bölen, Qt::Alignment hiza);

    int SütunSayısı() const { return model_->SütunSayısı(); }
    QString SütunBaşlığı(int sütun) const;
    Qt::Alignment SütunHizası(int sütun) const;
    int SatırSayısı() const { return model_->SatırSayısı(); }
    // The text of a cell as shown; empty for a cell that does not exist.
    QString Metin(int satır, int sütun) const;
    // One row's texts, column by column; empty for a row that does not exist.
    QStringList Satır(int satır) const;
    // Every row as Satır gives it, in the list's order: what a printout prints.
    QList<QStringList> Satırlar() const;

    // Replaces every row with `hücreler` (row after row, SütunSayısı() texts a row).
    void SatırlarıKoy(std::vector<QString> hücreler);
    void Temizle();

private:
    RaporListesiModeli* model_;
};
