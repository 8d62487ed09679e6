// Number-routine benchmark: the work one used-material row costs when the main window loads a
// product, per call of each routine and per row (SatırHesapla), on 2 000 rows shaped like the
// ones the database hands back ("17,3 Kilogram", price "123.4567").
// Target: the whole number work of a row well under 0.5 µs, so that a product of 2 000 rows
// stays within twice the raw fetch of its rows. Build in Release (no sanitizers).
//
// Usage: bench_sayilar [rounds]   (default 15; the median and the best round are reported)

#include "maliyet_kurallari.h"
#include "metin_yordamlari.h"
#include "para.h"
#include "sayi_bicimi.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int SatırSayısı = 2000;
constexpr double HedefSatırNs = 500; // the number work of one row, at most
long long Yutucu = 0; // every result adds in, printed at the end so that none is dropped

struct Satır {
    QString miktarMetni;   // "17,3 Kilogram"
    QString miktarSayısı;  // "17,3"
    QString fiyatMetni;    // "123.4567", as the database hands it back
    QString fiyatVirgüllü; // "123,4567"
    double miktar = 0;
    Para fiyat;
    double çarpım = 0; // p × q
    Para tutar;
};

std::vector<Satır> Satırlar() {
    std::vector<Satır> satırlar(SatırSayısı);
    for (int i = 1; i <= SatırSayısı; ++i) {
        Satır& s = satırlar[i - 1];
        s.miktarSayısı = QString::number(i % 50 + 1) + u',' + QString::number(i % 10);
        s.miktarMetni = s.miktarSayısı + QStringLiteral(" Kilogram");
        const qint64 onBinde = 10000 + (i % 997) * 3711; // 1 + (i % 997) × 0,3711
        s.fiyatMetni = Para::HamDeğerden(onBinde).DüzMetin(u'.');
        s.fiyatVirgüllü = Para::HamDeğerden(onBinde).DüzMetin();
        s.miktar = *SayıOku(s.miktarSayısı);
        s.fiyat = Para::HamDeğerden(onBinde);
        s.çarpım = s.fiyat.Çift() * s.miktar;
        s.tutar = Para::Çiftten(s.çarpım);
    }
    return satırlar;
}

struct Süre {
    double ortanca = 0; // ns per call, the median round
    double enİyi = 0;   // ns per call, the fastest round
};

// Nanoseconds per call: `iş` runs ten times on every row in each of `turlar` rounds.
Süre Ölç(const std::vector<Satır>& satırlar, int turlar,
         const std::function<void(const Satır&)>& iş) {
    for (const Satır& s : satırlar) // warm the caches and the allocator
        iş(s);
    std::vector<double> süreler;
    for (int t = 0; t < turlar; ++t) {
        const auto baş = std::chrono::steady_clock::now();
        for (int tekrar = 0; tekrar < 10; ++tekrar) {
            for (const Satır& s : satırlar)
                iş(s);
        }
        const auto son = std::chrono::steady_clock::now();
        süreler.push_back(std::chrono::duration<double, std::nano>(son - baş).count() /
                          (10.0 * static_cast<double>(satırlar.size())));
    }
    std::sort(süreler.begin(), süreler.end());
    return {süreler[süreler.size() / 2], süreler.front()};
}

// The name padded to `genişlik` characters on the screen (UTF-8: count the lead bytes only).
std::string Hizala(std::string_view ad, int genişlik) {
    int karakter = 0;
    for (const char c : ad)
        karakter += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    std::string sonuç(ad);
    sonuç.append(static_cast<size_t>(std::max(0, genişlik - karakter)), ' ');
    return sonuç;
}

} // namespace

int main(int argc, char** argv) {
    const int turlar = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::vector<Satır> satırlar = Satırlar();

    struct Ölçüm {
        const char* ad;
        std::function<void(const Satır&)> iş;
    };
    const std::vector<Ölçüm> ölçümler = {
        {"SayıBiçimle(double, 2)",
         [](const Satır& s) { Yutucu += SayıBiçimle(s.miktar, 2).size(); }},
        {"SayıBiçimle(double p×q, 2)",
         [](const Satır& s) { Yutucu += SayıBiçimle(s.çarpım, 2).size(); }},
        {"SayıBiçimle(Para, 2)", [](const Satır& s) { Yutucu += SayıBiçimle(s.fiyat, 2).size(); }},
        {"SayıBiçimle(Para, 4)", [](const Satır& s) { Yutucu += SayıBiçimle(s.tutar, 4).size(); }},
        {"SayıOku", [](const Satır& s) { Yutucu += SayıOku(s.miktarSayısı).has_value(); }},
        {"SayıMı", [](const Satır& s) { Yutucu += SayıMı(s.miktarSayısı); }},
        {"Para::Metinden",
         [](const Satır& s) { Yutucu += Para::Metinden(s.fiyatVirgüllü)->HamDeğer(); }},
        {"OndalıkAyracıDüzelt + Para::Metinden",
         [](const Satır& s) {
             Yutucu += Para::Metinden(OndalıkAyracıDüzelt(s.fiyatMetni))->HamDeğer();
         }},
        {"Para::Çiftten", [](const Satır& s) { Yutucu += Para::Çiftten(s.çarpım).HamDeğer(); }},
        {"SatırHesapla (one row)",
         [](const Satır& s) {
             Yutucu +=
                 MaliyetKuralları::SatırHesapla(s.miktarMetni, s.fiyatMetni, 2).tutarSütunu.size();
         }},
    };

    std::printf("bench_sayilar: %d rows, %d rounds of 10 passes, ns per call\n", SatırSayısı,
                turlar);
    std::printf("  %s %8s %8s\n", Hizala("routine", 38).c_str(), "median", "best");
    for (const Ölçüm& ö : ölçümler) // a first pass brings the clock and the heap up to speed
        Ölç(satırlar, 2, ö.iş);
    Süre satır;
    for (const Ölçüm& ö : ölçümler) {
        const Süre süre = Ölç(satırlar, turlar, ö.iş);
        std::printf("  %s %8.1f %8.1f\n", Hizala(ö.ad, 38).c_str(), süre.ortanca, süre.enİyi);
        if (std::string_view(ö.ad).starts_with("SatırHesapla"))
            satır = süre;
    }
    std::printf("row total (SatırHesapla): %.1f ns/row (median), %.3f ms for %d rows; "
                "target < %.0f ns/row: %s, ratio %.2f\n",
                satır.ortanca, satır.ortanca * SatırSayısı / 1e6, SatırSayısı, HedefSatırNs,
                satır.ortanca < HedefSatırNs ? "met" : "NOT met", satır.ortanca / HedefSatırNs);
    std::printf("(checksum %lld)\n", Yutucu);
    return 0;
}
