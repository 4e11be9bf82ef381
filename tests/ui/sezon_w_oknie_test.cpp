// A season and the window (zdarzenie.hpp): kept from one window's values and the loop's state at a
// draw, written to its file and read back, it gives another window and its loop what the first one
// showed, every input and check box the season holds, and leaves the rest as the second window has it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "losowanie/losowanie_sezonu.hpp"
#include "losowanie/tekst_wymagan.hpp"
#include "raporty/wyjscie.hpp"
#include "sezon/numer_losowania.hpp"
#include "sezon/plik_sezonu.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/kontroler/opis_okna.hpp"
#include "ui/kontroler/stan_petli.hpp"
#include "ui/kontroler/zdarzenie.hpp"
#include "znaki/liczby.hpp"

namespace ligomat {
namespace {

// What an opened season makes of an input or check box: the drawing window's value, a blank, or the
// opening window's own.
enum class PoOtwarciu { z_sezonu, puste, bez_zmian };

// Every input and check box of the window: an element added to the table is placed here, or the test
// says it is missing. The result formats' check boxes are the season's, by their table.
const std::map<std::string_view, PoOtwarciu> po_otwarciu = {
    {klucz::wybor_pliku_z_nazwami, PoOtwarciu::bez_zmian},
    {klucz::liczba_rund, PoOtwarciu::z_sezonu},
    {klucz::wszystkie_rundy_symetrycznie, PoOtwarciu::z_sezonu},
    {klucz::naprzemienni, PoOtwarciu::z_sezonu},
    {klucz::start_w_domu, PoOtwarciu::z_sezonu},
    {klucz::pary_derbowe, PoOtwarciu::z_sezonu},
    {klucz::numer_losowania, PoOtwarciu::puste},
    {klucz::lista_wg_kolejek, PoOtwarciu::bez_zmian},
    {klucz::lista_wg_klubow, PoOtwarciu::bez_zmian},
    {klucz::tabela_kolejek, PoOtwarciu::bez_zmian},
    {klucz::daty_kolejek, PoOtwarciu::z_sezonu},
    {klucz::pierwsza_kolejka, PoOtwarciu::z_sezonu},
    {klucz::bez_meczow, PoOtwarciu::z_sezonu},
    {klucz::dodatkowe_terminy, PoOtwarciu::z_sezonu},
    {klucz::pomijaj_swieta, PoOtwarciu::z_sezonu},
    {klucz::ostatni_termin, PoOtwarciu::z_sezonu},
    {klucz::godzina, PoOtwarciu::z_sezonu},
    {klucz::przeloz_kolejka, PoOtwarciu::bez_zmian},
    {klucz::przeloz_mecz, PoOtwarciu::bez_zmian},
    {klucz::przeloz_termin, PoOtwarciu::bez_zmian},
    {klucz::przeloz_wolny, PoOtwarciu::bez_zmian},
    {klucz::cofnij_numer, PoOtwarciu::bez_zmian},
    // The season keeps the hosts' settings, not the file they came from.
    {klucz::plik_gospodarzy, PoOtwarciu::bez_zmian},
    // The reading encoding's name when it is none of the nine offered; blank when it is one of them.
    {klucz::inny_kod_wartosc, PoOtwarciu::z_sezonu},
    {klucz::wynikowe_kodowanie, PoOtwarciu::bez_zmian},
};

struct Przypadek {
    std::string nazwa;
    std::string rund;
    bool symetrycznie;
    std::string kodowanie;  // the reading encoding, selected or typed under "inne"
    bool z_datami;
    FormaTerminu forma;
    std::string pierwsza_kolejka;  // a day of the form
    WlaczoneFormaty formaty;
    std::vector<std::string> wybrane;  // the radio buttons the opened season selects
    friend void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.nazwa; }
};

// The loop's settings as steps 4 to 7 make them of `wartosci`: each check box into its setting, the
// rounds read, the encoding and term form as their radio buttons chose.
Ustawienia UstawieniaWartosci(const WartosciOkna& wartosci, const std::string& kodowanie, FormaTerminu forma) {
    Ustawienia u;
    for (const OpisElementu& opis : elementy_okna) {
        if (opis.rodzaj == RodzajElementu::pole_wyboru) {
            UstawieniePola(u, opis) = Zaznaczenie(wartosci, opis);
        }
    }
    u.liczba_rund = CzytajLiczbeRund(wartosci.liczba_rund);
    u.kodowanie_znakow = kodowanie;
    u.forma_terminu = forma;
    u.wyjscie.kodowanie_znakow_wynikowe = KodowanieWynikowe(u.takie_samo_kodowanie_wynikowe, u.kodowanie_znakow);
    return u;
}

class SezonWOknie : public ::testing::TestWithParam<Przypadek> {};

TEST_P(SezonWOknie, OtwartyPokazujeToCoOknoLosowania) {
    const Przypadek& p = GetParam();
    // The drawing window: each input holds a text of its own, valid where a draw or the file reads it.
    WartosciOkna losowania;
    losowania.wybor_pliku_z_nazwami = "/ligi/Liga.txt";
    losowania.liczba_rund = p.rund;
    losowania.naprzemienni = "1";
    losowania.start_w_domu = "2";
    losowania.pary_derbowe = "3-4";
    losowania.numer_losowania = "";
    losowania.inny_kod_wartosc = "cp852";
    losowania.pierwsza_kolejka = p.pierwsza_kolejka;
    losowania.bez_meczow = "22.11.2025-13.03.2026";
    losowania.dodatkowe_terminy = "1.10.2025";
    losowania.ostatni_termin = "";
    losowania.godzina = "15:00";
    losowania.przeloz_kolejka = "3";
    losowania.przeloz_mecz = "1-2";
    losowania.przeloz_termin = "5.10.2025";
    losowania.cofnij_numer = "1";
    losowania.plik_gospodarzy = "/ligi/Liga_gospodarze.xlsx";
    losowania.wszystkie_rundy_symetrycznie = p.symetrycznie;
    losowania.wynikowe_kodowanie = true;
    losowania.lista_wg_kolejek = true;
    losowania.lista_wg_klubow = false;
    losowania.tabela_kolejek = true;
    losowania.daty_kolejek = p.z_datami;
    losowania.pomijaj_swieta = true;
    losowania.przeloz_wolny = false;
    losowania.formaty = p.formaty;

    StanPetli stan;
    stan.ustawienia = UstawieniaWartosci(losowania, p.kodowanie, p.forma);
    stan.druzyny = ListaZNazw({"Orzeł", "Sokół", "Wisła", "Odra", "Warta"});
    stan.wymagania.naprzemienni = CzytajListeNumerow(losowania.naprzemienni);
    stan.wymagania.start_dom = CzytajListeNumerow(losowania.start_w_domu);
    stan.wymagania.wymagana_para_derbowa = CzytajParyDerbowe(losowania.pary_derbowe);
    const Ustawienia& u = stan.ustawienia;
    const NumerLosowania numer = NowyNumer(0x2468ACE13579BDFULL, 5);
    GeneratorZNumeru generator(numer);
    const OpisKalendarza kalendarz = OpisKalendarzaOkna(losowania, u);
    const WynikLosowania wynik = LosujSezon(*stan.druzyny, "Liga", u.liczba_rund, u.wszystkie_rundy_symetrycznie,
                                            stan.wymagania, generator, u.daty_kolejek ? &kalendarz : nullptr);
    ASSERT_EQ(wynik.kod, kod::mozliwe);
    SezonZapisany zapisany = SezonZOkna(stan, losowania, numer, wynik);
    zapisany.formaty = RozszerzeniaWlaczonych(u.wyjscie.formaty);  // as its files are written
    const WynikOdczytuSezonu odczyt = CzytajSezon(ZapiszSezon(zapisany));
    ASSERT_TRUE(odczyt.sezon) << odczyt.powod;
    const SezonZapisany& sezon = *odczyt.sezon;

    // The opening window: every input and check box other than the drawing one's; its loop holds what
    // it shows, as step 6 leaves it.
    WartosciOkna otwarcia;
    otwarcia.wybor_pliku_z_nazwami = "/ligi/Liga_" + TekstNumeru(numer) + ".ligomat";
    otwarcia.liczba_rund = "7";
    otwarcia.naprzemienni = "5";
    otwarcia.start_w_domu = "1 3";
    otwarcia.pary_derbowe = "1-5";
    otwarcia.numer_losowania = "7K2M-9QXA-4TDR-C";
    otwarcia.inny_kod_wartosc = "koi8-r";
    otwarcia.pierwsza_kolejka = "1.03.2026";
    otwarcia.bez_meczow = "1.04.2026";
    otwarcia.dodatkowe_terminy = "2.05.2026";
    otwarcia.ostatni_termin = "30.06.2026";
    otwarcia.godzina = "11:30";
    otwarcia.przeloz_kolejka = "4";
    otwarcia.przeloz_mecz = "2-3";
    otwarcia.przeloz_termin = "8.03.2026";
    otwarcia.cofnij_numer = "2";
    otwarcia.plik_gospodarzy = "/inne/Gospodarze.csv";
    for (const OpisElementu& opis : elementy_okna) {
        if (opis.rodzaj == RodzajElementu::pole_wyboru) {
            Zaznaczenie(otwarcia, opis) = !Zaznaczenie(losowania, opis);
        }
    }
    StanPetli otwarty;
    otwarty.ustawienia = UstawieniaWartosci(otwarcia, "iso-8859-1", FormaTerminu::weekend);
    otwarty.plik_niewczytany = true;

    PrzejmijSezon(sezon, otwarty);
    const WidokOkna widok = WidokSezonu(sezon, otwarty.ustawienia, otwarcia);
    const WartosciOkna& w = widok.wartosci;

    for (const OpisElementu& opis : elementy_okna) {
        const auto miejsce = po_otwarciu.find(opis.klucz);
        if (opis.format < 0 && miejsce == po_otwarciu.end()) {
            ADD_FAILURE() << "no place after opening for " << opis.klucz;
            continue;
        }
        const PoOtwarciu co = opis.format >= 0 ? PoOtwarciu::z_sezonu : miejsce->second;
        if (opis.rodzaj == RodzajElementu::pole_wyboru) {
            EXPECT_NE(co, PoOtwarciu::puste) << opis.klucz;
            const WartosciOkna& skad = co == PoOtwarciu::z_sezonu ? losowania : otwarcia;
            EXPECT_EQ(Zaznaczenie(w, opis), Zaznaczenie(skad, opis)) << opis.klucz;
            continue;
        }
        std::string oczekiwany;  // blank for PoOtwarciu::puste
        if (co == PoOtwarciu::z_sezonu && opis.klucz == klucz::inny_kod_wartosc) {
            oczekiwany = p.wybrane[0] == klucz::inny_kod ? p.kodowanie : "";
        } else if (co == PoOtwarciu::z_sezonu) {
            oczekiwany = losowania.*opis.tekst;
        } else if (co == PoOtwarciu::bez_zmian) {
            oczekiwany = otwarcia.*opis.tekst;
        }
        EXPECT_EQ(w.*opis.tekst, oczekiwany) << opis.klucz;
    }
    EXPECT_EQ(widok.wybrane, p.wybrane);

    // The loop holds what the window shows: steps 4 to 7 on the shown values change none of its settings.
    EXPECT_EQ(UstawieniaWartosci(w, otwarty.ustawienia.kodowanie_znakow, otwarty.ustawienia.forma_terminu),
              otwarty.ustawienia);
    EXPECT_EQ(otwarty.ustawienia.kodowanie_znakow, p.kodowanie);
    EXPECT_EQ(otwarty.ustawienia.forma_terminu, p.forma);
    EXPECT_EQ(otwarty.ustawienia.wyjscie.formaty, p.formaty);
    ASSERT_TRUE(otwarty.druzyny);
    EXPECT_EQ(otwarty.druzyny->nazwa, stan.druzyny->nazwa);
    EXPECT_FALSE(otwarty.plik_niewczytany);
    EXPECT_EQ(otwarty.wymagania.naprzemienni, stan.wymagania.naprzemienni);
    EXPECT_EQ(otwarty.wymagania.start_dom, stan.wymagania.start_dom);
    EXPECT_EQ(otwarty.wymagania.wymagana_para_derbowa, stan.wymagania.wymagana_para_derbowa);
}

// The hosts' settings held at a draw are the season's, and an opened season's are the loop's again, in
// place of any it held; a season without them leaves it none.
TEST(SezonWOknie, UstawieniaGospodarzyTamIZPowrotem) {
    StanPetli stan;
    stan.druzyny = ListaZNazw({"Orzeł", "Sokół", "Wisła"});
    UstawieniaGospodarzy gospodarze;
    gospodarze.druzyny = {{DzienGospodarza::niedziela, CzytajGodzine("11:00"), "Orlik"}, {}, {}};
    gospodarze.bez_wiersza = {1, 2};
    stan.gospodarze = gospodarze;
    const NumerLosowania numer = NowyNumer(7, 3);
    GeneratorZNumeru generator(numer);
    const WynikLosowania wynik = LosujSezon(*stan.druzyny, "Liga", 1, false, stan.wymagania, generator, nullptr);
    ASSERT_EQ(wynik.kod, kod::mozliwe);
    SezonZapisany sezon = SezonZOkna(stan, WartosciOkna{}, numer, wynik);
    EXPECT_EQ(sezon.gospodarze, gospodarze);

    StanPetli otwarty;
    otwarty.gospodarze = UstawieniaGospodarzy{{{}, {}, {DzienGospodarza::sobota, std::nullopt, "Hala"}}, {0, 1}, {}};
    PrzejmijSezon(sezon, otwarty);
    EXPECT_EQ(otwarty.gospodarze, gospodarze);
    sezon.gospodarze.reset();
    PrzejmijSezon(sezon, otwarty);
    EXPECT_FALSE(otwarty.gospodarze);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Przypadki, SezonWOknie,
    ::testing::Values(
        Przypadek{"jedna_runda_bez_dat", "1", false, "utf-8-sig", false, FormaTerminu::weekend, "9.08.2025",
                  {true, true, false, false, true}, {"KOD-utf-8-sig", "-TERMIN_WEEKEND-"}},
        Przypadek{"trzy_rundy_symetrycznie_w_soboty", "3", true, "windows-1250", true, FormaTerminu::sobota,
                  "9.08.2025", {true, false, true, true, true}, {"KOD-windows-1250", "-TERMIN_SOBOTA-"}},
        Przypadek{"inne_kodowanie_w_niedziele", "2", false, "cp852", true, FormaTerminu::niedziela, "10.08.2025",
                  {false, true, false, true, true}, {"-INNY-KOD-", "-TERMIN_NIEDZIELA-"}}),
    [](const ::testing::TestParamInfo<Przypadek>& info) { return info.param.nazwa; });
// clang-format on

}  // namespace
}  // namespace ligomat
