// Connecting through the driver manager: the connection strings the program and isql use,
// every way a connection can fail (one record, a SQLSTATE, a Turkish message that names the
// file and never the password), the registered data source, and how diagnostics are read.
#include "odbc_oturumu.h"
#include "test_veritabani.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <odbcinst.h>

namespace {

// Neither password contains a semicolon or a brace, so the tests can place them in a connection
// string unquoted. They share no full text, which lets the failure test look for each of them in a
// message.
const QString kParola = QStringLiteral("Gizli-Parola-42");
const QString kYanlışParola = QStringLiteral("Yanlis-Parola-99");

// A missing file, or a folder, reads as empty rather than failing. The failure test relies on this
// when it compares the contents before and after for rows that have no readable file.
QByteArray Oku(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncation removes any earlier content, and writing an empty array still creates a file of zero
// bytes, which the "boş dosya" row needs.
void Yaz(const QString& yol, const QByteArray& veri) {
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(veri), veri.size());
}

// The seed is fixed, so every run writes the same bytes and a failure can be repeated. The upper
// bound is exclusive: values run from 0 to 255.
QByteArray Rastgele(int boyut) {
    QByteArray b(boyut, '\0');
    QRandomGenerator üreteç(20040305);
    for (char& c : b)
        c = static_cast<char>(üreteç.bounded(256));
    return b;
}

} // namespace

class SurucuBaglantiTesti : public QObject {
    Q_OBJECT

private:
    QTemporaryDir klasör_;
    QString dosya_;

    QString Yol(const QString& ad) const { return klasör_.filePath(ad); }

private Q_SLOTS:
    void initTestCase();
    void baglantiKurulur_data();
    void baglantiKurulur();
    void baglantiHatalari_data();
    void baglantiHatalari();
    void kayitliKaynakIleBaglanti();
    void tamamlanmisDizedeParolaYok();
    void ikiBaglantiAyniDosyada();
    void surucuBilgisi();
    void tanilarBirKezOkunur();
};

void SurucuBaglantiTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    // The environment is set up before the data source is registered; kayitliKaynakIleBaglanti
    // later looks for odbc.ini in this same folder.
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
    TestVeritabanı::VeriKaynağınıKaydet();
    dosya_ = Yol(QStringLiteral("Orvenda.vtb"));
    // Created with true, this file is expected to hold 20 products and 40 materials. The one below
    // is created without it and is expected to hold no products, so the counts also tell which
    // file was opened.
    TestVeritabanı::Oluştur(dosya_, kParola, true);
    QVERIFY(QDir().mkpath(Yol(QStringLiteral("boşluklu klasör"))));
    TestVeritabanı::Oluştur(Yol(QStringLiteral("boşluklu klasör/Orvenda.vtb")), kParola);
}

void SurucuBaglantiTesti::baglantiKurulur_data() {
    QTest::addColumn<QString>("dize");
    QTest::addColumn<QString>("ürünSayısı");
    QTest::newRow("program") << TestVeritabanı::BağlantıDizesi(dosya_, kParola) << "20";
    // Giving both values to one arg call replaces %1 and %2 in a single pass, so a percent sign
    // inside the path is not taken for a placeholder.
    QTest::newRow("sürücü adıyla") << QStringLiteral("DRIVER={Orvenda VTB Driver};DBQ=%1;UID=Admin;"
                                                     "PWD=%2")
                                          .arg(dosya_, kParola)
                                   << "20";
    // Keywords must match in any case, and the spaces around "uid=Admin" must not become part of
    // the keyword or the value.
    QTest::newRow("küçük harfli anahtarlar")
        << QStringLiteral("dsn=Orvenda;dbq=%1; uid=Admin ;pwd=%2;").arg(dosya_, kParola) << "20";
    QTest::newRow("süslü parola")
        << QStringLiteral("DSN=Orvenda;DBQ=%1;UID=Admin;PWD={%2}").arg(dosya_, kParola) << "20";
    QTest::newRow("boşluklu yol") << TestVeritabanı::BağlantıDizesi(
                                         Yol(QStringLiteral("boşluklu klasör/Orvenda.vtb")),
                                         kParola)
                                  << "0";
}

void SurucuBaglantiTesti::baglantiKurulur() {
    QFETCH(QString, dize);
    QFETCH(QString, ürünSayısı);
    OdbcOturumu o;
    // Plain SQL_SUCCESS is required: a connection that succeeds with information would fail here,
    // and no record may be waiting afterwards.
    QCOMPARE(o.Bağlan(dize), SQL_SUCCESS);
    QVERIFY(o.BağlantıKayıtları().isEmpty());
    const auto satırlar =
        o.Sorgu(QStringLiteral("SELECT Count(UrunAdi) AS KayitSayisi FROM UrunTablosu"));
    // value() gives an empty string when there is no row or column, so an empty result fails the
    // comparison instead of reading out of range.
    QCOMPARE(satırlar.value(0).value(0), ürünSayısı);
}

// Every failure: SQL_ERROR, exactly one record with a SQLSTATE and a Turkish message naming
// the file, never a password; the file is left as it was and a missing one is not created.
void SurucuBaglantiTesti::baglantiHatalari_data() {
    QTest::addColumn<QString>("dosya");
    QTest::addColumn<QByteArray>("içerik"); // written first unless empty; "-" = no file
    QTest::addColumn<QString>("parola");
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("parça");
    // The text has 15 characters; the length of 16 takes in the literal's NUL, which belongs to
    // the SQLite header. Zeros then fill it up to 4096 bytes.
    QByteArray düzSqlite("SQLite format 3", 16);
    düzSqlite.append(QByteArray(4096 - 16, '\0'));
    QTest::newRow("dosya yok") << "yok.vtb" << QByteArray("-") << kParola << "08001"
                               << "bulunamadı";
    QTest::newRow("düz SQLite") << "duz.vtb" << düzSqlite << kParola << "08001"
                                << "Orvenda veritabanı değil";
    // A null array, unlike the empty one of "boş dosya", means that nothing is written. Since
    // baska.vtb does not exist yet, the test creates an encrypted database there.
    QTest::newRow("başka şifreli dosya") << "baska.vtb" << QByteArray() << kParola << "08001"
                                         << "Orvenda veritabanı değil";
    QTest::newRow("boş dosya") << "bos.vtb" << QByteArray("") << kParola << "08001"
                               << "Orvenda veritabanı değil";
    // 8192 bytes are two whole pages of 4096, which cannot be told from an encrypted file opened
    // with the wrong password, hence 28000. The next row's 5000 bytes are one page and 904 bytes
    // over, so the size alone rules the file out and the state is 08001.
    QTest::newRow("çöp, sayfa katı") << "cop.vtb" << Rastgele(8192) << kParola << "28000"
                                     << "parolası yanlış ya da dosya bozuk";
    QTest::newRow("çöp, yarım sayfa") << "cop2.vtb" << Rastgele(5000) << kParola << "08001"
                                      << "Orvenda veritabanı değil";
    QTest::newRow("yanlış parola") << "Orvenda.vtb" << QByteArray() << kYanlışParola << "28000"
                                   << "parolası yanlış";
    // A null password leaves the PWD keyword out altogether; the expected state is that of a wrong
    // password.
    QTest::newRow("parola yok") << "Orvenda.vtb" << QByteArray() << QString() << "28000"
                                << "parolası yanlış";
    QTest::newRow("klasör") << "boşluklu klasör" << QByteArray() << kParola << "08001"
                            << "bir dosya değil";
}

void SurucuBaglantiTesti::baglantiHatalari() {
    QFETCH(QString, dosya);
    QFETCH(QByteArray, içerik);
    QFETCH(QString, parola);
    QFETCH(QString, durum);
    QFETCH(QString, parça);
    const QString yol = Yol(dosya);
    // Content that is not null is written, even when empty. Null content leaves an existing path
    // alone, such as Orvenda.vtb or the folder, and creates a database only where there is none.
    // "-" skips both.
    if (içerik != "-" && (!içerik.isNull() || !QFileInfo::exists(yol))) {
        if (içerik.isNull()) { // an encrypted database of some other program
            TestVeritabanı::Oluştur(yol, kParola);
            // The password is right and the file decrypts, but its application id is zero, so the
            // driver must refuse it by that mark and not by the key.
            TestVeritabanı::DoğrudanÇalıştır(yol, kParola,
                                             QStringLiteral("PRAGMA application_id = 0"));
        } else {
            Yaz(yol, içerik);
        }
    }
    // Taken after the file is prepared and before the first attempt, so the last comparison shows
    // only what the connections changed.
    const QByteArray önce = Oku(yol);
    QString dize = QStringLiteral("DSN=Orvenda;DBQ=%1;UID=Admin").arg(yol);
    if (!parola.isNull())
        dize += QStringLiteral(";PWD=") + parola;

    // Both kinds of application must get the same record, but they read it differently: SQLError
    // removes it, so a second read finds none, while SQLGetDiagRec leaves it in place and finds
    // the one record again.
    for (const bool odbc2 : {true, false}) {
        OdbcOturumu o(odbc2);
        QCOMPARE(o.Bağlan(dize), SQL_ERROR);
        const auto kayıtlar = o.BağlantıKayıtları();
        QVERIFY2(kayıtlar.size() == 1, qPrintable(KayıtlarMetni(kayıtlar)));
        const OdbcKaydı& k = kayıtlar[0];
        QCOMPARE(k.durum, durum);
        QVERIFY2(k.ileti.contains(yol), qPrintable(k.ileti));
        QVERIFY2(k.ileti.contains(parça), qPrintable(k.ileti));
        QVERIFY(!k.ileti.contains(kParola) && !k.ileti.contains(kYanlışParola));
        // Read once: nothing is left afterwards.
        QVERIFY(odbc2 ? o.HataKayıtları(o.bağlantı, SQL_NULL_HSTMT).isEmpty()
                      : o.TanıKayıtları(SQL_HANDLE_DBC, o.bağlantı).size() == 1);
    }
    // For "-" this expects that the failed connection did not create the file; for the other rows,
    // that it did not remove it.
    QCOMPARE(QFileInfo::exists(yol), içerik != "-");
    QCOMPARE(Oku(yol), önce);
}

// SQLConnect with a data source whose file is registered; the password is never written down.
void SurucuBaglantiTesti::kayitliKaynakIleBaglanti() {
    // The NULs are added as characters to a QByteArray, since a literal would be cut at its first
    // NUL. The last two end the final attribute and the list.
    const QByteArray öznitelikler = QByteArray("DSN=OrvendaDosya") + '\0' +
                                    "DBQ=" + dosya_.toUtf8() + '\0' + "PWD=" + kParola.toUtf8() +
                                    '\0' + '\0';
    QVERIFY(
        SQLConfigDataSource(nullptr, ODBC_ADD_DSN, ORVENDA_DRIVER_NAME, öznitelikler.constData()));
    QVERIFY(!Oku(Yol(QStringLiteral("odbc.ini"))).contains(kParola.toUtf8()));
    OdbcOturumu o;
    // SQLConnect takes non-const pointers, so the texts need writable buffers. SQL_NTS works
    // because QByteArray keeps a NUL after its data.
    QByteArray dsn("OrvendaDosya"), kullanıcı("Admin"), p = kParola.toUtf8();
    QCOMPARE(SQLConnect(o.bağlantı, reinterpret_cast<SQLCHAR*>(dsn.data()), SQL_NTS,
                        reinterpret_cast<SQLCHAR*>(kullanıcı.data()), SQL_NTS,
                        reinterpret_cast<SQLCHAR*>(p.data()), SQL_NTS),
             SQL_SUCCESS);
    // No path was given to SQLConnect, so the 40 materials can only come from the file registered
    // with the data source.
    QCOMPARE(o.Sorgu(QStringLiteral("SELECT Count(MalzemeAdi) AS KayitSayisi FROM MalzemeTablosu"))
                 .value(0)
                 .value(0),
             QStringLiteral("40"));
}

void SurucuBaglantiTesti::tamamlanmisDizedeParolaYok() {
    OdbcOturumu o;
    QByteArray dize = TestVeritabanı::BağlantıDizesi(dosya_, kParola).toUtf8();
    SQLCHAR çıktı[1024] = {};
    SQLSMALLINT uzunluk = 0;
    // The buffer must hold the whole completed string: a cut one would return
    // SQL_SUCCESS_WITH_INFO and fail here. There is no window handle, so the input has to be
    // complete without a prompt.
    QCOMPARE(SQLDriverConnect(o.bağlantı, nullptr, reinterpret_cast<SQLCHAR*>(dize.data()), SQL_NTS,
                              çıktı, sizeof çıktı, &uzunluk, SQL_DRIVER_COMPLETE),
             SQL_SUCCESS);
    const QString tamam = QString::fromUtf8(reinterpret_cast<char*>(çıktı));
    QVERIFY2(tamam.contains(dosya_), qPrintable(tamam));
    QVERIFY2(!tamam.contains(kParola), qPrintable(tamam));
}

void SurucuBaglantiTesti::ikiBaglantiAyniDosyada() {
    OdbcOturumu a, b;
    QCOMPARE(a.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    QCOMPARE(b.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    QCOMPARE(a.Çalıştır(QStringLiteral(
                 "INSERT INTO MalzemeTablosu (MalzemeAdi, MalzemeFiyati) VALUES ('İki', '2')")),
             SQL_SUCCESS);
    // The first connection lets go of its statement before the second one reads and writes the
    // same file.
    a.Bırak();
    QCOMPARE(b.Sorgu(QStringLiteral("SELECT MalzemeFiyati FROM MalzemeTablosu WHERE MalzemeAdi = "
                                    "'İki'")),
             (QList<QStringList>{{QStringLiteral("2")}}));
    // Takes the added row out again, so the tests that follow find the shared file with its
    // original rows.
    QCOMPARE(b.Çalıştır(QStringLiteral("DELETE FROM MalzemeTablosu WHERE MalzemeAdi = 'İki'")),
             SQL_SUCCESS);
}

void SurucuBaglantiTesti::surucuBilgisi() {
    OdbcOturumu o;
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
    // A result other than SQL_SUCCESS comes back as its code in angle brackets, so the failed
    // comparison shows it: SQL_ERROR gives "<-1>". A value longer than 127 bytes would be cut and
    // give "<1>", which also limits the length of the database path.
    auto bilgi = [&](SQLUSMALLINT tür) {
        char tampon[128] = {};
        SQLSMALLINT uzunluk = 0;
        const SQLRETURN r = SQLGetInfo(o.bağlantı, tür, tampon, sizeof tampon, &uzunluk);
        return r == SQL_SUCCESS ? QString::fromUtf8(tampon) : QStringLiteral("<%1>").arg(r);
    };
    QCOMPARE(bilgi(SQL_DRIVER_ODBC_VER), QStringLiteral("03.00"));
    QCOMPARE(bilgi(SQL_DBMS_NAME), QStringLiteral("Orvenda VTB"));
    QCOMPARE(bilgi(SQL_DATA_SOURCE_NAME), QStringLiteral("Orvenda"));
    QCOMPARE(bilgi(SQL_DATABASE_NAME), dosya_);
    SQLUSMALLINT var = SQL_FALSE;
    // Asking for one function fills a single flag; SQL_API_ALL_FUNCTIONS would need an array.
    QCOMPARE(SQLGetFunctions(o.bağlantı, SQL_API_SQLGETDATA, &var), SQL_SUCCESS);
    QCOMPARE(var, SQLUSMALLINT(SQL_TRUE));
    // A table list for tools; the program itself never asks.
    QCOMPARE(o.Çalıştır(QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu")), SQL_SUCCESS);
    o.Bırak();
    // The new handle goes straight into o.deyim because Satırlar takes no handle and reads the
    // session's own statement.
    SQLAllocStmt(o.bağlantı, &o.deyim);
    QCOMPARE(SQLTables(o.deyim, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0), SQL_SUCCESS);
    QStringList tablolar;
    // TABLE_NAME is the third column of SQLTables, index 2 here. The result is ordered by type,
    // catalog, schema and name, so the names can be compared as a list without sorting.
    for (const auto& s : o.Satırlar())
        tablolar << s.value(2);
    QCOMPARE(tablolar,
             (QStringList{QStringLiteral("MalzemeTablosu"), QStringLiteral("UrunMalzemeTablosu"),
                          QStringLiteral("UrunTablosu")}));
}

// Each pending record is returned once by SQLError, then SQL_NO_DATA; SQLGetDiagRec numbers
// them and ends with SQL_NO_DATA; a call that succeeds leaves nothing behind.
void SurucuBaglantiTesti::tanilarBirKezOkunur() {
    for (const bool odbc2 : {true, false}) {
        OdbcOturumu o(odbc2);
        QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya_, kParola)), SQL_SUCCESS);
        QCOMPARE(o.Çalıştır(QStringLiteral("SELECT Yok FROM UrunTablosu")), SQL_ERROR);
        SQLCHAR durum[16] = {}, ileti[256] = {};
        SQLINTEGER yerel = 0;
        SQLSMALLINT uzunluk = 0;
        if (odbc2) {
            QCOMPARE(SQLError(o.ortam, o.bağlantı, o.deyim, durum, &yerel, ileti, sizeof ileti,
                              &uzunluk),
                     SQL_SUCCESS);
            QVERIFY(uzunluk > 0);
            QCOMPARE(SQLError(o.ortam, o.bağlantı, o.deyim, durum, &yerel, ileti, sizeof ileti,
                              &uzunluk),
                     SQL_NO_DATA);
            // With no statement handle SQLError reads the connection's records: the statement's
            // error must not be queued there as well.
            QCOMPARE(SQLError(o.ortam, o.bağlantı, SQL_NULL_HSTMT, durum, &yerel, ileti,
                              sizeof ileti, &uzunluk),
                     SQL_NO_DATA);
        } else {
            // Reading record 1 twice must succeed both times, because SQLGetDiagRec does not
            // remove what it returns.
            for (int tekrar = 0; tekrar < 2; ++tekrar)
                QCOMPARE(SQLGetDiagRec(SQL_HANDLE_STMT, o.deyim, 1, durum, &yerel, ileti,
                                       sizeof ileti, &uzunluk),
                         SQL_SUCCESS);
            QCOMPARE(QString::fromUtf8(reinterpret_cast<char*>(durum)), QStringLiteral("42S22"));
            QCOMPARE(SQLGetDiagRec(SQL_HANDLE_STMT, o.deyim, 2, durum, &yerel, ileti, sizeof ileti,
                                   &uzunluk),
                     SQL_NO_DATA);
            // Record number 0 addresses the header, which holds the count of records. Starting
            // from -1 shows that the driver really wrote the value.
            SQLINTEGER sayı = -1;
            QCOMPARE(
                SQLGetDiagField(SQL_HANDLE_STMT, o.deyim, 0, SQL_DIAG_NUMBER, &sayı, 0, nullptr),
                SQL_SUCCESS);
            QCOMPARE(sayı, 1);
        }
        // A cut message still tells its full length.
        QCOMPARE(o.Çalıştır(QStringLiteral("SELECT Yok FROM UrunTablosu")), SQL_ERROR);
        SQLCHAR kısa[8] = {};
        const SQLRETURN r = odbc2 ? SQLError(o.ortam, o.bağlantı, o.deyim, durum, &yerel, kısa,
                                             sizeof kısa, &uzunluk)
                                  : SQLGetDiagRec(SQL_HANDLE_STMT, o.deyim, 1, durum, &yerel, kısa,
                                                  sizeof kısa, &uzunluk);
        // Eight bytes take seven bytes of text and the NUL. The cut is reported as success with
        // information, and the length must be that of the full message, not of the part delivered.
        QCOMPARE(r, SQL_SUCCESS_WITH_INFO);
        QVERIFY(uzunluk > 8);
        // The next statement on a new handle starts clean.
        QCOMPARE(o.Çalıştır(QStringLiteral("SELECT UrunAdi FROM UrunTablosu")), SQL_SUCCESS);
        QVERIFY(o.DeyimKayıtları().isEmpty());
    }
}

QTEST_GUILESS_MAIN(SurucuBaglantiTesti)
#include "tst_surucu_baglanti.moc"
