// Result sets for the file code's tests, on every system: files under the names a league gives
// them, each carrying a mark so that a mixed set shows at once, and the folder a whole set leaves.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "losowanie/sciezka.hpp"
#include "raporty/zapis_wynikow.hpp"

namespace ligomat::testy {

// One file for each of `nazwy` in `folder`: the mark, the name, then `dlugosc` bytes more for each
// file before it, so that no two files have the same length.
inline std::vector<PlikZestawu> ZestawZnaczony(const std::filesystem::path& folder, std::span<const char* const> nazwy,
                                               const std::string& znacznik, std::size_t dlugosc) {
    std::vector<PlikZestawu> pliki;
    std::size_t i = 0;
    for (const char* nazwa : nazwy) {
        pliki.push_back(
            {folder / SciezkaZTekstu(nazwa), znacznik + " " + nazwa + "\n" + std::string(dlugosc * ++i, 'x')});
    }
    return pliki;
}

// The folder as a whole set leaves it: every file of `pliki`, nothing else.
inline std::map<std::string, std::string> MigawkaZestawu(const std::vector<PlikZestawu>& pliki) {
    std::map<std::string, std::string> migawka;
    for (const PlikZestawu& plik : pliki) {
        migawka[TekstSciezki(plik.sciezka.filename())] = plik.bajty;
    }
    return migawka;
}

}  // namespace ligomat::testy
