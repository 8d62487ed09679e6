/*
 * Builds a throwaway database cluster by running initdb and pg_ctl as child processes, then sets
 * it up through libpq. Başlat goes step by step (folders, ownership, initdb, configuration, start,
 * role, database) and gives up at the first failure with the reason in `hata`. The external tools
 * go through Çalıştır, which needs kök_ to exist already, and the SQL goes through YöneticiOlarak,
 * which needs the server to be up. The flag çalışıyor_ tells Durdur, and through it the
 * destructor, whether there is a server to stop.
 */
#include "pg_sunucusu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <libpq-fe.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

const char* const kSistemKullanıcısı = "postgres";

// Gives `yol` (and everything under it) to the server's system user.
bool Devret(const QString& yol, uid_t kullanıcı, gid_t grup) {
    // The folder itself changes hands before its entries; the first failure ends the walk and
    // leaves the rest with their old owner.
    if (::chown(QFile::encodeName(yol).constData(), kullanıcı, grup) != 0)
        return false;
    QFileInfo bilgi(yol);
    // A link to a folder is not entered, so the recursion can neither leave the tree nor run in a
    // circle.
    if (bilgi.isDir() && !bilgi.isSymLink()) {
        const QDir klasör(yol);
        // Hidden and system entries must be asked for or they would keep the old owner; "." and
        // ".." must be left out or the recursion would not end.
        for (const QString& ad : klasör.entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                  QDir::NoDotAndDotDot))
            if (!Devret(klasör.filePath(ad), kullanıcı, grup))
                return false;
    }
    return true;
}

} // namespace

PgSunucusu::PgSunucusu() : root_(::geteuid() == 0) {}

// The body runs before the members are destroyed, so the server is gone before kök_ deletes the
// folder it works in.
PgSunucusu::~PgSunucusu() {
    Durdur();
}

QString PgSunucusu::İkiliKlasörü() {
    QString klasör = qEnvironmentVariable("ORVENDA_PG_BIN");
    if (klasör.isEmpty())
        klasör = QStringLiteral("/usr/lib/postgresql/15/bin");
    // One missing or non-executable tool is enough to give the empty answer.
    for (const char* ad : {"initdb", "pg_ctl", "postgres"})
        if (!QFileInfo(klasör + u'/' + QLatin1String(ad)).isExecutable())
            return {};
    return klasör;
}

QString PgSunucusu::NedenBaşlatılamaz() {
    if (İkiliKlasörü().isEmpty())
        return QStringLiteral("PostgreSQL 15 (initdb, pg_ctl, postgres) is not installed; "
                              "scripts/install.sh installs postgresql-15");
    // Being static, this cannot read root_ and asks for the effective user again.
    if (::geteuid() == 0 && !::getpwnam(kSistemKullanıcısı))
        return QStringLiteral("running as root without the system user \"postgres\" to run "
                              "the server as");
    return {};
}

QString PgSunucusu::SoketKlasörü() const {
    return kök_ ? kök_->filePath("s") : QString();
}

bool PgSunucusu::Çalıştır(const QString& program, const QStringList& argümanlar,
                          QString* hata) const {
    QProcess süreç;
    // Error output joins normal output, so the readAll below puts the tool's own complaint into
    // `hata`.
    süreç.setProcessChannelMode(QProcess::MergedChannels);
    // The folder the tests were started in may be closed to the system user; this one belongs to
    // that user once Devret has run.
    süreç.setWorkingDirectory(kök_->path());
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    // The server's own tools must not pick up a client's settings or the sanitizers' run-time.
    for (const char* ad : {"PGHOST", "PGPORT", "PGDATA", "PGUSER", "PGPASSWORD", "PGDATABASE",
                           "PGSERVICE", "LD_PRELOAD"})
        ortam.remove(QLatin1String(ad));
    ortam.insert("LC_ALL", "C");
    süreç.setProcessEnvironment(ortam);
    const QString tam = İkiliKlasörü() + u'/' + program;
    // The "--" ends runuser's own options, so that "-D" and the like reach the tool.
    if (root_)
        süreç.start("runuser", QStringList{"-u", kSistemKullanıcısı, "--", tam} + argümanlar);
    else
        süreç.start(tam, argümanlar);
    // Two minutes, in milliseconds: longer than the 60 seconds given to pg_ctl, which can thus
    // report its own timeout first. A program that could not be started ends up here too.
    if (!süreç.waitForFinished(120000)) {
        süreç.kill();
        // Waits for the killed child to be gone before `süreç` is destroyed.
        süreç.waitForFinished();
        *hata = program + ": did not finish";
        return false;
    }
    if (süreç.exitStatus() != QProcess::NormalExit || süreç.exitCode() != 0) {
        *hata = program + " failed: " + QString::fromLocal8Bit(süreç.readAll());
        return false;
    }
    return true;
}

bool PgSunucusu::Başlat(QString* hata) {
    const QString neden = NedenBaşlatılamaz();
    if (!neden.isEmpty()) {
        *hata = neden;
        return false;
    }
    // A short path: the socket's full name must stay within the Unix socket limit (~107 bytes).
    QString taban = QDir::tempPath();
    // At the limit of 40 ASCII characters, the folder name adds 13, "/s" 2 and "/.s.PGSQL.5432"
    // 14, which makes 69.
    if (taban.size() > 40)
        taban = QStringLiteral("/tmp");
    // Replacing kök_ deletes the folder of an earlier call, so a running server must be stopped
    // with Durdur before starting again.
    kök_ = std::make_unique<QTemporaryDir>(taban + "/orvpg-XXXXXX");
    if (!kök_->isValid()) {
        *hata = "no temporary folder: " + kök_->errorString();
        return false;
    }
    const QDir kök(kök_->path());
    if (!kök.mkdir("s") || !kök.mkdir("veri")) {
        *hata = "cannot create the server's folders";
        return false;
    }
    // The server refuses a data folder that is open to other users.
    QFile::setPermissions(kök.filePath("veri"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Must come before initdb, which already runs as the system user and has to write here.
    if (root_) {
        const passwd* kullanıcı = ::getpwnam(kSistemKullanıcısı);
        if (!kullanıcı || !Devret(kök_->path(), kullanıcı->pw_uid, kullanıcı->pw_gid)) {
            *hata = "cannot give the server's folder to the system user \"postgres\"";
            return false;
        }
    }
    const QString veri = kök.filePath("veri");
    if (!Çalıştır("initdb",
                  {"-D", veri, "-U", Yönetici(), "-E", "UTF8", "--locale=C", "-N",
                   "--auth-local=trust", "--auth-host=reject"},
                  hata))
        return false;

    // Socket only, in the private folder; the superuser without a password, everybody else
    // with theirs.
    {
        // Appending is enough because the last setting of a name wins in postgresql.conf. The
        // enclosing block closes both files, and so flushes them, before the server reads them.
        QFile ayar(veri + "/postgresql.conf");
        if (!ayar.open(QIODevice::Append)) {
            *hata = "cannot write postgresql.conf";
            return false;
        }
        // The three "off" settings trade crash safety for speed, which costs nothing in a cluster
        // that is thrown away.
        ayar.write(QStringLiteral("\nlisten_addresses = ''\nunix_socket_directories = '%1'\n"
                                  "port = %2\nfsync = off\nsynchronous_commit = off\n"
                                  "full_page_writes = off\npassword_encryption = scram-sha-256\n"
                                  "lc_messages = 'C'\nmax_connections = 20\n")
                       .arg(SoketKlasörü())
                       .arg(Port())
                       .toUtf8());
        // Replaces the rules initdb wrote. The first matching line decides, so the superuser's
        // line has to stand before the one for all roles.
        QFile erişim(veri + "/pg_hba.conf");
        if (!erişim.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            *hata = "cannot write pg_hba.conf";
            return false;
        }
        erişim.write(QStringLiteral("local all %1 trust\nlocal all all scram-sha-256\n")
                         .arg(Yönetici())
                         .toUtf8());
    }
    // With -w the call returns only once the server accepts connections, which the statements
    // below rely on; -l keeps the server's output out of the pipe Çalıştır reads.
    if (!Çalıştır("pg_ctl",
                  {"-D", veri, "-l", kök.filePath("sunucu.log"), "-w", "-t", "60", "start"}, hata))
        return false;
    // Set before the SQL runs, so that a failure there still leaves a server the destructor will
    // stop.
    çalışıyor_ = true;

    // The role comes first because the database names it as owner. Both statements connect to
    // "postgres", as Veritabanı() does not exist yet. Quotes in the password are doubled:
    // Sunucu'nun becomes Sunucu''nun.
    return YöneticiOlarak(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD %2")
                              .arg(Kullanıcı(), "'" + QString(Parola()).replace("'", "''") + "'"),
                          hata, nullptr, "postgres") &&
           YöneticiOlarak(
               QStringLiteral("CREATE DATABASE %1 OWNER %2 ENCODING 'UTF8' TEMPLATE template0")
                   .arg(Veritabanı(), Kullanıcı()),
               hata, nullptr, "postgres");
}

void PgSunucusu::Durdur() {
    // Also covers a server that never started, where kök_ may still be null.
    if (!çalışıyor_)
        return;
    // Cleared before the attempt, so a failed stop is reported once and not tried again by the
    // destructor.
    çalışıyor_ = false;
    QString hata;
    if (!Çalıştır("pg_ctl", {"-D", kök_->filePath("veri"), "-m", "fast", "-w", "-t", "60", "stop"},
                  &hata))
        qWarning("%s", qPrintable(hata));
}

bool PgSunucusu::YöneticiOlarak(const QString& sql, QString* hata, QString* değer,
                                const QString& veritabanı) const {
    // These byte arrays are named because `değerler` keeps pointers into them until the connection
    // is made.
    const QByteArray soket = SoketKlasörü().toUtf8(), port = QByteArray::number(Port()),
                     vt = (veritabanı.isEmpty() ? Veritabanı() : veritabanı).toUtf8(),
                     kullanıcı = Yönetici().toUtf8();
    const char* anahtarlar[] = {"host", "port", "dbname", "user", "client_encoding", nullptr};
    const char* değerler[] = {soket.constData(),     port.constData(), vt.constData(),
                              kullanıcı.constData(), "UTF8",           nullptr};
    PGconn* bağlantı = PQconnectdbParams(anahtarlar, değerler, 0);
    bool tamam = PQstatus(bağlantı) == CONNECTION_OK;
    if (!tamam) {
        *hata = QString::fromUtf8(PQerrorMessage(bağlantı));
    } else {
        PGresult* sonuç = PQexec(bağlantı, sql.toUtf8().constData());
        const ExecStatusType durum = PQresultStatus(sonuç);
        // The first status is for statements without a result set, the second for queries, even
        // those that find no row.
        tamam = durum == PGRES_COMMAND_OK || durum == PGRES_TUPLES_OK;
        // On success `değer` becomes a null string when there is no result set, no row or an SQL
        // NULL.
        if (!tamam)
            *hata = QString::fromUtf8(PQresultErrorMessage(sonuç));
        else if (değer)
            *değer = durum == PGRES_TUPLES_OK && PQntuples(sonuç) > 0 && !PQgetisnull(sonuç, 0, 0)
                         ? QString::fromUtf8(PQgetvalue(sonuç, 0, 0))
                         : QString();
        PQclear(sonuç);
    }
    // Needed after a failed connection as well, since libpq hands out an object to free in that
    // case too.
    PQfinish(bağlantı);
    return tamam;
}
