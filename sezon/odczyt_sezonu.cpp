#include "sezon/plik_sezonu.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "kalendarz/daty.hpp"
#include "kalendarz/swieta.hpp"
#include "losowanie/ta_sama_druzyna.hpp"
#include "sezon/numer_losowania.hpp"
#include "sezon/plik/czytnik_json.hpp"
#include "sezon/plik/formy_terminu.hpp"
#include "sezon/sprawdzenie_terminarza.hpp"
#include "teksty/teksty.hpp"
#include "znaki/granice.hpp"
#include "znaki/przytoczenie.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {

namespace {

using json = nlohmann::json;

// Reads one file: the fields of a season file, each with CzytnikJson's strict reads, and what they
// promise each other.
class Czytnik : public CzytnikJson {
public:
    bool Czytaj(const json& plik, SezonZapisany& s);

private:
    bool CzytajWersje(const json& plik, int& numer_wersji);
    bool SprawdzPolaWersji(const json& plik, int numer_wersji);
    bool CzytajLiczbeRund(const json& j, const ListaDruzyn& druzyny, SezonZapisany& s);
    bool CzytajDruzyny(const json& j, SezonZapisany& s);
    bool CzytajNumerLosowania(SezonZapisany& s);
    bool CzytajWymagania(const json& j, SezonZapisany& s);
    bool CzytajTabeleDerbow(const json& pary, Wymagania& wymagania);
    bool SprawdzZgodnoscZTekstami(const SezonZapisany& s);
    bool CzytajKalendarz(const json& j, SezonZapisany& s);
    bool CzytajKolejki(const json& j, const ListaDruzyn& druzyny, SezonZapisany& s);
    bool CzytajKolejke(const json& pary, std::size_t m, const ListaDruzyn& druzyny, Terminarz& terminarz);
    bool CzytajStrone(const json& wartosc, const std::string& sciezka, std::size_t m, const ListaDruzyn& druzyny,
                      std::vector<bool>& gra, int& indeks);
    bool CzytajTerminy(const json& j, SezonZapisany& s);
    bool CzytajZmiany(const json& j, const ListaDruzyn& druzyny, SezonZapisany& s);
    bool CzytajZmiane(const json& z, const std::string& sciezka, const ListaDruzyn& druzyny, const Terminarz& terminarz,
                      Przelozenie& zmiana);
    bool CzytajMeczZmiany(const json& z, const std::string& sciezka, const ListaDruzyn& druzyny, WidokKolejki kolejka,
                          Przelozenie& zmiana);
    bool CzytajFormaty(const json& j, SezonZapisany& s);
    bool CzytajOpublikowane(const json& j, const ListaDruzyn& druzyny, SezonZapisany& s);
    static bool FormatyWersji1(SezonZapisany& s);
    bool ListaIndeksow(const json& j, const std::string& sciezka, std::vector<int>& wynik);
};

// The format and the version before any other field: a newer program may have changed them all.
bool Czytnik::CzytajWersje(const json& plik, int& numer_wersji) {
    if (!plik.is_object() || !plik.contains("format") || !plik["format"].is_string() ||
        plik["format"].get_ref<const std::string&>() != format_pliku_sezonu) {
        return Odmow(teksty::nk_163);
    }
    if (!plik.contains("wersja")) {
        return Odmow(teksty::nk_165, {"wersja"});
    }
    const json& wersja = plik["wersja"];
    const bool nowsza = wersja.is_number_unsigned()
                            ? wersja.get<std::uint64_t>() > wersja_pliku_sezonu
                            : wersja.is_number_integer() && wersja.get<std::int64_t>() > wersja_pliku_sezonu;
    if (nowsza) {
        return Odmow(teksty::nk_164, {wersja.dump(), Liczba(wersja_pliku_sezonu)});
    }
    return Calkowita(wersja, "wersja", 1, wersja_pliku_sezonu, numer_wersji);
}

bool Czytnik::SprawdzPolaWersji(const json& plik, int numer_wersji) {
    if (!Obiekt(plik, "",
                {"format", "wersja", "numer_losowania", "druzyny", "wymagania", "liczba_rund",
                 "wszystkie_rundy_symetrycznie", "kalendarz", "kolejki", "terminy"},
                {"zmiany", "formaty", "opublikowane"})) {
        return false;
    }
    // Version 1 kept neither the formats nor what the calendars published; from version 2 on the
    // formats are always written.
    for (const std::string_view nowe : {"formaty", "opublikowane"}) {
        if (numer_wersji == 1 && plik.contains(nowe)) {
            return Odmow(teksty::nk_173, {std::string(nowe)});
        }
    }
    if (numer_wersji > 1 && !plik.contains("formaty")) {
        return Odmow(teksty::nk_165, {"formaty"});
    }
    return true;
}

// Past the bound on names × matchdays no draw was made; the product stays far inside long long.
bool Czytnik::CzytajLiczbeRund(const json& j, const ListaDruzyn& druzyny, SezonZapisany& s) {
    if (!Calkowita(j, "liczba_rund", 0, granice::maks_nazw_razy_kolejek, s.liczba_rund)) {
        return false;
    }
    const long long kolejek = static_cast<long long>(s.liczba_rund) * (druzyny.n() - 1);
    if (kolejek * druzyny.n() > granice::maks_nazw_razy_kolejek) {
        return Odmow(teksty::nk_181, {Liczba(kolejek * druzyny.n()), Liczba(granice::maks_nazw_razy_kolejek)});
    }
    return true;
}

bool Czytnik::Czytaj(const json& plik, SezonZapisany& s) {
    int numer_wersji = 0;
    if (!CzytajWersje(plik, numer_wersji) || !SprawdzPolaWersji(plik, numer_wersji) ||
        !Tekst(plik["numer_losowania"], "numer_losowania", granice::maks_znakow_tekstu_sezonu, s.numer_losowania) ||
        !CzytajDruzyny(plik["druzyny"], s) || !CzytajNumerLosowania(s)) {
        return false;
    }
    const ListaDruzyn druzyny = s.Druzyny();
    return CzytajLiczbeRund(plik["liczba_rund"], druzyny, s) &&
           Logiczna(plik["wszystkie_rundy_symetrycznie"], "wszystkie_rundy_symetrycznie",
                    s.wszystkie_rundy_symetrycznie) &&
           CzytajWymagania(plik["wymagania"], s) && CzytajKalendarz(plik["kalendarz"], s) &&
           CzytajKolejki(plik["kolejki"], druzyny, s) && CzytajTerminy(plik["terminy"], s) &&
           (!plik.contains("zmiany") || CzytajZmiany(plik["zmiany"], druzyny, s)) &&
           (numer_wersji == 1 ? FormatyWersji1(s) : CzytajFormaty(plik["formaty"], s)) &&
           (!plik.contains("opublikowane") || CzytajOpublikowane(plik["opublikowane"], druzyny, s));
}

bool Czytnik::CzytajDruzyny(const json& j, SezonZapisany& s) {
    if (!Obiekt(j, "druzyny", {"kodowanie_znakow", "nazwy"}) ||
        !Tekst(j["kodowanie_znakow"], "druzyny.kodowanie_znakow", granice::maks_znakow_tekstu_sezonu,
               s.kodowanie_znakow) ||
        !Lista(j["nazwy"], "druzyny.nazwy", 1, n_max)) {
        return false;
    }
    const json& nazwy = j["nazwy"];
    for (std::size_t i = 0; i < nazwy.size(); ++i) {
        std::string nazwa;
        if (!Tekst(nazwy[i], Na("druzyny.nazwy", i), granice::maks_znakow_nazwy, nazwa)) {
            return false;
        }
        const std::u32string znaki = NaZnaki(nazwa);
        if (BezBialychNaKoncach(znaki).empty()) {
            return Odmow(teksty::nk_176, {Liczba(static_cast<long long>(i) + 1)});
        }
        if (std::any_of(znaki.begin(), znaki.end(), CzyZnakSterujacy)) {
            return Odmow(teksty::nk_177, {Liczba(static_cast<long long>(i) + 1)});
        }
        s.nazwy.push_back(std::move(nazwa));
    }
    // The draw refuses a list naming a team twice: such a schedule would pair a team with itself.
    const std::vector<std::vector<int>> powtorzone = PowtorzoneDruzyny(s.Druzyny());
    if (!powtorzone.empty()) {
        const std::vector<int>& grupa = powtorzone.front();
        return Odmow(teksty::nk_178, {Liczba(grupa[0] + 1), Liczba(grupa[1] + 1),
                                      Przytocz(s.nazwy[static_cast<std::size_t>(grupa[0])])});
    }
    return true;
}

// The number names the season's file, so it is read as a typed number is, never taken as text, and
// kept as the draw writes it. Every file the program wrote holds one, for the count of its names.
bool Czytnik::CzytajNumerLosowania(SezonZapisany& s) {
    const RozbiorNumeru rozbior = RozbierzNumer(s.numer_losowania);
    if (rozbior.blad == RozbiorNumeru::Blad::kontrola) {
        return Odmow(teksty::nk_321, {Przytocz(s.numer_losowania)});
    }
    if (!rozbior.numer) {
        return Odmow(teksty::nk_320, {Przytocz(s.numer_losowania)});
    }
    const long long druzyn = static_cast<long long>(s.nazwy.size());
    if (rozbior.numer->liczba_druzyn != druzyn) {
        return Odmow(teksty::nk_322,
                     {TekstNumeru(*rozbior.numer),
                      teksty::Liczebnik(rozbior.numer->liczba_druzyn, teksty::nk_337, teksty::nk_338, teksty::nk_338),
                      Liczba(druzyn)});
    }
    s.numer_losowania = TekstNumeru(*rozbior.numer);
    return true;
}

bool Czytnik::ListaIndeksow(const json& j, const std::string& sciezka, std::vector<int>& wynik) {
    if (!Lista(j, sciezka, 0, granice::maks_znakow_tekstu_sezonu)) {
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        int numer = 0;
        if (!Calkowita(j[i], Na(sciezka, i), 1, n_max, numer)) {
            return false;
        }
        wynik.push_back(numer - 1);
    }
    return true;
}

bool Czytnik::CzytajWymagania(const json& j, SezonZapisany& s) {
    if (!Obiekt(j, "wymagania", {"teksty", "naprzemienni", "start_w_domu", "pary_derbowe"}) ||
        !Obiekt(j["teksty"], "wymagania.teksty", {"naprzemienni", "start_w_domu", "pary_derbowe"})) {
        return false;
    }
    const json& t = j["teksty"];
    constexpr int najwiecej = granice::maks_znakow_tekstu_sezonu;
    return Tekst(t["naprzemienni"], "wymagania.teksty.naprzemienni", najwiecej, s.teksty_wymagan.naprzemienni) &&
           Tekst(t["start_w_domu"], "wymagania.teksty.start_w_domu", najwiecej, s.teksty_wymagan.start_dom) &&
           Tekst(t["pary_derbowe"], "wymagania.teksty.pary_derbowe", najwiecej, s.teksty_wymagan.pary_derbowe) &&
           ListaIndeksow(j["naprzemienni"], "wymagania.naprzemienni", s.wymagania.naprzemienni) &&
           ListaIndeksow(j["start_w_domu"], "wymagania.start_w_domu", s.wymagania.start_dom) &&
           CzytajTabeleDerbow(j["pary_derbowe"], s.wymagania) && SprawdzZgodnoscZTekstami(s);
}

// The partner table entry by entry, in team order, so that one table has one spelling.
bool Czytnik::CzytajTabeleDerbow(const json& pary, Wymagania& wymagania) {
    if (!Lista(pary, "wymagania.pary_derbowe", 0, n_max)) {
        return false;
    }
    int poprzednia = 0;
    for (std::size_t i = 0; i < pary.size(); ++i) {
        const std::string sciezka = Na("wymagania.pary_derbowe", i);
        int druzyna = 0;
        int partner = 0;
        if (!Lista(pary[i], sciezka, 2, 2) || !Calkowita(pary[i][0], Na(sciezka, 0), 1, n_max, druzyna) ||
            !Calkowita(pary[i][1], Na(sciezka, 1), 1, n_max, partner)) {
            return false;
        }
        if (druzyna <= poprzednia) {
            return Odmow(teksty::nk_196, {"wymagania.pary_derbowe", Liczba(druzyna)});
        }
        poprzednia = druzyna;
        wymagania.wymagana_para_derbowa[static_cast<std::size_t>(druzyna - 1)] = partner - 1;
    }
    return true;
}

// The set is what its texts read as; and what the inputs showed must be what was applied, as the
// draw demands before it starts.
bool Czytnik::SprawdzZgodnoscZTekstami(const SezonZapisany& s) {
    if (CzytajListeNumerow(s.teksty_wymagan.naprzemienni) != s.wymagania.naprzemienni) {
        return Odmow(teksty::nk_180, {"wymagania.naprzemienni", "wymagania.teksty.naprzemienni"});
    }
    if (CzytajListeNumerow(s.teksty_wymagan.start_dom) != s.wymagania.start_dom) {
        return Odmow(teksty::nk_180, {"wymagania.start_w_domu", "wymagania.teksty.start_w_domu"});
    }
    if (CzytajParyDerbowe(s.teksty_wymagan.pary_derbowe) != s.wymagania.wymagana_para_derbowa) {
        return Odmow(teksty::nk_180, {"wymagania.pary_derbowe", "wymagania.teksty.pary_derbowe"});
    }
    const OdmowaWymagan odmowa = SprawdzTekstyWymagan(s.teksty_wymagan, s.wymagania, static_cast<int>(s.nazwy.size()));
    if (odmowa.kod != kod::mozliwe) {
        return Odmow(teksty::nk_197, {odmowa.komunikaty.front()});
    }
    return true;
}

bool Czytnik::CzytajKalendarz(const json& j, SezonZapisany& s) {
    if (!Obiekt(j, "kalendarz",
                {"wlaczony", "pierwsza_kolejka", "forma", "bez_meczow", "dodatkowe_terminy", "pomijaj_swieta",
                 "ostatni_termin", "godzina"})) {
        return false;
    }
    OpisKalendarza& opis = s.opis_kalendarza;
    constexpr int najwiecej = granice::maks_znakow_tekstu_sezonu;
    std::string forma;
    if (!Logiczna(j["wlaczony"], "kalendarz.wlaczony", s.z_kalendarzem) ||
        !Tekst(j["pierwsza_kolejka"], "kalendarz.pierwsza_kolejka", najwiecej, opis.pierwsza_kolejka) ||
        !Tekst(j["forma"], "kalendarz.forma", najwiecej, forma) ||
        !Tekst(j["bez_meczow"], "kalendarz.bez_meczow", najwiecej, opis.bez_meczow) ||
        !Tekst(j["dodatkowe_terminy"], "kalendarz.dodatkowe_terminy", najwiecej, opis.dodatkowe_terminy) ||
        !Logiczna(j["pomijaj_swieta"], "kalendarz.pomijaj_swieta", opis.pomijaj_swieta) ||
        !Tekst(j["ostatni_termin"], "kalendarz.ostatni_termin", najwiecej, opis.ostatni_termin) ||
        !Tekst(j["godzina"], "kalendarz.godzina", najwiecej, opis.godzina)) {
        return false;
    }
    const auto znana =
        std::find_if(formy_terminu.begin(), formy_terminu.end(), [&](const auto& f) { return f.second == forma; });
    if (znana == formy_terminu.end()) {
        return Odmow(teksty::nk_179, {Przytocz(forma)});
    }
    opis.forma = znana->first;
    return true;
}

bool Czytnik::CzytajKolejki(const json& j, const ListaDruzyn& druzyny, SezonZapisany& s) {
    const std::size_t kolejek = static_cast<std::size_t>(s.liczba_rund) * static_cast<std::size_t>(druzyny.n() - 1);
    if (!j.is_array()) {
        return ZlyTyp("kolejki", teksty::nk_170);
    }
    if (j.size() != kolejek) {
        return Odmow(teksty::nk_182,
                     {Elementow(j.size()), Liczba(s.liczba_rund), Liczba(static_cast<long long>(kolejek))});
    }
    s.terminarz.reserve(kolejek, kolejek * static_cast<std::size_t>(druzyny.k()));
    for (std::size_t m = 0; m < kolejek; ++m) {
        if (!CzytajKolejke(j[m], m, druzyny, s.terminarz)) {
            return false;
        }
    }
    return true;
}

// Matchday `m` (from 0) of the file: a pair per two entries of the list, each entry in one of them.
bool Czytnik::CzytajKolejke(const json& pary, std::size_t m, const ListaDruzyn& druzyny, Terminarz& terminarz) {
    const std::string sciezka = Na("kolejki", m);
    const std::size_t k = static_cast<std::size_t>(druzyny.k());
    if (!pary.is_array()) {
        return ZlyTyp(sciezka, teksty::nk_170);
    }
    if (pary.size() != k) {
        return Odmow(teksty::nk_183, {Liczba(static_cast<long long>(m) + 1),
                                      teksty::Liczebnik(static_cast<long long>(pary.size()), teksty::nk_334,
                                                        teksty::nk_335, teksty::nk_336),
                                      Liczba(static_cast<long long>(k))});
    }
    std::vector<bool> gra(static_cast<std::size_t>(druzyny.n()), false);
    const std::span<Para> cel = terminarz.DopiszKolejke(k);
    for (std::size_t p = 0; p < k; ++p) {
        const std::string sciezka_pary = Na(sciezka, p);
        if (!Lista(pary[p], sciezka_pary, 2, 2) ||
            !CzytajStrone(pary[p][0], Na(sciezka_pary, 0), m, druzyny, gra, cel[p].gospodarz) ||
            !CzytajStrone(pary[p][1], Na(sciezka_pary, 1), m, druzyny, gra, cel[p].gosc)) {
            return false;
        }
    }
    return true;
}

// One side of a pair of matchday `m`: a real team's number, or 0 for the placeholder of an odd list,
// not yet playing on that matchday (`gra`).
bool Czytnik::CzytajStrone(const json& wartosc, const std::string& sciezka, std::size_t m, const ListaDruzyn& druzyny,
                           std::vector<bool>& gra, int& indeks) {
    if (!wartosc.is_number_integer()) {
        return ZlyTyp(sciezka, teksty::nk_167);
    }
    const bool w_zakresie = !wartosc.is_number_unsigned() || wartosc.get<std::uint64_t>() <= n_max;
    const long long liczba = w_zakresie ? wartosc.get<std::int64_t>() : n_max + 1;
    const long long prawdziwych = druzyny.liczba_prawdziwych();
    const bool pauza = liczba == 0 && druzyny.nieparzysta_liczba_druzyn;
    if (!pauza && (liczba < 1 || liczba > prawdziwych)) {
        return Odmow(teksty::nk_184, {Liczba(static_cast<long long>(m) + 1), wartosc.dump()});
    }
    const int wynik = pauza ? druzyny.n() - 1 : static_cast<int>(liczba) - 1;
    if (gra[static_cast<std::size_t>(wynik)]) {
        // Numbered as the file numbers it, the placeholder 0.
        return Odmow(teksty::nk_185,
                     {Liczba(static_cast<long long>(m) + 1), Liczba(druzyny.CzyPauza(wynik) ? 0 : wynik + 1)});
    }
    gra[static_cast<std::size_t>(wynik)] = true;
    indeks = wynik;
    return true;
}

bool Czytnik::CzytajTerminy(const json& j, SezonZapisany& s) {
    const std::size_t kolejek = s.terminarz.size();
    if (!j.is_array()) {
        return ZlyTyp("terminy", teksty::nk_170);
    }
    const std::size_t oczekiwanych = s.z_kalendarzem ? kolejek : 0;
    if (j.size() != oczekiwanych) {
        return Odmow(teksty::nk_192, {Elementow(j.size()), Liczba(static_cast<long long>(oczekiwanych))});
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string sciezka = Na("terminy", i);
        Termin termin;
        if (!Obiekt(j[i], sciezka, {"poczatek", "koniec", "swieto", "dodatkowy"}) ||
            !Data(j[i]["poczatek"], Pod(sciezka, "poczatek"), termin.poczatek) ||
            !Data(j[i]["koniec"], Pod(sciezka, "koniec"), termin.koniec) ||
            !Logiczna(j[i]["swieto"], Pod(sciezka, "swieto"), termin.swieto) ||
            !Logiczna(j[i]["dodatkowy"], Pod(sciezka, "dodatkowy"), termin.dodatkowy)) {
            return false;
        }
        // A term is one day or a weekend's two.
        const auto dni = (termin.koniec - termin.poczatek).count();
        if (dni < 0 || dni > 1) {
            return Odmow(teksty::nk_194, {Liczba(static_cast<long long>(i) + 1)});
        }
        if (i > 0 && s.terminy.back().koniec >= termin.poczatek) {
            return Odmow(teksty::nk_195, {Liczba(static_cast<long long>(i) + 1), Liczba(static_cast<long long>(i))});
        }
        s.terminy.push_back(termin);
    }
    return true;
}

bool Czytnik::CzytajZmiany(const json& j, const ListaDruzyn& druzyny, SezonZapisany& s) {
    if (!Lista(j, "zmiany", 0, granice::maks_zmian_sezonu)) {
        return false;
    }
    if (!j.empty() && !s.z_kalendarzem) {
        return Odmow(teksty::nk_214);
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        Przelozenie zmiana;
        if (!CzytajZmiane(j[i], Na("zmiany", i), druzyny, s.terminarz, zmiana)) {
            return false;
        }
        s.zmiany.push_back(zmiana);
    }
    return true;
}

// A kolejka of the season, or one of its matches, on a term of one day or two that follow each other;
// a match on one day.
bool Czytnik::CzytajZmiane(const json& z, const std::string& sciezka, const ListaDruzyn& druzyny,
                           const Terminarz& terminarz, Przelozenie& zmiana) {
    const long long kolejek = static_cast<long long>(terminarz.size());
    if (!Obiekt(z, sciezka, {"kolejka", "poczatek", "koniec", "w_dzien_bez_meczow"}, {"gospodarz", "gosc"}) ||
        !Calkowita(z["kolejka"], Pod(sciezka, "kolejka"), 1, kolejek, zmiana.kolejka) ||
        !CzytajMeczZmiany(z, sciezka, druzyny, terminarz[static_cast<std::size_t>(zmiana.kolejka - 1)], zmiana)) {
        return false;
    }
    Termin& termin = zmiana.termin;
    if (!Data(z["poczatek"], Pod(sciezka, "poczatek"), termin.poczatek) ||
        !Data(z["koniec"], Pod(sciezka, "koniec"), termin.koniec) ||
        !Logiczna(z["w_dzien_bez_meczow"], Pod(sciezka, "w_dzien_bez_meczow"), zmiana.w_dzien_bez_meczow)) {
        return false;
    }
    const auto dni = (termin.koniec - termin.poczatek).count();
    if (dni < 0 || dni > 1) {
        return Odmow(teksty::nk_216, {sciezka});
    }
    if (zmiana.mecz && dni != 0) {
        return Odmow(teksty::nk_217, {sciezka});
    }
    // Not written: the holiday mark follows from the days, as OcenZmiane sets it.
    termin.swieto = Swieto(termin.poczatek).has_value() || Swieto(termin.koniec).has_value();
    return true;
}

// The match a change moves alone, when it names one: both its sides, real teams (a rest has no match),
// and a pair of its kolejka.
bool Czytnik::CzytajMeczZmiany(const json& z, const std::string& sciezka, const ListaDruzyn& druzyny,
                               WidokKolejki kolejka, Przelozenie& zmiana) {
    if (z.contains("gospodarz") != z.contains("gosc")) {
        return Odmow(teksty::nk_165, {Pod(sciezka, z.contains("gospodarz") ? "gosc" : "gospodarz")});
    }
    if (!z.contains("gospodarz")) {
        return true;
    }
    const long long prawdziwych = druzyny.liczba_prawdziwych();
    int gospodarz = 0;
    int gosc = 0;
    if (!Calkowita(z["gospodarz"], Pod(sciezka, "gospodarz"), 1, prawdziwych, gospodarz) ||
        !Calkowita(z["gosc"], Pod(sciezka, "gosc"), 1, prawdziwych, gosc)) {
        return false;
    }
    const Para para{gospodarz - 1, gosc - 1};
    if (std::find(kolejka.begin(), kolejka.end(), para) == kolejka.end()) {
        return Odmow(teksty::nk_215, {sciezka, Liczba(zmiana.kolejka), Liczba(gospodarz), Liczba(gosc)});
    }
    zmiana.mecz = para;
    return true;
}

// Version 1 kept no formats: those its draw wrote unless told otherwise (see CzytajSezon).
bool Czytnik::FormatyWersji1(SezonZapisany& s) {
    for (const std::string_view rozszerzenie : rozszerzenia_formatow) {
        if (rozszerzenie != ".xlsx" && (rozszerzenie != ".ics" || s.z_kalendarzem)) {
            s.formaty.emplace_back(rozszerzenie);
        }
    }
    return true;
}

bool Czytnik::CzytajFormaty(const json& j, SezonZapisany& s) {
    if (!Lista(j, "formaty", 0, rozszerzenia_formatow.size())) {
        return false;
    }
    std::size_t nastepny = 0;  // the list's order, so that one set has one spelling
    for (std::size_t i = 0; i < j.size(); ++i) {
        std::string rozszerzenie;
        if (!Tekst(j[i], Na("formaty", i), granice::maks_znakow_tekstu_sezonu, rozszerzenie)) {
            return false;
        }
        const auto znane = std::find(rozszerzenia_formatow.begin(), rozszerzenia_formatow.end(), rozszerzenie);
        if (znane == rozszerzenia_formatow.end()) {
            std::string lista;
            for (const std::string_view r : rozszerzenia_formatow) {
                lista += (lista.empty() ? "" : ", ") + std::string(r);
            }
            return Odmow(teksty::nk_310, {Na("formaty", i), lista});
        }
        const auto miejsce = static_cast<std::size_t>(znane - rozszerzenia_formatow.begin());
        if (miejsce < nastepny) {
            return Odmow(teksty::nk_311, {"formaty", rozszerzenie});
        }
        nastepny = miejsce + 1;
        s.formaty.push_back(std::move(rozszerzenie));
    }
    return true;
}

bool Czytnik::CzytajOpublikowane(const json& j, const ListaDruzyn& druzyny, SezonZapisany& s) {
    std::string godzina;
    if (!Obiekt(j, "opublikowane", {"godzina", "mecze"}) ||
        !Tekst(j["godzina"], "opublikowane.godzina", granice::maks_znakow_tekstu_sezonu, godzina) ||
        !Lista(j["mecze"], "opublikowane.mecze", s.terminarz.size(), s.terminarz.size())) {
        return false;
    }
    Publikacja p;
    // The hour as the writer spells it, or none.
    if (!godzina.empty()) {
        p.godzina = CzytajGodzine(godzina);
        if (!p.godzina || TekstGodziny(*p.godzina) != godzina) {
            return Odmow(teksty::nk_312, {"opublikowane.godzina"});
        }
    }
    const json& mecze = j["mecze"];
    for (std::size_t m = 0; m < s.terminarz.size(); ++m) {
        const WidokKolejki kolejka = s.terminarz[m];
        const std::string sciezka = Na("opublikowane.mecze", m);
        if (!Lista(mecze[m], sciezka, kolejka.size(), kolejka.size())) {
            return false;
        }
        for (std::size_t i = 0; i < kolejka.size(); ++i) {
            const std::string sciezka_pary = Na(sciezka, i);
            const json& wpis = mecze[m][i];
            int sekwencja = 0;
            Termin termin;
            if (druzyny.CzyPauza(kolejka[i].gospodarz) || druzyny.CzyPauza(kolejka[i].gosc)) {
                if (!wpis.is_null()) {
                    return Odmow(teksty::nk_313, {sciezka_pary});
                }
            } else if (!Lista(wpis, sciezka_pary, 3, 3) ||
                       !Calkowita(wpis[0], Na(sciezka_pary, 0), 0, granice::maks_wersji_wydarzenia, sekwencja) ||
                       !Data(wpis[1], Na(sciezka_pary, 1), termin.poczatek) ||
                       !Data(wpis[2], Na(sciezka_pary, 2), termin.koniec)) {
                return false;
            } else if (const auto dni = (termin.koniec - termin.poczatek).count(); dni < 0 || dni > 1) {
                return Odmow(teksty::nk_216, {sciezka_pary});
            }
            p.sekwencja.push_back(sekwencja);
            p.termin.push_back(termin);
        }
    }
    s.opublikowane = std::move(p);
    return true;
}

}  // namespace

WynikOdczytuSezonu CzytajSezon(std::string_view bajty) {
    Czytnik czytnik;
    if (bajty.size() > granice::maks_bajtow_pliku_sezonu) {
        czytnik.Odmow(teksty::nk_161, {teksty::Liczebnik(static_cast<long long>(bajty.size()), teksty::nk_331,
                                                         teksty::nk_332, teksty::nk_333),
                                       CzytnikJson::Liczba(static_cast<long long>(granice::maks_bajtow_pliku_sezonu))});
        return {std::nullopt, *czytnik.blad};
    }
    // No callback, no exceptions: a text that is not JSON comes back as a discarded value.
    const json plik = json::parse(bajty.begin(), bajty.end(), nullptr, false);
    if (plik.is_discarded()) {
        czytnik.Odmow(teksty::nk_162);
        return {std::nullopt, *czytnik.blad};
    }
    SezonZapisany sezon;
    if (!czytnik.Czytaj(plik, sezon)) {
        return {std::nullopt, *czytnik.blad};
    }
    if (std::optional<std::string> odmowa = SprawdzTerminarz(sezon)) {
        return {std::nullopt, std::move(*odmowa)};
    }
    return {std::move(sezon), ""};
}

}  // namespace ligomat
