// The installer side: ConfigDSN, reached through SQLConfigDataSource (the setup library named
// in odbcinst.ini is this same library). Adds and removes the data source, and writes the
// compacted copy of a database (COMPACT_DB) for the daily backup.
#include "ascii_karsilastirma.h"
#include "oznitelikler.h"
#include "parola_devri.h"
#include "sifreli_dosya.h"
#include "surucu.h"

#pragma GCC visibility push(default)
#include <odbcinst.h>
#pragma GCC visibility pop

namespace {

constexpr BOOL kDoğru = 1;
constexpr BOOL kYanlış = 0;

BOOL Hata(DWORD kod, const std::string& ileti) {
    const std::string metin = "[" ORVENDA_DRIVER_NAME "]" + ileti;
    SQLPostInstallerError(kod, metin.c_str());
    return kYanlış;
}

using Ascii::EşitHarfDuyarsız;

BOOL Sıkıştır(const std::string& değer, Öznitelikler& ö) {
    const std::vector<std::string> yollar = YollarıBöl(değer);
    if (yollar.size() != 2 || yollar[0].empty() || yollar[1].empty())
        return Hata(ODBC_ERROR_INVALID_KEYWORD_VALUE,
                    "COMPACT_DB kaynak ve hedef olmak üzere iki dosya yolu içermeli (boşluk "
                    "içeren yollar çift tırnak içine yazılır).");
    if (!DevredilenParolayıKoy(ö))
        return Hata(ODBC_ERROR_INVALID_KEYWORD_VALUE,
                    "Programın devrettiği parola bulunamadı ya da daha önce kullanılmış.");
    std::string hata;
    AçmaDurumu durum = AçmaDurumu::Hata;
    KopyaHatası kopya = KopyaHatası::Yok;
    const bool tamam =
        SıkıştırılmışKopyaYaz(yollar[0], yollar[1], ö.parola.Görünüm(), &hata, &durum, &kopya);
    ö.parola.Sil();
    if (tamam)
        return kDoğru;
    // The installer error's code tells the caller what failed:
    //   ODBC_ERROR_INVALID_PATH            the source could not be opened (missing, not a
    //                                      database of ours, wrong password, locked);
    //   ODBC_ERROR_REQUEST_FAILED          the source is damaged (the store said so while
    //                                      reading it, or its copy failed the check);
    //   ODBC_ERROR_WRITING_SYSINFO_FAILED  the copy could not be written (a full disk,
    //                                      permissions, input/output);
    //   ODBC_ERROR_GENERAL_ERR             anything else.
    const bool açılamadı = durum == AçmaDurumu::DosyaYok || durum == AçmaDurumu::DosyaDeğil ||
                           durum == AçmaDurumu::OrvendaDeğil ||
                           durum == AçmaDurumu::ParolaYanlış || durum == AçmaDurumu::Kilitli;
    if (açılamadı)
        return Hata(ODBC_ERROR_INVALID_PATH, hata);
    switch (kopya) {
    case KopyaHatası::KaynakBozuk:
        return Hata(ODBC_ERROR_REQUEST_FAILED, hata);
    case KopyaHatası::YazılamadıDiskDolu:
    case KopyaHatası::Yazılamadı:
        return Hata(ODBC_ERROR_WRITING_SYSINFO_FAILED, hata);
    case KopyaHatası::Yok:
    case KopyaHatası::Diğer:
        break;
    }
    return Hata(ODBC_ERROR_GENERAL_ERR, hata);
}

BOOL KaynakEkle(const char* sürücü, const Öznitelikler& ö) {
    const std::string* dsn = ö.Bul("DSN");
    if (!dsn || dsn->empty())
        return Hata(ODBC_ERROR_INVALID_KEYWORD_VALUE, "Veri kaynağının adı (DSN) verilmedi.");
    if (!SQLValidDSN(dsn->c_str()))
        return Hata(ODBC_ERROR_INVALID_DSN, "\"" + *dsn + "\" geçerli bir veri kaynağı adı değil.");
    const char* ad = sürücü && *sürücü ? sürücü : ORVENDA_DRIVER_NAME;
    if (!SQLWriteDSNToIni(dsn->c_str(), ad) ||
        !SQLWritePrivateProfileString(dsn->c_str(), "Driver", ad, "odbc.ini"))
        return Hata(ODBC_ERROR_REQUEST_FAILED, "\"" + *dsn + "\" veri kaynağı kaydedilemedi.");
    // Further attributes (DBQ, Description...) go along; the password never does.
    for (const auto& [anahtar, değer] : ö.değerler) {
        if (EşitHarfDuyarsız(anahtar, "DSN") || EşitHarfDuyarsız(anahtar, "Driver") || EşitHarfDuyarsız(anahtar, "UID"))
            continue;
        if (!SQLWritePrivateProfileString(dsn->c_str(), anahtar.c_str(), değer.c_str(), "odbc.ini"))
            return Hata(ODBC_ERROR_REQUEST_FAILED,
                        "\"" + *dsn + "\" veri kaynağının " + anahtar + " değeri yazılamadı.");
    }
    return kDoğru;
}

BOOL KaynakSil(const Öznitelikler& ö) {
    const std::string* dsn = ö.Bul("DSN");
    if (!dsn || dsn->empty())
        return Hata(ODBC_ERROR_INVALID_KEYWORD_VALUE, "Veri kaynağının adı (DSN) verilmedi.");
    if (!SQLRemoveDSNFromIni(dsn->c_str()))
        return Hata(ODBC_ERROR_REMOVE_DSN_FAILED, "\"" + *dsn + "\" veri kaynağı silinemedi.");
    return kDoğru;
}

} // namespace

BOOL INSTAPI ConfigDSN(HWND, WORD istek, LPCSTR sürücü, LPCSTR öznitelikler) {
    try {
        Öznitelikler ö = ÖznitelikListesiniOku(öznitelikler);
        switch (istek) {
        case ODBC_ADD_DSN:
        case ODBC_CONFIG_DSN:
            if (const std::string* sıkıştır = ö.Bul("COMPACT_DB"))
                return Sıkıştır(*sıkıştır, ö);
            return KaynakEkle(sürücü, ö);
        case ODBC_REMOVE_DSN:
            return KaynakSil(ö);
        default:
            return Hata(ODBC_ERROR_INVALID_REQUEST_TYPE,
                        "Bilinmeyen kurulum isteği " + std::to_string(istek) + ".");
        }
    } catch (...) {
        SQLPostInstallerError(ODBC_ERROR_GENERAL_ERR,
                              "[" ORVENDA_DRIVER_NAME "]Beklenmeyen bir kurulum hatası oluştu.");
        return kYanlış;
    }
}
