/*
 * Turns keyword text into Öznitelikler and splits word lists. BağlantıDizesiniOku scans a
 * connection string once, left to right, and stops at the first malformed spot with bozuk set;
 * what it had stored before that stays in the result. ÖznitelikListesiniOku walks NUL-separated
 * entries instead. Both hand plain pairs to Koy, which trims the keyword, sends PWD to the
 * separate password buffer and appends the rest in order. A braced password bypasses Koy and is
 * built inside a GizliMetin. YollarıBöl shares no state with them and answers malformed input with
 * an empty list.
 */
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

// A password is stored exactly as passed in, since blanks may belong to it; other values are
// trimmed. A pair whose keyword is blank is dropped without marking the input as bozuk.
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

// True when `değer` holds "PWD" followed by blanks and '=' (any case) at its start or after a
// blank or ';': a keyword that lost its ';' or was swallowed by an open brace. ("/x/PWD=y" in a
// path is left alone.)
bool ParolaAnahtarıVar(std::string_view değer) {
    // The bound is written as i + 3 <= size() because size() - 3 would wrap around for a text
    // shorter than three bytes.
    for (size_t i = 0; i + 3 <= değer.size(); ++i) {
        if (!EşitHarfDuyarsız(değer.substr(i, 3), "PWD"))
            continue;
        if (i > 0 && değer[i - 1] != ' ' && değer[i - 1] != '\t' && değer[i - 1] != ';')
            continue;
        // Blanks before '=' are skipped: in "x PWD =s" the match is at 2, j moves from 5 to 6 and
        // finds '='. "x PWD s" reaches 's' instead and does not count.
        size_t j = i + 3;
        while (j < değer.size() && (değer[j] == ' ' || değer[j] == '\t'))
            ++j;
        if (j < değer.size() && değer[j] == '=')
            return true;
    }
    return false;
}

} // namespace

const std::string* Öznitelikler::Bul(std::string_view anahtar) const {
    // Repeated keywords are all kept in değerler, and the first one wins here. The pointer refers
    // into the vector, so adding entries may invalidate it.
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
        // Trailing text without '=' is ignored: "DSN=x;foo" ends here with DSN stored and bozuk
        // still false. With "foo;DSN=x" the search finds the later '=', the keyword becomes
        // "foo;DSN", and the check below rejects it.
        const size_t eşit = m.find('=', i);
        if (eşit == std::string_view::npos)
            break;
        const std::string_view anahtar = m.substr(i, eşit - i);
        if (anahtar.find(';') != std::string_view::npos) {
            // A piece without '=' ran into the next keyword.
            ö.bozuk = true;
            break;
        }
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
            bool kapandı = false;
            while (i < m.size()) {
                if (m[i] == '}') {
                    // "}}" is tested before a closing brace is accepted: "{a}}b}" gives "a}b", the
                    // last brace being the one that closes.
                    if (i + 1 < m.size() && m[i + 1] == '}') {
                        parola ? gizli.Ekle('}') : düz.push_back('}');
                        i += 2;
                        continue;
                    }
                    ++i;
                    kapandı = true;
                    break;
                }
                parola ? gizli.Ekle(m[i]) : düz.push_back(m[i]);
                ++i;
            }
            if (!kapandı) {
                // What followed the open brace (the password, maybe) is nobody's value.
                volatile char* p = düz.data();
                // The zeros go through a volatile pointer because the compiler could otherwise
                // drop stores into a string that is about to be destroyed.
                for (size_t k = 0; k < düz.size(); ++k)
                    p[k] = 0;
                ö.bozuk = true;
                break;
            }
            if (parola) {
                ö.parola = std::move(gizli);
                ö.parolaVar = true;
            } else if (ParolaAnahtarıVar(düz)) {
                // "DBQ={x;PWD={secret}": a brace that was never meant to hold the rest.
                volatile char* p = düz.data();
                for (size_t k = 0; k < düz.size(); ++k)
                    p[k] = 0;
                ö.bozuk = true;
                break;
            } else {
                Koy(ö, anahtar, düz);
            }
            // Text between the closing brace and the next ';' is skipped: "DBQ={x}yz;UID=a" yields
            // DBQ "x" and then UID "a".
            while (i < m.size() && m[i] != ';')
                ++i;
        } else {
            // find gives npos when no ';' follows, and min turns that into the end of the string.
            const size_t son = std::min(m.find(';', i), m.size());
            const std::string_view değer = m.substr(i, son - i);
            if (!parola && ParolaAnahtarıVar(değer)) {
                ö.bozuk = true;
                break;
            }
            Koy(ö, anahtar, değer);
            i = son;
        }
    }
    return ö;
}

Öznitelikler ÖznitelikListesiniOku(const char* liste) {
    Öznitelikler ö;
    if (!liste)
        return ö;
    // Each step passes one entry and its NUL: "DSN=Orvenda" has 11 characters, so p moves by 12.
    // An empty entry ends the walk, which is why the list must end in two NULs.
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
        if (m[i] == '{') {
            ++i;
            bool kapandı = false;
            while (i < m.size()) {
                if (m[i] == '}') {
                    if (i + 1 < m.size() && m[i + 1] == '}') {
                        yol.push_back('}');
                        i += 2;
                        continue;
                    }
                    ++i;
                    kapandı = true;
                    break;
                }
                yol.push_back(m[i++]);
            }
            // A closed word must be followed by a blank or the end, so "{a}b" voids the whole list
            // instead of becoming two words.
            if (!kapandı || (i < m.size() && m[i] != ' ' && m[i] != '\t'))
                return {};
        } else if (m[i] == '"') {
            const size_t son = m.find('"', i + 1);
            if (son == std::string_view::npos)
                return {}; // an unclosed quote: not a valid list
            // Quoted words have no escape. In "\"a b\" c" the closing quote is at 4, the word is
            // "a b", and i continues at 5 on the blank.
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
