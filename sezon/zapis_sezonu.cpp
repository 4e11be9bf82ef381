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

}  // namespace

std::string ZapiszSezon(const SezonZapisany& sezon) {
    const ListaDruzyn druzyny = sezon.Druzyny();
    // The placeholder is 0, every real team its number from 1.
    const auto numer = [&](int indeks) { return druzyny.CzyPauza(indeks) ? 0 : indeks + 1; };

    json pary_derbowe = json::array();
    for (int i = 0; i < n_max; ++i) {
        const int partner = sezon.wymagania.wymagana_para_derbowa[static_cast<std::size_t>(i)];
        if (partner != -1) {
            pary_derbowe.push_back({i + 1, partner + 1});
        }
    }
    json kolejki = json::array();
    for (const WidokKolejki kolejka : sezon.terminarz) {
        json pary = json::array();
        for (const Para& para : kolejka) {
            pary.push_back({numer(para.gospodarz), numer(para.gosc)});
        }
        kolejki.push_back(std::move(pary));
    }
    json terminy = json::array();
    for (const Termin& termin : sezon.terminy) {
        terminy.push_back({{"poczatek", DataIso(termin.poczatek)},
                           {"koniec", DataIso(termin.koniec)},
                           {"swieto", termin.swieto},
                           {"dodatkowy", termin.dodatkowy}});
    }
    const OpisKalendarza& opis = sezon.opis_kalendarza;
    std::string_view forma;
    for (const auto& [wartosc, nazwa] : formy_terminu) {
        forma = wartosc == opis.forma ? nazwa : forma;
    }

    json plik = {
        {"format", std::string(format_pliku_sezonu)},
        {"wersja", wersja_pliku_sezonu},
        {"numer_losowania", sezon.numer_losowania},
        {"druzyny", {{"kodowanie_znakow", sezon.kodowanie_znakow}, {"nazwy", sezon.nazwy}}},
        {"wymagania",
         {{"teksty",
           {{"naprzemienni", sezon.teksty_wymagan.naprzemienni},
            {"start_w_domu", sezon.teksty_wymagan.start_dom},
            {"pary_derbowe", sezon.teksty_wymagan.pary_derbowe}}},
          {"naprzemienni", ListaNumerow(sezon.wymagania.naprzemienni)},
          {"start_w_domu", ListaNumerow(sezon.wymagania.start_dom)},
          {"pary_derbowe", std::move(pary_derbowe)}}},
        {"liczba_rund", sezon.liczba_rund},
        {"wszystkie_rundy_symetrycznie", sezon.wszystkie_rundy_symetrycznie},
        {"kalendarz",
         {{"wlaczony", sezon.z_kalendarzem},
          {"pierwsza_kolejka", opis.pierwsza_kolejka},
          {"forma", std::string(forma)},
          {"bez_meczow", opis.bez_meczow},
          {"dodatkowe_terminy", opis.dodatkowe_terminy},
          {"pomijaj_swieta", opis.pomijaj_swieta},
          {"ostatni_termin", opis.ostatni_termin},
          {"godzina", opis.godzina}}},
        {"kolejki", std::move(kolejki)},
        {"terminy", std::move(terminy)},
        {"formaty", sezon.formaty},
    };
    if (!sezon.zmiany.empty()) {
        json zmiany = json::array();
        for (const Przelozenie& zmiana : sezon.zmiany) {
            json z = {{"kolejka", zmiana.kolejka},
                      {"poczatek", DataIso(zmiana.termin.poczatek)},
                      {"koniec", DataIso(zmiana.termin.koniec)},
                      {"w_dzien_bez_meczow", zmiana.w_dzien_bez_meczow}};
            if (zmiana.mecz) {
                z["gospodarz"] = zmiana.mecz->gospodarz + 1;
                z["gosc"] = zmiana.mecz->gosc + 1;
            }
            zmiany.push_back(std::move(z));
        }
        plik["zmiany"] = std::move(zmiany);
    }
    if (const std::optional<Publikacja>& opublikowane = sezon.opublikowane) {
        json mecze = json::array();
        std::size_t miejsce = 0;
        for (const WidokKolejki kolejka : sezon.terminarz) {
            json pary = json::array();
            for (const Para& para : kolejka) {
                const Termin& termin = opublikowane->termin[miejsce];
                const bool pauza = druzyny.CzyPauza(para.gospodarz) || druzyny.CzyPauza(para.gosc);
                pary.push_back(pauza ? json(nullptr)
                                     : json::array({opublikowane->sekwencja[miejsce], DataIso(termin.poczatek),
                                                    DataIso(termin.koniec)}));
                ++miejsce;
            }
            mecze.push_back(std::move(pary));
        }
        plik["opublikowane"] = {
            {"godzina", opublikowane->godzina ? TekstGodziny(*opublikowane->godzina) : std::string()},
            {"mecze", std::move(mecze)}};
    }
    // Keys come out sorted (json's objects are std::map), integers and strings only: no locale, no float.
    return plik.dump(2) + "\n";
}

}  // namespace ligomat
