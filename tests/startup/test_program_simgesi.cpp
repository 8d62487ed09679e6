// The program's icon: every size it ships, given to every window by start-up, and the name of
// the desktop entry that shows it in the application menu.
#include "baslat_modulu.h"
#include "hakkinda_formu.h"
#include "ortam.h"
#include "program_bilgisi.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>

class ProgramSimgesiTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void boyutlar();
    void herPencereninSimgesi();
};

void ProgramSimgesiTesti::boyutlar() {
    const QIcon simge = ProgramSimgesi();
    QVERIFY(!simge.isNull());
    const QList<QSize> boyutlar = simge.availableSizes();
    for (int boyut : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QVERIFY2(boyutlar.contains(QSize(boyut, boyut)), qPrintable(QString::number(boyut)));
        // Each size is drawn for that size, not scaled from another.
        QCOMPARE(simge.pixmap(QSize(boyut, boyut)).size(), QSize(boyut, boyut));
    }
}

void ProgramSimgesiTesti::herPencereninSimgesi() {
    QTemporaryDir klasör; // the about window reads the installation settings there
    QVERIFY(klasör.isValid());
    Ortam::ProgramınKlasörünüAyarla(klasör.path());
    QVERIFY(QApplication::windowIcon().isNull());
    ProgramBilgisiniAyarla();
    const QImage beklenen = ProgramSimgesi().pixmap(QSize(32, 32)).toImage();
    QCOMPARE(QApplication::windowIcon().pixmap(QSize(32, 32)).toImage(), beklenen);
    QWidget anaPencere;
    QDialog pencere(&anaPencere);
    HakkındaFormu hakkında(&anaPencere);
    for (const QWidget* w : {static_cast<const QWidget*>(&anaPencere),
                             static_cast<const QWidget*>(&pencere),
                             static_cast<const QWidget*>(&hakkında)})
        QCOMPARE(w->windowIcon().pixmap(QSize(32, 32)).toImage(), beklenen);
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("orvenda"));
}

QTEST_MAIN(ProgramSimgesiTesti)
#include "test_program_simgesi.moc"
