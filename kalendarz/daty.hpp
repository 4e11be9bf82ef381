// Dates as the organiser types them and as the reports write them. Days are std::chrono calendar
// types; nothing here reads the C library's time or locale, so every front end gives the same text.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ligomat {

// The years a typed date may name. Holidays and weekdays are right for any Gregorian year; the bound
// keeps a typo such as "9.08.20255" from sending the search for free days through millennia.
inline constexpr int najwczesniejszy_rok = 1900;
inline constexpr int najpozniejszy_rok = 2200;

// "9.08.2025", "09.8.2025" (day and month with or without a leading zero, the year in four digits)
// or ISO "2025-08-09"; blanks around it are ignored. A day the calendar has not ("31.02.2026"), a
// year outside najwczesniejszy_rok..najpozniejszy_rok, or anything else gives none.
std::optional<std::chrono::sys_days> CzytajDate(std::string_view tekst);

// "9.08.2025": the day without, the month with a leading zero, the year in full.
std::string DataPolska(std::chrono::sys_days dzien);

// "2025-08-09".
std::string DataIso(std::chrono::sys_days dzien);

// "pon.", "wt.", "śr.", "czw.", "pt.", "sob.", "niedz.".
std::string_view SkrotDniaTygodnia(std::chrono::weekday dzien);

// A kick-off hour.
struct Godzina {
    int godziny = 0;  // 0..23
    int minuty = 0;   // 0..59
    friend bool operator==(const Godzina&, const Godzina&) = default;
};

// "15:00", "9:30" or "15.00"; blanks around it are ignored. Anything else gives none.
std::optional<Godzina> CzytajGodzine(std::string_view tekst);

// "15:00", "09:30".
std::string TekstGodziny(Godzina godzina);

// The time in Poland at `chwila`: UTC+1, and UTC+2 from the last Sunday of March 1:00 UTC to the last
// Sunday of October 1:00 UTC, the rule of the European Union that Poland keeps.
std::chrono::local_seconds CzasPolski(std::chrono::sys_seconds chwila);

}  // namespace ligomat
