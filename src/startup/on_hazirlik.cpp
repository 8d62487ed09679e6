#include "on_hazirlik.h"

#include "baslatici_dizgileri.h"
#include "kurulum_dosyasi.h"
#include "program_girisi.h"

#include <fontconfig/fontconfig.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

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

// The launcher's text numbered `numara` (taken from the string table when it was built).
std::string Dizgi(int numara) {
    for (const BaşlatıcıDizgisi& d : kBaşlatıcıDizgileri)
        if (d.numara == numara)
            return d.metin;
    return {};
}

// `metin` with its "%1", "%2"... replaced by `değerler`, in one pass (a value holding "%2" stays
// as it is).
std::string Yerleştir(std::string_view metin, const std::vector<std::string>& değerler) {
    std::string sonuç;
    for (std::size_t i = 0; i < metin.size(); ++i) {
        if (metin[i] == '%' && i + 1 < metin.size() && metin[i + 1] >= '1' &&
            metin[i + 1] <= '9' && std::size_t(metin[i + 1] - '1') < değerler.size()) {
            sonuç += değerler[std::size_t(metin[i + 1] - '1')];
            ++i;
        } else {
            sonuç += metin[i];
        }
    }
    return sonuç;
}

// The full path of the program `ad` in an absolute folder of PATH; empty when there is none.
// Relative entries (an empty one is the current folder) are never searched.
std::string YoldaBul(const char* ad) {
    const char* yol = std::getenv("PATH");
    if (!yol)
        return {};
    std::string_view kalan(yol);
    while (!kalan.empty()) {
        const std::size_t iki = kalan.find(':');
        const std::string_view klasör = kalan.substr(0, iki);
        kalan = iki == std::string_view::npos ? std::string_view() : kalan.substr(iki + 1);
        if (klasör.empty() || klasör.front() != '/')
            continue;
        std::string aday(klasör);
        aday += '/';
        aday += ad;
        struct stat bilgi {};
        if (::stat(aday.c_str(), &bilgi) == 0 && S_ISREG(bilgi.st_mode) &&
            ::access(aday.c_str(), X_OK) == 0)
            return aday;
    }
    return {};
}

// Runs `argv` (its first word a full path) without a shell and waits for it; true when it ran
// to an end of its own (a dialog closed, a notification sent), false when it could not be
// started or failed with an error of its own (no display it could open, say).
bool Çalıştır(const std::vector<std::string>& sözcükler) {
    std::vector<char*> argv;
    for (const std::string& s : sözcükler)
        argv.push_back(const_cast<char*>(s.c_str()));
    argv.push_back(nullptr);
    pid_t çocuk = 0;
    if (::posix_spawn(&çocuk, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int durum = 0;
    while (::waitpid(çocuk, &durum, 0) < 0)
        if (errno != EINTR)
            return false;
    // 0: shown and closed; 1: closed another way (the window's own close button).
    return WIFEXITED(durum) && (WEXITSTATUS(durum) == 0 || WEXITSTATUS(durum) == 1);
}

// Tells a user who may have started the program from the desktop menu, where no terminal shows
// standard error, why it cannot start: with the first of the desktop's message tools that is
// installed and can show it. Nothing is tried without a graphical session.
void MasaüstündeGöster(const std::string& başlık, const std::string& metin) {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(x && *x) && !(wayland && *wayland))
        return;
    const std::string tamam = Dizgi(505);
    const std::vector<std::vector<std::string>> araçlar = {
        {"zenity", "--error", "--no-markup", "--title=" + başlık, "--text=" + metin},
        {"kdialog", "--title", başlık, "--error", metin},
        {"notify-send", "--urgency=critical", "--app-name=" + başlık, başlık, metin},
        {"xmessage", "-center", "-title", başlık, "-buttons", tamam + ":0", metin},
    };
    for (std::vector<std::string> araç : araçlar) {
        araç[0] = YoldaBul(araç[0].c_str());
        if (!araç[0].empty() && Çalıştır(araç))
            return;
    }
}

// The driver the driver manager will load for the program's connection: the file that its
// odbcinst.ini names (ODBCSYSINI's, or else the installation's own, which start-up registers),
// or the installation's lib/libOrvendaOdbc.so when that names no readable file by its full
// path. Another copy loaded here would be a second instance of the driver beside the manager's,
// and the key derived for it would never reach the connection.
std::string YüklenecekSürücü(const std::string& klasör) {
    std::string kayıt;
    if (const char* sistem = std::getenv("ODBCSYSINI"); sistem && *sistem) {
        const char* ad = std::getenv("ODBCINSTINI");
        kayıt = std::string(sistem) + '/' + (ad && *ad ? ad : "odbcinst.ini");
    } else {
        kayıt = klasör + "odbcinst.ini";
    }
    GizliMetin yol;
    if (!klasör.empty() && KurulumAyarınıOku(kayıt, ORVENDA_DRIVER_NAME, "Driver", &yol) &&
        !yol.Boş() && yol.Görünüm().front() == '/') {
        std::string sürücü(yol.Görünüm());
        if (::access(sürücü.c_str(), R_OK) == 0)
            return sürücü;
    }
    return klasör + "lib/libOrvendaOdbc.so";
}

} // namespace

ÖnHazırlık::ÖnHazırlık(const std::string& klasör) {
    yazıTipleri_ = Başlat([] { FcInit(); });

    sürücü_ = YüklenecekSürücü(klasör);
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
        const char* hata = ::dlerror();
        const std::string neden = hata ? hata : "?";
        std::fprintf(stderr, "orvenda: %s: %s\n", yol.c_str(), neden.c_str());
        MasaüstündeGöster(ORVENDA_PRODUCT, Yerleştir(Dizgi(3300), {yol, neden}));
        return 1;
    }
    önHazırlık.ProgramYüklendi();
    return giriş(argc, argv, &ÖnHazırlık::AnahtarıBekle, &önHazırlık);
}
