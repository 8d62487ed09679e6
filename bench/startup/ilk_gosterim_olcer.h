// The start-up benchmark's stopwatch inside a measured program: at the first paint of the
// window it watches for, it prints the monotonic clock ("ORVENDA_BENCH_SHOWN <ns>") and ends
// the process at once. The benchmark reads its own clock just before starting the process.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <utility>

class İlkGösterimÖlçer final : public QObject {
public:
    explicit İlkGösterimÖlçer(std::function<bool(const QWidget&)> izlenen)
        : izlenen_(std::move(izlenen)) {}

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::Paint && nesne->isWidgetType() &&
            izlenen_(*static_cast<const QWidget*>(nesne))) {
            timespec şimdi{};
            clock_gettime(CLOCK_MONOTONIC, &şimdi);
            std::printf("ORVENDA_BENCH_SHOWN %lld\n",
                        static_cast<long long>(şimdi.tv_sec) * 1000000000LL + şimdi.tv_nsec);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    std::function<bool(const QWidget&)> izlenen_;
};
