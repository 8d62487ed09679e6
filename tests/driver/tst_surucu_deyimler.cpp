// The driver's SQL dialect through the driver manager: every statement form of the program,
// quoting, Turkish order, regional numbers, dates, errors and how values are read back.
#include "odbc_oturumu.h"
#include "test_veritabani.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Sends SQL text through the ODBC driver manager and compares rows, return codes and diagnostic
// records with expected values. Two sessions share one database file: one speaks ODBC 2, the other
// ODBC 3, so the tests can check the state codes and date types that differ between them. A test
// normally reseeds the three tables directly in SQLite, runs a statement through the driver, then
// reads the outcome through the driver or straight from the file. Open results must be released
// before the file is touched directly, so the seeding helper releases both sessions first.
// Functions ending in _data supply the rows for the test of the same name.
const QString kParola = QStringLiteral("Dolunaylar");

// A text value as the program writes it: single quotes, inner quotes doubled.
QString Tırnak(const QString& m) {
    // Ali'nin Masası becomes 'Ali''nin Masası', and an empty text becomes '' with nothing between
    // the quotes. The doubling works on the copy, so the caller's text stays as it was.
    QString s = m;
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

// Flattens a result to one text so that a whole table fits in one QCOMPARE: cells are joined by |
// and rows by a line break, with nothing after the last. A NULL cell and an empty one look the
// same here, so a test that cares about NULL has to look at the cell itself.
QString Birleştir(const QList<QStringList>& satırlar) {
    QStringList s;
    for (const auto& satır : satırlar)
        s << satır.join(QLatin1Char('|'));
    return s.join(QLatin1Char('\n'));
}

} // namespace

// Qt Test calls the private slots in the order they are declared and runs each _data slot before
// its test. The tests share the file and both sessions but not their rows: each one seeds what it
// needs, so a test can be run alone or moved.
class SurucuDeyimTesti : public QObject {
    Q_OBJECT

private:
    // The directory is removed when this member is destroyed. By then cleanupTestCase has already
    // deleted the sessions that were connected to the file inside it.
    QTemporaryDir klasör_;
    QString dosya_;
    // Both pointers stay null until initTestCase fills them, so the deletes in cleanupTestCase are
    // valid even if set-up stopped at an earlier check.
    OdbcOturumu* oturum_ = nullptr;  // ODBC 2, as the program: SQLAllocEnv and SQLError
    OdbcOturumu* oturum3_ = nullptr; // ODBC 3: SQLGetDiagRec

    // Resets the three tables and then runs the given SQL, in SQLite's own dialect: dates are
    // written '2004-03-05' and prices 0.5, not #3/5/2004# and '0,5'. Calling it with {} just
    // leaves the tables empty. It also cleans up after a failed test, because a failing QCOMPARE
    // returns at once and may skip that test's own Bırak.
    void Tohumla(const QString& sql) {
        oturum_->Bırak(); // an open result would hold its read lock
        oturum3_->Bırak();
        // The deletes and the seed go down in one string, with the seed last, so its rows are what
        // remains.
        TestVeritabanı::DoğrudanÇalıştır(dosya_, kParola,
                                         QStringLiteral("DELETE FROM MalzemeTablosu;"
                                                        "DELETE FROM UrunTablosu;"
                                                        "DELETE FROM UrunMalzemeTablosu;") +
                                             sql);
    }
    // Reads a value without the driver, so a mistake the driver made both in writing and in
    // reading would still show. It hands back one value; checks of several columns therefore join
    // them with || in the SQL. A NULL in such a chain makes the whole text NULL.
    QString Doğrudan(const QString& sql) {
        return TestVeritabanı::DoğrudanDeğer(dosya_, kParola, sql);
    }
    // Runs a statement that must succeed, with its records in the failure message.
    bool Başarılı(const QString& sql) {
        // The result is left open on oturum_, so the caller can go on to fetch or describe it.
        // SQL_SUCCESS_WITH_INFO counts as a failure here, since a statement that works should
        // leave no warning. The helper returns a bool because a QVERIFY inside it would end just
        // the helper, not the test.
        const SQLRETURN r = oturum_->Çalıştır(sql);
        if (r != SQL_SUCCESS) {
            qWarning().noquote() << sql << "->" << r << KayıtlarMetni(oturum_->DeyimKayıtları());
            return false;
        }
        return true;
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void sabitDeyimler_data();
    void sabitDeyimler();
    void gunlukHareketler();
    void deyimBicimleri_data();
    void deyimBicimleri();
    void turkceSiralama_data();
    void turkceSiralama();
    void gruplarBitisik();
    void sayisalMetinler_data();
    void sayisalMetinler();
    void sayiOlmayanMetin_data();
    void sayiOlmayanMetin();
    void tarihler_data();
    void tarihler();
    void eslesmeyenDegisiklik_data();
    void eslesmeyenDegisiklik();
    void hataliDeyimler_data();
    void hataliDeyimler();
    void sayilarinOkunusu_data();
    void sayilarinOkunusu();
    void bosDeger();
    void uzunDegerKesilir();
    void sayimTakmaAdi();
    void bilinmeyenDeyimOzniteligi();
    void sayimBosDegerler_data();
    void sayimBosDegerler();
    void satirSayisi();
    void sutunTurleri();
};

// Set-up goes from the outside in: the directory, the ODBC environment inside it, the data source,
// the file, and then the sessions. Both sessions use the same connection text, so a difference
// between their answers comes from the ODBC version they ask for.
void SurucuDeyimTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
    TestVeritabanı::VeriKaynağınıKaydet();
    dosya_ = klasör_.filePath(QStringLiteral("Orvenda.vtb"));
    TestVeritabanı::Oluştur(dosya_, kParola);
    // The flag selects the ODBC version: true gives the ODBC 2 session, false below gives the ODBC
    // 3 one.
    oturum_ = new OdbcOturumu(true);
    QCOMPARE(oturum_->Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    oturum3_ = new OdbcOturumu(false);
    QCOMPARE(oturum3_->Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
}

void SurucuDeyimTesti::cleanupTestCase() {
    // Deletes the sessions while the temporary directory still exists; the test object, and the
    // directory with it, goes later.
    delete oturum_;
    delete oturum3_;
    oturum_ = oturum3_ = nullptr;
}

// Statements 1 to 7, sent exactly as the program sends them.
void SurucuDeyimTesti::sabitDeyimler_data() {
    // The expected column holds the rows in the form Birleştir produces, cells split by | and rows
    // by line breaks.
    QTest::addColumn<QString>("deyim");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("1") << "SELECT Count(UrunAdi) AS KayitSayisi FROM UrunTablosu"
                       << "4";
    QTest::newRow("2") << "SELECT Count(MalzemeAdi) AS KayitSayisi FROM MalzemeTablosu"
                       << "3";
    // The order is Turkish: Ç comes right after C, so Çekmeceler stands before Masalar and Çay
    // Masası before Yemek Masası. Plain byte order would put Ç after every ASCII letter. Yemek
    // Masası appears under two groups, since a product name belongs to its group. Statements 3 and
    // 4 differ just in the written ASC and must give the same rows.
    const QString ağaç = QStringLiteral("Çekmeceler|Şifonyer\nMasalar|Ali'nin Masası\n"
                                        "Masalar|Çay Masası\nMasalar|Yemek Masası\n"
                                        "Sandalyeler|Yemek Masası");
    QTest::newRow("3") << "SELECT UrunGrubu, UrunAdi FROM UrunTablosu ORDER BY UrunGrubu ASC, "
                          "UrunAdi"
                       << ağaç;
    QTest::newRow("4") << "SELECT UrunGrubu, UrunAdi FROM UrunTablosu ORDER BY UrunGrubu ASC, "
                          "UrunAdi ASC"
                       << ağaç;
    // C, then Ç, then İ: three neighbours that byte order would not arrange this way, because both
    // Ç and İ lie outside ASCII.
    QTest::newRow("5") << "SELECT MalzemeAdi FROM MalzemeTablosu ORDER BY MalzemeAdi ASC"
                       << "Cıvata\nÇivi\nİplik";
    // The prices come back with a decimal point and no grouping, 1234.5 and not 1.234,50, although
    // the program writes them in the regional form.
    QTest::newRow("6") << "SELECT MalzemeAdi, MalzemeFiyati FROM MalzemeTablosu ORDER BY "
                          "MalzemeAdi ASC"
                       << "Cıvata|0.5\nÇivi|12.75\nİplik|1234.5";
    // Masalar is seeded three times and must appear once, with the sorting still Turkish after
    // DISTINCT.
    QTest::newRow("7") << "SELECT DISTINCT UrunGrubu FROM UrunTablosu ORDER BY UrunGrubu ASC"
                       << "Çekmeceler\nMasalar\nSandalyeler";
}

void SurucuDeyimTesti::sabitDeyimler() {
    QFETCH(QString, deyim);
    QFETCH(QString, beklenen);
    // The rows are seeded out of order, so a missing or wrong ORDER BY shows in the comparison.
    // The doubled quote in Ali''nin is SQL escaping; the stored name has one.
    Tohumla(QStringLiteral(
        "INSERT INTO MalzemeTablosu VALUES ('İplik', 1234.5), ('Cıvata', 0.5), ('Çivi', 12.75);"
        "INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES ('Masalar', 'Yemek Masası'),"
        " ('Sandalyeler', 'Yemek Masası'), ('Masalar', 'Ali''nin Masası'),"
        " ('Çekmeceler', 'Şifonyer'), ('Masalar', 'Çay Masası');"));
    const QString satırlar = Birleştir(oturum_->Sorgu(deyim));
    // Statement 1 counts five rows, so adjust: the fixture has five products.
    if (QTest::currentDataTag() == QLatin1String("1"))
        QCOMPARE(satırlar, QStringLiteral("5"));
    else
        QCOMPARE(satırlar, beklenen);
}

// Statement 10: the rows of exactly that day, ordered by product name.
void SurucuDeyimTesti::gunlukHareketler() {
    // The date literal is month first, so #3/5/2004# is 5 March. The rows of 4 and 6 March are
    // there to catch a comparison that is off by a day or too wide; their products, Ayna and Bar
    // Masası, would sort ahead of the expected ones.
    Tohumla(
        QStringLiteral("INSERT INTO UrunMalzemeTablosu VALUES"
                       " ('2004-03-05', 'Masalar', 'Yemek Masası', 'Vida', '12 Adet', 0.5),"
                       " ('2004-03-05', 'Masalar', 'Çay Masası', 'Tutkal', '0,5 Kilogram', 210),"
                       " ('2004-03-06', 'Masalar', 'Bar Masası', 'Vida', '4 Adet', 0.5),"
                       " ('2004-03-04', 'Masalar', 'Ayna', 'Cam', '1 Metrekare', 520);"));
    const QString deyim = QStringLiteral(
        "SELECT KullanilanMalzemeAdi, KullanilanMalzemeMiktari, KullanilanMalzemeFiyati, UrunAdi "
        "FROM UrunMalzemeTablosu WHERE KullanimTarihi = #3/5/2004# ORDER BY UrunAdi ASC");
    // The amount is a text column, so 0,5 Kilogram keeps its comma, while the price is numeric and
    // reads 0.5. Çay Masası comes first although it was seeded second.
    QCOMPARE(Birleştir(oturum_->Sorgu(deyim)),
             QStringLiteral("Tutkal|0,5 Kilogram|210|Çay Masası\nVida|12 Adet|0.5|Yemek Masası"));
}

// Statements 8 and 9, 11 to 33 with names that carry quotes: each value is stored and found
// unchanged, nothing else is touched, no table goes missing.
void SurucuDeyimTesti::deyimBicimleri_data() {
    // The bare name travels with each row because deyimBicimleri rebuilds the same group, product
    // and material from it when it seeds the tables.
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("deyim");
    QTest::addColumn<QString>("denetim");
    QTest::addColumn<QString>("beklenen");
    // If a quote ended the text too early, the rest of the second name would run as SQL and drop a
    // table. The table count that deyimBicimleri compares with 3 would then show it.
    const QStringList adlar = {QStringLiteral("Ali'nin Masası"),
                               QStringLiteral("x'; DROP TABLE UrunTablosu; --")};
    // One statement form and the way to check it. The texts are UTF-8 literals with placeholders,
    // filled in once per name by doldur below.
    struct Biçim {
        const char* no;
        const char* deyim;   // %G group, %U product, %M material (quoted); %2: another name
        const char* denetim; // direct SQLite query, same placeholders; empty: the rows read
        // Uses @G, @U and @M, the bare names, because a value that is read back has no quotes
        // around it and no doubled ones inside.
        const char* beklenen;
    };
    // Where a check is given, SQLite itself writes the numbers, and its || keeps the point of a
    // real: statement 20 expects 0.0 and -3.0, where the driver would hand the program 0 and -3.
    // Renames and deletes act on one table at a time, as in 21 and 22, so each check looks at the
    // table its statement names. The 25 forms with two names make 50 test rows.
    const Biçim biçimler[] = {
        {"8",
         "SELECT KullanilanMalzemeMiktari, KullanilanMalzemeAdi, KullanilanMalzemeFiyati FROM "
         "UrunMalzemeTablosu WHERE UrunGrubu = %G AND UrunAdi = %U ORDER BY KullanilanMalzemeAdi "
         "ASC",
         "", "2,5 Kilogram|@M|7.5"},
        {"9",
         "SELECT IscilikYuzdesi, KarYuzdesi, DigerMaliyetYuzdesi, VadeFarkiYuzdesi FROM "
         "UrunTablosu WHERE UrunGrubu = %G AND UrunAdi = %U",
         "", "10|20|30|40"},
        {"11", "SELECT UrunAdi, UrunGrubu FROM UrunTablosu WHERE UrunGrubu = %G AND UrunAdi = %U",
         "", "@U|@G"},
        {"12", "SELECT UrunGrubu FROM UrunTablosu WHERE UrunGrubu = %G AND UrunAdi = %U", "", "@G"},
        {"13", "SELECT MalzemeAdi FROM MalzemeTablosu WHERE MalzemeAdi = %M", "", "@M"},
        {"14", "SELECT MalzemeAdi, MalzemeFiyati FROM MalzemeTablosu WHERE MalzemeAdi = %M", "",
         "@M|7.5"},
        {"15", "SELECT MalzemeFiyati FROM MalzemeTablosu WHERE MalzemeAdi = %M", "", "7.5"},
        {"16", "INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES (%G, %U2)",
         "SELECT count(*) FROM UrunTablosu WHERE UrunGrubu = %G AND UrunAdi = %U2 AND "
         "IscilikYuzdesi IS NULL AND VadeFarkiYuzdesi IS NULL",
         "1"},
        {"17", "INSERT INTO MalzemeTablosu (MalzemeAdi, MalzemeFiyati) VALUES (%M2, '1.234,50')",
         "SELECT MalzemeFiyati FROM MalzemeTablosu WHERE MalzemeAdi = %M2", "1234.5"},
        {"18",
         "INSERT INTO UrunMalzemeTablosu (KullanimTarihi, UrunGrubu, UrunAdi, "
         "KullanilanMalzemeAdi, KullanilanMalzemeMiktari, KullanilanMalzemeFiyati) VALUES "
         "(#3/6/2004#, %G, %U, %M2, '3 Adet', '12,5')",
         "SELECT KullanimTarihi || '|' || KullanilanMalzemeMiktari || '|' || "
         "KullanilanMalzemeFiyati FROM UrunMalzemeTablosu WHERE UrunGrubu = %G AND UrunAdi = %U "
         "AND KullanilanMalzemeAdi = %M2",
         "2004-03-06|3 Adet|12.5"},
        {"19",
         "UPDATE UrunMalzemeTablosu SET KullanimTarihi = #3/7/2004#, UrunGrubu = %G, UrunAdi = "
         "%U, KullanilanMalzemeAdi = %M, KullanilanMalzemeMiktari = '4 Adet', "
         "KullanilanMalzemeFiyati = '8,25' WHERE UrunGrubu = %G AND UrunAdi = %U AND "
         "KullanilanMalzemeAdi = %M",
         "SELECT KullanimTarihi || '|' || KullanilanMalzemeMiktari || '|' || "
         "KullanilanMalzemeFiyati FROM UrunMalzemeTablosu WHERE KullanilanMalzemeAdi = %M",
         "2004-03-07|4 Adet|8.25"},
        {"20",
         "UPDATE UrunTablosu SET IscilikYuzdesi = '12,50', KarYuzdesi = '0,00', "
         "DigerMaliyetYuzdesi = '-3,00', VadeFarkiYuzdesi = '1.234,50' WHERE UrunGrubu = %G AND "
         "UrunAdi = %U",
         "SELECT IscilikYuzdesi || '|' || KarYuzdesi || '|' || DigerMaliyetYuzdesi || '|' || "
         "VadeFarkiYuzdesi FROM UrunTablosu WHERE UrunGrubu = %G",
         "12.5|0.0|-3.0|1234.5"},
        {"21", "UPDATE UrunTablosu SET UrunGrubu = %G2 WHERE UrunGrubu = %G",
         "SELECT count(*) FROM UrunTablosu WHERE UrunGrubu = %G2 AND UrunAdi = %U", "1"},
        {"22", "UPDATE UrunMalzemeTablosu SET UrunGrubu = %G2 WHERE UrunGrubu = %G",
         "SELECT count(*) FROM UrunMalzemeTablosu WHERE UrunGrubu = %G2", "1"},
        {"23", "UPDATE UrunTablosu SET UrunAdi = %U2 WHERE UrunAdi = %U AND UrunGrubu = %G",
         "SELECT count(*) FROM UrunTablosu WHERE UrunAdi = %U2 AND UrunGrubu = %G", "1"},
        {"24", "UPDATE UrunMalzemeTablosu SET UrunAdi = %U2 WHERE UrunAdi = %U AND UrunGrubu = %G",
         "SELECT count(*) FROM UrunMalzemeTablosu WHERE UrunAdi = %U2", "1"},
        {"25", "UPDATE MalzemeTablosu SET MalzemeFiyati = '9,75' WHERE MalzemeAdi = %M",
         "SELECT MalzemeFiyati FROM MalzemeTablosu WHERE MalzemeAdi = %M", "9.75"},
        {"26",
         "UPDATE UrunMalzemeTablosu SET KullanilanMalzemeFiyati = '9,75' WHERE "
         "KullanilanMalzemeAdi = %M",
         "SELECT KullanilanMalzemeFiyati FROM UrunMalzemeTablosu WHERE KullanilanMalzemeAdi = %M",
         "9.75"},
        {"27", "DELETE FROM UrunTablosu WHERE UrunGrubu = %G",
         "SELECT count(*) FROM UrunTablosu WHERE UrunGrubu = %G", "0"},
        {"28", "DELETE FROM UrunMalzemeTablosu WHERE UrunGrubu = %G",
         "SELECT count(*) FROM UrunMalzemeTablosu WHERE UrunGrubu = %G", "0"},
        {"29", "DELETE FROM UrunTablosu WHERE UrunGrubu = %G AND UrunAdi = %U",
         "SELECT count(*) FROM UrunTablosu WHERE UrunAdi = %U", "0"},
        {"30", "DELETE FROM UrunMalzemeTablosu WHERE UrunGrubu = %G AND UrunAdi = %U",
         "SELECT count(*) FROM UrunMalzemeTablosu WHERE UrunAdi = %U", "0"},
        {"31",
         "DELETE FROM UrunMalzemeTablosu WHERE UrunGrubu = %G AND UrunAdi = %U AND "
         "KullanilanMalzemeAdi = %M",
         "SELECT count(*) FROM UrunMalzemeTablosu WHERE KullanilanMalzemeAdi = %M", "0"},
        {"32", "DELETE FROM MalzemeTablosu WHERE MalzemeAdi = %M",
         "SELECT count(*) FROM MalzemeTablosu WHERE MalzemeAdi = %M", "0"},
        {"33", "DELETE FROM UrunMalzemeTablosu WHERE KullanilanMalzemeAdi = %M",
         "SELECT count(*) FROM UrunMalzemeTablosu WHERE KullanilanMalzemeAdi = %M", "0"},
    };
    for (int a = 0; a < adlar.size(); ++a) {
        const QString u = adlar[a];
        // Group and material are built from the product name, for example Grup Ali'nin Masası and
        // Malzeme Ali'nin Masası, so the quote occurs in all three. deyimBicimleri uses the same
        // two prefixes for its seed; change them in both places or the statements will find no
        // rows.
        const QString g = QStringLiteral("Grup ") + u;
        const QString m = QStringLiteral("Malzeme ") + u;
        // Takes its text by value, so the table above stays untouched and can be filled again for
        // the next name.
        auto doldur = [&](QString s) {
            // The numbered placeholders must go first. If %G were replaced before %G2, it would
            // match inside it and leave a quoted name followed by a stray 2. Each replacement also
            // runs over the names already put in, so a new test name must not contain a
            // placeholder itself.
            s.replace(QStringLiteral("%G2"), Tırnak(g + QStringLiteral(" 2")));
            s.replace(QStringLiteral("%U2"), Tırnak(u + QStringLiteral(" 2")));
            s.replace(QStringLiteral("%M2"), Tırnak(m + QStringLiteral(" 2")));
            s.replace(QStringLiteral("%G"), Tırnak(g));
            s.replace(QStringLiteral("%U"), Tırnak(u));
            s.replace(QStringLiteral("%M"), Tırnak(m));
            s.replace(QStringLiteral("@G"), g);
            s.replace(QStringLiteral("@U"), u);
            s.replace(QStringLiteral("@M"), m);
            return s;
        };
        // The row name joins the statement number and the name's position, such as "8 ad1", so a
        // failure tells which form and which name to look at.
        for (const auto& b : biçimler)
            QTest::addRow("%s ad%d", b.no, a + 1)
                << u << doldur(QString::fromUtf8(b.deyim)) << doldur(QString::fromUtf8(b.denetim))
                << doldur(QString::fromUtf8(b.beklenen));
    }
}

void SurucuDeyimTesti::deyimBicimleri() {
    QFETCH(QString, ad);
    QFETCH(QString, deyim);
    QFETCH(QString, denetim);
    QFETCH(QString, beklenen);
    // Rebuilds the quoted values the statement was made with, so the seeded row is the one it is
    // meant to find.
    const QString g = Tırnak(QStringLiteral("Grup ") + ad);
    const QString u = Tırnak(ad);
    const QString m = Tırnak(QStringLiteral("Malzeme ") + ad);
    // The bystanders share nothing with the names above and must survive every statement.
    Tohumla(QStringLiteral("INSERT INTO UrunTablosu VALUES (%1, %2, 10, 20, 30, 40),"
                           " ('Diğer', 'Başka', 1, 2, 3, 4);"
                           "INSERT INTO MalzemeTablosu VALUES (%3, 7.5), ('Başka', 1);"
                           "INSERT INTO UrunMalzemeTablosu VALUES"
                           " ('2004-03-05', %1, %2, %3, '2,5 Kilogram', 7.5),"
                           " ('2004-03-05', 'Diğer', 'Başka', 'Başka', '1 Adet', 1);")
                .arg(g, u, m));
    // The statement itself is the failure message, with its names filled in.
    QVERIFY2(Başarılı(deyim), qPrintable(deyim));
    // Starts out equal to the expectation, so the first comparison below passes by itself for a
    // statement that has a direct check. It is replaced by the rows read when there is no such
    // check.
    QString okunan = beklenen;
    if (denetim.isEmpty())
        okunan = Birleştir(oturum_->Satırlar());
    // Released before the comparisons, because a failing one leaves the function and the direct
    // look below needs the file free of an open read.
    oturum_->Bırak();
    // One direct look at the file: the statement's effect, then the bystanders and tables.
    const QString etki =
        denetim.isEmpty() ? QStringLiteral("''") : QLatin1Char('(') + denetim + QLatin1Char(')');
    QCOMPARE(okunan, beklenen);
    // For statement 27 the text is 0#3|1|1|1: the effect, then three tables and one bystander row
    // in each of them. A statement that reads has an empty effect and gives #3|1|1|1. The check is
    // wrapped in parentheses so that it becomes a scalar subquery, and a NULL from it would make
    // the whole text NULL and fail the comparison.
    QCOMPARE(
        Doğrudan(QStringLiteral(
                     "SELECT %1 || '#' || (SELECT count(*) FROM sqlite_master WHERE type = 'table')"
                     " || '|' || (SELECT count(*) FROM UrunTablosu WHERE UrunGrubu = 'Diğer')"
                     " || '|' || (SELECT count(*) FROM MalzemeTablosu WHERE MalzemeAdi = 'Başka')"
                     " || '|' || (SELECT count(*) FROM UrunMalzemeTablosu WHERE UrunAdi = 'Başka')")
                     .arg(etki)),
        (denetim.isEmpty() ? QString() : beklenen) + QStringLiteral("#3|1|1|1"));
}

// Turkish alphabetical order in ORDER BY (statement 5): `önce` comes before `sonra`.
void SurucuDeyimTesti::turkceSiralama_data() {
    QTest::addColumn<QString>("önce");
    QTest::addColumn<QString>("sonra");
    // Most pairs are neighbours in the Turkish alphabet, one of them a letter that code point
    // order misplaces: ç would land after d, and ğ after h.
    QTest::newRow("c<ç") << "cam"
                         << "çam";
    QTest::newRow("ç<d") << "çam"
                         << "dam";
    QTest::newRow("g<ğ") << "ga"
                         << "ğa";
    QTest::newRow("ğ<h") << "ğa"
                         << "ha";
    // ı is U+0131 and i is U+0069, so code point order would turn this pair round. In Turkish the
    // dotless letter comes first.
    QTest::newRow("ı<i") << "ıra"
                         << "ira";
    QTest::newRow("I<İ") << "Işık"
                         << "İğne";
    QTest::newRow("i<j") << "iz"
                         << "jale";
    QTest::newRow("o<ö") << "od"
                         << "öd";
    QTest::newRow("ö<p") << "öd"
                         << "pd";
    QTest::newRow("s<ş") << "su"
                         << "şu";
    QTest::newRow("ş<t") << "şu"
                         << "tu";
    QTest::newRow("u<ü") << "un"
                         << "ün";
    QTest::newRow("ü<v") << "ün"
                         << "vn";
    // Not neighbours this time: Z must still follow Ç, which code point order puts after the whole
    // ASCII range.
    QTest::newRow("z son") << "Çekmece"
                           << "Zımba";
    // When one name begins with the other, the shorter comes first.
    QTest::newRow("önek") << "Masa"
                          << "Masa Ayağı";
    QTest::newRow("harf büyüklükten önce") << "Ayna"
                                           << "ayva";
}

void SurucuDeyimTesti::turkceSiralama() {
    QFETCH(QString, önce);
    QFETCH(QString, sonra);
    // Empties the table so that exactly the two names are in it. They are then inserted through
    // the driver and not by the seed, so the Turkish letters pass through it in both directions.
    Tohumla({});
    // Inserted in the wrong order, so that only the ORDER BY can put them right.
    for (const QString& ad : {sonra, önce})
        QVERIFY(Başarılı(QStringLiteral("INSERT INTO MalzemeTablosu (MalzemeAdi, MalzemeFiyati) "
                                        "VALUES (%1, '1')")
                             .arg(Tırnak(ad))));
    QCOMPARE(Birleştir(oturum_->Sorgu(
                 QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu ORDER BY MalzemeAdi ASC"))),
             önce + QLatin1Char('\n') + sonra);
}

// Names that differ only in letter case never tie: each group is one run of the tree.
void SurucuDeyimTesti::gruplarBitisik() {
    // Ten rows in five spellings: masa twice, Masa three times, MASA twice, çay twice and Çay
    // once. If the sort treated spellings as equal, the product name would decide next and mix
    // them: the a rows of masa, Masa and MASA would stand together and each group would break into
    // pieces.
    Tohumla(
        QStringLiteral("INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES"
                       " ('masa', 'b'), ('Masa', 'a'), ('MASA', 'c'), ('masa', 'a'), ('Masa', 'c'),"
                       " ('MASA', 'a'), ('çay', 'x'), ('Çay', 'x'), ('çay', 'y'), ('Masa', 'b');"));
    const auto satırlar = oturum_->Sorgu(QStringLiteral(
        "SELECT UrunGrubu, UrunAdi FROM UrunTablosu ORDER BY UrunGrubu ASC, UrunAdi"));
    QCOMPARE(satırlar.size(), 10);
    QStringList görülen;
    for (const auto& s : satırlar) {
        // A spelling that differs from the last one starts a new run, and it must not have been
        // seen before. The order Masa, masa, Masa would fail at its third row.
        if (görülen.isEmpty() || görülen.last() != s[0]) {
            QVERIFY2(!görülen.contains(s[0]), qPrintable(Birleştir(satırlar)));
            görülen << s[0];
        }
    }
    QCOMPARE(görülen.size(), 5);
    // "=" is exact: one of the three spellings.
    QCOMPARE(Birleştir(oturum_->Sorgu(QStringLiteral(
                 "SELECT UrunAdi FROM UrunTablosu WHERE UrunGrubu = 'Masa' ORDER BY UrunAdi"))),
             QStringLiteral("a\nb\nc"));
    // DISTINCT has to tell the spellings apart just as ORDER BY does, so five groups remain and
    // not two.
    QCOMPARE(oturum_
                 ->Sorgu(QStringLiteral(
                     "SELECT DISTINCT UrunGrubu FROM UrunTablosu ORDER BY UrunGrubu ASC"))
                 .size(),
             5);
}

// Quoted regional number texts into numeric columns, read back as plain numbers.
void SurucuDeyimTesti::sayisalMetinler_data() {
    // The first column is the text as it would be typed, the second what the driver returns after
    // storing it.
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("okunan");
    QTest::newRow("tamsayı") << "7"
                             << "7";
    QTest::newRow("virgül") << "12,5"
                            << "12.5";
    QTest::newRow("eksi") << "-3,00"
                          << "-3";
    // The dot groups thousands and the comma marks the decimals, so 1.234,50 is stored as 1234.5.
    QTest::newRow("gruplu") << "1.234,50"
                            << "1234.5";
    QTest::newRow("çok gruplu") << "1.234.567,89"
                                << "1234567.89";
    QTest::newRow("boşluklu") << " 12,5 "
                              << "12.5";
    QTest::newRow("artı") << "+4"
                          << "4";
    QTest::newRow("baştaki virgül") << ",5"
                                    << "0.5";
    QTest::newRow("sıfır") << "0,00"
                           << "0";
    QTest::newRow("uzun kesir") << "12,34567"
                                << "12.34567";
    // The null QString stands for SQL NULL: an empty text clears the column and does not become 0.
    QTest::newRow("boş metin NULL olur") << "" << QString();
}

void SurucuDeyimTesti::sayisalMetinler() {
    QFETCH(QString, metin);
    QFETCH(QString, okunan);
    // The price starts as 1, so the empty text has something to clear and a statement that did
    // nothing would be noticed.
    Tohumla(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Vida', 1);"
                           "INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES ('G', 'U');"));
    QVERIFY(Başarılı(QStringLiteral("UPDATE MalzemeTablosu SET MalzemeFiyati = %1 WHERE "
                                    "MalzemeAdi = 'Vida'")
                         .arg(Tırnak(metin))));
    const auto fiyat = oturum_->Sorgu(
        QStringLiteral("SELECT MalzemeFiyati FROM MalzemeTablosu WHERE MalzemeAdi = 'Vida'"));
    QCOMPARE(fiyat.value(0).value(0), okunan);
    // QCOMPARE treats a null QString and an empty one as equal, so the comparison above cannot
    // tell NULL from an empty text. This line does.
    QCOMPARE(fiyat.value(0).value(0).isNull(), okunan.isNull());
    // Stored as a number, not as text.
    QCOMPARE(Doğrudan(QStringLiteral("SELECT typeof(MalzemeFiyati) FROM MalzemeTablosu")),
             okunan.isNull() ? QStringLiteral("null") : QStringLiteral("real"));
    // The same value in a percentage and in a comparison.
    QVERIFY(Başarılı(QStringLiteral("UPDATE UrunTablosu SET KarYuzdesi = %1 WHERE UrunGrubu = 'G'")
                         .arg(Tırnak(metin))));
    // Skipped for the empty text: the column is NULL then, and in SQL a NULL equals nothing, so
    // there would be no row to find.
    if (!okunan.isNull())
        QCOMPARE(oturum_
                     ->Sorgu(QStringLiteral("SELECT UrunAdi FROM UrunTablosu WHERE KarYuzdesi = %1")
                                 .arg(Tırnak(metin)))
                     .size(),
                 1);
}

// A quoted text that is not a regional number: 22018 naming the column, nothing changes.
void SurucuDeyimTesti::sayiOlmayanMetin_data() {
    // The second column is the name that the error message has to mention.
    QTest::addColumn<QString>("deyim");
    QTest::addColumn<QString>("sütun");
    // Each breaks one rule of the regional form. In 12.5, 1.23,4 and 1.2345 the digits after the
    // dot are not a group of three; 1,2,3 has more than one comma; a lone comma has no digits; 1
    // 234 has a space inside, while sayisalMetinler accepts spaces around a number.
    const char* const metinler[] = {"12.5", "abc",   "1,2,3",  "1.23,4", "12a",
                                    "--1",  "1 234", "1.2345", ","};
    for (const char* m : metinler) {
        QTest::addRow("fiyat %s", m)
            << QStringLiteral("UPDATE MalzemeTablosu SET MalzemeFiyati = '%1' WHERE MalzemeAdi = "
                              "'Vida'")
                   .arg(QString::fromUtf8(m))
            << "MalzemeFiyati";
    }
    // The first value is valid and the second is not. The statement must fail as a whole and leave
    // IscilikYuzdesi at its seeded 1, and the message must name the second column.
    QTest::newRow("yüzde") << "UPDATE UrunTablosu SET IscilikYuzdesi = '10', KarYuzdesi = 'yok' "
                              "WHERE UrunGrubu = 'G'"
                           << "KarYuzdesi";
    QTest::newRow("ekleme") << "INSERT INTO MalzemeTablosu (MalzemeAdi, MalzemeFiyati) VALUES "
                               "('Yeni', '3,5 TL')"
                            << "MalzemeFiyati";
    QTest::newRow("kullanım") << "INSERT INTO UrunMalzemeTablosu (KullanimTarihi, UrunGrubu, "
                                 "UrunAdi, KullanilanMalzemeAdi, KullanilanMalzemeMiktari, "
                                 "KullanilanMalzemeFiyati) VALUES (#3/5/2004#, 'G', 'U', 'Vida', "
                                 "'2 Adet', 'x')"
                              << "KullanilanMalzemeFiyati";
    // The rule also holds in a condition: the DELETE is refused with an error, not run with a
    // comparison that matches nothing.
    QTest::newRow("koşul") << "DELETE FROM MalzemeTablosu WHERE MalzemeFiyati = 'bir'"
                           << "MalzemeFiyati";
}

void SurucuDeyimTesti::sayiOlmayanMetin() {
    QFETCH(QString, deyim);
    QFETCH(QString, sütun);
    Tohumla(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Vida', 1);"
                           "INSERT INTO UrunTablosu VALUES ('G', 'U', 1, 2, 3, 4);"));
    // Folds the material and its price, the product with two percentages and the number of usage
    // rows into one text. The same query runs again at the end, so a change to one of these values
    // by a refused statement shows as a difference.
    const QString önce = Doğrudan(QStringLiteral(
        "SELECT group_concat(MalzemeAdi || MalzemeFiyati) || (SELECT group_concat(UrunAdi || "
        "IscilikYuzdesi || KarYuzdesi) FROM UrunTablosu) || (SELECT count(*) FROM "
        "UrunMalzemeTablosu) FROM MalzemeTablosu"));
    // ODBC 3 names the state 22018; the driver manager gives an ODBC 2 caller 22005.
    for (OdbcOturumu* o : {oturum3_, oturum_}) {
        // The same statement can go through both sessions in turn because a refused one changes
        // nothing.
        QCOMPARE(o->Çalıştır(deyim), SQL_ERROR);
        const auto kayıtlar = o->DeyimKayıtları();
        QCOMPARE(kayıtlar.size(), 1);
        QCOMPARE(kayıtlar[0].durum,
                 o == oturum3_ ? QStringLiteral("22018") : QStringLiteral("22005"));
        // The column name is what tells the user which of several values was wrong, as in the row
        // with two percentages.
        QVERIFY2(kayıtlar[0].ileti.contains(sütun), qPrintable(kayıtlar[0].ileti));
        o->Bırak();
    }
    QCOMPARE(Doğrudan(QStringLiteral(
                 "SELECT group_concat(MalzemeAdi || MalzemeFiyati) || (SELECT group_concat(UrunAdi "
                 "|| IscilikYuzdesi || KarYuzdesi) FROM UrunTablosu) || (SELECT count(*) FROM "
                 "UrunMalzemeTablosu) FROM MalzemeTablosu")),
             önce);
}

// Date literals: the day without time; an invalid one is refused with a clear message.
void SurucuDeyimTesti::tarihler_data() {
    // The second column is the number of rows the SELECT finds. 0 means that the literal is
    // accepted but no seeded row has that day.
    QTest::addColumn<QString>("değişmez");
    QTest::addColumn<int>("satır"); // -1: refused
    QTest::newRow("program biçimi") << "#3/5/2004#" << 1;
    QTest::newRow("baştaki sıfırlar") << "#03/05/2004#" << 1;
    // This one tells the two readings apart: month first it is 3 May and finds nothing, day first
    // it would be 5 March and find a row.
    QTest::newRow("başka gün") << "#5/3/2004#" << 0;
    // 2004 is a leap year, so the day exists. The same day in 2005, further down, must be refused.
    QTest::newRow("artık yıl") << "#2/29/2004#" << 0;
    QTest::newRow("yıl sonu") << "#12/31/2004#" << 0;
    // From here on the literals are refused: first days and months the calendar does not have,
    // later forms that are not month/day/four-digit year.
    QTest::newRow("30 şubat") << "#2/30/2004#" << -1;
    QTest::newRow("13. ay") << "#13/1/2004#" << -1;
    QTest::newRow("ay 0") << "#0/1/2004#" << -1;
    QTest::newRow("artık olmayan yıl") << "#2/29/2005#" << -1;
    QTest::newRow("iki haneli yıl") << "#3/5/04#" << -1;
    QTest::newRow("metin") << "#dün#" << -1;
    QTest::newRow("saatli") << "#3/5/2004 10:00#" << -1;
}

void SurucuDeyimTesti::tarihler() {
    QFETCH(QString, değişmez);
    QFETCH(int, satır);
    // Vida on 5 March is the row that the SELECT may find; Tutkal on 6 March is the one whose date
    // the UPDATE below rewrites.
    Tohumla(QStringLiteral("INSERT INTO UrunMalzemeTablosu VALUES ('2004-03-05', 'G', 'U', 'Vida', "
                           "'1 Adet', 1), ('2004-03-06', 'G', 'U', 'Tutkal', '1 Adet', 1);"));
    const QString deyim =
        QStringLiteral("SELECT KullanilanMalzemeAdi, KullanilanMalzemeMiktari, "
                       "KullanilanMalzemeFiyati, UrunAdi "
                       "FROM UrunMalzemeTablosu WHERE KullanimTarihi = %1 ORDER BY UrunAdi ASC")
            .arg(değişmez);
    // A refused literal ends the test here, after both sessions have reported it; the part below
    // writes the date and needs a valid one.
    if (satır < 0) {
        for (OdbcOturumu* o : {oturum3_, oturum_}) {
            QCOMPARE(o->Çalıştır(deyim), SQL_ERROR);
            const auto kayıtlar = o->DeyimKayıtları();
            QCOMPARE(kayıtlar.size(), 1);
            // The same refusal has a different code per version: 22007 in ODBC 3, and 22008 as the
            // ODBC 2 session receives it.
            QCOMPARE(kayıtlar[0].durum,
                     o == oturum3_ ? QStringLiteral("22007") : QStringLiteral("22008"));
            QVERIFY2(kayıtlar[0].ileti.contains(QStringLiteral("Geçersiz tarih")),
                     qPrintable(kayıtlar[0].ileti));
            o->Bırak();
        }
        return;
    }
    const SQLRETURN r = oturum_->Çalıştır(deyim);
    QCOMPARE(r, SQL_SUCCESS);
    // Every seeded product is U, so the rows are counted here and not compared by name.
    QCOMPARE(oturum_->Satırlar().size(), satır);
    // Written as a date literal, stored as the day.
    QVERIFY(Başarılı(QStringLiteral("UPDATE UrunMalzemeTablosu SET KullanimTarihi = %1 WHERE "
                                    "KullanilanMalzemeAdi = 'Tutkal'")
                         .arg(değişmez)));
    oturum_->Bırak();
    // Read from the file itself: #2/29/2004# should be there as 2004-02-29, a form that QDate can
    // parse as an ISO day.
    const QString gün = Doğrudan(QStringLiteral(
        "SELECT KullanimTarihi FROM UrunMalzemeTablosu WHERE KullanilanMalzemeAdi = 'Tutkal'"));
    QVERIFY2(QDate::fromString(gün, Qt::ISODate).isValid(), qPrintable(gün));
}

// An UPDATE or DELETE that matches nothing is a plain success (not SQL_NO_DATA).
void SurucuDeyimTesti::eslesmeyenDegisiklik_data() {
    // The row names are the program's statement numbers, the same ones deyimBicimleri uses.
    QTest::addColumn<QString>("deyim");
    QTest::newRow("20") << "UPDATE UrunTablosu SET IscilikYuzdesi = '1', KarYuzdesi = '2', "
                           "DigerMaliyetYuzdesi = '3', VadeFarkiYuzdesi = '4' WHERE UrunGrubu = "
                           "'Yok' AND UrunAdi = 'Yok'";
    QTest::newRow("21") << "UPDATE UrunTablosu SET UrunGrubu = 'A' WHERE UrunGrubu = 'Yok'";
    QTest::newRow("26") << "UPDATE UrunMalzemeTablosu SET KullanilanMalzemeFiyati = '1' WHERE "
                           "KullanilanMalzemeAdi = 'Yok'";
    QTest::newRow("27") << "DELETE FROM UrunTablosu WHERE UrunGrubu = 'Yok'";
    QTest::newRow("31") << "DELETE FROM UrunMalzemeTablosu WHERE UrunGrubu = 'Yok' AND UrunAdi = "
                           "'Yok' AND KullanilanMalzemeAdi = 'Yok'";
    QTest::newRow("32") << "DELETE FROM MalzemeTablosu WHERE MalzemeAdi = 'Yok'";
}

void SurucuDeyimTesti::eslesmeyenDegisiklik() {
    QFETCH(QString, deyim);
    // One row with other names keeps UrunTablosu from being empty, so there the conditions really
    // have something to reject.
    Tohumla(QStringLiteral("INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES ('G', 'U');"));
    QCOMPARE(oturum_->Çalıştır(deyim), SQL_SUCCESS);
    // Starts at a value that no count can have, so a call that succeeds without writing the count
    // would be caught.
    SQLLEN sayı = -5;
    QCOMPARE(SQLRowCount(oturum_->deyim, &sayı), SQL_SUCCESS);
    QCOMPARE(sayı, SQLLEN(0));
    // No record either: a program that treats any diagnostic as trouble must see nothing here.
    QVERIFY(oturum_->DeyimKayıtları().isEmpty());
}

// What cannot run says why, in Turkish, once; the next statement runs normally.
void SurucuDeyimTesti::hataliDeyimler_data() {
    QTest::addColumn<QString>("deyim");
    QTest::addColumn<QString>("durum");  // ODBC 3
    QTest::addColumn<QString>("durum2"); // as the driver manager gives it to ODBC 2
    QTest::addColumn<QString>("parça");
    // The message quotes the unknown name as it was written, which is what the expected fragment
    // checks.
    QTest::newRow("tablo yok") << "SELECT UrunAdi FROM UrunlerTablosu"
                               << "42S02"
                               << "S0002"
                               << "\"UrunlerTablosu\" tablosu yok";
    QTest::newRow("sütun yok") << "SELECT UrunAdi, Fiyat FROM UrunTablosu"
                               << "42S22"
                               << "S0022"
                               << "\"Fiyat\" sütunu yok";
    QTest::newRow("koşulda sütun yok") << "DELETE FROM UrunTablosu WHERE Grup = 'G'"
                                       << "42S22"
                                       << "S0022"
                                       << "\"Grup\" sütunu yok";
    QTest::newRow("sözdizimi") << "SELEC UrunAdi FROM UrunTablosu"
                               << "42000"
                               << "37000"
                               << "Sözdizimi hatası";
    QTest::newRow("eksik tablo adı") << "SELECT UrunAdi FROM"
                                     << "42000"
                                     << "37000"
                                     << "tablo adı";
    QTest::newRow("kapanmayan tırnak") << "DELETE FROM UrunTablosu WHERE UrunGrubu = 'G"
                                       << "42000"
                                       << "37000"
                                       << "tırnak";
    // The whole text is refused, so the DELETE after the semicolon must not run; the last
    // comparison of the test finds the seeded row still there.
    QTest::newRow("iki deyim") << "SELECT UrunAdi FROM UrunTablosu; DELETE FROM UrunTablosu"
                               << "42000"
                               << "37000"
                               << "yalnızca bir deyim";
    // Here both versions see the same code, 21S01.
    QTest::newRow("değer sayısı") << "INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES ('G')"
                                  << "21S01"
                                  << "21S01"
                                  << "Değer sayısı";
    // A comment is refused as a syntax error. Were it skipped, the statement would be a DELETE
    // without a condition and empty the table.
    QTest::newRow("yorum") << "DELETE FROM UrunTablosu -- hepsi"
                           << "42000"
                           << "37000"
                           << "Sözdizimi hatası";
}

void SurucuDeyimTesti::hataliDeyimler() {
    QFETCH(QString, deyim);
    QFETCH(QString, durum);
    QFETCH(QString, durum2);
    QFETCH(QString, parça);
    Tohumla(QStringLiteral("INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES ('G', 'U');"));
    for (OdbcOturumu* o : {oturum3_, oturum_}) {
        QCOMPARE(o->Çalıştır(deyim), SQL_ERROR);
        const auto kayıtlar = o->DeyimKayıtları();
        QCOMPARE(kayıtlar.size(), 1);
        QCOMPARE(kayıtlar[0].durum, o == oturum3_ ? durum : durum2);
        QVERIFY2(kayıtlar[0].ileti.contains(parça), qPrintable(kayıtlar[0].ileti));
        // The limit is counted in UTF-8 bytes, not characters: letters such as ş and ı take two
        // bytes each, so a Turkish message reaches it sooner than its length suggests.
        QVERIFY(kayıtlar[0].ileti.toUtf8().size() < 256);
        // The error belongs to the statement handle alone. A second copy on the connection would
        // make a program that reads both report it twice.
        QVERIFY(o->BağlantıKayıtları().isEmpty());
        o->Bırak();
    }
    // Shows two things at once: the ODBC 2 session still runs a normal statement after the error,
    // and none of the refused ones removed the row.
    QCOMPARE(
        Birleştir(oturum_->Sorgu(QStringLiteral("SELECT UrunGrubu, UrunAdi FROM UrunTablosu"))),
        QStringLiteral("G|U"));
}

// Numbers come back without grouping, with a decimal point, in their shortest exact form.
void SurucuDeyimTesti::sayilarinOkunusu_data() {
    // The first column goes into the INSERT as a bare SQL number, so SQLite stores it without the
    // driver's regional reading.
    QTest::addColumn<QString>("sql"); // as SQLite stores it
    QTest::addColumn<QString>("okunan");
    QTest::newRow("12.5") << "12.5"
                          << "12.5";
    QTest::newRow("1234.5") << "1234.5"
                            << "1234.5";
    // A whole number loses its fraction: 7.0 reads as 7.
    QTest::newRow("7") << "7.0"
                       << "7";
    QTest::newRow("12.34567") << "12.34567"
                              << "12.34567";
    QTest::newRow("0.1") << "0.1"
                         << "0.1";
    QTest::newRow("-3") << "-3.0"
                        << "-3";
    // Large values are written out in full, a 1 and twenty zeros, without an exponent.
    QTest::newRow("büyük") << "1e20"
                           << "100000000000000000000";
    QTest::newRow("küçük") << "0.0001"
                           << "0.0001";
    QTest::newRow("on üç hane") << "1234567.891"
                                << "1234567.891";
}

void SurucuDeyimTesti::sayilarinOkunusu() {
    QFETCH(QString, sql);
    QFETCH(QString, okunan);
    Tohumla(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('Vida', %1);").arg(sql));
    QCOMPARE(Birleştir(oturum_->Sorgu(QStringLiteral(
                 "SELECT MalzemeFiyati FROM MalzemeTablosu WHERE MalzemeAdi = 'Vida'"))),
             okunan);
}

// A percentage never set reads as SQL_NULL_DATA.
void SurucuDeyimTesti::bosDeger() {
    // Names just two columns, so the four percentages are left NULL.
    Tohumla(QStringLiteral("INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES ('G', 'U');"));
    QVERIFY(Başarılı(QStringLiteral("SELECT IscilikYuzdesi, KarYuzdesi, DigerMaliyetYuzdesi, "
                                    "VadeFarkiYuzdesi FROM UrunTablosu WHERE UrunGrubu = 'G' AND "
                                    "UrunAdi = 'U'")));
    QCOMPARE(SQLFetch(oturum_->deyim), SQL_SUCCESS);
    for (SQLUSMALLINT i = 1; i <= 4; ++i) {
        // Buffer and length are set afresh for each column, so the NULL mark read below must come
        // from this call. The return code is plain success: NULL is told by the length alone, not
        // by the code or the buffer.
        char tampon[255] = "x";
        SQLLEN uzunluk = 0;
        QCOMPARE(SQLGetData(oturum_->deyim, i, SQL_C_CHAR, tampon, sizeof tampon, &uzunluk),
                 SQL_SUCCESS);
        QCOMPARE(uzunluk, SQLLEN(SQL_NULL_DATA));
    }
    QCOMPARE(SQLFetch(oturum_->deyim), SQL_NO_DATA);
}

// A value longer than the buffer: cut with 01004 and its full length; the rest follows on the
// next call, then SQL_NO_DATA. The buffer is filled to the brim, a character split between the
// pieces, and the pieces join to the value exactly.
void SurucuDeyimTesti::uzunDegerKesilir() {
    const QString uzun = QStringLiteral("a") + QString(200, QChar(0x015F)); // a + 200 × ş
    // 254 bytes and the closing zero fill the 255-byte buffer exactly: the longest value that must
    // come back uncut.
    const QString sınırda = QString(254, QLatin1Char('m'));
    // The prices 1 and 2 fix the order in which the two names are fetched.
    Tohumla(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('%1', 1), ('%2', 2);")
                .arg(uzun, sınırda));
    QVERIFY(Başarılı(
        QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu ORDER BY MalzemeFiyati ASC")));
    QCOMPARE(SQLFetch(oturum_->deyim), SQL_SUCCESS);
    char tampon[255];
    SQLLEN uzunluk = 0;
    // The value has 1 + 200 × 2 = 401 bytes. The first call gives 254 of them: the a, 126 whole ş
    // and the first byte of the next. That leaves 147 bytes, the missing second byte and 73 more
    // ş, for the second call.
    QCOMPARE(SQLGetData(oturum_->deyim, 1, SQL_C_CHAR, tampon, sizeof tampon, &uzunluk),
             SQL_SUCCESS_WITH_INFO);
    // The length is that of the whole value, 401, and not of the piece, so a caller can size its
    // buffer from it.
    QCOMPARE(uzunluk, SQLLEN(uzun.toUtf8().size()));
    const QByteArray ilk(tampon);
    QCOMPARE(ilk.size(), 254); // the last ş split: its first byte here, its second next
    QVERIFY(!ilk.isValidUtf8());
    const auto kayıtlar = oturum_->DeyimKayıtları();
    QCOMPARE(kayıtlar.size(), 1);
    QCOMPARE(kayıtlar[0].durum, QStringLiteral("01004"));
    // The last piece fits, so this call is a plain success, without the 01004 of the first.
    QCOMPARE(SQLGetData(oturum_->deyim, 1, SQL_C_CHAR, tampon, sizeof tampon, &uzunluk),
             SQL_SUCCESS);
    // The pieces are joined as bytes before decoding. Decoded one by one, each would have half a ş
    // at the cut and the text would not match.
    QCOMPARE(QString::fromUtf8(ilk + QByteArray(tampon)), uzun);
    QCOMPARE(SQLGetData(oturum_->deyim, 1, SQL_C_CHAR, tampon, sizeof tampon, &uzunluk),
             SQL_NO_DATA);

    QCOMPARE(SQLFetch(oturum_->deyim), SQL_SUCCESS);
    // Guards the edge: an off-by-one in the room kept for the closing zero would turn this success
    // into a truncation.
    QCOMPARE(SQLGetData(oturum_->deyim, 1, SQL_C_CHAR, tampon, sizeof tampon, &uzunluk),
             SQL_SUCCESS);
    QCOMPARE(uzunluk, SQLLEN(254));
    QCOMPARE(QString::fromUtf8(tampon), sınırda);
    QCOMPARE(SQLGetData(oturum_->deyim, 1, SQL_C_CHAR, tampon, sizeof tampon, &uzunluk),
             SQL_NO_DATA);
}

// A count comes back under its alias.
void SurucuDeyimTesti::sayimTakmaAdi() {
    // The row without a price still counts, because the statement counts names: 3, not 2.
    Tohumla(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('a', 1), ('b', 2), ('c', NULL);"));
    QVERIFY(
        Başarılı(QStringLiteral("SELECT Count(MalzemeAdi) AS KayitSayisi FROM MalzemeTablosu")));
    SQLCHAR ad[64] = {};
    SQLSMALLINT adUzunluğu = 0, tür = 0, ondalık = 0, boş = 0;
    SQLULEN boyut = 0;
    // The column is described before a row is fetched; the count is then read from the same open
    // result.
    QCOMPARE(
        SQLDescribeCol(oturum_->deyim, 1, ad, sizeof ad, &adUzunluğu, &tür, &boyut, &ondalık, &boş),
        SQL_SUCCESS);
    QCOMPARE(QString::fromUtf8(reinterpret_cast<char*>(ad)), QStringLiteral("KayitSayisi"));
    QCOMPARE(Birleştir(oturum_->Satırlar()), QStringLiteral("3"));
    // Empty table: the count is 0 (the program turns that into 1 itself).
    Tohumla({});
    QCOMPARE(Birleştir(oturum_->Sorgu(
                 QStringLiteral("SELECT Count(UrunAdi) AS KayitSayisi FROM UrunTablosu"))),
             QStringLiteral("0"));
}

// Count(column) counts the rows whose column is not NULL, over the whole table or under a
// condition, with or without an alias, and on an empty table.
void SurucuDeyimTesti::sayimBosDegerler_data() {
    QTest::addColumn<QString>("tohum");
    QTest::addColumn<QString>("deyim");
    QTest::addColumn<QString>("beklenen");
    // Names that are not NULL: a, c and the empty text, so 3. Prices that are not NULL: 1, 2 and
    // 5, also 3. Counting rows would give 5 for both.
    const QString malzemeler = QStringLiteral(
        "INSERT INTO MalzemeTablosu VALUES ('a', 1), (NULL, 2), ('c', NULL), (NULL, NULL), "
        "('', 5);");
    // x, y and z make 3 names; G, G and H make 3 groups, since Count without DISTINCT counts the
    // repeated G twice.
    const QString ürünler = QStringLiteral(
        "INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES ('G', 'x'), ('G', NULL), "
        "(NULL, 'y'), (NULL, NULL), ('H', 'z');");
    QTest::newRow("names, some NULL")
        << malzemeler << QStringLiteral("SELECT Count(MalzemeAdi) AS KayitSayisi FROM MalzemeTablosu")
        << QStringLiteral("3");
    QTest::newRow("prices, no alias")
        << malzemeler << QStringLiteral("SELECT Count(MalzemeFiyati) FROM MalzemeTablosu")
        << QStringLiteral("3");
    QTest::newRow("qualified, table alias")
        << malzemeler << QStringLiteral("SELECT Count(m.MalzemeAdi) AS n FROM MalzemeTablosu m")
        << QStringLiteral("3");
    // Two rows have a price above 1, but one of them has a NULL name. The empty name with price 5
    // remains, so the count is 1.
    QTest::newRow("with a condition")
        << malzemeler
        << QStringLiteral("SELECT Count(MalzemeAdi) AS n FROM MalzemeTablosu WHERE MalzemeFiyati > 1")
        << QStringLiteral("1");
    QTest::newRow("product names")
        << ürünler << QStringLiteral("SELECT Count(UrunAdi) AS KayitSayisi FROM UrunTablosu")
        << QStringLiteral("3");
    QTest::newRow("groups")
        << ürünler << QStringLiteral("SELECT Count(UrunGrubu) AS KayitSayisi FROM UrunTablosu")
        << QStringLiteral("3");
    QTest::newRow("no NULLs")
        << QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('a', 1), ('b', 2);")
        << QStringLiteral("SELECT Count(MalzemeAdi) AS KayitSayisi FROM MalzemeTablosu")
        << QStringLiteral("2");
    // Two rows and no name: the answer must be 0, which a count of rows would miss.
    QTest::newRow("only NULLs")
        << QStringLiteral("INSERT INTO MalzemeTablosu VALUES (NULL, 1), (NULL, 2);")
        << QStringLiteral("SELECT Count(MalzemeAdi) AS KayitSayisi FROM MalzemeTablosu")
        << QStringLiteral("0");
    QTest::newRow("empty table")
        << QString() << QStringLiteral("SELECT Count(MalzemeAdi) AS KayitSayisi FROM MalzemeTablosu")
        << QStringLiteral("0");
}

void SurucuDeyimTesti::sayimBosDegerler() {
    QFETCH(QString, tohum);
    QFETCH(QString, deyim);
    QFETCH(QString, beklenen);
    Tohumla(tohum);
    QVERIFY(Başarılı(deyim));
    // Without an alias or with one, the answer has a single column.
    SQLSMALLINT sütunlar = 0;
    QCOMPARE(SQLNumResultCols(oturum_->deyim, &sütunlar), SQL_SUCCESS);
    QCOMPARE(sütunlar, SQLSMALLINT(1));
    QCOMPARE(Birleştir(oturum_->Satırlar()), beklenen);
}

// An attribute the driver does not keep (as the driver manager asks for the descriptors of
// every statement it allocates): HY092, and the statement stays usable.
void SurucuDeyimTesti::bilinmeyenDeyimOzniteligi() {
    Tohumla(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('a', 1), ('b', 2);"));
    // Both sessions keep a result open on the same file at once; neither has fetched a row when
    // the attribute is asked for.
    QVERIFY(Başarılı(QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu")));
    QVERIFY(oturum3_->Çalıştır(QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu")) ==
            SQL_SUCCESS);
    SQLULEN değer = 0;
    SQLINTEGER uzunluk = 0;
    QCOMPARE(SQLGetStmtAttr(oturum3_->deyim, 4321, &değer, sizeof değer, &uzunluk), SQL_ERROR);
    const QList<OdbcKaydı> kayıtlar = oturum3_->DeyimKayıtları();
    QCOMPARE(kayıtlar.size(), 1);
    QCOMPARE(kayıtlar.front().durum, QStringLiteral("HY092"));
    // The failed call must not have closed or moved the open result: both rows are still there,
    // from the first on.
    QCOMPARE(Birleştir(oturum3_->Satırlar()), QStringLiteral("a\nb"));
    QCOMPARE(Birleştir(oturum_->Satırlar()), QStringLiteral("a\nb"));
}

void SurucuDeyimTesti::satirSayisi() {
    // Two of the three rows match the UPDATE below, so a count of the whole table would give 3 and
    // be noticed.
    Tohumla(
        QStringLiteral("INSERT INTO UrunMalzemeTablosu (KullanilanMalzemeAdi, "
                       "KullanilanMalzemeFiyati) VALUES ('Vida', 1), ('Vida', 1), ('Cam', 1);"));
    QVERIFY(Başarılı(QStringLiteral("UPDATE UrunMalzemeTablosu SET KullanilanMalzemeFiyati = "
                                    "'2,5' WHERE KullanilanMalzemeAdi = 'Vida'")));
    SQLLEN sayı = 0;
    QCOMPARE(SQLRowCount(oturum_->deyim, &sayı), SQL_SUCCESS);
    QCOMPARE(sayı, SQLLEN(2));
}

// What SQLDescribeCol tells about the columns of SELECT *: names in table order, SQL types
// from the schema (the date in the caller's ODBC version).
void SurucuDeyimTesti::sutunTurleri() {
    // With the tables empty there is no value to guess a type from, so the answers have to come
    // from the table definition.
    Tohumla({});
    for (OdbcOturumu* o : {oturum_, oturum3_}) {
        QCOMPARE(o->Çalıştır(QStringLiteral("SELECT * FROM UrunMalzemeTablosu")), SQL_SUCCESS);
        SQLSMALLINT sayı = 0;
        QCOMPARE(SQLNumResultCols(o->deyim, &sayı), SQL_SUCCESS);
        QCOMPARE(sayı, SQLSMALLINT(6));
        QStringList adlar;
        QList<int> türler;
        // ODBC numbers result columns from 1.
        for (SQLUSMALLINT i = 1; i <= sayı; ++i) {
            SQLCHAR ad[64] = {};
            SQLSMALLINT adUzunluğu = 0, tür = 0, ondalık = 0, boş = 0;
            SQLULEN boyut = 0;
            QCOMPARE(SQLDescribeCol(o->deyim, i, ad, sizeof ad, &adUzunluğu, &tür, &boyut, &ondalık,
                                    &boş),
                     SQL_SUCCESS);
            adlar << QString::fromUtf8(reinterpret_cast<char*>(ad));
            türler << tür;
        }
        QCOMPARE(adlar,
                 (QStringList{"KullanimTarihi", "UrunGrubu", "UrunAdi", "KullanilanMalzemeAdi",
                              "KullanilanMalzemeMiktari", "KullanilanMalzemeFiyati"}));
        // ODBC 3 gave the date type a new code, SQL_TYPE_DATE, in place of the SQL_DATE of ODBC 2,
        // so the expectation follows the session.
        const int tarih = o == oturum_ ? SQL_DATE : SQL_TYPE_DATE;
        // The amount is text because it carries its unit, as in 12 Adet; the price is the one
        // numeric column.
        QCOMPARE(türler, (QList<int>{tarih, SQL_VARCHAR, SQL_VARCHAR, SQL_VARCHAR, SQL_VARCHAR,
                                     SQL_DOUBLE}));
        o->Bırak();
    }
}

// Starts a QCoreApplication, so the tests run without a display. The moc file is included after
// the class because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SurucuDeyimTesti)
#include "tst_surucu_deyimler.moc"
