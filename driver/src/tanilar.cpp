// Diagnostics: SQLError (ODBC 2), SQLGetDiagRec and SQLGetDiagField, and the helpers that
// every area uses to post records and hand text back.
#include "surucu.h"

#include "ascii_karsilastirma.h"

#include "sifreli_dosya.h"
#include "utf.h"

// The SQLCipher header declares its key functions only when this is defined, so the line has to
// stay above the include.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstring>

#include <langinfo.h>

namespace {

// Put in front of a message by Tanılar::Ekle. The literals are joined at compile time, so the view
// needs no allocation.
constexpr std::string_view kÖnek = "[" ORVENDA_DRIVER_NAME "]";

// Gives null both for a handle that does not resolve to the type the caller named and for a type
// with no diagnostics here, such as a descriptor. The callers turn null into SQL_INVALID_HANDLE.
Tutamaç* TutamaçBul(SQLSMALLINT tür, SQLHANDLE h) {
    switch (tür) {
    case SQL_HANDLE_ENV:
        return Çöz<Ortam>(h);
    case SQL_HANDLE_DBC:
        return Çöz<Bağlantı>(h);
    case SQL_HANDLE_STMT:
        return Çöz<Deyim>(h);
    default:
        return nullptr;
    }
}

// Writes six units, the five of the code and a NUL, without a size to check against: the ODBC
// calls that pass this buffer have no length argument for it. In the wide form that is twelve
// bytes.
void DurumKoy(const char* kod, SQLPOINTER hedef, Birim birim) {
    if (!hedef)
        return;
    if (birim == Birim::Dar) {
        auto* h = static_cast<SQLCHAR*>(hedef);
        std::memcpy(h, kod, 5);
        h[5] = '\0';
        return;
    }
    auto* h = static_cast<SQLWCHAR*>(hedef);
    for (int i = 0; i < 5; ++i)
        h[i] = static_cast<SQLWCHAR>(kod[i]);
    h[5] = 0;
}

// Finds out the real type of `t` by trying each one, and returns that object's lock, which the
// caller keeps in a local while it reads the records. `t` must be a resolved, non-null handle,
// because the last attempt is dereferenced without a test.
Kilit KilitAl(Tutamaç* t) {
    if (auto* o = Çöz<Ortam>(t))
        return o->Kilitle();
    if (auto* b = Çöz<Bağlantı>(t))
        return b->Kilitle();
    return Çöz<Deyim>(t)->Kilitle();
}

using İletiBiçimi = Bağlantı::İletiBiçimi;

// How the wide calls give the messages of `t` (Bağlantı::iletiBiçimi).
İletiBiçimi Biçim(Tutamaç* t) {
    // A statement has no form of its own and asks its connection. An environment has no connection
    // to ask, so its messages are plain UTF-16.
    if (auto* d = Çöz<Deyim>(t))
        return d->bağlantı->iletiBiçimi;
    if (auto* b = Çöz<Bağlantı>(t))
        return b->iletiBiçimi;
    return İletiBiçimi::Utf16;
}

// A message for a call of `birim` in the form `biçim`, with a terminating NUL and never cut
// inside a character; `yazılan` gets the full length in the unit of `birim`. Returns true
// when cut.
template <class L>
bool İletiKoy(std::string_view m, SQLPOINTER tampon, SQLLEN boyut, L* yazılan, Birim birim,
              İletiBiçimi biçim) {
    // Narrow calls take the UTF-8 bytes as they are, so the form matters for wide calls alone.
    if (birim == Birim::Dar || biçim == İletiBiçimi::Utf16)
        return MetinKoy(m, tampon, boyut, yazılan, birim);
    std::u16string g;
    // Each UTF-8 byte becomes one wide unit: "ş", the bytes C5 9F, turns into the two units 00C5
    // and 009F. The cast through unsigned char keeps bytes from 0x80 up from being sign-extended
    // to FFC5 and the like.
    if (biçim == İletiBiçimi::BaytBayt) {
        g.reserve(m.size());
        for (const char c : m)
            g += static_cast<char16_t>(static_cast<unsigned char>(c));
    } else {
        g = Utf::Utf16(m);
        for (size_t i = 0; i < g.size(); ++i)
            if (g[i] >= 0xD800 && g[i] <= 0xDBFF && i + 1 < g.size()) {
                // A surrogate pair shrinks to one U+FFFD, so the string gets a unit shorter; `i`
                // then stands on the replacement and the loop moves on to the unit after it.
                g.replace(i, 2, 1, u'\uFFFD');
            }
    }
    const bool bayt = birim == Birim::GenişBayt;
    // Reported before the buffer is looked at, so a caller can pass no buffer, learn the length
    // and call again with enough room. It excludes the NUL and counts the text after the
    // conversion above.
    if (yazılan)
        *yazılan = static_cast<L>(g.size() * (bayt ? sizeof(SQLWCHAR) : 1));
    // A size in bytes is rounded down to whole units: 11 bytes hold 5 units, which is 4 of text
    // and the NUL.
    const SQLLEN sığan = bayt ? boyut / static_cast<SQLLEN>(sizeof(SQLWCHAR)) : boyut;
    if (!tampon || sığan <= 0)
        return !g.empty();
    size_t n = std::min(g.size(), static_cast<size_t>(sığan - 1));
    // In this form unit n of `g` is byte n of `m`, so the cut can be worked out on the UTF-8 text.
    // With "aş" (61 C5 9F) and room for two units, n goes back to 1 and half of "ş" is not
    // delivered.
    if (biçim == İletiBiçimi::BaytBayt)
        n = Utf::Utf8Kes(m, n);
    auto* h = static_cast<SQLWCHAR*>(tampon);
    std::memcpy(h, g.data(), n * sizeof(SQLWCHAR));
    h[n] = 0;
    return n < g.size();
}

// Fills the outputs of one record for both HataVer and KayıtGetir. A cut message is reported
// through the return code alone; nothing is posted, since that would change the list being read.
SQLRETURN KayıtVer(const TanıKaydı& k, SQLPOINTER durum, SQLINTEGER* yerel, SQLPOINTER ileti,
                   SQLSMALLINT boyut, SQLSMALLINT* uzunluk, Birim birim, İletiBiçimi biçim) {
    DurumKoy(Bilgisi(k.durum).kod, durum, birim);
    if (yerel)
        *yerel = k.yerelKod;
    const bool kesildi = İletiKoy(k.ileti, ileti, boyut, uzunluk, birim, biçim);
    return kesildi ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
}

SQLRETURN HataVer(SQLHENV ortam, SQLHDBC bağlantı, SQLHSTMT deyim, SQLPOINTER durum,
                  SQLINTEGER* yerel, SQLPOINTER ileti, SQLSMALLINT boyut, SQLSMALLINT* uzunluk,
                  Birim birim) {
    // The most specific handle given decides: statement, then connection, then environment. A
    // non-null statement that does not resolve ends in SQL_INVALID_HANDLE and does not fall back
    // to the connection.
    Tutamaç* t = deyim      ? static_cast<Tutamaç*>(Çöz<Deyim>(deyim))
                 : bağlantı ? static_cast<Tutamaç*>(Çöz<Bağlantı>(bağlantı))
                            : static_cast<Tutamaç*>(Çöz<Ortam>(ortam));
    if (!t)
        return SQL_INVALID_HANDLE;
    try {
        // Held until the record has been copied out, so that another thread's call on the same
        // handle cannot change the list in between.
        auto kilit = KilitAl(t);
        const TanıKaydı* k = t->tanılar.SıradakiniAl();
        if (!k)
            return SQL_NO_DATA;
        return KayıtVer(*k, durum, yerel, ileti, boyut, uzunluk, birim, Biçim(t));
    } catch (...) {
        // These functions are called from C, so no exception may leave them. The conversions
        // allocate and can throw.
        return SQL_ERROR;
    }
}

// Reads a record by its number, counted from 1, and leaves the list as it is, so an application
// whose message was cut can ask for the same number again with a larger buffer. A number below 1
// or a negative size is an error; a number past the last record is SQL_NO_DATA, which ends an
// application's loop.
SQLRETURN KayıtGetir(SQLSMALLINT tür, SQLHANDLE h, SQLSMALLINT kayıtNo, SQLPOINTER durum,
                     SQLINTEGER* yerel, SQLPOINTER ileti, SQLSMALLINT boyut,
                     SQLSMALLINT* uzunluk, Birim birim) {
    Tutamaç* t = TutamaçBul(tür, h);
    if (!t)
        return SQL_INVALID_HANDLE;
    try {
        auto kilit = KilitAl(t);
        if (kayıtNo < 1 || boyut < 0)
            return SQL_ERROR;
        const auto& kayıtlar = t->tanılar.Kayıtlar();
        if (static_cast<size_t>(kayıtNo) > kayıtlar.size())
            return SQL_NO_DATA;
        return KayıtVer(kayıtlar[static_cast<size_t>(kayıtNo - 1)], durum, yerel, ileti, boyut,
                        uzunluk, birim, Biçim(t));
    } catch (...) {
        return SQL_ERROR;
    }
}

} // namespace

Bağlantı::İletiBiçimi DarİstemciİletiBiçimi() noexcept {
    // The character set the driver manager converts into for an ANSI application: the one of
    // the locale (nl_langinfo), as unixODBC takes it when the connection opens.
    const char* k = nl_langinfo(CODESET);
    // Lower case without '-' and '_' makes the spellings of one name equal: "UTF-8", "utf8" and
    // "UTF_8" all become "utf8". "ISO-8859-9" becomes "iso88599" and gets the byte form, as does a
    // missing name.
    std::string ad;
    for (const char* c = k ? k : ""; *c; ++c)
        if (*c != '-' && *c != '_')
            ad += Ascii::Küçük(*c);
    return ad == "utf8" ? Bağlantı::İletiBiçimi::Bmp : Bağlantı::İletiBiçimi::BaytBayt;
}

void Tanılar::Ekle(Durum durum, std::string_view ileti, int yerelKod) noexcept {
    try {
        // Built completely before it is added, so a failed allocation leaves the list without a
        // half-filled record.
        TanıKaydı k;
        k.durum = durum;
        k.ileti.reserve(kÖnek.size() + ileti.size() + 64);
        k.ileti = kÖnek;
        // An empty message stands for the standard text of the state, which is why throwing code
        // can pass {}.
        k.ileti += ileti.empty() ? std::string_view(Bilgisi(durum).metin) : ileti;
        k.yerelKod = yerelKod;
        kayıtlar_.push_back(std::move(k));
    } catch (...) {
        // Out of memory while reporting: the return code still tells the caller.
    }
}

// The result is a view into the caller's buffer and must not outlive the call. A null pointer
// gives an empty text whatever the length says, and a negative length is read as NUL-terminated,
// not just SQL_NTS.
std::string_view Girdi(const SQLCHAR* metin, SQLINTEGER uzunluk) {
    if (!metin)
        return {};
    const char* m = reinterpret_cast<const char*>(metin);
    if (uzunluk == SQL_NTS || uzunluk < 0)
        return {m, std::strlen(m)};
    return {m, static_cast<size_t>(uzunluk)};
}

namespace {

// Shared body of the two MetinKoy overloads; L is the type in which the ODBC call wants the
// length. It returns true when text was left out, which includes having no buffer for a non-empty
// text.
template <class L>
bool MetinKoyGenel(std::string_view m, SQLPOINTER tampon, SQLLEN boyut, L* yazılan, Birim birim) {
    if (birim == Birim::Dar) {
        if (yazılan)
            *yazılan = static_cast<L>(m.size());
        if (!tampon || boyut <= 0)
            return !m.empty();
        // One byte is kept for the NUL, and the cut goes back to a character boundary. "Sütun"
        // into 3 bytes has room for "S" and the first byte of "ü", so just "S" is written.
        const size_t n = Utf::Utf8Kes(m, std::min(m.size(), static_cast<size_t>(boyut - 1)));
        char* h = static_cast<char*>(tampon);
        std::memcpy(h, m.data(), n);
        h[n] = '\0';
        return n < m.size();
    }
    const std::u16string g = Utf::Utf16(m);
    const bool bayt = birim == Birim::GenişBayt;
    if (yazılan)
        *yazılan = static_cast<L>(g.size() * (bayt ? sizeof(SQLWCHAR) : 1));
    // Same rule as in İletiKoy: `boyut` is in bytes for GenişBayt and in characters for
    // GenişKarakter, and an odd byte at the end stays unused.
    const SQLLEN sığan = bayt ? boyut / static_cast<SQLLEN>(sizeof(SQLWCHAR)) : boyut;
    if (!tampon || sığan <= 0)
        return !g.empty();
    const size_t n = Utf::Utf16Kes(g, std::min(g.size(), static_cast<size_t>(sığan - 1)));
    auto* h = static_cast<SQLWCHAR*>(tampon);
    std::memcpy(h, g.data(), n * sizeof(SQLWCHAR));
    h[n] = 0;
    return n < g.size();
}

} // namespace

// Two overloads because ODBC reports some lengths as SQLSMALLINT and others as SQLINTEGER; the
// pointer the caller holds picks the right one and so the right width to write.
bool MetinKoy(std::string_view m, SQLPOINTER tampon, SQLLEN boyut, SQLSMALLINT* yazılan,
              Birim birim) {
    return MetinKoyGenel(m, tampon, boyut, yazılan, birim);
}
bool MetinKoy(std::string_view m, SQLPOINTER tampon, SQLLEN boyut, SQLINTEGER* yazılan,
              Birim birim) {
    return MetinKoyGenel(m, tampon, boyut, yazılan, birim);
}

namespace {

// Counts in UTF-16 units, not bytes. With a negative length `metin` is read up to its NUL, so the
// callers test for null first.
size_t GenişUzunluk(const SQLWCHAR* metin, SQLINTEGER uzunluk) {
    if (uzunluk >= 0)
        return static_cast<size_t>(uzunluk);
    size_t n = 0;
    while (metin[n])
        ++n;
    return n;
}

} // namespace

// The wide counterpart of Girdi, but it returns an owned UTF-8 string. The caller supplies the
// state to report for malformed text.
std::string GenişGirdi(const SQLWCHAR* metin, SQLINTEGER uzunluk, Durum durum) {
    if (!metin)
        return {};
    // The cast below reads the caller's units as char16_t, which works only with a two-byte
    // SQLWCHAR; a build with a four-byte one stops here.
    static_assert(sizeof(SQLWCHAR) == sizeof(char16_t));
    const std::u16string_view g(reinterpret_cast<const char16_t*>(metin),
                                GenişUzunluk(metin, uzunluk));
    std::string s;
    if (!Utf::Utf8(g, s))
        throw OdbcHatası(durum, "Metin eşi olmayan bir UTF-16 vekil karakteri içeriyor; "
                                "geçerli bir Unicode metni değil.");
    return s;
}

// Like GenişGirdi, for text that must not stay behind in memory: the intermediate UTF-8 copy is
// overwritten before the function ends, whether the conversion succeeded or not.
GizliMetin GizliGenişGirdi(const SQLWCHAR* metin, SQLINTEGER uzunluk) {
    GizliMetin g;
    if (!metin)
        return g;
    const std::u16string_view m(reinterpret_cast<const char16_t*>(metin),
                                GenişUzunluk(metin, uzunluk));
    std::string s;
    // Three bytes per unit is the worst case: one unit gives at most 3 bytes, and a surrogate pair
    // gives 4 for its two.
    s.reserve(m.size() * 3 + 1); // never grows: no copy of the bytes is left behind
    const bool tamam = Utf::Utf8(m, s);
    if (tamam)
        g.Ata(s.data(), s.size());
    // Has to come after Ata has taken the text and before the throw. Writing through volatile
    // keeps the compiler from dropping stores to a buffer that is about to be freed.
    volatile char* p = s.data();
    for (size_t i = 0; i < s.size(); ++i)
        p[i] = 0;
    if (!tamam)
        throw OdbcHatası(Durum::S08001, "Bağlantı bilgisi eşi olmayan bir UTF-16 vekil "
                                        "karakteri içeriyor; geçerli bir Unicode metni değil.");
    return g;
}

// Maps an SQLite result to a state and a Turkish message. The full `rc`, extended part included,
// is kept as the native code of the error.
OdbcHatası SqliteHatası(sqlite3* db, int rc, int beklemeMs) {
    // Copied at once, because SQLite may overwrite its message at the next call on the same
    // connection. Without a connection, the general text for `rc` is used.
    const std::string ayrıntı = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // The low byte is the primary code. SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19,
    // SQLITE_CONSTRAINT, so the extended variants need no cases of their own.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {Durum::SHYT00,
                "Veritabanı başka bir bağlantı tarafından kilitli; " +
                    (beklemeMs % 1000 ? std::to_string(beklemeMs) + " milisaniye"
                                      : std::to_string(beklemeMs / 1000) + " saniye") +
                    " beklendi, kilit açılmadı. Biraz sonra yeniden deneyin.",
                rc};
    case SQLITE_CONSTRAINT:
        return {Durum::S23000, "Bütünlük kısıtlaması ihlali: " + ayrıntı, rc};
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: {
        // The store's own words are English; the reason, and what to do, in Turkish.
        const std::string neden = SqliteNedeni(rc);
        return {Durum::SHY000, "Değişiklik yapılamadı ya da veri okunamadı: " + neden + ".", rc};
    }
    case SQLITE_NOMEM:
        // The text is left empty, which selects the standard one and avoids composing a message
        // when memory has run out.
        return {Durum::SHY001, {}, rc};
    case SQLITE_INTERRUPT:
        return {Durum::SHY008, "İşlem iptal edildi.", rc};
    case SQLITE_TOOBIG:
        return {Durum::S22001, "Değer çok uzun.", rc};
    default:
        return {Durum::SHY000, "Veritabanı hatası: " + ayrıntı, rc};
    }
}

// --- Entry points -------------------------------------------------------------------------

SQLRETURN SQL_API SQLError(SQLHENV ortam, SQLHDBC bağlantı, SQLHSTMT deyim, SQLCHAR* durum,
                           SQLINTEGER* yerel, SQLCHAR* ileti, SQLSMALLINT boyut,
                           SQLSMALLINT* uzunluk) {
    return HataVer(ortam, bağlantı, deyim, durum, yerel, ileti, boyut, uzunluk, Birim::Dar);
}

SQLRETURN SQL_API SQLErrorW(SQLHENV ortam, SQLHDBC bağlantı, SQLHSTMT deyim, SQLWCHAR* durum,
                            SQLINTEGER* yerel, SQLWCHAR* ileti, SQLSMALLINT boyut,
                            SQLSMALLINT* uzunluk) {
    // `boyut` and `uzunluk` count characters in this call and in SQLGetDiagRecW, unlike
    // SQLGetDiagFieldW, which counts bytes.
    return HataVer(ortam, bağlantı, deyim, durum, yerel, ileti, boyut, uzunluk,
                   Birim::GenişKarakter);
}

SQLRETURN SQL_API SQLGetDiagRec(SQLSMALLINT tür, SQLHANDLE h, SQLSMALLINT kayıtNo, SQLCHAR* durum,
                                SQLINTEGER* yerel, SQLCHAR* ileti, SQLSMALLINT boyut,
                                SQLSMALLINT* uzunluk) {
    return KayıtGetir(tür, h, kayıtNo, durum, yerel, ileti, boyut, uzunluk, Birim::Dar);
}

SQLRETURN SQL_API SQLGetDiagRecW(SQLSMALLINT tür, SQLHANDLE h, SQLSMALLINT kayıtNo,
                                 SQLWCHAR* durum, SQLINTEGER* yerel, SQLWCHAR* ileti,
                                 SQLSMALLINT boyut, SQLSMALLINT* uzunluk) {
    return KayıtGetir(tür, h, kayıtNo, durum, yerel, ileti, boyut, uzunluk,
                      Birim::GenişKarakter);
}

namespace {

// Header fields are answered first and ignore `kayıtNo`, so SQL_DIAG_NUMBER works with record 0 or
// an empty list. A field not matched there is taken as a record field, and only then is the number
// checked.
SQLRETURN AlanVer(SQLSMALLINT tür, SQLHANDLE h, SQLSMALLINT kayıtNo, SQLSMALLINT alan,
                  SQLPOINTER bilgi, SQLSMALLINT boyut, SQLSMALLINT* uzunluk, Birim birim) {
    Tutamaç* t = TutamaçBul(tür, h);
    if (!t)
        return SQL_INVALID_HANDLE;
    try {
        auto kilit = KilitAl(t);
        const auto& kayıtlar = t->tanılar.Kayıtlar();
        // For fields that ODBC defines as SQLINTEGER. The return code and the row fields are
        // written separately below, since the width of the store must match the application's
        // variable.
        auto tamsayı = [&](SQLINTEGER v) {
            if (bilgi)
                *static_cast<SQLINTEGER*>(bilgi) = v;
            return SQL_SUCCESS;
        };
        auto metin = [&](std::string_view m) -> SQLRETURN {
            return MetinKoy(m, bilgi, boyut, uzunluk, birim) ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
        };
        // Header fields.
        switch (alan) {
        case SQL_DIAG_NUMBER:
            return tamsayı(static_cast<SQLINTEGER>(kayıtlar.size()));
        case SQL_DIAG_RETURNCODE:
            if (bilgi)
                *static_cast<SQLRETURN*>(bilgi) = t->tanılar.sonDönüş;
            return SQL_SUCCESS;
        case SQL_DIAG_ROW_COUNT:
        case SQL_DIAG_CURSOR_ROW_COUNT: {
            // Row counts exist on statements alone; for another handle type this is an error. Both
            // fields give the same number.
            Deyim* d = Çöz<Deyim>(t);
            if (!d)
                return SQL_ERROR;
            if (bilgi)
                *static_cast<SQLLEN*>(bilgi) = d->satırSayısı;
            return SQL_SUCCESS;
        }
        case SQL_DIAG_DYNAMIC_FUNCTION:
            // The kind of statement is not reported: the name is empty and the code below is
            // SQL_DIAG_UNKNOWN_STATEMENT.
            return Çöz<Deyim>(t) ? metin("") : SQL_ERROR;
        case SQL_DIAG_DYNAMIC_FUNCTION_CODE:
            return Çöz<Deyim>(t) ? tamsayı(SQL_DIAG_UNKNOWN_STATEMENT) : SQL_ERROR;
        default:
            break;
        }
        // Record fields.
        if (kayıtNo < 1)
            return SQL_ERROR;
        if (static_cast<size_t>(kayıtNo) > kayıtlar.size())
            return SQL_NO_DATA;
        const TanıKaydı& k = kayıtlar[static_cast<size_t>(kayıtNo - 1)];
        switch (alan) {
        case SQL_DIAG_SQLSTATE:
            return metin(Bilgisi(k.durum).kod);
        case SQL_DIAG_NATIVE:
            return tamsayı(k.yerelKod);
        case SQL_DIAG_MESSAGE_TEXT:
            // Goes through İletiKoy and not `metin`, because message text follows the form chosen
            // for the connection, while the other text fields are plain UTF-16 in the wide call.
            return İletiKoy(k.ileti, bilgi, boyut, uzunluk, birim, Biçim(t))
                       ? SQL_SUCCESS_WITH_INFO
                       : SQL_SUCCESS;
        case SQL_DIAG_CLASS_ORIGIN:
            return metin(SınıfKökeni(k.durum));
        case SQL_DIAG_SUBCLASS_ORIGIN:
            return metin(AltSınıfKökeni(k.durum));
        case SQL_DIAG_CONNECTION_NAME: {
            // A connection answers for itself and a statement for its connection; for an
            // environment `b` stays null and the name is empty.
            Bağlantı* b = Çöz<Bağlantı>(t);
            if (Deyim* d = Çöz<Deyim>(t))
                b = d->bağlantı;
            return metin(b ? b->veriKaynağı : std::string());
        }
        case SQL_DIAG_SERVER_NAME:
            return metin("");
        case SQL_DIAG_COLUMN_NUMBER:
            return tamsayı(SQL_COLUMN_NUMBER_UNKNOWN);
        case SQL_DIAG_ROW_NUMBER:
            if (bilgi)
                *static_cast<SQLLEN*>(bilgi) = k.satır;
            return SQL_SUCCESS;
        default:
            return SQL_ERROR;
        }
    } catch (...) {
        return SQL_ERROR;
    }
}

} // namespace

SQLRETURN SQL_API SQLGetDiagField(SQLSMALLINT tür, SQLHANDLE h, SQLSMALLINT kayıtNo,
                                  SQLSMALLINT alan, SQLPOINTER bilgi, SQLSMALLINT boyut,
                                  SQLSMALLINT* uzunluk) {
    return AlanVer(tür, h, kayıtNo, alan, bilgi, boyut, uzunluk, Birim::Dar);
}

SQLRETURN SQL_API SQLGetDiagFieldW(SQLSMALLINT tür, SQLHANDLE h, SQLSMALLINT kayıtNo,
                                   SQLSMALLINT alan, SQLPOINTER bilgi, SQLSMALLINT boyut,
                                   SQLSMALLINT* uzunluk) {
    // In this call buffer sizes and lengths are in bytes even though the text is wide.
    return AlanVer(tür, h, kayıtNo, alan, bilgi, boyut, uzunluk, Birim::GenişBayt);
}
