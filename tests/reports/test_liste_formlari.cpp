// The material list and the product list, opened as the main window opens them (through the
// window opener and the loading-progress window) on a real encrypted database: their columns,
// their rows and grouping, the progress bar following the rows, an empty catalogue, and a
// catalogue that cannot be read or cannot be read whole.
#include "malzeme_listesi_formu.h"
#include "urun_listesi_formu.h"

#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "pencere_acici.h"
#include "rapor_ortami.h"
#include "rapor_pencereleri.h"
#include "sorgular.h"
#include "test_mesajlar.h"
#include "yukleme_goster_formu.h"

#include <QGroupBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace DeğişkenModülü;
using namespace VeriOrtamı;
using namespace RaporOrtamı;

namespace {

constexpr quint8 MalzemeKodu = 4;
constexpr quint8 ÜrünKodu = 5;

QString PencereAdı(quint8 kod) {
    return kod == MalzemeKodu ? QStringLiteral("MalzemeListesiFormu")
                              : QStringLiteral("ÜrünListesiFormu");
}

// The table the window `kod` reads.
QString Tablo(quint8 kod) {
    return kod == MalzemeKodu ? QStringLiteral("MalzemeTablosu") : QStringLiteral("UrunTablosu");
}

// `sayı` rows for the window `kod`: materials priced by their number, or products in groups of
// ten.
QString Satırlar(quint8 kod, int sayı) {
    const QString n = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                     "FROM n WHERE i < %1) ")
                          .arg(sayı);
    return kod == MalzemeKodu
               ? n + QStringLiteral("INSERT INTO MalzemeTablosu SELECT printf('Malzeme %05d %.60c', "
                                    "i, 'x'), i FROM n")
               : n + QStringLiteral("INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) SELECT "
                                    "printf('Grup %04d', i / 10), printf('Ürün %05d %.60c', i, "
                                    "'x') FROM n");
}

// Opens window `kod` as the main window does; `incele` looks at the loaded window before it is
// shown; once it is shown a person presses Esc, which closes it.
void Aç(quint8 kod, const std::function<void(RaporPenceresi&)>& incele) {
    bool kapandı = false;
    const auto yapıldı = ModaldaYap(PencereAdı(kod), [&kapandı](QDialog& pencere) {
        QTest::keyClick(&pencere, Qt::Key_Escape);
        kapandı = !pencere.isVisible() && pencere.result() == QDialog::Rejected;
    });
    QVERIFY(PencereAçıcı::YüklemeyleAç(
        kod, [&incele](QDialog& pencere) { incele(static_cast<RaporPenceresi&>(pencere)); }));
    QVERIFY(*yapıldı);
    QVERIFY(kapandı);
    QVERIFY(!YüklemeGösterFormu::YüklüMü());
}

void ÜrünleriYaz(const QStringList& çiftler) { // "group/product"
    QString sql = QStringLiteral("DELETE FROM UrunTablosu;");
    for (const QString& çift : çiftler) {
        const QStringList p = çift.split(u'/');
        sql += QStringLiteral("INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES (%1, %2);")
                   .arg(SqliteMetni(p[0]), SqliteMetni(p[1]));
    }
    Doğrudan(sql);
}

} // namespace

class ListeFormlariTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void denetimler_data();
    void denetimler();
    void malzemeListesi_data();
    void malzemeListesi();
    void urunListesi_data();
    void urunListesi();
    void ilerleme_data();
    void ilerleme();
    void bosListe_data();
    void bosListe();
    void calismayanSorgu_data();
    void calismayanSorgu();
    void yaridaKalanOkuma_data();
    void yaridaKalanOkuma();

private:
    QTemporaryDir kök_;
    std::optional<TestMesajları> mesajlar_;
};

void ListeFormlariTesti::initTestCase() {
    VeritabanınıKur(kök_);
    RaporPencereleriniKaydet();
}

void ListeFormlariTesti::init() {
    Doğrudan("DELETE FROM MalzemeTablosu; DELETE FROM UrunTablosu;");
    OndalıkBasamakSayısı = 2;
    mesajlar_.emplace();
}

void ListeFormlariTesti::cleanup() {
    DeyimiBırak();
    mesajlar_.reset();
}

void ListeFormlariTesti::cleanupTestCase() {
    VeritabanıBağlantısınıKapat();
}

void ListeFormlariTesti::denetimler_data() {
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("başlık");
    QTest::addColumn<QString>("çerçeve");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QStringList>("sütunlar");
    QTest::addColumn<QList<double>>("bölenler");
    QTest::addColumn<QList<int>>("hizalar");
    QTest::newRow("material list")
        << int(MalzemeKodu) << Dizgi(1010) << Dizgi(610) << "MalzemeListesi"
        << QStringList{Dizgi(414), Dizgi(416)} << QList<double>{1.5, 3.8}
        << QList<int>{Qt::AlignLeft, Qt::AlignRight};
    QTest::newRow("product list")
        << int(ÜrünKodu) << Dizgi(1020) << Dizgi(300) << "ÜrünListesi"
        << QStringList{Dizgi(1030), Dizgi(414)} << QList<double>{2, 2.3}
        << QList<int>{Qt::AlignLeft, Qt::AlignLeft};
}

// Captions, columns (widths as fractions of the list's own width, alignments), the window
// kind; the list the printouts read is the one shown.
void ListeFormlariTesti::denetimler() {
    QFETCH(int, kod);
    QFETCH(QString, başlık);
    QFETCH(QString, çerçeve);
    QFETCH(QString, liste);
    QFETCH(QStringList, sütunlar);
    QFETCH(QList<double>, bölenler);
    QFETCH(QList<int>, hizalar);
    Doğrudan(Satırlar(quint8(kod), 3));
    Aç(quint8(kod), [&](RaporPenceresi& p) {
        QCOMPARE(p.windowTitle(), başlık);
        QCOMPARE(p.Çerçeve->title(), çerçeve);
        QCOMPARE(p.ÇerçeveBaşlığı(), QString(çerçeve).remove(u'&'));
        QCOMPARE(p.YazdırButonu->text(), Dizgi(335));
        QCOMPARE(p.KapatButonu->text(), Dizgi(510));
        auto* görünüm = p.findChild<RaporListesi*>(liste);
        QCOMPARE(görünüm, &p.Liste());
        QCOMPARE(görünüm->SütunSayısı(), int(sütunlar.size()));
        for (int s = 0; s < görünüm->SütunSayısı(); ++s) {
            QCOMPARE(görünüm->SütunBaşlığı(s), sütunlar[s]);
            QCOMPARE(int(görünüm->SütunHizası(s)), hizalar[s]);
            QCOMPARE(görünüm->columnWidth(s), qRound(görünüm->width() / bölenler[s]));
        }
        QCOMPARE(görünüm->SatırSayısı(), 3);
        QVERIFY(p.Çerçeve->isEnabled());
        QVERIFY(p.YazdırButonu->isEnabled());
        const Qt::WindowFlags bayraklar = p.windowFlags();
        QVERIFY(!bayraklar.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!bayraklar.testFlag(Qt::WindowMinimizeButtonHint));
    });
}

void ListeFormlariTesti::malzemeListesi_data() {
    QTest::addColumn<int>("hane");
    QTest::addColumn<QString>("satırlar");
    QTest::newRow("2 decimals") << 2 << "Cam|12,50;Çivi|1.234,50;Dübel|0,00;Vida|0,13";
    QTest::newRow("0 decimals") << 0 << "Cam|13;Çivi|1.235;Dübel|0;Vida|0";
}

// Names in Turkish order, prices stored with a decimal point shown in the regional form with
// the chosen decimals.
void ListeFormlariTesti::malzemeListesi() {
    QFETCH(int, hane);
    QFETCH(QString, satırlar);
    OndalıkBasamakSayısı = hane;
    Doğrudan("INSERT INTO MalzemeTablosu VALUES ('Vida', 0.125), ('Çivi', 1234.5), "
             "('Cam', 12.5), ('Dübel', 0)");
    Aç(MalzemeKodu, [&](RaporPenceresi& p) { QCOMPARE(ListeMetni(p.Liste()), satırlar); });
    QCOMPARE(mesajlar_->sayı(), 0);
}

void ListeFormlariTesti::urunListesi_data() {
    QTest::addColumn<QStringList>("ürünler");
    QTest::addColumn<QString>("satırlar");
    QTest::newRow("two groups") << QStringList{"B/B1", "A/A2", "A/A1"} << "A|A1;|A2;B|B1";
    // Groups that differ only in case are different groups (exact comparison).
    QTest::newRow("case") << QStringList{"Masa/b", "MASA/a", "masa/c", "MASA/d"}
                          << "masa|c;Masa|b;MASA|a;|d";
    QTest::newRow("Turkish order") << QStringList{"ÇEKMECE/x", "CAM/y", "CAM/Ütü", "CAM/Uç"}
                                   << "CAM|Uç;|Ütü;|y;ÇEKMECE|x";
}

// One row per product in order of group and name; a group's name on its first row only.
void ListeFormlariTesti::urunListesi() {
    QFETCH(QStringList, ürünler);
    QFETCH(QString, satırlar);
    ÜrünleriYaz(ürünler);
    Aç(ÜrünKodu, [&](RaporPenceresi& p) { QCOMPARE(ListeMetni(p.Liste()), satırlar); });
    QCOMPARE(mesajlar_->sayı(), 0);
}

void ListeFormlariTesti::ilerleme_data() {
    QTest::addColumn<int>("kod");
    QTest::newRow("material list") << int(MalzemeKodu);
    QTest::newRow("product list") << int(ÜrünKodu);
}

// The bar's maximum is the number of rows; it moves while they are read and ends at that
// number, which is also the number of rows shown.
void ListeFormlariTesti::ilerleme() {
    QFETCH(int, kod);
    constexpr int Sayı = 1500;
    Doğrudan(Satırlar(quint8(kod), Sayı));
    const QPointer<QProgressBar> çubuk = YüklemeGösterFormu::Örnek()->İlerlemeÇubuğu;
    QSignalSpy değerler(çubuk.data(), &QProgressBar::valueChanged);
    int enÇok = -1;
    Aç(quint8(kod), [&](RaporPenceresi& p) {
        QCOMPARE(p.Liste().SatırSayısı(), Sayı);
        if (çubuk)
            enÇok = çubuk->maximum();
    });
    QCOMPARE(enÇok, Sayı);
    QCOMPARE(int(Sayaç), Sayı);
    QCOMPARE(EklenenSatır, -1);
    QVERIFY2(değerler.size() >= 10, qPrintable(QString::number(değerler.size())));
    int önceki = 0;
    for (const QList<QVariant>& değer : std::as_const(değerler)) {
        QVERIFY(değer.at(0).toInt() > önceki);
        önceki = değer.at(0).toInt();
    }
    QCOMPARE(önceki, Sayı);
    QCOMPARE(mesajlar_->sayı(), 0);
}

void ListeFormlariTesti::bosListe_data() {
    ilerleme_data();
}

// An empty catalogue: the bar's maximum is 1, the progress window closes, the list is empty
// and its frame and the print button are disabled.
void ListeFormlariTesti::bosListe() {
    QFETCH(int, kod);
    const QPointer<QProgressBar> çubuk = YüklemeGösterFormu::Örnek()->İlerlemeÇubuğu;
    int enÇok = -1;
    Aç(quint8(kod), [&](RaporPenceresi& p) {
        QCOMPARE(p.Liste().SatırSayısı(), 0);
        QVERIFY(!p.Çerçeve->isEnabled());
        QVERIFY(!p.YazdırButonu->isEnabled());
        QVERIFY(p.KapatButonu->isEnabled());
        if (çubuk)
            enÇok = çubuk->maximum();
    });
    QCOMPARE(enÇok, 1);
    QCOMPARE(mesajlar_->sayı(), 0);
}

void ListeFormlariTesti::calismayanSorgu_data() {
    ilerleme_data();
}

// The table cannot be read: the errors are shown, the progress window closes, the list is
// empty and disabled.
void ListeFormlariTesti::calismayanSorgu() {
    QFETCH(int, kod);
    Doğrudan(Satırlar(quint8(kod), 5));
    Doğrudan("ALTER TABLE " + Tablo(quint8(kod)) + " RENAME TO Kayip");
    Aç(quint8(kod), [&](RaporPenceresi& p) {
        QCOMPARE(p.Liste().SatırSayısı(), 0);
        QVERIFY(!p.Çerçeve->isEnabled());
        QVERIFY(!p.YazdırButonu->isEnabled());
    });
    Doğrudan("ALTER TABLE Kayip RENAME TO " + Tablo(quint8(kod)));
    QVERIFY(mesajlar_->sayı() >= 1);
    QCOMPARE(mesajlar_->son().başlık, QStringLiteral("ODBC Hatası"));
    QCOMPARE(DeyimTutamacı, SQLHSTMT(SQL_NULL_HSTMT));
}

void ListeFormlariTesti::yaridaKalanOkuma_data() {
    ilerleme_data();
}

// The catalogue cannot be read whole (a page of the file goes bad after the first rows): the
// failure is reported, and the list is left empty rather than showing part of the catalogue
// as if it were all of it.
void ListeFormlariTesti::yaridaKalanOkuma() {
    QFETCH(int, kod);
    const YeniVeritabanınaGeç sonra(kök_.filePath(QStringLiteral("sonra%1").arg(kod)));
    VeritabanıBağlantısınıKapat();
    QVERIFY(YeniVeritabanınaBağlan(kök_.filePath(QStringLiteral("bozulan%1").arg(kod))));
    Doğrudan(Satırlar(quint8(kod), 6000));
    const QString sorgu =
        kod == MalzemeKodu ? Sorgular::MalzemeFiyatListesi() : Sorgular::ÜrünListesi();
    if (!YarıdaBozulanOkuma(sorgu))
        QSKIP("no damaged page made the scan fail half-way");
    mesajlar_->temizle();

    Aç(quint8(kod), [&](RaporPenceresi& p) {
        QCOMPARE(p.Liste().SatırSayısı(), 0);
        QVERIFY(!p.Çerçeve->isEnabled());
        QVERIFY(!p.YazdırButonu->isEnabled());
    });
    QVERIFY(mesajlar_->sayı() >= 1);
    QCOMPARE(mesajlar_->son().başlık, QStringLiteral("ODBC Hatası"));
    QCOMPARE(DeyimTutamacı, SQLHSTMT(SQL_NULL_HSTMT));
}

QTEST_MAIN(ListeFormlariTesti)
#include "test_liste_formlari.moc"
