// Test fixture: a real encrypted Orvenda database in a temporary folder, reached through the
// real driver manager (libodbc) and our driver, and a few direct SQLCipher helpers for seeding
// and checking files behind the driver's back.
#pragma once

#include <QString>

namespace TestVeritabanı {

// Points unixODBC at `klasör` for this process: writes <klasör>/odbcinst.ini registering
// "Orvenda VTB Driver" (Driver= and Setup= the driver under test) and an empty
// <klasör>/odbc.ini, and sets ODBCSYSINI=<klasör> and ODBCINI=<klasör>/odbc.ini, so that data
// sources added through the installer land in the temporary folder, never in the real
// ~/.odbc.ini or /etc. Calling it again points everything at the new folder. Throws
// std::runtime_error when a file cannot be written.
void OdbcOrtamınıKur(const QString& klasör);

// The driver's name as registered (the name SQLConfigDataSource and DRIVER={...} use).
QString SürücüAdı();

// A new encrypted Orvenda database at `yol` (the three empty tables, or the demonstration
// catalogue with `demo`). Throws std::runtime_error on failure (the file already exists, the
// folder is not writable, ...).
void Oluştur(const QString& yol, const QString& parola = QStringLiteral("Dolunaylar"),
             bool demo = false);

// Runs plain SQLite SQL (several statements allowed, one transaction) directly on the
// encrypted file, for seeding many rows quickly. Throws std::runtime_error on failure.
void DoğrudanÇalıştır(const QString& yol, const QString& parola, const QString& sql);

// One value of a SQLite query on the file: the first column of the first row as text, empty
// for no row or NULL. Throws std::runtime_error on failure.
QString DoğrudanDeğer(const QString& yol, const QString& parola, const QString& sql);

// Registers the data source `ad` for the driver through the installer (SQLConfigDataSource,
// ODBC_ADD_DSN), as the program does at start. Throws std::runtime_error on failure.
void VeriKaynağınıKaydet(const QString& ad = QStringLiteral("Orvenda"));

// "DSN=Orvenda;DBQ=<yol>;UID=Admin;PWD=<parola>", the connection string the program uses.
QString BağlantıDizesi(const QString& yol, const QString& parola = QStringLiteral("Dolunaylar"));

} // namespace TestVeritabanı
