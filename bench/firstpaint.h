// What the start-up benchmark's two programs share: once the watched window has been painted
// for the first time, each prints the monotonic clock's time of that moment (nanoseconds) and,
// after half a second with nothing to do, its resident memory (kB), then quits.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>

namespace gridcraft::bench {

inline long long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<bool(QObject*)> watched) : watched_(std::move(watched)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched_(object)) {
            seen_ = true;
            // Once this paint and what the event loop does with it are over.
            QTimer::singleShot(0, this, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                QTimer::singleShot(500, [] {
                    std::printf("%lld\n", residentKilobytes());
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            });
        }
        return false;
    }

private:
    std::function<bool(QObject*)> watched_;
    bool seen_ = false;
};

}  // namespace gridcraft::bench
