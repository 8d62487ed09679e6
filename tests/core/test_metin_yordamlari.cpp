// Text routines: the decimal separator fix, Turkish title case and month/day/year dates.
#include "calisma_hatasi.h"
#include "metin_yordamlari.h"

#include <QTest>

// Runs three text functions against tables of inputs and expected results. A slot ending in _data
// fills the rows, and Qt Test then calls the slot of the same name once per row, where QFETCH
// reads the columns by name. Column names and types in such a pair therefore have to agree. In the
// date table the hata column is 0 when a date comes back; otherwise it is the number that the
// thrown ÇalışmaHatası must carry. Rows share no state and can run alone or in a different order.
class MetinYordamlariTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ondalikAyraciDuzelt_data();
    void ondalikAyraciDuzelt();
    void ilkHarfleriBuyut_data();
    void ilkHarfleriBuyut();
    void tariheCevir_data();
    void tariheCevir();
};

void MetinYordamlariTesti::ondalikAyraciDuzelt_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("beklenen");

    QTest::newRow("decimal point") << "12.5"
                                   << "12,5";
    // The second point survives, so "1.234.5" becomes "1,234.5". The routine swaps one character
    // and does not interpret the text as a grouped number.
    QTest::newRow("only the first point") << "1.234.5"
                                          << "1,234.5";
    QTest::newRow("whole number") << "7"
                                  << "7";
    // A comma already in the text does not suppress the swap, even though "1,5,2" is no longer a
    // number.
    QTest::newRow("existing comma stays") << "1,5.2"
                                          << "1,5,2";
    QTest::newRow("empty") << ""
                           << "";
}

void MetinYordamlariTesti::ondalikAyraciDuzelt() {
    QFETCH(QString, metin);
    QFETCH(QString, beklenen);
    QCOMPARE(OndalıkAyracıDüzelt(metin), beklenen);
}

void MetinYordamlariTesti::ilkHarfleriBuyut_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("beklenen");

    QTest::newRow("capitals") << "KIRMIZI MASA"
                              << "Kırmızı Masa";
    // Turkish pairs i with İ and ı with I. A locale-neutral mapping would give "Istanbul" here.
    QTest::newRow("dotted and dotless") << "iSTANBUL ışık"
                                        << "İstanbul Işık";
    // Outer blanks are trimmed, while the runs between words in "vida   somun" are kept.
    QTest::newRow("blanks around") << "  ayak  "
                                   << "Ayak";
    QTest::newRow("dotless at word start") << "ılık ırmak"
                                           << "Ilık Irmak";
    QTest::newRow("dotted capital") << "İzmir"
                                    << "İzmir";
    QTest::newRow("inner capital I") << "SIKI iPLİK"
                                     << "Sıkı İplik";
    QTest::newRow("other Turkish letters") << "ÇÖĞÜŞ çöğüş"
                                           << "Çöğüş Çöğüş";
    QTest::newRow("inner runs of blanks stay") << "vida   somun"
                                               << "Vida   Somun";
    // The digit counts as the first character of the word, so the l after it stays small.
    QTest::newRow("digits") << "3lü PRİZ"
                            << "3lü Priz";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks only") << "   "
                                 << "";
}

void MetinYordamlariTesti::ilkHarfleriBuyut() {
    QFETCH(QString, metin);
    QFETCH(QString, beklenen);
    QCOMPARE(İlkHarfleriBüyüt(metin), beklenen);
}

void MetinYordamlariTesti::tariheCevir_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<int>("hata");
    QTest::addColumn<QDate>("beklenen");

    QTest::newRow("month first") << "3/5/2004" << 0 << QDate(2004, 3, 5);
    QTest::newRow("two-digit year") << "12/31/99" << 0 << QDate(1999, 12, 31);
    QTest::newRow("year 0") << "1/1/0" << 0 << QDate(1900, 1, 1);
    // Months and days outside the calendar carry over instead of failing: month 13 of 2004 is
    // January 2005, and day 0 of March is the last day of February.
    QTest::newRow("month 13") << "13/1/2004" << 0 << QDate(2005, 1, 1);
    QTest::newRow("day 0 in a leap year") << "3/0/2004" << 0 << QDate(2004, 2, 29);
    QTest::newRow("day 32") << "1/32/2003" << 0 << QDate(2003, 2, 1);
    QTest::newRow("month 0") << "0/5/2004" << 0 << QDate(2003, 12, 5);
    QTest::newRow("leading blanks") << " 3/ 5/ 2004" << 0 << QDate(2004, 3, 5);
    QTest::newRow("text after the digits") << "3x/5/2004 gün" << 0 << QDate(2004, 3, 5);
    // The missing day counts as 0, which then carries back to 29 February as in the day 0 row.
    QTest::newRow("empty part reads 0") << "3//2004" << 0 << QDate(2004, 2, 29);
    QTest::newRow("fraction rounds") << "2.6/5/2004" << 0 << QDate(2004, 3, 5);
    // Halves go to the even neighbour: 2.5 reads as month 2, and 3.5 in the next row as month 4.
    QTest::newRow("half to even down") << "2.5/5/2004" << 0 << QDate(2004, 2, 5);
    QTest::newRow("half to even up") << "3.5/5/2004" << 0 << QDate(2004, 4, 5);
    QTest::newRow("no slash") << "2004" << 13 << QDate();
    QTest::newRow("one slash") << "3/5" << 13 << QDate();
    // Carrying over stops at the signed 16-bit range, -32768 to 32767. Values beyond it raise
    // error 6 instead of moving the date.
    QTest::newRow("month beyond 16 bits") << "40000/1/2004" << 6 << QDate();
    QTest::newRow("year beyond 16 bits") << "1/1/32768" << 6 << QDate();
    QTest::newRow("negative beyond 16 bits") << "1/-32769/2004" << 6 << QDate();
}

void MetinYordamlariTesti::tariheCevir() {
    QFETCH(QString, metin);
    QFETCH(int, hata);
    QFETCH(QDate, beklenen);
    try {
        const QDate tarih = TariheÇevir(metin);
        // Reached when no exception came, so a row that expects an error fails here, before the
        // dates are compared.
        QCOMPARE(0, hata);
        QCOMPARE(tarih, beklenen);
    } catch (const ÇalışmaHatası& h) {
        QCOMPARE(h.numara(), hata);
    }
}

QTEST_APPLESS_MAIN(MetinYordamlariTesti)
#include "test_metin_yordamlari.moc"
