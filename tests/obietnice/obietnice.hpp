// Checks every promise a drawn season makes, on the team schedule itself, and every promise a
// refused draw makes about its report.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "losowanie/lista_druzyn.hpp"
#include "losowanie/losowanie.hpp"
#include "losowanie/losowanie_sezonu.hpp"
#include "losowanie/tekst_wymagan.hpp"
#include "losowanie/wymagania.hpp"

namespace ligomat::testy {

// Venue of a team on a matchday: 'H' home, 'A' away, 'P' rest.
std::vector<std::string> Miejsca(const ListaDruzyn& druzyny, const Terminarz& rzeczywista_kolejka);

// Every broken promise, in words; empty when the season keeps them all. `przygotowana` is the
// working copy after PrzygotujWymagania, before the draw changed its start_dom.
std::vector<std::string> SprawdzSezon(const ListaDruzyn& druzyny, int liczba_rund, bool wszystkie_rundy_symetrycznie,
                                      const Wymagania& przygotowana, const Sezon& sezon);

// Every fault of a refusal report of league `liga`, in words; empty when the lines are an empty line,
// "<liga>.txt", nk_002, then at least one message line, none of them empty.
std::vector<std::string> SprawdzRaportOdmowy(const std::vector<std::string>& linie, std::string_view liga);

// Every fault of a refused draw, in words: a code that refuses the input (never the program's own
// fault, kod::blad_losowania), no season, and the refusal report of SprawdzRaportOdmowy.
std::vector<std::string> SprawdzOdmowe(const WynikLosowania& wynik, std::string_view liga);

// Every fault of the check of what the requirement inputs show, in words, for `jak_wpisane` parsed
// from `pokazane` and a list of `liczba_druzyn` real teams: a refusal has a code of the requirement
// texts and one non-empty line per input at fault; texts it accepts are applied as shown, so the
// draw's preparation drops no number and no pair (two alternating teams still become partners).
std::vector<std::string> SprawdzOdczytWymagan(const TekstyWymagan& pokazane, const Wymagania& jak_wpisane,
                                              int liczba_druzyn);

// A team list of `liczba_nazw` names, completed with the placeholder as a load would.
ListaDruzyn Druzyny(int liczba_nazw);

}  // namespace ligomat::testy
