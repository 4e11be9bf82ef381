// How the system a front end runs on writes text files and paths: facts of the platform, given by the
// front end (the desktop's by platforma/'s KonwencjePlatformy, the page its own), so that the core
// holds no branch on the system it is compiled for.
#pragma once

#include <string_view>

namespace ligomat {

// Both views are of literals, so a copy is as good as the original for the life of the program.
struct KonwencjeSystemu {
    // What ends every line of a result text file (.txt, .csv), the last one included: "\r\n" on
    // Windows.
    std::string_view koniec_linii_pliku;
    // What ends a folder's name in a path: Windows also takes "\" and ":" ("C:Liga.txt" is "Liga.txt"
    // in drive C's current folder).
    std::string_view separatory_sciezki;
};

}  // namespace ligomat
