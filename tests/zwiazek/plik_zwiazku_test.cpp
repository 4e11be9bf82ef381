// The association file's reader: good files written out whole, every cell's fault and the file's
// own faults as their exact lines, a workbook's numbers, dates and logical values, and the paths
// taken from the file's folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "losowanie/pliki_druzyn.hpp"
#include "losowanie/sciezka.hpp"
#include "tests/gospodarze/archiwum_testowe.hpp"
#include "tests/zwiazek/opis_zwiazku_testowy.hpp"
#include "znaki/konwerter_systemowy.hpp"
#include "zwiazek/kolumny_zwiazku.hpp"
#include "zwiazek/plik_zwiazku.hpp"

namespace ligomat {
namespace {

using K = KolumnaZwiazku;

// Used as a name only; the bytes come separately. Its folder "Związek" stands before the relative
// paths in the expected lines, and "Okręg Opole", without the extension, is the association's
// name.
constexpr std::string_view plik_zwiazku = "Związek/Okręg Opole.csv";

// The description as testy::OpisLig writes it and the notes after it, or the faults.
std::vector<std::string> Czytaj(std::string_view bajty, std::string_view sciezka = plik_zwiazku,
                                std::string_view kodowanie = "utf-8-sig") {
    // The bytes go to the reader directly, with no file behind them, so a case can pair any
    // content with any path or extension.
    const WynikOdczytuZwiazku wynik = CzytajZwiazek(sciezka, bajty, kodowanie, brak_konwertera);
    // A read gives either a description or faults, never both. Notes belong to a description, so a
    // refused file must carry none. These are EXPECTs because an ASSERT can't stand in a function
    // that returns a value.
    if (!wynik.opis) {
        EXPECT_FALSE(wynik.bledy.empty());
        EXPECT_TRUE(wynik.uwagi.empty());
        return wynik.bledy;
    }
    EXPECT_TRUE(wynik.bledy.empty());
    // One flat list lets a case state the leagues, the columns left out and the notes together, so
    // an extra or missing line fails it as much as a wrong one.
    std::vector<std::string> linie = testy::OpisLig(*wynik.opis);
    linie.insert(linie.end(), wynik.uwagi.begin(), wynik.uwagi.end());
    return linie;
}

// `plik` holds the file's content, not its path. `oczekiwane` is either the description with its
// notes or the faults, as Czytaj returns them.
struct Przypadek {
    std::string_view nazwa;
    std::string plik;
    std::vector<std::string> oczekiwane;
};

// Reads under the default path and encoding; a case that needs another extension calls Czytaj
// itself. A failed case doesn't stop the ones after it.
void Sprawdz(const std::vector<Przypadek>& przypadki) {
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(Czytaj(p.plik), p.oczekiwane) << p.nazwa;
    }
}

// Every column's head, ";" between them, as the columns stand in the window.
std::string PelnyNaglowek() {
    std::string naglowek;
    for (const std::string_view glowa : naglowki_zwiazku) {
        // The separator goes before every head but the first, so the line has no trailing ";" that
        // would add a column without a head.
        naglowek += (naglowek.empty() ? "" : ";") + std::string(glowa);
    }
    return naglowek + "\n";
}

// A row under PelnyNaglowek: league "Klasa A" of "A.txt" with `komorki` in place of blanks, each
// field quoted as RFC 4180 does.
std::string Wiersz(const std::map<K, std::string>& komorki) {
    // The two cells a league can't do without are filled in first, so a case names only the cells
    // it is about. An empty text in `komorki` overrides them too: {K::liga, ""} gives a row
    // without a league name.
    std::map<K, std::string> pola = {{K::liga, "Klasa A"}, {K::plik_druzyn, "A.txt"}};
    for (const auto& [kolumna, tekst] : komorki) {
        pola[kolumna] = tekst;
    }
    std::string wiersz;
    // The index is cast to KolumnaZwiazku, so the enumeration must keep the order of
    // naglowki_zwiazku. If the two drift apart, values land under the wrong heads.
    for (std::size_t i = 0; i < naglowki_zwiazku.size(); ++i) {
        std::string pole;
        // For a column nobody set, operator[] adds an empty text, so the row still gets its field
        // and the later ones keep their places.
        for (const char znak : pola[static_cast<K>(i)]) {
            // A quote inside a field is doubled, so a"b is written as "a""b".
            pole += znak == '"' ? "\"\"" : std::string(1, znak);
        }
        // Quoting every field keeps separators inside their cell: "1;2" in Naprzemienni reaches
        // the reader as one value instead of shifting the rest of the row.
        wiersz += (i == 0 ? "\"" : ";\"") + pole + "\"";
    }
    return wiersz + "\n";
}

// The calendar part of a line from testy::OpisLig for a league whose calendar cells are all blank:
// no first date, form weekend, holidays not skipped. It fits between the requirements and the
// hosts.
const std::string bez_kalendarza_opis = ", kalendarz wyłączony weekend bez „” dodatkowe „” święta nie do „” godzina „”";

// In the first case the last date goes in as 2026-06-14 and comes out as 14.06.2026, and the hour
// 9.30 as 09:30, while "Bez meczów" keeps its text. The second league shows what blank cells mean:
// 2 rounds, 120 minutes, no hosts' file and results in the association file's own folder.
TEST(PlikZwiazku, CzytaLigiZKazdaKolumna) {
    // In the second case the left-out columns are numbered from 0 in the description but lettered
    // in the note, so 2 is column C. In the third the path has 996 + 4 = 1000 characters and ten
    // blanks after it, which are trimmed before the length counts.
    Sprawdz({
        {"każda kolumna, ścieżki z folderu pliku związku",
         PelnyNaglowek() +
             "Klasa A;Ligi/Klasa A.txt;3;1,2;3;4-5, 6-7;9.08.2025;sobota;\"1.11.2025, 22.11.2025-8.03.2026\";"
             "15.10.2025;tak;2026-06-14;9.30;Ligi/gospodarze A.xlsx;Wyniki;90\n"
             "Klasa B;../Wspólne/B.txt;;;;;;;;;;;;;;\n",
         {"związek „Okręg Opole”",
          "2 „Klasa A”: drużyny Związek/Ligi/Klasa A.txt, rundy 3, wymagania „1,2” „3” „4-5, 6-7”, kalendarz od "
          "„9.08.2025” sobota bez „1.11.2025, 22.11.2025-8.03.2026” dodatkowe „15.10.2025” święta tak do "
          "„14.06.2026” godzina „09:30”, gospodarze Związek/Ligi/gospodarze A.xlsx, wyniki Związek/Wyniki, mecz 90 "
          "min",
          "3 „Klasa B”: drużyny Związek/../Wspólne/B.txt, rundy 2, wymagania „” „” „”" + bez_kalendarza_opis +
              ", gospodarze -, wyniki Związek, mecz 120 min"}},
        {"nagłówki w dowolnej kolejności i wielkości liter, bez polskich znaków; kolumny związku pominięte",
         "\xEF\xBB\xBF PLIK DRUZYN ,liga,Uwagi,swieta,,czas meczu,FORMA\r\n"
         " Junior.txt ,  Junior  ,pilne,NIE,x,45,Niedziela\r\n,,notatka,,,,\r\n",
         {"związek „Okręg Opole”",
          "2 „Junior”: drużyny Związek/Junior.txt, rundy 2, wymagania „” „” „”, kalendarz wyłączony niedziela bez „” "
          "dodatkowe „” święta nie do „” godzina „”, gospodarze -, wyniki Związek, mecz 45 min",
          "pominięta: 2 Uwagi", "pominięta: 4 ", "Pominięte kolumny: „Uwagi” (kolumna C), kolumna E bez nagłówka."}},
        {"granice liczb i tekstów",
         PelnyNaglowek() + Wiersz({{K::liga, std::string(60, 'L')},
                                   {K::plik_druzyn, std::string(996, 'p') + ".txt" + std::string(10, ' ')},
                                   {K::rundy, "5000"},
                                   {K::naprzemienni, "32"},
                                   {K::czas_meczu, "1440"}}),
         {"związek „Okręg Opole”", "2 " + testy::Cytat(std::string(60, 'L')) + ": drużyny Związek/" +
                                       std::string(996, 'p') + ".txt, rundy 5000, wymagania „32” „” „”" +
                                       bez_kalendarza_opis + ", gospodarze -, wyniki Związek, mecz 1440 min"}},
    });
}

// A row of nothing but the association's own columns is no league.
TEST(PlikZwiazku, WierszeBezLigiSaZwiazku) {
    // The row holding only a note is skipped without a fault, but it still counts: "Klasa A" is
    // reported in row 3, where the user sees it in the file.
    Sprawdz({
        {"wiersz samych uwag",
         "Liga;Plik drużyn;Uwagi\n;;tylko notatka\nKlasa A;A.txt;\n",
         {"związek „Okręg Opole”",
          "3 „Klasa A”: drużyny Związek/A.txt, rundy 2, wymagania „” „” „”" + bez_kalendarza_opis +
              ", gospodarze -, wyniki Związek, mecz 120 min",
          "pominięta: 2 Uwagi", "Pominięte kolumny: „Uwagi” (kolumna C)."}},
    });
}

// Each case spoils cells of one row and expects the exact lines. The values just past a bound,
// 5001 rounds and 1441 minutes, pair with 5000 and 1440, which the limits case above accepts.
TEST(PlikZwiazku, BladKazdejKomorkiWJednejLinii) {
    const std::string a = "Wiersz 2 (liga „Klasa A”), kolumna ";
    // Used when the name is blank, and also when it holds a control character such as U+0001: such
    // a name is quoted in no line of the row, not even in the fault of another column. A tab is
    // different: the name is still quoted, with the tab written as \t.
    const std::string bez_nazwy = "Wiersz 2 (liga bez nazwy), kolumna ";
    // Expected for "Bez meczów", "Dodatkowe terminy", "Ostatni termin" and "Godzina" when the
    // first date is blank. "Forma" and "Święta" draw no such fault, as the case with "sobota" and
    // "tak" shows.
    const std::string bez_kalendarza =
        "liga bez daty pierwszej kolejki nie ma kalendarza, więc tej wartości nie użyje; wpisz datę w kolumnie "
        "„Pierwsza kolejka” albo usuń tę wartość.";
    // A type of its own, because these cases give cells by column rather than a file's text; the
    // loop below builds the file from them.
    const struct {
        std::string_view nazwa;
        // Keyed by column, so the order in which a case lists its cells has no effect on the row.
        // The faults are expected in the order of the columns: C, H, P even where P is listed
        // first.
        std::map<K, std::string> komorki;
        std::vector<std::string> oczekiwane;
    } przypadki[] = {
        {"bez nazwy ligi",
         {{K::liga, ""}},
         {bez_nazwy + "A („Liga”): wpisz nazwę ligi; od niej nazywają się pliki ligi."}},
        {"nazwa za długa",
         {{K::liga, std::string(61, 'L')}},
         {"Wiersz 2 (liga „" + std::string(60, 'L') +
          "…”), kolumna A („Liga”): nazwa ma 61 znaków, a może mieć najwyżej 60."}},
        {"nazwa ze znakiem spoza nazwy pliku",
         {{K::liga, "Klasa A/B"}},
         {"Wiersz 2 (liga „Klasa A/B”), kolumna A („Liga”): nazwa zawiera znak „/”, którego nie może mieć nazwa "
          "pliku; usuń go albo zastąp innym."}},
        {"nazwa z tabulatorem, którego nie ma nazwa pliku w systemie Windows",
         {{K::liga, "Klasa\tA"}},
         {"Wiersz 2 (liga „Klasa\\tA”), kolumna A („Liga”): nazwa zawiera znak „\\t”, którego nie może mieć nazwa "
          "pliku; usuń go albo zastąp innym."}},
        {"nazwa ze znakiem sterującym: liga bez nazwy w każdej linii wiersza",
         {{K::liga,
           "Klasa\x01"
           "A"},
          {K::rundy, "x"}},
         {bez_nazwy + "A („Liga”): komórka zawiera znak sterujący U+0001; usuń go.",
          bez_nazwy + "C („Rundy”): „x” nie jest liczbą rund od 1 do 5000; wpisz ją albo zostaw puste (2 rundy)."}},
        {"bez pliku drużyn",
         {{K::plik_druzyn, ""}},
         {a + "B („Plik drużyn”): wpisz ścieżkę pliku z nazwami drużyn ligi."}},
        {"rundy słowem",
         {{K::rundy, "dwie"}},
         {a + "C („Rundy”): „dwie” nie jest liczbą rund od 1 do 5000; wpisz ją albo zostaw puste (2 rundy)."}},
        {"zero rund",
         {{K::rundy, "0"}},
         {a + "C („Rundy”): „0” nie jest liczbą rund od 1 do 5000; wpisz ją albo zostaw puste (2 rundy)."}},
        {"rund ponad granicę",
         {{K::rundy, "5001"}},
         {a + "C („Rundy”): „5001” nie jest liczbą rund od 1 do 5000; wpisz ją albo zostaw puste (2 rundy)."}},
        {"naprzemienni po średniku",
         {{K::naprzemienni, "1;2"}},
         {a + "D („Naprzemienni”): nie da się odczytać „1;2”. Wpisz numery drużyn oddzielone przecinkami, np. 1,2."}},
        {"start u siebie poza 32",
         {{K::start_u_siebie, "33"}},
         {a + "E („Start u siebie”): na liście nie ma drużyny nr 33. Drużyny mają numery od 1 do 32."}},
        {"pary bez przecinka",
         {{K::pary_derbowe, "2-6 3-13"}},
         {a + "F („Pary derbowe”): nie da się odczytać „2-6 3-13”. Wpisz pary jako dwa numery połączone znakiem "
              "„-”, oddzielone przecinkami, np. 2-6, 3-13."}},
        {"tekst ponad granicę komórki",
         {{K::naprzemienni, std::string(1001, '1')}},
         {a + "D („Naprzemienni”): tekst ma 1001 znaków, a może mieć najwyżej 1000."}},
        {"pierwsza kolejka, która nie jest datą",
         {{K::pierwsza_kolejka, "9.8.25"}},
         {a + "G („Pierwsza kolejka”): „9.8.25” nie jest datą; wpisz ją np. 9.08.2025 albo 2025-08-09."}},
        {"forma piątek",
         {{K::forma, "piątek"}},
         {a + "H („Forma”): „piątek” nie jest formą terminu; wpisz weekend, sobota albo niedziela albo zostaw puste "
              "(weekend)."}},
        {"bez meczów bez roku",
         {{K::pierwsza_kolejka, "9.08.2025"}, {K::bez_meczow, "1.11"}},
         {a + "I („Bez meczów”): „1.11” nie jest datą ani zakresem dat; wpisz daty i zakresy po przecinku, np. "
              "11.11.2025, 22.11.2025-8.03.2026."}},
        {"dodatkowy termin zakresem",
         {{K::pierwsza_kolejka, "9.08.2025"}, {K::dodatkowe_terminy, "1.10.2025-2.10.2025"}},
         {a + "J („Dodatkowe terminy”): „1.10.2025-2.10.2025” to zakres dat, a dodatkowy termin jest jednym dniem; "
              "wpisz każdy dzień osobno, po przecinku."}},
        {"święta może",
         {{K::swieta, "może"}},
         {a + "K („Święta”): „może” nie mówi, czy pomijać święta; wpisz tak albo nie albo zostaw puste (nie)."}},
        {"ostatni termin, którego nie ma",
         {{K::pierwsza_kolejka, "9.08.2025"}, {K::ostatni_termin, "31.02.2026"}},
         {a + "L („Ostatni termin”): „31.02.2026” nie jest datą; wpisz ją np. 9.08.2025 albo 2025-08-09."}},
        {"godzina 25:00",
         {{K::pierwsza_kolejka, "9.08.2025"}, {K::godzina, "25:00"}},
         {a + "M („Godzina”): „25:00” nie jest godziną; wpisz ją np. 15:00 albo 9:30."}},
        {"plik gospodarzy innego rodzaju",
         {{K::plik_gospodarzy, "gospodarze.pdf"}},
         {a + "N („Plik gospodarzy”): plik „gospodarze.pdf” nie jest skoroszytem .xlsx ani tekstem .csv lub .txt; "
              "wskaż plik gospodarzy jednego z tych rodzajów."}},
        {"czas meczu z jednostką",
         {{K::czas_meczu, "90 min"}},
         {a + "P („Czas meczu”): „90 min” nie jest czasem meczu w minutach od 1 do 1440; wpisz liczbę minut albo "
              "zostaw puste (120 minut)."}},
        {"czas meczu ponad dobę",
         {{K::czas_meczu, "1441"}},
         {a + "P („Czas meczu”): „1441” nie jest czasem meczu w minutach od 1 do 1440; wpisz liczbę minut albo "
              "zostaw puste (120 minut)."}},
        {"daty i godzina bez pierwszej kolejki, w kolejności kolumn wiersza",
         {{K::bez_meczow, "1.11.2025"},
          {K::dodatkowe_terminy, "15.10.2025"},
          {K::ostatni_termin, "1.06.2026"},
          {K::godzina, "15:00"},
          {K::forma, "sobota"},
          {K::swieta, "tak"},
          {K::rundy, "x"},
          {K::czas_meczu, "0"}},
         {a + "C („Rundy”): „x” nie jest liczbą rund od 1 do 5000; wpisz ją albo zostaw puste (2 rundy).",
          a + "I („Bez meczów”): " + bez_kalendarza, a + "J („Dodatkowe terminy”): " + bez_kalendarza,
          a + "L („Ostatni termin”): " + bez_kalendarza, a + "M („Godzina”): " + bez_kalendarza,
          a + "P („Czas meczu”): „0” nie jest czasem meczu w minutach od 1 do 1440; wpisz liczbę minut albo zostaw "
              "puste (120 minut)."}},
        {"kilka błędów wiersza w kolejności kolumn",
         {{K::czas_meczu, "0"}, {K::rundy, "-1"}, {K::forma, "co tydzień"}},
         {a + "C („Rundy”): „-1” nie jest liczbą rund od 1 do 5000; wpisz ją albo zostaw puste (2 rundy).",
          a + "H („Forma”): „co tydzień” nie jest formą terminu; wpisz weekend, sobota albo niedziela albo zostaw "
              "puste (weekend).",
          a + "P („Czas meczu”): „0” nie jest czasem meczu w minutach od 1 do 1440; wpisz liczbę minut albo zostaw "
              "puste (120 minut)."}},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(Czytaj(PelnyNaglowek() + Wiersz(p.komorki)), p.oczekiwane) << p.nazwa;
    }
}

// A file of `ile` leagues: "Liga;Plik drużyn" and the rows "Liga N;N.txt".
std::string Ligi(int ile) {
    // Only the two required columns. Ligi(2) gives the heading, "Liga 1;1.txt" and "Liga 2;2.txt";
    // the names differ, so the count of leagues can be tested without a fault for a repeated one.
    std::string plik = "Liga;Plik drużyn\n";
    for (int i = 1; i <= ile; ++i) {
        plik += "Liga " + std::to_string(i) + ";" + std::to_string(i) + ".txt\n";
    }
    return plik;
}

// These faults concern the file as a whole, so their lines name no single cell. Where a heading
// row is mentioned, its number is the line in the file: two empty lines before it make it 3.
TEST(PlikZwiazku, BledyCalegoPliku) {
    // Names are compared without outer blanks and letter case, so " klasa a " repeats "Klasa A",
    // and the line quotes the first spelling. In the case of two separators, cutting at ";" gives
    // a column "Liga" in front and cutting at "," gives one at the end, so neither reading can be
    // preferred.
    Sprawdz({
        {"liga dwa razy, także w innej wielkości liter",
         "Liga;Plik drużyn\nKlasa A;A.txt\nKlasa B;B.txt\n klasa a ;C.txt\nKLASA B;D.txt\n",
         {"Liga „Klasa A” jest w wierszach 2 i 4; każda liga może mieć w pliku jeden wiersz.",
          "Liga „Klasa B” jest w wierszach 3 i 5; każda liga może mieć w pliku jeden wiersz."}},
        {"sam nagłówek",
         "Liga;Plik drużyn\n",
         {"W pliku nie ma żadnej ligi: pod wierszem nagłówków wpisz po jednym wierszu na ligę."}},
        {"same uwagi",
         "Liga;Plik drużyn;Uwagi\n;;notatka\n",
         {"W pliku nie ma żadnej ligi: pod wierszem nagłówków wpisz po jednym wierszu na ligę."}},
        {"65 lig",
         Ligi(65),
         {"Plik opisuje 65 lig, a związek może mieć najwyżej 64 ligi; podziel ligi na kilka plików związku."}},
        {"bez kolumny plików drużyn",
         "Liga;Rundy\nKlasa A;2\n",
         {"W wierszu nagłówków (1) nie ma kolumny „Plik drużyn”; pierwszy wiersz tabeli nazywa kolumny, a każda liga "
          "potrzebuje co najmniej kolumn Liga i Plik drużyn."}},
        {"bez kolumny lig",
         "\n\nPlik drużyn;Rundy\nA.txt;2\n",
         {"W wierszu nagłówków (3) nie ma kolumny „Liga”; pierwszy wiersz tabeli nazywa kolumny, co najmniej Liga i "
          "Plik drużyn, oddzielone średnikami, przecinkami albo tabulatorami."}},
        {"pusty",
         " \n\n",
         {"Plik jest pusty: w pierwszym wierszu wpisz nagłówki kolumn (co najmniej Liga i Plik drużyn), a w każdym "
          "następnym jedną ligę."}},
        {"kolumna dwa razy",
         "Liga;Plik drużyn;LIGA;Rundy;rundy\nA;A.txt;B;2;3\n",
         {"Kolumna „Liga” jest w wierszu nagłówków (1) więcej niż raz: w kolumnach A i C; zostaw jedną.",
          "Kolumna „Rundy” jest w wierszu nagłówków (1) więcej niż raz: w kolumnach D i E; zostaw jedną."}},
        {"dwa separatory",
         "Liga;Plik drużyn,Liga\n",
         {"Nie wiadomo, czym są oddzielone kolumny: wiersz nagłówków (1) dzieli się na kolumny z „Liga” więcej niż "
          "jednym ze znaków „;”, „,” i tabulatora; oddzielaj kolumny jednym z nich."}},
    });
    // The largest count accepted: one line for the association and 64 for its leagues, with no
    // note after them. Ligi(65) above is refused.
    EXPECT_EQ(Czytaj(Ligi(64)).size(), 65U);
    std::string jedna_liga = "Liga;Plik drużyn\n";
    for (int i = 0; i < 30; ++i) {
        jedna_liga += "Klasa A;A.txt\n";
    }
    EXPECT_EQ(Czytaj(jedna_liga), std::vector<std::string>{
                                      "Liga „Klasa A” jest w wierszach 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, "
                                      "16, 17, 18, 19, 20, 21 …i 10 więcej; każda liga może mieć w pliku jeden "
                                      "wiersz."});
}

TEST(PlikZwiazku, GraniceIRodzajePliku) {
    // The content is a good file each time, so the refusal comes from the extension alone. An .ods
    // gets advice of its own on how to save it; any other kind gets the general line.
    const std::vector<std::pair<std::string_view, std::string>> odmowy = {
        {"Związek/okręg.ods", "To arkusz OpenDocument (.ods); zapisz go jako skoroszyt .xlsx albo jako „CSV UTF-8”."},
        {"Związek/okręg.json",
         "Plik związku „okręg.json” nie jest skoroszytem .xlsx ani tekstem .csv lub .txt; wskaż plik jednego z tych "
         "rodzajów."},
    };
    for (const auto& [sciezka, odmowa] : odmowy) {
        EXPECT_EQ(Czytaj(Ligi(1), sciezka), std::vector<std::string>{odmowa}) << sciezka;
    }
    // One byte over the bound for text. The content is nothing but blanks, yet the size is the
    // only fault, not the empty file.
    EXPECT_EQ(Czytaj(std::string(256 * 1024 + 1, ' ')),
              std::vector<std::string>{"Plik jest za duży: plik związku .csv, .txt może mieć najwyżej 256 KiB."});
    // A workbook has a larger bound than text. These blanks are no archive at all, but the line
    // about the size is expected instead of one about a damaged workbook.
    EXPECT_EQ(Czytaj(std::string(1024 * 1024 + 1, ' '), "Związek/okręg.xlsx"),
              std::vector<std::string>{"Plik jest za duży: plik związku .xlsx może mieć najwyżej 1024 KiB."});
    std::string wiersze = "Liga;Plik drużyn;Uwagi\n";
    // With the heading the file has 1001 rows, one too many. Rows that hold only a note count
    // here, though they make no league.
    for (int i = 0; i < 1000; ++i) {
        wiersze += ";;uwaga\n";
    }
    EXPECT_EQ(Czytaj(wiersze),
              std::vector<std::string>{"Plik ma więcej niż 1000 wierszy; plik związku ma po jednym wierszu na ligę."});
    // Twenty faults, then the count of the rest.
    std::string zle_rundy = "Liga;Plik drużyn;Rundy\n";
    // Each row has exactly one fault, in "Rundy". The team file A.txt shared by all of them adds
    // none, or the remainder below would be larger than 5.
    for (int i = 1; i <= 25; ++i) {
        zle_rundy += "Liga " + std::to_string(i) + ";A.txt;x\n";
    }
    const std::vector<std::string> linie = Czytaj(zle_rundy);
    // Twenty faults and the line that counts the rest: 20 + 5 = 25. An ASSERT, since front() and
    // back() below need a list that isn't empty.
    ASSERT_EQ(linie.size(), 21U);
    EXPECT_EQ(linie.front(),
              "Wiersz 2 (liga „Liga 1”), kolumna C („Rundy”): „x” nie jest liczbą rund od 1 do 5000; wpisz ją albo "
              "zostaw puste (2 rundy).");
    EXPECT_EQ(linie.back(), "…i 5 więcej");
}

// League A has a relative path and two blanks, B climbs out of the folder and has an extension in
// capitals, C has full paths. What counts as a full path depends on the system, so the row of C
// differs between Windows and the others.
TEST(PlikZwiazku, SciezkiZFolderuPlikuZwiazku) {
    // The preprocessor picks the last piece of one joined literal, so each branch must supply row
    // 4 and the closing semicolon.
    const std::string plik =
        "Liga;Plik drużyn;Plik gospodarzy;Folder wyników\n"
        "A;Ligi/A.txt;;\n"
        "B;../B.txt;Gospodarze/B.CSV;Terminarze/B/\n"
#if defined(_WIN32)
        "C;C:\\Ligi\\C.txt;\\\\serwer\\ligi\\C.xlsx;D:Wyniki\n";
#else
        "C;/srv/ligi/C.txt;//serwer/ligi/C.xlsx;/srv/wyniki\n";
#endif
    const WynikOdczytuZwiazku wynik = CzytajZwiazek("Związek/Okręg.csv", plik, "utf-8-sig", brak_konwertera);
#if defined(_WIN32)
    // "D:Wyniki" names a drive without its root, so it would depend on the program's current
    // folder. One such cell refuses the whole file, so this branch has no description whose paths
    // could be compared. The other two full paths in the row draw no fault.
    EXPECT_EQ(wynik.bledy, std::vector<std::string>{
                               "Wiersz 4 (liga „C”), kolumna D („Folder wyników”): ścieżka „D:Wyniki” zależy od "
                               "bieżącego folderu programu (to dysk bez folderu głównego albo folder główny "
                               "bez dysku); wpisz pełną ścieżkę albo ścieżkę względem folderu pliku związku."});
#else
    ASSERT_TRUE(wynik.opis.has_value());
    const std::vector<OpisLigi>& ligi = wynik.opis->ligi;
    // The loop below indexes `oczekiwane` by league, so a different count has to stop the test
    // here.
    ASSERT_EQ(ligi.size(), 3U);
    // Paths are joined, not tidied: ".." stays inside "Związek/../B.txt", a typed trailing "/"
    // stays, and so does the "//" in front of a network path. A full path replaces the folder
    // instead of following it.
    const struct {
        std::string druzyny;
        std::string gospodarze;
        std::string wyniki;
    } oczekiwane[] = {
        {"Związek/Ligi/A.txt", "-", "Związek"},
        {"Związek/../B.txt", "Związek/Gospodarze/B.CSV", "Związek/Terminarze/B/"},
        {"/srv/ligi/C.txt", "//serwer/ligi/C.xlsx", "/srv/wyniki"},
    };
    for (std::size_t i = 0; i < ligi.size(); ++i) {
        EXPECT_EQ(testy::Sciezka(ligi[i].plik_druzyn), oczekiwane[i].druzyny);
        // "-" stands for a league without a hosts' file, as in the lines of testy::OpisLig.
        EXPECT_EQ(ligi[i].plik_gospodarzy ? testy::Sciezka(*ligi[i].plik_gospodarzy) : "-", oczekiwane[i].gospodarze);
        EXPECT_EQ(testy::Sciezka(ligi[i].folder_wynikow), oczekiwane[i].wyniki);
    }
#endif
    // A file handed over by its name alone, as the page hands files: the league's paths as typed.
    const WynikOdczytuZwiazku samo = CzytajZwiazek("Okręg.csv", "Liga;Plik drużyn\nA;A.txt\n", "", brak_konwertera);
    ASSERT_TRUE(samo.opis.has_value());
    EXPECT_EQ(samo.opis->nazwa, "Okręg");
    // The path has no folder part, so nothing is put in front of the league's file, and the
    // results folder below is an empty path rather than "." or the current folder.
    EXPECT_EQ(samo.opis->ligi.front().plik_druzyn, SciezkaZTekstu("A.txt"));
    EXPECT_EQ(samo.opis->ligi.front().folder_wynikow, std::filesystem::path());
}

// The cells of a workbook: "Klasa A" of "A.txt" in A and B of row 2, then `komorki` ("C2" and its XML).
std::string Skoroszyt(const std::string& komorki, std::string_view wlasciwosci = "") {
    // Writes the text into the cell itself ("inlineStr"), so the workbook needs no table of shared
    // strings for it.
    const auto tekst = [](std::string_view adres, std::string_view t) {
        return R"(<c r=")" + std::string(adres) + R"(" t="inlineStr"><is><t>)" + std::string(t) + "</t></is></c>";
    };
    std::string naglowek;
    for (std::size_t i = 0; i < naglowki_zwiazku.size(); ++i) {
        // The column letter is counted from 'A', which works for at most 26 columns; past Z the
        // address would be wrong.
        naglowek += tekst(std::string(1, static_cast<char>('A' + i)) + "1", naglowki_zwiazku[i]);
    }
    testy::CzesciTestowe czesci;
    // `komorki` goes in right after B2, so callers give cells of row 2 from C on, in the order of
    // the columns, as a sheet's row lists them.
    czesci.arkusz = testy::ArkuszTestowy(R"(<row r="1">)" + naglowek + R"(</row><row r="2">)" + tekst("A2", "Klasa A") +
                                         tekst("B2", "A.txt") + komorki + "</row>");
    // The workbook part is written here rather than left at its default so that `wlasciwosci` can
    // stand before the sheets, where the format puts workbookPr. This is how a case switches the
    // file to dates counted from 1904.
    czesci.skoroszyt = std::string(testy::xml_deklaracja) +
                       R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
                       R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)" +
                       std::string(wlasciwosci) +
                       R"(<sheets><sheet name="Ligi" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    return testy::SkoroszytTestowy(czesci);
}

std::string Liczba(std::string_view adres, std::string_view wartosc, std::string_view rodzaj = "") {
    // Without `rodzaj` the t attribute is left out, and SpreadsheetML then reads the value as a
    // number. "b" marks a logical value and "e" a formula's error.
    return R"(<c r=")" + std::string(adres) + "\"" + (rodzaj.empty() ? "" : R"( t=")" + std::string(rodzaj) + "\"") +
           "><v>" + std::string(wartosc) + "</v></c>";
}

TEST(PlikZwiazku, LiczbyDatyIWartosciLogiczneSkoroszytu) {
    // A sheet keeps a date as a count of days and an hour as a fraction of a day: 45878 is
    // 9.08.2025, 84 days later 45962 is 1.11.2025, and 0.625 × 24 = 15, so 15:00. The logical 1 in
    // K2 is read as "tak".
    const std::string komorki = Liczba("C2", "3") + Liczba("D2", "2") + Liczba("G2", "45878") + Liczba("I2", "45962") +
                                Liczba("J2", "45975") + Liczba("K2", "1", "b") + Liczba("L2", "46187") +
                                Liczba("M2", "0.625") + Liczba("P2", "90");
    // Shared by the first two cases. The 1904 count starts 1462 days later, so the same day has a
    // smaller number: 45878 - 1462 = 44416. The hour, a fraction with no day in it, stays 0.625 in
    // both.
    const std::string dobra =
        "2 „Klasa A”: drużyny Związek/A.txt, rundy 3, wymagania „2” „” „”, kalendarz od „9.08.2025” weekend bez "
        "„1.11.2025” dodatkowe „14.11.2025” święta tak do „14.06.2026” godzina „15:00”, gospodarze -, wyniki "
        "Związek, mecz 90 min";
    const std::string a = "Wiersz 2 (liga „Klasa A”), kolumna ";
    // In the last case 45718 is the number of 2.03.2025, what a sheet may make of a typed "2-3";
    // the original can't be told, so it is refused rather than guessed. 45878.5 has a time of day
    // and so is no plain date, and 15 is no fraction of a day. As G2 is filled, though wrongly, M2
    // gets its own fault and not the one about a missing first date.
    const struct {
        std::string_view nazwa;
        std::string plik;
        std::vector<std::string> oczekiwane;
    } przypadki[] = {
        {"daty od 1900", Skoroszyt(komorki), {"związek „Okręg”", dobra}},
        {"te same dni od 1904",
         Skoroszyt(Liczba("C2", "3") + Liczba("D2", "2") + Liczba("G2", "44416") + Liczba("I2", "44500") +
                       Liczba("J2", "44513") + Liczba("K2", "1", "b") + Liczba("L2", "44725") + Liczba("M2", "0.625") +
                       Liczba("P2", "90"),
                   R"(<workbookPr date1904="1"/>)"),
         {"związek „Okręg”", dobra}},
        {"FAŁSZ w świętach",
         Skoroszyt(Liczba("K2", "0", "b")),
         {"związek „Okręg”", "2 „Klasa A”: drużyny Związek/A.txt, rundy 2, wymagania „” „” „”" + bez_kalendarza_opis +
                                 ", gospodarze -, wyniki Związek, mecz 120 min"}},
        {"numery zamienione przez arkusz, wartość logiczna i błąd formuły",
         Skoroszyt(Liczba("C2", "#N/A", "e") + Liczba("D2", "1.2") + Liczba("F2", "45718") + Liczba("G2", "45878.5") +
                   Liczba("H2", "1", "b") + Liczba("M2", "15")),
         {a + "C („Rundy”): komórka ma błąd formuły „#N/A”; wpisz wartość.",
          a + "D („Naprzemienni”): komórka ma liczbę albo datę „1.2”, na jaką arkusz zamienia wpisane numery („1,2” na "
              "ułamek, „2-6” na datę); nadaj kolumnie format tekstowy i wpisz je jeszcze raz.",
          a + "F („Pary derbowe”): komórka ma liczbę albo datę „45718”, na jaką arkusz zamienia wpisane numery („1,2” "
              "na ułamek, „2-6” na datę); nadaj kolumnie format tekstowy i wpisz je jeszcze raz.",
          a + "G („Pierwsza kolejka”): „45878.5” nie jest datą; wpisz ją np. 9.08.2025 albo 2025-08-09.",
          a + "H („Forma”): komórka ma wartość logiczną (PRAWDA albo FAŁSZ), a tu potrzebny jest tekst.",
          a + "M („Godzina”): „15” nie jest godziną; wpisz ją np. 15:00 albo 9:30."}},
    };
    for (const auto& p : przypadki) {
        // The extension .xlsx makes the reader take the bytes as a workbook, and the path gives
        // the name "Okręg".
        EXPECT_EQ(Czytaj(p.plik, "Związek/Okręg.xlsx"), p.oczekiwane) << p.nazwa;
    }
}

// The other cases hand over bytes; this one goes through WczytajZwiazek, which takes them from a
// store of files, here one in memory, so the test touches no disk.
TEST(PlikZwiazku, WczytujeZPlikow) {
    PlikiDruzynWPamieci pliki;
    pliki.Dodaj("Związek/Okręg.csv", "Liga;Plik drużyn\nKlasa A;A.txt\n");
    const WynikOdczytuZwiazku dobry = WczytajZwiazek(pliki, "Związek/Okręg.csv", "utf-8-sig", brak_konwertera);
    ASSERT_TRUE(dobry.opis.has_value());
    // The same description as from bytes, with the folder taken from the path the file was loaded
    // by. The list is in parentheses because the macro would otherwise split it at its commas.
    EXPECT_EQ(testy::OpisLig(*dobry.opis),
              (std::vector<std::string>{"związek „Okręg”",
                                        "2 „Klasa A”: drużyny Związek/A.txt, rundy 2, wymagania "
                                        "„” „” „”" +
                                            bez_kalendarza_opis + ", gospodarze -, wyniki Związek, mecz 120 min"}));
    // A file that isn't there comes back as a fault in the same list as the faults of content,
    // with no row or column named, so a caller handles both alike.
    EXPECT_EQ(WczytajZwiazek(pliki, "Związek/brak.csv", "utf-8-sig", brak_konwertera).bledy,
              std::vector<std::string>{"Błąd przy odczycie pliku: plik nie istnieje."});
}

}  // namespace
}  // namespace ligomat
