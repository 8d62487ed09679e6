// The fuzz target of the statement translator and the number reader: any bytes go in, nothing
// may crash, leak or misbehave (the sanitizers watch), and the invariants below hold. Built
// with libFuzzer where clang is there, else driven by the mutation loop of mutasyon_dongusu.cpp.
#include "bolgesel_sayi_okuma.h"
#include "lehce.h"
#include "odbc_hatasi.h"
#include "sayilar.h"
#include "utf.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const Katalog& ÖrnekKatalog() {
    static const Katalog k = [] {
        Katalog c;
        c.TabloEkle({"MalzemeTablosu", {{"MalzemeAdi", SütunTürü::Metin},
                                        {"MalzemeFiyati", SütunTürü::Sayı}}});
        c.TabloEkle({"UrunTablosu",
                     {{"UrunGrubu", SütunTürü::Metin},
                      {"UrunAdi", SütunTürü::Metin},
                      {"IscilikYuzdesi", SütunTürü::Sayı},
                      {"KarYuzdesi", SütunTürü::Sayı},
                      {"DigerMaliyetYuzdesi", SütunTürü::Sayı},
                      {"VadeFarkiYuzdesi", SütunTürü::Sayı}}});
        c.TabloEkle({"UrunMalzemeTablosu",
                     {{"KullanimTarihi", SütunTürü::Tarih},
                      {"UrunGrubu", SütunTürü::Metin},
                      {"UrunAdi", SütunTürü::Metin},
                      {"KullanilanMalzemeAdi", SütunTürü::Metin},
                      {"KullanilanMalzemeMiktari", SütunTürü::Metin},
                      {"KullanilanMalzemeFiyati", SütunTürü::Sayı}}});
        return c;
    }();
    return k;
}

void Doğrula(bool koşul) {
    if (!koşul)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    const std::string_view m(reinterpret_cast<const char*>(veri), boy);

    // The translator: a translation or an OdbcHatası, nothing else. A translation carries
    // values only as bound values: its SQL text never holds a quote the input brought.
    try {
        const Çeviri ç = Çevir(m, ÖrnekKatalog());
        Doğrula(ç.sql.find('\'') == std::string::npos);
        Doğrula(ç.bağlar.size() <= kEnFazlaDeğer);
        Doğrula(Utf::Geçerli(ç.sql));
    } catch (const OdbcHatası& h) {
        Doğrula(h.ileti.find('\0') == std::string::npos);
        Doğrula(Utf::Geçerli(h.ileti));
        Doğrula(h.ileti.size() < 1000);
    }

    // The number reader: the UTF-8 and the UTF-16 reading of the same text agree, and what
    // reads as a number is finite.
    const auto sekiz = BölgeselSayıOkuma::Oku(m.data(), m.size());
    if (Utf::Geçerli(m)) {
        const std::u16string g = Utf::Utf16(m);
        const auto onaltı = BölgeselSayıOkuma::Oku(g.data(), g.size());
        Doğrula(sekiz.has_value() == onaltı.has_value());
        if (sekiz)
            Doğrula(sekiz->eksi == onaltı->eksi);
        // UTF-8 -> UTF-16 -> UTF-8 gives the same bytes.
        std::string geri;
        Doğrula(Utf::Utf8(g, geri) && geri == m);
    }
    if (const auto v = BölgeselSayıOku(m))
        Doğrula(*v == *v);
    (void)DüzSayıOku(m);
    (void)TarihDeğişmeziOku(m);
    // Invalid bytes become U+FFFD, never an unpaired surrogate.
    const std::u16string g = Utf::Utf16(m);
    std::string geri;
    Doğrula(Utf::Utf8(g, geri));
    return 0;
}
