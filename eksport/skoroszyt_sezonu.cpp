#include "eksport/skoroszyt_sezonu.hpp"

#include <initializer_list>
#include <span>
#include <string_view>

#include "raporty/lista_wg_klubow.hpp"
#include "raporty/lista_wg_kolejek.hpp"
#include "raporty/szkielet_raportu.hpp"
#include "raporty/tabela_kolejek.hpp"
#include "teksty/teksty.hpp"

namespace ligomat {
namespace {

using Wiersz = std::vector<KomorkaSkoroszytu>;

std::string Tekst(std::string_view slowo) {
    return std::string(slowo);
}

std::string NaglowekStrony(std::string_view liga, std::string_view arkusz) {
    return liga.empty() ? Tekst(arkusz) : teksty::Wypelnij(teksty::nh_045, {Tekst(liga), Tekst(arkusz)});
}

// An empty row with room for a cell under each head: a row that grows cell by cell is moved anew
// each time it outgrows its room.
Wiersz NowyWiersz(const ArkuszSkoroszytu& arkusz) {
    Wiersz wiersz;
    wiersz.reserve(arkusz.kolumny.size());
    return wiersz;
}

// The matchday's number, and in a dated season the row's own term's first and last day (both the
// same day for a one-day term), as the .csv files have them; `para` none: a rest, on its matchday's.
void DopiszNumerIDni(const DaneRaportu& dane, int m, const Para* para, Wiersz& wiersz) {
    wiersz.emplace_back(static_cast<double>(m));
    if (const Termin* termin = para != nullptr ? TerminMeczu(dane, *para, m) : TerminKolejki(dane, m)) {
        wiersz.emplace_back(termin->poczatek);
        wiersz.emplace_back(termin->koniec);
    }
}

// Only a season with changes has the column of remarks: a workbook of one without stays as it was.
bool ZUwagami(const DaneRaportu& dane) {
    return dane.kalendarz != nullptr && dane.terminy_meczow != nullptr;
}

// The header row of a sheet of matches: the heads before the term (the matchday's number last), the
// term's first and last day in a dated season, the heads after it, with the hosts' settings the
// match's own day and hour (in a dated season) and its ground, and the remarks where there are.
std::vector<std::string> KolumnyMeczow(const DaneRaportu& dane, std::initializer_list<std::string_view> przed_terminem,
                                       std::initializer_list<std::string_view> po_terminie) {
    std::vector<std::string> kolumny(przed_terminem.begin(), przed_terminem.end());
    if (dane.kalendarz != nullptr) {
        kolumny.push_back(Tekst(teksty::nh_033));
        kolumny.push_back(Tekst(teksty::nh_034));
    }
    kolumny.insert(kolumny.end(), po_terminie.begin(), po_terminie.end());
    if (dane.miejsca != nullptr) {
        if (dane.kalendarz != nullptr) {
            kolumny.push_back(Tekst(teksty::nh_063));
            kolumny.push_back(Tekst(teksty::nh_082));
        }
        kolumny.push_back(Tekst(teksty::nh_083));
    }
    if (ZUwagami(dane)) {
        kolumny.push_back(Tekst(teksty::nh_062));
    }
    return kolumny;
}

// With the hosts' settings: the match's own day as a date and its kick-off as a time of day (in a
// dated season), and its ground, each a blank cell where the match has none and in a rest's row.
void DopiszMiejsce(const DaneRaportu& dane, const Para* para, Wiersz& wiersz) {
    if (dane.miejsca == nullptr) {
        return;
    }
    const MiejsceMeczu brak;
    const MiejsceMeczu& miejsce = para != nullptr ? dane.miejsca->mecze.at(IndeksPary(dane, *para)) : brak;
    if (dane.kalendarz != nullptr) {
        wiersz.push_back(miejsce.dzien ? KomorkaSkoroszytu(*miejsce.dzien) : std::string());
        wiersz.push_back(miejsce.godzina ? KomorkaSkoroszytu(*miejsce.godzina) : std::string());
    }
    wiersz.emplace_back(miejsce.boisko);
}

// A match moved off its matchday's term is "przełożony"; any row of a moved matchday otherwise
// "przełożona"; else no cell. A row gets the cell only where the sheet has the column.
void DopiszUwage(const DaneRaportu& dane, int m, const Para* para, Wiersz& wiersz) {
    if (!ZUwagami(dane)) {
        return;
    }
    if (para != nullptr && MeczPozaKolejka(dane, *para, m)) {
        wiersz.emplace_back(Tekst(teksty::nh_060));
    } else {
        wiersz.emplace_back(PrzelozonaKolejka(dane, m) ? Tekst(teksty::nh_061) : std::string());
    }
}

ArkuszSkoroszytu Kolejki(const DaneRaportu& dane) {
    const ListaDruzyn& druzyny = dane.druzyny;
    ArkuszSkoroszytu arkusz{Tekst(teksty::nh_037),
                            NaglowekStrony(dane.liga, teksty::nh_037),
                            KolumnyMeczow(dane, {teksty::nh_002}, {teksty::nh_006, teksty::nh_007}),
                            {}};
    const int liczba_kolejek = LiczbaKolejek(dane);
    for (int m = 1; m <= liczba_kolejek; ++m) {
        const auto dodaj = [&](const Para* para, const std::string& gospodarz, std::string_view gosc) {
            Wiersz wiersz = NowyWiersz(arkusz);
            DopiszNumerIDni(dane, m, para, wiersz);
            wiersz.emplace_back(gospodarz);
            wiersz.emplace_back(Tekst(gosc));
            DopiszMiejsce(dane, para, wiersz);
            DopiszUwage(dane, m, para, wiersz);
            arkusz.wiersze.push_back(std::move(wiersz));
        };
        PrzejdzKolejke(
            druzyny, dane.rzeczywista_kolejka.at(m - 1),
            [&](int druzyna) { dodaj(nullptr, druzyny.nazwa.at(druzyna), teksty::nh_003); },
            [&](const Para& para) { dodaj(&para, druzyny.nazwa.at(para.gospodarz), druzyny.nazwa.at(para.gosc)); });
    }
    return arkusz;
}

ArkuszSkoroszytu Druzyny(const DaneRaportu& dane) {
    const ListaDruzyn& druzyny = dane.druzyny;
    const SezonDruzyn sezon = CzytajSezonDruzyn(dane);
    ArkuszSkoroszytu arkusz{Tekst(teksty::nh_038),
                            NaglowekStrony(dane.liga, teksty::nh_038),
                            KolumnyMeczow(dane, {teksty::nh_040, teksty::nh_002}, {teksty::nh_041, teksty::nh_042}),
                            {}};
    for (int t = 0; t < druzyny.n(); ++t) {
        if (druzyny.CzyPauza(t)) {
            continue;
        }
        for (int m = 1; m <= sezon.liczba_kolejek; ++m) {
            const WpisDruzyny& wpis = sezon.Dla(m, t);
            if (wpis.rodzaj == WpisDruzyny::Rodzaj::brak) {
                continue;
            }
            const Para* para = wpis.rodzaj == WpisDruzyny::Rodzaj::pauza
                                   ? nullptr
                                   : &dane.rzeczywista_kolejka.pary()[static_cast<std::size_t>(wpis.para)];
            Wiersz wiersz = NowyWiersz(arkusz);
            wiersz.emplace_back(druzyny.nazwa[t]);
            DopiszNumerIDni(dane, m, para, wiersz);
            switch (wpis.rodzaj) {
                case WpisDruzyny::Rodzaj::pauza:
                    wiersz.emplace_back(std::string());
                    wiersz.emplace_back(Tekst(teksty::nh_003));
                    break;
                case WpisDruzyny::Rodzaj::u_siebie:
                case WpisDruzyny::Rodzaj::na_wyjezdzie:
                    wiersz.emplace_back(druzyny.nazwa.at(wpis.przeciwnik));
                    wiersz.emplace_back(
                        Tekst(wpis.rodzaj == WpisDruzyny::Rodzaj::u_siebie ? teksty::nh_043 : teksty::nh_044));
                    break;
                case WpisDruzyny::Rodzaj::brak:
                    break;
            }
            DopiszMiejsce(dane, para, wiersz);
            DopiszUwage(dane, m, para, wiersz);
            arkusz.wiersze.push_back(std::move(wiersz));
        }
    }
    return arkusz;
}

// One matchday is a number, so that it sorts and filters as one; several are the report's text
// "1, 7", which no number can hold; none is the report's "-".
KomorkaSkoroszytu KomorkaTabeli(std::span<const int> numery) {
    if (numery.empty()) {
        return Tekst(bez_meczu_w_tabeli);
    }
    if (numery.size() == 1) {
        return static_cast<double>(numery.front());
    }
    std::string tekst;
    for (const int numer : numery) {
        if (!tekst.empty()) {
            tekst += ", ";
        }
        tekst += std::to_string(numer);
    }
    return tekst;
}

ArkuszSkoroszytu Tabela(const DaneRaportu& dane) {
    const ListaDruzyn& druzyny = dane.druzyny;
    ArkuszSkoroszytu arkusz{Tekst(teksty::nh_039), NaglowekStrony(dane.liga, teksty::nh_039), {std::string()}, {}};
    for (int o = 0; o < druzyny.n(); ++o) {
        arkusz.kolumny.push_back(druzyny.CzyPauza(o) ? Tekst(teksty::nh_008) : druzyny.nazwa[o]);
    }
    const KomorkiTabeli tabela = UlozKomorkiTabeli(dane);
    for (int t = 0; t < druzyny.liczba_prawdziwych(); ++t) {
        Wiersz wiersz = NowyWiersz(arkusz);
        wiersz.emplace_back(druzyny.nazwa[t]);
        for (int o = 0; o < druzyny.n(); ++o) {
            // An empty text is no cell at all in the sheet.
            wiersz.push_back(o == t ? KomorkaSkoroszytu(std::string()) : KomorkaTabeli(tabela.Komorka(t, o)));
        }
        arkusz.wiersze.push_back(std::move(wiersz));
    }
    arkusz.tabela_krzyzowa = true;
    return arkusz;
}

}  // namespace

std::vector<ArkuszSkoroszytu> ArkuszeSezonu(const DaneRaportu& dane) {
    // Moved in, not listed: a list's sheets would be copied cell by cell.
    std::vector<ArkuszSkoroszytu> arkusze;
    arkusze.reserve(3);
    arkusze.push_back(Kolejki(dane));
    arkusze.push_back(Druzyny(dane));
    arkusze.push_back(Tabela(dane));
    return arkusze;
}

std::optional<std::string> SkoroszytSezonu(const DaneRaportu& dane, std::chrono::sys_seconds czas,
                                           const std::filesystem::path& folder_roboczy) {
    return ZapiszSkoroszyt(ArkuszeSezonu(dane), czas, folder_roboczy);
}

}  // namespace ligomat
