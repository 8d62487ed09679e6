// The main window's material list of the shown product and its cost: the rows, the material
// total, the units and total quantity, the percentages as stored, and the total cost.
#include "ana_form.h"

#include "ana_form_parcalari.h"
#include "apiler_modulu.h"
#include "calisma_hatasi.h"
#include "degisken_modulu.h"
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
        const std::optional<SeçiliÜrün> seçili = SeçiliDüğümÜrünü();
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

        // The first row with another unit sets the flag; from that row on nothing is added to
        // the total quantity.
        const auto satırıSay = [&](QByteArrayView birim, const MaliyetKuralları::SatırSayıları& s) {
            if (!BirimlerFarklı) {
                if (referansBirim.isEmpty())
                    referansBirim = birim.toByteArray();
                if (birim.size() != referansBirim.size() ||
                    (!birim.isEmpty() && std::memcmp(birim.data(), referansBirim.constData(),
                                                     static_cast<std::size_t>(birim.size())) != 0))
                    BirimlerFarklı = true;
            }
            toplam += s.tutar;
            if (!BirimlerFarklı)
                ToplamMiktar += s.miktar;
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
                satırıSay(s.sonBoşluk < 0 ? QByteArrayView() : miktar->sliced(s.sonBoşluk + 1), s);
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
            satırıSay(QByteArrayView(satır.birim.toUtf8()),
                      {satır.miktar, satır.fiyat, satır.tutar});
            const qsizetype ilkBoşluk = miktarMetni.indexOf(u' ');
            satırlar.Ekle(satır.miktar,
                          QByteArrayView(ilkBoşluk < 0 ? QByteArray()
                                                       : miktarMetni.sliced(ilkBoşluk).toUtf8()),
                          QByteArrayView(adMetni.toUtf8()), satır.fiyat, satır.tutar);
        };

        // A row that fails (error 13 or 6) is raised once every row has been fetched, so that
        // a fetch failing further on is still reported first; the rows after it are not
        // worked out.
        std::optional<ÇalışmaHatası> satırHatası;
        bool okundu = false;
        {
            Deyim deyim(Sorgular::ÜrünMalzemeleri(grup, ürün));
            okundu = deyim.Çalıştı();
            while (deyim.SatırGetir()) {
                if (satırHatası)
                    continue;
                try {
                    satırıEkle(deyim);
                } catch (const ÇalışmaHatası& hata) {
                    satırHatası = hata;
                }
            }
        }
        if (satırHatası)
            throw *satırHatası;
        if (okundu) {
            liste->SatırlarıKoy(std::move(satırlar));
            // The exact sum; the box puts it into the display format itself.
            MalzemeMaliyetiToplamıKutusu->setText(toplam.DüzMetin());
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
        if (yüzdelerOkundu)
            ToplamMaliyetHesapla();
    });
}

void AnaForm::ToplamMaliyetHesapla() {
    HatayıYokSay([this] {
        const std::optional<Para> toplam = MaliyetKuralları::ToplamMaliyet(
            MalzemeMaliyetiToplamıKutusu->text(),
            {İşçilikYüzdesiKutusu->text(), KarYüzdesiKutusu->text(),
             DiğerMaliyetYüzdesiKutusu->text(), VadeFarkıYüzdesiKutusu->text()});
        // An unreadable material total (or a total out of range) leaves the box as it is.
        if (toplam)
            ToplamMaliyetKutusu->setText(SayıBiçimle(*toplam, OndalıkBasamakSayısı));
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
        if (const std::optional<double> birim =
                MaliyetKuralları::BirimMaliyet(ToplamMaliyetKutusu->text(), ToplamMiktar))
            ÜrünBirimMaliyetiKutusu->setText(SayıBiçimle(*birim, n));
    });
}

// Waste figures belong to the unit cost they were entered against.
void AnaForm::ÜrünBirimMaliyetiKutusu_Change() {
    FireOranıKutusu->clear();
    FireliMalzemeMiktarıKutusu->clear();
    FireliBirimMaliyetKutusu->clear();
}
