// A list of names as the catalogue windows show it: the texts and nothing more, kept one after
// another in one text, so that a catalogue of 32 767 names loads at about the cost of fetching
// its rows (no object and no allocation per name).
#pragma once

#include <QAbstractListModel>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

class AdListesiModeli final : public QAbstractListModel {
public:
    // Names gathered one by one, off the model, and handed to it whole (Değiştir).
    class Adlar {
    public:
        Adlar();
        // Room for `adSayısı` names of `birim` UTF-16 units in all (a guess is enough).
        void Ayır(int adSayısı, qsizetype birim);
        void Ekle(QStringView ad);
        // A name given as UTF-8 bytes, converted as QString::fromUtf8 converts them.
        void Utf8Ekle(QByteArrayView ad);
        int Sayı() const { return int(başlar_.size()) - 1; }
        // Name `sıra` as gathered so far (valid until the next name is added).
        QStringView Görünüm(int sıra) const;

    private:
        friend class AdListesiModeli;
        // Room for `birim` more units; the place they go.
        QChar* Yer(qsizetype birim);
        // The names one after another in the first `uzunluk_` units of metin_ (the rest is
        // room not yet used).
        QString metin_;
        qsizetype uzunluk_ = 0;
        // Where each name starts, and one more entry for the end of the last.
        QVector<qsizetype> başlar_;
    };

    explicit AdListesiModeli(QObject* üst = nullptr);
    ~AdListesiModeli() override;
    Q_DISABLE_COPY_MOVE(AdListesiModeli)

    // Replaces every name at once (views keep no index into the old list).
    void Değiştir(Adlar adlar);
    void Değiştir(const QStringList& adlar);
    void Temizle();
    // One name more at `sıra` (0 to Sayı()), and the name at `sıra` taken out; the rows
    // around them keep their selection and the current row.
    void Ekle(int sıra, const QString& ad);
    void Sil(int sıra);

    int Sayı() const { return int(başlar_.size()) - 1; }
    // The name of row `sıra`; empty for a row that does not exist. The view is valid until the
    // list next changes.
    QStringView AdGörünümü(int sıra) const;
    QString Ad(int sıra) const { return AdGörünümü(sıra).toString(); }
    QString Ad(const QModelIndex& satır) const;

    // The first row whose name, folded by `katla`, begins with `katlıAranan`; -1 for none.
    // `katla` folds letter for letter (a text keeps its length): the whole list is folded in
    // one piece when first searched and kept folded until it changes.
    using Katlayıcı = QString (*)(const QString&);
    int İlkBaşlayan(QStringView katlıAranan, Katlayıcı katla) const;

    QModelIndex index(int satır, int sütun = 0, const QModelIndex& üst = {}) const override;
    int rowCount(const QModelIndex& üst = {}) const override;
    QVariant data(const QModelIndex& satır, int rol = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& satır) const override;

private:
    // The names one after another, and where each starts (one more entry for the end).
    QString metin_;
    QVector<qsizetype> başlar_{0};
    mutable QString katlı_;
    mutable Katlayıcı katlayan_ = nullptr;
};
