#include "raporty/lista_wg_kolejek.hpp"

#include <algorithm>
#include <string>

#include "raporty/pole_csv.hpp"
#include "raporty/szkielet_raportu.hpp"
#include "raporty/wyjscie.hpp"

namespace ligomat {
namespace {

constexpr std::string_view myslnik_meczu = "-";

// Pane lines: an empty line, the league, then per matchday an empty line, its heading and its pairs.
LinieRaportu LiniePanelu(const DaneRaportu& dane, const SlowaRaportu& slowa) {
    const ListaDruzyn& druzyny = dane.druzyny;
    const int liczba_kolejek = LiczbaKolejek(dane);
    LinieRaportu linie;
    // A match line is two names and " - "; a rest line one name and "pauza: ".
    std::size_t najdluzsza_nazwa = 0;
    for (const auto& nazwa : druzyny.nazwa) {
        najdluzsza_nazwa = std::max(najdluzsza_nazwa, nazwa.size());
    }
    const std::size_t na_kolejke = 2 + static_cast<std::size_t>(druzyny.k());
    linie.reserve(
        2 + static_cast<std::size_t>(liczba_kolejek) * na_kolejke,
        dane.liga.size() + 2 + static_cast<std::size_t>(liczba_kolejek) * na_kolejke * (2 * najdluzsza_nazwa + 4));
    linie.emplace_back();
    linie.push_back(dane.liga);
    const std::string pauza_dwukropek = slowa.pauza + ": ";
    for (int d = 1; d <= liczba_kolejek; ++d) {
        linie.ZacznijBlok();  // a matchday: its empty line, heading, rest line and pairs
        linie.emplace_back();
        if (const Termin* termin = TerminKolejki(dane, d)) {
            std::string tekst = TekstTerminuRaportu(*termin, slowa);
            if (PrzelozonaKolejka(dane, d)) {
                DopiszZlozone(tekst, {"", "(" + slowa.przelozona + ")"});
            }
            linie.Dodaj({slowa.kolejka, std::to_string(d) + ",", tekst});
        } else {
            linie.Dodaj({slowa.kolejka, std::to_string(d)});
        }
        PrzejdzKolejke(
            druzyny, dane.rzeczywista_kolejka.at(d - 1),
            [&](int druzyna) {
                linie.Dodaj({pauza_dwukropek, druzyny.nazwa.at(druzyna)}, "");
            },
            [&](const Para& para) {
                // A match moved on its own stays under its matchday, with its own term after it.
                if (MeczPozaKolejka(dane, para, d)) {
                    linie.Dodaj({druzyny.nazwa.at(para.gospodarz), myslnik_meczu, druzyny.nazwa.at(para.gosc),
                                 "(" + slowa.przelozony + ": " +
                                     TekstTerminuRaportu(*TerminMeczu(dane, para, d), slowa) + ")"});
                } else {
                    linie.Dodaj({druzyny.nazwa.at(para.gospodarz), myslnik_meczu, druzyny.nazwa.at(para.gosc)});
                }
            });
    }
    return linie;
}

// Head "Kolejka;Gospodarz;Gość" with bare separators, then one row per rest and per match whose
// pieces are joined by blanks like every line: "1 ; Orły ; Wilki". A dated season has the term's
// first and last day after the number: "Kolejka;Data od;Data do;...", "1 ; 2025-08-09 ; 2025-08-10 ; ...".
// A name's field is its blanks and the name, so a quoted name keeps them inside its quotes.
std::string TekstCsv(const DaneRaportu& dane, const SlowaRaportu& slowa) {
    const ListaDruzyn& druzyny = dane.druzyny;
    std::string csv;
    DopiszPolaCsv(csv, {slowa.kolejka});
    if (dane.kalendarz != nullptr) {
        csv += separator_csv;
        DopiszPolaCsv(csv, {slowa.data_od, slowa.data_do});
    }
    csv += separator_csv;
    DopiszPolaCsv(csv, {slowa.gospodarz, slowa.gosc});
    csv += koniec_linii;
    const std::string separator_dni = " " + std::string(1, separator_csv) + " ";
    const std::string pauza_w_nawiasie = "(" + slowa.pauza + ")";
    const int liczba_kolejek = LiczbaKolejek(dane);
    for (int d = 1; d <= liczba_kolejek; ++d) {
        // Each row carries its own term: a moved match's days, the matchday's for the rest (a rest
        // is never moved). Numbers and days are digits and dashes, never quoted.
        const auto wiersz = [&](const Termin* termin, std::string_view gospodarz, std::string_view gosc) {
            csv += std::to_string(d);
            if (termin != nullptr) {
                csv += separator_dni;
                csv += DniTerminuCsv(*termin, separator_dni);
            }
            csv += ' ';
            csv += separator_csv;
            DopiszPoleCsv(csv, {" ", gospodarz, " "});
            csv += separator_csv;
            DopiszPoleCsv(csv, {" ", gosc});
            csv += koniec_linii;
        };
        PrzejdzKolejke(
            druzyny, dane.rzeczywista_kolejka.at(d - 1),
            [&](int druzyna) { wiersz(TerminKolejki(dane, d), pauza_w_nawiasie, druzyny.nazwa.at(druzyna)); },
            [&](const Para& para) {
                wiersz(TerminMeczu(dane, para, d), druzyny.nazwa.at(para.gospodarz), druzyny.nazwa.at(para.gosc));
            });
    }
    return csv;
}

}  // namespace

TekstRaportu UlozListeWgKolejek(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie) {
    if (dane.liczba_rund < 1) {
        return {};
    }
    // The .txt lines show "Kolejka" and "pauza"; "Gospodarz" and "Gość" stand only in the CSV head.
    return UlozListe(
        dane, wyjscie, {&SlowaRaportu::kolejka, &SlowaRaportu::pauza},
        [&](const SlowaRaportu& slowa) { return LiniePanelu(dane, slowa); },
        [&](const SlowaRaportu& slowa) { return TekstCsv(dane, slowa); });
}

}  // namespace ligomat
