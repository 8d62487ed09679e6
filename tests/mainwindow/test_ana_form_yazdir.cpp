// The main window's print button, pressed as a person does on a product loaded from a real
// encrypted database: the cost sheet carries the product's name, its material rows and the
// totals as the window shows them, a negative other-cost percentage included; without a
// printer only the no-printer message; a failing printer is reported once; the button and
// the pointer are restored either way.
#include "ana_form.h"
#include "ana_form_denetimleri.h"

#include "../reports/cikti_kaydi.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "test_mesajlar.h"
#include "test_veritabani.h"
#include "yazdirma.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <optional>

using namespace DeğişkenModülü;

namespace {
// The same password creates the database and opens it for the direct inserts, so both calls must
// use this constant.
const QString Parola = QStringLiteral("Dolunaylar");
// A function and not a constant, because ProgramKlasörü gets its value only in initTestCase; the
// name is simply appended, so the folder must end in a slash.
QString Veritabanı() {
    return ProgramKlasörü + QStringLiteral("Orvenda.vtb");
}
} // namespace

// The database is created once for all tests, while each test gets its own message recorder,
// printer factory and window. init installs the factory, MasayıAç builds the window and selects
// the product, and the click on the print button then calls the factory, which hands out a
// recording printer and keeps a share of its record. The factory reads form_ and hata_ when it is
// called, so a test must set hata_ and open the window before it prints.
class AnaFormYazdirTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void maliyetFormuGosterileniBasar();
    void yaziciYokkenYalnizMesaj();
    void bozukYaziciBirKezBildirilir();

private:
    void MasayıAç();
    QTemporaryDir klasör_;
    std::unique_ptr<AnaForm> form_;
    std::optional<TestMesajları> mesajlar_;
    // Shared with the recording printer, so it can still be read after the code that printed has
    // destroyed that printer.
    std::shared_ptr<const KayıtYazıcısı::Kayıtlar> kayıt_;
    int açılanYazıcı_ = 0;
    // Whether the print button was enabled at the moment the factory was asked for a printer.
    bool yazarkenEtkin_ = true;
    // Empty for a working printer; any other text makes the printer fail with that text.
    QString hata_;
};

void AnaFormYazdirTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
    ProgramKlasörü = QDir(klasör_.path()).absolutePath() + u'/';
    Ortam::ProgramınKlasörünüAyarla(ProgramKlasörü);
    TestVeritabanı::Oluştur(Veritabanı(), Parola);
    SürücüAdı = TestVeritabanı::SürücüAdı();
    Ortam::AyarlarKonumunuAyarla(klasör_.filePath(QStringLiteral("ayarlar")));
    // Throwing in place of ending the process keeps the test program running if the code asks to
    // terminate.
    Ortam::SonlandırıcıAyarla([](int kod) { throw Ortam::ProgramSonlandı{kod}; });
    // Today is pinned to the date of the material rows inserted below, so the run does not depend
    // on the real calendar.
    Ortam::BugünüAyarla([] { return QDate(2025, 12, 17); });
    PencereBaşlığı = QStringLiteral("Belsora - Orvenda 2.24");
    // The materials come to 4 × 125 + 6 × 125 = 1.250. The product's four numbers are percentages
    // of that: labour 12,5, profit 20, other costs -3 and deferred payment 2,25.
    TestVeritabanı::DoğrudanÇalıştır(
        Veritabanı(), Parola,
        QStringLiteral(
            "INSERT INTO UrunTablosu VALUES ('Mobilya', 'Masa', 12.5, 20, -3, 2.25);"
            "INSERT INTO UrunMalzemeTablosu VALUES"
            " ('2025-12-17', 'Mobilya', 'Masa', 'Kontrplak', '4 Kilogram', 125),"
            " ('2025-12-17', 'Mobilya', 'Masa', 'Tutkal', '6 Kilogram', 125);"));
    QVERIFY(VeritabanınaBağlan());
}

void AnaFormYazdirTesti::init() {
    OndalıkBasamakSayısı = 2;
    // Any value but 0 here; yaziciYokkenYalnizMesaj sets 0 to stand for a machine without a
    // printer.
    YazıcıVar = -1;
    mesajlar_.emplace();
    açılanYazıcı_ = 0;
    hata_.clear();
    YazıcıÜreticisiAyarla([this] {
        ++açılanYazıcı_;
        yazarkenEtkin_ = Denetimler(*form_).YazdırButonu->isEnabled();
        auto y = std::make_unique<KayıtYazıcısı>();
        // The failure is attached to the end of the document, so the printer opens normally and
        // the error comes late in the job.
        if (!hata_.isEmpty())
            y->HataVer(Tür::BelgeSonu, 1, hata_);
        // The share must be taken before the return, which gives the printer away to the caller.
        kayıt_ = y->KayıtlarıPaylaş();
        return y;
    });
}

// The factory goes first because it dereferences form_; the message recorder goes after the
// window, so it is still there while the window is destroyed.
void AnaFormYazdirTesti::cleanup() {
    YazıcıÜreticisiAyarla({});
    YazıcıVar = 0;
    DeyimiBırak();
    form_.reset();
    mesajlar_.reset();
    // Objects released with deleteLater wait for an event loop, which is not running between
    // tests; this destroys them now, before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens the main window and clicks the product Masa in the tree.
void AnaFormYazdirTesti::MasayıAç() {
    form_ = std::make_unique<AnaForm>();
    form_->Form_Load();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QTreeView* ağaç = Denetimler(*form_).ÜrünListesi;
    // The search is recursive because the product lies below its group in the tree; a limit of one
    // hit is enough, since the name is matched exactly.
    const QModelIndexList bulunan =
        ağaç->model()->match(ağaç->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("Masa"),
                             1, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(bulunan.size(), 1);
    // An item under a collapsed parent has an empty rectangle, so the click below would miss it.
    ağaç->expand(bulunan[0].parent());
    QTest::mouseClick(ağaç->viewport(), Qt::LeftButton, {}, ağaç->visualRect(bulunan[0]).center());
    // Waits with the event loop running until the selection has enabled the button; a click on a
    // disabled button would do nothing.
    QTRY_VERIFY(Denetimler(*form_).YazdırButonu->isEnabled());
}

void AnaFormYazdirTesti::maliyetFormuGosterileniBasar() {
    MasayıAç();
    QTest::mouseClick(Denetimler(*form_).YazdırButonu, Qt::LeftButton);
    QCOMPARE(açılanYazıcı_, 1);
    // The button was disabled while the printer was being opened, so a second click could not
    // start another job; the next line checks that it came back.
    QVERIFY(!yazarkenEtkin_);
    QVERIFY(Denetimler(*form_).YazdırButonu->isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(mesajlar_->sayı(), 0);

    const auto metinler = Metinler(*kayıt_);
    QCOMPARE(metinler[0].metin, QStringLiteral("Masa"));
    // The material rows as the list shows them, after the four headings.
    QStringList basılan, gösterilen;
    // Text 0 is the product's name and 1 to 4 are the headings, so the two materials with four
    // cells each take 5 to 12.
    for (qsizetype i = 5; i < 5 + 8; ++i)
        basılan << metinler[i].metin;
    // The order must follow the printed columns: amount, name, price, total.
    for (const auto& satır : form_->KullanılanMalzemeler())
        gösterilen << satır.Miktar << satır.Ad << satır.Fiyat << satır.Tutar;
    QCOMPARE(basılan, gösterilen);
    // The totals: the boxes' texts, each percentage with its amount of 1.250,00, the
    // negative other costs included, so that the lines add up to the printed total.
    const auto değer = [&](const QString& etiket) {
        // A value is the text recorded directly after its label, so the loop stops one short of
        // the end to keep i + 1 valid.
        for (qsizetype i = 0; i + 1 < metinler.size(); ++i)
            if (metinler[i].metin == etiket)
                return metinler[i + 1].metin;
        return QStringLiteral("(missing)");
    };
    QCOMPARE(Denetimler(*form_).MalzemeMaliyetiToplamıKutusu->text(), QStringLiteral("1.250,00"));
    QCOMPARE(değer(Dizgi(872)), QStringLiteral("1.250,00"));
    // The label includes the percentage as the box shows it, so a differently formatted number
    // would be reported as missing. The amount is 12,5 % of 1.250 = 156,25.
    QCOMPARE(değer(Dizgi(874) + Denetimler(*form_).İşçilikYüzdesiKutusu->text() + "):"),
             QStringLiteral("156,25"));
    QCOMPARE(değer(Dizgi(876) + Denetimler(*form_).KarYüzdesiKutusu->text() + "):"),
             QStringLiteral("250,00"));
    QCOMPARE(değer(Dizgi(878) + Denetimler(*form_).DiğerMaliyetYüzdesiKutusu->text() + "):"),
             QStringLiteral("-37,50"));
    // 2,25 % of 1.250 is 28,125, which rounds up to 28,13 at two decimals.
    QCOMPARE(değer(Dizgi(880) + Denetimler(*form_).VadeFarkıYüzdesiKutusu->text() + "):"),
             QStringLiteral("28,13"));
    QCOMPARE(değer(Dizgi(882)), Denetimler(*form_).ToplamMaliyetKutusu->text());
    // 1.250 + 156,25 + 250 - 37,50 + 28,125 = 1.646,875, shown as 1.646,88.
    QCOMPARE(Denetimler(*form_).ToplamMaliyetKutusu->text(), QStringLiteral("1.646,88"));
}

void AnaFormYazdirTesti::yaziciYokkenYalnizMesaj() {
    // Overrides the value from init, and must come before the click.
    YazıcıVar = 0;
    MasayıAç();
    QTest::mouseClick(Denetimler(*form_).YazdırButonu, Qt::LeftButton);
    QCOMPARE(mesajlar_->sayı(), 1);
    QCOMPARE(mesajlar_->son().metin, Dizgi(337));
    QCOMPARE(mesajlar_->son().simge, MesajSimgesi::Kritik);
    QCOMPARE(mesajlar_->son().sahip, static_cast<QWidget*>(form_.get()));
    QCOMPARE(açılanYazıcı_, 0);
    QVERIFY(Denetimler(*form_).YazdırButonu->isEnabled());
}

void AnaFormYazdirTesti::bozukYaziciBirKezBildirilir() {
    hata_ = QStringLiteral("Kağıt bitti");
    MasayıAç();
    QTest::mouseClick(Denetimler(*form_).YazdırButonu, Qt::LeftButton);
    // One printer and one message: the failure is neither retried nor reported a second time.
    QCOMPARE(açılanYazıcı_, 1);
    QCOMPARE(mesajlar_->sayı(), 1);
    QCOMPARE(mesajlar_->son().metin, Dizgi(2100) + QStringLiteral("\n\nKağıt bitti"));
    QCOMPARE(mesajlar_->son().başlık, QStringLiteral("Orvenda"));
    QVERIFY(Denetimler(*form_).YazdırButonu->isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
}

// A screen large enough for the main window.
int main(int argc, char** argv) {
    // Declared before the application, so the folder with the screen description exists for as
    // long as the application does.
    QTemporaryDir ekranKlasörü;
    const QString yapı = ekranKlasörü.filePath(QStringLiteral("ekran.json"));
    QFile dosya(yapı);
    if (!dosya.open(QIODevice::WriteOnly))
        return 2;
    dosya.write(R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": 1280, "height": 1024,
                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Closing writes the buffered text to disk; Qt must find the complete file when the
    // application starts.
    dosya.close();
    // The platform is chosen when QApplication is constructed, so the variable has to be set
    // before that; QTEST_MAIN would leave no place for it.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(yapı));
    QApplication uygulama(argc, argv);
    AnaFormYazdirTesti test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ana_form_yazdir.moc"
