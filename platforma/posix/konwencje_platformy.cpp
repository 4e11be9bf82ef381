// POSIX's text files and paths.
#include "platforma/konwencje_platformy.hpp"

namespace ligomat {

KonwencjeSystemu KonwencjePlatformy() {
    return {.koniec_linii_pliku = "\n", .separatory_sciezki = "/"};
}

}  // namespace ligomat
