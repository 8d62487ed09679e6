// System services, mapped to Linux: the registry becomes the installation settings file, the
// program-files folder the per-user data folder, and short paths are the paths themselves.
#include "apiler_modulu.h"

#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "mesaj.h"
#include "ortam.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <new>

namespace {

constexpr int HataBaşlığıDizgisi = 30;
constexpr int HataKoduDizgisi = 40;
constexpr int HataMesajıDizgisi = 50;

// The exit code of a program ended by an unexpected error.
constexpr int HataÇıkışKodu = 1;

// Number and description for errors that are not the program's own run-time errors.
constexpr int YetersizBellekNumarası = 7;
constexpr int İçHataNumarası = 51;

// A registry value is read into a 255-character buffer with its terminating NUL.
constexpr qsizetype EnUzunDeğer = 254;

} // namespace

void MesajKutusunuOrtala() {
    DeğişkenModülü::SahipPencere = QApplication::activeWindow(); // null: centre on the screen
    DeğişkenModülü::KancaTutamacı = true;
}

void BeklenmeyenHatayıGöster(const ÇalışmaHatası& hata) {
    MesajKutusunuOrtala();
    const QString metin = Dizgi(HataBaşlığıDizgisi) + QStringLiteral("\n\n") +
                          Dizgi(HataKoduDizgisi) + u' ' + QString::number(hata.numara()) +
                          QStringLiteral("\n\n") + Dizgi(HataMesajıDizgisi) + u' ' +
                          hata.açıklama();
    MesajKutusu(metin, MesajSimgesi::Kritik);
    Ortam::ProgramıSonlandır(HataÇıkışKodu);
}

void BeklenmeyenHatayıGöster(std::exception_ptr hata) {
    if (!hata)
        BeklenmeyenHatayıGöster(ÇalışmaHatası(İçHataNumarası, Dizgi(2750)));
    try {
        std::rethrow_exception(hata);
    } catch (const Ortam::ProgramSonlandı&) {
        throw; // the program is already ending: not a new error
    } catch (const ÇalışmaHatası& h) {
        BeklenmeyenHatayıGöster(h);
    } catch (const std::bad_alloc&) {
        BeklenmeyenHatayıGöster(
            ÇalışmaHatası(YetersizBellekNumarası, Dizgi(2760)));
    } catch (const std::exception& h) {
        const QString açıklama = QString::fromUtf8(h.what());
        BeklenmeyenHatayıGöster(ÇalışmaHatası(
            İçHataNumarası, açıklama.isEmpty() ? Dizgi(2750) : açıklama));
    } catch (...) {
        BeklenmeyenHatayıGöster(ÇalışmaHatası(İçHataNumarası, Dizgi(2750)));
    }
}

QString KayıtDefteriDeğeriOku(const QString& kök, const QString& anahtar, const QString& değer) {
    // Section `kök`; the key is the path below it as written in the file ("Belsora\Orvenda\Surum").
    const QString ad = anahtar.isEmpty() ? değer : anahtar + u'\\' + değer;
    const QString metin = Ortam::KurulumAyarı(kök + u'/' + ad);
    return metin.size() > EnUzunDeğer ? QString() : metin;
}

QString ProgramDosyalarıKlasörü() {
    const QString ayar =
        KayıtDefteriDeğeriOku(QStringLiteral("Klasorler"), {}, QStringLiteral("ProgramDosyalari"));
    if (!ayar.isEmpty())
        return TersBölüEkle(ayar);
    const QString veri = qEnvironmentVariable("XDG_DATA_HOME");
    if (!veri.isEmpty() && QDir::isAbsolutePath(veri))
        return TersBölüEkle(veri);
    return TersBölüEkle(QDir::homePath()) + QStringLiteral(".local/share/");
}

QString TersBölüEkle(const QString& yol) {
    return yol.endsWith(u'/') ? yol : yol + u'/';
}

QString KısaYolAl(const QString& yol) {
    return yol;
}

bool DosyaVarMı(const QString& yol) {
    return !yol.isEmpty() && QFileInfo::exists(yol);
}
