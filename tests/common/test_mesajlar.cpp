// The recording message-box answerer of the tests.
#include "test_mesajlar.h"

TestMesajları::TestMesajları() {
    // The handler holds `this`, so it must be removed before the object goes, which the destructor
    // does.
    MesajYanıtlayıcıAyarla([this](const Mesaj& m) { return Cevapla(m); });
}

TestMesajları::~TestMesajları() {
    MesajYanıtlayıcıAyarla({});
}

void TestMesajları::Yanıtla(MesajYanıtı yanıt) {
    yanıtlar_.enqueue(yanıt);
}

Mesaj TestMesajları::son() const {
    return mesajlar_.isEmpty() ? Mesaj() : mesajlar_.last();
}

void TestMesajları::temizle() {
    mesajlar_.clear();
    yanıtlar_.clear();
}

MesajYanıtı TestMesajları::Cevapla(const Mesaj& m) {
    mesajlar_.append(m);
    // A queued answer is used up in order, whatever buttons the message has; without one, a yes/no
    // question gets Evet.
    if (!yanıtlar_.isEmpty())
        return yanıtlar_.dequeue();
    return m.düğmeler == MesajDüğmeleri::EvetHayır ? MesajYanıtı::Evet : MesajYanıtı::Tamam;
}
