// The product tree and the material list filled from a real database, and the progress they
// report.
#include "katalog_yukleyicileri.h"

#include "ad_listesi_modeli.h"
#include "degisken_modulu.h"
#include "test_mesajlar.h"
#include "veri_ortami.h"
#include "yukleme_ilerlemesi.h"

#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include "urun_agaci_modeli.h"

using namespace DeğişkenModülü;
using namespace VeriOrtamı;

namespace {

// The tree as text: "GRUP: ürün, ürün | GRUP: ürün".
QString AğaçMetni(const QTreeWidget& ağaç) {
    QStringList gruplar;
    for (int i = 0; i < ağaç.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* grup = ağaç.topLevelItem(i);
        QStringList ürünler;
        for (int j = 0; j < grup->childCount(); ++j)
            ürünler << grup->child(j)->text(0);
        gruplar << grup->text(0) + ": " + ürünler.join(", ");
    }
    return gruplar.join(" | ");
}

// The light model in the same form: "GROUP: product, product | GROUP: ...".
QString ModelMetni(const ÜrünAğacıModeli& model) {
    QTreeWidget ağaç;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex grup = model.index(i, 0);
        auto* düğüm = new QTreeWidgetItem(&ağaç, {model.Metin(grup)});
        for (int j = 0; j < model.rowCount(grup); ++j)
            new QTreeWidgetItem(düğüm, {model.Metin(model.index(j, 0, grup))});
    }
    return AğaçMetni(ağaç);
}

void ÜrünleriEkle(const QStringList& çiftler) { // "GRUP/Ürün"
    QString sql;
    for (const QString& çift : çiftler) {
        const QStringList p = çift.split(u'/');
        sql += "INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES (" + SqliteMetni(p[0]) + ", " +
               SqliteMetni(p[1]) + ");";
    }
    Doğrudan(sql);
}

// Records what a loader reports, as the progress window would show it.
class Kayıtİlerlemesi final : public Yüklemeİlerlemesi {
public:
    void ToplamıAyarla(int toplam) override { enÇok = toplam; }
    void Ayarla(int değer) override { this->değer = değer; }
    void Bitti() override { bitti = true; }

    int enÇok = -1;
    int değer = 0;
    bool bitti = false;
};

} // namespace

class TestKatalogYukleyicileri : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void urunAgaci_data();
    void urunAgaci();
    void bosAgac();
    void ikinciYukleme();
    void tamKatalog();
    void okunamayanAgac();
    void malzemeListesi_data();
    void malzemeListesi();

private:
    QTemporaryDir kök_;
    Kayıtİlerlemesi çubuk_;
};

void TestKatalogYukleyicileri::initTestCase() {
    QVERIFY(kök_.isValid());
    SonlandırmayıYakala();
    TestVeritabanı::OdbcOrtamınıKur(kök_.filePath("odbc"));
    TestMesajları mesajlar;
    QVERIFY2(YeniVeritabanınaBağlan(kök_.filePath("program")) && mesajlar.sayı() == 0,
             qPrintable(mesajlar.son().metin));
}

void TestKatalogYukleyicileri::init() {
    Doğrudan("DELETE FROM MalzemeTablosu; DELETE FROM UrunTablosu;");
    çubuk_ = Kayıtİlerlemesi();
    İlerlemeAyarla(&çubuk_);
}

void TestKatalogYukleyicileri::cleanupTestCase() {
    İlerlemeAyarla(nullptr);
    VeritabanıBağlantısınıKapat();
}

void TestKatalogYukleyicileri::urunAgaci_data() {
    QTest::addColumn<QStringList>("ürünler");
    QTest::addColumn<QString>("ağaç");
    QTest::newRow("bir grup") << QStringList{"MASA/Yemek", "MASA/Çalışma"}
                              << "MASA: Çalışma, Yemek";
    QTest::newRow("gruplar sırayla")
        << QStringList{"SANDALYE/Bar", "MASA/Yemek", "DOLAP/Gardırop", "MASA/Sehpa", "DOLAP/Ayna"}
        << "DOLAP: Ayna, Gardırop | MASA: Sehpa, Yemek | SANDALYE: Bar";
    QTest::newRow("yalnız büyük-küçük harfle ayrılan gruplar")
        << QStringList{"Masa/b", "MASA/a", "masa/c", "MASA/d"} << "masa: c | Masa: b | MASA: a, d";
    QTest::newRow("Türkçe sıra") << QStringList{"ÇEKMECE/x", "CAM/y", "İSKELE/z", "IŞIK/w"}
                                 << "CAM: y | ÇEKMECE: x | IŞIK: w | İSKELE: z";
    QTest::newRow("tırnaklı") << QStringList{"A'B/Ali'nin Masası"} << "A'B: Ali'nin Masası";
}

// One root per group in the order of the rows, key and text the group name, products below
// it; the first group selected, none expanded; the bar at the number of rows.
void TestKatalogYukleyicileri::urunAgaci() {
    QFETCH(QStringList, ürünler);
    QFETCH(QString, ağaç);
    ÜrünleriEkle(ürünler);
    QTreeWidget tree;
    TestMesajları mesajlar;
    ÜrünListesiYükle(&tree);
    QCOMPARE(AğaçMetni(tree), ağaç);
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* grup = tree.topLevelItem(i);
        QCOMPARE(grup->data(0, Qt::UserRole).toString(), grup->text(0));
        QVERIFY(!grup->isExpanded());
        QVERIFY(!grup->child(0)->data(0, Qt::UserRole).isValid());
    }
    QCOMPARE(tree.currentItem(), tree.topLevelItem(0));
    QCOMPARE(int(Sayaç), int(ürünler.size()));
    QCOMPARE(çubuk_.enÇok, int(ürünler.size()));
    QCOMPARE(çubuk_.değer, int(ürünler.size()));

    // The main window's light model holds the same tree, and its node positions run in the
    // order the tree shows them (each group followed by its products).
    ÜrünAğacıModeli model;
    ÜrünListesiYükle(&model);
    QCOMPARE(ModelMetni(model), ağaç);
    QCOMPARE(model.DüğümSayısı(), tree.topLevelItemCount() + int(ürünler.size()));
    int sıra = 0;
    for (QTreeWidgetItemIterator düğüm(&tree); *düğüm; ++düğüm, ++sıra) {
        const QModelIndex aynı = model.SıradakiDüğüm(sıra);
        QCOMPARE(model.Metin(aynı), (*düğüm)->text(0));
        QCOMPARE(model.GrupMu(aynı), (*düğüm)->parent() == nullptr);
        QCOMPARE(model.DüğümSırası(aynı), sıra);
    }
    QVERIFY(!model.SıradakiDüğüm(sıra).isValid());
    QVERIFY(!model.SıradakiDüğüm(-1).isValid());
    QCOMPARE(model.DüğümSırası({}), -1);
    QCOMPARE(SonDüğüm, nullptr);
    QCOMPARE(DeyimTutamacı, SQLHSTMT(SQL_NULL_HSTMT));
    QCOMPARE(mesajlar.sayı(), 0);
    QVERIFY(çubuk_.bitti);
}

void TestKatalogYukleyicileri::bosAgac() {
    QTreeWidget tree;
    ÜrünListesiYükle(&tree);
    QCOMPARE(tree.topLevelItemCount(), 0);
    QCOMPARE(çubuk_.enÇok, 1);
    QCOMPARE(çubuk_.değer, 0);
    QCOMPARE(int(Sayaç), 0);
}

// Loading again gives the same tree, and filling it emits no selection signals of its own.
void TestKatalogYukleyicileri::ikinciYukleme() {
    ÜrünleriEkle({"MASA/Yemek", "DOLAP/Ayna"});
    QTreeWidget tree;
    ÜrünListesiYükle(&tree);
    const QString ilk = AğaçMetni(tree);
    QSignalSpy seçim(&tree, &QTreeWidget::currentItemChanged);
    ÜrünListesiYükle(&tree);
    QCOMPARE(AğaçMetni(tree), ilk);
    QCOMPARE(tree.currentItem(), tree.topLevelItem(0));
    QCOMPARE(seçim.count(), 0);
    QVERIFY(!tree.signalsBlocked());
    QVERIFY(tree.updatesEnabled());
}

// The largest catalogue: every row arrives and the bar ends at the count.
void TestKatalogYukleyicileri::tamKatalog() {
    Doğrudan("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 32766) "
             "INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) "
             "SELECT printf('GRUP %03d', i % 300), printf('Ürün %05d', i) FROM n");
    QTreeWidget tree;
    ÜrünListesiYükle(&tree);
    QCOMPARE(tree.topLevelItemCount(), 300);
    int ürün = 0;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        ürün += tree.topLevelItem(i)->childCount();
    QCOMPARE(ürün, 32767);
    QCOMPARE(int(Sayaç), 32767);
    QCOMPARE(çubuk_.enÇok, 32767);
    QCOMPARE(çubuk_.değer, 32767);
}

// A list that cannot be read leaves the tree empty, is reported, and closes the progress window
// so that a modal one never waits for rows that will not come.
void TestKatalogYukleyicileri::okunamayanAgac() {
    ÜrünleriEkle({"MASA/Yemek"});
    QTreeWidget tree;
    ÜrünListesiYükle(&tree);
    Doğrudan("ALTER TABLE UrunTablosu RENAME TO UrunTablosuGecici;");
    çubuk_ = Kayıtİlerlemesi();
    TestMesajları mesajlar;
    ÜrünListesiYükle(&tree);
    Doğrudan("ALTER TABLE UrunTablosuGecici RENAME TO UrunTablosu;");
    QCOMPARE(tree.topLevelItemCount(), 0);
    QVERIFY(mesajlar.sayı() >= 1);
    QCOMPARE(mesajlar.son().başlık, QStringLiteral("ODBC Hatası"));
    QCOMPARE(çubuk_.enÇok, 1);
    QCOMPARE(DeyimTutamacı, SQLHSTMT(SQL_NULL_HSTMT));
    QVERIFY(çubuk_.bitti);

    // The light model the same way.
    ÜrünAğacıModeli model;
    ÜrünListesiYükle(&model);
    QCOMPARE(model.rowCount(), 1);
    Doğrudan("ALTER TABLE UrunTablosu RENAME TO UrunTablosuGecici;");
    çubuk_ = Kayıtİlerlemesi();
    ÜrünListesiYükle(&model);
    Doğrudan("ALTER TABLE UrunTablosuGecici RENAME TO UrunTablosu;");
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(DeyimTutamacı, SQLHSTMT(SQL_NULL_HSTMT));
    QVERIFY(çubuk_.bitti);
}

void TestKatalogYukleyicileri::malzemeListesi_data() {
    QTest::addColumn<QStringList>("adlar");
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<int>("enÇok");
    QTest::newRow("boş") << QStringList() << QStringList() << 1;
    QTest::newRow("sıralı") << QStringList{"Vida", "Çivi", "Ahşap", "Cam", "İp", "Ip"}
                            << QStringList{"Ahşap", "Cam", "Çivi", "Ip", "İp", "Vida"} << 6;
    // A value longer than a name can be is cut at 254 letters, never inside one.
    QTest::newRow("uzun") << QStringList{QString(300, u'a'), QString(200, u'ş') + "x"}
                          << QStringList{QString(254, u'a'), QString(200, u'ş') + "x"} << 2;
}

// Names in the order of the rows, the bar at their number, the progress window left loaded.
void TestKatalogYukleyicileri::malzemeListesi() {
    QFETCH(QStringList, adlar);
    QFETCH(QStringList, liste);
    QFETCH(int, enÇok);
    QString sql;
    for (const QString& ad : adlar)
        sql += "INSERT INTO MalzemeTablosu (MalzemeAdi, MalzemeFiyati) VALUES (" + SqliteMetni(ad) +
               ", 1);";
    Doğrudan(sql);
    AdListesiModeli model;
    model.Değiştir({"eski"});
    QSignalSpy sıfırlamalar(&model, &QAbstractItemModel::modelReset);
    MalzemeListesiYükle(&model);
    QStringList okunan;
    for (int i = 0; i < model.rowCount(); ++i)
        okunan << model.index(i).data().toString();
    QCOMPARE(okunan, liste);
    QCOMPARE(sıfırlamalar.size(), 1); // the whole list at once
    QCOMPARE(int(Sayaç), int(liste.size()));
    QCOMPARE(çubuk_.enÇok, enÇok);
    QCOMPARE(çubuk_.değer, int(liste.size()));
    QVERIFY(!çubuk_.bitti);
    QCOMPARE(DeyimTutamacı, SQLHSTMT(SQL_NULL_HSTMT));
}

QTEST_MAIN(TestKatalogYukleyicileri)
#include "test_katalog_yukleyicileri.moc"
