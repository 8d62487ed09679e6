// The yardstick of the start-up benchmark: a bare Qt program showing one 800 x 600 window with
// one label (so that the first paint draws a text, as the program's does).
// At the first paint of that window it prints the monotonic clock and ends, as the program
// the measured program does.
#include "ilk_gosterim_olcer.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication uygulama(argc, argv);
    İlkGösterimÖlçer ölçer([](const QWidget& pencere) { return pencere.isWindow(); });
    uygulama.installEventFilter(&ölçer);
    QWidget pencere;
    auto* düzen = new QVBoxLayout(&pencere);
    düzen->addWidget(new QLabel(QStringLiteral("Orvenda"), &pencere));
    pencere.resize(800, 600);
    pencere.show();
    return QApplication::exec();
}
