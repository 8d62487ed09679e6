// Test fixture: a private PostgreSQL server in a temporary folder, reached only through a Unix
// socket in that folder (no TCP port). The superuser may connect over the socket without a
// password; every other role must give its password (scram-sha-256), so that a wrong one is
// really refused. When the tests run as root the server runs as the unprivileged system user
// "postgres" (PostgreSQL refuses to run as root). The server is stopped by the destructor,
// whatever became of the test.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class PgSunucusu {
public:
    PgSunucusu();
    ~PgSunucusu();
    PgSunucusu(const PgSunucusu&) = delete;
    PgSunucusu& operator=(const PgSunucusu&) = delete;

    // The folder of initdb and pg_ctl (ORVENDA_PG_BIN, else Debian's PostgreSQL 15), empty when
    // they are not installed; and why the server cannot be started here (empty when it can),
    // for QSKIP.
    static QString İkiliKlasörü();
    static QString NedenBaşlatılamaz();

    // Creates the cluster, starts the server and creates the role Kullanıcı() with Parola()
    // owning the database Veritabanı(). False with `hata` telling why.
    bool Başlat(QString* hata);
    // Stops the server (fast shutdown) and waits until it is gone. Safe to call twice.
    void Durdur();
    bool Çalışıyor() const { return çalışıyor_; }

    QString SoketKlasörü() const;
    int Port() const { return 5432; }
    QString Veritabanı() const { return QStringLiteral("orvenda"); }
    QString Kullanıcı() const { return QStringLiteral("orvenda_kullanici"); }
    QString Parola() const { return QStringLiteral("Sunucu'nun Şifresi;1"); }
    QString Yönetici() const { return QStringLiteral("orvenda_yonetici"); }

    // Runs `sql` as the superuser in `veritabanı` (the role's database when empty); with
    // `değer` the first column of the first row as text. False with `hata` on failure.
    bool YöneticiOlarak(const QString& sql, QString* hata, QString* değer = nullptr,
                        const QString& veritabanı = {}) const;

private:
    bool Çalıştır(const QString& program, const QStringList& argümanlar, QString* hata) const;

    std::unique_ptr<QTemporaryDir> kök_;
    bool root_ = false;
    bool çalışıyor_ = false;
};
