// The yardstick of the start-up benchmark: a bare Qt program showing one 800 x 600 window.
// At the first paint of that window it prints the monotonic clock and ends, as the program
// does under ORVENDA_BENCH_EXIT_ON_SHOW.
#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class İlkGösterimÖlçer final : public QObject {
protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::Paint && nesne->isWidgetType() &&
            static_cast<QWidget*>(nesne)->isWindow()) {
            timespec şimdi{};
            clock_gettime(CLOCK_MONOTONIC, &şimdi);
            std::printf("ORVENDA_BENCH_SHOWN %lld\n",
                        static_cast<long long>(şimdi.tv_sec) * 1000000000LL + şimdi.tv_nsec);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication uygulama(argc, argv);
    İlkGösterimÖlçer ölçer;
    uygulama.installEventFilter(&ölçer);
    QWidget pencere;
    pencere.resize(800, 600);
    pencere.show();
    return QApplication::exec();
}
