/*
 * Prepares unixODBC and encrypted databases for a test process and turns each failed step into
 * std::runtime_error. OdbcOrtamınıKur must run before VeriKaynağınıKaydet, because the environment
 * variables it sets decide where the installer writes. It also empties odbc.ini, so a data source
 * registered earlier in the same folder has to be registered again afterwards. The database
 * helpers go around the driver: they pass UTF-8 strings on and throw the error text they get back.
 */
#include "test_veritabani.h"

#include "vtb.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <odbcinst.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#ifndef ORVENDA_TEST_DRIVER_PATH
#error "ORVENDA_TEST_DRIVER_PATH must name the driver under test"
#endif

namespace TestVeritabanı {

namespace {

std::string Yerel(const QString& m) {
    return m.toStdString();
}

void DosyaYaz(const QString& yol, const QByteArray& içerik) {
    QFile f(yol);
    // A short write counts as a failure too, and Truncate drops whatever an earlier setup left in
    // the file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(içerik) != içerik.size())
        throw std::runtime_error("Test dosyası yazılamadı: " + Yerel(yol));
}

} // namespace

QString SürücüAdı() {
    return QStringLiteral(ORVENDA_DRIVER_NAME);
}

void OdbcOrtamınıKur(const QString& klasör) {
    const QString k = QDir(klasör).absolutePath();
    if (!QDir().mkpath(k))
        throw std::runtime_error("Test klasörü oluşturulamadı: " + Yerel(k));
    // The driver's section as the build tree's registration has it (driver/odbcinst.ini.in).
    QFile bölüm(QStringLiteral(ORVENDA_TEST_ODBCINST));
    if (!bölüm.open(QIODevice::ReadOnly))
        throw std::runtime_error("Sürücü kaydı okunamadı: " ORVENDA_TEST_ODBCINST);
    DosyaYaz(k + QStringLiteral("/odbcinst.ini"),
             QByteArrayLiteral("[ODBC]\nTrace = No\n\n") + bölüm.readAll());
    DosyaYaz(k + QStringLiteral("/odbc.ini"), QByteArray());
    // The environment takes bytes, so the paths are put in the encoding of the file system.
    const QByteArray sistem = QFile::encodeName(k);
    const QByteArray kullanıcı = QFile::encodeName(k + QStringLiteral("/odbc.ini"));
    ::setenv("ODBCSYSINI", sistem.constData(), 1);
    ::setenv("ODBCINI", kullanıcı.constData(), 1);
    ::unsetenv("ODBCINSTINI");
}

void Oluştur(const QString& yol, const QString& parola, bool demo) {
    std::string hata;
    if (!VeritabanıOluştur(Yerel(yol), Yerel(parola), demo, &hata))
        throw std::runtime_error(hata);
}

void DoğrudanÇalıştır(const QString& yol, const QString& parola, const QString& sql) {
    std::string hata;
    if (!DoğrudanSqlÇalıştır(Yerel(yol), Yerel(parola), Yerel(sql), &hata))
        throw std::runtime_error(hata);
}

QString DoğrudanDeğer(const QString& yol, const QString& parola, const QString& sql) {
    std::string değer, hata;
    if (!DoğrudanSqlDeğeri(Yerel(yol), Yerel(parola), Yerel(sql), &değer, &hata))
        throw std::runtime_error(hata);
    return QString::fromStdString(değer);
}

void VeriKaynağınıKaydet(const QString& ad) {
    // The installer reads NUL-terminated pairs until an empty one, so DSN=Orvenda needs two NULs
    // after it: one ends the pair, the other ends the list.
    QByteArray öznitelikler = "DSN=" + ad.toUtf8();
    öznitelikler.append('\0');
    öznitelikler.append('\0');
    if (!SQLConfigDataSource(nullptr, ODBC_ADD_DSN, ORVENDA_DRIVER_NAME, öznitelikler.constData()))
        throw std::runtime_error("Veri kaynağı kaydedilemedi: " + Yerel(ad));
}

QString BağlantıDizesi(const QString& yol, const QString& parola) {
    return QStringLiteral("DSN=Orvenda;DBQ=") + yol + QStringLiteral(";UID=Admin;PWD=") + parola;
}

} // namespace TestVeritabanı
