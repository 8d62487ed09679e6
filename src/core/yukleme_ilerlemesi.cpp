/*
 * Holds one unowned pointer to the current receiver and falls back to a static do-nothing object,
 * so callers need no null check.
 */
#include "yukleme_ilerlemesi.h"

namespace {

class Hiçbiri final : public Yüklemeİlerlemesi {
public:
    void ToplamıAyarla(int) override {}
    void Ayarla(int) override {}
    void Bitti() override {}
};

Hiçbiri hiçbiri;
Yüklemeİlerlemesi* geçerli = nullptr;

} // namespace

Yüklemeİlerlemesi& İlerleme() {
    return geçerli ? *geçerli : hiçbiri;
}

void İlerlemeAyarla(Yüklemeİlerlemesi* ilerleme) {
    geçerli = ilerleme;
}

void İlerlemeyiBırak(const Yüklemeİlerlemesi* ilerleme) {
    // A receiver already replaced leaves its successor set.
    if (geçerli == ilerleme)
        geçerli = nullptr;
}
