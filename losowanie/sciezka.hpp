// Paths typed into the window are UTF-8 text; the file system wants its own path type.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ligomat {

std::filesystem::path SciezkaZTekstu(std::string_view utf8);
std::string TekstSciezki(const std::filesystem::path& sciezka);

// A path as a file in `folder` names another file or folder: an absolute path (a network one
// among them, "\\serwer\ligi\A.txt") as it is, a relative one from `folder`. None for a path that
// hangs on where the program happens to stand rather than on either: a drive without its root
// ("D:Liga.txt") or a root without its drive ("\Liga.txt"), which Windows takes from its current
// drive and that drive's current folder. A POSIX path is always one or the other.
std::optional<std::filesystem::path> SciezkaZFolderu(const std::filesystem::path& folder, std::string_view utf8);

// `sciezka` less its closing separator: "/home/ola/Terminarze/" names the folder as
// "/home/ola/Terminarze". A root stays as it is.
std::filesystem::path BezSeparatoraNaKoncu(const std::filesystem::path& sciezka);

}  // namespace ligomat
