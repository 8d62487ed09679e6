// The print buttons of the three report windows, pressed as a person does on windows loaded
// from a real encrypted database: each prints what its list shows under the window's title,
// keeps the button disabled and the pointer busy while printing and restores both, shows only
// the no-printer message without a printer, and reports a failing printer once.
#include "cikti_kaydi.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "malzeme_hareketleri_formu.h"
#include "malzeme_listesi_formu.h"
#include "rapor_ortami.h"
#include "test_mesajlar.h"
#include "urun_listesi_formu.h"
#include "yazdirma.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace DeğişkenModülü;
using namespace VeriOrtamı;

namespace {

// The values pass through the int column "tur" of the data tables, so the helpers below compare
// them with a plain int.
enum Pencere { Hareketler = 0, Malzemeler = 1, Ürünler = 2 };

// Day the program is told is today. The seeded movements carry the same date and the title check
// looks for 17.12.2025, so the three must change together.
const QDate Bugün(2025, 12, 17);

// The window `tür`, loaded and shown (owned through QDialog, whose destructor is public).
struct AçıkPencere {
    std::unique_ptr<QDialog> sahip;
    // The downcast holds because Aç stores nothing but report windows in sahip.
    RaporPenceresi* operator->() const { return static_cast<RaporPenceresi*>(sahip.get()); }
    RaporPenceresi* get() const { return static_cast<RaporPenceresi*>(sahip.get()); }
    explicit operator bool() const { return bool(sahip); }
};

// Gives an empty AçıkPencere when the window does not become active in time, so a caller must
// check the result before using ->.
AçıkPencere Aç(int tür) {
    AçıkPencere pencere;
    if (tür == Hareketler) {
        pencere.sahip = std::make_unique<MalzemeHareketleriFormu>();
    } else if (tür == Malzemeler) {
        auto p = std::make_unique<MalzemeListesiFormu>();
        // Called while p still has the concrete type; after the move below p is null. The
        // movements window gets no such call here, and the tests wait for its rows or its button
        // instead.
        p->Form_Load();
        pencere.sahip = std::move(p);
    } else {
        auto p = std::make_unique<ÜrünListesiFormu>();
        p->Form_Load();
        pencere.sahip = std::move(p);
    }
    pencere->show();
    pencere->activateWindow();
    if (!QTest::qWaitForWindowActive(pencere.get()))
        pencere.sahip.reset();
    return pencere;
}

// The printing order of a row's cells: the movements print the quantity before the name.
QStringList BasımSırası(int tür, const QStringList& satır) {
    // The first two cells change places: {a, b, c, d, e} becomes {b, a, c, d, e}. A movements row
    // must therefore have at least five cells.
    if (tür == Hareketler)
        return {satır[1], satır[0], satır[2], satır[3], satır[4]};
    return satır;
}

} // namespace

class RaporYazdirTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void gosterilenSatirlarBasilir_data();
    void gosterilenSatirlarBasilir();
    void yaziciYokkenYalnizMesaj_data();
    void yaziciYokkenYalnizMesaj();
    void bozukYaziciBirKezBildirilir_data();
    void bozukYaziciBirKezBildirilir();

private:
    void Pencereler();
    QTemporaryDir kök_;
    std::optional<TestMesajları> mesajlar_;
    // Shared with the recording printer, so the records can still be read once printing is over
    // and the printer is gone.
    std::shared_ptr<const KayıtYazıcısı::Kayıtlar> kayıt_;
    int açılanYazıcı_ = 0;
    bool yazarkenEtkin_ = true;
    int yazarkenİmleç_ = -1;
    // Not owned. A test sets it before the click so that the printer factory can read the button's
    // state; cleanup clears it because the window dies with the test function.
    QPushButton* düğme_ = nullptr;
    QString hata_; // the failure the next printer gives at the end of its document
};

void RaporYazdirTesti::initTestCase() {
    QVERIFY(kök_.isValid());
    SonlandırmayıYakala();
    Ortam::BugünüAyarla([] { return Bugün; });
    TestVeritabanı::OdbcOrtamınıKur(kök_.filePath("odbc"));
    // A local recorder, because mesajlar_ is not filled until init runs, which is after this
    // function.
    TestMesajları mesajlar;
    QVERIFY2(YeniVeritabanınaBağlan(kök_.filePath("program")) && mesajlar.sayı() == 0,
             qPrintable(mesajlar.son().metin));
    // Gives each of the three lists something to show: three materials, three products and two
    // movements dated on the fixed day.
    Doğrudan(QStringLiteral(
        "INSERT INTO MalzemeTablosu VALUES ('Vida', 0.5), ('Şerit', 12.25), ('Çivi', 1234.5);"
        "INSERT INTO UrunTablosu VALUES ('Mobilya', 'Masa', 0, 0, 0, 0),"
        " ('Mobilya', 'Sandalye', 0, 0, 0, 0), ('Bahçe', 'Bank', 0, 0, 0, 0);"
        "INSERT INTO UrunMalzemeTablosu VALUES ('2025-12-17', 'Mobilya', 'Masa', 'Vida', '10 Adet', 0.5),"
        " ('2025-12-17', 'Bahçe', 'Bank', 'Şerit', '2,5 Metre', 12.25);"));
}

void RaporYazdirTesti::init() {
    OndalıkBasamakSayısı = 2;
    // With no day chosen, the movements window reports the fixed today, which its title check
    // relies on.
    SeçilenTarih = QDate();
    TarihSorgusu.clear();
    // -1 stands for a printer being present and 0 for none.
    YazıcıVar = -1;
    mesajlar_.emplace();
    kayıt_.reset();
    açılanYazıcı_ = 0;
    hata_.clear();
    // The factory runs in the middle of a printout, so what it samples here is the state during
    // printing, not before or after it.
    YazıcıÜreticisiAyarla([this] {
        ++açılanYazıcı_;
        yazarkenEtkin_ = düğme_ && düğme_->isEnabled();
        // Qt returns null when no override pointer is set; -1 records that case.
        const QCursor* imleç = QGuiApplication::overrideCursor();
        yazarkenİmleç_ = imleç ? imleç->shape() : -1;
        auto y = std::make_unique<KayıtYazıcısı>();
        // The first end of document fails, so the whole report has been laid out before the error
        // appears.
        if (!hata_.isEmpty())
            y->HataVer(Tür::BelgeSonu, 1, hata_);
        kayıt_ = y->KayıtlarıPaylaş();
        return y;
    });
}

void RaporYazdirTesti::cleanup() {
    // The factory captures this object, so it is removed before the state it uses is reset.
    YazıcıÜreticisiAyarla({});
    YazıcıVar = 0;
    düğme_ = nullptr;
    DeyimiBırak();
    mesajlar_.reset();
}

void RaporYazdirTesti::cleanupTestCase() {
    // The connection is closed while the temporary directory holding the database still exists;
    // kök_ removes it later, on destruction.
    VeritabanıBağlantısınıKapat();
}

// Must be called from a _data function, since QTest adds columns and rows to the table of the test
// being prepared.
void RaporYazdirTesti::Pencereler() {
    QTest::addColumn<int>("tur");
    QTest::newRow("daily movements") << int(Hareketler);
    QTest::newRow("material list") << int(Malzemeler);
    QTest::newRow("product list") << int(Ürünler);
}

void RaporYazdirTesti::gosterilenSatirlarBasilir_data() {
    Pencereler();
}

void RaporYazdirTesti::gosterilenSatirlarBasilir() {
    QFETCH(int, tur);
    auto pencere = Aç(tur);
    QVERIFY(pencere);
    // Retries while events are processed, because rows may arrive after the window is shown.
    QTRY_VERIFY(pencere->Liste().SatırSayısı() > 0);
    düğme_ = pencere->YazdırButonu;
    QVERIFY(düğme_->isEnabled());
    QTest::mouseClick(düğme_, Qt::LeftButton);

    // Checked first: it proves the factory ran for this click, so the two sampled values below
    // belong to it.
    QCOMPARE(açılanYazıcı_, 1);
    QVERIFY(!yazarkenEtkin_);
    QCOMPARE(yazarkenİmleç_, int(Qt::WaitCursor));
    QVERIFY(düğme_->isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(mesajlar_->sayı(), 0);

    // The title: the frame's caption for the movements, the window's caption for the lists.
    const auto metinler = Metinler(*kayıt_);
    const QString başlık = tur == Hareketler ? pencere->ÇerçeveBaşlığı() : pencere->windowTitle();
    QCOMPARE(metinler.first().metin, başlık);
    if (tur == Hareketler)
        QVERIFY(başlık.endsWith(Dizgi(888)) && başlık.contains(QStringLiteral("17.12.2025")));
    // Then the headings, then every row as the list shows it.
    const int başlıklar = tur == Hareketler ? 5 : 2;
    QStringList basılan;
    // Skips the title and the headings, so cells start at index 6 for the movements and 3 for the
    // lists. This counts on a one-page report, as a page break would add a title and a page
    // number.
    for (qsizetype i = 1 + başlıklar; i < metinler.size(); ++i)
        basılan << metinler[i].metin;
    QStringList gösterilen;
    for (const QStringList& satır : pencere->Liste().Satırlar())
        for (const QString& hücre : BasımSırası(tur, satır))
            if (!hücre.isEmpty())
                gösterilen << hücre;
    // Compares content and order together. Empty cells were left out above, so the printout must
    // give no text for them.
    QCOMPARE(basılan, gösterilen);
    QCOMPARE(kayıt_->last().tür, Tür::BelgeSonu);
}

void RaporYazdirTesti::yaziciYokkenYalnizMesaj_data() {
    Pencereler();
}

void RaporYazdirTesti::yaziciYokkenYalnizMesaj() {
    QFETCH(int, tur);
    // Replaces the value from init before the window opens.
    YazıcıVar = 0;
    auto pencere = Aç(tur);
    QVERIFY(pencere);
    QTRY_VERIFY(pencere->YazdırButonu->isEnabled());
    QTest::mouseClick(pencere->YazdırButonu, Qt::LeftButton);
    QCOMPARE(mesajlar_->sayı(), 1);
    QCOMPARE(mesajlar_->son().metin, Dizgi(337));
    QCOMPARE(mesajlar_->son().simge, MesajSimgesi::Kritik);
    QVERIFY(mesajlar_->son().ortalanacak);
    QCOMPARE(mesajlar_->son().sahip, static_cast<QWidget*>(pencere.get()));
    // The printer check comes before the factory, so no printer is created at all.
    QCOMPARE(açılanYazıcı_, 0);
    QVERIFY(pencere->YazdırButonu->isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void RaporYazdirTesti::bozukYaziciBirKezBildirilir_data() {
    Pencereler();
}

void RaporYazdirTesti::bozukYaziciBirKezBildirilir() {
    QFETCH(int, tur);
    // Read by the factory when the click creates the printer, so it must be set before that.
    hata_ = QStringLiteral("Yazıcı kapalı");
    auto pencere = Aç(tur);
    QVERIFY(pencere);
    QTRY_VERIFY(pencere->YazdırButonu->isEnabled());
    QTest::mouseClick(pencere->YazdırButonu, Qt::LeftButton);
    QCOMPARE(mesajlar_->sayı(), 1);
    // The message is the general failure text, a blank line, then the printer's own error.
    QCOMPARE(mesajlar_->son().metin, Dizgi(2100) + QStringLiteral("\n\nYazıcı kapalı"));
    QCOMPARE(mesajlar_->son().sahip, static_cast<QWidget*>(pencere.get()));
    QVERIFY(pencere->YazdırButonu->isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
}

// Supplies main with a QApplication, which the windows need; the moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(RaporYazdirTesti)
#include "test_rapor_yazdir.moc"
