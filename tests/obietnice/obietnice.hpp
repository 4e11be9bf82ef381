// Checks every promise a drawn season makes, on the team schedule itself.
#pragma once

#include <string>
#include <vector>

#include "lista_druzyn.hpp"
#include "losowanie.hpp"
#include "wymagania.hpp"

namespace ligomat::testy {

// Venue of a team on a matchday: 'H' home, 'A' away, 'P' rest.
std::vector<std::string> Miejsca(const ListaDruzyn& druzyny, const Terminarz& rzeczywista_kolejka);

// Every broken promise, in words; empty when the season keeps them all. `przygotowana` is the
// working copy after PrzygotujWymagania, before the draw changed its start_dom.
std::vector<std::string> SprawdzSezon(const ListaDruzyn& druzyny, int liczba_rund, bool wszystkie_rundy_symetrycznie,
                                      const Wymagania& przygotowana, const Sezon& sezon);

// A team list of `liczba_nazw` names, completed with the placeholder as a load would.
ListaDruzyn Druzyny(int liczba_nazw);

}  // namespace ligomat::testy
