#include "sunucu_aktarimi.h"

#include "kurulum_dosyasi.h"
#include "sifreli_dosya.h"
#include "vtb.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <libpq-fe.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

enum class Tür {
    Ad,    // a name: text in the Turkish order
    Metin, // other text (the quantity with its unit)
    Sayı,  // a double
    Tarih, // a day, 'yyyy-mm-dd'
};

struct Sütun {
    const char* ad;
    Tür tür;
};

struct Tablo {
    const char* ad;
    std::vector<Sütun> sütunlar;
};

const std::vector<Tablo>& Tablolar() {
    static const std::vector<Tablo> tablolar = {
        {"MalzemeTablosu", {{"MalzemeAdi", Tür::Ad}, {"MalzemeFiyati", Tür::Sayı}}},
        {"UrunTablosu",
         {{"UrunGrubu", Tür::Ad},
          {"UrunAdi", Tür::Ad},
          {"IscilikYuzdesi", Tür::Sayı},
          {"KarYuzdesi", Tür::Sayı},
          {"DigerMaliyetYuzdesi", Tür::Sayı},
          {"VadeFarkiYuzdesi", Tür::Sayı}}},
        {"UrunMalzemeTablosu",
         {{"KullanimTarihi", Tür::Tarih},
          {"UrunGrubu", Tür::Ad},
          {"UrunAdi", Tür::Ad},
          {"KullanilanMalzemeAdi", Tür::Ad},
          {"KullanilanMalzemeMiktari", Tür::Metin},
          {"KullanilanMalzemeFiyati", Tür::Sayı}}},
    };
    return tablolar;
}

// The file's indexes, under the same names; on the server every name column already sorts in
// the Turkish order, so the binary and the Turkish index of the file become plain ones.
const char* const kSunucuDizinleri = R"sql(
CREATE INDEX MalzemeTablosu_Ad ON MalzemeTablosu (MalzemeAdi);
CREATE INDEX MalzemeTablosu_Sira ON MalzemeTablosu (MalzemeAdi, MalzemeFiyati);
CREATE INDEX UrunTablosu_Kimlik ON UrunTablosu (UrunGrubu, UrunAdi);
CREATE INDEX UrunTablosu_Agac ON UrunTablosu (UrunGrubu, UrunAdi);
CREATE INDEX UrunMalzemeTablosu_Urun
    ON UrunMalzemeTablosu (UrunGrubu, UrunAdi, KullanilanMalzemeAdi);
CREATE INDEX UrunMalzemeTablosu_Malzeme ON UrunMalzemeTablosu (KullanilanMalzemeAdi);
CREATE INDEX UrunMalzemeTablosu_Tarih ON UrunMalzemeTablosu (KullanimTarihi, UrunAdi);
)sql";

// The ICU Turkish collation of the name columns (the file's TURKCE order: the Turkish
// alphabet, letter case deciding only between otherwise equal texts, bytes breaking ties).
const char* const kSunucuSıralaması =
    "CREATE COLLATION IF NOT EXISTS turkce (provider = icu, locale = 'tr-TR')";

using Değer = std::optional<std::string>;
using Satır = std::vector<Değer>;

std::string SayıMetni(double d) {
    char yer[64];
    const auto [son, hata] = std::to_chars(yer, yer + sizeof yer, d);
    return hata == std::errc() ? std::string(yer, son) : std::string();
}

bool SayıOku(const std::string& metin, double* d) {
    const char* baş = metin.data();
    const char* son = baş + metin.size();
    if (baş != son && *baş == '+')
        ++baş;
    const auto [kalan, hata] = std::from_chars(baş, son, *d);
    return hata == std::errc() && kalan == son;
}

// 'yyyy-mm-dd' naming a real day.
bool GeçerliGün(const std::string& t) {
    if (t.size() != 10 || t[4] != '-' || t[7] != '-')
        return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (t[static_cast<size_t>(i)] < '0' || t[static_cast<size_t>(i)] > '9')
            return false;
    const int yıl = std::atoi(t.substr(0, 4).c_str()), ay = std::atoi(t.substr(5, 2).c_str()),
              gün = std::atoi(t.substr(8, 2).c_str());
    static const int kAyGünleri[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (yıl < 1 || ay < 1 || ay > 12 || gün < 1)
        return false;
    const bool artık = (yıl % 4 == 0 && yıl % 100 != 0) || yıl % 400 == 0;
    return gün <= kAyGünleri[ay - 1] + (ay == 2 && artık ? 1 : 0);
}

std::string Konum(const Tablo& t, size_t satır, const Sütun& s) {
    return "\"" + std::string(t.ad) + "\" tablosunun " + std::to_string(satır + 1) +
           ". satırındaki " + s.ad + " değeri";
}

// --- The file -------------------------------------------------------------------------------

// Every row of `t` in the file, each value in its one text form; a value the server could not
// hold as its column's type is refused.
bool DosyaSatırları(sqlite3* db, const Tablo& t, std::vector<Satır>* satırlar, std::string* hata) {
    std::string sql = "SELECT ";
    for (size_t i = 0; i < t.sütunlar.size(); ++i)
        sql += std::string(i ? ", " : "") + t.sütunlar[i].ad;
    sql += std::string(" FROM ") + t.ad;
    sqlite3_stmt* deyim = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &deyim, nullptr) != SQLITE_OK) {
        *hata = "\"" + std::string(t.ad) +
                "\" tablosu okunamadı: " + SqliteNedeni(sqlite3_extended_errcode(db));
        return false;
    }
    int kod;
    while ((kod = sqlite3_step(deyim)) == SQLITE_ROW) {
        Satır satır;
        for (size_t i = 0; i < t.sütunlar.size(); ++i) {
            const int s = static_cast<int>(i);
            const int tür = sqlite3_column_type(deyim, s);
            const Sütun& sütun = t.sütunlar[i];
            if (tür == SQLITE_NULL) {
                satır.emplace_back();
                continue;
            }
            if (sütun.tür == Tür::Sayı) {
                if (tür != SQLITE_FLOAT && tür != SQLITE_INTEGER) {
                    *hata = Konum(t, satırlar->size(), sütun) + " sayı değil.";
                    sqlite3_finalize(deyim);
                    return false;
                }
                satır.emplace_back(SayıMetni(sqlite3_column_double(deyim, s)));
                continue;
            }
            if (tür != SQLITE_TEXT) {
                *hata = Konum(t, satırlar->size(), sütun) + " metin değil.";
                sqlite3_finalize(deyim);
                return false;
            }
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(deyim, s));
            std::string metin(p, static_cast<size_t>(sqlite3_column_bytes(deyim, s)));
            if (metin.find('\0') != std::string::npos) {
                *hata = Konum(t, satırlar->size(), sütun) + " sıfır baytı içeriyor.";
                sqlite3_finalize(deyim);
                return false;
            }
            if (sütun.tür == Tür::Tarih && !GeçerliGün(metin)) {
                *hata = Konum(t, satırlar->size(), sütun) + " (\"" + metin +
                        "\") yyyy-aa-gg biçiminde bir gün değil.";
                sqlite3_finalize(deyim);
                return false;
            }
            satır.emplace_back(std::move(metin));
        }
        satırlar->push_back(std::move(satır));
    }
    sqlite3_finalize(deyim);
    if (kod != SQLITE_DONE) {
        *hata = "\"" + std::string(t.ad) + "\" tablosu okunamadı: " + SqliteNedeni(kod);
        return false;
    }
    return true;
}

bool DosyayaYaz(sqlite3* db, const Tablo& t, const std::vector<Satır>& satırlar,
                std::string* hata) {
    std::string sql = std::string("INSERT INTO ") + t.ad + " (";
    std::string yerler;
    for (size_t i = 0; i < t.sütunlar.size(); ++i) {
        sql += std::string(i ? ", " : "") + t.sütunlar[i].ad;
        yerler += i ? ", ?" : "?";
    }
    sql += ") VALUES (" + yerler + ")";
    sqlite3_stmt* deyim = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &deyim, nullptr) != SQLITE_OK) {
        *hata = SqliteNedeni(sqlite3_extended_errcode(db));
        return false;
    }
    for (const Satır& satır : satırlar) {
        sqlite3_reset(deyim);
        for (size_t i = 0; i < t.sütunlar.size(); ++i) {
            const int s = static_cast<int>(i) + 1;
            double d = 0;
            if (!satır[i])
                sqlite3_bind_null(deyim, s);
            else if (t.sütunlar[i].tür == Tür::Sayı && SayıOku(*satır[i], &d))
                sqlite3_bind_double(deyim, s, d);
            else
                sqlite3_bind_text(deyim, s, satır[i]->data(), static_cast<int>(satır[i]->size()),
                                  SQLITE_TRANSIENT);
        }
        const int kod = sqlite3_step(deyim);
        if (kod != SQLITE_DONE) {
            *hata = SqliteNedeni(kod);
            sqlite3_finalize(deyim);
            return false;
        }
    }
    sqlite3_finalize(deyim);
    return true;
}

bool SqliteÇalıştır(sqlite3* db, const char* sql, std::string* hata) {
    const int kod = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (kod != SQLITE_OK)
        *hata = SqliteNedeni(kod);
    return kod == SQLITE_OK;
}

// --- The server -----------------------------------------------------------------------------

struct SonuçSilici {
    void operator()(PGresult* s) const { PQclear(s); }
};
using Sonuç = std::unique_ptr<PGresult, SonuçSilici>;

struct BağlantıSilici {
    void operator()(PGconn* b) const { PQfinish(b); }
};
using Bağlantı = std::unique_ptr<PGconn, BağlantıSilici>;

// libpq's words on one line (its messages may hold several, indented with tabs).
std::string İlkSatır(const char* metin) {
    std::string s;
    for (const char* p = metin ? metin : ""; *p; ++p) {
        const bool boşluk = *p == '\n' || *p == '\t' || *p == ' ';
        if (!boşluk || (!s.empty() && s.back() != ' '))
            s += boşluk ? ' ' : *p;
    }
    while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    return s;
}

std::string SunucuAdı(const SunucuAyarları& a) {
    std::string ad = "\"" + a.adres + "\"";
    if (!a.port.empty())
        ad += " (port " + a.port + ")";
    return ad;
}

Bağlantı Bağlan(const SunucuAyarları& a, std::string* hata) {
    // The password only in the keyword array: PQconnectdbParams with expand_dbname 0 never
    // reads a value as a connection string.
    std::vector<const char*> anahtarlar, değerler;
    auto ekle = [&](const char* anahtar, const std::string& değer) {
        if (!değer.empty()) {
            anahtarlar.push_back(anahtar);
            değerler.push_back(değer.c_str());
        }
    };
    const std::string parola(a.parola.Görünüm());
    const std::string sslKipi = a.sslKipi.empty() ? std::string("prefer") : a.sslKipi;
    ekle("host", a.adres);
    ekle("port", a.port);
    ekle("dbname", a.veritabanı);
    ekle("user", a.kullanıcı);
    ekle("password", parola);
    ekle("sslmode", sslKipi);
    static const std::string kİstemci = "orvenda-vtb", kKodlama = "UTF8", kSüre = "15";
    ekle("application_name", kİstemci);
    ekle("client_encoding", kKodlama);
    ekle("connect_timeout", kSüre);
    anahtarlar.push_back(nullptr);
    değerler.push_back(nullptr);
    Bağlantı b(PQconnectdbParams(anahtarlar.data(), değerler.data(), 0));
    {
        volatile char* p = const_cast<char*>(parola.data());
        for (size_t i = 0; i < parola.size(); ++i)
            p[i] = 0;
    }
    if (!b) {
        *hata = "Sunucuya bağlanmak için bellek yetersiz.";
        return nullptr;
    }
    if (PQstatus(b.get()) != CONNECTION_OK) {
        const std::string ayrıntı = İlkSatır(PQerrorMessage(b.get()));
        if (PQconnectionNeedsPassword(b.get()) && a.parola.Boş())
            *hata = "Sunucu " + SunucuAdı(a) + " \"" + a.kullanıcı +
                    "\" kullanıcısı için parola istiyor; kurulum.ini dosyasının [Sunucu] "
                    "bölümünde Parola yok.";
        else if (PQconnectionUsedPassword(b.get()) &&
                 (ayrıntı.find("password authentication failed") != std::string::npos ||
                  ayrıntı.find("SCRAM") != std::string::npos))
            *hata = "Sunucu " + SunucuAdı(a) + " \"" + a.kullanıcı +
                    "\" kullanıcısının parolasını kabul etmedi; kurulum.ini dosyasının [Sunucu] "
                    "bölümündeki Kullanici ve Parola değerlerini denetleyin.";
        else
            *hata = "Sunucuya bağlanılamadı: " + SunucuAdı(a) + ", veritabanı \"" + a.veritabanı +
                    "\". Sunucunun çalıştığını ve kurulum.ini dosyasının "
                    "[Sunucu] bölümünü denetleyin. (" +
                    ayrıntı + ")";
        return nullptr;
    }
    return b;
}

bool Komut(PGconn* b, const std::string& sql, std::string* hata) {
    Sonuç s(PQexec(b, sql.c_str()));
    const ExecStatusType durum = PQresultStatus(s.get());
    if (durum == PGRES_COMMAND_OK || durum == PGRES_TUPLES_OK)
        return true;
    *hata = "Sunucu komutu reddetti: " + İlkSatır(PQresultErrorMessage(s.get()));
    return false;
}

Sonuç Sorgu(PGconn* b, const std::string& sql, std::string* hata) {
    Sonuç s(PQexec(b, sql.c_str()));
    if (PQresultStatus(s.get()) != PGRES_TUPLES_OK) {
        *hata = "Sunucu sorguyu reddetti: " + İlkSatır(PQresultErrorMessage(s.get()));
        return nullptr;
    }
    return s;
}

// Every row of `t` on the server, in the same text forms as DosyaSatırları gives.
bool SunucuSatırları(PGconn* b, const Tablo& t, std::vector<Satır>* satırlar, std::string* hata) {
    std::string sql = "SELECT ";
    for (size_t i = 0; i < t.sütunlar.size(); ++i) {
        const Sütun& s = t.sütunlar[i];
        sql += std::string(i ? ", " : "") + s.ad +
               (s.tür == Tür::Sayı    ? "::float8"
                : s.tür == Tür::Tarih ? "::date"
                                      : "::text");
    }
    sql += std::string(" FROM ") + t.ad;
    Sonuç s = Sorgu(b, sql, hata);
    if (!s)
        return false;
    const int n = PQntuples(s.get());
    for (int r = 0; r < n; ++r) {
        Satır satır;
        for (size_t i = 0; i < t.sütunlar.size(); ++i) {
            const int c = static_cast<int>(i);
            if (PQgetisnull(s.get(), r, c)) {
                satır.emplace_back();
                continue;
            }
            std::string metin(PQgetvalue(s.get(), r, c),
                              static_cast<size_t>(PQgetlength(s.get(), r, c)));
            const Sütun& sütun = t.sütunlar[i];
            if (sütun.tür == Tür::Sayı) {
                double d = 0;
                if (!SayıOku(metin, &d)) {
                    *hata =
                        Konum(t, static_cast<size_t>(r), sütun) + " (\"" + metin + "\") okunamadı.";
                    return false;
                }
                metin = SayıMetni(d);
            } else if (sütun.tür == Tür::Tarih && !GeçerliGün(metin)) {
                *hata = Konum(t, static_cast<size_t>(r), sütun) + " (\"" + metin +
                        "\") dosyanın tutabileceği bir gün değil.";
                return false;
            }
            satır.emplace_back(std::move(metin));
        }
        satırlar->push_back(std::move(satır));
    }
    return true;
}

bool SunucuyaYaz(PGconn* b, const Tablo& t, const std::vector<Satır>& satırlar, std::string* hata) {
    std::string sql = std::string("INSERT INTO ") + t.ad + " (";
    std::string yerler;
    for (size_t i = 0; i < t.sütunlar.size(); ++i) {
        sql += std::string(i ? ", " : "") + t.sütunlar[i].ad;
        yerler += (i ? ", $" : "$") + std::to_string(i + 1);
    }
    sql += ") VALUES (" + yerler + ")";
    const std::string ad = std::string("orvenda_ekle_") + t.ad;
    {
        Sonuç s(PQprepare(b, ad.c_str(), sql.c_str(), 0, nullptr));
        if (PQresultStatus(s.get()) != PGRES_COMMAND_OK) {
            *hata = "Sunucu komutu reddetti: " + İlkSatır(PQresultErrorMessage(s.get()));
            return false;
        }
    }
    std::vector<const char*> değerler(t.sütunlar.size());
    for (size_t r = 0; r < satırlar.size(); ++r) {
        for (size_t i = 0; i < t.sütunlar.size(); ++i)
            değerler[i] = satırlar[r][i] ? satırlar[r][i]->c_str() : nullptr;
        Sonuç s(PQexecPrepared(b, ad.c_str(), static_cast<int>(değerler.size()), değerler.data(),
                               nullptr, nullptr, 0));
        if (PQresultStatus(s.get()) != PGRES_COMMAND_OK) {
            *hata = "\"" + std::string(t.ad) + "\" tablosunun " + std::to_string(r + 1) +
                    ". satırı sunucuya yazılamadı: " + İlkSatır(PQresultErrorMessage(s.get()));
            return false;
        }
    }
    return true;
}

std::string SunucuŞeması() {
    std::string sql;
    for (const Tablo& t : Tablolar()) {
        sql += std::string("CREATE TABLE ") + t.ad + " (";
        for (size_t i = 0; i < t.sütunlar.size(); ++i) {
            const Sütun& s = t.sütunlar[i];
            sql += std::string(i ? ", " : "") + s.ad + " ";
            switch (s.tür) {
            case Tür::Ad:
                sql += "text COLLATE turkce";
                break;
            case Tür::Metin:
                sql += "text";
                break;
            case Tür::Sayı:
                sql += "double precision";
                break;
            case Tür::Tarih:
                sql += "date";
                break;
            }
        }
        sql += ");\n";
    }
    return sql;
}

// Both sides hold the same rows, each value alike (the order of rows aside).
bool AynıSatırlar(const Tablo& t, std::vector<Satır> yazılan, std::vector<Satır> okunan,
                  std::string* hata) {
    if (yazılan.size() != okunan.size()) {
        *hata = "Denetim: \"" + std::string(t.ad) + "\" tablosuna " +
                std::to_string(yazılan.size()) + " satır yazıldı, " +
                std::to_string(okunan.size()) + " satır okundu.";
        return false;
    }
    std::sort(yazılan.begin(), yazılan.end());
    std::sort(okunan.begin(), okunan.end());
    for (size_t r = 0; r < yazılan.size(); ++r)
        if (yazılan[r] != okunan[r]) {
            *hata = "Denetim: \"" + std::string(t.ad) +
                    "\" tablosunda yazılan ve geri okunan satırlar farklı.";
            return false;
        }
    return true;
}

std::string Özet(const std::vector<std::vector<Satır>>& veriler, const char* yön) {
    std::string s;
    for (size_t i = 0; i < Tablolar().size(); ++i)
        s += std::string(i ? ", " : "") + Tablolar()[i].ad + " " +
             std::to_string(veriler[i].size()) + " satır";
    return s + " " + yön + " ve satır satır denetlendi.";
}

bool Dosyayaİndir(const std::string& geçici, std::string_view parola,
                  const std::vector<std::vector<Satır>>& veriler, std::string* hata) {
    if (!VeritabanıOluştur(geçici, parola, false, hata))
        return false;
    AçmaSonucu açma;
    sqlite3* db = OrvendaDosyasınıAç(geçici, parola, &açma);
    if (!db) {
        *hata = AçmaHatasıMetni(geçici, açma);
        return false;
    }
    bool tamam = SqliteÇalıştır(db, "BEGIN IMMEDIATE", hata);
    for (size_t i = 0; tamam && i < Tablolar().size(); ++i)
        tamam = DosyayaYaz(db, Tablolar()[i], veriler[i], hata);
    for (size_t i = 0; tamam && i < Tablolar().size(); ++i) {
        std::vector<Satır> okunan;
        tamam = DosyaSatırları(db, Tablolar()[i], &okunan, hata) &&
                AynıSatırlar(Tablolar()[i], veriler[i], std::move(okunan), hata);
    }
    tamam = tamam && SqliteÇalıştır(db, "COMMIT", hata);
    OrvendaDosyasınıKapat(db, geçici);
    return tamam;
}

bool Var(const std::string& yol) {
    struct stat bilgi {};
    return ::lstat(yol.c_str(), &bilgi) == 0;
}

} // namespace

bool SunucuAyarlarınıOku(const std::string& kurulumDosyası, SunucuAyarları* ayarlar,
                         std::string* hata) {
    if (::access(kurulumDosyası.c_str(), R_OK) != 0) {
        *hata = "\"" + kurulumDosyası + "\" kurulum dosyası okunamadı.";
        return false;
    }
    auto oku = [&](const char* anahtar, std::string* değer) {
        GizliMetin m;
        if (!KurulumAyarınıOku(kurulumDosyası, "Sunucu", anahtar, &m))
            return false;
        değer->assign(m.Veri(), m.Uzunluk());
        return !değer->empty();
    };
    for (auto [anahtar, değer] :
         {std::pair{"Adres", &ayarlar->adres}, std::pair{"Veritabani", &ayarlar->veritabanı},
          std::pair{"Kullanici", &ayarlar->kullanıcı}})
        if (!oku(anahtar, değer)) {
            *hata = "Kurulum dosyasının [Sunucu] bölümünde " + std::string(anahtar) +
                    " değeri yok; sunucu bilinmiyor.";
            return false;
        }
    oku("Port", &ayarlar->port);
    oku("SslKipi", &ayarlar->sslKipi);
    KurulumAyarınıOku(kurulumDosyası, "Sunucu", "Parola", &ayarlar->parola);
    return true;
}

bool SunucuyaAktar(const std::string& dosya, std::string_view parola, const SunucuAyarları& sunucu,
                   bool değiştir, std::string* hata, std::string* özet) {
    // The file first: nothing reaches the server unless every value can go.
    std::vector<std::vector<Satır>> veriler(Tablolar().size());
    {
        AçmaSonucu açma;
        sqlite3* db = OrvendaDosyasınıAç(dosya, parola, &açma);
        if (!db) {
            *hata = AçmaHatasıMetni(dosya, açma);
            return false;
        }
        bool tamam = SqliteÇalıştır(db, "BEGIN", hata);
        for (size_t i = 0; tamam && i < Tablolar().size(); ++i)
            tamam = DosyaSatırları(db, Tablolar()[i], &veriler[i], hata);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        OrvendaDosyasınıKapat(db, dosya);
        if (!tamam) {
            *hata += " Sunucuya hiçbir satır aktarılmadı.";
            return false;
        }
    }

    Bağlantı b = Bağlan(sunucu, hata);
    if (!b)
        return false;
    PGconn* c = b.get();
    if (!Komut(c, "SET DateStyle = ISO, YMD; SET extra_float_digits = 3; BEGIN", hata))
        return false;
    bool tamam = true;
    std::string dolu;
    for (const Tablo& t : Tablolar()) {
        Sonuç s = Sorgu(c, std::string("SELECT to_regclass('") + t.ad + "') IS NOT NULL", hata);
        tamam = s != nullptr;
        if (!tamam)
            break;
        if (std::strcmp(PQgetvalue(s.get(), 0, 0), "t") != 0)
            continue;
        Sonuç sayı;
        tamam = Komut(c, std::string("LOCK TABLE ") + t.ad + " IN ACCESS EXCLUSIVE MODE", hata) &&
                (sayı = Sorgu(c, std::string("SELECT count(*) FROM ") + t.ad, hata)) != nullptr;
        if (!tamam)
            break;
        const std::string n = PQgetvalue(sayı.get(), 0, 0);
        if (n != "0")
            dolu += std::string(dolu.empty() ? "" : ", ") + t.ad + " " + n + " satır";
    }
    if (tamam && !dolu.empty() && !değiştir) {
        *hata = "Sunucudaki \"" + sunucu.veritabanı + "\" veritabanı boş değil (" + dolu +
                "); hiçbir şey değiştirilmedi. Oradaki satırların yerine bu dosyanınkileri "
                "koymak için --replace seçeneğini verin.";
        tamam = false;
    }
    if (tamam) {
        std::string yeniden = std::string(kSunucuSıralaması) + ";\n";
        for (const Tablo& t : Tablolar())
            yeniden += std::string("DROP TABLE IF EXISTS ") + t.ad + ";\n";
        tamam = Komut(c, yeniden + SunucuŞeması(), hata);
    }
    for (size_t i = 0; tamam && i < Tablolar().size(); ++i)
        tamam = SunucuyaYaz(c, Tablolar()[i], veriler[i], hata);
    tamam = tamam && Komut(c, kSunucuDizinleri, hata);
    for (size_t i = 0; tamam && i < Tablolar().size(); ++i) {
        std::vector<Satır> okunan;
        tamam = SunucuSatırları(c, Tablolar()[i], &okunan, hata) &&
                AynıSatırlar(Tablolar()[i], veriler[i], std::move(okunan), hata);
    }
    if (!tamam) {
        PQclear(PQexec(c, "ROLLBACK"));
        return false;
    }
    if (!Komut(c, "COMMIT", hata)) {
        *hata += " Sunucuda hiçbir şey değiştirilmedi.";
        return false;
    }
    if (özet)
        *özet = Özet(veriler, "sunucuya aktarıldı");
    return true;
}

bool SunucudanAktar(const SunucuAyarları& sunucu, const std::string& dosya, std::string_view parola,
                    bool değiştir, std::string* hata, std::string* özet) {
    if (parola.empty()) {
        *hata = "Veritabanı parolası boş olamaz.";
        return false;
    }
    if (Var(dosya) && !değiştir) {
        *hata = "\"" + dosya +
                "\" dosyası zaten var; üzerine yazılmadı (yerine koymak için "
                "--replace seçeneğini verin).";
        return false;
    }
    for (const char* ek : {"-journal", "-wal", "-shm"})
        if (Var(dosya + ek)) {
            *hata = "\"" + dosya + "\" dosyası kullanımda görünüyor (yanında \"" + dosya + ek +
                    "\" var); önce Orvenda'yı kapatın.";
            return false;
        }

    std::vector<std::vector<Satır>> veriler(Tablolar().size());
    {
        Bağlantı b = Bağlan(sunucu, hata);
        if (!b)
            return false;
        PGconn* c = b.get();
        if (!Komut(c,
                   "SET DateStyle = ISO, YMD; SET extra_float_digits = 3; "
                   "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY",
                   hata))
            return false;
        for (size_t i = 0; i < Tablolar().size(); ++i) {
            const Tablo& t = Tablolar()[i];
            Sonuç s = Sorgu(c, std::string("SELECT to_regclass('") + t.ad + "') IS NOT NULL", hata);
            if (!s)
                return false;
            if (std::strcmp(PQgetvalue(s.get(), 0, 0), "t") != 0) {
                *hata = "Sunucudaki \"" + sunucu.veritabanı + "\" veritabanında \"" + t.ad +
                        "\" tablosu yok; bu bir Orvenda veritabanı değil.";
                return false;
            }
            if (!SunucuSatırları(c, t, &veriler[i], hata))
                return false;
        }
        Komut(c, "COMMIT", hata);
    }

    // The new file under a temporary name beside the destination, then moved into place.
    const auto bölü = dosya.find_last_of('/');
    const std::string klasör = bölü == std::string::npos ? "." : dosya.substr(0, bölü);
    const std::string ad = bölü == std::string::npos ? dosya : dosya.substr(bölü + 1);
    std::string geçici = klasör + "/." + ad + ".sunucudan-XXXXXX";
    const int fd = ::mkstemp(geçici.data());
    if (fd < 0) {
        *hata = "\"" + klasör + "\" klasörüne yazılamadı: " + SistemNedeni(errno);
        return false;
    }
    ::close(fd);
    ::unlink(geçici.c_str());
    if (!Dosyayaİndir(geçici, parola, veriler, hata)) {
        GeçiciDosyayıSil(geçici);
        return false;
    }
    if (!değiştir || !Var(dosya)) {
        if (!GeçiciDosyayıYerineKoy(geçici, dosya, hata))
            return false;
    } else {
        const int g = ::open(geçici.c_str(), O_RDONLY | O_CLOEXEC);
        const bool yazıldı = g >= 0 && ::fsync(g) == 0;
        if (g >= 0)
            ::close(g);
        if (!yazıldı || ::rename(geçici.c_str(), dosya.c_str()) != 0) {
            *hata = "\"" + dosya + "\" dosyası yerine konamadı: " + SistemNedeni(errno);
            GeçiciDosyayıSil(geçici);
            return false;
        }
        const int k = ::open(klasör.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (k >= 0) {
            ::fsync(k);
            ::close(k);
        }
    }
    if (özet)
        *özet = Özet(veriler, "sunucudan dosyaya aktarıldı");
    return true;
}
