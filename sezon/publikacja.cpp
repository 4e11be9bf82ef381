#include "sezon/publikacja.hpp"

#include <cstddef>
#include <stdexcept>

namespace ligomat {

Publikacja Opublikuj(const Terminarz& terminarz, const ListaDruzyn& druzyny, const TerminyMeczow& terminy,
                     std::optional<Godzina> godzina, const std::optional<Publikacja>& poprzednia) {
    const std::span<const Para> pary = terminarz.pary();
    if (terminy.termin.size() != pary.size() || terminy.zmian.size() != pary.size() ||
        (poprzednia && (poprzednia->sekwencja.size() != pary.size() || poprzednia->termin.size() != pary.size()))) {
        throw std::invalid_argument("publikacja nie pokrywa wszystkich par sezonu");
    }
    Publikacja wynik{std::vector<int>(pary.size(), 0), std::vector<Termin>(pary.size()), godzina};
    // A new hour moves every timed event; raising the whole-day ones too costs a client nothing.
    const bool ta_sama_godzina = poprzednia && poprzednia->godzina == godzina;
    for (std::size_t i = 0; i < pary.size(); ++i) {
        if (druzyny.CzyPauza(pary[i].gospodarz) || druzyny.CzyPauza(pary[i].gosc)) {
            continue;
        }
        const Termin& teraz = terminy.termin[i];
        wynik.termin[i] = Termin{teraz.poczatek, teraz.koniec};
        if (!poprzednia) {
            wynik.sekwencja[i] = terminy.zmian[i];
            continue;
        }
        const Termin& wtedy = poprzednia->termin[i];
        const bool bez_zmiany = ta_sama_godzina && wtedy.poczatek == teraz.poczatek && wtedy.koniec == teraz.koniec;
        wynik.sekwencja[i] = poprzednia->sekwencja[i] + (bez_zmiany ? 0 : 1);
    }
    return wynik;
}

}  // namespace ligomat
