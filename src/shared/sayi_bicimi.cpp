// The Turkish number format, independent of the machine's locale: every conversion works on
// decimal digit strings, so what is shown is the rounding of the decimal a person sees.
#include "sayi_bicimi.h"

#include <QList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

bool Rakam(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool HepRakam(QStringView metin) {
    return std::all_of(metin.begin(), metin.end(), Rakam);
}

// A number split into its parts: the sign, the whole digits and the decimal digits (either of
// the two digit strings may be empty, not both).
struct Ondalık {
    bool eksi = false;
    QString tam;
    QString kesir;
};

QString BaştakiSıfırlarıAt(QString basamaklar) {
    qsizetype i = 0;
    while (i + 1 < basamaklar.size() && basamaklar[i] == u'0')
        ++i;
    basamaklar.remove(0, i);
    return basamaklar.isEmpty() ? QStringLiteral("0") : basamaklar;
}

bool HepSıfır(const Ondalık& s) {
    auto sıfır = [](QChar c) { return c == u'0'; };
    return std::all_of(s.tam.begin(), s.tam.end(), sıfır) &&
           std::all_of(s.kesir.begin(), s.kesir.end(), sıfır);
}

// The Turkish regional form: blanks around, sign, "." grouping before the comma.
std::optional<Ondalık> BölgeselOku(QStringView metin) {
    QStringView t = metin.trimmed();
    Ondalık s;
    if (!t.isEmpty() && (t[0] == u'+' || t[0] == u'-')) {
        s.eksi = t[0] == u'-';
        t = t.mid(1);
    }
    const qsizetype virgül = t.indexOf(u',');
    const QStringView tam = virgül < 0 ? t : t.left(virgül);
    const QStringView kesir = virgül < 0 ? QStringView() : t.mid(virgül + 1);
    if (!HepRakam(kesir))
        return std::nullopt;
    if (tam.contains(u'.')) {
        const QList<QStringView> gruplar = tam.split(u'.');
        for (qsizetype i = 0; i < gruplar.size(); ++i) {
            const QStringView grup = gruplar[i];
            const bool boyUygun = i == 0 ? grup.size() >= 1 && grup.size() <= 3 : grup.size() == 3;
            if (!boyUygun || !HepRakam(grup))
                return std::nullopt;
            s.tam += grup;
        }
    } else {
        if (!HepRakam(tam))
            return std::nullopt;
        s.tam = tam.toString();
    }
    s.kesir = kesir.toString();
    if (s.tam.isEmpty() && s.kesir.isEmpty())
        return std::nullopt;
    return s;
}

// A plain decimal: sign, digits, one optional '.' or ',' and digits, no grouping.
std::optional<Ondalık> DüzOku(QStringView metin) {
    Ondalık s;
    QStringView t = metin;
    if (!t.isEmpty() && (t[0] == u'+' || t[0] == u'-')) {
        s.eksi = t[0] == u'-';
        t = t.mid(1);
    }
    qsizetype ayraç = t.indexOf(u'.');
    if (ayraç < 0)
        ayraç = t.indexOf(u',');
    const QStringView tam = ayraç < 0 ? t : t.left(ayraç);
    const QStringView kesir = ayraç < 0 ? QStringView() : t.mid(ayraç + 1);
    if (!HepRakam(tam) || !HepRakam(kesir) || (tam.isEmpty() && kesir.isEmpty()))
        return std::nullopt;
    s.tam = tam.toString();
    s.kesir = kesir.toString();
    return s;
}

// Rounds half away from zero to n decimals and writes the Turkish form.
QString Biçimle(Ondalık s, int n) {
    n = std::clamp(n, 0, 15);
    const bool yukarı = s.kesir.size() > n && s.kesir[n] >= u'5';
    QString basamaklar = s.tam + s.kesir.left(n).leftJustified(n, u'0');
    if (yukarı) {
        qsizetype i = basamaklar.size() - 1;
        while (i >= 0 && basamaklar[i] == u'9')
            basamaklar[i--] = u'0';
        if (i >= 0)
            basamaklar[i] = QChar(basamaklar[i].unicode() + 1);
        else
            basamaklar.prepend(u'1');
    }
    Ondalık y;
    y.tam = BaştakiSıfırlarıAt(basamaklar.left(basamaklar.size() - n));
    y.kesir = basamaklar.right(n);
    const bool eksi = s.eksi && !HepSıfır(y);

    QString gruplu;
    const qsizetype uzunluk = y.tam.size();
    for (qsizetype i = 0; i < uzunluk; ++i) {
        if (i > 0 && (uzunluk - i) % 3 == 0)
            gruplu += u'.';
        gruplu += y.tam[i];
    }
    QString sonuç = eksi ? QStringLiteral("-") + gruplu : gruplu;
    if (n > 0)
        sonuç += u',' + y.kesir;
    return sonuç;
}

QString Sadeleştir(const Ondalık& s) {
    Ondalık y = s;
    y.tam = BaştakiSıfırlarıAt(s.tam);
    QString sonuç = s.eksi && !HepSıfır(s) ? QStringLiteral("-") : QString();
    sonuç += y.tam;
    if (!y.kesir.isEmpty())
        sonuç += u'.' + y.kesir;
    return sonuç;
}

} // namespace

QString SayıBiçimle(double değer, int n) {
    if (!std::isfinite(değer)) // no number to show
        return {};
    // The shortest digits that read back as the same double ("1.005e+00", "1e+300"), then
    // written out positionally, so that huge and tiny values keep exactly those digits.
    char tampon[64];
    const auto [son, hata] =
        std::to_chars(tampon, tampon + sizeof tampon, değer, std::chars_format::scientific);
    if (hata != std::errc())
        return {};
    const QByteArray bilimsel(tampon, son - tampon);
    const qsizetype e = bilimsel.indexOf('e');
    Ondalık s;
    QByteArray mantis = bilimsel.left(e);
    if (mantis.startsWith('-')) {
        s.eksi = true;
        mantis.remove(0, 1);
    }
    const QString rakamlar = QString::fromLatin1(mantis.replace(".", ""));
    // The decimal point stands after the first digit, moved by the exponent.
    const qsizetype nokta = 1 + bilimsel.mid(e + 1).toInt();
    if (nokta <= 0) {
        s.kesir = QString(-nokta, u'0') + rakamlar;
    } else if (nokta >= rakamlar.size()) {
        s.tam = rakamlar + QString(nokta - rakamlar.size(), u'0');
    } else {
        s.tam = rakamlar.left(nokta);
        s.kesir = rakamlar.mid(nokta);
    }
    return Biçimle(s, n);
}

QString SayıBiçimle(const Para& değer, int n) {
    return Biçimle(*DüzOku(değer.DüzMetin(u'.')), n);
}

std::optional<QString> OndalıkMetniBiçimle(QStringView ondalık, int n) {
    const std::optional<Ondalık> s = DüzOku(ondalık);
    if (!s)
        return std::nullopt;
    return Biçimle(*s, n);
}

bool SayıMı(QStringView metin) {
    return BölgeselOku(metin).has_value();
}

std::optional<QString> SayıMetniniSadeleştir(QStringView metin) {
    const std::optional<Ondalık> s = BölgeselOku(metin);
    if (!s)
        return std::nullopt;
    return Sadeleştir(*s);
}

std::optional<double> SayıOku(QStringView metin) {
    const std::optional<QString> sade = SayıMetniniSadeleştir(metin);
    if (!sade)
        return std::nullopt;
    const QByteArray latin = sade->toLatin1();
    double değer = 0;
    const auto [son, hata] = std::from_chars(latin.constData(), latin.constData() + latin.size(),
                                             değer, std::chars_format::fixed);
    if (hata == std::errc::result_out_of_range) {
        // Too large for a double gives infinity, too small gives zero, each with its sign.
        const bool eksi = latin.startsWith('-');
        const qsizetype nokta = latin.indexOf('.');
        const QByteArray tam = nokta < 0 ? latin : latin.left(nokta);
        const bool büyük = tam != "0" && tam != "-0";
        değer = büyük ? std::numeric_limits<double>::infinity() : 0.0;
        return eksi ? -değer : değer;
    }
    if (hata != std::errc() || son != latin.constData() + latin.size())
        return std::nullopt;
    return değer;
}
