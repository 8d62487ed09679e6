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
#include <QLocale>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <odbcinst.h>
#include <sqlext.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

using namespace DeğişkenModülü;

namespace {

constexpr int DosyaErişimHatası = 75;
constexpr size_t KopyaParçası = 1 << 20;
// The database and its backup are readable by their owner only, through every file step.
constexpr mode_t SahibineÖzel = 0600;

[[noreturn]] void DosyaHatası(const QString& yol) {
    throw ÇalışmaHatası(DosyaErişimHatası, Dizgi(2770).arg(QDir::toNativeSeparators(yol)));
}

// A copy that found no room: which folder, how much the copy needs and how much is free.
struct YerYok {
    QString klasör;
    qint64 gereken = 0;
    qint64 boş = 0;
};

QByteArray Yerel(const QString& yol) {
    return QFile::encodeName(yol);
}

qint64 BoşYer(const QString& klasör) {
    struct statvfs bilgi {};
    if (::statvfs(Yerel(klasör).constData(), &bilgi) != 0)
        return -1;
    return qint64(bilgi.f_bavail) * qint64(bilgi.f_frsize);
}

QString Boyut(qint64 bayt) {
    return QLocale(QLocale::Turkish, QLocale::Turkey)
        .formattedDataSize(qMax<qint64>(bayt, 0), 1, QLocale::DataSizeTraditionalFormat);
}

QString GünMetni(const QDateTime& zaman) {
    return zaman.isValid() ? zaman.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
}

// Stops the process at a named point of the file steps in a test build, as a kill would.
void KesmeNoktası([[maybe_unused]] const char* ad) {
#ifdef ORVENDA_HATA_ENJEKSIYONU
    if (qgetenv("ORVENDA_KESME_NOKTASI") == ad)
        ::kill(::getpid(), SIGKILL);
#endif
}

// In a test build, the N-th call of one kind of the file steps' own system calls fails with EIO
// ("okuma", "yazma", "eşitleme", "kesme", "ad" for a rename; ORVENDA_DOSYA_ADIMI_HATASI=kind:N),
// as a failing disk would make it.
bool SistemÇağrısıDüşsün([[maybe_unused]] const char* tür) {
#ifdef ORVENDA_HATA_ENJEKSIYONU
    static QString ayar;
    static long kalan = 0;
    if (const QString şimdi = qEnvironmentVariable("ORVENDA_DOSYA_ADIMI_HATASI"); şimdi != ayar) {
        ayar = şimdi;
        kalan = ayar.section(u':', 1).toLong();
    }
    if (kalan > 0 && ayar.section(u':', 0, 0) == QString::fromUtf8(tür) && --kalan == 0) {
        errno = EIO;
        return true;
    }
#endif
    return false;
}

// In a test build, the durability points of the file steps (a file's writes begun, its fsync,
// a rename, a folder's fsync) go one a line to the file ORVENDA_GUC_GUNLUGU names, as the
// driver's do, and ORVENDA_GUC_KESINTISI=N stops the process dead before the N-th: a test then
// builds what a power cut there would leave. A name a rename replaces is kept as a hard link
// beside that file, to undo the rename.
void DayanıklılıkNoktası([[maybe_unused]] const char* tür, [[maybe_unused]] const QString& yol,
                         [[maybe_unused]] const QString& yeni = {}) {
#ifdef ORVENDA_HATA_ENJEKSIYONU
    const QString günlük = qEnvironmentVariable("ORVENDA_GUC_GUNLUGU");
    if (günlük.isEmpty())
        return;
    QFile f(günlük);
    long sayı = 0;
    if (f.open(QIODevice::ReadOnly))
        sayı = long(f.readAll().count('\n'));
    f.close();
    if (qEnvironmentVariableIntValue("ORVENDA_GUC_KESINTISI") == sayı + 1)
        ::kill(::getpid(), SIGKILL);
    QString saklanan;
    if (!yeni.isEmpty() && QFileInfo::exists(yeni)) {
        saklanan = günlük + QStringLiteral(".sakla-") + QString::number(sayı + 1);
        ::link(Yerel(yeni).constData(), Yerel(saklanan).constData());
    }
    if (f.open(QIODevice::Append))
        f.write(QByteArray(tür) + '\t' + Yerel(yol) + '\t' + Yerel(yeni) + '\t' + Yerel(saklanan) +
                '\n');
#endif
}

// The installed program carries its driver registration (odbcinst.ini) in its own folder;
// an ODBCSYSINI chosen by the user or a test is left alone. The data source is registered in a
// file of the installation (ODBCINI), never in the account's shared ~/.odbc.ini, so that no
// other ODBC program can disturb a start; when the installation folder is not writable, in a
// private file of the user's own settings folder. An ODBCINI already set is left alone.
void SürücüKaydınıBul() {
    QString klasör = ProgramKlasörü;
    while (klasör.size() > 1 && klasör.endsWith(u'/'))
        klasör.chop(1);
    if (!qEnvironmentVariableIsSet("ODBCSYSINI") &&
        QFileInfo::exists(ProgramKlasörü + QStringLiteral("odbcinst.ini")))
        qputenv("ODBCSYSINI", Yerel(klasör));
    if (qEnvironmentVariableIsSet("ODBCINI"))
        return;
    QString dosya = ProgramKlasörü + QStringLiteral("odbc.ini");
    const bool yazılır = QFileInfo::exists(dosya) ? ::access(Yerel(dosya).constData(), W_OK) == 0
                                                  : ::access(Yerel(klasör).constData(), W_OK) == 0;
    if (!yazılır) {
        const QString ayarlar =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/Belsora");
        QDir().mkpath(ayarlar);
        dosya = ayarlar + QStringLiteral("/odbc.ini");
    }
    if (!QFileInfo::exists(dosya)) {
        const int fd = ::open(Yerel(dosya).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              SahibineÖzel);
        if (fd >= 0)
            ::close(fd);
    }
    qputenv("ODBCINI", Yerel(dosya));
}

void KlasörOluştur(const QString& klasör) {
    if (!DosyaVarMı(klasör) && !QDir().mkpath(klasör))
        DosyaHatası(klasör);
    if (!QFileInfo(klasör).isDir())
        DosyaHatası(klasör);
}

// Makes a finished rename in `klasör` survive a power cut.
void KlasörüDiskeYaz(const QString& klasör) {
    DayanıklılıkNoktası("klasor", klasör);
    const int fd = ::open(Yerel(klasör).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The temporary names of the file steps, all hidden and of one pattern: "." + the name of the
// file being built + ".gecici-" + eight letters or digits. The driver builds its compacted
// copy under the same pattern.
const QString GeçiciEki = QStringLiteral(".gecici-");

bool GeçiciAdıMı(const QString& ad, const QString& hedefAdı) {
    const QString ön = u'.' + hedefAdı + GeçiciEki;
    if (!ad.startsWith(ön))
        return false;
    QStringView kalan = QStringView(ad).mid(ön.size());
    if (kalan.endsWith(u"-journal"))
        kalan.chop(8);
    if (kalan.size() != 8)
        return false;
    for (const QChar c : kalan)
        if (!((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return false;
    return true;
}

// Removes what a start or a compaction stopped by a kill or a power cut left behind: only
// regular files of the names above (and "Orvenda.ydk.yeni") in our own two folders, owned by
// this user. The database and the backup themselves are never touched here.
void ArtıkDosyalarıTemizle(const QString& programKlasörü, const QString& yedekKlasörü) {
    const struct {
        const QString& klasör;
        QStringList hedefler;
        QStringList tamAdlar;
    } yerler[] = {
        {programKlasörü, {QStringLiteral("Orvenda.vtb")}, {}},
        {yedekKlasörü,
         {QStringLiteral("Orvenda.ydk"), QStringLiteral("Orvenda.ydk.yeni")},
         {QStringLiteral("Orvenda.ydk.yeni")}},
    };
    for (const auto& yer : yerler) {
        const QDir klasör(yer.klasör);
        const QStringList adlar =
            klasör.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& ad : adlar) {
            bool bizim = yer.tamAdlar.contains(ad);
            for (const QString& hedef : yer.hedefler)
                bizim = bizim || GeçiciAdıMı(ad, hedef);
            if (!bizim)
                continue;
            const QByteArray yol = Yerel(klasör.filePath(ad));
            struct stat bilgi {};
            if (::lstat(yol.constData(), &bilgi) == 0 && S_ISREG(bilgi.st_mode) &&
                bilgi.st_uid == ::getuid())
                ::unlink(yol.constData());
        }
    }
}

// Owner-only mode for a database or backup made before files were created that way.
void ModuDüzelt(const QString& yol) {
    struct stat bilgi {};
    const QByteArray y = Yerel(yol);
    if (::stat(y.constData(), &bilgi) == 0 && S_ISREG(bilgi.st_mode) &&
        (bilgi.st_mode & 0777) != SahibineÖzel && bilgi.st_uid == ::getuid())
        ::chmod(y.constData(), SahibineÖzel);
}

// Copies `kaynak` over `hedef` through a temporary file beside `hedef` (owner-only from the
// start) that is given its whole size first, written, flushed to the disk and only then
// renamed over it: a crash half-way leaves the old `hedef` as it was, plus at most the one
// temporary file, which the next start removes. The copy keeps the modification time of
// `kaynak`. No room for the copy: YerYok is thrown and nothing has changed.
void GüvenliKopyala(const QString& kaynak, const QString& hedef) {
    const int giriş = ::open(Yerel(kaynak).constData(), O_RDONLY | O_CLOEXEC);
    if (giriş < 0)
        DosyaHatası(kaynak);
    const auto girişiKapat = qScopeGuard([&] { ::close(giriş); });
    struct stat kaynakBilgisi {};
    if (::fstat(giriş, &kaynakBilgisi) != 0)
        DosyaHatası(kaynak);

    const QFileInfo hedefBilgisi(hedef);
    const QString klasör = hedefBilgisi.absolutePath();
    static const char harfler[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString geçici;
    int çıkış = -1;
    for (int deneme = 0; deneme < 100 && çıkış < 0; ++deneme) {
        QString ek;
        for (int i = 0; i < 8; ++i)
            ek += QLatin1Char(harfler[QRandomGenerator::global()->bounded(int(sizeof harfler - 1))]);
        geçici = klasör + QStringLiteral("/.") + hedefBilgisi.fileName() + GeçiciEki + ek;
        çıkış = ::open(Yerel(geçici).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                       SahibineÖzel);
        if (çıkış < 0 && errno != EEXIST)
            break;
    }
    if (çıkış < 0) {
        if (errno == ENOSPC || errno == EDQUOT)
            throw YerYok{klasör, qint64(kaynakBilgisi.st_size), BoşYer(klasör)};
        DosyaHatası(hedef);
    }
    bool tamam = false;
    const auto bitir = qScopeGuard([&] {
        if (çıkış >= 0)
            ::close(çıkış);
        if (!tamam)
            ::unlink(Yerel(geçici).constData());
    });
    ::fchmod(çıkış, SahibineÖzel);
    KesmeNoktası("kopya-gecici");
    DayanıklılıkNoktası("yaz", geçici);

    auto yerYokMu = [&](int hata) {
        if (hata == ENOSPC || hata == EDQUOT)
            throw YerYok{klasör, qint64(kaynakBilgisi.st_size), BoşYer(klasör)};
    };
    // The whole size at once: a disk without room says so before anything is written.
    if (kaynakBilgisi.st_size > 0) {
        const int hata = ::posix_fallocate(çıkış, 0, kaynakBilgisi.st_size);
        yerYokMu(hata);
    }
    std::vector<char> parça(KopyaParçası);
    for (;;) {
        const ssize_t okunan =
            SistemÇağrısıDüşsün("okuma") ? -1 : ::read(giriş, parça.data(), parça.size());
        if (okunan < 0 && errno == EINTR)
            continue;
        if (okunan < 0)
            DosyaHatası(kaynak);
        if (okunan == 0)
            break;
        ssize_t yazılan = 0;
        while (yazılan < okunan) {
            const ssize_t n = SistemÇağrısıDüşsün("yazma") ? -1
                                                           : ::write(çıkış, parça.data() + yazılan,
                                                                     size_t(okunan - yazılan));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                yerYokMu(errno);
                DosyaHatası(hedef);
            }
            yazılan += n;
        }
        KesmeNoktası("kopya-yazarken");
    }
    if (SistemÇağrısıDüşsün("kesme") || ::ftruncate(çıkış, kaynakBilgisi.st_size) != 0)
        DosyaHatası(hedef);
    DayanıklılıkNoktası("esitle", geçici);
    if (SistemÇağrısıDüşsün("eşitleme") || ::fsync(çıkış) != 0) {
        yerYokMu(errno);
        DosyaHatası(hedef);
    }
    const timespec zamanlar[2] = {kaynakBilgisi.st_atim, kaynakBilgisi.st_mtim};
    ::futimens(çıkış, zamanlar);
    ::close(çıkış);
    çıkış = -1;
    KesmeNoktası("geri-kopya-yerine-konmadan");
    DayanıklılıkNoktası("ad", geçici, hedef);
    if (SistemÇağrısıDüşsün("ad") ||
        ::rename(Yerel(geçici).constData(), Yerel(hedef).constData()) != 0)
        DosyaHatası(hedef);
    tamam = true;
    KlasörüDiskeYaz(klasör);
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

// While a connection has the database open in the write-ahead log, the log and its index lie
// beside it, and committed transactions may still be in the log alone; a kill leaves them so
// until the next opener writes the log into the file. The file is replaced only without them:
// what the log holds would otherwise be lost, or replayed into the file put in its place.
bool GünlükYanında(const QString& veritabanı) {
    for (const char* ek : {"-wal", "-shm"}) {
        struct stat bilgi {};
        if (::lstat(Yerel(veritabanı + QLatin1StringView(ek)).constData(), &bilgi) == 0)
            return true;
    }
    return false;
}

// When the data last changed: the file's time, or its log's when a kill left a later one.
QDateTime SonDeğişme(const QString& veritabanı) {
    const QDateTime dosya = QFileInfo(veritabanı).lastModified();
    const QFileInfo günlük(veritabanı + QStringLiteral("-wal"));
    if (günlük.exists() && günlük.size() > 0 && günlük.lastModified() > dosya)
        return günlük.lastModified();
    return dosya;
}

// The day only, the way the daily rule compares days.
QDate Günü(const QDate& tarih) {
    return TariheÇevir(
        QStringLiteral("%1/%2/%3").arg(tarih.month()).arg(tarih.day()).arg(tarih.year()));
}

// A word of a COMPACT_DB value: braced, '}' doubled, so that no character of a path can end it.
QByteArray SüslüYol(const QString& yol) {
    QByteArray sonuç = Yerel(yol);
    sonuç.replace("}", "}}");
    return '{' + sonuç + '}';
}

// A warning about the daily backup is given once a day (the day it was last given is kept in
// the user's settings).
bool BugünUyarıldıMı(const QString& tür) {
    return Ortam::AyarOku(QStringLiteral("Yedek"), tür) ==
           Ortam::Bugün().toString(Qt::ISODate);
}
void UyarıyıGöster(const QString& tür, const QString& metin) {
    if (BugünUyarıldıMı(tür))
        return;
    MesajKutusunuOrtala();
    MesajKutusu(metin, MesajSimgesi::Ünlem);
    Ortam::AyarYaz(QStringLiteral("Yedek"), tür, Ortam::Bugün().toString(Qt::ISODate));
}

// Why the compaction failed, in the driver's own (Turkish) words, and what failed: the driver
// could not be reached at all (its library missing or not registered: the driver manager
// answered instead), the source could not even be opened (wrong password, locked, missing: the
// connection reports those itself), the source is damaged, or the copy could not be written.
// The driver tells these apart by the installer error's code; the file is called damaged only
// when it says so.
struct SıkıştırmaHatası {
    QString neden;
    DWORD kod = 0;
    bool sürücüden = false; // the driver itself reported the failure
    bool kaynakAçılamadı = false;
    bool kaynakBozuk = false;
    bool yazılamadı = false;
};

SıkıştırmaHatası KurulumHatası() {
    SıkıştırmaHatası sonuç;
    DWORD kod = 0;
    char ileti[SQL_MAX_MESSAGE_LENGTH] = {};
    WORD uzunluk = 0;
    const RETCODE rc = SQLInstallerError(1, &kod, ileti, WORD(sizeof ileti), &uzunluk);
    if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO || uzunluk > 0) {
        QString metin = QString::fromUtf8(ileti, qsizetype(strnlen(ileti, sizeof ileti)));
        const QString sürücününki = QStringLiteral("[" ORVENDA_DRIVER_NAME "]");
        sonuç.kod = kod;
        sonuç.sürücüden = metin.startsWith(sürücününki);
        const qsizetype kapanış = metin.startsWith(u'[') ? metin.indexOf(u']') : -1;
        sonuç.neden = sonuç.sürücüden ? metin.mid(kapanış + 1) : metin;
        sonuç.kaynakAçılamadı = sonuç.sürücüden && kod == ODBC_ERROR_INVALID_PATH;
        sonuç.kaynakBozuk = sonuç.sürücüden && kod == ODBC_ERROR_REQUEST_FAILED;
        sonuç.yazılamadı = sonuç.sürücüden && kod == ODBC_ERROR_WRITING_SYSINFO_FAILED;
    }
    return sonuç;
}

// The library the driver manager loads for the installer call, as the driver's registration
// names it.
QString SürücüKitaplığı() {
    for (const char* anahtar : {"Setup", "Driver"}) {
        const QByteArray yol = KayıtlıSürücüYolu(anahtar);
        if (!yol.isEmpty())
            return QString::fromLocal8Bit(yol);
    }
    return SürücüAdı;
}

// Where the last good backup is and of when, or that there is none yet.
QString YedekCümlesi(const QString& yedek) {
    if (!DosyaVarMı(yedek))
        return Dizgi(2650);
    return Dizgi(2640).arg(QDir::toNativeSeparators(yedek),
                           GünMetni(QFileInfo(yedek).lastModified()));
}

// Tells the user that the daily backup could not be made, and why: the driver could not be
// loaded (every start, since the program cannot go on without it), or once a day: no room in
// the backup folder, the database damaged (only when the driver found it so), the copy not
// written, or another failure. The last good backup is kept in every case.
void SıkıştırmaHatasınıBildir(const QString& veritabanı, const QString& yedekKlasörü,
                               const SıkıştırmaHatası& hata) {
    const QString yedek = yedekKlasörü + QStringLiteral("Orvenda.ydk");
    const QString ayrıntı = hata.neden.isEmpty() ? Dizgi(190) : hata.neden;
    if (!hata.sürücüden) {
        MesajKutusunuOrtala();
        MesajKutusu(Dizgi(3310).arg(QDir::toNativeSeparators(SürücüKitaplığı()), ayrıntı),
                    MesajSimgesi::Kritik);
        return;
    }
    if (hata.kaynakAçılamadı)
        return;
    const qint64 gereken = QFileInfo(veritabanı).size();
    const qint64 boş = BoşYer(yedekKlasörü);
    if (!hata.kaynakBozuk && boş >= 0 && boş < gereken) {
        UyarıyıGöster(QStringLiteral("DiskDoluUyarisi"),
                      Dizgi(2620).arg(QDir::toNativeSeparators(yedekKlasörü), Boyut(gereken),
                                      Boyut(boş), YedekCümlesi(yedek)));
        return;
    }
    if (hata.kaynakBozuk) {
        UyarıyıGöster(QStringLiteral("BozukVeritabaniUyarisi"),
                      Dizgi(2600).arg(QDir::toNativeSeparators(veritabanı), YedekCümlesi(yedek),
                                      ayrıntı));
        return;
    }
    if (hata.yazılamadı) {
        UyarıyıGöster(QStringLiteral("YedekYazilamadiUyarisi"),
                      Dizgi(3320).arg(QDir::toNativeSeparators(yedekKlasörü), YedekCümlesi(yedek),
                                      ayrıntı));
        return;
    }
    UyarıyıGöster(QStringLiteral("YedekAlinamadiUyarisi"),
                  Dizgi(3330).arg(YedekCümlesi(yedek), ayrıntı));
}

// No integrity check runs at every start: on 32 767 products and 200 000 movements (37,5 MiB)
// PRAGMA quick_check adds about 300 ms to a 45 ms opening, integrity_check 18 s (bench_butunluk).
// The daily compaction reads every row of every table and checks the copy it writes, so damage
// in the data is found at the first start of each day and reported; damage in an index or a
// free page does not reach the copy, which then replaces the file.
//
// Compacts `veritabanı` into the backup `yedekKlasörü` + "Orvenda.ydk". The driver writes the
// compacted copy to a name that is still free (it never replaces a file), so it goes to a new
// file beside the backup, which is renamed over the backup only once it is whole: the last good
// backup is never removed before its successor exists. 1 on success, 0 on failure (reported).
qint16 Sıkıştır(const QString& veritabanı, const QString& yedekKlasörü) {
    BağlanmadanÖnceBekle();
    const QString yedek = yedekKlasörü + QStringLiteral("Orvenda.ydk");
    const QString yeni = yedek + QStringLiteral(".yeni");
    // Left by a start that stopped half-way; the backup itself was not touched then.
    if (QFileInfo::exists(yeni) && !QFile::remove(yeni))
        return 0;

    // The password goes to the driver in-process; the list only names it.
    const ParolaDevri devir;
    QByteArray öznitelikler;
    öznitelikler.append("UID=Admin").append('\0');
    if (!devir.Öznitelik().isEmpty())
        öznitelikler.append(devir.Öznitelik()).append('\0');
    öznitelikler.append("COMPACT_DB=")
        .append(SüslüYol(KısaYolAl(veritabanı)))
        .append(' ')
        .append(SüslüYol(KısaYolAl(yedekKlasörü) + QStringLiteral("Orvenda.ydk.yeni")))
        .append('\0')
        .append('\0');
    const QByteArray sürücü = SürücüAdı.toUtf8();
    const BOOL sonuç =
        SQLConfigDataSource(nullptr, ODBC_ADD_DSN, sürücü.constData(), öznitelikler.constData());
    if (!sonuç) {
        SıkıştırmaHatasınıBildir(veritabanı, yedekKlasörü, KurulumHatası());
        return 0;
    }
    KesmeNoktası("yedek-yerine-konmadan");
    DayanıklılıkNoktası("ad", yeni, yedek);
    if (SistemÇağrısıDüşsün("ad") ||
        ::rename(Yerel(yeni).constData(), Yerel(yedek).constData()) != 0) {
        QFile::remove(yeni);
        return 0;
    }
    KlasörüDiskeYaz(yedekKlasörü);
    ModuDüzelt(yedek);
    return 1;
}

// The file steps; the backup's path.
QString DosyalarıHazırla() {
    const QString veritabanı = ProgramKlasörü + QStringLiteral("Orvenda.vtb");
    const QString belsora = ProgramDosyalarıKlasörü() + QStringLiteral("Belsora/");
    const QString yedekKlasörü = belsora + QStringLiteral("Vtb Yedekleri/");
    const QString yedek = yedekKlasörü + QStringLiteral("Orvenda.ydk");

    if (!DosyaVarMı(yedekKlasörü)) {
        KlasörOluştur(belsora);
        KlasörOluştur(yedekKlasörü);
    }
    ArtıkDosyalarıTemizle(ProgramKlasörü, yedekKlasörü);

    if (!DosyaVarMı(veritabanı)) {
        if (!DosyaVarMı(yedek)) {
            MesajKutusunuOrtala();
            MesajKutusu(Dizgi(150), MesajSimgesi::Kritik);
            Ortam::ProgramıSonlandır(1);
        }
        ArtıklarıSil(veritabanı);
        try {
            GüvenliKopyala(yedek, veritabanı);
        } catch (const YerYok& yer) {
            // Without its database the program cannot go on.
            MesajKutusunuOrtala();
            MesajKutusu(Dizgi(2630).arg(QDir::toNativeSeparators(yer.klasör), Boyut(yer.gereken),
                                        Boyut(yer.boş)),
                        MesajSimgesi::Kritik);
            Ortam::ProgramıSonlandır(1);
        }
    }
    ModuDüzelt(veritabanı);
    ModuDüzelt(yedek);

    SürücüAdı = QStringLiteral(ORVENDA_DRIVER_NAME);

    bool sıkıştırılacak = true;
    if (DosyaVarMı(yedek)) {
        const QDate dosyanınGünü = Günü(SonDeğişme(veritabanı).date());
        sıkıştırılacak = Günü(Ortam::Bugün()) > dosyanınGünü;
    }
    SonuçKodu = 0;
    if (sıkıştırılacak)
        SonuçKodu = Sıkıştır(veritabanı, yedekKlasörü);
    // The compaction read the database through its log and, as its last connection, wrote the
    // log into it. A log still beside it belongs to a connection open elsewhere (another
    // program reading the file): the compacted copy is then not put over the database, which
    // goes on as it is (the backup is made; the next start compacts again).
    if (SonuçKodu == 1 && !GünlükYanında(veritabanı)) {
        try {
            GüvenliKopyala(yedek, veritabanı);
        } catch (const YerYok& yer) {
            // The database is as it was and the backup is new: the program goes on with the
            // uncompacted file and tries again at the next start.
            UyarıyıGöster(QStringLiteral("DiskDoluUyarisi"),
                          Dizgi(2610).arg(QDir::toNativeSeparators(yer.klasör),
                                          Boyut(yer.gereken), Boyut(yer.boş)));
        }
    }
    return yedek;
}

} // namespace

bool VeritabanınıHazırla() {
    bool hazır = false;
    HataTuzağıyla([&] {
        SürücüKaydınıBul();
        const QString yedek = DosyalarıHazırla();
        hazır = VeritabanınaBağlan(yedek);
    });
    return hazır;
}
