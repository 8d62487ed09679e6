/*
 * Turns one SQL statement of a small dialect into SQL for SQLite, together with the values to
 * bind, the result columns and the places of the parameters, and reads from an open database the
 * table list this needs. Çevir checks the raw text, Böl cuts it into tokens, and Çevirmen walks
 * them by recursive descent, looking names up in the Katalog and writing SQL as it goes. Literals
 * leave the text: Dönüştür or Ham makes a bind value, and Bağla stores it and hands back a
 * numbered placeholder. Names are written through Tırnakla. A refused statement ends in an
 * OdbcHatası with its SQLSTATE, so no half-built result gets out.
 */
#include "lehce.h"

#include "ascii_karsilastirma.h"

#include "odbc_hatasi.h"
#include "sayilar.h"
#include "turkce_siralama.h"
#include "utf.h"

// Has to stand before the include: SQLCipher's sqlite3.h declares its key functions under this
// macro.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

using Ascii::EşitHarfDuyarsız;

// ASCII letters and the underscore. A name that holds a letter such as "ü" has to be written in
// brackets or double quotes, since Böl stops at that byte with an unexpected character error.
bool AdBaşı(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool AdParçası(char c) {
    return AdBaşı(c) || (c >= '0' && c <= '9');
}
bool Rakam(char c) {
    return c >= '0' && c <= '9';
}

// At most `enFazla` bytes of `m`, cut at a character boundary, "…" when cut.
std::string Kısalt(std::string_view m, size_t enFazla = 40) {
    if (m.size() <= enFazla)
        return std::string(m);
    // m[n] is in range here because the text is longer than the limit. Bytes of the form 10xxxxxx
    // continue a character, so n steps back to a first byte: if a two-byte letter fills bytes 39
    // and 40, n goes from 40 to 39 and the letter is dropped whole.
    size_t n = enFazla;
    while (n > 0 && (static_cast<unsigned char>(m[n]) & 0xC0) == 0x80)
        --n;
    return std::string(m.substr(0, n)) + "…";
}

// The whole UTF-8 character that starts at `i`.
std::string_view Karakter(std::string_view m, size_t i) {
    const unsigned char c = static_cast<unsigned char>(m[i]);
    // The top bits of the first byte give the length: 0xC5, the first byte of "ş", shifted right
    // by 5 is 6, so two bytes. A byte that starts no character counts as one, and the min keeps
    // the view inside the text.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    return m.substr(i, std::min(n, m.size() - i));
}

// A number as messages show it: whole when short, else its first digits and its length.
std::string SayıTanımı(std::string_view m) {
    if (m.size() <= 24)
        return std::string(m);
    // A number of 300 digits becomes its first 12 characters and "…(300 karakter)". Cutting by
    // bytes is fine because number tokens are ASCII.
    return std::string(m.substr(0, 12)) + "…(" + std::to_string(m.size()) + " karakter)";
}

// Marked noreturn because callers go on as if the checked condition held, for instance using the
// result of a find without a second test.
[[noreturn]] void SözdizimiHatası(const std::string& ne) {
    throw OdbcHatası(Durum::S42000, "Sözdizimi hatası: " + ne);
}

// The kinds of token. Böl ends its list with one Son, and the translator does not step past it,
// which is why looking at the current token needs no bounds check.
enum class JT { Ad, Metin, Tarih, Sayı, İm, Parametre, Son };

// Böl and KaçışOku fill this by position, so the order of the fields matters.
struct Jeton {
    JT tür;
    std::string değer;     // name, unquoted text, inside of #...#, number, or the symbol
    bool tırnaklı = false; // [Ad] or "Ad": never a keyword
    // A date from an ODBC escape clause ({d '...'}, {ts '...'}): `değer` is the ISO day;
    // `yazılış` the clause as written, for messages.
    bool kaçış = false;
    std::string yazılış{};
};

bool Harf(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Digits only, exactly `n` of them, at `i` of `m`.
std::optional<int> Rakamlar(std::string_view m, size_t i, size_t n) {
    // The length test comes first, so a short text gives no value instead of a read past its end.
    if (i + n > m.size())
        return std::nullopt;
    int v = 0;
    for (size_t k = i; k < i + n; ++k) {
        if (!Rakam(m[k]))
            return std::nullopt;
        v = v * 10 + (m[k] - '0');
    }
    return v;
}

// "hh:mm:ss" with an optional fraction after the seconds (only in a timestamp); true when it
// names a real time of day. `sıfır` tells whether it is midnight exactly.
bool SaatMi(std::string_view m, bool kesirli, bool* sıfır) {
    // `sıfır` is written on success alone; after a false result it keeps what the caller put
    // there. The size test has to precede the reads of m[2] and m[5].
    if (m.size() < 8 || m[2] != ':' || m[5] != ':')
        return false;
    // Seconds run to 61, as ODBC allows for leap seconds.
    const auto sa = Rakamlar(m, 0, 2), dk = Rakamlar(m, 3, 2), sn = Rakamlar(m, 6, 2);
    if (!sa || !dk || !sn || *sa > 23 || *dk > 59 || *sn > 61)
        return false;
    bool kesirSıfır = true;
    if (m.size() > 8) {
        // A fraction is a dot and one to nine digits: size 9 would be a dot with nothing after it,
        // and 18 is the eight characters of the time, the dot and nine digits. "14:30:00.5" has
        // size 10 and passes when `kesirli` is set.
        if (!kesirli || m[8] != '.' || m.size() == 9 || m.size() > 18)
            return false;
        for (const char c : m.substr(9)) {
            if (!Rakam(c))
                return false;
            kesirSıfır = kesirSıfır && c == '0';
        }
    }
    *sıfır = *sa == 0 && *dk == 0 && *sn == 0 && kesirSıfır;
    return true;
}

// An ODBC escape clause that starts at `m[i]` == '{'. Dates ({d '...'}) and timestamps
// ({ts '...'}) become date tokens; a time of day ({t '...'}) has no column to go into, and
// the other clauses name what the dialect lacks: each is refused for what it is. `i` moves
// past the clause.
Jeton KaçışOku(std::string_view m, size_t& i) {
    // Kept so that the clause can be quoted in messages exactly as it was written.
    const size_t baş = i;
    auto boşlukGeç = [&](size_t k) {
        while (k < m.size() && (m[k] == ' ' || m[k] == '\t' || m[k] == '\r' || m[k] == '\n'))
            ++k;
        return k;
    };
    size_t k = boşlukGeç(i + 1);
    const size_t sözBaşı = k;
    while (k < m.size() && Harf(m[k]))
        ++k;
    // The clause word is compared in lower case, so {TS '...'} and {ts '...'} are the same.
    std::string söz;
    for (size_t x = sözBaşı; x < k; ++x)
        söz += Ascii::Küçük(m[x]);
    if (söz == "fn")
        throw OdbcHatası(Durum::S42000,
                         "ODBC skaler işlevleri ({fn ...}) desteklenmiyor: bu SQL lehçesinde "
                         "skaler işlev yok (yalnızca Count, Sum, Avg, Min ve Max toplama "
                         "işlevleri var).");
    if (söz == "oj")
        throw OdbcHatası(Durum::S42000,
                         "Dış birleştirme ({oj ...}) desteklenmiyor: bir deyim yalnızca bir "
                         "tabloyu okuyabilir.");
    // A call that returns a value is written {? = call ...}, so it has a "?" where the others have
    // their word.
    if (söz == "call" || (söz.empty() && k < m.size() && m[k] == '?'))
        throw OdbcHatası(Durum::S42000,
                         "Yordam çağrısı ({call ...}) desteklenmiyor: veritabanında yordam yok.");
    if (söz == "escape")
        throw OdbcHatası(Durum::S42000,
                         "LIKE kaçış karakteri ({escape ...}) desteklenmiyor: bu SQL lehçesinde "
                         "LIKE yok.");
    if (söz == "interval" || söz == "guid")
        throw OdbcHatası(Durum::S42000, "{" + söz +
                                            " ...} kaçış yan tümcesi desteklenmiyor: "
                                            "veritabanında bu türden değer yok.");
    // An empty word, as in "{}", ends up here too.
    if (söz != "d" && söz != "t" && söz != "ts")
        throw OdbcHatası(Durum::S42000,
                         "Bilinmeyen ODBC kaçış yan tümcesi \"{" + Kısalt(söz, 20) +
                             "\"; okunabilenler: {d 'yyyy-aa-gg'}, {t 'ss:dd:nn'} ve "
                             "{ts 'yyyy-aa-gg ss:dd:nn'}.");
    k = boşlukGeç(k);
    if (k >= m.size() || m[k] != '\'')
        SözdizimiHatası("{" + söz + " ...} kaçış yan tümcesinde tırnak içinde bir değer "
                                  "bekleniyordu.");
    const size_t değerBaşı = k + 1;
    // The value runs to the next quote, without the doubling that ordinary text has. A date or
    // time contains no quote, so {d 'a''b'} simply fails at the missing "}".
    const size_t değerSonu = m.find('\'', değerBaşı);
    if (değerSonu == std::string_view::npos)
        SözdizimiHatası("kapanmayan tırnak ({" + söz + " '...'} kaçış yan tümcesinde).");
    const std::string_view değer = m.substr(değerBaşı, değerSonu - değerBaşı);
    k = boşlukGeç(değerSonu + 1);
    if (k >= m.size() || m[k] != '}')
        SözdizimiHatası("{" + söz + " '...'} kaçış yan tümcesi \"}\" ile kapanmalı.");
    i = k + 1;
    // By position: kind, a value filled in below, not a quoted name, from an escape clause, and
    // the clause as written.
    Jeton j{JT::Tarih, {}, false, true, std::string(m.substr(baş, i - baş))};
    const std::string yazılış = Kısalt(j.yazılış, 60);
    bool sıfır = true;
    // A malformed time gives 22007 and a real one 22018, so the caller can tell a typing error
    // from a value that has no column to go into.
    if (söz == "t") {
        if (!SaatMi(değer, false, &sıfır))
            throw OdbcHatası(Durum::S22007, "Geçersiz saat " + yazılış +
                                                ": saat {t 'ss:dd:nn'} biçiminde gerçek bir "
                                                "saat olmalı (örneğin {t '14:30:00'}).");
        throw OdbcHatası(Durum::S22018, yazılış +
                                            " bir saat değeri; veritabanında saat tutan sütun "
                                            "yok (tarih sütunları yalnızca günü tutar).");
    }
    // The first ten characters are the day. For {ts '2004-03-05 00:00:00.000'} the day is
    // "2004-03-05", character 10 is the space, and SaatMi gets "00:00:00.000". For {d ...} the
    // length must be exactly ten, so nothing may follow the day.
    const std::string_view gün = değer.substr(0, std::min<size_t>(10, değer.size()));
    const bool saatli = söz == "ts";
    const bool geçerli =
        IsoGünüMü(gün) && (saatli ? değer.size() > 11 && değer[10] == ' ' &&
                                        SaatMi(değer.substr(11), true, &sıfır)
                                  : değer.size() == 10);
    if (!geçerli)
        throw OdbcHatası(Durum::S22007,
                         "Geçersiz tarih " + yazılış +
                             (saatli ? ": zaman damgası {ts 'yyyy-aa-gg ss:dd:nn'} biçiminde "
                                       "gerçek bir an olmalı (örneğin {ts '2004-03-05 "
                                       "00:00:00'})."
                                     : ": tarih {d 'yyyy-aa-gg'} biçiminde gerçek bir gün "
                                       "olmalı (örneğin {d '2004-03-05'})."));
    // `sıfır` started as true and SaatMi is not called for {d ...}, so a plain date passes. A
    // timestamp with a time other than midnight is refused instead of losing its time silently.
    if (!sıfır)
        throw OdbcHatası(Durum::S22018, yazılış +
                                            " saat bilgisi taşıyor; tarih sütunları yalnızca "
                                            "günü tutar.");
    j.değer = std::string(gün);
    return j;
}

// One pass over the bytes; a branch either moves `i` forward or throws, so the loop ends. The
// order of the branches matters: N'...' is tested before names, because N can begin a name as
// well. Keywords are not told apart here; that depends on where a name stands.
std::vector<Jeton> Böl(std::string_view m) {
    std::vector<Jeton> j;
    size_t i = 0;
    const size_t n = m.size();
    while (i < n) {
        const char c = m[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
            ++i;
        } else if (c == '\'' || ((c == 'N' || c == 'n') && i + 1 < n && m[i + 1] == '\'')) {
            // N'...' is the same text: every text is Unicode here.
            if (c != '\'')
                ++i;
            std::string d;
            ++i;
            // Two quotes in a row stand for one, so 'a''b' gives a'b. A single quote ends the
            // text. Other bytes are copied unchanged, line breaks included.
            for (;;) {
                if (i >= n)
                    SözdizimiHatası("kapanmayan tırnak (tek tırnakla başlayan metin bitmiyor).");
                if (m[i] == '\'') {
                    if (i + 1 < n && m[i + 1] == '\'') {
                        d += '\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                d += m[i++];
            }
            j.push_back({JT::Metin, std::move(d)});
        } else if (c == '#') {
            // The text between the # signs is taken as it is; DeğişmezAl checks later that it is a
            // real day.
            const size_t son = m.find('#', i + 1);
            if (son == std::string_view::npos)
                SözdizimiHatası("kapanmayan tarih (# ile başlayan tarih bitmiyor).");
            j.push_back({JT::Tarih, std::string(m.substr(i + 1, son - i - 1))});
            i = son + 1;
        } else if (c == '{') {
            j.push_back(KaçışOku(m, i));
        } else if (AdBaşı(c)) {
            const size_t baş = i;
            while (i < n && AdParçası(m[i]))
                ++i;
            j.push_back({JT::Ad, std::string(m.substr(baş, i - baş))});
        } else if (c == '[' || c == '"') {
            // The first closing character ends the name, with no way to double it, so a name
            // containing "]" needs the double quote form. An empty name is refused along with an
            // unclosed one.
            const char kapanış = c == '[' ? ']' : '"';
            const size_t son = m.find(kapanış, i + 1);
            if (son == std::string_view::npos || son == i + 1)
                SözdizimiHatası(std::string("kapanmayan ya da boş ad (") + c + ").");
            j.push_back({JT::Ad, std::string(m.substr(i + 1, son - i - 1)), true});
            i = son + 1;
        } else if (Rakam(c) || (c == '.' && i + 1 < n && Rakam(m[i + 1]))) {
            // Accepts 12, 12., .5 and 12.5. A sign is a separate token that DeğişmezAl joins on.
            const size_t baş = i;
            while (i < n && Rakam(m[i]))
                ++i;
            if (i < n && m[i] == '.') {
                ++i;
                while (i < n && Rakam(m[i]))
                    ++i;
            }
            // There is no exponent form: 1e5 stops at the "e" and is reported as "1e". Without
            // this test it would split into the number 1 and a name e5, which could pass for an
            // alias or give a confusing message.
            if (i < n && AdParçası(m[i]))
                SözdizimiHatası("geçersiz sayı \"" + Kısalt(m.substr(baş, i - baş + 1)) + "\".");
            j.push_back({JT::Sayı, std::string(m.substr(baş, i - baş))});
        } else {
            // Two-character operators are tried before single characters, otherwise "<=" would
            // come out as "<" and "=". A "!" without "=" matches neither list and is an unexpected
            // character.
            static const char* const kİkili[] = {"<>", "<=", ">=", "!="};
            std::string im;
            for (const char* s : kİkili)
                if (m.substr(i, 2) == s)
                    im = s;
            if (c == '?') {
                j.push_back({JT::Parametre, "?"});
                ++i;
                continue;
            }
            if (im.empty() && std::string_view("(),;*=<>+-.").find(c) != std::string_view::npos)
                im = std::string(1, c);
            if (im.empty()) {
                // The whole character is taken, since quoting one byte of a longer one would put
                // broken UTF-8 into the message.
                const std::string_view k = Karakter(m, i);
                char kod[16];
                std::snprintf(kod, sizeof kod, "U+%04X", static_cast<unsigned char>(c));
                // A control character is named by its code, never written into the message.
                SözdizimiHatası("beklenmeyen karakter " +
                                (static_cast<unsigned char>(c) < 0x20 || c == 0x7F
                                     ? std::string(kod)
                                     : "\"" + std::string(k) + "\"") +
                                ".");
            }
            // Must come before the push, which moves `im` away.
            i += im.size();
            j.push_back({JT::İm, std::move(im)});
        }
    }
    j.push_back({JT::Son, {}});
    return j;
}

// AdAl refuses these words unless they are quoted. The list also keeps the word after a column or
// table from being taken as an alias: in "FROM T LEFT ..." LEFT reaches the join test, and in
// "SELECT A FROM T" FROM does not rename A.
bool AyrılmışSözcük(std::string_view s) {
    static const char* const kSözcükler[] = {
        "SELECT", "DISTINCT", "ALL",   "FROM",   "WHERE", "ORDER", "BY",     "ASC",
        "DESC",   "AND",      "OR",    "NOT",    "IS",    "NULL",  "INSERT", "INTO",
        "VALUES", "UPDATE",   "SET",   "DELETE", "AS",    "LIKE",  "IN",     "BETWEEN",
        "GROUP",  "HAVING",   "UNION", "JOIN",   "TOP",   "ON",     "INNER", "LEFT",
        "RIGHT",  "FULL",     "CROSS", "OUTER",
    };
    for (const char* k : kSözcükler)
        if (EşitHarfDuyarsız(s, k))
            return true;
    return false;
}

// Doubles the quotes inside the name, so a"b becomes "a""b" and a name cannot end its own quoting
// and continue as SQL. Names from the catalog and aliases from the statement both go through here.
std::string Tırnakla(std::string_view ad) {
    std::string s = "\"";
    for (char c : ad) {
        s += c;
        if (c == '"')
            s += '"';
    }
    s += '"';
    return s;
}

// Looks for parts of the declared type, and the first match wins, so the order of the tests is
// part of the rule: DATETIME is a date and BIGINT an integer. SQLite's own affinity rules test INT
// first and have no date kind, so the two can differ. An undeclared or unknown type counts as
// text.
SütunTürü TürüÇöz(std::string_view bildirilen) {
    std::string b;
    for (char c : bildirilen)
        b += Ascii::Büyük(c);
    auto içerir = [&](const char* s) { return b.find(s) != std::string::npos; };
    if (içerir("DATE") || içerir("TIME"))
        return SütunTürü::Tarih;
    if (içerir("CHAR") || içerir("CLOB") || içerir("TEXT"))
        return SütunTürü::Metin;
    if (içerir("INT"))
        return SütunTürü::Tamsayı;
    if (içerir("REAL") || içerir("FLOA") || içerir("DOUB") || içerir("NUM") || içerir("DEC") ||
        içerir("CURRENCY") || içerir("MONEY"))
        return SütunTürü::Sayı;
    return SütunTürü::Metin;
}

// The length a text type declares: 10 for "VARCHAR(10)" or "NVARCHAR (10)", 0 for "TEXT" and
// for anything that names no length.
uint32_t BildirilenUzunluk(std::string_view bildirilen) {
    const size_t aç = bildirilen.find('(');
    if (aç == std::string_view::npos)
        return 0;
    size_t i = aç + 1;
    while (i < bildirilen.size() && bildirilen[i] == ' ')
        ++i;
    uint64_t v = 0;
    size_t rakam = 0;
    // Ten digits at most are read, so `v` cannot overflow. With an eleventh digit the next
    // character is neither ")" nor ",", and the result is 0, as it is for zero and for lengths
    // above kEnUzunMetin.
    while (i < bildirilen.size() && Rakam(bildirilen[i]) && rakam < 10) {
        v = v * 10 + static_cast<uint64_t>(bildirilen[i++] - '0');
        ++rakam;
    }
    while (i < bildirilen.size() && bildirilen[i] == ' ')
        ++i;
    if (rakam == 0 || i >= bildirilen.size() || (bildirilen[i] != ')' && bildirilen[i] != ',') ||
        v == 0 || v > kEnUzunMetin)
        return 0;
    return static_cast<uint32_t>(v);
}

// One literal as parsed, before it is known which column it meets. `değer` is the full value used
// for binding, while `ham` may be shortened and goes into messages.
struct Değişmez {
    enum class Tür { Metin, Sayı, Tarih, Boş, Parametre } tür = Tür::Boş;
    std::string değer; // text, number literal, or the ISO day
    std::string ham;   // as written, for messages
};

struct AdBaşvurusu {
    std::string tablo; // qualifier, may be empty
    std::string ad;
};

// One item of the SELECT list. The list comes before FROM, so the names stay unresolved here until
// Seç knows the table.
struct SeçilenÖğe {
    enum class Tür { Yıldız, Sütun, İşlev } tür = Tür::Sütun;
    std::string işlev;     // COUNT, SUM, AVG, MIN, MAX
    bool yıldızlı = false; // Count(*)
    AdBaşvurusu ad;
    std::string takma;
};

// Serves for one statement. The constructor already tokenises the whole text, so an unclosed quote
// at the very end is reported before any table or column is looked up. Çalıştır then moves the
// result out, so it must not be called twice.
class Çevirmen {
public:
    Çevirmen(std::string_view metin, const Katalog& katalog) : j_(Böl(metin)), k_(katalog) {}

    Çeviri Çalıştır() {
        if (Anahtar("SELECT"))
            Seç();
        else if (Anahtar("INSERT"))
            Ekle();
        else if (Anahtar("UPDATE"))
            Güncelle();
        else if (Anahtar("DELETE"))
            Sil();
        else if (TanımDeyimiMi())
            throw OdbcHatası(Durum::S42000,
                             "Tablo, dizin ya da görünüm tanımlayan deyimler (CREATE, ALTER, DROP) "
                             "desteklenmiyor: sürücü yalnızca veri deyimlerini (SELECT, INSERT, "
                             "UPDATE, DELETE) çalıştırır; tablolar veritabanı dosyasıyla gelir.");
        else
            Beklenen("SELECT, INSERT, UPDATE ya da DELETE");
        // One closing ";" is allowed. A second one, or anything else after it, is reported as a
        // second statement.
        const bool noktalıVirgül = İm(";");
        if (Şu().tür != JT::Son) {
            if (noktalıVirgül)
                throw OdbcHatası(
                    Durum::S42000, "Bir çağrıda yalnızca bir deyim çalıştırılabilir (\";\" sonrasında "
                             "başka bir deyim var).");
            Beklenen(noktalıVirgül ? "deyimin sonu" : "deyimin sonu ya da \";\"");
        }
        return std::move(ç_);
    }

private:
    const Jeton& Şu() const { return j_[i_]; }

    // Looks without consuming, and serves just to give CREATE and the like a clearer message than
    // the general one.
    bool TanımDeyimiMi() const {
        static const char* const kSözcükler[] = {"CREATE", "ALTER", "DROP", "TRUNCATE", "RENAME"};
        const Jeton& j = Şu();
        if (j.tür != JT::Ad || j.tırnaklı)
            return false;
        for (const char* k : kSözcükler)
            if (EşitHarfDuyarsız(j.değer, k))
                return true;
        return false;
    }

    // A name qualified by a schema ("main.UrunTablosu"): there are no schemas to name.
    [[noreturn]] static void ŞemaYok(const std::string& şema, const std::string& ad) {
        throw OdbcHatası(Durum::S42S02, "\"" + Kısalt(şema) + "." + Kısalt(ad) +
                                            "\": bu veritabanında şema yok; tablolar yalnızca "
                                            "adlarıyla yazılır (\"" +
                                            Kısalt(ad) + "\").");
    }

    // Moves on when the word matches and leaves the position alone when it doesn't, so callers can
    // try alternatives in a row. A quoted name such as [Select] does not count as a keyword. İm
    // works the same way for symbols.
    bool Anahtar(const char* k) {
        if (Şu().tür == JT::Ad && !Şu().tırnaklı && EşitHarfDuyarsız(Şu().değer, k)) {
            ++i_;
            return true;
        }
        return false;
    }
    void AnahtarBekle(const char* k) {
        if (!Anahtar(k))
            Beklenen(k);
    }
    bool İm(const char* s) {
        if (Şu().tür == JT::İm && Şu().değer == s) {
            ++i_;
            return true;
        }
        return false;
    }
    void İmBekle(const char* s) {
        if (!İm(s))
            Beklenen(std::string("\"") + s + "\"");
    }

    std::string Tanım(const Jeton& j) const {
        switch (j.tür) {
        case JT::Son:
            return "deyimin sonu";
        case JT::Metin:
            return "'" + Kısalt(j.değer) + "'";
        case JT::Tarih:
            return j.kaçış ? Kısalt(j.yazılış, 60) : "#" + Kısalt(j.değer) + "#";
        default:
            return "\"" + Kısalt(j.değer) + "\"";
        }
    }
    [[noreturn]] void Beklenen(const std::string& ne) const {
        SözdizimiHatası(ne + " bekleniyordu, " + Tanım(Şu()) + " bulundu.");
    }

    // Reads a table, column or alias name. A reserved word passes when quoted: [Order] is a name,
    // Order is not.
    std::string AdAl(const char* ne) {
        const Jeton& j = Şu();
        if (j.tür != JT::Ad || (!j.tırnaklı && AyrılmışSözcük(j.değer)))
            Beklenen(ne);
        ++i_;
        return j.değer;
    }

    // Reads "Ad" or "Tablo.Ad". The first name is taken for the column until a dot shows that it
    // was the table; a second dot means a schema was given, which is refused.
    AdBaşvurusu SütunAdıAl() {
        AdBaşvurusu a;
        a.ad = AdAl("sütun adı");
        if (İm(".")) {
            a.tablo = std::move(a.ad);
            a.ad = AdAl("sütun adı");
            if (Şu().tür == JT::İm && Şu().değer == ".")
                ŞemaYok(a.tablo, a.ad);
        }
        return a;
    }

    // Returns a pointer into the catalog, valid as long as the catalog lives and is not changed.
    const KatalogTablosu* TabloAl() {
        const std::string ad = AdAl("tablo adı");
        if (İm("."))
            ŞemaYok(ad, AdAl("tablo adı"));
        const KatalogTablosu* t = k_.TabloBul(ad);
        if (!t)
            throw OdbcHatası(Durum::S42S02, "\"" + Kısalt(ad) + "\" tablosu yok.");
        return t;
    }

    // After the table of a SELECT: an optional alias ("FROM UrunTablosu u", "... AS u"); a
    // second table is refused for what it is.
    void TabloSonrası() {
        // The alias is not written into the SQL. Columns go out without a qualifier, so Çöz is the
        // one place that needs it.
        if (Anahtar("AS"))
            takma_ = AdAl("takma ad");
        else if (Şu().tür == JT::Ad && (Şu().tırnaklı || !AyrılmışSözcük(Şu().değer)))
            takma_ = AdAl("takma ad");
        static const char* const kBirleştirme[] = {"JOIN", "INNER", "LEFT", "RIGHT",
                                                   "FULL", "CROSS", "OUTER"};
        bool birleştirme = Şu().tür == JT::İm && Şu().değer == ",";
        for (const char* k : kBirleştirme)
            birleştirme = birleştirme || (Şu().tür == JT::Ad && !Şu().tırnaklı &&
                                          EşitHarfDuyarsız(Şu().değer, k));
        if (birleştirme)
            throw OdbcHatası(Durum::S42000,
                             "Birden çok tablo (JOIN ya da virgülle ayrılmış tablolar) "
                             "desteklenmiyor: bir deyim yalnızca bir tabloyu okuyabilir.");
    }

    // Needs `t_`, so it may be called only after TabloAl. A qualifier may be the table's name or
    // its alias; giving an alias does not rule out the name. Callers write the catalog's spelling
    // of the column, not the statement's.
    const KatalogSütunu& Çöz(const AdBaşvurusu& a) const {
        if (!a.tablo.empty() && !EşitHarfDuyarsız(a.tablo, t_->ad) &&
            !(!takma_.empty() && EşitHarfDuyarsız(a.tablo, takma_)))
            throw OdbcHatası(Durum::S42S02, "\"" + Kısalt(a.tablo) + "\" tablosu bu deyimde yok.");
        const KatalogSütunu* s = t_->SütunBul(a.ad);
        if (!s)
            throw OdbcHatası(Durum::S42S22, "\"" + Kısalt(a.ad) + "\" sütunu yok (\"" + t_->ad +
                                          "\" tablosunda böyle bir sütun bulunmuyor).");
        return *s;
    }

    bool DeğişmezMi() const {
        const Jeton& j = Şu();
        if (j.tür == JT::Metin || j.tür == JT::Tarih || j.tür == JT::Sayı ||
            j.tür == JT::Parametre)
            return true;
        // Looking one token ahead stays in range, because a symbol is at least followed by Son. A
        // sign counts as a value when a number comes next.
        if (j.tür == JT::İm && (j.değer == "-" || j.değer == "+"))
            return j_[i_ + 1].tür == JT::Sayı;
        return j.tür == JT::Ad && !j.tırnaklı && EşitHarfDuyarsız(j.değer, "NULL");
    }

    Değişmez DeğişmezAl() {
        Değişmez d;
        const Jeton& j = Şu();
        switch (j.tür) {
        case JT::Metin:
            d.tür = Değişmez::Tür::Metin;
            d.değer = j.değer;
            d.ham = "'" + Kısalt(j.değer) + "'";
            ++i_;
            return d;
        case JT::Tarih: {
            // KaçışOku has already checked this day, so it is taken over as it stands.
            if (j.kaçış) {
                d.tür = Değişmez::Tür::Tarih;
                d.değer = j.değer;
                d.ham = Kısalt(j.yazılış, 60);
                ++i_;
                return d;
            }
            // Converts to the ISO day, which is how date columns are bound and compared:
            // #3/5/2004# becomes 2004-03-05.
            const auto gün = TarihDeğişmeziOku(j.değer);
            if (!gün)
                throw OdbcHatası(Durum::S22007, "Geçersiz tarih #" + Kısalt(j.değer) +
                                              "#: tarih #ay/gün/yıl# biçiminde gerçek bir gün "
                                              "olmalı (örneğin #3/5/2004#).");
            d.tür = Değişmez::Tür::Tarih;
            d.değer = *gün;
            d.ham = "#" + j.değer + "#";
            ++i_;
            return d;
        }
        case JT::Sayı:
            d.tür = Değişmez::Tür::Sayı;
            d.değer = j.değer;
            d.ham = SayıTanımı(j.değer);
            ++i_;
            return d;
        case JT::Parametre:
            d.tür = Değişmez::Tür::Parametre;
            d.ham = "?";
            ++i_;
            return d;
        case JT::İm:
            if (DeğişmezMi()) {
                // Joins the sign and the number into one literal: "- 5" becomes "-5", and a plus
                // sign is dropped.
                const std::string işaret = j.değer == "-" ? "-" : "";
                ++i_;
                d.tür = Değişmez::Tür::Sayı;
                d.değer = işaret + Şu().değer;
                d.ham = SayıTanımı(d.değer);
                ++i_;
                return d;
            }
            break;
        default:
            if (Anahtar("NULL")) {
                d.tür = Değişmez::Tür::Boş;
                d.ham = "NULL";
                return d;
            }
            break;
        }
        Beklenen("bir değer");
    }

    static Bağ MetinBağı(std::string m) {
        Bağ b;
        b.tür = Bağ::Tür::Metin;
        b.metin = std::move(m);
        return b;
    }
    static Bağ GerçelBağı(double v) {
        Bağ b;
        b.tür = Bağ::Tür::Gerçel;
        b.gerçel = v;
        return b;
    }

    // Two numberings run side by side. `parametre` counts the markers from zero, while the
    // placeholder from Bağla counts bound values of both sorts from one. In "A = 5 AND B = ?" the
    // 5 is ?1, and the marker is ?2 with `parametre` 0. With a column at hand its type, name and
    // length are recorded for describing the parameter.
    Bağ ParametreBağı(const KatalogSütunu* s) {
        Bağ b;
        b.tür = Bağ::Tür::Parametre;
        b.parametre = ç_.parametreler.size();
        ParametreYeri y;
        if (s) {
            y.sütunVar = true;
            y.tür = s->tür;
            y.sütun = s->ad;
            y.uzunluk = s->uzunluk;
        }
        ç_.parametreler.push_back(std::move(y));
        return b;
    }

    // A number that SQL text cannot hold as a double: 22003, shortened.
    [[noreturn]] static void AralıkDışı(const Değişmez& d) {
        throw OdbcHatası(Durum::S22003, d.ham + " sayısı çok büyük: bir sayı en fazla yaklaşık "
                                                "1,8 × 10^308 olabilir.");
    }

    // The value as `s` stores it; 22018 when it does not fit the column.
    Bağ Dönüştür(const KatalogSütunu& s, const Değişmez& d) {
        using T = Değişmez::Tür;
        if (d.tür == T::Boş)
            return {};
        // A marker has no value yet, so there is nothing to convert; the column is noted for
        // later.
        if (d.tür == T::Parametre)
            return ParametreBağı(&s);
        switch (s.tür) {
        case SütunTürü::Metin:
            if (d.tür == T::Tarih)
                throw OdbcHatası(Durum::S22018, "\"" + s.ad + "\" sütunu metin tutar; " + d.ham +
                                              " tarihi buraya yazılamaz.");
            // A number going into a text column keeps its digits as written, so 007 stays "007".
            return MetinBağı(d.değer);
        case SütunTürü::Sayı:
        case SütunTürü::Tamsayı: {
            // Stays empty for a date literal too, which then meets the same refusal as text that
            // is not a number.
            std::optional<double> v;
            if (d.tür == T::Metin) {
                if (d.değer.find_first_not_of(" \t") == std::string::npos)
                    return {}; // an empty field stands for no value
                // Quoted text is read in the regional form, where '1.234,50' is 1234.5, whereas a
                // bare number has a decimal point and goes through DüzSayıOku.
                v = BölgeselSayıOku(d.değer);
            } else if (d.tür == T::Sayı) {
                // The token is known to look like a number, so a failure here is treated as out of
                // range and not as a wrong type.
                v = DüzSayıOku(d.değer);
                if (!v)
                    AralıkDışı(d);
            }
            if (!v)
                throw OdbcHatası(Durum::S22018, "\"" + s.ad + "\" sütunu sayı tutar; " + d.ham +
                                              " bir sayı değil (beklenen biçim: 1.234,50).");
            return GerçelBağı(*v);
        }
        case SütunTürü::Tarih:
            // Quoted text is accepted when it is an ISO day, such as '2004-03-05'. Numbers are
            // refused.
            if (d.tür == T::Tarih || (d.tür == T::Metin && IsoGünüMü(d.değer)))
                return MetinBağı(d.değer);
            throw OdbcHatası(Durum::S22018, "\"" + s.ad + "\" sütunu tarih tutar; " + d.ham +
                                          " bir tarih değil (tarih #ay/gün/yıl# biçiminde "
                                          "yazılır).");
        }
        return {};
    }

    // A value compared with another value: as written.
    Bağ Ham(const Değişmez& d) {
        // Used where no column gives a type, as in "1 = 1" or "? IS NULL". Numbers are still bound
        // as doubles, so they compare as numbers and not as text.
        switch (d.tür) {
        case Değişmez::Tür::Parametre:
            return ParametreBağı(nullptr);
        case Değişmez::Tür::Metin:
        case Değişmez::Tür::Tarih:
            return MetinBağı(d.değer);
        case Değişmez::Tür::Sayı:
            if (const auto v = DüzSayıOku(d.değer))
                return GerçelBağı(*v);
            AralıkDışı(d);
        case Değişmez::Tür::Boş:
            break;
        }
        return {};
    }

    // The returned number is the position after the push: the first value gets ?1 and sits at
    // index 0 of `bağlar`. Whoever runs the SQL must bind by that position. The limit is tested
    // before the value is added.
    std::string Bağla(Bağ b) {
        if (ç_.bağlar.size() >= kEnFazlaDeğer)
            throw OdbcHatası(Durum::S42000, "Deyimde çok fazla değer var: bir deyim en fazla " +
                                                std::to_string(kEnFazlaDeğer) +
                                                " değer taşıyabilir.");
        ç_.bağlar.push_back(std::move(b));
        std::string yer = "?";
        yer += std::to_string(ç_.bağlar.size());
        return yer;
    }

    // --- SELECT ---------------------------------------------------------------------------
    SeçilenÖğe ÖğeAl() {
        SeçilenÖğe ö;
        if (İm("*")) {
            ö.tür = SeçilenÖğe::Tür::Yıldız;
            return ö;
        }
        if (DeğişmezMi())
            throw OdbcHatası(Durum::S42000,
                             "Seçim listesinde değer seçilemez (" + Tanım(Şu()) +
                                 "): her SELECT bir tablodan (FROM) okur ve seçim listesinde "
                                 "yalnızca sütunlar, * ve Count, Sum, Avg, Min, Max olabilir.");
        static const char* const kİşlevler[] = {"COUNT", "SUM", "AVG", "MIN", "MAX"};
        const Jeton& j = Şu();
        // A name is a function only when "(" follows, so a column called Count can still be
        // selected by its plain name. The look ahead is in range because the current token is a
        // name, not Son.
        if (j.tür == JT::Ad && !j.tırnaklı && j_[i_ + 1].tür == JT::İm && j_[i_ + 1].değer == "(") {
            for (const char* f : kİşlevler)
                if (EşitHarfDuyarsız(j.değer, f))
                    ö.işlev = f;
            if (ö.işlev.empty())
                SözdizimiHatası("\"" + Kısalt(j.değer) + "\" işlevi bilinmiyor.");
            // Skips the name and the bracket together.
            i_ += 2;
            ö.tür = SeçilenÖğe::Tür::İşlev;
            // "*" is accepted for COUNT alone; after another function it fails as a missing column
            // name.
            if (ö.işlev == "COUNT" && İm("*"))
                ö.yıldızlı = true;
            else
                ö.ad = SütunAdıAl();
            İmBekle(")");
        } else {
            ö.ad = SütunAdıAl();
        }
        // The alias may come with or without AS. Without it, an unquoted reserved word is left for
        // the caller, which is how FROM is found.
        if (Anahtar("AS"))
            ö.takma = AdAl("takma ad");
        else if (Şu().tür == JT::Ad && (Şu().tırnaklı || !AyrılmışSözcük(Şu().değer)))
            ö.takma = AdAl("takma ad");
        return ö;
    }

    void Seç() {
        const bool ayrık = Anahtar("DISTINCT");
        if (!ayrık)
            Anahtar("ALL");
        // The items are collected first and resolved after TabloAl, since the table they belong to
        // comes later in the text.
        std::vector<SeçilenÖğe> öğeler;
        do
            öğeler.push_back(ÖğeAl());
        while (İm(","));
        AnahtarBekle("FROM");
        t_ = TabloAl();
        TabloSonrası();

        std::string liste;
        auto ekle = [&](const std::string& ifade) {
            if (!liste.empty())
                liste += ", ";
            liste += ifade;
        };
        // Numbers the functions in the list, including those with an alias: in "Count(*) AS n,
        // Sum(A)" the second one is called Expr1001.
        int ifadeNo = 1000;
        for (const auto& ö : öğeler) {
            switch (ö.tür) {
            case SeçilenÖğe::Tür::Yıldız:
                // The star is written out as named columns in catalog order, which keeps the SQL
                // and `sütunlar` in step, entry by entry.
                for (const auto& s : t_->sütunlar) {
                    ekle(Tırnakla(s.ad));
                    ç_.sütunlar.push_back({s.ad, s.tür, t_->ad, s.ad, true, s.uzunluk});
                }
                break;
            case SeçilenÖğe::Tür::Sütun: {
                const KatalogSütunu& s = Çöz(ö.ad);
                const std::string etiket = ö.takma.empty() ? s.ad : ö.takma;
                ekle(Tırnakla(s.ad) + (ö.takma.empty() ? "" : " AS " + Tırnakla(etiket)));
                ç_.sütunlar.push_back({etiket, s.tür, t_->ad, s.ad, true, s.uzunluk});
                break;
            }
            case SeçilenÖğe::Tür::İşlev: {
                const std::string etiket =
                    ö.takma.empty() ? "Expr" + std::to_string(ifadeNo) : ö.takma;
                ++ifadeNo;
                std::string ifade;
                SütunTürü tür = SütunTürü::Tamsayı;
                uint32_t uzunluk = 0;
                bool boşOlabilir = false;
                if (ö.yıldızlı) {
                    ifade = "count(*)";
                } else {
                    const KatalogSütunu& s = Çöz(ö.ad);
                    std::string işlenen = Tırnakla(s.ad);
                    if (ö.işlev == "COUNT") {
                        ifade = "count(" + işlenen + ")";
                    } else {
                        // SQLite would add up text without complaint by reading it as numbers, so
                        // other column types are refused here.
                        if ((ö.işlev == "SUM" || ö.işlev == "AVG") && s.tür != SütunTürü::Sayı &&
                            s.tür != SütunTürü::Tamsayı)
                            throw OdbcHatası(Durum::S22018, "\"" + s.ad + "\" sütunu sayı tutmuyor; " +
                                                          ö.işlev + " uygulanamaz.");
                        // Makes MIN and MAX on text follow the Turkish alphabet. The connection
                        // that runs the SQL must have this collation registered.
                        if (s.tür == SütunTürü::Metin)
                            işlenen += std::string(" COLLATE ") + kTürkçeSıralama;
                        std::string küçük = ö.işlev;
                        for (char& c : küçük)
                            c = Ascii::Küçük(c);
                        ifade = küçük + "(" + işlenen + ")";
                        // Sums and averages are described as numbers even over integer columns;
                        // MIN and MAX keep the column's type. Over no rows these functions give
                        // NULL, hence `boşOlabilir`, whereas a count gives 0.
                        tür = (ö.işlev == "SUM" || ö.işlev == "AVG") ? SütunTürü::Sayı : s.tür;
                        uzunluk = tür == SütunTürü::Metin ? s.uzunluk : 0;
                        boşOlabilir = true;
                    }
                }
                ekle(ifade + " AS " + Tırnakla(etiket));
                ç_.sütunlar.push_back({etiket, tür, "", "", boşOlabilir, uzunluk});
                break;
            }
            }
        }
        ç_.tür = DeyimTürü::Seç;
        ç_.sql = std::string("SELECT ") + (ayrık ? "DISTINCT " : "") + liste + " FROM " +
                 Tırnakla(t_->ad);
        // Koşul appends to the SQL, so an unchanged length afterwards means there was no WHERE.
        const size_t koşulsuzUzunluk = ç_.sql.size();
        Koşul();
        // Count(column) over a whole table: the rows less those where the column is NULL. SQLite
        // counts rows from its b-tree's pages and finds the NULLs through an index on the column
        // where there is one, where count(column) reads the column of every row.
        if (!ayrık && öğeler.size() == 1 && ç_.sql.size() == koşulsuzUzunluk &&
            öğeler[0].tür == SeçilenÖğe::Tür::İşlev && öğeler[0].işlev == "COUNT" &&
            !öğeler[0].yıldızlı && Şu().tür == JT::Son) {
            // With 10 rows of which 3 are NULL this gives 10 - 3 = 7. The new SQL has no outer
            // FROM, so nothing that names a column could be appended; that is why the statement
            // must end right here. The label stays the one already recorded in `sütunlar`.
            const std::string tablo = Tırnakla(t_->ad);
            ç_.sql = "SELECT (SELECT count(*) FROM " + tablo + ") - (SELECT count(*) FROM " +
                     tablo + " WHERE " + Tırnakla(Çöz(öğeler[0].ad).ad) + " IS NULL) AS " +
                     Tırnakla(ç_.sütunlar[0].ad);
        }
        if (Anahtar("ORDER")) {
            AnahtarBekle("BY");
            std::string sıra;
            do {
                const AdBaşvurusu a = SütunAdıAl();
                std::string ifade;
                SütunTürü tür = SütunTürü::Metin;
                const SonuçSütunu* takma = nullptr;
                // An unqualified name is first sought among the result labels, where it counts
                // when it differs from the column's own name. "Ad AS x" can thus be sorted by x,
                // and a function by Expr1000, since its `tabanAd` is empty. Other names are looked
                // up in the table, so sorting by a column that was not selected works too.
                if (a.tablo.empty())
                    for (size_t i = 0; i < ç_.sütunlar.size() && !takma; ++i)
                        if (EşitHarfDuyarsız(ç_.sütunlar[i].ad, a.ad) &&
                            !EşitHarfDuyarsız(ç_.sütunlar[i].ad, ç_.sütunlar[i].tabanAd))
                            takma = &ç_.sütunlar[i];
                if (takma) {
                    ifade = Tırnakla(takma->ad);
                    tür = takma->tür;
                } else {
                    const KatalogSütunu& s = Çöz(a);
                    ifade = Tırnakla(s.ad);
                    tür = s.tür;
                }
                // Text sorts by the Turkish alphabet; the result column's type decides this for an
                // alias.
                if (tür == SütunTürü::Metin)
                    ifade += std::string(" COLLATE ") + kTürkçeSıralama;
                if (Anahtar("DESC"))
                    ifade += " DESC";
                else if (Anahtar("ASC"))
                    ifade += " ASC";
                sıra += (sıra.empty() ? "" : ", ") + ifade;
            } while (İm(","));
            ç_.sql += " ORDER BY " + sıra;
        }
    }

    // --- WHERE ----------------------------------------------------------------------------
    void Koşul() {
        // Appends to `ç_.sql`, so callers must have put the head of the statement there first.
        if (Anahtar("WHERE"))
            ç_.sql += " WHERE " + Veya();
    }
    // Veya, Ve and Değil form the levels of precedence: OR is loosest, then AND, then NOT. SQLite
    // groups the same way, so the output needs no brackets beyond those in the source.
    std::string Veya() {
        std::string s = Ve();
        while (Anahtar("OR"))
            s += " OR " + Ve();
        return s;
    }
    std::string Ve() {
        std::string s = Değil();
        while (Anahtar("AND"))
            s += " AND " + Değil();
        return s;
    }
    // One level deeper for a NOT or a bracket; refused past kEnFazlaDerinlik, so that no
    // statement can run the translator (or SQLite's parser) out of stack on any thread.
    struct Derinlik {
        explicit Derinlik(int& d) : d_(d) {
            if (++d_ > kEnFazlaDerinlik) {
                // The destructor does not run for an object whose constructor throws, so the count
                // is taken back here by hand.
                --d_;
                throw OdbcHatası(Durum::S42000,
                                 "Koşul çok derin iç içe: ayraçlar ve NOT birlikte en fazla " +
                                     std::to_string(kEnFazlaDerinlik) + " düzey olabilir.");
            }
        }
        ~Derinlik() { --d_; }
        Derinlik(const Derinlik&) = delete;
        Derinlik& operator=(const Derinlik&) = delete;
        int& d_;
    };

    std::string Değil() {
        if (Anahtar("NOT")) {
            // The guard lives until the nested call has returned, so the depth counts what is open
            // now and not what has been seen: "NOT (A = 1)" reaches 2 and falls back to 0.
            Derinlik d(derinlik_);
            return "NOT " + Değil();
        }
        if (İm("(")) {
            Derinlik d(derinlik_);
            std::string s = Veya();
            İmBekle(")");
            return "(" + s + ")";
        }
        // Counted over the whole statement and not reset. Depth alone would not bound the work,
        // because SQLite turns a long chain of ANDs or ORs into a tree about as deep as the chain
        // is long.
        if (++karşılaştırma_ > kEnFazlaKarşılaştırma)
            throw OdbcHatası(Durum::S42000, "Koşul çok uzun: bir deyimde en fazla " +
                                                std::to_string(kEnFazlaKarşılaştırma) +
                                                " karşılaştırma olabilir.");
        return Karşılaştırma();
    }

    // One side of a comparison: a column when `sütun` is set, otherwise the literal in `değer`.
    struct İşlenen {
        const KatalogSütunu* sütun = nullptr;
        Değişmez değer;
    };
    İşlenen İşlenenAl() {
        İşlenen x;
        if (DeğişmezMi())
            x.değer = DeğişmezAl();
        else
            x.sütun = &Çöz(SütunAdıAl());
        return x;
    }
    // `bağlam` is the column whose type a literal has to take on; without one the literal is bound
    // as written. It has no effect on an operand that is itself a column.
    std::string Yaz(const İşlenen& x, const KatalogSütunu* bağlam, bool sıralı) {
        if (x.sütun)
            return Tırnakla(x.sütun->ad) +
                   (sıralı ? std::string(" COLLATE ") + kTürkçeSıralama : std::string());
        return Bağla(bağlam ? Dönüştür(*bağlam, x.değer) : Ham(x.değer));
    }
    std::string Karşılaştırma() {
        const İşlenen sol = İşlenenAl();
        if (Anahtar("IS")) {
            const bool değil = Anahtar("NOT");
            AnahtarBekle("NULL");
            // This is the one place where NULL is written into the SQL as a word; a NULL literal
            // elsewhere becomes a bind value.
            return Yaz(sol, nullptr, false) + (değil ? " IS NOT NULL" : " IS NULL");
        }
        static const char* const kİşleçler[] = {"=", "<>", "!=", "<=", ">=", "<", ">"};
        std::string işleç;
        // Once one operator has matched, the empty test stops the loop from consuming another. The
        // order of the list does not matter, because tokens are compared whole.
        for (const char* k : kİşleçler)
            if (işleç.empty() && İm(k))
                işleç = k;
        if (işleç.empty())
            Beklenen("karşılaştırma işleci (=, <>, <, >, <=, >=)");
        if (işleç == "!=")
            işleç = "<>";
        const İşlenen sağ = İşlenenAl();
        // The column may stand on either side, so '1.234,50' < Fiyat converts its text just as the
        // reverse does. With two columns the left one decides whether Turkish order applies.
        const KatalogSütunu* bağlam = sol.sütun ? sol.sütun : sağ.sütun;
        // "=" and "<>" on text are exact; the order comparisons follow the Turkish alphabet.
        const bool sıralı =
            bağlam && bağlam->tür == SütunTürü::Metin && işleç != "=" && işleç != "<>";
        // COLLATE is written once, on the left column if there is one and otherwise on the right.
        // In SQLite an explicit collation on one operand governs the whole comparison.
        return Yaz(sol, bağlam, sıralı && sol.sütun) + " " + işleç + " " +
               Yaz(sağ, bağlam, sıralı && !sol.sütun);
    }

    // --- INSERT, UPDATE, DELETE -----------------------------------------------------------
    void Ekle() {
        AnahtarBekle("INTO");
        t_ = TabloAl();
        std::vector<const KatalogSütunu*> sütunlar;
        if (İm("(")) {
            do
                sütunlar.push_back(&Çöz(SütunAdıAl()));
            while (İm(","));
            İmBekle(")");
        } else {
            // Without a column list the values belong to the table's columns in catalog order.
            for (const auto& s : t_->sütunlar)
                sütunlar.push_back(&s);
        }
        AnahtarBekle("VALUES");
        İmBekle("(");
        std::string adlar, yerler;
        size_t n = 0;
        do {
            const Değişmez d = DeğişmezAl();
            // Surplus values are parsed and counted but not bound, which keeps the index in range
            // and lets the message below give the true count.
            if (n < sütunlar.size()) {
                adlar += (n ? ", " : "") + Tırnakla(sütunlar[n]->ad);
                yerler += (n ? ", " : "") + Bağla(Dönüştür(*sütunlar[n], d));
            }
            ++n;
        } while (İm(","));
        İmBekle(")");
        // Too few values are refused as well, so no column is left out unnoticed.
        if (n != sütunlar.size())
            throw OdbcHatası(Durum::S21S01, "Değer sayısı (" + std::to_string(n) + ") sütun sayısına (" +
                                          std::to_string(sütunlar.size()) + ") uymuyor.");
        ç_.tür = DeyimTürü::Ekle;
        ç_.sql = "INSERT INTO " + Tırnakla(t_->ad) + " (" + adlar + ") VALUES (" + yerler + ")";
    }

    void Güncelle() {
        t_ = TabloAl();
        AnahtarBekle("SET");
        std::string atamalar;
        do {
            const KatalogSütunu& s = Çöz(SütunAdıAl());
            İmBekle("=");
            const Değişmez d = DeğişmezAl();
            // The assigned values are bound before those of the condition, so numbering runs on:
            // "SET A = 5 WHERE B = 7" gives ?1 for A and ?2 for B.
            atamalar +=
                (atamalar.empty() ? "" : ", ") + Tırnakla(s.ad) + " = " + Bağla(Dönüştür(s, d));
        } while (İm(","));
        ç_.tür = DeyimTürü::Güncelle;
        ç_.sql = "UPDATE " + Tırnakla(t_->ad) + " SET " + atamalar;
        // Has to follow the assignment of `ç_.sql`, which it extends. Without a WHERE the
        // statement applies to the whole table.
        Koşul();
    }

    void Sil() {
        // Accepts "DELETE * FROM ..." as well; the star has no meaning and is dropped.
        İm("*");
        AnahtarBekle("FROM");
        t_ = TabloAl();
        ç_.tür = DeyimTürü::Sil;
        ç_.sql = "DELETE FROM " + Tırnakla(t_->ad);
        Koşul();
    }

    std::vector<Jeton> j_;
    size_t i_ = 0;
    // Brackets and NOTs open at the moment; Derinlik raises and lowers it.
    int derinlik_ = 0;
    // Comparisons seen so far in the statement; it just grows.
    size_t karşılaştırma_ = 0;
    std::string takma_; // the table's alias
    // Held by reference, so the catalog must outlive the translator. `t_` and the column pointers
    // point into it.
    const Katalog& k_;
    // Null until TabloAl has run; Çöz dereferences it without a test.
    const KatalogTablosu* t_ = nullptr;
    Çeviri ç_;
};

} // namespace

// Returns null when nothing matches. Case is ignored for ASCII letters, as SQLite does with its
// own names.
const KatalogSütunu* KatalogTablosu::SütunBul(std::string_view ad_) const {
    for (const auto& s : sütunlar)
        if (EşitHarfDuyarsız(s.ad, ad_))
            return &s;
    return nullptr;
}

const KatalogTablosu* Katalog::TabloBul(std::string_view ad) const {
    for (const auto& t : tablolar_)
        if (EşitHarfDuyarsız(t.ad, ad))
            return &t;
    return nullptr;
}

Katalog Katalog::Oku(sqlite3* db) {
    Katalog k;
    auto hata = [&](int rc) {
        return OdbcHatası(
            Durum::SHY000, std::string("Veritabanının tabloları okunamadı: ") + sqlite3_errmsg(db), rc);
    };
    sqlite3_stmt* st = nullptr;
    // "_" is a wildcard in LIKE, hence the escape: SQLite's internal tables are left out, but a
    // table called sqliteX stays in. Views are not listed, so a statement cannot name one.
    int rc = sqlite3_prepare_v2(db,
                                "SELECT name FROM sqlite_master WHERE type = 'table' AND name "
                                "NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                                -1, &st, nullptr);
    if (rc != SQLITE_OK)
        throw hata(rc);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        KatalogTablosu t;
        // The text belongs to SQLite and lasts until the next step, so it is copied into the
        // table's name at once.
        t.ad = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        k.tablolar_.push_back(std::move(t));
    }
    // Finalised before the result is tested, so the statement is released on failure too.
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        throw hata(rc);
    for (auto& t : k.tablolar_) {
        const std::string sql = "PRAGMA table_info(" + Tırnakla(t.ad) + ")";
        rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        if (rc != SQLITE_OK)
            throw hata(rc);
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            // table_info gives the column's name in field 1 and its declared type in field 2.
            const auto* ad = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            const auto* tür = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            // Hides the statement `st` for the rest of the loop body, so fields must be read above
            // this line.
            const SütunTürü st = TürüÇöz(tür ? tür : "");
            t.sütunlar.push_back(
                {ad ? ad : "", st, st == SütunTürü::Metin ? BildirilenUzunluk(tür ? tür : "") : 0});
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE)
            throw hata(rc);
    }
    return k;
}

Çeviri Çevir(std::string_view metin, const Katalog& katalog) {
    // The text is checked whole before a word of it is read: a NUL would cut it (and every
    // message about it) short, and bytes that are not UTF-8 would be stored as they are.
    if (const size_t nul = metin.find('\0'); nul != std::string_view::npos)
        throw OdbcHatası(Durum::S42000, "Deyim metninde " + std::to_string(nul + 1) +
                                            ". baytta NUL karakteri (U+0000) var; deyim "
                                            "metni NUL içeremez.");
    // The offset counts from zero and the message from one. Once this has passed, Kısalt and
    // Karakter can count on whole characters.
    if (const auto yer = Utf::GeçersizYer(metin))
        throw OdbcHatası(Durum::S42000, "Deyim metni geçerli UTF-8 değil (" +
                                            std::to_string(*yer + 1) +
                                            ". baytta geçersiz bayt dizisi); deyim "
                                            "çalıştırılmadı.");
    return Çevirmen(metin, katalog).Çalıştır();
}
