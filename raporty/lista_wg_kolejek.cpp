#include "raporty/lista_wg_kolejek.hpp"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

#include "kalendarz/daty.hpp"
#include "raporty/kolumny_miejsc.hpp"
#include "raporty/pole_csv.hpp"
#include "raporty/szkielet_raportu.hpp"
#include "raporty/wyjscie.hpp"
#include "znaki/kodowanie.hpp"

namespace ligomat {
namespace {

constexpr std::string_view myslnik_meczu = "-";

// A match's pieces, "Orły", "-" and "Wilki", given to `dodaj` as one list; a match moved on its own
// (it stays under its matchday) has its own term after them.
template <typename Dodaj>
void KawalkiMeczu(const DaneRaportu& dane, const Para& para, int m, const SlowaRaportu& slowa, Dodaj dodaj) {
    const std::string_view gospodarz = dane.druzyny.nazwa.at(para.gospodarz);
    const std::string_view gosc = dane.druzyny.nazwa.at(para.gosc);
    if (MeczPozaKolejka(dane, para, m)) {
        dodaj({gospodarz, myslnik_meczu, gosc,
               "(" + slowa.przelozony + ": " + TekstTerminuRaportu(*TerminMeczu(dane, para, m), slowa) + ")"});
    } else {
        dodaj({gospodarz, myslnik_meczu, gosc});
    }
}

// The longest match's text of the season, in characters, its pieces joined by blanks: where the
// columns of the hosts' settings begin.
int SzerokoscMeczow(const DaneRaportu& dane, const SlowaRaportu& slowa) {
    int szerokosc = 0;
    for (int d = 1; d <= LiczbaKolejek(dane); ++d) {
        PrzejdzKolejke(
            dane.druzyny, dane.rzeczywista_kolejka.at(d - 1), [](int) {},
            [&](const Para& para) {
                KawalkiMeczu(dane, para, d, slowa, [&](std::initializer_list<std::string_view> kawalki) {
                    int dlugosc = static_cast<int>(kawalki.size()) - 1;
                    for (const std::string_view kawalek : kawalki) {
                        dlugosc += DlugoscZnakow(kawalek);
                    }
                    szerokosc = std::max(szerokosc, dlugosc);
                });
            });
    }
    return szerokosc;
}

// Pane lines: an empty line, the league, then per matchday an empty line, its heading and its pairs.
// With the hosts' settings each match is followed by its day, hour and ground in columns.
LinieRaportu LiniePanelu(const DaneRaportu& dane, const SlowaRaportu& slowa) {
    const ListaDruzyn& druzyny = dane.druzyny;
    const int liczba_kolejek = LiczbaKolejek(dane);
    std::optional<KolumnyMiejsc> kolumny;
    if (dane.miejsca != nullptr) {
        kolumny.emplace(*dane.miejsca, slowa, SzerokoscMeczow(dane, slowa));
    }
    LinieRaportu linie;
    // A match line is two names and " - " (with the hosts' settings, filled and followed by the
    // columns); a rest line one name and "pauza: ".
    std::size_t najdluzsza_nazwa = 0;
    for (const auto& nazwa : druzyny.nazwa) {
        najdluzsza_nazwa = std::max(najdluzsza_nazwa, nazwa.size());
    }
    const std::size_t na_linie = 2 * najdluzsza_nazwa + 4 + (kolumny ? kolumny->Bajtow() : 0);
    const std::size_t na_kolejke = 2 + static_cast<std::size_t>(druzyny.k());
    linie.reserve(2 + static_cast<std::size_t>(liczba_kolejek) * na_kolejke,
                  dane.liga.size() + 2 + static_cast<std::size_t>(liczba_kolejek) * na_kolejke * na_linie);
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
                KawalkiMeczu(dane, para, d, slowa, [&](std::initializer_list<std::string_view> kawalki) {
                    if (kolumny) {
                        kolumny->Dodaj(linie, kawalki, *MiejsceMeczuPary(dane, para));
                    } else {
                        linie.Dodaj(kawalki);
                    }
                });
            });
    }
    return linie;
}

// A match's day, hour and ground after its teams (only the ground in a season without dates): each
// field with its blanks inside it, as a name's field; one without text is a blank, and the row's last
// then nothing, so that no row ends in a blank. Days, hours and their blanks are never quoted.
void DopiszMiejsceCsv(std::string& csv, const MiejsceMeczu& miejsce, bool datowany) {
    if (datowany) {
        csv += separator_csv;
        csv += ' ';
        if (miejsce.dzien) {
            csv += DataIso(*miejsce.dzien);
            csv += ' ';
        }
        csv += separator_csv;
        csv += ' ';
        if (miejsce.godzina) {
            csv += TekstGodziny(*miejsce.godzina);
            csv += ' ';
        }
    }
    csv += separator_csv;
    if (!miejsce.boisko.empty()) {
        DopiszPoleCsv(csv, {" ", miejsce.boisko});
    }
}

// Head "Kolejka;Gospodarz;Gość" with bare separators, then one row per rest and per match whose
// pieces are joined by blanks like every line: "1 ; Orły ; Wilki". A dated season has the term's
// first and last day after the number: "Kolejka;Data od;Data do;...", "1 ; 2025-08-09 ; 2025-08-10 ; ...".
// A name's field is its blanks and the name, so a quoted name keeps them inside its quotes. With the
// hosts' settings the match's own day, hour and ground follow: "...;Gość;Data;Godzina;Boisko",
// "... ; Orły ; Wilki ; 2025-08-10 ; 15:00 ; Stadion", blank for a rest.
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
    if (dane.miejsca != nullptr) {
        csv += separator_csv;
        if (dane.kalendarz != nullptr) {
            DopiszPolaCsv(csv, {slowa.data, slowa.godzina});
            csv += separator_csv;
        }
        DopiszPoleCsv(csv, {slowa.boisko});
    }
    csv += koniec_linii;
    const MiejsceMeczu bez_miejsca;
    const std::string separator_dni = " " + std::string(1, separator_csv) + " ";
    const std::string pauza_w_nawiasie = "(" + slowa.pauza + ")";
    const int liczba_kolejek = LiczbaKolejek(dane);
    for (int d = 1; d <= liczba_kolejek; ++d) {
        // Each row carries its own term: a moved match's days, the matchday's for the rest (a rest
        // is never moved). Numbers and days are digits and dashes, never quoted.
        const auto wiersz = [&](const Termin* termin, std::string_view gospodarz, std::string_view gosc,
                                const MiejsceMeczu* miejsce) {
            csv += std::to_string(d);
            if (termin != nullptr) {
                csv += separator_dni;
                csv += DniTerminuCsv(*termin, separator_dni);
            }
            csv += ' ';
            csv += separator_csv;
            DopiszPoleCsv(csv, {" ", gospodarz, " "});
            csv += separator_csv;
            if (miejsce == nullptr) {
                DopiszPoleCsv(csv, {" ", gosc});
            } else {
                DopiszPoleCsv(csv, {" ", gosc, " "});
                DopiszMiejsceCsv(csv, *miejsce, dane.kalendarz != nullptr);
            }
            csv += koniec_linii;
        };
        PrzejdzKolejke(
            druzyny, dane.rzeczywista_kolejka.at(d - 1),
            [&](int druzyna) {
                wiersz(TerminKolejki(dane, d), pauza_w_nawiasie, druzyny.nazwa.at(druzyna),
                       dane.miejsca != nullptr ? &bez_miejsca : nullptr);
            },
            [&](const Para& para) {
                wiersz(TerminMeczu(dane, para, d), druzyny.nazwa.at(para.gospodarz), druzyny.nazwa.at(para.gosc),
                       MiejsceMeczuPary(dane, para));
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
