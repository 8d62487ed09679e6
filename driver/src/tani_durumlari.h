// Every SQLSTATE the driver reports, in one table: the code, its standard Turkish text and
// where the code is defined (the class and subclass origin fields of a record). A state is
// named by its enum value (Durum::S42000), never by a string, so a mistyped state does not
// compile. States are always those of ODBC 3; the driver manager gives an ODBC 2 application
// the ODBC 2 names.
#pragma once

#include <cstdint>

// Origin of a state: ISO 9075 (class and subclass), ISO 9075 class with an ODBC subclass, or
// an ODBC class (IM).
enum class DurumKökeni : uint8_t { Iso, OdbcAlt, Odbc };

// X(code, standard text, origin)
#define ORVENDA_SQL_DURUMLARI(X)                                                              \
    X(01000, "Genel uyarı.", Iso)                                                             \
    X(01004, "Metin verisi sağdan kesildi.", Iso)                                             \
    X(01S02, "Seçenek değeri değiştirildi.", OdbcAlt)                                         \
    X(01S07, "Kesirli kısım atıldı.", OdbcAlt)                                                \
    X(07002, "Parametre sayısı deyimdeki ? işaretlerine uymuyor.", Iso)                       \
    X(07006, "Bu veri türüne dönüştürülemiyor.", Iso)                                         \
    X(07009, "Geçersiz sütun ya da parametre numarası.", Iso)                                 \
    X(08001, "Veritabanına bağlanılamadı.", Iso)                                              \
    X(08002, "Bağlantı zaten açık.", Iso)                                                     \
    X(08003, "Bağlantı açık değil.", Iso)                                                     \
    X(08S01, "Veritabanı dosyasıyla bağlantı koptu.", OdbcAlt)                                \
    X(21S01, "Değer listesi sütun listesine uymuyor.", OdbcAlt)                               \
    X(22001, "Metin verisi sağdan kesildi.", Iso)                                             \
    X(22002, "Gösterge değişkeni gerekli, ancak verilmedi.", Iso)                             \
    X(22003, "Sayısal değer aralık dışında.", Iso)                                            \
    X(22007, "Geçersiz tarih.", Iso)                                                          \
    X(22018, "Değer bu sütunun türüne dönüştürülemiyor.", Iso)                                \
    X(23000, "Bütünlük kısıtlaması ihlali.", Iso)                                             \
    X(24000, "Geçersiz imleç durumu.", Iso)                                                   \
    X(25000, "Geçersiz işlem durumu.", Iso)                                                   \
    X(28000, "Geçersiz yetkilendirme: parola yanlış.", Iso)                                   \
    X(42000, "Sözdizimi hatası ya da erişim ihlali.", Iso)                                    \
    X(42S02, "Tablo yok.", OdbcAlt)                                                           \
    X(42S22, "Sütun yok.", OdbcAlt)                                                           \
    X(HY000, "Genel hata.", Iso)                                                              \
    X(HY001, "Bellek ayrılamadı.", Iso)                                                       \
    X(HY003, "Geçersiz uygulama veri türü.", Iso)                                             \
    X(HY004, "Geçersiz SQL veri türü.", Iso)                                                  \
    X(HY008, "İşlem iptal edildi.", Iso)                                                      \
    X(HY009, "Geçersiz boş işaretçi kullanımı.", Iso)                                         \
    X(HY010, "İşlev sırası hatası.", Iso)                                                     \
    X(HY011, "Öznitelik şu anda değiştirilemez.", Iso)                                        \
    X(HY012, "Geçersiz işlem türü: yalnızca SQL_COMMIT ya da SQL_ROLLBACK.", Iso)             \
    X(HY024, "Geçersiz öznitelik değeri.", Iso)                                               \
    X(HY090, "Geçersiz metin ya da tampon uzunluğu.", Iso)                                    \
    X(HY091, "Geçersiz tanımlayıcı alanı.", Iso)                                              \
    X(HY092, "Geçersiz öznitelik ya da seçenek.", Iso)                                        \
    X(HY095, "İşlev türü aralık dışında.", OdbcAlt)                                           \
    X(HY096, "Geçersiz bilgi türü.", Iso)                                                     \
    X(HY097, "Sütun türü aralık dışında.", OdbcAlt)                                           \
    X(HY098, "Kapsam türü aralık dışında.", OdbcAlt)                                          \
    X(HY099, "Boş değer türü aralık dışında.", OdbcAlt)                                       \
    X(HY100, "Eşsizlik seçeneği aralık dışında.", OdbcAlt)                                    \
    X(HY101, "Doğruluk seçeneği aralık dışında.", OdbcAlt)                                    \
    X(HY104, "Geçersiz duyarlık ya da ölçek değeri.", Iso)                                    \
    X(HY105, "Geçersiz parametre türü.", OdbcAlt)                                             \
    X(HY106, "Getirme türü aralık dışında.", Iso)                                             \
    X(HYC00, "Bu özellik desteklenmiyor.", Iso)                                               \
    X(HYT00, "Zaman aşımı: veritabanı başka bir bağlantı tarafından kilitli.", OdbcAlt)      \
    X(IM001, "Sürücü bu işlevi desteklemiyor.", Odbc)

// The table expands here into the enumerators and again below into kDurumlar, so both lists have
// the same order and an enumerator's number is its row: S01000 is 0, S01004 is 1, S01S02 is 2. A
// state added to the table gets its enumerator and its row together. The uint8_t base caps the
// table at 256 states, and the numbers shift when a row is inserted, so they must not be stored or
// sent anywhere as a code.
enum class Durum : uint8_t {
// The S prefix is needed because a code such as 01S02 starts with a digit and cannot be a C++
// name. Pasting happens on preprocessor tokens, so 08001 becomes S08001 and is never read as an
// octal number.
#define ORVENDA_DURUM_ADI(kod, metin, köken) S##kod,
    ORVENDA_SQL_DURUMLARI(ORVENDA_DURUM_ADI)
#undef ORVENDA_DURUM_ADI
};

// One row of the table: the data behind an enumerator, read through Bilgisi. It holds a pointer to
// a string literal, so a row owns nothing and stays valid for the whole run.
struct DurumBilgisi {
    // Five characters and the terminating NUL, so a code with six or more characters in the table
    // does not compile. DurumKoy relies on exactly five being there.
    char kod[6];       // "42S02"
    const char* metin; // standard text, used when a record brings no text of its own
    // Covers class and subclass in one value; SınıfKökeni and AltSınıfKökeni split it again.
    DurumKökeni köken;
};

// #kod turns the bare code of the table into text, 42S02 into "42S02", and DurumKökeni::köken
// completes the short origin name. Being inline, the array is one object for all the sources that
// include this header.
inline constexpr DurumBilgisi kDurumlar[] = {
#define ORVENDA_DURUM_BILGISI(kod, metin, köken) {#kod, metin, DurumKökeni::köken},
    ORVENDA_SQL_DURUMLARI(ORVENDA_DURUM_BILGISI)
#undef ORVENDA_DURUM_BILGISI
};

// A plain index into kDurumlar with no range check. It holds for the named enumerators; a Durum
// made by casting some other number would read past the array.
constexpr const DurumBilgisi& Bilgisi(Durum d) {
    return kDurumlar[static_cast<uint8_t>(d)];
}
// The class and subclass origin fields of a record.
constexpr const char* SınıfKökeni(Durum d) {
    // The class part is ODBC's own just for the IM states. For 42S02 the class 42 belongs to ISO,
    // so the answer is "ISO 9075"; for IM001 it is "ODBC 3.0".
    return Bilgisi(d).köken == DurumKökeni::Odbc ? "ODBC 3.0" : "ISO 9075";
}
// Differs from SınıfKökeni for OdbcAlt alone: 42S02 gives "ISO 9075" there and "ODBC 3.0" here,
// while 42000 gives "ISO 9075" in both and IM001 "ODBC 3.0" in both.
constexpr const char* AltSınıfKökeni(Durum d) {
    // The test is against Iso and not Odbc, so that OdbcAlt and Odbc both fall on the ODBC side.
    return Bilgisi(d).köken == DurumKökeni::Iso ? "ISO 9075" : "ODBC 3.0";
}
