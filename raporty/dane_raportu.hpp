// What every report reads, and the settings of the result files it writes.
#pragma once

#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "kalendarz/kalendarz.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/terminarz.hpp"
#include "raporty/formaty_wynikow.hpp"
#include "raporty/wyjscie.hpp"  // FolderDlaZapisuWyniku, FolderRoboczySystemu, koniec_linii
#include "raporty/zapis_wynikow.hpp"
#include "sezon/miejsca_meczow.hpp"
#include "sezon/plik_sezonu.hpp"
#include "sezon/przelozenia.hpp"
#include "znaki/konwerter_systemowy.hpp"

namespace ligomat {

// liczba_rund is 0 or more: a negative count is refused before a draw (a negative one that slips
// through is taken as 0).
struct DaneRaportu {
    const ListaDruzyn& druzyny;
    std::string_view liga;
    int liczba_rund;
    const Terminarz& rzeczywista_kolejka;
    // The terms of the matchdays, one each, when the calendar is on; none: the reports show no date.
    const Kalendarz* kalendarz = nullptr;
    // The moment the files are made, from the front end's clock: the calendars' DTSTAMP.
    std::chrono::sys_seconds chwila{};
    // Everything the season file holds (the list as loaded, the inputs, the number): none when the
    // season gives no season file.
    const SezonZapisany* sezon = nullptr;
    // The terms once the season's changes apply, given only with `kalendarz`: none while no change
    // was made, and every report then reads as the calendar alone.
    const TerminyMeczow* terminy_meczow = nullptr;
    // The SEQUENCE of each match's calendar event, by its place in rzeczywista_kolejka.pary(): what the
    // season's record of its calendars gives (Opublikuj); empty: each match's number of changes.
    std::span<const int> sekwencje = {};
    // Each match's day, hour and ground once the hosts' settings apply (UlozMiejscaMeczow over the same
    // terms); none when no host file was read, and every report then reads as without one.
    const MiejscaMeczow* miejsca = nullptr;
};

struct UstawieniaWyjscia {
    WlaczoneFormaty formaty = FormatyNaPoczatku();  // by formaty_wynikow's order
    std::string kodowanie_znakow_wynikowe = "utf-8";
    // What ends the lines of a .txt or .csv file, a literal's view given by the front end (the
    // controller puts its Otoczenie's KonwencjeSystemu here): "\r\n" on Windows.
    std::string_view koniec_linii_pliku = koniec_linii;
    std::filesystem::path folder_dla_zapisu_wyniku = FolderDlaZapisuWyniku();
    std::chrono::milliseconds cierpliwosc_blokady = domyslna_cierpliwosc;  // waiting for another window's write
    // The converter of an output encoding typed under "inne", given by the front end (the controller
    // puts its Otoczenie's here); with none given, every such name is unknown.
    const KonwerterSystemowy* konwerter = &brak_konwertera;
    // Where the workbook's writer keeps its scratch files (ZapiszSkoroszyt), given by the front end:
    // the system's temporary folder on a desktop, the page's folder in its memory file system.
    std::filesystem::path folder_roboczy = FolderRoboczySystemu();

    bool operator==(const UstawieniaWyjscia&) const = default;
};

}  // namespace ligomat
