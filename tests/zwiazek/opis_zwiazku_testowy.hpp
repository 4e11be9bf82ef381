// An association's description written out, so that a case compares it as one list of lines: the
// tests' and the cross-checks' program's shared view of what the reader read.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "losowanie/sciezka.hpp"
#include "zwiazek/opis_zwiazku.hpp"

namespace ligomat::testy {

// With "/" between its pieces on every system, so one line holds for Windows too; otherwise as the
// path is (the generic form would fold a network path's "//").
inline std::string Sciezka(const std::filesystem::path& sciezka) {
    std::string tekst = TekstSciezki(sciezka);
    if (std::filesystem::path::preferred_separator == '\\') {
        std::replace(tekst.begin(), tekst.end(), '\\', '/');
    }
    return tekst;
}

inline std::string Cytat(std::string_view tekst) {
    return "„" + std::string(tekst) + "”";
}

// "związek „Okręg”", then per league "2 „Klasa A”: drużyny Związek/A.txt, rundy 2, wymagania „1,2”
// „” „”, kalendarz od „9.08.2025” weekend bez „” dodatkowe „” święta nie do „” godzina „”,
// gospodarze -, wyniki Związek, mecz 120 min" ("kalendarz wyłączony" in place of "od ..."), then
// "pominięta: C Uwagi" per column left out.
inline std::vector<std::string> OpisLig(const OpisZwiazku& opis) {
    std::vector<std::string> linie = {"związek " + Cytat(opis.nazwa)};
    for (const OpisLigi& liga : opis.ligi) {
        const OpisKalendarza& k = liga.kalendarz;
        const std::string forma = k.forma == FormaTerminu::weekend  ? "weekend"
                                  : k.forma == FormaTerminu::sobota ? "sobota"
                                                                    : "niedziela";
        linie.push_back(
            std::to_string(liga.wiersz) + " " + Cytat(liga.nazwa) + ": drużyny " + Sciezka(liga.plik_druzyn) +
            ", rundy " + std::to_string(liga.liczba_rund) + ", wymagania " + Cytat(liga.teksty_wymagan.naprzemienni) +
            " " + Cytat(liga.teksty_wymagan.start_dom) + " " + Cytat(liga.teksty_wymagan.pary_derbowe) +
            ", kalendarz " + (liga.z_kalendarzem ? "od " + Cytat(k.pierwsza_kolejka) : std::string("wyłączony")) + " " +
            forma + " bez " + Cytat(k.bez_meczow) + " dodatkowe " + Cytat(k.dodatkowe_terminy) + " święta " +
            (k.pomijaj_swieta ? "tak" : "nie") + " do " + Cytat(k.ostatni_termin) + " godzina " + Cytat(k.godzina) +
            ", gospodarze " + (liga.plik_gospodarzy ? Sciezka(*liga.plik_gospodarzy) : std::string("-")) + ", wyniki " +
            Sciezka(liga.folder_wynikow) + ", mecz " + std::to_string(liga.minut_meczu) + " min");
    }
    for (const PominietaKolumna& kolumna : opis.pominiete_kolumny) {
        linie.push_back("pominięta: " + std::to_string(kolumna.kolumna) + " " + kolumna.naglowek);
    }
    return linie;
}

}  // namespace ligomat::testy
