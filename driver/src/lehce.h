// The SQL dialect the program speaks (Access-style text with quoted regional numbers and
// #m/d/yyyy# dates), translated into SQLite SQL whose values are all bound parameters.
// No value of a statement ever becomes part of the SQLite text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

enum class SütunTürü { Metin, Sayı, Tamsayı, Tarih };

struct KatalogSütunu {
    std::string ad; // as declared
    SütunTürü tür;
    uint32_t uzunluk{}; // a text column's declared length in characters (VARCHAR(10)); 0: none
};

struct KatalogTablosu {
    std::string ad;
    std::vector<KatalogSütunu> sütunlar;
    const KatalogSütunu* SütunBul(std::string_view ad) const; // ASCII case-insensitive
};

// The tables of one database and their column types, read once per connection.
class Katalog {
public:
    static Katalog Oku(sqlite3* db); // throws OdbcHatası
    const KatalogTablosu* TabloBul(std::string_view ad) const;
    const std::vector<KatalogTablosu>& Tablolar() const { return tablolar_; }
    void TabloEkle(KatalogTablosu t) { tablolar_.push_back(std::move(t)); }

private:
    std::vector<KatalogTablosu> tablolar_;
};

// How deep conditions may nest (brackets and NOTs together), how many comparisons a statement
// may hold and how many values it may carry: beyond them a statement is refused with 42000
// before SQLite sees it.
inline constexpr int kEnFazlaDerinlik = 50;
inline constexpr size_t kEnFazlaKarşılaştırma = 400;
inline constexpr size_t kEnFazlaDeğer = 999;
// The longest text a column can hold, in bytes (SQLite's length limit), so also the most
// characters a length may declare.
inline constexpr uint32_t kEnUzunMetin = 1000000000;
// The size a text column declared without a length reports (SQLDescribeCol, SQLColumns,
// SQLDescribeParam). It holds up to kEnUzunMetin, but clients size their buffers by this
// figure, some for every row of a parameter array at once (pyodbc's fast executemany), so it
// is the long-text size drivers customarily report; SQLGetTypeInfo's long type (MEMO) tells
// the full limit.
inline constexpr uint32_t kUzunlukBildirilmemişMetin = 65535;

// What a ? marker of the application stands for: the column its value goes into or is
// compared with (none: a value compared with another value).
struct ParametreYeri {
    bool sütunVar = false;
    SütunTürü tür = SütunTürü::Metin;
    std::string sütun; // the column's name, for messages
    uint32_t uzunluk{}; // the column's declared length (KatalogSütunu)
};

// One value to bind, in order: ?1, ?2, ... A Parametre is the application's value number
// `parametre` (0-based), converted when the statement runs.
struct Bağ {
    enum class Tür { Boş, Metin, Gerçel, Parametre };
    Tür tür = Tür::Boş;
    std::string metin;
    double gerçel = 0;
    size_t parametre = 0;
};

// What a result column is, for SQLDescribeCol and SQLColAttribute.
struct SonuçSütunu {
    std::string ad; // label: the alias, else the column's name
    SütunTürü tür;
    std::string tablo;   // base table ("" for an expression)
    std::string tabanAd; // base column ("" for an expression)
    bool boşOlabilir;    // may be NULL
    uint32_t uzunluk{};  // a text column's declared length (KatalogSütunu)
};

enum class DeyimTürü { Seç, Ekle, Güncelle, Sil };

struct Çeviri {
    DeyimTürü tür = DeyimTürü::Seç;
    std::string sql;
    std::vector<Bağ> bağlar;
    std::vector<SonuçSütunu> sütunlar; // SELECT only
    std::vector<ParametreYeri> parametreler; // the ? markers, in order
};

// Translates one statement. Throws OdbcHatası: 42000 syntax (also a second statement in the
// same text, text that is not UTF-8 or holds a NUL, nesting past kEnFazlaDerinlik), 42S02
// missing table, 42S22 missing column, 21S01 value count, 22018 a value that does not fit its
// column (the message names the column), 22007 an invalid date, 22003 a number out of range.
Çeviri Çevir(std::string_view metin, const Katalog& katalog);
