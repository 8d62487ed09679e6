// A key handed to the driver ahead of the connection (the launcher derives it while the
// program starts): taken by the process's first opening only, and only for the same salt and
// password; wiped there whatever that opening meets. What is kept depends on what the process
// has opened before, so each first opening has a process (a build of this file) of its own.
#include "anahtar_turetme.h"
#include "sifreli_dosya.h"
#include "vtb.h"

#include <QTemporaryDir>
#include <QTest>
#include <sqlcipher/sqlite3.h>

#include <cstring>

namespace {

constexpr const char* kParola = "Dolu,naylar ğ";

bool Açılır(const std::string& dosya, std::string_view parola, AçmaDurumu* durum = nullptr) {
    AçmaSonucu sonuç;
    sqlite3* db = OrvendaDosyasınıAç(dosya, parola, &sonuç);
    if (durum)
        *durum = sonuç.durum;
    if (!db)
        return false;
    sqlite3_close_v2(db);
    return true;
}

} // namespace

class AnahtarDevriTesti : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ilkAcilis();
};

// Built twice: ORVENDA_ESLESEN hands the first opening a key for its own salt and password (a
// wrong one, so that taking it shows), the other build a key for another password.
void AnahtarDevriTesti::ilkAcilis() {
    QTemporaryDir klasör;
    QVERIFY(klasör.isValid());
    const std::string dosya = klasör.filePath(QStringLiteral("Orvenda.vtb")).toStdString();
    std::string hata;
    QVERIFY2(VeritabanıOluştur(dosya, kParola, true, &hata), hata.c_str());
    std::uint8_t tuz[kTuzUzunluğu];
    QVERIFY(DosyaTuzunuOku(dosya, tuz));
    std::uint8_t yanlış[kAnahtarUzunluğu];
    std::memset(yanlış, 0xA5, sizeof yanlış);
    AçmaDurumu durum{};

#ifdef ORVENDA_ESLESEN
    AnahtarıBırak(tuz, kParola, yanlış);
    // A second hand-over does not replace the first.
    std::uint8_t doğru[kAnahtarUzunluğu];
    Pbkdf2HmacSha1(kParola, tuz, kTuzUzunluğu, kAnahtarTüretmeTuru, doğru, sizeof doğru);
    AnahtarıBırak(tuz, kParola, doğru);
    QVERIFY(!Açılır(dosya, kParola, &durum));
    QCOMPARE(int(durum), int(AçmaDurumu::ParolaYanlış));
#else
    // Another password, or another salt: not taken, the opening derives its own key.
    AnahtarıBırak(tuz, "başka parola", yanlış);
    QVERIFY(Açılır(dosya, kParola));
#endif

    // The first opening wiped it, and nothing handed over later is kept.
    QVERIFY(Açılır(dosya, kParola));
    AnahtarıBırak(tuz, kParola, yanlış);
    QVERIFY(Açılır(dosya, kParola));
    QVERIFY(!Açılır(dosya, "Dolu,naylar", &durum));
    QCOMPARE(int(durum), int(AçmaDurumu::ParolaYanlış));
}

QTEST_GUILESS_MAIN(AnahtarDevriTesti)
#include "tst_anahtar_devri.moc"
