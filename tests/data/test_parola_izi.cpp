// With the driver manager's trace turned on, nothing of the database password reaches the
// trace file, whatever characters the password holds: not through the daily compaction, the
// copy-back, the restore, the connection nor a refused connection. The program hands the
// password to the driver in-process and names it by a one-use token.
#include "degisken_modulu.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "test_mesajlar.h"
#include "veri_ortami.h"

#include <QDateTime>
#include <QFile>
#include <QTest>

using namespace VeriOrtamı;

namespace {

QByteArray İçerik(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every four bytes in a row of `parola` (all of it when shorter) that `metin` holds.
QStringList ParolaParçaları(const QByteArray& metin, const QByteArray& parola) {
    QStringList bulunan;
    const qsizetype boy = qMin<qsizetype>(4, parola.size());
    for (qsizetype i = 0; i + boy <= parola.size(); ++i) {
        const QByteArray parça = parola.mid(i, boy);
        if (const qsizetype yer = metin.indexOf(parça); yer >= 0)
            bulunan << QString::fromUtf8(parça) + QStringLiteral(" in \"") +
                           QString::fromUtf8(metin.mid(qMax<qsizetype>(0, yer - 60), 120)) + u'"';
    }
    QByteArray süslü = parola;
    süslü.replace("}", "}}");
    if (metin.contains(süslü))
        bulunan << QStringLiteral("{%1}").arg(QString::fromUtf8(süslü));
    return bulunan;
}

} // namespace

class TestParolaIzi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void izdeParolaYok_data();
    void izdeParolaYok();

private:
    QString İz() const { return odbc_.filePath("iz.log"); }

    // Named so that no word of a password below is part of a path in the trace.
    QTemporaryDir odbc_{QDir::tempPath() + QStringLiteral("/iz-XXXXXX")};
    std::unique_ptr<QTemporaryDir> kök_;
    QByteArray eskiVeriKlasörü_;
};

void TestParolaIzi::initTestCase() {
    QVERIFY(odbc_.isValid());
    SonlandırmayıYakala();
    TestVeritabanı::OdbcOrtamınıKur(odbc_.path());
    // The trace on, before the first call of the driver manager reads its settings.
    const QString ini = odbc_.filePath("odbcinst.ini");
    QByteArray kayıt = İçerik(ini);
    QVERIFY(kayıt.contains("Trace = No\n"));
    kayıt.replace("Trace = No\n", "Trace = Yes\nTraceFile = " + QFile::encodeName(İz()) + "\n");
    QFile f(ini);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(kayıt), kayıt.size());
    eskiVeriKlasörü_ = qgetenv("XDG_DATA_HOME");
}

void TestParolaIzi::init() {
    kök_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/iz-XXXXXX"));
    QVERIFY(kök_->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(kök_->filePath("Veri")));
    Ortam::AyarlarKonumunuAyarla(kök_->filePath("Ayarlar"));
    Ortam::BugünüAyarla({});
}

void TestParolaIzi::cleanup() {
    qputenv("XDG_DATA_HOME", eskiVeriKlasörü_);
    Ortam::AyarlarKonumunuAyarla({});
    kök_.reset();
}

// Each password is that of the installation; `dosyanınParolası`, when not empty, is the one
// the file really has (the connection is then refused).
void TestParolaIzi::izdeParolaYok_data() {
    QTest::addColumn<QString>("parola");
    QTest::addColumn<QString>("dosyanınParolası");
    QTest::newRow("noktalı virgül ve süslü") << "Gizli;Parola}x=ve{s"
                                             << "";
    QTest::newRow("süslüler ve eşittir") << "}Kaf{=Dağ}}"
                                         << "";
    QTest::newRow("ters bölü ve tırnak") << "C:\\yol\\n\"tırnak\""
                                         << "";
    QTest::newRow("Türkçe harfler") << "Şifreğüşıöç İĞÜŞÇÖ;{}=\\\""
                                    << "";
    QTest::newRow("bir başka anahtar içinde") << "q;PWD=w;DbQ=z;Uid=Gök"
                                              << "";
    QTest::newRow("yalnız ayraçlar") << ";}{=\\\";"
                                     << "";
    QTest::newRow("reddedilen bağlantı") << "Kuzgun;Kilit}{=\\\""
                                         << "Doğru-Parola";
}

void TestParolaIzi::izdeParolaYok() {
    QFETCH(QString, parola);
    QFETCH(QString, dosyanınParolası);
    const bool reddedilecek = !dosyanınParolası.isEmpty();
    const QString program = kök_->filePath("Program");
    QVERIFY(QDir().mkpath(program));
    ProgramKlasörünüAyarla(program);
    {
        QFile f(program + "/kurulum.ini");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Veritabani]\nParola=" + parola.toUtf8() + "\n");
    }
    QCOMPARE(Ortam::VeritabanıParolası(), parola);
    TestVeritabanı::Oluştur(Veritabanı(), reddedilecek ? dosyanınParolası : parola, true);

    TestMesajları mesajlar;
    const auto başlat = [&] {
        bool hazır = false;
        try {
            hazır = VeritabanınıHazırla();
        } catch (const Ortam::ProgramSonlandı&) {
        }
        return hazır;
    };
    if (reddedilecek) {
        QVERIFY(!başlat());
        QVERIFY(mesajlar.sayı() > 0);
    } else {
        // No backup yet: compaction, copy-back, connection, a statement.
        QVERIFY2(başlat(), qPrintable(mesajlar.sayı() ? mesajlar.son().metin : QString()));
        {
            Deyim deyim(QStringLiteral("SELECT COUNT(*) AS KayitSayisi FROM MalzemeTablosu"));
            QVERIFY(deyim.Çalıştı());
            QVERIFY(deyim.SatırGetir());
        }
        VeritabanıBağlantısınıKapat();
        // Restore from the backup, and the connection again.
        QVERIFY(QFile::remove(Veritabanı()));
        QVERIFY(başlat());
        VeritabanıBağlantısınıKapat();
        QCOMPARE(mesajlar.sayı(), 0);
    }

    // The trace was written, holds the connection and the token, and nothing of the password.
    const QByteArray iz = İçerik(İz());
    QVERIFY(iz.contains("SQLDriverConnect"));
    const QStringList bulunan = ParolaParçaları(iz, parola.toUtf8());
    QVERIFY2(bulunan.isEmpty(), qPrintable(bulunan.join(u" | ")));
    QVERIFY(!iz.contains("PWD="));
    QVERIFY(iz.contains("PAROLA_DEVRI="));
}

QTEST_GUILESS_MAIN(TestParolaIzi)
#include "test_parola_izi.moc"
