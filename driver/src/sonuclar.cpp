// Results: SQLFetch, SQLGetData, SQLBindCol, SQLNumResultCols, SQLDescribeCol,
// SQLColAttribute, SQLCloseCursor and SQLMoreResults. Values are read straight from the
// SQLite row into the caller's buffer: no allocation per row or per value.
#include "surucu.h"
#include "utf.h"

// Must stand before the include: the header declares the SQLCipher additions only when this is
// defined.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

// Describes a column type for SQLDescribeCol and SQLColAttribute, and names the C type that
// SQL_C_DEFAULT stands for. The three numbers are the column size, the display size and the length
// in bytes: a text declared with 50 characters gives 50, 50 and 200. Only the SQL type code of a
// date depends on `odbc2`, so callers that need just varsayılanC can pass false.
TürBilgisi TürBilgisiAl(SütunTürü t, bool odbc2, uint32_t uzunluk) {
    switch (t) {
    case SütunTürü::Metin:
        // The declared length (lehce.h for a text that declares none); up to four UTF-8 bytes
        // a character.
        if (uzunluk > 0)
            return {SQL_VARCHAR, uzunluk, uzunluk, 4 * static_cast<SQLLEN>(uzunluk), "VARCHAR",
                    SQL_C_CHAR};
        return {SQL_VARCHAR, kUzunlukBildirilmemişMetin, kUzunlukBildirilmemişMetin,
                4 * static_cast<SQLLEN>(kUzunlukBildirilmemişMetin), "TEXT", SQL_C_CHAR};
    case SütunTürü::Sayı:
        return {SQL_DOUBLE, 15, 24, 8, "DOUBLE", SQL_C_DOUBLE};
    case SütunTürü::Tamsayı:
        return {SQL_INTEGER, 10, 11, 4, "INTEGER", SQL_C_SLONG};
    case SütunTürü::Tarih:
        // By default a date is handed over as text, "2004-03-05" in 10 characters; the 6 is the
        // size of SQL_DATE_STRUCT.
        return {static_cast<SQLSMALLINT>(odbc2 ? SQL_DATE : SQL_TYPE_DATE),
                10,
                10,
                6,
                "DATE",
                SQL_C_CHAR};
    }
    return {SQL_VARCHAR, kUzunlukBildirilmemişMetin, kUzunlukBildirilmemişMetin,
            4 * static_cast<SQLLEN>(kUzunlukBildirilmemişMetin), "TEXT", SQL_C_CHAR};
}


// Bytes that one value of a C type takes in an array of bound values. Fixed-size types ignore the
// buffer length, for which ODBC callers may pass 0; stepping by that would put all rows at the
// same address. Text and binary values each have a whole buffer of the given length.
SQLLEN ÖğeBoyu(SQLSMALLINT cTürü, SQLLEN tamponUzunluğu) noexcept {
    switch (cTürü) {
    case SQL_C_SLONG:
    case SQL_C_LONG:
    case SQL_C_ULONG:
        return sizeof(SQLINTEGER);
    case SQL_C_SSHORT:
    case SQL_C_SHORT:
    case SQL_C_USHORT:
        return sizeof(SQLSMALLINT);
    case SQL_C_STINYINT:
    case SQL_C_TINYINT:
    case SQL_C_UTINYINT:
    case SQL_C_BIT:
        return 1;
    case SQL_C_SBIGINT:
    case SQL_C_UBIGINT:
        return sizeof(SQLBIGINT);
    case SQL_C_DOUBLE:
        return sizeof(double);
    case SQL_C_FLOAT:
        return sizeof(float);
    case SQL_C_TYPE_DATE:
    case SQL_C_DATE:
        return sizeof(SQL_DATE_STRUCT);
    case SQL_C_TYPE_TIMESTAMP:
    case SQL_C_TIMESTAMP:
        return sizeof(SQL_TIMESTAMP_STRUCT);
    case SQL_C_NUMERIC:
        return sizeof(SQL_NUMERIC_STRUCT);
    default:
        return tamponUzunluğu;
    }
}

namespace {

bool Odbc2(const Deyim& d) {
    return d.bağlantı->ortam->Odbc2();
}

// Kept out of line so that SütunAl, which runs for each value read, stays small.
[[noreturn, gnu::noinline, gnu::cold]] void GeçersizSütun(SQLUSMALLINT no, size_t sayı) {
    throw OdbcHatası(Durum::S07009, "Geçersiz sütun numarası " + std::to_string(no) + " (sonuçta " +
                                  std::to_string(sayı) + " sütun var).");
}

inline const SonuçSütunu& SütunAl(const Deyim& d, SQLUSMALLINT no) {
    const auto& s = d.Sütunlar();
    if (no < 1 || no > s.size()) [[unlikely]]
        GeçersizSütun(no, s.size());
    return s[no - 1];
}

// The value of column `i` of the current row as a number, if it is one.
std::optional<double> SayıDeğeri(sqlite3_stmt* st, int i) {
    // Goes by the type of the stored value, not of the column, because SQLite may hold text in a
    // number column. NULL and blobs give nullopt.
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        return static_cast<double>(sqlite3_column_int64(st, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(st, i);
    case SQLITE_TEXT: {
        const std::string_view m(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                 static_cast<size_t>(sqlite3_column_bytes(st, i)));
        // The SQL form comes first, so "1.234" is read as 1.234. "1.234,50" fails there and is
        // read in the regional form as 1234.5.
        if (auto v = DüzSayıOku(m))
            return v;
        return BölgeselSayıOku(m);
    }
    default:
        return std::nullopt;
    }
}

// Writes `v` as the integer type T. The range is tested before the fraction is cut, so for SQLCHAR
// both 300 and 255.5 fail with 22003, while 12.5 is written as 12 with the warning 01S07. The
// indicator is set even when there is no target.
template <class T> SQLRETURN TamsayıYaz(Deyim& d, double v, SQLPOINTER hedef, SQLLEN* gösterge) {
    // NaN needs a test of its own, since both comparisons are false for it.
    if (std::isnan(v) || v < static_cast<double>(std::numeric_limits<T>::min()) ||
        v > static_cast<double>(std::numeric_limits<T>::max()))
        throw OdbcHatası(Durum::S22003, {});
    const double tam = std::trunc(v);
    if (hedef)
        *static_cast<T*>(hedef) = static_cast<T>(tam);
    if (gösterge)
        *gösterge = sizeof(T);
    if (tam != v) {
        d.tanılar.Ekle(Durum::S01S07, "Sayının kesirli kısmı atıldı.");
        return SQL_SUCCESS_WITH_INFO;
    }
    return SQL_SUCCESS;
}

} // namespace

namespace {

// How far apart the values of one column lie in a column-wise bound array (SQL_C_DEFAULT
// stands for the column's own default C type).
size_t ÖğeBoyu(SQLSMALLINT tür, SQLLEN uzunluk, SütunTürü sütunTürü) {
    if (tür == SQL_C_DEFAULT)
        tür = TürBilgisiAl(sütunTürü, false).varsayılanC;
    // The :: is needed: inside the unnamed namespace the plain name finds only the three-argument
    // function, which hides the two-argument one.
    return static_cast<size_t>(::ÖğeBoyu(tür, uzunluk));
}

} // namespace

// Moves to the next row and returns false at the end. When the execution has already made the
// first step, the first call only uses up ilkSatırBekliyor; stepping again would lose that row.
bool Deyim::SıradakiSatır() {
    if (ilkSatırBekliyor) {
        ilkSatırBekliyor = false; // stepped to by the execution
        return true;
    }
    // Once sonaGeldi is set no step is made: after a reset, sqlite3_step would run the statement
    // again from its first row.
    if (sonaGeldi)
        return false;
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
        return true;
    sonaGeldi = true;
    if (rc == SQLITE_DONE) {
        sqlite3_reset(st); // the last row was read: give the read lock back at once
        return false;
    }
    // The error is built before the reset, while the connection still describes the failed step.
    OdbcHatası h = AdımHatası(rc);
    sqlite3_reset(st);
    throw h;
}

// Works out where the first value and indicator of each bound column lie and how far apart the
// rows are, so that SatırıYerleştir only has to multiply. The offset in satırKaydırma is in bytes,
// is read anew for each such fetch and shifts both pointers. Bindings beyond the columns of the
// result are left out.
void Deyim::YerleriHesapla() {
    const SQLULEN kaydırma = satırKaydırma ? *satırKaydırma : 0;
    const size_t n = std::min(bağlar.size(), Sütunlar().size());
    yerler.clear();
    for (size_t i = 0; i < n; ++i) {
        const SütunBağı& b = bağlar[i];
        if (!b.hedef && !b.gösterge)
            continue;
        // Column-wise, each column's values one after another; row-wise, one structure of
        // satırBağTürü bytes per row.
        const bool sütunSıralı = satırBağTürü == SQL_BIND_BY_COLUMN;
        // Column-wise, a SQL_C_CHAR column with 20-byte buffers puts the row with index 3 at hedef
        // + 60 and its length at gösterge + 3 * sizeof(SQLLEN). Row-wise with structures of 64
        // bytes, both lie 192 bytes on.
        yerler.push_back({static_cast<SQLUSMALLINT>(i + 1), b.tür, b.uzunluk,
                          b.hedef ? static_cast<char*>(b.hedef) + kaydırma : nullptr,
                          b.gösterge ? reinterpret_cast<char*>(b.gösterge) + kaydırma : nullptr,
                          sütunSıralı ? ÖğeBoyu(b.tür, b.uzunluk, Sütunlar()[i].tür)
                                      : static_cast<size_t>(satırBağTürü),
                          sütunSıralı ? sizeof(SQLLEN) : static_cast<size_t>(satırBağTürü)});
    }
}

// Puts the current row into place `sıra` (from 0) of the bound buffers, column after column
// through VeriAl. A warning is remembered and the remaining columns still follow; an exception
// leaves the earlier columns written and the later ones untouched.
SQLRETURN Deyim::SatırıYerleştir(size_t sıra) {
    SQLRETURN sonuç = SQL_SUCCESS;
    if (sıra == 0 && (!satırKaydırma || *satırKaydırma == 0)) {
        // The first row without an offset (every row of the program's reading): the
        // addresses as bound.
        const size_t n = std::min(bağlar.size(), Sütunlar().size());
        for (size_t i = 0; i < n; ++i) {
            const SütunBağı& b = bağlar[i];
            if (!b.hedef && !b.gösterge)
                continue;
            if (VeriAl(static_cast<SQLUSMALLINT>(i + 1), b.tür, b.hedef, b.uzunluk, b.gösterge) ==
                SQL_SUCCESS_WITH_INFO)
                sonuç = SQL_SUCCESS_WITH_INFO;
            okunanSütun = 0; // SQLGetData may still read a bound column from its start
        }
        return sonuç;
    }
    for (const SütunYeri& y : yerler) {
        char* hedef = y.hedef ? y.hedef + sıra * y.hedefAdımı : nullptr;
        auto* gösterge =
            y.gösterge ? reinterpret_cast<SQLLEN*>(y.gösterge + sıra * y.göstergeAdımı) : nullptr;
        if (VeriAl(y.no, y.tür, hedef, y.uzunluk, gösterge) == SQL_SUCCESS_WITH_INFO)
            sonuç = SQL_SUCCESS_WITH_INFO;
        okunanSütun = 0;
    }
    return sonuç;
}

// Fetches the next rowset. One row and several differ when a value cannot be converted: with one
// row the call fails, with several the error is recorded for that row and the others still come. A
// failed step fails the call in both cases. Rows are numbered from 1 over the whole result, and
// kümeBaşı is the number of the rowset's first row.
SQLRETURN Deyim::KümeGetir(size_t boyut, SQLULEN* getirilen, SQLUSMALLINT* durumlar) {
    if (durum != Evre::İmleç)
        throw OdbcHatası(Durum::S24000, "Okunacak açık bir sonuç kümesi yok.");
    // Cleared before the first step, so that a failed or empty fetch leaves no row for SQLGetData.
    satırVar = false;
    okunanSütun = 0;
    kümeBoyu = boyut;
    kümeBaşı = 0;
    if (getirilen)
        *getirilen = 0;
    Çalışma çalışma(*this);
    // These are the cases in which SatırıYerleştir uses yerler; a single row without an offset
    // goes by bağlar directly.
    if (boyut > 1 || (satırKaydırma && *satırKaydırma != 0))
        YerleriHesapla();
    if (boyut == 1) {
        // One row (the program's reading): a value that cannot be put fails the call.
        bool var = false;
        try {
            var = SıradakiSatır();
        } catch (...) {
            if (durduran != Durduran::Yok)
                İmleciKapat(); // see below
            throw;
        }
        if (!var) {
            if (durumlar)
                durumlar[0] = SQL_ROW_NOROW;
            return SQL_NO_DATA;
        }
        // Counted and made current before its values are put. If one of them fails, SQLGetData can
        // still read this row, and the next fetch takes the one after it.
        kümeBaşı = ++okunanSatır;
        satırVar = true;
        if (getirilen)
            *getirilen = 1;
        if (!durumlar)
            return SatırıYerleştir(0);
        // Set in advance, because SatırıYerleştir leaves by an exception when a value cannot be
        // put.
        durumlar[0] = SQL_ROW_ERROR;
        const SQLRETURN r = SatırıYerleştir(0);
        durumlar[0] = r == SQL_SUCCESS             ? SQL_ROW_SUCCESS
                      : bağlantı->ortam->Odbc2() ? SQL_ROW_SUCCESS
                                                 : SQL_ROW_SUCCESS_WITH_INFO;
        return r;
    }
    const SQLUSMALLINT uyarılı =
        bağlantı->ortam->Odbc2() ? SQL_ROW_SUCCESS : SQL_ROW_SUCCESS_WITH_INFO;
    size_t gelen = 0;
    SQLRETURN sonuç = SQL_SUCCESS;
    // Reports how many rows came and marks the unused places. With 10 rows asked for and 3 left,
    // the count is 3 and the states 3 to 9 become SQL_ROW_NOROW. It runs both at the normal end
    // and before a failed step is passed on.
    auto kalanlarıBoşalt = [&] {
        if (getirilen)
            *getirilen = gelen;
        if (durumlar)
            for (size_t i = gelen; i < boyut; ++i)
                durumlar[i] = SQL_ROW_NOROW;
    };
    for (; gelen < boyut; ++gelen) {
        bool var = false;
        try {
            var = SıradakiSatır();
        } catch (...) {
            // The store failed: the call fails, whatever rows it had put already. A stopped
            // call (cancel, timeout) also closes the cursor, so that no later fetch ends the
            // list as if it were whole.
            kalanlarıBoşalt();
            satırVar = false;
            if (durduran != Durduran::Yok)
                İmleciKapat();
            throw;
        }
        if (!var)
            break;
        if (gelen == 0)
            kümeBaşı = okunanSatır + 1;
        ++okunanSatır;
        satırVar = true;
        // Records added from here on belong to this row; SatırınaBağla gets this start and the
        // row's number in the rowset, counted from 1.
        const size_t ilkKayıt = tanılar.Sayı();
        SQLUSMALLINT satırDurumu = SQL_ROW_SUCCESS;
        try {
            if (SatırıYerleştir(gelen) == SQL_SUCCESS_WITH_INFO) {
                satırDurumu = uyarılı;
                sonuç = SQL_SUCCESS_WITH_INFO;
            }
        } catch (const OdbcHatası& h) {
            // The row counts as fetched in spite of its error: gelen still goes up and the next
            // row follows.
            tanılar.Ekle(h.durum, h.ileti, h.yerelKod);
            satırDurumu = SQL_ROW_ERROR;
            sonuç = SQL_SUCCESS_WITH_INFO;
        }
        okunanSütun = 0;
        tanılar.SatırınaBağla(ilkKayıt, static_cast<SQLLEN>(gelen + 1));
        if (durumlar)
            durumlar[gelen] = satırDurumu;
    }
    kalanlarıBoşalt();
    // SQLGetData has no current row in a rowset of several rows.
    satırVar = false;
    // A rowset that is only partly filled is no end yet. With 3 rows for 10 places this call
    // returns those 3, and the next one returns SQL_NO_DATA.
    return gelen == 0 ? SQL_NO_DATA : sonuç;
}

SQLRETURN Deyim::Getir() {
    return KümeGetir(static_cast<size_t>(satırDizisiBoyu), getirilenSatırlar, satırDurumları);
}

// Hands over the next piece of a value of `uzun` bytes, starting at okunanBirim, which is kept
// between calls. "merhaba" in a 4-byte text buffer comes as "mer" with length 7, "hab" with length
// 4 and "a" with length 1; the first two calls give the warning 01004. After the last piece,
// sütunBitti makes VeriAl answer SQL_NO_DATA.
SQLRETURN Deyim::ParçaKoy(const char* veri, size_t uzun, bool metin, SQLPOINTER hedef,
                          SQLLEN uzunluk, SQLLEN* gösterge) {
    const size_t kalan = uzun - okunanBirim;
    // The length left before this call, not the number of bytes copied, so a caller can size its
    // buffer from it.
    if (gösterge)
        *gösterge = static_cast<SQLLEN>(kalan);
    const size_t sonluk = metin ? 1 : 0;
    // No room for even an empty piece: nothing is copied and okunanBirim stays, so a caller can
    // ask for the length first and then read from the same place. An empty value counts as handed
    // over even so.
    if (!hedef || uzunluk < static_cast<SQLLEN>(sonluk) || (uzunluk == 0 && kalan > 0)) {
        if (kalan == 0) {
            sütunBitti = true;
            return SQL_SUCCESS;
        }
        tanılar.Ekle(Durum::S01004, {});
        return SQL_SUCCESS_WITH_INFO;
    }
    // The buffer is filled to the brim, a character split between two calls if need be:
    // every call hands over data, and clients that join the pieces count on a full buffer.
    const size_t n = std::min(kalan, static_cast<size_t>(uzunluk) - sonluk);
    std::memcpy(hedef, veri + okunanBirim, n);
    if (sonluk)
        static_cast<char*>(hedef)[n] = '\0';
    okunanBirim += n;
    if (n < kalan) {
        tanılar.Ekle(Durum::S01004, {});
        return SQL_SUCCESS_WITH_INFO;
    }
    sütunBitti = true;
    return SQL_SUCCESS;
}

namespace {

// One function per kind of target: each reads column `i` of the current row of `d` into the
// caller's buffer.

// Text as bytes (SQL_C_CHAR, UTF-8) or the raw value (SQL_C_BINARY), piece by piece.
SQLRETURN MetinVer(Deyim& d, int i, int değerTürü, SQLSMALLINT hedefTür, SQLPOINTER hedef,
                   SQLLEN uzunluk, SQLLEN* gösterge) {
    sqlite3_stmt* st = d.st;
    const char* veri;
    size_t uzun;
    // Numbers are written out anew for each piece; the text is the same each time, so okunanBirim
    // still fits. They go out as digits for SQL_C_BINARY too.
    if (değerTürü == SQLITE_INTEGER) {
        uzun = ::TamsayıYaz(sqlite3_column_int64(st, i), d.sayıTamponu);
        veri = d.sayıTamponu;
    } else if (değerTürü == SQLITE_FLOAT) {
        uzun = SayıYaz(sqlite3_column_double(st, i), d.sayıTamponu);
        veri = d.sayıTamponu;
    } else {
        // The pointer is asked for before the length: sqlite3_column_text may convert the value,
        // and sqlite3_column_bytes then counts the converted form.
        veri = reinterpret_cast<const char*>(
            hedefTür == SQL_C_CHAR ? sqlite3_column_text(st, i) : sqlite3_column_blob(st, i));
        uzun = static_cast<size_t>(sqlite3_column_bytes(st, i));
        // SQLite gives a null pointer for an empty blob, and memcpy needs a valid one even for 0
        // bytes.
        if (!veri)
            veri = "";
    }
    return d.ParçaKoy(veri, uzun, hedefTür == SQL_C_CHAR, hedef, uzunluk, gösterge);
}

// Text as UTF-16 (SQL_C_WCHAR): converted once per value (utf.h), then handed over piece by
// piece, lengths in bytes.
SQLRETURN GenişMetinVer(Deyim& d, int i, int değerTürü, SQLPOINTER hedef, SQLLEN uzunluk,
                        SQLLEN* gösterge) {
    sqlite3_stmt* st = d.st;
    // Later pieces reuse the text kept in genişMetin. VeriAl sets okunanBirim back to 0 when
    // another column is read, so the new column is converted afresh.
    if (d.okunanBirim == 0) {
        std::string_view veri;
        if (değerTürü == SQLITE_INTEGER) {
            veri = {d.sayıTamponu, ::TamsayıYaz(sqlite3_column_int64(st, i), d.sayıTamponu)};
        } else if (değerTürü == SQLITE_FLOAT) {
            veri = {d.sayıTamponu, SayıYaz(sqlite3_column_double(st, i), d.sayıTamponu)};
        } else {
            const auto* m = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            veri = {m ? m : "", static_cast<size_t>(sqlite3_column_bytes(st, i))};
        }
        Utf::Utf16(veri, d.genişMetin);
    }
    // okunanBirim counts UTF-16 units here. "Ankara" with an 8-byte buffer gives "Ank" with length
    // 12, then "ara" with length 6.
    const std::u16string_view kalan = std::u16string_view(d.genişMetin).substr(d.okunanBirim);
    if (gösterge)
        *gösterge = static_cast<SQLLEN>(kalan.size() * sizeof(char16_t));
    // An odd byte at the end stays unused: 7 bytes hold 3 units, one of them for the closing zero.
    const size_t sığan = uzunluk > 0 ? static_cast<size_t>(uzunluk) / sizeof(char16_t) : 0;
    if (!hedef || sığan == 0) {
        if (kalan.empty()) {
            d.sütunBitti = true;
            return SQL_SUCCESS;
        }
        d.tanılar.Ekle(Durum::S01004, {});
        return SQL_SUCCESS_WITH_INFO;
    }
    // Filled to the brim like SQL_C_CHAR: a surrogate pair may be split between two calls.
    const size_t n = std::min(kalan.size(), sığan - 1);
    std::memcpy(hedef, kalan.data(), n * sizeof(char16_t));
    static_cast<char16_t*>(hedef)[n] = 0;
    d.okunanBirim += n;
    if (n < kalan.size()) {
        d.tanılar.Ekle(Durum::S01004, {});
        return SQL_SUCCESS_WITH_INFO;
    }
    d.sütunBitti = true;
    return SQL_SUCCESS;
}

// Throws 22018 when the value is not a number, so the result is always filled and callers use * on
// it untested. A number goes out in one call: sütunBitti turns a second read of it into
// SQL_NO_DATA.
std::optional<double> SayıOlarak(Deyim& d, int i, const SonuçSütunu& sütun) {
    const auto v = SayıDeğeri(d.st, i);
    if (!v)
        throw OdbcHatası(Durum::S22018, "\"" + sütun.ad + "\" sütunundaki değer bir sayı değil.");
    d.sütunBitti = true;
    return v;
}

SQLRETURN GerçelVer(Deyim& d, int i, const SonuçSütunu& sütun, SQLSMALLINT hedefTür,
                    SQLPOINTER hedef, SQLLEN* gösterge) {
    const double v = *SayıOlarak(d, i, sütun);
    if (hedef) {
        if (hedefTür == SQL_C_DOUBLE)
            *static_cast<double*>(hedef) = v;
        else
            *static_cast<float*>(hedef) = static_cast<float>(v);
    }
    if (gösterge)
        *gösterge = hedefTür == SQL_C_DOUBLE ? sizeof(double) : sizeof(float);
    return SQL_SUCCESS;
}

// Chooses the integer type whose range applies. SQL_C_BIT shares that of SQL_C_UTINYINT; the
// default branch serves SQL_C_LONG and SQL_C_SLONG, the only other types VeriAl sends here.
SQLRETURN TamsayıVer(Deyim& d, int i, const SonuçSütunu& sütun, SQLSMALLINT hedefTür,
                     SQLPOINTER hedef, SQLLEN* gösterge) {
    const double v = *SayıOlarak(d, i, sütun);
    switch (hedefTür) {
    case SQL_C_ULONG:
        return TamsayıYaz<SQLUINTEGER>(d, v, hedef, gösterge);
    case SQL_C_SHORT:
    case SQL_C_SSHORT:
        return TamsayıYaz<SQLSMALLINT>(d, v, hedef, gösterge);
    case SQL_C_USHORT:
        return TamsayıYaz<SQLUSMALLINT>(d, v, hedef, gösterge);
    case SQL_C_TINYINT:
    case SQL_C_STINYINT:
        return TamsayıYaz<SQLSCHAR>(d, v, hedef, gösterge);
    case SQL_C_UTINYINT:
    case SQL_C_BIT:
        return TamsayıYaz<SQLCHAR>(d, v, hedef, gösterge);
    case SQL_C_SBIGINT:
        return TamsayıYaz<SQLBIGINT>(d, v, hedef, gösterge);
    case SQL_C_UBIGINT:
        return TamsayıYaz<SQLUBIGINT>(d, v, hedef, gösterge);
    default:
        return TamsayıYaz<SQLINTEGER>(d, v, hedef, gösterge);
    }
}

// Writes a stored ISO day as a date or timestamp structure. The text must be exactly "yyyy-mm-dd";
// one with a time of day after it fails with 22018.
SQLRETURN TarihVer(Deyim& d, int i, const SonuçSütunu& sütun, SQLSMALLINT hedefTür,
                   SQLPOINTER hedef, SQLLEN* gösterge) {
    const char* m = reinterpret_cast<const char*>(sqlite3_column_text(d.st, i));
    const std::string_view gün(m ? m : "", static_cast<size_t>(sqlite3_column_bytes(d.st, i)));
    // After this test there are digits at all the places parça reads, so parça checks nothing
    // itself.
    if (!IsoGünüMü(gün))
        throw OdbcHatası(Durum::S22018, "\"" + sütun.ad + "\" sütunundaki değer bir tarih değil.");
    auto parça = [&](size_t baş, size_t n) {
        int v = 0;
        for (size_t k = baş; k < baş + n; ++k)
            v = v * 10 + (gün[k] - '0');
        return v;
    };
    const int yıl = parça(0, 4), ay = parça(5, 2), gn = parça(8, 2);
    if (hedefTür == SQL_C_DATE || hedefTür == SQL_C_TYPE_DATE) {
        if (hedef) {
            auto* t = static_cast<SQL_DATE_STRUCT*>(hedef);
            t->year = static_cast<SQLSMALLINT>(yıl);
            t->month = static_cast<SQLUSMALLINT>(ay);
            t->day = static_cast<SQLUSMALLINT>(gn);
        }
        if (gösterge)
            *gösterge = sizeof(SQL_DATE_STRUCT);
    } else {
        if (hedef) {
            auto* t = static_cast<SQL_TIMESTAMP_STRUCT*>(hedef);
            // A day has no time: hour, minute, second and fraction stay 0, which is midnight.
            std::memset(t, 0, sizeof *t);
            t->year = static_cast<SQLSMALLINT>(yıl);
            t->month = static_cast<SQLUSMALLINT>(ay);
            t->day = static_cast<SQLUSMALLINT>(gn);
        }
        if (gösterge)
            *gösterge = sizeof(SQL_TIMESTAMP_STRUCT);
    }
    d.sütunBitti = true;
    return SQL_SUCCESS;
}

} // namespace

// Reads one column of the current row, for bound columns and SQLGetData alike. okunanSütun,
// okunanBirim and sütunBitti remember how far the last column was read: the same number again
// continues it, another number starts from the beginning. Reading columns 1, 2, 1 therefore gives
// column 1 from its start again.
SQLRETURN Deyim::VeriAl(SQLUSMALLINT no, SQLSMALLINT hedefTür, SQLPOINTER hedef, SQLLEN uzunluk,
                        SQLLEN* gösterge) {
    if (!satırVar)
        throw OdbcHatası(Durum::S24000, "Okunacak bir satır yok (önce SQLFetch çağrılmalı).");
    const SonuçSütunu& sütun = SütunAl(*this, no);
    if (no != okunanSütun) {
        okunanSütun = no;
        okunanBirim = 0;
        sütunBitti = false;
    } else if (sütunBitti) {
        return SQL_NO_DATA; // the whole value was handed over already
    }
    const int i = no - 1;
    // The common case, a text column read as text: one look at the value, no type test.
    if (hedefTür == SQL_C_CHAR && sütun.tür == SütunTürü::Metin) {
        if (const unsigned char* veri = sqlite3_column_text(st, i))
            return ParçaKoy(reinterpret_cast<const char*>(veri),
                            static_cast<size_t>(sqlite3_column_bytes(st, i)), true, hedef, uzunluk,
                            gösterge);
        // NULL (or no memory): told apart below
    }
    const int değerTürü = sqlite3_column_type(st, i);
    if (değerTürü == SQLITE_NULL) {
        // NULL can be reported only through the indicator; the target buffer is left as it was.
        if (!gösterge)
            throw OdbcHatası(Durum::S22002, "Boş (NULL) değer için gösterge değişkeni verilmedi.");
        *gösterge = SQL_NULL_DATA;
        sütunBitti = true;
        return SQL_SUCCESS;
    }
    // Goes by the type of the column, not of the value: text stored in a number column is read as
    // a double here and fails with 22018 if it is not a number.
    if (hedefTür == SQL_C_DEFAULT)
        hedefTür = TürBilgisiAl(sütun.tür, false).varsayılanC;

    switch (hedefTür) {
    case SQL_C_CHAR:
    case SQL_C_BINARY:
        return MetinVer(*this, i, değerTürü, hedefTür, hedef, uzunluk, gösterge);
    case SQL_C_WCHAR:
        return GenişMetinVer(*this, i, değerTürü, hedef, uzunluk, gösterge);
    case SQL_C_DOUBLE:
    case SQL_C_FLOAT:
        return GerçelVer(*this, i, sütun, hedefTür, hedef, gösterge);
    case SQL_C_LONG:
    case SQL_C_SLONG:
    case SQL_C_ULONG:
    case SQL_C_SHORT:
    case SQL_C_SSHORT:
    case SQL_C_USHORT:
    case SQL_C_TINYINT:
    case SQL_C_STINYINT:
    case SQL_C_UTINYINT:
    case SQL_C_SBIGINT:
    case SQL_C_UBIGINT:
    case SQL_C_BIT:
        return TamsayıVer(*this, i, sütun, hedefTür, hedef, gösterge);
    case SQL_C_DATE:
    case SQL_C_TYPE_DATE:
    case SQL_C_TIMESTAMP:
    case SQL_C_TYPE_TIMESTAMP:
        return TarihVer(*this, i, sütun, hedefTür, hedef, gösterge);
    default:
        throw OdbcHatası(Durum::SHY003,
                         "Desteklenmeyen hedef veri türü " + std::to_string(hedefTür) + ".");
    }
}

// --- Entry points -------------------------------------------------------------------------

SQLRETURN SQL_API SQLFetch(SQLHSTMT deyim) {
    return Gir<Deyim>(deyim, [](Deyim& d) { return d.Getir(); });
}

// Only forward, as sqlite3_step cannot go back. The offset argument has no name because
// SQL_FETCH_NEXT does not use one.
SQLRETURN SQL_API SQLFetchScroll(SQLHSTMT deyim, SQLSMALLINT yön, SQLLEN) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        if (yön != SQL_FETCH_NEXT)
            throw OdbcHatası(Durum::SHY106, "Yalnızca sıradaki satır getirilebilir (SQL_FETCH_NEXT).");
        return d.Getir();
    });
}

// The ODBC 2 block fetch: the rowset size is SQL_ROWSET_SIZE, the count and the states go to
// its own arguments.
SQLRETURN SQL_API SQLExtendedFetch(SQLHSTMT deyim, SQLUSMALLINT yön, SQLLEN, SQLULEN* getirilen,
                                   SQLUSMALLINT* durumlar) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        if (yön != SQL_FETCH_NEXT)
            throw OdbcHatası(Durum::SHY106, "Yalnızca sıradaki satır kümesi getirilebilir "
                                            "(SQL_FETCH_NEXT).");
        return d.KümeGetir(static_cast<size_t>(d.satırKümesiBoyu), getirilen, durumlar);
    });
}

SQLRETURN SQL_API SQLGetData(SQLHSTMT deyim, SQLUSMALLINT sütun, SQLSMALLINT tür, SQLPOINTER hedef,
                             SQLLEN uzunluk, SQLLEN* gösterge) {
    return Gir<Deyim>(deyim, [&](Deyim& d) {
        if (uzunluk < 0)
            throw OdbcHatası(Durum::SHY090, {});
        // kümeBoyu is the size the last fetch used, so a size set since then does not count yet.
        // Without an open cursor the call goes on to VeriAl and its own check for a current row.
        if (d.kümeBoyu > 1 && d.durum == Deyim::Evre::İmleç)
            throw OdbcHatası(Durum::SHYC00,
                             "Birden çok satırlık bir satır kümesinde SQLGetData kullanılamaz "
                             "(SQLSetPos desteklenmiyor): sütunları SQLBindCol ile bağlayın ya "
                             "da SQL_ATTR_ROW_ARRAY_SIZE değerini 1 yapın.");
        return d.VeriAl(sütun, tür, hedef, uzunluk, gösterge);
    });
}

SQLRETURN SQL_API SQLBindCol(SQLHSTMT deyim, SQLUSMALLINT sütun, SQLSMALLINT tür, SQLPOINTER hedef,
                             SQLLEN uzunluk, SQLLEN* gösterge) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        if (sütun < 1)
            throw OdbcHatası(Durum::S07009, "Yer imleri (sütun 0) desteklenmiyor.");
        if (uzunluk < 0)
            throw OdbcHatası(Durum::SHY090, {});
        // Columns may be bound before there is a result, so the number is not tested against one.
        // Binding column 3 first creates entries 1 and 2 as well; a fetch skips them while they
        // have neither target nor indicator.
        if (d.bağlar.size() < sütun)
            d.bağlar.resize(sütun);
        // Only the addresses are kept and values are written at fetch time, so the buffers must
        // live until then. Null for both pointers unbinds the column.
        d.bağlar[sütun - 1] = {tür, hedef, uzunluk, gösterge};
        return SQL_SUCCESS;
    });
}

SQLRETURN SQL_API SQLNumResultCols(SQLHSTMT deyim, SQLSMALLINT* sayı) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        if (sayı)
            *sayı =
                d.durum == Deyim::Evre::Boş ? 0 : static_cast<SQLSMALLINT>(d.Sütunlar().size());
        return SQL_SUCCESS;
    });
}

namespace {

// Shared body of SQLDescribeCol and SQLDescribeColW, which differ only in the unit of the name.
// The number outputs may each be null. The name comes last because its return code becomes that of
// the call; the other outputs are set by then.
SQLRETURN SütunuTanımla(SQLHSTMT deyim, SQLUSMALLINT no, SQLPOINTER ad, SQLSMALLINT adBoyutu,
                        SQLSMALLINT* adUzunluğu, SQLSMALLINT* veriTürü, SQLULEN* boyut,
                        SQLSMALLINT* ondalık, SQLSMALLINT* boşOlabilir, Birim birim) {
    return Gir<Deyim>(deyim, [&](Deyim& d) -> SQLRETURN {
        const SonuçSütunu& s = SütunAl(d, no);
        const TürBilgisi b = TürBilgisiAl(s.tür, Odbc2(d), s.uzunluk);
        if (veriTürü)
            *veriTürü = b.tür;
        if (boyut)
            *boyut = b.boyut;
        if (ondalık)
            *ondalık = 0;
        if (boşOlabilir)
            *boşOlabilir = s.boşOlabilir ? SQL_NULLABLE : SQL_NO_NULLS;
        return MetinDöndür(d, s.ad, ad, adBoyutu, adUzunluğu, birim);
    });
}

} // namespace

SQLRETURN SQL_API SQLDescribeCol(SQLHSTMT deyim, SQLUSMALLINT no, SQLCHAR* ad, SQLSMALLINT adBoyutu,
                                 SQLSMALLINT* adUzunluğu, SQLSMALLINT* veriTürü, SQLULEN* boyut,
                                 SQLSMALLINT* ondalık, SQLSMALLINT* boşOlabilir) {
    return SütunuTanımla(deyim, no, ad, adBoyutu, adUzunluğu, veriTürü, boyut, ondalık,
                         boşOlabilir, Birim::Dar);
}

// ODBC measures the two W functions differently: the name buffer here counts in characters, that
// of SQLColAttributeW in bytes. Hence GenişKarakter here and GenişBayt there.
SQLRETURN SQL_API SQLDescribeColW(SQLHSTMT deyim, SQLUSMALLINT no, SQLWCHAR* ad,
                                  SQLSMALLINT adBoyutu, SQLSMALLINT* adUzunluğu,
                                  SQLSMALLINT* veriTürü, SQLULEN* boyut, SQLSMALLINT* ondalık,
                                  SQLSMALLINT* boşOlabilir) {
    return SütunuTanımla(deyim, no, ad, adBoyutu, adUzunluğu, veriTürü, boyut, ondalık,
                         boşOlabilir, Birim::GenişKarakter);
}

namespace {

// The field id decides where the answer goes: a text to `metin` and `uzunluk`, a number to `sayı`.
// The ids of ODBC 2 (SQL_COLUMN_*) and ODBC 3 (SQL_DESC_*) share one switch, so SQLColAttributes
// can simply forward its call.
SQLRETURN SütunÖzniteliği(Deyim& d, SQLUSMALLINT no, SQLUSMALLINT alan, SQLPOINTER metin,
                          SQLSMALLINT boyut, SQLSMALLINT* uzunluk, SQLLEN* sayı, Birim birim) {
    auto sayıVer = [&](SQLLEN v) {
        if (sayı)
            *sayı = v;
        return SQL_SUCCESS;
    };
    auto metinVer = [&](std::string_view m) {
        return MetinDöndür(d, m, metin, boyut, uzunluk, birim);
    };
    // Comes before SütunAl: the count belongs to the whole result, so the column number does not
    // matter and may be 0.
    if (alan == SQL_DESC_COUNT || alan == SQL_COLUMN_COUNT)
        return sayıVer(static_cast<SQLLEN>(d.Sütunlar().size()));
    const SonuçSütunu& s = SütunAl(d, no);
    const TürBilgisi b = TürBilgisiAl(s.tür, Odbc2(d), s.uzunluk);
    const bool metinMi = s.tür == SütunTürü::Metin;
    const bool sayıMı = s.tür == SütunTürü::Sayı || s.tür == SütunTürü::Tamsayı;
    switch (alan) {
    case SQL_COLUMN_NAME:
    case SQL_DESC_NAME:
    case SQL_DESC_LABEL:
        return metinVer(s.ad);
    case SQL_DESC_BASE_COLUMN_NAME:
        return metinVer(s.tabanAd);
    case SQL_DESC_TABLE_NAME:
    case SQL_DESC_BASE_TABLE_NAME:
        return metinVer(s.tablo);
    case SQL_DESC_CATALOG_NAME:
    case SQL_DESC_SCHEMA_NAME:
        return metinVer("");
    case SQL_DESC_TYPE_NAME:
    case SQL_DESC_LOCAL_TYPE_NAME:
        return metinVer(b.ad);
    case SQL_DESC_LITERAL_PREFIX:
    case SQL_DESC_LITERAL_SUFFIX:
        return metinVer(metinMi ? "'" : s.tür == SütunTürü::Tarih ? "#" : "");
    case SQL_DESC_CONCISE_TYPE: // also SQL_COLUMN_TYPE
        return sayıVer(b.tür);
    // ODBC splits a date in two: the general type SQL_DATETIME here and SQL_CODE_DATE as the
    // interval code. SQL_DESC_CONCISE_TYPE gives both in one code.
    case SQL_DESC_TYPE:
        return sayıVer(s.tür == SütunTürü::Tarih ? SQL_DATETIME : b.tür);
    case SQL_DESC_DATETIME_INTERVAL_CODE:
        return sayıVer(s.tür == SütunTürü::Tarih ? SQL_CODE_DATE : 0);
    case SQL_COLUMN_LENGTH:
    case SQL_DESC_OCTET_LENGTH:
        return sayıVer(b.baytUzunluğu);
    case SQL_DESC_LENGTH:
    case SQL_COLUMN_PRECISION:
        return sayıVer(static_cast<SQLLEN>(b.boyut));
    case SQL_DESC_PRECISION:
        return sayıVer(sayıMı ? static_cast<SQLLEN>(b.boyut) : 0);
    case SQL_COLUMN_SCALE:
    case SQL_DESC_SCALE:
        return sayıVer(0);
    case SQL_DESC_DISPLAY_SIZE:
        return sayıVer(b.gösterimBoyu);
    case SQL_COLUMN_NULLABLE:
    case SQL_DESC_NULLABLE:
        return sayıVer(s.boşOlabilir ? SQL_NULLABLE : SQL_NO_NULLS);
    case SQL_DESC_UNSIGNED:
        return sayıVer(sayıMı ? SQL_FALSE : SQL_TRUE);
    case SQL_DESC_FIXED_PREC_SCALE:
    case SQL_DESC_AUTO_UNIQUE_VALUE:
        return sayıVer(SQL_FALSE);
    case SQL_DESC_CASE_SENSITIVE:
        return sayıVer(metinMi ? SQL_TRUE : SQL_FALSE);
    case SQL_DESC_SEARCHABLE:
        return sayıVer(SQL_PRED_SEARCHABLE);
    case SQL_DESC_UPDATABLE:
        return sayıVer(SQL_ATTR_READWRITE_UNKNOWN);
    case SQL_DESC_NUM_PREC_RADIX:
        return sayıVer(s.tür == SütunTürü::Sayı ? 2 : s.tür == SütunTürü::Tamsayı ? 10 : 0);
    case SQL_DESC_UNNAMED:
        return sayıVer(SQL_NAMED);
    default:
        throw OdbcHatası(Durum::SHY091, "Bilinmeyen sütun özniteliği " + std::to_string(alan) + ".");
    }
}

} // namespace

SQLRETURN SQL_API SQLColAttribute(SQLHSTMT deyim, SQLUSMALLINT no, SQLUSMALLINT alan,
                                  SQLPOINTER metin, SQLSMALLINT boyut, SQLSMALLINT* uzunluk,
                                  SQLLEN* sayı) {
    return Gir<Deyim>(deyim, [&](Deyim& d) {
        return SütunÖzniteliği(d, no, alan, metin, boyut, uzunluk, sayı, Birim::Dar);
    });
}

SQLRETURN SQL_API SQLColAttributeW(SQLHSTMT deyim, SQLUSMALLINT no, SQLUSMALLINT alan,
                                   SQLPOINTER metin, SQLSMALLINT boyut, SQLSMALLINT* uzunluk,
                                   SQLLEN* sayı) {
    return Gir<Deyim>(deyim, [&](Deyim& d) {
        return SütunÖzniteliği(d, no, alan, metin, boyut, uzunluk, sayı, Birim::GenişBayt);
    });
}

SQLRETURN SQL_API SQLColAttributes(SQLHSTMT deyim, SQLUSMALLINT no, SQLUSMALLINT alan,
                                   SQLPOINTER metin, SQLSMALLINT boyut, SQLSMALLINT* uzunluk,
                                   SQLLEN* sayı) {
    return SQLColAttribute(deyim, no, alan, metin, boyut, uzunluk, sayı);
}

SQLRETURN SQL_API SQLColAttributesW(SQLHSTMT deyim, SQLUSMALLINT no, SQLUSMALLINT alan,
                                    SQLPOINTER metin, SQLSMALLINT boyut, SQLSMALLINT* uzunluk,
                                    SQLLEN* sayı) {
    return SQLColAttributeW(deyim, no, alan, metin, boyut, uzunluk, sayı);
}

SQLRETURN SQL_API SQLCloseCursor(SQLHSTMT deyim) {
    return Gir<Deyim>(deyim, [](Deyim& d) -> SQLRETURN {
        if (d.durum != Deyim::Evre::İmleç)
            throw OdbcHatası(Durum::S24000, "Kapatılacak açık bir imleç yok.");
        d.İmleciKapat();
        return SQL_SUCCESS;
    });
}

SQLRETURN SQL_API SQLMoreResults(SQLHSTMT deyim) {
    // One statement gives at most one result set.
    return Gir<Deyim>(deyim, [](Deyim& d) -> SQLRETURN {
        // Closes without testing the state, unlike SQLCloseCursor, since callers may ask for more
        // results after a statement that gave none.
        d.İmleciKapat();
        return SQL_NO_DATA;
    });
}
