// The statement texts: the fixed ones word for word, the others in their one form, and every
// value quoted so that it cannot change what a statement does.
#include "sorgular.h"

#include <QTest>

using namespace Sorgular;

// Each test is a pair: the `_data` slot builds the statements and puts them beside their expected
// text, and the slot of the same name compares one row at a time. No database is opened, so only
// the wording is tested here, not whether a store accepts it.
class TestSorgular : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sabitDeyimler_data();
    void sabitDeyimler();
    void degerliDeyimler_data();
    void degerliDeyimler();
    void metinDegeri_data();
    void metinDegeri();
    void tarihDegeri_data();
    void tarihDegeri();
};

// Holds the statements that take no value, and the daily list, whose only value is a date. The row
// names are numbers that run on through `degerliDeyimler_data`, which has 8, 9 and 11 onwards.
void TestSorgular::sabitDeyimler_data() {
    QTest::addColumn<QString>("deyim");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("1") << ÜrünSayısı() << "SELECT Count(UrunAdi) AS KayitSayisi FROM UrunTablosu";
    QTest::newRow("2") << MalzemeSayısı()
                       << "SELECT Count(MalzemeAdi) AS KayitSayisi FROM MalzemeTablosu";
    QTest::newRow("3") << ÜrünAğacı()
                       << "SELECT UrunGrubu, UrunAdi FROM UrunTablosu ORDER BY UrunGrubu ASC, "
                          "UrunAdi";
    // Differs from row 3 only in the closing ASC. The order is the same, ASC being the default in
    // SQL, but the texts are compared exactly, so one cannot stand in for the other.
    QTest::newRow("4") << ÜrünListesi()
                       << "SELECT UrunGrubu, UrunAdi FROM UrunTablosu ORDER BY UrunGrubu ASC, "
                          "UrunAdi ASC";
    QTest::newRow("5") << MalzemeAdları()
                       << "SELECT MalzemeAdi FROM MalzemeTablosu ORDER BY MalzemeAdi ASC";
    QTest::newRow("6")
        << MalzemeFiyatListesi()
        << "SELECT MalzemeAdi, MalzemeFiyati FROM MalzemeTablosu ORDER BY MalzemeAdi ASC";
    QTest::newRow("7") << ÜrünGrupları()
                       << "SELECT DISTINCT UrunGrubu FROM UrunTablosu ORDER BY UrunGrubu ASC";
    QTest::newRow("10") << GünlükHareketler(QDate(2004, 3, 5))
                        << "SELECT KullanilanMalzemeAdi, KullanilanMalzemeMiktari, "
                           "KullanilanMalzemeFiyati, UrunAdi FROM UrunMalzemeTablosu WHERE "
                           "KullanimTarihi = #3/5/2004# ORDER BY UrunAdi ASC";
}

void TestSorgular::sabitDeyimler() {
    QFETCH(QString, deyim);
    QFETCH(QString, beklenen);
    // Compares every character, spaces and letter case included, so a change in the wording of a
    // statement needs the same change in its row.
    QCOMPARE(deyim, beklenen);
}

void TestSorgular::degerliDeyimler_data() {
    QTest::addColumn<QString>("deyim");
    QTest::addColumn<QString>("beklenen");
    // Day and month differ, so an exchange would show: the text must be #12/1/2024#, not
    // #1/12/2024#.
    const QDate gün(2024, 12, 1);
    // The short values differ from one another so that arguments put in each other's place change
    // the text.
    QTest::newRow("8") << ÜrünMalzemeleri(u"g", u"u")
                       << "SELECT KullanilanMalzemeMiktari, KullanilanMalzemeAdi, "
                          "KullanilanMalzemeFiyati FROM UrunMalzemeTablosu WHERE UrunGrubu = 'g' "
                          "AND UrunAdi = 'u' ORDER BY KullanilanMalzemeAdi ASC";
    QTest::newRow("9") << ÜrünYüzdeleri(u"g", u"u")
                       << "SELECT IscilikYuzdesi, KarYuzdesi, DigerMaliyetYuzdesi, "
                          "VadeFarkiYuzdesi FROM UrunTablosu WHERE UrunGrubu = 'g' AND "
                          "UrunAdi = 'u'";
    // Has the same condition as row 12 but selects the product name ahead of the group, so the
    // first column read is a different one.
    QTest::newRow("11") << ÜrünAdıVarMı(u"g", u"yeni")
                        << "SELECT UrunAdi, UrunGrubu FROM UrunTablosu WHERE UrunGrubu = 'g' "
                           "AND UrunAdi = 'yeni'";
    QTest::newRow("12") << ÜrünVarMı(u"g", u"u")
                        << "SELECT UrunGrubu FROM UrunTablosu WHERE UrunGrubu = 'g' AND "
                           "UrunAdi = 'u'";
    QTest::newRow("13") << MalzemeVarMı(u"m")
                        << "SELECT MalzemeAdi FROM MalzemeTablosu WHERE MalzemeAdi = 'm'";
    QTest::newRow("14")
        << MalzemeBilgisi(u"m")
        << "SELECT MalzemeAdi, MalzemeFiyati FROM MalzemeTablosu WHERE MalzemeAdi = 'm'";
    QTest::newRow("15") << MalzemeFiyatı(u"m")
                        << "SELECT MalzemeFiyati FROM MalzemeTablosu WHERE MalzemeAdi = 'm'";
    QTest::newRow("16") << ÜrünEkle(u"g", u"u")
                        << "INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES ('g', 'u')";
    // The price goes in as quoted text just as it was given, with the dot for thousands and the
    // comma for decimals; the builder does not turn it into a number.
    QTest::newRow("17")
        << MalzemeEkle(u"m", u"1.234,50")
        << "INSERT INTO MalzemeTablosu (MalzemeAdi, MalzemeFiyati) VALUES ('m', '1.234,50')";
    // Amount and unit travel as one text, '2,5 Kilogram', in a single column.
    QTest::newRow("18") << KullanılanMalzemeEkle(gün, u"g", u"u", u"m", u"2,5 Kilogram", u"3,75")
                        << "INSERT INTO UrunMalzemeTablosu (KullanimTarihi, UrunGrubu, UrunAdi, "
                           "KullanilanMalzemeAdi, KullanilanMalzemeMiktari, "
                           "KullanilanMalzemeFiyati) VALUES (#12/1/2024#, 'g', 'u', 'm', "
                           "'2,5 Kilogram', '3,75')";
    // Group, product and material appear in SET and in WHERE with the same values, so the
    // statement can change only the date, the amount and the price of a row. It cannot rename
    // anything.
    QTest::newRow("19") << KullanılanMalzemeGüncelle(gün, u"g", u"u", u"m", u"2 Adet", u"3,75")
                        << "UPDATE UrunMalzemeTablosu SET KullanimTarihi = #12/1/2024#, "
                           "UrunGrubu = 'g', UrunAdi = 'u', KullanilanMalzemeAdi = 'm', "
                           "KullanilanMalzemeMiktari = '2 Adet', KullanilanMalzemeFiyati = "
                           "'3,75' WHERE UrunGrubu = 'g' AND UrunAdi = 'u' AND "
                           "KullanilanMalzemeAdi = 'm'";
    // Four different percentages, so that two exchanged columns would be noticed.
    QTest::newRow("20") << YüzdeleriGüncelle(u"g", u"u", u"12,50", u"10", u"0,5", u"3")
                        << "UPDATE UrunTablosu SET IscilikYuzdesi = '12,50', KarYuzdesi = '10', "
                           "DigerMaliyetYuzdesi = '0,5', VadeFarkiYuzdesi = '3' WHERE "
                           "UrunGrubu = 'g' AND UrunAdi = 'u'";
    // The old name is the first argument but the last in the text. The statement reaches
    // UrunTablosu alone; the group name is also kept in UrunMalzemeTablosu, which row 32's
    // neighbours do not touch and row 22 renames.
    QTest::newRow("21") << GrupAdıDeğiştir(u"eski", u"yeni")
                        << "UPDATE UrunTablosu SET UrunGrubu = 'yeni' WHERE UrunGrubu = 'eski'";
    QTest::newRow("22")
        << KullanılanGrupAdıDeğiştir(u"eski", u"yeni")
        << "UPDATE UrunMalzemeTablosu SET UrunGrubu = 'yeni' WHERE UrunGrubu = 'eski'";
    // Arguments come as group, old name, new name, while the text has the new name first. The
    // group in the condition keeps products of the same name in other groups as they are.
    QTest::newRow("23") << ÜrünAdıDeğiştir(u"g", u"eski", u"yeni")
                        << "UPDATE UrunTablosu SET UrunAdi = 'yeni' WHERE UrunAdi = 'eski' AND "
                           "UrunGrubu = 'g'";
    QTest::newRow("24") << KullanılanÜrünAdıDeğiştir(u"g", u"eski", u"yeni")
                        << "UPDATE UrunMalzemeTablosu SET UrunAdi = 'yeni' WHERE UrunAdi = "
                           "'eski' AND UrunGrubu = 'g'";
    QTest::newRow("25")
        << MalzemeFiyatıDeğiştir(u"m", u"4,10")
        << "UPDATE MalzemeTablosu SET MalzemeFiyati = '4,10' WHERE MalzemeAdi = 'm'";
    // No group or product in the condition: the new price reaches every product that uses the
    // material. Row 25 changes only the price in the material list.
    QTest::newRow("26") << KullanılanMalzemeFiyatıDeğiştir(u"m", u"4,10")
                        << "UPDATE UrunMalzemeTablosu SET KullanilanMalzemeFiyati = '4,10' "
                           "WHERE KullanilanMalzemeAdi = 'm'";
    // Removes all products of the group but not their materials, which row 28 deletes from the
    // other table.
    QTest::newRow("27") << GrupSil(u"g") << "DELETE FROM UrunTablosu WHERE UrunGrubu = 'g'";
    QTest::newRow("28") << KullanılanGrupSil(u"g")
                        << "DELETE FROM UrunMalzemeTablosu WHERE UrunGrubu = 'g'";
    QTest::newRow("29") << ÜrünSil(u"g", u"u")
                        << "DELETE FROM UrunTablosu WHERE UrunGrubu = 'g' AND UrunAdi = 'u'";
    QTest::newRow("30") << KullanılanÜrünSil(u"g", u"u")
                        << "DELETE FROM UrunMalzemeTablosu WHERE UrunGrubu = 'g' AND UrunAdi = 'u'";
    // All three conditions are needed to take one material out of one product; row 33, with the
    // material name alone, takes it out of every product.
    QTest::newRow("31") << KullanılanMalzemeSil(u"g", u"u", u"m")
                        << "DELETE FROM UrunMalzemeTablosu WHERE UrunGrubu = 'g' AND UrunAdi = "
                           "'u' AND KullanilanMalzemeAdi = 'm'";
    QTest::newRow("32") << MalzemeSil(u"m") << "DELETE FROM MalzemeTablosu WHERE MalzemeAdi = 'm'";
    QTest::newRow("33") << KullanılanMalzemeAdınıSil(u"m")
                        << "DELETE FROM UrunMalzemeTablosu WHERE KullanilanMalzemeAdi = 'm'";
    // A quote in a value never ends the literal, whichever statement carries it.
    QTest::newRow("16 tırnaklı") << ÜrünEkle(u"MASA", u"Ali'nin Masası")
                                 << "INSERT INTO UrunTablosu (UrunGrubu, UrunAdi) VALUES "
                                    "('MASA', 'Ali''nin Masası')";
    // Quotes at either end of a value: 'y becomes '''y' and x' becomes 'x''', where the doubled
    // quote stands right beside the one that encloses the text.
    QTest::newRow("23 tırnaklı") << ÜrünAdıDeğiştir(u"A'B", u"x'", u"'y")
                                 << "UPDATE UrunTablosu SET UrunAdi = '''y' WHERE UrunAdi = "
                                    "'x''' AND UrunGrubu = 'A''B'";
}

void TestSorgular::degerliDeyimler() {
    QFETCH(QString, deyim);
    QFETCH(QString, beklenen);
    QCOMPARE(deyim, beklenen);
}

void TestSorgular::metinDegeri_data() {
    QTest::addColumn<QString>("değer");
    QTest::addColumn<QString>("beklenen");
    // An empty value becomes an empty literal, not NULL and not a gap that would break the
    // statement.
    QTest::newRow("boş") << ""
                         << "''";
    QTest::newRow("düz") << "Kırmızı Masa"
                         << "'Kırmızı Masa'";
    QTest::newRow("tırnaklı") << "Ali'nin Masası"
                              << "'Ali''nin Masası'";
    // One quote becomes four: two for the quote itself and one on each side.
    QTest::newRow("yalnız tırnak") << "'"
                                   << "''''";
    // Only the quote is doubled. The semicolon and the dashes stay as they are, since inside the
    // literal they are plain text.
    QTest::newRow("saldırı") << "x'; DROP TABLE UrunTablosu; --"
                             << "'x''; DROP TABLE UrunTablosu; --'";
    // Double quotes and # pass through unchanged; # marks a date only outside a text literal.
    QTest::newRow("çift tırnak ve #") << "2\" #1/1/2000#"
                                      << "'2\" #1/1/2000#'";
}

void TestSorgular::metinDegeri() {
    QFETCH(QString, değer);
    QFETCH(QString, beklenen);
    QCOMPARE(MetinDeğeri(değer), beklenen);
}

void TestSorgular::tarihDegeri_data() {
    QTest::addColumn<QDate>("gün");
    QTest::addColumn<QString>("beklenen");
    // Month first and no leading zeros: 5 March is 3/5, not 03/05 or 5/3.
    QTest::newRow("5 Mart 2004") << QDate(2004, 3, 5) << "#3/5/2004#";
    // 31 can only be a day, so this row settles the order of the two numbers.
    QTest::newRow("31 Aralık 1999") << QDate(1999, 12, 31) << "#12/31/1999#";
    // The zero of a two-digit month stays, while the day remains a single digit.
    QTest::newRow("1 Ekim 2010") << QDate(2010, 10, 1) << "#10/1/2010#";
}

void TestSorgular::tarihDegeri() {
    QFETCH(QDate, gün);
    QFETCH(QString, beklenen);
    QCOMPARE(TarihDeğeri(gün), beklenen);
}

// Needs no application object, as the tests only build and compare text. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestSorgular)
#include "test_sorgular.moc"
