// What other ODBC clients ask of the driver, through the driver manager: the wide calls and
// their lengths, text that is not UTF-8, parameters (also arrays and values given at
// execution time), the query timeout on a lock, a file replaced under a connection, and
// SQLGetFunctions telling the truth about what the library exports.
#include "odbc_oturumu.h"
#include "test_veritabani.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sqlucode.h>

#include <dlfcn.h>

#include <chrono>
#include <cstring>

namespace {

// Used for both creating the test files and opening them, through the driver or directly, so the
// two sides have to share it.
const QString kParola = QStringLiteral("Dolunaylar");

// Copies the text into a string of its own, which is writable and NUL-terminated. The result can
// thus be passed with SQL_NTS or with its size as the length.
std::u16string G(const QString& m) {
    return std::u16string(reinterpret_cast<const char16_t*>(m.utf16()),
                          static_cast<size_t>(m.size()));
}

// The pointer leads into the caller's string and holds only while that string lives unchanged.
// Taking a non-const reference keeps temporaries out, so callers store the result of G in a
// variable first. The cast needs SQLWCHAR to be 16 bits wide.
SQLWCHAR* W(std::u16string& m) {
    return reinterpret_cast<SQLWCHAR*>(m.data());
}

} // namespace

// The tests share one file and one ODBC 3 session, both made in initTestCase. A test that counts
// or reads rows therefore begins with Boşalt and takes its statement from YeniDeyim. Tests that
// need a second connection, other tables or a replaced file open their own session beside the
// shared one.
class SurucuIstemciTesti : public QObject {
    Q_OBJECT

private:
    QTemporaryDir klasör_;
    QString dosya_;
    // Owned by this class: created in initTestCase and deleted in cleanupTestCase. The null start
    // value keeps the delete harmless if the setup stops early.
    OdbcOturumu* o_ = nullptr; // ODBC 3

    // Lets go of the previous statement before allocating the next, so callers must take the
    // returned handle and drop the one they had. The handle is also kept in the session, where the
    // next Bırak finds it.
    SQLHSTMT YeniDeyim() {
        o_->Bırak();
        SQLAllocHandle(SQL_HANDLE_STMT, o_->bağlantı, &o_->deyim);
        return o_->deyim;
    }
    // Joins state and message, as in "22018: …", so that one string serves startsWith for the
    // state and contains for the wording. With no record it is empty, which fails either check.
    QString İlkKayıt(SQLHSTMT st) {
        const auto k = o_->TanıKayıtları(SQL_HANDLE_STMT, st);
        return k.isEmpty() ? QString() : k[0].durum + QStringLiteral(": ") + k[0].ileti;
    }
    // The session's own statement goes first, so that no cursor of it is open on the table while
    // the rows are deleted from outside. Only MalzemeTablosu is emptied; a test that fills another
    // table has to clear that itself.
    void Boşalt() {
        o_->Bırak();
        TestVeritabanı::DoğrudanÇalıştır(dosya_, kParola,
                                         QStringLiteral("DELETE FROM MalzemeTablosu"));
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void genisCagrilarBirimleriyle();
    void utf8OlmayanMetin_data();
    void utf8OlmayanMetin();
    void bozukKayitGenisOkunur();
    void derinlikSiniri_data();
    void derinlikSiniri();
    void parametreler();
    void metinParametreOdbcBicimi_data();
    void metinParametreOdbcBicimi();
    void parcaliOkumaHepIlerler_data();
    void parcaliOkumaHepIlerler();
    void katalogBildirilenTurlerden();
    void parametreDizisi();
    void calistirmaAnindaDeger();
    void sorguSuresiKilitBeklemesi();
    void degistirilenDosyaFarkedilir();
    void islevlerDogruyuSoyler();
};

// The order matters: the ODBC environment and the data source are set up before the session is
// created, and the file must exist before the session connects to it.
void SurucuIstemciTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
    TestVeritabanı::VeriKaynağınıKaydet();
    dosya_ = klasör_.filePath(QStringLiteral("istemci.vtb"));
    TestVeritabanı::Oluştur(dosya_, kParola);
    o_ = new OdbcOturumu(false);
    QCOMPARE(o_->Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
}

void SurucuIstemciTesti::cleanupTestCase() {
    delete o_;
}

// Messages and names come back in UTF-16 with lengths in characters (SQLGetDiagRecW,
// SQLDescribeColW) or bytes (SQLColAttributeW), NUL-terminated, never cut inside a pair.
void SurucuIstemciTesti::genisCagrilarBirimleriyle() {
    Boşalt();
    SQLHSTMT st = YeniDeyim();
    // The name takes 6 UTF-16 units: four for the letters and the space, and a surrogate pair for
    // 𝄞.
    std::u16string ekle = G(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('ğüş 𝄞', '1,5')"));
    QCOMPARE(SQLExecDirectW(st, W(ekle), SQL_NTS), SQL_SUCCESS);
    std::u16string seç = G(QStringLiteral("SELECT MalzemeAdi AS [Kayıt Sayısı] FROM MalzemeTablosu"));
    st = YeniDeyim();
    // The length is given here in characters, while the INSERT above used SQL_NTS, so both ways of
    // passing a wide statement are covered.
    QCOMPARE(SQLExecDirectW(st, W(seç), static_cast<SQLINTEGER>(seç.size())), SQL_SUCCESS);
    SQLWCHAR ad[64];
    SQLSMALLINT uzunluk = 0;
    QCOMPARE(SQLDescribeColW(st, 1, ad, 64, &uzunluk, nullptr, nullptr, nullptr, nullptr),
             SQL_SUCCESS);
    // "Kayıt Sayısı" has 12 characters. In UTF-8 it would take 15 bytes because of its three ı, so
    // a length taken from the narrow text would fail here.
    QCOMPARE(uzunluk, SQLSMALLINT(12));
    QCOMPARE(QString::fromUtf16(reinterpret_cast<char16_t*>(ad)), QStringLiteral("Kayıt Sayısı"));
    SQLSMALLINT bayt = 0;
    // This call measures in bytes both ways: the buffer is given as sizeof ad, not as 64, and the
    // 12 characters come back as 24.
    QCOMPARE(SQLColAttributeW(st, 1, SQL_DESC_LABEL, ad, sizeof ad, &bayt, nullptr), SQL_SUCCESS);
    QCOMPARE(bayt, SQLSMALLINT(24));
    QCOMPARE(SQLFetch(st), SQL_SUCCESS);
    // The value in pieces of 4 units: the pair of 𝄞 is never split.
    QString okunan;
    // Four units hold three of text and the terminator. The 6 units of the value thus arrive as
    // "ğüş" and then the space with the whole pair. Each piece is converted up to its NUL, so a
    // missing terminator would spoil the joined text.
    for (;;) {
        SQLWCHAR parça[4];
        SQLLEN kalan = 0;
        const SQLRETURN r = SQLGetData(st, 1, SQL_C_WCHAR, parça, sizeof parça, &kalan);
        if (r == SQL_NO_DATA)
            break;
        QVERIFY(r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO);
        okunan += QString::fromUtf16(reinterpret_cast<char16_t*>(parça));
        // SQL_SUCCESS marks the last piece; a piece with more to come returns
        // SQL_SUCCESS_WITH_INFO.
        if (r == SQL_SUCCESS)
            break;
    }
    QCOMPARE(okunan, QStringLiteral("ğüş 𝄞"));
    // A message: length in characters, nothing after it. (A wide client connects with the
    // wide call; the driver manager then fetches the records with the wide calls too.)
    OdbcOturumu geniş(false);
    std::u16string dize = G(TestVeritabanı::BağlantıDizesi(dosya_, kParola));
    QCOMPARE(SQLDriverConnectW(geniş.bağlantı, nullptr, W(dize), SQL_NTS, nullptr, 0, nullptr,
                               SQL_DRIVER_NOPROMPT),
             SQL_SUCCESS);
    // From here st belongs to the second connection and is not held in any session's deyim. That
    // is why this method frees it by hand at the end, before geniş goes out of scope.
    SQLAllocHandle(SQL_HANDLE_STMT, geniş.bağlantı, &st);
    std::u16string hatalı = G(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('a', 'bir')"));
    QCOMPARE(SQLExecDirectW(st, W(hatalı), SQL_NTS), SQL_ERROR);
    // A state has five characters, so six units leave room for the terminator.
    SQLWCHAR durum[6], ileti[512];
    SQLINTEGER yerel = 0;
    SQLSMALLINT iletiUzunluğu = 0;
    QCOMPARE(SQLGetDiagRecW(SQL_HANDLE_STMT, st, 1, durum, &yerel, ileti, 512, &iletiUzunluğu),
             SQL_SUCCESS);
    const QString m = QString::fromUtf16(reinterpret_cast<char16_t*>(ileti));
    // The text in m ends at the first NUL. A length counted in bytes would be twice its size, and
    // characters written past the end of the message would not be counted, so the two agree only
    // for a length in characters.
    QCOMPARE(iletiUzunluğu, SQLSMALLINT(m.size()));
    // The message closes with an example of the accepted regional number form.
    QVERIFY2(m.endsWith(QStringLiteral("1.234,50).")), qPrintable(m));
    QCOMPARE(QString::fromUtf16(reinterpret_cast<char16_t*>(durum)), QStringLiteral("22018"));
    SQLFreeHandle(SQL_HANDLE_STMT, st);
}

// A statement whose bytes are not UTF-8 is refused with 42000; the message says where, and
// holds none of the bytes.
void SurucuIstemciTesti::utf8OlmayanMetin_data() {
    QTest::addColumn<QByteArray>("deyim");
    // Each row breaks the encoding in a different way: a byte that never occurs in UTF-8, a
    // surrogate encoded by itself, an overlong form, and a lead byte followed by the closing quote
    // instead of a continuation byte.
    QTest::newRow("tek bayt") << QByteArray("INSERT INTO MalzemeTablosu VALUES ('a\xff', 1)");
    QTest::newRow("vekil") << QByteArray("INSERT INTO MalzemeTablosu VALUES ('\xed\xa0\x80', 1)");
    QTest::newRow("uzun biçim") << QByteArray("INSERT INTO MalzemeTablosu VALUES ('\xc0\xaf', 1)");
    QTest::newRow("yarım") << QByteArray("INSERT INTO MalzemeTablosu VALUES ('\xc4', 1)");
}

void SurucuIstemciTesti::utf8OlmayanMetin() {
    QFETCH(QByteArray, deyim);
    Boşalt();
    SQLHSTMT st = YeniDeyim();
    // The size is passed explicitly, so the driver gets exactly the bytes of the row. The narrow
    // call is used because a wide one could not carry them.
    QCOMPARE(SQLExecDirect(st, reinterpret_cast<SQLCHAR*>(deyim.data()), deyim.size()), SQL_ERROR);
    const QString k = İlkKayıt(st);
    QVERIFY2(k.startsWith(QStringLiteral("42000")) && k.contains(QStringLiteral("UTF-8")),
             qPrintable(k));
    // A replacement character in the message would mean that the invalid bytes had been converted
    // and copied into it.
    QVERIFY(!k.contains(QChar::ReplacementCharacter));
    QCOMPARE(TestVeritabanı::DoğrudanDeğer(dosya_, kParola,
                                           QStringLiteral("SELECT count(*) FROM MalzemeTablosu")),
             QStringLiteral("0"));
}

// Bytes stored by an older driver that are not UTF-8 read as U+FFFD in a wide client, the
// valid letters beside them kept.
void SurucuIstemciTesti::bozukKayitGenisOkunur() {
    Boşalt();
    // The cast from a blob stores the bytes as text without the driver, which would refuse them in
    // a statement.
    TestVeritabanı::DoğrudanÇalıştır(
        dosya_, kParola,
        QStringLiteral("INSERT INTO MalzemeTablosu VALUES (CAST(X'C59F61FF62EDA080C3A7' AS TEXT), 1)"));
    SQLHSTMT st = YeniDeyim();
    std::u16string seç = G(QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu"));
    QCOMPARE(SQLExecDirectW(st, W(seç), SQL_NTS), SQL_SUCCESS);
    QCOMPARE(SQLFetch(st), SQL_SUCCESS);
    SQLWCHAR t[32];
    SQLLEN n = 0;
    QCOMPARE(SQLGetData(st, 1, SQL_C_WCHAR, t, sizeof t, &n), SQL_SUCCESS);
    // Each byte that fits no valid sequence becomes a U+FFFD of its own: one for the single byte
    // after "a", three for the three-byte surrogate after "b".
    QCOMPARE(QString::fromUtf16(reinterpret_cast<char16_t*>(t)),
             QStringLiteral("şa\uFFFDb\uFFFD\uFFFD\uFFFDç"));
    // The length is in bytes without the terminator: 8 units of 2 bytes make 16.
    QCOMPARE(n, SQLLEN(8 * sizeof(SQLWCHAR)));
}

// Nesting up to the limit runs (SQLite's own parser takes it), one level more is refused with
// 42000 naming the limit.
void SurucuIstemciTesti::derinlikSiniri_data() {
    QTest::addColumn<QString>("aç");
    QTest::addColumn<QString>("kapa");
    QTest::addColumn<bool>("çalışır");
    QTest::newRow("50 ayraç") << QStringLiteral("(").repeated(50) << QStringLiteral(")").repeated(50) << true;
    QTest::newRow("51 ayraç") << QStringLiteral("(").repeated(51) << QStringLiteral(")").repeated(51) << false;
    // A NOT and a parenthesis each count as one level, so 25 times "NOT (" reaches exactly 50. The
    // row below shows that NOT counts even with no parenthesis at all.
    QTest::newRow("25 NOT (") << QStringLiteral("NOT (").repeated(25) << QStringLiteral(")").repeated(25) << true;
    QTest::newRow("51 NOT") << QStringLiteral("NOT ").repeated(51) << QString() << false;
}

void SurucuIstemciTesti::derinlikSiniri() {
    QFETCH(QString, aç);
    QFETCH(QString, kapa);
    QFETCH(bool, çalışır);
    const SQLRETURN r = o_->Çalıştır(QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu WHERE ") +
                                     aç + QStringLiteral("MalzemeAdi = 'a'") + kapa);
    if (çalışır) {
        QCOMPARE(r, SQL_SUCCESS);
    } else {
        QCOMPARE(r, SQL_ERROR);
        // The record has to be read before Bırak at the end lets go of the statement that holds
        // it.
        const QString k = İlkKayıt(o_->deyim);
        QVERIFY2(k.startsWith(QStringLiteral("42000")) && k.contains(QStringLiteral("en fazla 50")),
                 qPrintable(k));
    }
    o_->Bırak();
}

// Text, numbers and dates through ? markers; a text bound into a number column is read in
// ODBC's own form for numbers; the marker count and their types are told.
void SurucuIstemciTesti::parametreler() {
    Boşalt();
    SQLHSTMT st = YeniDeyim();
    // A writable array, because SQLPrepare takes a pointer to non-const characters.
    char sql[] = "INSERT INTO UrunMalzemeTablosu (KullanimTarihi, UrunAdi, KullanilanMalzemeFiyati) "
                 "VALUES (?, ?, ?)";
    QCOMPARE(SQLPrepare(st, reinterpret_cast<SQLCHAR*>(sql), SQL_NTS), SQL_SUCCESS);
    SQLSMALLINT sayı = 0;
    QCOMPARE(SQLNumParams(st, &sayı), SQL_SUCCESS);
    QCOMPARE(sayı, SQLSMALLINT(3));
    SQLSMALLINT tür = 0;
    // The types come from the columns the markers are written to: the first is the date column,
    // the third the price. A fourth marker does not exist, so asking for it is an error.
    QCOMPARE(SQLDescribeParam(st, 1, &tür, nullptr, nullptr, nullptr), SQL_SUCCESS);
    QCOMPARE(tür, SQLSMALLINT(SQL_TYPE_DATE));
    QCOMPARE(SQLDescribeParam(st, 3, &tür, nullptr, nullptr, nullptr), SQL_SUCCESS);
    QCOMPARE(tür, SQLSMALLINT(SQL_DOUBLE));
    QCOMPARE(SQLDescribeParam(st, 4, &tür, nullptr, nullptr, nullptr), SQL_ERROR);
    SQL_DATE_STRUCT gün{2004, 3, 5};
    // The text holds a quote and a second statement. Sent as a parameter it must be stored letter
    // by letter, which the comparison with the stored row confirms.
    char ad[] = "x'; DROP TABLE UrunTablosu; --";
    char fiyat[] = "1234.50";
    SQLLEN nts = SQL_NTS;
    // Binding stores addresses only; the values are read when SQLExecute runs. The variables must
    // therefore live until then, and changing fiyat later changes what the next execution sends
    // without binding again.
    SQLBindParameter(st, 1, SQL_PARAM_INPUT, SQL_C_TYPE_DATE, SQL_TYPE_DATE, 10, 0, &gün, 0, nullptr);
    SQLBindParameter(st, 2, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 255, 0, ad, 0, &nts);
    // The price is declared as VARCHAR although its column is a number, so it is the target column
    // that decides how the text is read.
    SQLBindParameter(st, 3, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 255, 0, fiyat, 0, &nts);
    QCOMPARE(SQLExecute(st), SQL_SUCCESS);
    // The new text has seven characters like "1234.50", so it just fits into the eight bytes of
    // the array, terminator included.
    std::strcpy(fiyat, "1.234,5"); // the regional form is not a parameter's
    QCOMPARE(SQLExecute(st), SQL_ERROR);
    QVERIFY(İlkKayıt(st).startsWith(QStringLiteral("22018")));
    // The row of the first execution is the one that is stored: "1234.50" became the number
    // 1234.5, and the refused second execution added nothing.
    QCOMPARE(TestVeritabanı::DoğrudanDeğer(
                 dosya_, kParola,
                 QStringLiteral("SELECT KullanimTarihi || '|' || UrunAdi || '|' || "
                                "KullanilanMalzemeFiyati FROM UrunMalzemeTablosu")),
             QStringLiteral("2004-03-05|x'; DROP TABLE UrunTablosu; --|1234.5"));
    // An unbound marker.
    SQLFreeStmt(st, SQL_RESET_PARAMS);
    // The statement is still prepared after the reset and only its bindings are gone, so the error
    // is about the missing value and not about the statement.
    QCOMPARE(SQLExecute(st), SQL_ERROR);
    QVERIFY(İlkKayıt(st).startsWith(QStringLiteral("07002")));
    // Boşalt does not touch this table, so the row is removed here.
    TestVeritabanı::DoğrudanÇalıştır(dosya_, kParola, QStringLiteral("DELETE FROM UrunMalzemeTablosu"));
}

// A number sent as text follows ODBC's own form ("." decimal point, optional exponent, no
// grouping), narrow or wide, whatever SQL type it is declared with; a text that is no number
// in that form is refused and nothing is written.
void SurucuIstemciTesti::metinParametreOdbcBicimi_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("saklanan"); // empty: refused with 22018
    // Columns are the row name, the text sent and the stored value as SQLite prints it, so "1e3"
    // is expected as 1000.0. "2.500" is two and a half here, never two thousand five hundred, and
    // "1,250" is refused instead of being guessed at.
    const struct {
        const char* ad;
        const char* metin;
        const char* saklanan;
    } kDurumlar[] = {
        {"nokta ondalık", "2.500", "2.5"},   {"üç ondalık", "1.250", "1.25"},
        {"kısa", "2.5", "2.5"},              {"üs", "1e3", "1000.0"},
        {"eksi üs", "-2.5E-2", "-0.025"},    {"boşluklu", " 12.5 ", "12.5"},
        {"başta nokta", ".5", "0.5"},        {"sonda nokta", "5.", "5.0"},
        {"artı", "+3", "3.0"},               {"bölgesel virgül", "2,5", ""},
        {"bölgesel gruplu", "1.234,50", ""}, {"virgül gruplu", "1,250", ""},
        {"eksik üs", "1e", ""},              {"harf", "bir", ""},
        {"iki nokta", "1.2.3", ""},
    };
    // The 15 cases run in narrow and wide form and with two declared SQL types, which makes 60
    // rows. The form and the type are not columns: the test reads them back from the row name, as
    // in "harf WCHAR DOUBLE".
    for (const auto& d : kDurumlar)
        for (const bool geniş : {false, true})
            for (const SQLSMALLINT sqlTürü : {SQLSMALLINT(SQL_VARCHAR), SQLSMALLINT(SQL_DOUBLE)})
                QTest::addRow("%s %s %s", d.ad, geniş ? "WCHAR" : "CHAR",
                              sqlTürü == SQL_DOUBLE ? "DOUBLE" : "VARCHAR")
                    << QString::fromUtf8(d.metin) << QString::fromUtf8(d.saklanan);
}

void SurucuIstemciTesti::metinParametreOdbcBicimi() {
    QFETCH(QString, metin);
    QFETCH(QString, saklanan);
    // The row name decides how the value is bound. If the wording of the endings changes, it has
    // to change here too, otherwise the rows quietly fall back to CHAR and VARCHAR.
    const QString satır = QString::fromLatin1(QTest::currentDataTag());
    const bool geniş = satır.contains(QStringLiteral("WCHAR"));
    const SQLSMALLINT sqlTürü = satır.endsWith(QStringLiteral("DOUBLE")) ? SQL_DOUBLE : SQL_VARCHAR;
    Boşalt();
    SQLHSTMT st = YeniDeyim();
    char sql[] = "INSERT INTO MalzemeTablosu VALUES ('Vida', ?)";
    QCOMPARE(SQLPrepare(st, reinterpret_cast<SQLCHAR*>(sql), SQL_NTS), SQL_SUCCESS);
    // Both forms are local variables because the binding keeps only an address, which has to stay
    // valid until SQLExecute.
    QByteArray dar = metin.toUtf8();
    std::u16string g = G(metin);
    // The length is in bytes for both forms: "2.5" gives 3 as narrow and 6 as wide text.
    SQLLEN uzunluk = geniş ? SQLLEN(g.size() * sizeof(char16_t)) : SQLLEN(dar.size());
    if (geniş)
        SQLBindParameter(st, 1, SQL_PARAM_INPUT, SQL_C_WCHAR, sqlTürü, 20, 0, g.data(), 0, &uzunluk);
    else
        SQLBindParameter(st, 1, SQL_PARAM_INPUT, SQL_C_CHAR, sqlTürü, 20, 0, dar.data(), 0, &uzunluk);
    const SQLRETURN r = SQLExecute(st);
    // group_concat joins the prices of all rows. No row gives an empty text, and a second,
    // unwanted row would show up as an extra value after a comma.
    const QString okunan = TestVeritabanı::DoğrudanDeğer(
        dosya_, kParola, QStringLiteral("SELECT group_concat(MalzemeFiyati) FROM MalzemeTablosu"));
    if (saklanan.isEmpty()) {
        QCOMPARE(r, SQL_ERROR);
        const QString k = İlkKayıt(st);
        // The message has to name the column and show a number in the accepted form, so that the
        // user can tell which value is wrong and how to write it.
        QVERIFY2(k.startsWith(QStringLiteral("22018")) && k.contains(QStringLiteral("MalzemeFiyati")) &&
                     k.contains(QStringLiteral("1234.5")),
                 qPrintable(k));
        QVERIFY(okunan.isEmpty());
    } else {
        QCOMPARE(r, SQL_SUCCESS);
        QCOMPARE(okunan, saklanan);
    }
}

// A value read in pieces through buffers smaller than one character: every call hands over
// at least one byte (SQL_C_CHAR) or one UTF-16 unit (SQL_C_WCHAR) and the pieces join to the
// stored value exactly, also when a character is split between two calls.
void SurucuIstemciTesti::parcaliOkumaHepIlerler_data() {
    QTest::addColumn<bool>("geniş");
    QTest::addColumn<int>("tampon"); // bytes, the terminator included
    // The smallest buffers hold one byte, or one UTF-16 unit, beside the terminator: 2 bytes for
    // CHAR and 4 for WCHAR. The odd WCHAR size of 5 leaves a byte that cannot be used.
    for (const int t : {2, 3, 4, 5, 7, 256, 4096})
        QTest::addRow("CHAR %d", t) << false << t;
    for (const int t : {4, 5, 6, 8, 4096})
        QTest::addRow("WCHAR %d", t) << true << t;
}

void SurucuIstemciTesti::parcaliOkumaHepIlerler() {
    QFETCH(bool, geniş);
    QFETCH(int, tampon);
    Boşalt();
    // 😀 takes 4 bytes in UTF-8 or a surrogate pair, ş takes 2 bytes or one unit. The value is thus
    // 2047 * 6 + 2 = 12284 bytes long, or 6142 units, and small buffers end inside characters
    // again and again.
    const QString değer = QStringLiteral("😀ş").repeated(2047) + QStringLiteral("İ");
    TestVeritabanı::DoğrudanÇalıştır(dosya_, kParola,
                                     QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('") +
                                         değer + QStringLiteral("', 1)"));
    QVERIFY(o_->Çalıştır(QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu")) == SQL_SUCCESS);
    SQLHSTMT st = o_->deyim;
    QCOMPARE(SQLFetch(st), SQL_SUCCESS);
    QByteArray bayt;
    // Filled with a byte other than zero, so that a terminator the driver did not write is
    // noticed. The 8 spare bytes lie past the size that the driver is told.
    std::vector<char> t(size_t(tampon) + 8, '\x7f');
    const int birim = geniş ? 2 : 1;
    // The most text one call can deliver, in bytes: whole units that fit, less one for the
    // terminator. A CHAR buffer of 7 gives 6; a WCHAR buffer of 5 gives (5 / 2 - 1) * 2 = 2.
    const int parçaEnFazla = (tampon / birim - 1) * birim;
    for (int çağrı = 0;; ++çağrı) {
        // Stops a read that makes no progress. The longest regular run, one byte at a time, needs
        // about 12,300 calls.
        QVERIFY2(çağrı < 100000, "no end");
        SQLLEN kalan = 0;
        const SQLRETURN r =
            SQLGetData(st, 1, geniş ? SQL_C_WCHAR : SQL_C_CHAR, t.data(), tampon, &kalan);
        if (r == SQL_NO_DATA)
            break;
        QVERIFY2(r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO, qPrintable(İlkKayıt(st)));
        // On the last piece the length tells how much was delivered. Before that it tells how much
        // was left when the call began, so the piece itself is taken to fill the buffer.
        const int parça = r == SQL_SUCCESS ? int(kalan) : parçaEnFazla;
        QVERIFY2(parça > 0 && parça <= parçaEnFazla, qPrintable(QString::number(parça)));
        if (r == SQL_SUCCESS_WITH_INFO)
            QVERIFY(kalan > parçaEnFazla);
        bayt.append(t.data(), parça);
        QCOMPARE(t[size_t(parça)], '\0'); // terminated right after the piece
        // A wide terminator is two bytes long, so its second half is checked as well.
        if (geniş)
            QCOMPARE(t[size_t(parça) + 1], '\0');
        if (r == SQL_SUCCESS)
            break;
    }
    // The pieces are joined as raw bytes and converted only now. Converting them one by one would
    // damage every character that was split between two calls.
    const QString okunan =
        geniş ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bayt.constData()),
                                   bayt.size() / 2)
              : QString::fromUtf8(bayt);
    QCOMPARE(okunan.size(), değer.size());
    QVERIFY(okunan == değer);
    o_->Bırak();
}

// The catalogue from the file's own declarations: sizes from the declared text lengths (a text
// without one reports the long-text size), the primary keys column by column in key order,
// unique indexes as unique.
void SurucuIstemciTesti::katalogBildirilenTurlerden() {
    // A file of its own, so the additional tables do not appear in the shared one.
    const QString ayrı = klasör_.filePath(QStringLiteral("katalog.vtb"));
    TestVeritabanı::Oluştur(ayrı, kParola);
    TestVeritabanı::DoğrudanÇalıştır(
        ayrı, kParola,
        QStringLiteral("CREATE TABLE Kisa (Kod VARCHAR(10) PRIMARY KEY, Ad NVARCHAR (40), "
                       "Aciklama TEXT, Sayi INTEGER);"
                       "CREATE UNIQUE INDEX Kisa_Ad ON Kisa (Ad);"
                       "CREATE TABLE Cift (A INTEGER, B CHARACTER VARYING(5), PRIMARY KEY (B, A));"));
    OdbcOturumu o(false);
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(ayrı, kParola)), SQL_SUCCESS);
    // Does for this session what YeniDeyim does for the shared one. Each call invalidates the
    // statement of the one before, so a result has to be read before the next call.
    auto yeni = [&] {
        o.Bırak();
        SQLAllocHandle(SQL_HANDLE_STMT, o.bağlantı, &o.deyim);
        return o.deyim;
    };
    SQLCHAR kisa[] = "Kisa", cift[] = "Cift";
    QCOMPARE(SQLColumns(yeni(), nullptr, 0, nullptr, 0, kisa, SQL_NTS, nullptr, 0), SQL_SUCCESS);
    QStringList boylar;
    // The row is indexed from 0 while ODBC numbers its columns from 1: 3 is the column name, 5 the
    // type name and 6 the column size.
    for (const QStringList& r : o.Satırlar())
        boylar << r.value(3) + QLatin1Char('=') + r.value(5) + QLatin1Char(' ') + r.value(6);
    // NVARCHAR is reported as VARCHAR, and the space in "NVARCHAR (40)" does not hide the length.
    // The 10 for INTEGER is its number of digits.
    QCOMPARE(boylar, (QStringList{"Kod=VARCHAR 10", "Ad=VARCHAR 40", "Aciklama=TEXT 65535",
                                  "Sayi=INTEGER 10"}));
    QCOMPARE(o.Çalıştır(QStringLiteral("SELECT Kod, Ad, Aciklama, Max(Ad) FROM Kisa")), SQL_SUCCESS);
    // Pairs of column number and expected size. The fourth column is Max(Ad), which has no
    // declaration of its own and reports the 40 of the column inside it.
    for (const auto& [no, beklenen] :
         {std::pair{1, 10}, std::pair{2, 40}, std::pair{3, 65535}, std::pair{4, 40}}) {
        SQLULEN boyut = 0;
        SQLSMALLINT tür = 0;
        SQLCHAR ad[64];
        QCOMPARE(SQLDescribeCol(o.deyim, SQLUSMALLINT(no), ad, sizeof ad, nullptr, &tür, &boyut,
                                nullptr, nullptr),
                 SQL_SUCCESS);
        QCOMPARE(tür, SQLSMALLINT(SQL_VARCHAR));
        QCOMPARE(boyut, SQLULEN(beklenen));
    }
    SQLCHAR ekle[] = "INSERT INTO Kisa (Kod, Aciklama) VALUES (?, ?)";
    QCOMPARE(SQLPrepare(yeni(), ekle, SQL_NTS), SQL_SUCCESS);
    SQLULEN boyut = 0;
    // The size of a marker is that of the column it fills: 10 for Kod and the long-text size for
    // Aciklama, which was declared without a length.
    QCOMPARE(SQLDescribeParam(o.deyim, 1, nullptr, &boyut, nullptr, nullptr), SQL_SUCCESS);
    QCOMPARE(boyut, SQLULEN(10));
    QCOMPARE(SQLDescribeParam(o.deyim, 2, nullptr, &boyut, nullptr, nullptr), SQL_SUCCESS);
    QCOMPARE(boyut, SQLULEN(65535));

    // Lists the primary key as "table.column position". A failed call returns "hata" instead of an
    // empty list, since empty is the right answer for a table without a key.
    auto anahtar = [&](SQLCHAR* tablo) {
        QStringList k;
        if (SQLPrimaryKeys(yeni(), nullptr, 0, nullptr, 0, tablo, SQL_NTS) != SQL_SUCCESS)
            return QStringList{QStringLiteral("hata")};
        for (const QStringList& r : o.Satırlar())
            k << r.value(2) + QLatin1Char('.') + r.value(3) + QLatin1Char(' ') + r.value(4);
        return k;
    };
    QCOMPARE(anahtar(kisa), (QStringList{"Kisa.Kod 1"}));
    // The table declares A first but its key is (B, A), so B must come as 1 and A as 2.
    QCOMPARE(anahtar(cift), (QStringList{"Cift.B 1", "Cift.A 2"}));
    SQLCHAR malzeme[] = "MalzemeTablosu";
    QCOMPARE(anahtar(malzeme), QStringList());

    QCOMPARE(SQLStatistics(yeni(), nullptr, 0, nullptr, 0, kisa, SQL_NTS, SQL_INDEX_UNIQUE,
                           SQL_QUICK),
             SQL_SUCCESS);
    QStringList dizinler;
    // Puts together the index name, the non-unique flag and the column, so "Kisa_Ad 0 Ad" is a
    // unique index on Ad.
    for (const QStringList& r : o.Satırlar())
        dizinler << r.value(5) + QLatin1Char(' ') + r.value(3) + QLatin1Char(' ') + r.value(8);
    QVERIFY2(dizinler.contains(QStringLiteral("Kisa_Ad 0 Ad")), qPrintable(dizinler.join(u'|')));
    // The second entry is the index behind the primary key. Its name is SQLite's affair, so only
    // the flag and the column are compared.
    QVERIFY2(dizinler.size() == 2 && dizinler.filter(QStringLiteral(" 0 Kod")).size() == 1,
             qPrintable(dizinler.join(u'|')));

    // A name qualified by a schema is told that there are no schemas.
    QCOMPARE(o.Çalıştır(QStringLiteral("SELECT Kod FROM main.Kisa")), SQL_ERROR);
    const QString k = İlkKayıt(o.deyim);
    // The message must speak of schemas and must not take "main" for the name of a missing table.
    QVERIFY2(k.startsWith(QStringLiteral("42S02")) && k.contains(QStringLiteral("şema yok")) &&
                 !k.contains(QStringLiteral("\"main\" tablosu yok")),
             qPrintable(k));
}

// An array of parameter sets: one call, every set written, their statuses told; a bad set
// writes none of them.
void SurucuIstemciTesti::parametreDizisi() {
    Boşalt();
    SQLHSTMT st = YeniDeyim();
    char sql[] = "INSERT INTO MalzemeTablosu VALUES (?, ?)";
    QCOMPARE(SQLPrepare(st, reinterpret_cast<SQLCHAR*>(sql), SQL_NTS), SQL_SUCCESS);
    constexpr int n = 3;
    // Each row is 16 bytes wide, and the same 16 is passed to SQLBindParameter as the element
    // size. The driver finds the value of set i at 16 * i, so the two numbers have to change
    // together.
    char adlar[n][16] = {"Vida", "Çivi", "Somun"};
    SQLLEN uzunluklar[n] = {SQL_NTS, SQL_NTS, SQL_NTS};
    char fiyatlar[n][16] = {"1.5", "2.5", "3.5"};
    SQLUSMALLINT durumlar[n] = {};
    SQLULEN işlenen = 0;
    // The statement keeps the addresses given here and in the bindings. They point to local
    // variables, so the statement can be executed only within this method.
    SQLSetStmtAttr(st, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(n), 0);
    SQLSetStmtAttr(st, SQL_ATTR_PARAM_STATUS_PTR, durumlar, 0);
    SQLSetStmtAttr(st, SQL_ATTR_PARAMS_PROCESSED_PTR, &işlenen, 0);
    SQLBindParameter(st, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 15, 0, adlar, 16, uzunluklar);
    SQLBindParameter(st, 2, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 15, 0, fiyatlar, 16, uzunluklar);
    QCOMPARE(SQLExecute(st), SQL_SUCCESS);
    QCOMPARE(işlenen, SQLULEN(n));
    SQLLEN satır = 0;
    SQLRowCount(st, &satır);
    // The row count covers the whole array: three sets with one row each.
    QCOMPARE(satır, SQLLEN(3));
    QCOMPARE(durumlar[2], SQLUSMALLINT(SQL_PARAM_SUCCESS));
    // Index 1 is the second set. The message counts from 1 and therefore names set 2, while the
    // status array is indexed from 0.
    std::strcpy(fiyatlar[1], "bozuk");
    QCOMPARE(SQLExecute(st), SQL_ERROR);
    QCOMPARE(durumlar[1], SQLUSMALLINT(SQL_PARAM_ERROR));
    QVERIFY2(İlkKayıt(st).contains(QStringLiteral("2. parametre kümesi")), qPrintable(İlkKayıt(st)));
    // The three rows are those of the first execution. The first set of the second run was valid
    // on its own, yet it was not kept either.
    QCOMPARE(TestVeritabanı::DoğrudanDeğer(dosya_, kParola,
                                           QStringLiteral("SELECT count(*) FROM MalzemeTablosu")),
             QStringLiteral("3"));
}

// SQL_DATA_AT_EXEC: SQLExecute asks for the value, SQLPutData gives it in pieces.
void SurucuIstemciTesti::calistirmaAnindaDeger() {
    Boşalt();
    SQLHSTMT st = YeniDeyim();
    char sql[] = "INSERT INTO MalzemeTablosu VALUES (?, 1)";
    QCOMPARE(SQLPrepare(st, reinterpret_cast<SQLCHAR*>(sql), SQL_NTS), SQL_SUCCESS);
    SQLLEN sonra = SQL_DATA_AT_EXEC;
    // Its value is never read. The address serves as a mark that SQLParamData hands back to say
    // which parameter it wants.
    int işaret = 7;
    SQLBindParameter(st, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 5000, 0, &işaret, 0, &sonra);
    QCOMPARE(SQLExecute(st), SQL_NEED_DATA);
    SQLPOINTER hangisi = nullptr;
    // The first call names the parameter that is due. The second one, after the pieces, finds no
    // other parameter waiting and runs the INSERT.
    QCOMPARE(SQLParamData(st, &hangisi), SQL_NEED_DATA);
    QCOMPARE(hangisi, static_cast<SQLPOINTER>(&işaret));
    // Six letters in 12 bytes. Sent 500 times this makes 6000 bytes but only 3000 characters,
    // within the declared size of 5000.
    const QByteArray parça = QStringLiteral("ğüşıöç").toUtf8();
    for (int i = 0; i < 500; ++i)
        QCOMPARE(SQLPutData(st, const_cast<char*>(parça.data()), parça.size()), SQL_SUCCESS);
    QCOMPARE(SQLParamData(st, &hangisi), SQL_SUCCESS);
    QCOMPARE(TestVeritabanı::DoğrudanDeğer(dosya_, kParola,
                                           QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu")),
             QStringLiteral("ğüşıöç").repeated(500));
}

// SQL_ATTR_QUERY_TIMEOUT bounds the wait for another connection's lock: 1 s, not the usual 10.
void SurucuIstemciTesti::sorguSuresiKilitBeklemesi() {
    Boşalt();
    OdbcOturumu kilitleyen(false);
    QCOMPARE(kilitleyen.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    // With autocommit off, the INSERT below leaves its transaction open and so keeps the write
    // lock until the rollback at the end.
    SQLSetConnectAttr(kilitleyen.bağlantı, SQL_ATTR_AUTOCOMMIT,
                      reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    QCOMPARE(kilitleyen.Çalıştır(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('a', 1)")),
             SQL_SUCCESS);
    SQLHSTMT st = YeniDeyim();
    // The limit is in seconds and belongs to this one statement, so it has to be set before the
    // statement runs.
    SQLSetStmtAttr(st, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(1), 0);
    char sql[] = "INSERT INTO MalzemeTablosu VALUES ('b', 2)";
    // The steady clock is not moved by changes of the system time, which could otherwise distort
    // the measured wait.
    const auto baş = std::chrono::steady_clock::now();
    QCOMPARE(SQLExecDirect(st, reinterpret_cast<SQLCHAR*>(sql), SQL_NTS), SQL_ERROR);
    const auto geçen = std::chrono::steady_clock::now() - baş;
    const QString k = İlkKayıt(st);
    QVERIFY2(k.startsWith(QStringLiteral("HYT00")) && k.contains(QStringLiteral("1 saniye")),
             qPrintable(k));
    // The wait ended with its own timeout, long before the usual one.
    QVERIFY(geçen < std::chrono::seconds(8));
    // Ends the transaction before the session closes, since disconnecting with an open one is
    // refused, and frees the lock for the tests that follow.
    SQLEndTran(SQL_HANDLE_DBC, kilitleyen.bağlantı, SQL_ROLLBACK);
}

// A restore copies a file and renames it over the old one: the open connection notices at
// its next statement and says so, instead of reading the old file as current.
void SurucuIstemciTesti::degistirilenDosyaFarkedilir() {
    const QString ayrı = klasör_.filePath(QStringLiteral("degisecek.vtb"));
    TestVeritabanı::Oluştur(ayrı, kParola);
    OdbcOturumu o(false);
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(ayrı, kParola)), SQL_SUCCESS);
    // The query makes the connection read the file once, so that it is already at work on it when
    // the file is replaced.
    QCOMPARE(o.Sorgu(QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu")).size(), 0);
    // In the same directory as the file it replaces, so the rename stays within one file system.
    const QString yeni = klasör_.filePath(QStringLiteral("yeni.vtb"));
    TestVeritabanı::Oluştur(yeni, kParola);
    TestVeritabanı::DoğrudanÇalıştır(yeni, kParola,
                                     QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('x', 1)"));
    QVERIFY(std::rename(QFile::encodeName(yeni).constData(), QFile::encodeName(ayrı).constData()) == 0);
    // The new file holds one row and the old one none. The statement has to fail instead of
    // returning either answer.
    QCOMPARE(o.Çalıştır(QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu")), SQL_ERROR);
    const auto k = o.TanıKayıtları(SQL_HANDLE_STMT, o.deyim);
    QCOMPARE(k.value(0).durum, QStringLiteral("08S01"));
    QVERIFY2(k.value(0).ileti.contains(QStringLiteral("yeniden")), qPrintable(k.value(0).ileti));
    // A transaction that began on the old file is not committed into it once it is replaced.
    o.BağlantıyıKes();
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(ayrı, kParola)), SQL_SUCCESS);
    SQLSetConnectAttr(o.bağlantı, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    QCOMPARE(o.Çalıştır(QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('y', 2)")), SQL_SUCCESS);
    // The earlier rename moved the file away from this name, so a new, empty one can be made under
    // it.
    TestVeritabanı::Oluştur(yeni, kParola);
    QVERIFY(std::rename(QFile::encodeName(yeni).constData(), QFile::encodeName(ayrı).constData()) == 0);
    QCOMPARE(SQLEndTran(SQL_HANDLE_DBC, o.bağlantı, SQL_COMMIT), SQL_ERROR);
    QCOMPARE(o.TanıKayıtları(SQL_HANDLE_DBC, o.bağlantı).value(0).durum, QStringLiteral("08S01"));
    QCOMPARE(SQLDisconnect(o.bağlantı), SQL_SUCCESS); // nothing left open
    // Opened again, the connection reads the new file.
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(ayrı, kParola)), SQL_SUCCESS);
    // No rows: the file now in place is the third and it is empty. Neither 'x' from the second
    // file nor the uncommitted 'y' may appear.
    QCOMPARE(o.Sorgu(QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu")).size(), 0);
}

// Every function SQLGetFunctions claims is exported by the library, and every ODBC function
// the library exports is claimed.
void SurucuIstemciTesti::islevlerDogruyuSoyler() {
    // Loaded directly, because the driver manager exports functions of the same names and could
    // answer for the driver. RTLD_LOCAL keeps the two sets of symbols apart, and RTLD_NOW makes an
    // unresolved symbol fail here instead of at a later call.
    void* kütüphane = dlopen(ORVENDA_TEST_DRIVER_PATH, RTLD_NOW | RTLD_LOCAL);
    QVERIFY(kütüphane);
    // Pairs the number that SQLGetFunctions knows with the name that the library exports. The loop
    // below sees only what is listed here, so a function new to the driver needs an entry to be
    // checked.
    struct {
        SQLUSMALLINT no;
        const char* ad;
    } const kİşlevler[] = {
        {SQL_API_SQLALLOCCONNECT, "SQLAllocConnect"}, {SQL_API_SQLALLOCENV, "SQLAllocEnv"},
        {SQL_API_SQLALLOCHANDLE, "SQLAllocHandle"}, {SQL_API_SQLALLOCSTMT, "SQLAllocStmt"},
        {SQL_API_SQLBINDCOL, "SQLBindCol"}, {SQL_API_SQLBINDPARAM, "SQLBindParam"},
        {SQL_API_SQLBINDPARAMETER, "SQLBindParameter"}, {SQL_API_SQLBROWSECONNECT, "SQLBrowseConnect"},
        {SQL_API_SQLBULKOPERATIONS, "SQLBulkOperations"}, {SQL_API_SQLCANCEL, "SQLCancel"},
        {SQL_API_SQLCLOSECURSOR, "SQLCloseCursor"}, {SQL_API_SQLCOLATTRIBUTE, "SQLColAttribute"},
        {SQL_API_SQLCOLUMNPRIVILEGES, "SQLColumnPrivileges"}, {SQL_API_SQLCOLUMNS, "SQLColumns"},
        {SQL_API_SQLCONNECT, "SQLConnect"}, {SQL_API_SQLCOPYDESC, "SQLCopyDesc"},
        {SQL_API_SQLDESCRIBECOL, "SQLDescribeCol"}, {SQL_API_SQLDESCRIBEPARAM, "SQLDescribeParam"},
        {SQL_API_SQLDISCONNECT, "SQLDisconnect"}, {SQL_API_SQLDRIVERCONNECT, "SQLDriverConnect"},
        {SQL_API_SQLENDTRAN, "SQLEndTran"}, {SQL_API_SQLERROR, "SQLError"},
        {SQL_API_SQLEXECDIRECT, "SQLExecDirect"}, {SQL_API_SQLEXECUTE, "SQLExecute"},
        {SQL_API_SQLEXTENDEDFETCH, "SQLExtendedFetch"}, {SQL_API_SQLFETCH, "SQLFetch"},
        {SQL_API_SQLFETCHSCROLL, "SQLFetchScroll"}, {SQL_API_SQLFOREIGNKEYS, "SQLForeignKeys"},
        {SQL_API_SQLFREECONNECT, "SQLFreeConnect"}, {SQL_API_SQLFREEENV, "SQLFreeEnv"},
        {SQL_API_SQLFREEHANDLE, "SQLFreeHandle"}, {SQL_API_SQLFREESTMT, "SQLFreeStmt"},
        {SQL_API_SQLGETCONNECTATTR, "SQLGetConnectAttr"},
        {SQL_API_SQLGETCONNECTOPTION, "SQLGetConnectOption"},
        {SQL_API_SQLGETCURSORNAME, "SQLGetCursorName"}, {SQL_API_SQLGETDATA, "SQLGetData"},
        {SQL_API_SQLGETDESCFIELD, "SQLGetDescField"}, {SQL_API_SQLGETDESCREC, "SQLGetDescRec"},
        {SQL_API_SQLGETDIAGFIELD, "SQLGetDiagField"}, {SQL_API_SQLGETDIAGREC, "SQLGetDiagRec"},
        {SQL_API_SQLGETENVATTR, "SQLGetEnvAttr"}, {SQL_API_SQLGETFUNCTIONS, "SQLGetFunctions"},
        {SQL_API_SQLGETINFO, "SQLGetInfo"}, {SQL_API_SQLGETSTMTATTR, "SQLGetStmtAttr"},
        {SQL_API_SQLGETSTMTOPTION, "SQLGetStmtOption"}, {SQL_API_SQLGETTYPEINFO, "SQLGetTypeInfo"},
        {SQL_API_SQLMORERESULTS, "SQLMoreResults"}, {SQL_API_SQLNATIVESQL, "SQLNativeSql"},
        {SQL_API_SQLNUMPARAMS, "SQLNumParams"}, {SQL_API_SQLNUMRESULTCOLS, "SQLNumResultCols"},
        {SQL_API_SQLPARAMDATA, "SQLParamData"}, {SQL_API_SQLPREPARE, "SQLPrepare"},
        {SQL_API_SQLPRIMARYKEYS, "SQLPrimaryKeys"},
        {SQL_API_SQLPROCEDURECOLUMNS, "SQLProcedureColumns"},
        {SQL_API_SQLPROCEDURES, "SQLProcedures"}, {SQL_API_SQLPUTDATA, "SQLPutData"},
        {SQL_API_SQLROWCOUNT, "SQLRowCount"}, {SQL_API_SQLSETCONNECTATTR, "SQLSetConnectAttr"},
        {SQL_API_SQLSETCONNECTOPTION, "SQLSetConnectOption"},
        {SQL_API_SQLSETCURSORNAME, "SQLSetCursorName"}, {SQL_API_SQLSETDESCFIELD, "SQLSetDescField"},
        {SQL_API_SQLSETDESCREC, "SQLSetDescRec"}, {SQL_API_SQLSETENVATTR, "SQLSetEnvAttr"},
        {SQL_API_SQLSETPARAM, "SQLSetParam"}, {SQL_API_SQLSETPOS, "SQLSetPos"},
        {SQL_API_SQLSETSTMTATTR, "SQLSetStmtAttr"}, {SQL_API_SQLSETSTMTOPTION, "SQLSetStmtOption"},
        {SQL_API_SQLSPECIALCOLUMNS, "SQLSpecialColumns"}, {SQL_API_SQLSTATISTICS, "SQLStatistics"},
        {SQL_API_SQLTABLEPRIVILEGES, "SQLTablePrivileges"}, {SQL_API_SQLTABLES, "SQLTables"},
        {SQL_API_SQLTRANSACT, "SQLTransact"}, {SQL_API_SQLCOLATTRIBUTES, "SQLColAttributes"},
    };
    using AyırTürü = SQLRETURN (*)(SQLSMALLINT, SQLHANDLE, SQLHANDLE*);
    using İşlevlerTürü = SQLRETURN (*)(SQLHDBC, SQLUSMALLINT, SQLUSMALLINT*);
    auto ayır = reinterpret_cast<AyırTürü>(dlsym(kütüphane, "SQLAllocHandle"));
    auto işlevler = reinterpret_cast<İşlevlerTürü>(dlsym(kütüphane, "SQLGetFunctions"));
    QVERIFY(ayır && işlevler);
    SQLHANDLE ortam = nullptr, bağlantı = nullptr;
    // Only handles are allocated, nothing is connected: SQLGetFunctions has to answer on a bare
    // connection handle.
    QCOMPARE(ayır(SQL_HANDLE_ENV, nullptr, &ortam), SQL_SUCCESS);
    QCOMPARE(ayır(SQL_HANDLE_DBC, ortam, &bağlantı), SQL_SUCCESS);
    // A bit map of 16-bit words: the number divided by 16 picks the word and the remainder the
    // bit, so 1005 is bit 13 of word 62.
    SQLUSMALLINT hepsi[SQL_API_ODBC3_ALL_FUNCTIONS_SIZE] = {};
    QCOMPARE(işlevler(bağlantı, SQL_API_ODBC3_ALL_FUNCTIONS, hepsi), SQL_SUCCESS);
    for (const auto& i : kİşlevler) {
        const bool var = dlsym(kütüphane, i.ad) != nullptr;
        // Neither SQL_TRUE nor SQL_FALSE, so a value that was not written does not pass for a
        // claim.
        SQLUSMALLINT tek = 2;
        QCOMPARE(işlevler(bağlantı, i.no, &tek), SQL_SUCCESS);
        const bool bitte = SQL_FUNC_EXISTS(hepsi, i.no);
        // The export, the answer for the single function and the bit in the map have to agree; on
        // a mismatch the function's name is shown.
        QVERIFY2(var == (tek == SQL_TRUE) && var == bitte, i.ad);
    }
    using BırakTürü = SQLRETURN (*)(SQLSMALLINT, SQLHANDLE);
    // The handles came from the library itself, so its own SQLFreeHandle must take them back and
    // not the driver manager's. The connection goes before the environment it belongs to.
    auto bırak = reinterpret_cast<BırakTürü>(dlsym(kütüphane, "SQLFreeHandle"));
    bırak(SQL_HANDLE_DBC, bağlantı);
    bırak(SQL_HANDLE_ENV, ortam);
}

QTEST_GUILESS_MAIN(SurucuIstemciTesti)
#include "tst_surucu_istemciler.moc"
