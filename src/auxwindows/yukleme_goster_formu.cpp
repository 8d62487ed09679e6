#include "yukleme_goster_formu.h"

#include "apiler_modulu.h"
#include "dizgi_tablosu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include <utility>

namespace {

QPointer<YüklemeGösterFormu> örnek;

// The main window, when it exists: the one QMainWindow among the top-level windows.
QWidget* AnaPencere() {
    QWidget* bulunan = nullptr;
    for (QWidget* pencere : QApplication::topLevelWidgets()) {
        if (!qobject_cast<QMainWindow*>(pencere))
            continue;
        if (pencere->objectName() == QStringLiteral("AnaForm"))
            return pencere;
        if (!bulunan)
            bulunan = pencere;
    }
    return bulunan;
}

} // namespace

YüklemeGösterFormu::YüklemeGösterFormu()
    : QDialog(AnaPencere(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("YüklemeGösterFormu"));
    setModal(true);

    Etiket = new QLabel(this);
    Etiket->setObjectName(QStringLiteral("Etiket"));
    Etiket->setAlignment(Qt::AlignCenter);

    İlerlemeÇubuğu = new QProgressBar(this);
    İlerlemeÇubuğu->setObjectName(QStringLiteral("İlerlemeÇubuğu"));
    İlerlemeÇubuğu->setMinimum(0);
    İlerlemeÇubuğu->setValue(0);
    İlerlemeÇubuğu->setTextVisible(false);

    Altlık = new QStatusBar(this);
    Altlık->setObjectName(QStringLiteral("Altlık"));
    Altlık->setSizeGripEnabled(false);

    auto* düzen = new QVBoxLayout(this);
    düzen->setContentsMargins(0, 0, 0, 0);
    düzen->setSpacing(0);
    auto* iç = new QVBoxLayout;
    iç->setContentsMargins(16, 14, 16, 14);
    iç->setSpacing(10);
    iç->addWidget(Etiket);
    iç->addWidget(İlerlemeÇubuğu);
    düzen->addLayout(iç);
    düzen->addWidget(Altlık);
    düzen->setSizeConstraint(QLayout::SetFixedSize);
    İlerlemeÇubuğu->setMinimumWidth(320);

    // Load event.
    Etiket->setText(Dizgi(870));
    İlerlemeAyarla(this);
}

YüklemeGösterFormu::~YüklemeGösterFormu() {
    İlerlemeyiBırak(this);
}

void YüklemeGösterFormu::ToplamıAyarla(int toplam) {
    İlerlemeÇubuğu->setMaximum(toplam);
}

void YüklemeGösterFormu::Ayarla(int değer) {
    İlerlemeÇubuğu->setValue(değer);
}

void YüklemeGösterFormu::Bitti() {
    Kapat();
}

YüklemeGösterFormu* YüklemeGösterFormu::Örnek() {
    if (!örnek)
        örnek = new YüklemeGösterFormu();
    return örnek;
}

void YüklemeGösterFormu::Kapat() {
    YüklemeGösterFormu* form = örnek;
    if (!form)
        return;
    örnek = nullptr;
    İlerlemeyiBırak(form);
    // Hiding ends the modal display. The loading code calls this from inside the window's
    // own activation, so the object goes only once control is back in the event loop.
    form->done(QDialog::Accepted);
    form->deleteLater();
}

bool YüklemeGösterFormu::YüklüMü() {
    return !örnek.isNull();
}

void YüklemeGösterFormu::Göster(std::function<void()> iş) {
    YüklemeGösterFormu* form = Örnek();
    form->iş_ = std::move(iş);
    form->exec();
}

bool YüklemeGösterFormu::event(QEvent* olay) {
    switch (olay->type()) {
    case QEvent::Show:
        // Activation does not always arrive (or arrives more than once) depending on the
        // platform, so the target is loaded once per showing, right after the window is up.
        if (!yüklendi_) {
            yüklendi_ = true;
            QMetaObject::invokeMethod(
                this, [this] { Form_Activate(); }, Qt::QueuedConnection);
        }
        break;
    case QEvent::Hide:
        yüklendi_ = false;
        break;
    case QEvent::Close:
        // No close box: only the loading code closes the window.
        olay->ignore();
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Escape) {
            olay->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::event(olay);
}

void YüklemeGösterFormu::Form_Activate() {
    if (örnek != this || !isVisible())
        return;
    // Taken: one job per showing.
    const std::function<void()> iş = std::exchange(iş_, {});
    HataTuzağıyla([&iş] {
        QCoreApplication::processEvents();
        if (iş)
            iş();
    });
    // A load that stopped early (a list statement failed) leaves the window open; it must
    // never stay up modally with nothing left to do.
    Kapat();
}
