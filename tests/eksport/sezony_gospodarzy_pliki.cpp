// sezony_gospodarzy_pliki <folder>: for every team count 2 to 32, of one round and of two, a dated season
// with a random host file, drawn as the window draws it (the teams of one ground at once as derby
// pairs), with a few of its matches and kolejki moved as the organiser types the changes, and written
// whole by the reports step into <folder>/<season's number>: every result file (.txt, .csv, .xlsx,
// .ics) as the desktop writes them, the host file as the clubs sent it (gospodarze.csv), the pane's
// lines (panel.txt), and the season in plain lines (sezon.txt), for sprawdz_sezony_gospodarzy.py to
// check the files against:
//   liga;<league>
//   godzina;<the calendar's hour, blank when none>
//   druzyna;<index>;<name>          every real team, in the list's order
//   pauza;<index>                   the placeholder, when there is one
//   zmiana;<kolejka>;<match, blank for the kolejka>;<term as typed>   every change taken, in order
//   kolejka;<k>;<first day>;<last day>;<1 when moved as a whole, else 0>
//   mecz;<k>;<home>;<away>;<first day>;<last day>;<1 when a holiday falls in it>;<hour typed with its
//        move>;<day>;<hour>;<1 when on its host's other day>;<ground>
//                                   every pair, rests too: its own term and its MiejsceMeczu, a blank
//                                   where none, the ground the rest of the line
#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "eksport/raporty.hpp"
#include "gospodarze/plik_gospodarzy.hpp"
#include "gospodarze/wspolne_boiska.hpp"
#include "kalendarz/daty.hpp"
#include "losowanie/generator.hpp"
#include "losowanie/losowanie_sezonu.hpp"
#include "platforma/zapis_systemowy.hpp"
#include "sezon/miejsca_meczow.hpp"
#include "sezon/przelozenia.hpp"
#include "tests/dlugi_przebieg.hpp"
#include "tests/pliki_testow.hpp"
#include "tests/zbior_linii.hpp"

namespace {

using namespace std::chrono;
using namespace ligomat;

// 2025-07-01 00:00 UTC, the DTSTAMP of every calendar's entries.
constexpr sys_seconds kStempel{sys_days{2025y / July / 1}};

int Los(std::mt19937& g, int od, int do_) {
    return std::uniform_int_distribution<int>(od, do_)(g);
}

template <typename T>
const T& Jeden(std::mt19937& g, const std::vector<T>& z) {
    return z[static_cast<std::size_t>(Los(g, 0, static_cast<int>(z.size()) - 1))];
}

// Names with Polish letters and the characters each file escapes its own way.
ListaDruzyn Druzyny(int liczba) {
    const std::vector<std::string> nazwy = {"Orzeł Łódź", "Sokół „Biały” Żary",  "Warta, Poznań", "Klub \"Start\" Wola",
                                            "Śląsk II",   "Pogoń; Zduńska Wola", "Źródło Ełk",    "Łączność Gęś"};
    std::vector<std::string> lista;
    for (int i = 0; i < liczba; ++i) {
        lista.push_back(nazwy[static_cast<std::size_t>(i) % nazwy.size()] + " " + std::to_string(i + 1));
    }
    return ListaZNazw(std::move(lista));
}

// Weekends from September across the last Sunday of October, at 15:00; weekends with dates without
// matches (a Saturday and a Sunday each) and extra midweek dates, no hour; weekends from March with the
// holidays skipped (Easter Sunday, 3 May and Whit Sunday leave a Saturday, 15 August a Sunday), at
// 16:30, across the last Sunday of March; Saturdays alone at 12:00.
OpisKalendarza OpisKalendarzaSezonu(int rodzaj) {
    OpisKalendarza opis;
    switch (rodzaj % 4) {
        case 0:
            opis.pierwsza_kolejka = "13.09.2025";
            opis.godzina = "15:00";
            break;
        case 1:
            opis.pierwsza_kolejka = "9.08.2025";
            opis.bez_meczow = "16.08.2025, 31.08.2025, 27.09.2025, 19.10.2025";
            opis.dodatkowe_terminy = "3.09.2025, 1.10.2025, 22.10.2025";
            break;
        case 2:
            opis.pierwsza_kolejka = "7.03.2026";
            opis.pomijaj_swieta = true;
            opis.godzina = "16:30";
            break;
        default:
            opis.pierwsza_kolejka = "4.10.2025";
            opis.forma = FormaTerminu::sobota;
            opis.godzina = "12:00";
            break;
    }
    return opis;
}

// A ground as a club types it: a name and an address holding commas, semicolons, quotes of both kinds
// and Polish letters, some long enough to fold a calendar's line.
std::string Boisko(std::mt19937& g, int numer) {
    static const std::vector<std::string> nazwy = {
        "Stadion Miejski",      "Orlik",
        "Boisko „Sokół”",       "Hala \"Arena\"",
        "Boisko; płyta boczna", "Kompleks Sportowy im. Żwirki i Wigury przy Szkole Podstawowej nr 3"};
    static const std::vector<std::string> ulice = {"Sportowa", "Źródlana", "Łąkowa", "Polna; wejście od parku",
                                                   "Żeromskiego"};
    static const std::vector<std::string> miasta = {"", ", Gniezno", ", Łęczyca", ", Świebodzin"};
    return Jeden(g, nazwy) + ", ul. " + Jeden(g, ulice) + " " + std::to_string(numer) + Jeden(g, miasta);
}

// The same ground as another club of it types it: capitals, and no commas.
std::string TenSamInaczej(std::string boisko) {
    std::erase(boisko, ',');
    std::transform(boisko.begin(), boisko.end(), boisko.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return boisko;
}

// A CSV field as a spreadsheet writes it: quoted, its quotes doubled, when it holds ";" or '"'.
std::string PoleCsv(const std::string& tekst) {
    if (tekst.find_first_of(";\"") == std::string::npos) {
        return tekst;
    }
    std::string pole = "\"";
    for (const char c : tekst) {
        pole += c;
        if (c == '"') {
            pole += '"';
        }
    }
    return pole + "\"";
}

// A host file the league's clubs could send: most rows a day (written in any letter case), an hour
// ("15:00" or "15.00") and a ground of their own; some grounds shared by two teams, typed by each its
// own way; a few teams without a row or without a ground; now and then a column of the clubs' own.
std::string PlikGospodarzy(std::mt19937& g, const ListaDruzyn& druzyny) {
    const int liczba = druzyny.liczba_prawdziwych();
    std::vector<int> kolejnosc(static_cast<std::size_t>(liczba));
    for (int i = 0; i < liczba; ++i) {
        kolejnosc[static_cast<std::size_t>(i)] = i;
    }
    std::shuffle(kolejnosc.begin(), kolejnosc.end(), g);
    std::vector<std::string> boiska(static_cast<std::size_t>(liczba));
    for (std::size_t i = 0; i < kolejnosc.size(); ++i) {
        const auto druzyna = static_cast<std::size_t>(kolejnosc[i]);
        const int rodzaj = Los(g, 0, 11);
        if (rodzaj == 0) {
            continue;  // no ground given
        }
        boiska[druzyna] = Boisko(g, static_cast<int>(i) + 1);
        if (rodzaj < 4 && i + 1 < kolejnosc.size()) {
            ++i;
            boiska[static_cast<std::size_t>(kolejnosc[i])] = TenSamInaczej(boiska[druzyna]);
        }
    }
    static const std::vector<std::string> dni = {"sobota", "niedziela", "Sobota", "NIEDZIELA", " niedziela ", ""};
    static const std::vector<std::string> godziny = {"11:00", "12:30", "14:00", "15:00", "16.30", "17:00", "9:30", ""};
    const bool kontakt = Los(g, 0, 2) == 0;
    std::string plik = std::string("Drużyna;Dzień;Godzina;Boisko") + (kontakt ? ";Kontakt" : "") + "\n";
    for (int t = 0; t < liczba; ++t) {
        if (Los(g, 0, 12) == 0) {
            continue;  // no row: the team plays as the calendar says
        }
        // A team by its name, by its name with blanks about it, or by its number.
        const int jak = Los(g, 0, 5);
        const std::string druzyna = jak == 0   ? std::to_string(t + 1)
                                    : jak == 1 ? "  " + druzyny.nazwa[static_cast<std::size_t>(t)] + " "
                                               : druzyny.nazwa[static_cast<std::size_t>(t)];
        plik += PoleCsv(druzyna) + ";" + Jeden(g, dni) + ";" + Jeden(g, godziny) + ";" +
                PoleCsv(boiska[static_cast<std::size_t>(t)]) + (kontakt ? ";tel. 600 100 200" : "") + "\n";
    }
    return plik;
}

// A few changes as the organiser types them, each taken when OcenZmiane takes it: a kolejka to another
// weekend or day, a match to another day, with its kick-off or without. A change that would put two
// matches on one ground at once passes with a warning, for the organiser to agree with the clubs, and
// is left out: the files are to show a season whose grounds are never double-booked.
std::vector<Przelozenie> Zmiany(std::mt19937& g, const ListaDruzyn& druzyny, const Terminarz& terminarz,
                                const Kalendarz& kalendarz, const OpisKalendarza& opis,
                                const UstawieniaGospodarzy& gospodarze, std::vector<std::string>& wpisane) {
    std::vector<Przelozenie> zmiany;
    for (int proba = 0; proba < 40 && zmiany.size() < 3; ++proba) {
        const int k = Los(g, 1, static_cast<int>(terminarz.size()));
        const WidokKolejki kolejka = terminarz[static_cast<std::size_t>(k - 1)];
        const Para& para = kolejka[static_cast<std::size_t>(Los(g, 0, static_cast<int>(kolejka.size()) - 1))];
        const bool caly = druzyny.CzyPauza(para.gospodarz) || druzyny.CzyPauza(para.gosc) || Los(g, 0, 2) == 0;
        const sys_days dzien =
            TerminyPoZmianach(terminarz, kalendarz, zmiany).kolejki[static_cast<std::size_t>(k - 1)].poczatek +
            days{Los(g, -12, 30)};
        TekstyZmiany teksty{std::to_string(k), caly ? "" : TekstMeczu(para, druzyny), DataPolska(dzien),
                            Los(g, 0, 3) == 0};
        if (caly && Los(g, 0, 1) == 0) {
            teksty.termin += "-" + DataPolska(dzien + days{1});
        } else if (!caly && Los(g, 0, 1) == 0) {
            teksty.termin += " " + TekstGodziny(Godzina{Los(g, 9, 20), Los(g, 0, 3) * 15});
        }
        const OcenaZmiany ocena = OcenZmiane(teksty, druzyny, terminarz, kalendarz, opis, zmiany, &gospodarze);
        const OcenaZmiany bez_boisk = OcenZmiane(teksty, druzyny, terminarz, kalendarz, opis, zmiany);
        if (ocena.zmiana && ocena.ostrzezenia.size() == bez_boisk.ostrzezenia.size()) {
            zmiany.push_back(*ocena.zmiana);
            wpisane.push_back("zmiana;" + teksty.kolejka + ";" + teksty.mecz + ";" + teksty.termin);
        }
    }
    return zmiany;
}

std::string Opcjonalna(const std::optional<Godzina>& godzina) {
    return godzina ? TekstGodziny(*godzina) : "";
}

std::string OpisSezonu(const DaneRaportu& dane, const TerminyMeczow& terminy, const MiejscaMeczow& miejsca,
                       const std::vector<std::string>& zmiany) {
    const ListaDruzyn& druzyny = dane.druzyny;
    std::string sezon = "liga;" + std::string(dane.liga) + "\ngodzina;" + Opcjonalna(dane.kalendarz->godzina) + "\n";
    for (int t = 0; t < druzyny.n(); ++t) {
        sezon += druzyny.CzyPauza(t) ? "pauza;" + std::to_string(t) + "\n"
                                     : "druzyna;" + std::to_string(t) + ";" + druzyny.nazwa[t] + "\n";
    }
    for (const std::string& zmiana : zmiany) {
        sezon += zmiana + "\n";
    }
    const Terminarz& terminarz = dane.rzeczywista_kolejka;
    std::size_t p = 0;
    for (std::size_t k = 0; k < terminarz.size(); ++k) {
        const std::string numer = std::to_string(k + 1);
        sezon += "kolejka;" + numer + ";" + DataIso(terminy.kolejki[k].poczatek) + ";" +
                 DataIso(terminy.kolejki[k].koniec) + ";" + (terminy.przelozona[k] ? "1" : "0") + "\n";
        for (const Para& para : terminarz[k]) {
            const Termin& termin = terminy.termin[p];
            const MiejsceMeczu& miejsce = miejsca.mecze[p];
            sezon += "mecz;" + numer + ";" + std::to_string(para.gospodarz) + ";" + std::to_string(para.gosc) + ";" +
                     DataIso(termin.poczatek) + ";" + DataIso(termin.koniec) + ";" + (termin.swieto ? "1" : "0") + ";" +
                     Opcjonalna(terminy.godzina[p]) + ";" + (miejsce.dzien ? DataIso(*miejsce.dzien) : "") + ";" +
                     Opcjonalna(miejsce.godzina) + ";" + (miejsce.na_inny_dzien ? "1" : "0") + ";" + miejsce.boisko +
                     "\n";
            ++p;
        }
    }
    return sezon;
}

// One season of `liczba` teams into `folder`; false, with the reason on stderr, when it cannot be made.
bool ZapiszSezon(std::mt19937& g, const std::filesystem::path& folder, int liczba, int rundy, int rodzaj) {
    const ListaDruzyn druzyny = Druzyny(liczba);
    const OpisKalendarza opis = OpisKalendarzaSezonu(rodzaj);
    const std::optional<Kalendarz> kalendarz = UlozKalendarz(opis, rundy * (druzyny.n() - 1)).kalendarz;
    if (!kalendarz) {
        std::cerr << folder << ": the calendar was refused\n";
        return false;
    }
    // A host file the draw takes: one with a ground three teams share at once is drawn again.
    std::string plik;
    UstawieniaGospodarzy gospodarze;
    ParyBoisk pary;
    for (int proba = 0;; ++proba) {
        plik = PlikGospodarzy(g, druzyny);
        const WynikOdczytuGospodarzy odczyt =
            CzytajGospodarzy("gospodarze.csv", plik, druzyny, "utf-8", brak_konwertera);
        if (!odczyt.ustawienia) {
            std::cerr << folder << ": the host file was refused: " << odczyt.bledy.front() << "\n" << plik;
            return false;
        }
        gospodarze = *odczyt.ustawienia;
        pary = ParyWspolnychBoisk(druzyny, gospodarze, &*kalendarz, Wymagania{});
        if (pary.odmowa.empty()) {
            break;
        }
        if (proba == 100) {
            std::cerr << folder << ": no host file the draw takes\n";
            return false;
        }
    }
    GeneratorStaly generator(static_cast<unsigned>(liczba * 10 + rundy));
    const WynikLosowania wynik = LosujSezon(druzyny, "Liga Okręgowa", rundy, Los(g, 0, 1) == 1,
                                            ZParamiBoisk(Wymagania{}, pary.pary), generator, &opis);
    if (wynik.kod != kod::mozliwe) {
        std::cerr << folder << ": the draw was refused: " << wynik.odmowa.back() << "\n";
        return false;
    }
    const Terminarz& terminarz = wynik.sezon.rzeczywista_kolejka;
    std::vector<std::string> wpisane;
    const std::vector<Przelozenie> zmiany = Zmiany(g, druzyny, terminarz, *kalendarz, opis, gospodarze, wpisane);
    const TerminyMeczow terminy = TerminyPoZmianach(terminarz, *kalendarz, zmiany);
    const MiejscaMeczow miejsca = UlozMiejscaMeczow(terminarz, druzyny, gospodarze, &terminy, opis, kalendarz->godzina);

    // As the window gives them: the terms of the changes only once there is one.
    DaneRaportu dane{druzyny, "Liga Okręgowa", rundy, terminarz, &*kalendarz, kStempel};
    dane.terminy_meczow = zmiany.empty() ? nullptr : &terminy;
    dane.miejsca = &miejsca;
    UstawieniaWyjscia wyjscie;
    wyjscie.folder_dla_zapisu_wyniku = folder;
    wyjscie.formaty[IndeksFormatu(".xlsx")] = true;
    wyjscie.formaty[IndeksFormatu(".ics")] = true;
    ZapisWynikowSystemowy zapis;
    testy::ZbiorLinii panel;
    const WlaczoneFormaty zapisane = WypiszRaporty(dane, wyjscie, WlaczoneRaporty{}, panel, zapis);
    if (!zapisane[IndeksFormatu(".txt")] || !zapisane[IndeksFormatu(".csv")] || !zapisane[IndeksFormatu(".xlsx")] ||
        !zapisane[IndeksFormatu(".ics")]) {
        std::cerr << folder << ": the files were not saved: " << panel.linie.back() << "\n";
        return false;
    }
    std::string linie;
    for (const std::string& linia : panel.linie) {
        linie += linia + "\n";
    }
    testy::ZapiszPlik(folder / "panel.txt", linie);
    testy::ZapiszPlik(folder / "gospodarze.csv", plik);
    testy::ZapiszPlik(folder / "sezon.txt", OpisSezonu(dane, terminy, miejsca, wpisane));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sezony_gospodarzy_pliki <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::mt19937 g(20270105);
    // Every team count with one round and with two, each time on another kind of calendar.
    const int sezonow = testy::LiczbaSezonow(2 * 31);
    for (int i = 0; i < sezonow; ++i) {
        const int liczba = 2 + i % 31;
        const int rundy = 1 + (i / 31) % 2;
        if (!ZapiszSezon(g, folder / std::to_string(i), liczba, rundy, i + i / 31)) {
            return 1;
        }
    }
    return 0;
}
