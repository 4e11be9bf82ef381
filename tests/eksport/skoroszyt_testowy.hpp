// The workbook the tests write and read back: dates, whole and fractional numbers, Polish names, a
// second sheet, and what an ampersand does in a page header.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

#include "eksport/zapis_skoroszytu.hpp"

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

// A fingerprint of bytes (64-bit FNV-1a), for comparing a workbook written by one build with what
// another wrote: each preset is a build of its own, so what they share is this recorded value.
inline std::uint64_t Odcisk(std::string_view bajty) {
    std::uint64_t odcisk = 0xcbf29ce484222325u;
    for (const char bajt : bajty) {
        odcisk = (odcisk ^ static_cast<unsigned char>(bajt)) * 0x100000001b3u;
    }
    return odcisk;
}

// SkoroszytTestowy at kCzasSkoroszytu as the desktop's build writes it; every toolchain (the desktop,
// Windows, WebAssembly through a real folder and through the page's memory file system) must write
// these very bytes. A change to the writer or its library changes them: take the new values from
// the failing case's message, once the desktop's workbook has been read back (skoroszyt_openpyxl).
inline constexpr std::size_t kRozmiarSkoroszytu = 7052;
inline constexpr std::uint64_t kOdciskSkoroszytu = 6768661394968573039u;

}  // namespace ligomat::testy
