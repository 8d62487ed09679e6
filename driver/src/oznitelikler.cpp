#include "oznitelikler.h"

#include "ascii_karsilastirma.h"

#include <cstring>

namespace {

using Ascii::EşitHarfDuyarsız;

std::string_view Kırp(std::string_view m) {
    while (!m.empty() && (m.front() == ' ' || m.front() == '\t'))
        m.remove_prefix(1);
    while (!m.empty() && (m.back() == ' ' || m.back() == '\t'))
        m.remove_suffix(1);
    return m;
}

void Koy(Öznitelikler& ö, std::string_view anahtar, std::string_view değer) {
    anahtar = Kırp(anahtar);
    if (anahtar.empty())
        return;
    if (EşitHarfDuyarsız(anahtar, "PWD")) {
        ö.parola.Ata(değer.data(), değer.size());
        ö.parolaVar = true;
        return;
    }
    ö.değerler.emplace_back(std::string(anahtar), std::string(Kırp(değer)));
}

} // namespace

const std::string* Öznitelikler::Bul(std::string_view anahtar) const {
    for (const auto& [a, d] : değerler)
        if (EşitHarfDuyarsız(a, anahtar))
            return &d;
    return nullptr;
}

Öznitelikler BağlantıDizesiniOku(std::string_view m) {
    Öznitelikler ö;
    size_t i = 0;
    while (i < m.size()) {
        while (i < m.size() && (m[i] == ';' || m[i] == ' ' || m[i] == '\t'))
            ++i;
        if (i >= m.size())
            break;
        const size_t eşit = m.find('=', i);
        if (eşit == std::string_view::npos)
            break;
        const std::string_view anahtar = m.substr(i, eşit - i);
        i = eşit + 1;
        while (i < m.size() && (m[i] == ' ' || m[i] == '\t'))
            ++i;
        const bool parola = EşitHarfDuyarsız(Kırp(anahtar), "PWD");
        if (i < m.size() && m[i] == '{') {
            // Braced: "}}" stands for "}". Unescaped straight into the target, so that a
            // password never passes through a temporary string.
            ++i;
            GizliMetin gizli;
            std::string düz;
            if (parola)
                gizli.Ata("", 0);
            while (i < m.size()) {
                if (m[i] == '}') {
                    if (i + 1 < m.size() && m[i + 1] == '}') {
                        parola ? gizli.Ekle('}') : düz.push_back('}');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                parola ? gizli.Ekle(m[i]) : düz.push_back(m[i]);
                ++i;
            }
            if (parola) {
                ö.parola = std::move(gizli);
                ö.parolaVar = true;
            } else {
                Koy(ö, anahtar, düz);
            }
            while (i < m.size() && m[i] != ';')
                ++i;
        } else {
            const size_t son = std::min(m.find(';', i), m.size());
            Koy(ö, anahtar, m.substr(i, son - i));
            i = son;
        }
    }
    return ö;
}

Öznitelikler ÖznitelikListesiniOku(const char* liste) {
    Öznitelikler ö;
    if (!liste)
        return ö;
    for (const char* p = liste; *p; p += std::strlen(p) + 1) {
        const std::string_view s(p);
        const size_t eşit = s.find('=');
        if (eşit == std::string_view::npos)
            Koy(ö, s, {});
        else
            Koy(ö, s.substr(0, eşit), s.substr(eşit + 1));
    }
    return ö;
}

std::vector<std::string> YollarıBöl(std::string_view m) {
    std::vector<std::string> yollar;
    size_t i = 0;
    while (i < m.size()) {
        while (i < m.size() && (m[i] == ' ' || m[i] == '\t'))
            ++i;
        if (i >= m.size())
            break;
        std::string yol;
        if (m[i] == '"') {
            const size_t son = m.find('"', i + 1);
            if (son == std::string_view::npos)
                return {}; // an unclosed quote: not a valid list
            yol = std::string(m.substr(i + 1, son - i - 1));
            i = son + 1;
            if (i < m.size() && m[i] != ' ' && m[i] != '\t')
                return {};
        } else {
            const size_t son = std::min(m.find_first_of(" \t", i), m.size());
            yol = std::string(m.substr(i, son - i));
            i = son;
        }
        yollar.push_back(std::move(yol));
    }
    return yollar;
}
