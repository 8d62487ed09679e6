// The printer the printouts draw on, in millimetres from the top-left corner of the printable
// area (x to the right, y downwards). `QPrinterYazıcısı` draws on the default printer (or a
// PDF file), `KayıtYazıcısı` records every operation so that tests can read the layout.
#pragma once

#include <QList>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;

// The printer object of a printout. The print position, the font state and the page number
// are kept here, the same for every kind of printer; an implementation only measures, draws
// and hands over pages. A failing step has no effect and the printout goes on; the first
// failure is kept in Hata() so that the printout can be reported as failed at its end.
class Yazıcı {
public:
    virtual ~Yazıcı();
    Yazıcı(const Yazıcı&) = delete;
    Yazıcı& operator=(const Yazıcı&) = delete;

    // Size of the printable area in millimetres.
    virtual double YazdırılabilirGenişlik() const = 0;
    virtual double YazdırılabilirYükseklik() const = 0;

    // The print position: the top-left corner of the next text's first character.
    double X() const { return x_; }
    double Y() const { return y_; }
    void XAyarla(double x) { x_ = x; }
    void YAyarla(double y) { y_ = y; }

    // The font of everything drawn and measured from now on: the printer's default face in
    // `punto` points, bold and underlined as asked.
    void YazıTipiAyarla(double punto, bool kalın, bool altıÇizili);
    double Punto() const { return punto_; }
    bool Kalın() const { return kalın_; }
    bool AltıÇizili() const { return altıÇizili_; }

    // The width the text takes in the current font, in millimetres.
    double MetinGenişliği(const QString& metin) const;
    // The height of one line of the current font, in millimetres.
    double SatırYüksekliği() const;

    // Draws the text at the print position; x advances by its width, y stays.
    void Yaz(const QString& metin);
    // Draws the text at the print position, then starts a new line: x becomes 0 and y grows
    // by the height of one line of the current font.
    void SatırıBitir(const QString& metin);
    // A straight black line between the two points; the print position does not move.
    void Çizgi(double x1, double y1, double x2, double y2);
    // Ends the page; what follows goes on the next one, whose number is one higher. The
    // print position goes back to the top-left corner (0, 0).
    void YeniSayfa();
    // The number of the page being printed: 1 on the first page of the document.
    int SayfaNumarası() const { return sayfa_; }
    // Ends the document and hands it to the printer. Nothing is drawn after it.
    void BelgeyiBitir();
    bool Bitti() const { return bitti_; }

    // The first failure of the printer, empty while everything worked.
    QString Hata() const { return hata_; }

protected:
    Yazıcı() = default;

    // What an implementation provides. Sizes and positions in millimetres; the font is the
    // one last given to YazıTipiDeğişti. A drawing step returns false when it failed (it then
    // reports why with HataBildir, once is enough).
    virtual void YazıTipiDeğişti(double punto, bool kalın, bool altıÇizili) = 0;
    virtual double Genişlik(const QString& metin) const = 0;
    virtual double Yükseklik() const = 0;
    virtual bool MetinÇiz(double x, double y, const QString& metin, bool satırSonu) = 0;
    virtual bool ÇizgiÇiz(double x1, double y1, double x2, double y2) = 0;
    virtual bool SayfayıBitir() = 0;
    virtual bool BelgeyiTeslimEt() = 0;

    // Keeps `hata` when it is the first failure.
    void HataBildir(const QString& hata);

private:
    double x_ = 0;
    double y_ = 0;
    double punto_ = 11;
    bool kalın_ = false;
    bool altıÇizili_ = false;
    int sayfa_ = 1;
    bool bitti_ = false;
    QString hata_;
};

// One operation as the recording printer saw it.
struct YazıcıİşlemKaydı {
    enum class Tür { Metin, Çizgi, YeniSayfa, BelgeSonu };
    Tür tür = Tür::Metin;
    int sayfa = 1;      // the page it went on (a new page: the page it ended)
    double x = 0;       // text: top-left; line: first point
    double y = 0;
    double x2 = 0;      // line: second point
    double y2 = 0;
    double genişlik = 0; // text: its measured width
    QString metin;
    double punto = 11;
    bool kalın = false;
    bool altıÇizili = false;
    bool satırSonu = false; // text printed with the end of the line
    bool başarısız = false; // the step failed and had no effect
};

// How the recording printer measures when it prints nowhere.
struct KayıtÖlçüleri {
    double harfGenişliği = 0.2;   // mm per point per character
    double satırYüksekliği = 0.4; // mm per point
};

// Records every operation instead of printing. By default the font measures simply: every
// character is 0.2 mm wide per point and a line is 0.4 mm high per point (11 points: 2.2 mm a
// character, 4.4 mm a line). Given a printer to pass on to, it measures with that printer's
// font and forwards every operation to it, recording what the layout asked for.
class KayıtYazıcısı final : public Yazıcı {
public:
    using Ölçüler = KayıtÖlçüleri;
    using Kayıtlar = QList<YazıcıİşlemKaydı>;

    explicit KayıtYazıcısı(double genişlik = 203, double yükseklik = 271, Ölçüler ölçüler = {});
    explicit KayıtYazıcısı(std::unique_ptr<Yazıcı> asıl);
    ~KayıtYazıcısı() override;

    double YazdırılabilirGenişlik() const override;
    double YazdırılabilirYükseklik() const override;

    // What was recorded; shared so that it outlives the printer (the printouts own theirs).
    std::shared_ptr<const Kayıtlar> KayıtlarıPaylaş() const { return kayıtlar_; }
    const Kayıtlar& Kayıt() const { return *kayıtlar_; }

    // Makes the `sıra`-th operation of kind `tür` (counted from 1) fail with `hata`.
    void HataVer(YazıcıİşlemKaydı::Tür tür, int sıra, const QString& hata);

protected:
    void YazıTipiDeğişti(double punto, bool kalın, bool altıÇizili) override;
    double Genişlik(const QString& metin) const override;
    double Yükseklik() const override;
    bool MetinÇiz(double x, double y, const QString& metin, bool satırSonu) override;
    bool ÇizgiÇiz(double x1, double y1, double x2, double y2) override;
    bool SayfayıBitir() override;
    bool BelgeyiTeslimEt() override;

private:
    bool Başarılı(YazıcıİşlemKaydı& kayıt);
    YazıcıİşlemKaydı Yeni(YazıcıİşlemKaydı::Tür tür) const;

    double genişlik_;
    double yükseklik_;
    Ölçüler ölçüler_;
    std::unique_ptr<Yazıcı> asıl_;
    std::shared_ptr<Kayıtlar> kayıtlar_;
    YazıcıİşlemKaydı::Tür hataTürü_ = YazıcıİşlemKaydı::Tür::Metin;
    int hataSırası_ = 0;
    int türSayısı_ = 0;
    QString hataMetni_;
};

// Draws on a QPrinter: the system's default printer, or a PDF file.
class QPrinterYazıcısı final : public Yazıcı {
public:
    // The default printer (the first installed one when none is marked as the default).
    QPrinterYazıcısı();
    // A PDF file with the given page layout.
    QPrinterYazıcısı(const QString& pdfDosyası, const QPageLayout& düzen);
    ~QPrinterYazıcısı() override;

    double YazdırılabilirGenişlik() const override;
    double YazdırılabilirYükseklik() const override;

    // The name of the printer, or the PDF file, the document goes to.
    QString Hedef() const;

protected:
    void YazıTipiDeğişti(double punto, bool kalın, bool altıÇizili) override;
    double Genişlik(const QString& metin) const override;
    double Yükseklik() const override;
    bool MetinÇiz(double x, double y, const QString& metin, bool satırSonu) override;
    bool ÇizgiÇiz(double x1, double y1, double x2, double y2) override;
    bool SayfayıBitir() override;
    bool BelgeyiTeslimEt() override;

private:
    struct Durum;
    bool Başlat();
    std::unique_ptr<Durum> d_;
};

// The printer of a printout: the default printer, or what the test seam makes.
std::unique_ptr<Yazıcı> YazıcıAç();
// YazıcıVar from the printers installed now (the print system's queues): -1 when there is at
// least one, 0 when there is none or the print system cannot be reached.
void YazıcılarıDenetle();
// Start-up leaves the check for later (it loads the print system): marks it as due.
void YazıcıDenetiminiErtele();
// Runs the check when it is still due: start-up's deferred run once the main window is up,
// and every printout before it reads YazıcıVar, so none starts with the value undecided.
void YazıcılarDenetlenmediyseDenetle();
// Tests install a maker (e.g. a recording printer, a PDF file); empty: the default printer.
void YazıcıÜreticisiAyarla(std::function<std::unique_ptr<Yazıcı>()> üretici);
