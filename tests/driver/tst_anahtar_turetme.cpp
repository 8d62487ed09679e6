// The key derivation computed by the driver against RFC 6070's PBKDF2-HMAC-SHA1 vectors and
// against OpenSSL's own result, and files opened with the raw key it gives.
#include "anahtar_turetme.h"
#include "sifreli_dosya.h"
#include "vtb.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <openssl/evp.h>
#include <sqlcipher/sqlite3.h>

namespace {

// Both lengths are passed explicitly, so bytes after an embedded NUL still take part. The result
// is exactly `uzunluk` bytes, which lets a test ask for a partial or a second block.
QByteArray Türet(const QByteArray& parola, const QByteArray& tuz, int tur, int uzunluk) {
    QByteArray çıktı(uzunluk, '\0');
    Pbkdf2HmacSha1(std::string_view(parola.constData(), std::size_t(parola.size())),
                   reinterpret_cast<const std::uint8_t*>(tuz.constData()), std::size_t(tuz.size()),
                   tur, reinterpret_cast<std::uint8_t*>(çıktı.data()), std::size_t(uzunluk));
    return çıktı;
}

} // namespace

class AnahtarTuretmeTesti : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rfc6070_data();
    void rfc6070();
    void opensslIleAyni();
    void bloklarAyriAyri();
    void dosyalarAcilir();
};

void AnahtarTuretmeTesti::rfc6070_data() {
    QTest::addColumn<QByteArray>("parola");
    QTest::addColumn<QByteArray>("tuz");
    QTest::addColumn<int>("tur");
    QTest::addColumn<QByteArray>("beklenen");
    QTest::newRow("1 round") << QByteArray("password") << QByteArray("salt") << 1
                             << QByteArray::fromHex("0c60c80f961f0e71f3a9b524af6012062fe037a6");
    QTest::newRow("2 rounds") << QByteArray("password") << QByteArray("salt") << 2
                              << QByteArray::fromHex("ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
    QTest::newRow("4096 rounds")
        << QByteArray("password") << QByteArray("salt") << 4096
        << QByteArray::fromHex("4b007901b765489abead49d926f721d065a429c1");
    // SHA-1 gives 20 bytes, so this row needs a second block and keeps 5 bytes of it.
    QTest::newRow("25 bytes, long inputs")
        << QByteArray("passwordPASSWORDpassword")
        << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
        << QByteArray::fromHex("3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
    // The sizes 9 and 5 are needed: built from the bare literals, the arrays would end at the NUL,
    // as "pass" and "sa". The 16 bytes expected are less than one block.
    QTest::newRow("NUL inside") << QByteArray("pass\0word", 9) << QByteArray("sa\0lt", 5) << 4096
                                << QByteArray::fromHex("56fa6aa75548099dcc37d7f03425e0c3");
}

void AnahtarTuretmeTesti::rfc6070() {
    QFETCH(QByteArray, parola);
    QFETCH(QByteArray, tuz);
    QFETCH(int, tur);
    QFETCH(QByteArray, beklenen);
    // The length to derive comes from the expected value, so a new row needs no length column of
    // its own.
    QCOMPARE(Türet(parola, tuz, tur, int(beklenen.size())).toHex(), beklenen.toHex());
}

// Random passwords (empty, short, over one SHA-1 block, Turkish UTF-8) and salts, with the
// file's own round count and key length.
void AnahtarTuretmeTesti::opensslIleAyni() {
    // The fixed seed repeats the same passwords and salts on each run, so a failure can be
    // reproduced.
    QRandomGenerator üreteç(20261218);
    // HMAC-SHA1 pads a key of up to 64 bytes and first hashes a longer one. 63 and 64 stay on one
    // side of that limit, 65 and 200 go to the other.
    const QList<int> boylar{0, 1, 7, 63, 64, 65, 200};
    for (int boy : boylar) {
        QByteArray parola(boy, '\0');
        for (auto& c : parola)
            c = char(üreteç.bounded(256));
        // The text replaces the seven random bytes after they were drawn, so the generator gives
        // the later lengths the same values with or without it. In UTF-8 it is longer than 7
        // bytes.
        if (boy == 7)
            parola = QByteArray("Dolu,naylar;ğüşİı\\}=\"");
        QByteArray tuz(16, '\0');
        for (auto& c : tuz)
            c = char(üreteç.bounded(256));
        // The empty password runs the file's own round count; the others use 1000 plus their
        // length, so 65 bytes get 1065 rounds.
        const int tur = boy == 0 ? kAnahtarTüretmeTuru : 1000 + boy;
        QByteArray beklenen(32, '\0');
        QVERIFY(PKCS5_PBKDF2_HMAC_SHA1(parola.constData(), int(parola.size()),
                                       reinterpret_cast<const unsigned char*>(tuz.constData()),
                                       int(tuz.size()), tur,
                                       int(beklenen.size()),
                                       reinterpret_cast<unsigned char*>(beklenen.data())) == 1);
        QCOMPARE(Türet(parola, tuz, tur, 32).toHex(), beklenen.toHex());
    }
}

// The blocks computed one by one (as the launcher does, on threads of its own) make the same key.
void AnahtarTuretmeTesti::bloklarAyriAyri() {
    const QByteArray parola("Dolunaylar");
    const QByteArray tuz = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const auto* t = reinterpret_cast<const std::uint8_t*>(tuz.constData());
    // Two SHA-1 blocks of 20 bytes each. A 32-byte key takes the first whole and 12 bytes of the
    // second.
    QByteArray bloklar(40, '\0');
    auto* b = reinterpret_cast<std::uint8_t*>(bloklar.data());
    // PBKDF2 numbers its blocks from 1, not 0. Each call writes its own 20 bytes and needs nothing
    // from the other, so their order does not matter.
    Pbkdf2HmacSha1Bloğu({parola.constData(), std::size_t(parola.size())}, t, 16,
                        kAnahtarTüretmeTuru, 1, b);
    Pbkdf2HmacSha1Bloğu({parola.constData(), std::size_t(parola.size())}, t, 16,
                        kAnahtarTüretmeTuru, 2, b + 20);
    // The last 8 bytes of the second block are dropped, as the whole derivation must do when it is
    // asked for 32.
    QCOMPARE(bloklar.left(32).toHex(), Türet(parola, tuz, kAnahtarTüretmeTuru, 32).toHex());
}

// A file keyed by SQLCipher from the passphrase (as every existing file was) opens with the
// raw key; a wrong password is still refused.
void AnahtarTuretmeTesti::dosyalarAcilir() {
    QTemporaryDir klasör;
    QVERIFY(klasör.isValid());
    const std::string dosya = klasör.filePath(QStringLiteral("Orvenda.vtb")).toStdString();
    const std::string parola = "Dolu,naylar ğ";
    std::string hata;
    QVERIFY2(VeritabanıOluştur(dosya, parola, true, &hata), hata.c_str());

    AçmaSonucu sonuç;
    sqlite3* db = OrvendaDosyasınıAç(dosya, parola, &sonuç);
    QVERIFY(db);
    sqlite3_stmt* deyim = nullptr;
    // Reading a table proves the key: SQLCipher decrypts pages as they are read, so a wrong key
    // shows at the first read.
    QCOMPARE(sqlite3_prepare_v2(db, "SELECT count(*) FROM MalzemeTablosu", -1, &deyim, nullptr),
             SQLITE_OK);
    QCOMPARE(sqlite3_step(deyim), SQLITE_ROW);
    QVERIFY(sqlite3_column_int(deyim, 0) > 0);
    // The statement goes before the connection, because sqlite3_close_v2 keeps a connection alive
    // while a statement on it is unfinalized.
    sqlite3_finalize(deyim);
    sqlite3_close_v2(db);

    // The right password without its last two characters. `sonuç` still holds the successful
    // opening's result, so the check below also needs the failed call to overwrite it.
    QVERIFY(!OrvendaDosyasınıAç(dosya, "Dolu,naylar", &sonuç));
    QCOMPARE(int(sonuç.durum), int(AçmaDurumu::ParolaYanlış));
    QVERIFY(!OrvendaDosyasınıAç(dosya, "", &sonuç));
    QCOMPARE(int(sonuç.durum), int(AçmaDurumu::ParolaYanlış));
}

QTEST_GUILESS_MAIN(AnahtarTuretmeTesti)
#include "tst_anahtar_turetme.moc"
