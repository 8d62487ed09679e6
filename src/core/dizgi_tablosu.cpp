// The string table, read once from the embedded resource dizgiler.txt.
#include "dizgi_tablosu.h"

#include <QFile>
#include <QHash>
#include <QtGlobal>

// The table lives in a static library: register its resource explicitly (outside any
// namespace, as the resource's initialiser requires).
static void KaynağıYükle() {
    Q_INIT_RESOURCE(dizgiler);
}

namespace {

// \n a line break, \t a tab, \\ a backslash; any other character stands for itself.
QString Çöz(QStringView ham) {
    QString metin;
    metin.reserve(ham.size());
    for (qsizetype i = 0; i < ham.size(); ++i) {
        if (ham[i] == u'\\' && i + 1 < ham.size()) {
            const QChar sonraki = ham[i + 1];
            if (sonraki == u'n' || sonraki == u't' || sonraki == u'\\') {
                metin += sonraki == u'n' ? QChar(u'\n') : sonraki == u't' ? QChar(u'\t') : sonraki;
                ++i;
                continue;
            }
        }
        metin += ham[i];
    }
    return metin;
}

QHash<int, QString> Yükle() {
    QHash<int, QString> tablo;
    QFile dosya(QStringLiteral(":/dizgiler.txt"));
    if (!dosya.open(QIODevice::ReadOnly)) {
        qWarning("string table resource dizgiler.txt is missing");
        return tablo;
    }
    const QString içerik = QString::fromUtf8(dosya.readAll());
    for (QStringView satır : QStringView(içerik).split(u'\n')) {
        if (satır.endsWith(u'\r'))
            satır.chop(1);
        if (satır.isEmpty() || satır.startsWith(u'#'))
            continue;
        const qsizetype sekme = satır.indexOf(u'\t');
        bool sayı = false;
        const int numara = sekme < 0 ? 0 : satır.left(sekme).toInt(&sayı);
        if (!sayı) {
            qWarning("string table: malformed line \"%s\"", qUtf8Printable(satır.toString()));
            continue;
        }
        Q_ASSERT_X(!tablo.contains(numara), "Dizgi", "a string number appears twice");
        tablo.insert(numara, Çöz(satır.mid(sekme + 1)));
    }
    return tablo;
}

const QHash<int, QString>& Tablo() {
    static const QHash<int, QString> tablo = [] {
        KaynağıYükle();
        return Yükle();
    }();
    return tablo;
}

} // namespace

QString Dizgi(int numara) {
    const auto& tablo = Tablo();
    const auto bulunan = tablo.constFind(numara);
    if (bulunan == tablo.constEnd()) {
        qWarning("string table: no string %d", numara);
        Q_ASSERT_X(false, "Dizgi", "unknown string number");
        return {};
    }
    return *bulunan;
}
