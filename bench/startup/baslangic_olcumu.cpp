// Start-up benchmark: the time from starting the program to the main window's first paint,
// and the peak memory of the process, for an empty database and for 32 767 products in 300
// groups, beside a bare Qt program that shows one 800 x 600 window with one label.
//
// Each program runs as a child process on the offscreen platform (or, with "x11", on the X
// display that DISPLAY names: the bare window and the empty database) with a home, settings,
// program-files and runtime folder of its own. The program is the shipped launcher with the
// benchmark's own program library (bench_olculen_program: the real program's run and entry),
// copied into an installation folder (launcher, lib/ with that library and our driver,
// kurulum.ini, odbcinst.ini naming the driver, Orvenda.vtb); it prints the monotonic clock at
// the first paint of its main window and ends. The clock is read here just before the process
// is started, so the time includes loading the program and its libraries. The first start of a
// day compacts the database; it is measured once and reported on its own, the timed runs come
// after it. The programs take turns, one start of each a round, and each ratio is the median of
// the ratios of the rounds.
//
// Usage: bench_baslangic [runs] [x11]   (default 15 runs)

#include "vtb.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr const char* Parola = "Dolunaylar";
constexpr int ÜrünSayısı = 32767;
constexpr int GrupSayısı = 300;
constexpr int ZamanAşımıMs = 120000;

struct Ölçüm {
    double ms = 0;
    double mib = 0;
};

long long Şimdi() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

[[noreturn]] void Dur(const std::string& neden) {
    std::fprintf(stderr, "bench_baslangic: %s\n", neden.c_str());
    std::exit(1);
}

void Yaz(const fs::path& yol, const std::string& içerik) {
    std::ofstream dosya(yol);
    dosya << içerik;
    if (!dosya)
        Dur("cannot write " + yol.string());
}

std::string Kuyruk(const fs::path& yol) {
    std::ifstream dosya(yol);
    std::string metin((std::istreambuf_iterator<char>(dosya)), std::istreambuf_iterator<char>());
    return metin.size() > 2000 ? metin.substr(metin.size() - 2000) : metin;
}

// One start of `program` with the environment `ortam`; stderr goes to `günlük`.
std::optional<Ölçüm> Çalıştır(const std::string& program, const std::vector<std::string>& ortam,
                              const fs::path& günlük) {
    int boru[2];
    if (pipe2(boru, O_CLOEXEC) != 0)
        Dur("pipe");
    posix_spawn_file_actions_t eylemler;
    posix_spawn_file_actions_init(&eylemler);
    posix_spawn_file_actions_adddup2(&eylemler, boru[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&eylemler, STDERR_FILENO, günlük.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
    std::vector<char*> envp;
    for (const std::string& satır : ortam)
        envp.push_back(const_cast<char*>(satır.c_str()));
    envp.push_back(nullptr);

    pid_t çocuk = 0;
    const long long başlangıç = Şimdi();
    const int hata =
        posix_spawn(&çocuk, program.c_str(), &eylemler, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&eylemler);
    close(boru[1]);
    if (hata != 0) {
        close(boru[0]);
        Dur("cannot start " + program + ": " + std::strerror(hata));
    }

    std::string çıktı;
    char tampon[512];
    const long long sınır = başlangıç + ZamanAşımıMs * 1000000LL;
    for (;;) {
        const long long kalan = (sınır - Şimdi()) / 1000000LL;
        if (kalan <= 0)
            break;
        pollfd p{boru[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(kalan)) <= 0)
            break;
        const ssize_t n = read(boru[0], tampon, sizeof tampon);
        if (n <= 0)
            break;
        çıktı.append(tampon, static_cast<size_t>(n));
    }
    close(boru[0]);

    const std::string işaret = "ORVENDA_BENCH_SHOWN ";
    const size_t yer = çıktı.find(işaret);
    if (yer == std::string::npos)
        kill(çocuk, SIGKILL);
    int durum = 0;
    rusage kullanım{};
    wait4(çocuk, &durum, 0, &kullanım);
    if (yer == std::string::npos) {
        std::fprintf(stderr, "%s did not show its window; its error output:\n%s\n", program.c_str(),
                     Kuyruk(günlük).c_str());
        return std::nullopt;
    }
    const long long gösterildi = std::atoll(çıktı.c_str() + yer + işaret.size());
    return Ölçüm{(gösterildi - başlangıç) / 1e6, kullanım.ru_maxrss / 1024.0};
}

// An isolated place for one program: home, settings, data and runtime folders.
std::vector<std::string> Ortam(const fs::path& kök, const char* ekran) {
    for (const char* alt : {"home", "config", "data", "cache", "run"})
        fs::create_directories(kök / alt);
    fs::permissions(kök / "run", fs::perms::owner_all, fs::perm_options::replace);
    std::vector<std::string> ortam{
        "HOME=" + (kök / "home").string(),           "XDG_CONFIG_HOME=" + (kök / "config").string(),
        "XDG_DATA_HOME=" + (kök / "data").string(),  "XDG_CACHE_HOME=" + (kök / "cache").string(),
        "XDG_RUNTIME_DIR=" + (kök / "run").string(), "LC_ALL=C.UTF-8",
    };
    if (ekran) {
        ortam.push_back("QT_QPA_PLATFORM=xcb");
        ortam.push_back(std::string("DISPLAY=") + ekran);
    } else {
        ortam.push_back("QT_QPA_PLATFORM=offscreen");
    }
    if (const char* yol = std::getenv("PATH"))
        ortam.push_back(std::string("PATH=") + yol);
    return ortam;
}

// An installation folder with the program, its driver registration and a database.
std::string Kur(const fs::path& kök, int ürünler) {
    const fs::path klasör = kök / "program";
    fs::create_directories(klasör);
    const fs::path program = klasör / "orvenda";
    fs::copy_file(BENCH_BASLATICI, program, fs::copy_options::overwrite_existing);
    // The program library and the driver where the installation puts them, under lib/.
    fs::create_directories(klasör / "lib");
    fs::copy_file(BENCH_PROGRAM, klasör / "lib" / "liborvenda.so",
                  fs::copy_options::overwrite_existing);
    const fs::path sürücü = klasör / "lib" / "libOrvendaOdbc.so";
    fs::copy_file(BENCH_SURUCU, sürücü, fs::copy_options::overwrite_existing);
    Yaz(klasör / "odbcinst.ini", "[" ORVENDA_DRIVER_NAME "]\nDriver=" + sürücü.string() +
                                     "\nSetup=" + sürücü.string() + "\n");
    Yaz(klasör / "kurulum.ini",
        "[Klasorler]\nProgramDosyalari=" + (kök / "programfiles").string() + "\n");

    const std::string veritabanı = (klasör / "Orvenda.vtb").string();
    std::string hata;
    if (!VeritabanıOluştur(veritabanı, Parola, false, &hata))
        Dur("cannot create the database: " + hata);
    if (ürünler > 0) {
        const std::string sql =
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(ürünler) +
            ") INSERT INTO UrunTablosu SELECT printf('Grup %03d', (i - 1) % " +
            std::to_string(GrupSayısı) + " + 1), printf('Ürün %05d', i), 10, 20, 5, 0 FROM n";
        if (!DoğrudanSqlÇalıştır(veritabanı, Parola, sql, &hata))
            Dur("cannot fill the database: " + hata);
    }
    return program.string();
}

struct Özet {
    double medyanMs = 0;
    double enAzMs = 0;
    double enÇokMiB = 0;
};

struct Aday {
    std::string program;
    std::vector<std::string> ortam;
    fs::path günlük;
    std::vector<double> süreler;
    double enÇokMiB = 0;
};

// Runs the candidates in turns, one start of each per round, so that a change in the load
// of the machine falls on all of them alike.
void Ölç(std::vector<Aday*> adaylar, int kez) {
    for (int i = 0; i < kez; ++i) {
        for (Aday* aday : adaylar) {
            const auto ölçüm = Çalıştır(aday->program, aday->ortam, aday->günlük);
            if (!ölçüm)
                Dur("a run failed");
            aday->süreler.push_back(ölçüm->ms);
            aday->enÇokMiB = std::max(aday->enÇokMiB, ölçüm->mib);
        }
    }
}

Özet Özetle(Aday aday) {
    std::vector<double>& süreler = aday.süreler;
    std::sort(süreler.begin(), süreler.end());
    const size_t orta = süreler.size() / 2;
    Özet özet;
    özet.medyanMs = süreler.size() % 2 ? süreler[orta] : (süreler[orta - 1] + süreler[orta]) / 2;
    özet.enAzMs = süreler.front();
    özet.enÇokMiB = aday.enÇokMiB;
    return özet;
}

void Satır(const char* ad, const Özet& ö) {
    std::printf("  %-44s %9.1f ms %9.1f ms %9.1f MiB\n", ad, ö.medyanMs, ö.enAzMs, ö.enÇokMiB);
}

const char* Sonuç(bool tuttu) {
    return tuttu ? "met" : "NOT MET";
}

// The median of b's run divided by a's run of the same round.
double OranOrtancası(const Aday& a, const Aday& b) {
    std::vector<double> oranlar;
    for (size_t i = 0; i < a.süreler.size() && i < b.süreler.size(); ++i)
        oranlar.push_back(b.süreler[i] / a.süreler[i]);
    std::sort(oranlar.begin(), oranlar.end());
    const size_t orta = oranlar.size() / 2;
    return oranlar.size() % 2 ? oranlar[orta] : (oranlar[orta - 1] + oranlar[orta]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    const int kez = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const char* ekran = nullptr;
    if (argc > 2 && std::strcmp(argv[2], "x11") == 0) {
        ekran = std::getenv("DISPLAY");
        if (!ekran || !*ekran)
            Dur("x11: DISPLAY names no display");
    }

    char şablon[] = "/tmp/orvenda-bench-XXXXXX";
    if (!mkdtemp(şablon))
        Dur("mkdtemp");
    const fs::path kök = şablon;

    const fs::path boşKök = kök / "empty";
    const fs::path büyükKök = kök / "large";
    const fs::path çıplakKök = kök / "bare";
    const std::string boşProgram = Kur(boşKök, 0);
    const std::string büyükProgram = ekran ? std::string() : Kur(büyükKök, ÜrünSayısı);
    const auto boşOrtam = Ortam(boşKök, ekran);
    const auto büyükOrtam = Ortam(büyükKök, ekran);
    const auto çıplakOrtam = Ortam(çıplakKök, ekran);

    // First start of the day: no backup yet, so the database is compacted into one.
    const auto boşİlk = Çalıştır(boşProgram, boşOrtam, boşKök / "stderr.txt");
    const auto büyükİlk =
        ekran ? boşİlk : Çalıştır(büyükProgram, büyükOrtam, büyükKök / "stderr.txt");
    if (!boşİlk || !büyükİlk)
        Dur("the first start failed");

    Aday çıplakAday{BENCH_BOS_PENCERE, çıplakOrtam, çıplakKök / "stderr.txt", {}, 0};
    Aday boşAday{boşProgram, boşOrtam, boşKök / "stderr.txt", {}, 0};
    Aday büyükAday{büyükProgram, büyükOrtam, büyükKök / "stderr.txt", {}, 0};
    if (ekran)
        Ölç({&çıplakAday, &boşAday}, kez);
    else
        Ölç({&çıplakAday, &boşAday, &büyükAday}, kez);
    const Özet çıplak = Özetle(çıplakAday);
    const Özet boş = Özetle(boşAday);

    std::printf("Start-up to the main window's first paint (%s), %d runs each\n",
                ekran ? "X display" : "offscreen", kez);
    std::printf("  %-44s %12s %12s %13s\n", "", "median", "fastest", "peak memory");
    Satır("bare Qt program, one 800 x 600 window, a label", çıplak);
    Satır("Orvenda, empty database", boş);
    const double oran1 = OranOrtancası(çıplakAday, boşAday);
    const double hedef1 = ekran ? 1.5 : 3.0;
    if (ekran) {
        std::printf("Ratio, median of the rounds' ratios\n");
        std::printf("  empty database / bare window      %5.2f  (target <= %.1f: %s)\n", oran1,
                    hedef1, Sonuç(oran1 <= hedef1));
        std::printf("TABLO baslangic-x11 %.2f %.1f\n", oran1, hedef1);
    } else {
        const Özet büyük = Özetle(büyükAday);
        Satır("Orvenda, 32 767 products in 300 groups", büyük);
        std::printf("  first start of the day (with compaction): empty %.1f ms, %.1f MiB; "
                    "32 767 products %.1f ms, %.1f MiB\n",
                    boşİlk->ms, boşİlk->mib, büyükİlk->ms, büyükİlk->mib);
        const double oran2 = OranOrtancası(boşAday, büyükAday);
        std::printf("Ratios, medians of the rounds' ratios\n");
        std::printf("  empty database / bare window      %5.2f  (target <= %.1f: %s)\n", oran1,
                    hedef1, Sonuç(oran1 <= hedef1));
        std::printf("  32 767 products / empty database  %5.2f  (target <= 1.3: %s)\n", oran2,
                    Sonuç(oran2 <= 1.3));
        std::printf("  peak memory with 32 767 products  %5.1f MiB  (target < 80 MiB: %s)\n",
                    büyük.enÇokMiB, Sonuç(büyük.enÇokMiB < 80.0));
        std::printf("TABLO baslangic-offscreen %.2f %.1f\nTABLO baslangic-buyuk %.2f 1.3\n", oran1,
                    hedef1, oran2);
    }

    std::error_code yoksay;
    fs::remove_all(kök, yoksay);
    return 0;
}
