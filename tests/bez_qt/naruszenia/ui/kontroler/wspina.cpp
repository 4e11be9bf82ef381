// clang-format off
// Two folders up from ui/kontroler/ is the project's root.
#include "../../platforma/zapis_systemowy.hpp"
