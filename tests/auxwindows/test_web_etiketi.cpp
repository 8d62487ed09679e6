// The link label: its defaults, sizing, properties and saved form, the mouse-move event and
// the click that opens its address through the desktop.
#include "adres_kaydedici.h"
#include "ortam.h"
#include "program_bilgisi.h"
#include "web_etiketi.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

// A container that counts the mouse events that reach its own surface.
class Kap final : public QWidget {
public:
    Kap() {
        setMouseTracking(true);
        resize(400, 200);
    }
    int hareket = 0;
    int basma = 0;

protected:
    void mouseMoveEvent(QMouseEvent*) override { ++hareket; }
    void mousePressEvent(QMouseEvent*) override { ++basma; }
};

bool RenkVarMı(const QImage& resim, const QColor& renk) {
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x)
            if (resim.pixelColor(x, y).rgb() == renk.rgb())
                return true;
    return false;
}

// Mouse buttons go through the window, as the platform delivers them, so that Qt picks the
// widget under the pointer and passes what it leaves on to its parents.
QPoint Yer(QWidget* hedef, QPoint nokta) {
    return hedef->mapTo(hedef->window(), nokta);
}
void Tıkla(QWidget* hedef, Qt::MouseButton düğme = Qt::LeftButton) {
    QTest::mouseClick(hedef->window()->windowHandle(), düğme, {}, Yer(hedef, hedef->rect().center()));
}

QFont İriYazı() {
    QFont yazı = QApplication::font();
    yazı.setPixelSize(40);
    yazı.setBold(true);
    return yazı;
}

} // namespace

class WebEtiketiTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void yeniOrnek();
    void boyut_data();
    void boyut();
    void boyutunuKorur();
    void ozellikler();
    void aktifRenkHemenBoyar();
    void kayitliBicim();
    void bosKayittanOkunan();
    void fareHareketi();
    void tiklama_data();
    void tiklama();
    void tiklamaDugmeleri();

private:
    QTemporaryDir klasör_;
};

void WebEtiketiTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    Ortam::ProgramınKlasörünüAyarla(klasör_.path()); // no kurulum.ini: the default addresses
}

void WebEtiketiTesti::yeniOrnek() {
    Kap kap;
    WebEtiketi bağlantı(&kap);
    QCOMPARE(bağlantı.Caption(), QStringLiteral("..."));
    QCOMPARE(bağlantı.Etiket->text(), QStringLiteral("..."));
    QCOMPARE(bağlantı.ForeColor(), bağlantı.palette().color(QPalette::ButtonText));
    QVERIFY(!bağlantı.FontUnderline());
    QCOMPARE(bağlantı.Font(), kap.font());
    QCOMPARE(bağlantı.AktifRenk(), QColor(0, 0, 255));
    QCOMPARE(bağlantı.PasifRenk(), QColor(128, 64, 64));
    QVERIFY(!bağlantı.RenkDeğiştir());
    QCOMPARE(bağlantı.Url(), QStringLiteral("https://www.belsora.example"));
    QCOMPARE(bağlantı.Etiket->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(bağlantı.ÖzellikleriYaz().isEmpty()); // everything at its default
}

void WebEtiketiTesti::boyut_data() {
    QTest::addColumn<QString>("başlık");
    QTest::newRow("default") << QStringLiteral("...");
    QTest::newRow("short") << QStringLiteral("Mesaj Gönder");
    QTest::newRow("long") << QStringLiteral("https://www.belsora.example/asp/mesaj/mesaj.asp");
    QTest::newRow("empty") << QString();
}

// The label sits 30 twips (2 pixels) inside every edge and is as large as its text.
void WebEtiketiTesti::boyut() {
    QFETCH(QString, başlık);
    Kap kap;
    auto* bağlantı = new WebEtiketi(&kap);
    bağlantı->CaptionAyarla(başlık);
    QCOMPARE(bağlantı->Etiket->pos(), QPoint(2, 2));
    QCOMPARE(bağlantı->Etiket->size(), bağlantı->Etiket->sizeHint());
    QCOMPARE(bağlantı->size(), bağlantı->Etiket->size() + QSize(4, 4));
    if (!başlık.isEmpty())
        QVERIFY(bağlantı->Etiket->width() >=
                bağlantı->Etiket->fontMetrics().horizontalAdvance(başlık));
}

void WebEtiketiTesti::boyutunuKorur() {
    Kap kap;
    auto* bağlantı = new WebEtiketi(&kap);
    bağlantı->CaptionAyarla(QStringLiteral("Mesaj Gönder"));
    const QSize kısa = bağlantı->size();

    bağlantı->resize(300, 90); // the control keeps the size of its text
    QCOMPARE(bağlantı->size(), kısa);

    bağlantı->CaptionAyarla(QStringLiteral("Mesaj Gönder, E-Posta Gönder"));
    const int fark = bağlantı->Etiket->fontMetrics().horizontalAdvance(
        QStringLiteral(", E-Posta Gönder"));
    QVERIFY2(bağlantı->width() >= kısa.width() + fark - 2, qPrintable(QString::number(fark)));
    QCOMPARE(bağlantı->size(), bağlantı->Etiket->size() + QSize(4, 4));

    // A larger font never leaves the text cut.
    bağlantı->FontAyarla(İriYazı());
    QCOMPARE(bağlantı->size(), bağlantı->Etiket->sizeHint() + QSize(4, 4));
    QVERIFY(bağlantı->height() > kısa.height());
}

void WebEtiketiTesti::ozellikler() {
    Kap kap;
    WebEtiketi bağlantı(&kap);
    QStringList değişenler;
    bağlantı.PropertyChanged = [&değişenler](const QString& ad) { değişenler << ad; };

    bağlantı.CaptionAyarla(QStringLiteral("E-Posta Gönder"));
    QCOMPARE(bağlantı.Etiket->text(), QStringLiteral("E-Posta Gönder"));
    bağlantı.FontUnderlineAyarla(true);
    QVERIFY(bağlantı.Etiket->font().underline());
    bağlantı.ForeColorAyarla(QColor(10, 20, 30));
    QCOMPARE(bağlantı.Etiket->palette().color(QPalette::WindowText), QColor(10, 20, 30));
    QFont yazı(QStringLiteral("Sans Serif"));
    yazı.setPointSizeF(8.25);
    bağlantı.FontAyarla(yazı);
    QCOMPARE(bağlantı.Etiket->font(), yazı);
    QVERIFY(!bağlantı.FontUnderline()); // the new font replaces the old one, underline included
    bağlantı.AktifRenkAyarla(QColor(0, 0, 192));
    QCOMPARE(bağlantı.AktifRenk(), QColor(0, 0, 192));
    QCOMPARE(bağlantı.ForeColor(), QColor(0, 0, 192)); // ForeColor reads the label's colour
    bağlantı.PasifRenkAyarla(QColor(192, 64, 0));
    QCOMPARE(bağlantı.PasifRenk(), QColor(192, 64, 0));
    QCOMPARE(bağlantı.ForeColor(), QColor(0, 0, 192)); // stored only
    bağlantı.RenkDeğiştirAyarla(true);
    QVERIFY(bağlantı.RenkDeğiştir());
    QCOMPARE(bağlantı.ForeColor(), QColor(0, 0, 192));
    bağlantı.UrlAyarla(QStringLiteral("mailto:destek@belsora.example"));
    QCOMPARE(bağlantı.Url(), QStringLiteral("mailto:destek@belsora.example"));
    QCOMPARE(bağlantı.Caption(), QStringLiteral("E-Posta Gönder")); // the address is not shown

    QCOMPARE(değişenler, WebEtiketi::ÖzellikAdları());
}

// AktifRenk paints the text at once; PasifRenk waits for the container to use it.
void WebEtiketiTesti::aktifRenkHemenBoyar() {
    Kap kap;
    auto* bağlantı = new WebEtiketi(&kap);
    bağlantı->FontAyarla(İriYazı());
    bağlantı->CaptionAyarla(QStringLiteral("IIII"));
    kap.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kap));

    const QColor kırmızı(255, 0, 0);
    const QColor yeşil(0, 160, 0);
    bağlantı->AktifRenkAyarla(kırmızı);
    QVERIFY(RenkVarMı(bağlantı->Etiket->grab().toImage(), kırmızı));
    bağlantı->PasifRenkAyarla(yeşil);
    const QImage resim = bağlantı->Etiket->grab().toImage();
    QVERIFY(RenkVarMı(resim, kırmızı));
    QVERIFY(!RenkVarMı(resim, yeşil));
}

void WebEtiketiTesti::kayitliBicim() {
    Kap kap;
    WebEtiketi kaynak(&kap);
    QFont yazı(QStringLiteral("Sans Serif"));
    yazı.setPointSizeF(8.25);
    yazı.setUnderline(true);
    kaynak.CaptionAyarla(QStringLiteral("Mesaj Gönder"));
    kaynak.ForeColorAyarla(QColor(1, 2, 3));
    kaynak.FontAyarla(yazı);
    kaynak.AktifRenkAyarla(QColor(0, 0, 192));
    kaynak.PasifRenkAyarla(QColor(192, 64, 0));
    kaynak.RenkDeğiştirAyarla(true);
    kaynak.UrlAyarla(QStringLiteral("https://orvenda.example/"));

    const WebEtiketi::KayıtlıBiçim biçim = kaynak.ÖzellikleriYaz();
    QStringList adlar;
    for (const auto& [ad, değer] : biçim)
        adlar << ad;
    // Every property differs from its default, so every name is saved, in the fixed order.
    QCOMPARE(adlar, WebEtiketi::ÖzellikAdları());

    WebEtiketi okunan(&kap);
    okunan.ÖzellikleriOku(biçim);
    QCOMPARE(okunan.Caption(), kaynak.Caption());
    QCOMPARE(okunan.FontUnderline(), true);
    QCOMPARE(okunan.ForeColor(), QColor(0, 0, 192)); // AktifRenk is read after ForeColor
    QCOMPARE(okunan.Font(), kaynak.Font());
    QCOMPARE(okunan.AktifRenk(), kaynak.AktifRenk());
    QCOMPARE(okunan.PasifRenk(), kaynak.PasifRenk());
    QCOMPARE(okunan.RenkDeğiştir(), true);
    QCOMPARE(okunan.Url(), kaynak.Url());
    QCOMPARE(okunan.size(), kaynak.size());

    // A value equal to its default is not stored.
    WebEtiketi varsayılanlı(&kap);
    varsayılanlı.CaptionAyarla(QStringLiteral("Mesaj Gönder"));
    varsayılanlı.PasifRenkAyarla(QColor(128, 64, 64));
    varsayılanlı.UrlAyarla(YapımcıWebAdresi());
    const WebEtiketi::KayıtlıBiçim kısa = varsayılanlı.ÖzellikleriYaz();
    QCOMPARE(kısa.size(), 1);
    QCOMPARE(kısa.first().first, QStringLiteral("Caption"));
}

// Nothing saved (or a value of the wrong kind): every property at its default.
void WebEtiketiTesti::bosKayittanOkunan() {
    AdresKaydedici kaydedici;
    Kap kap;
    auto* bağlantı = new WebEtiketi(&kap);
    bağlantı->CaptionAyarla(QStringLiteral("önceki"));
    bağlantı->FontUnderlineAyarla(true);
    bağlantı->RenkDeğiştirAyarla(true);
    bağlantı->UrlAyarla(QStringLiteral("https://baska.example"));
    bağlantı->ÖzellikleriOku({{QStringLiteral("PasifRenk"), QStringLiteral("kırmızı")},
                              {QStringLiteral("Bilinmeyen"), 5}});
    QCOMPARE(bağlantı->Caption(), QStringLiteral("..."));
    QCOMPARE(bağlantı->ForeColor(), QColor(0, 0, 255)); // AktifRenk's default, read last
    QVERIFY(!bağlantı->FontUnderline());
    QCOMPARE(bağlantı->PasifRenk(), QColor(128, 64, 64));
    QVERIFY(!bağlantı->RenkDeğiştir());
    QCOMPARE(bağlantı->Font(), kap.font());

    kap.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kap));
    Tıkla(bağlantı->Etiket);
    QCOMPARE(kaydedici.açılanlar, QStringList{QStringLiteral("https://www.belsora.example")});
}

void WebEtiketiTesti::fareHareketi() {
    Kap kap;
    auto* bağlantı = new WebEtiketi(&kap);
    bağlantı->CaptionAyarla(QStringLiteral("Mesaj Gönder"));
    bağlantı->move(40, 40);
    struct Hareket {
        qint16 düğme, tuş;
        float x, y;
    };
    QList<Hareket> hareketler;
    bağlantı->MouseMove = [&hareketler](qint16& düğme, qint16& tuş, float& x, float& y) {
        hareketler.append({düğme, tuş, x, y});
    };
    kap.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kap));

    QTest::mouseMove(&kap, QPoint(5, 5));
    const int kaptaki = kap.hareket;
    QVERIFY(kaptaki > 0);
    QTest::mouseMove(bağlantı->Etiket, QPoint(6, 4));
    QCOMPARE(hareketler.size(), 1);
    QCOMPARE(hareketler[0].düğme, qint16(0));
    QCOMPARE(hareketler[0].tuş, qint16(0));
    QCOMPARE(hareketler[0].x, 90.0F); // twips in the label's own coordinates
    QCOMPARE(hareketler[0].y, 60.0F);
    QTest::mouseMove(bağlantı->Etiket, QPoint(10, 5));
    QCOMPARE(hareketler.size(), 2);
    QCOMPARE(kap.hareket, kaptaki); // the moves over the label are the control's only

    // The margin around the label raises nothing and is not the container's surface either.
    QTest::mouseMove(bağlantı, QPoint(bağlantı->width() - 1, bağlantı->height() - 1));
    QCOMPARE(hareketler.size(), 2);
    QCOMPARE(kap.hareket, kaptaki);
}

void WebEtiketiTesti::tiklama_data() {
    QTest::addColumn<QString>("adres");
    QTest::addColumn<bool>("açılır");
    QTest::newRow("https") << "https://www.belsora.example" << true;
    QTest::newRow("http with path and query")
        << "http://belsora.example/asp/mesaj/mesaj.asp?ProgramAdi=Orvenda" << true;
    QTest::newRow("mailto") << "mailto:destek@belsora.example" << true;
    QTest::newRow("mailto with subject") << "mailto:destek@belsora.example?subject=Orvenda"
                                         << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("ftp") << "ftp://belsora.example/" << false;
    QTest::newRow("no host") << "https://" << false;
    QTest::newRow("blank inside") << "https://belsora.example/a b" << false;
    QTest::newRow("user name") << "https://www.belsora.example@kotu.example/" << false;
    QTest::newRow("mailto without address") << "mailto:" << false;
    QTest::newRow("mailto not an address") << "mailto:destek" << false;
    QTest::newRow("mailto attachment") << "mailto:destek@belsora.example?attach=/etc/passwd"
                                       << false;
    QTest::newRow("plain text") << "belsora.example" << false;
    QTest::newRow("empty") << "" << false;
}

// A click opens a well-formed web or mail address through the desktop, and nothing else.
void WebEtiketiTesti::tiklama() {
    QFETCH(QString, adres);
    QFETCH(bool, açılır);
    AdresKaydedici kaydedici;
    Kap kap;
    auto* bağlantı = new WebEtiketi(&kap);
    bağlantı->UrlAyarla(adres);
    bağlantı->move(40, 40);
    kap.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kap));
    Tıkla(bağlantı->Etiket);
    QCOMPARE(kaydedici.açılanlar, açılır ? QStringList{adres} : QStringList{});
    QCOMPARE(kap.basma, 0); // the click is not passed on to the container
}

void WebEtiketiTesti::tiklamaDugmeleri() {
    AdresKaydedici kaydedici;
    Kap kap;
    auto* bağlantı = new WebEtiketi(&kap);
    bağlantı->move(40, 40);
    kap.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kap));
    Tıkla(bağlantı->Etiket, Qt::RightButton);
    QVERIFY(kaydedici.açılanlar.isEmpty());
    // Pressed on the label, released outside it: no click.
    QWindow* pencere = kap.windowHandle();
    QTest::mousePress(pencere, Qt::LeftButton, {}, Yer(bağlantı->Etiket, QPoint(3, 3)));
    QTest::mouseRelease(pencere, Qt::LeftButton, {}, QPoint(300, 150));
    QVERIFY(kaydedici.açılanlar.isEmpty());
    QTest::mouseDClick(pencere, Qt::LeftButton, {}, Yer(bağlantı->Etiket, QPoint(3, 3)));
    QCOMPARE(kaydedici.açılanlar.size(), 1); // a double click opens once
    QCOMPARE(kap.basma, 0);
}

QTEST_MAIN(WebEtiketiTesti)
#include "test_web_etiketi.moc"
