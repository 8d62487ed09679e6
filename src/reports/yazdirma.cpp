#include "yazdirma.h"

#include "apiler_modulu.h"
#include "calisma_hatasi.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "mesaj.h"
#include "ortam.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr int YazıcıYokDizgisi = 337;
constexpr int SayfaDizgisi = 884;
constexpr int ÇıktıBaşarısızDizgisi = 2100;
constexpr int BeklenmeyenHataDizgisi = 2140;
constexpr int YazıcıBulunamadıDizgisi = 2150;
constexpr int ÜçNoktaDizgisi = 3200;

constexpr double BaşlıkPuntosu = 14;
constexpr double MetinPuntosu = 11;

// Widths compared in millimetres: what lies within this is taken as equal.
constexpr double Pay = 1e-6;
// The room every name (and every unit) of a table keeps before the columns give up making
// room for it: about nine characters of the 11-point font.
constexpr double AdPayı = 20;
// A table too wide for the 11-point font is printed smaller, in these steps down to this.
constexpr double PuntoAdımı = 0.5;
constexpr double EnKüçükPunto = 6;
// No floor: the whole text.
constexpr double Bütün = std::numeric_limits<double>::infinity();
// The Latin letters, Turkish ones included (Basic Latin to Latin Extended-B), whose widest one
// bounds the width of a text made of them.
constexpr char16_t İlkLatinHarf = 0x20;
constexpr char16_t LatinHarflerSonu = 0x250;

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

void SayfaDüzeni::BaşlıkBloğu(const QList<SütunBaşlığı>& başlıklar, double punto) {
    yazıcı.YazıTipiAyarla(BaşlıkPuntosu, true, true);
    yazıcı.YAyarla(ÜstBoşluk);
    const QString başlık = Kısalt(yazıcı, RaporBaşlığı, SayfaGenişliği);
    yazıcı.XAyarla((SayfaGenişliği - yazıcı.MetinGenişliği(başlık)) / 2);
    yazıcı.SatırıBitir(başlık);

    yazıcı.YazıTipiAyarla(punto, true, true);
    yazıcı.YAyarla(yazıcı.Y() + 5);
    for (qsizetype i = 0; i < başlıklar.size(); ++i) {
        yazıcı.XAyarla(başlıklar[i].konum);
        if (i + 1 < başlıklar.size())
            yazıcı.Yaz(başlıklar[i].metin);
        else
            yazıcı.SatırıBitir(başlıklar[i].metin);
    }

    yazıcı.YazıTipiAyarla(punto, false, false);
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
    const QString sayfa = Dizgi(SayfaDizgisi) + u' ' + QString::number(yazıcı.SayfaNumarası());
    const double sayfaX = SayfaGenişliği - (yazıcı.MetinGenişliği(sayfa) + 10);
    yazıcı.Yaz(
        Kısalt(yazıcı, RaporBaşlığı, sayfaX - yazıcı.MetinGenişliği(QStringLiteral(" ")) - 10));
    yazıcı.XAyarla(sayfaX);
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

// --- Fitting texts into their room ---------------------------------------------------------

QString Kısalt(const Yazıcı& yazıcı, const QString& metin, double genişlik, qsizetype korunan) {
    if (yazıcı.MetinGenişliği(metin) <= genişlik + Pay)
        return metin;
    korunan = std::clamp<qsizetype>(korunan, 0, metin.size());
    if (korunan == metin.size())
        return metin;
    const QString üçNokta = Dizgi(ÜçNoktaDizgisi);
    // The first `n` characters without a half of a surrogate pair or blanks at their end (the
    // kept ones stay), then "…".
    const auto parça = [&](qsizetype n) {
        if (n > korunan && metin.at(n - 1).isHighSurrogate())
            --n;
        while (n > korunan && metin.at(n - 1).isSpace())
            --n;
        return metin.left(n) + üçNokta;
    };
    qsizetype alt = korunan + 1, üst = metin.size() - 1, en = korunan;
    while (alt <= üst) {
        const qsizetype orta = alt + (üst - alt) / 2;
        if (yazıcı.MetinGenişliği(parça(orta)) <= genişlik + Pay) {
            en = orta;
            alt = orta + 1;
        } else {
            üst = orta - 1;
        }
    }
    return parça(en);
}

TabloDüzeni::TabloDüzeni(SayfaDüzeni& düzen, QList<TabloSütunu> sütunlar,
                         const QList<QStringList>& satırlar)
    : d_(düzen), sütunlar_(std::move(sütunlar)) {
    Yazıcı& y = d_.yazıcı;
    const double punto = y.Punto();
    const bool kalın = y.Kalın(), altıÇizili = y.AltıÇizili();
    // The 11-point font, and a smaller one only where the numbers and headings, with a few
    // characters of every name and unit, cannot stand side by side in it. Units stay whole
    // where they can; a unit too long for that takes the room the names leave free.
    bool sığdı = false;
    for (punto_ = MetinPuntosu; punto_ >= EnKüçükPunto - Pay; punto_ -= PuntoAdımı) {
        Ölç(satırlar);
        sığdı =
            Yerleştir(AdPayı, Bütün, false) || BirimlereYerAç() || Yerleştir(AdPayı, AdPayı, false);
        if (sığdı)
            break;
    }
    if (!sığdı) {
        punto_ = EnKüçükPunto;
        Ölç(satırlar);
        // Names and units give up their floor, then the headings of names do.
        const double enAz = üçNokta_ + boşluk_;
        if (!Yerleştir(AdPayı, AdPayı, false) && !Yerleştir(enAz, enAz, false))
            Yerleştir(enAz, enAz, true);
    }
    y.YazıTipiAyarla(punto, kalın, altıÇizili);
}

void TabloDüzeni::Ölç(const QList<QStringList>& satırlar) {
    Yazıcı& y = d_.yazıcı;
    const qsizetype n = sütunlar_.size();
    kalınBaşlık_.clear();
    düzBaşlık_.clear();
    y.YazıTipiAyarla(punto_, true, true);
    for (const TabloSütunu& s : sütunlar_)
        kalınBaşlık_.append(y.MetinGenişliği(s.başlık));
    y.YazıTipiAyarla(punto_, false, false);
    boşluk_ = y.MetinGenişliği(QStringLiteral(" "));
    üçNokta_ = y.MetinGenişliği(Dizgi(ÜçNoktaDizgisi));
    for (const TabloSütunu& s : sütunlar_)
        düzBaşlık_.append(y.MetinGenişliği(s.başlık));
    // Measuring the letters pays only for long lists; a short one measures every name.
    harfSınırı_ = 0; // unknown
    if (satırlar.size() > LatinHarflerSonu - İlkLatinHarf) {
        harfSınırı_ = 0;
        for (char16_t c = İlkLatinHarf; c < LatinHarflerSonu; ++c)
            harfSınırı_ = std::max(harfSınırı_, y.MetinGenişliği(QString(QChar(c))));
    }
    enGeniş_.fill(0, n);
    miktarlar_.clear();
    miktarlar_.resize(n);
    // A names column needs its widest name only up to its room's floor, unless it is the
    // last one after a column of numbers, which may take free room for its names, or the
    // table has units, which may take the room its names leave free.
    const bool birimVar = std::any_of(sütunlar_.begin(), sütunlar_.end(), [](const auto& s) {
        return s.içerik == Sütunİçeriği::Miktar;
    });
    QList<bool> hepsiÖlçülür(n, true);
    for (qsizetype i = 0; i < n; ++i)
        hepsiÖlçülür[i] = birimVar || sütunlar_[i].içerik != Sütunİçeriği::Ad ||
                          (i + 1 == n && i > 0 && sütunlar_[i - 1].içerik != Sütunİçeriği::Ad);
    for (const QStringList& satır : satırlar) {
        for (qsizetype i = 0; i < n; ++i) {
            const int hücre = sütunlar_[i].hücre;
            if (hücre >= satır.size() || satır.at(hücre).isEmpty())
                continue;
            if (!hepsiÖlçülür[i] && enGeniş_[i] >= AdPayı)
                continue;
            const QString& metin = satır.at(hücre);
            const double g = y.MetinGenişliği(metin);
            enGeniş_[i] = std::max(enGeniş_[i], g);
            if (sütunlar_[i].içerik != Sütunİçeriği::Miktar)
                continue;
            const qsizetype ara = metin.indexOf(u' ');
            const double sayı = ara < 0 ? g : y.MetinGenişliği(metin.left(ara + 1));
            miktarlar_[i].append({sayı, std::max(0.0, g - sayı)});
        }
    }
}

bool TabloDüzeni::BirimlereYerAç() {
    double enUzunBirim = 0;
    for (const auto& miktarlar : miktarlar_)
        for (const auto& miktar : miktarlar)
            enUzunBirim = std::max(enUzunBirim, miktar.second);
    // Every name whole and every unit kept to its floor: the units may grow while the names
    // stay whole and the other columns stay where they are, up to the longest unit (which does
    // not fit, or units would be whole).
    if (enUzunBirim <= AdPayı || !Yerleştir(Bütün, AdPayı, false))
        return false;
    const QList<double> yerler = konumlar_;
    const auto yerindeMi = [&] {
        for (qsizetype i = 0; i < sütunlar_.size(); ++i)
            if (sütunlar_[i].içerik != Sütunİçeriği::Miktar && i > 0 &&
                sütunlar_[i - 1].içerik != Sütunİçeriği::Miktar &&
                std::abs(konumlar_[i] - yerler[i]) > Pay)
                return false;
        return true;
    };
    double alt = AdPayı, üst = enUzunBirim;
    while (üst - alt > 0.1) {
        const double orta = (alt + üst) / 2;
        (Yerleştir(Bütün, orta, false) && yerindeMi() ? alt : üst) = orta;
    }
    return Yerleştir(Bütün, alt, false);
}

bool TabloDüzeni::Yerleştir(double taban, double birimTabanı, bool başlıklarKısalır) {
    const qsizetype n = sütunlar_.size();
    const double W = d_.SayfaGenişliği;
    QList<double> k(n), sol(n), sağ(n);
    for (qsizetype i = 0; i < n; ++i) {
        const TabloSütunu& s = sütunlar_[i];
        k[i] = s.konum;
        double başlık = kalınBaşlık_[i];
        if (başlıklarKısalır && s.içerik != Sütunİçeriği::Sayı)
            başlık = std::min(başlık, taban);
        if (s.sağaHizalı) {
            // Values end where the regular heading ends; the bold heading starts at k.
            sol[i] = std::min(0.0, düzBaşlık_[i] - enGeniş_[i]);
            sağ[i] = std::max(başlık, düzBaşlık_[i]);
            continue;
        }
        double gerek = 0;
        switch (s.içerik) {
        case Sütunİçeriği::Sayı:
            gerek = enGeniş_[i];
            break;
        case Sütunİçeriği::Ad:
            gerek = std::min(enGeniş_[i], taban);
            break;
        case Sütunİçeriği::Miktar:
            for (const auto& [sayı, birim] : miktarlar_[i])
                gerek = std::max(gerek, sayı + std::min(birim, birimTabanı));
            break;
        }
        sol[i] = 0;
        sağ[i] = std::max(başlık, gerek);
    }

    // Each column pushes the next one right as far as it needs, then the page's edge pushes
    // them back left; a column that is not pushed stays where it is.
    if (n > 0 && k[0] + sol[0] < 0)
        k[0] = -sol[0];
    for (qsizetype i = 1; i < n; ++i) {
        const double eksik = k[i - 1] + sağ[i - 1] + boşluk_ - (k[i] + sol[i]);
        if (eksik > Pay)
            k[i] += eksik;
    }
    if (n > 0 && k[n - 1] + sağ[n - 1] > W + Pay)
        k[n - 1] = W - sağ[n - 1];
    for (qsizetype i = n - 2; i >= 0; --i) {
        const double eksik = k[i] + sağ[i] + boşluk_ - (k[i + 1] + sol[i + 1]);
        if (eksik > Pay)
            k[i] -= eksik;
    }
    const bool sığdı = n == 0 || k[0] + sol[0] >= -Pay;
    if (!sığdı) {
        // Nothing more gives way: the table starts at the left edge.
        const double kaydır = -(k[0] + sol[0]);
        for (double& konum : k)
            konum += kaydır;
    }

    // A last column of names after a column that is not one takes the free room on its left
    // that its widest name needs.
    if (n >= 2 && !sütunlar_[n - 1].sağaHizalı && sütunlar_[n - 1].içerik == Sütunİçeriği::Ad &&
        sütunlar_[n - 2].içerik != Sütunİçeriği::Ad) {
        const double sınır = k[n - 2] + sağ[n - 2] + boşluk_;
        const double istenen = std::min(enGeniş_[n - 1], W - sınır);
        if (W - k[n - 1] < istenen - Pay)
            k[n - 1] = W - istenen;
    }

    konumlar_ = k;
    odalar_.fill(0, n);
    başlıklar_.clear();
    for (qsizetype i = 0; i < n; ++i) {
        const double sınır = i + 1 < n ? k[i + 1] + sol[i + 1] - boşluk_ : W;
        odalar_[i] = sınır - k[i];
        başlıklar_.append(sütunlar_[i].başlık);
    }
    if (başlıklarKısalır) {
        Yazıcı& y = d_.yazıcı;
        y.YazıTipiAyarla(punto_, true, true);
        for (qsizetype i = 0; i < n; ++i)
            if (sütunlar_[i].içerik != Sütunİçeriği::Sayı && !sütunlar_[i].sağaHizalı)
                başlıklar_[i] = Kısalt(y, başlıklar_[i], odalar_[i]);
        y.YazıTipiAyarla(punto_, false, false);
    }
    return sığdı;
}

QList<SayfaDüzeni::SütunBaşlığı> TabloDüzeni::Başlıklar() const {
    QList<SayfaDüzeni::SütunBaşlığı> sonuç;
    for (qsizetype i = 0; i < sütunlar_.size(); ++i)
        sonuç.append({konumlar_[i], başlıklar_[i]});
    return sonuç;
}

QString TabloDüzeni::Sığdır(int sütun, const QString& metin) const {
    if (sütunlar_[sütun].içerik == Sütunİçeriği::Sayı)
        return metin;
    // A short text of Latin letters fits without being measured: none of them is wider than
    // harfSınırı_.
    if (harfSınırı_ > 0 && static_cast<double>(metin.size()) * harfSınırı_ <= odalar_[sütun] &&
        std::all_of(metin.begin(), metin.end(), [](QChar c) {
            return c.unicode() >= İlkLatinHarf && c.unicode() < LatinHarflerSonu;
        }))
        return metin;
    switch (sütunlar_[sütun].içerik) {
    case Sütunİçeriği::Sayı:
        return metin;
    case Sütunİçeriği::Ad:
        return Kısalt(d_.yazıcı, metin, odalar_[sütun]);
    case Sütunİçeriği::Miktar: {
        const qsizetype ara = metin.indexOf(u' ');
        return Kısalt(d_.yazıcı, metin, odalar_[sütun], ara < 0 ? metin.size() : ara + 1);
    }
    }
    return metin;
}

void TabloDüzeni::Yaz(int sütun, const QStringList& satır, bool satırıBitir) const {
    const TabloSütunu& s = sütunlar_[sütun];
    const QString metin = satır.value(s.hücre);
    if (s.sağaHizalı) {
        d_.SağaHizalıYaz(konumlar_[sütun], s.başlık, metin, satırıBitir);
        return;
    }
    Yazıcı& y = d_.yazıcı;
    y.XAyarla(konumlar_[sütun]);
    const QString sığan = Sığdır(sütun, metin);
    if (satırıBitir)
        y.SatırıBitir(sığan);
    else
        y.Yaz(sığan);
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
