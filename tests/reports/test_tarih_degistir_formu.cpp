// The date window: a Turkish date picker offering the chosen day, and what Tamam, İptal and Esc
// do to the chosen day and the reload that is due.
#include "tarih_degistir_formu.h"

#include "degisken_modulu.h"
#include "dizgi_tablosu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace DeğişkenModülü;

namespace {

const QDate Gün(2025, 12, 17);
const QString GününSorgusu = QStringLiteral("#12/17/2025#");

} // namespace

class TarihDegistirFormuTesti final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void denetimler();
    void turkceTakvim();
    void takvimdenSecim();
    void kapanis_data();
    void kapanis();
};

void TarihDegistirFormuTesti::init() {
    SeçilenTarih = Gün;
    TarihSorgusu = GününSorgusu;
}

void TarihDegistirFormuTesti::denetimler() {
    TarihDeğiştirFormu form;
    QCOMPARE(form.windowTitle(), Dizgi(894));
    QCOMPARE(form.Etiket->text(), Dizgi(896));
    QCOMPARE(form.TamamButonu->text(), Dizgi(505));
    QCOMPARE(form.İptalButonu->text(), Dizgi(530));
    QCOMPARE(form.TarihKutusu->date(), Gün);
    QCOMPARE(form.TarihKutusu->text(), QStringLiteral("17.12.2025"));
    QVERIFY(form.Altlık->autoFillBackground());
    QCOMPARE(form.Altlık->backgroundRole(), QPalette::Window);
    QVERIFY(form.TamamButonu->isDefault());
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    for (const char* ad : {"Çerçeve", "Etiket", "TarihKutusu", "Altlık", "TamamButonu",
                           "İptalButonu"})
        QVERIFY2(form.findChild<QWidget*>(QString::fromUtf8(ad)), ad);
}

// The picker speaks Turkish whatever the machine's locale: month and day names, weeks starting
// on Monday.
void TarihDegistirFormuTesti::turkceTakvim() {
    QLocale::setDefault(QLocale::c());
    TarihDeğiştirFormu form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCalendarWidget* takvim = form.TarihKutusu->calendarWidget();
    QCOMPARE(takvim->firstDayOfWeek(), Qt::Monday);
    QCOMPARE(takvim->locale().monthName(12), QStringLiteral("Aralık"));
    // Opened from its arrow, the calendar shows the chosen month by its Turkish name and the
    // weekdays from Monday.
    QTest::mouseClick(form.TarihKutusu, Qt::LeftButton, {},
                      QPoint(form.TarihKutusu->width() - 6, form.TarihKutusu->height() / 2));
    QTRY_VERIFY(takvim->isVisible());
    auto* ay = takvim->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    QVERIFY(ay);
    QCOMPARE(ay->text(), QStringLiteral("Aralık"));
    auto* tablo = takvim->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(tablo);
    QStringList günler;
    for (int sütun = 0; sütun < 7; ++sütun)
        günler << tablo->model()->index(0, sütun).data().toString();
    QCOMPARE(günler, QStringList({"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"}));
    QTest::keyClick(tablo, Qt::Key_Escape);
    QTRY_VERIFY(!takvim->isVisible());
    QVERIFY(form.isVisible());
}

// A day picked in the calendar by a click, then Tamam by a click.
void TarihDegistirFormuTesti::takvimdenSecim() {
    TarihDeğiştirFormu form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.TarihKutusu, Qt::LeftButton, {},
                      QPoint(form.TarihKutusu->width() - 6, form.TarihKutusu->height() / 2));
    QCalendarWidget* takvim = form.TarihKutusu->calendarWidget();
    QTRY_VERIFY(takvim->isVisible());
    auto* tablo = takvim->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    // The first cell reading 3 below the weekday names is the 3rd of the shown month (the days
    // of November before it run from the 24th).
    QModelIndex üç;
    for (int satır = 1; satır < tablo->model()->rowCount() && !üç.isValid(); ++satır)
        for (int sütun = 0; sütun < 7 && !üç.isValid(); ++sütun)
            if (tablo->model()->index(satır, sütun).data().toString() == QStringLiteral("3"))
                üç = tablo->model()->index(satır, sütun);
    QVERIFY(üç.isValid());
    QCOMPARE(üç.column(), 2); // a Wednesday
    QTest::mouseClick(tablo->viewport(), Qt::LeftButton, {}, tablo->visualRect(üç).center());
    QTRY_VERIFY(!takvim->isVisible());
    QCOMPARE(form.TarihKutusu->date(), QDate(2025, 12, 3));
    QTest::mouseClick(form.TamamButonu, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(SeçilenTarih, QDate(2025, 12, 3));
    QCOMPARE(TarihSorgusu, QStringLiteral("#12/3/2025#"));
}

void TarihDegistirFormuTesti::kapanis_data() {
    QTest::addColumn<QDate>("yazılan");
    QTest::addColumn<QString>("yol");
    QTest::addColumn<QDate>("seçilen");
    QTest::addColumn<QString>("sorgu");
    QTest::addColumn<int>("sonuç");
    const QDate başka(2004, 3, 5);
    QTest::newRow("another day, Tamam") << başka << "Tamam" << başka << "#3/5/2004#"
                                        << int(QDialog::Accepted);
    QTest::newRow("another day, Enter") << başka << "Enter" << başka << "#3/5/2004#"
                                        << int(QDialog::Accepted);
    QTest::newRow("same day, Tamam") << Gün << "Tamam" << Gün << "" << int(QDialog::Accepted);
    QTest::newRow("another day, İptal") << başka << "İptal" << Gün << "" << int(QDialog::Rejected);
    QTest::newRow("another day, Esc") << başka << "Esc" << Gün << "" << int(QDialog::Rejected);
    QTest::newRow("another day, closed") << başka << "close" << Gün << ""
                                         << int(QDialog::Rejected);
}

// The day is typed into the box (its day part has the focus when the window opens); the way
// the window is left decides the chosen day and whether a reload is due.
void TarihDegistirFormuTesti::kapanis() {
    QFETCH(QDate, yazılan);
    QFETCH(QString, yol);
    QFETCH(QDate, seçilen);
    QFETCH(QString, sorgu);
    QFETCH(int, sonuç);
    TarihDeğiştirFormu form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), form.TarihKutusu);
    QTest::keyClicks(form.TarihKutusu, yazılan.toString(QStringLiteral("ddMMyyyy")));
    QCOMPARE(form.TarihKutusu->date(), yazılan);
    if (yol == "Tamam")
        QTest::mouseClick(form.TamamButonu, Qt::LeftButton);
    else if (yol == "İptal")
        QTest::mouseClick(form.İptalButonu, Qt::LeftButton);
    else if (yol == "Enter")
        QTest::keyClick(form.TarihKutusu, Qt::Key_Return);
    else if (yol == "Esc")
        QTest::keyClick(form.TarihKutusu, Qt::Key_Escape);
    else
        form.close();
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), sonuç);
    QCOMPARE(SeçilenTarih, seçilen);
    QCOMPARE(TarihSorgusu, sorgu);
}

QTEST_MAIN(TarihDegistirFormuTesti)
#include "test_tarih_degistir_formu.moc"
