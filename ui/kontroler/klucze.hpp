// Keys of the window's elements: each element that has one carries it as its objectName, and every
// event names the element that raised it by this key.
#pragma once

#include <string_view>

#include "raporty/formaty_wynikow.hpp"

namespace ligomat::klucz {

// Keys must stay distinct: the controller compares an event's key by value in a row of separate
// ifs, so two equal keys would run both steps.
inline constexpr std::string_view grupa_zakladek = "-TABGROUP-";
inline constexpr std::string_view zakladka_zespoly = "-TAB1-";
inline constexpr std::string_view zakladka_terminarz = "-TAB2-";
// The digits do not follow the order of these constants: 4 and 5 stand before 3, so no position
// can be derived from them.
inline constexpr std::string_view zakladka_kalendarz = "-TAB4-";
inline constexpr std::string_view zakladka_gospodarze = "-TAB5-";
inline constexpr std::string_view zakladka_ustawienia = "-TAB3-";

// One key serves two kinds of file: a path ending in ".ligomat", in any letter case, opens a
// season, and any other is taken as a team file.
inline constexpr std::string_view wybor_pliku_z_nazwami = "-WYBOR_PLIKU_Z_NAZWAMI-";
inline constexpr std::string_view okienko_druzyn = "-MALE-OKIENKO_NOTATNIKA-";

inline constexpr std::string_view liczba_rund = "-LICZBA_RUND-";
inline constexpr std::string_view wszystkie_rundy_symetrycznie = "-WSZYSTKIE_RUNDY_SYMETRYCZNIE-";
// This text and the next two are parsed into the requirements on their own events; a draw then
// checks the texts shown against those requirements and may refuse.
inline constexpr std::string_view naprzemienni = "-NAPRZEMIENNI-";
inline constexpr std::string_view start_w_domu = "-START_W_DOMU-";
inline constexpr std::string_view pary_derbowe = "-PARY_DERBOWE-";
// Read only at a draw: a blank text, spaces and tabs included, gets a new number, while a typed
// one is parsed or refused.
inline constexpr std::string_view numer_losowania = "-NUMER_LOSOWANIA-";
inline constexpr std::string_view lista_wg_kolejek = "-LISTA_WG_KOLEJEK-";
inline constexpr std::string_view lista_wg_klubow = "-LISTA_WG_KLUBOW-";
inline constexpr std::string_view tabela_kolejek = "-TABELA_KOLEJEK-";
// The result formats' check boxes carry the keys of their table.
inline constexpr std::string_view zapis_do_pliku_txt = formaty_wynikow[format_txt].klucz;
inline constexpr std::string_view zapis_do_pliku_csv = formaty_wynikow[format_csv].klucz;
// Found by extension rather than by a written index, so the key follows its format if the table's
// rows move.
inline constexpr std::string_view zapis_xlsx = formaty_wynikow[IndeksFormatu(".xlsx")].klucz;
inline constexpr std::string_view zapis_ics = formaty_wynikow[IndeksFormatu(".ics")].klucz;
inline constexpr std::string_view zapis_sezonu = formaty_wynikow[IndeksFormatu(".ligomat")].klucz;
inline constexpr std::string_view losuj_terminarz = "-LOSUJ-TERMINARZ-";
inline constexpr std::string_view zapisz_sezon = "-ZAPISZ_SEZON-";
inline constexpr std::string_view otworz_sezon = "-OTWORZ_SEZON-";
inline constexpr std::string_view okienko_wynikow = "-DUZE-OKIENKO_NOTATNIKA-";

// With this setting off, a draw passes LosujSezon a null calendar.
inline constexpr std::string_view daty_kolejek = "-DATY_KOLEJEK-";
inline constexpr std::string_view pierwsza_kolejka = "-PIERWSZA_KOLEJKA-";
inline constexpr std::string_view termin_weekend = "-TERMIN_WEEKEND-";
inline constexpr std::string_view termin_sobota = "-TERMIN_SOBOTA-";
inline constexpr std::string_view termin_niedziela = "-TERMIN_NIEDZIELA-";
inline constexpr std::string_view bez_meczow = "-BEZ_MECZOW-";
inline constexpr std::string_view dodatkowe_terminy = "-DODATKOWE_TERMINY-";
inline constexpr std::string_view pomijaj_swieta = "-POMIJAJ_SWIETA-";
inline constexpr std::string_view ostatni_termin = "-OSTATNI_TERMIN-";
inline constexpr std::string_view godzina = "-GODZINA-";
inline constexpr std::string_view przeloz_kolejka = "-PRZELOZ_KOLEJKA-";
inline constexpr std::string_view przeloz_mecz = "-PRZELOZ_MECZ-";
inline constexpr std::string_view przeloz_termin = "-PRZELOZ_TERMIN-";
inline constexpr std::string_view przeloz_wolny = "-PRZELOZ_WOLNY-";
inline constexpr std::string_view przeloz = "-PRZELOZ-";
inline constexpr std::string_view cofnij_numer = "-COFNIJ_NUMER-";
inline constexpr std::string_view cofnij_zmiane = "-COFNIJ_ZMIANE-";

// Its event reads the host file in the encoding already chosen, so a later change of encoding does
// not by itself read the file again.
inline constexpr std::string_view plik_gospodarzy = "-PLIK_GOSPODARZY-";
inline constexpr std::string_view wybierz_plik_gospodarzy = "-WYBIERZ_PLIK_GOSPODARZY-";
inline constexpr std::string_view wzor_gospodarzy = "-WZOR_GOSPODARZY-";
inline constexpr std::string_view okienko_gospodarzy = "-OKIENKO_GOSPODARZY-";
// The results pane's context menu entry that opens the output folder.
inline constexpr std::string_view otworz_folder_wynikow = "-OTWORZ_FOLDER_WYNIKOW-";

// The nine named encodings use this prefix followed by the encoding's name; "inne" does not.
inline constexpr std::string_view przedrostek_kodu = "KOD-";
// Starts with "-", so the prefix test passes it by. A key of another element must not start with
// "KOD-", or its remainder would be stored as the encoding.
inline constexpr std::string_view inny_kod = "-INNY-KOD-";
// Copied on the event of inny_kod, with each space turned into "-": "iso 8859 2" becomes
// "iso-8859-2".
inline constexpr std::string_view inny_kod_wartosc = "-INNY_KOD-WARTOSC-";
inline constexpr std::string_view wynikowe_kodowanie = "-WYNIKOWE_KODOWANIE-";
// This key and the next are not addresses themselves; the controller picks the address for each
// from teksty.
inline constexpr std::string_view url_pomoc = "-URL_POMOC-";
inline constexpr std::string_view url_strona = "-URL_STRONA-";

}  // namespace ligomat::klucz
