// What the report-window tests share: driving a modal window that an opener's exec() is
// showing, reading a report list as text, and a database whose pages go bad half-way
// through a scan.
#pragma once

#include "../data/veri_ortami.h"
#include "rapor_listesi.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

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

// The rows of a list, one text a row with the cells joined by "|", rows joined by ";".
inline QString ListeMetni(const RaporListesi& liste) {
    QStringList satırlar;
    for (int satır = 0; satır < liste.SatırSayısı(); ++satır)
        satırlar << liste.Satır(satır).join(u'|');
    return satırlar.join(u';');
}

// Overwrites one page three quarters into the database file, so that a scan of a large table
// fails when it reaches that page (the page no longer passes its check). Call it on a
// connection opened after the rows were written, so that none of them is cached.
inline void SayfaBoz() {
    QFile dosya(VeriOrtamı::Veritabanı());
    QVERIFY(dosya.open(QIODevice::ReadWrite));
    constexpr qint64 sayfa = 4096;
    const qint64 sayfalar = dosya.size() / sayfa;
    QVERIFY(sayfalar > 8);
    QVERIFY(dosya.seek(sayfalar * 3 / 4 * sayfa));
    QCOMPARE(dosya.write(QByteArray(int(sayfa), '\x5a')), sayfa);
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

} // namespace RaporOrtamı
