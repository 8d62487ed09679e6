// The one place where message boxes are shown. The centring asked for by MesajKutusunuOrtala
// is applied here, to exactly this box, and then forgotten.
#include "mesaj.h"

#include "degisken_modulu.h"
#include "dizgi_tablosu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>

#include <cmath>

namespace {

MesajYanıtlayıcı& Yanıtlayıcı() {
    static MesajYanıtlayıcı yanıtlayıcı;
    return yanıtlayıcı;
}

constexpr int TamamDizgisi = 505;
constexpr int EvetDizgisi = 2010;
constexpr int HayırDizgisi = 2020;

// A message box that, when asked to, places itself centred over a rectangle once its final
// size is known and before it is first painted.
class OrtalananMesajKutusu final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    void Ortala(const QRect& üzerine) { hedef_ = üzerine; }

protected:
    void showEvent(QShowEvent* olay) override {
        QMessageBox::showEvent(olay); // settles the size and Qt's own placement
        if (olay->spontaneous() || hedef_.isNull())
            return;
        const QSize boy = frameGeometry().size();
        // Halves in floating point, rounded to the nearest pixel with a tie to the even one.
        const double sol = hedef_.left() + hedef_.width() / 2.0 - boy.width() / 2.0;
        const double üst = hedef_.top() + hedef_.height() / 2.0 - boy.height() / 2.0;
        move(static_cast<int>(std::nearbyint(sol)), static_cast<int>(std::nearbyint(üst)));
        hedef_ = QRect();
    }

private:
    QRect hedef_;
};

QMessageBox::Icon Simge(MesajSimgesi simge) {
    switch (simge) {
    case MesajSimgesi::Kritik:
        return QMessageBox::Critical;
    case MesajSimgesi::Soru:
        return QMessageBox::Question;
    case MesajSimgesi::Ünlem:
        return QMessageBox::Warning;
    case MesajSimgesi::Bilgi:
        return QMessageBox::Information;
    case MesajSimgesi::Yok:
        break;
    }
    return QMessageBox::NoIcon;
}

MesajYanıtı GerçekKutu(const Mesaj& m) {
    QWidget* ebeveyn = m.ortalanacak ? m.sahip : QApplication::activeWindow();
    OrtalananMesajKutusu kutu(Simge(m.simge), m.başlık, m.metin, QMessageBox::NoButton, ebeveyn);
    if (m.düğmeler == MesajDüğmeleri::EvetHayır) {
        kutu.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        kutu.button(QMessageBox::Yes)->setText(Dizgi(EvetDizgisi));
        kutu.button(QMessageBox::No)->setText(Dizgi(HayırDizgisi));
        kutu.setDefaultButton(m.varsayılan == MesajYanıtı::Hayır ? QMessageBox::No
                                                                 : QMessageBox::Yes);
        kutu.setEscapeButton(QMessageBox::No);
    } else {
        kutu.setStandardButtons(QMessageBox::Ok);
        kutu.button(QMessageBox::Ok)->setText(Dizgi(TamamDizgisi));
        kutu.setDefaultButton(QMessageBox::Ok);
        kutu.setEscapeButton(QMessageBox::Ok);
    }
    if (m.ortalanacak) {
        if (m.sahip) {
            kutu.Ortala(m.sahip->window()->frameGeometry());
        } else if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
            kutu.Ortala(ekran->geometry());
        }
    }
    const int yanıt = kutu.exec();
    if (m.düğmeler == MesajDüğmeleri::EvetHayır)
        return yanıt == QMessageBox::Yes ? MesajYanıtı::Evet : MesajYanıtı::Hayır;
    return MesajYanıtı::Tamam;
}

} // namespace

MesajYanıtı MesajKutusu(const QString& metin, MesajSimgesi simge, MesajDüğmeleri düğmeler,
                        MesajYanıtı varsayılan, const QString& başlık) {
    Mesaj m;
    m.metin = metin;
    m.başlık = başlık.isEmpty() ? QStringLiteral(ORVENDA_PRODUCT) : başlık;
    m.simge = simge;
    m.düğmeler = düğmeler;
    m.varsayılan = varsayılan;
    // The centring request belongs to this box only.
    m.ortalanacak = DeğişkenModülü::KancaTutamacı;
    m.sahip = m.ortalanacak ? DeğişkenModülü::SahipPencere : nullptr;
    DeğişkenModülü::KancaTutamacı = false;

    if (Yanıtlayıcı())
        return Yanıtlayıcı()(m);
    return GerçekKutu(m);
}

void MesajYanıtlayıcıAyarla(MesajYanıtlayıcı yanıtlayıcı) {
    Yanıtlayıcı() = std::move(yanıtlayıcı);
}
