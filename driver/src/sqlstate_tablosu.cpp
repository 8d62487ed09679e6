/*
 * Turns an SQLSTATE code into its Turkish text by a linear search of a constant table. A lookup
 * ends in an entry whatever the code, so callers have no not-found case to handle. The table is
 * constant data, so lookups need no lock and no set-up first.
 */
#include "sqlstate_tablosu.h"

#include <cstring>

namespace {

// Row order does not matter to the search, except that the first of two equal codes would win and
// row 0 is the last resort of SqlDurumuBul.
const SqlDurumu kDurumlar[] = {
    {"01000", "Genel uyarı."},
    {"01004", "Metin verisi sağdan kesildi."},
    {"01S02", "Seçenek değeri değiştirildi."},
    {"01S07", "Kesirli kısım atıldı."},
    {"07006", "Bu veri türüne dönüştürülemiyor."},
    {"07009", "Geçersiz sütun numarası."},
    {"08001", "Veritabanına bağlanılamadı."},
    {"08002", "Bağlantı zaten açık."},
    {"08003", "Bağlantı açık değil."},
    {"21S01", "Değer listesi sütun listesine uymuyor."},
    {"22001", "Metin verisi sağdan kesildi."},
    {"22002", "Gösterge değişkeni gerekli, ancak verilmedi."},
    {"22003", "Sayısal değer aralık dışında."},
    {"22007", "Geçersiz tarih."},
    {"22018", "Değer bu sütunun türüne dönüştürülemiyor."},
    {"23000", "Bütünlük kısıtlaması ihlali."},
    {"24000", "Geçersiz imleç durumu."},
    {"25000", "Geçersiz işlem durumu."},
    {"28000", "Geçersiz yetkilendirme: parola yanlış."},
    {"42000", "Sözdizimi hatası ya da erişim ihlali."},
    {"42S02", "Tablo yok."},
    {"42S22", "Sütun yok."},
    {"HY000", "Genel hata."},
    {"HY001", "Bellek ayrılamadı."},
    {"HY003", "Geçersiz uygulama veri türü."},
    {"HY008", "İşlem iptal edildi."},
    {"HY009", "Geçersiz boş işaretçi kullanımı."},
    {"HY010", "İşlev sırası hatası."},
    {"HY011", "Öznitelik şu anda değiştirilemez."},
    {"HY012", "Geçersiz işlem türü: yalnızca SQL_COMMIT ya da SQL_ROLLBACK."},
    {"HY024", "Geçersiz öznitelik değeri."},
    {"HY090", "Geçersiz metin ya da tampon uzunluğu."},
    {"HY091", "Geçersiz tanımlayıcı alanı."},
    {"HY092", "Geçersiz öznitelik ya da seçenek."},
    {"HY096", "Geçersiz bilgi türü."},
    {"HY106", "Getirme türü aralık dışında."},
    {"HYC00", "Bu özellik desteklenmiyor."},
    {"HYT00", "Zaman aşımı: veritabanı başka bir bağlantı tarafından kilitli."},
    {"IM001", "Sürücü bu işlevi desteklemiyor."},
};

} // namespace

// `kod` must be a non-null, NUL-terminated string, since strcmp reads it directly. The match is
// exact and case-sensitive: "42S02" finds "Tablo yok.", while "42s02" ends at HY000. The reference
// points into static storage, so it stays valid after the call.
const SqlDurumu& SqlDurumuBul(const char* kod) {
    for (const auto& d : kDurumlar)
        if (std::strcmp(d.kod, kod) == 0)
            return d;
    // Searching for HY000 by its code, not by a fixed index, lets rows be added or moved freely.
    for (const auto& d : kDurumlar)
        if (std::strcmp(d.kod, "HY000") == 0)
            return d;
    // Reached only if the HY000 row is taken out of the table; an unknown code would then come
    // back as the warning 01000.
    return kDurumlar[0];
}
