// The password and the values of a connection string as the driver reads them: a malformed
// string never has its PWD repeated in a diagnostic, braced values hold any character, the
// driver's reasons are Turkish, and the files it builds are readable by their owner only.
#include "odbc_oturumu.h"
#include "sifreli_dosya.h"
#include "test_veritabani.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <odbcinst.h>
#include <sys/stat.h>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

namespace {

const QString kParola = QStringLiteral("Sır-Parola-7319");

int Kip(const QString& yol) {
    struct stat bilgi {};
    if (::stat(QFile::encodeName(yol).constData(), &bilgi) != 0)
        return -1;
    return int(bilgi.st_mode & 0777);
}

// "{...}" with '}' doubled.
QString Süslü(QString değer) {
    return u'{' + değer.replace(u'}', QStringLiteral("}}")) + u'}';
}

QString Sürücü() {
    return QStringLiteral("DRIVER={") + TestVeritabanı::SürücüAdı() + u'}';
}

// The sanitizer runtimes this test runs with, for a client program that loads the driver of a
// sanitized build (they must come first in its library list).
QString SanitizerÖnYüklemesi() {
    // /proc files report no size: read them as a stream.
    std::ifstream haritalar("/proc/self/maps");
    QStringList yollar;
    std::string satır;
    while (std::getline(haritalar, satır)) {
        const size_t bölü = satır.find('/');
        if (bölü == std::string::npos)
            continue;
        const QString yol = QString::fromStdString(satır.substr(bölü));
        if ((yol.contains(QStringLiteral("/libasan.so")) ||
             yol.contains(QStringLiteral("/libubsan.so"))) &&
            !yollar.contains(yol))
            yollar << yol;
    }
    // ASan's runtime first.
    std::sort(yollar.begin(), yollar.end(), [](const QString& a, const QString& b) {
        return a.contains(QStringLiteral("asan")) && !b.contains(QStringLiteral("asan"));
    });
    return yollar.join(u' ');
}

} // namespace

class SurucuParolaTesti : public QObject {
    Q_OBJECT

private:
    QTemporaryDir klasör_;
    QString dosya_;

private Q_SLOTS:
    void initTestCase();
    void bozukDizeParolayiTekrarlamaz_data();
    void bozukDizeParolayiTekrarlamaz();
    void susluDegerlerOkunur_data();
    void susluDegerlerOkunur();
    void nedenlerTurkce();
    void bozukDosyaTurkceBildirilir();
    void dosyalarSahibineOzel();
    void ozelDsnDosyasiylaIsql();
};

void SurucuParolaTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
    TestVeritabanı::VeriKaynağınıKaydet();
    dosya_ = klasör_.filePath(QStringLiteral("Orvenda.vtb"));
    TestVeritabanı::Oluştur(dosya_, kParola, true);
}

// Every way of getting a connection string wrong that can glue the password to another value,
// or leave it inside an open brace.
void SurucuParolaTesti::bozukDizeParolayiTekrarlamaz_data() {
    QTest::addColumn<QString>("dize");
    const QString yok = klasör_.filePath(QStringLiteral("yok.vtb"));
    const QString p = kParola;
    QTest::newRow("açık kalan DBQ") << Sürücü() + ";DBQ={" + yok + ";UID=Admin;PWD=" + p;
    QTest::newRow("açık kalan DBQ, süslü PWD") << Sürücü() + ";DBQ={" + yok + ";PWD={" + p + "}";
    QTest::newRow("açık kalan PWD") << Sürücü() + ";DBQ=" + yok + ";PWD={" + p;
    QTest::newRow("; eksik") << Sürücü() + ";DBQ=" + yok + " PWD=" + p;
    QTest::newRow("; eksik, küçük harf") << Sürücü() + ";DBQ=" + yok + " pwd =" + p;
    QTest::newRow("UID'den sonra ; eksik") << Sürücü() + ";DBQ=" + yok + ";UID=Admin PWD=" + p;
    QTest::newRow("= eksik parça") << Sürücü() + ";DBQ=" + yok + ";UID;PWD=" + p;
    QTest::newRow("DSN'den sonra ; eksik") << "DSN=Orvenda PWD=" + p + ";DBQ=" + yok;
    QTest::newRow("olmayan dosya, süslü") << Sürücü() + ";DBQ=" + Süslü(yok) + ";PWD=" + Süslü(p);
    QTest::newRow("yanlış parola değil, kendi dosyası")
        << Sürücü() + ";DBQ={" + dosya_ + ";PWD=" + p;
    QTest::newRow("süslü parantez içinde süslü parantez")
        << Sürücü() + ";DBQ={" + yok + "}x;PWD={" + p + "}}";
}

void SurucuParolaTesti::bozukDizeParolayiTekrarlamaz() {
    QFETCH(QString, dize);
    for (const bool odbc2 : {true, false}) {
        OdbcOturumu o(odbc2);
        const SQLRETURN rc = o.Bağlan(dize);
        QVERIFY2(rc == SQL_ERROR, qPrintable(QString::number(rc)));
        const QList<OdbcKaydı> kayıtlar = o.BağlantıKayıtları();
        QVERIFY(!kayıtlar.isEmpty());
        for (const OdbcKaydı& k : kayıtlar) {
            QVERIFY2(!k.ileti.contains(kParola), qPrintable(k.ileti));
            QVERIFY2(!k.ileti.contains(QStringLiteral("7319")), qPrintable(k.ileti));
            QVERIFY2(!k.ileti.contains(QStringLiteral("PWD"), Qt::CaseInsensitive),
                     qPrintable(k.ileti));
        }
    }
}

// Braced values hold ';', '{', '}', '=' and blanks, in the file's path and in the password.
void SurucuParolaTesti::susluDegerlerOkunur_data() {
    QTest::addColumn<QString>("klasörAdı");
    QTest::addColumn<QString>("parola");
    QTest::newRow("noktalı virgül") << "semi;colon" << "Dolu;naylar";
    QTest::newRow("süslü parantez") << "a}b{c" << "Do}lu{nay}}lar";
    QTest::newRow("eşittir ve tırnak") << "x=y \"z\"" << "a=b;PWD=c\"d\"";
    QTest::newRow("ters bölü ve virgül") << "ters\\bölü, virgül" << "Dolu,naylar\\";
    QTest::newRow("boşluk ve Türkçe") << " boşluklu ŞÇĞÜÖİı " << " İğne ışık ";
}

void SurucuParolaTesti::susluDegerlerOkunur() {
    QFETCH(QString, klasörAdı);
    QFETCH(QString, parola);
    const QString klasör = klasör_.filePath(klasörAdı);
    QVERIFY(QDir().mkpath(klasör));
    const QString yol = klasör + QStringLiteral("/Orvenda.vtb");
    TestVeritabanı::Oluştur(yol, parola, true);
    OdbcOturumu o;
    const QString dize = QStringLiteral("DSN=Orvenda;DBQ=") + Süslü(yol) +
                         QStringLiteral(";UID=Admin;PWD=") + Süslü(parola);
    QCOMPARE(o.Bağlan(dize), SQLRETURN(SQL_SUCCESS));
    QVERIFY(!o.Sorgu(QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu")).isEmpty());
    o.BağlantıyıKes();
    QVERIFY(QFile::remove(yol));
}

// The reasons the driver gives for failures of the store and of the system are Turkish.
void SurucuParolaTesti::nedenlerTurkce() {
    const QStringList ingilizce = {"database", "disk image", "unable", "malformed", "file is",
                                   "No such", "denied", "space left", "error"};
    QStringList metinler;
    for (int kod : {SQLITE_CORRUPT, SQLITE_NOTADB, SQLITE_CANTOPEN, SQLITE_PERM, SQLITE_READONLY,
                    SQLITE_FULL, SQLITE_IOERR, SQLITE_BUSY, SQLITE_LOCKED, SQLITE_NOMEM,
                    SQLITE_ERROR, SQLITE_IOERR_WRITE})
        metinler << QString::fromStdString(SqliteNedeni(kod));
    for (int hata : {ENOSPC, EDQUOT, EACCES, EPERM, EROFS, ENOENT, EIO, EXDEV})
        metinler << QString::fromStdString(SistemNedeni(hata));
    for (const QString& m : metinler) {
        QVERIFY(!m.isEmpty());
        for (const QString& s : ingilizce)
            QVERIFY2(!m.contains(s, Qt::CaseInsensitive), qPrintable(m));
    }
    QVERIFY(QString::fromStdString(SqliteNedeni(SQLITE_CORRUPT)).contains("bozuk"));
    QVERIFY(QString::fromStdString(SqliteNedeni(SQLITE_FULL)).contains("Disk dolu",
                                                                       Qt::CaseInsensitive));
    QVERIFY(QString::fromStdString(SistemNedeni(ENOSPC)).contains("disk dolu"));
}

// A damaged page is reported in Turkish, with what to do, through the statement that met it.
void SurucuParolaTesti::bozukDosyaTurkceBildirilir() {
    const QString yol = klasör_.filePath(QStringLiteral("bozuk.vtb"));
    TestVeritabanı::Oluştur(yol, kParola, true);
    // The table and its indexes, so that no plan can read around the damage.
    const QStringList kökler =
        TestVeritabanı::DoğrudanDeğer(yol, kParola,
                                      "SELECT group_concat(rootpage) FROM sqlite_master WHERE "
                                      "tbl_name = 'MalzemeTablosu'")
            .split(u',');
    QCOMPARE(kökler.size(), 3);
    {
        QFile f(yol);
        QVERIFY(f.open(QIODevice::ReadWrite));
        for (const QString& kök : kökler) {
            QVERIFY(kök.toInt() > 1);
            QVERIFY(f.seek(qint64(kök.toInt() - 1) * kŞifreSayfaBoyutu + 1000));
            QVERIFY(f.write(QByteArray(64, '\x5a')) == 64);
        }
    }
    OdbcOturumu o;
    QCOMPARE(o.Bağlan(TestVeritabanı::BağlantıDizesi(yol, kParola)), SQLRETURN(SQL_SUCCESS));
    if (SQL_SUCCEEDED(o.Çalıştır(QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu"))))
        o.Satırlar();
    const QString metin = KayıtlarMetni(o.DeyimKayıtları());
    QVERIFY2(metin.contains(QStringLiteral("bozuk")), qPrintable(metin));
    QVERIFY2(!metin.contains(QStringLiteral("malformed")), qPrintable(metin));
}

// New files, compacted copies and their temporary files are owner-only whatever the umask.
void SurucuParolaTesti::dosyalarSahibineOzel() {
    const mode_t eski = ::umask(0);
    const auto geriAl = qScopeGuard([&] { ::umask(eski); });
    const QString yeni = klasör_.filePath(QStringLiteral("kip.vtb"));
    TestVeritabanı::Oluştur(yeni, kParola);
    QCOMPARE(Kip(yeni), 0600);
    const QString kopya = klasör_.filePath(QStringLiteral("kip.ydk"));
    QVERIFY(::chmod(QFile::encodeName(yeni).constData(), 0644) == 0);
    QByteArray öznitelikler = "PWD=" + kParola.toUtf8() + '\0' + "COMPACT_DB=" +
                              Süslü(yeni).toUtf8() + ' ' + Süslü(kopya).toUtf8() + '\0' + '\0';
    QVERIFY(SQLConfigDataSource(nullptr, ODBC_ADD_DSN, ORVENDA_DRIVER_NAME,
                                öznitelikler.constData()));
    QCOMPARE(Kip(kopya), 0600);
}

// The README's way to reach the database with isql: a private DSN file (mode 600) holding
// DBQ and PWD, so that no password appears on a command line.
void SurucuParolaTesti::ozelDsnDosyasiylaIsql() {
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql"));
    if (isql.isEmpty())
        QSKIP("isql kurulu değil");
    const QString dsnDosyası = klasör_.filePath(QStringLiteral("isql.ini"));
    {
        QFile f(dsnDosyası);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        f.write("[OrvendaIsql]\nDriver = " + TestVeritabanı::SürücüAdı().toUtf8() +
                "\nDBQ = " + dosya_.toUtf8() + "\nUID = Admin\nPWD = " + kParola.toUtf8() +
                "\n");
    }
    for (const QStringList& argümanlar :
         {QStringList{"-b", "OrvendaIsql"}, QStringList{"-b", "-k", "DSN=OrvendaIsql"}}) {
        QProcess süreç;
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("ODBCSYSINI"), klasör_.path());
        ortam.insert(QStringLiteral("ODBCINI"), dsnDosyası);
        const QString önYükleme = SanitizerÖnYüklemesi();
        if (!önYükleme.isEmpty()) {
            ortam.insert(QStringLiteral("LD_PRELOAD"), önYükleme);
            ortam.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        }
        süreç.setProcessEnvironment(ortam);
        süreç.start(isql, argümanlar);
        QVERIFY(süreç.waitForStarted());
        süreç.write("SELECT COUNT(*) FROM MalzemeTablosu\n");
        süreç.closeWriteChannel();
        QVERIFY(süreç.waitForFinished(60000));
        const QString çıktı = QString::fromUtf8(süreç.readAllStandardOutput() +
                                                süreç.readAllStandardError());
        QVERIFY2(süreç.exitCode() == 0 && çıktı.contains(QStringLiteral("| 40")),
                 qPrintable(argümanlar.join(u' ') + u'\n' + çıktı));
        QVERIFY2(!çıktı.contains(kParola), qPrintable(çıktı));
    }
}

QTEST_MAIN(SurucuParolaTesti)
#include "tst_surucu_parola.moc"
