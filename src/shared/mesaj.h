// Every message box of the program goes through MesajKutusu. Tests install an answerer
// that records what was asked and replies; without one a real box is shown.
#pragma once

#include <QString>
#include <functional>

class QWidget;

enum class MesajSimgesi { Yok, Kritik, Soru, Ünlem, Bilgi };
enum class MesajDüğmeleri { Tamam, EvetHayır };
enum class MesajYanıtı { Tamam, Evet, Hayır };

struct Mesaj {
    QString metin;
    QString başlık;
    MesajSimgesi simge = MesajSimgesi::Yok;
    MesajDüğmeleri düğmeler = MesajDüğmeleri::Tamam;
    MesajYanıtı varsayılan = MesajYanıtı::Tamam;
    // Set by MesajKutusunuOrtala just before: the box is centred over `sahip`, or over the
    // screen when `sahip` is null. False when no centring was asked for this box.
    bool ortalanacak = false;
    QWidget* sahip = nullptr;
};

// Shows the box (title: the product name unless `başlık` is given) and returns the answer.
MesajYanıtı MesajKutusu(const QString& metin, MesajSimgesi simge,
                        MesajDüğmeleri düğmeler = MesajDüğmeleri::Tamam,
                        MesajYanıtı varsayılan = MesajYanıtı::Tamam, const QString& başlık = {});

using MesajYanıtlayıcı = std::function<MesajYanıtı(const Mesaj&)>;
void MesajYanıtlayıcıAyarla(MesajYanıtlayıcı yanıtlayıcı); // empty: real boxes
