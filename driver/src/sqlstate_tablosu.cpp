#include "sqlstate_tablosu.h"

#include <cstring>

namespace {

const SqlDurumu kDurumlar[] = {
    {"01000", "01000", "Genel uyarı."},
    {"01004", "01004", "Metin verisi sağdan kesildi."},
    {"01S02", "01S02", "Seçenek değeri değiştirildi."},
    {"01S07", "01S07", "Kesirli kısım atıldı."},
    {"07006", "07006", "Bu veri türüne dönüştürülemiyor."},
    {"07009", "S1002", "Geçersiz sütun numarası."},
    {"08001", "08001", "Veritabanına bağlanılamadı."},
    {"08002", "08002", "Bağlantı zaten açık."},
    {"08003", "08003", "Bağlantı açık değil."},
    {"21S01", "21S01", "Değer listesi sütun listesine uymuyor."},
    {"22001", "22001", "Metin verisi sağdan kesildi."},
    {"22002", "22002", "Gösterge değişkeni gerekli, ancak verilmedi."},
    {"22003", "22003", "Sayısal değer aralık dışında."},
    {"22007", "22008", "Geçersiz tarih."},
    {"22018", "22005", "Değer bu sütunun türüne dönüştürülemiyor."},
    {"23000", "23000", "Bütünlük kısıtlaması ihlali."},
    {"24000", "24000", "Geçersiz imleç durumu."},
    {"25000", "25000", "Geçersiz işlem durumu."},
    {"28000", "28000", "Geçersiz yetkilendirme: parola yanlış."},
    {"42000", "37000", "Sözdizimi hatası ya da erişim ihlali."},
    {"42S02", "S0002", "Tablo yok."},
    {"42S22", "S0022", "Sütun yok."},
    {"HY000", "S1000", "Genel hata."},
    {"HY001", "S1001", "Bellek ayrılamadı."},
    {"HY003", "S1003", "Geçersiz uygulama veri türü."},
    {"HY008", "S1008", "İşlem iptal edildi."},
    {"HY009", "S1009", "Geçersiz boş işaretçi kullanımı."},
    {"HY010", "S1010", "İşlev sırası hatası."},
    {"HY024", "S1009", "Geçersiz öznitelik değeri."},
    {"HY090", "S1090", "Geçersiz metin ya da tampon uzunluğu."},
    {"HY091", "S1091", "Geçersiz tanımlayıcı alanı."},
    {"HY092", "S1092", "Geçersiz öznitelik ya da seçenek."},
    {"HY096", "S1096", "Geçersiz bilgi türü."},
    {"HY106", "S1106", "Getirme türü aralık dışında."},
    {"HYC00", "S1C00", "Bu özellik desteklenmiyor."},
    {"HYT00", "S1T00", "Zaman aşımı: veritabanı başka bir bağlantı tarafından kilitli."},
    {"IM001", "IM001", "Sürücü bu işlevi desteklemiyor."},
};

} // namespace

const SqlDurumu& SqlDurumuBul(const char* kod) {
    for (const auto& d : kDurumlar)
        if (std::strcmp(d.kod, kod) == 0)
            return d;
    for (const auto& d : kDurumlar)
        if (std::strcmp(d.kod, "HY000") == 0)
            return d;
    return kDurumlar[0];
}
