// How the desktop's system writes text files and paths, for its front end to hand the controller
// (Otoczenie::konwencje): one definition per system, in posix/ and windows/.
#pragma once

#include "znaki/konwencje_systemu.hpp"

namespace ligomat {

// "\n" and "/" on POSIX; "\r\n" and "/\:" on Windows.
KonwencjeSystemu KonwencjePlatformy();

}  // namespace ligomat
