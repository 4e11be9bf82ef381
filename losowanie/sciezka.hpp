// Paths typed into the window are UTF-8 text; the file system wants its own path type.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ligomat {

std::filesystem::path SciezkaZTekstu(std::string_view utf8);
std::string TekstSciezki(const std::filesystem::path& sciezka);

// `sciezka` less its closing separator: "/home/ola/Terminarze/" names the folder as
// "/home/ola/Terminarze". A root stays as it is.
std::filesystem::path BezSeparatoraNaKoncu(const std::filesystem::path& sciezka);

}  // namespace ligomat
