// One event of the window: the key of the element that raised it and the values of all inputs and
// check boxes at that moment, or the closing of the window. And what those values stand for: the
// settings the window starts from, the calendar its "Kalendarz" tab describes, and a season, kept from
// them at a draw and shown in them again when its file is opened.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "losowanie/tekst_wymagan.hpp"
#include "raporty/formaty_wynikow.hpp"
#include "ui/kontroler/ustawienia.hpp"

namespace ligomat {

struct NumerLosowania;
struct SezonZapisany;
struct StanPetli;
struct WynikLosowania;

// Texts of the inputs and states of the check boxes. The panes and the radio buttons are not part
// of it: the loop never reads the panes and acts on the radio buttons' own events.
struct WartosciOkna {
    std::string wybor_pliku_z_nazwami;
    std::string liczba_rund;
    std::string naprzemienni;
    std::string start_w_domu;
    std::string pary_derbowe;
    std::string numer_losowania;
    std::string inny_kod_wartosc;
    std::string pierwsza_kolejka;
    std::string bez_meczow;
    std::string dodatkowe_terminy;
    std::string ostatni_termin;
    std::string godzina;
    std::string przeloz_kolejka;
    std::string przeloz_mecz;
    std::string przeloz_termin;
    std::string cofnij_numer;
    std::string plik_gospodarzy;
    bool wszystkie_rundy_symetrycznie = false;
    bool wynikowe_kodowanie = false;
    bool lista_wg_kolejek = false;
    bool lista_wg_klubow = false;
    bool tabela_kolejek = false;
    bool daty_kolejek = false;
    bool pomijaj_swieta = false;
    bool przeloz_wolny = false;
    WlaczoneFormaty formaty{};  // the result formats' check boxes, by formaty_wynikow's order
};

// What the window must show when the loop itself changes its values (a season opened from its file):
// every input's text and check box's state, and the keys of the radio buttons to select. The window
// shows them without raising an event: the loop already holds what they say.
struct WidokOkna {
    WartosciOkna wartosci;
    std::vector<std::string> wybrane;
};

struct Zdarzenie {
    bool okno_zamkniete = false;  // a closed window carries no key and no values
    std::string klucz;
    WartosciOkna wartosci;
};

// What the window shows at start for the given settings: the rounds text, the "inne" text (the
// reading encoding when it is none of the nine offered) and the check boxes.
WartosciOkna WartosciPoczatkowe(const Ustawienia& ustawienia);

// Key of the one radio button selected at start: "KOD-" and the encoding when it is one of the
// nine offered (compared exactly), otherwise "inne".
std::string KluczWybranegoKodowania(const Ustawienia& ustawienia);

// The "Kalendarz" tab as it is now: its inputs' texts, its form and its holidays switch.
OpisKalendarza OpisKalendarzaOkna(const WartosciOkna& wartosci, const Ustawienia& ustawienia);

// Whether the radio button `klucz` starts selected: the reading encoding's and the term form's.
bool CzyWybranyNaPoczatku(std::string_view klucz, const Ustawienia& ustawienia);

// The requirement texts as the "Terminarz" tab shows them: what a draw applies, and its season keeps.
TekstyWymagan TekstyWymaganOkna(const WartosciOkna& wartosci);

// A season and the window, both ways, written once: a field added to the season is kept from the
// window and the loop here, and given back to them here; its file's writer and strict reader are
// sezon/'s.
//
// The season as its file keeps it, from what a draw was given and what it gave: the list as loaded,
// the inputs as shown, the settings, requirements and hosts' settings held, the number, the schedule and
// its terms. The formats and what its calendars published are noted when its files are written.
SezonZapisany SezonZOkna(const StanPetli& stan, const WartosciOkna& wartosci, const NumerLosowania& numer,
                         const WynikLosowania& wynik);
// The season's calendar as the window shows it now: whether it is on, and the "Kalendarz" tab. Its
// terms are the calendar's to give.
void UstawKalendarzZOkna(SezonZapisany& sezon, const WartosciOkna& wartosci, const Ustawienia& ustawienia);
// An opened season taken as the loop's own, as if each input had been typed: its list and
// requirements, its settings and hosts' settings, and its files ticked as they were written, so that
// "Zapisz pliki sezonu" writes that set again. The path and the league are its file's, for the caller
// to set; the host file's path stays as typed.
void PrzejmijSezon(const SezonZapisany& sezon, StanPetli& stan);
// What the window shows of an opened season, over `dotad`, the values of the event that opened it:
// every input and check box a setting of `ustawienia` (as PrzejmijSezon left them) shows or the season
// holds, and the radio buttons of its encoding and term form. The draw number's input is blank: there
// it would make the next press draw this very season again and write its file anew, without its changes.
WidokOkna WidokSezonu(const SezonZapisany& sezon, const Ustawienia& ustawienia, const WartosciOkna& dotad);

}  // namespace ligomat
