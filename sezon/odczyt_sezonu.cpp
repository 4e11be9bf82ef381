/*
 * Turns the bytes of a season file into a SezonZapisany, or into one text that says why they are
 * refused. CzytajSezon checks the size, parses the JSON and hands the tree to Czytnik, which fills
 * the season field by field. The order of the reads matters, since later fields are checked
 * against earlier ones: the names fix the matchday count, and the matchdays fix the shape of the
 * terms, changes and published entries. A read returns false at the first fault with its message
 * left in the reader's blad, and the chains of conditions stop there. The season is filled in
 * place, so a refusal leaves it half read and CzytajSezon drops it; one read to the end must still
 * pass SprawdzTerminarz.
 */
#include "sezon/plik_sezonu.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <utility>

#include "gospodarze/granice_gospodarzy.hpp"
#include "kalendarz/daty.hpp"
#include "kalendarz/swieta.hpp"
#include "losowanie/ta_sama_druzyna.hpp"
#include "sezon/numer_losowania.hpp"
#include "sezon/plik/czytnik_json.hpp"
#include "sezon/plik/dni_gospodarza.hpp"
#include "sezon/plik/formy_terminu.hpp"
#include "sezon/sprawdzenie_terminarza.hpp"
#include "teksty/teksty.hpp"
#include "znaki/granice.hpp"
#include "znaki/przytoczenie.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {

namespace {

using json = nlohmann::json;

// Every ground a host file gives keeps in the season, and so does every column it leaves out, with its
// head as far as the listing quotes it.
static_assert(granice::maks_znakow_boiska_sezonu >= granice::maks_znakow_boiska);
static_assert(granice::maks_kolumn_gospodarzy_sezonu >= granice::maks_kolumn_arkusza);
static_assert(granice::maks_znakow_tekstu_sezonu > maks_znakow_przytoczenia);

// Reads one file: the fields of a season file, each with CzytnikJson's strict reads, and what they
// promise each other.
class Czytnik : public CzytnikJson {
public:
    // False means that a message is waiting in blad, which CzytajSezon dereferences without a
    // test. A new read added to this class must therefore refuse through Odmow or one of the
    // strict reads, not with a bare false.
    bool Czytaj(const json& plik, SezonZapisany& s);

private:
    bool CzytajWersje(const json& plik);
    bool SprawdzPolaWersji(const json& plik);
    bool PoleWersji3(const std::string& sciezka);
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
    bool CzytajWpisyPar(const json& j, const std::string& sciezka, const ListaDruzyn& druzyny,
                        const Terminarz& terminarz,
                        const std::function<bool(const json&, const std::string&, std::size_t)>& wpis);
    bool CzytajMeczOpublikowany(const json& wpis, const std::string& sciezka, std::size_t i, Publikacja& p);
    bool CzytajMiejscaOpublikowane(const json& j, const ListaDruzyn& druzyny, const Terminarz& terminarz,
                                   Publikacja& p);
    bool CzytajGospodarzy(const json& j, SezonZapisany& s);
    bool CzytajGospodarza(const json& j, const std::string& sciezka, UstawieniaGospodarza& gospodarz);
    bool CzytajBoisko(const json& j, const std::string& sciezka, std::string& boisko);
    bool CzytajBezWiersza(const json& j, UstawieniaGospodarzy& gospodarze);
    bool CzytajPominieteKolumny(const json& j, UstawieniaGospodarzy& gospodarze);
    static bool FormatyWersji1(SezonZapisany& s);
    bool ListaIndeksow(const json& j, const std::string& sciezka, std::vector<int>& wynik);

    // 0 until CzytajWersje has run, then between 1 and wersja_pliku_sezonu. SprawdzPolaWersji,
    // PoleWersji3 and the choice of formats in Czytaj depend on it, so the version has to be read
    // before them.
    int wersja_ = 0;
};

// The format and the version before any other field: a newer program may have changed them all.
bool Czytnik::CzytajWersje(const json& plik) {
    // The order of these tests carries the line: the const operator[] of the JSON library must not
    // be given an absent key, and get_ref must not be asked for a string where another type is
    // held. Each test clears the way for the next one.
    if (!plik.is_object() || !plik.contains("format") || !plik["format"].is_string() ||
        plik["format"].get_ref<const std::string&>() != format_pliku_sezonu) {
        return Odmow(teksty::nk_163);
    }
    if (!plik.contains("wersja")) {
        return Odmow(teksty::nk_165, {"wersja"});
    }
    const json& wersja = plik["wersja"];
    // The library keeps a non-negative integer as unsigned and a negative one as signed, so each
    // is compared in its own type. Read as signed, a version of 2^63 would come out negative and
    // miss the message about a newer program.
    const bool nowsza = wersja.is_number_unsigned()
                            ? wersja.get<std::uint64_t>() > wersja_pliku_sezonu
                            : wersja.is_number_integer() && wersja.get<std::int64_t>() > wersja_pliku_sezonu;
    // A newer version gets its own message, with the number as written, ahead of the range check
    // below, which would only call it out of range.
    if (nowsza) {
        return Odmow(teksty::nk_164, {wersja.dump(), Liczba(wersja_pliku_sezonu)});
    }
    // What is left for the strict read is a value that is not newer: 0, a negative number, a
    // fraction or another type is refused here, so wersja_ ends in the range the rest of the class
    // expects.
    return Calkowita(wersja, "wersja", 1, wersja_pliku_sezonu, wersja_);
}

// Settles which keys the top object holds before any of them is read. Czytaj indexes the required
// keys straight away on the strength of this check, while the four optional ones are tested with
// contains() first. It needs wersja_, so it runs after CzytajWersje.
bool Czytnik::SprawdzPolaWersji(const json& plik) {
    if (!Obiekt(plik, "",
                {"format", "wersja", "numer_losowania", "druzyny", "wymagania", "liczba_rund",
                 "wszystkie_rundy_symetrycznie", "kalendarz", "kolejki", "terminy"},
                {"zmiany", "formaty", "opublikowane", "gospodarze"})) {
        return false;
    }
    // Version 1 kept neither the formats nor what the calendars published; from version 2 on the
    // formats are always written.
    for (const std::string_view nowe : {"formaty", "opublikowane"}) {
        // A version 1 file that carries either field is refused, not read with the field ignored.
        // Later versions may leave out "opublikowane", but not "formaty", which the next test
        // demands.
        if (wersja_ == 1 && plik.contains(nowe)) {
            return Odmow(teksty::nk_173, {std::string(nowe)});
        }
    }
    if (wersja_ > 1 && !plik.contains("formaty")) {
        return Odmow(teksty::nk_165, {"formaty"});
    }
    // An absent field passes in any version; only one that is present has to answer for the
    // version of its file.
    return !plik.contains("gospodarze") || PoleWersji3("gospodarze");
}

// The hosts' settings, a change's hour and the events' places came with version 3: an older program
// never wrote them.
bool Czytnik::PoleWersji3(const std::string& sciezka) {
    // A constant of its own, not wersja_pliku_sezonu: raising the current version must not move
    // the version from which these fields are accepted.
    constexpr int wersja_3 = 3;
    return wersja_ >= wersja_3 || Odmow(teksty::nk_470, {sciezka, Liczba(wersja_3), Liczba(wersja_)});
}

// Past the bound on names × matchdays no draw was made; the product stays far inside long long.
bool Czytnik::CzytajLiczbeRund(const json& j, const ListaDruzyn& druzyny, SezonZapisany& s) {
    // Bounding the round count first is what keeps the products below small. Zero rounds pass and
    // give a season with no matchdays, for which CzytajKolejki then expects an empty list.
    if (!Calkowita(j, "liczba_rund", 0, granice::maks_nazw_razy_kolejek, s.liczba_rund)) {
        return false;
    }
    // A round has one matchday fewer than the list has entries, the placeholder of an odd list
    // included. With 7 names n() is 8, so 2 rounds make 14 matchdays, and 14 * 8 = 112 is what is
    // held against the bound.
    const long long kolejek = static_cast<long long>(s.liczba_rund) * (druzyny.n() - 1);
    if (kolejek * druzyny.n() > granice::maks_nazw_razy_kolejek) {
        return Odmow(teksty::nk_181, {Liczba(kolejek * druzyny.n()), Liczba(granice::maks_nazw_razy_kolejek)});
    }
    return true;
}

// Reads the version, then the set of keys, then the fields in the order of their dependencies.
// Each step may assume what the earlier ones have checked, so a step moved forward would work on
// values not yet read.
bool Czytnik::Czytaj(const json& plik, SezonZapisany& s) {
    if (!CzytajWersje(plik) || !SprawdzPolaWersji(plik) ||
        !Tekst(plik["numer_losowania"], "numer_losowania", granice::maks_znakow_tekstu_sezonu, s.numer_losowania) ||
        !CzytajDruzyny(plik["druzyny"], s) || !CzytajNumerLosowania(s)) {
        return false;
    }
    // Built only now, because it is derived from s.nazwy, which CzytajDruzyny has just filled and
    // checked for count and repeats.
    const ListaDruzyn druzyny = s.Druzyny();
    // The round count goes before the matchdays, whose number it fixes. The calendar goes before
    // the terms, the changes and the version 1 formats, which look at z_kalendarzem. The matchdays
    // go before the terms, changes and published entries, which are measured against s.terminarz.
    return CzytajLiczbeRund(plik["liczba_rund"], druzyny, s) &&
           Logiczna(plik["wszystkie_rundy_symetrycznie"], "wszystkie_rundy_symetrycznie",
                    s.wszystkie_rundy_symetrycznie) &&
           CzytajWymagania(plik["wymagania"], s) && CzytajKalendarz(plik["kalendarz"], s) &&
           CzytajKolejki(plik["kolejki"], druzyny, s) && CzytajTerminy(plik["terminy"], s) &&
           (!plik.contains("zmiany") || CzytajZmiany(plik["zmiany"], druzyny, s)) &&
           (wersja_ == 1 ? FormatyWersji1(s) : CzytajFormaty(plik["formaty"], s)) &&
           (!plik.contains("opublikowane") || CzytajOpublikowane(plik["opublikowane"], druzyny, s)) &&
           (!plik.contains("gospodarze") || CzytajGospodarzy(plik["gospodarze"], s));
}

// Takes 1 to n_max names and keeps them as written. The place of a name in the list is the team's
// index everywhere else, so the order must be preserved; messages give it counted from 1.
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
        // The tests work on decoded characters, not on bytes. Trimming serves only the test for a
        // blank name: the text stored below keeps the blanks at its ends.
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
    // Only the first two of the first repeated group are reported. If the second and the fifth
    // name are the same team, the group starts 1, 4 and the message gives 2 and 5.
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
    // RozbierzNumer reads the number whatever team count it carries, so the count is compared
    // separately below. This needs s.nazwy, hence the call after CzytajDruzyny.
    const RozbiorNumeru rozbior = RozbierzNumer(s.numer_losowania);
    // A number of the right shape whose check character does not match gets a message of its own.
    // A foreign character, a check symbol too early and a wrong length share the next one.
    if (rozbior.blad == RozbiorNumeru::Blad::kontrola) {
        return Odmow(teksty::nk_321, {Przytocz(s.numer_losowania)});
    }
    if (!rozbior.numer) {
        return Odmow(teksty::nk_320, {Przytocz(s.numer_losowania)});
    }
    const long long druzyn = static_cast<long long>(s.nazwy.size());
    // The number stores the count of real teams, so it is held against the names and not against
    // n(), which counts the placeholder too. A number drawn for 16 teams is refused in a file of
    // 14 names.
    if (rozbior.numer->liczba_druzyn != druzyn) {
        return Odmow(teksty::nk_322,
                     {TekstNumeru(*rozbior.numer),
                      teksty::Liczebnik(rozbior.numer->liczba_druzyn, teksty::nk_337, teksty::nk_338, teksty::nk_338),
                      Liczba(druzyn)});
    }
    // Replaces the spelling found in the file with the canonical one: lower case, other grouping,
    // or the letter O in place of 0 give the same text from here on.
    s.numer_losowania = TekstNumeru(*rozbior.numer);
    return true;
}

// Turns a list of team numbers counted from 1 into indices counted from 0, so 5 is stored as 4.
// Order and repeats are not judged here; SprawdzZgodnoscZTekstami later demands the very list its
// text reads as. The results are appended, so `wynik` has to come in empty.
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

// Reads the three texts as typed and the three lists as applied, then compares them. The
// comparison stands last in the chain because it needs both halves complete.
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
    // Each entry is [team, partner], both counted from 1: [3, 7] stores 6 at index 2. Only the
    // first team's slot is written, and teams without an entry keep the table's initial value.
    // Whether the pairs fit together is left to the comparison with the text.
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
        // Strictly ascending, so a team listed twice is refused as well as one out of order.
        // Starting from 0 lets team 1 come first.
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
    // The vectors are compared element by element, so the list in the file must have the same
    // numbers in the same order as CzytajListeNumerow produces. A change to how that function
    // orders its result would make files already written fail here.
    if (CzytajListeNumerow(s.teksty_wymagan.naprzemienni) != s.wymagania.naprzemienni) {
        return Odmow(teksty::nk_180, {"wymagania.naprzemienni", "wymagania.teksty.naprzemienni"});
    }
    if (CzytajListeNumerow(s.teksty_wymagan.start_dom) != s.wymagania.start_dom) {
        return Odmow(teksty::nk_180, {"wymagania.start_w_domu", "wymagania.teksty.start_w_domu"});
    }
    if (CzytajParyDerbowe(s.teksty_wymagan.pary_derbowe) != s.wymagania.wymagana_para_derbowa) {
        return Odmow(teksty::nk_180, {"wymagania.pary_derbowe", "wymagania.teksty.pary_derbowe"});
    }
    // Checked against the number of names, without the placeholder. The reads above allowed
    // numbers up to n_max, so the actual size of this season's list first comes into play here.
    const OdmowaWymagan odmowa = SprawdzTekstyWymagan(s.teksty_wymagan, s.wymagania, static_cast<int>(s.nazwy.size()));
    if (odmowa.kod != kod::mozliwe) {
        // Only the first message is shown. The call to front() relies on a refusal carrying at
        // least one message.
        return Odmow(teksty::nk_197, {odmowa.komunikaty.front()});
    }
    return true;
}

// Every key is required even when the calendar is switched off, and the inputs are kept as typed:
// dates and the hour are not interpreted in this function.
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
    // The spelling in the file is looked up in the formy_terminu table, which also gives the enum
    // value. An unknown form is refused even with the calendar off, so opis.forma is set from the
    // table on every successful read.
    const auto znana =
        std::find_if(formy_terminu.begin(), formy_terminu.end(), [&](const auto& f) { return f.second == forma; });
    if (znana == formy_terminu.end()) {
        return Odmow(teksty::nk_179, {Przytocz(forma)});
    }
    opis.forma = znana->first;
    return true;
}

bool Czytnik::CzytajKolejki(const json& j, const ListaDruzyn& druzyny, SezonZapisany& s) {
    // CzytajLiczbeRund has already bounded this product, so the size cannot run away before the
    // memory is reserved below.
    const std::size_t kolejek = static_cast<std::size_t>(s.liczba_rund) * static_cast<std::size_t>(druzyny.n() - 1);
    if (!j.is_array()) {
        return ZlyTyp("kolejki", teksty::nk_170);
    }
    // The exact length must hold before the loop indexes j[m]. The message gives the round count
    // too, as that is where the expected number comes from.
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
    // Marks who already plays on this matchday. The k pairs have as many sides as the list has
    // entries, so refusing a repeat is enough to prove that each entry plays once: with 8 entries,
    // 8 sides and no repeat leave nobody out.
    std::vector<bool> gra(static_cast<std::size_t>(druzyny.n()), false);
    // The span refers to the places just appended in `terminarz`, and CzytajStrone writes the
    // indices straight into them. Fill it before the next matchday is appended.
    const std::span<Para> cel = terminarz.DopiszKolejke(k);
    for (std::size_t p = 0; p < k; ++p) {
        const std::string sciezka_pary = Na(sciezka, p);
        // Both sides share `gra`, so a pair such as [3, 3] is refused at its second side, as a
        // team that plays twice.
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
    // An unsigned value is compared before it is read as signed. Anything too large becomes n_max
    // + 1, which lies above each real team's number and so falls to the range refusal below, where
    // dump() still shows the number as the file has it.
    const bool w_zakresie = !wartosc.is_number_unsigned() || wartosc.get<std::uint64_t>() <= n_max;
    const long long liczba = w_zakresie ? wartosc.get<std::int64_t>() : n_max + 1;
    const long long prawdziwych = druzyny.liczba_prawdziwych();
    // 0 is accepted only when the list is odd. In an even list there is no rest, and 0 goes the
    // way of any other number out of range.
    const bool pauza = liczba == 0 && druzyny.nieparzysta_liczba_druzyn;
    if (!pauza && (liczba < 1 || liczba > prawdziwych)) {
        return Odmow(teksty::nk_184, {Liczba(static_cast<long long>(m) + 1), wartosc.dump()});
    }
    // The placeholder sits at the last index. With 7 real teams n() is 8, so 0 in the file becomes
    // index 7, while team 3 becomes index 2.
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

// With a calendar there is one term per matchday, in matchday order; without one the list must be
// present and empty. Both counts come from fields read earlier: s.terminarz and s.z_kalendarzem.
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
        // Terms may not touch: after one that ends on the 10th, the next may start on the 11th at
        // the earliest. The test of i comes first because s.terminy is still empty for the first
        // term.
        if (i > 0 && s.terminy.back().koniec >= termin.poczatek) {
            return Odmow(teksty::nk_195, {Liczba(static_cast<long long>(i) + 1), Liczba(static_cast<long long>(i))});
        }
        s.terminy.push_back(termin);
    }
    return true;
}

// Takes the changes in the order of the file, which s.zmiany keeps. Several changes to one
// matchday are not compared with each other here.
bool Czytnik::CzytajZmiany(const json& j, const ListaDruzyn& druzyny, SezonZapisany& s) {
    if (!Lista(j, "zmiany", 0, granice::maks_zmian_sezonu)) {
        return false;
    }
    // A change moves a match or a matchday to other days, which means nothing in a season without
    // dates. An empty list is still accepted there.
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
// a match on one day, and at the hour typed with it when there is one.
bool Czytnik::CzytajZmiane(const json& z, const std::string& sciezka, const ListaDruzyn& druzyny,
                           const Terminarz& terminarz, Przelozenie& zmiana) {
    // The matchday number is checked before it serves as an index in the same condition, and the
    // order of the alternatives guarantees that. In a season without matchdays the range 1 to 0
    // admits no number, so any change is refused.
    const long long kolejek = static_cast<long long>(terminarz.size());
    if (!Obiekt(z, sciezka, {"kolejka", "poczatek", "koniec", "w_dzien_bez_meczow"},
                {"gospodarz", "gosc", "godzina"}) ||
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
    // zmiana.mecz was set by CzytajMeczZmiany above, and only when the change names a match. A
    // whole matchday may still take two days.
    if (zmiana.mecz && dni != 0) {
        return Odmow(teksty::nk_217, {sciezka});
    }
    // The version is judged before the sense of the field, so an older file with an hour is told
    // about its version even if the change names no match. Without the key zmiana.godzina stays
    // unset.
    if (z.contains("godzina")) {
        const std::string sciezka_godziny = Pod(sciezka, "godzina");
        if (!PoleWersji3(sciezka_godziny)) {
            return false;
        }
        if (!zmiana.mecz) {
            return Odmow(teksty::nk_476, {sciezka});
        }
        // Written only when typed: never empty.
        if (!GodzinaPola(z["godzina"], sciezka_godziny, false, zmiana.godzina)) {
            return false;
        }
    }
    // Not written: the holiday mark follows from the days, as OcenZmiane sets it.
    termin.swieto = Swieto(termin.poczatek).has_value() || Swieto(termin.koniec).has_value();
    return true;
}

// The match a change moves alone, when it names one: both its sides, real teams (a rest has no match),
// and a pair of its kolejka.
bool Czytnik::CzytajMeczZmiany(const json& z, const std::string& sciezka, const ListaDruzyn& druzyny,
                               WidokKolejki kolejka, Przelozenie& zmiana) {
    // One side without the other is refused, and the message names the key that is absent. After
    // this test, looking for "gospodarz" alone is enough to know whether both are there.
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
    // `kolejka` is the matchday that CzytajZmiane picked by zmiana.kolejka, so a pair from another
    // matchday is not found and is refused. The file's numbers drop by one here, but the message
    // keeps them as written.
    const Para para{gospodarz - 1, gosc - 1};
    if (std::find(kolejka.begin(), kolejka.end(), para) == kolejka.end()) {
        return Odmow(teksty::nk_215, {sciezka, Liczba(zmiana.kolejka), Liczba(gospodarz), Liczba(gosc)});
    }
    zmiana.mecz = para;
    return true;
}

// Version 1 kept no formats: those its draw wrote unless told otherwise (see CzytajSezon).
bool Czytnik::FormatyWersji1(SezonZapisany& s) {
    // Takes the known extensions without .xlsx, and .ics only for a season with a calendar, which
    // is why the calendar must be read first. It cannot fail; it returns true so that it fits the
    // chain of reads in Czytaj.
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
        // Refuses both a repeat and a step back in the list of known extensions. After the one at
        // position 2, `nastepny` is 3, so position 2 again or position 0 is refused, while a gap
        // is allowed.
        if (miejsce < nastepny) {
            return Odmow(teksty::nk_311, {"formaty", rozszerzenie});
        }
        nastepny = miejsce + 1;
        s.formaty.push_back(std::move(rozszerzenie));
    }
    return true;
}

bool Czytnik::CzytajOpublikowane(const json& j, const ListaDruzyn& druzyny, SezonZapisany& s) {
    const std::size_t par = s.terminarz.pary().size();
    // One slot per pair of the schedule, rests included, so that index i here means the same as in
    // pary(). Rests are not read and keep sequence 0 and an empty term.
    Publikacja p{std::vector<int>(par, 0), std::vector<Termin>(par), std::nullopt};
    if (!Obiekt(j, "opublikowane", {"godzina", "mecze"}, {"miejsca"}) ||
        !GodzinaPola(j["godzina"], "opublikowane.godzina", true, p.godzina) ||
        !CzytajWpisyPar(j["mecze"], "opublikowane.mecze", druzyny, s.terminarz,
                        [&](const json& wpis, const std::string& sciezka, std::size_t i) {
                            return CzytajMeczOpublikowany(wpis, sciezka, i, p);
                        })) {
        return false;
    }
    // Without this key the hours and grounds in `p` are not touched: only
    // CzytajMiejscaOpublikowane gives them their size, so a reader of Publikacja cannot count on
    // one per pair.
    if (j.contains("miejsca") &&
        (!PoleWersji3("opublikowane.miejsca") || !CzytajMiejscaOpublikowane(j["miejsca"], druzyny, s.terminarz, p))) {
        return false;
    }
    // The season gets the published state only once the whole of it has been read, so a refusal
    // above leaves s.opublikowane as it was.
    s.opublikowane = std::move(p);
    return true;
}

// A list shaped as "kolejki": per kolejka an entry per pair, a rest's null; `wpis` reads a match's, given
// its path and its place in pary().
bool Czytnik::CzytajWpisyPar(const json& j, const std::string& sciezka, const ListaDruzyn& druzyny,
                             const Terminarz& terminarz,
                             const std::function<bool(const json&, const std::string&, std::size_t)>& wpis) {
    // Exact lengths here and for each matchday below make the indexing of j[m][i] valid, and mean
    // that a list cut short is refused before its entries are read.
    if (!Lista(j, sciezka, terminarz.size(), terminarz.size())) {
        return false;
    }
    // Runs on across matchdays and past rests, which is what ties it to pary(). With 4 pairs a
    // matchday, the second pair of the second matchday has place 5. Moving the step inside the
    // branch for real matches would shift the places that follow a rest.
    std::size_t miejsce = 0;
    for (std::size_t m = 0; m < terminarz.size(); ++m) {
        const WidokKolejki kolejka = terminarz[m];
        const std::string sciezka_kolejki = Na(sciezka, m);
        if (!Lista(j[m], sciezka_kolejki, kolejka.size(), kolejka.size())) {
            return false;
        }
        for (std::size_t i = 0; i < kolejka.size(); ++i, ++miejsce) {
            const std::string sciezka_pary = Na(sciezka_kolejki, i);
            if (!druzyny.CzyPauza(kolejka[i].gospodarz) && !druzyny.CzyPauza(kolejka[i].gosc)) {
                if (!wpis(j[m][i], sciezka_pary, miejsce)) {
                    return false;
                }
            } else if (!j[m][i].is_null()) {
                return Odmow(teksty::nk_313, {sciezka_pary});
            }
        }
    }
    return true;
}

// [SEQUENCE, first day, last day]: one day or two.
bool Czytnik::CzytajMeczOpublikowany(const json& wpis, const std::string& sciezka, std::size_t i, Publikacja& p) {
    // Writes straight into the caller's slot before the length of the term is checked. That is
    // harmless on a refusal, because CzytajOpublikowane then drops the whole of `p`.
    Termin& termin = p.termin[i];
    if (!Lista(wpis, sciezka, 3, 3) ||
        !Calkowita(wpis[0], Na(sciezka, 0), 0, granice::maks_wersji_wydarzenia, p.sekwencja[i]) ||
        !Data(wpis[1], Na(sciezka, 1), termin.poczatek) || !Data(wpis[2], Na(sciezka, 2), termin.koniec)) {
        return false;
    }
    if (const auto dni = (termin.koniec - termin.poczatek).count(); dni < 0 || dni > 1) {
        return Odmow(teksty::nk_216, {sciezka});
    }
    return true;
}

// The grounds the events name, each once and in the order of the first event that names it, and per
// pair [hour, ground's place among them]: one set of places, one spelling.
bool Czytnik::CzytajMiejscaOpublikowane(const json& j, const ListaDruzyn& druzyny, const Terminarz& terminarz,
                                        Publikacja& p) {
    const std::string sciezka = "opublikowane.miejsca";
    const std::string sciezka_boisk = Pod(sciezka, "boiska");
    const std::span<const Para> pary = terminarz.pary();
    // Every match names a ground, if only "" for none; a season of one team has no match at all.
    const bool z_meczami = std::any_of(pary.begin(), pary.end(), [&](const Para& para) {
        return !druzyny.CzyPauza(para.gospodarz) && !druzyny.CzyPauza(para.gosc);
    });
    if (!Obiekt(j, sciezka, {"boiska", "mecze"}) ||
        !Lista(j["boiska"], sciezka_boisk, z_meczami ? 1 : 0, pary.size())) {
        return false;
    }
    std::vector<std::string> boiska(j["boiska"].size());
    for (std::size_t b = 0; b < boiska.size(); ++b) {
        if (!CzytajBoisko(j["boiska"][b], Na(sciezka_boisk, b), boiska[b])) {
            return false;
        }
        // Only the entries before b are searched, and reaching b means that the name is new. The
        // empty name counts like any other, so it too may stand in the list once.
        if (std::find(boiska.begin(), boiska.begin() + static_cast<std::ptrdiff_t>(b), boiska[b]) !=
            boiska.begin() + static_cast<std::ptrdiff_t>(b)) {
            return Odmow(teksty::nk_477, {sciezka_boisk, Przytocz(boiska[b])});
        }
    }
    // Sized for all pairs before the entries are read, as the callback writes by place in pary().
    // A rest keeps no hour and an empty ground.
    p.godziny.assign(pary.size(), std::nullopt);
    p.boiska.assign(pary.size(), std::string());
    long long nazwanych = 0;  // the grounds named so far: the next event may name one more
    const bool wpisy = CzytajWpisyPar(
        j["mecze"], Pod(sciezka, "mecze"), druzyny, terminarz,
        [&](const json& wpis, const std::string& sciezka_pary, std::size_t i) {
            int boisko = 0;
            // The ground number may point at one already named or at the next new one. With three
            // grounds the first match must give 0; the second may give 0 or 1, and 2 is allowed
            // only after 1 has been used. The smaller bound keeps the number inside the list once
            // all three are named.
            if (!Lista(wpis, sciezka_pary, 2, 2) || !GodzinaPola(wpis[0], Na(sciezka_pary, 0), true, p.godziny[i]) ||
                !Calkowita(wpis[1], Na(sciezka_pary, 1), 0,
                           std::min(nazwanych, static_cast<long long>(boiska.size()) - 1), boisko)) {
                return false;
            }
            // The maximum matters: a match that goes back to an earlier ground must not lower the
            // count of those already named.
            nazwanych = std::max(nazwanych, static_cast<long long>(boisko) + 1);
            p.boiska[i] = boiska[static_cast<std::size_t>(boisko)];
            return true;
        });
    if (!wpisy) {
        return false;
    }
    // Grounds are named strictly in order, so the ones no match uses form the tail of the list. If
    // 2 of 3 were named, the third is left over and the list is refused.
    if (nazwanych < static_cast<long long>(boiska.size())) {
        return Odmow(teksty::nk_478, {sciezka_boisk, Elementow(boiska.size()), Liczba(nazwanych)});
    }
    return true;
}

// The hosts' settings as the host file's reader gave them: one per team, the teams without a row and
// the columns left out.
bool Czytnik::CzytajGospodarzy(const json& j, SezonZapisany& s) {
    // Collected in a local and moved into the season at the end. The teams are read before
    // "bez_wiersza", since that list is checked against their settings.
    UstawieniaGospodarzy gospodarze;
    const std::size_t druzyn = s.nazwy.size();
    if (!Obiekt(j, "gospodarze", {"druzyny", "bez_wiersza", "pominiete_kolumny"}) ||
        !Lista(j["druzyny"], "gospodarze.druzyny", druzyn, druzyn)) {
        return false;
    }
    gospodarze.druzyny.resize(druzyn);
    for (std::size_t i = 0; i < druzyn; ++i) {
        if (!CzytajGospodarza(j["druzyny"][i], Na("gospodarze.druzyny", i), gospodarze.druzyny[i])) {
            return false;
        }
    }
    if (!CzytajBezWiersza(j["bez_wiersza"], gospodarze) ||
        !CzytajPominieteKolumny(j["pominiete_kolumny"], gospodarze)) {
        return false;
    }
    s.gospodarze = std::move(gospodarze);
    return true;
}

// All three keys must be present, and an empty text stands for a setting not given: the day and
// the hour then stay unset and the ground stays empty.
bool Czytnik::CzytajGospodarza(const json& j, const std::string& sciezka, UstawieniaGospodarza& gospodarz) {
    std::string dzien;
    if (!Obiekt(j, sciezka, {"dzien", "godzina", "boisko"}) ||
        !Tekst(j["dzien"], Pod(sciezka, "dzien"), granice::maks_znakow_tekstu_sezonu, dzien) ||
        !GodzinaPola(j["godzina"], Pod(sciezka, "godzina"), true, gospodarz.godzina) ||
        !CzytajBoisko(j["boisko"], Pod(sciezka, "boisko"), gospodarz.boisko)) {
        return false;
    }
    // Leaves gospodarz.dzien unset. This has to come before the lookup, which would treat an empty
    // text as an unknown day unless the table listed it.
    if (dzien.empty()) {
        return true;
    }
    const auto znany =
        std::find_if(dni_gospodarza.begin(), dni_gospodarza.end(), [&](const auto& d) { return d.second == dzien; });
    if (znany == dni_gospodarza.end()) {
        return Odmow(teksty::nk_471, {Pod(sciezka, "dzien"), Przytocz(dzien)});
    }
    gospodarz.dzien = znany->first;
    return true;
}

// A ground is one line of the reports and the calendars' LOCATION.
bool Czytnik::CzytajBoisko(const json& j, const std::string& sciezka, std::string& boisko) {
    // Serves both the hosts' settings and the published places, so one limit and one rule on
    // characters hold for a ground wherever the file gives it. An empty ground passes.
    if (!Tekst(j, sciezka, granice::maks_znakow_boiska_sezonu, boisko)) {
        return false;
    }
    const std::u32string znaki = NaZnaki(boisko);
    if (std::any_of(znaki.begin(), znaki.end(), CzyZnakSterujacy)) {
        return Odmow(teksty::nk_472, {sciezka});
    }
    return true;
}

// Ascending, each a team of the list that has no settings: the file gave it no row.
bool Czytnik::CzytajBezWiersza(const json& j, UstawieniaGospodarzy& gospodarze) {
    const std::size_t druzyn = gospodarze.druzyny.size();
    if (!Lista(j, "gospodarze.bez_wiersza", 0, druzyn)) {
        return false;
    }
    int poprzednia = 0;
    for (std::size_t i = 0; i < j.size(); ++i) {
        int numer = 0;
        if (!Calkowita(j[i], Na("gospodarze.bez_wiersza", i), 1, static_cast<long long>(druzyn), numer)) {
            return false;
        }
        // Strictly ascending from 0, which rules out repeats as well, so that one set of teams has
        // one spelling.
        if (numer <= poprzednia) {
            return Odmow(teksty::nk_196, {"gospodarze.bez_wiersza", Liczba(numer)});
        }
        // Reads the settings filled by CzytajGospodarza a moment earlier. The check goes one way
        // only: a team with no settings that is not in this list is accepted too.
        if (!gospodarze.druzyny[static_cast<std::size_t>(numer - 1)].CzyPuste()) {
            return Odmow(teksty::nk_473, {Liczba(numer)});
        }
        poprzednia = numer;
        gospodarze.bez_wiersza.push_back(numer - 1);
    }
    return true;
}

// In the file's order of columns, each once; a head as the file wrote it, whatever it holds.
bool Czytnik::CzytajPominieteKolumny(const json& j, UstawieniaGospodarzy& gospodarze) {
    const std::string sciezka = "gospodarze.pominiete_kolumny";
    if (!Lista(j, sciezka, 0, granice::maks_kolumn_gospodarzy_sezonu)) {
        return false;
    }
    int poprzednia = 0;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const std::string sciezka_kolumny = Na(sciezka, i);
        PominietaKolumna kolumna;
        int numer = 0;
        if (!Obiekt(j[i], sciezka_kolumny, {"kolumna", "naglowek"}) ||
            !Calkowita(j[i]["kolumna"], Pod(sciezka_kolumny, "kolumna"), 1, granice::maks_kolumn_gospodarzy_sezonu,
                       numer) ||
            !Tekst(j[i]["naglowek"], Pod(sciezka_kolumny, "naglowek"), granice::maks_znakow_tekstu_sezonu,
                   kolumna.naglowek)) {
            return false;
        }
        // Columns are counted from 1 in the file and must rise, while the stored kolumna.kolumna
        // counts from 0: column 4 is kept as 3. Gaps are expected, as only the columns left out
        // are listed.
        if (numer <= poprzednia) {
            return Odmow(teksty::nk_474, {sciezka, Liczba(numer)});
        }
        poprzednia = numer;
        kolumna.kolumna = numer - 1;
        gospodarze.pominiete_kolumny.push_back(std::move(kolumna));
    }
    return true;
}

}  // namespace

// Gives either a season with an empty text or no season with the reason. The checks run from the
// cheapest to the most demanding: size, JSON syntax, fields, then the schedule as a whole.
WynikOdczytuSezonu CzytajSezon(std::string_view bajty) {
    Czytnik czytnik;
    // Tested before parsing, so that an oversized text costs no parse. A file of exactly the limit
    // is still read.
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
    // Whatever the reader managed to put into `sezon` is dropped with the local when a field is
    // refused, so a caller does not see a partly read season.
    if (!czytnik.Czytaj(plik, sezon)) {
        return {std::nullopt, *czytnik.blad};
    }
    // Runs on the complete season, after each field has passed on its own. Here a value means a
    // refusal, the reverse of the reads above, where true means success.
    if (std::optional<std::string> odmowa = SprawdzTerminarz(sezon)) {
        return {std::nullopt, std::move(*odmowa)};
    }
    return {std::move(sezon), ""};
}

}  // namespace ligomat
