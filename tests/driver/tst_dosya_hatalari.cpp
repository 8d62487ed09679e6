// Power loss and failing disks under the driver: the test build's file layer fails the N-th
// read, write, sync or truncate of a transaction's work or of a compaction, for every N, or
// cuts the power at the N-th write and then throws away every write no sync had made durable
// (all of them, or some, as a disk that reorders them would). Every failure is told in
// Turkish; the file stays whole and holds every acknowledged transaction and nothing
// half-done; a compaction that fails leaves its source as it was and no copy.
// ORVENDA_DOSYA_HATASI_TURU sets how many power cuts of the mixed kind are tried per point.
#include "odbc_oturumu.h"
#include "test_veritabani.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>
#include <odbcinst.h>

namespace {

const QString kParola = QStringLiteral("Disk-Parola");

using Kurucu = long (*)(int, long, int);
using Sorucu = int (*)();

QByteArray İçerik(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Süslü(QString değer) {
    return u'{' + değer.replace(u'}', QStringLiteral("}}")) + u'}';
}

// A failure told: a record with a message in the driver's Turkish, not SQLite's English.
QString Anlatıldı(const QList<OdbcKaydı>& kayıtlar) {
    if (kayıtlar.isEmpty())
        return QStringLiteral("no record");
    for (const OdbcKaydı& k : kayıtlar)
        if (k.ileti.isEmpty() || k.ileti.contains(QStringLiteral("disk I/O error")) ||
            k.ileti.contains(QStringLiteral("malformed")))
            return KayıtlarMetni(kayıtlar);
    return {};
}

} // namespace

class DosyaHatalariTesti : public QObject {
    Q_OBJECT

private:
    QString Dize(const QString& dosya) const {
        return QStringLiteral("DRIVER={") + TestVeritabanı::SürücüAdı() + "};DBQ=" + Süslü(dosya) +
               ";PWD=" + Süslü(kParola);
    }
    QString Değer(const QString& dosya, const QString& sql) {
        return TestVeritabanı::DoğrudanDeğer(dosya, kParola, sql);
    }

    QTemporaryDir klasör_;
    QString taban_;
    Kurucu kur_ = nullptr;
    Sorucu kesik_ = nullptr;

private Q_SLOTS:
    void initTestCase();
    void islemde_data();
    void islemde();
    void gucKesintisi_data();
    void gucKesintisi();
    void sikistirmada_data();
    void sikistirmada();
};

void DosyaHatalariTesti::initTestCase() {
    QVERIFY(klasör_.isValid());
    TestVeritabanı::OdbcOrtamınıKur(klasör_.path());
    void* kitaplık = ::dlopen(ORVENDA_TEST_DRIVER_PATH, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(kitaplık, ::dlerror());
    kur_ = reinterpret_cast<Kurucu>(::dlsym(kitaplık, "OrvendaTestDosyaHatasi"));
    kesik_ = reinterpret_cast<Sorucu>(::dlsym(kitaplık, "OrvendaTestGucKesik"));
    QVERIFY2(kur_ && kesik_, "the driver has no fault hooks (not a test build?)");
    kur_(0, 0, 0); // the layer goes under SQLite from here on
    taban_ = klasör_.filePath(QStringLiteral("taban.vtb"));
    TestVeritabanı::Oluştur(taban_, kParola, true);
}

void DosyaHatalariTesti::islemde_data() {
    QTest::addColumn<int>("tür");
    QTest::addColumn<int>("kalıcı");
    const char* adlar[] = {"", "okuma", "yazma", "eşitleme", "kesme"};
    for (int tür = 1; tür <= 4; ++tür)
        for (int kalıcı = 0; kalıcı <= 1; ++kalıcı)
            QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(QString::fromUtf8(adlar[tür]),
                                                                kalıcı ? ", sonrası da" : "")))
                << tür << kalıcı;
}

// At every N: a transaction of an insert and an update and its commit, then a full read.
void DosyaHatalariTesti::islemde() {
    QFETCH(int, tür);
    QFETCH(int, kalıcı);
    const QString dosya = klasör_.filePath(QStringLiteral("islem-%1-%2.vtb").arg(tür).arg(kalıcı));
    QVERIFY(QFile::copy(taban_, dosya));
    auto o = std::make_unique<OdbcOturumu>(false);
    QCOMPARE(o->Bağlan(Dize(dosya)), SQLRETURN(SQL_SUCCESS));
    int noktalar = 0, düşenler = 0, onaylanan = 0;
    for (long n = 1; n < 100000; ++n) {
        SQLSetConnectAttr(o->bağlantı, SQL_ATTR_AUTOCOMMIT,
                          reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
        const QString ad = QStringLiteral("Dosya %1").arg(n);
        kur_(tür, n, kalıcı);
        QString yanlış;
        bool hata = false, onaylandı = false;
        const auto çalıştır = [&](const QString& sql) {
            if (hata)
                return;
            const SQLRETURN r = o->Çalıştır(sql);
            if (r == SQL_SUCCESS || r == SQL_NO_DATA)
                return;
            hata = true;
            yanlış = Anlatıldı(o->deyim ? o->DeyimKayıtları() : o->BağlantıKayıtları());
        };
        çalıştır("INSERT INTO MalzemeTablosu (MalzemeAdi, MalzemeFiyati) VALUES ('" + ad +
                 "', '1,5')");
        çalıştır("UPDATE MalzemeTablosu SET MalzemeFiyati = '2,5' WHERE MalzemeAdi = '" + ad + "'");
        o->Bırak();
        if (!hata) {
            onaylandı = SQLEndTran(SQL_HANDLE_DBC, o->bağlantı, SQL_COMMIT) == SQL_SUCCESS;
            if (!onaylandı) {
                hata = true;
                yanlış = Anlatıldı(o->BağlantıKayıtları());
            }
        }
        çalıştır(QStringLiteral("SELECT MalzemeAdi FROM MalzemeTablosu"));
        if (!hata)
            while (true) {
                const SQLRETURN r = SQLFetch(o->deyim);
                if (r == SQL_NO_DATA)
                    break;
                if (r != SQL_SUCCESS) {
                    yanlış = Anlatıldı(o->DeyimKayıtları());
                    break;
                }
            }
        o->Bırak();
        const long düşen = kur_(0, 0, 0);
        ++noktalar;
        düşenler += düşen > 0;
        QVERIFY2(yanlış.isEmpty(), qPrintable(QStringLiteral("N=%1: %2").arg(n).arg(yanlış)));
        if (!onaylandı)
            SQLEndTran(SQL_HANDLE_DBC, o->bağlantı, SQL_ROLLBACK);
        onaylanan += onaylandı;
        // The connection goes on, or a new one opens; what was committed is there, the rest
        // is not.
        QList<QStringList> satır =
            o->Sorgu("SELECT COUNT(*) FROM MalzemeTablosu WHERE MalzemeAdi = '" + ad + "'");
        if (satır.size() != 1) {
            o = std::make_unique<OdbcOturumu>(false);
            QVERIFY2(
                o->Bağlan(Dize(dosya)) == SQL_SUCCESS,
                qPrintable(
                    QStringLiteral("N=%1: %2").arg(n).arg(KayıtlarMetni(o->BağlantıKayıtları()))));
            satır = o->Sorgu("SELECT COUNT(*) FROM MalzemeTablosu WHERE MalzemeAdi = '" + ad + "'");
        }
        QVERIFY2(satır.size() == 1, qPrintable(QStringLiteral("N=%1").arg(n)));
        QCOMPARE(satır[0][0], onaylandı ? QStringLiteral("1") : QStringLiteral("0"));
        if (düşen == 0)
            break;
    }
    o.reset();
    QCOMPARE(Değer(dosya, "PRAGMA integrity_check"), QStringLiteral("ok"));
    QCOMPARE(
        Değer(dosya, "SELECT COUNT(*) FROM MalzemeTablosu WHERE MalzemeAdi LIKE 'Dosya %'").toInt(),
        onaylanan);
    qInfo("%d points, %d with a failed call, %d transactions committed", noktalar, düşenler,
          onaylanan);
}

void DosyaHatalariTesti::gucKesintisi_data() {
    QTest::addColumn<int>("kip");
    QTest::newRow("eşitlenmemiş her yazma kaybolur") << 1;
    QTest::newRow("eşitlenmemiş yazmaların bir kısmı kaybolur") << 2;
}

// The power goes at the N-th write of five transactions and the close; back on, the file
// opens, is whole, and holds every transaction acknowledged before the cut, in order, and at
// most the one under way.
void DosyaHatalariTesti::gucKesintisi() {
    QFETCH(int, kip);
    int tekrar = qEnvironmentVariableIntValue("ORVENDA_DOSYA_HATASI_TURU");
    if (tekrar <= 0)
        tekrar = 1;
    int noktalar = 0;
    for (long n = 1; n < 100000; ++n) {
        bool bitti = false;
        for (int t = 0; t < (kip == 2 ? tekrar : 1); ++t) {
            const QString dosya = klasör_.filePath(QStringLiteral("guc.vtb"));
            for (const char* ek : {"", "-wal", "-shm", "-journal"})
                QFile::remove(dosya + QLatin1String(ek));
            QVERIFY(QFile::copy(taban_, dosya));
            int onaylanan = 0;
            {
                OdbcOturumu o;
                QCOMPARE(o.Bağlan(Dize(dosya)), SQLRETURN(SQL_SUCCESS));
                kur_(5, n, 0);
                for (int i = 1; i <= 5; ++i) {
                    const SQLRETURN r = o.Çalıştır(
                        QStringLiteral("INSERT INTO MalzemeTablosu (MalzemeAdi, MalzemeFiyati) "
                                       "VALUES ('Güç %1', '%1')")
                            .arg(i));
                    o.Bırak();
                    if (r == SQL_SUCCESS && !kesik_())
                        onaylanan = i;
                }
            }
            const long kesildi = kur_(0, n * 7919 + t, kip);
            ++noktalar;
            const QString sayı = Değer(dosya, "SELECT COUNT(*) FROM MalzemeTablosu WHERE "
                                              "MalzemeAdi LIKE 'Güç %'");
            const QString en = Değer(dosya, "SELECT COALESCE(MAX(MalzemeFiyati), 0) FROM "
                                            "MalzemeTablosu WHERE MalzemeAdi LIKE 'Güç %'");
            QCOMPARE(Değer(dosya, "PRAGMA integrity_check"), QStringLiteral("ok"));
            QVERIFY2(sayı.toInt() >= onaylanan && sayı.toInt() <= onaylanan + 1,
                     qPrintable(QStringLiteral("N=%1: %2 rows, %3 acknowledged")
                                    .arg(n)
                                    .arg(sayı)
                                    .arg(onaylanan)));
            QCOMPARE(en.toDouble(), sayı.toDouble());
            OdbcOturumu sonra;
            QCOMPARE(sonra.Bağlan(Dize(dosya)), SQLRETURN(SQL_SUCCESS));
            if (!kesildi)
                bitti = true;
        }
        if (bitti)
            break;
    }
    qInfo("%d points", noktalar);
}

void DosyaHatalariTesti::sikistirmada_data() {
    islemde_data();
}

// The compaction into a new copy: a failure at any N is told, leaves the source byte for byte
// and no copy; without one the copy is whole.
void DosyaHatalariTesti::sikistirmada() {
    QFETCH(int, tür);
    QFETCH(int, kalıcı);
    const QByteArray kaynak = İçerik(taban_);
    int noktalar = 0, düşenler = 0;
    for (long n = 1; n < 100000; ++n) {
        const QString hedef = klasör_.filePath(QStringLiteral("kopya.ydk"));
        QFile::remove(hedef);
        QByteArray öznitelikler = "UID=Admin";
        öznitelikler.append('\0').append("PWD=" + kParola.toUtf8()).append('\0');
        öznitelikler.append("COMPACT_DB=" + Süslü(taban_).toUtf8() + ' ' + Süslü(hedef).toUtf8());
        öznitelikler.append('\0').append('\0');
        const QByteArray sürücü = TestVeritabanı::SürücüAdı().toUtf8();
        kur_(tür, n, kalıcı);
        const bool tamam = SQLConfigDataSource(nullptr, ODBC_ADD_DSN, sürücü.constData(),
                                               öznitelikler.constData());
        const long düşen = kur_(0, 0, 0);
        ++noktalar;
        düşenler += düşen > 0;
        QCOMPARE(İçerik(taban_), kaynak);
        QVERIFY2(tamam || düşen > 0, qPrintable(QStringLiteral("N=%1: failed by itself").arg(n)));
        if (tamam) {
            QCOMPARE(Değer(hedef, "PRAGMA integrity_check"), QStringLiteral("ok"));
            QCOMPARE(Değer(hedef, "SELECT COUNT(*) FROM MalzemeTablosu"),
                     Değer(taban_, "SELECT COUNT(*) FROM MalzemeTablosu"));
        } else {
            DWORD kod = 0;
            char ileti[SQL_MAX_MESSAGE_LENGTH] = {};
            WORD uzunluk = 0;
            SQLInstallerError(1, &kod, ileti, WORD(sizeof ileti), &uzunluk);
            const QString metin = QString::fromUtf8(ileti);
            QVERIFY2(!metin.isEmpty() && !metin.contains(QStringLiteral("disk I/O error")),
                     qPrintable(QStringLiteral("N=%1: %2").arg(n).arg(metin)));
            QVERIFY2(!QFile::exists(hedef), qPrintable(QStringLiteral("N=%1").arg(n)));
            QStringList artık =
                QDir(klasör_.path())
                    .entryList({QStringLiteral(".kopya.ydk*")}, QDir::Files | QDir::Hidden);
            QVERIFY2(artık.isEmpty(), qPrintable(artık.join(u' ')));
        }
        if (düşen == 0)
            break;
    }
    qInfo("%d points, %d with a failed call", noktalar, düşenler);
}

QTEST_GUILESS_MAIN(DosyaHatalariTesti)
#include "tst_dosya_hatalari.moc"
