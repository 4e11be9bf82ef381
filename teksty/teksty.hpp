// The table of named texts: every text a user sees is spelled here and nowhere else.
// Families: no_ window, na_ addresses and folder, np_ report names in file names,
// nh_ words written into reports, nk_ messages, ns_ the page in the browser, nazwa_pauzy the rest
// placeholder.
// "{}" in a text marks a value filled in by Wypelnij, left to right.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ligomat::teksty {

// Window labels.
inline constexpr std::string_view no_001 = "wybierz plik";
inline constexpr std::string_view no_002 = "Szukaj";
inline constexpr std::string_view no_003 = "pliki tekstowe";
inline constexpr std::string_view no_004 = "Plik z nazwami drużyn";
inline constexpr std::string_view no_005 = "Zapisz rezultat do pliku w podfolderze Terminarze";
// no_005 on the page, which offers the files for download.
inline constexpr std::string_view no_190 = "Rezultat do pobrania pod okienkiem wyników";
inline constexpr std::string_view no_006 = "jako plik *.txt";
inline constexpr std::string_view no_007 = "Losuj terminarz";
inline constexpr std::string_view no_008 = "Zespoły";
inline constexpr std::string_view no_009 = "Terminarz";
inline constexpr std::string_view no_010 = "Ustawienia";
inline constexpr std::string_view no_011 = "liczba rund";
inline constexpr std::string_view no_012 = "Wymagania";
inline constexpr std::string_view no_013 = "naprzemienny terminarz";
inline constexpr std::string_view no_014 = "pierwszy mecz u siebie";
inline constexpr std::string_view no_015 = "pary derbowe";
inline constexpr std::string_view no_016 = "np. 1,2 (nigdy dwie kolejki z rzędu na wyjeździe)";
inline constexpr std::string_view no_017 = "np. 7,8";
inline constexpr std::string_view no_018 = "np. 2-3, 6-9 (nigdy obie nie będą grać u siebie w tej samej kolejce)";
inline constexpr std::string_view no_019 = "Preferowany terminarz";
inline constexpr std::string_view no_020 = "lista wg kolejek";
inline constexpr std::string_view no_021 = "lista wg drużyn";
inline constexpr std::string_view no_022 = "tabela kolejek";
inline constexpr std::string_view no_048 = "Kodowanie znaków";
inline constexpr std::string_view no_049 = "polskie";
inline constexpr std::string_view no_050 = "europejskie";
inline constexpr std::string_view no_051 = "amerykańskie";
inline constexpr std::string_view no_052 = "inne";
inline constexpr std::string_view no_053 = "Informacje";
inline constexpr std::string_view no_054 = "autor:";
inline constexpr std::string_view no_055 = "kontakt:";
inline constexpr std::string_view no_056 = "wersja: ";
inline constexpr std::string_view no_057 = "data: ";
inline constexpr std::string_view no_058 = "pomoc";
inline constexpr std::string_view no_059 = "strona www";
inline constexpr std::string_view no_063 = "zastosuj także w plikach wynikowych";
inline constexpr std::string_view no_064 = "jako plik *.csv";
inline constexpr std::string_view no_065 = "wszystkie rundy symetrycznie";
// Accessible names, and the one sentence printed when there is no screen.
inline constexpr std::string_view no_066 = "inne kodowanie";
inline constexpr std::string_view no_067 = "Wczytane drużyny";
inline constexpr std::string_view no_068 = "Wyniki losowania";
inline constexpr std::string_view no_069 =
    "Ligomat potrzebuje ekranu graficznego, a nie znalazł żadnego (brak zmiennych DISPLAY i WAYLAND_DISPLAY).";
// The window title, the labels of the nine named-encoding radio buttons (in their layout order)
// and the title of the file dialog of "Szukaj".
inline constexpr std::string_view no_070 = "Ligomat";
inline constexpr std::string_view no_071 = "Unicode (UTF-8)";
inline constexpr std::string_view no_072 = "Windows-1250";
inline constexpr std::string_view no_073 = "Mac OS CE";
inline constexpr std::string_view no_074 = "ISO-8859-2";
inline constexpr std::string_view no_075 = "Windows-1251";
inline constexpr std::string_view no_076 = "Windows-1252";
inline constexpr std::string_view no_077 = "Windows-1257";
inline constexpr std::string_view no_078 = "ISO-8859-1";
inline constexpr std::string_view no_079 = "ASCII";
inline constexpr std::string_view no_080 = "Wybierz plik z nazwami drużyn";
// The results pane's context menu entry that opens the output folder.
inline constexpr std::string_view no_082 = "Otwórz folder z wynikami";
// The standard entries of both panes' context menus: copy the selection, select the whole pane.
inline constexpr std::string_view no_083 = "Kopiuj";
inline constexpr std::string_view no_084 = "Zaznacz wszystko";
// The results pane's context menu entries that print it: the last draw (also Ctrl+P), the selection,
// the whole pane.
inline constexpr std::string_view no_090 = "Drukuj ostatnie losowanie…";
inline constexpr std::string_view no_091 = "Drukuj zaznaczenie…";
inline constexpr std::string_view no_092 = "Drukuj całe okno wyników…";
// The running heads of printed pages: the reports' names, the pane's, the lines outside reports, and
// the foot of every page.
inline constexpr std::string_view no_093 = "Terminarz wg kolejek";
inline constexpr std::string_view no_094 = "Terminarz wg drużyn";
inline constexpr std::string_view no_095 = "Tabela kolejek";
inline constexpr std::string_view no_096 = "Wyniki losowania";
inline constexpr std::string_view no_097 = "Wyniki losowania, zaznaczony fragment";
inline constexpr std::string_view no_098 = "strona {} z {}";
inline constexpr std::string_view no_099 = "Komunikaty";
// The "Kalendarz" tab: its frames, the labels of its elements (also their screen-reader names) and
// the hints beside its inputs.
inline constexpr std::string_view no_100 = "Kalendarz";
inline constexpr std::string_view no_101 = "Daty kolejek";
inline constexpr std::string_view no_102 = "ustal daty kolejek";
inline constexpr std::string_view no_103 = "pierwsza kolejka";
inline constexpr std::string_view no_104 = "termin kolejki";
inline constexpr std::string_view no_105 = "weekend (sobota i niedziela)";
inline constexpr std::string_view no_106 = "sobota";
inline constexpr std::string_view no_107 = "niedziela";
inline constexpr std::string_view no_108 = "bez meczów";
inline constexpr std::string_view no_109 = "dodatkowe terminy";
inline constexpr std::string_view no_110 = "pomijaj święta";
inline constexpr std::string_view no_111 = "ostatni termin";
inline constexpr std::string_view no_112 = "godzina meczów";
inline constexpr std::string_view no_113 = "np. 9.08.2025 albo 2025-08-09";
inline constexpr std::string_view no_114 = "daty i zakresy po przecinku, np. 11.11.2025, 22.11.2025-8.03.2026";
inline constexpr std::string_view no_115 = "pojedyncze daty po przecinku, np. 1.10.2025, 1.05.2026";
inline constexpr std::string_view no_116 = "najpóźniej, np. 14.06.2026; puste: bez granicy";
inline constexpr std::string_view no_117 = "np. 15:00; puste: bez godziny";
// The check boxes of the result formats past .txt and .csv, on "Terminarz".
inline constexpr std::string_view no_119 = "jako skoroszyt *.xlsx";
inline constexpr std::string_view no_120 = "jako kalendarz *.ics";
inline constexpr std::string_view no_118 =
    "Święta państwowe są domyślnie dniami meczowymi; terminy ze świętem raporty oznaczają „(święto)”.";
// The draw number's input on the "Terminarz" tab: its label and its hint (the example is a valid number).
inline constexpr std::string_view no_121 = "numer losowania";
// The season file: its format's check box, the buttons that open a season and write its files again,
// the file dialog's filter and title for it.
inline constexpr std::string_view no_123 = "jako plik sezonu *.ligomat";
inline constexpr std::string_view no_124 = "Otwórz sezon…";
inline constexpr std::string_view no_125 = "Zapisz pliki sezonu";
inline constexpr std::string_view no_126 = "pliki sezonu";
inline constexpr std::string_view no_127 = "Wybierz plik sezonu";
// The "Przełożenia" frame of the "Kalendarz" tab (its inputs' labels no_130 to no_133 stand with the
// changes' core): its title, the hints, the buttons and the input of the change to take back.
inline constexpr std::string_view no_134 = "Przełożenia (sezonu wylosowanego albo otwartego)";
inline constexpr std::string_view no_135 = "np. 7";
inline constexpr std::string_view no_136 = "jak w raporcie, np. Orły - Wilki; puste: cała kolejka";
inline constexpr std::string_view no_137 = "np. 15.10.2025 albo 4.10.2025-5.10.2025";
inline constexpr std::string_view no_138 = "Przełóż";
inline constexpr std::string_view no_139 = "cofnij zmianę nr";
inline constexpr std::string_view no_140 = "puste: ostatnią";
inline constexpr std::string_view no_141 = "Cofnij zmianę";
inline constexpr std::string_view no_122 = "np. 79C7-D55J-T3QB-B; puste: nowe losowanie";
// Moving a kolejka or a match through the season: the inputs' labels and the box that allows a date
// the calendar excludes.
inline constexpr std::string_view no_130 = "kolejka";
inline constexpr std::string_view no_131 = "mecz";
inline constexpr std::string_view no_132 = "nowy termin";
inline constexpr std::string_view no_133 = "także w dzień bez meczów";
// The "Gospodarze" tab: its title, its frame, the host file's input with its label, hint and file button
// (whose dialog's filter and title follow), the template's button and the pane's screen-reader name.
inline constexpr std::string_view no_200 = "Gospodarze";
inline constexpr std::string_view no_201 = "Dni, godziny i boiska gospodarzy";
inline constexpr std::string_view no_202 = "plik gospodarzy";
inline constexpr std::string_view no_203 = "Wybierz plik gospodarzy…";
inline constexpr std::string_view no_204 =
    "np. Liga_gospodarze.xlsx, także .csv albo .txt; puste: bez ustawień gospodarzy";
inline constexpr std::string_view no_205 = "Zapisz wzór pliku gospodarzy";
inline constexpr std::string_view no_206 = "Gospodarze drużyn";
inline constexpr std::string_view no_207 = "pliki gospodarzy";
inline constexpr std::string_view no_208 = "Wybierz plik gospodarzy";
// The hints the "Gospodarze" tab's elements show when pointed at: the input, the file button, the
// template's button and the pane.
inline constexpr std::string_view no_210 =
    "Tabela od klubów: wiersz na drużynę i kolumny Drużyna, Dzień (sobota albo niedziela), Godzina, Boisko; puste "
    "pole bierze termin i godzinę z kalendarza.";
inline constexpr std::string_view no_211 = "Wskaż plik gospodarzy: skoroszyt .xlsx albo tabelę .csv lub .txt.";
inline constexpr std::string_view no_212 =
    "Wzór do rozesłania klubom: skoroszyt .xlsx i tabela .csv z nazwami drużyn, do uzupełnienia dnia, godziny i "
    "boiska.";
inline constexpr std::string_view no_213 = "Ustawienia gospodarzy wczytane z pliku albo to, co trzeba w nim poprawić.";

// Program information shown in the "Informacje" frame; the version is the project's, set in CMake.
extern const std::string_view wersja;
inline constexpr std::string_view data = "2023-03-18";
// Settings of the build (CMake cache variables LIGOMAT_AUTOR, LIGOMAT_KONTAKT,
// LIGOMAT_ADRES_POMOCY, LIGOMAT_ADRES_STRONY).
extern const std::string_view autor;
extern const std::string_view kontakt;
extern const std::string_view na_001;  // help document: an address, or a file in the program's data folder
extern const std::string_view na_002;  // home page
inline constexpr std::string_view na_003 = "Terminarze";

// Report names inside result file names.
inline constexpr std::string_view np_001 = "terminarz_wg_kolejek";
inline constexpr std::string_view np_002 = "terminarz_wg_drużyn";
inline constexpr std::string_view np_003 = "tabela_kolejek";
inline constexpr std::string_view np_004 = "terminarz";   // the season's workbook
inline constexpr std::string_view np_020 = "gospodarze";  // the host file's templates

// Words written into reports.
inline constexpr std::string_view nh_002 = "Kolejka";
inline constexpr std::string_view nh_003 = "pauza";
inline constexpr std::string_view nh_004 = "(d)";
inline constexpr std::string_view nh_005 = "(w)";
inline constexpr std::string_view nh_006 = "Gospodarz";
inline constexpr std::string_view nh_007 = "Gość";
inline constexpr std::string_view nh_008 = "—";  // head of the rest column of the matchday table
// After a matchday table whose columns share a head: each shared head and the teams behind it, in
// the table's order ("SW: Sokół Wola, Start Wola, Stal Wola"), heads joined by "; ".
inline constexpr std::string_view nh_009 = "Ten sam skrót w nagłówku tabeli: {}.";
inline constexpr std::string_view nh_010 = "{}: {}";
// The weekdays as a one-day term names them ("sob. 9.08.2025"), Monday first.
inline constexpr std::string_view nh_011 = "pon.";
inline constexpr std::string_view nh_012 = "wt.";
inline constexpr std::string_view nh_013 = "śr.";
inline constexpr std::string_view nh_014 = "czw.";
inline constexpr std::string_view nh_015 = "pt.";
inline constexpr std::string_view nh_016 = "sob.";
inline constexpr std::string_view nh_017 = "niedz.";
// The Polish public holidays, in their order through the year.
inline constexpr std::string_view nh_018 = "Nowy Rok";
inline constexpr std::string_view nh_019 = "Trzech Króli";
inline constexpr std::string_view nh_020 = "Wielkanoc";
inline constexpr std::string_view nh_021 = "Poniedziałek Wielkanocny";
inline constexpr std::string_view nh_022 = "Święto Pracy";
inline constexpr std::string_view nh_023 = "Święto Konstytucji 3 Maja";
inline constexpr std::string_view nh_024 = "Zielone Świątki";
inline constexpr std::string_view nh_025 = "Boże Ciało";
inline constexpr std::string_view nh_026 = "Wniebowzięcie Najświętszej Maryi Panny";
inline constexpr std::string_view nh_027 = "Wszystkich Świętych";
inline constexpr std::string_view nh_028 = "Narodowe Święto Niepodległości";
inline constexpr std::string_view nh_029 = "Wigilia Bożego Narodzenia";
inline constexpr std::string_view nh_030 = "Boże Narodzenie (pierwszy dzień)";
inline constexpr std::string_view nh_031 = "Boże Narodzenie (drugi dzień)";
// With the calendar on: the mark of a term that holds a public holiday, the CSV heads of a term's
// first and last day, and the head of the list of terms under the matchday table.
inline constexpr std::string_view nh_032 = "(święto)";
inline constexpr std::string_view nh_033 = "Data od";
inline constexpr std::string_view nh_034 = "Data do";
inline constexpr std::string_view nh_035 = "Terminy kolejek:";
// After a block's head repeated on the printed page its block runs on to ("Orzeł Biały (cd.)").
inline constexpr std::string_view nh_036 = "(cd.)";
// The season's workbook: its sheets' names, the heads of the team sheet's columns, where a team plays,
// and each page's header ("Klasa A — Kolejki").
inline constexpr std::string_view nh_037 = "Kolejki";
inline constexpr std::string_view nh_038 = "Drużyny";
inline constexpr std::string_view nh_039 = "Tabela";
inline constexpr std::string_view nh_040 = "Drużyna";
inline constexpr std::string_view nh_041 = "Przeciwnik";
inline constexpr std::string_view nh_042 = "Miejsce";
inline constexpr std::string_view nh_043 = "u siebie";
inline constexpr std::string_view nh_044 = "na wyjeździe";
inline constexpr std::string_view nh_045 = "{} — {}";
// With the season's changes: the mark of a moved match and of a moved matchday, and the head of the
// workbook's column that holds them.
inline constexpr std::string_view nh_060 = "przełożony";
inline constexpr std::string_view nh_061 = "przełożona";
inline constexpr std::string_view nh_062 = "Uwagi";
// With the hosts' settings: the CSV head of a match's own day (the hour and the ground take the host
// file's heads).
inline constexpr std::string_view nh_063 = "Data";
// With the hosts' settings: the mark of a match whose host's day has no matches that weekend, so that it
// is played on the other day; it names the day the host asked for.
inline constexpr std::string_view nh_064 = "(zamiast soboty)";
inline constexpr std::string_view nh_065 = "(zamiast niedzieli)";
// The host file: the heads of its columns (as the template writes them and the reader knows them),
// the template workbook's sheet, the head of the listing's number column, the two days a host may
// ask for, and what the listing shows for a setting not given.
inline constexpr std::string_view nh_080 = "Drużyna";
inline constexpr std::string_view nh_081 = "Dzień";
inline constexpr std::string_view nh_082 = "Godzina";
inline constexpr std::string_view nh_083 = "Boisko";
inline constexpr std::string_view nh_084 = "Gospodarze";
inline constexpr std::string_view nh_085 = "Nr";
inline constexpr std::string_view nh_086 = "sobota";
inline constexpr std::string_view nh_087 = "niedziela";
inline constexpr std::string_view nh_088 = "—";
// The heads of an association file's columns, one row per league (with nh_082 for the hour), and the
// words of its form (with nh_086, nh_087) and of its yes-or-no column.
inline constexpr std::string_view nh_100 = "Liga";
inline constexpr std::string_view nh_101 = "Plik drużyn";
inline constexpr std::string_view nh_102 = "Rundy";
inline constexpr std::string_view nh_103 = "Naprzemienni";
inline constexpr std::string_view nh_104 = "Start u siebie";
inline constexpr std::string_view nh_105 = "Pary derbowe";
inline constexpr std::string_view nh_106 = "Pierwsza kolejka";
inline constexpr std::string_view nh_107 = "Forma";
inline constexpr std::string_view nh_108 = "Bez meczów";
inline constexpr std::string_view nh_109 = "Dodatkowe terminy";
inline constexpr std::string_view nh_110 = "Święta";
inline constexpr std::string_view nh_111 = "Ostatni termin";
inline constexpr std::string_view nh_112 = "Plik gospodarzy";
inline constexpr std::string_view nh_113 = "Folder wyników";
inline constexpr std::string_view nh_114 = "Czas meczu";
inline constexpr std::string_view nh_115 = "weekend";
inline constexpr std::string_view nh_116 = "tak";
inline constexpr std::string_view nh_117 = "nie";

inline constexpr std::string_view nazwa_pauzy = "(pauza)";

// Messages: reading the team file, and refusals of a draw.
inline constexpr std::string_view nk_001 = "Błąd przy odczycie pliku. Sprawdź czy ustawiłeś poprawne kodowanie znaków.";
inline constexpr std::string_view nk_002 = "Ułożenie terminarza nie jest możliwe.";
inline constexpr std::string_view nk_003 = "Tylko dwie drużyny mogą mieć naprzemienny terminarz.";
inline constexpr std::string_view nk_004 = "Maksymalnie połowa drużyn może zaczynać rozgrywki u siebie.";
inline constexpr std::string_view nk_005 = "Każda drużyna może być tylko w jednej parze derbowej.";
inline constexpr std::string_view nk_006 = "Drużyny mające naprzemienny terminarz automatycznie tworzą parę derbową.";
inline constexpr std::string_view nk_007 =
    "Z dwóch drużyn mających terminarz naprzemienny tylko jedna może zaczynać rozgrywki u siebie.";
inline constexpr std::string_view nk_008 =
    "Maksymalnie połowa drużyn może zaczynać rozgrywki u siebie, a jedna z drużyn mających terminarz naprzemienny musi "
    "zacząć u siebie.";
inline constexpr std::string_view nk_009 =
    "Maksymalnie połowa drużyn może zaczynać rozgrywki u siebie, a z każdej pary derbowej jedna drużyna musi zacząć "
    "rozgrywki u siebie.";
inline constexpr std::string_view nk_010 =
    "Z dwóch drużyn tworzących parę derbowa tylko jedna może zaczynać rozgrywki u siebie.";
inline constexpr std::string_view nk_011 =
    "Przy nieparzystej liczbie drużyn może być tylko jedna drużyna z naprzemiennym terminarzem.";
inline constexpr std::string_view nk_012 =
    "Przy nieparzystej liczbie drużyn drużyna z naprzemiennym terminarzem nie może być w parze derbowej.";
inline constexpr std::string_view nk_013 = "Plik nie zawiera żadnej drużyny.";
inline constexpr std::string_view nk_014 = "Terminarz można ułożyć najwyżej dla 32 drużyn, a plik zawiera ich {}.";
inline constexpr std::string_view nk_015 = "Liczba rund nie może być ujemna.";
inline constexpr std::string_view nk_017 = "Drużyna nr {} nie może tworzyć pary derbowej sama ze sobą.";
inline constexpr std::string_view nk_018 =
    "Drużyna nr {} jest podana dwa razy wśród drużyn z naprzemiennym terminarzem.";
inline constexpr std::string_view nk_019 =
    "Drużyna nr {} nie może mieć naprzemiennego terminarza: przy nieparzystej liczbie drużyn wszystkie pozostałe "
    "drużyny tworzą pary derbowe.";
inline constexpr std::string_view nk_020 = "Losowanie nie powiodło się z powodu błędu programu. Spróbuj jeszcze raz.";

// Messages: requirements that a draw would not apply as the inputs show them, and a team file that
// did not load. The first "{}" of nk_021 to nk_024 is the input's label.
inline constexpr std::string_view nk_021 =
    "{}: nie da się odczytać „{}”. Wpisz numery drużyn oddzielone przecinkami, np. 1,2.";
inline constexpr std::string_view nk_022 =
    "{}: nie da się odczytać „{}”. Wpisz pary jako dwa numery połączone znakiem „-”, oddzielone przecinkami, np. 2-6, "
    "3-13.";
inline constexpr std::string_view nk_023 = "{}: na liście nie ma drużyny nr {}. Drużyny mają numery od 1 do {}.";
inline constexpr std::string_view nk_024 =
    "{}: „{}” wpisano dla poprzedniej listy drużyn. Sprawdź numery na obecnej liście i wpisz pary jeszcze raz.";
inline constexpr std::string_view nk_025 =
    "Nie wczytano pliku {} (powód jest na karcie „Zespoły”), więc nie ma z czego losować. Popraw plik albo wskaż inny.";

// Messages: writing the result files.
inline constexpr std::string_view nk_030 = "Nie zapisano pliku {}: {}.";
inline constexpr std::string_view nk_031 = "brak miejsca na dysku";
inline constexpr std::string_view nk_032 = "brak uprawnień do zapisu";
inline constexpr std::string_view nk_033 = "w tym miejscu jest folder";
inline constexpr std::string_view nk_034 = "folder nie istnieje";
inline constexpr std::string_view nk_035 = "nazwa pliku jest za długa";
inline constexpr std::string_view nk_036 = "dysk jest tylko do odczytu";
inline constexpr std::string_view nk_037 = "błąd zapisu";
inline constexpr std::string_view nk_038 =
    "Nie zapisano pliku {}: znaku „{}” nie da się zapisać w kodowaniu {}. Wybierz kodowanie UTF-8.";
inline constexpr std::string_view nk_039 = "Nie zapisano plików wynikowych: nieznane kodowanie znaków „{}”.";
inline constexpr std::string_view nk_040 = "Nie można utworzyć folderu {}: {}.";
inline constexpr std::string_view nk_041 = "w miejscu folderu jest plik";
// Windows: another program holds the file open without letting it be replaced or read.
inline constexpr std::string_view nk_042 = "plik jest otwarty w innym programie; zamknij go i spróbuj ponownie";

// Messages: opening an address in the browser.
inline constexpr std::string_view nk_050 =
    "Nie można otworzyć adresu {}: w systemie nie ma programu, który by go otworzył.";

// Messages: reading the team file (the reason after nk_060), and the bounds on a load and a draw.
inline constexpr std::string_view nk_060 = "Błąd przy odczycie pliku: {}.";
inline constexpr std::string_view nk_061 = "brak uprawnień do odczytu";
inline constexpr std::string_view nk_062 = "plik nie istnieje";
inline constexpr std::string_view nk_063 = "to nie jest zwykły plik";
inline constexpr std::string_view nk_064 = "urządzenie zgłosiło błąd odczytu";
inline constexpr std::string_view nk_065 = "błąd odczytu";
inline constexpr std::string_view nk_066 = "Plik jest za duży: plik z nazwami drużyn może mieć najwyżej {} KiB.";
inline constexpr std::string_view nk_067 = "Nazwa drużyny nr {} jest za długa: nazwa może mieć najwyżej {}.";
inline constexpr std::string_view nk_068 =
    "Terminarz byłby za duży: liczba drużyn razy liczba kolejek może wynosić najwyżej {}. Największa liczba rund przy "
    "tej liczbie drużyn: {}.";
inline constexpr std::string_view nk_090 =
    "Nazwa drużyny w wierszu {} zawiera znak sterujący U+{}: nazwa nie może zawierać znaków sterujących.";

// Messages: the result set of a draw, the folder's lock, and an event that failed unforeseen.
inline constexpr std::string_view nk_070 =
    "Żaden plik tego losowania nie został zapisany; wcześniejsze pliki są bez zmian.";
inline constexpr std::string_view nk_071 =
    "Nie zapisano plików wynikowych: folder {} jest zajęty przez inne okno Ligomatu dłużej niż {} s.";
inline constexpr std::string_view nk_072 = "dowiązanie prowadzi do nieistniejącego folderu";
inline constexpr std::string_view nk_073 =
    "Wystąpił nieprzewidziany błąd programu; ta czynność została cofnięta, a program działa dalej.";

// Messages: help with the reading encoding, and where a draw's files went.
inline constexpr std::string_view nk_080 =
    "Plik pasuje do kodowania „{}”: wybierz je na karcie „{}” i wskaż plik ponownie.";
inline constexpr std::string_view nk_081 =
    "Uwaga: nazwy wyglądają na zapisane w UTF-8: wybierz „{}” na karcie „{}” i wskaż plik ponownie.";
inline constexpr std::string_view nk_082 = "Zapisano {} w folderze {}.";
// The three forms of "plik" after a number: 1, then 2 to 4 (not 12 to 14), then the rest.
inline constexpr std::string_view nk_083 = "plik";
inline constexpr std::string_view nk_084 = "pliki";
inline constexpr std::string_view nk_085 = "plików";
// Messages: a pane that reached its bound and dropped its oldest lines.
inline constexpr std::string_view nk_091 =
    "Wcześniejsze linie zostały usunięte z tego okienka; pliki wynikowe pozostają bez zmian.";

// Messages: a team file that names one team more than once (a group is "„Orzeł Biały” w wierszach
// 3 i 9", groups joined by "; "), a press with no report chosen, printing with no printer.
inline constexpr std::string_view nk_100 = "Uwaga: ta sama drużyna jest w pliku więcej niż raz: {}.";
inline constexpr std::string_view nk_101 =
    "Ta sama drużyna jest w pliku więcej niż raz: {}. Usuń powtórzenia i wskaż plik ponownie.";
inline constexpr std::string_view nk_102 = "„{}” w wierszach {}";
inline constexpr std::string_view nk_103 =
    "Nie wybrano żadnego raportu w ramce „{}”, więc nie losowano i żaden plik nie został zmieniony.";
inline constexpr std::string_view nk_104 = "Nie można drukować: w systemie nie ma żadnej drukarki.";

// Messages: the calendar of terms, refused one line per input at fault, or, when every input reads
// well, the one line that says the season does not fit. The first "{}" of nk_110 to nk_128 is the
// input's label; dates are written as 9.08.2025.
inline constexpr std::string_view nk_110 = "{}: wpisz datę pierwszej kolejki, {}.";
inline constexpr std::string_view nk_111 = "{}: „{}” nie jest datą; wpisz ją {}.";
inline constexpr std::string_view nk_112 = "{}: „{}” nie jest datą ani zakresem dat; wpisz {}.";
inline constexpr std::string_view nk_113 = "{}: „{}” nie jest datą; wpisz {}.";
inline constexpr std::string_view nk_114 = "{}: w „{}” brakuje daty między przecinkami albo po ostatnim; wpisz {}.";
inline constexpr std::string_view nk_115 =
    "{}: zakres „{}” kończy się przed swoim początkiem; wpisz najpierw wcześniejszą datę.";
inline constexpr std::string_view nk_116 =
    "{}: „{}” to zakres dat, a dodatkowy termin jest jednym dniem; wpisz każdy dzień osobno, po przecinku.";
// The first date on a day the form does not play: the date, its weekday (nk_120 to nk_126), the
// label of the extra dates.
inline constexpr std::string_view nk_117 =
    "{}: {} to {}, a kolejki są grane w weekendy; wpisz sobotę albo niedzielę, a dzień w środku tygodnia dodaj w "
    "„{}”.";
inline constexpr std::string_view nk_118 =
    "{}: {} to {}, a kolejki są grane w soboty; wpisz sobotę, a inny dzień tygodnia dodaj w „{}”.";
inline constexpr std::string_view nk_119 =
    "{}: {} to {}, a kolejki są grane w niedziele; wpisz niedzielę, a inny dzień tygodnia dodaj w „{}”.";
// The weekdays in full, Monday first.
inline constexpr std::string_view nk_120 = "poniedziałek";
inline constexpr std::string_view nk_121 = "wtorek";
inline constexpr std::string_view nk_122 = "środa";
inline constexpr std::string_view nk_123 = "czwartek";
inline constexpr std::string_view nk_124 = "piątek";
inline constexpr std::string_view nk_125 = "sobota";
inline constexpr std::string_view nk_126 = "niedziela";
// A date excluded by "bez meczów" (the date, that label twice) or as a skipped holiday (the date,
// the holiday's name, the label of the check box).
inline constexpr std::string_view nk_127 =
    "{}: {} jest w „{}”, więc tego dnia nie ma meczów; wpisz inną datę albo zmień „{}”.";
inline constexpr std::string_view nk_128 =
    "{}: {} to święto ({}), a święta są pomijane; wpisz inną datę albo odznacz „{}”.";
inline constexpr std::string_view nk_129 =
    "{}: {} jest przed pierwszą kolejką ({}); dodatkowy termin musi być po niej.";
inline constexpr std::string_view nk_130 =
    "{}: {} jest po ostatnim terminie ({}); usuń tę datę albo przesuń ostatni termin.";
inline constexpr std::string_view nk_131 = "{}: {} jest wpisana dwa razy; wpisz każdą datę raz.";
// An extra date on a day the form already plays: the date and its weekday.
inline constexpr std::string_view nk_132 =
    "{}: {} to {}, a w ten dzień i tak jest termin kolejki; dodatkowy termin wpisz na inny dzień.";
inline constexpr std::string_view nk_133 =
    "{}: {} jest przed pierwszą kolejką ({}); wpisz późniejszą datę albo zostaw puste pole.";
inline constexpr std::string_view nk_134 = "{}: „{}” nie jest godziną; wpisz ją np. 15:00 albo 9:30.";
// The season does not fit: the terms it needs (with nk_138 to nk_140), the last date, the terms free
// by it, the extra dates missing (with nk_141 to nk_143) and, in nk_135, the last matchday's term as
// it would fall without the bound; nk_137 when no last date was typed (the year searched to).
inline constexpr std::string_view nk_135 =
    "Sezon potrzebuje {}, a do {} wolnych jest {}. Dodaj {}, skróć przerwę albo przesuń ostatni termin: bez tej "
    "granicy ostatnia kolejka wypadłaby {}.";
inline constexpr std::string_view nk_136 =
    "Sezon potrzebuje {}, a do {} wolnych jest {}. Dodaj {} albo skróć przerwę; nawet bez tej granicy terminów nie "
    "starczy do końca {} roku.";
inline constexpr std::string_view nk_137 =
    "Sezon potrzebuje {}, a do końca {} roku wolnych jest {}. Dodaj {} albo skróć przerwę.";
inline constexpr std::string_view nk_138 = "termin";
inline constexpr std::string_view nk_139 = "terminy";
inline constexpr std::string_view nk_140 = "terminów";
inline constexpr std::string_view nk_141 = "dodatkowy termin";
inline constexpr std::string_view nk_142 = "dodatkowe terminy";
inline constexpr std::string_view nk_143 = "dodatkowych terminów";

// Messages: a season format that the season cannot give.
inline constexpr std::string_view nk_144 =
    "Nie zapisano kalendarzy *.ics: powstają tylko z datami kolejek. Zaznacz „ustal daty kolejek” na karcie "
    "„Kalendarz”.";
inline constexpr std::string_view nk_145 = "Nie zapisano skoroszytu *.xlsx: nie da się pisać w folderze roboczym {}.";

// Messages: a season file opened, or not, and its files written again.
inline constexpr std::string_view nk_146 = "Nie otwarto sezonu z pliku {}: {} Okno jest bez zmian.";
inline constexpr std::string_view nk_147 = "Otwarto sezon z pliku {}, bez nowego losowania.";
inline constexpr std::string_view nk_148 =
    "Nie ma sezonu do zapisania: wylosuj terminarz albo otwórz plik sezonu („{}” na karcie „Zespoły”).";
inline constexpr std::string_view nk_149 = "Nie zapisano plików sezonu:";

// Messages: a draw that would replace a season file standing in the output folder, refused for what the
// file holds (nk_301 to nk_304: changes, a later revision of its calendars, another season of the number,
// or a file that does not open), with the way to go on from it or to draw anew.
inline constexpr std::string_view nk_300 =
    "Nie wylosowano: plik {} już istnieje i {}, a losowanie numeru {} by go zastąpiło. Otwórz ten plik („{}” na "
    "karcie „Zespoły”) i zapisz jego pliki przyciskiem „{}”; nowy sezon wylosujesz z pustym polem „{}”.";
inline constexpr std::string_view nk_301 = "zawiera zmiany terminów ({})";
inline constexpr std::string_view nk_302 = "jego kalendarze *.ics opublikowano już w nowszej wersji";
inline constexpr std::string_view nk_303 = "zawiera inny sezon o tym numerze (inne drużyny, wymagania albo kalendarz)";
inline constexpr std::string_view nk_304 = "nie jest plikiem sezonu, który da się otworzyć";

// Messages: changes of the held season that its season file does not hold yet (their count, the file,
// the button that saves and the check box of the season file; in nk_306 the draw button), when the
// window is closed, a draw would replace them, or they were dropped.
inline constexpr std::string_view nk_305 =
    "Nie zamknięto okna: zmiany terminów sezonu ({}) nie są jeszcze zapisane w pliku {}. Zapisz je przyciskiem "
    "„{}” (z zaznaczonym „{}”); zamknięcie okna jeszcze raz porzuci te zmiany.";
inline constexpr std::string_view nk_306 =
    "Nie wylosowano: zmiany terminów sezonu ({}) nie są jeszcze zapisane w pliku {}. Zapisz je przyciskiem „{}” (z "
    "zaznaczonym „{}”); „{}” naciśnięte jeszcze raz wylosuje nowy sezon i porzuci te zmiany.";
inline constexpr std::string_view nk_307 = "Porzucono zmiany terminów sezonu ({}), których nie zapisano w pliku {}.";

// Messages: changes of a season's dates.
inline constexpr std::string_view nk_155 =
    "Przełożyć można kolejkę albo mecz sezonu z datami kolejek: wylosuj go z zaznaczonym „{}” albo otwórz jego "
    "plik sezonu.";
inline constexpr std::string_view nk_156 = "Nie przełożono: {}";
inline constexpr std::string_view nk_158 = "Zmiany terminów sezonu ({}); pliki zapisuje „{}”:";
inline constexpr std::string_view nk_159 = "Brak zmian terminów sezonu.";
inline constexpr std::string_view nk_198 = "{}: nie ma zmiany nr „{}”; zmiany mają numery od 1 do {}.";

// Messages: the draw number, typed to draw a season again, refused; the first "{}" of nk_150 to
// nk_153 is the input's label. nk_154 follows every draw in the results pane.
inline constexpr std::string_view nk_150 =
    "{}: w „{}” jest znak „{}”, którego nie ma w numerach losowania; numer składa się z cyfr i liter, np. "
    "79C7-D55J-T3QB-B.";
inline constexpr std::string_view nk_151 =
    "{}: „{}” nie ma 13 znaków, a tyle ma numer losowania (kresek i odstępów nie licząc), np. 79C7-D55J-T3QB-B.";
inline constexpr std::string_view nk_152 =
    "{}: w „{}” ostatni znak nie zgadza się z resztą numeru; numer przepisano z błędem.";
inline constexpr std::string_view nk_153 =
    "{}: numer {} jest losowaniem dla {}, a plik zawiera ich {}; wpisz numer losowania tej listy drużyn albo "
    "zostaw pole puste.";
inline constexpr std::string_view nk_154 = "Numer losowania: {}";
// One of the check character's own symbols (+ ~ $ = U) typed before the number's end.
inline constexpr std::string_view nk_323 =
    "{}: w „{}” jest znak „{}”, który w numerze losowania stoi tylko na końcu, jako znak kontrolny; numer przepisano "
    "z błędem.";

// Messages: a season file refused on opening. nk_161 to nk_197 (and nk_214 to nk_217, nk_320 to
// nk_322, nk_470 to nk_478) say what is wrong in it, in the middle of nk_146; a field is named by its
// path in the file, list places from 0 as JSON tools count them ("kolejki[3][1]"); teams, matchdays,
// rounds, terms and a host file's columns are numbered from 1, as users count. A text of the file is
// quoted by Przytocz.
inline constexpr std::string_view nk_161 = "plik jest za duży ({}, najwyżej {}).";
inline constexpr std::string_view nk_162 = "to nie jest tekst JSON albo plik jest ucięty.";
inline constexpr std::string_view nk_163 = "to nie jest plik sezonu Ligomatu.";
inline constexpr std::string_view nk_164 =
    "zapisany nowszą wersją programu (wersja pliku {}, ta wersja programu czyta najwyżej {}); zaktualizuj "
    "Ligomat.";
inline constexpr std::string_view nk_165 = "brak pola „{}”.";
inline constexpr std::string_view nk_166 = "pole „{}” nie jest {}.";
inline constexpr std::string_view nk_167 = "liczbą całkowitą";
inline constexpr std::string_view nk_168 = "tekstem";
inline constexpr std::string_view nk_169 = "wartością true albo false";
inline constexpr std::string_view nk_170 = "listą";
inline constexpr std::string_view nk_171 = "obiektem";
inline constexpr std::string_view nk_172 = "pole „{}” ma wartość {}, a może mieć od {} do {}.";
inline constexpr std::string_view nk_173 = "nieznane pole „{}”.";
inline constexpr std::string_view nk_174 = "lista „{}” ma {}, a może mieć od {} do {}.";
inline constexpr std::string_view nk_175 = "tekst „{}” ma {}, a może mieć najwyżej {}.";
inline constexpr std::string_view nk_176 = "drużyna {} ma pustą nazwę.";
inline constexpr std::string_view nk_177 = "nazwa drużyny {} zawiera znak sterujący.";
inline constexpr std::string_view nk_178 = "drużyny {} i {} mają tę samą nazwę („{}”).";
inline constexpr std::string_view nk_179 =
    "pole „kalendarz.forma” ma wartość „{}”, a może mieć weekend, sobota albo niedziela.";
inline constexpr std::string_view nk_180 = "pole „{}” nie jest tym, co czyta się z pola „{}”.";
inline constexpr std::string_view nk_181 =
    "sezon jest za duży: liczba drużyn razy liczba kolejek wynosi {}, a może najwyżej {}.";
inline constexpr std::string_view nk_182 =
    "lista „kolejki” ma {}, a przy liczbie rund {} i tej liście drużyn powinna mieć {}.";
inline constexpr std::string_view nk_183 = "kolejka {} ma {}, a powinna mieć {}.";
inline constexpr std::string_view nk_184 = "kolejka {}: numer drużyny {} spoza listy.";
inline constexpr std::string_view nk_185 = "kolejka {}: drużyna {} gra w niej dwa razy.";
inline constexpr std::string_view nk_186 = "runda {}: drużyny {} i {} grają ze sobą dwa razy (kolejki {} i {}).";
inline constexpr std::string_view nk_187 =
    "kolejka {} nie jest rewanżem kolejki {} (te same pary, gospodarze i goście zamienieni).";
inline constexpr std::string_view nk_188 = "kolejka {} nie powtarza kolejki {}, choć rundy są symetryczne.";
inline constexpr std::string_view nk_189 = "drużyna {} miała zacząć u siebie, a w 1. kolejce nie gra u siebie.";
inline constexpr std::string_view nk_190 = "kolejka {}: para derbowa {} i {} gra obie u siebie.";
inline constexpr std::string_view nk_191 =
    "drużyna {} ma grać naprzemiennie, a w kolejce {} gra tam, gdzie w poprzedniej, albo pauzuje w środku rundy.";
// Two teams of one ground at once (KolizjeBoisk) both at home: the kolejka, their numbers, the ground.
inline constexpr std::string_view nk_496 =
    "kolejka {}: drużyny {} i {} mają wspólne boisko „{}” o tej samej porze i grają obie u siebie.";
inline constexpr std::string_view nk_192 =
    "lista „terminy” ma {}, a powinna mieć {} (po jednym na kolejkę, gdy kalendarz jest włączony).";
inline constexpr std::string_view nk_193 = "pole „{}” ma wartość „{}”, a nie datę RRRR-MM-DD.";
inline constexpr std::string_view nk_194 = "termin {} kończy się przed początkiem albo trwa dłużej niż dwa dni.";
inline constexpr std::string_view nk_195 = "termin {} nie wypada po terminie {}.";
inline constexpr std::string_view nk_196 = "lista „{}” podaje drużynę {} nie po kolei albo drugi raz.";
inline constexpr std::string_view nk_197 = "losowanie nie uwzględniłoby wymagań tak, jak je zapisano: {}";
// The season file's changes of term (after nk_213, which the list of changes shows); the "{}" that
// leads nk_215 to nk_217 is the change's path.
inline constexpr std::string_view nk_214 = "lista „zmiany” nie jest pusta, a kalendarz jest wyłączony.";
inline constexpr std::string_view nk_215 = "{}: w kolejce {} nie ma meczu {}-{}.";
inline constexpr std::string_view nk_216 = "{}: termin kończy się przed początkiem albo trwa dłużej niż dwa dni.";
inline constexpr std::string_view nk_217 = "{}: przeniesiony mecz ma termin dwudniowy, a gra się go jednego dnia.";
// The season file's formats: a text that is none of the extensions listed after it, and one out of
// their order or twice (the list and the extension).
inline constexpr std::string_view nk_310 = "pole „{}” nie jest żadnym z rozszerzeń: {}.";
inline constexpr std::string_view nk_311 = "lista „{}” podaje format {} nie po kolei albo drugi raz.";
// An hour not written as GG:MM (what the calendars published, a host's), and an entry of a rest, which
// has no event, other than null.
inline constexpr std::string_view nk_312 = "pole „{}” nie jest godziną GG:MM ani pustym tekstem.";
inline constexpr std::string_view nk_313 = "pole „{}” należy do pauzy, która nie ma wydarzenia, a nie jest null.";
// What version 3 of the season file added: a field of it in an older file (the path, the version that
// has it, the file's), a host's day, a ground with a control character, a team without a row that has
// settings all the same, a column left out twice or out of order, and a change's hour, which is a
// moved match's alone (nk_476 leads with the change's path).
inline constexpr std::string_view nk_470 = "pole „{}” jest dopiero w plikach wersji {}, a ten plik ma wersję {}.";
inline constexpr std::string_view nk_471 = "pole „{}” ma wartość „{}”, a może mieć sobota, niedziela albo pusty tekst.";
inline constexpr std::string_view nk_472 = "pole „{}” zawiera znak sterujący.";
inline constexpr std::string_view nk_473 =
    "drużyna {} jest na liście „gospodarze.bez_wiersza”, a ma ustawienia gospodarza.";
inline constexpr std::string_view nk_474 = "lista „{}” podaje kolumnę {} nie po kolei albo drugi raz.";
inline constexpr std::string_view nk_475 = "pole „{}” nie jest godziną GG:MM.";
inline constexpr std::string_view nk_476 = "{}: godzinę ma tylko przeniesiony mecz, a ta zmiana przenosi całą kolejkę.";
// The grounds the calendars published: one named twice (the list, the ground), and grounds no event
// names (the list, its count, how many the events name).
inline constexpr std::string_view nk_477 = "lista „{}” podaje boisko „{}” drugi raz.";
inline constexpr std::string_view nk_478 = "lista „{}” ma {}, a wydarzenia podają z niej tylko {}.";
// The season file's draw number, which names its file: not a number, a check character that does not
// match, a number drawn for another team count.
inline constexpr std::string_view nk_320 =
    "pole „numer_losowania” ma wartość „{}”, a nie numer losowania (13 znaków, np. 79C7-D55J-T3QB-B).";
inline constexpr std::string_view nk_321 =
    "pole „numer_losowania” ma wartość „{}”, a jej ostatni znak nie zgadza się z resztą numeru losowania.";
inline constexpr std::string_view nk_322 = "numer losowania {} jest losowaniem dla {}, a plik zawiera ich {}.";

// Messages: a change of term refused, passed with a warning, and shown in the list of changes. The
// first "{}" of nk_200 to nk_210 is the input's label; a match is written "Gospodarz - Gość".
inline constexpr std::string_view nk_200 = "{}: „{}” nie jest numerem kolejki; wpisz liczbę od 1 do {}.";
inline constexpr std::string_view nk_201 = "{}: sezon ma kolejki od 1 do {}, a nie {}.";
inline constexpr std::string_view nk_202 =
    "{}: w kolejce {} nie ma meczu „{}”; wpisz go tak, jak podaje lista kolejki (gospodarz - gość), albo numery "
    "drużyn, np. 3-7.";
inline constexpr std::string_view nk_203 =
    "{}: „{}” nie jest terminem; wpisz datę, np. 15.10.2025, albo dwa kolejne dni, np. 4.10.2025-5.10.2025.";
inline constexpr std::string_view nk_204 = "{}: „{}” to nie jeden dzień ani dwa kolejne dni.";
inline constexpr std::string_view nk_205 = "{}: mecz gra się jednego dnia, a „{}” to dwa dni; wpisz jedną datę.";
inline constexpr std::string_view nk_206 =
    "{}: {} jest w „{}”, więc tego dnia nie ma meczów; wpisz inną datę albo zaznacz „{}”.";
inline constexpr std::string_view nk_207 =
    "{}: {} to święto ({}), a święta są pomijane; wpisz inną datę albo zaznacz „{}”.";
inline constexpr std::string_view nk_208 = "{}: kolejka {} ma już termin {}.";
inline constexpr std::string_view nk_209 = "{}: mecz {} ma już termin {}.";
// The team, the day, the other match it would play that day and its term.
inline constexpr std::string_view nk_210 = "{}: drużyna {} grałaby {} dwa razy, bo gra też mecz {} ({}).";
// A match's term typed with its kick-off ("15.10.2025 18:00"): an hour that does not read (what was typed
// after the date), and an hour typed for a whole kolejka (nk_480 names the match's input).
inline constexpr std::string_view nk_479 =
    "{}: „{}” nie jest godziną; po dacie meczu wpisz godzinę, np. 15.10.2025 18:00, albo wpisz samą datę.";
inline constexpr std::string_view nk_480 =
    "{}: godzinę wpisuje się tylko przy jednym meczu (pole „{}”), a cała kolejka gra o godzinach gospodarzy "
    "albo z kalendarza; wpisz sam termin, np. 15.10.2025.";
// A return match before its first leg: the return match and its term, the first leg and its term.
inline constexpr std::string_view nk_211 = "Uwaga: rewanż {} ({}) wypadnie przed pierwszym meczem {} ({}).";
// A new term past "ostatni termin": the term, the last date.
inline constexpr std::string_view nk_324 = "Uwaga: nowy termin {} jest po ostatnim terminie ({}).";
// Two matches on one ground at once after a move: the day, the ground, the moved match and its
// kick-off, the other match and its kick-off (nk_482 where a match has none).
inline constexpr std::string_view nk_481 = "Uwaga: {} na boisku „{}” wypadną dwa mecze naraz: {} ({}) i {} ({}).";
inline constexpr std::string_view nk_482 = "bez godziny";
inline constexpr std::string_view nk_212 = "Kolejka {} → {}";
inline constexpr std::string_view nk_213 = "Kolejka {}: {} → {}";

// Messages: a new host file read into an opened season, the matches it moves to another day, hour or
// ground: their count (with nk_484 to nk_486), then a line each (the kolejka, the match, what it had,
// what it has: a day with its hour, and a ground, joined by ", "), and past the first ones the count of
// the rest.
inline constexpr std::string_view nk_483 = "Plik gospodarzy: {} w nowym terminie lub miejscu";
inline constexpr std::string_view nk_484 = "mecz";
inline constexpr std::string_view nk_485 = "mecze";
inline constexpr std::string_view nk_486 = "meczów";
inline constexpr std::string_view nk_487 = "Kolejka {}: {}: {} → {}";
inline constexpr std::string_view nk_488 = "…i jeszcze {}";

// A count's noun in the three forms Liczebnik picks from (1; a last digit of 2 to 4, but not 12 to 14;
// the rest): the elements of a list, characters, bytes, pairs as a count is had ("ma 1 parę"), and
// teams after "dla" ("dla 1 drużyny", "dla 2 drużyn").
inline constexpr std::string_view nk_325 = "element";
inline constexpr std::string_view nk_326 = "elementy";
inline constexpr std::string_view nk_327 = "elementów";
inline constexpr std::string_view nk_328 = "znak";
inline constexpr std::string_view nk_329 = "znaki";
inline constexpr std::string_view nk_330 = "znaków";
inline constexpr std::string_view nk_331 = "bajt";
inline constexpr std::string_view nk_332 = "bajty";
inline constexpr std::string_view nk_333 = "bajtów";
inline constexpr std::string_view nk_334 = "parę";
inline constexpr std::string_view nk_335 = "pary";
inline constexpr std::string_view nk_336 = "par";
inline constexpr std::string_view nk_337 = "drużyny";
inline constexpr std::string_view nk_338 = "drużyn";
// The mark that ends a text quoted in a message and cut short.
inline constexpr std::string_view nk_339 = "…";
// Messages: a host file refused. nk_400 names a cell (its row, its column's letter and head as the
// file writes them) before what is wrong in it, nk_404 to nk_413.
inline constexpr std::string_view nk_400 = "Wiersz {}, kolumna {} („{}”): {}";
inline constexpr std::string_view nk_401 =
    "Plik jest pusty: w pierwszym wierszu wpisz nagłówki kolumn (Drużyna, a z pozostałych dowolne z Dzień, Godzina, "
    "Boisko), a w każdym następnym jedną drużynę.";
inline constexpr std::string_view nk_402 =
    "W wierszu nagłówków ({}) nie ma kolumny „Drużyna”; pierwszy wiersz tabeli nazywa kolumny: Drużyna, a z "
    "pozostałych dowolne z Dzień, Godzina, Boisko.";
inline constexpr std::string_view nk_403 =
    "Kolumna „{}” jest w wierszu nagłówków ({}) więcej niż raz: w kolumnach {}; zostaw jedną.";
inline constexpr std::string_view nk_404 =
    "na liście drużyn nie ma „{}”; wpisz nazwę tak, jak jest na liście, albo numer drużyny od 1 do {}.";
inline constexpr std::string_view nk_405 = "na liście nie ma drużyny nr {}; drużyny mają numery od 1 do {}.";
inline constexpr std::string_view nk_406 =
    "brak drużyny, a wiersz ma inne wartości; wpisz nazwę albo numer drużyny albo usuń wiersz.";
inline constexpr std::string_view nk_407 =
    "„{}” nie jest dniem; wpisz sobota albo niedziela albo zostaw puste (dzień z terminu kolejki).";
inline constexpr std::string_view nk_408 =
    "piątek nie należy do terminu kolejki: termin to weekend związku (sobota i niedziela). Mecz w piątek to "
    "przełożenie tego meczu („Przełożenia” na karcie „Kalendarz”); tu wpisz sobota albo niedziela albo zostaw puste.";
inline constexpr std::string_view nk_409 =
    "„{}” nie jest godziną; wpisz ją np. 15:00 albo 9:30 albo zostaw puste (godzina z kalendarza).";
inline constexpr std::string_view nk_410 = "boisko ma {} znaków, a może mieć najwyżej {}.";
inline constexpr std::string_view nk_411 =
    "komórka ma wartość logiczną (PRAWDA albo FAŁSZ), a tu potrzebny jest tekst.";
inline constexpr std::string_view nk_412 = "komórka ma błąd formuły „{}”; wpisz wartość.";
inline constexpr std::string_view nk_413 = "komórka zawiera znak sterujący U+{}; usuń go.";
// A team in more than one row: its name, the rows ("3 i 9").
inline constexpr std::string_view nk_414 =
    "Drużyna „{}” jest w wierszach {}; każda drużyna może mieć w pliku jeden wiersz.";
// A .csv host file's separators, quotes and rows; nk_419 names a tab where nk_418 shows the separator.
inline constexpr std::string_view nk_415 =
    "Nie wiadomo, czym są oddzielone kolumny: wiersz nagłówków ({}) dzieli się na kolumny z „Drużyna” więcej niż "
    "jednym ze znaków „;”, „,” i tabulatora; oddzielaj kolumny jednym z nich.";
inline constexpr std::string_view nk_416 =
    "Wiersz {}, kolumna {}: cudzysłów otwiera pole, ale do końca pliku go nie zamyka.";
inline constexpr std::string_view nk_417 =
    "Wiersz {}, kolumna {}: po cudzysłowie zamykającym pole jest jeszcze tekst; cudzysłów w polu zapisuje się "
    "podwójnie („\"\"”).";
inline constexpr std::string_view nk_418 =
    "Wiersz {} ma {}, a wiersz nagłówków {}; pole, w którym jest {}, ujmij w cudzysłów.";
inline constexpr std::string_view nk_419 = "tabulator";
// nk_402 for a .csv, whose head may also be separated otherwise than the reader knows.
inline constexpr std::string_view nk_439 =
    "W wierszu nagłówków ({}) nie ma kolumny „Drużyna”; pierwszy wiersz tabeli nazywa kolumny: Drużyna, a z "
    "pozostałych dowolne z Dzień, Godzina, Boisko, oddzielone średnikami, przecinkami albo tabulatorami.";
inline constexpr std::string_view nk_420 =
    "Plik ma więcej niż {} wierszy; plik gospodarzy ma po jednym wierszu na drużynę.";
inline constexpr std::string_view nk_525 =
    "Wiersz nagłówków ({}) dzieli się na {} kolumn, a arkusz ma ich najwyżej {}.";
// A host file of the wrong kind, by its bytes or its name.
inline constexpr std::string_view nk_421 =
    "To skoroszyt starego formatu Excela (.xls) albo skoroszyt chroniony hasłem; zapisz go jako skoroszyt .xlsx bez "
    "hasła albo jako „CSV UTF-8”.";
inline constexpr std::string_view nk_422 =
    "To arkusz OpenDocument (.ods); zapisz go jako skoroszyt .xlsx albo jako „CSV UTF-8”.";
inline constexpr std::string_view nk_423 =
    "Plik nie jest skoroszytem .xlsx, tylko tekstem; jeśli to tabela .csv, nadaj mu rozszerzenie .csv.";
inline constexpr std::string_view nk_424 =
    "Plik nie jest skoroszytem .xlsx (skoroszyt jest archiwum zip, a ten plik nie); zapisz tabelę jako skoroszyt "
    ".xlsx albo jako „CSV UTF-8”.";
// A workbook that does not read: a part by its name in the archive, its bound in KiB.
inline constexpr std::string_view nk_425 = "Skoroszyt jest uszkodzony: nie da się odczytać jego części „{}”.";
inline constexpr std::string_view nk_426 =
    "Skoroszyt jest za duży: jego część „{}” ma po rozpakowaniu więcej niż {} KiB.";
inline constexpr std::string_view nk_427 = "Archiwum nie jest skoroszytem .xlsx: brak w nim części „{}”.";
inline constexpr std::string_view nk_428 =
    "Archiwum nie jest skoroszytem .xlsx: jego główna część „{}” to dokument innego rodzaju.";
inline constexpr std::string_view nk_429 =
    "Pierwszy arkusz skoroszytu („{}”) nie jest tabelą, tylko wykresem albo oknem dialogowym; przenieś tabelę "
    "gospodarzy na pierwszy arkusz.";
// A .csv or .txt host file that is no text, or not in the encoding it is read in; nk_432 names the
// chosen encoding and the tab it is chosen on, nk_435 that tab.
inline constexpr std::string_view nk_430 =
    "Plik nie jest tekstem (ma bajty zerowe, których w pliku .csv ani .txt nie ma); zapisz tabelę jako „CSV UTF-8” "
    "albo skoroszyt .xlsx.";
inline constexpr std::string_view nk_431 =
    "Plik jest archiwum zip (tak zapisuje się skoroszyt .xlsx albo .ods), a nie tekstem; nadaj skoroszytowi "
    "rozszerzenie .xlsx albo zapisz tabelę jako „CSV UTF-8”.";
inline constexpr std::string_view nk_432 =
    "Plik nie jest tekstem w UTF-8 ani w kodowaniu „{}” wybranym na karcie „{}”; zapisz go jako „CSV UTF-8” albo "
    "wybierz tam jego kodowanie.";
inline constexpr std::string_view nk_433 =
    "Plik zaczyna się znacznikiem UTF-8, a dalej nie jest poprawnym tekstem UTF-8.";
inline constexpr std::string_view nk_434 =
    "Plik zaczyna się znacznikiem UTF-16, a dalej nie jest poprawnym tekstem UTF-16.";
inline constexpr std::string_view nk_435 =
    "Plik nie jest tekstem w UTF-8, a to kodowanie jest wybrane na karcie „{}”; wybierz tam kodowanie pliku albo "
    "zapisz go jako „CSV UTF-8”.";
// The three forms of "pole" after a number, as nk_083 to nk_085 are for "plik".
inline constexpr std::string_view nk_436 = "pole";
inline constexpr std::string_view nk_437 = "pola";
inline constexpr std::string_view nk_438 = "pól";
// A workbook's archive: too many entries (their count, the bound), or none that reads.
inline constexpr std::string_view nk_440 = "Skoroszyt ma w archiwum {} części, a może mieć najwyżej {}.";
inline constexpr std::string_view nk_441 = "Skoroszyt jest uszkodzony: jego archiwum zip nie daje się odczytać.";
// A host file by its name: of no kind the reader knows (its name), or over its kind's bound (the
// kind's extensions, the bound in KiB).
inline constexpr std::string_view nk_442 =
    "Plik gospodarzy „{}” nie jest skoroszytem .xlsx ani tekstem .csv lub .txt; wskaż plik jednego z tych rodzajów.";
inline constexpr std::string_view nk_443 = "Plik jest za duży: plik gospodarzy {} może mieć najwyżej {} KiB.";
// The listing of host settings: the teams without a row, the columns left out (a head and its
// letter, a letter alone).
inline constexpr std::string_view nk_444 = "Bez wiersza w pliku (grają w terminie i o godzinie z kalendarza): {}.";
inline constexpr std::string_view nk_445 = "Pominięte kolumny: {}.";
inline constexpr std::string_view nk_446 = "„{}” (kolumna {})";
inline constexpr std::string_view nk_447 = "kolumna {} bez nagłówka";
// After the first faults of a file, the count of the rest.
inline constexpr std::string_view nk_449 = "…i {} więcej";
// Two teams whose home matches can fall on one ground at once play as a derby pair: the pane's line of
// a pair applied (the ground as its first team writes it, the two teams); a draw refused for a ground
// three teams or more share at once (the ground, the teams, what to type: nk_492, or nk_493 when the
// calendar has one-day terms), and for a pair whose team has another partner already, typed (the
// ground, the pair, the team, its typed pair and partner, the input's label, what to type) or as an
// alternating team (the ground, the pair, the team, the other alternating team, the label, what to
// type).
inline constexpr std::string_view nk_490 =
    "Wspólne boisko „{}”: {} i {} nie grają u siebie w tej samej kolejce (jak para derbowa).";
inline constexpr std::string_view nk_491 =
    "Wspólne boisko „{}”: mecze u siebie drużyn {} mogą się na nim zbiec, a o jednej porze boisko może dzielić "
    "tylko para drużyn (jak para derbowa); {}";
inline constexpr std::string_view nk_492 =
    "wpisz im w pliku gospodarzy różne dni albo godziny odległe co najmniej o 2 godziny.";
inline constexpr std::string_view nk_493 =
    "wpisz im w pliku gospodarzy godziny odległe co najmniej o 2 godziny (w terminie jednodniowym wszyscy "
    "gospodarze grają tego samego dnia).";
inline constexpr std::string_view nk_494 =
    "Wspólne boisko „{}”: {} i {} nie mogą grać u siebie w tej samej kolejce, ale drużyna {} ma już parę derbową "
    "{} (z drużyną {}), a drużyna może być tylko w jednej parze; usuń tę parę z pola „{}” albo {}";
inline constexpr std::string_view nk_495 =
    "Wspólne boisko „{}”: {} i {} nie mogą grać u siebie w tej samej kolejce, ale drużyna {} ma terminarz "
    "naprzemienny, tak jak drużyna {}, co już tworzy z nich parę derbową, a drużyna może być tylko w jednej parze; "
    "usuń jedną z nich z pola „{}” albo {}";

// Messages: the host file through the window. Its path and the tab of the team file (nk_510, nk_516),
// a refusal's head before the reader's lines (nk_511 and nk_512, nk_514 with the tab to clear it on),
// the settings of another list dropped (nk_513), a blank path (nk_515).
inline constexpr std::string_view nk_510 =
    "Plik gospodarzy {} przypisuje ustawienia drużynom z listy, a lista nie jest jeszcze wczytana: wskaż plik z "
    "nazwami drużyn na karcie „{}”, a plik gospodarzy zostanie wtedy wczytany.";
inline constexpr std::string_view nk_511 = "Nie wczytano pliku gospodarzy {}; ustawienia gospodarzy są bez zmian:";
inline constexpr std::string_view nk_512 =
    "Nie wczytano pliku gospodarzy {} dla nowej listy drużyn, więc drużyny nie mają ustawień gospodarzy:";
inline constexpr std::string_view nk_513 =
    "Ustawienia gospodarzy należały do poprzedniej listy drużyn i zostały porzucone; wskaż plik gospodarzy tej "
    "ligi na karcie „{}”.";
inline constexpr std::string_view nk_514 =
    "Plik gospodarzy {}, wczytany jeszcze raz do losowania, ma błędy; popraw go albo usuń jego ścieżkę na karcie "
    "„{}”:";
inline constexpr std::string_view nk_515 = "Bez pliku gospodarzy: losowanie nie użyje ustawień gospodarzy.";
// The template: written (the folder, its two files), not written (no list yet, the workbook's work
// folder, a set that failed).
inline constexpr std::string_view nk_516 =
    "Wzór pliku gospodarzy ma wiersz dla każdej drużyny z listy: najpierw wskaż plik z nazwami drużyn na karcie "
    "„{}”.";
inline constexpr std::string_view nk_517 = "Zapisano wzór pliku gospodarzy w folderze {}: {} i {}.";
inline constexpr std::string_view nk_518 =
    "Nie zapisano wzoru pliku gospodarzy: nie da się pisać w folderze roboczym {}.";
inline constexpr std::string_view nk_519 = "Nie zapisano wzoru pliku gospodarzy; wcześniejsze pliki są bez zmian.";
// A host file read into the held season (the file, the button that saves; the matches it moves follow,
// nk_483 to nk_488); an opened season without host settings (its file).
inline constexpr std::string_view nk_520 = "Plik gospodarzy {} zmienia sezon; pliki zapisuje „{}”.";
inline constexpr std::string_view nk_524 = "Sezon z pliku {} nie ma ustawień gospodarzy.";

// Messages: an association file refused. A cell is named by nk_600 (its row, its league's name, its
// column's letter and head as the file writes them), or nk_601 in a row without a league's name;
// that name is the first "{}" of nk_602 to nk_615, as an input's label is of nk_021 to nk_023,
// nk_111 to nk_116 and nk_134, which tell a cell's requirement texts, dates and hour.
inline constexpr std::string_view nk_600 = "Wiersz {} (liga „{}”), kolumna {} („{}”)";
inline constexpr std::string_view nk_601 = "Wiersz {} (liga bez nazwy), kolumna {} („{}”)";
// A cell and what nk_411 to nk_413 say of it.
inline constexpr std::string_view nk_602 = "{}: {}";
inline constexpr std::string_view nk_603 = "{}: wpisz nazwę ligi; od niej nazywają się pliki ligi.";
inline constexpr std::string_view nk_604 = "{}: nazwa ma {} znaków, a może mieć najwyżej {}.";
inline constexpr std::string_view nk_605 =
    "{}: nazwa zawiera znak „{}”, którego nie może mieć nazwa pliku; usuń go albo zastąp innym.";
inline constexpr std::string_view nk_606 = "{}: wpisz ścieżkę pliku z nazwami drużyn ligi.";
inline constexpr std::string_view nk_607 =
    "{}: ścieżka „{}” zależy od bieżącego folderu programu (to dysk bez folderu głównego albo folder główny bez "
    "dysku); wpisz pełną ścieżkę albo ścieżkę względem folderu pliku związku.";
inline constexpr std::string_view nk_608 =
    "{}: „{}” nie jest liczbą rund od 1 do {}; wpisz ją albo zostaw puste (2 rundy).";
inline constexpr std::string_view nk_609 =
    "{}: „{}” nie jest czasem meczu w minutach od 1 do {}; wpisz liczbę minut albo zostaw puste (120 minut).";
inline constexpr std::string_view nk_610 =
    "{}: „{}” nie jest formą terminu; wpisz weekend, sobota albo niedziela albo zostaw puste (weekend).";
inline constexpr std::string_view nk_611 =
    "{}: „{}” nie mówi, czy pomijać święta; wpisz tak albo nie albo zostaw puste (nie).";
// A number in a column of team numbers: what a spreadsheet makes of "1,2" and "2-6" typed there.
inline constexpr std::string_view nk_612 =
    "{}: komórka ma liczbę albo datę „{}”, na jaką arkusz zamienia wpisane numery („1,2” na ułamek, „2-6” na "
    "datę); nadaj kolumnie format tekstowy i wpisz je jeszcze raz.";
// A date or hour of a league without a calendar: the head of its first date as the file writes it.
inline constexpr std::string_view nk_613 =
    "{}: liga bez daty pierwszej kolejki nie ma kalendarza, więc tej wartości nie użyje; wpisz datę w kolumnie "
    "„{}” albo usuń tę wartość.";
inline constexpr std::string_view nk_614 = "{}: tekst ma {} znaków, a może mieć najwyżej {}.";
inline constexpr std::string_view nk_615 =
    "{}: plik „{}” nie jest skoroszytem .xlsx ani tekstem .csv lub .txt; wskaż plik gospodarzy jednego z tych "
    "rodzajów.";
// The leagues together: one named in several rows (its name, the rows), too many (their count and the
// bound, with nk_618 to nk_620), none.
inline constexpr std::string_view nk_616 = "Liga „{}” jest w wierszach {}; każda liga może mieć w pliku jeden wiersz.";
inline constexpr std::string_view nk_617 =
    "Plik opisuje {}, a związek może mieć najwyżej {}; podziel ligi na kilka plików związku.";
inline constexpr std::string_view nk_618 = "ligę";
inline constexpr std::string_view nk_619 = "ligi";
inline constexpr std::string_view nk_620 = "lig";
inline constexpr std::string_view nk_621 =
    "W pliku nie ma żadnej ligi: pod wierszem nagłówków wpisz po jednym wierszu na ligę.";
// The association file as a table: empty, without a column every league needs (the head's row, the
// column), its .csv head without "Liga" or split by several separators (the head's row), too many
// rows (the bound), a first sheet that is no table (its name), a file of no kind read (its name) or
// past its kind's bound (the kind's extensions, the bound in KiB).
inline constexpr std::string_view nk_622 =
    "Plik jest pusty: w pierwszym wierszu wpisz nagłówki kolumn (co najmniej Liga i Plik drużyn), a w każdym "
    "następnym jedną ligę.";
inline constexpr std::string_view nk_623 =
    "W wierszu nagłówków ({}) nie ma kolumny „{}”; pierwszy wiersz tabeli nazywa kolumny, a każda liga potrzebuje "
    "co najmniej kolumn Liga i Plik drużyn.";
inline constexpr std::string_view nk_624 =
    "W wierszu nagłówków ({}) nie ma kolumny „Liga”; pierwszy wiersz tabeli nazywa kolumny, co najmniej Liga i Plik "
    "drużyn, oddzielone średnikami, przecinkami albo tabulatorami.";
inline constexpr std::string_view nk_625 =
    "Nie wiadomo, czym są oddzielone kolumny: wiersz nagłówków ({}) dzieli się na kolumny z „Liga” więcej niż "
    "jednym ze znaków „;”, „,” i tabulatora; oddzielaj kolumny jednym z nich.";
inline constexpr std::string_view nk_626 = "Plik ma więcej niż {} wierszy; plik związku ma po jednym wierszu na ligę.";
inline constexpr std::string_view nk_627 =
    "Pierwszy arkusz skoroszytu („{}”) nie jest tabelą, tylko wykresem albo oknem dialogowym; przenieś tabelę lig "
    "na pierwszy arkusz.";
inline constexpr std::string_view nk_628 =
    "Plik związku „{}” nie jest skoroszytem .xlsx ani tekstem .csv lub .txt; wskaż plik jednego z tych rodzajów.";
inline constexpr std::string_view nk_629 = "Plik jest za duży: plik związku {} może mieć najwyżej {} KiB.";

// The page in the browser: what it shows beside the window's own texts once it has started.
inline constexpr std::string_view ns_001 = "Pliki wynikowe ostatniego losowania";
inline constexpr std::string_view ns_002 = "Pobierz wszystkie (.zip)";
// In the results pane in place of nk_082: the page keeps the files until they are downloaded.
inline constexpr std::string_view ns_003 = "Gotowe do pobrania pod okienkiem wyników: {}.";
// What the page shows while an event takes longer than a glance: a draw, or any other work.
inline constexpr std::string_view ns_010 = "Losuję…";
inline constexpr std::string_view ns_011 = "Pracuję…";

// Fills each "{}" of `wzor` with the next of `wartosci`; a missing value leaves the mark as it is.
std::string Wypelnij(std::string_view wzor, const std::vector<std::string>& wartosci);

// "3 i 9", "B, D i F": the elements joined by ", ", the last two by " i ", as Polish lists them.
std::string Wyliczenie(const std::vector<std::string>& elementy);

// "1 plik", "3 pliki", "5 plików", "22 pliki": the number and the noun's form that Polish gives it.
std::string Liczebnik(long long liczba, std::string_view jeden, std::string_view dwa_do_czterech,
                      std::string_view piec_i_wiecej);

// A window label as the head of a message: its first letter in upper case (the labels quoted so
// begin with an ASCII letter).
std::string ZWielkiejLitery(std::string_view etykieta);

// A message about one input: `wzor` filled with the input's label (ZWielkiejLitery) first, then `reszta`.
std::string WypelnijDlaPola(std::string_view etykieta, std::string_view wzor, std::vector<std::string> reszta);

}  // namespace ligomat::teksty
