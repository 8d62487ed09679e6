// One printout end to end through a real CUPS queue: a private cupsd (ozel_cups.h) with a
// backend that keeps each job, the program reaching it through CUPS_SERVER. The queue makes
// YazıcıVar true at start-up; the material list goes to the default printer and the job reads
// back whole with pdftotext, Turkish letters included, every text where it was laid out; a
// queue that refuses jobs is reported to the user. Run with --sunucusuz (no reachable
// server), YazıcıVar is false and a print button shows only the no-printer message.
#include "baslat_modulu.h"
#include "cikti_kaydi.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "liste_ciktilari.h"
#include "ozel_cups.h"
#include "pdf_sozcukleri.h"
#include "test_mesajlar.h"
#include "yazdirma.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>

namespace {

const QList<QStringList> Malzemeler = {
    {QStringLiteral("Çivi"), QStringLiteral("0,25")},
    {QStringLiteral("Ağaç Vida Şapkası"), QStringLiteral("12,50")},
    {QStringLiteral("Işıklı Düğme Göz"), QStringLiteral("1.234,00")},
    {QStringLiteral("Ürün Ölçüsü"), QStringLiteral("7,75")},
};

// Waits for the job after `önceki` kept jobs; empty when none came in 30 seconds.
QString YeniİşiBekle(const ÖzelCups& cups, qsizetype önceki) {
    const QDeadlineTimer süre(30000);
    while (!süre.hasExpired()) {
        const QStringList işler = cups.İşler();
        if (işler.size() > önceki)
            return işler.last();
        QTest::qWait(100);
    }
    return {};
}

} // namespace

class CupsTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void kuyrukYaziciVarYapar();
    void malzemeListesiKuyruktanGecer();
    void isKabulEtmeyenKuyrukBildirilir();

private:
    std::unique_ptr<ÖzelCups> cups_;
};

void CupsTesti::initTestCase() {
    if (!PdfToTextVar())
        QSKIP("pdftotext (poppler-utils) is not installed; scripts/install.sh installs it");
    cups_ = std::make_unique<ÖzelCups>();
    QString neden;
    if (!cups_->Başlat(neden)) {
        cups_.reset();
        QSKIP(qPrintable(QStringLiteral("no private CUPS scheduler: ") + neden));
    }
    // The program reaches the print system through this scheduler only.
    qputenv("CUPS_SERVER", QFile::encodeName(cups_->Soket()));
}

void CupsTesti::init() {
    DeğişkenModülü::YazıcıVar = 0;
}

void CupsTesti::cleanup() {
    YazıcıÜreticisiAyarla({});
}

void CupsTesti::kuyrukYaziciVarYapar() {
    YazıcılarıDenetle();
    QCOMPARE(DeğişkenModülü::YazıcıVar, qint16(-1));
    QCOMPARE(QPrinterInfo::defaultPrinterName(), QString::fromLatin1(ÖzelCups::Kuyruk));
}

void CupsTesti::malzemeListesiKuyruktanGecer() {
    YazıcılarıDenetle();
    const qsizetype önceki = cups_->İşler().size();
    // The default printer as the program opens it, with a recorder in front to learn the
    // positions laid out.
    std::shared_ptr<const KayıtYazıcısı::Kayıtlar> kayıt;
    QString hedef;
    YazıcıÜreticisiAyarla([&] {
        auto asıl = std::make_unique<QPrinterYazıcısı>();
        hedef = asıl->Hedef();
        auto y = std::make_unique<KayıtYazıcısı>(std::move(asıl));
        kayıt = y->KayıtlarıPaylaş();
        return y;
    });
    TestMesajları mesajlar;
    QPushButton düğme;
    QVERIFY(ÇıktıAl(&düğme, [](Yazıcı& y) { MalzemeListesiniYazdır(y, Dizgi(1010), Malzemeler); }));
    QCOMPARE(mesajlar.sayı(), 0);
    QCOMPARE(hedef, QString::fromLatin1(ÖzelCups::Kuyruk));
    QVERIFY(düğme.isEnabled());

    const QString iş = YeniİşiBekle(*cups_, önceki);
    QVERIFY2(!iş.isEmpty(), qPrintable(cups_->Günlük()));
    const auto pdf = PdfSözcükleri(iş);
    QCOMPARE(pdf.size(), 1);
    QStringList sözcükler;
    for (const PdfSözcüğü& s : pdf[0])
        sözcükler << s.metin;
    QStringList beklenen{QStringLiteral("Malzeme"), QStringLiteral("Listesi"), QStringLiteral("Adı"),
                         QStringLiteral("Fiyatı")};
    for (const QStringList& satır : Malzemeler)
        beklenen << satır[0].split(u' ') << satır[1];
    sözcükler.sort();
    beklenen.sort();
    QCOMPARE(sözcükler, beklenen);

    // Every text where it was laid out, from the corner of the printer's printable area.
    QPrinter yazıcı(QPrinter::HighResolution);
    yazıcı.setPrinterName(QString::fromLatin1(ÖzelCups::Kuyruk));
    const QRectF alan = yazıcı.pageLayout().paintRect(QPageLayout::Millimeter);
    const QString hata = KonumlarıDenetle(*kayıt, pdf, alan.left(), alan.top());
    QVERIFY2(hata.isEmpty(), qPrintable(hata));
}

void CupsTesti::isKabulEtmeyenKuyrukBildirilir() {
    YazıcılarıDenetle();
    const QString kuyruk = QString::fromLatin1(ÖzelCups::Kuyruk);
    QVERIFY(cups_->Çalıştır(QStringLiteral("cupsreject"), {kuyruk}));
    const qsizetype önceki = cups_->İşler().size();
    TestMesajları mesajlar;
    QPushButton düğme;
    const bool tamam = ÇıktıAl(&düğme, [](Yazıcı& y) { MalzemeListesiniYazdır(y, Dizgi(1010), Malzemeler); });
    QVERIFY(cups_->Çalıştır(QStringLiteral("cupsaccept"), {kuyruk}));
    QVERIFY(!tamam);
    QCOMPARE(mesajlar.sayı(), 1);
    const QString önEk = Dizgi(2100) + QStringLiteral("\n\n") + Dizgi(2130).arg(QString());
    QVERIFY2(mesajlar.son().metin.startsWith(önEk), qPrintable(mesajlar.son().metin));
    QVERIFY(mesajlar.son().metin.size() > önEk.size()); // CUPS's own reason follows
    QCOMPARE(mesajlar.son().simge, MesajSimgesi::Ünlem);
    QVERIFY(düğme.isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(cups_->İşler().size(), önceki);
}

// Without a reachable print server.
class SunucusuzTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void yaziciYokMesaji();

private:
    QTemporaryDir klasör_;
};

void SunucusuzTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    qputenv("CUPS_SERVER", QFile::encodeName(klasör_.filePath(QStringLiteral("yok/cups.sock"))));
}

void SunucusuzTesti::yaziciYokMesaji() {
    DeğişkenModülü::YazıcıVar = -1;
    YazıcılarıDenetle();
    QCOMPARE(DeğişkenModülü::YazıcıVar, qint16(0));
    TestMesajları mesajlar;
    QPushButton düğme;
    bool çizildi = false;
    QVERIFY(!ÇıktıAl(&düğme, [&](Yazıcı&) { çizildi = true; }));
    QVERIFY(!çizildi);
    QCOMPARE(mesajlar.sayı(), 1);
    QCOMPARE(mesajlar.son().metin, Dizgi(337));
    QCOMPARE(mesajlar.son().simge, MesajSimgesi::Kritik);
    QVERIFY(düğme.isEnabled());

    // A printout that comes before start-up's deferred check makes the check itself.
    DeğişkenModülü::YazıcıVar = -1;
    YazıcıDenetiminiErtele();
    QVERIFY(!ÇıktıAl(&düğme, [&](Yazıcı&) { çizildi = true; }));
    QVERIFY(!çizildi);
    QCOMPARE(DeğişkenModülü::YazıcıVar, qint16(0));
    QCOMPARE(mesajlar.sayı(), 2);
    QCOMPARE(mesajlar.son().metin, Dizgi(337));
}

int main(int argc, char** argv) {
    QApplication uygulama(argc, argv);
    QStringList değişkenler = uygulama.arguments();
    if (değişkenler.removeAll(QStringLiteral("--sunucusuz")) > 0) {
        SunucusuzTesti test;
        return QTest::qExec(&test, değişkenler);
    }
    CupsTesti test;
    return QTest::qExec(&test, değişkenler);
}

#include "test_cups.moc"
