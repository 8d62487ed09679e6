// What the benchmarks share: a seeded database the program is connected to, the median of
// runs and of the ratios of alternated pairs, timing one run, and a statement fetched raw
// through the driver manager and our driver (the yardstick a window's load is compared with).
#pragma once

#include "degisken_modulu.h"
#include "odbc_modulu.h"
#include "ortam.h"
#include "test_veritabani.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include <sql.h>
#include <sqlext.h>

namespace Ölçüm {

inline const QString Parola = QStringLiteral("Dolunaylar");

// The program as start-up leaves it, in `klasör` (ending in '/'): unixODBC and the settings
// there, a new database Orvenda.vtb seeded with `tohum` (plain SQLite SQL), the program
// connected to it. Empty when all went well, otherwise what failed.
inline QString BağlıVeritabanıKur(const QString& klasör, const QString& tohum) {
    using namespace DeğişkenModülü;
    try {
        TestVeritabanı::OdbcOrtamınıKur(klasör);
        Ortam::AyarlarKonumunuAyarla(klasör + QStringLiteral("ayarlar"));
        Ortam::ProgramınKlasörünüAyarla(klasör);
        ProgramKlasörü = klasör;
        const QString veritabanı = klasör + QStringLiteral("Orvenda.vtb");
        TestVeritabanı::Oluştur(veritabanı, Parola);
        TestVeritabanı::DoğrudanÇalıştır(veritabanı, Parola, tohum);
        SürücüAdı = TestVeritabanı::SürücüAdı();
    } catch (const std::exception& hata) {
        return QString::fromUtf8(hata.what());
    }
    if (!VeritabanınaBağlan())
        return QStringLiteral("cannot connect");
    return {};
}

inline double Ortanca(std::vector<double> süreler) {
    std::sort(süreler.begin(), süreler.end());
    const std::size_t n = süreler.size();
    return n % 2 ? süreler[n / 2] : (süreler[n / 2 - 1] + süreler[n / 2]) / 2;
}

// The median of b[i] / a[i], a and b measured side by side in turns: a change in the load of
// the machine falls on both halves of a pair.
inline double OranOrtancası(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> oranlar;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] > 0)
            oranlar.push_back(b[i] / a[i]);
    return oranlar.empty() ? 0 : Ortanca(std::move(oranlar));
}

// One row of the speed table for bench/hiz_olcumu.sh: "TABLO <key> <figure> <target>".
inline void TabloSatırı(const char* anahtar, double değer, double hedef) {
    std::printf("TABLO %s %.2f %.2f\n", anahtar, değer, hedef);
}

// Milliseconds that `iş` took.
inline double Ölç(const std::function<void()>& iş) {
    QElapsedTimer saat;
    saat.start();
    iş();
    return static_cast<double>(saat.nsecsElapsed()) / 1e6;
}

struct HamSonuç {
    int satırlar = 0;
    long long baytlar = 0; // the lengths of the values read
};

// How a raw fetch reads the values: one SQLGetData per value, or through columns bound once
// when the statement has run (SQLBindCol into 1 024-byte buffers, as the program reads rows).
enum class HamOkuma { VeriAl, Bağlı };

// `sorgu` on `bağlantı` through the driver alone: every row fetched and its first `sütunlar`
// columns read as text. None when the statement cannot be allocated or run.
inline std::optional<HamSonuç> HamOku(SQLHDBC bağlantı, const QString& sorgu, SQLUSMALLINT sütunlar,
                                      HamOkuma okuma = HamOkuma::VeriAl) {
    const QByteArray metin = sorgu.toUtf8();
    SQLHSTMT deyim = SQL_NULL_HSTMT;
    if (SQLAllocHandle(SQL_HANDLE_STMT, bağlantı, &deyim) != SQL_SUCCESS)
        return std::nullopt;
    if (SQLExecDirect(deyim, reinterpret_cast<SQLCHAR*>(const_cast<char*>(metin.constData())),
                      SQLINTEGER(metin.size())) != SQL_SUCCESS) {
        SQLFreeHandle(SQL_HANDLE_STMT, deyim);
        return std::nullopt;
    }
    struct Sütun {
        char tampon[1024];
        SQLLEN uzunluk = 0;
    };
    std::vector<Sütun> bağlı(okuma == HamOkuma::Bağlı ? sütunlar : 1);
    if (okuma == HamOkuma::Bağlı) {
        for (SQLUSMALLINT sütun = 1; sütun <= sütunlar; ++sütun) {
            Sütun& b = bağlı[sütun - 1];
            if (!SQL_SUCCEEDED(
                    SQLBindCol(deyim, sütun, SQL_C_CHAR, b.tampon, sizeof b.tampon, &b.uzunluk))) {
                SQLFreeHandle(SQL_HANDLE_STMT, deyim);
                return std::nullopt;
            }
        }
    }
    HamSonuç sonuç;
    while (SQL_SUCCEEDED(SQLFetch(deyim))) {
        if (okuma == HamOkuma::Bağlı) {
            for (const Sütun& b : bağlı)
                sonuç.baytlar += b.uzunluk;
        } else {
            Sütun& b = bağlı.front();
            for (SQLUSMALLINT sütun = 1; sütun <= sütunlar; ++sütun) {
                SQLGetData(deyim, sütun, SQL_C_CHAR, b.tampon, 256, &b.uzunluk);
                sonuç.baytlar += b.uzunluk;
            }
        }
        ++sonuç.satırlar;
    }
    SQLFreeHandle(SQL_HANDLE_STMT, deyim);
    return sonuç;
}

} // namespace Ölçüm
