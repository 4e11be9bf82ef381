// The workbook the tests write and read back: dates, whole and fractional numbers, Polish names, a
// second sheet, and what an ampersand does in a page header.
#pragma once

#include <chrono>
#include <vector>

#include "reports/zapis_skoroszytu.hpp"

namespace ligomat::testy {

// 2027-01-02 12:00:00 UTC, the document time of every test workbook.
inline constexpr std::chrono::sys_seconds kCzasSkoroszytu{std::chrono::seconds{1798891200}};

inline std::vector<ArkuszSkoroszytu> SkoroszytTestowy() {
    using namespace std::chrono;
    return {
        {"Terminarz",
         "Liga Okręgowa & Puchar",
         {"Kolejka", "Data", "Gospodarz", "Gość", "Wynik"},
         {
             {1.0, sys_days{2027y / March / 6}, std::string("Włókniarz Łódź"), std::string("Śląsk Wrocław"), 1.5},
             {2.0, sys_days{2027y / March / 13}, std::string("Żuraw Zielona Góra"), std::string("Włókniarz Łódź"),
              -0.25},
             {3.0, sys_days{2027y / December / 31}, std::string("Gwiazda Ęłk"), std::string("Żuraw Zielona Góra"),
              1234567.125},
         }},
        {"Drużyny", "Drużyny ligi", {"Drużyna", "Miasto"}, {{std::string("Włókniarz"), std::string("Łódź")}}},
    };
}

}  // namespace ligomat::testy
