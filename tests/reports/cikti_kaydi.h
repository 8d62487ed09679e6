// Small readers of what the recording printer kept, shared by the printing tests.
#pragma once

#include "yazici.h"

#include <QList>
#include <QString>

using Tür = YazıcıİşlemKaydı::Tür;

// The texts, in order, of the recorded text operations (empty texts left out).
inline QList<YazıcıİşlemKaydı> Metinler(const KayıtYazıcısı::Kayıtlar& kayıtlar, int sayfa = 0) {
    QList<YazıcıİşlemKaydı> sonuç;
    for (const YazıcıİşlemKaydı& k : kayıtlar)
        if (k.tür == Tür::Metin && !k.metin.isEmpty() && (sayfa == 0 || k.sayfa == sayfa))
            sonuç.append(k);
    return sonuç;
}

// The first text operation printing exactly `metin` (on `sayfa` when given); a record with
// an empty text when there is none.
inline YazıcıİşlemKaydı MetinBul(const KayıtYazıcısı::Kayıtlar& kayıtlar, const QString& metin,
                                 int sayfa = 0) {
    for (const YazıcıİşlemKaydı& k : kayıtlar)
        if (k.tür == Tür::Metin && k.metin == metin && (sayfa == 0 || k.sayfa == sayfa))
            return k;
    return {};
}

inline int Say(const KayıtYazıcısı::Kayıtlar& kayıtlar, Tür tür) {
    int n = 0;
    for (const YazıcıİşlemKaydı& k : kayıtlar)
        n += k.tür == tür ? 1 : 0;
    return n;
}

inline QList<YazıcıİşlemKaydı> Çizgiler(const KayıtYazıcısı::Kayıtlar& kayıtlar) {
    QList<YazıcıİşlemKaydı> sonuç;
    for (const YazıcıİşlemKaydı& k : kayıtlar)
        if (k.tür == Tür::Çizgi)
            sonuç.append(k);
    return sonuç;
}
