// The password handed to the driver in-process: its token opens the file once, through the
// connection or through the compaction, and then nothing; an unknown or withdrawn token is
// refused with a clear reason; PWD still works for every other client.
#include "odbc_oturumu.h"
#include "test_veritabani.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#include <cstddef>
#include <cstring>
#include <dlfcn.h>
#include <odbcinst.h>

namespace {

// The password carries the characters a connection string uses as syntax (; } { =), plus a
// backslash, a quote and a non-ASCII letter. A path that splits on them or counts letters instead
// of UTF-8 bytes would fail to open the file.
const QString kParola = QStringLiteral("Dev;ir}{=\\\"Şifre");

using Bırakıcı = int (*)(const char*, std::size_t, char*, std::size_t);
using Silici = void (*)(const char*);

QString Sürücü() {
    return QStringLiteral("DRIVER={") + TestVeritabanı::SürücüAdı() + u'}';
}

// Doubles each closing brace before wrapping, so a lone } cannot end the value early: a}b becomes
// {a}}b}. The argument is taken by value, so the replacement leaves the caller's string alone.
QString Süslü(QString değer) {
    return u'{' + değer.replace(u'}', QStringLiteral("}}")) + u'}';
}

} // namespace

class ParolaDevriTesti : public QObject {
    Q_OBJECT

private:
    QString Devret(const QString& parola = kParola);
    // No PWD is given here, so a successful connection must have taken the password from the
    // token. The token goes in without braces because hexadecimal digits need no quoting.
    QString Dize(const QString& belirteç) const {
        return Sürücü() + ";DBQ=" + Süslü(dosya_) + ";PAROLA_DEVRI=" + belirteç;
    }
    bool Sıkıştır(const QString& belirteç, const QString& hedef, QString* ileti);

    QTemporaryDir klasör_;
    QString dosya_;
    // Both pointers are set once in initTestCase. The library handle is not closed afterwards, so
    // they stay valid for the tests that call them.
    Bırakıcı bırak_ = nullptr;
    Silici sil_ = nullptr;

private Q_SLOTS:
    void initTestCase();
    void belirtecBirKezAcar();
    void bilinmeyenBelirtecReddedilir_data();
    void bilinmeyenBelirtecReddedilir();
    void sikistirmaBelirtecle();
    void pwdIleBaglantiSurer();
    void kisaTamponaYazilmaz();
};

void ParolaDevriTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
    dosya_ = klasör_.filePath(QStringLiteral("Orvenda.vtb"));
    TestVeritabanı::Oluştur(dosya_, kParola, true);
    // The same library the driver manager loads.
    void* kitaplık = ::dlopen(ORVENDA_TEST_DRIVER_PATH, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(kitaplık, ::dlerror());
    bırak_ = reinterpret_cast<Bırakıcı>(::dlsym(kitaplık, "OrvendaParolaBirak"));
    sil_ = reinterpret_cast<Silici>(::dlsym(kitaplık, "OrvendaParolaDevriniSil"));
    QVERIFY(bırak_ && sil_);
}

// Passes the length in UTF-8 bytes, without the NUL. The buffer has 33 bytes for 32 digits and the
// terminator; a refusal (return value 0) comes back as an empty string.
QString ParolaDevriTesti::Devret(const QString& parola) {
    const QByteArray p = parola.toUtf8();
    char belirteç[33] = {};
    if (!bırak_(p.constData(), std::size_t(p.size()), belirteç, sizeof belirteç))
        return {};
    return QString::fromLatin1(belirteç);
}

bool ParolaDevriTesti::Sıkıştır(const QString& belirteç, const QString& hedef, QString* ileti) {
    QByteArray öznitelikler = "UID=Admin";
    // Each attribute ends with a NUL, appended as a single character because a C string literal
    // would stop at it.
    öznitelikler.append('\0').append("PAROLA_DEVRI=" + belirteç.toLatin1()).append('\0');
    // Source and target travel in one value, each in its own braces with a space between, so
    // spaces inside either path do not split it.
    öznitelikler.append("COMPACT_DB=" + Süslü(dosya_).toUtf8() + ' ' + Süslü(hedef).toUtf8());
    // The first NUL ends the last attribute, the second ends the whole list.
    öznitelikler.append('\0').append('\0');
    const QByteArray sürücü = TestVeritabanı::SürücüAdı().toUtf8();
    const bool tamam =
        SQLConfigDataSource(nullptr, ODBC_ADD_DSN, sürücü.constData(), öznitelikler.constData());
    if (!tamam && ileti) {
        DWORD kod = 0;
        char metin[SQL_MAX_MESSAGE_LENGTH] = {};
        WORD uzunluk = 0;
        SQLInstallerError(1, &kod, metin, WORD(sizeof metin), &uzunluk);
        *ileti = QString::fromUtf8(metin);
    }
    return tamam;
}

// A token is 32 hexadecimal digits, new each time, and serves one connection.
void ParolaDevriTesti::belirtecBirKezAcar() {
    const QString belirteç = Devret();
    QCOMPARE(belirteç.size(), 32);
    QVERIFY(belirteç.contains(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$"))));
    // The second token is never used; it only shows that the same password gives a different token
    // each time.
    QVERIFY(Devret() != belirteç);
    {
        OdbcOturumu o;
        QCOMPARE(o.Bağlan(Dize(belirteç)), SQLRETURN(SQL_SUCCESS));
        QCOMPARE(o.Sorgu(QStringLiteral("SELECT COUNT(*) FROM UrunTablosu")).size(), 1);
    }
    OdbcOturumu ikinci;
    QCOMPARE(ikinci.Bağlan(Dize(belirteç)), SQLRETURN(SQL_ERROR));
    const QList<OdbcKaydı> kayıtlar = ikinci.BağlantıKayıtları();
    QVERIFY(!kayıtlar.isEmpty());
    QCOMPARE(kayıtlar.first().durum, QStringLiteral("08001"));
    QVERIFY2(kayıtlar.first().ileti.contains(QStringLiteral("devrettiği parola")),
             qPrintable(kayıtlar.first().ileti));
}

void ParolaDevriTesti::bilinmeyenBelirtecReddedilir_data() {
    // The row "boş" has no branch in the test, so its token stays empty and the string ends with
    // "PAROLA_DEVRI=".
    QTest::addColumn<QString>("tür");
    QTest::newRow("hiç verilmemiş") << "yok";
    QTest::newRow("geri çekilmiş") << "silinmiş";
    QTest::newRow("boş") << "boş";
    QTest::newRow("kısa") << "kısa";
    QTest::newRow("beşi bekleyince en eski") << "eski";
}

void ParolaDevriTesti::bilinmeyenBelirtecReddedilir() {
    QFETCH(QString, tür);
    QString belirteç;
    if (tür == "yok") {
        // Right length and valid digits, so only the lookup can refuse it.
        belirteç = QString(32, u'a');
    } else if (tür == "silinmiş") {
        belirteç = Devret();
        sil_(belirteç.toLatin1().constData());
    } else if (tür == "kısa") {
        // The first 31 digits of a token that is still waiting: a matching prefix must not be
        // enough.
        belirteç = Devret().left(31);
    } else if (tür == "eski") {
        // Four more tokens follow this one, five in all, and the oldest is expected to be refused.
        belirteç = Devret();
        for (int i = 0; i < 4; ++i)
            QVERIFY(!Devret().isEmpty());
    }
    OdbcOturumu o;
    QCOMPARE(o.Bağlan(Dize(belirteç)), SQLRETURN(SQL_ERROR));
    const QList<OdbcKaydı> kayıtlar = o.BağlantıKayıtları();
    QVERIFY(!kayıtlar.isEmpty());
    QCOMPARE(kayıtlar.first().durum, QStringLiteral("08001"));
}

// The daily compaction takes the password the same way, once.
void ParolaDevriTesti::sikistirmaBelirtecle() {
    const QString belirteç = Devret();
    const QString hedef = klasör_.filePath(QStringLiteral("kopya.ydk"));
    QString ileti;
    QVERIFY2(Sıkıştır(belirteç, hedef, &ileti), qPrintable(ileti));
    // Opening the copy directly with the same password shows that the compaction kept both the
    // encryption and the rows.
    QCOMPARE(TestVeritabanı::DoğrudanDeğer(hedef, kParola, "SELECT COUNT(*) > 0 FROM UrunTablosu"),
             QStringLiteral("1"));
    const QString ikinci = klasör_.filePath(QStringLiteral("ikinci.ydk"));
    QVERIFY(!Sıkıştır(belirteç, ikinci, &ileti));
    QVERIFY2(ileti.contains(QStringLiteral("devrettiği parola")), qPrintable(ileti));
    // A refused compaction must not leave a target file behind.
    QVERIFY(!QFile::exists(ikinci));
}

// Other clients name the password as ODBC defines it.
void ParolaDevriTesti::pwdIleBaglantiSurer() {
    OdbcOturumu o;
    // Without braces the password would end at its first semicolon, as "Dev"; Süslü also doubles
    // the } inside it.
    QCOMPARE(o.Bağlan(Sürücü() + ";DBQ=" + Süslü(dosya_) + ";PWD=" + Süslü(kParola)),
             SQLRETURN(SQL_SUCCESS));
    QCOMPARE(o.Sorgu(QStringLiteral("SELECT COUNT(*) FROM UrunTablosu")).size(), 1);
}

void ParolaDevriTesti::kisaTamponaYazilmaz() {
    char tampon[32];
    std::memset(tampon, 'x', sizeof tampon);
    // 32 bytes hold the digits but not the NUL, so the call returns 0 and the filler in the first
    // byte must survive.
    QCOMPARE(bırak_("a", 1, tampon, sizeof tampon), 0);
    QCOMPARE(tampon[0], 'x');
    // The stated size would be enough here; the null pointer alone is the reason for the refusal.
    QCOMPARE(bırak_("a", 1, nullptr, 64), 0);
}

QTEST_GUILESS_MAIN(ParolaDevriTesti)
#include "tst_parola_devri.moc"
