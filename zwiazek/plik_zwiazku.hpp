// An association file read whole: a .csv or .txt text or a .xlsx workbook, by its name, into the
// association's leagues, or into the lines that say what is wrong with it. The same table readers,
// encodings and bounds' kinds as a host file's (gospodarze/plik_tabeli.hpp).
#pragma once

#include <string_view>

#include "losowanie/pliki_druzyn.hpp"
#include "znaki/konwerter_systemowy.hpp"
#include "zwiazek/opis_zwiazku.hpp"

namespace ligomat {

// The leagues from the file's bytes, read as its path says (a text in `kodowanie_znakow` unless it
// is UTF-8, see TekstZBajtow), or the faults and none: a refused file gives nothing. `sciezka` (UTF-8)
// names the association by its last piece less the extension, and its folder is where the paths
// of the leagues start and their results go by default; a file handed over by its name alone names
// them as they are typed.
WynikOdczytuZwiazku CzytajZwiazek(std::string_view sciezka, std::string_view bajty, std::string_view kodowanie_znakow,
                                  const KonwerterSystemowy& konwerter);

// The same for the file at `sciezka`, read from `pliki` up to its kind's bound.
WynikOdczytuZwiazku WczytajZwiazek(PlikiDruzyn& pliki, std::string_view sciezka, std::string_view kodowanie_znakow,
                                   const KonwerterSystemowy& konwerter);

}  // namespace ligomat
