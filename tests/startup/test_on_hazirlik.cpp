// The launcher's work before the program: in an installation folder of its own (driver under
// lib/, kurulum.ini, Orvenda.vtb), the prepared key and driver let the connection through the
// driver manager open the file, whatever kurulum.ini holds; a folder without a database or
// without a driver prepares nothing and keeps nothing waiting; a missing program library ends
// the launcher with 1, and in a graphical session a desktop message tool (a recording stand-in
// on PATH here) shows why.
#include "dizgi_tablosu.h"
#include "on_hazirlik.h"
#include "odbc_oturumu.h"
#include "vtb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <dlfcn.h>

class OnHazirlikTesti : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void baglanir_data();
    void baglanir();
    void eksikKurulum();
    void kayitliSurucuYuklenir();
    void programKitapligiYok();
    void programKitapligiYokMasaustundeSoylenir_data();
    void programKitapligiYokMasaustundeSoylenir();
    void cleanup();

private:
    // A stand-in for the message tool `ad` in `klasör`: it writes its arguments to
    // <klasör>/<ad>.kayit, NUL after each, and ends with `çıkış`.
    void AraçYaz(const QString& klasör, const QString& ad, int çıkış);
    QStringList Kayıt(const QString& klasör, const QString& ad) const;
    QString eskiKlasör_ = QDir::currentPath();
    QByteArray eskiPath_ = qgetenv("PATH");
    QByteArray eskiDisplay_ = qgetenv("DISPLAY");
    QByteArray eskiWayland_ = qgetenv("WAYLAND_DISPLAY");
    std::unique_ptr<QTemporaryDir> klasör_;
    QString Yol(const QString& ad) const { return klasör_->filePath(ad); }
    void Yaz(const QString& ad, const QByteArray& içerik) {
        QFile f(Yol(ad));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(içerik);
    }
};

void OnHazirlikTesti::init() {
    klasör_ = std::make_unique<QTemporaryDir>();
    QVERIFY(klasör_->isValid());
    QVERIFY(QDir(klasör_->path()).mkpath(QStringLiteral("lib")));
    QVERIFY(
        QFile::copy(QStringLiteral(ORVENDA_SURUCU), Yol(QStringLiteral("lib/libOrvendaOdbc.so"))));
    const QByteArray sürücü = QFile::encodeName(Yol(QStringLiteral("lib/libOrvendaOdbc.so")));
    Yaz(QStringLiteral("odbcinst.ini"),
        "[" ORVENDA_DRIVER_NAME "]\nDriver=" + sürücü + "\nSetup=" + sürücü + "\n");
    qputenv("ODBCSYSINI", QFile::encodeName(klasör_->path()));
    qputenv("ODBCINI", QFile::encodeName(Yol(QStringLiteral("odbc.ini"))));
}

void OnHazirlikTesti::baglanir_data() {
    QTest::addColumn<QByteArray>("kurulum");
    QTest::addColumn<QByteArray>("parola");
    QTest::newRow("kurulum.ini's password")
        << QByteArray("[Veritabani]\nParola = Dolu,na;y}lar ğ\n") << QByteArray("Dolu,na;y}lar ğ");
    QTest::newRow("no kurulum.ini: the default password")
        << QByteArray() << QByteArray(ORVENDA_DEFAULT_PASSWORD);
    QTest::newRow("kurulum.ini names another password")
        << QByteArray("[Veritabani]\nParola=başka\n") << QByteArray("asıl parola");
}

void OnHazirlikTesti::baglanir() {
    QFETCH(QByteArray, kurulum);
    QFETCH(QByteArray, parola);
    if (!kurulum.isEmpty())
        Yaz(QStringLiteral("kurulum.ini"), kurulum);
    const QString dosya = Yol(QStringLiteral("Orvenda.vtb"));
    std::string hata;
    QVERIFY2(VeritabanıOluştur(QFile::encodeName(dosya).toStdString(), parola.toStdString(), true,
                               &hata),
             hata.c_str());

    ÖnHazırlık hazırlık(QFile::encodeName(klasör_->path()).toStdString() + "/");
    hazırlık.ProgramYüklendi();
    hazırlık.AnahtarıBekle();
    hazırlık.AnahtarıBekle(); // a second wait returns at once

    OdbcOturumu oturum;
    const QString dize =
        QStringLiteral("DRIVER={" ORVENDA_DRIVER_NAME "};DBQ={%1};PWD={%2}")
            .arg(dosya, QString::fromUtf8(parola).replace(u'}', QStringLiteral("}}")));
    QCOMPARE(oturum.Bağlan(dize), SQLRETURN(SQL_SUCCESS));
    QVERIFY(!oturum.Sorgu(QStringLiteral("SELECT count(*) FROM MalzemeTablosu")).isEmpty());
}

void OnHazirlikTesti::eksikKurulum() {
    // No database: nothing to derive; no driver: nothing prepared at all. Neither waits.
    {
        ÖnHazırlık hazırlık(QFile::encodeName(klasör_->path()).toStdString() + "/");
        hazırlık.ProgramYüklendi();
        hazırlık.AnahtarıBekle();
    }
    QVERIFY(QFile::remove(Yol(QStringLiteral("lib/libOrvendaOdbc.so"))));
    ÖnHazırlık hazırlık(QFile::encodeName(klasör_->path()).toStdString() + "/");
    hazırlık.AnahtarıBekle();
}

// ODBCSYSINI names another copy of the driver: the launcher loads that copy, the one the driver
// manager will load, and not the installation's own, and the connection goes through.
void OnHazirlikTesti::kayitliSurucuYuklenir() {
    QVERIFY(QDir(klasör_->path()).mkpath(QStringLiteral("sistem/surucu")));
    const QString başka = Yol(QStringLiteral("sistem/surucu/libOrvendaOdbc.so"));
    QVERIFY(QFile::copy(QStringLiteral(ORVENDA_SURUCU), başka));
    const QByteArray başkaYol = QFile::encodeName(başka);
    Yaz(QStringLiteral("sistem/odbcinst.ini"),
        "[ODBC]\nTrace=No\n\n[" ORVENDA_DRIVER_NAME "]\nDescription = x\nDriver = " + başkaYol +
            "\nSetup=" + başkaYol + "\n");
    qputenv("ODBCSYSINI", QFile::encodeName(Yol(QStringLiteral("sistem"))));
    const QString dosya = Yol(QStringLiteral("Orvenda.vtb"));
    std::string hata;
    QVERIFY2(VeritabanıOluştur(QFile::encodeName(dosya).toStdString(), ORVENDA_DEFAULT_PASSWORD,
                               true, &hata),
             hata.c_str());

    ÖnHazırlık hazırlık(QFile::encodeName(klasör_->path()).toStdString() + "/");
    hazırlık.ProgramYüklendi();
    hazırlık.AnahtarıBekle();
    auto yüklü = [](const QString& yol) {
        void* k = ::dlopen(QFile::encodeName(yol).constData(), RTLD_LAZY | RTLD_NOLOAD);
        if (k)
            ::dlclose(k);
        return k != nullptr;
    };
    QVERIFY(yüklü(başka));
    QVERIFY(!yüklü(Yol(QStringLiteral("lib/libOrvendaOdbc.so"))));

    OdbcOturumu oturum;
    QCOMPARE(oturum.Bağlan(QStringLiteral("DRIVER={" ORVENDA_DRIVER_NAME "};DBQ={%1};PWD={%2}")
                               .arg(dosya, QStringLiteral(ORVENDA_DEFAULT_PASSWORD))),
             SQLRETURN(SQL_SUCCESS));
    QVERIFY(!oturum.Sorgu(QStringLiteral("SELECT count(*) FROM MalzemeTablosu")).isEmpty());
}

void OnHazirlikTesti::programKitapligiYok() {
    char ad[] = "orvenda";
    char* argv[] = {ad, nullptr};
    QCOMPARE(BaşlatıcıyıÇalıştır(1, argv, "lib/yok/liborvenda.so"), 1);
}

void OnHazirlikTesti::cleanup() {
    QDir::setCurrent(eskiKlasör_);
    qputenv("PATH", eskiPath_);
    auto geriKoy = [](const char* ad, const QByteArray& değer) {
        if (değer.isNull())
            qunsetenv(ad);
        else
            qputenv(ad, değer);
    };
    geriKoy("DISPLAY", eskiDisplay_);
    geriKoy("WAYLAND_DISPLAY", eskiWayland_);
}

void OnHazirlikTesti::AraçYaz(const QString& klasör, const QString& ad, int çıkış) {
    QFile f(klasör + u'/' + ad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.kayit\"\nexit " +
            QByteArray::number(çıkış) + "\n");
    f.close();
    QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ExeOwner));
}

QStringList OnHazirlikTesti::Kayıt(const QString& klasör, const QString& ad) const {
    QFile f(klasör + u'/' + ad + QStringLiteral(".kayit"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList sözcükler = QString::fromUtf8(f.readAll()).split(QChar(0));
    sözcükler.removeLast();
    return sözcükler;
}

// Which tools are installed (and how each ends: 0 shown, 3 could not show) and which of them
// shows the message; none without a graphical session.
void OnHazirlikTesti::programKitapligiYokMasaustundeSoylenir_data() {
    QTest::addColumn<QStringList>("araçlar");   // "name:exit code"
    QTest::addColumn<QByteArray>("ekran");      // DISPLAY
    QTest::addColumn<QByteArray>("wayland");    // WAYLAND_DISPLAY
    QTest::addColumn<QStringList>("gösteren"); // the tools that were run, in order
    QTest::newRow("zenity") << QStringList{"zenity:0", "kdialog:0"} << QByteArray(":0")
                            << QByteArray() << QStringList{"zenity"};
    QTest::newRow("zenity cannot show: kdialog")
        << QStringList{"zenity:3", "kdialog:0", "notify-send:0"} << QByteArray(":0")
        << QByteArray() << QStringList{"zenity", "kdialog"};
    QTest::newRow("only a notification, under Wayland")
        << QStringList{"notify-send:0", "xmessage:0"} << QByteArray() << QByteArray("wayland-0")
        << QStringList{"notify-send"};
    QTest::newRow("xmessage last") << QStringList{"xmessage:0"} << QByteArray(":0")
                                   << QByteArray() << QStringList{"xmessage"};
    QTest::newRow("no graphical session") << QStringList{"zenity:0"} << QByteArray()
                                          << QByteArray() << QStringList{};
    QTest::newRow("no tool at all") << QStringList{} << QByteArray(":0") << QByteArray()
                                    << QStringList{};
}

void OnHazirlikTesti::programKitapligiYokMasaustundeSoylenir() {
    QFETCH(QStringList, araçlar);
    QFETCH(QByteArray, ekran);
    QFETCH(QByteArray, wayland);
    QFETCH(QStringList, gösteren);
    const QString klasör = Yol(QStringLiteral("araclar"));
    QVERIFY(QDir().mkpath(klasör));
    // A tool in a relative folder of PATH is never run.
    const QString göreli = Yol(QStringLiteral("goreli"));
    QVERIFY(QDir().mkpath(göreli));
    AraçYaz(göreli, QStringLiteral("zenity"), 0);
    QVERIFY(QDir::setCurrent(klasör_->path()));
    for (const QString& araç : araçlar)
        AraçYaz(klasör, araç.section(u':', 0, 0), araç.section(u':', 1).toInt());
    qputenv("PATH", "goreli::" + QFile::encodeName(klasör));
    if (ekran.isEmpty())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", ekran);
    if (wayland.isEmpty())
        qunsetenv("WAYLAND_DISPLAY");
    else
        qputenv("WAYLAND_DISPLAY", wayland);

    char ad[] = "orvenda";
    char* argv[] = {ad, nullptr};
    QCOMPARE(BaşlatıcıyıÇalıştır(1, argv, "lib/yok/liborvenda.so"), 1);

    QStringList çalışan;
    for (const QString& araç : araçlar)
        if (!Kayıt(klasör, araç.section(u':', 0, 0)).isEmpty())
            çalışan << araç.section(u':', 0, 0);
    QCOMPARE(çalışan, gösteren);
    QVERIFY(Kayıt(göreli, QStringLiteral("zenity")).isEmpty());
    if (gösteren.isEmpty())
        return;
    // The text comes from the string table, with the library's path and the loader's reason.
    const QStringList sözcükler = Kayıt(klasör, gösteren.last());
    const QString tablodaki = Dizgi(3300);
    const QString başı = tablodaki.section(u'%', 0, 0);
    const auto metin = std::find_if(sözcükler.begin(), sözcükler.end(), [&](const QString& s) {
        return s.contains(başı);
    });
    QVERIFY2(metin != sözcükler.end(), qPrintable(sözcükler.join(u'|')));
    QVERIFY2(metin->contains(QStringLiteral("lib/yok/liborvenda.so")), qPrintable(*metin));
    QVERIFY2(metin->contains(QStringLiteral("\n\n")), qPrintable(*metin)); // line breaks kept
    QVERIFY2(!metin->contains(u'%'), qPrintable(*metin));
    QVERIFY2(sözcükler.join(u' ').contains(QStringLiteral(ORVENDA_PRODUCT)),
             qPrintable(sözcükler.join(u'|')));
}

QTEST_GUILESS_MAIN(OnHazirlikTesti)
#include "test_on_hazirlik.moc"
