// The league the host file's tests read files for, and the settings written out so that a case
// compares them as one list of lines.
#pragma once

#include <string>
#include <vector>

#include "gospodarze/ustawienia_gospodarzy.hpp"
#include "kalendarz/daty.hpp"
#include "losowanie/lista_druzyn.hpp"

namespace ligomat::testy {

// Five teams, so the list ends with the rest placeholder, which no host file names.
inline ListaDruzyn LigaGospodarzy() {
    return ListaZNazw({"Orzeł Biały", "Sokół Wola", "Start Gminy", "Unia Zalesie", "Warta Brzeg"});
}

// "Orzeł Biały: sobota 15:00 [Stadion]" per team ("-" for a setting not given), then "bez wiersza: 3 5"
// and "pominięta: C Uwagi" when there are some.
inline std::vector<std::string> Opis(const ListaDruzyn& druzyny, const UstawieniaGospodarzy& ustawienia) {
    std::vector<std::string> linie;
    for (std::size_t i = 0; i < ustawienia.druzyny.size(); ++i) {
        const UstawieniaGospodarza& u = ustawienia.druzyny[i];
        std::string dzien = "-";
        if (u.dzien) {
            dzien = *u.dzien == DzienGospodarza::sobota ? "sobota" : "niedziela";
        }
        linie.push_back(druzyny.nazwa[i] + ": " + dzien + " " + (u.godzina ? TekstGodziny(*u.godzina) : "-") + " [" +
                        u.boisko + "]");
    }
    if (!ustawienia.bez_wiersza.empty()) {
        std::string linia = "bez wiersza:";
        for (const int indeks : ustawienia.bez_wiersza) {
            linia += " " + std::to_string(indeks + 1);
        }
        linie.push_back(linia);
    }
    for (const PominietaKolumna& kolumna : ustawienia.pominiete_kolumny) {
        linie.push_back("pominięta: " + std::to_string(kolumna.kolumna) + " " + kolumna.naglowek);
    }
    return linie;
}

}  // namespace ligomat::testy
