// clang-format off
// A quoted include is looked up beside this file first, so each of these reaches platforma/ past the
// engine's header roots.
#include "../platforma/odczyt_pliku.hpp"
#include "losowanie/../platforma/odczyt_pliku.hpp"
#include "..\platforma\odczyt_pliku.hpp"
#include <../platforma/odczyt_pliku.hpp>
#include "/usr/src/ligomat/platforma/odczyt_pliku.hpp"
