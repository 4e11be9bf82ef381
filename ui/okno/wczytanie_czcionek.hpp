// The system's font configuration read on a thread of its own while the toolkit starts. Where Qt
// finds its fonts through fontconfig (X11, Wayland), its font database begins with FcInit, which
// reads and parses every file of the system's configuration: a quarter of what the program does
// before its window is first painted. It needs nothing of the toolkit, so it can run while the
// toolkit connects to the display; the window's first text then finds it done, since fontconfig
// keeps one configuration for the process.
#pragma once

#include <thread>

namespace ligomat {

class WczytanieCzcionek {
public:
    using Wczytaj = int (*)();

    // Starts `wczytaj` on a thread of its own; null starts nothing.
    explicit WczytanieCzcionek(Wczytaj wczytaj = WczytanieFontconfigu());
    ~WczytanieCzcionek() { Zaczekaj(); }
    WczytanieCzcionek(const WczytanieCzcionek&) = delete;
    WczytanieCzcionek& operator=(const WczytanieCzcionek&) = delete;

    // Returns once the reading has ended; at once when none was started or it has been waited for.
    void Zaczekaj();

    // fontconfig's FcInit as the process has it (the toolkit's own link brings it in, so the program
    // links nothing more), or null: a system whose toolkit does without fontconfig.
    static Wczytaj WczytanieFontconfigu();

private:
    std::thread watek_;
};

}  // namespace ligomat
