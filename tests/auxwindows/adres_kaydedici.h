// Stands in for the desktop's open action in tests: registered with QDesktopServices for every
// scheme a link could carry, it records each address the program asked to open and opens
// nothing.
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

class AdresKaydedici final : public QObject {
    Q_OBJECT

public:
    AdresKaydedici() {
        for (const QString& şema : Şemalar())
            QDesktopServices::setUrlHandler(şema, this, "ac");
    }
    ~AdresKaydedici() override {
        for (const QString& şema : Şemalar())
            QDesktopServices::unsetUrlHandler(şema);
    }
    Q_DISABLE_COPY_MOVE(AdresKaydedici)

    // The addresses asked for, as texts, in order.
    QStringList açılanlar;

public Q_SLOTS:
    void ac(const QUrl& adres) { açılanlar << adres.toString(); }

private:
    static QStringList Şemalar() {
        return {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                QStringLiteral("file"), QStringLiteral("ftp"),   QStringLiteral("javascript"),
                QStringLiteral("data"), QStringLiteral("smb")};
    }
};
