// Block cursors through the driver manager: several rows per fetch into bound arrays, column-
// wise and row-wise, with the count of rows fetched, each row's state, a cut value or a value
// that cannot be converted told for its own row, NULLs per row, the last rowset partly filled;
// SQLExtendedFetch for an ODBC 2 application; SQLGetData refused on a rowset of several rows.
#include "odbc_oturumu.h"
#include "test_veritabani.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <vector>

namespace {

const QString kParola = QStringLiteral("Dolunaylar");

// The seeded materials in the order of the query, with their prices ("" for NULL).
struct Malzeme {
    const char* ad;
    const char* fiyat;
};
const Malzeme kMalzemeler[] = {
    {"12", "1.5"},       {"Cıvata", "2.25"}, {"Çivi", ""},
    {"Dübel", "4"},      {"İplik", "5.5"},   {"Kontrplak levha 18 mm", ""},
    {"Menteşe", "7.75"}, {"Şerit", "8"},     {"Tutkal", "9.5"},
    {"Vida", "10"},
};
constexpr int kSatır = int(std::size(kMalzemeler));

const char kSorgu[] =
    "SELECT MalzemeAdi, MalzemeFiyati FROM MalzemeTablosu ORDER BY MalzemeAdi ASC";

SQLRETURN Çalıştır(SQLHSTMT st, const char* sql) {
    return SQLExecDirect(st, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql)), SQL_NTS);
}

void Koy(SQLHSTMT st, SQLINTEGER öznitelik, SQLULEN değer) {
    QCOMPARE(SQLSetStmtAttr(st, öznitelik, reinterpret_cast<SQLPOINTER>(değer), 0), SQL_SUCCESS);
}

// A price as the tests expect it: "" for NULL, else the number's shortest text.
QString FiyatMetni(SQLLEN gösterge, double fiyat) {
    return gösterge == SQL_NULL_DATA ? QString() : QString::number(fiyat);
}

QString Beklenen(int i) {
    return QString::fromUtf8(kMalzemeler[i].ad) + QLatin1Char('|') +
           (kMalzemeler[i].fiyat[0] ? QString::number(QByteArray(kMalzemeler[i].fiyat).toDouble())
                                    : QString());
}

} // namespace

class SurucuBlokImlecTesti : public QObject {
    Q_OBJECT

private:
    QTemporaryDir klasör_;
    QString dosya_;
    OdbcOturumu* o_ = nullptr; // ODBC 3

    SQLHSTMT YeniDeyim(OdbcOturumu& o) {
        o.Bırak();
        SQLAllocHandle(SQL_HANDLE_STMT, o.bağlantı, &o.deyim);
        return o.deyim;
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void sutunSiraliDiziler_data();
    void sutunSiraliDiziler();
    void satirSiraliVeKaydirma();
    void tekSatirKaydirmali();
    void kesilenDegerSatirinda();
    void donusmeyenDegerSatirinda();
    void genisMetinDizide();
    void odbc2GenisletilmisGetirme();
    void blokluVeriAlReddedilir();
    void ozniteliklerSoylenir();
};

void SurucuBlokImlecTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
    TestVeritabanı::VeriKaynağınıKaydet();
    dosya_ = klasör_.filePath(QStringLiteral("blok.vtb"));
    TestVeritabanı::Oluştur(dosya_, kParola);
    QString ekle;
    for (const Malzeme& m : kMalzemeler)
        ekle += QStringLiteral("INSERT INTO MalzemeTablosu VALUES ('%1', %2);")
                    .arg(QString::fromUtf8(m.ad),
                         m.fiyat[0] ? QString::fromLatin1(m.fiyat) : QStringLiteral("NULL"));
    TestVeritabanı::DoğrudanÇalıştır(dosya_, kParola, ekle);
    o_ = new OdbcOturumu(false);
    QCOMPARE(o_->Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    // The fixture reads back in this order row by row, as the program reads.
    QStringList satırlar;
    for (const QStringList& s : o_->Sorgu(QString::fromLatin1(kSorgu)))
        satırlar << s.join(QLatin1Char('|'));
    QStringList beklenen;
    for (int i = 0; i < kSatır; ++i)
        beklenen << Beklenen(i);
    QCOMPARE(satırlar, beklenen);
}

void SurucuBlokImlecTesti::cleanupTestCase() {
    delete o_;
}

// Column-wise arrays of every size, through SQLFetch and SQLFetchScroll: every row once, in
// order, the count of each rowset, NULL prices per row, the rows past the end SQL_ROW_NOROW,
// then SQL_NO_DATA with a count of 0.
void SurucuBlokImlecTesti::sutunSiraliDiziler_data() {
    QTest::addColumn<int>("boyut");
    QTest::addColumn<bool>("kaydırmalı"); // SQLFetchScroll rather than SQLFetch
    for (const int boyut : {1, 3, 4, 10, 16})
        for (const bool k : {false, true})
            QTest::addRow("%d satır, %s", boyut, k ? "SQLFetchScroll" : "SQLFetch") << boyut << k;
}

void SurucuBlokImlecTesti::sutunSiraliDiziler() {
    QFETCH(int, boyut);
    QFETCH(bool, kaydırmalı);
    SQLHSTMT st = YeniDeyim(*o_);
    const auto n = static_cast<size_t>(boyut);
    std::vector<char> adlar(n * 32, '\x7f');
    std::vector<SQLLEN> adUzunlukları(n, -7), fiyatGöstergeleri(n, -7);
    std::vector<double> fiyatlar(n, -1);
    std::vector<SQLUSMALLINT> durumlar(n, 99);
    SQLULEN getirilen = 99;
    Koy(st, SQL_ATTR_ROW_ARRAY_SIZE, n);
    Koy(st, SQL_ATTR_ROW_BIND_TYPE, SQL_BIND_BY_COLUMN);
    QCOMPARE(SQLSetStmtAttr(st, SQL_ATTR_ROW_STATUS_PTR, durumlar.data(), 0), SQL_SUCCESS);
    QCOMPARE(SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, &getirilen, 0), SQL_SUCCESS);
    QCOMPARE(Çalıştır(st, kSorgu), SQL_SUCCESS);
    QCOMPARE(SQLBindCol(st, 1, SQL_C_CHAR, adlar.data(), 32, adUzunlukları.data()), SQL_SUCCESS);
    // The price array is of doubles: its buffer length is not looked at.
    QCOMPARE(SQLBindCol(st, 2, SQL_C_DOUBLE, fiyatlar.data(), 0, fiyatGöstergeleri.data()),
             SQL_SUCCESS);
    QStringList okunan;
    int çağrı = 0;
    for (;;) {
        const SQLRETURN r = kaydırmalı ? SQLFetchScroll(st, SQL_FETCH_NEXT, 0) : SQLFetch(st);
        if (r == SQL_NO_DATA)
            break;
        QCOMPARE(r, SQL_SUCCESS);
        const size_t beklenen = std::min(n, size_t(kSatır) - size_t(okunan.size()));
        QCOMPARE(getirilen, SQLULEN(beklenen));
        for (size_t i = 0; i < n; ++i) {
            if (i >= beklenen) {
                QCOMPARE(durumlar[i], SQLUSMALLINT(SQL_ROW_NOROW));
                continue;
            }
            QCOMPARE(durumlar[i], SQLUSMALLINT(SQL_ROW_SUCCESS));
            const QByteArray ad(&adlar[i * 32]);
            QCOMPARE(adUzunlukları[i], SQLLEN(ad.size()));
            okunan << QString::fromUtf8(ad) + QLatin1Char('|') +
                          FiyatMetni(fiyatGöstergeleri[i], fiyatlar[i]);
        }
        QVERIFY(++çağrı <= kSatır);
    }
    QCOMPARE(getirilen, SQLULEN(0));
    QCOMPARE(çağrı, (kSatır + boyut - 1) / boyut);
    QStringList beklenen;
    for (int i = 0; i < kSatır; ++i)
        beklenen << Beklenen(i);
    QCOMPARE(okunan, beklenen);
}

// Row-wise binding: one structure per row, SQL_ATTR_ROW_BIND_TYPE its size; the bind offset
// moves every address at once, so one binding serves two arrays.
void SurucuBlokImlecTesti::satirSiraliVeKaydirma() {
    struct Satır {
        SQLLEN adUzunluğu;
        char ad[40];
        double fiyat;
        SQLLEN fiyatGöstergesi;
    };
    constexpr int n = 4;
    Satır ilk[n] = {}, ikinci[n] = {};
    SQLHSTMT st = YeniDeyim(*o_);
    SQLUSMALLINT durumlar[n] = {};
    SQLULEN getirilen = 0;
    SQLULEN kaydırma = 0;
    Koy(st, SQL_ATTR_ROW_ARRAY_SIZE, n);
    Koy(st, SQL_ATTR_ROW_BIND_TYPE, sizeof(Satır));
    SQLSetStmtAttr(st, SQL_ATTR_ROW_BIND_OFFSET_PTR, &kaydırma, 0);
    SQLSetStmtAttr(st, SQL_ATTR_ROW_STATUS_PTR, durumlar, 0);
    SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, &getirilen, 0);
    QCOMPARE(Çalıştır(st, kSorgu), SQL_SUCCESS);
    SQLBindCol(st, 1, SQL_C_CHAR, ilk[0].ad, sizeof ilk[0].ad, &ilk[0].adUzunluğu);
    SQLBindCol(st, 2, SQL_C_DOUBLE, &ilk[0].fiyat, 0, &ilk[0].fiyatGöstergesi);
    QCOMPARE(SQLFetchScroll(st, SQL_FETCH_NEXT, 0), SQL_SUCCESS);
    QCOMPARE(getirilen, SQLULEN(n));
    kaydırma = SQLULEN(reinterpret_cast<char*>(ikinci) - reinterpret_cast<char*>(ilk));
    QCOMPARE(SQLFetchScroll(st, SQL_FETCH_NEXT, 0), SQL_SUCCESS);
    QCOMPARE(getirilen, SQLULEN(n));
    for (int i = 0; i < n; ++i) {
        QCOMPARE(QString::fromUtf8(ilk[i].ad) + QLatin1Char('|') +
                     FiyatMetni(ilk[i].fiyatGöstergesi, ilk[i].fiyat),
                 Beklenen(i));
        QCOMPARE(ilk[i].adUzunluğu, SQLLEN(std::strlen(kMalzemeler[i].ad)));
        QCOMPARE(QString::fromUtf8(ikinci[i].ad) + QLatin1Char('|') +
                     FiyatMetni(ikinci[i].fiyatGöstergesi, ikinci[i].fiyat),
                 Beklenen(n + i));
    }
    // The last, partial rowset: two rows, the other two states say so.
    QCOMPARE(SQLFetchScroll(st, SQL_FETCH_NEXT, 0), SQL_SUCCESS);
    QCOMPARE(getirilen, SQLULEN(kSatır - 2 * n));
    QCOMPARE(durumlar[1], SQLUSMALLINT(SQL_ROW_SUCCESS));
    QCOMPARE(durumlar[2], SQLUSMALLINT(SQL_ROW_NOROW));
    QCOMPARE(QString::fromUtf8(ikinci[1].ad), QString::fromUtf8(kMalzemeler[2 * n + 1].ad));
    QCOMPARE(SQLFetchScroll(st, SQL_FETCH_NEXT, 0), SQL_NO_DATA);
}

// One row per fetch with a bind offset: each value and its length go to the bound addresses
// moved by the offset of that fetch.
void SurucuBlokImlecTesti::tekSatirKaydirmali() {
    struct Satır {
        char ad[32];
        SQLLEN uzunluk;
    };
    Satır satırlar[3] = {};
    SQLULEN kaydırma = 0;
    SQLHSTMT st = YeniDeyim(*o_);
    SQLSetStmtAttr(st, SQL_ATTR_ROW_BIND_OFFSET_PTR, &kaydırma, 0);
    QCOMPARE(Çalıştır(st, kSorgu), SQL_SUCCESS);
    SQLBindCol(st, 1, SQL_C_CHAR, satırlar[0].ad, sizeof satırlar[0].ad, &satırlar[0].uzunluk);
    for (int i = 0; i < 3; ++i) {
        kaydırma = SQLULEN(i) * sizeof(Satır);
        QCOMPARE(SQLFetch(st), SQL_SUCCESS);
    }
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(QByteArray(satırlar[i].ad), QByteArray(kMalzemeler[i].ad));
        QCOMPARE(satırlar[i].uzunluk, SQLLEN(std::strlen(kMalzemeler[i].ad)));
    }
}

// A name longer than its buffer is cut on its own row: the call succeeds with information,
// that row's state is SQL_ROW_SUCCESS_WITH_INFO, the record is 01004 with that row's number,
// the length tells the whole value; the rows that fit are plain successes.
void SurucuBlokImlecTesti::kesilenDegerSatirinda() {
    constexpr int n = 10;
    constexpr int boy = 8; // 7 bytes and the NUL
    char adlar[n][boy];
    SQLLEN uzunluklar[n];
    SQLUSMALLINT durumlar[n];
    SQLULEN getirilen = 0;
    SQLHSTMT st = YeniDeyim(*o_);
    Koy(st, SQL_ATTR_ROW_ARRAY_SIZE, n);
    SQLSetStmtAttr(st, SQL_ATTR_ROW_STATUS_PTR, durumlar, 0);
    SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, &getirilen, 0);
    QCOMPARE(Çalıştır(st, kSorgu), SQL_SUCCESS);
    SQLBindCol(st, 1, SQL_C_CHAR, adlar, boy, uzunluklar);
    QCOMPARE(SQLFetch(st), SQL_SUCCESS_WITH_INFO);
    QCOMPARE(getirilen, SQLULEN(n));
    QList<SQLLEN> kesilenSatırlar;
    for (int i = 0; i < n; ++i) {
        const QByteArray tam(kMalzemeler[i].ad);
        QCOMPARE(uzunluklar[i], SQLLEN(tam.size()));
        const bool kesik = tam.size() >= boy;
        QCOMPARE(durumlar[i], SQLUSMALLINT(kesik ? SQL_ROW_SUCCESS_WITH_INFO : SQL_ROW_SUCCESS));
        if (kesik)
            kesilenSatırlar << i + 1;
        // What fits, from the start: the buffer full but for its NUL.
        const QByteArray parça(adlar[i]);
        QVERIFY(tam.startsWith(parça));
        QCOMPARE(parça.size(), std::min<qsizetype>(tam.size(), boy - 1));
    }
    QCOMPARE(kesilenSatırlar, (QList<SQLLEN>{6, 7}));
    QList<SQLLEN> kayıtSatırları;
    for (SQLSMALLINT no = 1;; ++no) {
        SQLCHAR durum[6] = {};
        SQLCHAR ileti[256] = {};
        SQLINTEGER yerel = 0;
        SQLSMALLINT uzunluk = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRec(SQL_HANDLE_STMT, st, no, durum, &yerel, ileti,
                                         sizeof ileti, &uzunluk)))
            break;
        QCOMPARE(QByteArray(reinterpret_cast<char*>(durum)), QByteArray("01004"));
        SQLLEN satır = 0;
        QCOMPARE(SQLGetDiagField(SQL_HANDLE_STMT, st, no, SQL_DIAG_ROW_NUMBER, &satır, 0, nullptr),
                 SQL_SUCCESS);
        kayıtSatırları << satır;
        QVERIFY2(QString::fromUtf8(reinterpret_cast<char*>(ileti))
                     .contains(QStringLiteral("%1. satır").arg(satır)),
                 reinterpret_cast<char*>(ileti));
    }
    QCOMPARE(kayıtSatırları, kesilenSatırlar);
}

// A value that cannot become the bound type fails its own row only: SQL_ROW_ERROR and a
// 22018 record for that row; the call succeeds with information and the other rows are
// delivered. With one row per fetch the same value fails the call, as it always did.
void SurucuBlokImlecTesti::donusmeyenDegerSatirinda() {
    constexpr int n = 3;
    double sayılar[n];
    SQLLEN göstergeler[n];
    SQLUSMALLINT durumlar[n];
    SQLULEN getirilen = 0;
    SQLHSTMT st = YeniDeyim(*o_);
    Koy(st, SQL_ATTR_ROW_ARRAY_SIZE, n);
    SQLSetStmtAttr(st, SQL_ATTR_ROW_STATUS_PTR, durumlar, 0);
    SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, &getirilen, 0);
    QCOMPARE(Çalıştır(st, kSorgu), SQL_SUCCESS);
    SQLBindCol(st, 1, SQL_C_DOUBLE, sayılar, 0, göstergeler); // "12", "Cıvata", "Çivi"
    QCOMPARE(SQLFetch(st), SQL_SUCCESS_WITH_INFO);
    QCOMPARE(getirilen, SQLULEN(n));
    QCOMPARE(durumlar[0], SQLUSMALLINT(SQL_ROW_SUCCESS));
    QCOMPARE(sayılar[0], 12.0);
    QCOMPARE(durumlar[1], SQLUSMALLINT(SQL_ROW_ERROR));
    QCOMPARE(durumlar[2], SQLUSMALLINT(SQL_ROW_ERROR));
    const auto kayıtlar = o_->TanıKayıtları(SQL_HANDLE_STMT, st);
    QCOMPARE(kayıtlar.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(kayıtlar[i].durum, QStringLiteral("22018"));
        QVERIFY2(kayıtlar[i].ileti.contains(QStringLiteral("%1. satır").arg(i + 2)),
                 qPrintable(kayıtlar[i].ileti));
        SQLLEN satır = 0;
        SQLGetDiagField(SQL_HANDLE_STMT, st, SQLSMALLINT(i + 1), SQL_DIAG_ROW_NUMBER, &satır, 0,
                        nullptr);
        QCOMPARE(satır, SQLLEN(i + 2));
    }
    // One row per fetch: the first row reads, the second fails the call.
    st = YeniDeyim(*o_);
    QCOMPARE(Çalıştır(st, kSorgu), SQL_SUCCESS);
    SQLBindCol(st, 1, SQL_C_DOUBLE, sayılar, 0, göstergeler);
    QCOMPARE(SQLFetch(st), SQL_SUCCESS);
    QCOMPARE(SQLFetch(st), SQL_ERROR);
    QCOMPARE(o_->TanıKayıtları(SQL_HANDLE_STMT, st).value(0).durum, QStringLiteral("22018"));
}

// UTF-16 into a column-wise array: each row's value in its own buffer of the bound length.
void SurucuBlokImlecTesti::genisMetinDizide() {
    constexpr int n = 5;
    constexpr int birim = 24;
    SQLWCHAR adlar[n][birim];
    SQLLEN uzunluklar[n];
    SQLULEN getirilen = 0;
    SQLHSTMT st = YeniDeyim(*o_);
    Koy(st, SQL_ATTR_ROW_ARRAY_SIZE, n);
    SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, &getirilen, 0);
    QCOMPARE(Çalıştır(st, kSorgu), SQL_SUCCESS);
    SQLBindCol(st, 1, SQL_C_WCHAR, adlar, sizeof adlar[0], uzunluklar);
    QStringList okunan;
    while (SQL_SUCCEEDED(SQLFetch(st)))
        for (SQLULEN i = 0; i < getirilen; ++i) {
            const QString ad = QString::fromUtf16(reinterpret_cast<const char16_t*>(adlar[i]));
            QCOMPARE(uzunluklar[i], SQLLEN(ad.size() * 2));
            okunan << ad;
        }
    QStringList beklenen;
    for (const Malzeme& m : kMalzemeler)
        beklenen << QString::fromUtf8(m.ad);
    QCOMPARE(okunan, beklenen);
}

// An ODBC 2 application (SQLAllocEnv): SQL_ROWSET_SIZE through SQLSetStmtOption, the count and
// the states through SQLExtendedFetch's own arguments; SQLFetch still reads one row.
void SurucuBlokImlecTesti::odbc2GenisletilmisGetirme() {
    OdbcOturumu o(true);
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    SQLHSTMT st = YeniDeyim(o);
    constexpr int n = 4;
    QCOMPARE(SQLSetStmtOption(st, SQL_ROWSET_SIZE, n), SQL_SUCCESS);
    QCOMPARE(Çalıştır(st, kSorgu), SQL_SUCCESS);
    char adlar[n][32];
    SQLLEN uzunluklar[n];
    SQLBindCol(st, 1, SQL_C_CHAR, adlar, 32, uzunluklar);
    QStringList okunan;
    SQLULEN getirilen = 0;
    SQLUSMALLINT durumlar[n];
    for (;;) {
        const SQLRETURN r = SQLExtendedFetch(st, SQL_FETCH_NEXT, 0, &getirilen, durumlar);
        if (r == SQL_NO_DATA)
            break;
        QCOMPARE(r, SQL_SUCCESS);
        QVERIFY(getirilen >= 1 && getirilen <= SQLULEN(n));
        for (SQLULEN i = 0; i < getirilen; ++i) {
            QCOMPARE(durumlar[i], SQLUSMALLINT(SQL_ROW_SUCCESS));
            okunan << QString::fromUtf8(adlar[i]);
        }
        for (SQLULEN i = getirilen; i < SQLULEN(n); ++i)
            QCOMPARE(durumlar[i], SQLUSMALLINT(SQL_ROW_NOROW));
    }
    QCOMPARE(okunan.size(), kSatır);
    QCOMPARE(okunan.last(), QString::fromUtf8(kMalzemeler[kSatır - 1].ad));
    // A cut value: ODBC 2 has no state for a row with a warning, the row is a success and the
    // call tells of the cut.
    QCOMPARE(SQLFreeStmt(st, SQL_CLOSE), SQL_SUCCESS);
    QCOMPARE(Çalıştır(st, kSorgu), SQL_SUCCESS);
    char kısa[n][8];
    SQLBindCol(st, 1, SQL_C_CHAR, kısa, 8, uzunluklar);
    QCOMPARE(SQLExtendedFetch(st, SQL_FETCH_NEXT, 0, &getirilen, durumlar), SQL_SUCCESS);
    QCOMPARE(SQLExtendedFetch(st, SQL_FETCH_NEXT, 0, &getirilen, durumlar),
             SQL_SUCCESS_WITH_INFO); // rows 5 to 8: "Kontrplak ..." and "Menteşe" are cut
    for (int i = 0; i < n; ++i)
        QCOMPARE(durumlar[i], SQLUSMALLINT(SQL_ROW_SUCCESS));
    QCOMPARE(uzunluklar[1], SQLLEN(std::strlen(kMalzemeler[5].ad)));
    QCOMPARE(o.HataKayıtları(o.bağlantı, st).value(0).durum, QStringLiteral("01004"));
    SQLBindCol(st, 1, SQL_C_CHAR, adlar, 32, uzunluklar);
    // The rowset size of SQLExtendedFetch is not SQLFetch's: one row, read with SQLGetData.
    QCOMPARE(SQLFreeStmt(st, SQL_CLOSE), SQL_SUCCESS);
    QCOMPARE(Çalıştır(st, kSorgu), SQL_SUCCESS);
    SQLFreeStmt(st, SQL_UNBIND);
    QCOMPARE(SQLFetch(st), SQL_SUCCESS);
    char ad[32];
    SQLLEN uzunluk = 0;
    QCOMPARE(SQLGetData(st, 1, SQL_C_CHAR, ad, sizeof ad, &uzunluk), SQL_SUCCESS);
    QCOMPARE(QByteArray(ad), QByteArray(kMalzemeler[0].ad));
    QCOMPARE(SQLFetch(st), SQL_SUCCESS);
    QCOMPARE(SQLGetData(st, 1, SQL_C_CHAR, ad, sizeof ad, &uzunluk), SQL_SUCCESS);
    QCOMPARE(QByteArray(ad), QByteArray(kMalzemeler[1].ad));
}

// SQLGetData reads the current row; on a rowset of several rows there is none (SQLSetPos is
// not offered), and the refusal says what to do. SQL_ATTR_ROW_NUMBER is the first row's
// number in the result.
void SurucuBlokImlecTesti::blokluVeriAlReddedilir() {
    constexpr int n = 4;
    char adlar[n][32];
    SQLLEN uzunluklar[n];
    SQLHSTMT st = YeniDeyim(*o_);
    Koy(st, SQL_ATTR_ROW_ARRAY_SIZE, n);
    QCOMPARE(Çalıştır(st, kSorgu), SQL_SUCCESS);
    SQLBindCol(st, 1, SQL_C_CHAR, adlar, 32, uzunluklar);
    QCOMPARE(SQLFetch(st), SQL_SUCCESS);
    SQLULEN satırNo = 0;
    QCOMPARE(SQLGetStmtAttr(st, SQL_ATTR_ROW_NUMBER, &satırNo, 0, nullptr), SQL_SUCCESS);
    QCOMPARE(satırNo, SQLULEN(1));
    QCOMPARE(SQLFetch(st), SQL_SUCCESS);
    QCOMPARE(SQLGetStmtAttr(st, SQL_ATTR_ROW_NUMBER, &satırNo, 0, nullptr), SQL_SUCCESS);
    QCOMPARE(satırNo, SQLULEN(n + 1));
    double fiyat = 0;
    SQLLEN gösterge = 0;
    QCOMPARE(SQLGetData(st, 2, SQL_C_DOUBLE, &fiyat, 0, &gösterge), SQL_ERROR);
    const auto k = o_->TanıKayıtları(SQL_HANDLE_STMT, st);
    QCOMPARE(k.value(0).durum, QStringLiteral("HYC00"));
    QVERIFY2(k.value(0).ileti.contains(QStringLiteral("SQL_ATTR_ROW_ARRAY_SIZE")),
             qPrintable(k.value(0).ileti));
    SQLUINTEGER uzantılar = 0;
    QCOMPARE(
        SQLGetInfo(o_->bağlantı, SQL_GETDATA_EXTENSIONS, &uzantılar, sizeof uzantılar, nullptr),
        SQL_SUCCESS);
    QVERIFY(!(uzantılar & SQL_GD_BLOCK));
    QVERIFY(!SQL_SUCCEEDED(SQLSetPos(st, 1, SQL_POSITION, SQL_LOCK_NO_CHANGE)));
    // Back to one row, the rest of the result reads with SQLGetData again.
    Koy(st, SQL_ATTR_ROW_ARRAY_SIZE, 1);
    QCOMPARE(SQLFetch(st), SQL_SUCCESS);
    QCOMPARE(SQLGetData(st, 2, SQL_C_DOUBLE, &fiyat, 0, &gösterge), SQL_SUCCESS);
    QCOMPARE(QByteArray(adlar[0]), QByteArray(kMalzemeler[2 * n].ad));
    QCOMPARE(fiyat, QByteArray(kMalzemeler[2 * n].fiyat).toDouble());
    QCOMPARE(SQLGetStmtAttr(st, SQL_ATTR_ROW_NUMBER, &satırNo, 0, nullptr), SQL_SUCCESS);
    QCOMPARE(satırNo, SQLULEN(2 * n + 1));
}

// The attributes hold what was set, without a substitution; a rowset of no rows is refused;
// SQLGetFunctions tells of SQLExtendedFetch.
void SurucuBlokImlecTesti::ozniteliklerSoylenir() {
    SQLHSTMT st = YeniDeyim(*o_);
    QCOMPARE(SQLSetStmtAttr(st, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(256), 0),
             SQL_SUCCESS);
    SQLULEN v = 0;
    QCOMPARE(SQLGetStmtAttr(st, SQL_ATTR_ROW_ARRAY_SIZE, &v, 0, nullptr), SQL_SUCCESS);
    QCOMPARE(v, SQLULEN(256));
    QCOMPARE(SQLSetStmtAttr(st, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(48), 0),
             SQL_SUCCESS);
    QCOMPARE(SQLGetStmtAttr(st, SQL_ATTR_ROW_BIND_TYPE, &v, 0, nullptr), SQL_SUCCESS);
    QCOMPARE(v, SQLULEN(48));
    QCOMPARE(SQLSetStmtAttr(st, SQL_ATTR_ROW_ARRAY_SIZE, nullptr, 0), SQL_ERROR);
    QCOMPARE(o_->TanıKayıtları(SQL_HANDLE_STMT, st).value(0).durum, QStringLiteral("HY024"));
    QCOMPARE(SQLGetStmtAttr(st, SQL_ATTR_ROW_ARRAY_SIZE, &v, 0, nullptr), SQL_SUCCESS);
    QCOMPARE(v, SQLULEN(256));
    SQLUSMALLINT var = SQL_FALSE;
    QCOMPARE(SQLGetFunctions(o_->bağlantı, SQL_API_SQLEXTENDEDFETCH, &var), SQL_SUCCESS);
    QCOMPARE(var, SQLUSMALLINT(SQL_TRUE));
}

QTEST_GUILESS_MAIN(SurucuBlokImlecTesti)
#include "tst_surucu_blok_imlec.moc"
