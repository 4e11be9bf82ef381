// The requirement texts: the parse applied on every edit, and the check that a draw applies exactly
// what each input shows.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "losowanie/tekst_wymagan.hpp"
#include "teksty/teksty.hpp"

namespace ligomat {
namespace {

// One unreadable piece empties the whole list: "1,x" gives nothing, and neither does "1,2,", whose
// last piece is empty. Readable numbers are shifted to 0-based and kept even when no team can have
// them, so "0" gives -1 and "-5" gives -6. A repeated number stays repeated. A number too large
// for int is held at INT_MAX and then shifted, which gives INT_MAX - 1; one too small ends at
// INT_MIN, below which a further shift would overflow.
TEST(TekstWymagan, ListaNumerow) {
    struct Przypadek {
        const char* tekst;
        std::vector<int> lista;
    };
    const Przypadek przypadki[] = {
        {"1, 2", {0, 1}},
        {"", {}},
        {"1,2,", {}},
        {",1", {}},
        {"1,,2", {}},
        {"1,x", {}},
        {"1,1", {0, 0}},
        {"1 , 2", {0, 1}},
        {"\t3,\t4\t", {2, 3}},
        {"+3", {2}},
        {"-5", {-6}},
        {"5-", {}},
        {"0", {-1}},
        {"2.5", {}},
        {"\xD9\xA3", {}},      // Arabic-Indic three: ASCII digits only
        {"\xEF\xBC\x93", {}},  // fullwidth three
        {"\xC2\xA0"
         "7",
         {6}},  // no-break space around a number is white space
        {"99999999999999999999", {INT_MAX - 1}},
        {"-99999999999999999999", {INT_MIN}},
        {"7,99999999999999999999", {6, INT_MAX - 1}},
    };
    for (const auto& p : przypadki) {
        // The text is printed between quotes so that blanks at its ends can be seen in a failure.
        EXPECT_EQ(CzytajListeNumerow(p.tekst), p.lista) << '"' << p.tekst << '"';
    }
}

// Kept apart from the digits because a hex escape takes in every hex digit that follows it: in one
// literal, \x93 and a following 6 would merge into a single escape. Being std::string, the
// constants also let "2" + polpauza + "6" be joined, which plain literals alone cannot do.
const std::string polpauza = "\xE2\x80\x93";
const std::string pauza = "\xE2\x80\x94";
const std::string minus = "\xE2\x88\x92";

// Pairs are read more leniently than lists: a piece that does not split into two parts is skipped
// and the other pairs stay, so "2-3,5" still gives 2-3. A piece that does split but holds
// something other than a number, as in "2-3,5-x", empties the whole table. Numbers without a slot,
// such as 0, 33 and 40, give no pair. The same pair typed the other way round, "3-2,2-3", writes
// the same two slots again.
TEST(TekstWymagan, ParyDerbowe) {
    struct Przypadek {
        std::string tekst;
        std::vector<std::pair<int, int>> pary;  // 1-based, as typed
    };
    const Przypadek przypadki[] = {
        {"2-3, 6-9", {{2, 3}, {6, 9}}},
        {"2-3,5", {{2, 3}}},
        {"2-3,4-5-6", {{2, 3}}},
        {"2-3,5-x", {}},
        {"0-5", {}},
        {"40-2", {}},
        {"2-3,", {{2, 3}}},
        {"5-", {}},
        {"-5", {}},
        {"+2-+3", {{2, 3}}},
        {"2 - 3", {{2, 3}}},
        {"\t2-3\t", {{2, 3}}},
        {"1-32", {{1, 32}}},
        {"1-33", {}},
        {"99999999999999999999-1", {}},
        {"3-2,2-3", {{2, 3}}},
        {"", {}},
        // En dash, em dash and minus sign, as word processors write "-".
        {"2" + polpauza + "6, 3" + polpauza + "13", {{2, 6}, {3, 13}}},
        {"2" + pauza + "6", {{2, 6}}},
        {"2" + minus + "6", {{2, 6}}},
        {"2" + polpauza + polpauza + "6", {}},     // two dashes: a piece of three parts
        {"2\xE2\x80\x90" + std::string("6"), {}},  // the hyphen character U+2010 is not among them
    };
    for (const auto& p : przypadki) {
        // The declaration leaves the array uninitialised, so the fill must come before the pairs
        // are written; -1 stands for a team without a partner.
        std::array<int, n_max> oczekiwana;
        oczekiwana.fill(-1);
        for (const auto& [a, b] : p.pary) {
            // Both directions are written, shifted to 0-based: 2-3 sets slot 1 to 2 and slot 2 to
            // 1. Numbers in a row's expected pairs must lie between 1 and n_max, because the index
            // is not checked.
            oczekiwana[a - 1] = b - 1;
            oczekiwana[b - 1] = a - 1;
        }
        EXPECT_EQ(CzytajParyDerbowe(p.tekst), oczekiwana) << '"' << p.tekst << '"';
    }
}

// One row of the check on all three inputs together. The code is that of the first refused input,
// while komunikaty holds one line for each refused input, in the order of the inputs; a row that
// passes has no lines.
struct PrzypadekTekstow {
    std::string nazwa;
    TekstyWymagan teksty;
    // Counts real teams only, so with nine teams the number 10 is already outside the list. In the
    // rows with 0 and 33 even numbers outside the list pass, because such a count is refused
    // elsewhere.
    int druzyn;
    int kod;
    std::vector<std::string> komunikaty;
};

// The expected wording is spelled out here and not taken from the program's own texts, so a
// changed message fails the test until both agree.
std::string NieDaSieListy(std::string_view pole, std::string_view tekst) {
    return std::string(pole) + ": nie da się odczytać „" + std::string(tekst) +
           "”. Wpisz numery drużyn oddzielone przecinkami, np. 1,2.";
}
std::string NieDaSiePar(std::string_view tekst) {
    return "Pary derbowe: nie da się odczytać „" + std::string(tekst) +
           "”. Wpisz pary jako dwa numery połączone znakiem „-”, oddzielone przecinkami, np. 2-6, 3-13.";
}
// The number comes as text because the message quotes what was typed: the parse holds
// 99999999999999999999 at the int limit, and a line built from that value would show a number
// nobody entered. One line names only the first number outside the list, so "40,41,1" with ten
// teams names 40 and not 41.
std::string Spoza(std::string_view pole, std::string_view numer, int druzyn) {
    return std::string(pole) + ": na liście nie ma drużyny nr " + std::string(numer) +
           ". Drużyny mają numery od 1 do " + std::to_string(druzyn) + ".";
}

// Every text is checked against the set its own parse gives, as the window keeps it.
TEST(TekstWymagan, LosowanieStosujeTylkoToCoWidac) {
    // Whole lines are compared, so these three prefixes must match the input names in the messages
    // letter for letter.
    const std::string n = "Naprzemienny terminarz";
    const std::string s = "Pierwszy mecz u siebie";
    const std::string p = "Pary derbowe";
    // clang-format off
    const PrzypadekTekstow przypadki[] = {
        {"nic nie wpisano", {"", "", ""}, 14, kod::mozliwe, {}},
        {"same odstępy", {"  ", " \t ", "\xC2\xA0"}, 14, kod::mozliwe, {}},
        {"poprawne", {"1,2", "3", "4-5, 6-7"}, 14, kod::mozliwe, {}},
        {"półpauzy z edytora", {"", "", "2" + polpauza + "6, 3" + polpauza + "13"}, 14, kod::mozliwe, {}},
        {"drużyna dwa razy zostaje dla sprawdzenia", {"1,1", "", "3-3"}, 14, kod::mozliwe, {}},
        {"ostatni numer listy", {"14", "13", "12-11"}, 14, kod::mozliwe, {}},
        {"pary bez przecinka", {"", "", "2-6 3-13"}, 14, kod::nieczytelne_wymaganie, {NieDaSiePar("2-6 3-13")}},
        {"kawałek bez myślnika", {"", "", "2-3,5"}, 14, kod::nieczytelne_wymaganie, {NieDaSiePar("2-3,5")}},
        {"przecinek na końcu par", {"", "", "2-3,"}, 14, kod::nieczytelne_wymaganie, {NieDaSiePar("2-3,")}},
        {"litera w parze", {"", "", "2-3,5-x"}, 14, kod::nieczytelne_wymaganie, {NieDaSiePar("2-3,5-x")}},
        {"średnik w liście", {"1;2", "", ""}, 14, kod::nieczytelne_wymaganie, {NieDaSieListy(n, "1;2")}},
        {"przecinek na końcu listy", {"", "1,2,", ""}, 14, kod::nieczytelne_wymaganie, {NieDaSieListy(s, "1,2,")}},
        {"zero", {"0", "", ""}, 14, kod::numer_spoza_listy, {Spoza(n, "0", 14)}},
        {"poza listą", {"33", "", ""}, 14, kod::numer_spoza_listy, {Spoza(n, "33", 14)}},
        {"ujemny", {"", "-3", ""}, 14, kod::numer_spoza_listy, {Spoza(s, "-3", 14)}},
        {"ogromny", {"", "99999999999999999999", ""}, 14, kod::numer_spoza_listy,
         {Spoza(s, "99999999999999999999", 14)}},
        {"para poza listą", {"", "", "3-20"}, 14, kod::numer_spoza_listy, {Spoza(p, "20", 14)}},
        {"para z zerem", {"", "", "0-5"}, 14, kod::numer_spoza_listy, {Spoza(p, "0", 14)}},
        {"para poza tabelą", {"", "", "40-2"}, 14, kod::numer_spoza_listy, {Spoza(p, "40", 14)}},
        {"dziesięć drużyn: 1,2,40", {"1,2,40", "", ""}, 10, kod::numer_spoza_listy, {Spoza(n, "40", 10)}},
        {"dziesięć drużyn: 40,41,1 i 11,12,13", {"40,41,1", "11,12,13", ""}, 10, kod::numer_spoza_listy,
         {Spoza(n, "40", 10), Spoza(s, "11", 10)}},
        {"dziesięć drużyn: 3-20, 3-4", {"", "", "3-20, 3-4"}, 10, kod::numer_spoza_listy, {Spoza(p, "20", 10)}},
        {"numer pauzy przy dziewięciu", {"10", "", ""}, 9, kod::numer_spoza_listy, {Spoza(n, "10", 9)}},
        // What was typed is quoted on one line and cut after 60 characters.
        {"koniec linii w liście", {"1\nZapisano 23 pliki", "", ""}, 14, kod::nieczytelne_wymaganie,
         {NieDaSieListy(n, "1\\nZapisano 23 pliki")}},
        {"koniec linii w parach", {"", "", "2-6\r\n3-13"}, 14, kod::nieczytelne_wymaganie,
         {NieDaSiePar("2-6\\r\\n3-13")}},
        {"numer za długi, by go przytoczyć w całości", {"", std::string(70, '9'), ""}, 14, kod::numer_spoza_listy,
         {Spoza(s, std::string(60, '9') + "…", 14)}},
        {"wszystkie trzy, kod pierwszego", {"1;2", "15", "2-6 3-13"}, 14, kod::nieczytelne_wymaganie,
         {NieDaSieListy(n, "1;2"), Spoza(s, "15", 14), NieDaSiePar("2-6 3-13")}},
        {"lista bez drużyn: odmowa liczby drużyn wystarczy", {"5", "", "1-2"}, 0, kod::mozliwe, {}},
        {"za duża lista: odmowa liczby drużyn wystarczy", {"40", "", "3-35"}, 33, kod::mozliwe, {}},
    };
    // clang-format on
    for (const auto& przypadek : przypadki) {
        // The set has to come from the same texts, since the check holds the typed pairs against
        // the table: readable pairs beside an empty table would be refused as pairs of an earlier
        // list. Pairs that get no slot in the parse, such as 40-2, are still expected to be
        // reported by number.
        Wymagania jak_wpisane;
        jak_wpisane.naprzemienni = CzytajListeNumerow(przypadek.teksty.naprzemienni);
        jak_wpisane.start_dom = CzytajListeNumerow(przypadek.teksty.start_dom);
        jak_wpisane.wymagana_para_derbowa = CzytajParyDerbowe(przypadek.teksty.pary_derbowe);
        // A team given twice, as in "1,1" or "3-3", passes at this stage. It is CzyNieMozliwe that
        // refuses it, once the set has been prepared.
        const OdmowaWymagan odmowa = SprawdzTekstyWymagan(przypadek.teksty, jak_wpisane, przypadek.druzyn);
        EXPECT_EQ(odmowa.kod, przypadek.kod) << przypadek.nazwa;
        EXPECT_EQ(odmowa.komunikaty, przypadek.komunikaty) << przypadek.nazwa;
    }
}

// One text checked under the name a caller gives its input, as a file's cell is named: its line or
// none, with no table of pairs to hold the text against.
TEST(TekstWymagan, JedenTekstPodWlasnaNazwa) {
    const std::string pole = "Wiersz 3 (liga „Klasa A”), kolumna D („Naprzemienni”)";
    // pary picks which of the two functions reads the text. In linia, nullopt means that there is
    // nothing to refuse, which covers an empty input as well.
    const struct {
        bool pary;
        std::string tekst;
        int druzyn;
        std::optional<std::string> linia;
    } przypadki[] = {
        {false, "", 32, std::nullopt},
        {false, " 1, 2 ", 32, std::nullopt},
        {false, "32", 32, std::nullopt},
        {false, "1;2", 32, pole + ": nie da się odczytać „1;2”. Wpisz numery drużyn oddzielone przecinkami, np. 1,2."},
        {false, "33", 32, pole + ": na liście nie ma drużyny nr 33. Drużyny mają numery od 1 do 32."},
        {true, "", 32, std::nullopt},
        {true, "2-6, 3" + polpauza + "13", 32, std::nullopt},
        {true, "2-6 3-13", 32,
         pole + ": nie da się odczytać „2-6 3-13”. Wpisz pary jako dwa numery połączone znakiem „-”, oddzielone "
                "przecinkami, np. 2-6, 3-13."},
        {true, "3-40", 32, pole + ": na liście nie ma drużyny nr 40. Drużyny mają numery od 1 do 32."},
        {true, "3-9", 8, pole + ": na liście nie ma drużyny nr 9. Drużyny mają numery od 1 do 8."},
    };
    for (const auto& p : przypadki) {
        // Both functions judge by the text and the team count alone, so 3-9 is refused with eight
        // teams although the table of pairs has slots for both numbers.
        const std::optional<std::string> linia =
            p.pary ? BladParDerbowych(pole, p.tekst, p.druzyn) : BladListyNumerow(pole, p.tekst, p.druzyn);
        EXPECT_EQ(linia, p.linia) << p.tekst;
    }
}

// A load clears the table while the input still shows the pairs: those are not applied.
TEST(TekstWymagan, ParySprzedWczytaniaSaOdrzucane) {
    const Wymagania po_wczytaniu;  // every slot -1, as a load leaves it
    // Both pairs are readable and their numbers fit a list of 14, so the only ground left for
    // refusal is that the table holds none of them.
    const OdmowaWymagan odmowa = SprawdzTekstyWymagan({"", "", "2-9, 6-8"}, po_wczytaniu, 14);
    EXPECT_EQ(odmowa.kod, kod::pary_poprzedniej_listy);
    EXPECT_EQ(odmowa.komunikaty, std::vector<std::string>{"Pary derbowe: „2-9, 6-8” wpisano dla poprzedniej listy "
                                                          "drużyn. Sprawdź numery na obecnej liście i wpisz pary "
                                                          "jeszcze raz."});
    // Pairs typed for a larger list are named as such, before their numbers are held against this one.
    EXPECT_EQ(SprawdzTekstyWymagan({"", "", "2-9, 6-8"}, po_wczytaniu, 6).kod, kod::pary_poprzedniej_listy);
    // An empty input after the load asks for nothing, so nothing is missing.
    EXPECT_EQ(SprawdzTekstyWymagan({"", "", " "}, po_wczytaniu, 14).kod, kod::mozliwe);
}

}  // namespace
}  // namespace ligomat
