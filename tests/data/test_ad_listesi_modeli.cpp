// Names gathered from the driver's UTF-8 bytes read exactly as QString::fromUtf8 reads them,
// whatever the bytes; the product tree's nodes gathered the same way.
#include "ad_listesi_modeli.h"
#include "urun_agaci_modeli.h"

#include <QTest>

// Compares each gathered text with what Qt's own decoder gives for the same bytes, so no expected
// value for malformed input is written by hand. The name test runs once per data row and looks
// twice: in the gathering object, then in the model that takes it over. The tree test builds one
// fixed set of groups and products, then checks it by parent and row and by flat position.
class AdListesiModeliTesti : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void utf8_data();
    void utf8();
    void agacDugumleri();
};

void AdListesiModeliTesti::utf8_data() {
    QTest::addColumn<QByteArray>("baytlar");
    QTest::newRow("ASCII") << QByteArray("Vida M8");
    QTest::newRow("Turkish") << QByteArray("Çivi, İp, ığdır, Şişe, Ürün ğ");
    QTest::newRow("4-byte letter") << QByteArray("a\xF0\x9F\x98\x80z");
    QTest::newRow("leading byte-order mark") << QByteArray("\xEF\xBB\xBFVida");
    QTest::newRow("sequence cut at the end") << QByteArray("Vida \xC3");
    QTest::newRow("4-byte sequence cut at the end") << QByteArray("a\xF0\x9F\x98");
    // The literal is split because a hex escape takes in every hex digit after it, and "b" is one:
    // "\xBFb" would be a single escape.
    QTest::newRow("stray continuation bytes") << QByteArray("a\x80\xBF"
                                                            "b");
    QTest::newRow("overlong") << QByteArray("a\xC0\xA0"
                                            "b");
    QTest::newRow("surrogate") << QByteArray("a\xED\xA0\x80"
                                             "b");
    // These four bytes would work out to U+110000, one past the last code point, U+10FFFF.
    QTest::newRow("beyond Unicode") << QByteArray("a\xF4\x90\x80\x80"
                                                  "b");
    // The length is given because the constructor would otherwise stop at the NUL and keep only
    // "a".
    QTest::newRow("NUL inside") << QByteArray("a\0b", 3);
    QTest::newRow("empty") << QByteArray();
}

void AdListesiModeliTesti::utf8() {
    QFETCH(QByteArray, baytlar);
    AdListesiModeli::Adlar adlar;
    // Known names on both sides show that a cut or empty entry neither swallows its neighbour nor
    // shifts the positions.
    adlar.Utf8Ekle("önce");
    adlar.Utf8Ekle(baytlar);
    adlar.Utf8Ekle("sonra");
    QCOMPARE(adlar.Sayı(), 3);
    QCOMPARE(adlar.Görünüm(1).toString(), QString::fromUtf8(baytlar));
    QCOMPARE(adlar.Görünüm(2).toString(), QStringLiteral("sonra"));
    AdListesiModeli model;
    // The views are checked before this move, since adlar is given up here.
    model.Değiştir(std::move(adlar));
    QCOMPARE(model.Ad(0), QStringLiteral("önce"));
    QCOMPARE(model.Ad(1), QString::fromUtf8(baytlar));
    QCOMPARE(model.Ad(2), QStringLiteral("sonra"));
}

void AdListesiModeliTesti::agacDugumleri() {
    ÜrünAğacıModeli::Düğümler düğümler;
    düğümler.GrupEkle(QStringLiteral("DOLAPLAR"));
    düğümler.ÜrünUtf8Ekle("Gardırop");
    düğümler.ÜrünEkle(u"Vitrin");
    // This group stays empty: the next one opens before any product is added.
    düğümler.GrupEkle(QStringLiteral("MASALAR"));
    düğümler.GrupEkle(QStringLiteral("RAFLAR"));
    düğümler.ÜrünUtf8Ekle("Kitaplık \xC3");
    ÜrünAğacıModeli model;
    model.Değiştir(std::move(düğümler));
    QCOMPARE(model.GrupSayısı(), 3);
    QCOMPARE(model.DüğümSayısı(), 6);
    QCOMPARE(model.rowCount(model.index(0, 0)), 2);
    QCOMPARE(model.rowCount(model.index(1, 0)), 0);
    QCOMPARE(model.Metin(model.index(1, 0, model.index(0, 0))), QStringLiteral("Vitrin"));
    QCOMPARE(model.Metin(model.index(0, 0, model.index(2, 0))), QString::fromUtf8("Kitaplık \xC3"));
    QVERIFY(!model.index(2, 0, model.index(0, 0)).isValid());
    // Flat positions count groups and products together in the order added: DOLAPLAR 0, Gardırop
    // 1, Vitrin 2, MASALAR 3, RAFLAR 4, Kitaplık 5.
    QCOMPARE(model.DüğümSırası(model.index(0, 0, model.index(2, 0))), 5);
    QCOMPARE(model.Metin(model.SıradakiDüğüm(4)), QStringLiteral("RAFLAR"));
}

QTEST_GUILESS_MAIN(AdListesiModeliTesti)
#include "test_ad_listesi_modeli.moc"
