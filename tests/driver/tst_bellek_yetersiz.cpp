// No memory: the test build's driver fails the N-th of SQLite's allocations or of its own C++
// allocations, for every N of a connection's statements (and its own for an opening, every N
// up to 40 and a spread of them after; ORVENDA_BELLEK_ADIMI=1 for all): each failing call returns
// an error with a record (HY001), nothing crashes, nothing committed is lost and nothing half-done
// stays, the file stays whole, and the connection goes on working (or, for an opening, is refused
// and then opens).
#include "odbc_oturumu.h"
#include "test_veritabani.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <dlfcn.h>

namespace {

const QString kParola = QStringLiteral("Bellek-Parola");

using Kurucu = long (*)(long, long, int);

// What a sweep found, for the report at its end.
struct Sayım {
    int nokta = 0;  // points tried
    int düşen = 0;  // of them, where an allocation did fail
    int hatalı = 0; // calls that returned an error
};

} // namespace

class BellekYetersizTesti : public QObject {
    Q_OBJECT

private:
    QString Dize() const {
        return QStringLiteral("DRIVER={") + TestVeritabanı::SürücüAdı() + "};DBQ={" + dosya_ +
               "};PWD={" + kParola + "}";
    }
    // The records of a failed call: at least one, one of them of state HY001 unless `başka`
    // names the first one's state as allowed. Empty when right, else what was wrong.
    QString KayıtDenetle(SQLSMALLINT tür, SQLHANDLE h, const QString& adım,
                         const QStringList& başka = {});
    QString Say(const QString& sql, qlonglong* sayı);

    QTemporaryDir klasör_;
    QString dosya_;
    Kurucu kur_ = nullptr;

private Q_SLOTS:
    void initTestCase();
    void deyimler_data();
    void deyimler();
    void baglanti_data();
    void baglanti();
};

void BellekYetersizTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
    // The driver first: it wraps SQLite's allocator before anything starts SQLite here.
    void* kitaplık = ::dlopen(ORVENDA_TEST_DRIVER_PATH, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(kitaplık, ::dlerror());
    kur_ = reinterpret_cast<Kurucu>(::dlsym(kitaplık, "OrvendaTestBellekHatasi"));
    QVERIFY2(kur_, "the driver has no fault hooks (not a test build?)");
    dosya_ = klasör_.filePath(QStringLiteral("Orvenda.vtb"));
    TestVeritabanı::Oluştur(dosya_, kParola, true);
}

QString BellekYetersizTesti::KayıtDenetle(SQLSMALLINT tür, SQLHANDLE h, const QString& adım,
                                          const QStringList& başka) {
    QList<OdbcKaydı> kayıtlar;
    for (SQLSMALLINT no = 1; no < 20; ++no) {
        SQLCHAR durum[16] = {};
        SQLINTEGER yerel = 0;
        SQLCHAR ileti[512] = {};
        SQLSMALLINT uzunluk = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRec(tür, h, no, durum, &yerel, ileti, sizeof ileti, &uzunluk)))
            break;
        kayıtlar.append({QString::fromUtf8(reinterpret_cast<char*>(durum)),
                         QString::fromUtf8(reinterpret_cast<char*>(ileti)), yerel});
    }
    if (kayıtlar.isEmpty())
        return adım + QStringLiteral(": no record");
    const OdbcKaydı& ilk = kayıtlar.first();
    const bool bellek = std::any_of(kayıtlar.cbegin(), kayıtlar.cend(), [](const OdbcKaydı& k) {
        return k.durum == QStringLiteral("HY001");
    });
    if (!bellek && !başka.contains(ilk.durum))
        return adım + QStringLiteral(": ") + KayıtlarMetni(kayıtlar);
    if (ilk.ileti.isEmpty())
        return adım + QStringLiteral(": empty message");
    return {};
}

QString BellekYetersizTesti::Say(const QString& sql, qlonglong* sayı) {
    OdbcOturumu o;
    if (o.Bağlan(Dize()) != SQL_SUCCESS)
        return QStringLiteral("no connection: ") + KayıtlarMetni(o.BağlantıKayıtları());
    const QList<QStringList> s = o.Sorgu(sql);
    if (s.size() != 1)
        return QStringLiteral("no count: ") + KayıtlarMetni(o.DeyimKayıtları());
    *sayı = s[0][0].toLongLong();
    return {};
}

void BellekYetersizTesti::deyimler_data() {
    QTest::addColumn<int>("tür"); // 0 SQLite, 1 SQLite from there on, 2 the driver's C++
    QTest::newRow("SQLite") << 0;
    QTest::newRow("SQLite, sonrası da") << 1;
    QTest::newRow("sürücünün kendi ayırmaları") << 2;
}

// One connection; at every N: a transaction of an insert and an update, its commit, and a
// full read of a table.
void BellekYetersizTesti::deyimler() {
    QFETCH(int, tür);
    OdbcOturumu o(false);
    QCOMPARE(o.Bağlan(Dize()), SQLRETURN(SQL_SUCCESS));
    QCOMPARE(SQLSetConnectAttr(o.bağlantı, SQL_ATTR_AUTOCOMMIT,
                               reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0),
             SQLRETURN(SQL_SUCCESS));
    qlonglong tümü = 0;
    QCOMPARE(Say(QStringLiteral("SELECT COUNT(*) FROM MalzemeTablosu"), &tümü), QString());

    Sayım sayım;
    qlonglong onaylanan = 0;
    for (long n = 1; n < 100000; ++n) {
        const QString ad = QStringLiteral("Bellek %1 %2").arg(tür).arg(n);
        kur_(tür == 2 ? 0 : n, tür == 2 ? n : 0, tür == 1);
        QString yanlış;
        bool onaylandı = false;
        int hatalı = 0;
        const auto çalıştır = [&](const QString& sql, const QString& adım) {
            if (!yanlış.isEmpty() || hatalı)
                return false;
            const SQLRETURN r = o.Çalıştır(sql);
            if (r == SQL_SUCCESS || r == SQL_NO_DATA)
                return true;
            ++hatalı;
            yanlış = o.deyim ? KayıtDenetle(SQL_HANDLE_STMT, o.deyim, adım)
                             : KayıtDenetle(SQL_HANDLE_DBC, o.bağlantı, adım);
            return false;
        };
        çalıştır("INSERT INTO MalzemeTablosu (MalzemeAdi, MalzemeFiyati) VALUES ('" + ad +
                     "', '12,5')",
                 "INSERT");
        çalıştır("UPDATE MalzemeTablosu SET MalzemeFiyati = '13,75' WHERE MalzemeAdi = '" + ad +
                     "'",
                 "UPDATE");
        o.Bırak();
        if (!hatalı && yanlış.isEmpty()) {
            const SQLRETURN r = SQLEndTran(SQL_HANDLE_DBC, o.bağlantı, SQL_COMMIT);
            onaylandı = r == SQL_SUCCESS;
            if (!onaylandı) {
                ++hatalı;
                yanlış = KayıtDenetle(SQL_HANDLE_DBC, o.bağlantı, QStringLiteral("COMMIT"));
            }
        }
        if (yanlış.isEmpty() && !hatalı &&
            çalıştır(QStringLiteral("SELECT MalzemeAdi, MalzemeFiyati FROM MalzemeTablosu"),
                     QStringLiteral("SELECT"))) {
            qlonglong satır = 0;
            for (;;) {
                const SQLRETURN r = SQLFetch(o.deyim);
                if (r == SQL_NO_DATA)
                    break;
                if (r != SQL_SUCCESS) {
                    ++hatalı;
                    yanlış = KayıtDenetle(SQL_HANDLE_STMT, o.deyim, QStringLiteral("FETCH"));
                    break;
                }
                ++satır;
            }
            if (!hatalı && satır != tümü + onaylanan + 1)
                yanlış = QStringLiteral("a full read gave %1 rows").arg(satır);
        }
        o.Bırak();
        const long düşen = kur_(0, 0, 0);
        ++sayım.nokta;
        sayım.düşen += düşen > 0;
        sayım.hatalı += hatalı;
        QVERIFY2(yanlış.isEmpty(), qPrintable(QStringLiteral("N=%1: %2").arg(n).arg(yanlış)));
        if (!onaylandı)
            QVERIFY2(SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, o.bağlantı, SQL_ROLLBACK)),
                     qPrintable(QStringLiteral("N=%1: no rollback").arg(n)));
        if (onaylandı)
            ++onaylanan;

        // The connection goes on; what was committed is there, the rest is not.
        const QList<QStringList> satır =
            o.Sorgu("SELECT COUNT(*), MAX(MalzemeFiyati) FROM MalzemeTablosu WHERE MalzemeAdi = '" +
                    ad + "'");
        QVERIFY2(satır.size() == 1, qPrintable(QStringLiteral("N=%1: the connection is lost: %2")
                                                   .arg(n)
                                                   .arg(KayıtlarMetni(o.DeyimKayıtları()))));
        QCOMPARE(satır[0][0], onaylandı ? QStringLiteral("1") : QStringLiteral("0"));
        if (onaylandı)
            QCOMPARE(satır[0][1], QStringLiteral("13.75"));
        if (düşen == 0)
            break; // the whole work ran without reaching the N-th allocation
    }
    QVERIFY(SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, o.bağlantı, SQL_COMMIT)));
    o.BağlantıyıKes();
    qlonglong sonra = 0;
    QCOMPARE(Say(QStringLiteral("SELECT COUNT(*) FROM MalzemeTablosu"), &sonra), QString());
    QCOMPARE(sonra, tümü + onaylanan);
    QCOMPARE(TestVeritabanı::DoğrudanDeğer(dosya_, kParola, "PRAGMA integrity_check"),
             QStringLiteral("ok"));
    qInfo("%d points, %d with a failed allocation, %d calls refused, %lld transactions "
          "committed",
          sayım.nokta, sayım.düşen, sayım.hatalı, onaylanan);
}

// SQLite's allocations are failed only after the opening: SQLCipher 3.4.1 itself does not
// survive a failed allocation while it keys a connection (sqlite3_key: a null dereference in
// sqlcipher_openssl_setup, a double free in sqlcipher_codec_ctx_free), whatever its caller
// does.
void BellekYetersizTesti::baglanti_data() {
    QTest::addColumn<int>("tür");
    QTest::newRow("sürücünün kendi ayırmaları") << 2;
}

// An opening that runs out of memory is refused with a record; the same handle then opens.
void BellekYetersizTesti::baglanti() {
    QFETCH(int, tür);
    long adım = qEnvironmentVariableIntValue("ORVENDA_BELLEK_ADIMI");
    if (adım <= 0)
        adım = 7;
    Sayım sayım;
    for (long n = 1; n < 100000; n += (n < 40 ? 1 : adım)) {
        OdbcOturumu o(false);
        kur_(tür == 2 ? 0 : n, tür == 2 ? n : 0, 0);
        const SQLRETURN r = o.Bağlan(Dize());
        const long düşen = kur_(0, 0, 0);
        ++sayım.nokta;
        sayım.düşen += düşen > 0;
        if (r != SQL_SUCCESS) {
            ++sayım.hatalı;
            const QString yanlış = KayıtDenetle(
                SQL_HANDLE_DBC, o.bağlantı, QStringLiteral("open"),
                {QStringLiteral("08001"), QStringLiteral("IM004"), QStringLiteral("IM005")});
            QVERIFY2(yanlış.isEmpty(), qPrintable(QStringLiteral("N=%1: %2").arg(n).arg(yanlış)));
            QVERIFY2(o.Bağlan(Dize()) == SQL_SUCCESS,
                     qPrintable(QStringLiteral("N=%1: the handle does not open again: %2")
                                    .arg(n)
                                    .arg(KayıtlarMetni(o.BağlantıKayıtları()))));
        }
        QVERIFY2(
            o.Sorgu(QStringLiteral("SELECT COUNT(*) FROM UrunTablosu")).size() == 1,
            qPrintable(QStringLiteral("N=%1: %2").arg(n).arg(KayıtlarMetni(o.DeyimKayıtları()))));
        if (düşen == 0)
            break;
    }
    QCOMPARE(TestVeritabanı::DoğrudanDeğer(dosya_, kParola, "PRAGMA integrity_check"),
             QStringLiteral("ok"));
    qInfo("%d points, %d with a failed allocation, %d openings refused", sayım.nokta, sayım.düşen,
          sayım.hatalı);
}

QTEST_GUILESS_MAIN(BellekYetersizTesti)
#include "tst_bellek_yetersiz.moc"
