// Windows' text files and paths: Notepad and a spreadsheet expect "\r\n"; a path also separates at
// "\" and after a drive's ":".
#include "platforma/konwencje_platformy.hpp"

namespace ligomat {

KonwencjeSystemu KonwencjePlatformy() {
    return {.koniec_linii_pliku = "\r\n", .separatory_sciezki = "/\\:"};
}

}  // namespace ligomat
