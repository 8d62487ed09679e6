// The installer entry ConfigDSN, reached through SQLConfigDataSource as the program reaches it:
// the data source exists exactly between its addition and its removal, and COMPACT_DB writes a
// compacted copy with the same key, or nothing at all.
#include "odbc_oturumu.h"
#include "test_veritabani.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <odbcinst.h>

namespace {

const QString kParola = QStringLiteral("Gizli-Parola-42");

QByteArray Oku(const QString& yol) {
    if (yol.isEmpty())
        return {};
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An attribute list: each "KEY=value" ended by NUL, the list by a further NUL.
QByteArray Öznitelikler(const QStringList& öğeler) {
    QByteArray l;
    for (const QString& ö : öğeler) {
        l += ö.toUtf8();
        l += '\0';
    }
    l += '\0';
    return l;
}

bool Yapılandır(WORD istek, const QStringList& öğeler) {
    const QByteArray l = Öznitelikler(öğeler);
    return SQLConfigDataSource(nullptr, istek, ORVENDA_DRIVER_NAME, l.constData());
}

QString KurulumHatası(DWORD* kodu = nullptr) {
    DWORD kod = 0;
    char ileti[512] = {};
    WORD uzunluk = 0;
    if (SQLInstallerError(1, &kod, ileti, sizeof ileti, &uzunluk) != SQL_SUCCESS)
        return {};
    if (kodu)
        *kodu = kod;
    return QString::fromUtf8(ileti);
}

QString KayıtlıSürücü(const QString& dsn) {
    char tampon[256] = {};
    SQLGetPrivateProfileString(dsn.toUtf8().constData(), "Driver", "", tampon, sizeof tampon,
                               "odbc.ini");
    return QString::fromUtf8(tampon);
}

QStringList VeriKaynakları() {
    SQLHENV ortam = SQL_NULL_HENV;
    SQLAllocEnv(&ortam);
    QStringList adlar;
    SQLCHAR ad[256], tanım[256];
    SQLSMALLINT adUzunluğu = 0, tanımUzunluğu = 0;
    SQLUSMALLINT yön = SQL_FETCH_FIRST;
    while (SQL_SUCCEEDED(SQLDataSources(ortam, yön, ad, sizeof ad, &adUzunluğu, tanım, sizeof tanım,
                                        &tanımUzunluğu))) {
        adlar << QString::fromUtf8(reinterpret_cast<char*>(ad));
        yön = SQL_FETCH_NEXT;
    }
    SQLFreeEnv(ortam);
    return adlar;
}

} // namespace

class SurucuKurulumTesti : public QObject {
    Q_OBJECT

private:
    QTemporaryDir klasör_;
    QString Yol(const QString& ad) const { return klasör_.filePath(ad); }
    // A demonstration database with free pages in it (rows added and removed again).
    void ŞişkinVeritabanı(const QString& yol) {
        TestVeritabanı::Oluştur(yol, kParola, true);
        TestVeritabanı::DoğrudanÇalıştır(
            yol, kParola,
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                           "i < 3000) INSERT INTO MalzemeTablosu SELECT 'Geçici ' || i || "
                           "printf('%.*c', 200, 'x'), i FROM n;"
                           "DELETE FROM MalzemeTablosu WHERE MalzemeAdi LIKE 'Geçici %';"));
    }

private Q_SLOTS:
    void initTestCase();
    void veriKaynagiEkleSil();
    void sikistirma_data();
    void sikistirma();
    void sikistirmaHatalari_data();
    void sikistirmaHatalari();
};

void SurucuKurulumTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
}

// unixODBC keeps what SQLGetPrivateProfileString read for 20 seconds (also the driver
// manager's own look-ups), so the registration is checked in the file and in the section list
// of SQLDataSources, which is read afresh each time.
void SurucuKurulumTesti::veriKaynagiEkleSil() {
    const QString dosya = Yol(QStringLiteral("Orvenda.vtb"));
    TestVeritabanı::Oluştur(dosya, kParola);
    const QString ini = Yol(QStringLiteral("odbc.ini"));
    QVERIFY(!VeriKaynakları().contains(QStringLiteral("Orvenda")));
    QVERIFY(Yapılandır(ODBC_ADD_DSN, {QStringLiteral("DSN=Orvenda")}));
    QVERIFY(VeriKaynakları().contains(QStringLiteral("Orvenda")));
    QVERIFY2(Oku(ini).contains("[Orvenda]") && Oku(ini).contains("Driver=" ORVENDA_DRIVER_NAME),
             Oku(ini).constData());
    QCOMPARE(KayıtlıSürücü(QStringLiteral("Orvenda")), QStringLiteral(ORVENDA_DRIVER_NAME));
    {
        OdbcOturumu o;
        const SQLRETURN r = o.Bağlan(TestVeritabanı::BağlantıDizesi(dosya, kParola));
        QVERIFY2(r == SQL_SUCCESS, qPrintable(KayıtlarMetni(o.BağlantıKayıtları())));
    }
    QVERIFY(Yapılandır(ODBC_REMOVE_DSN, {QStringLiteral("DSN=Orvenda")}));
    QVERIFY(!VeriKaynakları().contains(QStringLiteral("Orvenda")));
    QVERIFY2(!Oku(ini).contains("[Orvenda]"), Oku(ini).constData());
    // Adding twice is harmless (the program adds at every start); one removal removes it.
    QVERIFY(Yapılandır(ODBC_ADD_DSN, {QStringLiteral("DSN=Orvenda")}));
    QVERIFY(Yapılandır(ODBC_ADD_DSN, {QStringLiteral("DSN=Orvenda")}));
    QCOMPARE(VeriKaynakları().count(QStringLiteral("Orvenda")), 1);
    QVERIFY(Yapılandır(ODBC_REMOVE_DSN, {QStringLiteral("DSN=Orvenda")}));
    QVERIFY(!VeriKaynakları().contains(QStringLiteral("Orvenda")));
    // Without a name there is nothing to register.
    QVERIFY(!Yapılandır(ODBC_ADD_DSN, {QStringLiteral("UID=Admin")}));
    QVERIFY(KurulumHatası().contains(QStringLiteral("DSN")));
}

void SurucuKurulumTesti::sikistirma_data() {
    QTest::addColumn<QString>("kaynakKlasörü");
    QTest::addColumn<QString>("hedefKlasörü");
    QTest::addColumn<bool>("tırnaklı");
    QTest::newRow("kısa yollar") << "kaynak"
                                 << "yedek" << false;
    QTest::newRow("boşluklu yollar tırnak içinde") << "Program Klasörü"
                                                   << "Vtb Yedekleri" << true;
    QTest::newRow("aynı klasör") << "tek"
                                 << "tek" << true;
}

void SurucuKurulumTesti::sikistirma() {
    QFETCH(QString, kaynakKlasörü);
    QFETCH(QString, hedefKlasörü);
    QFETCH(bool, tırnaklı);
    QVERIFY(QDir().mkpath(Yol(kaynakKlasörü)));
    QVERIFY(QDir().mkpath(Yol(hedefKlasörü)));
    const QString kaynak = Yol(kaynakKlasörü + QStringLiteral("/Orvenda.vtb"));
    const QString hedef = Yol(hedefKlasörü + QStringLiteral("/Orvenda.ydk"));
    ŞişkinVeritabanı(kaynak);
    const QByteArray önce = Oku(kaynak);
    const QString q = tırnaklı ? QStringLiteral("\"") : QString();

    QVERIFY2(
        Yapılandır(ODBC_ADD_DSN, {QStringLiteral("UID=Admin"), QStringLiteral("PWD=") + kParola,
                                  QStringLiteral("COMPACT_DB=") + q + kaynak + q +
                                      QLatin1Char(' ') + q + hedef + q}),
        qPrintable(KurulumHatası()));
    QCOMPARE(Oku(kaynak), önce);
    QVERIFY(QFileInfo(hedef).size() < önce.size() / 2);
    // Nothing but the copy (and, in one folder, the source) is left behind.
    QStringList beklenen{QStringLiteral("Orvenda.ydk")};
    if (kaynakKlasörü == hedefKlasörü)
        beklenen.prepend(QStringLiteral("Orvenda.vtb"));
    QCOMPARE(QDir(Yol(hedefKlasörü)).entryList(QDir::Files | QDir::Hidden, QDir::Name), beklenen);

    // Same key, same cipher settings: the driver opens the copy and finds the same data.
    TestVeritabanı::VeriKaynağınıKaydet();
    OdbcOturumu o;
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(hedef, kParola)), SQL_SUCCESS);
    QCOMPARE(o.Sorgu(QStringLiteral("SELECT Count(UrunAdi) AS KayitSayisi FROM UrunTablosu")),
             (QList<QStringList>{{QStringLiteral("20")}}));
    QCOMPARE(o.Sorgu(QStringLiteral("SELECT Count(MalzemeAdi) AS KayitSayisi FROM MalzemeTablosu")),
             (QList<QStringList>{{QStringLiteral("40")}}));
    QCOMPARE(o.Çalıştır(QStringLiteral("UPDATE UrunTablosu SET KarYuzdesi = '5' WHERE UrunGrubu = "
                                       "'Masalar'")),
             SQL_SUCCESS); // indexes in the Turkish order came along
    QCOMPARE(
        TestVeritabanı::DoğrudanDeğer(hedef, kParola, QStringLiteral("PRAGMA integrity_check")),
        QStringLiteral("ok"));
}

// Every failure: FALSE with an installer error, no destination file, the source byte for byte
// as before and no temporary file left in the destination folder.
void SurucuKurulumTesti::sikistirmaHatalari_data() {
    QTest::addColumn<QString>("parola");
    QTest::addColumn<QString>("kaynak"); // relative to the case folder
    QTest::addColumn<QString>("hedef");
    QTest::addColumn<QString>("parça"); // expected in the installer error
    // The installer error's code says what failed: the source could not be opened, the copy
    // could not be written, or something else (a damaged source has a code of its own).
    QTest::addColumn<int>("kod");
    QTest::newRow("yanlış parola") << "Yanlis-Parola"
                                   << "Orvenda.vtb"
                                   << "yedek/Orvenda.ydk"
                                   << "parolası yanlış" << int(ODBC_ERROR_INVALID_PATH);
    QTest::newRow("kaynak yok") << kParola << "Yok.vtb"
                                << "yedek/Orvenda.ydk"
                                << "bulunamadı" << int(ODBC_ERROR_INVALID_PATH);
    QTest::newRow("hedef klasör yok") << kParola << "Orvenda.vtb"
                                      << "yok/Orvenda.ydk"
                                      << "yazılamıyor" << int(ODBC_ERROR_WRITING_SYSINFO_FAILED);
    QTest::newRow("hedefin üstü bir dosya") << kParola << "Orvenda.vtb"
                                            << "Orvenda.vtb/x.ydk"
                                            << "yazılamıyor"
                                            << int(ODBC_ERROR_WRITING_SYSINFO_FAILED);
    QTest::newRow("hedef zaten var") << kParola << "Orvenda.vtb"
                                     << "yedek/eski.ydk"
                                     << "zaten var" << int(ODBC_ERROR_GENERAL_ERR);
    QTest::newRow("tek yol") << kParola << "Orvenda.vtb"
                             << ""
                             << "iki dosya yolu" << int(ODBC_ERROR_INVALID_KEYWORD_VALUE);
    QTest::newRow("Orvenda dosyası değil") << kParola << "yedek/eski.ydk"
                                           << "yedek/yeni.ydk"
                                           << "Orvenda veritabanı değil"
                                           << int(ODBC_ERROR_INVALID_PATH);
}

void SurucuKurulumTesti::sikistirmaHatalari() {
    QFETCH(QString, parola);
    QFETCH(QString, kaynak);
    QFETCH(QString, hedef);
    QFETCH(QString, parça);
    const QString durum =
        Yol(QStringLiteral("hata-") + QString::number(qHash(QTest::currentDataTag())));
    QVERIFY(QDir().mkpath(durum + QStringLiteral("/yedek")));
    ŞişkinVeritabanı(durum + QStringLiteral("/Orvenda.vtb"));
    {
        QFile eski(durum + QStringLiteral("/yedek/eski.ydk"));
        QVERIFY(eski.open(QIODevice::WriteOnly));
        eski.write("önceki yedek");
    }
    const QString kaynakYolu = durum + QLatin1Char('/') + kaynak;
    const QString hedefYolu = hedef.isEmpty() ? QString() : durum + QLatin1Char('/') + hedef;
    const QByteArray kaynakÖnce = Oku(kaynakYolu);
    const QByteArray hedefÖnce = Oku(hedefYolu);
    const bool hedefVardı = !hedefYolu.isEmpty() && QFileInfo::exists(hedefYolu);
    const QStringList yedekÖnce =
        QDir(durum + QStringLiteral("/yedek")).entryList(QDir::Files | QDir::Hidden);

    QVERIFY(!Yapılandır(ODBC_ADD_DSN,
                        {QStringLiteral("UID=Admin"), QStringLiteral("PWD=") + parola,
                         QStringLiteral("COMPACT_DB=") + kaynakYolu +
                             (hedefYolu.isEmpty() ? QString() : QLatin1Char(' ') + hedefYolu)}));
    DWORD kodu = 0;
    const QString hata = KurulumHatası(&kodu);
    QVERIFY2(hata.contains(parça), qPrintable(hata));
    QTEST(int(kodu), "kod");
    QVERIFY(!hata.contains(parola) || parola.isEmpty());
    QCOMPARE(Oku(kaynakYolu), kaynakÖnce);
    if (!hedefYolu.isEmpty()) {
        QCOMPARE(QFileInfo::exists(hedefYolu), hedefVardı);
        QCOMPARE(Oku(hedefYolu), hedefÖnce);
    }
    QCOMPARE(QDir(durum + QStringLiteral("/yedek")).entryList(QDir::Files | QDir::Hidden),
             yedekÖnce);
    QCOMPARE(QDir(durum).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Orvenda.vtb")});
}

QTEST_GUILESS_MAIN(SurucuKurulumTesti)
#include "tst_surucu_kurulum.moc"
