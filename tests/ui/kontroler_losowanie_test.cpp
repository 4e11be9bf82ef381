// The draw button: when it draws, what it appends and which files it writes or leaves alone.
#include <gtest/gtest.h>

#include <climits>

#include "eksport/raporty.hpp"
#include "losowanie/losowanie_sezonu.hpp"
#include "sezon/numer_losowania.hpp"
#include "teksty/teksty.hpp"
#include "tests/druzyny_testow.hpp"
#include "tests/obietnice/obietnice.hpp"
#include "tests/ui/symulacja.hpp"

namespace ligomat::testy {
namespace {

const std::string losuj = std::string(klucz::losuj_terminarz);

// What one press must append, worked out from the engine and the reports directly, on a new number
// from a seed source in the same state as the controller's. Writes its own files into `folder`; the line that says
// where the files went names the controller's folder, `folder_kontrolera`.
// The calendar, when it is on, is the one the window's inputs and the settings describe.
std::vector<std::string> OczekiwaneLinie(const ListaDruzyn& druzyny, std::string_view liga, const Ustawienia& u,
                                         const Wymagania& wymagania, const WartosciOkna& okno, ZrodloZiarna& zrodlo,
                                         const std::filesystem::path& folder,
                                         const std::filesystem::path& folder_kontrolera) {
    ZbiorLinii linie;
    const OpisKalendarza kalendarz{okno.pierwsza_kolejka, u.forma_terminu,     okno.bez_meczow, okno.dodatkowe_terminy,
                                   u.pomijaj_swieta,      okno.ostatni_termin, okno.godzina};
    const NumerLosowania numer = NowyNumer(zrodlo.NoweZiarno(), druzyny.liczba_prawdziwych());
    GeneratorZNumeru generator(numer);
    const WynikLosowania wynik = LosujSezon(druzyny, liga, u.liczba_rund, u.wszystkie_rundy_symetrycznie, wymagania,
                                            generator, u.daty_kolejek ? &kalendarz : nullptr);
    if (wynik.kod != kod::mozliwe) {
        return wynik.odmowa;
    }
    linie.Dopisz(teksty::Wypelnij(teksty::nk_154, {TekstNumeru(numer)}));
    std::filesystem::create_directories(folder);
    ZapisWynikowSystemowy zapis;
    WypiszRaporty(DaneRaportu{druzyny, liga, u.liczba_rund, wynik.sezon.rzeczywista_kolejka,
                              wynik.kalendarz ? &*wynik.kalendarz : nullptr, chwila_testowa},
                  UstawieniaWyjscia{.formaty = u.wyjscie.formaty,
                                    .kodowanie_znakow_wynikowe = u.wyjscie.kodowanie_znakow_wynikowe,
                                    .koniec_linii_pliku = u.wyjscie.koniec_linii_pliku,
                                    .folder_dla_zapisu_wyniku = folder},
                  u.raporty, linie, zapis);
    const auto plikow = static_cast<long long>(PlikiWFolderze(folder).size());
    if (plikow > 0) {
        const std::string ile = teksty::Liczebnik(plikow, teksty::nk_083, teksty::nk_084, teksty::nk_085);
        // Past the reports, before any line on a format the season could not give.
        const auto zapisano = std::find(linie.linie.begin(), linie.linie.end(), LiniaZapisu(ile, folder));
        EXPECT_NE(zapisano, linie.linie.end());
        if (zapisano != linie.linie.end()) {
            *zapisano = LiniaZapisu(ile, folder_kontrolera);
        }
    }
    return linie.linie;
}

// The path step that loads "Liga.txt" of four teams, written into the test's scratch folder.
Krok WczytajLige(const Stanowisko& s) {
    return Wpisz(klucz::wybor_pliku_z_nazwami, s.folder.Zapisz("Liga.txt", cztery_druzyny));
}

struct PrzypadekLosowania {
    std::string nazwa;
    std::vector<Krok> kroki;  // after "Liga.txt" has been loaded; the last step is usually the press
    int ile_losowan;          // presses that should have drawn or been refused
    bool odmowa = false;      // whether the press was refused (one press then)
    friend void PrintTo(const PrzypadekLosowania& p, std::ostream* os) { *os << p.nazwa; }
};

class Losowanie : public ::testing::TestWithParam<PrzypadekLosowania> {};

// The pane receives exactly what the engine and the enabled reports give, press after press, and
// the result files are those of the last press.
TEST_P(Losowanie, DopisujeRaportyJakSilnikIRaporty) {
    const PrzypadekLosowania& p = GetParam();
    Stanowisko s;
    FolderTymczasowy wzorzec;
    s.Wykonaj({WczytajLige(s)});

    ZrodloStale zrodlo_wzorca(2023);
    std::vector<std::string> oczekiwane;
    std::filesystem::path folder_wzorca;
    int losowania = 0;
    for (const Krok& krok : p.kroki) {
        s.Wykonaj({krok});
        if (krok.klucz == losuj && losowania < p.ile_losowan) {
            folder_wzorca = wzorzec.Sciezka() / std::to_string(++losowania);
            const StanPetli& stan = s.kontroler.Stan();
            const auto linie = OczekiwaneLinie(*stan.druzyny, stan.liga, stan.ustawienia, stan.wymagania,
                                               s.okno.wartosci, zrodlo_wzorca, folder_wzorca, s.folder_wynikow);
            oczekiwane.insert(oczekiwane.end(), linie.begin(), linie.end());
        }
    }
    EXPECT_EQ(losowania, p.ile_losowan);
    if (p.odmowa) {
        EXPECT_EQ(SprawdzRaportOdmowy(oczekiwane, "Liga"), std::vector<std::string>{});
    } else {
        EXPECT_EQ(std::find(oczekiwane.begin(), oczekiwane.end(), std::string(teksty::nk_002)), oczekiwane.end());
    }
    EXPECT_EQ(s.okienko_wynikow.linie, oczekiwane);
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow), PlikiWFolderze(folder_wzorca));
}

INSTANTIATE_TEST_SUITE_P(
    Sekwencje, Losowanie,
    ::testing::Values(
        PrzypadekLosowania{"TrzyRaportyDwaPliki", {Nacisnij(losuj)}, 1},
        PrzypadekLosowania{"DwaLosowaniaDopisujaDwaRazy", {Nacisnij(losuj), Nacisnij(losuj)}, 2},
        PrzypadekLosowania{"TylkoTabelaITylkoTxt",
                           {Zaznacz(klucz::lista_wg_kolejek, false), Zaznacz(klucz::lista_wg_klubow, false),
                            Zaznacz(klucz::zapis_do_pliku_csv, false), Nacisnij(losuj)},
                           1},
        PrzypadekLosowania{
            "TrzyRundySymetrycznie",
            {Wpisz(klucz::liczba_rund, "3"), Zaznacz(klucz::wszystkie_rundy_symetrycznie, true), Nacisnij(losuj)},
            1},
        PrzypadekLosowania{"WymaganiaSpelnione",
                           {Wpisz(klucz::naprzemienni, "1,2"), Wpisz(klucz::start_w_domu, "3"),
                            Wpisz(klucz::pary_derbowe, "3-4"), Nacisnij(losuj), Nacisnij(losuj)},
                           2},
        PrzypadekLosowania{
            "WynikoweWindows1250",
            {Zaznacz(klucz::wynikowe_kodowanie, true), WybierzKodowanie("windows-1250"), Nacisnij(losuj)},
            1},
        PrzypadekLosowania{"OdmowaUjemnejLiczbyRund", {Wpisz(klucz::liczba_rund, "-1"), Nacisnij(losuj)}, 1, true},
        PrzypadekLosowania{
            "OdmowaOgromnejLiczbyRund", {Wpisz(klucz::liczba_rund, "99999999999"), Nacisnij(losuj)}, 1, true},
        PrzypadekLosowania{
            "OdmowaZbytWieluStartowUSiebie", {Wpisz(klucz::start_w_domu, "1,2,3"), Nacisnij(losuj)}, 1, true},
        PrzypadekLosowania{
            "KalendarzWeekendow",
            {Zaznacz(klucz::daty_kolejek, true), Wpisz(klucz::pierwsza_kolejka, "9.08.2025"),
             Wpisz(klucz::bez_meczow, "23.08.2025"), Wpisz(klucz::dodatkowe_terminy, "3.09.2025"), Nacisnij(losuj)},
            1},
        PrzypadekLosowania{"KalendarzNiedzielBezSwiat",
                           {Zaznacz(klucz::daty_kolejek, true), Nacisnij(klucz::termin_niedziela),
                            Zaznacz(klucz::pomijaj_swieta, true), Wpisz(klucz::pierwsza_kolejka, "2026-03-29"),
                            Wpisz(klucz::godzina, "15:00"), Wpisz(klucz::liczba_rund, "4"), Nacisnij(losuj)},
                           1},
        PrzypadekLosowania{"KalendarzeIcsLigiIDruzyn",
                           {Zaznacz(klucz::daty_kolejek, true), Wpisz(klucz::pierwsza_kolejka, "9.08.2025"),
                            Wpisz(klucz::godzina, "17:00"), Wpisz(klucz::dodatkowe_terminy, "3.09.2025"),
                            Zaznacz(klucz::zapis_ics, true), Nacisnij(losuj)},
                           1},
        // Calendars need dates: the other files are written, and a line says why there is no .ics.
        PrzypadekLosowania{"KalendarzeIcsBezDat", {Zaznacz(klucz::zapis_ics, true), Nacisnij(losuj)}, 1},
        // The inputs count only while the calendar is on.
        PrzypadekLosowania{
            "KalendarzWylaczonyNieCzytaPol", {Wpisz(klucz::pierwsza_kolejka, "31.02.2026"), Nacisnij(losuj)}, 1},
        PrzypadekLosowania{
            "OdmowaNieczytelnejDaty",
            {Zaznacz(klucz::daty_kolejek, true), Wpisz(klucz::pierwsza_kolejka, "31.02.2026"), Nacisnij(losuj)},
            1,
            true},
        PrzypadekLosowania{"OdmowaSezonuPoOstatnimTerminie",
                           {Zaznacz(klucz::daty_kolejek, true), Wpisz(klucz::pierwsza_kolejka, "9.08.2025"),
                            Wpisz(klucz::ostatni_termin, "31.08.2025"), Nacisnij(losuj)},
                           1,
                           true}),
    [](const auto& info) { return info.param.nazwa; });

// The check boxes count as they are at the press: the press event itself carries them.
TEST(Losowanie, WidziPolaWyboruZChwiliNacisniecia) {
    Stanowisko s;
    s.Wykonaj({WczytajLige(s)});
    s.okno.wartosci.lista_wg_kolejek = false;
    s.okno.wartosci.lista_wg_klubow = false;
    s.okno.wartosci.tabela_kolejek = false;
    s.okno.wartosci.formaty[format_txt] = false;
    s.Wykonaj({Nacisnij(losuj)});
    EXPECT_EQ(s.okienko_wynikow.linie,
              std::vector<std::string>{teksty::Wypelnij(teksty::nk_103, {std::string(teksty::no_019)})});
    EXPECT_TRUE(PlikiWFolderze(s.folder_wynikow).empty());
}

// The check box alone decides: ticked, the headings carry the terms; unticked again, the same inputs
// give the reports without a date, as before the calendar existed.
// The calendars join the draw's one set: the league's and one per team beside the six report files,
// counted in the line that says where they went; without dates the set is the six, and a line says why.
TEST(Losowanie, KalendarzeIcsWZestawieWynikow) {
    Stanowisko s;
    s.Wykonaj({WczytajLige(s), Zaznacz(klucz::zapis_ics, true), Nacisnij(losuj)});
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow).size(), 6u);
    EXPECT_EQ(s.okienko_wynikow.linie.back(), teksty::nk_144);

    s.Wykonaj({Zaznacz(klucz::daty_kolejek, true), Wpisz(klucz::pierwsza_kolejka, "9.08.2025"), Nacisnij(losuj)});
    const auto pliki = PlikiWFolderze(s.folder_wynikow);
    std::vector<std::string> kalendarze;
    for (const auto& [nazwa, bajty] : pliki) {
        if (nazwa.ends_with(".ics")) {
            kalendarze.push_back(nazwa);
            EXPECT_TRUE(bajty.starts_with("BEGIN:VCALENDAR\r\n")) << nazwa;
        }
    }
    EXPECT_EQ(kalendarze,
              (std::vector<std::string>{"Liga_kalendarz.ics", "Liga_kalendarz_1.ics", "Liga_kalendarz_2.ics",
                                        "Liga_kalendarz_3.ics", "Liga_kalendarz_4.ics"}));
    EXPECT_EQ(s.okienko_wynikow.linie.back(), LiniaZapisu("11 plików", s.folder_wynikow));
}

// The workbook joins the set as "<liga>_terminarz.xlsx"; a workbook that cannot be made (its work
// folder is gone) stops the whole set, so no new file stands beside the last draw's.
TEST(Losowanie, SkoroszytWZestawieAlboZadenPlik) {
    Stanowisko s;
    s.Wykonaj({WczytajLige(s), Zaznacz(klucz::zapis_xlsx, true), Nacisnij(losuj)});
    const auto pliki = PlikiWFolderze(s.folder_wynikow);
    ASSERT_EQ(pliki.size(), 7u);
    EXPECT_TRUE(pliki.at("Liga_terminarz.xlsx").starts_with("PK\x03\x04"));
    EXPECT_EQ(s.okienko_wynikow.linie.back(), LiniaZapisu("7 plików", s.folder_wynikow));

    const std::filesystem::path brak = s.folder.Sciezka() / "nie ma";
    Stanowisko bez_folderu_roboczego;
    Kontroler kontroler(
        {bez_folderu_roboczego.okienko_druzyn, bez_folderu_roboczego.okienko_wynikow,
         bez_folderu_roboczego.okienko_gospodarzy, bez_folderu_roboczego.przegladarka,
         bez_folderu_roboczego.zrodlo_ziarna, bez_folderu_roboczego.zegar, bez_folderu_roboczego.pliki_druzyn,
         bez_folderu_roboczego.zapis_wynikow, bez_folderu_roboczego.konwerter, KonwencjePlatformy()},
        s.folder_wynikow, brak);
    OknoNaNiby okno;
    kontroler.Obsluz(okno.Wpisz(klucz::wybor_pliku_z_nazwami, s.folder.Sciezka().string() + "/Liga.txt"));
    kontroler.Obsluz(okno.Zaznacz(klucz::zapis_xlsx, true));
    kontroler.Obsluz(okno.Nacisnij(losuj));
    const auto& linie = bez_folderu_roboczego.okienko_wynikow.linie;
    ASSERT_GE(linie.size(), 2u);
    EXPECT_EQ(linie[linie.size() - 2], teksty::Wypelnij(teksty::nk_145, {TekstSciezki(brak)}));
    EXPECT_EQ(linie.back(), teksty::nk_070);
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow), pliki);
}

TEST(Losowanie, DatyKolejekTylkoPrzyZaznaczonymPolu) {
    Stanowisko s;
    s.Wykonaj({WczytajLige(s), Wpisz(klucz::pierwsza_kolejka, "9.08.2025"), Zaznacz(klucz::daty_kolejek, true),
               Nacisnij(losuj)});
    const auto ma_linie = [&s](std::string_view linia) {
        return std::find(s.okienko_wynikow.linie.begin(), s.okienko_wynikow.linie.end(), linia) !=
               s.okienko_wynikow.linie.end();
    };
    EXPECT_TRUE(ma_linie("Kolejka 1, 9/10.08.2025"));
    EXPECT_TRUE(ma_linie("Kolejka 6, 13/14.09.2025"));
    EXPECT_FALSE(ma_linie("Kolejka 1"));

    s.okienko_wynikow.linie.clear();
    s.Wykonaj({Zaznacz(klucz::daty_kolejek, false), Nacisnij(losuj)});
    EXPECT_TRUE(ma_linie("Kolejka 1"));
    EXPECT_FALSE(ma_linie("Kolejka 1, 9/10.08.2025"));
}

TEST(Losowanie, OdmowaPokazujeRaportINieRuszaPlikow) {
    Stanowisko s;
    s.Wykonaj({WczytajLige(s), Nacisnij(losuj)});
    const auto pliki = PlikiWFolderze(s.folder_wynikow);
    ASSERT_EQ(pliki.size(), 6u);
    const std::size_t przed = s.okienko_wynikow.linie.size();

    s.Wykonaj({Wpisz(klucz::start_w_domu, "1,2,3"), Nacisnij(losuj)});

    const std::vector<std::string> dopisane(s.okienko_wynikow.linie.begin() + static_cast<long>(przed),
                                            s.okienko_wynikow.linie.end());
    ASSERT_FALSE(dopisane.empty());
    EXPECT_EQ(SprawdzRaportOdmowy(dopisane, "Liga"), std::vector<std::string>{});
    EXPECT_NE(std::find(dopisane.begin(), dopisane.end(), std::string(teksty::nk_004)), dopisane.end());
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow), pliki);
}

// The last draw kept for printing is exactly what that draw appended, report by report under its
// printed name; a refusal keeps the one before, and a draw that appends nothing leaves none.
TEST(Losowanie, OstatnieLosowanieToDokladnieDopisaneLinie) {
    Stanowisko s;
    EXPECT_FALSE(s.kontroler.OstatnieLosowanie());
    const std::string klasa_b = s.folder.Zapisz("Klasa B.txt", "Wisła\nŁódź\nŚląsk\n");
    s.Wykonaj({WczytajLige(s), Nacisnij(losuj), Wpisz(klucz::wybor_pliku_z_nazwami, klasa_b)});
    const auto dopisane_od = [&s](std::size_t przed) {
        return std::vector<std::string>(s.okienko_wynikow.linie.begin() + static_cast<long>(przed),
                                        s.okienko_wynikow.linie.end());
    };
    const auto wszystkie_linie = [](const Wydruk& wydruk) {
        std::vector<std::string> linie;
        for (const CzescWydruku& czesc : wydruk.czesci) {
            for (const std::string_view linia : czesc.linie) {
                linie.emplace_back(linia);
            }
        }
        return linie;
    };
    const auto tytuly = [](const Wydruk& wydruk) {
        std::vector<std::string> wynik;
        for (const CzescWydruku& czesc : wydruk.czesci) {
            wynik.push_back(czesc.tytul);
        }
        return wynik;
    };

    std::size_t przed = s.okienko_wynikow.linie.size();
    s.Wykonaj({Nacisnij(losuj)});
    ASSERT_TRUE(s.kontroler.OstatnieLosowanie());
    const Wydruk drugie = *s.kontroler.OstatnieLosowanie();
    EXPECT_EQ(drugie.liga, "Klasa B");
    EXPECT_EQ(tytuly(drugie), (std::vector<std::string>{std::string(teksty::no_093), std::string(teksty::no_094),
                                                        std::string(teksty::no_095)}));
    // Where the files went and the draw's number are shown, not printed.
    auto dopisane = dopisane_od(przed);
    ASSERT_GE(dopisane.size(), 2u);
    EXPECT_TRUE(dopisane.front().starts_with("Numer losowania: ")) << dopisane.front();
    dopisane.erase(dopisane.begin());
    EXPECT_EQ(dopisane.back(), LiniaZapisu("6 plików", s.folder_wynikow));
    dopisane.pop_back();
    EXPECT_EQ(wszystkie_linie(drugie), dopisane);
    EXPECT_FALSE(drugie.czesci[0].linie.Bloki().empty());

    s.Wykonaj({Wpisz(klucz::liczba_rund, "-1"), Nacisnij(losuj)});
    EXPECT_EQ(s.kontroler.OstatnieLosowanie(), drugie);

    // A file the output encoding cannot hold: the lines that say so close the printout.
    przed = s.okienko_wynikow.linie.size();
    s.Wykonaj({Wpisz(klucz::liczba_rund, "1"), Zaznacz(klucz::wynikowe_kodowanie, true),
               WybierzKodowanie("windows-1252"), Nacisnij(losuj)});
    ASSERT_TRUE(s.kontroler.OstatnieLosowanie());
    const Wydruk& z_bledem = *s.kontroler.OstatnieLosowanie();
    dopisane = dopisane_od(przed);
    dopisane.erase(dopisane.begin());  // the number
    EXPECT_EQ(wszystkie_linie(z_bledem), dopisane);
    ASSERT_EQ(z_bledem.czesci.size(), 4u);
    EXPECT_EQ(z_bledem.czesci.back().tytul, teksty::no_099);
    EXPECT_EQ(z_bledem.czesci.back().linie.size(), 2u);

    // Zero rounds and the matchday list alone: a draw that appends no report.
    s.Wykonaj({Wpisz(klucz::liczba_rund, "0"), Zaznacz(klucz::lista_wg_klubow, false),
               Zaznacz(klucz::tabela_kolejek, false), Zaznacz(klucz::wynikowe_kodowanie, false), Nacisnij(losuj)});
    EXPECT_FALSE(s.kontroler.OstatnieLosowanie());
}

TEST(Losowanie, UjemnaLiczbaRundJestOdrzucana) {
    Stanowisko s;
    s.Wykonaj({WczytajLige(s), Wpisz(klucz::liczba_rund, "-2"), Nacisnij(losuj)});
    const auto& linie = s.okienko_wynikow.linie;
    EXPECT_EQ(SprawdzRaportOdmowy(linie, "Liga"), std::vector<std::string>{});
    EXPECT_NE(std::find(linie.begin(), linie.end(), std::string(teksty::nk_015)), linie.end());
    EXPECT_TRUE(PlikiWFolderze(s.folder_wynikow).empty());
}

// Zero rounds: no matchday list at all, so its files of the earlier draw stay; the other two
// reports run on the empty season and replace theirs.
TEST(Losowanie, ZeroRundNieRuszaListyWgKolejek) {
    Stanowisko s;
    s.Wykonaj({WczytajLige(s), Nacisnij(losuj)});
    const auto po_pierwszym = PlikiWFolderze(s.folder_wynikow);
    s.Wykonaj({Wpisz(klucz::liczba_rund, "0"), Nacisnij(losuj)});
    const auto po_drugim = PlikiWFolderze(s.folder_wynikow);
    ASSERT_EQ(po_drugim.size(), 6u);
    for (const auto& [nazwa, tresc] : po_drugim) {
        SCOPED_TRACE(nazwa);
        if (nazwa.find(teksty::np_001) != std::string::npos) {
            EXPECT_EQ(tresc, po_pierwszym.at(nazwa));
        } else {
            EXPECT_NE(tresc, po_pierwszym.at(nazwa));
        }
    }
}

// A failed load of another file: the teams loaded before, under the new file's league name.
struct PrzypadekBezLosowania {
    std::string nazwa;
    std::vector<Krok> kroki;
    friend void PrintTo(const PrzypadekBezLosowania& p, std::ostream* os) { *os << p.nazwa; }
};

class PrzyciskBezSkutku : public ::testing::TestWithParam<PrzypadekBezLosowania> {};

TEST_P(PrzyciskBezSkutku, NicNieDopisujeINicNieZapisuje) {
    Stanowisko s;
    s.folder.Zapisz("Liga.txt", cztery_druzyny);
    std::filesystem::create_directory(s.folder.Sciezka() / "Folder");
    s.Wykonaj(GetParam().kroki);
    s.Wykonaj({Nacisnij(losuj)});
    EXPECT_TRUE(s.okienko_wynikow.linie.empty());
    EXPECT_TRUE(PlikiWFolderze(s.folder_wynikow).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sekwencje, PrzyciskBezSkutku,
    ::testing::Values(PrzypadekBezLosowania{"NicNieWczytano", {}},
                      PrzypadekBezLosowania{"SciezkaDoFolderu",
                                            {Wpisz(klucz::wybor_pliku_z_nazwami, "{folder}/Liga.txt"),
                                             Wpisz(klucz::wybor_pliku_z_nazwami, "{folder}/Folder")}},
                      PrzypadekBezLosowania{"SciezkaPusta",
                                            {Wpisz(klucz::wybor_pliku_z_nazwami, "{folder}/Liga.txt"),
                                             Wpisz(klucz::wybor_pliku_z_nazwami, "")}}),
    [](const auto& info) { return info.param.nazwa; });

TEST(PrzyciskBezSkutku, PlikUsunietyPoWczytaniu) {
    Stanowisko s;
    const std::string plik = s.folder.Zapisz("Liga.txt", cztery_druzyny);
    s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, plik)});
    std::filesystem::remove(plik);
    s.Wykonaj({Nacisnij(losuj)});
    EXPECT_TRUE(s.okienko_wynikow.linie.empty());
    EXPECT_TRUE(PlikiWFolderze(s.folder_wynikow).empty());
}

// Two alternating teams act as a derby pair inside the draw only: the set as entered stays as typed.
TEST(Losowanie, NieZmieniaWymaganJakWpisane) {
    Stanowisko s;
    const std::string plik = s.folder.Zapisz("Liga.txt", "A\nB\nC\nD\nE\nF\n");
    s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, plik), Wpisz(klucz::naprzemienni, "1,2"),
               Wpisz(klucz::start_w_domu, "1")});
    const Wymagania przed = s.kontroler.Stan().wymagania;
    s.Wykonaj({Nacisnij(losuj)});
    const Wymagania& po = s.kontroler.Stan().wymagania;
    EXPECT_EQ(po.naprzemienni, przed.naprzemienni);
    EXPECT_EQ(po.start_dom, przed.start_dom);
    EXPECT_EQ(po.wymagana_para_derbowa, przed.wymagana_para_derbowa);
    EXPECT_EQ(po.wymagana_para_derbowa, Wymagania().wymagana_para_derbowa);
    EXPECT_FALSE(s.okienko_wynikow.linie.empty());
}

}  // namespace
}  // namespace ligomat::testy

namespace ligomat::testy {
namespace {

// The number a press showed, typed back, draws the same season: the same lines and the same files,
// byte for byte. Blank draws anew; a number of another team count is refused and touches no file.
TEST(NumerLosowania, WpisanyNumerPowtarzaLosowanie) {
    Stanowisko s;
    s.Wykonaj({WczytajLige(s), Wpisz(klucz::start_w_domu, "2"), Nacisnij(losuj)});
    const std::vector<std::string> pierwsze = s.okienko_wynikow.linie;
    const auto pliki = PlikiWFolderze(s.folder_wynikow);
    ASSERT_FALSE(pierwsze.empty());
    const std::string przedrostek = "Numer losowania: ";
    ASSERT_TRUE(pierwsze.front().starts_with(przedrostek)) << pierwsze.front();
    const std::string numer = pierwsze.front().substr(przedrostek.size());

    s.Wykonaj({Nacisnij(losuj)});  // blank: a new number and its own season
    const std::vector<std::string> drugie(s.okienko_wynikow.linie.begin() + static_cast<long>(pierwsze.size()),
                                          s.okienko_wynikow.linie.end());
    ASSERT_FALSE(drugie.empty());
    EXPECT_NE(drugie.front(), pierwsze.front());

    s.okienko_wynikow.linie.clear();
    s.Wykonaj({Wpisz(klucz::numer_losowania, numer), Nacisnij(losuj)});
    EXPECT_EQ(s.okienko_wynikow.linie, pierwsze);
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow), pliki);

    // The same number typed as people type it.
    std::string male = numer;
    std::replace(male.begin(), male.end(), '-', ' ');
    std::transform(male.begin(), male.end(), male.begin(), [](char z) { return z >= 'A' && z <= 'Z' ? z + 32 : z; });
    s.okienko_wynikow.linie.clear();
    s.Wykonaj({Wpisz(klucz::numer_losowania, male), Nacisnij(losuj)});
    EXPECT_EQ(s.okienko_wynikow.linie, pierwsze);

    // Five teams now: the number is for four.
    s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, s.folder.Zapisz("Liga.txt", "A\nB\nC\nD\nE\n"))});
    s.okienko_wynikow.linie.clear();
    s.Wykonaj({Nacisnij(losuj)});
    const std::vector<std::string> odmowa =
        RaportNiemoznosci("Liga", {"Numer losowania: numer " + numer +
                                   " jest losowaniem dla 4 drużyn, a plik zawiera ich 5; wpisz numer losowania tej "
                                   "listy drużyn albo zostaw pole puste."});
    EXPECT_EQ(s.okienko_wynikow.linie, odmowa);
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow), pliki);

    // Unreadable: refused the same way.
    s.okienko_wynikow.linie.clear();
    s.Wykonaj({Wpisz(klucz::numer_losowania, "79C7-D55J"), Nacisnij(losuj)});
    EXPECT_EQ(s.okienko_wynikow.linie,
              RaportNiemoznosci("Liga", {teksty::Wypelnij(teksty::nk_151, {"Numer losowania", "79C7-D55J"})}));
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow), pliki);
}

}  // namespace
}  // namespace ligomat::testy
