// Para: exact reading, conversion from doubles, sums and products, overflow.
#include "calisma_hatasi.h"
#include "para.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Raw values count ten-thousandths, so this limit stands for 922337203685477,5807.
constexpr qint64 EnBüyük = std::numeric_limits<qint64>::max();
// Its magnitude is one greater than that of EnBüyük, so it has no positive counterpart.
constexpr qint64 EnKüçük = std::numeric_limits<qint64>::min();

// The error number thrown by `iş`, 0 when it throws nothing.
template <typename F> int HataNumarası(F&& iş) {
    try {
        iş();
    } catch (const ÇalışmaHatası& h) {
        // Exceptions of other types are not caught here; they leave the helper and fail the test.
        return h.numara();
    }
    return 0;
}

} // namespace

// Para is checked through HamDeğer, its raw count of ten-thousandths, so that comparisons are
// between whole numbers and no display rounding can hide a difference. Ties go to the even
// neighbour in reading, in conversion from double and in products. Results out of range must raise
// error 6, which HataNumarası turns into a plain number for QCOMPARE.
class ParaTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void metinden_data();
    void metinden();
    void ciftten_data();
    void ciftten();
    void toplamVeFark();
    void carpim_data();
    void carpim();
    void duzMetin_data();
    void duzMetin();
};

// There are two ways to fail. Malformed text gives an empty optional without an exception (sayı
// false, hata 0), while well-formed text beyond the range throws error 6. The ham column counts
// when neither happens.
void ParaTesti::metinden_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("sayı");
    QTest::addColumn<int>("hata");
    QTest::addColumn<qint64>("ham");

    // 1234,50 times 10000 is 12345000.
    QTest::newRow("grouped") << "1.234,50" << true << 0 << qint64(12345000);
    QTest::newRow("blanks and sign") << "  -12,5 " << true << 0 << qint64(-125000);
    QTest::newRow("four decimals") << "1,0048" << true << 0 << qint64(10048);
    // This is 0.5 in raw units and goes to the even 0. The next two rows are 1.5 and 2.5, and both
    // go to 2.
    QTest::newRow("tie down to even") << "0,00005" << true << 0 << qint64(0);
    QTest::newRow("tie up to even") << "0,00015" << true << 0 << qint64(2);
    QTest::newRow("tie 0,00025") << "0,00025" << true << 0 << qint64(2);
    // 2.50001 raw units lie above the tie, so digits past the fifth decimal have to be taken into
    // account.
    QTest::newRow("above tie") << "0,000250001" << true << 0 << qint64(3);
    QTest::newRow("below tie") << "0,0002499999" << true << 0 << qint64(2);
    QTest::newRow("negative tie") << "-0,00015" << true << 0 << qint64(-2);
    // 99999.5 raw units round to the even 100000, and the carry runs through all the nines.
    QTest::newRow("round carries") << "9,99995" << true << 0 << qint64(100000);
    QTest::newRow("largest") << "922.337.203.685.477,5807" << true << 0 << EnBüyük;
    // The digits without the sign exceed EnBüyük by one, so the range check has to know the sign.
    QTest::newRow("smallest") << "-922337203685477,5808" << true << 0 << EnKüçük;
    QTest::newRow("just too large") << "922337203685477,5808" << true << 6 << qint64(0);
    // The digits before the final 5 are exactly EnBüyük. The tie moves up to the even neighbour,
    // one past the limit, so the range must be checked after rounding.
    QTest::newRow("rounds out of range") << "922337203685477,58075" << true << 6 << qint64(0);
    QTest::newRow("just too small") << "-922337203685477,5809" << true << 6 << qint64(0);
    QTest::newRow("huge") << "123456789012345678901234567890" << true << 6 << qint64(0);
    // The size of the number decides, not the count of its digits.
    QTest::newRow("leading zeros") << "000000000000000000000000001,5" << true << 0 << qint64(15000);
    QTest::newRow("empty") << "" << false << 0 << qint64(0);
    // A point is read as a group separator, and a group needs three digits, so "1.5" is malformed
    // rather than one and a half.
    QTest::newRow("point decimal") << "1.5" << false << 0 << qint64(0);
    QTest::newRow("letters") << "12a" << false << 0 << qint64(0);
    QTest::newRow("many groups") << "1.234.567,8912" << true << 0 << qint64(12345678912);
    QTest::newRow("zero first group") << "0.001,5" << true << 0 << qint64(15000);
    QTest::newRow("plus, decimals only") << "+,5" << true << 0 << qint64(5000);
    QTest::newRow("negative tie stays even") << "-1,00005" << true << 0 << qint64(-10000);
    // A single 1 far behind the tie is enough to push 0.5 raw units up to 1.
    QTest::newRow("tie decided far out") << "0,000050000000000000000001" << true << 0 << qint64(1);
    QTest::newRow("zeros after a tie") << "0,000150000000000000000000" << true << 0 << qint64(2);
    QTest::newRow("negative zero") << "-0,00" << true << 0 << qint64(0);
    QTest::newRow("bad grouping") << "1.23,5" << false << 0 << qint64(0);
    // Malformed text wins over overflow: the trailing x must be found before the size of the
    // number may raise error 6.
    QTest::newRow("huge but malformed")
        << "123456789012345678901234567890x" << false << 0 << qint64(0);
}

void ParaTesti::metinden() {
    QFETCH(QString, metin);
    QFETCH(bool, sayı);
    QFETCH(int, hata);
    QFETCH(qint64, ham);
    // Declared outside the lambda so that the result is still there after HataNumarası returns.
    std::optional<Para> okunan;
    QCOMPARE(HataNumarası([&] { okunan = Para::Metinden(metin); }), hata);
    // An expected error leaves okunan empty, so there is nothing further to compare.
    if (hata != 0)
        return;
    QCOMPARE(okunan.has_value(), sayı);
    if (sayı)
        QCOMPARE(okunan->HamDeğer(), ham);
}

void ParaTesti::ciftten_data() {
    QTest::addColumn<double>("değer");
    QTest::addColumn<int>("hata");
    QTest::addColumn<qint64>("ham");

    // The exact binary value decides: 0.00005 lies just above the tie, 0.00015 just below.
    QTest::newRow("0.00005") << 0.00005 << 0 << qint64(1);
    QTest::newRow("0.00015") << 0.00015 << 0 << qint64(1);
    // The text "0,00025" gives 2, but the double nearest to 0.00025 lies slightly above the tie
    // and gives 3.
    QTest::newRow("0.00025") << 0.00025 << 0 << qint64(3);
    QTest::newRow("1.00005") << 1.00005 << 0 << qint64(10001);
    QTest::newRow("2.675") << 2.675 << 0 << qint64(26750);
    QTest::newRow("12.34565") << 12.34565 << 0 << qint64(123456);
    // Exact ties in binary go to the even neighbour.
    QTest::newRow("exact tie down") << 0.03125 << 0 << qint64(312);
    // 0.09375 is 937.5 raw units and goes up to 938, while 312.5 in the row before goes down to
    // 312.
    QTest::newRow("exact tie up") << 0.09375 << 0 << qint64(938);
    QTest::newRow("negative tie") << -0.03125 << 0 << qint64(-312);
    QTest::newRow("zero") << 0.0 << 0 << qint64(0);
    QTest::newRow("negative zero") << -0.0 << 0 << qint64(0);
    QTest::newRow("tiny") << 1e-300 << 0 << qint64(0);
    // The fraction .5 is exact in a double of this size, so the raw value is exactly
    // 9223372036854775000, still 807 below the limit.
    QTest::newRow("large") << 922337203685477.5 << 0 << qint64(9223372036854775000);
    QTest::newRow("too large") << 922337203685478.0 << 6 << qint64(0);
    QTest::newRow("far too large") << -1e300 << 6 << qint64(0);
    // Infinity and NaN raise the same error 6 as finite values that are too large.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 6 << qint64(0);
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 6 << qint64(0);
    QTest::newRow("-2.675") << -2.675 << 0 << qint64(-26750);
    QTest::newRow("negative just above a tie") << -0.00005 << 0 << qint64(-1);
    QTest::newRow("whole") << 1234.0 << 0 << qint64(12340000);
    // Extremely small exponents must end in 0 and not in an error, for subnormal values too.
    QTest::newRow("smallest normal") << std::numeric_limits<double>::min() << 0 << qint64(0);
    QTest::newRow("subnormal") << -std::numeric_limits<double>::denorm_min() << 0 << qint64(0);
    QTest::newRow("2^-49") << 0x1p-49 << 0 << qint64(0);
    // Near 1.126e15, this row and the next exceed the largest amount of about 9.22e14.
    QTest::newRow("just under 2^50") << 1125899906842623.75 << 6 << qint64(0);
    QTest::newRow("2^50") << 0x1p50 << 6 << qint64(0);
}

void ParaTesti::ciftten() {
    QFETCH(double, değer);
    QFETCH(int, hata);
    QFETCH(qint64, ham);
    Para p;
    QCOMPARE(HataNumarası([&] { p = Para::Çiftten(değer); }), hata);
    if (hata == 0)
        QCOMPARE(p.HamDeğer(), ham);
}

void ParaTesti::toplamVeFark() {
    // Metinden returns an optional; it can be dereferenced unchecked here because the text is a
    // well-formed constant.
    const Para a = *Para::Metinden(u"0,1");
    const Para b = *Para::Metinden(u"0,2");
    QCOMPARE((a + b).HamDeğer(), 3000); // exact, unlike 0.1 + 0.2 in doubles
    QCOMPARE((a - b).HamDeğer(), -1000);
    Para c = a;
    c += b;
    c -= a;
    // In raw units 1000 + 2000 - 1000 leaves 2000, with no residue from the steps between.
    QCOMPARE(c, b);

    const Para enBüyük = Para::HamDeğerden(EnBüyük);
    const Para enKüçük = Para::HamDeğerden(EnKüçük);
    const Para bir = Para::HamDeğerden(1);
    QCOMPARE(HataNumarası([&] { (void)(enBüyük + bir); }), 6);
    QCOMPARE(HataNumarası([&] { (void)(enKüçük - bir); }), 6);
    // The negated value would be 9223372036854775808, one more than fits.
    QCOMPARE(HataNumarası([&] { (void)(-enKüçük); }), 6);
    QCOMPARE((-enBüyük).HamDeğer(), -EnBüyük);
    // Adding the two extremes stays in range, since their signs differ.
    QCOMPARE((enKüçük + enBüyük).HamDeğer(), -1);
}

void ParaTesti::carpim_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("hata");
    QTest::addColumn<qint64>("ham");

    // The product of the raw values carries the factor 10000 twice, so one has to be divided out:
    // 12500000 * 125000 / 10000 = 156250000.
    QTest::newRow("price times quantity") << "1.250,00"
                                          << "12,5" << 0 << qint64(156250000);
    QTest::newRow("percentage share") << "1.250,00"
                                      << "0,0225" << 0 << qint64(281250);
    // 1 * 5000 / 10000 is 0.5 and goes to the even 0. In the next row 3 * 5000 / 10000 is 1.5 and
    // goes to 2.
    QTest::newRow("tie to even down") << "0,0001"
                                      << "0,5" << 0 << qint64(0);
    QTest::newRow("tie to even up") << "0,0003"
                                    << "0,5" << 0 << qint64(2);
    QTest::newRow("negative tie") << "-0,0003"
                                  << "0,5" << 0 << qint64(-2);
    QTest::newRow("below half") << "0,0001"
                                << "0,0001" << 0 << qint64(0);
    // Beyond the 53 bits of a double, still exact.
    QTest::newRow("large exact") << "92233720368,5477"
                                 << "10000" << 0 << qint64(9223372036854770000);
    // The result 1e15 is above the limit of about 9.22e14, although both factors fit easily.
    QTest::newRow("overflow") << "1.000.000.000"
                              << "1.000.000" << 6 << qint64(0);
    QTest::newRow("negative overflow") << "-922337203685477"
                                       << "2" << 6 << qint64(0);
}

void ParaTesti::carpim() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, hata);
    QFETCH(qint64, ham);
    Para sonuç;
    QCOMPARE(HataNumarası([&] { sonuç = *Para::Metinden(a) * *Para::Metinden(b); }), hata);
    if (hata == 0) {
        QCOMPARE(sonuç.HamDeğer(), ham);
        // Swapping the factors must give the same raw value, rounding included.
        QCOMPARE((*Para::Metinden(b) * *Para::Metinden(a)).HamDeğer(), ham);
    }
}

void ParaTesti::duzMetin_data() {
    QTest::addColumn<qint64>("ham");
    QTest::addColumn<QString>("virgüllü");
    QTest::addColumn<QString>("noktalı");

    QTest::newRow("four decimals") << qint64(10048) << "1,0048"
                                   << "1.0048";
    // Trailing zeros are dropped, and with no decimals left the separator goes too.
    QTest::newRow("whole") << qint64(70000) << "7"
                           << "7";
    QTest::newRow("negative half") << qint64(-5000) << "-0,5"
                                   << "-0.5";
    QTest::newRow("zero") << qint64(0) << "0"
                          << "0";
    QTest::newRow("no grouping") << qint64(12345000) << "1234,5"
                                 << "1234.5";
    // The positive counterpart does not fit in a qint64, so the digits cannot be obtained by
    // simply negating the raw value.
    QTest::newRow("smallest") << EnKüçük << "-922337203685477,5808"
                              << "-922337203685477.5808";
    QTest::newRow("largest") << EnBüyük << "922337203685477,5807"
                             << "922337203685477.5807";
    // Zeros have to be filled in between the separator and the digit, or raw 1 would read as a
    // larger fraction.
    QTest::newRow("last decimal only") << qint64(1) << "0,0001"
                                       << "0.0001";
    QTest::newRow("inner zeros kept") << qint64(-10010) << "-1,001"
                                      << "-1.001";
}

void ParaTesti::duzMetin() {
    QFETCH(qint64, ham);
    QFETCH(QString, virgüllü);
    QFETCH(QString, noktalı);
    const Para p = Para::HamDeğerden(ham);
    QCOMPARE(p.DüzMetin(), virgüllü);
    QCOMPARE(p.DüzMetin(u'.'), noktalı);
    // The comma form is the one read back, because Metinden takes a point for a group separator.
    QCOMPARE(Para::Metinden(virgüllü), std::optional<Para>(p)); // reads back unchanged
}

QTEST_APPLESS_MAIN(ParaTesti)
#include "test_para.moc"
