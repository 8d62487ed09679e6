// A private CUPS scheduler for one test, in a temporary folder: its own cupsd.conf and
// cups-files.conf, listening on a socket there, running its backends as the user lp; a private
// ServerBin of links to the system's, plus a small backend of its own that keeps every job as
// it arrives; a raw queue on that backend as the default destination.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

// Başlat checks the requirements, builds a server tree under a temporary root, starts cupsd as a
// child process and polls it until it answers, then adds the queue. The clients run through
// Çalıştır, which points them at the private socket. A printed job passes from the scheduler to
// the small shell backend, which stores it in İşKlasörü, where İşler finds it. Başlat must succeed
// before the other calls are of use, and destroying the object stops the scheduler before its
// folder is removed.
class ÖzelCups {
public:
    static constexpr const char* Kuyruk = "OrvendaTest";

    // Asks cupsd to stop and allows ten seconds, then kills it. The second wait makes sure that it
    // has ended before kök_ deletes the files it uses.
    ~ÖzelCups() {
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(10000))
                cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }

    // Both the Listen line and CUPS_SERVER use this path, so clients and scheduler meet at the
    // same socket.
    QString Soket() const { return kök_.filePath(QStringLiteral("cups.sock")); }
    QString İşKlasörü() const { return kök_.filePath(QStringLiteral("isler")); }
    // Only the last 2000 bytes, enough to explain a failed start; empty when there is no log yet.
    QString Günlük() const {
        QFile f(kök_.filePath(QStringLiteral("log/error_log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll().right(2000)) : QString();
    }

    // Starts the scheduler and sets the queue up; false with the reason when it cannot run.
    bool Başlat(QString& neden) {
        const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
        if (!QFile::exists(cupsd) || QStandardPaths::findExecutable(QStringLiteral("lpadmin")).isEmpty()) {
            neden = QStringLiteral("cupsd or lpadmin is missing (Debian cups-daemon, cups-client)");
            return false;
        }
        if (::geteuid() != 0) {
            neden = QStringLiteral("a private cupsd needs root: it runs its backends as the user lp");
            return false;
        }
        // Points into storage owned by the C library that a later lookup may overwrite, so it is
        // used soon after, for the chown.
        const passwd* lp = ::getpwnam("lp");
        if (!lp) {
            neden = QStringLiteral("there is no user lp");
            return false;
        }
        if (!kök_.isValid()) {
            neden = QStringLiteral("no temporary folder");
            return false;
        }
        const QString k = kök_.path();
        // cupsd refuses programs in folders others may write; lp must reach its backend.
        QFile::setPermissions(k, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                     QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                     QFile::ExeOther);
        QDir d(k);
        // These folders must match the paths written into cups-files.conf below.
        for (const char* alt : {"etc/ppd", "spool/tmp", "cache", "state", "log", "sb/backend",
                                "sb/filter", "sb/daemon", "sb/notifier", "sb/cgi-bin", "sb/monitor",
                                "isler"})
            d.mkpath(QString::fromLatin1(alt));
        // The backend runs as lp and creates its files here, while the folder was made by root.
        if (::chown(QFile::encodeName(İşKlasörü()).constData(), lp->pw_uid, lp->pw_gid) != 0) {
            neden = QStringLiteral("cannot give the job folder to lp");
            return false;
        }
        // Links each system program separately, so that the backend folder itself stays private
        // and can take one more backend.
        for (const char* alt : {"daemon", "notifier", "backend", "filter", "monitor", "cgi-bin"}) {
            const QDir sistem(QStringLiteral("/usr/lib/cups/") + QString::fromLatin1(alt));
            for (const QString& ad : sistem.entryList(QDir::Files | QDir::NoDotAndDotDot))
                QFile::link(sistem.filePath(ad), d.filePath(QStringLiteral("sb/%1/%2").arg(alt, ad)));
        }
        // CUPS picks a backend by the scheme of the device URI, so this file name must equal the
        // part before the colon in the lpadmin call.
        const QString arka = d.filePath(QStringLiteral("sb/backend/orvendatest"));
        // Without arguments the script answers the device listing. Otherwise it copies the file in
        // argument 6, or standard input if there is none, to a hidden name and renames it when
        // complete: job 7 is first .is-7, then is-7.pdf, so İşler does not pick up a half-written
        // job.
        if (!Yaz(arka, QStringLiteral(
                           "#!/bin/sh\n"
                           "# Keeps every job as it arrives, in the folder the device URI names.\n"
                           "if [ $# -eq 0 ]; then echo 'direct orvendatest \"Unknown\" \"Orvenda test\"'; exit 0; fi\n"
                           "dir=${DEVICE_URI#orvendatest:}\n"
                           "if [ -n \"$6\" ]; then cat \"$6\" > \"$dir/.is-$1\"; else cat > \"$dir/.is-$1\"; fi\n"
                           "mv \"$dir/.is-$1\" \"$dir/is-$1.pdf\"\n"
                           "exit 0\n"))) {
            neden = QStringLiteral("cannot write the backend");
            return false;
        }
        // The execute right for others matters: CUPS runs a backend that lacks it as root, not as
        // lp.
        QFile::setPermissions(arka, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::ExeOther);
        // arg replaces every %1 with the root, which keeps sockets, logs, caches and spool files
        // out of the system's folders.
        Yaz(d.filePath(QStringLiteral("cups-files.conf")),
            QStringLiteral("User lp\nGroup lp\nSystemGroup root\nServerRoot %1/etc\nServerBin %1/sb\n"
                           "DataDir /usr/share/cups\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                           "CacheDir %1/cache\nStateDir %1/state\nAccessLog %1/log/access_log\n"
                           "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\nFileDevice No\n")
                .arg(k));
        // Authentication is off and every operation is allowed, so lpadmin can add the queue
        // without asking for a password.
        Yaz(d.filePath(QStringLiteral("cupsd.conf")),
            QStringLiteral("Listen %1\nLogLevel info\nBrowsing No\nWebInterface No\n"
                           "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n"
                           "</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                           "  </Limit>\n</Policy>\n")
                .arg(Soket()));

        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        // With -f cupsd stays in the foreground and remains this object's child; if it detached,
        // state and terminate would no longer refer to it.
        cupsd_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), d.filePath("cupsd.conf"),
                             QStringLiteral("-s"), d.filePath("cups-files.conf")});
        if (!cupsd_.waitForStarted(5000)) {
            neden = QStringLiteral("cupsd did not start");
            return false;
        }
        bool çalışıyor = false;
        // Up to 100 attempts with a pause of 100 ms, so about ten seconds plus the time lpstat
        // takes. It gives up early if cupsd has exited, and runs lpstat only once the socket
        // exists.
        for (int i = 0; i < 100 && !çalışıyor; ++i) {
            if (cupsd_.state() == QProcess::NotRunning)
                break;
            çalışıyor = QFile::exists(Soket()) && Çalıştır(QStringLiteral("lpstat"), {QStringLiteral("-r")});
            if (!çalışıyor)
                QThread::msleep(100);
        }
        if (!çalışıyor) {
            neden = QStringLiteral("cupsd did not answer: %1 %2")
                        .arg(QString::fromLocal8Bit(cupsd_.readAll()), Günlük());
            return false;
        }
        // Naming no driver makes the queue raw, so jobs reach the backend unconverted. After -p,
        // the option -E enables the queue and lets it accept jobs; the second call makes it the
        // default.
        const QString kuyruk = QString::fromLatin1(Kuyruk);
        if (!Çalıştır(QStringLiteral("lpadmin"),
                      {QStringLiteral("-p"), kuyruk, QStringLiteral("-E"), QStringLiteral("-v"),
                       QStringLiteral("orvendatest:") + İşKlasörü()}) ||
            !Çalıştır(QStringLiteral("lpadmin"), {QStringLiteral("-d"), kuyruk})) {
            neden = QStringLiteral("the queue could not be set up: ") + son_;
            return false;
        }
        return true;
    }

    // Runs a CUPS client against this scheduler; true when it exits with 0.
    bool Çalıştır(const QString& program, const QStringList& değişkenler) {
        QProcess süreç;
        auto ortam = QProcessEnvironment::systemEnvironment();
        // Without this the client would talk to the system's own scheduler.
        ortam.insert(QStringLiteral("CUPS_SERVER"), Soket());
        süreç.setProcessEnvironment(ortam);
        süreç.setProcessChannelMode(QProcess::MergedChannels);
        süreç.start(program, değişkenler);
        const bool bitti = süreç.waitForFinished(15000);
        // Kept for the error text of the caller; each run replaces the output of the one before.
        son_ = QString::fromLocal8Bit(süreç.readAll());
        // A timeout, a crash and a nonzero exit code all count as failure.
        return bitti && süreç.exitStatus() == QProcess::NormalExit && süreç.exitCode() == 0;
    }

    // The jobs kept so far, oldest first.
    QStringList İşler() const {
        QDir d(İşKlasörü());
        QStringList işler;
        // Sorting by time puts the newest first, so the order is reversed. The pattern leaves out
        // the hidden names of jobs still being written.
        for (const QString& ad : d.entryList({QStringLiteral("is-*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed))
            işler << d.filePath(ad);
        return işler;
    }

private:
    static bool Yaz(const QString& yol, const QString& metin) {
        QFile f(yol);
        // write returns -1 on error and otherwise the number of bytes, so an empty text counts as
        // written.
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(metin.toUtf8()) >= 0;
    }

    // Declared before cupsd_ and therefore destroyed after it, so the folder outlives the process
    // object.
    QTemporaryDir kök_{QDir::tempPath() + QStringLiteral("/orvenda-cups-XXXXXX")};
    QProcess cupsd_;
    QString son_;
};
