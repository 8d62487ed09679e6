/*
 * Shows a small date picker and leaves its outcome in SeçilenTarih and TarihSorgusu, which are not
 * members of the form and so outlast it. The constructor builds the widgets, then Form_Load fills
 * in the texts and the current date. Both buttons end the dialog, and each way out either sets
 * TarihSorgusu or clears it, so no value from an earlier use remains.
 */
#include "tarih_degistir_formu.h"

#include "degisken_modulu.h"
#include "dizgi_tablosu.h"
#include "sorgular.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace DeğişkenModülü;

TarihDeğiştirFormu::TarihDeğiştirFormu(QWidget* sahip)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("TarihDeğiştirFormu"));

    // Month and day names in Turkish and weeks from Monday, whatever the machine's locale.
    const QLocale türkçe(QLocale::Turkish, QLocale::Turkey);

    Çerçeve = new QGroupBox(this);
    Çerçeve->setObjectName(QStringLiteral("Çerçeve"));
    Etiket = new QLabel(Çerçeve);
    Etiket->setObjectName(QStringLiteral("Etiket"));
    TarihKutusu = new QDateEdit(Çerçeve);
    TarihKutusu->setObjectName(QStringLiteral("TarihKutusu"));
    TarihKutusu->setLocale(türkçe);
    TarihKutusu->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The popup has to be enabled first: QDateEdit refuses a calendar widget while it is off.
    TarihKutusu->setCalendarPopup(true);
    // The editor does not take ownership in setCalendarWidget, so this parent is what deletes the
    // calendar.
    auto* takvim = new QCalendarWidget(TarihKutusu);
    takvim->setObjectName(QStringLiteral("Takvim"));
    takvim->setLocale(türkçe);
    takvim->setFirstDayOfWeek(Qt::Monday);
    takvim->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    takvim->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    takvim->setGridVisible(true);
    TarihKutusu->setCalendarWidget(takvim);
    Etiket->setBuddy(TarihKutusu);

    auto* çerçeveDüzeni = new QHBoxLayout(Çerçeve);
    çerçeveDüzeni->addWidget(Etiket);
    çerçeveDüzeni->addWidget(TarihKutusu, 1);

    Altlık = new QWidget(this);
    Altlık->setObjectName(QStringLiteral("Altlık"));
    TamamButonu = new QPushButton(Altlık);
    TamamButonu->setObjectName(QStringLiteral("TamamButonu"));
    TamamButonu->setDefault(true);
    İptalButonu = new QPushButton(Altlık);
    İptalButonu->setObjectName(QStringLiteral("İptalButonu"));
    auto* altlıkDüzeni = new QHBoxLayout(Altlık);
    altlıkDüzeni->addStretch(1);
    altlıkDüzeni->addWidget(TamamButonu);
    altlıkDüzeni->addWidget(İptalButonu);

    auto* düzen = new QVBoxLayout(this);
    düzen->addWidget(Çerçeve);
    düzen->addWidget(Altlık);
    // The window keeps to its size hint, so it follows the texts that Form_Load sets later and the
    // user cannot resize it.
    düzen->setSizeConstraint(QLayout::SetFixedSize);

    connect(TamamButonu, &QPushButton::clicked, this, &TarihDeğiştirFormu::TamamButonu_Click);
    connect(İptalButonu, &QPushButton::clicked, this, &TarihDeğiştirFormu::İptalButonu_Click);
    // Comes last because it uses the widgets created above.
    Form_Load();
}

TarihDeğiştirFormu::~TarihDeğiştirFormu() = default;

void TarihDeğiştirFormu::Form_Load() {
    Altlık->setBackgroundRole(QPalette::Window);
    Altlık->setAutoFillBackground(true);
    setWindowTitle(Dizgi(894));
    Etiket->setText(Dizgi(896));
    TamamButonu->setText(Dizgi(505));
    İptalButonu->setText(Dizgi(530));
    // Without a valid date the editor keeps its own default, which then differs from SeçilenTarih,
    // so Tamam counts even an untouched date as a change.
    if (SeçilenTarih.isValid())
        TarihKutusu->setDate(SeçilenTarih);
}

void TarihDeğiştirFormu::TamamButonu_Click() {
    const QDate seçilen = TarihKutusu->date();
    // Opened on 05.03.2024, choosing 06.03.2024 stores that day and builds its query text;
    // confirming 05.03.2024 only clears the text.
    if (seçilen != SeçilenTarih) {
        SeçilenTarih = seçilen;
        TarihSorgusu = Sorgular::TarihDeğeri(seçilen);
    } else {
        TarihSorgusu.clear();
    }
    accept();
}

void TarihDeğiştirFormu::İptalButonu_Click() {
    TarihSorgusu.clear();
    // The qualified call matters: plain reject() would reach the override below, which calls this
    // method again without end.
    QDialog::reject();
}

void TarihDeğiştirFormu::reject() {
    İptalButonu_Click();
}
