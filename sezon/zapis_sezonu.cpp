#include "sezon/plik_sezonu.hpp"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <utility>

#include "kalendarz/daty.hpp"
#include "sezon/plik/dni_gospodarza.hpp"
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
        if (zmiana.godzina) {
            z["godzina"] = TekstGodziny(*zmiana.godzina);
        }
        lista.push_back(std::move(z));
    }
    return lista;
}

std::string TekstGodzinyLubPusty(const std::optional<Godzina>& godzina) {
    return godzina ? TekstGodziny(*godzina) : std::string();
}

// Shaped as "kolejki": per pair the entry `wpis` gives by its place in pary(), null for a rest.
json WpisyPar(const Terminarz& terminarz, const ListaDruzyn& druzyny, const std::function<json(std::size_t)>& wpis) {
    json kolejki = json::array();
    std::size_t miejsce = 0;
    for (const WidokKolejki kolejka : terminarz) {
        json pary = json::array();
        for (const Para& para : kolejka) {
            const bool pauza = druzyny.CzyPauza(para.gospodarz) || druzyny.CzyPauza(para.gosc);
            pary.push_back(pauza ? json(nullptr) : wpis(miejsce));
            ++miejsce;
        }
        kolejki.push_back(std::move(pary));
    }
    return kolejki;
}

// Once the hosts' settings placed the events: "boiska", each ground the events name once, in the order
// of the first event that names it, and "mecze" shaped as "kolejki", per pair [hour, ground's place in
// "boiska"] of its event. Each ground written once keeps the largest season's file within its bound.
json ZapiszMiejscaOpublikowane(const Publikacja& opublikowane, const Terminarz& terminarz, const ListaDruzyn& druzyny) {
    std::vector<std::string> boiska;
    json mecze = WpisyPar(terminarz, druzyny, [&](std::size_t i) {
        const auto znane = std::find(boiska.begin(), boiska.end(), opublikowane.boiska[i]);
        const auto miejsce = znane - boiska.begin();
        if (znane == boiska.end()) {
            boiska.push_back(opublikowane.boiska[i]);
        }
        return json::array({TekstGodzinyLubPusty(opublikowane.godziny[i]), miejsce});
    });
    return {{"boiska", boiska}, {"mecze", std::move(mecze)}};
}

// Per pair [SEQUENCE, first day, last day] of its event, and the places once there are any.
json ZapiszOpublikowane(const Publikacja& opublikowane, const Terminarz& terminarz, const ListaDruzyn& druzyny) {
    json zapis = {
        {"godzina", TekstGodzinyLubPusty(opublikowane.godzina)},
        {"mecze", WpisyPar(terminarz, druzyny, [&](std::size_t i) {
             const Termin& termin = opublikowane.termin[i];
             return json::array({opublikowane.sekwencja[i], DataIso(termin.poczatek), DataIso(termin.koniec)});
         })}};
    if (!opublikowane.godziny.empty()) {
        zapis["miejsca"] = ZapiszMiejscaOpublikowane(opublikowane, terminarz, druzyny);
    }
    return zapis;
}

// Per team of "druzyny.nazwy" its day, hour and ground ("" for none); the teams without a row by their
// numbers from 1; the columns left out by their numbers from 1 (A is 1) and heads as written.
json ZapiszGospodarzy(const UstawieniaGospodarzy& gospodarze) {
    json druzyny = json::array();
    for (const UstawieniaGospodarza& gospodarz : gospodarze.druzyny) {
        std::string_view dzien;
        for (const auto& [wartosc, nazwa] : dni_gospodarza) {
            dzien = gospodarz.dzien == wartosc ? nazwa : dzien;
        }
        druzyny.push_back({{"dzien", std::string(dzien)},
                           {"godzina", TekstGodzinyLubPusty(gospodarz.godzina)},
                           {"boisko", gospodarz.boisko}});
    }
    json kolumny = json::array();
    for (const PominietaKolumna& kolumna : gospodarze.pominiete_kolumny) {
        kolumny.push_back({{"kolumna", kolumna.kolumna + 1}, {"naglowek", kolumna.naglowek}});
    }
    return {{"druzyny", std::move(druzyny)},
            {"bez_wiersza", ListaNumerow(gospodarze.bez_wiersza)},
            {"pominiete_kolumny", std::move(kolumny)}};
}

// A season of none of version 3's fields keeps version 2, so that its file is what it always was.
int WersjaPliku(const SezonZapisany& sezon) {
    const bool z_godzina_zmiany =
        std::any_of(sezon.zmiany.begin(), sezon.zmiany.end(), [](const Przelozenie& z) { return z.godzina; });
    const bool z_miejscami = sezon.opublikowane && !sezon.opublikowane->godziny.empty();
    return sezon.gospodarze || z_godzina_zmiany || z_miejscami ? wersja_pliku_sezonu
                                                               : wersja_pliku_sezonu_bez_gospodarzy;
}

}  // namespace

std::string ZapiszSezon(const SezonZapisany& sezon) {
    const ListaDruzyn druzyny = sezon.Druzyny();
    json plik = {
        {"format", std::string(format_pliku_sezonu)},
        {"wersja", WersjaPliku(sezon)},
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
    if (sezon.gospodarze) {
        plik["gospodarze"] = ZapiszGospodarzy(*sezon.gospodarze);
    }
    // Keys come out sorted (json's objects are std::map), integers and strings only: no locale, no float.
    return plik.dump(2) + "\n";
}

}  // namespace ligomat
