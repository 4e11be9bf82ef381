/*
 * Finds FcInit among the libraries already loaded and runs it on one worker thread; a null lookup
 * passes through the constructor as no thread.
 */
#include "ui/okno/wczytanie_czcionek.hpp"

#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <dlfcn.h>
#endif

namespace ligomat {

WczytanieCzcionek::WczytanieCzcionek(Wczytaj wczytaj) {
    if (wczytaj != nullptr) {
        watek_ = std::thread(wczytaj);
    }
}

void WczytanieCzcionek::Zaczekaj() {
    // A thread never started or already joined is not joinable, and join() would throw.
    if (watek_.joinable()) {
        watek_.join();
    }
}

WczytanieCzcionek::Wczytaj WczytanieCzcionek::WczytanieFontconfigu() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return reinterpret_cast<Wczytaj>(::dlsym(RTLD_DEFAULT, "FcInit"));
#else
    return nullptr;
#endif
}

}  // namespace ligomat
