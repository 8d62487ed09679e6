// The cost rules, digit for digit: the row figures of the used-materials list, the total cost,
// the unit costs with and without waste and the amounts of the cost amounts window.
#include "calisma_hatasi.h"
#include "maliyet_kurallari.h"
#include "para.h"
#include "sayi_bicimi.h"

#include <QTest>

using namespace MaliyetKuralları;

namespace {

// What a box shows for a figure that may be missing: the formatted number, or nothing.
QString Kutuda(std::optional<double> değer, int n) {
    // A missing figure becomes a null QString, which compares equal to the empty text in the
    // expected columns. A figure of 0 still shows as 0,00, so the two cases stay apart.
    return değer ? SayıBiçimle(*değer, n) : QString();
}
QString Kutuda(std::optional<Para> değer, int n) {
    return değer ? SayıBiçimle(*değer, n) : QString();
}

// Dereferences the parsed value without a check, so it is only for literals that read as money,
// such as "12,5".
Para P(const char* metin) {
    return *Para::Metinden(QString::fromUtf8(metin));
}

} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once for each
// row. malzemeToplamiGosterildigiGibi has no table and runs once. Renaming one half of a pair cuts
// the test off from its rows.
class MaliyetKurallariTesti : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void satir_data();
    void satir();
    void satirHatasi_data();
    void satirHatasi();
    void satirBaytlari_data();
    void satirBaytlari();
    void malzemeToplamiGosterildigiGibi();
    void yuzdeTutari_data();
    void yuzdeTutari();
    void toplamMaliyet_data();
    void toplamMaliyet();
    void birimMaliyet_data();
    void birimMaliyet();
    void fire_data();
    void fire();
    void miktarGosterTutari_data();
    void miktarGosterTutari();
    void satirTutari_data();
    void satirTutari();
    void saklananFiyat_data();
    void saklananFiyat();
};

// Each row gives the two texts and the number of decimals n, then the expected figures. n shapes
// only the three shown columns; tutar holds the amount before it is formatted, so a mistake in
// calculating and one in formatting fail on different lines.
void MaliyetKurallariTesti::satir_data() {
    QTest::addColumn<QString>("miktarMetni");
    QTest::addColumn<QString>("fiyatMetni");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("miktarSütunu");
    QTest::addColumn<QString>("birim");
    QTest::addColumn<double>("miktar");
    QTest::addColumn<QString>("fiyatSütunu");
    QTest::addColumn<QString>("tutar"); // exact, plain decimal text
    QTest::addColumn<QString>("tutarSütunu");

    QTest::newRow("2,5 Kilogram x 10") << "2,5 Kilogram"
                                       << "10" << 2 << "2,50 Kilogram"
                                       << "Kilogram" << 2.5 << "10,00"
                                       << "25"
                                       << "25,00";
    // The amount comes from the full price, not from the price as shown: 3 x 0,3333 = 0,9999 shows
    // as 1,00, while 3 x 0,33 would show 0,99.
    QTest::newRow("3 x 0,3333 = 0,9999 shows 1,00") << "3 Adet"
                                                    << "0,3333" << 2 << "3,00 Adet"
                                                    << "Adet" << 3.0 << "0,33"
                                                    << "0,9999"
                                                    << "1,00";
    // A point in a price is the decimal sign here, whereas in the quantity 1.234,5 further down it
    // groups thousands.
    QTest::newRow("price 12.5 with a point") << "1 Metre"
                                             << "12.5" << 2 << "1,00 Metre"
                                             << "Metre" << 1.0 << "12,50"
                                             << "12,5"
                                             << "12,50";
    // Money holds four decimals, so the fifth is already gone from the plain amount and not just
    // from the shown one.
    QTest::newRow("price 12,34567 rounds to 12,3457") << "1 Metre"
                                                      << "12,34567" << 4 << "1,0000 Metre"
                                                      << "Metre" << 1.0 << "12,3457"
                                                      << "12,3457"
                                                      << "12,3457";
    // The number ends at the first space and the unit starts after the last one. The quantity
    // column keeps everything from the first space on, hence "Metre Kare" there but only "Kare" as
    // the unit.
    QTest::newRow("grouped quantity, unit after the last space")
        << "1.234,5 Metre Kare"
        << "2" << 2 << "1.234,50 Metre Kare"
        << "Kare" << 1234.5 << "2,00"
        << "2469"
        << "2.469,00";
    // The text after the number is carried over unchanged, so both spaces survive in the quantity
    // column while the unit has none.
    QTest::newRow("two spaces keep both") << "2,5  Kilogram"
                                          << "1" << 1 << "2,5  Kilogram"
                                          << "Kilogram" << 2.5 << "1,0"
                                          << "2,5"
                                          << "2,5";
    // Without a space there is neither a unit nor a suffix, so the quantity column is the bare
    // number 4,00.
    QTest::newRow("no space: all number, no unit") << "4"
                                                   << "1,5" << 2 << "4,00"
                                                   << "" << 4.0 << "1,50"
                                                   << "6"
                                                   << "6,00";
    // 0,5 x 0,0625 = 0,03125 and 1,5 x 0,0625 = 0,09375 exactly: ties go to the even digit.
    QTest::newRow("amount tie to even down") << "0,5 Kilogram"
                                             << "0,0625" << 4 << "0,5000 Kilogram"
                                             << "Kilogram" << 0.5 << "0,0625"
                                             << "0,0312"
                                             << "0,0312";
    QTest::newRow("amount tie to even up") << "1,5 Kilogram"
                                           << "0,0625" << 4 << "1,5000 Kilogram"
                                           << "Kilogram" << 1.5 << "0,0625"
                                           << "0,0938"
                                           << "0,0938";
    QTest::newRow("negative quantity") << "-2 Adet"
                                       << "1,25" << 2 << "-2,00 Adet"
                                       << "Adet" << -2.0 << "1,25"
                                       << "-2,5"
                                       << "-2,50";
}

void MaliyetKurallariTesti::satir() {
    QFETCH(QString, miktarMetni);
    QFETCH(QString, fiyatMetni);
    QFETCH(int, n);
    // The result from the texts is checked against the table first; it then serves as the
    // reference for the reader that works on bytes.
    const SatırSonucu s = SatırHesapla(miktarMetni, fiyatMetni, n);
    QTEST(s.miktarSütunu, "miktarSütunu");
    QTEST(s.birim, "birim");
    QTEST(s.miktar, "miktar");
    QTEST(s.fiyatSütunu, "fiyatSütunu");
    // DüzMetin gives the amount without grouping or padding zeros, for example 2469 where the
    // column shows 2.469,00.
    QTEST(s.tutar.DüzMetin(), "tutar");
    QTEST(s.tutarSütunu, "tutarSütunu");
    // The same figures from the bytes, as the list reads them from the driver.
    const std::optional<SatırSayıları> b =
        SatırSayılarıOku(miktarMetni.toUtf8(), fiyatMetni.toUtf8());
    // QVERIFY leaves the function when it fails, so the lines below never dereference an empty
    // optional.
    QVERIFY(b);
    // QCOMPARE allows doubles a tiny relative difference, so this is not a bit-for-bit check of
    // the quantity.
    QCOMPARE(b->miktar, s.miktar);
    QCOMPARE(b->fiyat, s.fiyat);
    QCOMPARE(b->tutar, s.tutar);
}

// In these rows a text that cannot be read as a number expects 13, and a readable figure outside
// the range of money expects 6.
void MaliyetKurallariTesti::satirHatasi_data() {
    QTest::addColumn<QString>("miktarMetni");
    QTest::addColumn<QString>("fiyatMetni");
    QTest::addColumn<int>("numara");

    QTest::newRow("nothing before the first space") << " Kilogram"
                                                    << "1" << 13;
    QTest::newRow("letters before the first space") << "abc Kilogram"
                                                    << "1" << 13;
    QTest::newRow("empty quantity") << ""
                                    << "1" << 13;
    QTest::newRow("two commas") << "2,5,5 Kilogram"
                                << "1" << 13;
    QTest::newRow("price not a number") << "1 Adet"
                                        << "abc" << 13;
    QTest::newRow("price empty") << "1 Adet"
                                 << "" << 13;
    QTest::newRow("price beyond money") << "1 Adet"
                                        << "1000000000000000" << 6;
    // Both factors fit on their own; only the product, 10^11 x 10^5 = 10^16, is too large. The row
    // above fails on the price alone.
    QTest::newRow("amount beyond money") << "100000000000 Adet"
                                         << "100000" << 6;
}

// Both readers must raise the same error number. QFAIL records the failure and returns, so a call
// that raises nothing ends the test there instead of passing silently.
void MaliyetKurallariTesti::satirHatasi() {
    QFETCH(QString, miktarMetni);
    QFETCH(QString, fiyatMetni);
    QFETCH(int, numara);
    try {
        SatırHesapla(miktarMetni, fiyatMetni, 2);
        QFAIL("no error raised");
    } catch (const ÇalışmaHatası& hata) {
        QCOMPARE(hata.numara(), numara);
    }
    try {
        SatırSayılarıOku(miktarMetni.toUtf8(), fiyatMetni.toUtf8());
        QFAIL("no error raised from the bytes");
    } catch (const ÇalışmaHatası& hata) {
        QCOMPARE(hata.numara(), numara);
    }
}

// The bytes of a row read to what SatırHesapla gives on the decoded texts, error for error,
// on both sides of every limit of the plain forms; a row whose quantity is not clean UTF-8,
// or whose number part or price goes beyond ASCII, is left to SatırHesapla.
void MaliyetKurallariTesti::satirBaytlari_data() {
    // The table holds no expected figures, only whether the byte reader must take the row. Rows
    // with false must give an empty result without raising an error, which is how the caller
    // learns to fall back on SatırHesapla.
    QTest::addColumn<QByteArray>("miktar");
    QTest::addColumn<QByteArray>("fiyat");
    QTest::addColumn<bool>("okunur"); // read from the bytes

    // The texts are taken as C strings, so a row cannot contain a NUL byte. okunur defaults to
    // true; a row meant for the fallback has to say false.
    const auto satır = [](const char* ad, const char* m, const char* f, bool okunur = true) {
        QTest::newRow(ad) << QByteArray(m) << QByteArray(f) << okunur;
    };
    satır("leading zeros, price point", "0012,50 Kg", "12.5");
    satır("no whole digits", ",5 Kg", "5,");
    satır("no decimals", "5, Kg", ".5");
    satır("negative zeros", "-0 Adet", "-0");
    satır("negative price", "3 Adet", "-12,5");
    satır("15 significant digits", "123456789012345 Adet", "1");
    // Half of this quantity is 617283945061728, which money can hold. Half of the 19-digit
    // quantity below is far beyond it, so that row compares error numbers and not figures.
    satır("16 significant digits", "1234567890123456 Adet", "0.5");
    satır("19 digits", "1234567890123456789 Adet", "0.5");
    // 10^22 is the largest power of ten that a double holds exactly, so this row and the next lie
    // on either side of the point where scaling by the decimals brings in a rounding of its own.
    satır("22 decimals", "0,0000000000000000000001 X", "3");
    satır("23 decimals", "0,00000000000000000000001 X", "3");
    satır("largest plain price", "1 Adet", "99999999999999.9999");
    satır("15 whole digits of price", "1 Adet", "123456789012345");
    // The fifth decimal has to be rounded away to fit money, and the byte reader must round it as
    // SatırHesapla does.
    satır("5 decimals of price", "1 Adet", "1.23455");
    satır("price point and comma", "1 Adet", "1.234,5");
    satır("grouped quantity", "1.234,5 Metre", "2");
    satır("blank before the number", "\t2 Metre", "2");
    satır("plus sign", "+2 Metre", "2");
    // The first space is at byte 3 and the last at byte 12, so the suffix is " Kilogram Paket" and
    // the unit is "Paket". A reader that mixes up the two offsets fails here.
    satır("units after the last space", "2,5 Kilogram Paket", "3");
    satır("no space", "3", "1");
    satır("trailing space", "7 ", "1");
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // the letter e would become part of \x9F. The same goes for the digit 2 after \xA0 in the
    // no-break space row.
    satır("unit beyond ASCII",
          "2 \xC5\x9Ei\xC5\x9F"
          "e",
          "3");
    // Four bytes here, but a surrogate pair of two units in a QString. Valid UTF-8 of this length
    // in the unit must not send the row to the fallback.
    satır("four-byte letter", "2 \xF0\x9F\x93\xA6", "3");
    satır("no number", "abc X", "1");
    satır("lone minus", "- X", "1");
    satır("price lone comma", "1 Adet", ",");
    satır("price beyond money", "1 Adet", "1000000000000000");
    satır("amount beyond money", "100000000000 Adet", "100000");
    satır("no-break space in the number",
          "\xC2\xA0"
          "2 Kg",
          "1", false);
    satır("price beyond ASCII", "2 Kg", "1\xC2\xA0", false);
    satır("malformed unit", "2 K\xFF", "1", false);
    // 0xC5 opens a two-byte letter and the text ends before the second byte.
    satır("cut letter", "2 K\xC5", "1", false);
    // C0 A0 is a forbidden two-byte spelling of the plain space. Decoding does not yield a space
    // from it, so a byte reader that took it for one would split the text where SatırHesapla does
    // not.
    satır("overlong space", "2\xC0\xA0Kg", "1", false);
    // ED A0 80 would be U+D800, half of a surrogate pair, which UTF-8 does not allow on its own.
    satır("surrogate", "2 \xED\xA0\x80", "1", false);
    satır("noncharacter", "2 \xEF\xBF\xBE", "1", false);
    // F4 90 80 80 would be U+110000, one past the last code point U+10FFFF.
    satır("beyond Unicode", "2 \xF4\x90\x80\x80", "1", false);
}

// The expected outcome is worked out by SatırHesapla on the decoded texts, so this test proves
// that the two readers agree, not that the figures are right; satir checks those against fixed
// values.
void MaliyetKurallariTesti::satirBaytlari() {
    QFETCH(QByteArray, miktar);
    QFETCH(QByteArray, fiyat);
    QFETCH(bool, okunur);
    const QString miktarMetni = QString::fromUtf8(miktar);
    std::optional<SatırSonucu> beklenen;
    // 0 stands for "no error raised", which works as long as no real error carries the number 0.
    int beklenenHata = 0;
    try {
        beklenen = SatırHesapla(miktarMetni, QString::fromUtf8(fiyat), 2);
    } catch (const ÇalışmaHatası& hata) {
        beklenenHata = hata.numara();
    }
    std::optional<SatırSayıları> b;
    int hataNumarası = 0;
    try {
        b = SatırSayılarıOku(miktar, fiyat);
    } catch (const ÇalışmaHatası& hata) {
        hataNumarası = hata.numara();
    }
    // For a fallback row the outcome of SatırHesapla does not matter: the byte reader must neither
    // give figures nor raise an error of its own.
    if (!okunur) {
        QVERIFY(!b);
        QCOMPARE(hataNumarası, 0);
        return;
    }
    QCOMPARE(hataNumarası, beklenenHata);
    // After an error, matching numbers are all there is to compare; beklenen is empty and must not
    // be dereferenced below.
    if (beklenenHata)
        return;
    QVERIFY(b);
    QCOMPARE(b->miktar, beklenen->miktar);
    QCOMPARE(b->fiyat, beklenen->fiyat);
    QCOMPARE(b->tutar, beklenen->tutar);
    // The texts the list builds from the byte offsets.
    const QString ek =
        b->ilkBoşluk < 0 ? QString() : QString::fromUtf8(miktar.sliced(b->ilkBoşluk));
    // The suffix starts at the first space and includes it, so number and suffix are joined
    // without adding a blank. A negative offset means that the text has no space.
    QCOMPARE(SayıBiçimle(b->miktar, 2, ek), beklenen->miktarSütunu);
    // The unit starts one byte after the last space. For "7 " that is offset 2 of a two-byte
    // array, which sliced accepts and answers with an empty array.
    QCOMPARE(b->sonBoşluk < 0 ? QString() : QString::fromUtf8(miktar.sliced(b->sonBoşluk + 1)),
             beklenen->birim);
}

// Rows 0,9999 and 0,0049 sum to 1,0048, which the box shows as 1,00; the total is computed
// from the shown 1,00 (1,10 with labour 10), not from the exact sum (which would give 1,11).
void MaliyetKurallariTesti::malzemeToplamiGosterildigiGibi() {
    Para toplam = SatırHesapla("3 Adet", "0,3333", 2).tutar;
    toplam += SatırHesapla("1 Adet", "0,0049", 2).tutar;
    QCOMPARE(toplam.DüzMetin(), QStringLiteral("1,0048"));
    // The sum goes through its plain text and back before it is formatted, so this also checks
    // that DüzMetin and Metinden undo each other.
    const QString gösterilen = SayıBiçimle(Para::Metinden(toplam.DüzMetin()).value(), 2);
    QCOMPARE(gösterilen, QStringLiteral("1,00"));
    // The order is labour, profit, other, deferred, the same as in toplamMaliyet.
    const std::array<QString, 4> yüzdeler{"10", "0", "0", "0"};
    QCOMPARE(Kutuda(ToplamMaliyet(gösterilen, yüzdeler), 2), QStringLiteral("1,10"));
    // From the exact sum, 10 percent is 0,10048, kept as 0,1005; 1,0048 + 0,1005 = 1,1053 shows as
    // 1,11.
    QCOMPARE(Kutuda(ToplamMaliyet(toplam.DüzMetin(), yüzdeler), 2), QStringLiteral("1,11"));
}

// The expected amount is percentage x material / 100 at the four decimals of money: 12,5 x 1250 /
// 100 = 156,25.
void MaliyetKurallariTesti::yuzdeTutari_data() {
    QTest::addColumn<Para>("yüzde");
    QTest::addColumn<Para>("malzeme");
    QTest::addColumn<QString>("tutar");

    QTest::newRow("12,5 of 1250") << P("12,5") << P("1250") << "156,25";
    QTest::newRow("20 of 1250") << P("20") << P("1250") << "250";
    QTest::newRow("3 of 1250") << P("3") << P("1250") << "37,5";
    QTest::newRow("2,25 of 1250 keeps 28,125") << P("2,25") << P("1250") << "28,125";
    // 3,125 / 100 and 9,375 / 100 are exact binary ties at the fifth decimal.
    QTest::newRow("2,5 of 1,25 tie down") << P("2,5") << P("1,25") << "0,0312";
    QTest::newRow("7,5 of 1,25 tie up") << P("7,5") << P("1,25") << "0,0938";
    QTest::newRow("negative") << P("-10") << P("1250") << "-125";
}

void MaliyetKurallariTesti::yuzdeTutari() {
    QFETCH(Para, yüzde);
    QFETCH(Para, malzeme);
    QTEST(YüzdeTutarı(yüzde, malzeme).DüzMetin(), "tutar");
}

// tam holds the total before formatting and gösterilen what the box shows. A percentage that
// cannot be read counts as 0, but a material total that cannot be read leaves no total at all, so
// both columns are then empty.
void MaliyetKurallariTesti::toplamMaliyet_data() {
    QTest::addColumn<QString>("malzeme");
    QTest::addColumn<QString>("işçilik");
    QTest::addColumn<QString>("kar");
    QTest::addColumn<QString>("diğer");
    QTest::addColumn<QString>("vade");
    QTest::addColumn<QString>("tam");        // the exact total, or empty for none
    QTest::addColumn<QString>("gösterilen"); // with two decimals

    // 1250 + 156,25 + 250 + 37,5 + 28,125 = 1721,875. Each percentage is taken of the material
    // total, not of the sum so far.
    QTest::newRow("worked example") << "1.250,00"
                                    << "12,5"
                                    << "20"
                                    << "3"
                                    << "2,25"
                                    << "1721,875"
                                    << "1.721,88";
    QTest::newRow("all 0: total is M") << "1.250,00"
                                       << "0"
                                       << "0,00"
                                       << "0"
                                       << "0"
                                       << "1250"
                                       << "1.250,00";
    QTest::newRow("empty and lone comma count 0") << "1.250,00"
                                                  << ""
                                                  << ","
                                                  << ""
                                                  << ","
                                                  << "1250"
                                                  << "1.250,00";
    QTest::newRow("lone minus counts 0") << "1.250,00"
                                         << "10"
                                         << "0"
                                         << "-"
                                         << "0"
                                         << "1375"
                                         << "1.375,00";
    QTest::newRow("unreadable counts 0") << "1.250,00"
                                         << "1,2,3"
                                         << "0"
                                         << "0"
                                         << "0"
                                         << "1250"
                                         << "1.250,00";
    // The other costs take 125 off: 1250 + 156,25 + 250 - 125 + 28,125 = 1559,375.
    QTest::newRow("negative other lowers") << "1.250,00"
                                           << "12,5"
                                           << "20"
                                           << "-10"
                                           << "2,25"
                                           << "1559,375"
                                           << "1.559,38";
    QTest::newRow("M without grouping") << "1250"
                                        << "12,5"
                                        << "0"
                                        << "0"
                                        << "0"
                                        << "1406,25"
                                        << "1.406,25";
    QTest::newRow("M empty") << ""
                             << "12,5"
                             << "20"
                             << "3"
                             << "2,25"
                             << ""
                             << "";
    QTest::newRow("M unreadable") << "abc"
                                  << "12,5"
                                  << "20"
                                  << "3"
                                  << "2,25"
                                  << ""
                                  << "";
    // Adding 100 percent would give 1.800.000.000.000.000, which money cannot hold. The result is
    // then missing; no error is raised.
    QTest::newRow("amount beyond money") << "900.000.000.000.000"
                                         << "100"
                                         << "0"
                                         << "0"
                                         << "0"
                                         << ""
                                         << "";
    // The 5 percent is only 45.000.000.000.000 and fits, but the sum of 945.000.000.000.000 does
    // not.
    QTest::newRow("total beyond money") << "900.000.000.000.000"
                                        << "5"
                                        << "0"
                                        << "0"
                                        << "0"
                                        << ""
                                        << "";
}

void MaliyetKurallariTesti::toplamMaliyet() {
    QFETCH(QString, malzeme);
    QFETCH(QString, işçilik);
    QFETCH(QString, kar);
    QFETCH(QString, diğer);
    QFETCH(QString, vade);
    QFETCH(QString, tam);
    const std::optional<Para> t = ToplamMaliyet(malzeme, {işçilik, kar, diğer, vade});
    // A missing total is compared as an empty text, so a total of 0 where none is expected fails
    // the row.
    QCOMPARE(t ? t->DüzMetin() : QString(), tam);
    QTEST(Kutuda(t, 2), "gösterilen");
}

// The total comes in as the text shown in the box, grouping included, and the quantity as a
// number. 1721,88 / 10 = 172,188 shows as 172,19. A quantity of zero or below gives no figure, and
// neither does an empty total.
void MaliyetKurallariTesti::birimMaliyet_data() {
    QTest::addColumn<QString>("toplamMaliyet");
    QTest::addColumn<double>("toplamMiktar");
    QTest::addColumn<QString>("gösterilen");

    QTest::newRow("1.721,88 / 4") << "1.721,88" << 4.0 << "430,47";
    QTest::newRow("1.721,88 / 10 (4 kg + 6 kg)") << "1.721,88" << 10.0 << "172,19";
    QTest::newRow("quantity 0") << "1.721,88" << 0.0 << "";
    QTest::newRow("quantity negative") << "1.721,88" << -1.0 << "";
    QTest::newRow("total empty") << "" << 4.0 << "";
}

void MaliyetKurallariTesti::birimMaliyet() {
    QFETCH(QString, toplamMaliyet);
    QFETCH(double, toplamMiktar);
    QTEST(Kutuda(BirimMaliyet(toplamMaliyet, toplamMiktar), 2), "gösterilen");
}

// The waste figures as the window chains them: FQ is shown with n decimals and the unit
// cost with waste divides the material total by that shown FQ.
void MaliyetKurallariTesti::fire_data() {
    QTest::addColumn<QString>("toplamMiktar");
    QTest::addColumn<QString>("oran");
    QTest::addColumn<QString>("malzeme");
    QTest::addColumn<QString>("fireliMiktar");
    QTest::addColumn<QString>("fireliBirimMaliyet");

    // 10 less 5 percent is 9,50, and 1250 / 9,5 = 131,578... shows as 131,58.
    QTest::newRow("rate 5") << "10,00"
                            << "5"
                            << "1.250,00"
                            << "9,50"
                            << "131,58";
    QTest::newRow("rate 0") << "10,00"
                            << "0"
                            << "1.250,00"
                            << "10,00"
                            << "125,00";
    // A rate above 100 is not refused: 10 - 15 = -5, and 1250 / -5 = -250. Unlike BirimMaliyet,
    // this division accepts a negative quantity.
    QTest::newRow("rate over 100") << "10,00"
                                   << "150"
                                   << "1.250,00"
                                   << "-5,00"
                                   << "-250,00";
    QTest::newRow("rate 100: no unit cost") << "10,00"
                                            << "100"
                                            << "1.250,00"
                                            << "0,00"
                                            << "";
    // The exact quantity is 0,001, but the divisor is the shown 0,00, so there is no unit cost.
    // Dividing by the exact value would give 1.250.000.
    QTest::newRow("FQ shown as 0,00: no unit cost") << "10,00"
                                                    << "99,99"
                                                    << "1.250,00"
                                                    << "0,00"
                                                    << "";
    QTest::newRow("no total quantity") << ""
                                       << "5"
                                       << "1.250,00"
                                       << ""
                                       << "";
    // An empty rate gives no figure, while an empty percentage in ToplamMaliyet counts as 0.
    QTest::newRow("rate empty") << "10,00"
                                << ""
                                << "1.250,00"
                                << ""
                                << "";
    // A number still being typed is read as 1: 10 - 0,1 = 9,90 and 1250 / 9,9 = 126,26.
    QTest::newRow("rate 1,") << "10,00"
                             << "1,"
                             << "1.250,00"
                             << "9,90"
                             << "126,26";
}

void MaliyetKurallariTesti::fire() {
    QFETCH(QString, toplamMiktar);
    QFETCH(QString, oran);
    QFETCH(QString, malzeme);
    // The formatted text itself goes into the next call, so its rounding to two decimals is part
    // of the result under test.
    const QString fq = Kutuda(FireliMiktar(toplamMiktar, oran), 2);
    QTEST(fq, "fireliMiktar");
    QTEST(Kutuda(FireliBirimMaliyet(malzeme, fq), 2), "fireliBirimMaliyet");
}

void MaliyetKurallariTesti::miktarGosterTutari_data() {
    QTest::addColumn<QString>("malzeme");
    QTest::addColumn<QString>("yüzde");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("gösterilen");

    QTest::newRow("labour 12,5") << "1.250,00"
                                 << "12,5" << 2 << "156,25";
    QTest::newRow("profit 20") << "1.250,00"
                               << "20" << 2 << "250,00";
    // 28,125 lies exactly halfway and shows as 28,13; going to the even digit, as money does at
    // its fourth decimal, would show 28,12.
    QTest::newRow("deferred 2,25 shows 28,13") << "1.250,00"
                                               << "2,25" << 2 << "28,13";
    QTest::newRow("other 3") << "1.250,00"
                             << "3" << 2 << "37,50";
    QTest::newRow("other negative") << "1.250,00"
                                    << "-3" << 2 << "-37,50";
    // Not rounded to money: 0,03125 where the total uses 0,0312.
    QTest::newRow("five decimals unrounded") << "1,25"
                                             << "2,5" << 5 << "0,03125";
    // Here a lone minus or an empty percentage leaves the box empty, whereas ToplamMaliyet counts
    // the same texts as 0.
    QTest::newRow("lone minus") << "1.250,00"
                                << "-" << 2 << "";
    QTest::newRow("empty percentage") << "1.250,00"
                                      << "" << 2 << "";
    QTest::newRow("empty material total") << ""
                                          << "12,5" << 2 << "";
}

void MaliyetKurallariTesti::miktarGosterTutari() {
    QFETCH(QString, malzeme);
    QFETCH(QString, yüzde);
    QFETCH(int, n);
    QTEST(Kutuda(MiktarGösterTutarı(malzeme, yüzde), n), "gösterilen");
}

void MaliyetKurallariTesti::satirTutari_data() {
    QTest::addColumn<QString>("miktarMetni");
    QTest::addColumn<QString>("fiyatMetni");
    QTest::addColumn<QString>("tutar"); // plain decimal text; "taşma" or "yok" when none
    QTest::newRow("plain") << "2,5 Kilogram" << "12.5" << "31,25";
    QTest::newRow("grouped quantity") << "1.234,5 Şişe" << "2" << "2469";
    // The limit of money lies between this row and the next: 922337203685477 still fits and one
    // more does not.
    QTest::newRow("largest amount") << "922337203685477 Adet" << "1" << "922337203685477";
    QTest::newRow("amount beyond money") << "922337203685478 Adet" << "1" << "taşma";
    QTest::newRow("price beyond money") << "1 Adet" << "100000000000000000000" << "taşma";
    // The exact product is 864197523000000, but 1234567.89 has no exact double. Doubles of this
    // size are 0,125 apart, and the product lands one step below. Multiplying in exact decimals
    // would break this row.
    QTest::newRow("in double, then rounded") << "700000000 Adet" << "1234567.89"
                                             << "864197522999999,875";
    QTest::newRow("no number") << "iki Kilogram" << "10" << "yok";
    QTest::newRow("price no number") << "2 Adet" << "on" << "yok";
}

// A row's amount as the material list works it out, from texts and from their bytes alike;
// a figure beyond the range of money is told from a text that is no number.
void MaliyetKurallariTesti::satirTutari() {
    QFETCH(QString, miktarMetni);
    QFETCH(QString, fiyatMetni);
    QFETCH(QString, tutar);
    // The flag starts as true, so the rows expecting "yok" also prove that the call clears it;
    // left untouched, it would read as "taşma".
    bool taştı = true;
    const std::optional<Para> metinden = SatırTutarı(QStringView(miktarMetni), fiyatMetni, &taştı);
    bool baytTaştı = true;
    // The views point into temporary byte arrays, which live until the end of this statement, long
    // enough for the call.
    const std::optional<Para> baytlardan =
        SatırTutarı(QByteArrayView(miktarMetni.toUtf8()), QByteArrayView(fiyatMetni.toUtf8()),
                    &baytTaştı);
    // The flag is consulted only when there is no amount, so a flag wrongly left set beside a
    // valid amount goes unnoticed here.
    const auto oku = [](const std::optional<Para>& p, bool t) {
        return p ? p->DüzMetin() : t ? QStringLiteral("taşma") : QStringLiteral("yok");
    };
    QCOMPARE(oku(metinden, taştı), tutar);
    QCOMPARE(oku(baytlardan, baytTaştı), tutar);
}

void MaliyetKurallariTesti::saklananFiyat_data() {
    QTest::addColumn<QString>("fiyat");
    QTest::addColumn<QString>("saklanan"); // "-" for none
    // Grouping points go and the decimal comma becomes a point: 1.234.567,89 is given back as
    // 1234567.89.
    QTest::newRow("grouped") << "1.234.567,89" << "1234567.89";
    QTest::newRow("whole") << "5,00" << "5";
    // Twenty nines are more than a double can tell from 10^20, so the text comes back rounded up.
    // The figure is far beyond money, yet it still gives a text and no failure.
    QTest::newRow("twenty digits") << "99999999999999999999" << "100000000000000000000";
    QTest::newRow("no number") << "abc" << "-";
}

// The price text the database gives back for a regional price written into it.
void MaliyetKurallariTesti::saklananFiyat() {
    QFETCH(QString, fiyat);
    QFETCH(QString, saklanan);
    // The dash replaces a missing result, so that it cannot be mistaken for an empty text.
    QCOMPARE(SaklananFiyatMetni(fiyat).value_or(QStringLiteral("-")), saklanan);
}

// Creates a QCoreApplication and no GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(MaliyetKurallariTesti)
#include "test_maliyet_kurallari.moc"
