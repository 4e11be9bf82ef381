// How assistive technology sees the program's own widget classes, which Qt's factories do not know:
// the window (dostepnosc_okna.hpp) and the pane of lines (dostepnosc_widoku.hpp).
#pragma once

namespace ligomat {

// Registers, once per process, the one factory that gives those classes their accessible
// interfaces. Each of them calls it when it is built, so a pane alone is served as a window is.
void ZarejestrujDostepnosc();

}  // namespace ligomat
