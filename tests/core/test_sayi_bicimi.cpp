// The Turkish number display format and the reading of numbers in the same form.
#include "para.h"
#include "sayi_bicimi.h"

#include <QTest>

#include <cmath>
#include <limits>

// Covers both directions of the Turkish number form: doubles, Para amounts and decimal text are
// turned into grouped display text with n decimals, and such text is read back. Display rounds
// halves away from zero, unlike the arithmetic of Para, which sends them to the even neighbour.
// The reading tests pass one text to several functions, so that they agree on what counts as a
// number. Tables come from the _data slots, and no state is shared between rows.
class SayiBicimiTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ciftBicimle_data();
    void ciftBicimle();
    void ondalikMetniBicimle_data();
    void ondalikMetniBicimle();
    void ciftBicimleEkli();
    void paraBicimle();
    void paraYuvarla_data();
    void paraYuvarla();
    void oku_data();
    void oku();
    void okuUcDegerler();
    void bolgeselSayiOku_data();
    void bolgeselSayiOku();
};

void SayiBicimiTesti::ciftBicimle_data() {
    QTest::addColumn<double>("değer");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("beklenen");

    QTest::newRow("grouping") << 1234.5 << 2 << "1.234,50";
    QTest::newRow("pads decimals") << 12.5 << 2 << "12,50";
    QTest::newRow("zero") << 0.0 << 2 << "0,00";
    QTest::newRow("leading zero") << 0.5 << 2 << "0,50";
    QTest::newRow("negative") << -3.0 << 2 << "-3,00";
    // Rounded on the decimal a person sees, half away from zero.
    QTest::newRow("1.005") << 1.005 << 2 << "1,01";
    // 28.125 is an exact tie in binary. Rounding to even would give 28,12, so this row tells the
    // two rules apart.
    QTest::newRow("28.125") << 28.125 << 2 << "28,13";
    QTest::newRow("1721.875") << 1721.875 << 2 << "1.721,88";
    QTest::newRow("unit cost") << 1721.88 / 4 << 2 << "430,47";
    // 1250 / 9.5 is 131.5789..., so the third decimal, 8, moves the second one up.
    QTest::newRow("unit cost with waste") << 1250 / 9.5 << 2 << "131,58";
    QTest::newRow("1721.88 / 10") << 1721.88 / 10 << 2 << "172,19";
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << 2 << "0,30";
    QTest::newRow("negative half") << -0.005 << 2 << "-0,01";
    // A value that rounds to zero loses its minus sign, so "-0,00" is not shown. The row before it
    // stays negative because a digit remains.
    QTest::newRow("negative to zero") << -0.004 << 2 << "0,00";
    QTest::newRow("negative zero") << -0.0 << 2 << "0,00";
    // Rounding lengthens the whole part from three digits to four, so group points have to be
    // placed after the carry.
    QTest::newRow("carry into new group") << 999.995 << 2 << "1.000,00";
    QTest::newRow("no decimals") << 2.5 << 0 << "3";
    QTest::newRow("no decimals negative") << -2.5 << 0 << "-3";
    QTest::newRow("no decimals grouped") << 1234567.891 << 0 << "1.234.568";
    QTest::newRow("eight decimals") << 0.125 << 8 << "0,12500000";
    QTest::newRow("tiny") << 1e-7 << 2 << "0,00";
    QTest::newRow("huge") << 1e20 << 2 << "100.000.000.000.000.000.000,00";
    // A 1 followed by 100 groups of three zeros, which makes the 300 zeros of 1e300.
    QTest::newRow("1e300") << 1e300 << 0
                           << QStringLiteral("1") + QStringLiteral(".000").repeated(100);
    QTest::newRow("smallest subnormal") << 5e-324 << 2 << "0,00";
    // Infinity and NaN have no digits to show and give an empty text.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 2 << "";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 2 << "";
    // n is limited to 0 to 15. With n = -1 the value 7.5 is rounded to a whole number, giving 8.
    QTest::newRow("negative n clamps to 0") << 7.5 << -1 << "8";
    QTest::newRow("large n clamps to 15") << 1.0 << 40 << "1,000000000000000";
    // Next to a rounding midpoint the shortest decimal decides, not the binary value.
    QTest::newRow("just below 1.005") << std::nextafter(1.005, 0.0) << 2 << "1,00";
    QTest::newRow("just above 1.005") << std::nextafter(1.005, 2.0) << 2 << "1,01";
    // The stored double is slightly below 2.675. Its shortest decimal is 2.675 itself, and that
    // rounds up to 2,68.
    QTest::newRow("2.675 below in binary") << 2.675 << 2 << "2,68";
    QTest::newRow("half at n = 0") << 0.5 << 0 << "1";
    // 5e-16 is exactly half a unit of the fifteenth decimal and rounds up; 4e-16 in the next row
    // falls away.
    QTest::newRow("half at n = 15") << 5e-16 << 15 << "0,000000000000001";
    QTest::newRow("below half at n = 15") << 4e-16 << 15 << "0,000000000000000";
    QTest::newRow("carry into the whole part") << 9.996 << 2 << "10,00";
    QTest::newRow("carry into a new group") << 999999.996 << 2 << "1.000.000,00";
    QTest::newRow("negative, three decimals") << -1234.5678 << 3 << "-1.234,568";
    QTest::newRow("no carry from the binary tail") << 0.1 << 15 << "0,100000000000000";
    // Just below 2^52 a double can still hold the fraction .5, so the half has to be rounded up
    // here. From 2^52 on, doubles are whole numbers, as in the next row.
    QTest::newRow("half below 2^52") << 4503599627370495.5 << 0 << "4.503.599.627.370.496";
    QTest::newRow("whole beyond 2^52") << 4503599627370497.0 << 2 << "4.503.599.627.370.497,00";
    // The double nearest to 1e23 is slightly smaller than 1e23. The digits come from its shortest
    // form, padded with zeros, and not from the exact stored value.
    QTest::newRow("shortest 1e23, not its binary value")
        << 1e23 << 0 << QStringLiteral("100") + QStringLiteral(".000").repeated(7);
}

void SayiBicimiTesti::ciftBicimle() {
    QFETCH(double, değer);
    QFETCH(int, n);
    QFETCH(QString, beklenen);
    QCOMPARE(SayıBiçimle(değer, n), beklenen);
}

void SayiBicimiTesti::ondalikMetniBicimle_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("beklenen"); // "-" for not a plain decimal

    QTest::newRow("point") << "-1234.5678" << 2 << "-1.234,57";
    QTest::newRow("comma") << "1234,5" << 3 << "1.234,500";
    // As a double this text would become 0.5 and round to 1. The expected 0 requires working on
    // the digits themselves.
    QTest::newRow("long tail") << "0.49999999999999999999" << 0 << "0";
    QTest::newRow("half up") << "0.5" << 0 << "1";
    QTest::newRow("no whole part") << ".125" << 2 << "0,13";
    QTest::newRow("leading zeros") << "000012" << 1 << "12,0";
    // Thirty digits are far beyond the precision of a double, and the carry from .995 still has to
    // reach the last whole digit.
    QTest::newRow("many digits") << "123456789012345678901234567890.995" << 2
                                 << "123.456.789.012.345.678.901.234.567.891,00";
    // Point and comma are both accepted as the decimal separator, but a text with both is refused.
    QTest::newRow("grouped is not plain") << "1.234,5" << 2 << "-";
    QTest::newRow("empty") << "" << 2 << "-";
    QTest::newRow("sign only") << "-" << 2 << "-";
    QTest::newRow("blank") << " 1" << 2 << "-";
}

void SayiBicimiTesti::ondalikMetniBicimle() {
    QFETCH(QString, metin);
    QFETCH(int, n);
    QFETCH(QString, beklenen);
    const std::optional<QString> sonuç = OndalıkMetniBiçimle(metin, n);
    // "-" can stand for an empty result because a formatted number contains at least one digit.
    QCOMPARE(sonuç.value_or(QStringLiteral("-")), beklenen);
}

void SayiBicimiTesti::ciftBicimleEkli() {
    // The suffix is appended as it stands, so the blank before the unit has to be part of it.
    QCOMPARE(SayıBiçimle(2.5, 2, u" Kilogram"), QStringLiteral("2,50 Kilogram"));
    QCOMPARE(SayıBiçimle(1234.5, 0, u" Metre küp"), QStringLiteral("1.235 Metre küp"));
    QCOMPARE(SayıBiçimle(1.005, 2, u" Adet"), QStringLiteral("1,01 Adet"));
    QCOMPARE(SayıBiçimle(-0.004, 2, u" Adet"), QStringLiteral("0,00 Adet"));
    QCOMPARE(SayıBiçimle(12.5, 2, QStringView()), QStringLiteral("12,50"));
    // For NaN the number part is empty but the suffix stays, with its leading blank.
    QCOMPARE(SayıBiçimle(std::numeric_limits<double>::quiet_NaN(), 2, u" Adet"),
             QStringLiteral(" Adet"));
}

void SayiBicimiTesti::paraBicimle() {
    QCOMPARE(SayıBiçimle(*Para::Metinden(u"1.721,875"), 2), QStringLiteral("1.721,88"));
    // An exact tie in a Para also moves away from zero here: -28,125 is shown as -28,13, not
    // -28,12.
    QCOMPARE(SayıBiçimle(*Para::Metinden(u"-28,125"), 2), QStringLiteral("-28,13"));
    QCOMPARE(SayıBiçimle(*Para::Metinden(u"-0,004"), 2), QStringLiteral("0,00"));
    // With n = 4 nothing is rounded, but the sign still has to be split from a raw value that has
    // no positive counterpart.
    QCOMPARE(SayıBiçimle(Para::HamDeğerden(std::numeric_limits<qint64>::min()), 4),
             QStringLiteral("-922.337.203.685.477,5808"));
}

void SayiBicimiTesti::paraYuvarla_data() {
    QTest::addColumn<qint64>("ham");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("beklenen");

    // Raw 5 is 0,0005, half a unit of the third decimal, so it rounds away from zero to 0,001.
    QTest::newRow("half up at 3") << qint64(5) << 3 << "0,001";
    QTest::newRow("half up at 3, negative") << qint64(-5) << 3 << "-0,001";
    // 0,0004 is below the half, and the minus sign disappears together with the digits.
    QTest::newRow("below half at 3, negative") << qint64(-4) << 3 << "0,000";
    QTest::newRow("half at 0") << qint64(5000) << 0 << "1";
    QTest::newRow("half at 0, negative") << qint64(-5000) << 0 << "-1";
    QTest::newRow("below half at 0") << qint64(4999) << 0 << "0";
    QTest::newRow("carry into a new group") << qint64(9999999950) << 2 << "1.000.000,00";
    QTest::newRow("four decimals as they are") << qint64(12345) << 4 << "1,2345";
    // Para holds four decimals, so further places are filled with zeros.
    QTest::newRow("padded past four") << qint64(12345) << 6 << "1,234500";
    QTest::newRow("fifteen decimals") << qint64(-1) << 15 << "-0,000100000000000";
    // The rounded 922.337.203.685.478 is greater than the largest Para, so the rounded amount
    // cannot be stored in a Para before it is turned into text.
    QTest::newRow("largest, no decimals")
        << std::numeric_limits<qint64>::max() << 0 << "922.337.203.685.478";
    QTest::newRow("smallest, one decimal")
        << std::numeric_limits<qint64>::min() << 1 << "-922.337.203.685.477,6";
    // -3 is treated as 0, so 1,5 becomes 2. In the next row 99 is treated as 15.
    QTest::newRow("n below 0") << qint64(15000) << -3 << "2";
    QTest::newRow("n above 15") << qint64(15000) << 99 << "1,500000000000000";
}

void SayiBicimiTesti::paraYuvarla() {
    QFETCH(qint64, ham);
    QFETCH(int, n);
    QFETCH(QString, beklenen);
    QCOMPARE(SayıBiçimle(Para::HamDeğerden(ham), n), beklenen);
}

// The sade column is the cleaned text: a point for the decimal comma, no group points, no plus
// sign and no surplus leading zeros, while trailing decimals stay. Refused texts have "" there,
// and their değer is not compared.
void SayiBicimiTesti::oku_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("sayı");
    QTest::addColumn<QString>("sade");
    QTest::addColumn<double>("değer");

    QTest::newRow("grouped") << "1.234,50" << true << "1234.50" << 1234.5;
    QTest::newRow("plain") << "12,5" << true << "12.5" << 12.5;
    QTest::newRow("whole") << "7" << true << "7" << 7.0;
    QTest::newRow("zero") << "0" << true << "0" << 0.0;
    QTest::newRow("many groups") << "12.345.678,9" << true << "12345678.9" << 12345678.9;
    // A lone point is a group separator, so this is one thousand two hundred and thirty-four and
    // not 1.234.
    QTest::newRow("grouping without decimals") << "1.234" << true << "1234" << 1234.0;
    QTest::newRow("blanks around") << "  -1.234,5\t" << true << "-1234.5" << -1234.5;
    QTest::newRow("plus") << "+3" << true << "3" << 3.0;
    // A comma with nothing behind it is dropped, while one with nothing before it gets a zero in
    // front, as in the next row.
    QTest::newRow("trailing comma") << "1," << true << "1" << 1.0;
    QTest::newRow("leading comma") << ",5" << true << "0.5" << 0.5;
    // The cleaned text of a zero has no minus sign.
    QTest::newRow("negative zero") << "-0,00" << true << "0.00" << 0.0;
    QTest::newRow("leading zeros") << "007,50" << true << "7.50" << 7.5;
    QTest::newRow("empty") << "" << false << "" << 0.0;
    QTest::newRow("blanks only") << "   " << false << "" << 0.0;
    QTest::newRow("minus alone") << "-" << false << "" << 0.0;
    QTest::newRow("comma alone") << "," << false << "" << 0.0;
    QTest::newRow("short group") << "1.23" << false << "" << 0.0;
    // Once points are used, the first group may have one to three digits and the following groups
    // exactly three.
    QTest::newRow("long first group") << "1234.567" << false << "" << 0.0;
    QTest::newRow("empty first group") << ".234" << false << "" << 0.0;
    QTest::newRow("grouping after comma") << "1,234.5" << false << "" << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << "" << 0.0;
    QTest::newRow("letter") << "12a" << false << "" << 0.0;
    QTest::newRow("exponent") << "1e3" << false << "" << 0.0;
    QTest::newRow("inner blank") << "1 234" << false << "" << 0.0;
    QTest::newRow("blank after sign") << "- 5" << false << "" << 0.0;
    QTest::newRow("two signs") << "--5" << false << "" << 0.0;
    // Leading zeros are removed after the groups are joined: 0 and 001 become 0001, then 1.
    QTest::newRow("zero first group") << "0.001,5" << true << "1.5" << 1.5;
    QTest::newRow("seventeen digits")
        << "0,12345678901234567" << true << "0.12345678901234567" << 0.12345678901234567;
    // The value lies above 2^53, where not every whole number has a double, but the cleaned text
    // keeps all eighteen digits.
    QTest::newRow("eighteen grouped digits")
        << "123.456.789.012.345.678" << true << "123456789012345678" << 123456789012345678.0;
    QTest::newRow("23 decimals") << "1,50000000000000000000000" << true
                                 << "1.50000000000000000000000" << 1.5;
    QTest::newRow("22 decimals") << "0,0000000000000000000001" << true << "0.0000000000000000000001"
                                 << 1e-22;
    // Trimming covers Unicode blanks too: a no-break space in front and an ideographic space
    // behind.
    QTest::newRow("non-breaking blanks")
        << QStringLiteral("\u00a012,5\u3000") << true << "12.5" << 12.5;
    // These characters are decimal digits in Unicode, but the reader accepts just 0 to 9.
    QTest::newRow("other digits") << QStringLiteral("\u0661\u0662") << false << "" << 0.0;
    QTest::newRow("point after comma") << "1,5." << false << "" << 0.0;
    QTest::newRow("empty last group") << "1.234." << false << "" << 0.0;
    QTest::newRow("sign after blanks and comma") << "  +,5" << true << "0.5" << 0.5;
}

void SayiBicimiTesti::oku() {
    QFETCH(QString, metin);
    QFETCH(bool, sayı);
    QFETCH(QString, sade);
    QFETCH(double, değer);
    QCOMPARE(SayıMı(metin), sayı);
    const std::optional<double> okunan = SayıOku(metin);
    QCOMPARE(okunan.has_value(), sayı);
    // value_or turns a refusal into an empty string, which matches the "" in the table.
    QCOMPARE(SayıMetniniSadeleştir(metin).value_or(QString()), sade);
    if (sayı)
        QCOMPARE(*okunan, değer);
}

// Beyond the range of a double: infinity, or zero keeping the sign.
void SayiBicimiTesti::okuUcDegerler() {
    // Four hundred zeros go well past both ends of the double range, roughly 1.8e308 at the top
    // and 4.9e-324 at the bottom.
    const QString binlerce = QString(400, u'0');
    QCOMPARE(*SayıOku(QStringLiteral("1") + binlerce), std::numeric_limits<double>::infinity());
    QCOMPARE(*SayıOku(QStringLiteral("-1") + binlerce), -std::numeric_limits<double>::infinity());
    const std::optional<double> küçük = SayıOku(QStringLiteral("-0,") + binlerce + u'1');
    QVERIFY(küçük.has_value());
    QCOMPARE(*küçük, 0.0);
    // -0.0 compares equal to 0.0, so the comparison above cannot see the sign and signbit has to
    // check it.
    QVERIFY(std::signbit(*küçük));
    QCOMPARE(*SayıOku(QStringLiteral("0,") + binlerce + u'1'), 0.0);
}

// BölgeselSayıOku splits a number without converting it, so tam keeps its group points and kesir
// its trailing zeros: "-1.234,50" gives "1.234" and "50".
void SayiBicimiTesti::bolgeselSayiOku_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("sayı");
    QTest::addColumn<bool>("eksi");
    QTest::addColumn<QString>("tam");
    QTest::addColumn<QString>("kesir");

    QTest::newRow("grouped") << "  -1.234,50 " << true << true << "1.234"
                             << "50";
    // The sign is reported as written, even for zero, whereas SayıMetniniSadeleştir drops it for
    // the same text.
    QTest::newRow("negative zero keeps its sign") << "-0,00" << true << true << "0"
                                                  << "00";
    // The missing whole part stays empty here and is not filled with a 0 as in the cleaned text.
    QTest::newRow("decimals only") << ",5" << true << false << ""
                                   << "5";
    QTest::newRow("whole only") << "+7" << true << false << "7"
                                << "";
    QTest::newRow("bad grouping") << "1.23" << false << false << ""
                                  << "";
    QTest::newRow("comma alone") << "," << false << false << ""
                                 << "";
}

void SayiBicimiTesti::bolgeselSayiOku() {
    QFETCH(QString, metin);
    QFETCH(bool, sayı);
    QFETCH(bool, eksi);
    QFETCH(QString, tam);
    QFETCH(QString, kesir);
    const std::optional<BölgeselSayı> s = BölgeselSayıOku(metin);
    QCOMPARE(s.has_value(), sayı);
    // A refused text has no parts to look at, and dereferencing the empty optional would be
    // undefined.
    if (!s)
        return;
    QCOMPARE(s->eksi, eksi);
    QCOMPARE(s->tam.toString(), tam);
    QCOMPARE(s->kesir.toString(), kesir);
}

// This main creates no application object, so the functions tested here must work without one.
QTEST_APPLESS_MAIN(SayiBicimiTesti)
#include "test_sayi_bicimi.moc"
