// System services: the error reporter, the registry stand-in, the program-files folder and
// the path helpers.
#include "apiler_modulu.h"
#include "ortam.h"
#include "test_mesajlar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <new>
#include <stdexcept>

namespace {

// Runs `iş` under the error trap; returns the exit code it ended the program with, -1 when
// it did not end it.
template <typename F> int Sonlanış(F&& iş) {
    // The trap doesn't return the exit code. It reaches here only because init() installs a
    // terminator that throws, so this helper depends on that step. The exception has to pass out
    // through HataTuzağıyla to be caught.
    try {
        HataTuzağıyla(std::forward<F>(iş));
    } catch (const Ortam::ProgramSonlandı& son) {
        return son.çıkışKodu;
    }
    // Reached when `iş` finished without an error; callers check `kod > 0`, so -1 fails them just
    // as a success code of 0 would.
    return -1;
}

int Böl(int a, int b) {
    // Integer division by zero is undefined behaviour in C++ and raises no exception by itself, so
    // the error is thrown by hand before dividing.
    if (b == 0)
        throw ÇalışmaHatası::SıfıraBölme();
    return a / b;
}

} // namespace

class ApilerModuluTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each test function and again around each row of a
    // data-driven one, so no row inherits the folder or terminator of the row before.
    void init();
    void cleanup();
    void sifiraBolmeRaporu();
    void baskaHatalar_data();
    void baskaHatalar();
    void sonlanmaYenidenRaporlanmaz();
    void kayitDefteriDegeriOku();
    void programDosyalariKlasoru();
    void tersBoluEkle_data();
    void tersBoluEkle();
    void kisaYolVeVarlik();

private:
    // Kept out of the slots section, as Qt Test would otherwise run a private slot without
    // parameters as a test.
    void KurulumDosyası(const QByteArray& içerik);

    std::unique_ptr<QTemporaryDir> klasör_;
};

void ApilerModuluTesti::init() {
    klasör_ = std::make_unique<QTemporaryDir>();
    QVERIFY(klasör_->isValid());
    Ortam::ProgramınKlasörünüAyarla(klasör_->path());
    // Throwing unwinds back to Sonlanış with the code; really exiting would end the whole test run
    // at the first reported error.
    Ortam::SonlandırıcıAyarla([](int kod) { throw Ortam::ProgramSonlandı{kod}; });
}

void ApilerModuluTesti::cleanup() {
    // The hooks are cleared before the folder is deleted, so the program's folder setting never
    // names a removed path.
    Ortam::SonlandırıcıAyarla({});
    Ortam::ProgramınKlasörünüAyarla({});
    klasör_.reset();
}

void ApilerModuluTesti::KurulumDosyası(const QByteArray& içerik) {
    // WriteOnly truncates, so each call replaces the earlier settings. The destructor closes the
    // file, which puts the text on disk before the caller reads it back. A failed QVERIFY leaves
    // only this helper; the calling test carries on.
    QFile dosya(Ortam::KurulumAyarlarıDosyası());
    QVERIFY(dosya.open(QIODevice::WriteOnly));
    dosya.write(içerik);
}

void ApilerModuluTesti::sifiraBolmeRaporu() {
    TestMesajları mesajlar;
    int sonuç = 0;
    const int kod = Sonlanış([&] { sonuç = Böl(7, 0); });
    QVERIFY(kod > 0);
    QCOMPARE(mesajlar.sayı(), 1);
    const Mesaj m = mesajlar.son();
    // split() keeps empty parts, so the two blank lines count: the code is at index 2 and the
    // message at index 4, the positions baskaHatalar() reads.
    const QStringList satırlar = m.metin.split(u'\n');
    QCOMPARE(satırlar, QStringList({"Aşağıdaki hata nedeniyle program devam edemiyor!", "",
                                    "Hata Kodu: 11", "", "Hata Mesajı: Sıfıra bölme"}));
    QCOMPARE(m.simge, MesajSimgesi::Kritik);
    QCOMPARE(m.düğmeler, MesajDüğmeleri::Tamam);
    QCOMPARE(m.başlık, QStringLiteral("Orvenda"));
    QVERIFY(m.ortalanacak); // centred, over the screen when no window is active
    QCOMPARE(m.sahip, nullptr);
}

void ApilerModuluTesti::baskaHatalar_data() {
    QTest::addColumn<int>("tür");
    QTest::addColumn<QString>("üçüncüSatır");
    QTest::addColumn<QString>("beşinciSatır");
    QTest::newRow("own error") << 0 << "Hata Kodu: 13"
                               << "Hata Mesajı: Tür uyuşmazlığı";
    // std::bad_alloc is itself a std::exception, yet it must get its own code and text and not the
    // general 51 with what().
    QTest::newRow("out of memory") << 1 << "Hata Kodu: 7"
                                   << "Hata Mesajı: Yetersiz bellek";
    QTest::newRow("standard exception") << 2 << "Hata Kodu: 51"
                                        << "Hata Mesajı: disk dolu";
    // A thrown int carries no text, so a fixed message stands in while the code stays 51.
    QTest::newRow("anything else") << 3 << "Hata Kodu: 51"
                                   << "Hata Mesajı: İç hata";
}

void ApilerModuluTesti::baskaHatalar() {
    QFETCH(int, tür);
    QFETCH(QString, üçüncüSatır);
    QFETCH(QString, beşinciSatır);
    TestMesajları mesajlar;
    const int kod = Sonlanış([tür] {
        switch (tür) {
        case 0:
            throw ÇalışmaHatası::TürUyuşmazlığı();
        case 1:
            throw std::bad_alloc();
        case 2:
            throw std::runtime_error("disk dolu");
        default:
            throw 42;
        }
    });
    QVERIFY(kod > 0);
    QCOMPARE(mesajlar.sayı(), 1);
    const QStringList satırlar = mesajlar.son().metin.split(u'\n');
    // Checked first because at(4) on a shorter list would abort the program; a failed QCOMPARE
    // returns from the test instead.
    QCOMPARE(satırlar.size(), 5);
    QCOMPARE(satırlar.at(2), üçüncüSatır);
    QCOMPARE(satırlar.at(4), beşinciSatır);
}

void ApilerModuluTesti::sonlanmaYenidenRaporlanmaz() {
    // An error reported inside a trapped step ends the program once, with one box.
    TestMesajları mesajlar;
    // The inner trap reports the overflow and the terminator throws ProgramSonlandı through the
    // outer trap. Were that taken for an unknown error, a second box would appear and the count
    // below would be 2.
    const int kod = Sonlanış([] { HataTuzağıyla([] { throw ÇalışmaHatası::Taşma(); }); });
    QVERIFY(kod > 0);
    QCOMPARE(mesajlar.sayı(), 1);
    // The newline keeps a longer code such as 61 from matching.
    QVERIFY(mesajlar.son().metin.contains("Hata Kodu: 6\n"));
}

void ApilerModuluTesti::kayitDefteriDegeriOku() {
    // These two straddle the length limit: 254 characters come back whole, while 255 give an empty
    // string and not a shortened one.
    const QString uzun(255, u'x');
    const QString sınırda(254, u'y');
    QCOMPARE(KayıtDefteriDeğeriOku("Klasorler", {}, "ProgramDosyalari"), QString());
    // The first argument picks the section. A non-empty second one is joined to the value name
    // with a backslash to form the key; an empty one leaves the name alone.
    KurulumDosyası("[Klasorler]\nProgramDosyalari=/opt/Program Files\nUzun=" + uzun.toLatin1() +
                   "\nSinirda=" + sınırda.toLatin1() +
                   "\n[Yazilim]\nBelsora\\Orvenda\\Surum=2.24\n");
    QCOMPARE(KayıtDefteriDeğeriOku("Klasorler", {}, "ProgramDosyalari"),
             QStringLiteral("/opt/Program Files"));
    QCOMPARE(KayıtDefteriDeğeriOku("Yazilim", "Belsora\\Orvenda", "Surum"), QStringLiteral("2.24"));
    QCOMPARE(KayıtDefteriDeğeriOku("Klasorler", {}, "Uzun"), QString());
    QCOMPARE(KayıtDefteriDeğeriOku("Klasorler", {}, "Sinirda"), sınırda);
    QCOMPARE(KayıtDefteriDeğeriOku("Klasorler", {}, "Yok"), QString());
    QCOMPARE(KayıtDefteriDeğeriOku("Yok", "Yok", "Yok"), QString());
}

void ApilerModuluTesti::programDosyalariKlasoru() {
    const QByteArray eskiVeri = qgetenv("XDG_DATA_HOME");
    // qgetenv() gives an empty array for both an unset and an empty variable, so whether it
    // existed is remembered separately.
    const bool vardı = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    // The guard also runs when a failed QCOMPARE returns early, so a changed environment can't
    // leak into later tests.
    auto geriAl = qScopeGuard([&] {
        if (vardı)
            qputenv("XDG_DATA_HOME", eskiVeri);
        else
            qunsetenv("XDG_DATA_HOME");
    });

    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(ProgramDosyalarıKlasörü(), QDir::homePath() + "/.local/share/");
    qputenv("XDG_DATA_HOME", "/tmp/veri");
    QCOMPARE(ProgramDosyalarıKlasörü(), QStringLiteral("/tmp/veri/"));
    qputenv("XDG_DATA_HOME", "goreli/yol"); // not absolute: ignored
    QCOMPARE(ProgramDosyalarıKlasörü(), QDir::homePath() + "/.local/share/");
    // The variable still holds the relative path here, so the setting is what replaces the home
    // default. The changing answers also show that the folder is worked out again on each call.
    KurulumDosyası("[Klasorler]\nProgramDosyalari=/srv/programlar\n");
    QCOMPARE(ProgramDosyalarıKlasörü(), QStringLiteral("/srv/programlar/"));
}

void ApilerModuluTesti::tersBoluEkle_data() {
    QTest::addColumn<QString>("yol");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("without") << "/home/veri"
                             << "/home/veri/";
    QTest::newRow("with") << "/home/veri/"
                          << "/home/veri/";
    // An empty path turns into the root folder, so a caller for whom empty means "no folder" has
    // to check before calling.
    QTest::newRow("empty") << ""
                           << "/";
    QTest::newRow("root") << "/"
                          << "/";
}

void ApilerModuluTesti::tersBoluEkle() {
    QFETCH(QString, yol);
    QFETCH(QString, beklenen);
    QCOMPARE(TersBölüEkle(yol), beklenen);
}

void ApilerModuluTesti::kisaYolVeVarlik() {
    const QString dosya = klasör_->filePath("Orvenda Yedek.vtb");
    QCOMPARE(KısaYolAl(dosya), dosya); // missing: unchanged
    QVERIFY(!DosyaVarMı(dosya));
    QFile f(dosya);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QVERIFY(DosyaVarMı(dosya));
    QCOMPARE(KısaYolAl(dosya), dosya);
    // A folder counts as existing too, with or without the closing slash, so a true result doesn't
    // prove that the path is a file.
    QVERIFY(DosyaVarMı(klasör_->path()));
    QVERIFY(DosyaVarMı(klasör_->path() + '/'));
    QVERIFY(!DosyaVarMı(QString()));
}

QTEST_MAIN(ApilerModuluTesti)
#include "test_apiler_modulu.moc"
