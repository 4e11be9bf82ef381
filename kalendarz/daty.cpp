/*
 * Turns typed dates and kick-off hours into std::chrono days and Godzina values, writes them back
 * as text, and converts a UTC instant to Polish time. A typed text is first trimmed and held to
 * ASCII, then cut at its separators, and the pieces go through a strict digit reader before the
 * calendar or clock ranges are checked. A failure at one stage travels on as an empty optional, so
 * callers get a value or none and no reason why. The functions keep no state and need no order of
 * calls.
 */
#include "kalendarz/daty.hpp"

#include <array>

#include "teksty/teksty.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

// The text without the white space at its ends; none when it is not UTF-8 or what is left is not
// ASCII, since dates and hours are ASCII digits and separators only.
std::optional<std::string> Obciete(std::string_view tekst) {
    if (!CzyPoprawneUtf8(tekst)) {
        return std::nullopt;
    }
    const std::u32string znaki = NaZnaki(tekst);
    std::string wynik;
    // Only blanks at the ends go; one inside, as in "9. 08.2025", stays and makes Cyfry refuse the
    // part.
    for (const char32_t znak : BezBialychNaKoncach(znaki)) {
        if (znak >= 0x80) {
            return std::nullopt;
        }
        wynik += static_cast<char>(znak);
    }
    return wynik;
}

// A number of od..do_ ASCII digits, nothing else.
std::optional<int> Cyfry(std::string_view tekst, std::size_t od, std::size_t do_) {
    // The length limit also keeps the sum below from overflowing: callers ask for at most four
    // digits, so 9999 is the largest value.
    if (tekst.size() < od || tekst.size() > do_) {
        return std::nullopt;
    }
    int wartosc = 0;
    for (const char znak : tekst) {
        if (znak < '0' || znak > '9') {
            return std::nullopt;
        }
        wartosc = wartosc * 10 + (znak - '0');
    }
    return wartosc;
}

// The three parts of "a.b.c" (or with another separator); none unless there are exactly three.
std::optional<std::array<std::string_view, 3>> TrzyCzesci(std::string_view tekst, char separator) {
    const std::size_t pierwszy = tekst.find(separator);
    if (pierwszy == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t drugi = tekst.find(separator, pierwszy + 1);
    // A third separator means a fourth part, so "1.2.2025.3" is refused. Empty parts pass here and
    // fall to Cyfry, whose callers ask for at least one digit.
    if (drugi == std::string_view::npos || tekst.find(separator, drugi + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    return std::array<std::string_view, 3>{tekst.substr(0, pierwszy), tekst.substr(pierwszy + 1, drugi - pierwszy - 1),
                                           tekst.substr(drugi + 1)};
}

std::optional<std::chrono::sys_days> Dzien(std::optional<int> rok, std::optional<int> miesiac,
                                           std::optional<int> dzien) {
    if (!rok || !miesiac || !dzien || *rok < najwczesniejszy_rok || *rok > najpozniejszy_rok) {
        return std::nullopt;
    }
    const std::chrono::year_month_day data{std::chrono::year{*rok}, std::chrono::month{static_cast<unsigned>(*miesiac)},
                                           std::chrono::day{static_cast<unsigned>(*dzien)}};
    // Needed before the conversion: sys_days would not refuse 31.02.2026 but count 30 days on from
    // 1 February and give 3.03.2026.
    if (!data.ok()) {
        return std::nullopt;
    }
    return std::chrono::sys_days{data};
}

std::string ZZerem(unsigned liczba) {
    return (liczba < 10 ? "0" : "") + std::to_string(liczba);
}

}  // namespace

std::optional<std::chrono::sys_days> CzytajDate(std::string_view tekst) {
    const std::optional<std::string> obciety = Obciete(tekst);
    if (!obciety) {
        return std::nullopt;
    }
    if (const auto polska = TrzyCzesci(*obciety, '.')) {
        const auto& [d, m, r] = *polska;
        // Two dots settle the form: when a part fails here, the ISO form is not tried.
        return Dzien(Cyfry(r, 4, 4), Cyfry(m, 1, 2), Cyfry(d, 1, 2));
    }
    if (const auto iso = TrzyCzesci(*obciety, '-')) {
        const auto& [r, m, d] = *iso;
        return Dzien(Cyfry(r, 4, 4), Cyfry(m, 2, 2), Cyfry(d, 2, 2));
    }
    return std::nullopt;
}

std::string DataPolska(std::chrono::sys_days dzien) {
    const std::chrono::year_month_day data{dzien};
    return std::to_string(static_cast<unsigned>(data.day())) + "." + ZZerem(static_cast<unsigned>(data.month())) + "." +
           std::to_string(static_cast<int>(data.year()));
}

std::string DataIso(std::chrono::sys_days dzien) {
    const std::chrono::year_month_day data{dzien};
    return std::to_string(static_cast<int>(data.year())) + "-" + ZZerem(static_cast<unsigned>(data.month())) + "-" +
           ZZerem(static_cast<unsigned>(data.day()));
}

std::string_view SkrotDniaTygodnia(std::chrono::weekday dzien) {
    constexpr std::array<std::string_view, 7> skroty = {teksty::nh_011, teksty::nh_012, teksty::nh_013, teksty::nh_014,
                                                        teksty::nh_015, teksty::nh_016, teksty::nh_017};
    // iso_encoding: Monday 1 .. Sunday 7.
    return skroty[(dzien.iso_encoding() - 1) % 7];
}

std::optional<Godzina> CzytajGodzine(std::string_view tekst) {
    const std::optional<std::string> obciety = Obciete(tekst);
    if (!obciety) {
        return std::nullopt;
    }
    const std::size_t separator = obciety->find_first_of(":.");
    if (separator == std::string::npos) {
        return std::nullopt;
    }
    const std::string_view caly = *obciety;
    const std::optional<int> godziny = Cyfry(caly.substr(0, separator), 1, 2);
    // Everything after the first separator must be two digits, so "15:00:00" and "9:5" give none.
    const std::optional<int> minuty = Cyfry(caly.substr(separator + 1), 2, 2);
    if (!godziny || !minuty || *godziny > 23 || *minuty > 59) {
        return std::nullopt;
    }
    return Godzina{*godziny, *minuty};
}

std::string TekstGodziny(Godzina godzina) {
    return ZZerem(static_cast<unsigned>(godzina.godziny)) + ":" + ZZerem(static_cast<unsigned>(godzina.minuty));
}

std::chrono::local_seconds CzasPolski(std::chrono::sys_seconds chwila) {
    using namespace std::chrono;
    // The UTC year is enough, since both changes of the clock lie far from New Year.
    const year rok = year_month_day(floor<days>(chwila)).year();
    const auto ostatnia_niedziela = [rok](month miesiac) {
        return sys_days(year_month_weekday_last(rok, miesiac, weekday_last(Sunday))) + hours(1);
    };
    // The start counts as summer time and the end does not: on 30.03.2025, 0:59:59 UTC gives
    // 1:59:59 and 1:00:00 UTC gives 3:00:00.
    const bool letni = chwila >= ostatnia_niedziela(March) && chwila < ostatnia_niedziela(October);
    return local_seconds(chwila.time_since_epoch() + hours(letni ? 2 : 1));
}

}  // namespace ligomat
