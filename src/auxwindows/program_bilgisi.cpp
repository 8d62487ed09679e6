// The program's icon, version information and the addresses of its maker.
#include "program_bilgisi.h"

#include "ortam.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString VarsayılanWebAdresi = QStringLiteral("https://www.belsora.example");
const QString VarsayılanDestekPostası = QStringLiteral("destek@belsora.example");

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
    return !metin.isEmpty();
}

// One mail address: a local part of the usual characters, "@", a host of dot-separated labels.
bool PostaAdresi(const QString& adres) {
    static const QRegularExpression biçim(QStringLiteral(
        R"(^[A-Za-z0-9.!#$%&'*+/=^_`{|}~-]+@[\p{L}\p{N}](?:[\p{L}\p{N}-]*[\p{L}\p{N}])?)"
        R"((?:\.[\p{L}\p{N}](?:[\p{L}\p{N}-]*[\p{L}\p{N}])?)+$)"));
    return biçim.match(adres).hasMatch() && !adres.startsWith(u'.') &&
           !adres.contains(QStringLiteral("..")) && !adres.contains(QStringLiteral(".@"));
}

QUrl Çöz(const QString& adres) {
    return TemizMetin(adres) ? QUrl(adres, QUrl::StrictMode) : QUrl();
}

bool WebAdresi(const QUrl& url) {
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") &&
           !url.host().isEmpty() && url.userInfo().isEmpty();
}

bool PostaUrl(const QUrl& url) {
    if (!url.isValid() || url.scheme() != u"mailto" || url.hasFragment() ||
        !PostaAdresi(url.path(QUrl::FullyDecoded)))
        return false;
    // Only the harmless fields a mail link may fill in; never attachments or other headers.
    for (const auto& [ad, değer] : QUrlQuery(url).queryItems()) {
        Q_UNUSED(değer);
        if (ad.compare(u"subject", Qt::CaseInsensitive) != 0 &&
            ad.compare(u"body", Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

int Parça(const QStringList& parçalar, qsizetype sıra) {
    return sıra < parçalar.size() ? parçalar[sıra].toInt() : 0; // unreadable: 0
}

} // namespace

QIcon ProgramSimgesi() {
    QIcon simge;
    for (int boyut : {16, 22, 24, 32, 48, 64, 128, 256})
        simge.addFile(QStringLiteral(":/simge/orvenda-%1.png").arg(boyut), QSize(boyut, boyut));
    return simge;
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
    return QStringLiteral("Sürüm ") + QString::number(ana) + u'.' + QString::number(ara) +
           QString::number(düzeltme);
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
    if (!WebAdresi(url) || url.hasQuery() || url.hasFragment())
        return {};
    while (site.endsWith(u'/'))
        site.chop(1);
    return site + QStringLiteral("/asp/mesaj/mesaj.asp") + QStringLiteral("?ProgramAdi=") +
           QStringLiteral(ORVENDA_PRODUCT);
}

QString DestekPostasıUrl() {
    return QStringLiteral("mailto:") + DestekPostaAdresi();
}

bool AdresAçılabilir(const QString& adres) {
    const QUrl url = Çöz(adres);
    return WebAdresi(url) || PostaUrl(url);
}
