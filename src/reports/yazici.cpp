/*
 * Turns millimetre-based print calls into recorded entries or QPainter drawing. The base class
 * checks that the document is still open, calls the implementation's virtual step, and moves the
 * position or page number according to the result. The recorder can pass each step on to another
 * printer through that printer's public calls, so both keep their own position and page count. The
 * QPrinter variant opens its painter only at the first drawing step and closes it when the
 * document is handed over. A free function picks the printer for a printout, using an installed
 * maker if there is one.
 */
#include "yazici.h"

#include "degisken_modulu.h"

#include "dizgi_tablosu.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

#include <optional>

#include <dlfcn.h>

// --- Yazıcı ---------------------------------------------------------------------------------

Yazıcı::~Yazıcı() = default;

// The base constructor cannot reach the virtual hook, so an implementation that needs the initial
// font applies it in its own constructor.
void Yazıcı::YazıTipiAyarla(double punto, bool kalın, bool altıÇizili) {
    punto_ = punto;
    kalın_ = kalın;
    altıÇizili_ = altıÇizili;
    YazıTipiDeğişti(punto, kalın, altıÇizili);
}

double Yazıcı::MetinGenişliği(const QString& metin) const {
    return Genişlik(metin);
}

double Yazıcı::SatırYüksekliği() const {
    return Yükseklik();
}

void Yazıcı::Yaz(const QString& metin) {
    if (bitti_)
        return;
    // x moves only past text that was really drawn; after a failed step the next text starts at
    // the same place.
    if (MetinÇiz(x_, y_, metin, false))
        x_ += Genişlik(metin);
}

void Yazıcı::SatırıBitir(const QString& metin) {
    if (bitti_)
        return;
    MetinÇiz(x_, y_, metin, true);
    // The new line starts whether or not the text could be drawn: the layout goes on.
    x_ = 0;
    y_ += Yükseklik();
}

void Yazıcı::Çizgi(double x1, double y1, double x2, double y2) {
    if (!bitti_)
        ÇizgiÇiz(x1, y1, x2, y2);
}

// Position and page number change only when the implementation ended the page. After a failure the
// layout continues on the same page from the current position, unlike SatırıBitir, which moves on
// regardless.
void Yazıcı::YeniSayfa() {
    if (bitti_ || !SayfayıBitir())
        return;
    ++sayfa_;
    x_ = 0;
    y_ = 0;
}

void Yazıcı::BelgeyiBitir() {
    if (bitti_)
        return;
    BelgeyiTeslimEt();
    // Set even when the hand-over failed, so a document is handed over at most once and later
    // drawing calls return at their first check.
    bitti_ = true;
}

void Yazıcı::HataBildir(const QString& hata) {
    // An empty Hata() means that nothing failed, so a failure reported without a text gets a
    // general one in its place.
    if (hata_.isEmpty())
        hata_ = hata.isEmpty() ? Dizgi(2140) : hata;
}

// --- KayıtYazıcısı --------------------------------------------------------------------------

KayıtYazıcısı::KayıtYazıcısı(double genişlik, double yükseklik, Ölçüler ölçüler)
    : genişlik_(genişlik), yükseklik_(yükseklik), ölçüler_(ölçüler),
      kayıtlar_(std::make_shared<Kayıtlar>()) {}

// `asıl` must not be null. The sizes are read from the parameter before it is moved from, which
// holds because genişlik_ and yükseklik_ are declared ahead of asıl_ in the class.
KayıtYazıcısı::KayıtYazıcısı(std::unique_ptr<Yazıcı> asıl)
    : genişlik_(asıl->YazdırılabilirGenişlik()), yükseklik_(asıl->YazdırılabilirYükseklik()),
      asıl_(std::move(asıl)), kayıtlar_(std::make_shared<Kayıtlar>()) {
    // Brings the wrapped printer to this object's font, since measuring is left to it from the
    // start.
    asıl_->YazıTipiAyarla(Punto(), Kalın(), AltıÇizili());
}

KayıtYazıcısı::~KayıtYazıcısı() = default;

double KayıtYazıcısı::YazdırılabilirGenişlik() const {
    return genişlik_;
}

double KayıtYazıcısı::YazdırılabilirYükseklik() const {
    return yükseklik_;
}

void KayıtYazıcısı::HataVer(YazıcıİşlemKaydı::Tür tür, int sıra, const QString& hata) {
    hataTürü_ = tür;
    hataSırası_ = sıra;
    // Counting starts at this call, so operations recorded earlier do not count towards `sıra`. A
    // `sıra` of 0 or less injects nothing.
    türSayısı_ = 0;
    hataMetni_ = hata;
}

void KayıtYazıcısı::YazıTipiDeğişti(double punto, bool kalın, bool altıÇizili) {
    if (asıl_)
        asıl_->YazıTipiAyarla(punto, kalın, altıÇizili);
}

double KayıtYazıcısı::Genişlik(const QString& metin) const {
    if (asıl_)
        return asıl_->MetinGenişliği(metin);
    // Five characters at 11 points give 0.2 * 11 * 5 = 11 mm; size() counts UTF-16 units, so a
    // character outside the basic plane counts twice.
    return ölçüler_.harfGenişliği * Punto() * static_cast<double>(metin.size());
}

double KayıtYazıcısı::Yükseklik() const {
    if (asıl_)
        return asıl_->SatırYüksekliği();
    return ölçüler_.satırYüksekliği * Punto();
}

// The page number is the one before the step, because the base class raises it only after
// SayfayıBitir has succeeded.
YazıcıİşlemKaydı KayıtYazıcısı::Yeni(YazıcıİşlemKaydı::Tür tür) const {
    YazıcıİşlemKaydı k;
    k.tür = tür;
    k.sayfa = SayfaNumarası();
    k.punto = Punto();
    k.kalın = Kalın();
    k.altıÇizili = AltıÇizili();
    return k;
}

// Decides whether the recorded step worked: the injected failure, or the forwarded printer's.
bool KayıtYazıcısı::Başarılı(YazıcıİşlemKaydı& kayıt) {
    // The counter rises only for the chosen kind, thanks to the order of the conditions. With
    // Metin and 2, the first text works, the second fails and the third works again, as the
    // counter is then 3. An injected failure returns before anything is forwarded.
    if (hataSırası_ > 0 && kayıt.tür == hataTürü_ && ++türSayısı_ == hataSırası_) {
        kayıt.başarısız = true;
        HataBildir(hataMetni_);
        return false;
    }
    if (!asıl_)
        return true;
    // The public calls below return nothing, so the outcome is read from whether this text has
    // changed afterwards.
    const QString önceki = asıl_->Hata();
    switch (kayıt.tür) {
    case YazıcıİşlemKaydı::Tür::Metin:
        // The wrapped printer is placed explicitly because its own position does not follow this
        // one: line ends reach it as a plain Yaz, without the return to x = 0.
        asıl_->XAyarla(kayıt.x);
        asıl_->YAyarla(kayıt.y);
        asıl_->Yaz(kayıt.metin);
        break;
    case YazıcıİşlemKaydı::Tür::Çizgi:
        asıl_->Çizgi(kayıt.x, kayıt.y, kayıt.x2, kayıt.y2);
        break;
    case YazıcıİşlemKaydı::Tür::YeniSayfa:
        asıl_->YeniSayfa();
        break;
    case YazıcıİşlemKaydı::Tür::BelgeSonu:
        asıl_->BelgeyiBitir();
        break;
    }
    if (asıl_->Hata() == önceki)
        return true;
    // A forwarded page that did not begin leaves the page number where it was.
    if (kayıt.tür != YazıcıİşlemKaydı::Tür::YeniSayfa || asıl_->SayfaNumarası() == kayıt.sayfa)
        kayıt.başarısız = true;
    // The text is kept even when the page did turn, but in that case the step still counts as
    // done.
    HataBildir(asıl_->Hata());
    return !kayıt.başarısız;
}

bool KayıtYazıcısı::MetinÇiz(double x, double y, const QString& metin, bool satırSonu) {
    YazıcıİşlemKaydı k = Yeni(YazıcıİşlemKaydı::Tür::Metin);
    k.x = x;
    k.y = y;
    k.metin = metin;
    k.genişlik = Genişlik(metin);
    k.satırSonu = satırSonu;
    const bool sonuç = Başarılı(k);
    // Appended after Başarılı, which may set başarısız on `k`; the list stores a copy, and failed
    // steps are recorded too.
    kayıtlar_->append(k);
    return sonuç;
}

bool KayıtYazıcısı::ÇizgiÇiz(double x1, double y1, double x2, double y2) {
    YazıcıİşlemKaydı k = Yeni(YazıcıİşlemKaydı::Tür::Çizgi);
    k.x = x1;
    k.y = y1;
    k.x2 = x2;
    k.y2 = y2;
    const bool sonuç = Başarılı(k);
    kayıtlar_->append(k);
    return sonuç;
}

bool KayıtYazıcısı::SayfayıBitir() {
    YazıcıİşlemKaydı k = Yeni(YazıcıİşlemKaydı::Tür::YeniSayfa);
    const bool sonuç = Başarılı(k);
    kayıtlar_->append(k);
    return sonuç;
}

bool KayıtYazıcısı::BelgeyiTeslimEt() {
    YazıcıİşlemKaydı k = Yeni(YazıcıİşlemKaydı::Tür::BelgeSonu);
    const bool sonuç = Başarılı(k);
    kayıtlar_->append(k);
    return sonuç;
}

// --- QPrinterYazıcısı -----------------------------------------------------------------------

namespace {

// The error libcups kept for the last request of this thread (the job Qt has just sent), or
// an empty text when it succeeded or libcups is not in use. Qt does not pass that error on.
QString CupsHatası() {
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so this never
    // loads it. The handle still counts as a reference and is released by dlclose below.
    void* kitaplık = ::dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!kitaplık)
        return {};
    using KodİşlevTürü = int (*)();
    using Metinİşlevi = const char* (*)();
    const auto kod = reinterpret_cast<KodİşlevTürü>(::dlsym(kitaplık, "cupsLastError"));
    const auto metin = reinterpret_cast<Metinİşlevi>(::dlsym(kitaplık, "cupsLastErrorString"));
    QString sonuç;
    constexpr int İlkHataKodu = 0x0400; // IPP status codes below this are successes
    if (kod) {
        const int durum = kod();
        if (durum >= İlkHataKodu) {
            const char* açıklama = metin ? metin() : nullptr;
            // The text is copied into a QString before the library is released. Without a
            // description the code itself is shown, padded to four hex digits: 1030 becomes "IPP
            // 0x0406".
            sonuç = açıklama && *açıklama ? QString::fromLocal8Bit(açıklama)
                                         : QStringLiteral("IPP 0x%1").arg(durum, 4, 16, QChar(u'0'));
        }
    }
    ::dlclose(kitaplık);
    return sonuç;
}

QString VarsayılanYazıcıAdı() {
    QString ad = QPrinterInfo::defaultPrinterName();
    if (ad.isEmpty()) {
        const QStringList adlar = QPrinterInfo::availablePrinterNames();
        if (!adlar.isEmpty())
            ad = adlar.front();
    }
    return ad;
}

} // namespace

namespace {
bool yazıcıDenetimiBekliyor = false;
} // namespace

void YazıcılarıDenetle() {
    yazıcıDenetimiBekliyor = false;
    DeğişkenModülü::YazıcıVar = QPrinterInfo::availablePrinterNames().isEmpty() ? 0 : -1;
}

void YazıcıDenetiminiErtele() {
    yazıcıDenetimiBekliyor = true;
}

void YazıcılarDenetlenmediyseDenetle() {
    if (yazıcıDenetimiBekliyor)
        YazıcılarıDenetle();
}

// The painter is declared after the printer and is therefore destroyed before it, as a paint
// device must outlive its painter. başlatıldı and açık together give the stage: both false before
// the first drawing, both true while drawing, and only başlatıldı true after a failed start or a
// hand-over.
struct QPrinterYazıcısı::Durum {
    std::unique_ptr<QPrinter> yazıcı;
    QPainter boyacı;
    QFont yazıTipi;
    std::optional<QFontMetricsF> ölçü; // of yazıTipi on the printer
    double noktaBaşınaMm = 0; // device pixels per millimetre
    QRectF alan;              // printable area, millimetres
    QString hedef;
    bool yerel = false;       // the system's printer rather than a file
    bool başlatıldı = false;
    bool açık = false;
};

QPrinterYazıcısı::QPrinterYazıcısı() : d_(std::make_unique<Durum>()) {
    d_->yazıcı = std::make_unique<QPrinter>(QPrinter::HighResolution);
    d_->hedef = VarsayılanYazıcıAdı();
    d_->yerel = true;
    // With no printer installed the object still measures text, so the layout can run through;
    // drawing is refused in Başlat because hedef stays empty.
    if (!d_->hedef.isEmpty())
        d_->yazıcı->setPrinterName(d_->hedef);
    else
        HataBildir(Dizgi(2150));
    d_->yazıcı->setDocName(QCoreApplication::applicationName());
    d_->noktaBaşınaMm = d_->yazıcı->resolution() / 25.4;
    d_->alan = d_->yazıcı->pageRect(QPrinter::Millimeter);
    // Creates the font metrics, which Genişlik, Yükseklik and MetinÇiz use without checking that
    // they exist. It has to come after the printer is created.
    YazıTipiDeğişti(Punto(), Kalın(), AltıÇizili());
}

QPrinterYazıcısı::QPrinterYazıcısı(const QString& pdfDosyası, const QPageLayout& düzen)
    : d_(std::make_unique<Durum>()) {
    d_->yazıcı = std::make_unique<QPrinter>(QPrinter::HighResolution);
    d_->yazıcı->setOutputFormat(QPrinter::PdfFormat);
    d_->yazıcı->setOutputFileName(pdfDosyası);
    d_->yazıcı->setPageLayout(düzen);
    d_->yazıcı->setDocName(QCoreApplication::applicationName());
    d_->hedef = pdfDosyası;
    d_->noktaBaşınaMm = d_->yazıcı->resolution() / 25.4;
    // Read after setPageLayout, since the printable area depends on the page size and margins
    // given there.
    d_->alan = d_->yazıcı->pageRect(QPrinter::Millimeter);
    YazıTipiDeğişti(Punto(), Kalın(), AltıÇizili());
}

QPrinterYazıcısı::~QPrinterYazıcısı() {
    // A printout abandoned half-way is still ended, so that the printer is left in order.
    if (d_->açık)
        d_->boyacı.end();
}

double QPrinterYazıcısı::YazdırılabilirGenişlik() const {
    return d_->alan.width();
}

double QPrinterYazıcısı::YazdırılabilirYükseklik() const {
    return d_->alan.height();
}

QString QPrinterYazıcısı::Hedef() const {
    return d_->hedef;
}

// Opens the painter on first use and tries only once: later calls repeat the first outcome, and
// after the hand-over they return false, so no second document is started.
bool QPrinterYazıcısı::Başlat() {
    if (d_->başlatıldı)
        return d_->açık;
    d_->başlatıldı = true;
    if (d_->hedef.isEmpty())
        return false;
    if (!d_->boyacı.begin(d_->yazıcı.get())) {
        HataBildir(Dizgi(2110).arg(d_->hedef));
        return false;
    }
    d_->açık = true;
    d_->boyacı.setPen(QPen(Qt::black, 0)); // black, the device's thinnest line
    // The font may have been set before the painter was open, when it could only be stored.
    d_->boyacı.setFont(d_->yazıTipi);
    return true;
}

void QPrinterYazıcısı::YazıTipiDeğişti(double punto, bool kalın, bool altıÇizili) {
    QFont yazıTipi; // the default face
    yazıTipi.setPointSizeF(punto);
    yazıTipi.setBold(kalın);
    yazıTipi.setUnderline(altıÇizili);
    d_->yazıTipi = yazıTipi;
    // The metrics are tied to both font and device, so each font change builds them anew; measured
    // widths then match what is drawn on this printer.
    d_->ölçü.emplace(d_->yazıTipi, d_->yazıcı.get());
    if (d_->açık)
        d_->boyacı.setFont(d_->yazıTipi);
}

double QPrinterYazıcısı::Genişlik(const QString& metin) const {
    // The metrics are in device pixels. At 1200 dots per inch a millimetre has about 47.24 of
    // them, so an advance of 945 pixels is about 20 mm.
    return d_->ölçü->horizontalAdvance(metin) / d_->noktaBaşınaMm;
}

double QPrinterYazıcısı::Yükseklik() const {
    return d_->ölçü->lineSpacing() / d_->noktaBaşınaMm;
}

bool QPrinterYazıcısı::MetinÇiz(double x, double y, const QString& metin, bool) {
    if (!Başlat())
        return false;
    // QPainter places text on its baseline; the print position is the text's top-left.
    d_->boyacı.drawText(QPointF(x * d_->noktaBaşınaMm, y * d_->noktaBaşınaMm + d_->ölçü->ascent()),
                        metin);
    return true;
}

bool QPrinterYazıcısı::ÇizgiÇiz(double x1, double y1, double x2, double y2) {
    if (!Başlat())
        return false;
    const double k = d_->noktaBaşınaMm;
    d_->boyacı.drawLine(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
    return true;
}

bool QPrinterYazıcısı::SayfayıBitir() {
    // A page break may be the first step of a document, so the painter is opened here as well;
    // newPage needs an active one.
    if (!Başlat())
        return false;
    if (!d_->yazıcı->newPage()) {
        HataBildir(Dizgi(2120));
        return false;
    }
    return true;
}

bool QPrinterYazıcısı::BelgeyiTeslimEt() {
    // A start that failed gives false without a new message, while a document in which nothing was
    // drawn counts as handed over.
    if (!d_->açık)
        return d_->başlatıldı ? false : true; // nothing was drawn: nothing to hand over
    // Cleared first so that the destructor does not end the painter again.
    d_->açık = false;
    const bool bitti = d_->boyacı.end();
    // Must directly follow end(), which sends the job: libcups keeps only its latest result, and
    // another request in between would replace it. A PDF file involves no print queue, so it is
    // not asked there.
    QString neden = d_->yerel ? CupsHatası() : QString();
    // When libcups gives no reason, a failed end() or a printer in the error state is reported
    // with the target's name instead.
    if (neden.isEmpty() && (!bitti || d_->yazıcı->printerState() == QPrinter::Error))
        neden = d_->hedef;
    if (!neden.isEmpty()) {
        HataBildir(Dizgi(2130).arg(neden));
        return false;
    }
    return true;
}

// --- The printer of a printout ----------------------------------------------------------------

namespace {
// A function-local static returned by reference, so that YazıcıÜreticisiAyarla can replace the
// maker and it is constructed on first use, whatever the initialisation order of other globals.
std::function<std::unique_ptr<Yazıcı>()>& Üretici() {
    static std::function<std::unique_ptr<Yazıcı>()> üretici;
    return üretici;
}
} // namespace

std::unique_ptr<Yazıcı> YazıcıAç() {
    if (Üretici())
        return Üretici()();
    return std::make_unique<QPrinterYazıcısı>();
}

void YazıcıÜreticisiAyarla(std::function<std::unique_ptr<Yazıcı>()> üretici) {
    Üretici() = std::move(üretici);
}
