// The main window's material list of the shown product and its cost: the rows, the material
// total, the units and total quantity, the percentages as stored, and the total cost.
#include "ana_form.h"

#include "ana_form_parcalari.h"
#include "apiler_modulu.h"
#include "calisma_hatasi.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "mesaj.h"
#include "kullanilan_malzeme_listesi.h"
#include "maliyet_kurallari.h"
#include "metin_yordamlari.h"
#include "odbc_modulu.h"
#include "para.h"
#include "sayi_bicimi.h"
#include "sorgular.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

using namespace DeğişkenModülü;
using namespace AnaFormParçaları;

namespace {

// A value the driver delivered whole and no longer than a value is read (SütunOku would cut it).
bool Düz(const std::optional<QByteArrayView>& değer) {
    return değer && değer->size() <= EnUzunOkunanDeğer;
}

} // namespace

void AnaForm::MalzemeTablosuYükle() {
    HataTuzağıyla([this] {
        // The selected product; with a group selected (the tree reloaded after a rename) the
        // product the right-hand side shows, which the list's buttons act on.
        std::optional<SeçiliÜrün> seçili = SeçiliDüğümÜrünü();
        if (!seçili)
            seçili = gösterilen_;
        if (!seçili)
            return; // only a product has materials
        const QString ürün = seçili->Ad;
        const QString grup = seçili->Grup;
        gösterilen_ = SeçiliÜrün{grup, ürün};
        const int n = OndalıkBasamakSayısı;
        KullanılanMalzemeGörünümü* liste = KullanılanMalzemeListesi;

        // The rows go, their buffers are filled again.
        MalzemeListesiSatırları satırlar = liste->Boşalt(n);
        BirimlerFarklı = false;
        ToplamMiktar = 0;
        QByteArray referansBirim; // UTF-8
        Para toplam;
        // A figure beyond the range of money never stops the load: its row shows the stored
        // texts, what depends on it stays empty and one message names the first such value.
        bool toplamVar = true;
        bool miktarlarVar = true;
        std::optional<QString> aşım;
        int aşımSayısı = 0;
        const auto aşımıKaydet = [&](const QString& metin) {
            if (!aşım)
                aşım = metin;
            ++aşımSayısı;
        };

        // The first row with another unit sets the flag; from that row on nothing is added to
        // the total quantity.
        const auto satırıSay = [&](QByteArrayView birim, std::optional<double> miktar,
                                   std::optional<Para> tutar) {
            if (!BirimlerFarklı) {
                if (referansBirim.isEmpty())
                    referansBirim = birim.toByteArray();
                if (birim.size() != referansBirim.size() ||
                    (!birim.isEmpty() && std::memcmp(birim.data(), referansBirim.constData(),
                                                     static_cast<std::size_t>(birim.size())) != 0))
                    BirimlerFarklı = true;
            }
            if (!tutar) {
                toplamVar = false;
            } else if (toplamVar) {
                try {
                    toplam += *tutar;
                } catch (const ÇalışmaHatası&) {
                    toplamVar = false;
                    aşımıKaydet(Dizgi(3030));
                }
            }
            if (!BirimlerFarklı) {
                if (miktar)
                    ToplamMiktar += *miktar;
                else
                    miktarlarVar = false;
            }
        };

        // A row whose figures do not all fit: the quantity (when it is a finite number), the
        // price (when money holds it) and the amount (when both are known and it fits) are
        // shown, the others as stored. A quantity or price that is no number at all still
        // ends here (error 13).
        const auto sığmayanıEkle = [&](Deyim& deyim) {
            const QString miktarMetni = deyim.Sütun(1);
            const QString adMetni = deyim.Sütun(2);
            const QString fiyatMetni = OndalıkAyracıDüzelt(deyim.Sütun(3));
            const qsizetype ilkBoşluk = miktarMetni.indexOf(u' ');
            const qsizetype sonBoşluk = miktarMetni.lastIndexOf(u' ');
            std::optional<double> miktar =
                SayıOku(ilkBoşluk < 0 ? QStringView(miktarMetni)
                                      : QStringView(miktarMetni).first(ilkBoşluk));
            if (!miktar)
                throw ÇalışmaHatası::TürUyuşmazlığı();
            if (!std::isfinite(*miktar))
                miktar.reset();
            std::optional<Para> fiyat;
            try {
                fiyat = Para::Metinden(fiyatMetni);
                if (!fiyat)
                    throw ÇalışmaHatası::TürUyuşmazlığı();
            } catch (const ÇalışmaHatası& hata) {
                if (hata.numara() != ÇalışmaHatası::Taşma().numara())
                    throw;
            }
            std::optional<Para> tutar;
            if (miktar && fiyat) {
                try {
                    tutar = Para::Çiftten(fiyat->Çift() * *miktar);
                } catch (const ÇalışmaHatası&) {
                }
            }
            if (!miktar)
                aşımıKaydet(Dizgi(3020).arg(adMetni, miktarMetni));
            else if (!fiyat)
                aşımıKaydet(Dizgi(3000).arg(adMetni, fiyatMetni));
            else if (!tutar)
                aşımıKaydet(
                    Dizgi(3010).arg(adMetni, SayıBiçimle(*miktar, n), SayıBiçimle(*fiyat, n)));
            const QByteArray birim =
                sonBoşluk < 0 ? QByteArray() : miktarMetni.sliced(sonBoşluk + 1).toUtf8();
            satırıSay(QByteArrayView(birim), miktar, tutar);
            const QByteArray ek = !miktar         ? miktarMetni.toUtf8()
                                  : ilkBoşluk < 0 ? QByteArray()
                                                  : miktarMetni.sliced(ilkBoşluk).toUtf8();
            satırlar.Ekle(miktar, QByteArrayView(ek), QByteArrayView(adMetni.toUtf8()), fiyat,
                          QByteArrayView(fiyatMetni.toUtf8()), tutar);
        };

        // Each row is worked out as it is fetched, from the bytes the driver left in the bound
        // columns: the figures are read with no text in between, and the list keeps them with
        // the unit part and the name (it writes a figure out when it is shown). A row whose
        // values are not plain (NULL, longer than a value is read, a quantity that is not clean
        // UTF-8, a number part or price beyond ASCII) is read as text and worked out by
        // SatırHesapla, to the same figures and texts.
        const auto satırıEkle = [&](Deyim& deyim) {
            std::array<std::optional<QByteArrayView>, 3> baytlar;
            deyim.Baytlar(baytlar);
            const auto& [miktar, ad, fiyat] = baytlar;
            std::optional<MaliyetKuralları::SatırSayıları> sayılar;
            if (Düz(miktar) && Düz(fiyat))
                sayılar = MaliyetKuralları::SatırSayılarıOku(*miktar, *fiyat);
            if (sayılar) {
                const MaliyetKuralları::SatırSayıları& s = *sayılar;
                satırıSay(s.sonBoşluk < 0 ? QByteArrayView() : miktar->sliced(s.sonBoşluk + 1),
                          s.miktar, s.tutar);
                const QByteArrayView ek =
                    s.ilkBoşluk < 0 ? QByteArrayView() : miktar->sliced(s.ilkBoşluk);
                if (Düz(ad))
                    satırlar.Ekle(s.miktar, ek, *ad, s.fiyat, s.tutar);
                else
                    satırlar.Ekle(s.miktar, ek, QByteArrayView(deyim.Sütun(2).toUtf8()), s.fiyat,
                                  s.tutar);
                return;
            }
            const QString miktarMetni = deyim.Sütun(1);
            const QString adMetni = deyim.Sütun(2);
            // A quantity without a number before its first space ends here (error 13).
            const MaliyetKuralları::SatırSonucu satır =
                MaliyetKuralları::SatırHesapla(miktarMetni, deyim.Sütun(3), n);
            satırıSay(QByteArrayView(satır.birim.toUtf8()), satır.miktar, satır.tutar);
            const qsizetype ilkBoşluk = miktarMetni.indexOf(u' ');
            satırlar.Ekle(satır.miktar,
                          QByteArrayView(ilkBoşluk < 0 ? QByteArray()
                                                       : miktarMetni.sliced(ilkBoşluk).toUtf8()),
                          QByteArrayView(adMetni.toUtf8()), satır.fiyat, satır.tutar);
        };

        // A row that fails (error 13) is raised once every row has been fetched, so that a
        // fetch failing further on is still reported first; the rows after it are not worked
        // out. A row beyond the range of money (error 6) is shown as stored.
        std::optional<ÇalışmaHatası> satırHatası;
        bool okundu = false;
        {
            Deyim deyim(Sorgular::ÜrünMalzemeleri(grup, ürün));
            okundu = deyim.Çalıştı();
            while (deyim.SatırGetir()) {
                if (satırHatası)
                    continue;
                try {
                    try {
                        satırıEkle(deyim);
                    } catch (const ÇalışmaHatası& hata) {
                        if (hata.numara() != ÇalışmaHatası::Taşma().numara())
                            throw;
                        sığmayanıEkle(deyim);
                    }
                } catch (const ÇalışmaHatası& hata) {
                    satırHatası = hata;
                }
            }
        }
        if (satırHatası)
            throw *satırHatası;
        if (!miktarlarVar)
            ToplamMiktar = 0; // a quantity that is no finite number: the sum is not known
        if (okundu) {
            liste->SatırlarıKoy(std::move(satırlar));
            // The exact sum; the box puts it into the display format itself. A sum that
            // cannot be worked out is shown as none.
            if (toplamVar)
                MalzemeMaliyetiToplamıKutusu->setText(toplam.DüzMetin());
            else
                MalzemeMaliyetiToplamıKutusu->clear();
        }

        const bool satırVar = liste->SatırSayısı() > 0;
        ListedenMalzemeSilButonu->setEnabled(satırVar);
        YazdırButonu->setEnabled(satırVar);
        Çerçeve[3]->setEnabled(satırVar);

        bool yüzdelerOkundu = false;
        {
            Deyim deyim(Sorgular::ÜrünYüzdeleri(grup, ürün));
            yüzdelerOkundu = deyim.Çalıştı();
            QLineEdit* const kutular[] = {İşçilikYüzdesiKutusu, KarYüzdesiKutusu,
                                          DiğerMaliyetYüzdesiKutusu, VadeFarkıYüzdesiKutusu};
            const bool satırBulundu = deyim.SatırGetir();
            for (int sütun = 0; yüzdelerOkundu && sütun < 4; ++sütun) {
                const QString değer = satırBulundu ? deyim.Sütun(sütun + 1) : QString();
                // NULL or empty is shown as a bare 0; a text that is no number as it is.
                const QString düzeltilmiş = OndalıkAyracıDüzelt(değer);
                kutular[sütun]->setText(değer.isEmpty()
                                            ? QStringLiteral("0")
                                            : MetniBiçimle(düzeltilmiş, n).value_or(düzeltilmiş));
            }
        }
        if (yüzdelerOkundu) {
            ToplamMaliyetHesapla();
            if (toplamTaştı_)
                aşımıKaydet(Dizgi(3040));
        } else {
            ToplamMaliyetKutusu->clear(); // not computed: never the previous product's figure
        }

        if (aşım) {
            QString metin = *aşım;
            if (aşımSayısı > 1)
                metin += u'\n' + Dizgi(3050).arg(aşımSayısı - 1);
            MesajKutusunuOrtala();
            MesajKutusu(metin + u'\n' + Dizgi(3060), MesajSimgesi::Ünlem);
        }
    });
}

void AnaForm::ToplamMaliyetHesapla() {
    toplamTaştı_ = false;
    HatayıYokSay([this] {
        const std::optional<Para> toplam = MaliyetKuralları::ToplamMaliyet(
            MalzemeMaliyetiToplamıKutusu->text(),
            {İşçilikYüzdesiKutusu->text(), KarYüzdesiKutusu->text(),
             DiğerMaliyetYüzdesiKutusu->text(), VadeFarkıYüzdesiKutusu->text()},
            &toplamTaştı_);
        // A total that cannot be worked out (no material total, or beyond the range of money)
        // is shown as none, never as the figure of another product or of other percentages.
        if (toplam)
            ToplamMaliyetKutusu->setText(SayıBiçimle(*toplam, OndalıkBasamakSayısı));
        else
            ToplamMaliyetKutusu->clear();
    });
}

// The material total is always shown in the display format.
void AnaForm::MalzemeMaliyetiToplamıKutusu_Change() {
    if (mBiçimleniyor_ || MalzemeMaliyetiToplamıKutusu->text().isEmpty())
        return;
    const QScopedValueRollback koru(mBiçimleniyor_, true);
    const QString metin = MalzemeMaliyetiToplamıKutusu->text();
    if (const std::optional<QString> biçimli = MetniBiçimle(metin, OndalıkBasamakSayısı);
        biçimli && *biçimli != metin)
        MalzemeMaliyetiToplamıKutusu->setText(*biçimli);
}

// A new total cost refreshes the quantity and unit cost while they are shown.
void AnaForm::ToplamMaliyetKutusu_Change() {
    if (tYenileniyor_)
        return;
    const QScopedValueRollback koru(tYenileniyor_, true);
    HatayıYokSay([this] {
        if (!MalzemeMiktarıveBirimMaliyetGösterSeçeneği->isChecked() || BirimlerFarklı ||
            !(ToplamMiktar > 0))
            return;
        const int n = OndalıkBasamakSayısı;
        ToplamMalzemeMiktarıKutusu->setText(SayıBiçimle(ToplamMiktar, n));
        // No total cost, no unit cost: an earlier figure would belong to another total.
        if (const std::optional<double> birim =
                MaliyetKuralları::BirimMaliyet(ToplamMaliyetKutusu->text(), ToplamMiktar))
            ÜrünBirimMaliyetiKutusu->setText(SayıBiçimle(*birim, n));
        else
            ÜrünBirimMaliyetiKutusu->clear();
    });
}

// Waste figures belong to the unit cost they were entered against.
void AnaForm::ÜrünBirimMaliyetiKutusu_Change() {
    FireOranıKutusu->clear();
    FireliMalzemeMiktarıKutusu->clear();
    FireliBirimMaliyetKutusu->clear();
}
