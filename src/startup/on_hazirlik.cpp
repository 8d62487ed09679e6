#include "on_hazirlik.h"

#include "kurulum_dosyasi.h"
#include "program_girisi.h"

#include <fontconfig/fontconfig.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace {

// Starts `iş` on a thread; runs it here when no thread can be started.
template <typename F> std::thread Başlat(F&& iş) {
    try {
        return std::thread(std::forward<F>(iş));
    } catch (...) {
        iş();
        return {};
    }
}

void Katıl(std::thread& t) {
    if (t.joinable())
        t.join();
}

} // namespace

ÖnHazırlık::ÖnHazırlık(const std::string& klasör) {
    yazıTipleri_ = Başlat([] { FcInit(); });

    sürücü_ = klasör + "lib/libOrvendaOdbc.so";
    if (klasör.empty() || ::access(sürücü_.c_str(), R_OK) != 0) {
        sürücü_.clear();
        return;
    }
    if (!KurulumAyarınıOku(klasör + "kurulum.ini", "Veritabani", "Parola", &parola_) ||
        parola_.Boş())
        parola_.Ata(ORVENDA_DEFAULT_PASSWORD, sizeof ORVENDA_DEFAULT_PASSWORD - 1);
    if (!DosyaTuzunuOku(klasör + "Orvenda.vtb", tuz_))
        return;
    türetiliyor_ = true;
    for (std::uint32_t i = 0; i < 2; ++i)
        bloklar_[i] = Başlat([this, i] {
            Pbkdf2HmacSha1Bloğu(parola_.Görünüm(), tuz_, kTuzUzunluğu, kAnahtarTüretmeTuru, i + 1,
                                blokÇıktısı_[i]);
        });
    static_assert(kAnahtarUzunluğu <= 2 * 20);
}

void ÖnHazırlık::ProgramYüklendi() {
    if (sürücü_.empty() || sürücüBaşladı_)
        return;
    sürücüBaşladı_ = true;
    sürücüThread_ = Başlat([this] {
        sürücüKitaplığı_ = ::dlopen(sürücü_.c_str(), RTLD_LAZY | RTLD_LOCAL);
        using Hazırlayıcı = void (*)();
        if (sürücüKitaplığı_)
            if (const auto hazırlan = reinterpret_cast<Hazırlayıcı>(
                    ::dlsym(sürücüKitaplığı_, "OrvendaBaglantiyaHazirlan")))
                hazırlan();
    });
}

ÖnHazırlık::~ÖnHazırlık() {
    Bekle();
    Katıl(yazıTipleri_);
    BelleğiSil(anahtar_, sizeof anahtar_);
    BelleğiSil(blokÇıktısı_, sizeof blokÇıktısı_);
}

void ÖnHazırlık::Bekle() {
    Katıl(sürücüThread_);
    for (std::thread& blok : bloklar_)
        Katıl(blok);
}

void ÖnHazırlık::AnahtarıBekle() {
    ProgramYüklendi(); // a connection before that point: the driver is loaded now
    Bekle();
    if (!türetiliyor_)
        return;
    türetiliyor_ = false;
    std::memcpy(anahtar_, blokÇıktısı_[0], 20);
    std::memcpy(anahtar_ + 20, blokÇıktısı_[1], kAnahtarUzunluğu - 20);
    BelleğiSil(blokÇıktısı_, sizeof blokÇıktısı_);
    using Bırakıcı = void (*)(const unsigned char*, std::size_t, const char*, std::size_t,
                              const unsigned char*, std::size_t);
    if (const auto bırak = sürücüKitaplığı_ ? reinterpret_cast<Bırakıcı>(
                                                  ::dlsym(sürücüKitaplığı_, "OrvendaAnahtariBirak"))
                                            : nullptr)
        bırak(tuz_, sizeof tuz_, parola_.Veri(), parola_.Uzunluk(), anahtar_, sizeof anahtar_);
    BelleğiSil(anahtar_, sizeof anahtar_);
    parola_.Sil();
}

void ÖnHazırlık::AnahtarıBekle(void* bağlam) {
    static_cast<ÖnHazırlık*>(bağlam)->AnahtarıBekle();
}

std::string ProgramınKlasörüYolu() {
    char yol[4096];
    const ssize_t n = ::readlink("/proc/self/exe", yol, sizeof yol - 1);
    if (n <= 0)
        return {};
    std::string klasör(yol, std::size_t(n));
    klasör.erase(klasör.find_last_of('/') + 1);
    return klasör;
}

int BaşlatıcıyıÇalıştır(int argc, char** argv, const char* kitaplık) {
    const std::string klasör = ProgramınKlasörüYolu();
    ÖnHazırlık önHazırlık(klasör);
    const std::string yol = klasör + kitaplık;
    // Bound lazily, as a program's own libraries are: binding all of the toolkit's symbols up
    // front would cost the start more than the few that are called.
    void* program = ::dlopen(yol.c_str(), RTLD_LAZY | RTLD_LOCAL);
    const auto giriş =
        program ? reinterpret_cast<ProgramGirişi>(::dlsym(program, kProgramGirişi)) : nullptr;
    if (!giriş) {
        const char* neden = ::dlerror();
        std::fprintf(stderr, "orvenda: %s: %s\n", yol.c_str(), neden ? neden : "?");
        return 1;
    }
    önHazırlık.ProgramYüklendi();
    return giriş(argc, argv, &ÖnHazırlık::AnahtarıBekle, &önHazırlık);
}
