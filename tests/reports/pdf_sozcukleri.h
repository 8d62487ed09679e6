// The words of a PDF file with their boxes, as poppler's pdftotext -bbox reads them back.
#pragma once

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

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
