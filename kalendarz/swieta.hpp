// Polish public holidays, computed for any Gregorian year: the fixed ones and those that move with
// Easter.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

namespace ligomat {

// Easter Sunday of the Gregorian calendar (the anonymous Gregorian computus).
std::chrono::sys_days Wielkanoc(std::chrono::year rok);

// The holiday's Polish name when `dzien` is a public holiday in Poland, else none: New Year,
// Epiphany, Easter Sunday and Monday, 1 and 3 May, Pentecost Sunday, Corpus Christi, 15 August,
// 1 and 11 November, 25 and 26 December, and 24 December from 2025 on.
std::optional<std::string_view> Swieto(std::chrono::sys_days dzien);

struct DzienSwiateczny {
    std::chrono::sys_days dzien;
    std::string_view nazwa;
};

// Every public holiday of `rok`, in date order: what Swieto answers day by day, for a caller that
// asks about many days of one year.
std::vector<DzienSwiateczny> SwietaRoku(std::chrono::year rok);

}  // namespace ligomat
