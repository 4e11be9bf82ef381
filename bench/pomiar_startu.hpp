// Ends a program once its window has been painted for the first time, printing on stdout the
// wall-clock time of that moment in nanoseconds since the epoch (as `date +%s%N` counts them), so
// that a script can take the time from the program's launch to its window shown, teardown left out;
// then the processor time the process has used by then, user and system, in microseconds, and its
// page faults. The window's size goes to stderr as "width height", for a yardstick of the same size.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

#include <sys/resource.h>

namespace ligomat {

class KoniecPoPierwszymMalowaniu final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (zdarzenie->type() == QEvent::Paint && !koniec_) {
            koniec_ = true;
            if (const auto* okno = qobject_cast<const QWidget*>(obiekt)) {
                std::fprintf(stderr, "%d %d\n", okno->width(), okno->height());
            }
            // The window gets its paint event before its children are painted; the timer fires once
            // the whole window has been painted and flushed to the screen.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                const auto teraz = std::chrono::system_clock::now().time_since_epoch();
                rusage zuzycie{};
                getrusage(RUSAGE_SELF, &zuzycie);
                const long long procesor = (zuzycie.ru_utime.tv_sec + zuzycie.ru_stime.tv_sec) * 1000000LL +
                                           zuzycie.ru_utime.tv_usec + zuzycie.ru_stime.tv_usec;
                std::printf("%lld %lld %ld\n", static_cast<long long>(std::chrono::nanoseconds(teraz).count()),
                            procesor, zuzycie.ru_minflt + zuzycie.ru_majflt);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    bool koniec_ = false;
};

}  // namespace ligomat
