#include "gospodarze/wartosci_komorek.hpp"

#include <cmath>

namespace ligomat {

using namespace std::chrono;

std::optional<Godzina> GodzinaZKomorki(const KomorkaPliku& komorka) {
    if (komorka.rodzaj != KomorkaPliku::Rodzaj::liczba) {
        return CzytajGodzine(komorka.tekst);
    }
    // A time of day is below one day; a date with a time is not an hour of every match. The number
    // as the file writes it ("0.39583333333333331") is a whole minute within rounding.
    const std::optional<double> dni = LiczbaDziesietna(komorka.tekst);
    if (!dni || *dni < 0 || *dni >= 1) {
        return std::nullopt;
    }
    const double minuty = *dni * 24 * 60;
    const double pelne = std::round(minuty);
    if (std::abs(minuty - pelne) > 1e-6 || pelne >= 24 * 60) {
        return std::nullopt;
    }
    const int w_minutach = static_cast<int>(pelne);
    return Godzina{w_minutach / 60, w_minutach % 60};
}

std::optional<sys_days> DataZKomorki(const KomorkaPliku& komorka, bool daty_od_1904) {
    if (komorka.rodzaj != KomorkaPliku::Rodzaj::liczba) {
        return CzytajDate(komorka.tekst);
    }
    const std::optional<double> dni = LiczbaDziesietna(komorka.tekst);
    // Past a million days lies no year the calendar takes, and the count stays an int.
    if (!dni || *dni != std::floor(*dni) || *dni < 0 || *dni > 1e6) {
        return std::nullopt;
    }
    const int numer = static_cast<int>(*dni);
    sys_days dzien;
    if (daty_od_1904) {
        dzien = sys_days{year{1904} / January / 1} + days{numer};
    } else if (numer >= 61) {
        // Lotus 1-2-3, and Excel after it, took 1900 for a leap year: from March on, each day is
        // counted one more.
        dzien = sys_days{year{1899} / December / 30} + days{numer};
    } else if (numer >= 1 && numer != 60) {
        dzien = sys_days{year{1899} / December / 31} + days{numer};
    } else {
        return std::nullopt;
    }
    const int rok = static_cast<int>(year_month_day{dzien}.year());
    if (rok < najwczesniejszy_rok || rok > najpozniejszy_rok) {
        return std::nullopt;
    }
    return dzien;
}

}  // namespace ligomat
