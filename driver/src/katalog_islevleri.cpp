// The catalogue calls: SQLTables, SQLColumns, SQLGetTypeInfo, SQLPrimaryKeys, SQLStatistics,
// SQLSpecialColumns, SQLForeignKeys and SQLProcedures, with the result-set shapes the ODBC
// reference defines, in their ANSI and wide forms. Each answer is built as a small SQLite
// query over bound values, so it is read like any other result (SQLFetch, SQLGetData,
// SQLDescribeCol...).
#include "ascii_karsilastirma.h"
#include "surucu.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <utility>

namespace {

// A result set of rows known in advance.
class SonuçKurucu {
public:
    // One value of a row. `tür` says which of the other two fields counts; the factories below set
    // the pair together, and a default cell is NULL.
    struct Hücre {
        enum class Tür { Boş, Sayı, Metin } tür = Tür::Boş;
        long long sayı = 0;
        std::string metin;
    };
    static Hücre Boş() { return {}; }
    static Hücre Sayı(long long v) { return {Hücre::Tür::Sayı, v, {}}; }
    static Hücre Metin(std::string m) { return {Hücre::Tür::Metin, 0, std::move(m)}; }

    // Columns must be declared in the order in which Satır receives its cells, and there must be
    // as many of them as cells: nothing here compares the two counts.
    void Sütun(const char* ad, SütunTürü tür) { ç_.sütunlar.push_back({ad, tür, "", "", true}); }

    // Adds one SELECT to the UNION ALL chain. SQLite refuses a compound whose SELECTs differ in
    // width, so each row needs a cell for each column, H::Boş() where there is no value.
    void Satır(const std::vector<Hücre>& hücreler) {
        std::string s = satırlar_.empty() ? "SELECT " : " UNION ALL SELECT ";
        for (size_t i = 0; i < hücreler.size(); ++i) {
            if (i)
                s += ", ";
            const Hücre& h = hücreler[i];
            switch (h.tür) {
            case Hücre::Tür::Boş:
                s += "NULL";
                break;
            // A number is written straight into the SQL, since its digits need no quoting.
            case Hücre::Tür::Sayı:
                s += std::to_string(h.sayı);
                break;
            // Text is bound, never pasted, so a quote in a table name cannot change the SQL.
            case Hücre::Tür::Metin: {
                Bağ b;
                b.tür = Bağ::Tür::Metin;
                b.metin = h.metin;
                ç_.bağlar.push_back(std::move(b));
                // The number is the size of the list after the push, and SQLite counts parameters
                // from 1. The list is shared by all rows: if the first row binds two texts as ?1
                // and ?2, the second row goes on with ?3.
                s += "?" + std::to_string(ç_.bağlar.size());
                break;
            }
            }
        }
        satırlar_ += s;
        ++satırSayısı_;
    }

    // Hands over the finished query. It moves the contents out, so a builder can be finished only
    // once. The SELECT gives its columns no names; names and types travel beside it in
    // `ç_.sütunlar`.
    Çeviri Bitir() {
        ç_.tür = DeyimTürü::Seç;
        // With no rows there is no SELECT to take the width from, so one is made from the declared
        // columns: three columns give "SELECT NULL, NULL, NULL WHERE 0", which has the right shape
        // and yields nothing.
        if (satırSayısı_ == 0) {
            std::string s = "SELECT ";
            for (size_t i = 0; i < ç_.sütunlar.size(); ++i)
                s += i ? ", NULL" : "NULL";
            ç_.sql = s + " WHERE 0";
        } else {
            ç_.sql = std::move(satırlar_);
        }
        return std::move(ç_);
    }

private:
    // The query being built: Sütun adds to its columns, Satır to its bound values, and Bitir sets
    // its SQL.
    Çeviri ç_;
    std::string satırlar_;
    size_t satırSayısı_ = 0;
};

// A search pattern of the catalogue calls: "%" any run, "_" any one character, "\" escapes;
// ASCII letters match either case (names in the database are case-insensitive).
bool DesenUyar(std::string_view desen, std::string_view ad) {
    // `d` and `a` walk the pattern and the name. `yıldızD` is the place of the last "%" seen (npos
    // for none) and `yıldızA` the place in the name where the text after that "%" is being tried.
    size_t d = 0, a = 0, yıldızD = std::string_view::npos, yıldızA = 0;
    while (a < ad.size()) {
        // A "%" first stands for an empty run. Only the last one needs to be remembered, because a
        // later "%" can take up whatever an earlier one would have had to absorb.
        if (d < desen.size() && desen[d] == '%') {
            yıldızD = d++;
            yıldızA = a;
            continue;
        }
        if (d < desen.size()) {
            char p = desen[d];
            bool kaçış = false;
            // A backslash escapes only when something follows it; as the last character of the
            // pattern it is compared as itself.
            if (p == '\\' && d + 1 < desen.size()) {
                p = desen[d + 1];
                kaçış = true;
            }
            // An escaped "_" skips the wildcard test and must match literally. An escaped pair
            // takes two places in the pattern but one in the name.
            if ((!kaçış && p == '_') || Ascii::Büyük(p) == Ascii::Büyük(ad[a])) {
                d += kaçış ? 2 : 1;
                ++a;
                continue;
            }
        }
        // A mismatch, or a pattern used up too early. Without a "%" there is nothing left to try;
        // with one, its run grows by a character and the rest of the pattern starts again. For
        // "a%c" and "abcc" the run is tried as "", "b" and then "bc", where the last "c" fits.
        if (yıldızD == std::string_view::npos)
            return false;
        d = yıldızD + 1;
        a = ++yıldızA;
    }
    // The name is used up, so what remains of the pattern may only be "%" signs, each standing for
    // an empty run. This is how "%" matches the empty name and "_" does not.
    while (d < desen.size() && desen[d] == '%')
        ++d;
    return d == desen.size();
}

// A catalog or schema argument: the database has neither, so only "" or a pattern that
// matches the empty name selects anything.
bool AdsızUyar(std::string_view desen) {
    // So "" and "%" pass, while "_" and "main" select nothing.
    return desen.empty() || DesenUyar(desen, "");
}

// The common end of the catalogue calls. The builder is spent afterwards. The connection is tested
// before anything is prepared, and a closed one is reported with state 08003.
SQLRETURN Yanıtla(Deyim& d, SonuçKurucu& k) {
    if (!d.bağlantı->Açık())
        throw OdbcHatası(Durum::S08003, {});
    d.İçDeyimHazırla(k.Bitir());
    return d.Çalıştır();
}

using H = SonuçKurucu;

// The text arguments of a catalogue call, ANSI or wide.
std::string Ad(const SQLCHAR* m, SQLSMALLINT n) {
    return std::string(Girdi(m, n));
}
std::string Ad(const SQLWCHAR* m, SQLSMALLINT n) {
    // HY090 is ODBC's state for an invalid string or buffer length.
    return GenişGirdi(m, n, Durum::SHY090);
}

// The tables whose names match the pattern `t` ("" matches all), in the order of their names.
std::vector<const KatalogTablosu*> EşleşenTablolar(const Deyim& d, std::string_view t) {
    // Holds pointers to catalogue entries, not copies, so the list must be used before the
    // catalogue changes.
    std::vector<const KatalogTablosu*> sıralı;
    for (const auto& tablo : d.bağlantı->katalog.Tablolar())
        if (t.empty() || DesenUyar(t, tablo.ad))
            sıralı.push_back(&tablo);
    // Matching ignores the case of ASCII letters but this order does not: "Zeta" comes before
    // "alfa".
    std::sort(sıralı.begin(), sıralı.end(), [](auto* a, auto* b) { return a->ad < b->ad; });
    return sıralı;
}

// --- SQLTables ----------------------------------------------------------------------------
SQLRETURN Tablolar(Deyim& d, std::string_view k, std::string_view ş, std::string_view t,
                   std::string_view türler) {
    SonuçKurucu r;
    for (const char* ad : {"TABLE_CAT", "TABLE_SCHEM", "TABLE_NAME", "TABLE_TYPE", "REMARKS"})
        r.Sütun(ad, SütunTürü::Metin);
    // The special request for the list of types: "%" as the type with the other three arguments
    // empty. It must be tested before the ordinary path, where "%" would count as a type list that
    // lacks TABLE.
    if (türler == "%" && k.empty() && ş.empty() && t.empty()) {
        // The list of table types.
        r.Satır({H::Boş(), H::Boş(), H::Boş(), H::Metin("TABLE"), H::Boş()});
        return Yanıtla(d, r);
    }
    // There are no catalogs or schemas: asking for their list gives no rows.
    const bool katalogListesi = k == "%" && ş.empty() && t.empty();
    // The empty lists need their own test, since "%" also satisfies AdsızUyar: without it, asking
    // for the schemas would return every table.
    const bool şemaListesi = ş == "%" && k.empty() && t.empty();
    // An empty type list sets no limit. Otherwise the text is searched as it stands, so TABLE is
    // found with or without quotes: "'TABLE','VIEW'" selects the tables, "VIEW" selects nothing.
    const bool tabloTürüYok = !türler.empty() && türler.find("TABLE") == std::string_view::npos;
    if (!katalogListesi && !şemaListesi && !tabloTürüYok && AdsızUyar(k) && AdsızUyar(ş)) {
        for (const auto* tablo : EşleşenTablolar(d, t))
            r.Satır({H::Boş(), H::Boş(), H::Metin(tablo->ad), H::Metin("TABLE"), H::Boş()});
    }
    return Yanıtla(d, r);
}

// --- SQLColumns ---------------------------------------------------------------------------
SQLRETURN Sütunlar(Deyim& d, std::string_view k, std::string_view ş, std::string_view t,
                   std::string_view s) {
    SonuçKurucu r;
    // The version the application asked for decides both the names of four columns below and,
    // through TürBilgisiAl, the type details of each row.
    const bool odbc2 = d.bağlantı->ortam->Odbc2();
    r.Sütun("TABLE_CAT", SütunTürü::Metin);
    r.Sütun("TABLE_SCHEM", SütunTürü::Metin);
    r.Sütun("TABLE_NAME", SütunTürü::Metin);
    r.Sütun("COLUMN_NAME", SütunTürü::Metin);
    r.Sütun("DATA_TYPE", SütunTürü::Tamsayı);
    r.Sütun("TYPE_NAME", SütunTürü::Metin);
    r.Sütun(odbc2 ? "PRECISION" : "COLUMN_SIZE", SütunTürü::Tamsayı);
    r.Sütun(odbc2 ? "LENGTH" : "BUFFER_LENGTH", SütunTürü::Tamsayı);
    r.Sütun(odbc2 ? "SCALE" : "DECIMAL_DIGITS", SütunTürü::Tamsayı);
    r.Sütun(odbc2 ? "RADIX" : "NUM_PREC_RADIX", SütunTürü::Tamsayı);
    r.Sütun("NULLABLE", SütunTürü::Tamsayı);
    r.Sütun("REMARKS", SütunTürü::Metin);
    r.Sütun("COLUMN_DEF", SütunTürü::Metin);
    r.Sütun("SQL_DATA_TYPE", SütunTürü::Tamsayı);
    r.Sütun("SQL_DATETIME_SUB", SütunTürü::Tamsayı);
    r.Sütun("CHAR_OCTET_LENGTH", SütunTürü::Tamsayı);
    r.Sütun("ORDINAL_POSITION", SütunTürü::Tamsayı);
    r.Sütun("IS_NULLABLE", SütunTürü::Metin);
    if (AdsızUyar(k) && AdsızUyar(ş)) {
        for (const auto* tablo : EşleşenTablolar(d, t)) {
            // The position in the table, counted from 1 before the name filter is applied: if only
            // the third column matches, its ORDINAL_POSITION is still 3.
            long long sıra = 0;
            for (const auto& sütun : tablo->sütunlar) {
                ++sıra;
                if (!s.empty() && !DesenUyar(s, sütun.ad))
                    continue;
                const TürBilgisi b = TürBilgisiAl(sütun.tür, odbc2, sütun.uzunluk);
                const bool tarih = sütun.tür == SütunTürü::Tarih;
                const bool metin = sütun.tür == SütunTürü::Metin;
                // The cells follow the 18 Sütun calls above one for one. A date has 0 decimal
                // digits, no radix, and SQL_DATETIME plus the SQL_CODE_DATE subcode in the verbose
                // type columns. Text has no digits or radix but repeats its byte length as
                // CHAR_OCTET_LENGTH. A floating-point column has radix 10 and NULL digits.
                r.Satır({H::Boş(), H::Boş(), H::Metin(tablo->ad), H::Metin(sütun.ad),
                         H::Sayı(b.tür), H::Metin(b.ad), H::Sayı(static_cast<long long>(b.boyut)),
                         H::Sayı(b.baytUzunluğu),
                         sütun.tür == SütunTürü::Tamsayı || tarih ? H::Sayı(0) : H::Boş(),
                         metin || tarih ? H::Boş() : H::Sayı(10), H::Sayı(SQL_NULLABLE), H::Boş(),
                         H::Boş(), H::Sayı(tarih ? SQL_DATETIME : b.tür),
                         tarih ? H::Sayı(SQL_CODE_DATE) : H::Boş(),
                         metin ? H::Sayı(b.baytUzunluğu) : H::Boş(), H::Sayı(sıra),
                         H::Metin("YES")});
            }
        }
    }
    return Yanıtla(d, r);
}

// --- SQLGetTypeInfo -----------------------------------------------------------------------
SQLRETURN Türler(Deyim& d, SQLSMALLINT istenen) {
    const bool odbc2 = d.bağlantı->ortam->Odbc2();
    SonuçKurucu r;
    // The 19 columns of the answer; the row built further down must keep this order.
    struct {
        const char* ad;
        SütunTürü tür;
    } const kSütunlar[] = {
        {"TYPE_NAME", SütunTürü::Metin},         {"DATA_TYPE", SütunTürü::Tamsayı},
        {odbc2 ? "PRECISION" : "COLUMN_SIZE", SütunTürü::Tamsayı},
        {"LITERAL_PREFIX", SütunTürü::Metin},    {"LITERAL_SUFFIX", SütunTürü::Metin},
        {"CREATE_PARAMS", SütunTürü::Metin},     {"NULLABLE", SütunTürü::Tamsayı},
        {"CASE_SENSITIVE", SütunTürü::Tamsayı},  {"SEARCHABLE", SütunTürü::Tamsayı},
        {"UNSIGNED_ATTRIBUTE", SütunTürü::Tamsayı},
        {odbc2 ? "MONEY" : "FIXED_PREC_SCALE", SütunTürü::Tamsayı},
        {odbc2 ? "AUTO_INCREMENT" : "AUTO_UNIQUE_VALUE", SütunTürü::Tamsayı},
        {"LOCAL_TYPE_NAME", SütunTürü::Metin},   {"MINIMUM_SCALE", SütunTürü::Tamsayı},
        {"MAXIMUM_SCALE", SütunTürü::Tamsayı},   {"SQL_DATA_TYPE", SütunTürü::Tamsayı},
        {"SQL_DATETIME_SUB", SütunTürü::Tamsayı}, {"NUM_PREC_RADIX", SütunTürü::Tamsayı},
        {"INTERVAL_PRECISION", SütunTürü::Tamsayı},
    };
    for (const auto& s : kSütunlar)
        r.Sütun(s.ad, s.tür);
    // Each type once, in the order of DATA_TYPE: the long text type (what every text can
    // hold), the numbers, the text of every text column (TEXT, as long as the long type) and
    // a text of a declared length (VARCHAR(n)), the date.
    const SQLSMALLINT tarih = odbc2 ? SQL_DATE : SQL_TYPE_DATE;
    // One offered type: its name, its ODBC code, the column type whose details it borrows, and the
    // text telling what to put in parentheses after the name, null when it takes nothing.
    struct Satır {
        const char* ad;
        SQLSMALLINT tür;
        SütunTürü sütun;
        const char* oluşturma; // CREATE_PARAMS
    } const kSatırlar[] = {
        {"MEMO", SQL_LONGVARCHAR, SütunTürü::Metin, nullptr},
        {"INTEGER", SQL_INTEGER, SütunTürü::Tamsayı, nullptr},
        {"DOUBLE", SQL_DOUBLE, SütunTürü::Sayı, nullptr},
        {"TEXT", SQL_VARCHAR, SütunTürü::Metin, nullptr},
        {"VARCHAR", SQL_VARCHAR, SütunTürü::Metin, "max length"},
        {"DATE", tarih, SütunTürü::Tarih, nullptr},
    };
    // Either date code is accepted and replaced by the one this ODBC version uses. Without this,
    // an ODBC 3 application asking for SQL_DATE would be compared with SQL_TYPE_DATE and get no
    // row.
    if (istenen == SQL_DATE || istenen == SQL_TYPE_DATE)
        istenen = tarih;
    for (const auto& s : kSatırlar) {
        // A code that several entries share returns them all: SQL_VARCHAR gives both TEXT and
        // VARCHAR. A code that none has is not an error but an empty result.
        if (istenen != SQL_ALL_TYPES && istenen != s.tür)
            continue;
        const TürBilgisi b = TürBilgisiAl(s.sütun, odbc2);
        const bool metin = s.sütun == SütunTürü::Metin;
        // The long type and a declared length go up to the store's limit.
        const long long boyut = metin && (s.tür == SQL_LONGVARCHAR || s.oluşturma)
                                    ? static_cast<long long>(kEnUzunMetin)
                                    : static_cast<long long>(b.boyut);
        const bool tarihMi = s.sütun == SütunTürü::Tarih;
        const bool sayı = !metin && !tarihMi;
        // Text literals are quoted with ' and dates with #; numbers have no prefix or suffix.
        // Attributes that only make sense for numbers, such as the sign, auto-increment and radix,
        // are NULL for the other types, and a scale is given only for INTEGER.
        r.Satır({H::Metin(s.ad), H::Sayı(s.tür), H::Sayı(boyut),
                 metin ? H::Metin("'") : tarihMi ? H::Metin("#") : H::Boş(),
                 metin ? H::Metin("'") : tarihMi ? H::Metin("#") : H::Boş(),
                 s.oluşturma ? H::Metin(s.oluşturma) : H::Boş(), H::Sayı(SQL_NULLABLE),
                 H::Sayı(metin ? SQL_TRUE : SQL_FALSE),
                 H::Sayı(SQL_SEARCHABLE),
                 sayı ? H::Sayı(SQL_FALSE) : H::Boş(), H::Sayı(SQL_FALSE),
                 sayı ? H::Sayı(SQL_FALSE) : H::Boş(), H::Metin(s.ad),
                 s.sütun == SütunTürü::Tamsayı ? H::Sayı(0) : H::Boş(),
                 s.sütun == SütunTürü::Tamsayı ? H::Sayı(0) : H::Boş(),
                 H::Sayı(tarihMi ? SQL_DATETIME : s.tür),
                 tarihMi ? H::Sayı(SQL_CODE_DATE) : H::Boş(), sayı ? H::Sayı(10) : H::Boş(),
                 H::Boş()});
    }
    return Yanıtla(d, r);
}

// --- SQLPrimaryKeys, SQLForeignKeys, SQLSpecialColumns, SQLProcedures ---------------------
// The tables have no primary or foreign keys, no row-identifying column a statement could
// name, and the database has no procedures: the shapes with no rows.
SQLRETURN BoşSonuç(Deyim& d, std::initializer_list<std::pair<const char*, SütunTürü>> sütunlar) {
    // No row is added, so Bitir takes its "WHERE 0" branch. The call still goes through Yanıtla
    // and so still needs an open connection.
    SonuçKurucu r;
    for (const auto& [ad, tür] : sütunlar)
        r.Sütun(ad, tür);
    return Yanıtla(d, r);
}

// Short forms for the column lists below.
constexpr auto M = SütunTürü::Metin;
constexpr auto T = SütunTürü::Tamsayı;

// The rows of a statement, each handed to `satır`.
template <class F> void SatırlarıOku(sqlite3* db, const std::string& sql, F&& satır) {
    // Starts as null so that the finalize below is harmless when the prepare fails.
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    // `rc` carries the outcome of both stages: the prepare error if there was one, else the last
    // step, which is SQLITE_DONE only when all rows were read.
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            satır(st);
    // Finalized before the test, so a failed query does not leave its statement open when the
    // exception is thrown.
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        throw SqliteHatası(db, rc);
}

// The rows of a PRAGMA about `tablo` (table_info, index_list...), each handed to `satır`.
template <class F> void PragmaOku(sqlite3* db, const std::string& pragma, const std::string& ad,
                                  F&& satır) {
    std::string sql = "PRAGMA " + pragma + "(\"";
    for (char c : ad)
        sql += c == '"' ? std::string("\"\"") : std::string(1, c);
    sql += "\")";
    SatırlarıOku(db, sql, std::forward<F>(satır));
}

std::string SütunMetni(sqlite3_stmt* st, int i) {
    // SQLite returns a null pointer for an SQL NULL, from which a std::string must not be built;
    // it becomes "".
    const auto* m = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
    return std::string(m ? m : "");
}

// The primary key of the table `t` as the file declares it, its columns in key order.
SQLRETURN BirincilAnahtarlar(Deyim& d, std::string_view k, std::string_view ş,
                             std::string_view t) {
    SonuçKurucu r;
    for (const auto& [ad, tür] : std::initializer_list<std::pair<const char*, SütunTürü>>{
             {"TABLE_CAT", M}, {"TABLE_SCHEM", M}, {"TABLE_NAME", M},
             {"COLUMN_NAME", M}, {"KEY_SEQ", T}, {"PK_NAME", M}})
        r.Sütun(ad, tür);
    if (!d.bağlantı->Açık())
        throw OdbcHatası(Durum::S08003, {});
    // `t` is one table's name and is not run through DesenUyar as in SQLTables. A table that is
    // not found gives an empty result, not an error.
    const KatalogTablosu* tablo = d.bağlantı->katalog.TabloBul(t);
    if (tablo && AdsızUyar(k) && AdsızUyar(ş)) {
        std::vector<std::pair<int, std::string>> anahtar;
        PragmaOku(d.bağlantı->db, "table_info", tablo->ad, [&](sqlite3_stmt* st) {
            // Field 5 of table_info is the column's place in the key, counted from 1, or 0 when it
            // is not part of it; field 1 is its name.
            if (const int sıra = sqlite3_column_int(st, 5); sıra > 0)
                anahtar.emplace_back(sıra, SütunMetni(st, 1));
        });
        std::sort(anahtar.begin(), anahtar.end());
        for (const auto& [sıra, sütun] : anahtar)
            r.Satır({H::Boş(), H::Boş(), H::Metin(tablo->ad), H::Metin(sütun), H::Sayı(sıra),
                     H::Boş()});
    }
    return Yanıtla(d, r);
}

SQLRETURN YabancıAnahtarlar(Deyim& d) {
    return BoşSonuç(d, {{"PKTABLE_CAT", M}, {"PKTABLE_SCHEM", M}, {"PKTABLE_NAME", M},
                        {"PKCOLUMN_NAME", M}, {"FKTABLE_CAT", M}, {"FKTABLE_SCHEM", M},
                        {"FKTABLE_NAME", M}, {"FKCOLUMN_NAME", M}, {"KEY_SEQ", T},
                        {"UPDATE_RULE", T}, {"DELETE_RULE", T}, {"FK_NAME", M}, {"PK_NAME", M},
                        {"DEFERRABILITY", T}});
}

SQLRETURN ÖzelSütunlar(Deyim& d, SQLUSMALLINT tür) {
    // The answer is empty for both kinds, but a value that is neither is still refused with HY097,
    // ODBC's state for a column type out of range.
    if (tür != SQL_BEST_ROWID && tür != SQL_ROWVER)
        throw OdbcHatası(Durum::SHY097, {});
    return BoşSonuç(d, {{"SCOPE", T}, {"COLUMN_NAME", M}, {"DATA_TYPE", T}, {"TYPE_NAME", M},
                        {"COLUMN_SIZE", T}, {"BUFFER_LENGTH", T}, {"DECIMAL_DIGITS", T},
                        {"PSEUDO_COLUMN", T}});
}

SQLRETURN Yordamlar(Deyim& d) {
    return BoşSonuç(d, {{"PROCEDURE_CAT", M}, {"PROCEDURE_SCHEM", M}, {"PROCEDURE_NAME", M},
                        {"NUM_INPUT_PARAMS", T}, {"NUM_OUTPUT_PARAMS", T},
                        {"NUM_RESULT_SETS", T}, {"REMARKS", M}, {"PROCEDURE_TYPE", T}});
}

// --- SQLStatistics ------------------------------------------------------------------------
SQLRETURN İstatistikler(Deyim& d, std::string_view k, std::string_view ş, std::string_view t,
                        SQLUSMALLINT eşsiz) {
    // Refused before any work is done; HY100 is ODBC's state for a bad uniqueness option.
    if (eşsiz != SQL_INDEX_UNIQUE && eşsiz != SQL_INDEX_ALL)
        throw OdbcHatası(Durum::SHY100, {});
    SonuçKurucu r;
    for (const auto& [ad, tür] : std::initializer_list<std::pair<const char*, SütunTürü>>{
             {"TABLE_CAT", M},
             {"TABLE_SCHEM", M},
             {"TABLE_NAME", M},
             {"NON_UNIQUE", T},
             {"INDEX_QUALIFIER", M},
             {"INDEX_NAME", M},
             {"TYPE", T},
             {"ORDINAL_POSITION", T},
             {"COLUMN_NAME", M},
             {"ASC_OR_DESC", M},
             {"CARDINALITY", T},
             {"PAGES", T},
             {"FILTER_CONDITION", M}})
        r.Sütun(ad, tür);
    const KatalogTablosu* tablo = d.bağlantı->katalog.TabloBul(t);
    if (tablo && AdsızUyar(k) && AdsızUyar(ş)) {
        // The indexes as SQLite knows them: name, uniqueness, and the columns in order.
        sqlite3* db = d.bağlantı->db;
        // One index, filled in two steps: name and uniqueness from index_list, then the columns
        // from index_info.
        struct Dizin {
            std::string ad;
            bool eşsiz;
            std::vector<std::string> sütunlar;
        };
        std::vector<Dizin> dizinler;
        auto sorgu = [&](const std::string& sql, auto&& satır) { SatırlarıOku(db, sql, satır); };
        auto tırnakla = [](const std::string& ad) {
            std::string s = "\"";
            for (char c : ad)
                s += c == '"' ? std::string("\"\"") : std::string(1, c);
            return s + "\"";
        };
        // An index part that is an expression has no column name; SQLite reports NULL for it,
        // which becomes "" here.
        auto metin = [](sqlite3_stmt* st, int i) {
            const auto* m = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            return std::string(m ? m : "");
        };
        // Fields 1 and 2 of index_list are the index name and its unique flag. The list is
        // complete before the next loop starts, so the references that loop takes into `dizinler`
        // are not disturbed by growth.
        sorgu("PRAGMA index_list(" + tırnakla(tablo->ad) + ")", [&](sqlite3_stmt* st) {
            dizinler.push_back({metin(st, 1), sqlite3_column_int(st, 2) != 0, {}});
        });
        for (auto& dz : dizinler)
            sorgu("PRAGMA index_info(" + tırnakla(dz.ad) + ")",
                  [&](sqlite3_stmt* st) { dz.sütunlar.push_back(metin(st, 2)); });
        // Unique indexes first, then by name. As NON_UNIQUE is 0 for a unique index, this puts the
        // rows in ascending order of that column.
        std::sort(dizinler.begin(), dizinler.end(), [](const Dizin& a, const Dizin& b) {
            return a.eşsiz != b.eşsiz ? a.eşsiz : a.ad < b.ad;
        });
        for (const auto& dz : dizinler) {
            // SQL_INDEX_UNIQUE leaves out the others; SQL_INDEX_ALL keeps both kinds.
            if (eşsiz == SQL_INDEX_UNIQUE && !dz.eşsiz)
                continue;
            // Restarts for each index, and each of its columns is a row: an index on (a, b) gives
            // two rows with the same INDEX_NAME and positions 1 and 2.
            long long sıra = 0;
            for (const auto& sütun : dz.sütunlar)
                r.Satır({H::Boş(), H::Boş(), H::Metin(tablo->ad), H::Sayı(dz.eşsiz ? 0 : 1),
                         H::Boş(), H::Metin(dz.ad), H::Sayı(SQL_INDEX_OTHER), H::Sayı(++sıra),
                         H::Metin(sütun), H::Metin("A"), H::Boş(), H::Boş(), H::Boş()});
        }
    }
    return Yanıtla(d, r);
}


} // namespace

// --- Entry points -------------------------------------------------------------------------

namespace {

// Serves both the ANSI and the wide entry point: `C` is the character type, and it picks the
// matching overload of Ad.
template <class C>
SQLRETURN TablolarGir(SQLHSTMT deyim, C* k, SQLSMALLINT kn, C* ş, SQLSMALLINT şn, C* t,
                      SQLSMALLINT tn, C* tür, SQLSMALLINT türn) {
    return Gir<Deyim>(deyim, [&](Deyim& d) {
        // The strings Ad returns are temporaries that live until Tablolar returns, which is what
        // its string_view parameters rely on; they must not be kept beyond the call. Converting
        // inside the lambda also means that an error from Ad is raised within Gir, like those of
        // the query itself.
        return Tablolar(d, Ad(k, kn), Ad(ş, şn), Ad(t, tn), Ad(tür, türn));
    });
}

} // namespace

SQLRETURN SQL_API SQLTables(SQLHSTMT deyim, SQLCHAR* k, SQLSMALLINT kn, SQLCHAR* ş,
                            SQLSMALLINT şn, SQLCHAR* t, SQLSMALLINT tn, SQLCHAR* tür,
                            SQLSMALLINT türn) {
    return TablolarGir(deyim, k, kn, ş, şn, t, tn, tür, türn);
}
SQLRETURN SQL_API SQLTablesW(SQLHSTMT deyim, SQLWCHAR* k, SQLSMALLINT kn, SQLWCHAR* ş,
                             SQLSMALLINT şn, SQLWCHAR* t, SQLSMALLINT tn, SQLWCHAR* tür,
                             SQLSMALLINT türn) {
    return TablolarGir(deyim, k, kn, ş, şn, t, tn, tür, türn);
}

namespace {

// Same scheme as TablolarGir, with a column name pattern in place of the type list.
template <class C>
SQLRETURN SütunlarGir(SQLHSTMT deyim, C* k, SQLSMALLINT kn, C* ş, SQLSMALLINT şn, C* t,
                      SQLSMALLINT tn, C* s, SQLSMALLINT sn) {
    return Gir<Deyim>(deyim, [&](Deyim& d) {
        return Sütunlar(d, Ad(k, kn), Ad(ş, şn), Ad(t, tn), Ad(s, sn));
    });
}

} // namespace

SQLRETURN SQL_API SQLColumns(SQLHSTMT deyim, SQLCHAR* k, SQLSMALLINT kn, SQLCHAR* ş,
                             SQLSMALLINT şn, SQLCHAR* t, SQLSMALLINT tn, SQLCHAR* s,
                             SQLSMALLINT sn) {
    return SütunlarGir(deyim, k, kn, ş, şn, t, tn, s, sn);
}
SQLRETURN SQL_API SQLColumnsW(SQLHSTMT deyim, SQLWCHAR* k, SQLSMALLINT kn, SQLWCHAR* ş,
                              SQLSMALLINT şn, SQLWCHAR* t, SQLSMALLINT tn, SQLWCHAR* s,
                              SQLSMALLINT sn) {
    return SütunlarGir(deyim, k, kn, ş, şn, t, tn, s, sn);
}

SQLRETURN SQL_API SQLGetTypeInfo(SQLHSTMT deyim, SQLSMALLINT tür) {
    return Gir<Deyim>(deyim, [&](Deyim& d) { return Türler(d, tür); });
}
// There is no text argument to convert, so the wide form is the same call.
SQLRETURN SQL_API SQLGetTypeInfoW(SQLHSTMT deyim, SQLSMALLINT tür) {
    return SQLGetTypeInfo(deyim, tür);
}

namespace {

template <class C>
SQLRETURN BirincilAnahtarlarGir(SQLHSTMT deyim, C* k, SQLSMALLINT kn, C* ş, SQLSMALLINT şn, C* t,
                                SQLSMALLINT tn) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        // The table name is required here. It is tested on the raw pointer because Ad returns a
        // std::string, in which a missing name could no longer be told from an empty one. HY009 is
        // ODBC's state for a null pointer where none is allowed.
        if (!t)
            throw OdbcHatası(Durum::SHY009, "Tablo adı verilmeli.");
        return BirincilAnahtarlar(d, Ad(k, kn), Ad(ş, şn), Ad(t, tn));
    });
}

} // namespace

SQLRETURN SQL_API SQLPrimaryKeys(SQLHSTMT deyim, SQLCHAR* k, SQLSMALLINT kn, SQLCHAR* ş,
                                 SQLSMALLINT şn, SQLCHAR* t, SQLSMALLINT tn) {
    return BirincilAnahtarlarGir(deyim, k, kn, ş, şn, t, tn);
}
SQLRETURN SQL_API SQLPrimaryKeysW(SQLHSTMT deyim, SQLWCHAR* k, SQLSMALLINT kn, SQLWCHAR* ş,
                                  SQLSMALLINT şn, SQLWCHAR* t, SQLSMALLINT tn) {
    return BirincilAnahtarlarGir(deyim, k, kn, ş, şn, t, tn);
}

// The names are ignored, since no choice of tables could change an empty answer.
SQLRETURN SQL_API SQLForeignKeys(SQLHSTMT deyim, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT,
                                 SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT, SQLCHAR*,
                                 SQLSMALLINT, SQLCHAR*, SQLSMALLINT) {
    return Gir<Deyim>(deyim, [&](Deyim& d) { return YabancıAnahtarlar(d); });
}
SQLRETURN SQL_API SQLForeignKeysW(SQLHSTMT deyim, SQLWCHAR*, SQLSMALLINT, SQLWCHAR*,
                                  SQLSMALLINT, SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT,
                                  SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT) {
    return Gir<Deyim>(deyim, [&](Deyim& d) { return YabancıAnahtarlar(d); });
}

// Only the kind of column is looked at, to refuse an invalid one; the table, scope and nullability
// arguments cannot affect a result without rows.
SQLRETURN SQL_API SQLSpecialColumns(SQLHSTMT deyim, SQLUSMALLINT tür, SQLCHAR*, SQLSMALLINT,
                                    SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT, SQLUSMALLINT,
                                    SQLUSMALLINT) {
    return Gir<Deyim>(deyim, [&](Deyim& d) { return ÖzelSütunlar(d, tür); });
}
SQLRETURN SQL_API SQLSpecialColumnsW(SQLHSTMT deyim, SQLUSMALLINT tür, SQLWCHAR*, SQLSMALLINT,
                                     SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT,
                                     SQLUSMALLINT, SQLUSMALLINT) {
    return Gir<Deyim>(deyim, [&](Deyim& d) { return ÖzelSütunlar(d, tür); });
}

SQLRETURN SQL_API SQLProcedures(SQLHSTMT deyim, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT,
                                SQLCHAR*, SQLSMALLINT) {
    return Gir<Deyim>(deyim, [&](Deyim& d) { return Yordamlar(d); });
}
SQLRETURN SQL_API SQLProceduresW(SQLHSTMT deyim, SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT,
                                 SQLWCHAR*, SQLSMALLINT) {
    return Gir<Deyim>(deyim, [&](Deyim& d) { return Yordamlar(d); });
}

namespace {

template <class C>
SQLRETURN İstatistiklerGir(SQLHSTMT deyim, C* k, SQLSMALLINT kn, C* ş, SQLSMALLINT şn, C* t,
                           SQLSMALLINT tn, SQLUSMALLINT eşsiz) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        // Same rule as for SQLPrimaryKeys: a null table name is an error, while an unknown one
        // gives no rows.
        if (!t)
            throw OdbcHatası(Durum::SHY009, "Tablo adı verilmeli.");
        return İstatistikler(d, Ad(k, kn), Ad(ş, şn), Ad(t, tn), eşsiz);
    });
}

} // namespace

// The last argument, which asks how fresh the statistics must be, is ignored: CARDINALITY and
// PAGES are NULL in each row, so there is no figure to refresh.
SQLRETURN SQL_API SQLStatistics(SQLHSTMT deyim, SQLCHAR* k, SQLSMALLINT kn, SQLCHAR* ş,
                                SQLSMALLINT şn, SQLCHAR* t, SQLSMALLINT tn, SQLUSMALLINT eşsiz,
                                SQLUSMALLINT) {
    return İstatistiklerGir(deyim, k, kn, ş, şn, t, tn, eşsiz);
}
SQLRETURN SQL_API SQLStatisticsW(SQLHSTMT deyim, SQLWCHAR* k, SQLSMALLINT kn, SQLWCHAR* ş,
                                 SQLSMALLINT şn, SQLWCHAR* t, SQLSMALLINT tn, SQLUSMALLINT eşsiz,
                                 SQLUSMALLINT) {
    return İstatistiklerGir(deyim, k, kn, ş, şn, t, tn, eşsiz);
}
