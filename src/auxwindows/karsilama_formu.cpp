/*
 * Builds the splash window and keeps at most one alive through a file-local pointer. Göster gets
 * it from Örnek, which creates it on demand, then centres, shows and paints it. Kapat deletes it
 * and the destructor resets the pointer, so a later Örnek builds a fresh one. The constructor has
 * to create the labels before it calls Form_Load, which writes into one of them.
 */
#include "karsilama_formu.h"

#include "dizgi_tablosu.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QVBoxLayout>

namespace {

KarşılamaFormu* örnek = nullptr;

QLabel* YeniEtiket(QWidget* sahip, int sıra, int punto, bool kalın) {
    auto* etiket = new QLabel(sahip);
    etiket->setObjectName(QStringLiteral("Etiket(%1)").arg(sıra));
    QFont yazı(QStringLiteral("Arial"), punto);
    yazı.setBold(kalın);
    etiket->setFont(yazı);
    etiket->setAlignment(Qt::AlignCenter);
    return etiket;
}

} // namespace

QString ProgramSürümü() {
    return QString::number(ORVENDA_VERSION_MAJOR) + u'.' + QString::number(ORVENDA_VERSION_MINOR) +
           QString::number(ORVENDA_VERSION_REVISION);
}

KarşılamaFormu::KarşılamaFormu() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("KarşılamaFormu"));
    // Closing the window only hides it; deletion is left to Kapat, so örnek is not left dangling
    // by a close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette renkler = palette();
    renkler.setColor(QPalette::Window, Qt::white);
    renkler.setColor(QPalette::WindowText, Qt::black);
    setPalette(renkler);
    setAutoFillBackground(true);
    setFixedSize(420, 220);

    Kenarlık = new QFrame(this);
    Kenarlık->setObjectName(QStringLiteral("Kenarlık"));
    Kenarlık->setFrameShape(QFrame::Box);
    Kenarlık->setLineWidth(1);
    // setFixedSize has already run, so rect() is 420 by 220 and the frame becomes 408 by 208.
    Kenarlık->setGeometry(rect().adjusted(6, 6, -6, -6));

    Etiket[0] = YeniEtiket(Kenarlık, 0, 26, true);
    Etiket[0]->setText(QStringLiteral(ORVENDA_MAKER).toUpper());
    Etiket[1] = YeniEtiket(Kenarlık, 1, 14, false);
    Etiket[1]->setText(Dizgi(2710).arg(QStringLiteral(ORVENDA_PRODUCT)));
    Etiket[3] = YeniEtiket(Kenarlık, 3, 9, false);
    Etiket[4] = YeniEtiket(Kenarlık, 4, 9, false);

    auto* düzen = new QVBoxLayout(Kenarlık);
    düzen->setContentsMargins(16, 16, 16, 12);
    // Spare height is split 2 to 3 between the space above the maker and the gap before the bottom
    // labels.
    düzen->addStretch(2);
    düzen->addWidget(Etiket[0]);
    düzen->addWidget(Etiket[1]);
    düzen->addStretch(3);
    düzen->addWidget(Etiket[3]);
    düzen->addWidget(Etiket[4]);

    Form_Load();
}

KarşılamaFormu::~KarşılamaFormu() {
    if (örnek == this)
        örnek = nullptr;
}

void KarşılamaFormu::Form_Load() {
    Etiket[4]->setText(Dizgi(2700).arg(ProgramSürümü()));
}

void KarşılamaFormu::EkranınOrtasınaTaşı() {
    const QScreen* ekran = QGuiApplication::primaryScreen();
    // Without a primary screen the window stays where it is and is still shown.
    if (!ekran)
        return;
    QRect çerçeve = frameGeometry();
    çerçeve.moveCenter(ekran->geometry().center());
    move(çerçeve.topLeft());
}

KarşılamaFormu* KarşılamaFormu::Örnek() {
    if (!örnek)
        örnek = new KarşılamaFormu();
    return örnek;
}

void KarşılamaFormu::Göster() {
    KarşılamaFormu* form = Örnek();
    form->EkranınOrtasınaTaşı();
    form->show();
    form->raise();
    // Draw it now: start-up keeps the event loop busy until the main window is ready.
    QCoreApplication::sendPostedEvents();
    // Handlers of other pending events run here too, before Göster returns.
    QCoreApplication::processEvents();
}

void KarşılamaFormu::Kapat() {
    // Deleting null does nothing, so this may be called with no splash loaded.
    delete örnek; // the destructor clears örnek
}

bool KarşılamaFormu::YüklüMü() {
    return örnek != nullptr;
}
