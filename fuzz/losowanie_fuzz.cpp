// The whole draw under arbitrary input: team count, symmetric flag and the four texts the user types.
//
// Input: byte 0 gives the number of names (modulo 41, so lists past the 32-entry limit come too),
// bit 0 of byte 1 the symmetric flag; the rest is split at its first three "\n" into the number of
// rounds, the alternating list, the home-start list and the derby pairs (the last keeps any further
// "\n"). The generator is seeded from a hash of the whole input, so every finding replays.
//
// The draw must never crash. An accepted draw must give a well-formed season that keeps the promises
// checked below; a refused one must give the failure report. A broken promise traps.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generator.hpp"
#include "liczby.hpp"
#include "lista_druzyn.hpp"
#include "losowanie_sezonu.hpp"
#include "teksty.hpp"
#include "wymagania.hpp"

namespace ligomat {
namespace {

constexpr std::string_view liga = "Liga";

void Wymagaj(bool warunek) {
    if (!warunek) {
        __builtin_trap();
    }
}

std::uint32_t Skrot(const std::uint8_t* dane, std::size_t rozmiar) {
    std::uint32_t skrot = 2166136261U;  // FNV-1a
    for (std::size_t i = 0; i < rozmiar; ++i) {
        skrot = (skrot ^ dane[i]) * 16777619U;
    }
    return skrot;
}

// As the team file would give them: an odd count completed by the placeholder as the last entry.
ListaDruzyn Druzyny(int liczba_nazw) {
    std::vector<std::string> nazwy;
    for (int i = 1; i <= liczba_nazw; ++i) {
        nazwy.push_back("Drużyna " + std::to_string(i));
    }
    return ListaZNazw(std::move(nazwy));
}

// As the window does: text that is not a number means the default 2 rounds.
int LiczbaRund(std::string_view tekst) {
    const LiczbaCalkowita liczba = CzytajLiczbe(tekst);
    return liczba.rodzaj == LiczbaCalkowita::Rodzaj::nie_liczba ? 2 : liczba.wartosc;
}

// 'H', 'A', or 'P' when the team meets the placeholder.
char Miejsce(const ListaDruzyn& druzyny, WidokKolejki kolejka, int druzyna) {
    for (const Para& para : kolejka) {
        if (para.gospodarz == druzyna || para.gosc == druzyna) {
            if (druzyny.CzyPauza(para.gospodarz) || druzyny.CzyPauza(para.gosc)) {
                return 'P';
            }
            return para.gospodarz == druzyna ? 'H' : 'A';
        }
    }
    return '?';
}

void SprawdzOdmowe(const WynikLosowania& wynik) {
    Wymagaj(wynik.kod >= 1 && wynik.kod != kod::blad_losowania);
    Wymagaj(wynik.odmowa.size() >= 4);
    Wymagaj(wynik.odmowa[0].empty());
    Wymagaj(wynik.odmowa[1] == std::string(liga) + ".txt");
    Wymagaj(wynik.odmowa[2] == teksty::nk_002);
    Wymagaj(wynik.sezon.rzeczywista_kolejka.empty());
}

void SprawdzSezon(const ListaDruzyn& druzyny, int liczba_rund, int symetrycznie, const Wymagania& wpisane,
                  const WynikLosowania& wynik) {
    const int n = druzyny.n();
    const int k = druzyny.k();
    const int w_rundzie = n - 1;
    const Terminarz& mecze = wynik.sezon.rzeczywista_kolejka;
    Wymagaj(wynik.odmowa.empty());
    Wymagaj(static_cast<long long>(mecze.size()) == static_cast<long long>(liczba_rund) * w_rundzie);
    Wymagaj(wynik.sezon.kolejka.size() == mecze.size());

    // Every entry once per matchday, and each round one assignment of teams to positions.
    for (std::size_t r = 0; r * w_rundzie < mecze.size(); ++r) {
        std::vector<int> kto_na_pozycji(n, -1);
        for (int t = 0; t < w_rundzie; ++t) {
            const std::size_t d = r * w_rundzie + t;
            Wymagaj(static_cast<int>(mecze[d].size()) == k && static_cast<int>(wynik.sezon.kolejka[d].size()) == k);
            std::vector<int> ile(n, 0);
            for (int i = 0; i < k; ++i) {
                const Para& para = mecze[d][i];
                const Para& pozycje = wynik.sezon.kolejka[d][i];
                Wymagaj(para.gospodarz >= 0 && para.gospodarz < n && para.gosc >= 0 && para.gosc < n);
                Wymagaj(pozycje.gospodarz >= 0 && pozycje.gospodarz < n && pozycje.gosc >= 0 && pozycje.gosc < n);
                ++ile[para.gospodarz];
                ++ile[para.gosc];
                for (const auto& [pozycja, druzyna] :
                     {std::pair{pozycje.gospodarz, para.gospodarz}, std::pair{pozycje.gosc, para.gosc}}) {
                    Wymagaj(kto_na_pozycji[pozycja] == -1 || kto_na_pozycji[pozycja] == druzyna);
                    kto_na_pozycji[pozycja] = druzyna;
                }
            }
            for (const int raz : ile) {
                Wymagaj(raz == 1);
            }
            // An even-numbered round mirrors the round before it.
            if (r % 2 == 1) {
                for (int i = 0; i < k; ++i) {
                    const Para& wczesniej = mecze[d - w_rundzie][i];
                    Wymagaj(mecze[d][i] == (Para{wczesniej.gosc, wczesniej.gospodarz}));
                }
            }
        }
    }

    Wymagania kopia = wpisane;
    PrzygotujWymagania(kopia, druzyny.liczba_prawdziwych());
    if (!mecze.empty()) {
        for (const int i : kopia.start_dom) {
            Wymagaj(Miejsce(druzyny, mecze.front(), i) == 'H');
        }
    }
    for (std::size_t d = 0; d < mecze.size(); ++d) {
        for (const int i : kopia.maja_pare_derbowa) {
            const int partner = kopia.wymagana_para_derbowa[i];
            Wymagaj(!(Miejsce(druzyny, mecze[d], i) == 'H' && Miejsce(druzyny, mecze[d], partner) == 'H'));
        }
        for (const int i : kopia.naprzemienni) {
            // Strictly alternating within a round; with an even count over the whole season.
            const bool ta_sama_runda = d % w_rundzie != 0;
            if (d > 0 && (ta_sama_runda || druzyny.nieparzysta_liczba_druzyn == 0)) {
                const char teraz = Miejsce(druzyny, mecze[d], i);
                const char przedtem = Miejsce(druzyny, mecze[d - 1], i);
                Wymagaj(teraz == 'P' || przedtem == 'P' || teraz != przedtem);
            }
        }
    }
    // Nobody rests twice in a row, except with 3 teams whose rounds are drawn anew.
    const bool moze_pauzowac_dwa_razy = n == 2 || (n == 4 && symetrycznie == 0);
    if (druzyny.nieparzysta_liczba_druzyn == 1 && !moze_pauzowac_dwa_razy) {
        for (std::size_t d = 1; d < mecze.size(); ++d) {
            for (int i = 0; i < n - 1; ++i) {
                Wymagaj(!(Miejsce(druzyny, mecze[d], i) == 'P' && Miejsce(druzyny, mecze[d - 1], i) == 'P'));
            }
        }
    }
}

}  // namespace
}  // namespace ligomat

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    using namespace ligomat;
    if (rozmiar < 2) {
        return 0;
    }
    const ListaDruzyn druzyny = Druzyny(dane[0] % 41);
    const int symetrycznie = dane[1] & 1;
    std::string_view reszta(reinterpret_cast<const char*>(dane + 2), rozmiar - 2);
    std::string_view wpisy[4];
    for (int i = 0; i < 3; ++i) {
        const std::size_t koniec = reszta.find('\n');
        wpisy[i] = reszta.substr(0, koniec);
        reszta = koniec == std::string_view::npos ? std::string_view() : reszta.substr(koniec + 1);
    }
    wpisy[3] = reszta;

    const int liczba_rund = LiczbaRund(wpisy[0]);
    Wymagania wpisane;
    wpisane.naprzemienni = CzytajListeNumerow(wpisy[1]);
    wpisane.start_dom = CzytajListeNumerow(wpisy[2]);
    wpisane.wymagana_para_derbowa = CzytajParyDerbowe(wpisy[3]);
    for (const int partner : wpisane.wymagana_para_derbowa) {
        Wymagaj(partner >= -1 && partner < n_max);
    }
    const Wymagania przed = wpisane;

    GeneratorStaly generator(Skrot(dane, rozmiar));
    const WynikLosowania wynik = LosujSezon(druzyny, liga, liczba_rund, symetrycznie, wpisane, generator);

    // The set as entered is never changed by a draw.
    Wymagaj(wpisane.naprzemienni == przed.naprzemienni && wpisane.start_dom == przed.start_dom &&
            wpisane.wymagana_para_derbowa == przed.wymagana_para_derbowa);
    if (wynik.kod == kod::mozliwe) {
        SprawdzSezon(druzyny, liczba_rund, symetrycznie, wpisane, wynik);
    } else {
        SprawdzOdmowe(wynik);
    }
    return 0;
}
