// Damage that the encryption's page check does not see: a page decrypted with the file's key,
// its b-tree structure damaged, encrypted again with a correct check. A list, a count and the
// daily compaction report the damage in Turkish and never show part of a list as all of it;
// nothing crashes, the last good backup is kept.
#include "ad_listesi_modeli.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "katalog_yukleyicileri.h"
#include "odbc_modulu.h"
#include "sayfa_bozucu.h"
#include "sorgular.h"
#include "test_mesajlar.h"
#include "veri_ortami.h"

#include <QDateTime>
#include <QFile>
#include <QTest>

#include <memory>

using namespace VeriOrtamı;

namespace {

constexpr int kMalzemeSayısı = 3000;

QByteArray İçerik(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void DeğişmeAyarla(const QString& yol, const QDateTime& zaman) {
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(zaman, QFileDevice::FileModificationTime));
}

// Where a b-tree leaf keeps its header: after the file header on page 1.
int Baş(int sayfa) {
    return sayfa == 1 ? 100 : 0;
}

} // namespace

class TestYapiBozuklugu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void sifreliSayfaGidipGelir();
    void bozukSayfa_data();
    void bozukSayfa();

private:
    // The page to damage: the root or the last leaf of the material table or of its index on
    // the name (which the list reads).
    int HedefSayfa(const QString& ağaç, bool kök);
    // The demonstration catalogue alone, to count what it holds.
    QString Örnek() const { return kök_->filePath("ornek.vtb"); }
    QString Yedek() const { return kök_->filePath("Veri/Belsora/Vtb Yedekleri/Orvenda.ydk"); }

    QTemporaryDir odbc_;
    std::unique_ptr<QTemporaryDir> kök_;
    QByteArray eskiVeriKlasörü_;
};

void TestYapiBozuklugu::initTestCase() {
    QVERIFY(odbc_.isValid());
    SonlandırmayıYakala();
    TestVeritabanı::OdbcOrtamınıKur(odbc_.path());
    eskiVeriKlasörü_ = qgetenv("XDG_DATA_HOME");
}

void TestYapiBozuklugu::init() {
    kök_ = std::make_unique<QTemporaryDir>();
    QVERIFY(kök_->isValid());
    const QString program = kök_->filePath("Program");
    QVERIFY(QDir().mkpath(program));
    ProgramKlasörünüAyarla(program);
    qputenv("XDG_DATA_HOME", QFile::encodeName(kök_->filePath("Veri")));
    Ortam::AyarlarKonumunuAyarla(kök_->filePath("Ayarlar"));
    Ortam::BugünüAyarla({});
    DeğişkenModülü::SürücüAdı = TestVeritabanı::SürücüAdı();
    TestVeritabanı::Oluştur(Veritabanı(), Parola, true);
    TestVeritabanı::Oluştur(Örnek(), Parola, true);
    Doğrudan(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                            "WHERE i < %1) INSERT INTO MalzemeTablosu SELECT 'Malzeme ' || "
                            "printf('%.60d', i), i FROM n")
                 .arg(kMalzemeSayısı));
}

void TestYapiBozuklugu::cleanup() {
    if (DeğişkenModülü::BağlantıTutamacı != SQL_NULL_HDBC)
        VeritabanıBağlantısınıKapat();
    qputenv("XDG_DATA_HOME", eskiVeriKlasörü_);
    Ortam::AyarlarKonumunuAyarla({});
    kök_.reset();
}

int TestYapiBozuklugu::HedefSayfa(const QString& ağaç, bool kök) {
    const int kökSayfası =
        DoğrudanDeğer("SELECT rootpage FROM sqlite_master WHERE name = " + SqliteMetni(ağaç))
            .toInt();
    if (kök)
        return kökSayfası;
    const QByteArray düz = SayfaBozucu::Oku(Veritabanı(), Parola, kökSayfası);
    const int tür = SayfaBozucu::SayfaTürü(düz, kökSayfası);
    if (tür != 0x05 && tür != 0x02)
        return -1;
    return SayfaBozucu::EnSağÇocuk(düz, kökSayfası);
}

// A page decrypted and encrypted again unchanged (with a new IV) still opens and checks whole:
// the page format written here is the one the driver reads.
void TestYapiBozuklugu::sifreliSayfaGidipGelir() {
    const int yaprak = HedefSayfa(QStringLiteral("MalzemeTablosu"), false);
    QVERIFY(yaprak > 1);
    const QByteArray önce = İçerik(Veritabanı());
    SayfaBozucu::Değiştir(Veritabanı(), Parola, yaprak, [](QByteArray&) {});
    SayfaBozucu::Değiştir(Veritabanı(), Parola, 1, [](QByteArray&) {});
    QVERIFY(İçerik(Veritabanı()) != önce);
    QCOMPARE(DoğrudanDeğer("PRAGMA integrity_check"), QStringLiteral("ok"));
    QCOMPARE(SayfaBozucu::SayfaTürü(SayfaBozucu::Oku(Veritabanı(), Parola, yaprak), yaprak), 0x0D);
}

void TestYapiBozuklugu::bozukSayfa_data() {
    QTest::addColumn<QString>("ağaç");
    QTest::addColumn<bool>("kök");
    QTest::addColumn<QString>("bozulma");
    for (const char* ağaç : {"MalzemeTablosu", "MalzemeTablosu_Ad"})
        for (const bool kök : {false, true})
            for (const char* bozulma : {"sayfa türü", "hücre sayısı", "hücre göstericisi",
                                        "içerik başı", "çocuk sayfası"}) {
                if (!kök && QByteArray(bozulma) == "çocuk sayfası")
                    continue;
                QTest::newRow(qPrintable(
                    QStringLiteral("%1 %2, %3")
                        .arg(ağaç, kök ? "kök" : "son yaprak", QString::fromUtf8(bozulma))))
                    << QString::fromLatin1(ağaç) << kök << QString::fromUtf8(bozulma);
            }
}

void TestYapiBozuklugu::bozukSayfa() {
    QFETCH(QString, ağaç);
    QFETCH(bool, kök);
    QFETCH(QString, bozulma);
    const bool tablo = ağaç == QStringLiteral("MalzemeTablosu");
    const int sayfa = HedefSayfa(ağaç, kök);
    QVERIFY(sayfa > 1);
    const int h = Baş(sayfa);
    SayfaBozucu::Değiştir(Veritabanı(), Parola, sayfa, [&](QByteArray& d) {
        if (bozulma == "sayfa türü")
            d[h] = char(0x07);
        else if (bozulma == "hücre sayısı")
            d[h + 3] = char(0x7F), d[h + 4] = char(0xFF);
        else if (bozulma == "hücre göstericisi")
            // The last cell of the page pointed beyond its usable end.
            d[h + (uchar(d[h]) < 0x08 ? 12 : 8) +
              2 * ((uchar(d[h + 3]) << 8 | uchar(d[h + 4])) - 1)] = char(0xFF);
        else if (bozulma == "içerik başı")
            d[h + 5] = char(0x00), d[h + 6] = char(0x10);
        else if (bozulma == "çocuk sayfası")
            d[h + 8] = char(0x7F), d[h + 9] = char(0xFF);
    });
    // The check of the page passes: only the structure is damaged.
    QVERIFY(SayfaBozucu::Oku(Veritabanı(), Parola, sayfa).size() == SayfaBozucu::kSayfa);
    QString bütünlük;
    try {
        bütünlük = DoğrudanDeğer("PRAGMA integrity_check");
    } catch (const std::exception& e) {
        bütünlük = QString::fromUtf8(e.what());
    }
    QVERIFY2(bütünlük != QStringLiteral("ok"), "the page was not damaged");

    TestMesajları mesajlar;
    QVERIFY(VeritabanınaBağlan());
    QCOMPARE(mesajlar.sayı(), 0);
    const int tümü = kMalzemeSayısı + TestVeritabanı::DoğrudanDeğer(
                                          Örnek(), Parola, "SELECT COUNT(*) FROM MalzemeTablosu")
                                          .toInt();
    const auto anlatıldı = [&] {
        for (const Mesaj& m : mesajlar.mesajlar()) {
            if (m.başlık != Dizgi(180) || !m.metin.contains(QStringLiteral("bozuk")) ||
                m.metin.contains("malformed"))
                return false;
        }
        return mesajlar.sayı() > 0;
    };

    // The list: whole, or empty with the damage told; never a part of it. (Its count comes
    // from the name index, its names from the table.)
    AdListesiModeli model;
    MalzemeListesiYükle(&model);
    QVERIFY2(model.rowCount() == tümü || (model.rowCount() == 0 && anlatıldı()),
             qPrintable(QString::number(model.rowCount())));
    QVERIFY2(mesajlar.sayı() == 0 || anlatıldı(), qPrintable(mesajlar.son().metin));

    // A count: right, or told as failed (and taken as 1).
    mesajlar.temizle();
    DeğişkenModülü::SorguMetni = Sorgular::MalzemeSayısı();
    const qint16 sayı = KayıtSayısıAl();
    if (mesajlar.sayı() == 0)
        QCOMPARE(int(sayı), tümü);
    else
        QVERIFY2(anlatıldı() && sayı == 1, qPrintable(mesajlar.son().metin));
    VeritabanıBağlantısınıKapat();

    // The daily compaction: damage it meets is told, with where the last good backup is,
    // which stays as it was, and the database is left as it is; damage it does not meet (an
    // index, a header field reading does not use) does not reach the copy, which then
    // replaces the file whole, every row in it. A page that cannot be read is always met.
    QVERIFY(QDir().mkpath(QFileInfo(Yedek()).absolutePath()));
    TestVeritabanı::Oluştur(Yedek(), Parola, true);
    DeğişmeAyarla(Yedek(), QDateTime::currentDateTime().addDays(-2));
    DeğişmeAyarla(Veritabanı(), QDateTime::currentDateTime().addDays(-1));
    const QByteArray yedek = İçerik(Yedek());
    const QByteArray veritabanı = İçerik(Veritabanı());
    mesajlar.temizle();
    QVERIFY(VeritabanınıHazırla());
    VeritabanıBağlantısınıKapat();
    if (tablo && bozulma != QStringLiteral("içerik başı"))
        QCOMPARE(mesajlar.sayı(), 1);
    if (mesajlar.sayı() > 0) {
        QCOMPARE(mesajlar.sayı(), 1);
        const QString metin = mesajlar.son().metin;
        QVERIFY2(metin.startsWith(Dizgi(2600).section(u':', 0, 0)), qPrintable(metin));
        QVERIFY2(metin.contains(QDir::toNativeSeparators(Yedek())), qPrintable(metin));
        QVERIFY2(metin.contains(QStringLiteral("bozuk")) && !metin.contains("malformed"),
                 qPrintable(metin));
        QCOMPARE(İçerik(Yedek()), yedek);
        QCOMPARE(İçerik(Veritabanı()), veritabanı);
    } else {
        QCOMPARE(mesajlar.sayı(), 0);
        QCOMPARE(DoğrudanDeğer("PRAGMA integrity_check"), QStringLiteral("ok"));
        QCOMPARE(DoğrudanDeğer("SELECT COUNT(*) FROM MalzemeTablosu").toInt(), tümü);
        QVERIFY(İçerik(Yedek()) != yedek);
    }
}

QTEST_MAIN(TestYapiBozuklugu)
#include "test_yapi_bozuklugu.moc"
