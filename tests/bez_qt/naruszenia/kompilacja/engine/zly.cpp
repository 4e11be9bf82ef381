// clang-format off
// Nor a build tree elsewhere, known by its CMakeCache.txt.
#include "../platforma/odczyt_pliku.hpp"
