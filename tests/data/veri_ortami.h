// What the data tests share: a temporary folder registered with the driver manager, a fresh
// encrypted database in it and the program's one connection to it.
#pragma once

#include "degisken_modulu.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "test_veritabani.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace VeriOrtamı {

inline const QString Parola = QStringLiteral("Dolunaylar");

// Ending the program throws ProgramSonlandı, so that a test can see that it would have ended.
inline void SonlandırmayıYakala() {
    Ortam::SonlandırıcıAyarla([](int kod) { throw Ortam::ProgramSonlandı{kod}; });
}

// `klasör` becomes the program folder: the database is <klasör>/Orvenda.vtb and the password
// comes from <klasör>/kurulum.ini (none: the default).
inline void ProgramKlasörünüAyarla(const QString& klasör) {
    const QString k = QDir(klasör).absolutePath() + u'/';
    Ortam::ProgramınKlasörünüAyarla(k);
    DeğişkenModülü::ProgramKlasörü = k;
}

inline QString Veritabanı() {
    return DeğişkenModülü::ProgramKlasörü + "Orvenda.vtb";
}

// A new database in `klasör` and the connection to it, as start-up leaves it.
inline bool YeniVeritabanınaBağlan(const QString& klasör) {
    QDir().mkpath(klasör);
    ProgramKlasörünüAyarla(klasör);
    TestVeritabanı::Oluştur(Veritabanı(), Parola);
    DeğişkenModülü::SürücüAdı = TestVeritabanı::SürücüAdı();
    return VeritabanınaBağlan();
}

// Plain SQLite SQL on the program's database, behind the driver's back.
inline void Doğrudan(const QString& sql) {
    TestVeritabanı::DoğrudanÇalıştır(Veritabanı(), Parola, sql);
}
inline QString DoğrudanDeğer(const QString& sql) {
    return TestVeritabanı::DoğrudanDeğer(Veritabanı(), Parola, sql);
}

// A SQLite text literal.
inline QString SqliteMetni(QString metin) {
    return u'\'' + metin.replace(u'\'', QStringLiteral("''")) + u'\'';
}

} // namespace VeriOrtamı
