// kalendarz_ics_pliki <folder> <stempel>: writes into <folder> the league's .ics file and every
// team's, for a fixed season and calendar, with DTSTAMP at <stempel> seconds since 1970; and
// sezon.txt, the same season and calendar in plain lines, for kalendarz_ics_czytnik.py to check the
// files against with a reader of its own:
//   godzina;15:00
//   druzyna;<index>;<name>                    for every entry, the placeholder marked "pauza"
//   mecz;<matchday>;<home index>;<away index>;<first day>;<last day>   days as 2025-08-09
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "eksport/kalendarz_ics.hpp"
#include "kalendarz/daty.hpp"
#include "raporty/wyjscie.hpp"
#include "tests/pliki_testow.hpp"
#include "tests/terminarze_testow.hpp"

namespace {

using namespace std::chrono;
using namespace ligomat;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kalendarz_ics_pliki <folder> <stempel>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const sys_seconds stempel{seconds{std::atoll(argv[2])}};
    // Names that TEXT must escape, and Polish letters.
    const ListaDruzyn druzyny =
        ListaZNazw({"Orzeł, Dolna", "Sokół II", "Warta; Poznań", "Iskra Górna", "Śląsk \\ Wrocław"});
    const Terminarz terminarz = testy::Kolowy(druzyny.n(), 2);
    const DaneRaportu dane{druzyny, "Klasa A", 2, terminarz};
    const auto sobota = [](year_month_day dzien) { return Termin{sys_days{dzien}, sys_days{dzien} + days{1}}; };
    const auto jeden = [](year_month_day dzien) { return Termin{sys_days{dzien}, sys_days{dzien}}; };
    // Weekends; one-day terms in summer and winter time, and on both days the clock changes.
    const Kalendarz kalendarz{{
                                  sobota(2025y / August / 9),
                                  jeden(2025y / August / 16),
                                  sobota(2025y / August / 23),
                                  jeden(2025y / October / 26),
                                  jeden(2025y / November / 15),
                                  sobota(2025y / November / 22),
                                  sobota(2026y / March / 21),
                                  jeden(2026y / March / 29),
                                  jeden(2026y / April / 11),
                                  sobota(2026y / December / 26),
                              },
                              Godzina{15, 0}};
    const auto pliki = UlozKalendarzeIcs({dane, kalendarz, stempel});
    if (pliki.size() < 2) {
        std::cerr << "no files\n";
        return 1;
    }
    for (const auto& plik : pliki) {
        testy::ZapiszPlik(SciezkaWyniku(folder, dane.liga, plik.nazwa_raportu, ".ics"), plik.tekst);
    }
    std::string sezon = "godzina;15:00\n";
    for (int i = 0; i < druzyny.n(); ++i) {
        sezon += "druzyna;" + std::to_string(i) + ";" +
                 (druzyny.CzyPauza(i) ? std::string("pauza") : druzyny.nazwa[static_cast<std::size_t>(i)]) + "\n";
    }
    for (std::size_t d = 0; d < terminarz.size(); ++d) {
        for (const Para& para : terminarz[d]) {
            sezon += "mecz;" + std::to_string(d + 1) + ";" + std::to_string(para.gospodarz) + ";" +
                     std::to_string(para.gosc) + ";" + DataIso(kalendarz.terminy[d].poczatek) + ";" +
                     DataIso(kalendarz.terminy[d].koniec) + "\n";
        }
    }
    testy::ZapiszPlik(folder / "sezon.txt", sezon);
    return 0;
}
