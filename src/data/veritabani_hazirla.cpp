// Start-up of the database: the file is restored from its backup when it is missing, compacted
// into the backup once a day and replaced by the compacted copy, then the connection is made.
// No step ever leaves the database or the last good backup half-written.
#include "odbc_modulu.h"

#include "apiler_modulu.h"
#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "mesaj.h"
#include "metin_yordamlari.h"
#include "ortam.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <odbcinst.h>
#include <unistd.h>

using namespace DeğişkenModülü;

namespace {

constexpr int DosyaErişimHatası = 75;
constexpr qint64 KopyaParçası = 1 << 20;

[[noreturn]] void DosyaHatası(const QString& yol) {
    throw ÇalışmaHatası(DosyaErişimHatası, QStringLiteral("Yol/Dosya erişim hatası: ") +
                                               QDir::toNativeSeparators(yol));
}

// The installed program carries its driver registration (odbcinst.ini) in its own folder;
// an ODBCSYSINI chosen by the user or a test is left alone.
void SürücüKaydınıBul() {
    if (qEnvironmentVariableIsSet("ODBCSYSINI"))
        return;
    if (!QFileInfo::exists(ProgramKlasörü + QStringLiteral("odbcinst.ini")))
        return;
    QString klasör = ProgramKlasörü;
    while (klasör.size() > 1 && klasör.endsWith(u'/'))
        klasör.chop(1);
    qputenv("ODBCSYSINI", QFile::encodeName(klasör));
}

void KlasörOluştur(const QString& klasör) {
    if (!DosyaVarMı(klasör) && !QDir().mkpath(klasör))
        DosyaHatası(klasör);
    if (!QFileInfo(klasör).isDir())
        DosyaHatası(klasör);
}

// Makes a finished rename in `klasör` survive a power cut.
void KlasörüDiskeYaz(const QString& klasör) {
    const int fd = ::open(QFile::encodeName(klasör).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Copies `kaynak` over `hedef` through a temporary file beside `hedef` that is written whole,
// flushed to the disk and only then renamed over it: a crash half-way leaves the old `hedef`
// as it was. The copy keeps the modification time of `kaynak`.
void GüvenliKopyala(const QString& kaynak, const QString& hedef) {
    QFile giriş(kaynak);
    if (!giriş.open(QIODevice::ReadOnly))
        DosyaHatası(kaynak);
    const QDateTime zaman = giriş.fileTime(QFileDevice::FileModificationTime);

    QSaveFile çıkış(hedef);
    çıkış.setDirectWriteFallback(false);
    if (!çıkış.open(QIODevice::WriteOnly))
        DosyaHatası(hedef);
    QByteArray parça;
    for (;;) {
        parça = giriş.read(KopyaParçası);
        if (parça.isEmpty())
            break;
        if (çıkış.write(parça) != parça.size()) {
            çıkış.cancelWriting();
            DosyaHatası(hedef);
        }
    }
    if (giriş.error() != QFileDevice::NoError || !çıkış.flush() || ::fsync(çıkış.handle()) != 0) {
        çıkış.cancelWriting();
        DosyaHatası(giriş.error() != QFileDevice::NoError ? kaynak : hedef);
    }
    if (zaman.isValid())
        çıkış.setFileTime(zaman, QFileDevice::FileModificationTime);
    if (!çıkış.commit())
        DosyaHatası(hedef);
    KlasörüDiskeYaz(QFileInfo(hedef).absolutePath());
}

// Files the store keeps beside a database while it is open. Beside a database that is gone
// they belong to nothing, and must not be replayed into the file restored in its place.
void ArtıklarıSil(const QString& veritabanı) {
    for (const char* ek : {"-journal", "-wal", "-shm"}) {
        const QString artık = veritabanı + QLatin1StringView(ek);
        if (QFileInfo::exists(artık) && !QFile::remove(artık))
            DosyaHatası(artık);
    }
}

// The day only, the way the daily rule compares days.
QDate Günü(const QDate& tarih) {
    return TariheÇevir(
        QStringLiteral("%1/%2/%3").arg(tarih.month()).arg(tarih.day()).arg(tarih.year()));
}

// Compacts `veritabanı` into the backup `yedekKlasörü` + "Orvenda.ydk". The driver writes the
// compacted copy to a name that is still free (it never replaces a file), so it goes to a new
// file beside the backup, which is renamed over the backup only once it is whole: the last good
// backup is never removed before its successor exists. 1 on success, 0 on failure.
qint16 Sıkıştır(const QString& veritabanı, const QString& yedekKlasörü) {
    const QString yedek = yedekKlasörü + QStringLiteral("Orvenda.ydk");
    const QString yeni = yedek + QStringLiteral(".yeni");
    // Left by a start that stopped half-way; the backup itself was not touched then.
    if (QFileInfo::exists(yeni) && !QFile::remove(yeni))
        return 0;

    QByteArray öznitelikler;
    öznitelikler.append("UID=Admin").append('\0');
    öznitelikler.append("PWD=").append(Ortam::VeritabanıParolası().toUtf8()).append('\0');
    öznitelikler.append("COMPACT_DB=\"")
        .append(QFile::encodeName(KısaYolAl(veritabanı)))
        .append("\" \"")
        .append(QFile::encodeName(KısaYolAl(yedekKlasörü)))
        .append("Orvenda.ydk.yeni\"")
        .append('\0')
        .append('\0');
    const QByteArray sürücü = SürücüAdı.toUtf8();
    const BOOL sonuç =
        SQLConfigDataSource(nullptr, ODBC_ADD_DSN, sürücü.constData(), öznitelikler.constData());
    std::memset(öznitelikler.data(), 0, size_t(öznitelikler.size()));
    if (!sonuç)
        return 0;
    if (::rename(QFile::encodeName(yeni).constData(), QFile::encodeName(yedek).constData()) != 0) {
        QFile::remove(yeni);
        return 0;
    }
    KlasörüDiskeYaz(yedekKlasörü);
    return 1;
}

void DosyalarıHazırla() {
    const QString veritabanı = ProgramKlasörü + QStringLiteral("Orvenda.vtb");
    const QString belsora = ProgramDosyalarıKlasörü() + QStringLiteral("Belsora/");
    const QString yedekKlasörü = belsora + QStringLiteral("Vtb Yedekleri/");
    const QString yedek = yedekKlasörü + QStringLiteral("Orvenda.ydk");

    if (!DosyaVarMı(yedekKlasörü)) {
        KlasörOluştur(belsora);
        KlasörOluştur(yedekKlasörü);
    }

    if (!DosyaVarMı(veritabanı)) {
        if (!DosyaVarMı(yedek)) {
            MesajKutusunuOrtala();
            MesajKutusu(Dizgi(150), MesajSimgesi::Kritik);
            Ortam::ProgramıSonlandır(1);
        }
        ArtıklarıSil(veritabanı);
        GüvenliKopyala(yedek, veritabanı);
    }

    SürücüAdı = QStringLiteral(ORVENDA_DRIVER_NAME);

    bool sıkıştırılacak = true;
    if (DosyaVarMı(yedek)) {
        const QDate dosyanınGünü = Günü(QFileInfo(veritabanı).lastModified().date());
        sıkıştırılacak = Günü(Ortam::Bugün()) > dosyanınGünü;
    }
    SonuçKodu = 0;
    if (sıkıştırılacak)
        SonuçKodu = Sıkıştır(veritabanı, yedekKlasörü);
    if (SonuçKodu == 1)
        GüvenliKopyala(yedek, veritabanı);
}

} // namespace

bool VeritabanınıHazırla() {
    bool hazır = false;
    HataTuzağıyla([&] {
        SürücüKaydınıBul();
        DosyalarıHazırla();
        hazır = VeritabanınaBağlan();
    });
    return hazır;
}
