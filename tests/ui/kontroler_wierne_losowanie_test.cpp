// A draw applies what the window shows or refuses and says why: requirement texts it would not apply
// as shown, derby pairs typed for an earlier list, a chosen file that did not load. A refusal keeps
// the earlier result set byte for byte; a draw that saved its files says where.
#include <gtest/gtest.h>

#include "losowanie/tekst_wymagan.hpp"
#include "teksty/teksty.hpp"
#include "tests/obietnice/obietnice.hpp"
#include "tests/ui/symulacja.hpp"

namespace ligomat::testy {
namespace {

const std::string losuj = std::string(klucz::losuj_terminarz);

// Fourteen clubs, as a regional league has.
constexpr std::string_view czternascie =
    "Orzeł\nSokół\nStart\nPogoń\nUnia\nLechia\nWarta\nOdra\nWisła\nNoteć\nBug\nSan\nRaba\nSoła\n";

std::vector<std::string> Odmowa(std::string_view liga, std::vector<std::string> komunikaty) {
    std::vector<std::string> linie = {"", std::string(liga) + ".txt", std::string(teksty::nk_002)};
    linie.insert(linie.end(), komunikaty.begin(), komunikaty.end());
    return linie;
}

// "Liga.txt" loaded and drawn once, so the folder holds a whole earlier set; the pane emptied.
struct PoPierwszymLosowaniu : Stanowisko {
    std::string liga = folder.Zapisz("Liga.txt", czternascie);
    std::map<std::string, std::string> zestaw;

    PoPierwszymLosowaniu() {
        Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, liga), Nacisnij(losuj)});
        zestaw = PlikiWFolderze(folder_wynikow);
        okienko_wynikow.linie.clear();
    }
};

struct PrzypadekOdmowy {
    std::string nazwa;
    std::vector<Krok> kroki;  // after the first draw; a press follows
    std::vector<std::string> komunikaty;
    friend void PrintTo(const PrzypadekOdmowy& p, std::ostream* os) { *os << p.nazwa; }
};

class OdmowaWpisanych : public ::testing::TestWithParam<PrzypadekOdmowy> {};

TEST_P(OdmowaWpisanych, MowiDlaczegoINieRuszaPlikow) {
    PoPierwszymLosowaniu s;
    ASSERT_EQ(s.zestaw.size(), 6u);
    s.Wykonaj(GetParam().kroki);
    s.Wykonaj({Nacisnij(losuj)});
    EXPECT_EQ(s.okienko_wynikow.linie, Odmowa("Liga", GetParam().komunikaty));
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow), s.zestaw);
}

INSTANTIATE_TEST_SUITE_P(
    Teksty, OdmowaWpisanych,
    ::testing::Values(
        PrzypadekOdmowy{"ParyBezPrzecinka",
                        {Wpisz(klucz::pary_derbowe, "2-6 3-13")},
                        {"Pary derbowe: nie da się odczytać „2-6 3-13”. Wpisz pary jako dwa numery połączone "
                         "znakiem „-”, oddzielone przecinkami, np. 2-6, 3-13."}},
        PrzypadekOdmowy{"ParaSpozaListy",
                        {Wpisz(klucz::pary_derbowe, "3-20")},
                        {"Pary derbowe: na liście nie ma drużyny nr 20. Drużyny mają numery od 1 do 14."}},
        PrzypadekOdmowy{"NaprzemiennyZero",
                        {Wpisz(klucz::naprzemienni, "0")},
                        {"Naprzemienny terminarz: na liście nie ma drużyny nr 0. Drużyny mają numery od 1 do 14."}},
        PrzypadekOdmowy{"StartZSrednikiem",
                        {Wpisz(klucz::start_w_domu, "1;2")},
                        {"Pierwszy mecz u siebie: nie da się odczytać „1;2”. Wpisz numery drużyn oddzielone "
                         "przecinkami, np. 1,2."}},
        PrzypadekOdmowy{
            "WszystkieTrzyNaRaz",
            {Wpisz(klucz::naprzemienni, "1,33"), Wpisz(klucz::start_w_domu, "7,"), Wpisz(klucz::pary_derbowe, "2-6,5")},
            {"Naprzemienny terminarz: na liście nie ma drużyny nr 33. Drużyny mają numery od 1 do 14.",
             "Pierwszy mecz u siebie: nie da się odczytać „7,”. Wpisz numery drużyn oddzielone "
             "przecinkami, np. 1,2.",
             "Pary derbowe: nie da się odczytać „2-6,5”. Wpisz pary jako dwa numery połączone znakiem "
             "„-”, oddzielone przecinkami, np. 2-6, 3-13."}},
        // The pairs were typed for the list loaded first; the same file chosen again clears them.
        PrzypadekOdmowy{"ParyPoprzedniejListy",
                        {Wpisz(klucz::pary_derbowe, "2-9, 6-8"), Nacisnij(klucz::wybor_pliku_z_nazwami)},
                        {"Pary derbowe: „2-9, 6-8” wpisano dla poprzedniej listy drużyn. Sprawdź numery na obecnej "
                         "liście i wpisz pary jeszcze raz."}}),
    [](const auto& info) { return info.param.nazwa; });

// What a word processor makes of a hyphen is read as one, and those pairs are what the draw applies.
TEST(WierneLosowanie, MyslnikiZEdytoraTekstuSaParami) {
    PoPierwszymLosowaniu s;
    s.Wykonaj({Wpisz(klucz::pary_derbowe,
                     "2\xE2\x80\x93"
                     "6, 3\xE2\x80\x94"
                     "13, 4\xE2\x88\x92"
                     "5"),
               Nacisnij(losuj)});
    EXPECT_EQ(s.kontroler.Stan().wymagania.wymagana_para_derbowa, CzytajParyDerbowe("2-6,3-13,4-5"));
    EXPECT_EQ(std::find(s.okienko_wynikow.linie.begin(), s.okienko_wynikow.linie.end(), std::string(teksty::nk_002)),
              s.okienko_wynikow.linie.end());
    EXPECT_NE(PlikiWFolderze(s.folder_wynikow), s.zestaw);
}

// Pairs typed again after the load count again, and an emptied input asks for none.
TEST(WierneLosowanie, ParyWpisanePonownieLosuja) {
    for (const std::string tekst : {"2-9, 6-8", ""}) {
        SCOPED_TRACE(tekst);
        PoPierwszymLosowaniu s;
        s.Wykonaj({Wpisz(klucz::pary_derbowe, "2-9, 6-8"), Nacisnij(klucz::wybor_pliku_z_nazwami),
                   Wpisz(klucz::pary_derbowe, tekst), Nacisnij(losuj)});
        EXPECT_EQ(s.okienko_wynikow.linie.back(), LiniaZapisu("6 plików", s.folder_wynikow));
        EXPECT_EQ(s.kontroler.Stan().wymagania.wymagana_para_derbowa, CzytajParyDerbowe(tekst));
    }
}

// A file that fails to load takes the draw away from the list held before: no file of its league
// is replaced with another league's teams.
TEST(WierneLosowanie, PoNieudanymOdczycieOdmawiaPodNazwaTegoPliku) {
    PoPierwszymLosowaniu s;
    const std::string liga_b = s.folder.Zapisz("Liga B.txt", "A\nB\n");
    s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, liga_b), Nacisnij(losuj)});
    const auto zestawy = PlikiWFolderze(s.folder_wynikow);
    ASSERT_EQ(zestawy.size(), 12u);
    s.okienko_wynikow.linie.clear();

    testy::ZapiszPlik(liga_b,
                      "\xA3\xF3"
                      "d\x9F\n");  // the organiser saved it again, in windows-1250
    s.Wykonaj(
        {Wpisz(klucz::wybor_pliku_z_nazwami, s.liga), Wpisz(klucz::wybor_pliku_z_nazwami, liga_b), Nacisnij(losuj)});
    EXPECT_EQ(s.okienko_wynikow.linie,
              Odmowa("Liga B", {"Nie wczytano pliku " + liga_b +
                                " (powód jest na karcie „Zespoły”), więc nie ma z czego losować. Popraw plik albo "
                                "wskaż inny."}));
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow), zestawy);
    EXPECT_EQ(s.kontroler.Stan().druzyny->n(), 14);  // the list shown stays

    // A path that names no file yet is still silent; a file that loads draws again.
    s.okienko_wynikow.linie.clear();
    s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, liga_b + ".bak"), Nacisnij(losuj)});
    EXPECT_TRUE(s.okienko_wynikow.linie.empty());
    s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, s.liga), Nacisnij(losuj)});
    EXPECT_EQ(s.okienko_wynikow.linie.back(), LiniaZapisu("6 plików", s.folder_wynikow));
}

// Before any list loaded, a failed load refuses the same way, whatever made it fail.
TEST(WierneLosowanie, NieudanyPierwszyOdczytOdmawia) {
    struct Przypadek {
        std::string nazwa;
        std::string bajty;
        std::vector<Krok> przed;
    };
    const Przypadek przypadki[] = {
        {"nieznane kodowanie",
         std::string(czternascie),
         {Wpisz(klucz::inny_kod_wartosc, "nie-ma-takiego"), Nacisnij(klucz::inny_kod)}},
        {"windows-1250 czytany jako UTF-8",
         "\xA3\xF3"
         "d\x9F\n",
         {}},
        {"za długa nazwa", std::string(61, 'x') + "\n", {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Stanowisko s;
        const std::string plik = s.folder.Zapisz("Klasa.txt", p.bajty);
        s.Wykonaj(p.przed);
        s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, plik), Nacisnij(losuj)});
        EXPECT_EQ(s.okienko_wynikow.linie,
                  Odmowa("Klasa", {"Nie wczytano pliku " + plik +
                                   " (powód jest na karcie „Zespoły”), więc nie ma z czego losować. Popraw plik "
                                   "albo wskaż inny."}));
        EXPECT_TRUE(PlikiWFolderze(s.folder_wynikow).empty());
    }
}

// After the reports, the pane says how many files went where; "Otwórz folder z wynikami" hands that
// folder, as a full path, to the same desktop seam as the help page.
TEST(WierneLosowanie, MowiGdzieZapisanoIOtwieraTenFolder) {
    PoPierwszymLosowaniu s;
    s.Wykonaj({Zaznacz(klucz::zapis_do_pliku_csv, false), Nacisnij(losuj)});
    EXPECT_EQ(s.okienko_wynikow.linie.back(), LiniaZapisu("3 pliki", s.folder_wynikow));

    s.Wykonaj({Nacisnij(klucz::otworz_folder_wynikow)});
    const std::string folder = (s.folder_wynikow / "").lexically_normal().parent_path().string();
    EXPECT_EQ(s.przegladarka.adresy, std::vector<std::string>{folder});

    s.przegladarka.odmawia = true;
    s.Wykonaj({Nacisnij(klucz::otworz_folder_wynikow)});
    EXPECT_EQ(s.okienko_wynikow.linie.back(),
              "Nie można otworzyć adresu pelny:" + folder + ": w systemie nie ma programu, który by go otworzył.");
}

// The team pane helps out of the encoding trap, and the reading encoding stays the user's choice.
TEST(WierneLosowanie, PodpowiedzKodowaniaWOkienkuDruzyn) {
    Stanowisko s;
    const std::string utf8 = s.folder.Zapisz("Błękitni.txt", "KS Błękitni\nŚląsk\n");
    s.Wykonaj({WybierzKodowanie("windows-1250"), Wpisz(klucz::wybor_pliku_z_nazwami, utf8)});
    EXPECT_EQ(s.okienko_druzyn.linie.back(),
              "Uwaga: nazwy wyglądają na zapisane w UTF-8: wybierz „Unicode (UTF-8)” na karcie „Ustawienia” i wskaż "
              "plik ponownie.");
    EXPECT_EQ(s.Ustaw().kodowanie_znakow, "windows-1250");
}

}  // namespace
}  // namespace ligomat::testy
