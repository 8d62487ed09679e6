// The daily material movements window with its date window, driven as a person does on a
// real encrypted database: today's list, another day picked in the date window, an empty day,
// the same day and cancelling without a reload, a quantity that does not read, and a list
// that cannot be read whole.
#include "malzeme_hareketleri_formu.h"

#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "rapor_ortami.h"
#include "sorgular.h"
#include "tarih_degistir_formu.h"
#include "test_mesajlar.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace DeğişkenModülü;
using namespace VeriOrtamı;
using namespace RaporOrtamı;

namespace {

const QDate Bugün(2025, 12, 17);

// A movement "yyyy-mm-dd|group|product|material|quantity text|price as SQLite number".
QString Hareket(const QString& satır) {
    const QStringList p = satır.split(u'|');
    return QStringLiteral("INSERT INTO UrunMalzemeTablosu VALUES (%1, %2, %3, %4, %5, %6);")
        .arg(SqliteMetni(p[0]), SqliteMetni(p[1]), SqliteMetni(p[2]), SqliteMetni(p[3]),
             SqliteMetni(p[4]), p[5]);
}

void HareketleriYaz(const QStringList& satırlar) {
    QString sql = QStringLiteral("DELETE FROM UrunMalzemeTablosu;");
    for (const QString& satır : satırlar)
        sql += Hareket(satır);
    Doğrudan(sql);
}

// Today: the same material for two products, two materials of one product, the products out
// of order. 5 March 2004: Turkish order of the product names and a grouped quantity. The
// 16th of December has nothing.
const QStringList Hareketler = {
    "2025-12-17|Mobilya|Sandalye|Vida|10 Adet|0.5",
    "2025-12-17|Mobilya|Masa|Kontrplak|2,5 Kilogram|10",
    "2025-12-17|Bahçe|Bank|Vida|4 Adet|0.5",
    "2025-12-17|Mobilya|Masa|Tutkal|0,125 Kilogram|120.25",
    "2004-03-05|Ofis|Dolap|Menteşe|1.250 Adet|1.5",
    "2004-03-05|Ofis|Çekmece|Ray|2 Çift|35",
    "2004-03-05|Ofis|Cam Dolap|Cam|1,5 Metrekare|200",
    "2025-12-18|Ofis|Dolap|Kulp|3 Adet|7",
};

// Picks `gün` in the date window the way a person does: types it into the date box (the day
// part has the focus when the window opens) and presses `tuş` (Tamam by Enter, or Esc).
void GünSeç(MalzemeHareketleriFormu& form, const QDate& gün, Qt::Key tuş = Qt::Key_Return) {
    const auto yapıldı = ModaldaYap(QStringLiteral("TarihDeğiştirFormu"), [&](QDialog& p) {
        auto& tarih = static_cast<TarihDeğiştirFormu&>(p);
        QCOMPARE(tarih.TarihKutusu->date(), SeçilenTarih);
        QTRY_COMPARE(QApplication::focusWidget(), tarih.TarihKutusu);
        QTest::keyClicks(tarih.TarihKutusu, gün.toString(QStringLiteral("ddMMyyyy")));
        QCOMPARE(tarih.TarihKutusu->date(), gün);
        QTest::keyClick(tarih.TarihKutusu, tuş);
        QVERIFY(!tarih.isVisible());
    });
    QTest::mouseClick(form.TarihDeğiştirButonu, Qt::LeftButton);
    QVERIFY(*yapıldı);
}

QString Başlık(const QDate& gün) {
    return u'(' + gün.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(") ") + Dizgi(888);
}

} // namespace

class MalzemeHareketleriFormuTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void denetimler();
    void bugun_data();
    void bugun();
    void baskaGun();
    void bosGun();
    void yenidenOkumaYok_data();
    void yenidenOkumaYok();
    void okunamayanMiktar_data();
    void okunamayanMiktar();
    void calismayanSorgu();
    void yaridaKalanOkuma();

private:
    QTemporaryDir kök_;
    std::optional<TestMesajları> mesajlar_;
};

void MalzemeHareketleriFormuTesti::initTestCase() {
    Ortam::BugünüAyarla([] { return Bugün; });
    VeritabanınıKur(kök_);
}

void MalzemeHareketleriFormuTesti::init() {
    HareketleriYaz(Hareketler);
    OndalıkBasamakSayısı = 2;
    SeçilenTarih = QDate();
    TarihSorgusu.clear();
    mesajlar_.emplace();
}

void MalzemeHareketleriFormuTesti::cleanup() {
    DeyimiBırak();
    mesajlar_.reset();
}

void MalzemeHareketleriFormuTesti::cleanupTestCase() {
    VeritabanıBağlantısınıKapat();
}

// Captions, columns (widths as fractions of the list's width, alignments) and the window kind.
void MalzemeHareketleriFormuTesti::denetimler() {
    MalzemeHareketleriFormu form;
    QCOMPARE(form.windowTitle(), Dizgi(886));
    QCOMPARE(form.TarihDeğiştirButonu->text(), Dizgi(892));
    QCOMPARE(form.YazdırButonu->text(), Dizgi(335));
    QCOMPARE(form.KapatButonu->text(), Dizgi(510));
    QCOMPARE(form.findChild<RaporListesi*>(QStringLiteral("MalzemeHareketleriListesi")),
             form.MalzemeHareketleriListesi);
    const RaporListesi& liste = *form.MalzemeHareketleriListesi;
    QCOMPARE(&form.Liste(), &liste);
    const QStringList başlıklar = {Dizgi(414), Dizgi(412), Dizgi(416), Dizgi(418), Dizgi(890)};
    const double bölenler[] = {4, 6, 6, 5.5, 5.5};
    const Qt::Alignment hizalar[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight,
                                     Qt::AlignRight, Qt::AlignLeft};
    QCOMPARE(liste.SütunSayısı(), 5);
    for (int s = 0; s < 5; ++s) {
        QCOMPARE(liste.SütunBaşlığı(s), başlıklar[s]);
        QCOMPARE(liste.model()->headerData(s, Qt::Horizontal).toString(), başlıklar[s]);
        QCOMPARE(liste.SütunHizası(s), hizalar[s]);
        QCOMPARE(liste.columnWidth(s), qRound(liste.width() / bölenler[s]));
    }
    // Loading chose today and made its reload due; nothing was read before the window shows.
    QCOMPARE(SeçilenTarih, Bugün);
    QCOMPARE(TarihSorgusu, QStringLiteral("#12/17/2025#"));
    QCOMPARE(liste.SatırSayısı(), 0);
    const Qt::WindowFlags bayraklar = form.windowFlags();
    QVERIFY(!bayraklar.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!bayraklar.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!bayraklar.testFlag(Qt::WindowMaximizeButtonHint));
}

void MalzemeHareketleriFormuTesti::bugun_data() {
    QTest::addColumn<int>("hane");
    QTest::addColumn<QString>("satırlar");
    QTest::newRow("2 decimals") << 2
                                << "Vida|4,00 Adet|0,50|2,00|Bank;"
                                   "Kontrplak|2,50 Kilogram|10,00|25,00|Masa;"
                                   "Tutkal|0,13 Kilogram|120,25|15,03|Masa;"
                                   "Vida|10,00 Adet|0,50|5,00|Sandalye";
    // 0,125 x 120,25 = 15,03125: the amount is kept to four decimals, 15,0312, before it
    // is shown.
    QTest::newRow("4 decimals") << 4
                                << "Vida|4,0000 Adet|0,5000|2,0000|Bank;"
                                   "Kontrplak|2,5000 Kilogram|10,0000|25,0000|Masa;"
                                   "Tutkal|0,1250 Kilogram|120,2500|15,0312|Masa;"
                                   "Vida|10,0000 Adet|0,5000|5,0000|Sandalye";
}

// The window opens on today: its rows in the order of the products, the caption naming the
// day, the frame and the print button enabled; Esc closes it.
void MalzemeHareketleriFormuTesti::bugun() {
    QFETCH(int, hane);
    QFETCH(QString, satırlar);
    OndalıkBasamakSayısı = hane;
    MalzemeHareketleriFormu form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(ListeMetni(*form.MalzemeHareketleriListesi), satırlar);
    QCOMPARE(form.Çerçeve->title(), QStringLiteral("(17.12.2025) Tarihli Malzeme Hareketleri"));
    QCOMPARE(form.ÇerçeveBaşlığı(), form.Çerçeve->title());
    QVERIFY(form.Çerçeve->isEnabled());
    QVERIFY(form.YazdırButonu->isEnabled());
    QCOMPARE(EklenenSatır, -1);
    QCOMPARE(DeyimTutamacı, SQLHSTMT(SQL_NULL_HSTMT));
    // The last row's figures stay where the rows were computed.
    QCOMPARE(OkunanMiktar, 10.0);
    QCOMPARE(OkunanFiyat, Para::HamDeğerden(5000));
    QCOMPARE(SatırTutarı, Para::HamDeğerden(50000));
    // A reload does not clear the day's literal.
    QCOMPARE(TarihSorgusu, QStringLiteral("#12/17/2025#"));
    QCOMPARE(mesajlar_->sayı(), 0);

    form.activateWindow();
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Rejected));
}

// Another day chosen in the date window: its rows in Turkish order of the products, the caption
// naming the day; then back to today by the date window again.
void MalzemeHareketleriFormuTesti::baskaGun() {
    MalzemeHareketleriFormu form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    GünSeç(form, QDate(2004, 3, 5));
    QCOMPARE(SeçilenTarih, QDate(2004, 3, 5));
    QCOMPARE(TarihSorgusu, QStringLiteral("#3/5/2004#"));
    QCOMPARE(form.Çerçeve->title(), Başlık(QDate(2004, 3, 5)));
    QCOMPARE(ListeMetni(*form.MalzemeHareketleriListesi),
             QStringLiteral("Cam|1,50 Metrekare|200,00|300,00|Cam Dolap;"
                            "Ray|2,00 Çift|35,00|70,00|Çekmece;"
                            "Menteşe|1.250,00 Adet|1,50|1.875,00|Dolap"));
    QVERIFY(form.YazdırButonu->isEnabled());

    GünSeç(form, QDate(2025, 12, 18));
    QCOMPARE(ListeMetni(*form.MalzemeHareketleriListesi),
             QStringLiteral("Kulp|3,00 Adet|7,00|21,00|Dolap"));
    QCOMPARE(form.Çerçeve->title(), Başlık(QDate(2025, 12, 18)));
    QCOMPARE(mesajlar_->sayı(), 0);
}

// A day without movements: an empty list, the frame and the print button disabled, the caption
// still naming the day; and a day with rows enables them again.
void MalzemeHareketleriFormuTesti::bosGun() {
    MalzemeHareketleriFormu form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    GünSeç(form, QDate(2025, 12, 16));
    QCOMPARE(form.MalzemeHareketleriListesi->SatırSayısı(), 0);
    QCOMPARE(form.Çerçeve->title(), Başlık(QDate(2025, 12, 16)));
    QVERIFY(!form.Çerçeve->isEnabled());
    QVERIFY(!form.YazdırButonu->isEnabled());
    QVERIFY(form.TarihDeğiştirButonu->isEnabled());
    QVERIFY(form.KapatButonu->isEnabled());
    GünSeç(form, Bugün);
    QCOMPARE(form.MalzemeHareketleriListesi->SatırSayısı(), 4);
    QVERIFY(form.Çerçeve->isEnabled());
    QVERIFY(form.YazdırButonu->isEnabled());
    QCOMPARE(mesajlar_->sayı(), 0);
}

void MalzemeHareketleriFormuTesti::yenidenOkumaYok_data() {
    QTest::addColumn<QDate>("yazılan");
    QTest::addColumn<int>("tuş");
    QTest::newRow("same day, Tamam") << Bugün << int(Qt::Key_Return);
    QTest::newRow("same day, Esc") << Bugün << int(Qt::Key_Escape);
    QTest::newRow("another day, Esc") << QDate(2004, 3, 5) << int(Qt::Key_Escape);
}

// The same day again, or cancelling, leaves the list as it was: a row added to the day
// meanwhile does not appear, the chosen day stays and no reload is due.
void MalzemeHareketleriFormuTesti::yenidenOkumaYok() {
    QFETCH(QDate, yazılan);
    QFETCH(int, tuş);
    MalzemeHareketleriFormu form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QString önce = ListeMetni(*form.MalzemeHareketleriListesi);
    Doğrudan(Hareket("2025-12-17|Bahçe|Bank|Boya|1 Litre|80"));
    GünSeç(form, yazılan, Qt::Key(tuş));
    QCOMPARE(ListeMetni(*form.MalzemeHareketleriListesi), önce);
    QCOMPARE(SeçilenTarih, Bugün);
    QVERIFY(TarihSorgusu.isEmpty());
    QCOMPARE(form.Çerçeve->title(), Başlık(Bugün));
    // Without a reload due, the window's activation reads nothing either.
    form.Form_Activate();
    QCOMPARE(ListeMetni(*form.MalzemeHareketleriListesi), önce);
}

void MalzemeHareketleriFormuTesti::okunamayanMiktar_data() {
    QTest::addColumn<QString>("miktar");
    QTest::newRow("no space") << "5";
    QTest::newRow("no number") << "Beş Kilogram";
    QTest::newRow("space first") << " Kilogram";
    QTest::newRow("empty") << "";
}

// A stored quantity with no number before its first space goes to the general error reporter,
// which shows it and ends the program; the statement is released on the way out.
void MalzemeHareketleriFormuTesti::okunamayanMiktar() {
    QFETCH(QString, miktar);
    Doğrudan(Hareket("2025-12-17|Bahçe|Bank|Boya|" + miktar + "|80"));
    MalzemeHareketleriFormu form;
    QVERIFY_THROWS_EXCEPTION(Ortam::ProgramSonlandı, form.Form_Activate());
    QCOMPARE(mesajlar_->sayı(), 1);
    QCOMPARE(mesajlar_->son().simge, MesajSimgesi::Kritik);
    QVERIFY2(mesajlar_->son().metin.contains(Dizgi(40) + QStringLiteral(" 13")),
             qPrintable(mesajlar_->son().metin));
    QCOMPARE(DeyimTutamacı, SQLHSTMT(SQL_NULL_HSTMT));
}

// The statement cannot run: its error is shown, the list is empty, the frame and the print
// button are disabled, the caption names the day.
void MalzemeHareketleriFormuTesti::calismayanSorgu() {
    Doğrudan("ALTER TABLE UrunMalzemeTablosu RENAME TO Kayip");
    MalzemeHareketleriFormu form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Doğrudan("ALTER TABLE Kayip RENAME TO UrunMalzemeTablosu");
    QVERIFY(mesajlar_->sayı() >= 1);
    QCOMPARE(mesajlar_->son().başlık, QStringLiteral("ODBC Hatası"));
    QCOMPARE(form.MalzemeHareketleriListesi->SatırSayısı(), 0);
    QVERIFY(!form.Çerçeve->isEnabled());
    QVERIFY(!form.YazdırButonu->isEnabled());
    QCOMPARE(form.Çerçeve->title(), Başlık(Bugün));
    QCOMPARE(DeyimTutamacı, SQLHSTMT(SQL_NULL_HSTMT));
}

// The day's rows cannot all be read (a page of the file goes bad after the first rows): the
// failure is reported and the list is left empty, never showing the rows read until then as
// the day's movements.
void MalzemeHareketleriFormuTesti::yaridaKalanOkuma() {
    const YeniVeritabanınaGeç sonra(kök_.filePath("sonra"));
    VeritabanıBağlantısınıKapat();
    QVERIFY(YeniVeritabanınaBağlan(kök_.filePath("bozulan")));
    Doğrudan("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 6000) "
             "INSERT INTO UrunMalzemeTablosu SELECT '2025-12-17', 'Grup', "
             "printf('Ürün %05d', i), printf('Malzeme %05d %.100c', i, 'x'), '1 Adet', 2 FROM n");
    if (!YarıdaBozulanOkuma(Sorgular::GünlükHareketler(Bugün)))
        QSKIP("no damaged page made the scan fail half-way");
    mesajlar_->temizle();

    MalzemeHareketleriFormu form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(mesajlar_->sayı() >= 1);
    QCOMPARE(mesajlar_->son().başlık, QStringLiteral("ODBC Hatası"));
    QCOMPARE(form.MalzemeHareketleriListesi->SatırSayısı(), 0);
    QVERIFY(!form.Çerçeve->isEnabled());
    QVERIFY(!form.YazdırButonu->isEnabled());
    QCOMPARE(DeyimTutamacı, SQLHSTMT(SQL_NULL_HSTMT));
}

QTEST_MAIN(MalzemeHareketleriFormuTesti)
#include "test_malzeme_hareketleri_formu.moc"
