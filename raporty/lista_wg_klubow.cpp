#include "raporty/lista_wg_klubow.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kalendarz/daty.hpp"
#include "raporty/kolumny_miejsc.hpp"
#include "raporty/pole_csv.hpp"
#include "raporty/szkielet_raportu.hpp"
#include "raporty/wyjscie.hpp"
#include "znaki/kodowanie.hpp"

namespace ligomat {
namespace {

// A match the season's changes moved (its kolejka as a whole, or itself); a rest never is.
bool Przelozony(const DaneRaportu& dane, const WpisDruzyny& wpis) {
    return dane.kalendarz != nullptr && dane.terminy_meczow != nullptr && wpis.rodzaj != WpisDruzyny::Rodzaj::pauza &&
           wpis.rodzaj != WpisDruzyny::Rodzaj::brak &&
           dane.terminy_meczow->zmian.at(static_cast<std::size_t>(wpis.para)) > 0;
}

// A moved match's term as its line shows it: its own, marked.
std::string TekstPrzelozonego(const DaneRaportu& dane, const WpisDruzyny& wpis, const SlowaRaportu& slowa) {
    std::string tekst = TekstTerminuRaportu(dane.terminy_meczow->termin.at(static_cast<std::size_t>(wpis.para)), slowa);
    DopiszZlozone(tekst, {"", "(" + slowa.przelozony + ")"});
    return tekst;
}

// Digits of the last matchday number; no minimum, unlike the matchday table.
int SzerokoscNumeru(int liczba_kolejek) {
    return static_cast<int>(std::to_string(liczba_kolejek).size());
}

// The numbers every team's block repeats, made once. In a dated season each is followed by its term,
// filled to the longest, so that "(d)", "(w)" and "pauza" still line up.
struct NumeryKolejek {
    std::vector<std::string> numery;  // by matchday, from 1
    int szerokosc = 0;                // of a number
    int szerokosc_terminu = 0;        // of the longest term, a moved match's own among them
};

NumeryKolejek UlozNumery(const DaneRaportu& dane, const SezonDruzyn& sezon, const SlowaRaportu& slowa) {
    NumeryKolejek wynik;
    wynik.szerokosc = SzerokoscNumeru(sezon.liczba_kolejek);
    wynik.numery.resize(static_cast<std::size_t>(sezon.liczba_kolejek) + 1);
    std::vector<std::string> terminy(wynik.numery.size());
    for (int m = 1; m <= sezon.liczba_kolejek; ++m) {
        if (const Termin* termin = TerminKolejki(dane, m)) {
            terminy[m] = TekstTerminuRaportu(*termin, slowa);
            wynik.szerokosc_terminu = std::max(wynik.szerokosc_terminu, DlugoscZnakow(terminy[m]));
        }
    }
    for (const WpisDruzyny& wpis : sezon.wpisy) {
        if (Przelozony(dane, wpis)) {
            wynik.szerokosc_terminu =
                std::max(wynik.szerokosc_terminu, DlugoscZnakow(TekstPrzelozonego(dane, wpis, slowa)));
        }
    }
    for (int m = 1; m <= sezon.liczba_kolejek; ++m) {
        wynik.numery[m] = pad_left(std::to_string(m), wynik.szerokosc);
        if (dane.kalendarz != nullptr) {
            DopiszZlozone(wynik.numery[m], {"", pad_right(terminy[m], wynik.szerokosc_terminu)});
        }
    }
    return wynik;
}

// With the hosts' settings, the width a match's line is filled to before its columns: the number,
// "(d)" or "(w)" and the longest opponent's name.
int SzerokoscMeczow(const DaneRaportu& dane, const SlowaRaportu& slowa, const NumeryKolejek& numery) {
    int najdluzsza_nazwa = 0;
    for (int t = 0; t < dane.druzyny.n(); ++t) {
        if (!dane.druzyny.CzyPauza(t)) {
            najdluzsza_nazwa = std::max(najdluzsza_nazwa, DlugoscZnakow(dane.druzyny.nazwa[t]));
        }
    }
    const int numer = numery.szerokosc + (dane.kalendarz != nullptr ? 1 + numery.szerokosc_terminu : 0);
    const int strona = std::max(DlugoscZnakow(slowa.u_siebie), DlugoscZnakow(slowa.na_wyjezdzie));
    return numer + 1 + strona + 1 + najdluzsza_nazwa;
}

// Room for every line at once: a line is the number, "(d)" or "(w)" and a name, with blanks and its end,
// and with the hosts' settings their columns.
void ZarezerwujLinie(LinieRaportu& linie, const DaneRaportu& dane, const SezonDruzyn& sezon,
                     const NumeryKolejek& numery, const KolumnyMiejsc* kolumny) {
    const ListaDruzyn& druzyny = dane.druzyny;
    std::size_t najdluzsza_nazwa = 0;
    for (const auto& nazwa : druzyny.nazwa) {
        najdluzsza_nazwa = std::max(najdluzsza_nazwa, nazwa.size());
    }
    const std::size_t na_linie = static_cast<std::size_t>(numery.szerokosc + numery.szerokosc_terminu) +
                                 najdluzsza_nazwa + 9 + (kolumny != nullptr ? kolumny->Bajtow() : 0);
    const std::size_t na_druzyne = 2 + static_cast<std::size_t>(sezon.liczba_kolejek);
    linie.reserve(2 + static_cast<std::size_t>(druzyny.n()) * na_druzyne,
                  dane.liga.size() + 2 + static_cast<std::size_t>(druzyny.n()) * na_druzyne * na_linie);
}

// A team's block: its empty line, its name and a line per matchday, a moved match's with its own term,
// and with the hosts' settings each match's day, hour and ground after it (the host's ground for a
// match away).
void DopiszDruzyne(LinieRaportu& linie, const DaneRaportu& dane, const SezonDruzyn& sezon, const SlowaRaportu& slowa,
                   const NumeryKolejek& numery, KolumnyMiejsc* kolumny, std::string_view pauza, int t) {
    const ListaDruzyn& druzyny = dane.druzyny;
    linie.ZacznijBlok();
    linie.emplace_back();
    linie.push_back(druzyny.nazwa[t]);
    for (int m = 1; m <= sezon.liczba_kolejek; ++m) {
        const WpisDruzyny& wpis = sezon.Dla(m, t);
        const std::string numer = Przelozony(dane, wpis)
                                      ? pad_left(std::to_string(m), numery.szerokosc) + " " +
                                            pad_right(TekstPrzelozonego(dane, wpis, slowa), numery.szerokosc_terminu)
                                      : numery.numery[m];
        const auto mecz = [&](std::string_view strona) {
            if (kolumny != nullptr) {
                kolumny->Dodaj(linie, {numer, strona, druzyny.nazwa.at(wpis.przeciwnik)},
                               dane.miejsca->mecze.at(static_cast<std::size_t>(wpis.para)));
            } else {
                linie.Dodaj({numer, strona, druzyny.nazwa.at(wpis.przeciwnik)});
            }
        };
        switch (wpis.rodzaj) {
            case WpisDruzyny::Rodzaj::brak:
                break;
            case WpisDruzyny::Rodzaj::pauza:
                linie.Dodaj({numer, pauza});
                break;
            case WpisDruzyny::Rodzaj::u_siebie:
                mecz(slowa.u_siebie);
                break;
            case WpisDruzyny::Rodzaj::na_wyjezdzie:
                mecz(slowa.na_wyjezdzie);
                break;
        }
    }
}

// Pane lines: an empty line, the league, then per real team an empty line, its name and one line per
// matchday. "pauza" is filled to its own length plus 4 so that it starts where the opponents' names do.
LinieRaportu LiniePanelu(const DaneRaportu& dane, const SezonDruzyn& sezon, const SlowaRaportu& slowa) {
    const NumeryKolejek numery = UlozNumery(dane, sezon, slowa);
    std::optional<KolumnyMiejsc> kolumny;
    if (dane.miejsca != nullptr) {
        kolumny.emplace(*dane.miejsca, slowa, SzerokoscMeczow(dane, slowa, numery));
    }
    KolumnyMiejsc* const kolumny_meczow = kolumny ? &*kolumny : nullptr;
    const std::string pauza = pad_left(slowa.pauza, DlugoscZnakow(slowa.pauza) + 4);
    LinieRaportu linie;
    ZarezerwujLinie(linie, dane, sezon, numery, kolumny_meczow);
    linie.emplace_back();
    linie.push_back(dane.liga);
    for (int t = 0; t < dane.druzyny.n(); ++t) {
        if (!dane.druzyny.CzyPauza(t)) {
            DopiszDruzyne(linie, dane, sezon, slowa, numery, kolumny_meczow, pauza, t);
        }
    }
    return linie;
}

// The grid row by row: "Kolejka" and the real teams' names, then per matchday its plain number and
// per real team ";" and its cell. The placeholder has no column. A dated season has the term's first
// and last day after the number: "Kolejka;Data od;Data do;...", "1;2025-08-09;2025-08-10;...".
std::string TekstCsv(const DaneRaportu& dane, const SezonDruzyn& sezon, const SlowaRaportu& slowa) {
    const ListaDruzyn& druzyny = dane.druzyny;
    const std::string_view separator(&separator_csv, 1);
    std::string csv;
    DopiszPolaCsv(csv, {slowa.kolejka});
    if (dane.kalendarz != nullptr) {
        csv += separator_csv;
        DopiszPolaCsv(csv, {slowa.data_od, slowa.data_do});
    }
    for (int t = 0; t < druzyny.n(); ++t) {
        if (!druzyny.CzyPauza(t)) {
            csv += separator_csv;
            DopiszPoleCsv(csv, {druzyny.nazwa[t]});
        }
    }
    csv += koniec_linii;
    std::string przelozony;
    for (int m = 1; m <= sezon.liczba_kolejek; ++m) {
        csv += std::to_string(m);
        if (const Termin* termin = TerminKolejki(dane, m)) {
            csv += separator_csv;
            csv += DniTerminuCsv(*termin, separator);
        }
        for (int t = 0; t < druzyny.n(); ++t) {
            const WpisDruzyny& wpis = sezon.Dla(m, t);
            if (druzyny.CzyPauza(t) || wpis.rodzaj == WpisDruzyny::Rodzaj::brak) {
                continue;
            }
            csv += separator_csv;
            if (wpis.rodzaj == WpisDruzyny::Rodzaj::pauza) {
                DopiszPoleCsv(csv, {slowa.pauza});
                continue;
            }
            // The grid's date columns are the matchday's, shared by its whole row; a match played on
            // another date says so in its own cell, so the grid keeps one row per matchday and its
            // columns keep their meaning for every other team.
            przelozony.clear();
            if (MeczPozaKolejka(dane, dane.rzeczywista_kolejka.pary()[static_cast<std::size_t>(wpis.para)], m)) {
                const Termin& termin = dane.terminy_meczow->termin.at(static_cast<std::size_t>(wpis.para));
                std::string dni = DataIso(termin.poczatek);
                if (termin.koniec != termin.poczatek) {
                    dni += "/" + DataIso(termin.koniec);
                }
                DopiszZlozone(przelozony, {"", "(" + slowa.przelozony + ":", dni + ")"});
            }
            DopiszPoleCsv(csv, {wpis.rodzaj == WpisDruzyny::Rodzaj::u_siebie ? slowa.u_siebie : slowa.na_wyjezdzie, " ",
                                druzyny.nazwa.at(wpis.przeciwnik), przelozony});
        }
        csv += koniec_linii;
    }
    return csv;
}

}  // namespace

SezonDruzyn CzytajSezonDruzyn(const DaneRaportu& dane) {
    const ListaDruzyn& druzyny = dane.druzyny;
    SezonDruzyn sezon;
    sezon.n = druzyny.n();
    sezon.liczba_kolejek = LiczbaKolejek(dane);
    sezon.wpisy.resize(static_cast<std::size_t>(sezon.liczba_kolejek) * static_cast<std::size_t>(sezon.n));
    const auto wpis = [&](int m, int t) -> WpisDruzyny& {
        SprawdzIndeksDruzyny(t, druzyny);
        return sezon.wpisy[static_cast<std::size_t>(m - 1) * sezon.n + t];
    };
    for (int m = 1; m <= sezon.liczba_kolejek; ++m) {
        for (const Para& para : dane.rzeczywista_kolejka.at(m - 1)) {
            WpisDruzyny& gospodarz = wpis(m, para.gospodarz);
            WpisDruzyny& gosc = wpis(m, para.gosc);
            const auto miejsce = static_cast<int>(&para - dane.rzeczywista_kolejka.pary().data());
            if (druzyny.CzyPauza(para.gospodarz) || druzyny.CzyPauza(para.gosc)) {
                gospodarz = {WpisDruzyny::Rodzaj::pauza, para.gosc, miejsce};
                gosc = {WpisDruzyny::Rodzaj::pauza, para.gospodarz, miejsce};
            } else {
                gospodarz = {WpisDruzyny::Rodzaj::u_siebie, para.gosc, miejsce};
                gosc = {WpisDruzyny::Rodzaj::na_wyjezdzie, para.gospodarz, miejsce};
            }
        }
    }
    return sezon;
}

TekstRaportu UlozListeWgKlubow(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie) {
    const SezonDruzyn sezon = CzytajSezonDruzyn(dane);
    // The .txt lines show "pauza", "(d)" and "(w)"; "Kolejka" stands only in the CSV head.
    return UlozListe(
        dane, wyjscie, {&SlowaRaportu::pauza, &SlowaRaportu::u_siebie, &SlowaRaportu::na_wyjezdzie},
        [&](const SlowaRaportu& slowa) { return LiniePanelu(dane, sezon, slowa); },
        [&](const SlowaRaportu& slowa) { return TekstCsv(dane, sezon, slowa); });
}

}  // namespace ligomat
