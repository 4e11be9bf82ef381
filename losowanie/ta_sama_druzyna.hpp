// One team named on several lines of the team file: a reader takes "Orzeł Biały", " orzeł biały"
// and "ORZEŁ BIAŁY" for the same team, and a schedule holding two of them would pair it with itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "losowanie/lista_druzyn.hpp"

namespace ligomat {

// The letter in lower case, for the scripts of the offered encodings (Latin with Polish and the other
// European letters, Greek, Cyrillic); any other character stays as it is. Letters with and without
// diacritics stay apart: "Wisla" and "Wisła" are two names.
char32_t MalaLitera(char32_t znak);

// What makes two names one team: the name without blanks at its ends, every letter in lower case.
std::string KluczDruzyny(std::string_view nazwa);

// The indices whose keys are equal: groups of two or more, each ascending, groups by their first
// index. Teams named alike and columns headed alike are both found so.
std::vector<std::vector<int>> PowtorzoneKlucze(const std::vector<std::string>& klucze);

// The teams named more than once: groups of team indices (each ascending, groups by their first
// index), only groups of two or more.
std::vector<std::vector<int>> PowtorzoneDruzyny(const ListaDruzyn& druzyny);

// "„Orzeł Biały” w wierszach 3 i 9; „Start” w wierszach 2, 5 i 7": the groups by the file lines of
// their names, each under its first name as written (quoted by Przytocz); nothing when every team is
// named once.
std::optional<std::string> OpisPowtorzen(const ListaDruzyn& druzyny);

}  // namespace ligomat
