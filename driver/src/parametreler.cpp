// Parameters: SQLBindParameter, SQLNumParams, SQLDescribeParam and how an application's value
// becomes the value SQLite stores. A parameter is always a value, never SQL: it is bound, and
// converted by the rules of the column it goes into. A text bound into a number column is in
// ODBC's own form for numbers ("1234.5"), unlike the quoted regional literals of the
// statement text ('1.234,5').
#include "surucu.h"
#include "utf.h"

// Has to precede the include, as the header declares SQLCipher's key functions only when this is
// defined.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <cmath>
#include <cstring>

namespace {


bool SayısalSqlTürü(SQLSMALLINT t) {
    switch (t) {
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_FLOAT:
    case SQL_REAL:
    case SQL_DOUBLE:
    case SQL_BIGINT:
    case SQL_TINYINT:
    case SQL_BIT:
        return true;
    default:
        return false;
    }
}

// An application value, read from its buffer.
struct Değer {
    // The tag says which field below holds the value. It starts as Boş, so a Değer returned before
    // anything is filled in means NULL.
    enum class Tür { Boş, Metin, Tamsayı, Gerçel, Gün, Zaman } tür = Tür::Boş;
    std::string metin;
    long long tamsayı = 0;
    double gerçel = 0;
    std::string gün; // "yyyy-mm-dd"
    // Set only when a timestamp has a time part other than zero, so that Dönüştür can refuse the
    // value instead of dropping the time unnoticed.
    bool saatVar = false;
};

std::string Gün(int yıl, int ay, int gün) {
    // Three ints of at most 11 characters, two hyphens and the NUL make 36 bytes, so the buffer
    // holds whatever the arguments are.
    char t[40];
    std::snprintf(t, sizeof t, "%04d-%02d-%02d", yıl, ay, gün);
    return t;
}

// Parameters are indexed from 0 inside the driver but numbered from 1 in ODBC, so index 0 is
// reported as "1. parametre".
std::string NumaraMetni(size_t no) {
    return std::to_string(no + 1) + ". parametre";
}

// A text value shortened for a message.
std::string Kısa(const std::string& m) {
    // The limit counts bytes, and a letter such as 'ş' takes two of them in UTF-8, so the cut
    // position is asked of Utf8Kes instead of being taken as 40 outright.
    if (m.size() <= 40)
        return m;
    return m.substr(0, Utf::Utf8Kes(m, 40)) + "…";
}

// A value of type T at `adres`: row-wise arrays (pyodbc's fast_executemany among them) pack
// their fields without padding, so nothing is assumed about alignment.
template <class T> T Yükle(const char* adres) {
    T v;
    std::memcpy(&v, adres, sizeof v);
    return v;
}

// Reads one bound value by its C type; the column plays no part until Dönüştür. The order of the
// checks matters: NULL is settled before the length is interpreted, and the at-execution markers
// are caught before a negative length could be reported as merely invalid. Both addresses may be
// unaligned, hence Yükle for each load.
Değer Oku(const ParametreBağı& p, size_t no, char* adres, const char* gösterge) {
    Değer d;
    // Without an indicator, text is read up to its terminator. Fixed-size types use the length for
    // nothing but the NULL and at-execution tests.
    const SQLLEN uzunluk = gösterge ? Yükle<SQLLEN>(gösterge) : SQL_NTS;
    if (uzunluk == SQL_NULL_DATA || !adres)
        return d;
    // SQL_LEN_DATA_AT_EXEC(n) is encoded as -n - 100, so a length of 20 arrives as -120 and
    // everything from -100 down is such a marker. SonradanGelenleriTopla looks at the first
    // parameter set only; a marker in a later set ends up here.
    if (uzunluk == SQL_DATA_AT_EXEC || uzunluk <= SQL_LEN_DATA_AT_EXEC_OFFSET)
        throw OdbcHatası(Durum::SHYC00, NumaraMetni(no) +
                                            ": çalıştırma anında verilen değerler "
                                            "(SQL_DATA_AT_EXEC) desteklenmiyor.");
    SQLSMALLINT c = p.cTürü;
    if (c == SQL_C_DEFAULT)
        c = SayısalSqlTürü(p.sqlTürü) ? SQL_C_DOUBLE
            : p.sqlTürü == SQL_TYPE_DATE || p.sqlTürü == SQL_DATE ? SQL_C_TYPE_DATE
            : p.sqlTürü == SQL_TYPE_TIMESTAMP || p.sqlTürü == SQL_TIMESTAMP
                ? SQL_C_TYPE_TIMESTAMP
            : p.sqlTürü == SQL_WVARCHAR || p.sqlTürü == SQL_WCHAR ||
                    p.sqlTürü == SQL_WLONGVARCHAR
                ? SQL_C_WCHAR
                : SQL_C_CHAR;
    auto tamsayı = [&](long long v) {
        d.tür = Değer::Tür::Tamsayı;
        d.tamsayı = v;
        return d;
    };
    switch (c) {
    case SQL_C_CHAR: {
        // A negative length would become a huge n in this cast, but the check that follows throws
        // before n is used.
        const size_t n = uzunluk == SQL_NTS ? std::strlen(adres) : static_cast<size_t>(uzunluk);
        if (uzunluk < 0 && uzunluk != SQL_NTS)
            throw OdbcHatası(Durum::SHY090, NumaraMetni(no) + ": geçersiz uzunluk.");
        d.tür = Değer::Tür::Metin;
        d.metin.assign(adres, n);
        if (!Utf::Geçerli(d.metin))
            throw OdbcHatası(Durum::S22018, NumaraMetni(no) +
                                                " geçerli UTF-8 metin değil; değer yazılmadı.");
        return d;
    }
    case SQL_C_WCHAR: {
        size_t n;
        if (uzunluk == SQL_NTS) {
            n = 0;
            // n counts 16-bit units, not bytes, and each unit is copied out because the buffer may
            // start at an odd address.
            while (Yükle<char16_t>(adres + n * sizeof(char16_t)))
                ++n;
        } else if (uzunluk < 0) {
            throw OdbcHatası(Durum::SHY090, NumaraMetni(no) + ": geçersiz uzunluk.");
        } else {
            // ODBC gives lengths in bytes for wide text too: 10 bytes are 5 units.
            n = static_cast<size_t>(uzunluk) / sizeof(char16_t);
        }
        std::u16string w(n, u'\0');
        std::memcpy(w.data(), adres, n * sizeof(char16_t));
        d.tür = Değer::Tür::Metin;
        // The conversion fails on half of a surrogate pair. The value is then refused, so no
        // damaged text reaches the database.
        if (!Utf::Utf8(w, d.metin))
            throw OdbcHatası(Durum::S22018, NumaraMetni(no) +
                                                " eşi olmayan bir UTF-16 vekil karakteri "
                                                "içeriyor; değer yazılmadı.");
        return d;
    }
    case SQL_C_SLONG:
    case SQL_C_LONG:
        return tamsayı(Yükle<SQLINTEGER>(adres));
    case SQL_C_ULONG:
        return tamsayı(Yükle<SQLUINTEGER>(adres));
    case SQL_C_SSHORT:
    case SQL_C_SHORT:
        return tamsayı(Yükle<SQLSMALLINT>(adres));
    case SQL_C_USHORT:
        return tamsayı(Yükle<SQLUSMALLINT>(adres));
    case SQL_C_STINYINT:
    case SQL_C_TINYINT:
        return tamsayı(Yükle<SQLSCHAR>(adres));
    case SQL_C_UTINYINT:
    case SQL_C_BIT:
        return tamsayı(Yükle<SQLCHAR>(adres));
    case SQL_C_SBIGINT:
        return tamsayı(Yükle<SQLBIGINT>(adres));
    case SQL_C_UBIGINT: {
        // The upper half of the unsigned range does not fit in long long, so the value travels as
        // a double, which is exact for integers up to 2^53.
        const SQLUBIGINT v = Yükle<SQLUBIGINT>(adres);
        d.tür = Değer::Tür::Gerçel;
        d.gerçel = static_cast<double>(v);
        return d;
    }
    case SQL_C_DOUBLE:
    case SQL_C_FLOAT:
        d.tür = Değer::Tür::Gerçel;
        d.gerçel = c == SQL_C_DOUBLE ? Yükle<double>(adres)
                                     : Yükle<float>(adres);
        // SQLite stores a bound NaN as NULL, so without this check a failed calculation in the
        // application would silently become an empty field.
        if (!std::isfinite(d.gerçel))
            throw OdbcHatası(Durum::S22003, NumaraMetni(no) + " sonlu bir sayı değil.");
        return d;
    case SQL_C_NUMERIC: {
        const auto n = Yükle<SQL_NUMERIC_STRUCT>(adres);
        double v = 0;
        // val is little-endian, so the loop starts at the highest byte. With val[0] = 57, val[1] =
        // 48, the rest zero and scale 2, v becomes 48 * 256 + 57 = 12345 and then 123.45. A sign
        // of 1 means positive, 0 negative.
        for (int i = SQL_MAX_NUMERIC_LEN - 1; i >= 0; --i)
            v = v * 256 + n.val[i];
        v /= std::pow(10.0, n.scale);
        d.tür = Değer::Tür::Gerçel;
        d.gerçel = n.sign ? v : -v;
        return d;
    }
    case SQL_C_TYPE_DATE:
    case SQL_C_DATE: {
        const auto t = Yükle<SQL_DATE_STRUCT>(adres);
        d.tür = Değer::Tür::Gün;
        d.gün = Gün(t.year, t.month, t.day);
        return d;
    }
    case SQL_C_TYPE_TIMESTAMP:
    case SQL_C_TIMESTAMP: {
        const auto t = Yükle<SQL_TIMESTAMP_STRUCT>(adres);
        d.tür = Değer::Tür::Gün;
        d.gün = Gün(t.year, t.month, t.day);
        // A timestamp at exactly midnight counts as a plain date and is accepted by date columns;
        // even a lone fraction of a second makes it carry a time.
        d.saatVar = t.hour || t.minute || t.second || t.fraction;
        return d;
    }
    default:
        throw OdbcHatası(Durum::SHY003, NumaraMetni(no) + ": desteklenmeyen C veri türü " +
                                            std::to_string(c) + ".");
    }
}

Bağ MetinBağı(std::string m) {
    Bağ b;
    b.tür = Bağ::Tür::Metin;
    b.metin = std::move(m);
    return b;
}
Bağ GerçelBağı(double v) {
    Bağ b;
    b.tür = Bağ::Tür::Gerçel;
    b.gerçel = v;
    return b;
}

// Integers and doubles have separate writers, so an integer bound for a text column is not cast to
// double on the way. The writers return the length, and the string is built from that count.
std::string SayıMetni(const Değer& d) {
    char t[kSayıMetniEnFazla];
    const size_t n = d.tür == Değer::Tür::Tamsayı ? TamsayıYaz(d.tamsayı, t) : SayıYaz(d.gerçel, t);
    return std::string(t, n);
}

// The value `d` of parameter `no` for its place `y`.
Bağ Dönüştür(const Değer& d, const ParametreYeri& y, const ParametreBağı&, size_t no) {
    using T = Değer::Tür;
    // NULL is accepted for every kind of place at this point; no column rule is consulted.
    if (d.tür == T::Boş)
        return {};
    const std::string ad = y.sütunVar ? "\"" + y.sütun + "\" sütunu" : std::string();
    // Checked before the column types are told apart, as both a date column and a place without a
    // column would otherwise keep only the day. Text and number columns refuse dates further down
    // with a message of their own.
    if (d.tür == T::Gün && d.saatVar && (!y.sütunVar || y.tür == SütunTürü::Tarih))
        throw OdbcHatası(Durum::S22018, NumaraMetni(no) +
                                            " saat bilgisi taşıyor; tarih sütunları yalnızca "
                                            "günü tutar.");
    // With no column to set the rules, the value keeps its own kind: text is bound as text even
    // when it looks like a number, and a date becomes its "yyyy-mm-dd" text.
    if (!y.sütunVar) {
        switch (d.tür) {
        case T::Metin:
            return MetinBağı(d.metin);
        case T::Gün:
        case T::Zaman:
            return MetinBağı(d.gün);
        case T::Tamsayı:
            // Numbers leave this function as doubles, integers included. SQLite compares 5.0 and 5
            // as equal, so comparisons with stored integers still match.
            return GerçelBağı(static_cast<double>(d.tamsayı));
        default:
            return GerçelBağı(d.gerçel);
        }
    }
    switch (y.tür) {
    case SütunTürü::Metin:
        if (d.tür == T::Metin)
            return MetinBağı(d.metin);
        if (d.tür == T::Gün || d.tür == T::Zaman)
            throw OdbcHatası(Durum::S22018, ad + " metin tutar; " + NumaraMetni(no) +
                                                " bir tarih, buraya yazılamaz.");
        // Only numbers get this far, and they are stored as their written form because the column
        // holds text.
        return MetinBağı(SayıMetni(d));
    case SütunTürü::Sayı:
    case SütunTürü::Tamsayı: {
        if (d.tür == T::Tamsayı)
            return GerçelBağı(static_cast<double>(d.tamsayı));
        if (d.tür == T::Gerçel)
            return GerçelBağı(d.gerçel);
        if (d.tür != T::Metin)
            throw OdbcHatası(Durum::S22018, ad + " sayı tutar; " + NumaraMetni(no) +
                                                " bir tarih, buraya yazılamaz.");
        // A parameter's text is in ODBC's own form for numbers ("12.5", "2.500", "1e3"),
        // whatever SQL type it was declared with: that is how every application library
        // sends a number as text. The regional form belongs to the literals of the
        // statement text; a text that would read differently in the two forms is refused,
        // never guessed at.
        if (d.metin.find_first_not_of(" \t") == std::string::npos)
            return {}; // an empty field stands for no value
        // An empty result means the text is no number in this form, and the message quotes it
        // through Kısa so that a long text does not flood the diagnostic.
        const std::optional<double> v = OdbcSayıOku(d.metin);
        if (!v)
            throw OdbcHatası(Durum::S22018,
                             ad + " sayı tutar; " + NumaraMetni(no) + " ('" + Kısa(d.metin) +
                                 "') bir sayı değil (parametre metni ODBC sayı biçiminde "
                                 "olmalı: ondalık ayracı nokta, basamak gruplaması yok, "
                                 "örneğin 1234.5 ya da 1e3).");
        return GerçelBağı(*v);
    }
    case SütunTürü::Tarih:
        if (d.tür == T::Gün)
            return MetinBağı(d.gün);
        // ISO text is bound unchanged. Other text goes to TarihDeğişmeziOku, and the day it
        // returns is bound in place of the original. Text that neither accepts falls through to
        // the error below, as do numbers.
        if (d.tür == T::Metin) {
            if (IsoGünüMü(d.metin))
                return MetinBağı(d.metin);
            if (auto gün = TarihDeğişmeziOku(d.metin))
                return MetinBağı(*gün);
        }
        throw OdbcHatası(Durum::S22018, ad + " tarih tutar; " + NumaraMetni(no) +
                                            " bir tarih değil (yyyy-aa-gg ya da ay/gün/yıl).");
    }
    return {};
}

// Binds a value that Dönüştür has just produced; n is SQLite's index and starts at 1.
void Bağla(sqlite3* db, sqlite3_stmt* st, int n, const Bağ& b) {
    int rc = SQLITE_OK;
    switch (b.tür) {
    case Bağ::Tür::Boş:
    case Bağ::Tür::Parametre:
        rc = sqlite3_bind_null(st, n);
        break;
    case Bağ::Tür::Metin:
        // SQLITE_TRANSIENT makes SQLite take its own copy. It is needed because the callers pass a
        // temporary Bağ whose text is gone as soon as the call returns, well before the statement
        // runs.
        rc = sqlite3_bind_text(st, n, b.metin.data(), static_cast<int>(b.metin.size()),
                               SQLITE_TRANSIENT);
        break;
    case Bağ::Tür::Gerçel:
        rc = sqlite3_bind_double(st, n, b.gerçel);
        break;
    }
    if (rc != SQLITE_OK)
        throw SqliteHatası(db, rc);
}

} // namespace

// Computes where the value and indicator of one parameter lie for set `küme`, counted from 0.
// Bound by column, the value moves by its element size and the indicator by sizeof(SQLLEN). Bound
// by row, parametreBağTürü is the size of a whole row and moves both: with rows of 24 bytes, set 2
// lies 48 bytes further on.
std::pair<char*, char*> Deyim::Adresler(const ParametreBağı& p, size_t küme) const {
    // The bind offset is added to every address (pyodbc's fast_executemany binds offsets from
    // zero and points the offset at its buffer).
    const SQLULEN kaydırma = parametreKaydırma ? *parametreKaydırma : 0;
    char* adres = static_cast<char*>(p.değer);
    auto* gösterge = reinterpret_cast<char*>(p.gösterge);
    const size_t adım = parametreBağTürü == SQL_PARAM_BIND_BY_COLUMN
                            ? static_cast<size_t>(ÖğeBoyu(p.cTürü, p.tamponUzunluğu))
                            : parametreBağTürü;
    const size_t göstergeAdımı =
        parametreBağTürü == SQL_PARAM_BIND_BY_COLUMN ? sizeof(SQLLEN) : parametreBağTürü;
    // With no offset a null address must stay null, because Oku reads a null value address as NULL
    // and a null indicator as none given. Moving it by the step would turn it into a meaningless
    // address. With an offset, zero is a legitimate base.
    if (adres || kaydırma)
        adres += küme * adım + kaydırma;
    if (gösterge || kaydırma)
        gösterge += küme * göstergeAdımı + kaydırma;
    return {adres, gösterge};
}

// Binds everything the statement needs for one parameter set. çeviri.bağlar lists the values in
// the order of SQLite's indexes, mixing constants from the statement text with references to
// application parameters. Buffers are read now, not when they were bound, so the application must
// keep them alive until execution. An exception can leave some indexes already bound to the new
// set.
void Deyim::DeğerleriBağla(size_t küme) {
    sqlite3* db = bağlantı->db;
    for (size_t i = 0; i < çeviri.bağlar.size(); ++i) {
        const Bağ& b = çeviri.bağlar[i];
        const int n = static_cast<int>(i + 1);
        if (b.tür != Bağ::Tür::Parametre) {
            // The statement's own values never change: bound without a copy.
            int rc = SQLITE_OK;
            // SQLITE_STATIC makes SQLite keep the pointer itself, so the texts in çeviri.bağlar
            // must not be changed or moved while the statement may still use these bindings.
            if (b.tür == Bağ::Tür::Metin)
                rc = sqlite3_bind_text(st, n, b.metin.data(), static_cast<int>(b.metin.size()),
                                       SQLITE_STATIC);
            else if (b.tür == Bağ::Tür::Gerçel)
                rc = sqlite3_bind_double(st, n, b.gerçel);
            else
                rc = sqlite3_bind_null(st, n);
            if (rc != SQLITE_OK)
                throw SqliteHatası(db, rc, bağlantı->kilitBeklemeMs);
            continue;
        }
        const size_t no = b.parametre;
        // Both tests are needed: the application may have bound too few parameters, or left a gap.
        // Binding only number 3 makes the vector three long with the first two entries unbound.
        if (no >= parametreler.size() || !parametreler[no].bağlı)
            throw OdbcHatası(Durum::S07002, NumaraMetni(no) +
                                                " bağlanmadı (SQLBindParameter); deyimde " +
                                                std::to_string(çeviri.parametreler.size()) +
                                                " parametre işareti var.");
        const ParametreBağı& p = parametreler[no];
        // Values sent through SQLPutData come first, since the address bound for such a parameter
        // may be just a marker of the application's and must not be read as data.
        if (const SonradanGelen* s = SonradanGeleniBul(no)) {
            std::string bayt = s->bayt;
            // A short piece of a fixed-size type reads as zeros beyond what was given.
            bayt.append(sizeof(SQL_TIMESTAMP_STRUCT), '\0');
            // The length is that of the bytes received, without the added zeros, so text does not
            // grow by the padding. The value then takes the same way through Oku as one from a
            // bound buffer.
            const SQLLEN u = s->boş ? SQL_NULL_DATA : static_cast<SQLLEN>(s->bayt.size());
            char gösterge[sizeof(SQLLEN)];
            std::memcpy(gösterge, &u, sizeof u);
            const Değer d = Oku(p, no, bayt.data(), gösterge);
            Bağla(db, st, n, Dönüştür(d, çeviri.parametreler[no], p, no));
            continue;
        }
        const auto [adres, gösterge] = Adresler(p, küme);
        const Değer d = Oku(p, no, adres, gösterge);
        Bağla(db, st, n, Dönüştür(d, çeviri.parametreler[no], p, no));
    }
}

// Finds the late value of parameter `no`, counted from 0. While values are still being collected
// it finds nothing, so a half-filled one is not used. The pointer lives only until
// sonradanGelenler is changed.
const Deyim::SonradanGelen* Deyim::SonradanGeleniBul(size_t no) const {
    if (veriBekleniyor)
        return nullptr;
    for (const auto& s : sonradanGelenler)
        if (s.no == no)
            return &s;
    return nullptr;
}

// Returns true when execution has to wait for SQLParamData and SQLPutData, false when the
// statement can run now. A list that is already filled means the values have arrived, so the run
// started by SQLParamData does not ask for them again.
bool Deyim::SonradanGelenleriTopla() {
    if (!sonradanGelenler.empty() || çeviri.parametreler.empty())
        return false; // none, or they have been given already
    for (const Bağ& b : çeviri.bağlar) {
        if (b.tür != Bağ::Tür::Parametre || b.parametre >= parametreler.size())
            continue;
        const ParametreBağı& p = parametreler[b.parametre];
        // Only the first set is examined, which suffices because late values are refused with more
        // than one set.
        const char* gösterge = Adresler(p, 0).second;
        if (!p.bağlı || !gösterge)
            continue;
        SQLLEN g;
        std::memcpy(&g, gösterge, sizeof g);
        if (g == SQL_DATA_AT_EXEC || g <= SQL_LEN_DATA_AT_EXEC_OFFSET)
            sonradanGelenler.push_back({b.parametre, {}, false});
    }
    if (sonradanGelenler.empty())
        return false;
    if (parametreKümesi > 1) {
        // Cleared before throwing, as a leftover list would make the next execution believe its
        // values had already been given.
        sonradanGelenler.clear();
        throw OdbcHatası(Durum::SHYC00, "Çalıştırma anında verilen değerler (SQL_DATA_AT_EXEC) "
                                        "birden çok parametre kümesiyle kullanılamaz.");
    }
    veriBekleniyor = true;
    sıradakiSonradan = 0;
    return true;
}

// --- Entry points -------------------------------------------------------------------------

SQLRETURN SQL_API SQLParamData(SQLHSTMT deyim, SQLPOINTER* işaret) {
    // Called once per late parameter and once more to run. With two of them, the first call
    // returns the first one's marker and moves the position to 1, the second returns the other and
    // moves it to 2, and the third finds none left and executes the statement.
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        if (!d.veriBekleniyor)
            throw OdbcHatası(Durum::SHY010, "Değeri beklenen bir parametre yok.");
        if (d.sıradakiSonradan < d.sonradanGelenler.size()) {
            const size_t no = d.sonradanGelenler[d.sıradakiSonradan++].no;
            // Hands back the pointer given to SQLBindParameter, unread, by which the application
            // recognises the parameter whose data is wanted.
            if (işaret)
                *işaret = d.parametreler[no].değer;
            return SQL_NEED_DATA;
        }
        // Every value is there: run the statement with them, then forget them.
        d.veriBekleniyor = false;
        // The list must survive until Çalıştır has bound the values and must go even if it throws;
        // a destructor covers both. veriBekleniyor has to be false before the run, or
        // SonradanGeleniBul would hide the values.
        struct Unut {
            Deyim& d;
            ~Unut() { d.sonradanGelenler.clear(); }
        } unut{d};
        return d.Çalıştır();
    });
}

// May be called repeatedly for one parameter: each piece is appended, so "ab" followed by "cd" is
// bound as "abcd".
SQLRETURN SQL_API SQLPutData(SQLHSTMT deyim, SQLPOINTER veri, SQLLEN uzunluk) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        // Position 0 means that SQLParamData has not yet named a parameter, so there is nothing
        // the data could belong to.
        if (!d.veriBekleniyor || d.sıradakiSonradan == 0)
            throw OdbcHatası(Durum::SHY010, "Önce SQLParamData ile sıradaki parametre alınmalı.");
        // SQLParamData has already moved on to the next position, so the parameter being filled is
        // the one before it.
        Deyim::SonradanGelen& s = d.sonradanGelenler[d.sıradakiSonradan - 1];
        // NULL outweighs any pieces already sent, since DeğerleriBağla looks at boş before it uses
        // the bytes.
        if (uzunluk == SQL_NULL_DATA) {
            s.boş = true;
            return SQL_SUCCESS;
        }
        if (!veri && uzunluk != 0)
            throw OdbcHatası(Durum::SHY009, {});
        const SQLSMALLINT c = d.parametreler[s.no].cTürü;
        size_t n;
        if (uzunluk == SQL_NTS) {
            if (c == SQL_C_WCHAR) {
                const auto* w = static_cast<const char*>(veri);
                n = 0;
                char16_t k;
                // Here n counts bytes, as bayt is a byte string: two wide characters give 4. The
                // comma expression loads a unit by copy before each test, because the data may be
                // unaligned.
                while (std::memcpy(&k, w + n, sizeof k), k != 0)
                    n += sizeof k;
            } else {
                n = std::strlen(static_cast<const char*>(veri));
            }
        } else if (uzunluk < 0) {
            throw OdbcHatası(Durum::SHY090, {});
        } else {
            n = static_cast<size_t>(uzunluk);
        }
        s.bayt.append(static_cast<const char*>(veri), n);
        return SQL_SUCCESS;
    });
}

SQLRETURN SQL_API SQLBindParameter(SQLHSTMT deyim, SQLUSMALLINT no, SQLSMALLINT yön,
                                   SQLSMALLINT cTürü, SQLSMALLINT sqlTürü, SQLULEN sütunBoyu,
                                   SQLSMALLINT ondalık, SQLPOINTER değer, SQLLEN tamponUzunluğu,
                                   SQLLEN* gösterge) {
    // Only records the addresses; nothing is read through them before execution. Binding the same
    // number again replaces the earlier entry.
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        if (no < 1)
            throw OdbcHatası(Durum::S07009, "Parametre numarası 1'den başlar.");
        if (yön != SQL_PARAM_INPUT)
            throw OdbcHatası(Durum::SHY105, "Yalnızca girdi parametreleri (SQL_PARAM_INPUT) "
                                            "desteklenir.");
        if (tamponUzunluğu < 0)
            throw OdbcHatası(Durum::SHY090, {});
        // Parameters may be bound in any order, so the vector grows to the highest number seen and
        // is not shortened here.
        if (d.parametreler.size() < no)
            d.parametreler.resize(no);
        // The values are matched by position, so their order must follow the fields of
        // ParametreBağı.
        d.parametreler[no - 1] = {true,    yön,   cTürü,          sqlTürü, sütunBoyu,
                                  ondalık, değer, tamponUzunluğu, gösterge};
        return SQL_SUCCESS;
    });
}

SQLRETURN SQL_API SQLBindParam(SQLHSTMT deyim, SQLUSMALLINT no, SQLSMALLINT cTürü,
                               SQLSMALLINT sqlTürü, SQLULEN sütunBoyu, SQLSMALLINT ondalık,
                               SQLPOINTER değer, SQLLEN* gösterge) {
    // This older call has neither a direction nor a buffer length. Input is the only direction
    // accepted, and the length passed is a positive constant because SQLBindParameter refuses
    // negative ones.
    return SQLBindParameter(deyim, no, SQL_PARAM_INPUT, cTürü, sqlTürü, sütunBoyu, ondalık, değer,
                            SQL_MAX_OPTION_STRING_LENGTH, gösterge);
}

SQLRETURN SQL_API SQLNumParams(SQLHSTMT deyim, SQLSMALLINT* sayı) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        if (d.durum == Deyim::Evre::Boş)
            throw OdbcHatası(Durum::SHY010, "Önce bir deyim hazırlanmalı (SQLPrepare).");
        // Counts the markers in the translated statement, not the parameters bound so far, so it
        // can be asked before any binding.
        if (sayı)
            *sayı = static_cast<SQLSMALLINT>(d.çeviri.parametreler.size());
        return SQL_SUCCESS;
    });
}

SQLRETURN SQL_API SQLDescribeParam(SQLHSTMT deyim, SQLUSMALLINT no, SQLSMALLINT* tür,
                                   SQLULEN* boyut, SQLSMALLINT* ondalık, SQLSMALLINT* boşOlabilir) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        if (d.durum == Deyim::Evre::Boş)
            throw OdbcHatası(Durum::SHY010, "Önce bir deyim hazırlanmalı (SQLPrepare).");
        if (no < 1 || no > d.çeviri.parametreler.size())
            throw OdbcHatası(Durum::S07009,
                             "Geçersiz parametre numarası " + std::to_string(no) +
                                 " (deyimde " + std::to_string(d.çeviri.parametreler.size()) +
                                 " parametre işareti var).");
        const ParametreYeri& y = d.çeviri.parametreler[no - 1];
        // A marker that does not belong to a column is described as text.
        const SütunTürü t = y.sütunVar ? y.tür : SütunTürü::Metin;
        const bool odbc2 = d.bağlantı->ortam->Odbc2();
        const TürBilgisi metin = TürBilgisiAl(SütunTürü::Metin, odbc2, y.uzunluk);
        SQLSMALLINT v = metin.tür;
        SQLULEN b = metin.boyut;
        switch (t) {
        case SütunTürü::Metin:
            break;
        case SütunTürü::Sayı:
            v = SQL_DOUBLE;
            // Sizes are in the units ODBC uses for each type: 15 decimal digits for a double, 10
            // digits for an integer, and 10 characters for a date written as yyyy-mm-dd.
            b = 15;
            break;
        case SütunTürü::Tamsayı:
            v = SQL_INTEGER;
            b = 10;
            break;
        case SütunTürü::Tarih:
            // ODBC 2 applications know the date type under a different code than ODBC 3 ones, so
            // the answer follows the version the environment was set to.
            v = odbc2 ? SQL_DATE : SQL_TYPE_DATE;
            b = 10;
            break;
        }
        // The application may pass null for each result it does not want.
        if (tür)
            *tür = v;
        if (boyut)
            *boyut = b;
        if (ondalık)
            *ondalık = 0;
        if (boşOlabilir)
            *boşOlabilir = SQL_NULLABLE;
        return SQL_SUCCESS;
    });
}
