#include "pencere_acici.h"

#include "apiler_modulu.h"
#include "degisken_modulu.h"
#include "yukleme_goster_formu.h"

#include <QDialog>
#include <QPointer>

#include <map>

namespace PencereAçıcı {

namespace {

std::map<quint8, Yükleyici>& Hedefler() {
    static std::map<quint8, Yükleyici> hedefler;
    return hedefler;
}

// Builds and loads target `kod`; null when none is registered.
std::unique_ptr<QDialog> Yükle(quint8 kod) {
    const auto hedef = Hedefler().find(kod);
    if (hedef == Hedefler().end())
        return nullptr;
    // Copied: a loader may register or replace targets while it runs.
    const Yükleyici yükleyici = hedef->second;
    return yükleyici();
}

// Prepares, shows and destroys a loaded target.
bool Göster(std::unique_ptr<QDialog> hedef, const std::function<void(QDialog&)>& hazırla) {
    if (!hedef)
        return false;
    if (hazırla)
        hazırla(*hedef);
    Aç(*hedef);
    return true;
}

} // namespace

void HedefKaydet(quint8 kod, Yükleyici yükleyici) {
    if (yükleyici)
        Hedefler()[kod] = std::move(yükleyici);
    else
        Hedefler().erase(kod);
}

bool YüklemeyleAç(quint8 kod, const std::function<void(QDialog&)>& hazırla) {
    DeğişkenModülü::YüklenecekPencere = kod;
    std::unique_ptr<QDialog> hedef;
    YüklemeGösterFormu::Göster([&hedef] { hedef = Yükle(DeğişkenModülü::YüklenecekPencere); });
    return Göster(std::move(hedef), hazırla);
}

bool HazırlayıpAç(quint8 kod, const std::function<void(QDialog&)>& hazırla) {
    DeğişkenModülü::YüklenecekPencere = kod;
    std::unique_ptr<QDialog> hedef;
    HataTuzağıyla([&hedef, kod] { hedef = Yükle(kod); });
    // A load step closes the progress window as its last act; a failed one may not have.
    YüklemeGösterFormu::Kapat();
    return Göster(std::move(hedef), hazırla);
}

int Aç(QDialog& pencere) {
    // The caller (or the opener) owns the window: it must not delete itself on closing.
    pencere.setAttribute(Qt::WA_DeleteOnClose, false);
    return pencere.exec();
}

} // namespace PencereAçıcı
