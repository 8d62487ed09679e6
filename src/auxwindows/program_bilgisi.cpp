// The program's icon, version information and the addresses of its maker.
#include "program_bilgisi.h"

#include "dizgi_tablosu.h"
#include "ortam.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <array>
#include <utility>

namespace {

const QString VarsayılanWebAdresi = QStringLiteral("https://www.belsora.example");
const QString VarsayılanDestekPostası = QStringLiteral("destek@belsora.example");

// The value is trimmed before the test, so a setting made only of blanks also falls back to the
// default.
QString AyarYaDaVarsayılan(const QString& anahtar, const QString& varsayılan) {
    const QString değer = Ortam::KurulumAyarı(anahtar).trimmed();
    return değer.isEmpty() ? varsayılan : değer;
}

// An address is one word: no blank, no control or invisible formatting character.
bool TemizMetin(const QString& metin) {
    for (const QChar c : metin) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return false;
    }
    // Empty text fails as well, so Çöz gives an invalid URL for it.
    return !metin.isEmpty();
}

// One mail address: a local part of the usual characters, "@", a host of dot-separated labels.
bool PostaAdresi(const QString& adres) {
    static const QRegularExpression biçim(QStringLiteral(
        R"(^[A-Za-z0-9.!#$%&'*+/=^_`{|}~-]+@[\p{L}\p{N}](?:[\p{L}\p{N}-]*[\p{L}\p{N}])?)"
        R"((?:\.[\p{L}\p{N}](?:[\p{L}\p{N}-]*[\p{L}\p{N}])?)+$)"));
    // The pattern accepts dots anywhere in the local part, so leading, doubled and trailing ones
    // are refused here.
    return biçim.match(adres).hasMatch() && !adres.startsWith(u'.') &&
           !adres.contains(QStringLiteral("..")) && !adres.contains(QStringLiteral(".@"));
}

QUrl Çöz(const QString& adres) {
    // Strict mode makes Qt reject a malformed address instead of repairing it; callers then need
    // only test isValid.
    return TemizMetin(adres) ? QUrl(adres, QUrl::StrictMode) : QUrl();
}

bool WebAdresi(const QUrl& url) {
    // QUrl lower-cases the scheme while parsing, so an address written with "HTTP" passes too.
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") &&
           !url.host().isEmpty() && url.userInfo().isEmpty();
}

bool PostaUrl(const QUrl& url) {
    // The path is checked fully decoded, so an encoded character is judged as what it stands for:
    // "%20" becomes a blank, which the pattern refuses.
    if (!url.isValid() || url.scheme() != u"mailto" || url.hasFragment() ||
        !PostaAdresi(url.path(QUrl::FullyDecoded)))
        return false;
    // Only the harmless fields a mail link may fill in; never attachments or other headers.
    for (const auto& [ad, değer] : QUrlQuery(url).queryItems()) {
        Q_UNUSED(değer);
        // A single other field, such as "cc", refuses the whole address rather than being dropped
        // from it.
        if (ad.compare(u"subject", Qt::CaseInsensitive) != 0 &&
            ad.compare(u"body", Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// The program's icon, drawn from the PNG of the nearest size only when a size is asked for
// (Qt's own file icons decode every file as it is added, which the start would wait for).
class ProgramSimgesiMotoru final : public QIconEngine {
public:
    // Produces a square whose side is the larger requested dimension. Only the last size and mode
    // are cached, so alternating requests decode the PNG again. An empty size or an unreadable
    // image gives a null pixmap, which is not cached.
    QPixmap pixmap(const QSize& boyut, QIcon::Mode kip, QIcon::State) override {
        const int kenar = qMax(boyut.width(), boyut.height());
        if (kenar <= 0)
            return {};
        if (önbellek_.kenar == kenar && önbellek_.kip == kip)
            return önbellek_.resim;
        // A side of 40 reads the 48 pixel file and scales it down; a side of 300 reads the 256
        // pixel file and scales it up.
        QImageReader okuyucu(QStringLiteral(":/simge/orvenda-%1.png").arg(EnYakınBoyut(kenar)),
                             "png");
        QImage görüntü = okuyucu.read();
        if (görüntü.isNull())
            return {};
        if (görüntü.width() != kenar)
            görüntü = görüntü.scaled(kenar, kenar, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmap resim = QPixmap::fromImage(std::move(görüntü));
        // The widget style exists only under a QApplication; with another application object the
        // image is returned without the effect for its mode.
        if (kip != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption seçenek;
            resim = QApplication::style()->generatedIconPixmap(kip, resim, &seçenek);
        }
        // Stored with the mode's effect already applied, so the mode has to be part of the key.
        // The state is not, since it does not change the image.
        önbellek_ = {kenar, kip, resim};
        return resim;
    }
    void paint(QPainter* boyayıcı, const QRect& alan, QIcon::Mode kip,
               QIcon::State durum) override {
        // The pixmap is fetched in device pixels and drawn into the logical rectangle: a 32 by 32
        // area at ratio 2 asks for 64 by 64, which keeps it sharp.
        const qreal oran = boyayıcı->device() ? boyayıcı->device()->devicePixelRatio() : 1.0;
        const QPixmap resim = pixmap(alan.size() * oran, kip, durum);
        boyayıcı->drawPixmap(alan, resim);
    }
    QSize actualSize(const QSize& boyut, QIcon::Mode, QIcon::State) override {
        // The smaller dimension counts here, so that the square fits the requested box: 40 by 30
        // gives 30 by 30, and nothing exceeds 256.
        const int kenar = qMin(qMin(boyut.width(), boyut.height()), Boyutlar.back());
        return {kenar, kenar};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> boyutlar;
        for (int b : Boyutlar)
            boyutlar.append(QSize(b, b));
        return boyutlar;
    }
    // The copy starts with an empty cache and fills it again on demand; the engine has no other
    // state.
    QIconEngine* clone() const override { return new ProgramSimgesiMotoru; }
    QString key() const override { return QStringLiteral("ProgramSimgesiMotoru"); }

private:
    // Keep this ascending, with a PNG resource for each entry: EnYakınBoyut returns the first size
    // that is large enough, and back() is taken as the largest.
    static constexpr std::array<int, 8> Boyutlar{16, 22, 24, 32, 48, 64, 128, 256};
    static int EnYakınBoyut(int kenar) {
        for (int b : Boyutlar)
            if (b >= kenar)
                return b;
        return Boyutlar.back();
    }
    struct Önbellek {
        int kenar = 0;
        QIcon::Mode kip = QIcon::Normal;
        QPixmap resim;
    } önbellek_;
};

int Parça(const QStringList& parçalar, qsizetype sıra) {
    return sıra < parçalar.size() ? parçalar[sıra].toInt() : 0; // unreadable: 0
}

} // namespace

QIcon ProgramSimgesi() {
    // The QIcon takes ownership of the engine.
    return QIcon(new ProgramSimgesiMotoru);
}

ProgramSürümBilgisi SürümBilgisi() {
    ProgramSürümBilgisi bilgi;
    bilgi.Başlık = QGuiApplication::applicationDisplayName();
    const QString sürüm = QCoreApplication::applicationVersion();
    if (sürüm.isEmpty()) {
        bilgi.Ana = ORVENDA_VERSION_MAJOR;
        bilgi.Ara = ORVENDA_VERSION_MINOR;
        bilgi.Düzeltme = ORVENDA_VERSION_REVISION;
    } else {
        const QStringList parçalar = sürüm.split(u'.');
        bilgi.Ana = Parça(parçalar, 0);
        bilgi.Ara = Parça(parçalar, 1);
        bilgi.Düzeltme = Parça(parçalar, 3);
    }
    bilgi.YasalHaklar = QStringLiteral(ORVENDA_LEGAL_NOTICE);
    return bilgi;
}

QString SürümSatırı(int ana, int ara, int düzeltme) {
    return Dizgi(2700).arg(QString::number(ana) + u'.' + QString::number(ara) +
                           QString::number(düzeltme));
}

QString YapımcıWebAdresi() {
    return AyarYaDaVarsayılan(QStringLiteral("Yapimci/WebSitesi"), VarsayılanWebAdresi);
}

QString DestekPostaAdresi() {
    return AyarYaDaVarsayılan(QStringLiteral("Yapimci/DestekPostasi"), VarsayılanDestekPostası);
}

QString MesajSayfasıAdresi() {
    QString site = YapımcıWebAdresi();
    const QUrl url = Çöz(site);
    // The page path and query are appended as plain text, so an address that already has a query
    // or fragment cannot be used. The host check also means the loop below stops before the
    // slashes after the scheme.
    if (!WebAdresi(url) || url.hasQuery() || url.hasFragment())
        return {};
    while (site.endsWith(u'/'))
        site.chop(1);
    return site + QStringLiteral("/asp/mesaj/mesaj.asp") + QStringLiteral("?ProgramAdi=") +
           QStringLiteral(ORVENDA_PRODUCT);
}

QString DestekPostasıUrl() {
    // A malformed setting is not caught here but by AdresAçılabilir, which the link calls before
    // opening.
    return QStringLiteral("mailto:") + DestekPostaAdresi();
}

bool AdresAçılabilir(const QString& adres) {
    // Text that fails TemizMetin arrives as an invalid URL, which both checks refuse.
    const QUrl url = Çöz(adres);
    return WebAdresi(url) || PostaUrl(url);
}
