// Running statements and reading their columns through the real driver manager and our
// driver, on an encrypted database in a temporary folder.
#include "calisma_hatasi.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "odbc_modulu.h"
#include "sorgular.h"
#include "test_mesajlar.h"
#include "veri_ortami.h"

#include <QFile>
#include <QTest>

#include <clocale>
#include <memory>
#include <string>

using namespace DeğişkenModülü;
using namespace VeriOrtamı;

namespace {

// The result is kept in a local so that the statement is released on success and on failure alike
// before it is handed back. It suits statements whose rows nobody reads, since the release ends
// the result as well.
bool Çalıştır(const QString& deyim) {
    SorguMetni = deyim;
    const bool sonuç = SorguÇalıştır();
    DeyimiBırak();
    return sonuç;
}

// The first column of every row of `deyim`.
QStringList Sütun1(const QString& deyim) {
    // A refused statement and one without rows both give an empty list. Tests that expect an empty
    // list therefore also check that no message box was shown.
    QStringList satırlar;
    SorguMetni = deyim;
    if (SorguÇalıştır()) {
        while (SatırGetir())
            satırlar << SütunOku(1);
        DeyimiBırak();
    }
    return satırlar;
}

// Appends whole copies of `parça` and cuts the surplus: six letters asked for 254 become 43
// copies, 258 characters, cut back to 254. `parça` must not be empty, or the loop would not end.
// Sizes are in UTF-16 units.
QString Tekrarla(const QString& parça, int karakter) {
    QString s;
    while (s.size() < karakter)
        s += parça;
    s.truncate(karakter);
    return s;
}

} // namespace

// Qt Test runs the slots in the order declared here, and `init` before each test function and each
// of its data rows. The tests share one connection and the program-wide statement values, so a
// test that reads rows must release its statement, and one that replaces the connection belongs
// near the end.
class TestOdbcModulu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void hataGostermeden();
    void reddedilenDeyim();
    void kayitSayisi_data();
    void kayitSayisi();
    void kayitSayisiTasmasi();
    void sutunOku_data();
    void sutunOku();
    void tirnakliAdlar_data();
    void tirnakliAdlar();
    void deyimNesnesi();
    void deyimHerYoldaBirakilir();
    void iletiHerYereldeTam_data();
    void iletiHerYereldeTam(); // connects anew in each locale
    void bozulanOkuma(); // last: it leaves the connection closed

private:
    // Holds the driver settings and each database made below in a folder of its own, and is
    // removed with the test object.
    QTemporaryDir kök_;
};

void TestOdbcModulu::initTestCase() {
    QVERIFY(kök_.isValid());
    SonlandırmayıYakala();
    // Must come before the first connection, because the driver manager reads its settings when it
    // is first called.
    TestVeritabanı::OdbcOrtamınıKur(kök_.filePath("odbc"));
    TestMesajları mesajlar;
    QVERIFY2(YeniVeritabanınaBağlan(kök_.filePath("program")) && mesajlar.sayı() == 0,
             qPrintable(mesajlar.son().metin));
}

void TestOdbcModulu::init() {
    // Without this a count would include the rows left by the data row before it, and
    // `kayitSayisi` would miss its expected numbers.
    Doğrudan("DELETE FROM MalzemeTablosu; DELETE FROM UrunTablosu; "
             "DELETE FROM UrunMalzemeTablosu;");
}

void TestOdbcModulu::cleanupTestCase() {
    VeritabanıBağlantısınıKapat();
}

// A statement that matches nothing has run all the same; nothing is pending afterwards.
void TestOdbcModulu::hataGostermeden() {
    TestMesajları mesajlar;
    // ODBC may answer SQL_NO_DATA to a delete or update that touches no row. `SorguÇalıştır` has
    // to take that as success, not as an error to show.
    QVERIFY(Çalıştır(Sorgular::ÜrünSil(u"YOK", u"Yok")));
    QVERIFY(Çalıştır(Sorgular::MalzemeFiyatıDeğiştir(u"Yok", u"1,5")));
    // Called with no error waiting, it must stay silent and not put up an empty box.
    ODBCHatasınıGöster();
    QCOMPARE(mesajlar.sayı(), 0);
    QCOMPARE(DeyimTutamacı, SQLHSTMT(SQL_NULL_HSTMT));
}

// The store's own text in an "ODBC Hatası" box, the handle released, the next statement fine.
void TestOdbcModulu::reddedilenDeyim() {
    TestMesajları mesajlar;
    SorguMetni = "SELECT Ad FROM OlmayanTablo";
    QVERIFY(!SorguÇalıştır());
    // The test has released nothing itself, so the failed run must have done it. `Sütun1` relies
    // on this when it skips the release after a failure.
    QCOMPARE(DeyimTutamacı, SQLHSTMT(SQL_NULL_HSTMT));
    QVERIFY(mesajlar.sayı() >= 1);
    for (const Mesaj& m : mesajlar.mesajlar()) {
        QCOMPARE(m.başlık, QStringLiteral("ODBC Hatası"));
        QCOMPARE(m.simge, MesajSimgesi::Kritik);
        QVERIFY2(m.ortalanacak, qPrintable(m.metin));
    }
    QVERIFY2(mesajlar.mesajlar().first().metin.contains("OlmayanTablo"),
             qPrintable(mesajlar.mesajlar().first().metin));

    // Cleared so that the count at the end covers only the statements that follow the refused one.
    mesajlar.temizle();
    QVERIFY(Çalıştır(Sorgular::ÜrünEkle(u"MASA", u"Yemek Masası")));
    QCOMPARE(Sütun1(Sorgular::ÜrünVarMı(u"MASA", u"Yemek Masası")), QStringList{"MASA"});
    QCOMPARE(mesajlar.sayı(), 0);
}

void TestOdbcModulu::kayitSayisi_data() {
    QTest::addColumn<int>("ürünler");
    QTest::addColumn<QString>("deyim");
    QTest::addColumn<int>("beklenen");
    QTest::addColumn<bool>("hataKutusu");
    // An empty table counts as 1, and so does the failed count in the last row. The number alone
    // cannot tell them apart, so `hataKutusu` says whether a box is expected.
    QTest::newRow("boş tablo") << 0 << Sorgular::ÜrünSayısı() << 1 << false;
    QTest::newRow("bir") << 1 << Sorgular::ÜrünSayısı() << 1 << false;
    QTest::newRow("üç") << 3 << Sorgular::ÜrünSayısı() << 3 << false;
    // The largest value a signed 16-bit count can hold; `kayitSayisiTasmasi` tries one more.
    QTest::newRow("32767") << 32767 << Sorgular::ÜrünSayısı() << 32767 << false;
    QTest::newRow("başarısız sayım")
        << 3 << QString("SELECT Count(Ad) AS KayitSayisi FROM Yok") << 1 << true;
}

void TestOdbcModulu::kayitSayisi() {
    QFETCH(int, ürünler);
    QFETCH(QString, deyim);
    QFETCH(int, beklenen);
    QFETCH(bool, hataKutusu);
    // The first SELECT yields i = 1 whatever the limit, so for 0 products the closing `%1 > 0` is
    // what keeps that row out. Both places take the same number from the single `arg`.
    Doğrudan(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                     "INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) SELECT 'G', 'Ürün ' || i "
                     "FROM n WHERE %1 > 0")
                 .arg(ürünler));
    TestMesajları mesajlar;
    SorguMetni = deyim;
    QCOMPARE(int(KayıtSayısıAl()), beklenen);
    QCOMPARE(DeyimTutamacı, SQLHSTMT(SQL_NULL_HSTMT));
    QCOMPARE(mesajlar.sayı() > 0, hataKutusu);
}

// A count beyond 16 bits is a run-time overflow, and the statement is released all the same.
void TestOdbcModulu::kayitSayisiTasmasi() {
    Doğrudan("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32768) "
             "INSERT INTO MalzemeTablosu (MalzemeAdi, MalzemeFiyati) SELECT 'M' || i, 1 FROM n");
    SorguMetni = Sorgular::MalzemeSayısı();
    try {
        // Should no error be thrown, QFAIL leaves the test here and the handle check below is not
        // reached.
        KayıtSayısıAl();
        QFAIL("32768 satır taşma vermedi");
    } catch (const ÇalışmaHatası& hata) {
        QCOMPARE(hata.numara(), 6);
    }
    QCOMPARE(DeyimTutamacı, SQLHSTMT(SQL_NULL_HSTMT));
}

void TestOdbcModulu::sutunOku_data() {
    QTest::addColumn<QString>("saklanan"); // SQLite literal
    QTest::addColumn<QString>("beklenen");
    QTest::addColumn<int>("uzunluk");
    const QString türkçe254 = Tekrarla("şğİıÖç", 254);
    const QString türkçe300 = Tekrarla("ŞğİüÇö", 300);
    QTest::newRow("254 Türkçe harf") << SqliteMetni(türkçe254) << türkçe254 << 254;
    // The column is cut at 254 characters: the row above fits exactly, this one loses its last 46,
    // and `VeriUzunluğu` must report the cut length, not the stored one.
    QTest::newRow("300 Türkçe harf") << SqliteMetni(türkçe300) << türkçe300.left(254) << 254;
    QTest::newRow("1000 harf") << SqliteMetni(Tekrarla("ğ", 1000)) << Tekrarla("ğ", 254) << 254;
    // A letter outside the basic plane straddling the cut is dropped whole, never halved.
    const QString çiftli = QString(253, u'a') + QString::fromUtf8("😀") + QString(40, u'b');
    // The emoji takes two UTF-16 units, the 254th and 255th. A plain cut at 254 would keep only
    // its first half, so the text ends at 253.
    QTest::newRow("bölünmeyen çift") << SqliteMetni(çiftli) << QString(253, u'a') << 253;
    QTest::newRow("boş metin") << "''"
                               << "" << 0;
    // NULL and the empty text both read as an empty string; only the length, -1 against 0, tells
    // them apart.
    QTest::newRow("NULL") << "NULL"
                          << "" << -1;
}

void TestOdbcModulu::sutunOku() {
    QFETCH(QString, saklanan);
    QFETCH(QString, beklenen);
    QFETCH(int, uzunluk);
    // `saklanan` is already an SQLite literal and goes in as it stands. Quoting it again would
    // store the word NULL as text.
    Doğrudan("INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES ('G', " + saklanan + ")");
    SorguMetni = Sorgular::ÜrünAğacı();
    QVERIFY(SorguÇalıştır());
    QVERIFY(SatırGetir());
    // The values are checked through the program-wide buffer and length, before the next read can
    // replace them. Reading column 2 ahead of column 1 also shows that the order of reading is
    // free.
    SütunOku(2);
    QCOMPARE(VeriUzunluğu, uzunluk);
    QCOMPARE(VeriTamponu, beklenen);
    QCOMPARE(SütunOku(1), QStringLiteral("G"));
    QVERIFY(!SatırGetir());
    // `SatırGetir` returns false at the end of the rows and on an error alike; the result code
    // shows that this was the end.
    QCOMPARE(SonuçKodu, qint16(SQL_NO_DATA));
    DeyimiBırak();
}

// Names that carry quotes or SQL go in, are found, renamed and deleted, and change nothing else.
void TestOdbcModulu::tirnakliAdlar_data() {
    QTest::addColumn<QString>("ad");
    QTest::newRow("Ali'nin Masası") << "Ali'nin Masası";
    QTest::newRow("DROP TABLE") << "x'; DROP TABLE UrunTablosu; --";
    // Two quotes become six in the statement: each is doubled, and a pair encloses them.
    QTest::newRow("yalnız tırnaklar") << "''";
}

void TestOdbcModulu::tirnakliAdlar() {
    QFETCH(QString, ad);
    TestMesajları mesajlar;
    const QString grup = "GRUP'" + ad;
    const QString yeniAd = ad + " 2";
    // The same product name in another group is the control: a rename or delete that ignored the
    // group would change this row too.
    QVERIFY(Çalıştır(Sorgular::ÜrünEkle(u"BAŞKA", ad)));
    QVERIFY(Çalıştır(Sorgular::ÜrünEkle(grup, ad)));
    QCOMPARE(Sütun1(Sorgular::ÜrünVarMı(grup, ad)), QStringList{grup});
    QVERIFY(Çalıştır(Sorgular::ÜrünAdıDeğiştir(grup, ad, yeniAd)));
    QCOMPARE(Sütun1(Sorgular::ÜrünVarMı(grup, ad)), QStringList());
    QCOMPARE(Sütun1(Sorgular::ÜrünVarMı(grup, yeniAd)), QStringList{grup});
    QCOMPARE(Sütun1(Sorgular::ÜrünVarMı(u"BAŞKA", ad)), QStringList{"BAŞKA"});
    QVERIFY(Çalıştır(Sorgular::ÜrünSil(grup, yeniAd)));
    QCOMPARE(Sütun1(Sorgular::ÜrünAğacı()), QStringList{"BAŞKA"});
    // Asks SQLite's own schema, so a table dropped by the text inside a name would show here.
    QCOMPARE(DoğrudanDeğer("SELECT count(*) FROM sqlite_master WHERE name = 'UrunTablosu'"),
             QStringLiteral("1"));
    QCOMPARE(mesajlar.sayı(), 0);
}

// The driver's Turkish message is shown whole whatever the locale the program runs in, also
// one whose character set is plain ASCII: no letter turned into another (ı into "1") or into a
// control character (ğ).
void TestOdbcModulu::iletiHerYereldeTam_data() {
    QTest::addColumn<QString>("yerel");
    QTest::newRow("C") << QStringLiteral("C");
    QTest::newRow("C.UTF-8") << QStringLiteral("C.UTF-8");
}

void TestOdbcModulu::iletiHerYereldeTam() {
    QFETCH(QString, yerel);
    // Copied into a string because the next `setlocale` call may overwrite the text behind the
    // returned pointer.
    const std::string önceki = std::setlocale(LC_ALL, nullptr);
    QVERIFY(std::setlocale(LC_ALL, yerel.toLatin1().constData()));
    // Closed first so that the new connection is made under the locale just set.
    VeritabanıBağlantısınıKapat();
    TestMesajları mesajlar;
    const bool bağlandı = YeniVeritabanınaBağlan(kök_.filePath(QStringLiteral("yerel-") + yerel));
    SorguMetni = QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Vida', 'bir')");
    const bool çalıştı = SorguÇalıştır();
    // Restored before the first check, since a failing QVERIFY returns at once and would leave the
    // locale changed for the tests that follow. That is why both results wait in locals.
    std::setlocale(LC_ALL, önceki.c_str());
    QVERIFY(bağlandı);
    QVERIFY(!çalıştı);
    QVERIFY(mesajlar.sayı() >= 1);
    const QString m = mesajlar.mesajlar().first().metin;
    QVERIFY2(m.contains(QStringLiteral("\"MalzemeFiyati\" sütunu sayı tutar; 'bir' bir sayı değil")),
             qPrintable(m));
    // These are the traces of letters cut to their low byte: ı is U+0131 and would become 0x31,
    // the digit 1, and ğ is U+011F and would become 0x1F.
    QVERIFY2(!m.contains(QStringLiteral("say1")) && !m.contains(QChar(0x1F)), qPrintable(m));
}


// A scan whose pages are damaged while it runs is reported, never taken for the whole list.
void TestOdbcModulu::bozulanOkuma() {
    VeritabanıBağlantısınıKapat();
    TestMesajları mesajlar;
    QVERIFY2(YeniVeritabanınaBağlan(kök_.filePath("bozulan")), qPrintable(mesajlar.son().metin));
    // Each name has 95 characters, 15 from the number part and 80 from the hex of 40 random bytes.
    // The names alone come to 1.9 million characters, enough for much of the table to be still
    // unread after the first row.
    Doğrudan("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
             "INSERT INTO MalzemeTablosu (MalzemeAdi, MalzemeFiyati) "
             "SELECT printf('Malzeme %06d ', i) || hex(randomblob(40)), i FROM n");
    SorguMetni = "SELECT MalzemeAdi, MalzemeFiyati FROM MalzemeTablosu";
    QVERIFY(SorguÇalıştır());
    QVERIFY(SatırGetir());
    {
        QFile dosya(Veritabanı());
        QVERIFY(dosya.open(QIODevice::ReadWrite));
        const qint64 boyut = dosya.size();
        // Overwrites the middle half of the file, from one quarter to three quarters, so its
        // beginning stays intact. Leaving the block closes the file, which writes out what is
        // buffered before the scan goes on.
        QVERIFY(dosya.seek(boyut / 4));
        dosya.write(QByteArray(int(boyut / 2), '\x5a'));
    }
    // Starts at 1 for the row fetched before the damage.
    int satır = 1;
    while (SatırGetir())
        ++satır;
    // Saved now, because releasing the statement and closing the connection may change the
    // program-wide code.
    const qint16 son = SonuçKodu;
    DeyimiBırak();
    VeritabanıBağlantısınıKapat();

    if (son == SQL_NO_DATA && satır == 20000)
        QSKIP("the driver read the whole result before the damage; nothing to report");
    // SQL_NO_DATA would mean a normal end, and a shortened list would then pass for the full one.
    QVERIFY2(son != SQL_NO_DATA, qPrintable(QString("%1 satır okundu").arg(satır)));
    QVERIFY(satır < 20000);
    QVERIFY(mesajlar.sayı() >= 1);
    QCOMPARE(mesajlar.son().başlık, QStringLiteral("ODBC Hatası"));
}

// The scoped statement: runs its text, reads rows and columns, fills the program-wide values
// and releases the handle at the end of its scope.
void TestOdbcModulu::deyimNesnesi() {
    TestMesajları mesajlar;
    QVERIFY(Çalıştır(Sorgular::ÜrünEkle(u"MASA", u"Yemek Masası")));
    QVERIFY(Çalıştır(Sorgular::ÜrünEkle(u"MASA", u"Çay Masası")));
    const QString metin = Sorgular::ÜrünAğacı();
    {
        Deyim deyim(metin);
        QVERIFY(deyim.Çalıştı());
        QCOMPARE(SorguMetni, metin);
        QVERIFY(DeyimTutamacı != SQL_NULL_HSTMT);
        QStringList adlar;
        while (deyim.SatırGetir()) {
            QCOMPARE(deyim.Sütun(1), QStringLiteral("MASA"));
            adlar << deyim.Sütun(2);
            QCOMPARE(VeriTamponu, adlar.last());
            QCOMPARE(VeriUzunluğu, qint32(adlar.last().size()));
        }
        QCOMPARE(SonuçKodu, qint16(SQL_NO_DATA));
        // Sorted by character code, so that the check does not rest on how the database orders
        // Turkish letters: Y comes before Ç.
        adlar.sort();
        QCOMPARE(adlar, QStringList({"Yemek Masası", "Çay Masası"}));
        QVERIFY(!deyim.SatırGetir());
    }
    // No release was called in the block, so the end of `deyim` must have done it.
    QCOMPARE(DeyimTutamacı, SQLHSTMT(SQL_NULL_HSTMT));
    QCOMPARE(mesajlar.sayı(), 0);

    // A statement the store refuses: shown, nothing to read, nothing left open.
    {
        Deyim deyim(QStringLiteral("SELECT Ad FROM OlmayanTablo"));
        QVERIFY(!deyim.Çalıştı());
        QVERIFY(!deyim.SatırGetir());
        QVERIFY(deyim.Sütun(1).isEmpty());
        // Checked inside the scope: a refused statement holds no handle even while its object
        // lives.
        QCOMPARE(DeyimTutamacı, SQLHSTMT(SQL_NULL_HSTMT));
    }
    QVERIFY(mesajlar.sayı() >= 1);
    QCOMPARE(mesajlar.son().başlık, QStringLiteral("ODBC Hatası"));
}

// Released when its scope is left by an error; a newer statement ends an older one, whose end
// then leaves the newer one alone.
void TestOdbcModulu::deyimHerYoldaBirakilir() {
    TestMesajları mesajlar;
    QVERIFY(Çalıştır(Sorgular::ÜrünEkle(u"MASA", u"Yemek Masası")));
    try {
        Deyim deyim(Sorgular::ÜrünAğacı());
        // A row has been fetched, so the statement is open when the error is thrown.
        QVERIFY(deyim.SatırGetir());
        throw ÇalışmaHatası::TürUyuşmazlığı();
    } catch (const ÇalışmaHatası&) {
    }
    QCOMPARE(DeyimTutamacı, SQLHSTMT(SQL_NULL_HSTMT));

    {
        // Held by pointer so that it can be ended before `yeni`; plain locals would be destroyed
        // in the opposite order.
        auto eski = std::make_unique<Deyim>(Sorgular::ÜrünAğacı());
        QVERIFY(eski->Çalıştı());
        Deyim yeni(Sorgular::ÜrünAğacı());
        QVERIFY(yeni.Çalıştı());
        // The table has one row. If the older object fetched through the newer one's handle, it
        // would use up that row and the fetch by `yeni` below would fail.
        QVERIFY(!eski->SatırGetir());
        eski.reset();
        QVERIFY(DeyimTutamacı != SQL_NULL_HSTMT);
        QVERIFY(yeni.SatırGetir());
        QCOMPARE(yeni.Sütun(2), QStringLiteral("Yemek Masası"));
    }
    QCOMPARE(DeyimTutamacı, SQLHSTMT(SQL_NULL_HSTMT));
    QCOMPARE(mesajlar.sayı(), 0);
}

QTEST_MAIN(TestOdbcModulu)
#include "test_odbc_modulu.moc"
