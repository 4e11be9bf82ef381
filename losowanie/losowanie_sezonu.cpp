/*
 * Turns a team list and the requirements as entered into either a finished season or a refusal
 * with its code and report lines. LosujSezon returns at the first check that fails, so each later
 * step can rely on the earlier ones. The generator is handed only to UlozTerminarz, so a refusal
 * before that step leaves its state untouched.
 */
#include "losowanie/losowanie_sezonu.hpp"

#include "teksty/teksty.hpp"
#include "znaki/granice.hpp"

namespace ligomat {

std::vector<std::string> RaportNiemoznosci(std::string_view liga, const std::vector<std::string>& komunikaty) {
    std::vector<std::string> linie = {"", std::string(liga) + ".txt", std::string(teksty::nk_002)};
    linie.insert(linie.end(), komunikaty.begin(), komunikaty.end());
    return linie;
}

std::optional<OdmowaListy> SprawdzLiczbeDruzyn(const ListaDruzyn& druzyny) {
    if (druzyny.n() == 0) {
        return OdmowaListy{kod::brak_druzyn, std::string(teksty::nk_013)};
    }
    if (druzyny.n() > n_max) {
        return OdmowaListy{kod::za_duzo_druzyn,
                           teksty::Wypelnij(teksty::nk_014, {std::to_string(druzyny.liczba_prawdziwych())})};
    }
    return std::nullopt;
}

int NajwiecejRund(const ListaDruzyn& druzyny) {
    // Every report holds a line (or a cell) per entry and matchday: bounded before the draw starts, which
    // also bounds the season itself (at most 5,000 matchdays, with two teams).
    const long long wierszy_w_rundzie = static_cast<long long>(druzyny.n()) * (druzyny.n() - 1);
    // Four entries cost 4 * 3 = 12 lines a round, and the quotient is rounded down, so a round
    // that fits only in part is not counted. With 0 or 1 entry the product is 0, and the test
    // keeps the division from running.
    return wierszy_w_rundzie > 0 ? static_cast<int>(granice::maks_nazw_razy_kolejek / wierszy_w_rundzie) : 0;
}

WynikLosowania LosujSezon(const ListaDruzyn& druzyny, std::string_view liga, int liczba_rund,
                          bool wszystkie_rundy_symetrycznie, const Wymagania& jak_wpisane, Generator& generator,
                          const OpisKalendarza* kalendarz) {
    WynikLosowania wynik;
    const auto odmow = [&](int kod, std::vector<std::string> komunikaty) {
        wynik.kod = kod;
        wynik.odmowa = RaportNiemoznosci(liga, komunikaty);
        return wynik;
    };
    if (const auto liczba = SprawdzLiczbeDruzyn(druzyny)) {
        return odmow(liczba->kod, {liczba->komunikat});
    }
    const int n = druzyny.n();
    if (liczba_rund < 0) {
        return odmow(kod::ujemna_liczba_rund, {std::string(teksty::nk_015)});
    }
    if (liczba_rund > NajwiecejRund(druzyny)) {
        return odmow(kod::za_duzo_rund,
                     {teksty::Wypelnij(teksty::nk_068, {std::to_string(granice::maks_nazw_razy_kolejek),
                                                        std::to_string(NajwiecejRund(druzyny))})});
    }

    // The copy takes the changes that preparation and the draw make, so the caller can draw again
    // from the same entries.
    Wymagania kopia = jak_wpisane;
    PrzygotujWymagania(kopia, druzyny.liczba_prawdziwych());
    const int kod = CzyNieMozliwe(kopia, druzyny.k(), druzyny.nieparzysta_liczba_druzyn, wszystkie_rundy_symetrycznie);
    if (kod != kod::mozliwe) {
        return odmow(kod, KomunikatyNiemoznosci(kod, kopia));
    }
    if (kalendarz != nullptr) {
        // A round has n - 1 matchdays, so 3 rounds of 10 entries need 27 terms. The round limit
        // checked above keeps this product small.
        WynikKalendarza daty = UlozKalendarz(*kalendarz, liczba_rund * (n - 1));
        if (!daty.kalendarz) {
            return odmow(kod::bez_terminow, std::move(daty.odmowa));
        }
        wynik.kalendarz = std::move(daty.kalendarz);
    }
    auto sezon = UlozTerminarz(druzyny, liczba_rund, wszystkie_rundy_symetrycznie, kopia, generator);
    if (!sezon) {
        // wynik.kalendarz may already be filled here, so kod alone tells whether there is a
        // schedule.
        return odmow(kod::blad_losowania, {std::string(teksty::nk_020)});
    }
    wynik.sezon = std::move(*sezon);
    return wynik;
}

}  // namespace ligomat
