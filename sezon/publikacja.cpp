#include "sezon/publikacja.hpp"

#include <cstddef>
#include <stdexcept>

namespace ligomat {
namespace {

bool CzyPelny(const Publikacja& p, std::size_t par) {
    return p.sekwencja.size() == par && p.termin.size() == par &&
           ((p.godziny.empty() && p.boiska.empty()) || (p.godziny.size() == par && p.boiska.size() == par));
}

// The hour event `i` was published at: its own once the hosts' settings placed it; before them only a
// one-day event carried the calendar's hour.
std::optional<Godzina> GodzinaWydarzenia(const Publikacja& p, std::size_t i) {
    if (!p.godziny.empty()) {
        return p.godziny[i];
    }
    return p.termin[i].poczatek == p.termin[i].koniec ? p.godzina : std::nullopt;
}

std::string BoiskoWydarzenia(const Publikacja& p, std::size_t i) {
    return p.boiska.empty() ? std::string() : p.boiska[i];
}

// Whether event `i` shows now what it showed then. Without the hosts' settings on either side, a new
// hour moves every timed event; raising the whole-day ones too costs a client nothing.
bool TakSamo(const Publikacja& wtedy, const Publikacja& teraz, std::size_t i) {
    const bool te_same_dni =
        wtedy.termin[i].poczatek == teraz.termin[i].poczatek && wtedy.termin[i].koniec == teraz.termin[i].koniec;
    if (wtedy.godziny.empty() && teraz.godziny.empty()) {
        return te_same_dni && wtedy.godzina == teraz.godzina;
    }
    return te_same_dni && GodzinaWydarzenia(wtedy, i) == GodzinaWydarzenia(teraz, i) &&
           BoiskoWydarzenia(wtedy, i) == BoiskoWydarzenia(teraz, i);
}

}  // namespace

Publikacja Opublikuj(const Terminarz& terminarz, const ListaDruzyn& druzyny, const TerminyMeczow& terminy,
                     std::optional<Godzina> godzina, const std::optional<Publikacja>& poprzednia,
                     const MiejscaMeczow* miejsca) {
    const std::span<const Para> pary = terminarz.pary();
    if (terminy.termin.size() != pary.size() || terminy.zmian.size() != pary.size() ||
        (poprzednia && !CzyPelny(*poprzednia, pary.size())) || (miejsca && miejsca->mecze.size() != pary.size())) {
        throw std::invalid_argument("publikacja nie pokrywa wszystkich par sezonu");
    }
    Publikacja wynik{std::vector<int>(pary.size(), 0), std::vector<Termin>(pary.size()), godzina};
    if (miejsca) {
        wynik.godziny.assign(pary.size(), std::nullopt);
        wynik.boiska.assign(pary.size(), std::string());
    }
    for (std::size_t i = 0; i < pary.size(); ++i) {
        if (druzyny.CzyPauza(pary[i].gospodarz) || druzyny.CzyPauza(pary[i].gosc)) {
            continue;
        }
        const Termin& teraz = terminy.termin[i];
        wynik.termin[i] = Termin{teraz.poczatek, teraz.koniec};
        if (miejsca) {
            const MiejsceMeczu& miejsce = miejsca->mecze[i];
            if (miejsce.dzien) {
                wynik.termin[i] = Termin{*miejsce.dzien, *miejsce.dzien};
            }
            wynik.godziny[i] = miejsce.godzina;
            wynik.boiska[i] = miejsce.boisko;
        }
        wynik.sekwencja[i] =
            !poprzednia ? terminy.zmian[i] : poprzednia->sekwencja[i] + (TakSamo(*poprzednia, wynik, i) ? 0 : 1);
    }
    return wynik;
}

}  // namespace ligomat
