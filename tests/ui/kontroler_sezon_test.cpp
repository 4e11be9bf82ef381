// The season file through the loop: written with a draw's set, opened where a team file is chosen,
// its files written again by "Zapisz pliki sezonu", and a broken file refused with the window kept.
#include <gtest/gtest.h>

#include <algorithm>

#include "sezon/plik_sezonu.hpp"
#include "teksty/teksty.hpp"
#include "tests/ui/symulacja.hpp"

namespace ligomat::testy {
namespace {

const std::string losuj = std::string(klucz::losuj_terminarz);
const std::string zapisz = std::string(klucz::zapisz_sezon);

std::string Nazwy(int n) {
    std::string nazwy;
    for (int i = 1; i <= n; ++i) {
        nazwy += "Klub " + std::to_string(i) + " Wola\n";
    }
    return nazwy;
}

// The path step that loads the team file `nazwa` with `tresc`, written into the scratch folder.
Krok WczytajPlik(const Stanowisko& s, std::string_view nazwa, std::string_view tresc) {
    return Wpisz(klucz::wybor_pliku_z_nazwami, s.folder.Zapisz(nazwa, tresc));
}

// The lines after the last one that starts with `poczatek`.
std::vector<std::string> Po(const std::vector<std::string>& linie, std::string_view poczatek) {
    const auto od =
        std::find_if(linie.rbegin(), linie.rend(), [&](const std::string& l) { return l.starts_with(poczatek); });
    return {od.base(), linie.end()};
}

// The calendar's inputs on a dated season with a break and a reserve date.
std::vector<Krok> Kalendarz() {
    return {Zaznacz(klucz::daty_kolejek, true), Wpisz(klucz::pierwsza_kolejka, "9.08.2025"),
            Wpisz(klucz::bez_meczow, "22.11.2025-13.03.2026"), Wpisz(klucz::dodatkowe_terminy, "1.10.2025"),
            Wpisz(klucz::godzina, "15:00")};
}

std::vector<Krok> WszystkieFormaty() {
    return {Zaznacz(klucz::zapis_xlsx, true), Zaznacz(klucz::zapis_ics, true), Zaznacz(klucz::zapis_sezonu, true)};
}

// Drawn, then opened in a window of its own and written again: the same files, byte for byte, for
// every team count, dated or not, over one to three rounds.
TEST(SezonZPliku, OtwartyIZapisanyDajeTeSamePliki) {
    for (int n = 2; n <= 32; ++n) {
        for (const bool z_datami : {false, true}) {
            const int rund = 1 + n % 3;
            Stanowisko losowanie;
            const std::string plik = losowanie.folder.Zapisz("Liga.txt", Nazwy(n));
            std::vector<Krok> kroki = {Wpisz(klucz::wybor_pliku_z_nazwami, plik),
                                       Wpisz(klucz::liczba_rund, std::to_string(rund))};
            if (z_datami) {
                const auto daty = Kalendarz();
                kroki.insert(kroki.end(), daty.begin(), daty.end());
            }
            const auto formaty = WszystkieFormaty();
            kroki.insert(kroki.end(), formaty.begin(), formaty.end());
            kroki.push_back(Nacisnij(losuj));
            losowanie.Wykonaj(kroki);
            const auto wylosowane = PlikiWFolderze(losowanie.folder_wynikow);
            const std::string sezon = PlikSezonu(wylosowane);
            ASSERT_FALSE(sezon.empty()) << n << " " << z_datami;
            const std::vector<std::string> raporty = Po(losowanie.okienko_wynikow.linie, "Numer losowania: ");

            Stanowisko otwarcie;
            const std::string kopia = otwarcie.folder.Zapisz(sezon, wylosowane.at(sezon));
            otwarcie.Wykonaj(formaty);
            otwarcie.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, kopia)});
            EXPECT_TRUE(PlikiWFolderze(otwarcie.folder_wynikow).empty()) << "opening writes nothing";
            const std::vector<std::string> pokazane = Po(otwarcie.okienko_wynikow.linie, "Numer losowania: ");
            // The draw's reports are followed by where its files went (and why an undated season has no
            // calendars); the opened season's end with its last report.
            const auto zapisano = std::find_if(raporty.begin(), raporty.end(),
                                               [](const std::string& l) { return l.starts_with("Zapisano "); });
            ASSERT_NE(zapisano, raporty.end());
            EXPECT_EQ(pokazane, std::vector<std::string>(raporty.begin(), zapisano)) << n << " " << z_datami;

            otwarcie.Wykonaj({Nacisnij(zapisz)});
            EXPECT_EQ(PlikiWFolderze(otwarcie.folder_wynikow), wylosowane) << n << " " << z_datami;
        }
    }
}

// What the window shows after opening: every input, check box and radio button of the season as
// saved, the formats it was written with; the report switches stay as they were. The draw number is
// the pane's, its input blank, so that a press draws a new season.
TEST(SezonZPliku, OknoPokazujeZapisanySezon) {
    Stanowisko s;
    s.Wykonaj({WczytajPlik(s, "Liga.txt", Nazwy(6)), Wpisz(klucz::liczba_rund, "3"),
               Zaznacz(klucz::wszystkie_rundy_symetrycznie, true), Wpisz(klucz::start_w_domu, "2"),
               Wpisz(klucz::pary_derbowe, "3-4"), WybierzKodowanie("windows-1250")});
    s.Wykonaj(Kalendarz());
    s.Wykonaj({Nacisnij(klucz::termin_sobota), Zaznacz(klucz::pomijaj_swieta, true), Zaznacz(klucz::zapis_sezonu, true),
               Nacisnij(losuj)});
    const auto pliki = PlikiWFolderze(s.folder_wynikow);
    const std::string sezon = PlikSezonu(pliki);
    ASSERT_FALSE(sezon.empty());

    Stanowisko o;
    o.Wykonaj({Zaznacz(klucz::lista_wg_klubow, false),
               Wpisz(klucz::wybor_pliku_z_nazwami, o.folder.Zapisz(sezon, pliki.at(sezon)))});
    ASSERT_TRUE(o.kontroler.DoPokazania());
    const WidokOkna& widok = *o.kontroler.DoPokazania();
    const WartosciOkna& w = widok.wartosci;
    EXPECT_EQ(w.liczba_rund, "3");
    EXPECT_TRUE(w.wszystkie_rundy_symetrycznie);
    EXPECT_EQ(w.start_w_domu, "2");
    EXPECT_EQ(w.pary_derbowe, "3-4");
    EXPECT_TRUE(w.daty_kolejek);
    EXPECT_TRUE(w.pomijaj_swieta);
    EXPECT_EQ(w.pierwsza_kolejka, "9.08.2025");
    EXPECT_EQ(w.bez_meczow, "22.11.2025-13.03.2026");
    EXPECT_EQ(w.godzina, "15:00");
    EXPECT_EQ(o.kontroler.Stan().liga, "Liga");
    EXPECT_EQ(w.numer_losowania, "");
    const auto numer = std::find_if(o.okienko_wynikow.linie.begin(), o.okienko_wynikow.linie.end(),
                                    [](const std::string& l) { return l.starts_with("Numer losowania: "); });
    ASSERT_NE(numer, o.okienko_wynikow.linie.end());
    EXPECT_EQ(sezon, "Liga_" + numer->substr(17) + ".ligomat");
    EXPECT_FALSE(w.lista_wg_klubow);
    EXPECT_EQ(w.formaty, (WlaczoneFormaty{true, true, false, false, true}));
    EXPECT_EQ(widok.wybrane, (std::vector<std::string>{"KOD-windows-1250", std::string(klucz::termin_sobota)}));
    // The loop holds what the window shows: a press draws from it as if it had been typed.
    EXPECT_EQ(o.Ustaw().liczba_rund, 3);
    EXPECT_EQ(o.Ustaw().kodowanie_znakow, "windows-1250");
    EXPECT_EQ(o.Ustaw().forma_terminu, FormaTerminu::sobota);
    EXPECT_EQ(o.kontroler.Stan().wymagania.wymagana_para_derbowa[2], 3);
    EXPECT_EQ(o.okienko_druzyn.linie.back(), "6 Klub 6 Wola");
}

// New calendar inputs date the same pairings: the lists keep their matches, only the headings move.
TEST(SezonZPliku, ZapiszPlikiSezonuZNowymiDatami) {
    Stanowisko s;
    s.Wykonaj({WczytajPlik(s, "Liga.txt", Nazwy(4))});
    s.Wykonaj(Kalendarz());
    s.Wykonaj({Nacisnij(losuj)});
    const std::vector<std::string> przed = Po(s.okienko_wynikow.linie, "Numer losowania: ");
    s.Wykonaj({Wpisz(klucz::pierwsza_kolejka, "6.09.2025"), Nacisnij(zapisz)});
    const std::vector<std::string> po = Po(s.okienko_wynikow.linie, "Numer losowania: ");
    ASSERT_EQ(przed.size(), po.size());
    int naglowkow = 0;
    for (std::size_t i = 0; i < po.size(); ++i) {
        if (przed[i].starts_with("Kolejka ")) {
            EXPECT_NE(przed[i], po[i]);
            ++naglowkow;
        } else if (przed[i].starts_with("Zapisano ") || przed[i].find('.') == std::string::npos) {
            EXPECT_EQ(przed[i], po[i]);
        }
    }
    EXPECT_EQ(naglowkow, 6);
    EXPECT_NE(std::find(po.begin(), po.end(), "Kolejka 1, 6/7.09.2025"), po.end());
    // A calendar that cannot date the season writes nothing and says why.
    const auto pliki = PlikiWFolderze(s.folder_wynikow);
    s.Wykonaj({Wpisz(klucz::ostatni_termin, "20.09.2025"), Nacisnij(zapisz)});
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow), pliki);
    EXPECT_EQ(*(s.okienko_wynikow.linie.end() - 2), teksty::nk_149);
}

// The season file of version 1, which kept neither the formats nor what the calendars published, made
// of a current one's text: each of those fields up to the next one of the file's top level.
std::string PlikWersji1(std::string plik) {
    for (const std::string pole : {"formaty", "opublikowane"}) {
        const std::size_t od = plik.find("\n  \"" + pole + "\": ");
        if (od != std::string::npos) {
            plik.erase(od, plik.find("\n  \"", od + 1) - od);
        }
    }
    const std::size_t wersja = plik.find("\"wersja\": 2");
    plik.replace(wersja, 11, "\"wersja\": 1");
    return plik;
}

// Opened in a window of its own, a season ticks the formats its files were written with (a file of
// version 1: the draw's own set, its season file and, dated, its calendars), so that a change saved by
// "Zapisz pliki sezonu" reaches its calendars and its season file again.
TEST(SezonZPliku, OtwarcieZaznaczaFormatyZapisu) {
    Stanowisko s;
    s.Wykonaj({WczytajPlik(s, "Liga.txt", Nazwy(4))});
    s.Wykonaj(Kalendarz());
    s.Wykonaj({Zaznacz(klucz::zapis_ics, true), Zaznacz(klucz::zapis_sezonu, true),
               Zaznacz(klucz::zapis_do_pliku_csv, false), Nacisnij(losuj)});
    const auto wylosowane = PlikiWFolderze(s.folder_wynikow);
    const std::string sezon = PlikSezonu(wylosowane);
    ASSERT_FALSE(sezon.empty());
    struct Przypadek {
        const char* nazwa;
        std::string plik;
        WlaczoneFormaty formaty;
    };
    const Przypadek przypadki[] = {
        {"current", wylosowane.at(sezon), {true, false, false, true, true}},
        {"version 1", PlikWersji1(wylosowane.at(sezon)), {true, true, false, true, true}},
    };
    for (const Przypadek& p : przypadki) {
        Stanowisko o;
        o.Wykonaj(
            {Zaznacz(klucz::zapis_xlsx, true), Wpisz(klucz::wybor_pliku_z_nazwami, o.folder.Zapisz(sezon, p.plik))});
        ASSERT_TRUE(o.kontroler.DoPokazania()) << p.nazwa;
        EXPECT_EQ(o.kontroler.DoPokazania()->wartosci.formaty, p.formaty) << p.nazwa;
        EXPECT_EQ(o.Ustaw().wyjscie.formaty, p.formaty) << p.nazwa;
        o.Wykonaj({Wpisz(klucz::przeloz_kolejka, "2"), Wpisz(klucz::przeloz_termin, "27.09.2025-28.09.2025"),
                   Nacisnij(klucz::przeloz), Nacisnij(zapisz)});
        const auto zapisane = PlikiWFolderze(o.folder_wynikow);
        ASSERT_TRUE(zapisane.contains(sezon)) << p.nazwa;
        EXPECT_NE(zapisane.at(sezon).find("\"zmiany\""), std::string::npos) << p.nazwa;
        ASSERT_TRUE(zapisane.contains("Liga_kalendarz.ics")) << p.nazwa;
        EXPECT_NE(zapisane.at("Liga_kalendarz.ics").find("DTSTART;VALUE=DATE:20250927\r\n"), std::string::npos)
            << p.nazwa;
        EXPECT_EQ(zapisane.contains("Liga_terminarz_wg_kolejek.csv"), p.formaty[format_csv]) << p.nazwa;
    }
}

// A season whose file keeps a change, opened again and drawn: a new season with a number of its own,
// and the opened season's file byte for byte as it was.
TEST(SezonZPliku, LosowaniePoOtwarciuNieNadpisujeSezonu) {
    Stanowisko s;
    s.Wykonaj({WczytajPlik(s, "Liga.txt", Nazwy(4))});
    s.Wykonaj(Kalendarz());
    s.Wykonaj({Zaznacz(klucz::zapis_sezonu, true), Nacisnij(losuj), Wpisz(klucz::przeloz_kolejka, "2"),
               Wpisz(klucz::przeloz_termin, "27.09.2025-28.09.2025"), Nacisnij(klucz::przeloz), Nacisnij(zapisz)});
    const auto przed = PlikiWFolderze(s.folder_wynikow);
    const std::string sezon = PlikSezonu(przed);
    ASSERT_FALSE(sezon.empty());
    ASSERT_NE(przed.at(sezon).find("\"zmiany\""), std::string::npos);

    s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, TekstSciezki(s.folder_wynikow / sezon))});
    ASSERT_EQ(s.kontroler.Stan().liga, "Liga");
    EXPECT_EQ(s.okno.wartosci.numer_losowania, "");
    s.Wykonaj({Nacisnij(losuj)});
    const auto po = PlikiWFolderze(s.folder_wynikow);
    EXPECT_EQ(po.at(sezon), przed.at(sezon));
    EXPECT_EQ(po.size(), przed.size() + 1) << "a season file of a new number beside it";
}

// A typed number draws its season again; a season file of that number already in the folder is replaced
// only when it holds that very season with nothing the draw would not write back (the formats it lists
// aside). Otherwise nothing is written and one line says what the file holds and how to go on.
TEST(SezonZPliku, WpisanyNumerNieZastepujeSezonuZeZmianami) {
    const Krok przeloz = Nacisnij(klucz::przeloz);
    const std::vector<Krok> zmiana = {Wpisz(klucz::przeloz_kolejka, "2"),
                                      Wpisz(klucz::przeloz_termin, "27.09.2025-28.09.2025"), przeloz, Nacisnij(zapisz)};
    struct Przypadek {
        const char* nazwa;
        std::vector<Krok> po_losowaniu;  // with the season file and the calendars ticked
        std::string zawartosc;           // written over the season file, when not empty
        std::string powod;               // empty: the draw goes ahead
    };
    const std::vector<Przypadek> przypadki = {
        {"the same season", {}, "", ""},
        {"the same season, other formats",
         {Zaznacz(klucz::zapis_xlsx, true), Zaznacz(klucz::zapis_ics, false)},
         "",
         ""},
        {"a change", zmiana, "", "zawiera zmiany terminów (1)"},
        {"a change taken back",
         {zmiana[0], zmiana[1], zmiana[2], zmiana[3], Nacisnij(klucz::cofnij_zmiane), Nacisnij(zapisz)},
         "",
         "jego kalendarze *.ics opublikowano już w nowszej wersji"},
        {"another calendar",
         {Wpisz(klucz::pierwsza_kolejka, "16.08.2025")},
         "",
         "zawiera inny sezon o tym numerze (inne drużyny, wymagania albo kalendarz)"},
        {"another first match at home",
         {Wpisz(klucz::start_w_domu, "1")},
         "",
         "zawiera inny sezon o tym numerze (inne drużyny, wymagania albo kalendarz)"},
        {"a file that does not open",
         {},
         "{\"format\": \"ligomat-sezon\"",
         "nie jest plikiem sezonu, który da się otworzyć"},
    };
    for (const Przypadek& p : przypadki) {
        Stanowisko s;
        s.Wykonaj({WczytajPlik(s, "Liga.txt", Nazwy(4))});
        s.Wykonaj(Kalendarz());
        s.Wykonaj({Zaznacz(klucz::zapis_sezonu, true), Zaznacz(klucz::zapis_ics, true), Nacisnij(losuj)});
        const std::string sezon = PlikSezonu(PlikiWFolderze(s.folder_wynikow));
        ASSERT_FALSE(sezon.empty()) << p.nazwa;
        const std::string numer = sezon.substr(5, sezon.size() - 5 - 8);
        s.Wykonaj(p.po_losowaniu);
        if (!p.zawartosc.empty()) {
            ZapiszPlik(s.folder_wynikow / sezon, p.zawartosc);
        }
        const auto przed = PlikiWFolderze(s.folder_wynikow);
        s.Wykonaj({Wpisz(klucz::numer_losowania, numer), Nacisnij(losuj)});
        const auto po = PlikiWFolderze(s.folder_wynikow);
        if (p.powod.empty()) {
            EXPECT_TRUE(s.okienko_wynikow.linie.back().starts_with("Zapisano ")) << p.nazwa;
            EXPECT_EQ(CzytajSezon(po.at(sezon)).sezon->formaty, RozszerzeniaWlaczonych(s.Ustaw().wyjscie.formaty))
                << p.nazwa;
            continue;
        }
        EXPECT_EQ(po, przed) << p.nazwa;
        EXPECT_EQ(s.okienko_wynikow.linie.back(),
                  "Nie wylosowano: plik " + TekstSciezki(s.folder_wynikow / sezon) + " już istnieje i " + p.powod +
                      ", a losowanie numeru " + numer +
                      " by go zastąpiło. Otwórz ten plik („Otwórz sezon…” na karcie „Zespoły”) i zapisz jego pliki "
                      "przyciskiem „Zapisz pliki sezonu”; nowy sezon wylosujesz z pustym polem „numer losowania”.")
            << p.nazwa;
    }
}

// Refusals: no season to write yet; a file that is not a season, each in one whole line; the window
// and the loop keep what they had, and a later press draws anew.
TEST(SezonZPliku, OdmowyZostawiajaOkno) {
    Stanowisko s;
    s.Wykonaj({Nacisnij(zapisz)});
    EXPECT_EQ(s.okienko_wynikow.linie,
              std::vector<std::string>{teksty::Wypelnij(teksty::nk_148, {std::string(teksty::no_124)})});

    s.Wykonaj({WczytajPlik(s, "Liga.txt", Nazwy(4)), Nacisnij(losuj)});
    const StanPetli przed = s.kontroler.Stan();
    std::size_t druzyn = s.okienko_druzyn.linie.size();
    struct Przypadek {
        std::string plik;
        std::string bajty;
        std::string powod;
    };
    const Przypadek przypadki[] = {
        {"Zepsuty_1.ligomat", "{\"format\": \"ligomat-sezon\"", "to nie jest tekst JSON albo plik jest ucięty."},
        {"Duzy_1.ligomat", std::string(2 * 1024 * 1024 + 1, ' '),
         "plik jest za duży (> 2097152 bajty, najwyżej 2097152)."},
    };
    for (const Przypadek& p : przypadki) {
        const std::size_t wynikow = s.okienko_wynikow.linie.size();
        const std::string sciezka = s.folder.Zapisz(p.plik, p.bajty);
        s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, sciezka)});
        EXPECT_FALSE(s.kontroler.DoPokazania()) << p.plik;
        const std::string linia = "Nie otwarto sezonu z pliku " + sciezka + ": " + p.powod + " Okno jest bez zmian.";
        ASSERT_EQ(s.okienko_wynikow.linie.size(), wynikow + 1) << p.plik;
        EXPECT_EQ(s.okienko_wynikow.linie.back(), linia);
        // Said on "Zespoły" too, where the file was chosen, apart from the list above it.
        EXPECT_EQ(std::vector<std::string>(s.okienko_druzyn.linie.begin() + static_cast<std::ptrdiff_t>(druzyn),
                                           s.okienko_druzyn.linie.end()),
                  (std::vector<std::string>{"", linia}))
            << p.plik;
        druzyn = s.okienko_druzyn.linie.size();
        EXPECT_EQ(s.kontroler.Stan().druzyny->nazwa, przed.druzyny->nazwa) << p.plik;
        EXPECT_EQ(s.kontroler.Stan().liga, przed.liga) << p.plik;
    }
    // Still the last drawn season that "Zapisz pliki sezonu" writes.
    s.Wykonaj({Nacisnij(zapisz)});
    EXPECT_EQ(s.okienko_wynikow.linie.back(), LiniaZapisu("6 plików", s.folder_wynikow));
}

// A season file's number names the files "Zapisz pliki sezonu" writes: one that is no number is
// refused, so no file goes past the output folder or takes another league's name.
TEST(SezonZPliku, NumerSpozaNumerowOdrzucony) {
    Stanowisko s;
    s.Wykonaj({WczytajPlik(s, "Liga.txt", Nazwy(4)), Zaznacz(klucz::zapis_sezonu, true), Nacisnij(losuj)});
    const auto pliki = PlikiWFolderze(s.folder_wynikow);
    const std::string sezon = PlikSezonu(pliki);
    ASSERT_FALSE(sezon.empty());
    const std::string numer = "\"numer_losowania\": \"";
    std::string bajty = pliki.at(sezon);
    const std::size_t od = bajty.find(numer) + numer.size();
    bajty.replace(od, bajty.find('"', od) - od, "../../poza");
    const std::string sciezka = s.folder.Zapisz("Liga_1.ligomat", bajty);
    s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, sciezka)});
    EXPECT_EQ(s.okienko_wynikow.linie.back(), "Nie otwarto sezonu z pliku " + sciezka +
                                                  ": pole „numer_losowania” ma wartość „../../poza”, a nie numer "
                                                  "losowania (13 znaków, np. 79C7-D55J-T3QB-B). Okno jest bez zmian.");
    s.Wykonaj({Nacisnij(zapisz)});
    EXPECT_EQ(PlikiWFolderze(s.folder_wynikow), pliki);
    EXPECT_FALSE(std::filesystem::exists(s.folder.Sciezka().parent_path() / "poza.ligomat"));
}

}  // namespace
}  // namespace ligomat::testy
