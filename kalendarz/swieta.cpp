/*
 * Answers whether a date is a Polish public holiday and lists a whole year's holidays, both from
 * the same two tables. One table holds fixed month and day pairs, the other offsets in days from
 * Easter Sunday, which is computed afresh on each call. Both paths filter the fixed rows through
 * the same year check, so they agree on 24 December.
 */
#include "kalendarz/swieta.hpp"

#include <algorithm>

#include "teksty/teksty.hpp"

namespace ligomat {
namespace {

using namespace std::chrono;

// The first year in which 24 December is a public holiday.
constexpr int pierwszy_rok_wigilii = 2025;

struct StaleSwieto {
    unsigned miesiac;
    unsigned dzien;
    std::string_view nazwa;
};

constexpr StaleSwieto stale_swieta[] = {
    {1, 1, teksty::nh_018},   {1, 6, teksty::nh_019},   {5, 1, teksty::nh_022},   {5, 3, teksty::nh_023},
    {8, 15, teksty::nh_026},  {11, 1, teksty::nh_027},  {11, 11, teksty::nh_028}, {12, 24, teksty::nh_029},
    {12, 25, teksty::nh_030}, {12, 26, teksty::nh_031},
};

// Days after Easter Sunday of the holidays that move with it.
struct RuchomeSwieto {
    int dni_po_wielkanocy;
    std::string_view nazwa;
};

constexpr RuchomeSwieto ruchome_swieta[] = {
    {0, teksty::nh_020},
    {1, teksty::nh_021},
    {49, teksty::nh_024},
    {60, teksty::nh_025},
};

bool CzyObchodzone(const StaleSwieto& swieto, int rok) {
    // Only the 24 December row depends on the year: it fails for 2024 and passes for 2025, while
    // other rows pass at once.
    return !(swieto.miesiac == 12 && swieto.dzien == 24) || rok >= pierwszy_rok_wigilii;
}

}  // namespace

sys_days Wielkanoc(year rok) {
    const int y = static_cast<int>(rok);
    const int a = y % 19;
    const int b = y / 100;
    const int c = y % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    // The 32 keeps the sum from going negative (h is at most 29, k at most 3), so the remainder
    // stays in 0..6.
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    // n packs the month and the day less one in base 31: 2025 gives h = 23, l = 6, m = 0, n = 143,
    // hence month 4, day 20.
    return sys_days{rok / month{static_cast<unsigned>(n / 31)} / day{static_cast<unsigned>(n % 31 + 1)}};
}

std::optional<std::string_view> Swieto(sys_days dzien) {
    const year_month_day data{dzien};
    const int rok = static_cast<int>(data.year());
    for (const StaleSwieto& swieto : stale_swieta) {
        if (static_cast<unsigned>(data.month()) == swieto.miesiac &&
            static_cast<unsigned>(data.day()) == swieto.dzien && CzyObchodzone(swieto, rok)) {
            return swieto.nazwa;
        }
    }
    const sys_days wielkanoc = Wielkanoc(data.year());
    for (const RuchomeSwieto& swieto : ruchome_swieta) {
        // Adding to a day count carries over month ends: 20 April 2025 plus 60 days is 19 June.
        if (dzien == wielkanoc + days{swieto.dni_po_wielkanocy}) {
            return swieto.nazwa;
        }
    }
    return std::nullopt;
}

std::vector<DzienSwiateczny> SwietaRoku(year rok) {
    std::vector<DzienSwiateczny> wynik;
    for (const StaleSwieto& swieto : stale_swieta) {
        if (CzyObchodzone(swieto, static_cast<int>(rok))) {
            wynik.push_back({sys_days{rok / month{swieto.miesiac} / day{swieto.dzien}}, swieto.nazwa});
        }
    }
    const sys_days wielkanoc = Wielkanoc(rok);
    for (const RuchomeSwieto& swieto : ruchome_swieta) {
        wynik.push_back({wielkanoc + days{swieto.dni_po_wielkanocy}, swieto.nazwa});
    }
    // The moving holidays fall between the fixed ones of May and August.
    std::sort(wynik.begin(), wynik.end(),
              [](const DzienSwiateczny& a, const DzienSwiateczny& b) { return a.dzien < b.dzien; });
    return wynik;
}

}  // namespace ligomat
