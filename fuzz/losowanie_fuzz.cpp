// The whole draw under arbitrary input: team count, symmetric flag and the four texts the user types.
//
// Input: byte 0 gives the number of names (modulo 41, so lists past the 32-entry limit come too),
// bit 0 of byte 1 the symmetric flag; the rest is split at its first three "\n" into the number of
// rounds, the alternating list, the home-start list and the derby pairs (the last keeps any further
// "\n"). The generator is seeded from a hash of the whole input, so every finding replays.
//
// The draw must never crash. An accepted draw must give a season that keeps every promise the
// property suite checks (the same checker); a refused one must give the failure report. A broken
// promise traps.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/pomoc_fuzz.hpp"
#include "losowanie/generator.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/losowanie_sezonu.hpp"
#include "losowanie/tekst_wymagan.hpp"
#include "losowanie/wymagania.hpp"
#include "tests/obietnice/obietnice.hpp"
#include "znaki/kodowanie.hpp"
#include "znaki/liczby.hpp"

namespace ligomat {
namespace {

constexpr std::string_view liga = "Liga";

using fuzz::Skrot;
using fuzz::Wymagaj;

// As the team file would give them, with names as hostile as a file can hold: any bytes of the
// input, decoded by an encoding that accepts every byte. An odd count gets the placeholder.
ListaDruzyn Druzyny(int liczba_nazw, std::string_view bajty) {
    std::vector<std::string> nazwy;
    for (int i = 0; i < liczba_nazw; ++i) {
        const std::size_t od = bajty.empty() ? 0 : static_cast<std::size_t>(i) % bajty.size();
        nazwy.push_back(Dekoduj(bajty.substr(od, 1 + i % 7), "iso-8859-2", brak_konwertera).value_or(""));
    }
    return ListaZNazw(std::move(nazwy));
}

}  // namespace
}  // namespace ligomat

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    using namespace ligomat;
    if (rozmiar < 2) {
        return 0;
    }
    const bool symetrycznie = (dane[1] & 1) != 0;
    std::string_view reszta(reinterpret_cast<const char*>(dane + 2), rozmiar - 2);
    const ListaDruzyn druzyny = Druzyny(dane[0] % 41, reszta);
    std::string_view wpisy[4];
    for (int i = 0; i < 3; ++i) {
        const std::size_t koniec = reszta.find('\n');
        wpisy[i] = reszta.substr(0, koniec);
        reszta = koniec == std::string_view::npos ? std::string_view() : reszta.substr(koniec + 1);
    }
    wpisy[3] = reszta;

    const int liczba_rund = CzytajLiczbeRund(wpisy[0]);
    Wymagania wpisane;
    wpisane.naprzemienni = CzytajListeNumerow(wpisy[1]);
    wpisane.start_dom = CzytajListeNumerow(wpisy[2]);
    wpisane.wymagana_para_derbowa = CzytajParyDerbowe(wpisy[3]);
    for (const int partner : wpisane.wymagana_para_derbowa) {
        Wymagaj(partner >= -1 && partner < n_max);
    }
    const Wymagania przed = wpisane;
    // What the inputs show is applied as shown, or refused with its reasons.
    const TekstyWymagan pokazane{std::string(wpisy[1]), std::string(wpisy[2]), std::string(wpisy[3])};
    Wymagaj(testy::SprawdzOdczytWymagan(pokazane, wpisane, druzyny.liczba_prawdziwych()).empty());

    GeneratorStaly generator(Skrot(dane, rozmiar));
    const WynikLosowania wynik = LosujSezon(druzyny, liga, liczba_rund, symetrycznie, wpisane, generator);

    // The set as entered is never changed by a draw.
    Wymagaj(wpisane.naprzemienni == przed.naprzemienni && wpisane.start_dom == przed.start_dom &&
            wpisane.wymagana_para_derbowa == przed.wymagana_para_derbowa);
    if (wynik.kod == kod::mozliwe) {
        Wymagaj(wynik.odmowa.empty());
        Wymagania przygotowana = wpisane;
        PrzygotujWymagania(przygotowana, druzyny.liczba_prawdziwych());
        Wymagaj(testy::SprawdzSezon(druzyny, liczba_rund, symetrycznie, przygotowana, wynik.sezon).empty());
    } else {
        Wymagaj(testy::SprawdzOdmowe(wynik, liga).empty());
    }
    return 0;
}
