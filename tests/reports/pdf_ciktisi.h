// A printout run through the printing sequence into a PDF file, with the page sizes the PDF
// tests print on; what the layout asked for is recorded on the way.
#pragma once

#include "test_mesajlar.h"
#include "yazdirma.h"
#include "yazici.h"

#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

struct PdfSayfaDüzeni {
    QPageLayout düzen;
    double sol, üst;            // the printable area's corner on the page, mm
    double genişlik, yükseklik; // the printable area, mm
};

inline PdfSayfaDüzeni SayfaDüzeniKur(QPageSize::PageSizeId boyut, QPageLayout::Orientation yön,
                                     double yatayKenar, double dikeyKenar) {
    const QPageLayout düzen(QPageSize(boyut), yön,
                            QMarginsF(yatayKenar, dikeyKenar, yatayKenar, dikeyKenar),
                            QPageLayout::Millimeter);
    const QSizeF boy = düzen.fullRect(QPageLayout::Millimeter).size();
    return {düzen, yatayKenar, dikeyKenar, boy.width() - 2 * yatayKenar,
            boy.height() - 2 * dikeyKenar};
}

// 210 - 2 x 3.5 = 203 mm wide, 297 - 2 x 13 = 271 mm high.
inline PdfSayfaDüzeni A4() {
    return SayfaDüzeniKur(QPageSize::A4, QPageLayout::Portrait, 3.5, 13);
}

// 297 - 2 x 4 = 289 mm wide.
inline PdfSayfaDüzeni A4Yatay() {
    return SayfaDüzeniKur(QPageSize::A4, QPageLayout::Landscape, 4, 8);
}

// 148 - 2 x 3.5 = 141 mm wide, 210 - 2 x 13 = 184 mm high.
inline PdfSayfaDüzeni A5() {
    return SayfaDüzeniKur(QPageSize::A5, QPageLayout::Portrait, 3.5, 13);
}

// Runs the printout through the printing sequence into `dosya`, recording what it laid out;
// null when the printout failed or showed a message.
inline std::shared_ptr<const KayıtYazıcısı::Kayıtlar>
PdfeYazdır(const QString& dosya, const PdfSayfaDüzeni& sayfa,
           const std::function<void(Yazıcı&)>& çıktı) {
    std::shared_ptr<const KayıtYazıcısı::Kayıtlar> kayıt;
    YazıcıÜreticisiAyarla([&] {
        auto y =
            std::make_unique<KayıtYazıcısı>(std::make_unique<QPrinterYazıcısı>(dosya, sayfa.düzen));
        kayıt = y->KayıtlarıPaylaş();
        return y;
    });
    TestMesajları mesajlar;
    const bool tamam = ÇıktıAl(nullptr, çıktı);
    YazıcıÜreticisiAyarla({});
    if (!tamam || mesajlar.sayı() != 0)
        return nullptr;
    return kayıt;
}
