// A host file read whole: a .csv or .txt text or a .xlsx workbook, by its name, into the host
// settings of a league's teams, or into the lines that say what is wrong with it.
#pragma once

#include <string_view>

#include "gospodarze/ustawienia_gospodarzy.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/pliki_druzyn.hpp"
#include "znaki/konwerter_systemowy.hpp"

namespace ligomat {

// The settings of every real team of `druzyny` from a host file's bytes, read as its name says
// (a text in `kodowanie_znakow` unless it is UTF-8, see TekstZBajtow), or the faults and none: a
// refused file changes nothing. A name of another kind (an old .xls, an .ods, any other) and bytes
// past the kind's bound are refused before they are read.
WynikOdczytuGospodarzy CzytajGospodarzy(std::string_view nazwa_pliku, std::string_view bajty,
                                        const ListaDruzyn& druzyny, std::string_view kodowanie_znakow,
                                        const KonwerterSystemowy& konwerter);

// The same for the file at `sciezka`, read from `pliki` up to its kind's bound.
WynikOdczytuGospodarzy WczytajGospodarzy(PlikiDruzyn& pliki, std::string_view sciezka, const ListaDruzyn& druzyny,
                                         std::string_view kodowanie_znakow, const KonwerterSystemowy& konwerter);

}  // namespace ligomat
