#include "sezon/plik_sezonu.hpp"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <utility>

#include "kalendarz/daty.hpp"
#include "sezon/plik/formy_terminu.hpp"

namespace ligomat {

namespace {

using json = nlohmann::json;

json ListaNumerow(const std::vector<int>& indeksy) {
    json lista = json::array();
    for (const int indeks : indeksy) {
        lista.push_back(indeks + 1);
    }
    return lista;
}

// The texts as the inputs showed them, and the set they read as: team numbers from 1, the partner
// table as [team, partner] in team order.
json ZapiszWymagania(const TekstyWymagan& teksty, const Wymagania& wymagania) {
    json pary_derbowe = json::array();
    for (int i = 0; i < n_max; ++i) {
        const int partner = wymagania.wymagana_para_derbowa[static_cast<std::size_t>(i)];
        if (partner != -1) {
            pary_derbowe.push_back({i + 1, partner + 1});
        }
    }
    return {{"teksty",
             {{"naprzemienni", teksty.naprzemienni},
              {"start_w_domu", teksty.start_dom},
              {"pary_derbowe", teksty.pary_derbowe}}},
            {"naprzemienni", ListaNumerow(wymagania.naprzemienni)},
            {"start_w_domu", ListaNumerow(wymagania.start_dom)},
            {"pary_derbowe", std::move(pary_derbowe)}};
}

// The "Kalendarz" tab's inputs as typed, the form by its name.
json ZapiszKalendarz(bool wlaczony, const OpisKalendarza& opis) {
    std::string_view forma;
    for (const auto& [wartosc, nazwa] : formy_terminu) {
        forma = wartosc == opis.forma ? nazwa : forma;
    }
    return {{"wlaczony", wlaczony},
            {"pierwsza_kolejka", opis.pierwsza_kolejka},
            {"forma", std::string(forma)},
            {"bez_meczow", opis.bez_meczow},
            {"dodatkowe_terminy", opis.dodatkowe_terminy},
            {"pomijaj_swieta", opis.pomijaj_swieta},
            {"ostatni_termin", opis.ostatni_termin},
            {"godzina", opis.godzina}};
}

// Per kolejka its pairs [gospodarz, gosc]: the placeholder is 0, every real team its number from 1.
json ZapiszKolejki(const Terminarz& terminarz, const ListaDruzyn& druzyny) {
    const auto numer = [&](int indeks) { return druzyny.CzyPauza(indeks) ? 0 : indeks + 1; };
    json kolejki = json::array();
    for (const WidokKolejki kolejka : terminarz) {
        json pary = json::array();
        for (const Para& para : kolejka) {
            pary.push_back({numer(para.gospodarz), numer(para.gosc)});
        }
        kolejki.push_back(std::move(pary));
    }
    return kolejki;
}

json ZapiszTerminy(const std::vector<Termin>& terminy) {
    json lista = json::array();
    for (const Termin& termin : terminy) {
        lista.push_back({{"poczatek", DataIso(termin.poczatek)},
                         {"koniec", DataIso(termin.koniec)},
                         {"swieto", termin.swieto},
                         {"dodatkowy", termin.dodatkowy}});
    }
    return lista;
}

// The holiday mark of a change's term is not written: the reader sets it from the days.
json ZapiszZmiany(const std::vector<Przelozenie>& zmiany) {
    json lista = json::array();
    for (const Przelozenie& zmiana : zmiany) {
        json z = {{"kolejka", zmiana.kolejka},
                  {"poczatek", DataIso(zmiana.termin.poczatek)},
                  {"koniec", DataIso(zmiana.termin.koniec)},
                  {"w_dzien_bez_meczow", zmiana.w_dzien_bez_meczow}};
        if (zmiana.mecz) {
            z["gospodarz"] = zmiana.mecz->gospodarz + 1;
            z["gosc"] = zmiana.mecz->gosc + 1;
        }
        lista.push_back(std::move(z));
    }
    return lista;
}

// Shaped as "kolejki": per pair [SEQUENCE, first day, last day] of its event, null for a rest.
json ZapiszOpublikowane(const Publikacja& opublikowane, const Terminarz& terminarz, const ListaDruzyn& druzyny) {
    json mecze = json::array();
    std::size_t miejsce = 0;
    for (const WidokKolejki kolejka : terminarz) {
        json pary = json::array();
        for (const Para& para : kolejka) {
            const Termin& termin = opublikowane.termin[miejsce];
            const bool pauza = druzyny.CzyPauza(para.gospodarz) || druzyny.CzyPauza(para.gosc);
            pary.push_back(pauza ? json(nullptr)
                                 : json::array({opublikowane.sekwencja[miejsce], DataIso(termin.poczatek),
                                                DataIso(termin.koniec)}));
            ++miejsce;
        }
        mecze.push_back(std::move(pary));
    }
    return {{"godzina", opublikowane.godzina ? TekstGodziny(*opublikowane.godzina) : std::string()},
            {"mecze", std::move(mecze)}};
}

}  // namespace

std::string ZapiszSezon(const SezonZapisany& sezon) {
    const ListaDruzyn druzyny = sezon.Druzyny();
    json plik = {
        {"format", std::string(format_pliku_sezonu)},
        {"wersja", wersja_pliku_sezonu},
        {"numer_losowania", sezon.numer_losowania},
        {"druzyny", {{"kodowanie_znakow", sezon.kodowanie_znakow}, {"nazwy", sezon.nazwy}}},
        {"wymagania", ZapiszWymagania(sezon.teksty_wymagan, sezon.wymagania)},
        {"liczba_rund", sezon.liczba_rund},
        {"wszystkie_rundy_symetrycznie", sezon.wszystkie_rundy_symetrycznie},
        {"kalendarz", ZapiszKalendarz(sezon.z_kalendarzem, sezon.opis_kalendarza)},
        {"kolejki", ZapiszKolejki(sezon.terminarz, druzyny)},
        {"terminy", ZapiszTerminy(sezon.terminy)},
        {"formaty", sezon.formaty},
    };
    if (!sezon.zmiany.empty()) {
        plik["zmiany"] = ZapiszZmiany(sezon.zmiany);
    }
    if (sezon.opublikowane) {
        plik["opublikowane"] = ZapiszOpublikowane(*sezon.opublikowane, sezon.terminarz, druzyny);
    }
    // Keys come out sorted (json's objects are std::map), integers and strings only: no locale, no float.
    return plik.dump(2) + "\n";
}

}  // namespace ligomat
