/*
 * Orders UTF-8 text by ICU's Turkish rules and settles what ICU calls equal by the bytes. One
 * comparison serves both SQLite, through a callback whose context is the collator, and direct
 * callers. A registered collator lives as long as SQLite keeps the collation, while a direct call
 * opens and closes its own.
 */
#include "turkce_siralama.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>
#include <unicode/ucol.h>

#include <algorithm>
#include <cstring>

namespace {

UCollator* TürkçeDüzenleyiciAç(std::string* hata) {
    UErrorCode durum = U_ZERO_ERROR;
    UCollator* d = ucol_open("tr", &durum);
    if (U_FAILURE(durum) || d == nullptr) {
        if (hata)
            *hata = std::string("ICU Türkçe sıralama kurallarını açamadı: ") + u_errorName(durum);
        if (d)
            ucol_close(d);
        return nullptr;
    }
    ucol_setStrength(d, UCOL_TERTIARY);
    return d;
}

int Karşılaştır(UCollator* d, const char* a, int na, const char* b, int nb) {
    UErrorCode durum = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(d, a, na, b, nb, &durum);
    if (U_SUCCESS(durum) && r != UCOL_EQUAL)
        return r == UCOL_LESS ? -1 : 1;
    // Equal for the alphabet (or not comparable): the bytes decide, so that distinct texts
    // never tie and every group of equal texts stays one contiguous run.
    const int ortak = std::min(na, nb);
    // An empty text may come with a null pointer, so memcmp is skipped then. Composed "é" (C3 A9)
    // and "e" with a combining accent (65 CC 81) tie in ICU; C3 is above 65, so the composed form
    // comes second.
    const int m = ortak > 0 ? std::memcmp(a, b, static_cast<size_t>(ortak)) : 0;
    if (m != 0)
        return m < 0 ? -1 : 1;
    return na < nb ? -1 : (na > nb ? 1 : 0);
}

int SqliteKarşılaştır(void* bağlam, int na, const void* a, int nb, const void* b) {
    return Karşılaştır(static_cast<UCollator*>(bağlam), static_cast<const char*>(a), na,
                       static_cast<const char*>(b), nb);
}

void DüzenleyiciyiKapat(void* bağlam) {
    ucol_close(static_cast<UCollator*>(bağlam));
}

} // namespace

bool TürkçeSıralamayıKaydet(sqlite3* db, std::string* hata) {
    UCollator* d = TürkçeDüzenleyiciAç(hata);
    if (!d)
        return false;
    // Once this succeeds the connection owns d and releases it through DüzenleyiciyiKapat.
    const int rc = sqlite3_create_collation_v2(db, kTürkçeSıralama, SQLITE_UTF8, d,
                                               SqliteKarşılaştır, DüzenleyiciyiKapat);
    if (rc != SQLITE_OK) {
        // SQLite calls the destructor itself only when registration succeeded.
        ucol_close(d);
        if (hata)
            *hata = std::string("Sıralama kaydedilemedi: ") + sqlite3_errstr(rc);
        return false;
    }
    return true;
}

// Opens a collator for each call, which is costly in a long sort. Without ICU the order falls back
// to plain bytes.
int TürkçeKarşılaştır(std::string_view a, std::string_view b) {
    UCollator* d = TürkçeDüzenleyiciAç(nullptr);
    if (!d) {
        const int m = a.compare(b);
        return m < 0 ? -1 : (m > 0 ? 1 : 0);
    }
    const int r =
        Karşılaştır(d, a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()));
    ucol_close(d);
    return r;
}
