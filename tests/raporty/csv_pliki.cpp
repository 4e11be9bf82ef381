// csv_pliki <folder>: writes the .csv files of the three reports as a draw's reports step makes them,
// for a season whose names and league hold ";", '"' and ",", five times: into <folder>/bez_dat
// undated, <folder>/z_datami dated, <folder>/z_przelozeniami dated with a matchday moved as a whole
// and one match moved on its own (with a typed hour), and with the hosts' settings, whose grounds
// hold the same, <folder>/z_gospodarzami as z_przelozeniami and <folder>/bez_dat_z_gospodarzami
// undated. Beside each set, sezon.txt, the same season in plain lines, for csv_czytnik.py to check
// the files against with Python's csv module:
//   liga;<league>
//   druzyna;<index>;<name>                 for every real team, in the list's order
//   pauza;<index>                          the placeholder, when there is one
//   kolejka;<matchday>;<first day>;<last day>;<1 when moved as a whole, else 0>    dated only
//   mecz;<matchday>;<home index>;<away index>[;<first day>;<last day>]   every pair; dated: its own term
//   miejsce;<matchday>;<home index>;<away index>;<day>;<hour>;<ground>   every pair, with the hosts'
//                                          settings only; a blank where none, the ground the rest of the line
#include <chrono>
#include <iostream>
#include <string>

#include "eksport/raporty.hpp"
#include "kalendarz/daty.hpp"
#include "raporty/wyjscie.hpp"
#include "sezon/miejsca_meczow.hpp"
#include "sezon/przelozenia.hpp"
#include "teksty/teksty.hpp"
#include "tests/pliki_testow.hpp"
#include "tests/terminarze_testow.hpp"
#include "tests/zbior_linii.hpp"

namespace {

using namespace std::chrono;
using namespace ligomat;

std::string Dni(const Termin& termin) {
    return ";" + DataIso(termin.poczatek) + ";" + DataIso(termin.koniec);
}

bool ZapiszSezon(const std::filesystem::path& folder, const DaneRaportu& dane) {
    std::filesystem::create_directories(folder);
    UstawieniaWyjscia wyjscie;
    wyjscie.folder_dla_zapisu_wyniku = folder / "wyniki";
    wyjscie.formaty[format_txt] = false;
    ZapisWynikowWPamieci zapis;
    testy::ZbiorLinii panel;
    WypiszRaporty(dane, wyjscie, WlaczoneRaporty{}, panel, zapis);
    const struct {
        std::string_view raport;
        const char* plik;
    } raporty[] = {{teksty::np_001, "wg_kolejek"}, {teksty::np_002, "wg_druzyn"}, {teksty::np_003, "tabela"}};
    for (const auto& raport : raporty) {
        const auto plik =
            zapis.Pliki().find(SciezkaWyniku(wyjscie.folder_dla_zapisu_wyniku, dane.liga, raport.raport, ".csv"));
        if (plik == zapis.Pliki().end()) {
            std::cerr << "no " << raport.plik << ".csv\n";
            return false;
        }
        testy::ZapiszPlik(folder / (std::string(raport.plik) + ".csv"), plik->second);
    }

    const ListaDruzyn& druzyny = dane.druzyny;
    std::string sezon = "liga;" + std::string(dane.liga) + "\n";
    for (int t = 0; t < druzyny.n(); ++t) {
        sezon += druzyny.CzyPauza(t) ? "pauza;" + std::to_string(t) + "\n"
                                     : "druzyna;" + std::to_string(t) + ";" + druzyny.nazwa[t] + "\n";
    }
    const Terminarz& terminarz = dane.rzeczywista_kolejka;
    for (std::size_t k = 0; k < terminarz.size(); ++k) {
        if (dane.kalendarz != nullptr) {
            const bool zmiany = dane.terminy_meczow != nullptr;
            const Termin& termin = zmiany ? dane.terminy_meczow->kolejki[k] : dane.kalendarz->terminy[k];
            sezon += "kolejka;" + std::to_string(k + 1) + Dni(termin) + ";" +
                     (zmiany && dane.terminy_meczow->przelozona[k] ? "1" : "0") + "\n";
        }
        for (const Para& para : terminarz[k]) {
            sezon += "mecz;" + std::to_string(k + 1) + ";" + std::to_string(para.gospodarz) + ";" +
                     std::to_string(para.gosc);
            if (dane.kalendarz != nullptr) {
                const auto p = static_cast<std::size_t>(&para - terminarz.pary().data());
                sezon +=
                    Dni(dane.terminy_meczow != nullptr ? dane.terminy_meczow->termin[p] : dane.kalendarz->terminy[k]);
            }
            sezon += "\n";
            if (dane.miejsca != nullptr) {
                const MiejsceMeczu& miejsce =
                    dane.miejsca->mecze[static_cast<std::size_t>(&para - terminarz.pary().data())];
                sezon += "miejsce;" + std::to_string(k + 1) + ";" + std::to_string(para.gospodarz) + ";" +
                         std::to_string(para.gosc) + ";" + (miejsce.dzien ? DataIso(*miejsce.dzien) : "") + ";" +
                         (miejsce.godzina ? TekstGodziny(*miejsce.godzina) : "") + ";" + miejsce.boisko + "\n";
            }
        }
    }
    testy::ZapiszPlik(folder / "sezon.txt", sezon);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: csv_pliki <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Five teams, so one rests every matchday; a shared abbreviation's quote ("K\"") in the table's head.
    const ListaDruzyn druzyny =
        ListaZNazw({"Ruch Chorzów; B", "Klub \"Orzeł\" Dolna", "Sokół II", "\"Start\"; Wola", "Warta, Poznań"});
    const Terminarz terminarz = testy::Kolowy(druzyny.n(), 2);
    const std::string liga = "Klasa A; \"grupa 2\"";
    Kalendarz kalendarz{{}, Godzina{15, 0}};
    for (int k = 0; k < static_cast<int>(terminarz.size()); ++k) {
        const sys_days sobota = sys_days{2025y / August / 9} + days{7 * k};
        kalendarz.terminy.push_back({sobota, sobota + days{1}});
    }
    // Matchday 2 to a later weekend; the first match of matchday 1 to a Wednesday at 18:30.
    const Para& pierwszy = terminarz[0][1];
    const TerminyMeczow terminy = TerminyPoZmianach(
        terminarz, kalendarz,
        {{2, std::nullopt, {sys_days{2025y / December / 6}, sys_days{2025y / December / 7}}},
         {1, pierwszy, {sys_days{2025y / August / 13}, sys_days{2025y / August / 13}}, false, Godzina{18, 30}}});
    // Every kind of host: a day, an hour and a ground that needs quoting; no row; a Sunday at the
    // calendar's hour; an hour without a day and no ground; a Sunday, an hour and a ground with ";".
    UstawieniaGospodarzy gospodarze;
    gospodarze.druzyny = {
        {DzienGospodarza::sobota, Godzina{15, 0}, "Stadion \"Ruch\"; ul. Cicha 6, Chorzów"},
        {},
        {DzienGospodarza::niedziela, std::nullopt, "Orlik, ul. Polna 1"},
        {std::nullopt, Godzina{11, 0}, ""},
        {DzienGospodarza::niedziela, Godzina{12, 30}, "Boisko; boczne"},
    };
    gospodarze.bez_wiersza = {1};
    const MiejscaMeczow miejsca =
        UlozMiejscaMeczow(terminarz, druzyny, gospodarze, &terminy, OpisKalendarza{}, kalendarz.godzina);
    const MiejscaMeczow same_boiska =
        UlozMiejscaMeczow(terminarz, druzyny, gospodarze, nullptr, OpisKalendarza{}, std::nullopt);

    const DaneRaportu bez_dat{druzyny, liga, 2, terminarz};
    const DaneRaportu z_datami{druzyny, liga, 2, terminarz, &kalendarz};
    DaneRaportu z_przelozeniami = z_datami;
    z_przelozeniami.terminy_meczow = &terminy;
    DaneRaportu z_gospodarzami = z_przelozeniami;
    z_gospodarzami.miejsca = &miejsca;
    DaneRaportu bez_dat_z_gospodarzami = bez_dat;
    bez_dat_z_gospodarzami.miejsca = &same_boiska;
    const bool dobrze = ZapiszSezon(folder / "bez_dat", bez_dat) && ZapiszSezon(folder / "z_datami", z_datami) &&
                        ZapiszSezon(folder / "z_przelozeniami", z_przelozeniami) &&
                        ZapiszSezon(folder / "z_gospodarzami", z_gospodarzami) &&
                        ZapiszSezon(folder / "bez_dat_z_gospodarzami", bez_dat_z_gospodarzami);
    return dobrze ? 0 : 1;
}
