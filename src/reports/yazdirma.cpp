#include "yazdirma.h"

#include "apiler_modulu.h"
#include "calisma_hatasi.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "mesaj.h"
#include "ortam.h"

#include <QGuiApplication>
#include <QWidget>

#include <cmath>

namespace {
constexpr int YazıcıYokDizgisi = 337;
constexpr int SayfaDizgisi = 884;
constexpr int ÇıktıBaşarısızDizgisi = 2100;
constexpr int BeklenmeyenHataDizgisi = 2140;
constexpr int YazıcıBulunamadıDizgisi = 2150;

constexpr double BaşlıkPuntosu = 14;
constexpr double MetinPuntosu = 11;

qint16 KısaTamSayı(double değer) {
    // Rounds to nearest, halves to even (the default rounding mode); out of range is an
    // overflow as for every 16-bit layout value.
    const double yuvarlak = std::nearbyint(değer);
    if (!(yuvarlak >= -32768.0 && yuvarlak <= 32767.0))
        throw ÇalışmaHatası::Taşma();
    return static_cast<qint16>(yuvarlak);
}
} // namespace

qint16 TamMilimetre(double mm) {
    return KısaTamSayı(mm);
}

qint16 SütunKonumu(qint16 sayfaGenişliği, double bölen) {
    return KısaTamSayı(static_cast<double>(sayfaGenişliği) / bölen);
}

SayfaDüzeni::SayfaDüzeni(Yazıcı& yazıcı_, QString raporBaşlığı)
    : yazıcı(yazıcı_), SayfaYüksekliği(TamMilimetre(yazıcı_.YazdırılabilirYükseklik())),
      SayfaGenişliği(TamMilimetre(yazıcı_.YazdırılabilirGenişlik())),
      RaporBaşlığı(std::move(raporBaşlığı)) {}

void SayfaDüzeni::BaşlıkBloğu(const QList<SütunBaşlığı>& başlıklar) {
    yazıcı.YazıTipiAyarla(BaşlıkPuntosu, true, true);
    yazıcı.YAyarla(ÜstBoşluk);
    yazıcı.XAyarla((SayfaGenişliği - yazıcı.MetinGenişliği(RaporBaşlığı)) / 2);
    yazıcı.SatırıBitir(RaporBaşlığı);

    yazıcı.YazıTipiAyarla(MetinPuntosu, true, true);
    yazıcı.YAyarla(yazıcı.Y() + 5);
    for (qsizetype i = 0; i < başlıklar.size(); ++i) {
        yazıcı.XAyarla(başlıklar[i].konum);
        if (i + 1 < başlıklar.size())
            yazıcı.Yaz(başlıklar[i].metin);
        else
            yazıcı.SatırıBitir(başlıklar[i].metin);
    }

    yazıcı.YazıTipiAyarla(MetinPuntosu, false, false);
    yazıcı.YAyarla(yazıcı.Y() + 1);
}

bool SayfaDüzeni::SayfaSonuDenetle() {
    if (yazıcı.Y() + AltBoşluk < SayfaYüksekliği)
        return false;
    DevamBaşlığı();
    yazıcı.YAyarla(ÜstBoşluk);
    return true;
}

void SayfaDüzeni::DevamBaşlığı() {
    yazıcı.YeniSayfa();
    yazıcı.YAyarla(5);
    yazıcı.XAyarla(10);
    yazıcı.Yaz(RaporBaşlığı);
    const QString sayfa =
        Dizgi(SayfaDizgisi) + u' ' + QString::number(yazıcı.SayfaNumarası());
    yazıcı.XAyarla(SayfaGenişliği - (yazıcı.MetinGenişliği(sayfa) + 10));
    yazıcı.SatırıBitir(sayfa);
    yazıcı.Çizgi(10, 10, SayfaGenişliği - 10, 10);
}

double SayfaDüzeni::SağaHizalı(double konum, const QString& başlık, const QString& değer) const {
    return konum - yazıcı.MetinGenişliği(değer) + yazıcı.MetinGenişliği(başlık);
}

void SayfaDüzeni::SağaHizalıYaz(double konum, const QString& başlık, const QString& değer,
                                bool satırıBitir) {
    yazıcı.XAyarla(SağaHizalı(konum, başlık, değer));
    if (satırıBitir)
        yazıcı.SatırıBitir(değer);
    else
        yazıcı.Yaz(değer);
}

void SayfaDüzeni::Kapat() {
    yazıcı.YazıTipiAyarla(yazıcı.Punto(), false, false);
}

// --- The sequence around a printout ---------------------------------------------------------

bool ÇıktıAl(QWidget* düğme, const std::function<void(Yazıcı&)>& çıktı) {
    YazıcılarDenetlenmediyseDenetle();
    if (DeğişkenModülü::YazıcıVar == 0) {
        MesajKutusunuOrtala();
        MesajKutusu(Dizgi(YazıcıYokDizgisi), MesajSimgesi::Kritik);
        return false;
    }

    if (düğme)
        düğme->setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    QString hata;
    std::unique_ptr<Yazıcı> yazıcı;
    const auto hataKaydet = [&hata](const QString& metin) {
        if (hata.isEmpty())
            hata = metin;
    };
    try {
        yazıcı = YazıcıAç();
        if (yazıcı)
            çıktı(*yazıcı);
    } catch (const Ortam::ProgramSonlandı&) {
        if (düğme)
            düğme->setEnabled(true);
        QGuiApplication::restoreOverrideCursor();
        throw;
    } catch (const ÇalışmaHatası& h) {
        hataKaydet(Dizgi(BeklenmeyenHataDizgisi) + u' ' + h.açıklama());
    } catch (const std::exception& h) {
        hataKaydet(Dizgi(BeklenmeyenHataDizgisi) + u' ' + QString::fromUtf8(h.what()));
    } catch (...) {
        hataKaydet(Dizgi(BeklenmeyenHataDizgisi));
    }
    // The closing steps run whatever happened above.
    if (yazıcı) {
        try {
            yazıcı->BelgeyiBitir();
        } catch (...) {
            hataKaydet(Dizgi(BeklenmeyenHataDizgisi));
        }
        // The printer's own failure comes first: it says why the sheet is missing.
        if (!yazıcı->Hata().isEmpty())
            hata = yazıcı->Hata();
        yazıcı.reset();
    } else {
        hataKaydet(Dizgi(YazıcıBulunamadıDizgisi));
    }
    if (düğme)
        düğme->setEnabled(true);
    QGuiApplication::restoreOverrideCursor();

    if (hata.isEmpty())
        return true;
    MesajKutusunuOrtala();
    MesajKutusu(Dizgi(ÇıktıBaşarısızDizgisi) + QStringLiteral("\n\n") + hata, MesajSimgesi::Ünlem);
    return false;
}
