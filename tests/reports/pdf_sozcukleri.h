// The words of a PDF file with their boxes, as poppler's pdftotext -bbox reads them back.
#pragma once

#include "cikti_kaydi.h"

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <functional>

struct PdfSözcüğü {
    double x0, y0, x1, y1; // millimetres from the page's top-left corner
    QString metin;
};
using PdfSayfası = QList<PdfSözcüğü>;

inline QString PdfMetniniÇöz(QString m) {
    m.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    m.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    m.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    m.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    m.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return m;
}

inline bool PdfToTextVar() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// The pages of `dosya`, each with its words in reading order; empty when it cannot be read.
inline QList<PdfSayfası> PdfSözcükleri(const QString& dosya) {
    QProcess süreç;
    süreç.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), dosya, QStringLiteral("-")});
    if (!süreç.waitForFinished(60000) || süreç.exitCode() != 0)
        return {};
    const QString çıktı = QString::fromUtf8(süreç.readAllStandardOutput());
    constexpr double Mm = 25.4 / 72;
    static const QRegularExpression sözcük(QStringLiteral(
        R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re"));
    QList<PdfSayfası> sayfalar;
    for (auto it = sözcük.globalMatch(çıktı); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            sayfalar.append(PdfSayfası());
            continue;
        }
        if (sayfalar.isEmpty())
            continue;
        sayfalar.last().append(PdfSözcüğü{m.captured(1).toDouble() * Mm, m.captured(2).toDouble() * Mm,
                                m.captured(3).toDouble() * Mm, m.captured(4).toDouble() * Mm,
                                PdfMetniniÇöz(m.captured(5))});
    }
    return sayfalar;
}

// Tolerances of a position read back from a PDF.
constexpr double Yatay = 0.5; // mm
constexpr double Dikey = 1.0; // mm

inline const PdfSözcüğü* Bul(const PdfSayfası& sayfa, const std::function<bool(const PdfSözcüğü&)>& koşul) {
    for (const PdfSözcüğü& s : sayfa)
        if (koşul(s))
            return &s;
    return nullptr;
}

// Every recorded text stands in the PDF where it was laid out (the printable area's corner
// at (sol, üst) mm on the page): its first word begins at the
// print position, its last word ends at the position plus the measured width.
inline QString KonumlarıDenetle(const KayıtYazıcısı::Kayıtlar& kayıt, const QList<PdfSayfası>& pdf,
                         double sol, double üst) {
    const int sayfaSayısı = kayıt.last().sayfa;
    if (pdf.size() != sayfaSayısı)
        return QStringLiteral("pages: PDF %1, laid out %2").arg(pdf.size()).arg(sayfaSayısı);
    for (const YazıcıİşlemKaydı& k : Metinler(kayıt)) {
        const QStringList sözcükler = k.metin.split(u' ', Qt::SkipEmptyParts);
        const PdfSayfası& s = pdf[k.sayfa - 1];
        const double x = sol + k.x, y = üst + k.y;
        const PdfSözcüğü* ilk = Bul(s, [&](const PdfSözcüğü& w) {
            return w.metin.startsWith(sözcükler.first()) && qAbs(w.x0 - x) < Yatay &&
                   qAbs(w.y0 - y) < Dikey;
        });
        const PdfSözcüğü* son = Bul(s, [&](const PdfSözcüğü& w) {
            return w.metin.endsWith(sözcükler.last()) && qAbs(w.x1 - (x + k.genişlik)) < Yatay &&
                   qAbs(w.y0 - y) < Dikey;
        });
        if (!ilk || !son)
            return QStringLiteral("\"%1\" not found on page %2 at (%3, %4) to %5")
                .arg(k.metin).arg(k.sayfa).arg(x).arg(y).arg(x + k.genişlik);
    }
    return {};
}


// The first two words on a page whose boxes overlap, or an empty text. Two neighbouring lines
// may share a sliver of their boxes.
inline QString ÖrtüşenSözcükler(const PdfSayfası& s) {
    constexpr double Yatayda = 0.05, Dikeyde = 1.0;
    for (qsizetype i = 0; i < s.size(); ++i)
        for (qsizetype j = i + 1; j < s.size(); ++j) {
            const PdfSözcüğü &a = s[i], &b = s[j];
            const double en = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            const double boy = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            if (en > Yatayda && boy > Dikeyde)
                return QStringLiteral("\"%1\" (%2-%3) and \"%4\" (%5-%6) at %7 mm")
                    .arg(a.metin)
                    .arg(a.x0)
                    .arg(a.x1)
                    .arg(b.metin)
                    .arg(b.x0)
                    .arg(b.x1)
                    .arg(a.y0);
        }
    return {};
}

// The first word of a page outside the rectangle (millimetres on the page), or an empty text.
inline QString DışarıdakiSözcük(const PdfSayfası& s, const QRectF& alan) {
    constexpr double Pay = 0.2;
    for (const PdfSözcüğü& w : s)
        if (w.x0 < alan.left() - Pay || w.x1 > alan.right() + Pay || w.y0 < alan.top() - Pay ||
            w.y1 > alan.bottom() + Pay)
            return QStringLiteral("\"%1\" at %2-%3 x %4-%5 leaves the printable area")
                .arg(w.metin)
                .arg(w.x0)
                .arg(w.x1)
                .arg(w.y0)
                .arg(w.y1);
    return {};
}
