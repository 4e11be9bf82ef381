// clang-format off
#include "../../../tests/pliki_testow.hpp"
