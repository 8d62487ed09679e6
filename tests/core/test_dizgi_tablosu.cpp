// The string table: texts by number from the embedded resource, line breaks and trailing
// blanks intact.
#include "dizgi_tablosu.h"

#include <QTest>

class DizgiTablosuTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dizgi_data();
    void dizgi();
};

void DizgiTablosuTesti::dizgi_data() {
    QTest::addColumn<int>("numara");
    QTest::addColumn<QString>("metin");

    QTest::newRow("60") << 60 << "Programdan çıkmak istediğinizden emin misiniz?";
    // The blank between the exclamation mark and the line break belongs to the expected text, so a
    // table that trims line ends fails here.
    QTest::newRow("150 two lines")
        << 150
        << "Veritabanı dosyanıza ulaşılamadığı için program başlayamıyor! \n"
           "Lütfen, kontrol edip tekrar deneyin.";
    QTest::newRow("440 trailing blank")
        << 440
        << "Aşağıdaki malzemeyi listeden çıkarmak istiyor musunuz? \nListeden çıkarılacak malzeme:";
    QTest::newRow("580 inner quotes")
        << 580 << "Bu \"ürün\" listenizde var, lütfen farklı bir \"ürün\" giriniz!";
    // The ampersand marks the access key and must come back as it stands, not stripped.
    QTest::newRow("350 access key") << 350 << "İşç&ilik (%)";
    QTest::newRow("505") << 505 << "Tamam";
    QTest::newRow("884") << 884 << "Sayfa -";
    QTest::newRow("1260") << 1260 << "Metreküp";
}

void DizgiTablosuTesti::dizgi() {
    QFETCH(int, numara);
    QFETCH(QString, metin);
    // The comparison is exact, so one lost blank or changed quote fails the row.
    QCOMPARE(Dizgi(numara), metin);
}

// No application object is created, so Dizgi has to work without one.
QTEST_APPLESS_MAIN(DizgiTablosuTesti)
#include "test_dizgi_tablosu.moc"
