// The seams to the outside world. Each has a default for the real program and a setter
// through which tests point it somewhere harmless.
#include "ortam.h"

#include "kurulum_dosyasi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

namespace {

std::function<QDate()>& Saat() {
    static std::function<QDate()> saat;
    return saat;
}

std::function<void(int)>& Sonlandırıcı() {
    static std::function<void(int)> sonlandırıcı;
    return sonlandırıcı;
}

QString& ProgramKlasörüAyarı() {
    static QString klasör;
    return klasör;
}

QString& AyarlarKlasörü() {
    static QString klasör;
    return klasör;
}

QString SonuBölülü(QString yol) {
    if (!yol.endsWith(u'/'))
        yol += u'/';
    return yol;
}

// Settings files are read leniently: whatever part of a damaged file cannot be made out reads
// as missing, and the next write leaves a well-formed file. (QSettings' status is no guide
// here: it shares parsed files between instances and reports a format error only once.)
//
// The per-user settings file: <config folder>/Belsora/Orvenda.ini, the file QSettings itself
// would choose for this organisation and application in INI form.
QString AyarDosyası() {
    QString klasör = AyarlarKlasörü();
    if (klasör.isEmpty())
        klasör = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return SonuBölülü(klasör) + QStringLiteral(ORVENDA_MAKER "/" ORVENDA_PRODUCT ".ini");
}

QString Anahtar(const QString& bölüm, const QString& anahtar) {
    return bölüm.isEmpty() ? anahtar : bölüm + u'/' + anahtar;
}

} // namespace

namespace Ortam {

QDate Bugün() {
    return Saat() ? Saat()() : QDate::currentDate();
}

void BugünüAyarla(std::function<QDate()> saat) {
    Saat() = std::move(saat);
}

void ProgramıSonlandır(int çıkışKodu) {
    if (Sonlandırıcı())
        Sonlandırıcı()(çıkışKodu);
    // No destructors, no settings written: only what is already printed gets out.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(çıkışKodu);
}

void SonlandırıcıAyarla(std::function<void(int)> sonlandırıcı) {
    Sonlandırıcı() = std::move(sonlandırıcı);
}

QString ProgramınKlasörü() {
    if (!ProgramKlasörüAyarı().isEmpty())
        return SonuBölülü(ProgramKlasörüAyarı());
    return SonuBölülü(QCoreApplication::applicationDirPath());
}

void ProgramınKlasörünüAyarla(const QString& klasör) {
    ProgramKlasörüAyarı() = klasör;
}

QString KurulumAyarlarıDosyası() {
    return ProgramınKlasörü() + QStringLiteral("kurulum.ini");
}

QString KurulumAyarı(const QString& anahtar, const QString& varsayılan) {
    const qsizetype bölü = anahtar.lastIndexOf(u'/');
    const QByteArray bölüm = (bölü < 0 ? QString() : anahtar.left(bölü)).toUtf8();
    const QByteArray ad = anahtar.mid(bölü + 1).toUtf8();
    GizliMetin değer;
    if (!KurulumAyarınıOku(QFile::encodeName(KurulumAyarlarıDosyası()).toStdString(),
                           {bölüm.constData(), size_t(bölüm.size())},
                           {ad.constData(), size_t(ad.size())}, &değer))
        return varsayılan;
    return QString::fromUtf8(değer.Veri(), qsizetype(değer.Uzunluk()));
}

QString VeritabanıParolası() {
    const QString parola = KurulumAyarı(QStringLiteral("Veritabani/Parola"));
    return parola.isEmpty() ? QStringLiteral(ORVENDA_DEFAULT_PASSWORD) : parola;
}

void AyarlarKonumunuAyarla(const QString& klasör) {
    AyarlarKlasörü() = klasör;
}

QString AyarOku(const QString& bölüm, const QString& anahtar, const QString& varsayılan) {
    const QSettings ayarlar(AyarDosyası(), QSettings::IniFormat);
    return ayarlar.value(Anahtar(bölüm, anahtar), varsayılan).toString();
}

void AyarYaz(const QString& bölüm, const QString& anahtar, const QString& değer) {
    QSettings ayarlar(AyarDosyası(), QSettings::IniFormat);
    ayarlar.setValue(Anahtar(bölüm, anahtar), değer);
    ayarlar.sync();
}

bool AyarVarMı(const QString& bölüm, const QString& anahtar) {
    const QSettings ayarlar(AyarDosyası(), QSettings::IniFormat);
    return ayarlar.contains(Anahtar(bölüm, anahtar));
}

} // namespace Ortam
