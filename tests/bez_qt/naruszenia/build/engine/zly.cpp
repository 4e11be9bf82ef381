// clang-format off
// The presets' build trees are not read.
#include "../platforma/odczyt_pliku.hpp"
#include <QString>
