// How the desktop's system writes text files and paths, for its front end to hand the controller:
// the conventions of Otoczenie::konwencje, and the output folder in the system's own form. What
// differs between systems is in posix/ and windows/.
#pragma once

#include <filesystem>

#include "znaki/konwencje_systemu.hpp"

namespace ligomat {

// "\n" and "/" on POSIX; "\r\n" and "/\:" on Windows.
KonwencjeSystemu KonwencjePlatformy();

// The output folder as a file manager shows it: a full path, from the working directory of this
// moment, without "." pieces or a closing separator, in the system's separators (a Windows network
// path, \\serwer\liga\..., keeps its two). The folder as given when the working directory cannot
// be known.
std::filesystem::path PelnaSciezkaFolderu(const std::filesystem::path& folder);

// The output folder as a program hands it to the controller: PelnaSciezkaFolderu with the closing
// separator. Every line that names the folder or a file in it (a file that could not be written, a
// character it cannot hold, a folder that cannot be made or is busy) then names it whole and in the
// system's separators, as the line of where the files went does; and the files go on to the same
// folder whatever the working directory later becomes.
std::filesystem::path PelnyFolderWynikow(const std::filesystem::path& folder);

}  // namespace ligomat
