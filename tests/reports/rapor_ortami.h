// What the report-window tests share: driving a modal window that an opener's exec() is
// showing, reading a report list as text, and a database damaged so that a scan fails
// half-way.
#pragma once

#include "../data/veri_ortami.h"
#include "rapor_listesi.h"
#include "test_mesajlar.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

namespace RaporOrtamı {

// Once the modal window named `ad` is up (the opener's exec() is running) and active, runs `iş`
// on it,
// then closes it (reject) if it is still open. A window that does not come within five
// seconds is waited for no longer: the returned flag stays false and the modal window then up,
// if any, is closed so that the test fails instead of hanging.
inline std::shared_ptr<bool> ModaldaYap(const QString& ad, std::function<void(QDialog&)> iş) {
    auto yapıldı = std::make_shared<bool>(false);
    auto* saat = new QTimer;
    const QDeadlineTimer süre(5000);
    QObject::connect(saat, &QTimer::timeout, [=] {
        auto* pencere = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        const bool geldi = pencere && pencere->objectName() == ad && pencere->isVisible();
        if (!geldi && !süre.hasExpired())
            return;
        saat->stop();
        saat->deleteLater();
        if (geldi) {
            *yapıldı = true;
            // A person works in the window once it is the active one.
            pencere->activateWindow();
            if (QTest::qWaitForWindowActive(pencere))
                iş(*pencere);
        }
        if (pencere && pencere->isVisible())
            pencere->reject();
    });
    saat->start(5);
    return yapıldı;
}

// The start of a report-window test program: ending the program throws ProgramSonlandı,
// unixODBC looks only into `kök`, and the program is connected to a new database in
// <kök>/program.
inline void VeritabanınıKur(const QTemporaryDir& kök) {
    QVERIFY(kök.isValid());
    VeriOrtamı::SonlandırmayıYakala();
    TestVeritabanı::OdbcOrtamınıKur(kök.filePath(QStringLiteral("odbc")));
    TestMesajları mesajlar;
    QVERIFY2(VeriOrtamı::YeniVeritabanınaBağlan(kök.filePath(QStringLiteral("program"))) &&
                 mesajlar.sayı() == 0,
             qPrintable(mesajlar.son().metin));
}

// The rows of a list, one text a row with the cells joined by "|", rows joined by ";".
inline QString ListeMetni(const RaporListesi& liste) {
    QStringList satırlar;
    for (int satır = 0; satır < liste.SatırSayısı(); ++satır)
        satırlar << liste.Satır(satır).join(u'|');
    return satırlar.join(u';');
}

// Runs `sorgu` through the program's connection and counts the rows read before the fetch
// failed; -1 when the statement did not run, the number of rows with `tamamı` set when the
// scan reached its end.
inline int OkunabilenSatırlar(const QString& sorgu, bool& tamamı) {
    using namespace DeğişkenModülü;
    SorguMetni = sorgu;
    tamamı = false;
    if (!SorguÇalıştır())
        return -1;
    int satır = 0;
    while (SatırGetir())
        ++satır;
    tamamı = SonuçKodu == SQL_NO_DATA;
    DeyimiBırak();
    return satır;
}

// Damages one page of the program's database so that `sorgu` fails part-way: after some rows
// have been read, never at its start. Pages from the back half of the file are tried one at a
// time, each on the intact file and a new connection, until the statement's scan meets the
// damage half-way; the program is then connected to the damaged file. False when no tried
// page does it (the program is then connected to the intact file). The tries' own messages
// go to whatever answers the message boxes.
inline bool YarıdaBozulanOkuma(const QString& sorgu) {
    const QString dosya = VeriOrtamı::Veritabanı();
    const QString sağlam = dosya + QStringLiteral(".saglam");
    VeritabanıBağlantısınıKapat();
    QFile::remove(sağlam);
    if (!QFile::copy(dosya, sağlam))
        return false;
    constexpr qint64 sayfa = 4096;
    const qint64 sayfalar = QFileInfo(dosya).size() / sayfa;
    for (int bölüm = 15; bölüm >= 6; --bölüm) {
        QFile::remove(dosya);
        QFile::copy(sağlam, dosya);
        {
            QFile f(dosya);
            if (!f.open(QIODevice::ReadWrite) || !f.seek(sayfalar * bölüm / 16 * sayfa))
                return false;
            f.write(QByteArray(int(sayfa), '\x5a'));
        }
        try {
            if (!VeritabanınaBağlan())
                continue;
        } catch (const Ortam::ProgramSonlandı&) {
            continue; // the damaged page is one the connection needs
        }
        bool tamamı = false;
        if (const int okunan = OkunabilenSatırlar(sorgu, tamamı); okunan > 0 && !tamamı)
            return true;
        VeritabanıBağlantısınıKapat();
    }
    QFile::remove(dosya);
    QFile::copy(sağlam, dosya);
    VeritabanınaBağlan();
    return false;
}

// At the end of its scope, the program is connected to a new, empty database in `klasör`
// (a test that damaged its database leaves none behind for the next one, also when it skips).
class YeniVeritabanınaGeç {
public:
    explicit YeniVeritabanınaGeç(QString klasör) : klasör_(std::move(klasör)) {}
    ~YeniVeritabanınaGeç() {
        VeritabanıBağlantısınıKapat();
        VeriOrtamı::YeniVeritabanınaBağlan(klasör_);
    }
    YeniVeritabanınaGeç(const YeniVeritabanınaGeç&) = delete;
    YeniVeritabanınaGeç& operator=(const YeniVeritabanınaGeç&) = delete;

private:
    QString klasör_;
};

} // namespace RaporOrtamı
