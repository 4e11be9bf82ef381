// Ends a program once its window has been painted for the first time, printing on stdout the
// wall-clock time of that moment in nanoseconds since the epoch (as `date +%s%N` counts them), so
// that a script can take the time from the program's launch to its window shown, teardown left out.
// The window's size goes to stderr as "width height", for a yardstick of the same size.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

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
                std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(teraz).count()));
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
