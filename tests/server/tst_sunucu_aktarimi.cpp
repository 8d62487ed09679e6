// orvenda-vtb to-server and from-server against a private PostgreSQL server: a catalogue goes
// to the server and back with every row and value intact, sorts in the Turkish order there,
// a filled target or an existing file is kept unless asked, and a wrong password is refused
// without ever being shown.
#include "pg_sunucusu.h"

#include "sifreli_dosya.h"
#include "vtb.h"

// Has to stand before the include: the header declares SQLCipher's key functions only when this is
// defined.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <libpq-fe.h>

#include <charconv>
#include <memory>

namespace {

// The space and the Turkish letters make the settings file, the tool and the direct file access
// agree on UTF-8.
const char* const kDosyaParolası = "Dosya Parolası ış";

// A negative code comes from Araç and not from the tool: -1 when it did not start or finish in
// time, -2 when it crashed, -3 when its output showed a password.
struct Sonuç {
    int kod = -1;
    QByteArray çıktı;
};

// Each pair is a table and its column list, used word for word in the SELECTs on both sides, so
// the values of a row come in the same order and the dumps can be compared line by line.
const char* const kTablolar[][2] = {
    {"MalzemeTablosu", "MalzemeAdi, MalzemeFiyati"},
    {"UrunTablosu",
     "UrunGrubu, UrunAdi, IscilikYuzdesi, KarYuzdesi, DigerMaliyetYuzdesi, VadeFarkiYuzdesi"},
    {"UrunMalzemeTablosu", "KullanimTarihi, UrunGrubu, UrunAdi, KullanilanMalzemeAdi, "
                           "KullanilanMalzemeMiktari, KullanilanMalzemeFiyati"},
};

// The shortest digits that read back as the same double, independent of the locale, so two texts
// are equal only when the numbers are. 64 characters are ample for that form. to_chars writes no
// terminator, hence the length from its end pointer.
QString Kesin(double d) {
    char yer[64];
    const auto sonuç = std::to_chars(yer, yer + sizeof yer, d);
    return QString::fromLatin1(yer, static_cast<int>(sonuç.ptr - yer));
}

// Every row of the three tables of a file, each value with its storage class, sorted.
QStringList DosyaDökümü(const QString& dosya) {
    // A file that can't be opened gives a single line with the reason, which then shows up in the
    // failed comparison.
    AçmaSonucu açma;
    sqlite3* db = OrvendaDosyasınıAç(dosya.toStdString(), kDosyaParolası, &açma);
    if (!db)
        return {"açılamadı: " + QString::fromStdString(AçmaHatasıMetni(dosya.toStdString(), açma))};
    QStringList satırlar;
    for (const auto& t : kTablolar) {
        sqlite3_stmt* d = nullptr;
        sqlite3_prepare_v2(db, (QByteArray("SELECT ") + t[1] + " FROM " + t[0]).constData(), -1, &d,
                           nullptr);
        while (sqlite3_step(d) == SQLITE_ROW) {
            QString satır = t[0];
            for (int i = 0; i < sqlite3_column_count(d); ++i) {
                // SQLite stores a type with each value, not just with the column, so the type goes
                // into the line: a price that came back as an integer reads "int:1" and not
                // "real:1". The server's dump writes no "int:", so equality with it also demands
                // that the file holds no number as an integer.
                switch (sqlite3_column_type(d, i)) {
                case SQLITE_NULL:
                    satır += "|NULL";
                    break;
                case SQLITE_FLOAT:
                    satır += "|real:" + Kesin(sqlite3_column_double(d, i));
                    break;
                case SQLITE_INTEGER:
                    satır += "|int:" + QString::number(sqlite3_column_int64(d, i));
                    break;
                default:
                    satır +=
                        "|text:" +
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(d, i)),
                                          sqlite3_column_bytes(d, i));
                }
            }
            satırlar << satır;
        }
        // Each statement is finalized before the connection that it belongs to is closed.
        sqlite3_finalize(d);
    }
    OrvendaDosyasınıKapat(db, dosya.toStdString());
    // The SELECTs have no ORDER BY, so the row order is open on both sides. Sorting a list rather
    // than collecting a set keeps duplicates, so a row lost or doubled still shows.
    satırlar.sort();
    return satırlar;
}

// The same from the server, as the test role: numbers as their exact doubles, days as
// 'yyyy-mm-dd'.
QStringList SunucuDökümü(const PgSunucusu& s, QString* hata) {
    const QByteArray soket = s.SoketKlasörü().toUtf8(), port = QByteArray::number(s.Port()),
                     vt = s.Veritabanı().toUtf8(), kullanıcı = s.Kullanıcı().toUtf8(),
                     parola = s.Parola().toUtf8();
    // ISO dates give the day the spelling it has in the file, such as 2024-02-29, and the extra
    // float digits let strtod get back the exact double.
    const char* anahtarlar[] = {"host", "port", "dbname", "user", "password", "options", nullptr};
    const char* değerler[] = {soket.constData(),
                              port.constData(),
                              vt.constData(),
                              kullanıcı.constData(),
                              parola.constData(),
                              "-c DateStyle=ISO -c extra_float_digits=3",
                              nullptr};
    PGconn* b = PQconnectdbParams(anahtarlar, değerler, 0);
    QStringList satırlar;
    // The error text is written only on failure and never cleared, so the caller passes an empty
    // string and tests it for emptiness.
    if (PQstatus(b) != CONNECTION_OK) {
        *hata = QString::fromUtf8(PQerrorMessage(b));
        // Even a refused connection owns memory that has to be released, after its message has
        // been copied.
        PQfinish(b);
        return satırlar;
    }
    for (const auto& t : kTablolar) {
        // A failed query has no tuples, so the loop below adds nothing and the error text tells
        // why.
        PGresult* r = PQexec(b, (QByteArray("SELECT ") + t[1] + " FROM " + t[0]).constData());
        if (PQresultStatus(r) != PGRES_TUPLES_OK)
            *hata = QString::fromUtf8(PQresultErrorMessage(r));
        for (int y = 0; y < PQntuples(r); ++y) {
            QString satır = t[0];
            for (int i = 0; i < PQnfields(r); ++i) {
                // PQgetvalue gives an empty string for NULL as well. Without this test first, the
                // NULL quantity and the '' quantity among the added rows would look alike.
                if (PQgetisnull(r, y, i)) {
                    satır += "|NULL";
                    continue;
                }
                // Doubles go through strtod and Kesin, so only the value counts and not its
                // spelling: the server's "0.0001" and the file's 0.0001 both become "1e-04". Days
                // and names are compared as text.
                const QString metin = QString::fromUtf8(PQgetvalue(r, y, i));
                if (PQftype(r, i) == 701) // float8
                    satır += "|real:" + Kesin(std::strtod(PQgetvalue(r, y, i), nullptr));
                else
                    satır += "|text:" + metin;
            }
            satırlar << satır;
        }
        PQclear(r);
    }
    PQfinish(b);
    satırlar.sort();
    return satırlar;
}

// Values the demonstration catalogue lacks: every Turkish letter in both cases, large numbers
// with four decimals, NULLs everywhere a value may be missing, a leap day.
const char* const kEkSatırlar = R"sql(
INSERT INTO MalzemeTablosu VALUES ('ıIiİ çÇcC ğĞgG şŞsS öÖoO üÜuU', 123456789012.3456);
INSERT INTO MalzemeTablosu VALUES ('Büyük Sayı', 98765432109876.5432);
INSERT INTO MalzemeTablosu VALUES ('Boş Fiyat', NULL);
INSERT INTO MalzemeTablosu VALUES (NULL, 0.1);
INSERT INTO MalzemeTablosu VALUES ('Küçük', 0.0001);
INSERT INTO UrunTablosu VALUES ('Ğrup', 'Ürün ı', NULL, NULL, NULL, NULL);
INSERT INTO UrunTablosu VALUES ('Ğrup', 'Ürün İ', 12.3456, 0.0001, 99999999.9999, -5.25);
INSERT INTO UrunMalzemeTablosu VALUES ('2024-02-29', 'Ğrup', 'Ürün ı', 'Büyük Sayı',
    '1,2345 Metreküp', 98765432109876.5432);
INSERT INTO UrunMalzemeTablosu VALUES (NULL, 'Ğrup', 'Ürün İ', 'Boş Fiyat', NULL, NULL);
INSERT INTO UrunMalzemeTablosu VALUES ('1999-12-31', 'Ğrup', 'Ürün İ', 'Küçük', '', 0.30000000000000004);
)sql";

} // namespace

// One server and one folder serve all tests, which run in the order they are declared.
// gidisDonusAyniDegerler has to stay first: it sends without --replace and so needs an empty
// server. Later tests that rely on the content load it themselves with --replace.
class TstSunucuAktarimi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void gidisDonusAyniDegerler();
    void turkceSira();
    void doluHedefReddedilir();
    void varOlanDosyaKorunur();
    void bozukDegerSunucuyaGitmez();
    void yanlisParolaReddedilir_data();
    void yanlisParolaReddedilir();
    void orvendaTablolariYoksa();
    void sunucuYoksa();

private:
    // An empty database or address stands for that of the running test server.
    void Ayarla(const QString& sunucuParolası, const QString& veritabanı = {},
                const QString& adres = {});
    Sonuç Araç(const QStringList& argümanlar);
    QString Yol(const QString& ad) const { return kök_->filePath(ad); }

    // Members are destroyed in reverse order, so the server would go before the folder, as in
    // cleanupTestCase.
    std::unique_ptr<QTemporaryDir> kök_;
    std::unique_ptr<PgSunucusu> sunucu_;
};

void TstSunucuAktarimi::initTestCase() {
    const QString neden = PgSunucusu::NedenBaşlatılamaz();
    if (!neden.isEmpty())
        QSKIP(qPrintable(neden));
    // The folder and the started server have to exist before Ayarla, which writes into the one and
    // asks the other for its socket folder and port.
    kök_ = std::make_unique<QTemporaryDir>();
    QVERIFY(kök_->isValid());
    sunucu_ = std::make_unique<PgSunucusu>();
    QString hata;
    QVERIFY2(sunucu_->Başlat(&hata), qPrintable(hata));
    // The tool beside its own settings file, as an installation has it.
    QVERIFY(QFile::copy(ORVENDA_VTB_ARACI, Yol("orvenda-vtb")));
    // Sets the whole permission set, leaving the copy readable and executable for its owner only.
    QVERIFY(QFile::setPermissions(Yol("orvenda-vtb"), QFile::ReadOwner | QFile::ExeOwner));
    Ayarla(sunucu_->Parola());
}

void TstSunucuAktarimi::cleanupTestCase() {
    sunucu_.reset();
    kök_.reset();
}

void TstSunucuAktarimi::Ayarla(const QString& sunucuParolası, const QString& veritabanı,
                               const QString& adres) {
    // Each call writes the whole settings file anew, so nothing of an earlier call remains.
    // Leaving the function closes the file and flushes it, before the tool is started to read it.
    QFile f(Yol("kurulum.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The arg calls fill the lowest free markers in turn: the first takes %1 and %2, the port %3,
    // the last %4 to %6. The server password comes in the last call, so a percent sign in it would
    // not be taken for a marker.
    f.write(QStringLiteral("[Veritabani]\nParola=%1\n\n[Sunucu]\nAdres=%2\nPort=%3\n"
                           "Veritabani=%4\nKullanici=%5\nParola=%6\nSslKipi=disable\n")
                .arg(QString::fromUtf8(kDosyaParolası),
                     adres.isEmpty() ? sunucu_->SoketKlasörü() : adres)
                .arg(sunucu_->Port())
                .arg(veritabanı.isEmpty() ? sunucu_->Veritabanı() : veritabanı,
                     sunucu_->Kullanıcı(), sunucuParolası)
                .toUtf8());
}

Sonuç TstSunucuAktarimi::Araç(const QStringList& argümanlar) {
    QProcess süreç;
    // Both streams are joined, so the messages and the password search below cover standard error
    // too.
    süreç.setProcessChannelMode(QProcess::MergedChannels);
    // libpq falls back on these variables. One set in the shell of the person running the tests
    // could replace a setting under test, for instance supply the password in the row that has
    // none.
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    for (const char* ad : {"PGHOST", "PGPORT", "PGUSER", "PGPASSWORD", "PGDATABASE"})
        ortam.remove(QLatin1String(ad));
    süreç.setProcessEnvironment(ortam);
    süreç.start(Yol("orvenda-vtb"), argümanlar);
    Sonuç s;
    // Also false when the tool could not be started; the code stays -1, and the QProcess
    // destructor kills a tool that is still running after two minutes.
    if (!süreç.waitForFinished(120000))
        return s;
    s.kod = süreç.exitStatus() == QProcess::NormalExit ? süreç.exitCode() : -2;
    s.çıktı = süreç.readAll();
    // Neither password ever appears.
    if (s.çıktı.contains(sunucu_->Parola().toUtf8()) || s.çıktı.contains(kDosyaParolası))
        s.kod = -3;
    // A shown password overrides even a success, so each test that checks the code checks this as
    // well. Only the right passwords are searched for; yanlisParolaReddedilir looks for the wrong
    // ones itself.
    return s;
}

void TstSunucuAktarimi::gidisDonusAyniDegerler() {
    const QString kaynak = Yol("kaynak.vtb"), dönüş = Yol("donus.vtb");
    const Sonuç oluştur = Araç({"create", "--demo", kaynak});
    QVERIFY2(oluştur.kod == 0, oluştur.çıktı.constData());
    std::string hata;
    // Written straight into the encrypted file, past the tool, so that values the demonstration
    // data lacks take part in the round trip.
    QVERIFY2(DoğrudanSqlÇalıştır(kaynak.toStdString(), kDosyaParolası, kEkSatırlar, &hata),
             hata.c_str());
    // Taken once, before the transfer; both the server and the returned file are measured against
    // this list.
    const QStringList dosyada = DosyaDökümü(kaynak);
    // Guards the comparisons below: two empty dumps would be equal, and a file that fails to open
    // gives just one line.
    QVERIFY(dosyada.size() > 100);
    // Makes sure that the source holds real NULLs, as otherwise their survival would not be
    // tested.
    QVERIFY(dosyada.contains("MalzemeTablosu|text:Boş Fiyat|NULL"));
    QVERIFY(dosyada.contains("UrunTablosu|text:Ğrup|text:Ürün ı|NULL|NULL|NULL|NULL"));

    // Sent without --replace, so it also shows that an empty server is accepted as it is.
    const Sonuç git = Araç({"to-server", kaynak});
    QVERIFY2(git.kod == 0, git.çıktı.constData());
    QVERIFY(git.çıktı.contains("denetlendi"));
    QString sHata;
    const QStringList sunucuda = SunucuDökümü(*sunucu_, &sHata);
    QVERIFY2(sHata.isEmpty(), qPrintable(sHata));
    QCOMPARE(sunucuda, dosyada);

    // The server's columns: the types and the Turkish collation of the names.
    QString türler;
    // The helper hands back one value, so all columns are joined into one string in a fixed order.
    // Joining with NULL gives NULL, which string_agg leaves out; without the coalesce, columns
    // that name no collation would vanish from the list.
    QVERIFY2(sunucu_->YöneticiOlarak(
                 "SELECT string_agg(table_name || '.' || column_name || ':' || data_type || ':' "
                 "|| coalesce(collation_name, '-'), ' ' ORDER BY table_name, ordinal_position) "
                 "FROM information_schema.columns WHERE table_schema = 'public'",
                 &sHata, &türler),
             qPrintable(sHata));
    // Names of products, groups and materials carry the Turkish collation, while the quantity is
    // text with the default one and shows "-". The names are in lower case because PostgreSQL
    // folds unquoted ones.
    QCOMPARE(türler,
             QStringLiteral(
                 "malzemetablosu.malzemeadi:text:turkce "
                 "malzemetablosu.malzemefiyati:double precision:- "
                 "urunmalzemetablosu.kullanimtarihi:date:- "
                 "urunmalzemetablosu.urungrubu:text:turkce urunmalzemetablosu.urunadi:text:turkce "
                 "urunmalzemetablosu.kullanilanmalzemeadi:text:turkce "
                 "urunmalzemetablosu.kullanilanmalzememiktari:text:- "
                 "urunmalzemetablosu.kullanilanmalzemefiyati:double precision:- "
                 "uruntablosu.urungrubu:text:turkce uruntablosu.urunadi:text:turkce "
                 "uruntablosu.iscilikyuzdesi:double precision:- "
                 "uruntablosu.karyuzdesi:double precision:- "
                 "uruntablosu.digermaliyetyuzdesi:double precision:- "
                 "uruntablosu.vadefarkiyuzdesi:double precision:-"));
    QString dizinler;
    QVERIFY2(sunucu_->YöneticiOlarak("SELECT string_agg(indexname, ' ' ORDER BY indexname) FROM "
                                     "pg_indexes WHERE schemaname = 'public'",
                                     &sHata, &dizinler),
             qPrintable(sHata));
    // The whole list is compared, so an index too many fails just as a missing one does.
    QCOMPARE(dizinler, QStringLiteral("malzemetablosu_ad malzemetablosu_sira "
                                      "urunmalzemetablosu_malzeme urunmalzemetablosu_tarih "
                                      "urunmalzemetablosu_urun uruntablosu_agac "
                                      "uruntablosu_kimlik"));

    const Sonuç gel = Araç({"from-server", dönüş});
    QVERIFY2(gel.kod == 0, gel.çıktı.constData());
    QCOMPARE(DosyaDökümü(dönüş), dosyada);
    // The new file is a whole Orvenda database, with the schema of a new one.
    std::string sonuç;
    QVERIFY(BütünlükDenetle(dönüş.toStdString(), kDosyaParolası, &sonuç));
    const QString yeni = Yol("yeni.vtb");
    QVERIFY(Araç({"create", yeni}).kod == 0);
    // Ordered by name because the order of creation may differ. Indexes that SQLite makes by
    // itself have a NULL here, which group_concat skips.
    const std::string şemaSorgusu =
        "SELECT group_concat(sql, ';') FROM (SELECT sql FROM sqlite_master ORDER BY name)";
    std::string şema1, şema2;
    QVERIFY2(DoğrudanSqlDeğeri(dönüş.toStdString(), kDosyaParolası, şemaSorgusu, &şema1, &hata),
             hata.c_str());
    QVERIFY(DoğrudanSqlDeğeri(yeni.toStdString(), kDosyaParolası, şemaSorgusu, &şema2, &hata));
    QCOMPARE(QString::fromStdString(şema1), QString::fromStdString(şema2));
    const Sonuç denetim = Araç({"check", dönüş});
    QCOMPARE(denetim.kod, 0);
}

void TstSunucuAktarimi::turkceSira() {
    // The expected order: ç after c, ı before i, ö after o, ş after s, ü after u, with upper and
    // lower case mixed. A comparison by bytes would put "Çam" behind "ince".
    const QStringList sıralı = {"Cam", "Çam", "Dal",  "Gaz", "ılgın", "Irmak", "İğne", "ince",
                                "Kaş", "Oda", "Ödev", "Su",  "Şu",    "Un",    "Üzüm"};
    const QString dosya = Yol("sira.vtb");
    QVERIFY(Araç({"create", dosya}).kod == 0);
    QString ekle;
    // Each index from 0 to 14 once, shuffled, "ince" first, so that rows returned in the order of
    // insertion can't pass.
    for (int i : {7, 3, 14, 0, 9, 5, 12, 1, 10, 4, 13, 6, 2, 11, 8})
        ekle += "INSERT INTO MalzemeTablosu VALUES ('" + sıralı[i] + "', 1);";
    std::string hata;
    QVERIFY(DoğrudanSqlÇalıştır(dosya.toStdString(), kDosyaParolası, ekle.toStdString(), &hata));
    std::string dosyaSırası;
    QVERIFY(DoğrudanSqlDeğeri(dosya.toStdString(), kDosyaParolası,
                              "SELECT group_concat(MalzemeAdi, ',') FROM (SELECT MalzemeAdi FROM "
                              "MalzemeTablosu ORDER BY MalzemeAdi COLLATE TURKCE)",
                              &dosyaSırası, &hata));
    // The file's own collation is checked first; the server is then held to the same list.
    QCOMPARE(QString::fromStdString(dosyaSırası), sıralı.join(u','));

    // The server still holds the catalogue of the test before. Any of its rows left over would
    // lengthen the joined list below and fail it.
    const Sonuç git = Araç({"to-server", "--replace", dosya});
    QVERIFY2(git.kod == 0, git.çıktı.constData());
    QString sHata, sunucuSırası;
    // The empty entry shows that the column itself sorts in Turkish without being told; the other
    // two name the collation made for Orvenda and the ICU one of the server. The latter needs
    // quotes for its hyphens and capitals.
    for (const char* sıralama : {"", " COLLATE turkce", " COLLATE \"tr-TR-x-icu\""}) {
        QVERIFY2(sunucu_->YöneticiOlarak(
                     QStringLiteral("SELECT string_agg(MalzemeAdi, ',' ORDER BY MalzemeAdi%1) "
                                    "FROM MalzemeTablosu")
                         .arg(QLatin1String(sıralama)),
                     &sHata, &sunucuSırası),
                 qPrintable(sHata));
        QCOMPARE(sunucuSırası, sıralı.join(u','));
    }
}

void TstSunucuAktarimi::doluHedefReddedilir() {
    const QString dosya = Yol("dolu.vtb");
    QVERIFY(Araç({"create", "--demo", dosya}).kod == 0);
    QVERIFY(Araç({"to-server", "--replace", dosya}).kod == 0);
    QString hata, değer;
    // A row that is on the server and not in the file. It tells an untouched target from one
    // emptied and filled again with the same file.
    QVERIFY2(sunucu_->YöneticiOlarak("INSERT INTO MalzemeTablosu VALUES ('Sunucudaki İşaret', 7.5)",
                                     &hata),
             qPrintable(hata));
    QVERIFY(sunucu_->YöneticiOlarak("SELECT count(*) FROM MalzemeTablosu", &hata, &değer));
    // Kept as a copy, because the next queries write into the same variable.
    const QString önce = değer;

    const Sonuç red = Araç({"to-server", dosya});
    QCOMPARE(red.kod, 1);
    QVERIFY2(red.çıktı.contains("boş değil") && red.çıktı.contains("--replace"),
             red.çıktı.constData());
    QVERIFY(sunucu_->YöneticiOlarak("SELECT count(*) FROM MalzemeTablosu", &hata, &değer));
    QCOMPARE(değer, önce);
    QVERIFY(sunucu_->YöneticiOlarak(
        "SELECT count(*) FROM MalzemeTablosu WHERE MalzemeAdi = 'Sunucudaki İşaret'", &hata,
        &değer));
    QCOMPARE(değer, QStringLiteral("1"));

    const Sonuç kabul = Araç({"to-server", "--replace", dosya});
    QVERIFY2(kabul.kod == 0, kabul.çıktı.constData());
    QVERIFY(sunucu_->YöneticiOlarak(
        "SELECT count(*) FROM MalzemeTablosu WHERE MalzemeAdi = 'Sunucudaki İşaret'", &hata,
        &değer));
    // The marker has to go, which shows that --replace puts the file in place of the old rows and
    // does not add to them.
    QCOMPARE(değer, QStringLiteral("0"));
    QString sHata;
    QCOMPARE(SunucuDökümü(*sunucu_, &sHata), DosyaDökümü(dosya));
}

void TstSunucuAktarimi::varOlanDosyaKorunur() {
    const QString kaynak = Yol("korunan-kaynak.vtb"), hedef = Yol("korunan.vtb");
    QVERIFY(Araç({"create", "--demo", kaynak}).kod == 0);
    QVERIFY(Araç({"to-server", "--replace", kaynak}).kod == 0);
    // The target is a valid but empty catalogue while the server holds the demonstration data, so
    // an overwrite would be noticed.
    QVERIFY(Araç({"create", hedef}).kod == 0);
    QFile f(hedef);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Compared as raw bytes: SQLCipher encrypts with random values, so even the same rows written
    // again would give other bytes.
    const QByteArray önce = f.readAll();
    f.close();

    const Sonuç red = Araç({"from-server", hedef});
    QCOMPARE(red.kod, 1);
    QVERIFY2(red.çıktı.contains("zaten var"), red.çıktı.constData());
    // Opened again to read from the start what is on disk after the run.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), önce);
    f.close();
    // No hidden file named after the target may be left by the refusal. Without QDir::Hidden,
    // names that begin with a dot would not be listed and the check would pass for nothing.
    QCOMPARE(QDir(kök_->path()).entryList({".korunan*"}, QDir::Hidden | QDir::Files),
             QStringList());

    const Sonuç kabul = Araç({"from-server", "--replace", hedef});
    QVERIFY2(kabul.kod == 0, kabul.çıktı.constData());
    QCOMPARE(DosyaDökümü(hedef), DosyaDökümü(kaynak));
    // The same has to hold after a successful replacement.
    QCOMPARE(QDir(kök_->path()).entryList({".korunan*"}, QDir::Hidden | QDir::Files),
             QStringList());
}

void TstSunucuAktarimi::bozukDegerSunucuyaGitmez() {
    const QString iyi = Yol("iyi.vtb"), bozuk = Yol("bozuk.vtb");
    QVERIFY(Araç({"create", "--demo", iyi}).kod == 0);
    // Gives the server a known content that the refused transfer below has to leave alone.
    QVERIFY(Araç({"to-server", "--replace", iyi}).kod == 0);
    QVERIFY(Araç({"create", bozuk}).kod == 0);
    std::string hata;
    // February 2024 has 29 days, yet SQLite stores the text unchecked, while a date column of
    // PostgreSQL can't take it.
    QVERIFY(DoğrudanSqlÇalıştır(bozuk.toStdString(), kDosyaParolası,
                                "INSERT INTO UrunMalzemeTablosu (KullanimTarihi, UrunAdi) VALUES "
                                "('2024-02-30', 'Olmayan Gün')",
                                &hata));
    // Sent with --replace, so the filled target can't be the cause of the refusal.
    const Sonuç red = Araç({"to-server", "--replace", bozuk});
    QCOMPARE(red.kod, 1);
    QVERIFY2(red.çıktı.contains("KullanimTarihi") && red.çıktı.contains("2024-02-30"),
             red.çıktı.constData());
    QString sHata;
    // Even with permission to replace, a transfer that fails must leave the old rows: the server
    // still equals the first file.
    QCOMPARE(SunucuDökümü(*sunucu_, &sHata), DosyaDökümü(iyi));
}

void TstSunucuAktarimi::yanlisParolaReddedilir_data() {
    QTest::addColumn<QString>("komut");
    QTest::addColumn<QString>("parola");
    QTest::newRow("to-server, yanlış") << "to-server"
                                       << "Yanlış-Parola-42";
    QTest::newRow("from-server, yanlış") << "from-server"
                                         << "Yanlış-Parola-42";
    // Tests that case counts. It needs a small letter in the password, or this row would hold the
    // right one.
    QTest::newRow("to-server, büyük harfle") << "to-server" << PgSunucusu().Parola().toUpper();
    // Has a message of its own in the test: a missing password is told apart from a refused one.
    QTest::newRow("to-server, boş") << "to-server" << QString();
}

void TstSunucuAktarimi::yanlisParolaReddedilir() {
    QFETCH(QString, komut);
    QFETCH(QString, parola);
    const QString dosya = Yol("parola.vtb");
    // Made by the first row that runs and used again by the others.
    if (!QFileInfo::exists(dosya))
        QVERIFY(Araç({"create", "--demo", dosya}).kod == 0);
    Ayarla(parola);
    // --replace keeps a filled server from being the reason for the refusal, so only the password
    // is left.
    const Sonuç s = Araç({komut, "--replace", komut == "to-server" ? dosya : Yol("hic.vtb")});
    // Put back before the checks: a failed check leaves the function at once, and the later tests
    // would otherwise run with the wrong password.
    Ayarla(sunucu_->Parola());
    QCOMPARE(s.kod, 1);
    QVERIFY2(s.çıktı.contains(parola.isEmpty() ? "Parola yok" : "parolasını kabul etmedi") &&
                 s.çıktı.contains(sunucu_->Kullanıcı().toUtf8()),
             s.çıktı.constData());
    // Every text contains the empty one, so the row without a password has to be left out.
    if (!parola.isEmpty())
        QVERIFY(!s.çıktı.contains(parola.toUtf8()));
    // A refused fetch must not leave even an empty file behind.
    QVERIFY(!QFileInfo::exists(Yol("hic.vtb")));
}

void TstSunucuAktarimi::orvendaTablolariYoksa() {
    QString hata;
    // The test role owns the new database, so it can log in there and only the tables are lacking.
    QVERIFY2(sunucu_->YöneticiOlarak(
                 QStringLiteral("CREATE DATABASE bos OWNER %1").arg(sunucu_->Kullanıcı()), &hata,
                 nullptr, "postgres"),
             qPrintable(hata));
    Ayarla(sunucu_->Parola(), "bos");
    const Sonuç s = Araç({"from-server", Yol("bos.vtb")});
    // Restored before the checks here too, so that a failure does not leave the later test on this
    // database.
    Ayarla(sunucu_->Parola());
    QCOMPARE(s.kod, 1);
    QVERIFY2(s.çıktı.contains("Orvenda veritabanı değil"), s.çıktı.constData());
    QVERIFY(!QFileInfo::exists(Yol("bos.vtb")));
}

// No server behind the address: a message naming it, and nothing written.
void TstSunucuAktarimi::sunucuYoksa() {
    const QString dosya = Yol("sunucusuz.vtb"), adres = Yol("kapali-sunucu");
    // The folder exists but has no socket in it, so the tool fails when it connects. The absolute
    // path makes libpq look for a socket there.
    QVERIFY(QDir().mkpath(adres));
    QVERIFY(Araç({"create", "--demo", dosya}).kod == 0);
    for (const char* komut : {"to-server", "from-server"}) {
        Ayarla(sunucu_->Parola(), {}, adres);
        const Sonuç s = Araç({komut, QString(komut) == "to-server" ? dosya : Yol("hic.vtb")});
        Ayarla(sunucu_->Parola());
        QCOMPARE(s.kod, 1);
        // Exactly one line end: the user gets a single line that names the address.
        QVERIFY2(s.çıktı.contains("Sunucuya bağlanılamadı") && s.çıktı.contains(adres.toUtf8()) &&
                     s.çıktı.count('\n') == 1,
                 s.çıktı.constData());
        // Looks at the target of from-server; after to-server, which does not name it, it holds as
        // well.
        QVERIFY(!QFileInfo::exists(Yol("hic.vtb")));
    }
}

QTEST_GUILESS_MAIN(TstSunucuAktarimi)
#include "tst_sunucu_aktarimi.moc"
