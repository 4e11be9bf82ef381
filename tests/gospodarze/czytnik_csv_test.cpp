/*
 * Feeds the hosts' file reader small tables written as byte strings and checks what comes back:
 * the settings of the five-team league, or the exact Polish fault lines. Most cases run through
 * Sprawdz, which calls Czytaj, which calls CzytajGospodarzy and turns the result into a list of
 * strings to compare whole. Faults and settings therefore share one expected form, and a changed
 * word or a changed order in a message fails its case. The tests of bounds, encodings and file
 * names call Czytaj themselves, and those that need the result's own fields call the reader
 * directly. The tests share no mutable state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "gospodarze/plik_gospodarzy.hpp"
#include "tests/gospodarze/liga_gospodarzy.hpp"
#include "znaki/konwerter_systemowy.hpp"

namespace ligomat {
namespace {

// One table and what reading it must give. The expected lines do not say whether they are settings
// or faults; a mismatch shows up in the comparison.
struct Przypadek {
    std::string_view nazwa;
    // Owned rather than viewed, since some cases join their text from pieces at run time, such as
    // a ground of 201 letters, and a view of that temporary would dangle.
    std::string plik;
    std::vector<std::string> oczekiwane;  // the settings as testy::Opis writes them, or the faults
};

// Gives the settings as testy::Opis writes them, or the fault lines when there are no settings.
// The file name matters as well as the bytes, because its extension picks the kind of file; the
// encoding stands for the one chosen in the settings. A case that passes only the bytes is read as
// a .csv under "utf-8-sig".
std::vector<std::string> Czytaj(std::string_view bajty, std::string_view nazwa_pliku = "gospodarze.csv",
                                std::string_view kodowanie = "utf-8-sig") {
    const ListaDruzyn druzyny = testy::LigaGospodarzy();
    // With brak_konwertera no system converter takes part, so the results do not depend on which
    // encodings the machine running the tests can convert.
    const WynikOdczytuGospodarzy wynik = CzytajGospodarzy(nazwa_pliku, bajty, druzyny, kodowanie, brak_konwertera);
    // Settings and faults exclude each other: a refused file must say why, and an accepted one
    // must carry no fault. Checking it here covers every case that goes through Czytaj, even one
    // whose expected lines would match anyway.
    if (!wynik.ustawienia) {
        EXPECT_FALSE(wynik.bledy.empty());
        return wynik.bledy;
    }
    EXPECT_TRUE(wynik.bledy.empty());
    return testy::Opis(druzyny, *wynik.ustawienia);
}

// Cases with another file name or encoding cannot go through here, as only the bytes are passed
// on. EXPECT rather than ASSERT lets the remaining cases run after one fails, and the case's name
// tells which it was.
void Sprawdz(const std::vector<Przypadek>& przypadki) {
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(Czytaj(p.plik), p.oczekiwane) << p.nazwa;
    }
}

// Every team of the league named, as these cases' settings end.
const std::vector<std::string> wszyscy_bez_ustawien = {
    "Orzeł Biały: - - []", "Sokół Wola: - - []", "Start Gminy: - - []", "Unia Zalesie: - - []", "Warta Brzeg: - - []",
};

// The separator is found from the head row, not from the file's name or the later rows. In the
// semicolon table an unquoted comma stays part of the ground's address; in the tab table so do
// both a semicolon and a comma. In the comma table the address has to be quoted. A head of the
// team column alone needs no separator.
TEST(CzytnikCsv, CzytaUstawieniaZKazdymSeparatorem) {
    // An empty cell leaves its setting unset, shown as "-" or "[]", and 9:05 is written back as
    // 09:05. The "bez wiersza" line lists by number, counted from 1, the teams that have no row;
    // the first table has a row for every team, so it lacks that line.
    Sprawdz({
        {"średnik, znacznik UTF-8, CR LF",
         "\xEF\xBB\xBF"
         "Drużyna;Dzień;Godzina;Boisko\r\nOrzeł Biały;sobota;15:00;Stadion Miejski, ul. Sportowa 1\r\n"
         "Sokół Wola;niedziela;11:30;\r\nStart Gminy;;;Orlik\r\nUnia Zalesie;;;\r\nWarta Brzeg;;9:05;\r\n",
         {"Orzeł Biały: sobota 15:00 [Stadion Miejski, ul. Sportowa 1]", "Sokół Wola: niedziela 11:30 []",
          "Start Gminy: - - [Orlik]", "Unia Zalesie: - - []", "Warta Brzeg: - 09:05 []"}},
        {"przecinek, boisko w cudzysłowie",
         "Drużyna,Boisko\nOrzeł Biały,\"Stadion, ul. Polna 2, Wola\"\n",
         {"Orzeł Biały: - - [Stadion, ul. Polna 2, Wola]", "Sokół Wola: - - []", "Start Gminy: - - []",
          "Unia Zalesie: - - []", "Warta Brzeg: - - []", "bez wiersza: 2 3 4 5"}},
        {"tabulator, a w polach średniki i przecinki",
         "Drużyna\tBoisko\tGodzina\nSokół Wola\tHala; boisko 2, Wola\t18:00\n",
         {"Orzeł Biały: - - []", "Sokół Wola: - 18:00 [Hala; boisko 2, Wola]", "Start Gminy: - - []",
          "Unia Zalesie: - - []", "Warta Brzeg: - - []", "bez wiersza: 1 3 4 5"}},
        {"jedna kolumna",
         "Drużyna\nOrzeł Biały\nSokół Wola\n",
         {"Orzeł Biały: - - []", "Sokół Wola: - - []", "Start Gminy: - - []", "Unia Zalesie: - - []",
          "Warta Brzeg: - - []", "bez wiersza: 3 4 5"}},
    });
}

// Heads match in any order and case, with padding and without Polish letters, so " BOISKO " and
// "dzien" are both known. A team is given by its name in any case or by its number in the list,
// counted from 1: " 5 " is Warta Brzeg. A time may have a dot, so 9.30 becomes 09:30.
TEST(CzytnikCsv, NaglowkiINazwyJakJeWpisano) {
    // Unknown columns are left out and reported by an index counted from 0: Telefon, the second
    // column, is 1. A column without a head is reported only if it holds a value, so index 2 with
    // "uwaga" is listed and the empty index 4 is not. A row with no team is passed over as long as
    // its only values stand in such unknown columns.
    Sprawdz({
        {"kolumny w dowolnej kolejności i wielkości liter, bez polskich znaków, z odstępami",
         " BOISKO ; dzien ;DRUZYNA; GODZINA\nOrlik;Sobota ;  orzeł biały  ;9.30\n",
         {"Orzeł Biały: sobota 09:30 [Orlik]", "Sokół Wola: - - []", "Start Gminy: - - []", "Unia Zalesie: - - []",
          "Warta Brzeg: - - []", "bez wiersza: 2 3 4 5"}},
        {"drużyna podana numerem",
         "Drużyna;Dzień\n2;NIEDZIELA\n 5 ;sobota\n",
         {"Orzeł Biały: - - []", "Sokół Wola: niedziela - []", "Start Gminy: - - []", "Unia Zalesie: - - []",
          "Warta Brzeg: sobota - []", "bez wiersza: 1 3 4"}},
        {"kolumny klubu pominięte, także kolumna bez nagłówka z wartościami",
         "Drużyna;Telefon;;Boisko;\nOrzeł Biały;600 100 200;uwaga;Orlik;\n",
         {"Orzeł Biały: - - [Orlik]", "Sokół Wola: - - []", "Start Gminy: - - []", "Unia Zalesie: - - []",
          "Warta Brzeg: - - []", "bez wiersza: 2 3 4 5", "pominięta: 1 Telefon", "pominięta: 2 "}},
        {"wiersz z samymi kolumnami klubu i bez drużyny jest klubu",
         "Drużyna;Uwagi\n;wpisać do piątku\nOrzeł Biały;\n",
         {"Orzeł Biały: - - []", "Sokół Wola: - - []", "Start Gminy: - - []", "Unia Zalesie: - - []",
          "Warta Brzeg: - - []", "bez wiersza: 2 3 4 5", "pominięta: 1 Uwagi"}},
    });
}

// Line breaks inside a quoted ground are joined with ", ", blank lines dropped and each line
// trimmed; a line that already ends in a comma gets no second one, hence "ul. Sportowa 1, 00-950
// Wola". A tab inside a ground becomes a space and a doubled quote a single one. A quote that does
// not open its field is plain text.
TEST(CzytnikCsv, PolaWCudzyslowachIKonceLinii) {
    // Rows may end in CR LF, LF or CR alone, and rows of nothing but separators are skipped,
    // before the head as well as after it. Empty fields beyond the last head do not count as too
    // many. The blank template sent back as it was is valid: it names every team and sets nothing.
    Sprawdz({
        {"adres w kilku liniach komórki: jedna linia",
         "Drużyna;Boisko\r\nOrzeł Biały;\"Stadion Miejski\r\nul. Sportowa 1,\n\n 00-950 Wola \"\r\n",
         {"Orzeł Biały: - - [Stadion Miejski, ul. Sportowa 1, 00-950 Wola]", "Sokół Wola: - - []",
          "Start Gminy: - - []", "Unia Zalesie: - - []", "Warta Brzeg: - - []", "bez wiersza: 2 3 4 5"}},
        {"podwojony cudzysłów, tabulator w boisku",
         "Drużyna;Boisko\n\"Orzeł Biały\";\"Stadion \"\"Orlik\"\"\tWola\"\n",
         {"Orzeł Biały: - - [Stadion \"Orlik\" Wola]", "Sokół Wola: - - []", "Start Gminy: - - []",
          "Unia Zalesie: - - []", "Warta Brzeg: - - []", "bez wiersza: 2 3 4 5"}},
        {"cudzysłów w środku pola bez cudzysłowu jest tekstem",
         "Drużyna;Boisko\nOrzeł Biały;Stadion \"Orlik\"\n",
         {"Orzeł Biały: - - [Stadion \"Orlik\"]", "Sokół Wola: - - []", "Start Gminy: - - []", "Unia Zalesie: - - []",
          "Warta Brzeg: - - []", "bez wiersza: 2 3 4 5"}},
        {"same CR, puste linie i wiersze z samych separatorów pominięte",
         "\r\rDrużyna;Boisko\r;;\r\rOrzeł Biały;Orlik\r",
         {"Orzeł Biały: - - [Orlik]", "Sokół Wola: - - []", "Start Gminy: - - []", "Unia Zalesie: - - []",
          "Warta Brzeg: - - []", "bez wiersza: 2 3 4 5"}},
        {"puste pola za ostatnim nagłówkiem nie są polami za dużo",
         "Drużyna;Boisko\nOrzeł Biały;Orlik;;;\n",
         {"Orzeł Biały: - - [Orlik]", "Sokół Wola: - - []", "Start Gminy: - - []", "Unia Zalesie: - - []",
          "Warta Brzeg: - - []", "bez wiersza: 2 3 4 5"}},
        {"wzór odesłany bez zmian",
         "Drużyna;Dzień;Godzina;Boisko\nOrzeł Biały;;;\nSokół Wola;;;\nStart Gminy;;;\nUnia Zalesie;;;\n"
         "Warta Brzeg;;;\n",
         wszyscy_bez_ustawien},
    });
}

// A bad cell does not stop the reading: each gets its own line, by row and then by column, so the
// last row of the third table gives three lines, for A, B and C. Friday is recognised even as
// "piatek" and has a message of its own. Team names, unlike heads, must have their Polish letters.
// The number 99999999999, too big for 32 bits, is quoted back in full rather than wrapped.
TEST(CzytnikCsv, KazdyBladKomorkiWlasnaLinia) {
    // Row numbers are those a spreadsheet shows: a blank line counts, so the team after it is in
    // row 4, but a quoted cell with a line break is still one row, so the name after it is in row
    // 3. A team's repeats are gathered over names and numbers alike, as 2 means Sokół Wola. A line
    // break, which a ground may hold, is a control character in a team's name, and a quoted value
    // is cut after 60 characters.
    Sprawdz({
        {"drużyny spoza listy, numer spoza zakresu, brak drużyny",
         "Drużyna;Boisko\nOrły;Orlik\n6;\n0;\n99999999999;\n;Hala\n",
         {"Wiersz 2, kolumna A („Drużyna”): na liście drużyn nie ma „Orły”; wpisz nazwę tak, jak jest na liście, albo "
          "numer drużyny od 1 do 5.",
          "Wiersz 3, kolumna A („Drużyna”): na liście nie ma drużyny nr 6; drużyny mają numery od 1 do 5.",
          "Wiersz 4, kolumna A („Drużyna”): na liście nie ma drużyny nr 0; drużyny mają numery od 1 do 5.",
          "Wiersz 5, kolumna A („Drużyna”): na liście nie ma drużyny nr 99999999999; drużyny mają numery od 1 do 5.",
          "Wiersz 6, kolumna A („Drużyna”): brak drużyny, a wiersz ma inne wartości; wpisz nazwę albo numer drużyny "
          "albo usuń wiersz."}},
        {"nazwy bez polskich znaków to inne nazwy; pauza nie jest drużyną",
         "Druzyna\nOrzel Bialy\n(pauza)\n",
         {"Wiersz 2, kolumna A („Druzyna”): na liście drużyn nie ma „Orzel Bialy”; wpisz nazwę tak, jak jest na "
          "liście, albo numer drużyny od 1 do 5.",
          "Wiersz 3, kolumna A („Druzyna”): na liście drużyn nie ma „(pauza)”; wpisz nazwę tak, jak jest na liście, "
          "albo numer drużyny od 1 do 5."}},
        {"dzień i godzina, które się nie czytają; piątek; kilka błędów w wierszu",
         "Drużyna;Dzień;Godzina\nOrzeł Biały;wtorek;15\nSokół Wola;Piątek;24:00\nStart Gminy;piatek;15:00:00\n"
         "Orły;sob.;7:5\n",
         {"Wiersz 2, kolumna B („Dzień”): „wtorek” nie jest dniem; wpisz sobota albo niedziela albo zostaw puste "
          "(dzień z terminu kolejki).",
          "Wiersz 2, kolumna C („Godzina”): „15” nie jest godziną; wpisz ją np. 15:00 albo 9:30 albo zostaw puste "
          "(godzina z kalendarza).",
          "Wiersz 3, kolumna B („Dzień”): piątek nie należy do terminu kolejki: termin to weekend związku (sobota i "
          "niedziela). Mecz w piątek to przełożenie tego meczu („Przełożenia” na karcie „Kalendarz”); tu wpisz sobota "
          "albo niedziela albo zostaw puste.",
          "Wiersz 3, kolumna C („Godzina”): „24:00” nie jest godziną; wpisz ją np. 15:00 albo 9:30 albo zostaw puste "
          "(godzina z kalendarza).",
          "Wiersz 4, kolumna B („Dzień”): piątek nie należy do terminu kolejki: termin to weekend związku (sobota i "
          "niedziela). Mecz w piątek to przełożenie tego meczu („Przełożenia” na karcie „Kalendarz”); tu wpisz sobota "
          "albo niedziela albo zostaw puste.",
          "Wiersz 4, kolumna C („Godzina”): „15:00:00” nie jest godziną; wpisz ją np. 15:00 albo 9:30 albo zostaw "
          "puste (godzina z kalendarza).",
          "Wiersz 5, kolumna A („Drużyna”): na liście drużyn nie ma „Orły”; wpisz nazwę tak, jak jest na liście, albo "
          "numer drużyny od 1 do 5.",
          "Wiersz 5, kolumna B („Dzień”): „sob.” nie jest dniem; wpisz sobota albo niedziela albo zostaw puste (dzień "
          "z terminu kolejki).",
          "Wiersz 5, kolumna C („Godzina”): „7:5” nie jest godziną; wpisz ją np. 15:00 albo 9:30 albo zostaw puste "
          "(godzina z kalendarza)."}},
        {"boisko za długie, znak sterujący, nagłówek jak w pliku",
         "drużyna;BOISKO\nOrzeł Biały;" + std::string(201, 'x') + "\nSokół Wola;Hala\x01\n",
         {"Wiersz 2, kolumna B („BOISKO”): boisko ma 201 znaków, a może mieć najwyżej 200.",
          "Wiersz 3, kolumna B („BOISKO”): komórka zawiera znak sterujący U+0001; usuń go."}},
        {"drużyna w kilku wierszach, nazwą i numerem",
         "Drużyna;Boisko\nOrzeł Biały;A\n\nSOKÓŁ WOLA;B\n1;C\nSokół Wola;D\n2;E\n",
         {"Drużyna „Orzeł Biały” jest w wierszach 2 i 5; każda drużyna może mieć w pliku jeden wiersz.",
          "Drużyna „Sokół Wola” jest w wierszach 4, 6 i 7; każda drużyna może mieć w pliku jeden wiersz."}},
        {"wartość z pliku w komunikacie: w jednej linii i ucięta",
         "Drużyna\n\"Orzeł\nBiały\"\n" + std::string(70, 'y') + "\n",
         {"Wiersz 2, kolumna A („Drużyna”): komórka zawiera znak sterujący U+000A; usuń go.",
          "Wiersz 3, kolumna A („Drużyna”): na liście drużyn nie ma „" + std::string(60, 'y') +
              "…”; wpisz nazwę tak, jak jest na liście, albo numer drużyny od 1 do 5."}},
    });
}

// Faults in the head stop the reading before any team is looked up, so "Klub;Boisko" gives one
// line and nothing about its rows. The head is the first row that is not blank, and its true
// number is given, 3 after two empty lines. A file of only blank rows gets the same message as an
// empty one.
TEST(CzytnikCsv, NaglowekISeparatoryNiepoprawne) {
    // "Drużyna;Boisko,Drużyna" has a team column whether it is split at semicolons or at commas,
    // so neither can be preferred and the file is refused. Repeated columns are reported in the
    // fixed order of the settings, Godzina before Boisko, although Boisko comes first in the file.
    // In the last table row 3 splits into four fields, but the empty one at its end is not
    // counted, so the line says 3; the same row also reports its quote.
    Sprawdz({
        {"pusty plik",
         "",
         {"Plik jest pusty: w pierwszym wierszu wpisz nagłówki kolumn (Drużyna, a z pozostałych "
          "dowolne z Dzień, Godzina, Boisko), a w każdym następnym jedną drużynę."}},
        {"same puste linie",
         "\n \n;;\n",
         {"Plik jest pusty: w pierwszym wierszu wpisz nagłówki kolumn (Drużyna, a z "
          "pozostałych dowolne z Dzień, Godzina, Boisko), a w każdym następnym "
          "jedną drużynę."}},
        {"bez kolumny Drużyna, nagłówek w trzecim wierszu",
         "\n\nKlub;Boisko\nOrzeł Biały;Orlik\n",
         {"W wierszu nagłówków (3) nie ma kolumny „Drużyna”; pierwszy wiersz tabeli nazywa kolumny: Drużyna, a z "
          "pozostałych dowolne z Dzień, Godzina, Boisko, oddzielone średnikami, przecinkami albo tabulatorami."}},
        {"separator, którego nie ma wśród znanych",
         "Drużyna|Boisko\n",
         {"W wierszu nagłówków (1) nie ma kolumny „Drużyna”; pierwszy wiersz tabeli nazywa kolumny: Drużyna, a z "
          "pozostałych dowolne z Dzień, Godzina, Boisko, oddzielone średnikami, przecinkami albo tabulatorami."}},
        {"kolumna dwa razy",
         "Drużyna;Boisko;Godzina;boisko;GODZINA;Godzina\n",
         {"Kolumna „Godzina” jest w wierszu nagłówków (1) więcej niż raz: w kolumnach C, E i F; zostaw jedną.",
          "Kolumna „Boisko” jest w wierszu nagłówków (1) więcej niż raz: w kolumnach B i D; zostaw jedną."}},
        {"nagłówek dzielą na kolumny z Drużyną i średnik, i przecinek",
         "Drużyna;Boisko,Drużyna\n",
         {"Nie wiadomo, czym są oddzielone kolumny: wiersz nagłówków (1) dzieli się na kolumny z „Drużyna” więcej niż "
          "jednym ze znaków „;”, „,” i tabulatora; oddzielaj kolumny jednym z nich."}},
        {"więcej pól niż w nagłówku, cudzysłów nie zamknięty",
         "Drużyna;Boisko\nOrzeł Biały;Stadion;ul. Polna 1\nSokół Wola\tx;a;b;c\nStart Gminy;\"Orlik\n",
         {"Wiersz 2 ma 3 pola, a wiersz nagłówków 2 pola; pole, w którym jest „;”, ujmij w cudzysłów.",
          "Wiersz 3 ma 4 pola, a wiersz nagłówków 2 pola; pole, w którym jest „;”, ujmij w cudzysłów.",
          "Wiersz 4, kolumna B: cudzysłów otwiera pole, ale do końca pliku go nie zamyka."}},
        {"tekst po cudzysłowie zamykającym; tabulator w komunikacie",
         "Drużyna\tBoisko\n\"Orzeł\" Biały\tOrlik\nSokół Wola\t\"Hala\"x\ta\t\n",
         {"Wiersz 2, kolumna A: po cudzysłowie zamykającym pole jest jeszcze tekst; cudzysłów w polu zapisuje się "
          "podwójnie („\"\"”).",
          "Wiersz 3, kolumna B: po cudzysłowie zamykającym pole jest jeszcze tekst; cudzysłów w polu zapisuje się "
          "podwójnie („\"\"”).",
          "Wiersz 3 ma 3 pola, a wiersz nagłówków 2 pola; pole, w którym jest tabulator, ujmij w cudzysłów."}},
    });
}

// Two limits are checked: 1000 rows in a file, the head among them, and 20 fault lines in one
// answer, with a closing line that counts the rest.
TEST(CzytnikCsv, GraniceWierszyIBledow) {
    std::string tysiac = "Drużyna;Boisko\n";
    for (int i = 0; i < 999; ++i) {
        tysiac += ";uwaga\n";  // a row of the club's own
    }
    // "uwaga" stands under Boisko, a known column, so every row lacks its team and is a fault. The
    // 21 lines are the first 20 faults and the closing count, which shows that a file of exactly
    // 1000 rows is still read.
    EXPECT_EQ(Czytaj(tysiac).size(), 20U + 1U) << "999 rows under the head are read, each a fault";
    // One more row makes 1001, and the whole file is refused with a single line: no row faults are
    // reported beside it.
    EXPECT_EQ(Czytaj(tysiac + ";x\n"),
              (std::vector<std::string>{"Plik ma więcej niż 1000 wierszy; plik gospodarzy ma po jednym wierszu na "
                                        "drużynę."}));
    std::string bledne = "Drużyna\n";
    for (int i = 0; i < 23; ++i) {
        bledne += "Orły\n";
    }
    const std::vector<std::string> linie = Czytaj(bledne);
    // Asserted, not expected, because the lines below index the list and a shorter one would be
    // read past its end.
    ASSERT_EQ(linie.size(), 21U);
    // The twentieth fault comes from row 21, as the head takes row 1. Of the 23 faults three are
    // left, so the closing line says 3.
    EXPECT_EQ(linie[19],
              "Wiersz 21, kolumna A („Drużyna”): na liście drużyn nie ma „Orły”; wpisz nazwę tak, jak jest "
              "na liście, albo numer drużyny od 1 do 5.");
    EXPECT_EQ(linie[20], "…i 3 więcej");
}

// A head split into more columns than a spreadsheet has is refused whole; one at the bound is read,
// the clubs' own columns left out, each long head kept only as far as the listing quotes it.
TEST(CzytnikCsv, GranicaKolumnINaglowkow) {
    const std::string dlugi(100, 'x');
    std::string naglowek = "Drużyna;" + dlugi;
    // Two columns are there already, so counting from 2 adds 16382 more and the head has exactly
    // 16384. The text stays near 33 KB, well below the size limit, so the column count is what
    // decides.
    for (int k = 2; k < 16384; ++k) {
        naglowek += ";u";
    }
    EXPECT_EQ(Czytaj(naglowek + ";u\nOrzeł Biały\n"),
              (std::vector<std::string>{"Wiersz nagłówków (1) dzieli się na 16385 kolumn, a arkusz ma ich najwyżej "
                                        "16384."}));

    const ListaDruzyn druzyny = testy::LigaGospodarzy();
    // Called directly because the test needs the left-out columns as data, not as the text Czytaj
    // gives. The row under the head has one field for 16384 columns, and a short row like that is
    // no fault.
    const WynikOdczytuGospodarzy wynik =
        CzytajGospodarzy("gospodarze.csv", naglowek + "\nOrzeł Biały\n", druzyny, "utf-8", brak_konwertera);
    ASSERT_TRUE(wynik.ustawienia);
    // Every column but Drużyna is left out. The size is asserted first, since front() and back()
    // on an empty list would be undefined.
    ASSERT_EQ(wynik.ustawienia->pominiete_kolumny.size(), 16383U);
    // Of the 100 letters 61 are kept, one more than the 60 that a message quotes, so a cut head
    // can still be told from one of exactly 60.
    EXPECT_EQ(wynik.ustawienia->pominiete_kolumny.front().naglowek, std::string(61, 'x'));
    // Counted from 0, so the last of 16384 columns is 16383.
    EXPECT_EQ(wynik.ustawienia->pominiete_kolumny.back().kolumna, 16383);
}

// "Drużyna;Boisko", "Orzeł Biały;Orlik" in UTF-16 with its mark, in either byte order.
std::string Utf16(bool duzy_koniec) {
    // The mark is part of the text, so the loop writes it in the chosen order too: FF FE with the
    // low byte first, FE FF with the high one. The emoji takes two units, a surrogate pair, which
    // checks that pairs are joined again on reading.
    const std::u16string tekst = u"\uFEFFDrużyna;Boisko\r\nOrzeł Biały;Orlik 😀\r\n";
    std::string bajty;
    for (const char16_t jednostka : tekst) {
        // The bytes are taken by shifting and masking, not by copying memory, so the result is the
        // same on a machine of either byte order. The ł of "Orzeł", U+0142, becomes 42 01 or 01
        // 42.
        const char starszy = static_cast<char>(jednostka >> 8);
        const char mlodszy = static_cast<char>(jednostka & 0xFF);
        bajty += duzy_koniec ? starszy : mlodszy;
        bajty += duzy_koniec ? mlodszy : starszy;
    }
    return bajty;
}

// The content outranks the choice made in the settings. Valid UTF-8 is read as such even with
// Windows-1250 chosen, and a UTF-16 mark decides in either byte order. A mark also binds: after a
// UTF-8 mark, bytes that are not UTF-8 are refused without trying the chosen encoding. Without a
// mark, text that fits neither UTF-8 nor a usable chosen encoding is refused, with a second line
// naming an encoding that does fit.
TEST(CzytnikCsv, KodowanieIRodzajZawartosci) {
    struct PrzypadekKodowania {
        std::string_view nazwa;
        std::string bajty;
        std::string_view kodowanie;
        std::vector<std::string> oczekiwane;
    };
    // "Drużyna;Boisko", "Orzeł Biały;Łąka" in Windows-1250.
    const std::string cp1250 = "Dru\xBFyna;Boisko\nOrze\xB3 Bia\xB3y;\xA3\xB9ka\n";
    const std::vector<std::string> laka = {"Orzeł Biały: - - [Łąka]", "Sokół Wola: - - []",  "Start Gminy: - - []",
                                           "Unia Zalesie: - - []",    "Warta Brzeg: - - []", "bez wiersza: 2 3 4 5"};
    const std::vector<std::string> orlik = {"Orzeł Biały: - - [Orlik 😀]", "Sokół Wola: - - []",
                                            "Start Gminy: - - []",        "Unia Zalesie: - - []",
                                            "Warta Brzeg: - - []",        "bez wiersza: 2 3 4 5"};
    // Eleven bytes of UTF-16 are the mark, four whole units and half of the fifth. The lone half
    // of a pair is D800 followed by an ordinary "A". Texts with zero bytes are built with an
    // explicit length, 6 and 17, since a string made from the bare literal would stop at the first
    // zero. The zip and old workbook signatures are recognised although the name says .csv, so a
    // renamed workbook gets advice that fits it.
    const std::vector<PrzypadekKodowania> przypadki = {
        {"Windows-1250 wybrane", cp1250, "windows-1250", laka},
        {"Windows-1250, a wybrane UTF-8: z podpowiedzią",
         cp1250,
         "utf-8-sig",
         {"Plik nie jest tekstem w UTF-8, a to kodowanie jest wybrane na karcie „Ustawienia”; wybierz tam kodowanie "
          "pliku albo zapisz go jako „CSV UTF-8”.",
          "Plik pasuje do kodowania „Windows-1250”: wybierz je na karcie „Ustawienia” i wskaż plik ponownie."}},
        {"UTF-8 bez znacznika przy wybranym Windows-1250", "Drużyna;Boisko\nOrzeł Biały;Łąka\n", "windows-1250", laka},
        {"kodowanie spoza listy bez konwertera",
         cp1250,
         "koi8-r",
         {"Plik nie jest tekstem w UTF-8 ani w kodowaniu „koi8-r” wybranym na karcie „Ustawienia”; zapisz go jako „CSV "
          "UTF-8” albo wybierz tam jego kodowanie.",
          "Plik pasuje do kodowania „Windows-1250”: wybierz je na karcie „Ustawienia” i wskaż plik ponownie."}},
        {"znacznik UTF-8, a dalej nie UTF-8",
         "\xEF\xBB\xBF" + cp1250,
         "windows-1250",
         {"Plik zaczyna się znacznikiem UTF-8, a dalej nie jest poprawnym tekstem UTF-8."}},
        {"UTF-16 od najmłodszego bajtu", Utf16(false), "windows-1250", orlik},
        {"UTF-16 od najstarszego bajtu", Utf16(true), "utf-8-sig", orlik},
        {"UTF-16 ucięte w połowie znaku",
         Utf16(false).substr(0, 11),
         "utf-8-sig",
         {"Plik zaczyna się znacznikiem UTF-16, a dalej nie jest poprawnym tekstem UTF-16."}},
        {"UTF-16 z samotną połówką pary",
         std::string("\xFF\xFE\x00\xD8\x41\x00", 6),
         "utf-8-sig",
         {"Plik zaczyna się znacznikiem UTF-16, a dalej nie jest poprawnym tekstem UTF-16."}},
        {"bajt zerowy",
         std::string("Drużyna\nOrzeł\0\n", 17),
         "utf-8-sig",
         {"Plik nie jest tekstem (ma bajty zerowe, których w pliku .csv ani .txt nie ma); zapisz tabelę jako „CSV "
          "UTF-8” albo skoroszyt .xlsx."}},
        {"archiwum zip",
         "PK\x03\x04reszta",
         "utf-8-sig",
         {"Plik jest archiwum zip (tak zapisuje się skoroszyt .xlsx albo .ods), a nie tekstem; nadaj skoroszytowi "
          "rozszerzenie .xlsx albo zapisz tabelę jako „CSV UTF-8”."}},
        {"stary skoroszyt",
         "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1reszta",
         "utf-8-sig",
         {"To skoroszyt starego formatu Excela (.xls) albo skoroszyt chroniony hasłem; zapisz go jako skoroszyt .xlsx "
          "bez hasła albo jako „CSV UTF-8”."}},
    };
    for (const PrzypadekKodowania& p : przypadki) {
        EXPECT_EQ(Czytaj(p.bajty, "gospodarze.csv", p.kodowanie), p.oczekiwane) << p.nazwa;
    }
}

// A head in every column, a team in every row: the line names the first of them and counts the rest.
TEST(CzytnikCsv, PowtorzeniaWJednejLinii) {
    // With the 24 added there are 25 heads, so columns A to T are named and 5 are counted. The
    // teams' rows are only the 24 added, rows 2 to 25, so rows 2 to 21 are named and 4 are
    // counted.
    std::string naglowki = "Drużyna";
    std::string wiersze = "Drużyna\n";
    for (int i = 0; i < 24; ++i) {
        naglowki += ";Drużyna";
        wiersze += "Orzeł Biały\n";
    }
    EXPECT_EQ(Czytaj(naglowki + "\n"),
              std::vector<std::string>{"Kolumna „Drużyna” jest w wierszu nagłówków (1) więcej niż raz: w kolumnach A, "
                                       "B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T …i 5 więcej; zostaw "
                                       "jedną."});
    EXPECT_EQ(Czytaj(wiersze),
              std::vector<std::string>{"Drużyna „Orzeł Biały” jest w wierszach 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "
                                       "13, 14, 15, 16, 17, 18, 19, 20, 21 …i 4 więcej; każda drużyna może mieć w "
                                       "pliku jeden wiersz."});
}

// The kind comes from the extension, in any case, and only from the last part of the path:
// "liga.csv/gospodarze" is refused, because the dot belongs to the folder. The message about an
// unknown kind quotes that last part alone. The table is a valid one throughout, so a refusal here
// can only come from the name.
TEST(PlikGospodarzy, RodzajPoNazwieIGranicaRozmiaru) {
    const std::string plik = "Drużyna\nOrzeł Biały\n";
    // The first line is enough here: it belongs to the first team of the list and shows that the
    // table was read, not refused.
    EXPECT_EQ(Czytaj(plik, "Klasa A/GOSPODARZE.TXT").front(), "Orzeł Biały: - - []");
    EXPECT_EQ(Czytaj(plik, "gospodarze.Csv").front(), "Orzeł Biały: - - []");
    const std::vector<std::pair<std::string_view, std::string>> odmowy = {
        {"gospodarze.xls",
         "To skoroszyt starego formatu Excela (.xls) albo skoroszyt chroniony hasłem; zapisz go jako skoroszyt .xlsx "
         "bez "
         "hasła albo jako „CSV UTF-8”."},
        {"gospodarze.ODS", "To arkusz OpenDocument (.ods); zapisz go jako skoroszyt .xlsx albo jako „CSV UTF-8”."},
        {"liga/gospodarze.pdf",
         "Plik gospodarzy „gospodarze.pdf” nie jest skoroszytem .xlsx ani tekstem .csv lub .txt; wskaż plik jednego z "
         "tych rodzajów."},
        {"liga.csv/gospodarze",
         "Plik gospodarzy „gospodarze” nie jest skoroszytem .xlsx ani tekstem .csv lub .txt; wskaż plik jednego z tych "
         "rodzajów."},
    };
    for (const auto& [nazwa, odmowa] : odmowy) {
        EXPECT_EQ(Czytaj(plik, nazwa), std::vector<std::string>{odmowa}) << nazwa;
    }
    // One byte over the limit, which depends on the kind: 256 KiB for text and 1024 KiB for .xlsx.
    // The size is reported ahead of the content, as the same spaces would otherwise make an empty
    // table or an invalid workbook.
    EXPECT_EQ(Czytaj(std::string(256 * 1024 + 1, ' '), "gospodarze.csv"),
              std::vector<std::string>{"Plik jest za duży: plik gospodarzy .csv, .txt może mieć najwyżej 256 KiB."});
    EXPECT_EQ(Czytaj(std::string(1024 * 1024 + 1, ' '), "gospodarze.xlsx"),
              std::vector<std::string>{"Plik jest za duży: plik gospodarzy .xlsx może mieć najwyżej 1024 KiB."});
}

// The same reading, but by a path through a file store kept in memory, so the test touches no
// disk. A missing file comes back as a fault line in the result, like faults in the content, and
// not as an exception.
TEST(PlikGospodarzy, WczytujeZPlikowPrzedOdczytemGranica) {
    PlikiDruzynWPamieci pliki;
    pliki.Dodaj("gospodarze.csv", "Drużyna;Godzina\nWarta Brzeg;17:45\n");
    pliki.Dodaj("duzy.csv", std::string(256 * 1024 + 1, ' '));
    const ListaDruzyn druzyny = testy::LigaGospodarzy();
    const WynikOdczytuGospodarzy dobry =
        WczytajGospodarzy(pliki, "gospodarze.csv", druzyny, "utf-8-sig", brak_konwertera);
    ASSERT_TRUE(dobry.ustawienia.has_value());
    // Settings stand in the order of the league's list, not of the file: Warta Brzeg has the
    // file's only row and is still at index 4, the fifth team.
    EXPECT_EQ(dobry.ustawienia->druzyny[4].godzina, (Godzina{17, 45}));
    EXPECT_EQ(WczytajGospodarzy(pliki, "brak.csv", druzyny, "utf-8-sig", brak_konwertera).bledy,
              std::vector<std::string>{"Błąd przy odczycie pliku: plik nie istnieje."});
    EXPECT_EQ(WczytajGospodarzy(pliki, "duzy.csv", druzyny, "utf-8-sig", brak_konwertera).bledy,
              std::vector<std::string>{"Plik jest za duży: plik gospodarzy .csv, .txt może mieć najwyżej 256 KiB."});
}

}  // namespace
}  // namespace ligomat
