// Reading a list view of the catalogue windows as the user sees it: its rows, the current row
// and the selected ones, and where a row is drawn (for clicking it).
#pragma once

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QStringList>
#include <QTest>

// moc cannot read the Turkish namespace name.
#ifndef Q_MOC_RUN
namespace ListeYardımcıları {

// Every row's text, in the order shown.
inline QStringList Satırlar(const QAbstractItemView* liste) {
    QStringList adlar;
    const QAbstractItemModel* model = liste->model();
    for (int i = 0; i < model->rowCount(); ++i)
        adlar << model->index(i, 0).data().toString();
    return adlar;
}

inline int SatırSayısı(const QAbstractItemView* liste) {
    return liste->model()->rowCount();
}

// The rows whose text is exactly `ad`.
inline QModelIndexList SatırlarıBul(const QAbstractItemView* liste, const QString& ad) {
    const QAbstractItemModel* model = liste->model();
    return model->match(model->index(0, 0), Qt::DisplayRole, ad, -1,
                        Qt::MatchExactly);
}

// The current row (-1 for none) and its text (empty for none).
inline int GüncelSıra(const QAbstractItemView* liste) {
    return liste->currentIndex().row();
}
inline QString GüncelMetin(const QAbstractItemView* liste) {
    return liste->currentIndex().data().toString();
}

// The selected rows' texts.
inline QStringList Seçililer(const QAbstractItemView* liste) {
    QStringList adlar;
    for (const QModelIndex& satır : liste->selectionModel()->selectedIndexes())
        adlar << satır.data().toString();
    return adlar;
}

// The centre of a row as drawn, in viewport coordinates.
inline QPoint Ortası(const QAbstractItemView* liste, const QModelIndex& satır) {
    return liste->visualRect(satır).center();
}

} // namespace ListeYardımcıları
#endif
