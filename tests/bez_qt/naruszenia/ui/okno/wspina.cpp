// clang-format off
// The window may include Qt, but climbs out of its roots as little as the core.
#include <QWidget>
#include "../../tests/okno/pomoc_okna.hpp"
