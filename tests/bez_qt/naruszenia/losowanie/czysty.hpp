// clang-format off
// A file of the fixture that the check must pass: a standard header that begins with "q", a name
// that only contains "okno", and a Qt include in a comment.
#include <queue>
#include "losowanie/okno_czasowe.hpp"
// #include <QString>
#include "eksport/raporty.hpp"
// #include "../platforma/odczyt_pliku.hpp"
#include "losowanie/wersja..hpp"
#include "losowanie/...hpp"
