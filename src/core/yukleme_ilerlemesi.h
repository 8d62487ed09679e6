// How a long load (a catalogue read into a list) reports its progress without knowing who
// shows it. The loading-progress window implements it and is the current one while it is
// loaded; with none loaded the reports go nowhere.
#pragma once

class Yüklemeİlerlemesi {
public:
    // The number of steps the load will take.
    virtual void ToplamıAyarla(int toplam) = 0;
    // Steps done so far.
    virtual void Ayarla(int değer) = 0;
    // The load is over: whoever shows the progress stops showing it.
    virtual void Bitti() = 0;

protected:
    Yüklemeİlerlemesi() = default;
    Yüklemeİlerlemesi(const Yüklemeİlerlemesi&) = default;
    Yüklemeİlerlemesi& operator=(const Yüklemeİlerlemesi&) = default;
    ~Yüklemeİlerlemesi() = default;
};

// The current one; a do-nothing one when none is set.
Yüklemeİlerlemesi& İlerleme();
// Makes `ilerleme` the current one (null: none). The caller keeps it alive while it is set.
void İlerlemeAyarla(Yüklemeİlerlemesi* ilerleme);
// Unsets `ilerleme` if it is the current one.
void İlerlemeyiBırak(const Yüklemeİlerlemesi* ilerleme);
