// The file choice: loading and listing, read errors, the reading encoding, and what a load resets.
#include <gtest/gtest.h>

#include "losowanie/lista_druzyn.hpp"
#include "losowanie/tekst_wymagan.hpp"
#include "tests/ui/symulacja.hpp"

namespace ligomat::testy {
namespace {

// "Łódź" and "Kraków" in UTF-8 and in windows-1250.
constexpr std::string_view druzyny_utf8 =
    "\xC5\x81\xC3\xB3"
    "d\xC5\xBA\nKrak\xC3\xB3w\n";
constexpr std::string_view druzyny_1250 =
    "\xA3\xF3"
    "d\x9F\nKrak\xF3w\n";

std::vector<std::string> Sklej(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A windows-1250 file that does not read as UTF-8: the report, then the encoding it reads in.
const std::string podpowiedz_1250 =
    "Plik pasuje do kodowania „Windows-1250”: wybierz je na karcie „Ustawienia” i wskaż plik ponownie.";
const std::vector<std::string> blad_odczytu = Sklej(RaportBleduOdczytu("Liga 1250"), {podpowiedz_1250});
ListaDruzyn Lista(std::vector<std::string> nazwy) {
    ListaDruzyn lista;
    lista.nazwa = std::move(nazwy);
    return lista;
}

TEST(WyborPliku, SciezkaPisanaZnakPoZnakuWczytujeKazdyIstniejacyPlik) {
    Stanowisko s;
    const std::string krotki = s.folder.Zapisz("A", "Jeden\nDwa\n");
    const std::string dlugi = s.folder.Zapisz("A.txt", "Trzy\nCztery\n");
    // Every prefix of the path, as each keystroke leaves it; the folder's own path is one of them.
    for (std::size_t dlugosc = 1; dlugosc <= dlugi.size(); ++dlugosc) {
        s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, dlugi.substr(0, dlugosc))});
    }
#if defined(_WIN32)
    // Windows drops a name's closing dot: "A." is the file "A", and loads as the league "A.".
    EXPECT_EQ(s.okienko_druzyn.linie,
              Sklej(Sklej(ListingDruzyn("A", Lista({"Jeden", "Dwa"})), ListingDruzyn("A.", Lista({"Jeden", "Dwa"}))),
                    ListingDruzyn("A", Lista({"Trzy", "Cztery"}))));
#else
    EXPECT_EQ(s.okienko_druzyn.linie,
              Sklej(ListingDruzyn("A", Lista({"Jeden", "Dwa"})), ListingDruzyn("A", Lista({"Trzy", "Cztery"}))));
#endif
    EXPECT_EQ(s.kontroler.Stan().plik_z_nazwami, dlugi);
    EXPECT_EQ(s.kontroler.Stan().liga, "A");
    EXPECT_EQ(s.kontroler.Stan().druzyny->nazwa, (std::vector<std::string>{"Trzy", "Cztery"}));
    EXPECT_TRUE(s.okienko_wynikow.linie.empty());
}

TEST(WyborPliku, SciezkaBezPlikuZmieniaTylkoSciezkeILige) {
    Stanowisko s;
    const std::string plik = s.folder.Zapisz("Liga.txt", "A\nB\n");
    std::filesystem::create_directory(s.folder.Sciezka() / "Folder.txt");
    s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, plik)});
    const auto po_wczytaniu = s.okienko_druzyn.linie;
    for (const std::string sciezka : {"{folder}/Folder.txt", "{folder}/Brak.txt", ""}) {
        SCOPED_TRACE(sciezka);
        s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, sciezka)});
        EXPECT_EQ(s.kontroler.Stan().plik_z_nazwami, s.ZFolderem(sciezka));
        EXPECT_EQ(s.kontroler.Stan().liga, NazwaLigi(s.ZFolderem(sciezka), KonwencjePlatformy().separatory_sciezki));
        EXPECT_EQ(s.kontroler.Stan().druzyny->nazwa, (std::vector<std::string>{"A", "B"}));
        EXPECT_EQ(s.okienko_druzyn.linie, po_wczytaniu);
    }
}

struct PrzypadekOdczytu {
    std::string nazwa;
    std::vector<Krok> kroki;  // before the path is given, and then again by the same path
    std::vector<std::string> pierwszy_odczyt;
    std::vector<std::string> drugi_odczyt;
    friend void PrintTo(const PrzypadekOdczytu& p, std::ostream* os) { *os << p.nazwa; }
};

class KodowanieOdczytu : public ::testing::TestWithParam<PrzypadekOdczytu> {};

// The reading encoding applies at the next path event only: choosing it neither reads the file
// again nor changes what the pane shows.
TEST_P(KodowanieOdczytu, DzialaOdNastepnegoZdarzeniaSciezki) {
    const PrzypadekOdczytu& p = GetParam();
    Stanowisko s;
    const std::string plik = s.folder.Zapisz("Liga 1250.txt", druzyny_1250);
    s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, plik)});
    EXPECT_EQ(s.okienko_druzyn.linie, p.pierwszy_odczyt);
    s.Wykonaj(p.kroki);
    EXPECT_EQ(s.okienko_druzyn.linie, p.pierwszy_odczyt);
    // The dialog's choice of the same file again raises the path event with an unchanged text.
    s.Wykonaj({Nacisnij(klucz::wybor_pliku_z_nazwami)});
    EXPECT_EQ(s.okienko_druzyn.linie, Sklej(p.pierwszy_odczyt, p.drugi_odczyt));
}

const std::vector<std::string> lista_1250 = ListingDruzyn("Liga 1250", Lista({"\xC5\x81\xC3\xB3"
                                                                              "d\xC5\xBA",
                                                                              "Krak\xC3\xB3w"}));

INSTANTIATE_TEST_SUITE_P(
    Sekwencje, KodowanieOdczytu,
    ::testing::Values(
        PrzypadekOdczytu{"PrzyciskWindows1250", {WybierzKodowanie("windows-1250")}, blad_odczytu, lista_1250},
        PrzypadekOdczytu{"InneZBlankiem",
                         {Wpisz(klucz::inny_kod_wartosc, "windows 1250"), Nacisnij(klucz::inny_kod)},
                         blad_odczytu,
                         lista_1250},
        PrzypadekOdczytu{"InnePusteDajeBlad", {Nacisnij(klucz::inny_kod)}, blad_odczytu, blad_odczytu},
        PrzypadekOdczytu{"NieznaneKodowanieDajeBlad",
                         {Wpisz(klucz::inny_kod_wartosc, "nie-ma-takiego"), Nacisnij(klucz::inny_kod)},
                         blad_odczytu,
                         blad_odczytu},
        PrzypadekOdczytu{
            "PisanieWInneBezPrzycisku", {Wpisz(klucz::inny_kod_wartosc, "windows 1250")}, blad_odczytu, blad_odczytu}),
    [](const auto& info) { return info.param.nazwa; });

TEST(WyborPliku, NieudanyOdczytZostawiaPoprzedniaListe) {
    Stanowisko s;
    const std::string dobry = s.folder.Zapisz("Dobra.txt", druzyny_utf8);
    const std::string zly = s.folder.Zapisz("Zla.txt", druzyny_1250);
    s.Wykonaj({Wpisz(klucz::pary_derbowe, "1-2"), Wpisz(klucz::wybor_pliku_z_nazwami, dobry),
               Wpisz(klucz::pary_derbowe, "2-1"), Wpisz(klucz::wybor_pliku_z_nazwami, zly)});
    const StanPetli& stan = s.kontroler.Stan();
    EXPECT_EQ(s.okienko_druzyn.linie,
              Sklej(Sklej(ListingDruzyn("Dobra", *stan.druzyny), RaportBleduOdczytu("Zla")), {podpowiedz_1250}));
    EXPECT_EQ(stan.druzyny->nazwa, (std::vector<std::string>{"\xC5\x81\xC3\xB3"
                                                             "d\xC5\xBA",
                                                             "Krak\xC3\xB3w"}));
    EXPECT_EQ(stan.plik_z_nazwami, zly);
    EXPECT_EQ(stan.liga, "Zla");
    // Only a successful load clears the derby pairs.
    EXPECT_EQ(stan.wymagania.wymagana_para_derbowa, CzytajParyDerbowe("1-2"));
}

TEST(WyborPliku, WczytanieKasujeParyDerboweAleNieInneWymagania) {
    Stanowisko s;
    const std::string plik = s.folder.Zapisz("Liga.txt", "A\nB\nC\nD\n");
    s.Wykonaj({Wpisz(klucz::naprzemienni, "1,2"), Wpisz(klucz::start_w_domu, "3"), Wpisz(klucz::pary_derbowe, "3-4"),
               Wpisz(klucz::wybor_pliku_z_nazwami, plik)});
    const Wymagania& w = s.kontroler.Stan().wymagania;
    EXPECT_EQ(w.wymagana_para_derbowa, Wymagania().wymagana_para_derbowa);
    EXPECT_EQ(w.naprzemienni, (std::vector<int>{0, 1}));
    EXPECT_EQ(w.start_dom, (std::vector<int>{2}));
    EXPECT_EQ(s.okno.wartosci.pary_derbowe, "3-4");  // the text stays and is read again at its next edit
    s.Wykonaj({Wpisz(klucz::pary_derbowe, "3-4 ")});
    EXPECT_EQ(s.kontroler.Stan().wymagania.wymagana_para_derbowa, CzytajParyDerbowe("3-4"));
}

}  // namespace
}  // namespace ligomat::testy
