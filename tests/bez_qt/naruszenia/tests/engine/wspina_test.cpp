// clang-format off
// Tests may include Qt and the system's headers, not climb.
#include <QTest>
#include <unistd.h>
#include "../../platforma/odczyt_pliku.hpp"
