// Diagnostics: SQLError (ODBC 2), SQLGetDiagRec and SQLGetDiagField, and the helpers that
// every area uses to post records and hand text back.
#include "sqlstate_tablosu.h"
#include "surucu.h"

#include "sifreli_dosya.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::string_view kÖnek = "[" ORVENDA_DRIVER_NAME "]";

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

// States are always those of ODBC 3: the driver manager maps them for ODBC 2 applications
// itself (22018 -> 22005, 42S02 -> S0002, ...).
const char* DurumKodu(const TanıKaydı& k) {
    return k.durum.c_str();
}

void DurumKoy(const char* kod, SQLCHAR* hedef) {
    if (hedef) {
        std::memcpy(hedef, kod, 5);
        hedef[5] = '\0';
    }
}

// The origin field of a record, as ODBC defines it.
const char* Köken(std::string_view durum, bool alt) {
    if (!alt)
        return durum.substr(0, 2) == "IM" || durum.substr(0, 2) == "HY" ? "ODBC 3.0" : "ISO 9075";
    static const char* const kOdbc[] = {
        "01S02", "07009", "08S01", "21S01", "24000", "42S02", "42S22", "HY000", "HY001", "HY003",
        "HY009", "HY010", "HY024", "HY090", "HY091", "HY092", "HY096", "HYC00", "HYT00", "IM001"};
    for (const char* k : kOdbc)
        if (durum == k)
            return "ODBC 3.0";
    return "ISO 9075";
}

Kilit KilitAl(Tutamaç* t) {
    if (auto* o = Çöz<Ortam>(t))
        return o->Kilitle();
    if (auto* b = Çöz<Bağlantı>(t))
        return b->Kilitle();
    return Çöz<Deyim>(t)->Kilitle();
}

SQLRETURN KayıtVer(const TanıKaydı& k, SQLCHAR* durum, SQLINTEGER* yerel, SQLCHAR* ileti,
                   SQLSMALLINT boyut, SQLSMALLINT* uzunluk) {
    DurumKoy(DurumKodu(k), durum);
    if (yerel)
        *yerel = k.yerelKod;
    const bool kesildi = MetinKoy(k.ileti, ileti, boyut, uzunluk);
    return kesildi ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
}

} // namespace

void Tanılar::Ekle(const char* durum, std::string_view ileti, int yerelKod) noexcept {
    try {
        TanıKaydı k;
        k.durum = durum;
        k.ileti.reserve(kÖnek.size() + ileti.size() + 64);
        k.ileti = kÖnek;
        k.ileti += ileti.empty() ? std::string_view(SqlDurumuBul(durum).metin) : ileti;
        k.yerelKod = yerelKod;
        kayıtlar_.push_back(std::move(k));
    } catch (...) {
        // Out of memory while reporting: the return code still tells the caller.
    }
}

std::string_view Girdi(const SQLCHAR* metin, SQLINTEGER uzunluk) {
    if (!metin)
        return {};
    const char* m = reinterpret_cast<const char*>(metin);
    if (uzunluk == SQL_NTS || uzunluk < 0)
        return {m, std::strlen(m)};
    return {m, static_cast<size_t>(uzunluk)};
}

namespace {
template <class L>
bool MetinKoyGenel(std::string_view m, SQLPOINTER tampon, SQLLEN boyut, L* yazılan) {
    if (yazılan)
        *yazılan = static_cast<L>(m.size());
    if (!tampon || boyut <= 0)
        return !m.empty();
    size_t n = std::min(m.size(), static_cast<size_t>(boyut - 1));
    if (n < m.size())
        while (n > 0 && (static_cast<unsigned char>(m[n]) & 0xC0) == 0x80)
            --n; // never split a UTF-8 character
    char* h = static_cast<char*>(tampon);
    std::memcpy(h, m.data(), n);
    h[n] = '\0';
    return n < m.size();
}
} // namespace

bool MetinKoy(std::string_view m, SQLPOINTER tampon, SQLLEN boyut, SQLSMALLINT* yazılan) {
    return MetinKoyGenel(m, tampon, boyut, yazılan);
}
bool MetinKoy(std::string_view m, SQLPOINTER tampon, SQLLEN boyut, SQLINTEGER* yazılan) {
    return MetinKoyGenel(m, tampon, boyut, yazılan);
}

OdbcHatası SqliteHatası(sqlite3* db, int rc) {
    const std::string ayrıntı = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return {"HYT00",
                "Veritabanı başka bir bağlantı tarafından kilitli; " +
                    std::to_string(kKilitBeklemeMs / 1000) +
                    " saniye beklendi, kilit açılmadı. Biraz sonra yeniden deneyin.",
                rc};
    case SQLITE_CONSTRAINT:
        return {"23000", "Bütünlük kısıtlaması ihlali: " + ayrıntı, rc};
    case SQLITE_READONLY:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: {
        // The store's own words are English; the reason, and what to do, in Turkish.
        const std::string neden = SqliteNedeni(rc);
        return {"HY000", "Değişiklik yapılamadı ya da veri okunamadı: " + neden + ".", rc};
    }
    case SQLITE_NOMEM:
        return {"HY001", {}, rc};
    case SQLITE_INTERRUPT:
        return {"HY008", "İşlem iptal edildi.", rc};
    case SQLITE_TOOBIG:
        return {"22001", "Değer çok uzun.", rc};
    default:
        return {"HY000", "Veritabanı hatası: " + ayrıntı, rc};
    }
}

// --- Entry points -------------------------------------------------------------------------

SQLRETURN SQL_API SQLError(SQLHENV ortam, SQLHDBC bağlantı, SQLHSTMT deyim, SQLCHAR* durum,
                           SQLINTEGER* yerel, SQLCHAR* ileti, SQLSMALLINT boyut,
                           SQLSMALLINT* uzunluk) {
    Tutamaç* t = deyim      ? static_cast<Tutamaç*>(Çöz<Deyim>(deyim))
                 : bağlantı ? static_cast<Tutamaç*>(Çöz<Bağlantı>(bağlantı))
                            : static_cast<Tutamaç*>(Çöz<Ortam>(ortam));
    if (!t)
        return SQL_INVALID_HANDLE;
    try {
        auto kilit = KilitAl(t);
        const TanıKaydı* k = t->tanılar.SıradakiniAl();
        if (!k)
            return SQL_NO_DATA;
        return KayıtVer(*k, durum, yerel, ileti, boyut, uzunluk);
    } catch (...) {
        return SQL_ERROR;
    }
}

SQLRETURN SQL_API SQLGetDiagRec(SQLSMALLINT tür, SQLHANDLE h, SQLSMALLINT kayıtNo, SQLCHAR* durum,
                                SQLINTEGER* yerel, SQLCHAR* ileti, SQLSMALLINT boyut,
                                SQLSMALLINT* uzunluk) {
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
                        uzunluk);
    } catch (...) {
        return SQL_ERROR;
    }
}

SQLRETURN SQL_API SQLGetDiagField(SQLSMALLINT tür, SQLHANDLE h, SQLSMALLINT kayıtNo,
                                  SQLSMALLINT alan, SQLPOINTER bilgi, SQLSMALLINT boyut,
                                  SQLSMALLINT* uzunluk) {
    Tutamaç* t = TutamaçBul(tür, h);
    if (!t)
        return SQL_INVALID_HANDLE;
    try {
        auto kilit = KilitAl(t);
        const auto& kayıtlar = t->tanılar.Kayıtlar();
        auto tamsayı = [&](SQLINTEGER v) {
            if (bilgi)
                *static_cast<SQLINTEGER*>(bilgi) = v;
            return SQL_SUCCESS;
        };
        auto metin = [&](std::string_view m) -> SQLRETURN {
            return MetinKoy(m, bilgi, boyut, uzunluk) ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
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
            Deyim* d = Çöz<Deyim>(t);
            if (!d)
                return SQL_ERROR;
            if (bilgi)
                *static_cast<SQLLEN*>(bilgi) = d->satırSayısı;
            return SQL_SUCCESS;
        }
        case SQL_DIAG_DYNAMIC_FUNCTION:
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
            return metin(DurumKodu(k));
        case SQL_DIAG_NATIVE:
            return tamsayı(k.yerelKod);
        case SQL_DIAG_MESSAGE_TEXT:
            return metin(k.ileti);
        case SQL_DIAG_CLASS_ORIGIN:
            return metin(Köken(k.durum, false));
        case SQL_DIAG_SUBCLASS_ORIGIN:
            return metin(Köken(k.durum, true));
        case SQL_DIAG_CONNECTION_NAME: {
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
                *static_cast<SQLLEN*>(bilgi) = SQL_ROW_NUMBER_UNKNOWN;
            return SQL_SUCCESS;
        default:
            return SQL_ERROR;
        }
    } catch (...) {
        return SQL_ERROR;
    }
}
