// The season file: drawn seasons read back equal and write the same bytes; every broken file is
// refused with its one line.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "gospodarze/wspolne_boiska.hpp"
#include "kalendarz/daty.hpp"
#include "kalendarz/swieta.hpp"
#include "losowanie/losowanie_sezonu.hpp"
#include "losowanie/tekst_wymagan.hpp"
#include "sezon/miejsca_meczow.hpp"
#include "sezon/numer_losowania.hpp"
#include "sezon/plik_sezonu.hpp"
#include "sezon/publikacja.hpp"
#include "teksty/teksty.hpp"
#include "tests/dlugi_przebieg.hpp"
#include "znaki/granice.hpp"

namespace ligomat {
namespace {

using json = nlohmann::json;
using namespace std::chrono;

// "1, 4, 2" from numbers of real teams: texts that a draw applies as shown.
std::string LosowaLista(std::mt19937& g, int prawdziwych, int najwiecej) {
    // Both bounds are inclusive, so the text may be empty, and a number may come twice. Such a set
    // can be refused later; the caller checks it and skips it.
    const int dlugosc = std::uniform_int_distribution<int>(0, najwiecej)(g);
    std::string tekst;
    for (int i = 0; i < dlugosc; ++i) {
        tekst += (i > 0 ? ", " : "") + std::to_string(std::uniform_int_distribution<int>(1, prawdziwych)(g));
    }
    return tekst;
}

std::string LosowePary(std::mt19937& g, int prawdziwych) {
    // At most half as many pairs as teams, so one team gives an empty text. Nothing stops "3-3" or
    // a team in two pairs; those sets are left to the caller's check.
    const int dlugosc = std::uniform_int_distribution<int>(0, prawdziwych / 2)(g);
    std::string tekst;
    for (int i = 0; i < dlugosc; ++i) {
        const int a = std::uniform_int_distribution<int>(1, prawdziwych)(g);
        const int b = std::uniform_int_distribution<int>(1, prawdziwych)(g);
        tekst += (i > 0 ? ", " : "") + std::to_string(a) + "-" + std::to_string(b);
    }
    return tekst;
}

// Names with Polish letters, blanks and quotes, as a file may hold them.
std::vector<std::string> Nazwy(int liczba) {
    std::vector<std::string> nazwy;
    for (int i = 0; i < liczba; ++i) {
        // The running number keeps the names distinct, since a file with one team twice is
        // refused. Quotes, and a backslash at the end of the 1st, 4th, 7th and so on, have to
        // survive JSON escaping in both directions.
        nazwy.push_back("Orzeł \"Źródło\" " + std::to_string(i + 1) + (i % 3 == 0 ? " Łęczyca\\" : ""));
    }
    return nazwy;
}

// Up to 5 valid changes of a dated season: whole kolejki on one day or two, single matches (never a
// rest) on one day, some on a day the calendar excludes.
std::vector<Przelozenie> LosoweZmiany(std::mt19937& g, const SezonZapisany& s) {
    // Druzyny() adds the rest placeholder to an odd list, and CzyPauza needs it to tell a rest
    // from a match.
    const ListaDruzyn druzyny = s.Druzyny();
    std::vector<Przelozenie> zmiany;
    const int ile = std::uniform_int_distribution<int>(0, 5)(g);
    for (int z = 0; z < ile; ++z) {
        Przelozenie zmiana;
        // Kolejki count from 1 in a change and from 0 in the terminarz, hence the subtraction
        // below. The terminarz must be filled in before this is called, as an empty one would give
        // the distribution an empty range.
        zmiana.kolejka = std::uniform_int_distribution<int>(1, static_cast<int>(s.terminarz.size()))(g);
        const WidokKolejki kolejka = s.terminarz[static_cast<std::size_t>(zmiana.kolejka - 1)];
        const Para& para = kolejka[std::uniform_int_distribution<std::size_t>(0, kolejka.size() - 1)(g)];
        const bool pauza = druzyny.CzyPauza(para.gospodarz) || druzyny.CzyPauza(para.gosc);
        // A rest cannot be moved by itself, so a rest that comes up here leaves the change as one
        // of the whole kolejka.
        if (!pauza && std::uniform_int_distribution<int>(0, 1)(g) == 1) {
            zmiana.mecz = para;
        }
        // Days run from 1.09.2025 to 6.10.2026, with no regard to the kolejka's own term or to the
        // order of the other kolejki: a change may put a kolejka before an earlier one.
        const sys_days dzien = sys_days(2025y / September / 1) + days(std::uniform_int_distribution<int>(0, 400)(g));
        // Two days are for whole kolejki; reading refuses a single match moved to two days.
        const bool dwa_dni = !zmiana.mecz && std::uniform_int_distribution<int>(0, 1)(g) == 1;
        zmiana.termin.poczatek = dzien;
        zmiana.termin.koniec = dwa_dni ? dzien + days(1) : dzien;
        // The file does not keep this flag for a change; reading works it out from the dates. The
        // season built here must carry the same value, or the comparison after reading would fail.
        zmiana.termin.swieto = Swieto(zmiana.termin.poczatek).has_value() || Swieto(zmiana.termin.koniec).has_value();
        zmiana.w_dzien_bez_meczow = std::uniform_int_distribution<int>(0, 3)(g) == 0;
        zmiany.push_back(zmiana);
    }
    return zmiany;
}

// Builds a season from the loop counter, draws it, writes it, reads it back, and compares both the
// season and the bytes. Sets of requirements that cannot be drawn are skipped, so the counters at
// the end make sure that enough seasons got through.
TEST(PlikSezonu, WylosowaneSezonyWracajaRowneIDajaTeSameBajty) {
    const int sezonow = testy::LiczbaSezonow(1280);
    // The seed is fixed, so one build draws the same requirement texts on each run and a failing
    // season can be found again by its number.
    std::mt19937 g(20260301);
    int zapisanych = 0;
    int z_kalendarzem = 0;
    int z_zmianami = 0;
    int z_publikacja = 0;
    for (int i = 0; i < sezonow; ++i) {
        // Every combination of 1 to 32 names, the calendar off and on, and 1 to 4 rounds, symmetric or not.
        const int nazw = 1 + i % 32;
        const bool kalendarz = (i / 32) % 2 == 1;
        const int rundy = 1 + (i / 64) % 4;
        const bool symetrycznie = (i / 256) % 2 == 1;

        SezonZapisany s;
        s.nazwy = Nazwy(nazw);
        s.kodowanie_znakow = i % 2 == 0 ? "utf-8-sig" : "windows-1250";
        // The texts of alternating teams, home starts and derby pairs, in that order. A braced
        // list is evaluated from left to right, so the three calls take their numbers from the
        // generator in a fixed order.
        s.teksty_wymagan = {LosowaLista(g, nazw, 2), LosowaLista(g, nazw, nazw / 2), LosowePary(g, nazw)};
        // The numbers are parsed from the texts and not drawn apart, because reading refuses a
        // file whose lists differ from what their texts say.
        s.wymagania.naprzemienni = CzytajListeNumerow(s.teksty_wymagan.naprzemienni);
        s.wymagania.start_dom = CzytajListeNumerow(s.teksty_wymagan.start_dom);
        s.wymagania.wymagana_para_derbowa = CzytajParyDerbowe(s.teksty_wymagan.pary_derbowe);
        s.liczba_rund = rundy;
        s.wszystkie_rundy_symetrycznie = symetrycznie;
        s.z_kalendarzem = kalendarz;
        // The periods 3, 5, 7, 2 and 4 keep the calendar's fields from changing in step, so filled
        // and empty texts meet in many combinations. The calendar's description is filled in even
        // when the calendar is off, and must come back then too.
        s.opis_kalendarza = {"6.09.2025",
                             static_cast<FormaTerminu>(i % 3),
                             i % 5 == 0 ? "1.11.2025-30.11.2025" : "",
                             i % 7 == 0 ? "3.09.2025" : "",
                             i % 2 == 0,
                             "",
                             i % 4 == 0 ? "15:00" : ""};
        // Unsigned 64-bit multiplication wraps by definition, so each season gets a widely
        // different number. It must be made for the same count of names, since reading compares
        // the two.
        s.numer_losowania = TekstNumeru(NowyNumer(0x9E3779B97F4A7C15ULL * static_cast<unsigned>(i + 1), nazw));
        // A refused set is no failure of the file, so the season is left out before any drawing is
        // tried.
        if (SprawdzTekstyWymagan(s.teksty_wymagan, s.wymagania, nazw).kod != kod::mozliwe) {
            continue;
        }
        GeneratorStaly generator(static_cast<unsigned>(i));
        // A null pointer draws without dates; with the calendar on, the draw also returns the
        // terms that are stored below.
        const WynikLosowania wynik = LosujSezon(s.Druzyny(), "Liga", rundy, symetrycznie, s.wymagania, generator,
                                                kalendarz ? &s.opis_kalendarza : nullptr);
        if (wynik.kod != kod::mozliwe) {
            continue;
        }
        s.terminarz = wynik.sezon.rzeczywista_kolejka;
        if (wynik.kalendarz) {
            // Terms are stored just for a dated season: the file must hold one per kolejka with
            // the calendar on and none with it off.
            s.terminy = wynik.kalendarz->terminy;
            ++z_kalendarzem;
            // Changes of its own generator, so the seasons drawn stay those of the other settings.
            std::mt19937 gz(static_cast<unsigned>(i));
            s.zmiany = LosoweZmiany(gz, s);
            z_zmianami += s.zmiany.empty() ? 0 : 1;
            // Of three dated seasons, one with calendars never written, one published once, one twice
            // with another hour, which raises every event.
            if (z_kalendarzem % 3 != 0) {
                // The terms are taken after the changes, so the record holds the days the matches
                // were moved to.
                const TerminyMeczow terminy = TerminyPoZmianach(s.terminarz, *wynik.kalendarz, s.zmiany);
                const Publikacja pierwsza = Opublikuj(s.terminarz, s.Druzyny(), terminy, std::nullopt, std::nullopt);
                // Dated seasons 1, 4, 7 are published once and 2, 5, 8 twice. The second time
                // passes the first record as the previous one, and its hour 9:05 needs a leading
                // zero in both parts when written as GG:MM.
                s.opublikowane = z_kalendarzem % 3 == 1
                                     ? pierwsza
                                     : Opublikuj(s.terminarz, s.Druzyny(), terminy, Godzina{9, 5}, pierwsza);
                ++z_publikacja;
            }
        }
        // The low five bits of i choose the formats: i = 5 is binary 101 and takes the 1st and
        // 3rd, .txt and .xlsx. Walking the table from its start keeps them in the order that
        // reading demands.
        for (std::size_t f = 0; f < rozszerzenia_formatow.size(); ++f) {
            if ((i >> f) % 2 == 1) {
                s.formaty.emplace_back(rozszerzenia_formatow[f]);
            }
        }
        ++zapisanych;

        const std::string bajty = ZapiszSezon(s);
        const WynikOdczytuSezonu odczyt = CzytajSezon(bajty);
        ASSERT_TRUE(odczyt.sezon) << "season " << i << ": " << odczyt.powod;
        EXPECT_TRUE(odczyt.powod.empty());
        // Equality shows that nothing was lost; the byte comparison below shows that a season has
        // one written form, so opening a file and saving it again leaves it unchanged.
        ASSERT_TRUE(*odczyt.sezon == s) << "season " << i;
        ASSERT_EQ(ZapiszSezon(*odczyt.sezon), bajty) << "season " << i;
        if (kalendarz) {
            // The file holds terms and the text of the hour, not the calendar itself.
            // KalendarzSezonu puts it together again, and it must equal the one the draw returned.
            ASSERT_EQ(odczyt.sezon->KalendarzSezonu(), wynik.kalendarz) << "season " << i;
        }
    }
    // Random sets that no draw takes must not crowd out the seasons written.
    EXPECT_GT(zapisanych, sezonow / 5);
    EXPECT_GT(z_kalendarzem, sezonow / 16);
    // A season has no changes when 0 comes up out of 0 to 5, about one in six, and about two in
    // three dated seasons are published, so half is a wide margin for both.
    EXPECT_GT(z_zmianami, z_kalendarzem / 2);
    EXPECT_GT(z_publikacja, z_kalendarzem / 2);
    std::cout << "seasons: " << sezonow << ", written and read back: " << zapisanych << ", dated: " << z_kalendarzem
              << '\n';
}

// Four teams, two rounds, dated: team 1 starts at home and alternates, 1 and 3 are derby partners.
SezonZapisany CzteryDruzyny() {
    SezonZapisany s;
    s.nazwy = {"Orzeł", "Sokół", "Wisła", "Start"};
    s.kodowanie_znakow = "utf-8-sig";
    s.teksty_wymagan = {"1", "1", "1-3"};
    // Requirements number teams from 0 here, while the texts above and the file count from 1. The
    // derby table holds the pair in both directions: 0 points to 2 and 2 to 0.
    s.wymagania.naprzemienni = {0};
    s.wymagania.start_dom = {0};
    s.wymagania.wymagana_para_derbowa[0] = 2;
    s.wymagania.wymagana_para_derbowa[2] = 0;
    s.liczba_rund = 2;
    s.z_kalendarzem = true;
    s.opis_kalendarza.pierwsza_kolejka = "6.09.2025";
    // A valid number for four teams, check character included; any other count of names would have
    // the file refused.
    s.numer_losowania = "DD1S-7H7P-K833-G";
    // Laid out by hand to meet each requirement. Kolejki 4 to 6 repeat 1 to 3 with the sides
    // turned; team 1 goes home, away, home, away, home, away, and its partner 3 the opposite. A
    // case that turns one pair must turn its return match too, or the mirror rule is broken as
    // well.
    s.terminarz = {
        {{0, 1}, {3, 2}}, {{2, 0}, {1, 3}}, {{0, 3}, {1, 2}}, {{1, 0}, {2, 3}}, {{0, 2}, {3, 1}}, {{3, 0}, {2, 1}},
    };
    for (int t = 0; t < 6; ++t) {
        // Six weekends in a row, from 6-7.09 to 11-12.10.2025. The expected dates in the cases
        // below rest on them.
        const sys_days sobota = sys_days(2025y / September / 6) + days(7 * t);
        s.terminy.push_back({sobota, sobota + days(1), false, false});
    }
    return s;
}

// Pair `nr` of matchday `kolejka` (both from 0) becomes gospodarz-gosc, numbers as the file counts.
void Para(json& j, int kolejka, int nr, int gospodarz, int gosc) {
    // Teams count from 1 in the file and 0 is the rest. From here on the plain name Para means
    // this function, which is why later code writes ligomat::Para for the pair type.
    j["kolejki"][kolejka][nr] = {gospodarz, gosc};
}

// What a first write of the file's calendars publishes, as the file keeps it: every pair a match of
// SEQUENCE 0 on its kolejka's days, at 15:00.
json Opublikowane(const json& j) {
    json mecze = json::array();
    for (std::size_t k = 0; k < j["kolejki"].size(); ++k) {
        json pary = json::array();
        for (std::size_t p = 0; p < j["kolejki"][k].size(); ++p) {
            // The days are copied from the terms as they stand in j, so a case that changes the
            // terms has to do it before calling this. The three values are SEQUENCE, first day and
            // last day.
            pary.push_back({0, j["terminy"][k]["poczatek"], j["terminy"][k]["koniec"]});
        }
        mecze.push_back(std::move(pary));
    }
    // The JSON library reads a braced list as an object when every element is a pair that starts
    // with a string, as here; the event above starts with a number and becomes a list.
    return {{"godzina", "15:00"}, {"mecze", std::move(mecze)}};
}

// Fills the template's places with the values in order. Cases that use it check which refusal is
// chosen and with what values; cases that write the sentence out also fix its wording and the
// Polish plural forms.
std::string Odmowa(std::string_view wzor, const std::vector<std::string>& wartosci = {}) {
    return teksty::Wypelnij(wzor, wartosci);
}

// A change as the file writes it: a kolejka moved, or with both sides (numbers from 1) a match.
json Zmiana(int kolejka, const char* poczatek, const char* koniec, int gospodarz = -1, int gosc = -1) {
    json z = {{"kolejka", kolejka}, {"poczatek", poczatek}, {"koniec", koniec}, {"w_dzien_bez_meczow", false}};
    // The default -1 leaves both sides out, which makes it a kolejka's change. 0 does get written,
    // so that a case can name the rest as a side.
    if (gospodarz >= 0) {
        z["gospodarz"] = gospodarz;
        z["gosc"] = gosc;
    }
    return z;
}

// Changes are written as the list "zmiany" in the order made, a kolejka's without sides, and read back;
// an empty list reads as no changes, the field absent.
TEST(PlikSezonu, ZmianyTerminow) {
    SezonZapisany s = CzteryDruzyny();
    const sys_days sroda = sys_days(2025y / September / 10);
    const sys_days wszystkich_swietych = sys_days(2025y / November / 1);
    // Kolejka 1's match 4-3 goes to Wednesday 10.09, and kolejka 5 to 1-2.11 with the permission
    // for a day without matches. The holiday flag is true for 1 November; it is not among the
    // fields written below, so reading has to find it from the date.
    s.zmiany = {{1, ligomat::Para{3, 2}, {sroda, sroda, false, false}, false},
                {5, std::nullopt, {wszystkich_swietych, wszystkich_swietych + days(1), true, false}, true}};
    const std::string bajty = ZapiszSezon(s);
    const json plik = json::parse(bajty);
    // Comparing parsed JSON ignores the order of fields but not that of the list, which must stay
    // as the changes were made. Teams {3, 2} appear as 4 and 3.
    EXPECT_EQ(plik["zmiany"], json::parse(R"([
        {"gospodarz": 4, "gosc": 3, "kolejka": 1, "koniec": "2025-09-10", "poczatek": "2025-09-10",
         "w_dzien_bez_meczow": false},
        {"kolejka": 5, "koniec": "2025-11-02", "poczatek": "2025-11-01", "w_dzien_bez_meczow": true}])"));
    const WynikOdczytuSezonu odczyt = CzytajSezon(bajty);
    ASSERT_TRUE(odczyt.sezon) << odczyt.powod;
    EXPECT_TRUE(*odczyt.sezon == s);

    json pusta = json::parse(ZapiszSezon(CzteryDruzyny()));
    EXPECT_FALSE(pusta.contains("zmiany"));
    // Absent and empty must mean the same to the reader, though the writer leaves the field out.
    pusta["zmiany"] = json::array();
    const WynikOdczytuSezonu bez_zmian = CzytajSezon(pusta.dump(2));
    ASSERT_TRUE(bez_zmian.sezon) << bez_zmian.powod;
    EXPECT_TRUE(*bez_zmian.sezon == CzteryDruzyny());
}

// The season the refusal tests start from has to be accepted itself; otherwise a refusal there
// would say nothing about the change made to it.
TEST(PlikSezonu, RecznieUlozonySezonJestPrzyjety) {
    const SezonZapisany s = CzteryDruzyny();
    const WynikOdczytuSezonu odczyt = CzytajSezon(ZapiszSezon(s));
    ASSERT_TRUE(odczyt.sezon) << odczyt.powod;
    EXPECT_TRUE(*odczyt.sezon == s);
    // Four names are an even count, so no rest is added to the list.
    EXPECT_EQ(odczyt.sezon->Druzyny().n(), 4);
}

// Each case makes one change to an accepted file and expects the exact sentence. Where a change
// would break a second rule as well, the case adjusts the rest of the file, so that the refusal
// under test is the one reported.
TEST(PlikSezonu, ZepsutePlikiSaOdrzuconeJednymZdaniem) {
    const json dobry = json::parse(ZapiszSezon(CzteryDruzyny()));
    struct Przypadek {
        const char* nazwa;
        std::function<void(json&)> zmiana;
        // The whole expected sentence, with the path of the field counted from 0, such as
        // kolejki[0][0], while kolejki and teams named in words count from 1.
        std::string powod;
    };
    const std::vector<Przypadek> przypadki = {
        {"not an object", [](json& j) { j = json::array({1}); }, Odmowa(teksty::nk_163)},
        {"another format", [](json& j) { j["format"] = "ligomat"; }, Odmowa(teksty::nk_163)},
        {"newer version", [](json& j) { j["wersja"] = 4; }, Odmowa(teksty::nk_164, {"4", "3"})},
        {"version as text", [](json& j) { j["wersja"] = "1"; }, Odmowa(teksty::nk_166, {"wersja", "liczbą całkowitą"})},
        {"version 0", [](json& j) { j["wersja"] = 0; }, Odmowa(teksty::nk_172, {"wersja", "0", "1", "3"})},
        {"no rounds", [](json& j) { j.erase("liczba_rund"); }, Odmowa(teksty::nk_165, {"liczba_rund"})},
        {"no hour", [](json& j) { j["kalendarz"].erase("godzina"); }, Odmowa(teksty::nk_165, {"kalendarz.godzina"})},
        {"unknown field", [](json& j) { j["uwagi"] = ""; }, Odmowa(teksty::nk_173, {"uwagi"})},
        {"rounds as a fraction", [](json& j) { j["liczba_rund"] = 2.0; },
         Odmowa(teksty::nk_166, {"liczba_rund", "liczbą całkowitą"})},
        {"flag as a number", [](json& j) { j["wszystkie_rundy_symetrycznie"] = 0; },
         Odmowa(teksty::nk_166, {"wszystkie_rundy_symetrycznie", "wartością true albo false"})},
        {"name as a number", [](json& j) { j["druzyny"]["nazwy"][1] = 5; },
         Odmowa(teksty::nk_166, {"druzyny.nazwy[1]", "tekstem"})},
        {"matchdays as text", [](json& j) { j["kolejki"] = "1-2"; }, Odmowa(teksty::nk_166, {"kolejki", "listą"})},
        {"terms as an object", [](json& j) { j["terminy"][0] = json::array(); },
         Odmowa(teksty::nk_166, {"terminy[0]", "obiektem"})},
        {"no team", [](json& j) { j["druzyny"]["nazwy"] = json::array(); },
         "lista „druzyny.nazwy” ma 0 elementów, a może mieć od 1 do 32."},
        {"33 teams", [](json& j) { j["druzyny"]["nazwy"] = std::vector<std::string>(33, "A"); },
         "lista „druzyny.nazwy” ma 33 elementy, a może mieć od 1 do 32."},
        {"name over the bound", [](json& j) { j["druzyny"]["nazwy"][2] = std::string(61, 'x'); },
         "tekst „druzyny.nazwy[2]” ma 61 znaków, a może mieć najwyżej 60."},
        {"name two over the bound", [](json& j) { j["druzyny"]["nazwy"][2] = std::string(62, 'x'); },
         "tekst „druzyny.nazwy[2]” ma 62 znaki, a może mieć najwyżej 60."},
        {"blank name", [](json& j) { j["druzyny"]["nazwy"][3] = " \t "; }, Odmowa(teksty::nk_176, {"4"})},
        {"control character", [](json& j) { j["druzyny"]["nazwy"][0] = std::string("Orze\x01", 5); },
         Odmowa(teksty::nk_177, {"1"})},
        {"one team twice", [](json& j) { j["druzyny"]["nazwy"][3] = " ORZEŁ"; },
         Odmowa(teksty::nk_178, {"1", "4", "Orzeł"})},
        {"unknown form", [](json& j) { j["kalendarz"]["forma"] = "piątek"; }, Odmowa(teksty::nk_179, {"piątek"})},
        {"alternating set other than its text", [](json& j) { j["wymagania"]["naprzemienni"] = {2}; },
         Odmowa(teksty::nk_180, {"wymagania.naprzemienni", "wymagania.teksty.naprzemienni"})},
        {"home starts other than their text", [](json& j) { j["wymagania"]["teksty"]["start_w_domu"] = "1, 1"; },
         Odmowa(teksty::nk_180, {"wymagania.start_w_domu", "wymagania.teksty.start_w_domu"})},
        {"derby table other than its text",
         [](json& j) {
             // Still a well-formed table, sorted by its first numbers, but its text says "1-3".
             // The text and the table are compared, and a difference is refused.
             j["wymagania"]["pary_derbowe"] = {{1, 3}, {3, 2}};
         },
         Odmowa(teksty::nk_180, {"wymagania.pary_derbowe", "wymagania.teksty.pary_derbowe"})},
        {"a number past the list",
         [](json& j) {
             // Text and table change together, so they agree and the file gets past that
             // comparison. The refusal is then the one a draw gives for team 5 in a list of four,
             // wrapped in the file's sentence.
             j["wymagania"]["teksty"]["start_w_domu"] = "5";
             j["wymagania"]["start_w_domu"] = {5};
         },
         Odmowa(teksty::nk_197,
                {"Pierwszy mecz u siebie: na liście nie ma drużyny nr 5. Drużyny mają numery od 1 do 4."})},
        {"derby table out of order",
         [](json& j) {
             // The same two entries as in the accepted file, 1-3 and 3-1, but not in the order of
             // their first numbers.
             j["wymagania"]["pary_derbowe"] = {{3, 1}, {1, 3}};
         },
         Odmowa(teksty::nk_196, {"wymagania.pary_derbowe", "1"})},
        {"derby entry of three",
         [](json& j) {
             j["wymagania"]["pary_derbowe"][0] = {1, 3, 4};
         },
         "lista „wymagania.pary_derbowe[0]” ma 3 elementy, a może mieć od 2 do 2."},
        {"number past 32", [](json& j) { j["wymagania"]["start_w_domu"] = {33}; },
         Odmowa(teksty::nk_172, {"wymagania.start_w_domu[0]", "33", "1", "32"})},
        {"too many rounds", [](json& j) { j["liczba_rund"] = 1000; }, Odmowa(teksty::nk_181, {"12000", "10000"})},
        {"rounds past any bound", [](json& j) { j["liczba_rund"] = 18446744073709551615ULL; },
         Odmowa(teksty::nk_172, {"liczba_rund", "18446744073709551615", "0", "10000"})},
        {"a matchday missing", [](json& j) { j["kolejki"].erase(5); }, "lista „kolejki” ma 5 elementów, a przy liczbie rund 2 i tej liście drużyn powinna mieć 6."},
        {"a pair missing", [](json& j) { j["kolejki"][1].erase(1); }, "kolejka 2 ma 1 parę, a powinna mieć 2."},
        {"pair of three",
         [](json& j) {
             j["kolejki"][0][0] = {1, 2, 3};
         },
         "lista „kolejki[0][0]” ma 3 elementy, a może mieć od 2 do 2."},
        {"team 5 of 4", [](json& j) { Para(j, 0, 1, 5, 3); }, Odmowa(teksty::nk_184, {"1", "5"})},
        {"the rest in an even list", [](json& j) { Para(j, 2, 0, 1, 0); }, Odmowa(teksty::nk_184, {"3", "0"})},
        {"a huge number", [](json& j) { j["kolejki"][0][0][1] = 18446744073709551615ULL; },
         Odmowa(teksty::nk_184, {"1", "18446744073709551615"})},
        {"a team twice in a matchday", [](json& j) { Para(j, 0, 1, 1, 3); }, Odmowa(teksty::nk_185, {"1", "1"})},
        {"a pair twice in a round", [](json& j) { j["kolejki"][2] = j["kolejki"][0]; },
         Odmowa(teksty::nk_186, {"1", "1", "2", "1", "3"})},
        {"return round not mirrored", [](json& j) { j["kolejki"][3] = j["kolejki"][0]; },
         Odmowa(teksty::nk_187, {"4", "1"})},
        {"home start away",
         [](json& j) {
             // Team 1 now starts away, and its return match in kolejka 4 is turned to keep the
             // rounds mirrored. Team 1 is then also away together with its partner 3 and away
             // twice in a row, so the case shows that the home start is reported before those.
             Para(j, 0, 0, 2, 1);
             Para(j, 3, 0, 1, 2);
         },
         Odmowa(teksty::nk_189, {"1"})},
        {"derby partners both at home",
         [](json& j) {
             // Team 3 joins its partner 1 at home in kolejka 1, with the return match turned to
             // match. Team 1's own sides do not change, so its home start and its alternation
             // still hold.
             Para(j, 0, 1, 3, 4);
             Para(j, 3, 1, 4, 3);
         },
         Odmowa(teksty::nk_190, {"1", "1", "3"})},
        {"alternating team twice at home",
         [](json& j) {
             // Team 1 is at home in kolejka 2 straight after kolejka 1. Its partner 3 moves to the
             // away side at the same time, so the derby rule holds and just the alternation fails.
             Para(j, 1, 0, 1, 3);
             Para(j, 4, 0, 3, 1);
         },
         Odmowa(teksty::nk_191, {"1", "2"})},
        {"symmetric rounds that differ",
         [](json& j) {
             // Round 3 is a copy of round 2, so kolejka 7 has kolejka 4's pairs with the sides
             // opposite to kolejka 1. With all rounds symmetric it is compared with kolejka 1 and
             // refused.
             j["liczba_rund"] = 3;
             j["wszystkie_rundy_symetrycznie"] = true;
             for (int m = 3; m < 6; ++m) {
                 j["kolejki"].push_back(j["kolejki"][m]);
                 // m = 3, 4, 5 gives 18, 19 and 20 October, all after the last weekend of
                 // 11-12.10. The terms stay in order and there are nine for nine kolejki, so the
                 // pairs are what gets refused.
                 const std::string dzien = "2025-10-" + std::to_string(m + 15);
                 j["terminy"].push_back(
                     {{"poczatek", dzien}, {"koniec", dzien}, {"swieto", false}, {"dodatkowy", false}});
             }
         },
         Odmowa(teksty::nk_188, {"7", "1"})},
        {"a term missing", [](json& j) { j["terminy"].erase(0); }, "lista „terminy” ma 5 elementów, a powinna mieć 6 (po jednym na kolejkę, gdy kalendarz jest włączony)."},
        {"terms with the calendar off", [](json& j) { j["kalendarz"]["wlaczony"] = false; },
         "lista „terminy” ma 6 elementów, a powinna mieć 0 (po jednym na kolejkę, gdy kalendarz jest włączony)."},
        {"no such day", [](json& j) { j["terminy"][2]["koniec"] = "2025-02-30"; },
         Odmowa(teksty::nk_193, {"terminy[2].koniec", "2025-02-30"})},
        {"a Polish date", [](json& j) { j["terminy"][0]["poczatek"] = "6.09.2025"; },
         Odmowa(teksty::nk_193, {"terminy[0].poczatek", "6.09.2025"})},
        {"term ending before it starts", [](json& j) { j["terminy"][1]["koniec"] = "2025-09-12"; },
         Odmowa(teksty::nk_194, {"2"})},
        {"term of three days", [](json& j) { j["terminy"][1]["koniec"] = "2025-09-15"; },
         Odmowa(teksty::nk_194, {"2"})},
        {"terms out of order", [](json& j) { j["terminy"][4] = j["terminy"][3]; }, Odmowa(teksty::nk_195, {"5", "4"})},
        {"no formats", [](json& j) { j.erase("formaty"); }, Odmowa(teksty::nk_165, {"formaty"})},
        {"formats in a version 1 file", [](json& j) { j["wersja"] = 1; }, Odmowa(teksty::nk_173, {"formaty"})},
        {"formats as text", [](json& j) { j["formaty"] = ".txt"; }, Odmowa(teksty::nk_166, {"formaty", "listą"})},
        {"an extension as a number", [](json& j) { j["formaty"] = {".txt", 4}; },
         Odmowa(teksty::nk_166, {"formaty[1]", "tekstem"})},
        {"an unknown extension", [](json& j) { j["formaty"] = {".txt", ".pdf"}; },
         "pole „formaty[1]” nie jest żadnym z rozszerzeń: .txt, .csv, .xlsx, .ics, .ligomat."},
        {"an extension in capitals", [](json& j) { j["formaty"] = {".TXT"}; },
         "pole „formaty[0]” nie jest żadnym z rozszerzeń: .txt, .csv, .xlsx, .ics, .ligomat."},
        {"formats out of order", [](json& j) { j["formaty"] = {".csv", ".txt"}; },
         "lista „formaty” podaje format .txt nie po kolei albo drugi raz."},
        {"a format twice", [](json& j) { j["formaty"] = {".ics", ".ics"}; }, "lista „formaty” podaje format .ics nie po kolei albo drugi raz."},
        {"more formats than there are", [](json& j) { j["formaty"] = std::vector<std::string>(6, ".txt"); },
         "lista „formaty” ma 6 elementów, a może mieć od 0 do 5."},
        {"a record in a version 1 file",
         [](json& j) {
             j["wersja"] = 1;
             // A version 1 file may not hold the formats either; they go first, so that the record
             // is the unknown field reported.
             j.erase("formaty");
             j["opublikowane"] = Opublikowane(j);
         },
         "nieznane pole „opublikowane”."},
        {"a record as a list", [](json& j) { j["opublikowane"] = json::array(); },
         "pole „opublikowane” nie jest obiektem."},
        {"a record without its hour",
         [](json& j) {
             // The accepted file has no record, so a case about one puts in a well-formed record
             // first and then damages a single part of it.
             j["opublikowane"] = Opublikowane(j);
             j["opublikowane"].erase("godzina");
         },
         "brak pola „opublikowane.godzina”."},
        {"an hour as typed, not as written",
         [](json& j) {
             j["opublikowane"] = Opublikowane(j);
             j["opublikowane"]["godzina"] = "15.00";
         },
         "pole „opublikowane.godzina” nie jest godziną GG:MM ani pustym tekstem."},
        {"an hour without its leading zero",
         [](json& j) {
             j["opublikowane"] = Opublikowane(j);
             j["opublikowane"]["godzina"] = "9:30";
         },
         "pole „opublikowane.godzina” nie jest godziną GG:MM ani pustym tekstem."},
        {"a record of five kolejki",
         [](json& j) {
             j["opublikowane"] = Opublikowane(j);
             j["opublikowane"]["mecze"].erase(5);
         },
         "lista „opublikowane.mecze” ma 5 elementów, a może mieć od 6 do 6."},
        {"a kolejka of one match",
         [](json& j) {
             j["opublikowane"] = Opublikowane(j);
             j["opublikowane"]["mecze"][1].erase(1);
         },
         "lista „opublikowane.mecze[1]” ma 1 element, a może mieć od 2 do 2."},
        {"a match without its event",
         [](json& j) {
             // Null is how the file writes a rest's entry. This season has four teams and no rest,
             // so a null here is refused as not being a list.
             j["opublikowane"] = Opublikowane(j);
             j["opublikowane"]["mecze"][0][0] = nullptr;
         },
         "pole „opublikowane.mecze[0][0]” nie jest listą."},
        {"an event without its last day",
         [](json& j) {
             j["opublikowane"] = Opublikowane(j);
             j["opublikowane"]["mecze"][0][0].erase(2);
         },
         "lista „opublikowane.mecze[0][0]” ma 2 elementy, a może mieć od 3 do 3."},
        {"a negative SEQUENCE",
         [](json& j) {
             // The indexes are kolejka, match and field, counted from 0; field 0 is the SEQUENCE,
             // then come the first and the last day.
             j["opublikowane"] = Opublikowane(j);
             j["opublikowane"]["mecze"][2][1][0] = -1;
         },
         "pole „opublikowane.mecze[2][1][0]” ma wartość -1, a może mieć od 0 do 1000000000."},
        {"an event's Polish date",
         [](json& j) {
             j["opublikowane"] = Opublikowane(j);
             j["opublikowane"]["mecze"][0][1][1] = "6.09.2025";
         },
         "pole „opublikowane.mecze[0][1][1]” ma wartość „6.09.2025”, a nie datę RRRR-MM-DD."},
        {"an event of three days",
         [](json& j) {
             j["opublikowane"] = Opublikowane(j);
             // Kolejka 4 begins on Saturday 27.09, so a last day of 29.09 makes three days, one
             // over the limit.
             j["opublikowane"]["mecze"][3][0][2] = "2025-09-29";
         },
         "opublikowane.mecze[3][0]: termin kończy się przed początkiem albo trwa dłużej niż dwa dni."},
        {"changes as an object", [](json& j) { j["zmiany"] = json::object(); },
         Odmowa(teksty::nk_166, {"zmiany", "listą"})},
        {"changes with the calendar off",
         [](json& j) {
             j["kalendarz"]["wlaczony"] = false;
             // With the calendar off the terms must be empty too. They are cleared so that the
             // file reaches the check of the changes.
             j["terminy"] = json::array();
             j["zmiany"] = json::array({Zmiana(2, "2025-10-15", "2025-10-15")});
         },
         Odmowa(teksty::nk_214)},
        {"a change as a list", [](json& j) { j["zmiany"] = json::array({json::array()}); },
         Odmowa(teksty::nk_166, {"zmiany[0]", "obiektem"})},
        {"kolejka 7 of 6", [](json& j) { j["zmiany"] = json::array({Zmiana(7, "2025-10-15", "2025-10-15")}); },
         Odmowa(teksty::nk_172, {"zmiany[0].kolejka", "7", "1", "6"})},
        {"kolejka 0", [](json& j) { j["zmiany"] = json::array({Zmiana(0, "2025-10-15", "2025-10-15")}); },
         Odmowa(teksty::nk_172, {"zmiany[0].kolejka", "0", "1", "6"})},
        {"unknown field in a change",
         [](json& j) {
             j["zmiany"] = json::array({Zmiana(2, "2025-10-15", "2025-10-15")});
             j["zmiany"][0]["mecz"] = 1;
         },
         Odmowa(teksty::nk_173, {"zmiany[0].mecz"})},
        {"no flag",
         [](json& j) {
             j["zmiany"] = json::array({Zmiana(2, "2025-10-15", "2025-10-15")});
             j["zmiany"][0].erase("w_dzien_bez_meczow");
         },
         Odmowa(teksty::nk_165, {"zmiany[0].w_dzien_bez_meczow"})},
        {"home team without the away",
         [](json& j) {
             j["zmiany"] = json::array({Zmiana(1, "2025-09-10", "2025-09-10")});
             // Both sides are needed to name a match. One alone is not taken as a kolejka's change
             // but refused for the absent field.
             j["zmiany"][0]["gospodarz"] = 1;
         },
         Odmowa(teksty::nk_165, {"zmiany[0].gosc"})},
        {"a match not of that kolejka", [](json& j) { j["zmiany"] = json::array({Zmiana(1, "2025-09-10", "2025-09-10", 2, 1)}); },
         Odmowa(teksty::nk_215, {"zmiany[0]", "1", "2", "1"})},
        {"the rest as a side", [](json& j) { j["zmiany"] = json::array({Zmiana(1, "2025-09-10", "2025-09-10", 0, 2)}); },
         Odmowa(teksty::nk_172, {"zmiany[0].gospodarz", "0", "1", "4"})},
        {"a change's Polish date", [](json& j) { j["zmiany"] = json::array({Zmiana(2, "15.10.2025", "2025-10-15")}); },
         Odmowa(teksty::nk_193, {"zmiany[0].poczatek", "15.10.2025"})},
        {"a change of three days", [](json& j) { j["zmiany"] = json::array({Zmiana(2, "2025-10-15", "2025-10-17")}); },
         Odmowa(teksty::nk_216, {"zmiany[0]"})},
        {"a change ending before it starts", [](json& j) { j["zmiany"] = json::array({Zmiana(2, "2025-10-15", "2025-10-14")}); },
         Odmowa(teksty::nk_216, {"zmiany[0]"})},
        {"a match on two days",
         [](json& j) {
             // The first change is valid and there to show that the refusal names the second by
             // its index. The two days of the second would be allowed for a whole kolejka.
             j["zmiany"] = json::array({Zmiana(2, "2025-10-15", "2025-10-15"), Zmiana(1, "2025-09-10", "2025-09-11", 1, 2)});
         },
         Odmowa(teksty::nk_217, {"zmiany[1]"})},
    };
    for (const Przypadek& p : przypadki) {
        // A fresh copy for each case, so no change carries over to the next one.
        json plik = dobry;
        p.zmiana(plik);
        const WynikOdczytuSezonu odczyt = CzytajSezon(plik.dump(2));
        EXPECT_FALSE(odczyt.sezon) << p.nazwa;
        // Checked with the non-fatal form, so one wrong sentence does not hide the other cases,
        // and the case's name tells them apart.
        EXPECT_EQ(odczyt.powod, p.powod) << p.nazwa;
    }
}

// Why the file `dobry` changed by `zmiana` is refused; "" when it is read.
std::string PowodOdmowy(const json& dobry, const std::function<void(json&)>& zmiana) {
    // Joins both results of reading into one text. A case compares it with the expected sentence,
    // so a file that is read when it should be refused fails as well, by giving "".
    json plik = dobry;
    zmiana(plik);
    const WynikOdczytuSezonu odczyt = CzytajSezon(plik.dump(2));
    return odczyt.sezon ? std::string() : odczyt.powod;
}

// CzteryDruzyny with all that version 3 keeps: the hosts' settings (Sokół without a row, two columns
// left out), the match Start - Wisła of kolejka 1 moved to Wednesday 10.09 at 18:00, and calendars
// published once the settings placed each match.
SezonZapisany ZGospodarzami() {
    SezonZapisany s = CzteryDruzyny();
    // The rows follow the order of the names. The team without a row and the columns left out
    // count from 0 here, and from 1 in the file: 1 is written as 2, and columns 4 and 6 as 5 and
    // 7. Together the rows hold a day with an hour, a day alone and an hour alone.
    s.gospodarze = UstawieniaGospodarzy{{{DzienGospodarza::niedziela, Godzina{15, 0}, "Stadion „Orła”, ul. Polna 1"},
                                         {},
                                         {DzienGospodarza::sobota, std::nullopt, "Hala\\Wisła"},
                                         {std::nullopt, Godzina{9, 30}, ""}},
                                        {1},
                                        {{4, "Telefon"}, {6, ""}}};
    const sys_days sroda = sys_days(2025y / September / 10);
    s.zmiany = {{1, ligomat::Para{3, 2}, {sroda, sroda, false, false}, false, Godzina{18, 0}}};
    // The order matters: the change is set before the terms are worked out, the places are laid on
    // those terms, and the publication takes both. Publishing earlier would record the match on
    // its old weekend.
    const Kalendarz kalendarz = *s.KalendarzSezonu();
    const TerminyMeczow terminy = TerminyPoZmianach(s.terminarz, kalendarz, s.zmiany);
    const MiejscaMeczow miejsca =
        UlozMiejscaMeczow(s.terminarz, s.Druzyny(), *s.gospodarze, &terminy, s.opis_kalendarza, kalendarz.godzina);
    s.opublikowane = Opublikuj(s.terminarz, s.Druzyny(), terminy, kalendarz.godzina, std::nullopt, &miejsca);
    return s;
}

// A season with the hosts' settings is a file of version 3 that keeps every one of them, the hour
// typed with a move and what each event was published with, and reads back equal and writes the same
// bytes again.
TEST(PlikSezonu, UstawieniaGospodarzyWWersji3) {
    const SezonZapisany s = ZGospodarzami();
    const std::string bajty = ZapiszSezon(s);
    const json plik = json::parse(bajty);
    // The version follows from what the season holds and is not a field of the season.
    EXPECT_EQ(plik["wersja"], 3);
    // An empty wish is written as an empty text and not left out, and the hour 9:30 gets its
    // leading zero.
    EXPECT_EQ(plik["gospodarze"], json::parse(R"({
        "bez_wiersza": [2],
        "druzyny": [
            {"boisko": "Stadion „Orła”, ul. Polna 1", "dzien": "niedziela", "godzina": "15:00"},
            {"boisko": "", "dzien": "", "godzina": ""},
            {"boisko": "Hala\\Wisła", "dzien": "sobota", "godzina": ""},
            {"boisko": "", "dzien": "", "godzina": "09:30"}],
        "pominiete_kolumny": [{"kolumna": 5, "naglowek": "Telefon"}, {"kolumna": 7, "naglowek": ""}]})"));
    EXPECT_EQ(plik["zmiany"], json::parse(R"([
        {"gospodarz": 4, "gosc": 3, "godzina": "18:00", "kolejka": 1, "koniec": "2025-09-10", "poczatek": "2025-09-10",
         "w_dzien_bez_meczow": false}])"));
    // Orzeł at home on Sundays at 15:00, Wisła on Saturdays with no hour, Start on its weekends at
    // 9:30, Sokół as the calendar says; the moved match on its Wednesday at the hour typed with it.
    EXPECT_EQ(plik["opublikowane"], json::parse(R"({
        "godzina": "",
        "mecze": [
            [[0, "2025-09-07", "2025-09-07"], [1, "2025-09-10", "2025-09-10"]],
            [[0, "2025-09-13", "2025-09-13"], [0, "2025-09-13", "2025-09-14"]],
            [[0, "2025-09-21", "2025-09-21"], [0, "2025-09-20", "2025-09-21"]],
            [[0, "2025-09-27", "2025-09-28"], [0, "2025-09-27", "2025-09-27"]],
            [[0, "2025-10-05", "2025-10-05"], [0, "2025-10-04", "2025-10-05"]],
            [[0, "2025-10-11", "2025-10-12"], [0, "2025-10-11", "2025-10-11"]]],
        "miejsca": {
            "boiska": ["Stadion „Orła”, ul. Polna 1", "", "Hala\\Wisła"],
            "mecze": [
                [["15:00", 0], ["18:00", 1]],
                [["", 2], ["", 1]],
                [["15:00", 0], ["", 1]],
                [["", 1], ["", 2]],
                [["15:00", 0], ["09:30", 1]],
                [["09:30", 1], ["", 2]]]}})"));
    const WynikOdczytuSezonu odczyt = CzytajSezon(bajty);
    ASSERT_TRUE(odczyt.sezon) << odczyt.powod;
    EXPECT_TRUE(*odczyt.sezon == s);
    EXPECT_EQ(ZapiszSezon(*odczyt.sezon), bajty);
}

// Each of version 3's fields alone makes the file version 3; a season without any is written as version 2,
// as every season was before them.
TEST(PlikSezonu, WersjaPlikuZPolWersji3) {
    // The fields of version 3 are taken from this full season one at a time, each put into a
    // season that would be version 2 without it.
    const SezonZapisany pelny = ZGospodarzami();
    struct Przypadek {
        const char* nazwa;
        std::function<void(SezonZapisany&)> zmiana;
        int wersja;
    };
    const Przypadek przypadki[] = {
        {"none of them", [&](SezonZapisany& s) { s = CzteryDruzyny(); }, 2},
        {"the hosts' settings alone",
         [&](SezonZapisany& s) {
             s = CzteryDruzyny();
             s.gospodarze = pelny.gospodarze;
         },
         3},
        {"empty hosts' settings",
         [&](SezonZapisany& s) {
             s = CzteryDruzyny();
             // Four empty rows are still settings that were given, and must not read back as a
             // season with none. The count of rows has to equal the count of names.
             s.gospodarze = UstawieniaGospodarzy{std::vector<UstawieniaGospodarza>(4), {}, {}};
         },
         3},
        {"a change's hour alone",
         [&](SezonZapisany& s) {
             s = CzteryDruzyny();
             s.zmiany = pelny.zmiany;
         },
         3},
        {"a change without its hour",
         [&](SezonZapisany& s) {
             s = CzteryDruzyny();
             s.zmiany = pelny.zmiany;
             // Without its hour the same change fits version 2, so it is the hour that raises the
             // version and not the change.
             s.zmiany[0].godzina.reset();
         },
         2},
        {"the events' places alone",
         [&](SezonZapisany& s) {
             s = CzteryDruzyny();
             // The record has the match on 10.09 while this season has no change that moved it. It
             // is still read, because the record tells what was published and is not compared with
             // the present terms.
             s.opublikowane = pelny.opublikowane;
         },
         3},
        {"a record without places",
         [&](SezonZapisany& s) {
             s = CzteryDruzyny();
             s.opublikowane = pelny.opublikowane;
             // Hours and grounds are the two parts of the places. With both empty the record is
             // written without them.
             s.opublikowane->godziny.clear();
             s.opublikowane->boiska.clear();
         },
         2},
    };
    for (const Przypadek& p : przypadki) {
        SezonZapisany s;
        p.zmiana(s);
        const std::string bajty = ZapiszSezon(s);
        EXPECT_EQ(json::parse(bajty)["wersja"], p.wersja) << p.nazwa;
        // Reading back shows that the chosen version permits the fields written; a number too low
        // would have the file refused.
        const WynikOdczytuSezonu odczyt = CzytajSezon(bajty);
        ASSERT_TRUE(odczyt.sezon) << p.nazwa << ": " << odczyt.powod;
        EXPECT_TRUE(*odczyt.sezon == s) << p.nazwa;
    }
    // A version 3 file that holds none of them reads, and is written again as version 2.
    json trzecia = json::parse(ZapiszSezon(CzteryDruzyny()));
    // Reading takes the higher version as it stands, but does not keep it: writing chooses the
    // version again from the contents.
    trzecia["wersja"] = 3;
    const WynikOdczytuSezonu odczyt = CzytajSezon(trzecia.dump(2));
    ASSERT_TRUE(odczyt.sezon) << odczyt.powod;
    EXPECT_EQ(ZapiszSezon(*odczyt.sezon), ZapiszSezon(CzteryDruzyny()));
}

// Version 3's fields are refused in an older file, and each of them as strictly as the rest of the file.
TEST(PlikSezonu, ZepsuteUstawieniaGospodarzyOdrzuconeJednymZdaniem) {
    const json dobry = json::parse(ZapiszSezon(ZGospodarzami()));
    // Kept apart, because the version 1 case replaces the whole file with a season that has no
    // settings and then puts these in.
    const json gospodarze = dobry["gospodarze"];
    struct Przypadek {
        const char* nazwa;
        std::function<void(json&)> zmiana;
        const char* powod;
    };
    const Przypadek przypadki[] = {
        {"hosts in a version 2 file", [](json& j) { j["wersja"] = 2; },
         "pole „gospodarze” jest dopiero w plikach wersji 3, a ten plik ma wersję 2."},
        {"hosts in a version 1 file",
         [&](json& j) {
             j = json::parse(ZapiszSezon(CzteryDruzyny()));
             j["wersja"] = 1;
             j.erase("formaty");
             j["gospodarze"] = gospodarze;
         },
         "pole „gospodarze” jest dopiero w plikach wersji 3, a ten plik ma wersję 1."},
        {"a change's hour in a version 2 file",
         [](json& j) {
             // Settings and places are removed first, so the hour in zmiany[0] is the one version
             // 3 field left for the refusal to name.
             j.erase("gospodarze");
             j["opublikowane"].erase("miejsca");
             j["wersja"] = 2;
         },
         "pole „zmiany[0].godzina” jest dopiero w plikach wersji 3, a ten plik ma wersję 2."},
        {"places in a version 2 file",
         [](json& j) {
             // The same with the places: the settings and the change's hour go, and the record
             // alone is left to be refused.
             j.erase("gospodarze");
             j["zmiany"][0].erase("godzina");
             j["wersja"] = 2;
         },
         "pole „opublikowane.miejsca” jest dopiero w plikach wersji 3, a ten plik ma wersję 2."},
        {"hosts as a list", [](json& j) { j["gospodarze"] = json::array(); }, "pole „gospodarze” nie jest obiektem."},
        {"hosts without their columns", [](json& j) { j["gospodarze"].erase("pominiete_kolumny"); },
         "brak pola „gospodarze.pominiete_kolumny”."},
        {"a host's unknown field", [](json& j) { j["gospodarze"]["druzyny"][0]["telefon"] = ""; },
         "nieznane pole „gospodarze.druzyny[0].telefon”."},
        {"a host missing", [](json& j) { j["gospodarze"]["druzyny"].erase(3); },
         "lista „gospodarze.druzyny” ma 3 elementy, a może mieć od 4 do 4."},
        {"a host too many", [](json& j) { j["gospodarze"]["druzyny"].push_back(j["gospodarze"]["druzyny"][1]); },
         "lista „gospodarze.druzyny” ma 5 elementów, a może mieć od 4 do 4."},
        {"a Friday", [](json& j) { j["gospodarze"]["druzyny"][0]["dzien"] = "piątek"; },
         "pole „gospodarze.druzyny[0].dzien” ma wartość „piątek”, a może mieć sobota, niedziela albo pusty tekst."},
        {"a day in capitals", [](json& j) { j["gospodarze"]["druzyny"][2]["dzien"] = "Sobota"; },
         "pole „gospodarze.druzyny[2].dzien” ma wartość „Sobota”, a może mieć sobota, niedziela albo pusty tekst."},
        {"a day as a flag", [](json& j) { j["gospodarze"]["druzyny"][2]["dzien"] = true; },
         "pole „gospodarze.druzyny[2].dzien” nie jest tekstem."},
        {"a host's hour as typed", [](json& j) { j["gospodarze"]["druzyny"][3]["godzina"] = "9:30"; },
         "pole „gospodarze.druzyny[3].godzina” nie jest godziną GG:MM ani pustym tekstem."},
        {"a ground over its bound", [](json& j) { j["gospodarze"]["druzyny"][0]["boisko"] = std::string(201, 'x'); },
         "tekst „gospodarze.druzyny[0].boisko” ma 201 znaków, a może mieć najwyżej 200."},
        {"a ground on two lines", [](json& j) { j["gospodarze"]["druzyny"][0]["boisko"] = "Stadion\nZapisano"; },
         "pole „gospodarze.druzyny[0].boisko” zawiera znak sterujący."},
        {"a team without a row twice",
         [](json& j) {
             // The list has to rise strictly, so a repeat is refused by the same rule as a wrong
             // order. Team 2 is the one whose row is empty, so the other rule on this list is
             // kept.
             j["gospodarze"]["bez_wiersza"] = {2, 2};
         },
         "lista „gospodarze.bez_wiersza” podaje drużynę 2 nie po kolei albo drugi raz."},
        {"a team without a row past the list", [](json& j) { j["gospodarze"]["bez_wiersza"] = {5}; },
         "pole „gospodarze.bez_wiersza[0]” ma wartość 5, a może mieć od 1 do 4."},
        {"a team without a row that has settings", [](json& j) { j["gospodarze"]["bez_wiersza"] = {1}; },
         "drużyna 1 jest na liście „gospodarze.bez_wiersza”, a ma ustawienia gospodarza."},
        {"a column twice", [](json& j) { j["gospodarze"]["pominiete_kolumny"][1]["kolumna"] = 5; },
         "lista „gospodarze.pominiete_kolumny” podaje kolumnę 5 nie po kolei albo drugi raz."},
        {"column 0", [](json& j) { j["gospodarze"]["pominiete_kolumny"][0]["kolumna"] = 0; },
         "pole „gospodarze.pominiete_kolumny[0].kolumna” ma wartość 0, a może mieć od 1 do 16384."},
        {"a column past XFD", [](json& j) { j["gospodarze"]["pominiete_kolumny"][1]["kolumna"] = 16385; },
         "pole „gospodarze.pominiete_kolumny[1].kolumna” ma wartość 16385, a może mieć od 1 do 16384."},
        {"a head as a number", [](json& j) { j["gospodarze"]["pominiete_kolumny"][0]["naglowek"] = 5; },
         "pole „gospodarze.pominiete_kolumny[0].naglowek” nie jest tekstem."},
        {"a kolejka's change with an hour",
         [](json& j) {
             // Without its sides the change moves the whole kolejka, but its hour stays, and an
             // hour belongs to a single match.
             j["zmiany"][0].erase("gospodarz");
             j["zmiany"][0].erase("gosc");
         },
         "zmiany[0]: godzinę ma tylko przeniesiony mecz, a ta zmiana przenosi całą kolejkę."},
        {"a change's empty hour", [](json& j) { j["zmiany"][0]["godzina"] = ""; },
         "pole „zmiany[0].godzina” nie jest godziną GG:MM."},
        {"a change's hour as typed", [](json& j) { j["zmiany"][0]["godzina"] = "18.00"; },
         "pole „zmiany[0].godzina” nie jest godziną GG:MM."},
        {"places without their grounds", [](json& j) { j["opublikowane"]["miejsca"].erase("boiska"); },
         "brak pola „opublikowane.miejsca.boiska”."},
        {"no grounds", [](json& j) { j["opublikowane"]["miejsca"]["boiska"] = json::array(); },
         "lista „opublikowane.miejsca.boiska” ma 0 elementów, a może mieć od 1 do 12."},
        {"a ground with a control character", [](json& j) { j["opublikowane"]["miejsca"]["boiska"][2] = "Hala\r"; },
         "pole „opublikowane.miejsca.boiska[2]” zawiera znak sterujący."},
        {"a ground named twice", [](json& j) { j["opublikowane"]["miejsca"]["boiska"][2] = ""; },
         "lista „opublikowane.miejsca.boiska” podaje boisko „” drugi raz."},
        {"a ground no event names", [](json& j) { j["opublikowane"]["miejsca"]["boiska"].push_back("Orlik"); },
         "lista „opublikowane.miejsca.boiska” ma 4 elementy, a wydarzenia podają z niej tylko 3."},
        {"places of five kolejki", [](json& j) { j["opublikowane"]["miejsca"]["mecze"].erase(5); },
         "lista „opublikowane.miejsca.mecze” ma 5 elementów, a może mieć od 6 do 6."},
        {"a place without its ground", [](json& j) { j["opublikowane"]["miejsca"]["mecze"][0][0].erase(1); },
         "lista „opublikowane.miejsca.mecze[0][0]” ma 1 element, a może mieć od 2 do 2."},
        {"a place's hour as typed", [](json& j) { j["opublikowane"]["miejsca"]["mecze"][0][0][0] = "15.00"; },
         "pole „opublikowane.miejsca.mecze[0][0][0]” nie jest godziną GG:MM ani pustym tekstem."},
        {"a ground before the first match that names it",
         [](json& j) { j["opublikowane"]["miejsca"]["mecze"][0][1][1] = 2; },
         "pole „opublikowane.miejsca.mecze[0][1][1]” ma wartość 2, a może mieć od 0 do 1."},
        {"a ground past the list", [](json& j) { j["opublikowane"]["miejsca"]["mecze"][5][1][1] = 3; },
         "pole „opublikowane.miejsca.mecze[5][1][1]” ma wartość 3, a może mieć od 0 do 2."},
        {"a ground by its name", [](json& j) { j["opublikowane"]["miejsca"]["mecze"][1][1][1] = ""; },
         "pole „opublikowane.miejsca.mecze[1][1][1]” nie jest liczbą całkowitą."},
        {"an unknown field of the record", [](json& j) { j["opublikowane"]["boiska"] = json::array(); },
         "nieznane pole „opublikowane.boiska”."},
    };
    for (const Przypadek& p : przypadki) {
        // The cases below the version ones start from a full version 3 file, so the fields under
        // test are permitted and refused for their contents.
        EXPECT_EQ(PowodOdmowy(dobry, p.zmiana), p.powod) << p.nazwa;
    }
}

// Drawn seasons of every size with random hosts' settings, moves with and without an hour, and
// calendars published with the places they give, read back equal and write the same bytes.
TEST(PlikSezonu, SezonyZGospodarzamiWracajaRowne) {
    const int sezonow = testy::LiczbaSezonow(128);
    std::mt19937 g(20270104);
    // Both ends are included: los(0, 2) gives 0, 1 or 2.
    const auto los = [&](int od, int do_) { return std::uniform_int_distribution<int>(od, do_)(g); };
    // Grounds that are hard to write: none at all, Polish quotes, a backslash, plain quotes, and
    // one of the greatest length allowed. With five to choose from, teams often share one.
    const std::vector<std::string> boiska = {"", "Stadion „Orła”, ul. Polna 1", "Hala\\Wisła", "Orlik \"Łęg\"",
                                             std::string(granice::maks_znakow_boiska_sezonu, 'x')};
    int zapisanych = 0;
    for (int i = 0; i < sezonow; ++i) {
        SezonZapisany s;
        const int nazw = 1 + i % 32;
        s.nazwy = Nazwy(nazw);
        s.kodowanie_znakow = "utf-8";
        s.liczba_rund = 1 + i % 2;
        s.z_kalendarzem = true;
        s.opis_kalendarza = {"6.09.2025",
                             i % 3 == 0 ? FormaTerminu::sobota : FormaTerminu::weekend,
                             "",
                             "",
                             i % 2 == 0,
                             "",
                             i % 4 == 0 ? "15:00" : ""};
        s.numer_losowania = TekstNumeru(NowyNumer(0x51ED27ULL * static_cast<unsigned>(i + 1), nazw));
        UstawieniaGospodarzy gospodarze;
        for (int d = 0; d < nazw; ++d) {
            UstawieniaGospodarza gospodarz;
            // Two teams in three get settings, and even those may come out empty when day, hour
            // and ground all turn out blank.
            if (los(0, 2) > 0) {
                gospodarz = {los(0, 2) == 0 ? std::nullopt : std::optional(static_cast<DzienGospodarza>(los(0, 1))),
                             los(0, 1) == 0 ? std::nullopt : std::optional(Godzina{los(0, 23), los(0, 59)}),
                             boiska[static_cast<std::size_t>(los(0, static_cast<int>(boiska.size()) - 1))]};
            }
            // A team listed as having no row must have empty settings, and the list must rise; d
            // grows with the loop, which keeps the order. Half of the empty ones are left off, as
            // an empty row is something else than no row.
            if (gospodarz.CzyPuste() && los(0, 1) == 1) {
                gospodarze.bez_wiersza.push_back(d);
            }
            gospodarze.druzyny.push_back(gospodarz);
        }
        for (int k = los(0, 3), kolumna = 0; k > 0; --k) {
            // Each step adds at least 1, so up to three columns rise strictly as reading requires,
            // and none is above 60. A heading may hold a line break, unlike a ground.
            kolumna += los(1, 20);
            gospodarze.pominiete_kolumny.push_back({kolumna, los(0, 1) == 0 ? "" : "Uwagi\n" + std::to_string(k)});
        }
        // Teams sharing a ground at clashing hours are drawn as derby pairs, as the window draws them;
        // where they cannot be, each team takes a ground of its own.
        const ListaDruzyn druzyny = s.Druzyny();
        // n() counts the rest too: five names make n = 6, so two rounds need 2 * 5 = 10 kolejki.
        // The calendar is needed before the draw, since the dates and hours decide which shared
        // grounds clash.
        const WynikKalendarza przed_losowaniem = UlozKalendarz(s.opis_kalendarza, s.liczba_rund * (druzyny.n() - 1));
        ParyBoisk pary = ParyWspolnychBoisk(druzyny, gospodarze, &*przed_losowaniem.kalendarz, s.wymagania);
        if (!pary.odmowa.empty()) {
            for (std::size_t d = 0; d < gospodarze.druzyny.size(); ++d) {
                std::string& boisko = gospodarze.druzyny[d].boisko;
                if (!boisko.empty()) {
                    // The team's number makes the ground its own. For team 12 the suffix " 12" has
                    // 3 characters, so the text is cut to 197 of 200 first. The one ground long
                    // enough to be cut is made of plain x, so no Polish letter is split. Empty
                    // grounds stay empty.
                    const std::string wlasne = " " + std::to_string(d);
                    boisko = boisko.substr(0, granice::maks_znakow_boiska_sezonu - wlasne.size()) + wlasne;
                }
            }
            pary = ParyWspolnychBoisk(druzyny, gospodarze, &*przed_losowaniem.kalendarz, s.wymagania);
        }
        // With no ground shared any more there is nothing left to refuse, so a refusal here is a
        // failure and not a season to skip.
        ASSERT_TRUE(pary.odmowa.empty()) << i;
        GeneratorStaly generator(static_cast<unsigned>(i));
        // The ground pairs go into the draw's requirements and not into s.wymagania. The file's
        // requirement texts are empty here, and a derby table that its text does not name would be
        // refused.
        const WynikLosowania wynik = LosujSezon(druzyny, "Liga", s.liczba_rund, false,
                                                ZParamiBoisk(s.wymagania, pary.pary), generator, &s.opis_kalendarza);
        ASSERT_EQ(wynik.kod, kod::mozliwe) << i << ": " << (wynik.odmowa.empty() ? "" : wynik.odmowa.back());
        s.terminarz = wynik.sezon.rzeczywista_kolejka;
        s.terminy = wynik.kalendarz->terminy;
        s.zmiany = LosoweZmiany(g, s);
        for (Przelozenie& zmiana : s.zmiany) {
            // Hours go to moves of single matches, and just to some of them, because reading
            // refuses an hour on a kolejka's change.
            if (zmiana.mecz && los(0, 1) == 1) {
                zmiana.godzina = Godzina{los(0, 23), los(0, 59)};
            }
        }
        s.gospodarze = gospodarze;
        // From here the order is fixed: changes and their hours first, then the terms, the places
        // and the record, each worked out from the one before.
        const Kalendarz kalendarz = *s.KalendarzSezonu();
        const TerminyMeczow terminy = TerminyPoZmianach(s.terminarz, kalendarz, s.zmiany);
        const MiejscaMeczow miejsca =
            UlozMiejscaMeczow(s.terminarz, s.Druzyny(), gospodarze, &terminy, s.opis_kalendarza, kalendarz.godzina);
        s.opublikowane = Opublikuj(s.terminarz, s.Druzyny(), terminy, kalendarz.godzina, std::nullopt, &miejsca);
        s.formaty = {".ics", ".ligomat"};
        ++zapisanych;

        const std::string bajty = ZapiszSezon(s);
        const WynikOdczytuSezonu odczyt = CzytajSezon(bajty);
        ASSERT_TRUE(odczyt.sezon) << "season " << i << ": " << odczyt.powod;
        ASSERT_TRUE(*odczyt.sezon == s) << "season " << i;
        ASSERT_EQ(ZapiszSezon(*odczyt.sezon), bajty) << "season " << i;
    }
    // Unlike the test with random requirements, no season is skipped here, so the count must be
    // equal.
    EXPECT_EQ(zapisanych, sezonow);
}

// The formats are written in the table's order and read back; a file of version 1, which kept none,
// opens as written with the set every draw writes, its own file, and its calendars when it had dates.
TEST(PlikSezonu, FormatyZapisuIPlikWersji1) {
    SezonZapisany s = CzteryDruzyny();
    // In the table's order, which reading demands; the other way round the file would be refused.
    s.formaty = {".csv", ".xlsx", ".ligomat"};
    const std::string bajty = ZapiszSezon(s);
    EXPECT_EQ(json::parse(bajty)["formaty"], json::parse(R"([".csv", ".xlsx", ".ligomat"])"));
    const WynikOdczytuSezonu odczyt = CzytajSezon(bajty);
    ASSERT_TRUE(odczyt.sezon) << odczyt.powod;
    EXPECT_TRUE(*odczyt.sezon == s);

    struct Przypadek {
        bool z_kalendarzem;
        std::vector<std::string> formaty;
    };
    for (const Przypadek& p :
         {Przypadek{true, {".txt", ".csv", ".ics", ".ligomat"}}, Przypadek{false, {".txt", ".csv", ".ligomat"}}}) {
        // A version 1 file is made from a current one by lowering the number and taking out the
        // formats, which that version refuses as an unknown field.
        json plik = json::parse(ZapiszSezon(CzteryDruzyny()));
        plik["wersja"] = 1;
        plik.erase("formaty");
        // With the calendar off the terms must go too, and the formats filled in on reading are
        // then without .ics.
        if (!p.z_kalendarzem) {
            plik["kalendarz"]["wlaczony"] = false;
            plik["terminy"] = json::array();
        }
        const WynikOdczytuSezonu wersja_1 = CzytajSezon(plik.dump(2));
        ASSERT_TRUE(wersja_1.sezon) << wersja_1.powod;
        EXPECT_EQ(wersja_1.sezon->formaty, p.formaty) << p.z_kalendarzem;
        // Written again, it is a file of the current version that keeps them.
        const json zapisany = json::parse(ZapiszSezon(*wersja_1.sezon));
        // Version 2 and not 3, since the season holds none of the fields that need version 3.
        EXPECT_EQ(zapisany["wersja"], 2);
        EXPECT_EQ(zapisany["formaty"], json(p.formaty));
    }
}

// What a refusal quotes from the file stays on one line, its control characters written out and a
// backslash doubled, and is cut after 60 characters: the file's own text never passes for the program's.
TEST(PlikSezonu, OdmowaPrzytaczaTekstPlikuWJednejLinii) {
    const json dobry = json::parse(ZapiszSezon(CzteryDruzyny()));
    struct Przypadek {
        const char* nazwa;
        std::function<void(json&)> zmiana;
        const char* powod;
    };
    const Przypadek przypadki[] = {
        {"a date holding a line break",
         [](json& j) { j["terminy"][2]["koniec"] = "2025-09-20\nZapisano 23 pliki w folderze /tmp/Terminarze."; },
         "pole „terminy[2].koniec” ma wartość „2025-09-20\\nZapisano 23 pliki w folderze /tmp/Terminarze.”, a nie "
         "datę RRRR-MM-DD."},
        {"a long form holding a tab", [](json& j) { j["kalendarz"]["forma"] = "piątek\t" + std::string(100, 'x'); },
         "pole „kalendarz.forma” ma wartość „piątek\\txxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…”, a może "
         "mieć weekend, sobota albo niedziela."},
        {"an unknown field holding a line break", [](json& j) { j["uwagi\r\nZapisano"] = ""; },
         "nieznane pole „uwagi\\r\\nZapisano”."},
        {"one team twice, its name holding a backslash",
         [](json& j) {
             // The source text "\\" is one backslash in the name, and the refusal shows it
             // doubled. The names differ in case alone, which still counts as one team.
             j["druzyny"]["nazwy"][0] = "Orzeł\\";
             j["druzyny"]["nazwy"][3] = "ORZEŁ\\";
         },
         "drużyny 1 i 4 mają tę samą nazwę („Orzeł\\\\”)."},
        {"a requirement text holding a line break",
         [](json& j) {
             // The list is emptied along with the text. The refusal is the one a draw gives for a
             // text it cannot read, so the quoting has to hold for that borrowed sentence too.
             j["wymagania"]["teksty"]["start_w_domu"] = "1\nZapisano 23 pliki";
             j["wymagania"]["start_w_domu"] = json::array();
         },
         "losowanie nie uwzględniłoby wymagań tak, jak je zapisano: Pierwszy mecz u siebie: nie da się odczytać "
         "„1\\nZapisano 23 pliki”. Wpisz numery drużyn oddzielone przecinkami, np. 1,2."},
    };
    for (const Przypadek& p : przypadki) {
        json plik = dobry;
        p.zmiana(plik);
        const WynikOdczytuSezonu odczyt = CzytajSezon(plik.dump(2));
        EXPECT_FALSE(odczyt.sezon) << p.nazwa;
        EXPECT_EQ(odczyt.powod, p.powod) << p.nazwa;
    }
}

// Input that fails before the season's fields are looked at: bytes that are not one whole JSON
// text, too many of them, or no usable version.
TEST(PlikSezonu, BajtyKtoreNieSaPlikiemSezonu) {
    const std::string dobry = ZapiszSezon(CzteryDruzyny());
    struct Przypadek {
        const char* nazwa;
        std::string bajty;
        std::string powod;
    };
    // The oversized case is all blanks and would not parse, so its sentence shows that the size is
    // checked first. The two version cases lack every other field, so the version is read before
    // the rest; 18446744073709551615 is the largest unsigned 64-bit number and must be quoted
    // whole.
    const Przypadek przypadki[] = {
        {"empty", "", Odmowa(teksty::nk_162)},
        {"truncated", dobry.substr(0, dobry.size() / 2), Odmowa(teksty::nk_162)},
        {"trailing bytes", dobry + "}", Odmowa(teksty::nk_162)},
        {"invalid UTF-8", "{\"format\": \"ligomat-sezon\xff\"}", Odmowa(teksty::nk_162)},
        {"a team file", "Orzeł\nSokół\n", Odmowa(teksty::nk_162)},
        {"over the size bound", std::string(granice::maks_bajtow_pliku_sezonu + 1, ' '),
         "plik jest za duży (2097153 bajty, najwyżej 2097152)."},
        {"no version", "{\"format\": \"ligomat-sezon\"}", Odmowa(teksty::nk_165, {"wersja"})},
        {"version far ahead", "{\"format\": \"ligomat-sezon\", \"wersja\": 18446744073709551615}",
         Odmowa(teksty::nk_164, {"18446744073709551615", "3"})},
    };
    for (const Przypadek& p : przypadki) {
        const WynikOdczytuSezonu odczyt = CzytajSezon(p.bajty);
        EXPECT_FALSE(odczyt.sezon) << p.nazwa;
        EXPECT_EQ(odczyt.powod, p.powod) << p.nazwa;
    }
}

// The draw number names the season's file: it is read as a typed number is, for the count of the
// file's names, and kept as the draw writes it. No file the program wrote has an empty one.
TEST(PlikSezonu, NumerLosowaniaCzytanyJakWpisany) {
    const json dobry = json::parse(ZapiszSezon(CzteryDruzyny()));
    struct Przypadek {
        std::string numer;
        std::string powod;
    };
    // A text that is no number at all, a wrong check character and a good number for another count
    // of teams each have their own sentence. The first keeps a path such as "../../poza" from
    // becoming part of a file name.
    const Przypadek odrzucone[] = {
        {"../../poza",
         "pole „numer_losowania” ma wartość „../../poza”, a nie numer losowania (13 znaków, np. 79C7-D55J-T3QB-B)."},
        {"", "pole „numer_losowania” ma wartość „”, a nie numer losowania (13 znaków, np. 79C7-D55J-T3QB-B)."},
        {"DD1S-7H7P-K833-G\nZapisano",
         "pole „numer_losowania” ma wartość „DD1S-7H7P-K833-G\\nZapisano”, a nie numer losowania (13 znaków, np. "
         "79C7-D55J-T3QB-B)."},
        {"DD1S-7H7P-K833-H",
         "pole „numer_losowania” ma wartość „DD1S-7H7P-K833-H”, a jej ostatni znak nie zgadza się z resztą numeru "
         "losowania."},
        {"DD1S-7H7P-K83B-R", "numer losowania DD1S-7H7P-K83B-R jest losowaniem dla 12 drużyn, a plik zawiera ich 4."},
        {"DD1S-7H7P-K830-D", "numer losowania DD1S-7H7P-K830-D jest losowaniem dla 1 drużyny, a plik zawiera ich 4."},
    };
    for (const Przypadek& p : odrzucone) {
        json plik = dobry;
        plik["numer_losowania"] = p.numer;
        const WynikOdczytuSezonu odczyt = CzytajSezon(plik.dump(2));
        EXPECT_FALSE(odczyt.sezon) << p.numer;
        EXPECT_EQ(odczyt.powod, p.powod) << p.numer;
    }
    json wpisany = dobry;
    // Lower case and blanks for dashes are read as for a typed number, but the season keeps the
    // canonical form, so writing it again gives the same bytes as the original file.
    wpisany["numer_losowania"] = "dd1s 7h7p k833 g";
    const WynikOdczytuSezonu odczyt = CzytajSezon(wpisany.dump(2));
    ASSERT_TRUE(odczyt.sezon) << odczyt.powod;
    EXPECT_EQ(odczyt.sezon->numer_losowania, "DD1S-7H7P-K833-G");
    EXPECT_EQ(ZapiszSezon(*odczyt.sezon), ZapiszSezon(CzteryDruzyny()));
}

// Three teams, one round, dated: the rest placeholder is 0, the file is the one users may open.
TEST(PlikSezonu, TrzyDruzynyJednaRundaZDatami) {
    // A small season whose file is compared whole, as text. A change in any field's name, order or
    // layout shows here, even where reading and writing would still agree with each other.
    SezonZapisany s;
    s.nazwy = {"Orzeł", "Sokół", "Wisła"};
    s.kodowanie_znakow = "windows-1250";
    s.teksty_wymagan = {"", "2", ""};
    s.wymagania.start_dom = {1};
    s.liczba_rund = 1;
    s.z_kalendarzem = true;
    s.opis_kalendarza = {"6.09.2025", FormaTerminu::sobota, "", "", true, "", "15:00"};
    s.numer_losowania = "ATY7-GD9Y-ZA22-8";
    // Team 3 is the rest placeholder in memory, one past the last name, and is written as 0: {2,
    // 3} becomes [3, 0].
    s.terminarz = {{{1, 0}, {2, 3}}, {{0, 2}, {3, 1}}, {{2, 1}, {3, 0}}};
    s.formaty = {".txt", ".ics", ".ligomat"};
    // Published three times: the match of kolejka 2 moved and taken back, the one of kolejka 3 moved.
    const auto dzien = [](year_month_day d) { return Termin{sys_days{d}, sys_days{d}}; };
    // One entry per pair, kolejka after kolejka, so the matches stand at 0, 2 and 4 and the rests
    // between them have no term. SEQUENCE 2 on the old day 13.09 is the move taken back; 24.09
    // with 1 is the later move.
    s.opublikowane = Publikacja{
        {0, 0, 2, 0, 1, 0},
        {dzien(2025y / September / 6), {}, dzien(2025y / September / 13), {}, dzien(2025y / September / 24), {}},
        Godzina{15, 0}};
    for (int t = 0; t < 3; ++t) {
        const sys_days sobota = sys_days(2025y / September / 6) + days(7 * t);
        s.terminy.push_back({sobota, sobota, false, false});
    }
    const std::string bajty = ZapiszSezon(s);
    // The fields come in alphabetical order because the JSON library keeps an object's keys
    // sorted, two blanks indent a level, and the text ends with a line break. Polish letters are
    // written as they are, not as escapes.
    EXPECT_EQ(bajty, R"({
  "druzyny": {
    "kodowanie_znakow": "windows-1250",
    "nazwy": [
      "Orzeł",
      "Sokół",
      "Wisła"
    ]
  },
  "format": "ligomat-sezon",
  "formaty": [
    ".txt",
    ".ics",
    ".ligomat"
  ],
  "kalendarz": {
    "bez_meczow": "",
    "dodatkowe_terminy": "",
    "forma": "sobota",
    "godzina": "15:00",
    "ostatni_termin": "",
    "pierwsza_kolejka": "6.09.2025",
    "pomijaj_swieta": true,
    "wlaczony": true
  },
  "kolejki": [
    [
      [
        2,
        1
      ],
      [
        3,
        0
      ]
    ],
    [
      [
        1,
        3
      ],
      [
        0,
        2
      ]
    ],
    [
      [
        3,
        2
      ],
      [
        0,
        1
      ]
    ]
  ],
  "liczba_rund": 1,
  "numer_losowania": "ATY7-GD9Y-ZA22-8",
  "opublikowane": {
    "godzina": "15:00",
    "mecze": [
      [
        [
          0,
          "2025-09-06",
          "2025-09-06"
        ],
        null
      ],
      [
        [
          2,
          "2025-09-13",
          "2025-09-13"
        ],
        null
      ],
      [
        [
          1,
          "2025-09-24",
          "2025-09-24"
        ],
        null
      ]
    ]
  },
  "terminy": [
    {
      "dodatkowy": false,
      "koniec": "2025-09-06",
      "poczatek": "2025-09-06",
      "swieto": false
    },
    {
      "dodatkowy": false,
      "koniec": "2025-09-13",
      "poczatek": "2025-09-13",
      "swieto": false
    },
    {
      "dodatkowy": false,
      "koniec": "2025-09-20",
      "poczatek": "2025-09-20",
      "swieto": false
    }
  ],
  "wersja": 2,
  "wszystkie_rundy_symetrycznie": false,
  "wymagania": {
    "naprzemienni": [],
    "pary_derbowe": [],
    "start_w_domu": [
      2
    ],
    "teksty": {
      "naprzemienni": "",
      "pary_derbowe": "",
      "start_w_domu": "2"
    }
  }
}
)");
    const WynikOdczytuSezonu odczyt = CzytajSezon(bajty);
    ASSERT_TRUE(odczyt.sezon) << odczyt.powod;
    EXPECT_TRUE(*odczyt.sezon == s);
    const ListaDruzyn druzyny = odczyt.sezon->Druzyny();
    EXPECT_TRUE(druzyny.nieparzysta_liczba_druzyn);
    EXPECT_EQ(druzyny.nazwa.back(), teksty::nazwa_pauzy);
    EXPECT_EQ(odczyt.sezon->KalendarzSezonu()->godzina, (Godzina{15, 0}));
    // A rest has no event: its entry is null, and nothing else.
    json z_pauza = json::parse(bajty);
    // Entry [1][1] is the rest of kolejka 2. It gets a well-formed event on the right day, so the
    // refusal is about the rest and not about the event's shape.
    z_pauza["opublikowane"]["mecze"][1][1] = {0, "2025-09-13", "2025-09-13"};
    EXPECT_EQ(CzytajSezon(z_pauza.dump(2)).powod,
              "pole „opublikowane.mecze[1][1]” należy do pauzy, która nie ma wydarzenia, a nie jest null.");
}

// The largest seasons the draw's bounds allow, with the longest names and every matchday dated, fit
// the file's size bound and read back.
TEST(PlikSezonu, NajwiekszeSezonyMieszczaSieWGranicy) {
    struct Przypadek {
        int nazw;
        int rundy;
    };
    // Four teams with 1000 rounds are refused above as 12000 over 10000, which is 4 * 3 * 1000. By
    // that count 2 teams allow 5000 rounds, 2 * 1 * 5000 = 10000, and 32 teams 10, 32 * 31 * 10 =
    // 9920. 31 names are filled up to 32 by the rest.
    for (const Przypadek p : {Przypadek{2, 5000}, Przypadek{32, 10}, Przypadek{31, 10}}) {
        SezonZapisany s;
        // 60 four-byte letters (U+1F600), names told apart by their first letters.
        std::string nazwa;
        // Two characters are left for the letter and digit put in front, which brings a name to
        // exactly 60 characters and 2 + 58 * 4 = 234 bytes.
        for (int i = 0; i < granice::maks_znakow_nazwy - 2; ++i) {
            nazwa += "\xF0\x9F\x98\x80";
        }
        for (int i = 0; i < p.nazw; ++i) {
            // Team 27 counted from 0 becomes "B1": the letter repeats after 26 names, and the
            // digit tells the two apart.
            s.nazwy.push_back(std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i / 26) + nazwa);
        }
        s.kodowanie_znakow = "utf-8-sig";
        s.numer_losowania = TekstNumeru(NowyNumer(977, p.nazw));
        s.liczba_rund = p.rundy;
        s.z_kalendarzem = true;
        s.opis_kalendarza.pierwsza_kolejka = "6.01.1900";
        GeneratorStaly generator(7);
        // Drawn without the calendar; the terms are laid by hand below, one for each kolejka,
        // since the file must have as many.
        const WynikLosowania wynik = LosujSezon(s.Druzyny(), "L", p.rundy, false, s.wymagania, generator);
        ASSERT_EQ(wynik.kod, kod::mozliwe) << p.nazw;
        s.terminarz = wynik.sezon.rzeczywista_kolejka;
        // Weekends one after another: the longest a term's text can be.
        for (std::size_t t = 0; t < s.terminarz.size(); ++t) {
            // 6.01.1900 is a Saturday. The 5000 weekends of the longest season end in 1995, so
            // each year has four digits and each date the same length.
            const sys_days sobota = sys_days(1900y / January / 6) + days(7 * static_cast<int>(t));
            s.terminy.push_back({sobota, sobota + days(1), true, true});
        }
        // Every event published at the largest SEQUENCE: the longest record.
        const Kalendarz kalendarz{s.terminy, Godzina{15, 0}};
        s.opublikowane = Opublikuj(s.terminarz, s.Druzyny(), TerminyPoZmianach(s.terminarz, kalendarz, {}),
                                   Godzina{15, 0}, std::nullopt);
        const ListaDruzyn druzyny = s.Druzyny();
        for (std::size_t m = 0; m < s.opublikowane->sekwencja.size(); ++m) {
            // sekwencja runs parallel to pary(), the pairs of all kolejki in one row. Rests are
            // passed over: their entry is written as null and could not give back a SEQUENCE on
            // reading.
            const ligomat::Para& para = s.terminarz.pary()[m];
            if (!druzyny.CzyPauza(para.gospodarz) && !druzyny.CzyPauza(para.gosc)) {
                s.opublikowane->sekwencja[m] = granice::maks_wersji_wydarzenia;
            }
        }
        s.formaty.assign(rozszerzenia_formatow.begin(), rozszerzenia_formatow.end());
        const std::string bajty = ZapiszSezon(s);
        EXPECT_LT(bajty.size(), granice::maks_bajtow_pliku_sezonu) << p.nazw;
        std::cout << p.nazw << " teams, " << p.rundy << " rounds: " << bajty.size() << " bytes\n";
        const WynikOdczytuSezonu odczyt = CzytajSezon(bajty);
        ASSERT_TRUE(odczyt.sezon) << p.nazw << ": " << odczyt.powod;
        EXPECT_TRUE(*odczyt.sezon == s) << p.nazw;

        // Every host with a day, an hour and the longest ground of its own, each event published with
        // them at the largest SEQUENCE: every ground is written once in the record, so the file still fits.
        UstawieniaGospodarzy gospodarze;
        for (int i = 0; i < p.nazw; ++i) {
            // Built like the names, two characters and then four-byte letters up to the bound of
            // 200: 2 + 198 * 4 = 794 bytes. No two teams share a ground, so the record's list of
            // grounds is as long as it can be.
            std::string boisko = std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i / 26);
            for (int z = 2; z < granice::maks_znakow_boiska_sezonu; ++z) {
                boisko += "\xF0\x9F\x98\x80";
            }
            gospodarze.druzyny.push_back({DzienGospodarza::niedziela, Godzina{10 + i % 10, 30}, boisko});
        }
        const TerminyMeczow terminy = TerminyPoZmianach(s.terminarz, kalendarz, {});
        const MiejscaMeczow miejsca =
            UlozMiejscaMeczow(s.terminarz, druzyny, gospodarze, &terminy, s.opis_kalendarza, Godzina{15, 0});
        // A copy, so that the settings come on top of the season just checked, with its names,
        // terms and formats.
        SezonZapisany z_gospodarzami = s;
        z_gospodarzami.gospodarze = gospodarze;
        z_gospodarzami.opublikowane = Opublikuj(s.terminarz, druzyny, terminy, Godzina{15, 0}, std::nullopt, &miejsca);
        // Publishing afresh starts the SEQUENCE numbers again, so the largest ones are put back to
        // keep the record at its longest. Both lists have one entry per pair of the same
        // terminarz.
        z_gospodarzami.opublikowane->sekwencja = s.opublikowane->sekwencja;
        const std::string bajty_z_gospodarzami = ZapiszSezon(z_gospodarzami);
        EXPECT_LT(bajty_z_gospodarzami.size(), granice::maks_bajtow_pliku_sezonu) << p.nazw;
        std::cout << p.nazw << " teams, " << p.rundy
                  << " rounds with the hosts' settings: " << bajty_z_gospodarzami.size() << " bytes\n";
        const WynikOdczytuSezonu z_gospodarzami_odczyt = CzytajSezon(bajty_z_gospodarzami);
        ASSERT_TRUE(z_gospodarzami_odczyt.sezon) << p.nazw << ": " << z_gospodarzami_odczyt.powod;
        EXPECT_TRUE(*z_gospodarzami_odczyt.sezon == z_gospodarzami) << p.nazw;
    }
}

}  // namespace
}  // namespace ligomat
