// A drawn season as it outlives the window: everything it needs to be shown and exported again
// without a draw, and what its files were last written with. Its file is sezon/plik_sezonu.hpp.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gospodarze/ustawienia_gospodarzy.hpp"
#include "kalendarz/kalendarz.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/tekst_wymagan.hpp"
#include "losowanie/terminarz.hpp"
#include "losowanie/wymagania.hpp"
#include "sezon/przelozenia.hpp"
#include "sezon/publikacja.hpp"

namespace ligomat {

// The result formats a season can name, by their extensions, in the order of the formats table
// (raporty/formaty_wynikow.hpp), which is checked against this list where both are seen.
inline constexpr std::array<std::string_view, 5> rozszerzenia_formatow = {".txt", ".csv", ".xlsx", ".ics", ".ligomat"};

struct SezonZapisany {
    std::vector<std::string> nazwy;  // the real teams as loaded, in file order, without the placeholder
    std::string kodowanie_znakow;    // the encoding they were read in
    TekstyWymagan teksty_wymagan;    // as the inputs showed them
    Wymagania wymagania;             // as entered; maja_pare_derbowa stays empty (the draw builds it)
    int liczba_rund = 0;
    bool wszystkie_rundy_symetrycznie = false;
    bool z_kalendarzem = false;
    OpisKalendarza opis_kalendarza;   // the "Kalendarz" tab's inputs, kept even when it is off
    std::string numer_losowania;      // as TekstNumeru writes it, for the count of `nazwy`; it names the file
    Terminarz terminarz;              // team indices of Druzyny()
    std::vector<Termin> terminy;      // one per matchday with the calendar on, none without
    std::vector<Przelozenie> zmiany;  // in the order made; only with the calendar on
    // The formats its files were last written with, as extensions in rozszerzenia_formatow's order: what
    // an opening ticks again, so that the next write gives the same set.
    std::vector<std::string> formaty;
    // What its .ics calendars last published, from the first write of them on; none before, and in a
    // file kept before the record.
    std::optional<Publikacja> opublikowane;
    // The hosts' days, hours and grounds as the host file gave them, by team index of Druzyny(); none
    // when no host file was read, and the season is then as it always was.
    std::optional<UstawieniaGospodarzy> gospodarze;

    // The list the schedule's indices refer to, the placeholder added for an odd count.
    ListaDruzyn Druzyny() const { return ListaZNazw(nazwy); }
    // The terms and kick-off hour when the calendar is on.
    std::optional<Kalendarz> KalendarzSezonu() const;

    friend bool operator==(const SezonZapisany& a, const SezonZapisany& b);
};

}  // namespace ligomat
