// A message-box answerer for tests: records every box and answers from a queue.
#pragma once

#include "mesaj.h"

#include <QList>
#include <QQueue>

// Records every message box and answers from a queue (default: Tamam for OK boxes, Evet for
// questions).
class TestMesajları {
public:
    TestMesajları();  // installs itself with MesajYanıtlayıcıAyarla
    ~TestMesajları(); // uninstalls
    TestMesajları(const TestMesajları&) = delete;
    TestMesajları& operator=(const TestMesajları&) = delete;

    void Yanıtla(MesajYanıtı yanıt); // queue the next answer
    const QList<Mesaj>& mesajlar() const { return mesajlar_; }
    Mesaj son() const; // the last box; an empty Mesaj when none was shown
    int sayı() const { return static_cast<int>(mesajlar_.size()); }
    void temizle(); // forgets the boxes and the queued answers

private:
    MesajYanıtı Cevapla(const Mesaj& m);

    QList<Mesaj> mesajlar_;
    QQueue<MesajYanıtı> yanıtlar_;
};
