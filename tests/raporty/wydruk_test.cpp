// What the printer is given: the blocks and head line each report marks, how they fall onto pages,
// and the sink that keeps a draw's reports for printing.
#include <gtest/gtest.h>

#include <numeric>

#include "eksport/raporty.hpp"
#include "raporty/lista_wg_klubow.hpp"
#include "raporty/lista_wg_kolejek.hpp"
#include "raporty/strony_wydruku.hpp"
#include "raporty/tabela_kolejek.hpp"
#include "raporty/wydruk.hpp"
#include "teksty/teksty.hpp"
#include "tests/raporty/pomoc_testow.hpp"
#include "tests/zbior_linii.hpp"

namespace ligomat {
namespace {

// `otwarcie` opening lines, a head line when asked, then blocks of the given lengths; with no lengths
// and `bez_blokow` lines, that many lines outside any block.
LinieRaportu Ulozone(std::size_t otwarcie, bool naglowek, const std::vector<std::size_t>& bloki,
                     std::size_t bez_blokow = 0) {
    LinieRaportu linie;
    const auto dodaj = [&] { linie.push_back("linia " + std::to_string(linie.size())); };
    for (std::size_t i = 0; i < otwarcie; ++i) {
        dodaj();
    }
    if (naglowek) {
        linie.ZacznijNaglowek();
        dodaj();
    }
    for (const std::size_t dlugosc : bloki) {
        linie.ZacznijBlok();
        for (std::size_t i = 0; i < dlugosc; ++i) {
            dodaj();
        }
    }
    for (std::size_t i = 0; i < bez_blokow; ++i) {
        dodaj();
    }
    return linie;
}

struct PrzypadekStron {
    const char* nazwa;
    LinieRaportu linie;
    std::size_t linii_na_stronie;
    std::vector<StronaRaportu> strony;
};

TEST(PodzielNaStrony, BlokiCaleNaglowekNaKazdejStronie) {
    const PrzypadekStron przypadki[] = {
        {"bloki mieszczą się po dwa", Ulozone(2, false, {3, 3, 3}), 6, {{2, 8}, {8, 11}}},
        {"blok, który nie zmieści się w reszcie strony, zaczyna następną",
         Ulozone(2, false, {3, 4}),
         6,
         {{2, 5}, {5, 9}}},
        {"blok równy stronie", Ulozone(0, false, {2, 4, 2}), 4, {{0, 2}, {2, 6}, {6, 8}}},
        {"tylko blok dłuższy niż strona się dzieli, od nowej strony, pod swoją głową",
         Ulozone(2, false, {2, 7, 1}),
         3,
         {{2, 4}, {4, 7}, {7, 9, 4}, {9, 11, 4}, {11, 12}}},
        {"strona na jeden wiersz nie ma miejsca na głowę bloku", Ulozone(0, false, {3}), 1, {{0, 1}, {1, 2}, {2, 3}}},
        {"nagłówek zajmuje wiersz każdej strony", Ulozone(2, true, {1, 1, 1, 1, 1}), 3, {{3, 5}, {5, 7}, {7, 8}}},
        {"strona na sam nagłówek mieści jeszcze jeden wiersz", Ulozone(2, true, {1, 1}), 1, {{3, 4}, {4, 5}}},
        {"bez bloków każda linia osobno, od pierwszej", Ulozone(0, false, {}, 5), 2, {{0, 2}, {2, 4}, {4, 5}}},
        {"bez bloków po nagłówku", Ulozone(1, true, {}, 3), 3, {{2, 4}, {4, 5}}},
        {"bez linii jedna pusta strona", LinieRaportu{}, 10, {{0, 0}}},
        {"zero linii na stronie liczy się jako jedna", Ulozone(0, false, {}, 2), 0, {{0, 1}, {1, 2}}},
    };
    for (const PrzypadekStron& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(PodzielNaStrony(p.linie, p.linii_na_stronie), p.strony);
    }
}

// A team's block as the list by teams makes it: its empty line, its name, then a line per matchday.
void DodajDruzyne(LinieRaportu& linie, const std::string& nazwa, int kolejek) {
    linie.ZacznijBlok();
    linie.emplace_back();
    linie.push_back(nazwa);
    for (int m = 1; m <= kolejek; ++m) {
        linie.push_back(std::to_string(m) + " (d) Rywal " + std::to_string(m));
    }
}

struct PrzypadekLiniiStron {
    const char* nazwa;
    LinieRaportu linie;
    std::size_t linii_na_stronie;
    std::vector<std::vector<std::string>> strony;  // LinieStrony of every page
};

// Every page as it prints: a block that runs on to a new page opens it with its head and "(cd.)",
// under the table's head row where there is one, and the page holds no more lines for that.
TEST(LinieStrony, BlokNaNowejStronieZaczynaSieOdSwojejGlowy) {
    LinieRaportu dwie_druzyny{"", "Liga"};
    DodajDruzyne(dwie_druzyny, "Orzeł", 2);
    DodajDruzyne(dwie_druzyny, "Sokół  ", 2);
    LinieRaportu dluga{"", "Liga"};
    DodajDruzyne(dluga, "Orzeł", 7);
    LinieRaportu bardzo_dluga{"", "Liga"};
    DodajDruzyne(bardzo_dluga, "Orzeł", 9);
    DodajDruzyne(bardzo_dluga, "Sokół", 1);
    LinieRaportu tabela{"", "Liga"};
    tabela.ZacznijNaglowek();
    tabela.push_back("      K1 K2");
    tabela.ZacznijBlok();
    tabela.push_back("Wiersz 1");
    tabela.push_back("Wiersz 2");
    tabela.push_back("Wiersz 3");
    tabela.push_back("Wiersz 4");
    const PrzypadekLiniiStron przypadki[] = {
        {"bloki się mieszczą",
         dwie_druzyny,
         8,
         {{"", "Orzeł", "1 (d) Rywal 1", "2 (d) Rywal 2", "", "Sokół  ", "1 (d) Rywal 1", "2 (d) Rywal 2"}}},
        {"blok przechodzi raz, głowa bez odstępów na końcu",
         dwie_druzyny,
         6,
         {{"", "Orzeł", "1 (d) Rywal 1", "2 (d) Rywal 2"}, {"", "Sokół  ", "1 (d) Rywal 1", "2 (d) Rywal 2"}}},
        {"blok przechodzi na jedną stronę",
         dluga,
         6,
         {{"", "Orzeł", "1 (d) Rywal 1", "2 (d) Rywal 2", "3 (d) Rywal 3", "4 (d) Rywal 4"},
          {"Orzeł (cd.)", "5 (d) Rywal 5", "6 (d) Rywal 6", "7 (d) Rywal 7"}}},
        {"blok dłuższy niż dwie strony, następny od nowej strony",
         bardzo_dluga,
         4,
         {{"", "Orzeł", "1 (d) Rywal 1", "2 (d) Rywal 2"},
          {"Orzeł (cd.)", "3 (d) Rywal 3", "4 (d) Rywal 4", "5 (d) Rywal 5"},
          {"Orzeł (cd.)", "6 (d) Rywal 6", "7 (d) Rywal 7", "8 (d) Rywal 8"},
          {"Orzeł (cd.)", "9 (d) Rywal 9"},
          {"", "Sokół", "1 (d) Rywal 1"}}},
        {"tabela: wiersz nagłówka na każdej stronie, nad głową bloku",
         tabela,
         3,
         {{"      K1 K2", "Wiersz 1", "Wiersz 2"},
          {"      K1 K2", "Wiersz 1 (cd.)", "Wiersz 3"},
          {"      K1 K2", "Wiersz 1 (cd.)", "Wiersz 4"}}},
    };
    for (const PrzypadekLiniiStron& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        std::vector<std::vector<std::string>> strony;
        for (const StronaRaportu& strona : PodzielNaStrony(p.linie, p.linii_na_stronie)) {
            strony.push_back(LinieStrony(p.linie, strona));
            EXPECT_LE(strony.back().size(), p.linii_na_stronie);
        }
        EXPECT_EQ(strony, p.strony);
    }
}

// Liga A over two rounds: five teams and the rest placeholder, so a matchday is its empty line, its
// heading, the rest line and two pairs.
TEST(StrukturaRaportow, BlokiINaglowekTamGdzieZaczynaSieKolejkaDruzynaIWiersz) {
    const ListaDruzyn druzyny = testy::Druzyny(testy::NazwyLigiA());
    const Terminarz terminarz = testy::ZRewanzem(testy::RundaLigiA());
    const DaneRaportu dane{druzyny, "Liga A", 2, terminarz};
    const UstawieniaWyjscia bez_plikow{.formaty = {}, .folder_dla_zapisu_wyniku = {}};
    const LinieRaportu kolejki = UlozListeWgKolejek(dane, bez_plikow).panel;
    const LinieRaportu kluby = UlozListeWgKlubow(dane, bez_plikow).panel;
    const LinieRaportu tabela = UlozTabeleKolejek(dane, bez_plikow).panel;

    EXPECT_EQ(kolejki.Bloki(), (std::vector<std::size_t>{2, 7, 12, 17, 22, 27, 32, 37, 42, 47}));
    EXPECT_EQ(kolejki.size(), 52u);
    EXPECT_EQ(kolejki[8], "Kolejka 2");
    EXPECT_EQ(kluby.Bloki(), (std::vector<std::size_t>{2, 14, 26, 38, 50}));
    EXPECT_EQ(kluby.size(), 62u);
    EXPECT_EQ(kluby[15], "Sokół II");
    EXPECT_FALSE(kolejki.Naglowek());
    EXPECT_FALSE(kluby.Naglowek());
    EXPECT_EQ(tabela.Naglowek(), 2u);
    EXPECT_EQ(tabela.Bloki(), (std::vector<std::size_t>{3, 4, 5, 6, 7}));
    EXPECT_EQ(tabela.size(), 8u);
}

// "Klub 1 X" .. "Klub 10 X": the first and the last column both head "K1". The printout gets the
// table's lines as the pane does, the line about the shared head included, and keeps that line and
// the empty line before it with the last row on every page size that holds the three beside the
// head: had the line a block of its own, a page that the rows fill exactly would leave it alone.
TEST(StrukturaRaportow, LiniaWspolnychSkrotowNaStronieOstatniegoWiersza) {
    std::vector<std::string> nazwy;
    for (int i = 1; i <= 10; ++i) {
        nazwy.push_back("Klub " + std::to_string(i) + " X");
    }
    const ListaDruzyn druzyny = testy::Druzyny(nazwy);
    const Terminarz terminarz = testy::Kolowy(druzyny.n(), 1);
    testy::ZbiorLinii okienko;
    Wydruk wydruk{"L", {}};
    UjscieZWydrukiem ujscie(okienko, wydruk);
    ZapisWynikowWPamieci zapis;
    WypiszRaporty({druzyny, "L", 1, terminarz}, UstawieniaWyjscia{.formaty = {}, .folder_dla_zapisu_wyniku = {}},
                  testy::Tylko(&WlaczoneRaporty::wynik_jako_tabela_kolejek), ujscie, zapis);

    ASSERT_EQ(wydruk.czesci.size(), 1u);
    const LinieRaportu& tabela = wydruk.czesci[0].linie;
    EXPECT_EQ(wydruk.czesci[0].tytul, teksty::no_095);
    EXPECT_EQ(tabela, okienko.linie);
    ASSERT_EQ(tabela.size(), 15u);  // the opening 2, the head, 10 rows, the empty line and the line
    EXPECT_EQ(tabela[13], "");
    EXPECT_EQ(tabela[14], "Ten sam skrót w nagłówku tabeli: K1: Klub 1 X, Klub 10 X.");
    EXPECT_EQ(tabela.Zawijane(), std::vector<std::size_t>{14});
    EXPECT_EQ(tabela.Naglowek(), 2u);
    EXPECT_EQ(tabela.Bloki(), (std::vector<std::size_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    for (std::size_t linii = 4; linii <= 16; ++linii) {
        SCOPED_TRACE(linii);
        const StronaRaportu ostatnia = PodzielNaStrony(tabela, linii).back();
        EXPECT_LE(ostatnia.od, 12u);
        EXPECT_EQ(ostatnia.koniec, 15u);
    }
}

// A line marked to wrap breaks at its blanks into pieces that fit, in the block of its line; marks,
// blocks and the head stay where they were, and unmarked lines stay whole however wide.
TEST(ZawinDoSzerokosci, LamieTylkoOznaczoneWBlokuIchLinii) {
    const auto bajty = [](std::string_view linia) { return static_cast<double>(linia.size()); };
    struct Przypadek {
        const char* nazwa;
        std::string linia;
        double szerokosc;
        std::vector<std::string> kawalki;
    };
    const Przypadek przypadki[] = {
        {"miesci_sie", "aa bb cc", 8, {"aa bb cc"}},
        {"dwa_kawalki", "aa bb cc dd", 5, {"aa bb", "cc dd"}},
        {"slowo_szersze_samo", "abcdefgh ij kl", 5, {"abcdefgh", "ij kl"}},
        {"wiele_blankow", "aa   bb cc", 4, {"aa", "bb", "cc"}},
        {"po_slowie", "a b c", 1, {"a", "b", "c"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        LinieRaportu linie = Ulozone(2, true, {2, 1});
        linie.push_back("niezawijana bardzo szeroka linia");
        linie.ZacznijZawijana();
        linie.push_back(p.linia);
        const LinieRaportu zawiniete = ZawinDoSzerokosci(linie, p.szerokosc, bajty);

        std::vector<std::string> oczekiwane(linie.begin(), linie.end());
        oczekiwane.pop_back();
        oczekiwane.insert(oczekiwane.end(), p.kawalki.begin(), p.kawalki.end());
        EXPECT_EQ(zawiniete, oczekiwane);
        EXPECT_EQ(zawiniete.Naglowek(), linie.Naglowek());
        EXPECT_EQ(zawiniete.Bloki(), linie.Bloki());
        std::vector<std::size_t> zawijane(p.kawalki.size());
        std::iota(zawijane.begin(), zawijane.end(), linie.size() - 1);
        EXPECT_EQ(zawiniete.Zawijane(), zawijane);
        // The pieces end the last block: a page holds them with its rows.
        EXPECT_EQ(PodzielNaStrony(zawiniete, 100).back().koniec, zawiniete.size());
    }
}

TEST(WydrukTekstu, KazdaLiniaTekstuBezBlokow) {
    const Wydruk wydruk = WydrukTekstu("Tytuł", "a\n\nŁódź");
    ASSERT_EQ(wydruk.czesci.size(), 1u);
    EXPECT_EQ(wydruk.czesci[0].tytul, "Tytuł");
    EXPECT_EQ(wydruk.czesci[0].linie, (std::vector<std::string>{"a", "", "Łódź"}));
    EXPECT_TRUE(wydruk.czesci[0].linie.Bloki().empty());
    EXPECT_EQ(WydrukTekstu("", "").czesci[0].linie, std::vector<std::string>{""});
}

// The pane receives every line as before, in order, and the printout keeps reports whole with their
// structure, a report without lines out, lines outside reports gathered between them, and a note
// about this computer (where the files went) shown but not printed.
TEST(UjscieZWydrukiem, PrzekazujeWszystkoIZachowujeRaportyZeStruktura) {
    testy::ZbiorLinii okienko;
    Wydruk wydruk{"Liga", {}};
    UjscieZWydrukiem ujscie(okienko, wydruk);
    const LinieRaportu pierwszy = Ulozone(2, true, {1, 2});
    const LinieRaportu drugi = Ulozone(1, false, {3});

    ujscie.DopiszRaport(pierwszy, "pierwszy");
    ujscie.DopiszRaport(LinieRaportu{}, "pusty");
    ujscie.Dopisz(std::string_view("błąd 1"));
    ujscie.Dopisz(LinieRaportu{"błąd 2", "błąd 3"});
    ujscie.DopiszRaport(drugi, "drugi");
    ujscie.Dopisz(std::string_view("błąd 4"));
    ujscie.DopiszUwage("zapisano");

    const LinieRaportu bledy{"błąd 1", "błąd 2", "błąd 3"};
    std::vector<std::string> oczekiwane;
    for (const LinieRaportu* linie : {&pierwszy, &bledy, &drugi}) {
        for (const std::string_view linia : *linie) {
            oczekiwane.emplace_back(linia);
        }
    }
    oczekiwane.emplace_back("błąd 4");
    oczekiwane.emplace_back("zapisano");
    EXPECT_EQ(okienko.linie, oczekiwane);

    const std::string komunikaty(teksty::no_099);
    const Wydruk spodziewany{
        "Liga", {{"pierwszy", pierwszy}, {komunikaty, bledy}, {"drugi", drugi}, {komunikaty, LinieRaportu{"błąd 4"}}}};
    EXPECT_EQ(wydruk, spodziewany);
}

}  // namespace
}  // namespace ligomat
