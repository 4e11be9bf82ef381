// A host file of any bytes read as .csv in one of several encodings for one of several leagues:
// reading never crashes or hangs; the settings keep the reader's promises and the faults are lines a
// pane shows (fuzz/pomoc_gospodarzy.hpp); and settings written back as a .csv (";", fields quoted as
// the reports quote them) read back to the same settings.
//
// Input: byte 0 picks the encoding chosen, byte 1 the league; the rest is the file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/pomoc_fuzz.hpp"
#include "fuzz/pomoc_gospodarzy.hpp"
#include "gospodarze/plik_gospodarzy.hpp"
#include "kalendarz/daty.hpp"
#include "raporty/pole_csv.hpp"
#include "znaki/konwerter_systemowy.hpp"

namespace ligomat {
namespace {

// What the reader read, as a club would write it.
std::string CsvUstawien(const ListaDruzyn& druzyny, const UstawieniaGospodarzy& ustawienia) {
    std::string csv = "Drużyna;Dzień;Godzina;Boisko\r\n";
    for (std::size_t i = 0; i < ustawienia.druzyny.size(); ++i) {
        if (std::binary_search(ustawienia.bez_wiersza.begin(), ustawienia.bez_wiersza.end(), static_cast<int>(i))) {
            continue;
        }
        const UstawieniaGospodarza& u = ustawienia.druzyny[i];
        const std::string dzien = !u.dzien ? "" : *u.dzien == DzienGospodarza::sobota ? "sobota" : "niedziela";
        const std::string godzina = u.godzina ? TekstGodziny(*u.godzina) : "";
        DopiszPolaCsv(csv, {druzyny.nazwa[i], dzien, godzina, u.boisko});
        csv += "\r\n";
    }
    return csv;
}

}  // namespace
}  // namespace ligomat

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    using namespace ligomat;
    if (rozmiar < 2) {
        return 0;
    }
    const std::string_view kodowanie = fuzz::kodowania_tabel[dane[0] % fuzz::kodowania_tabel.size()];
    const ListaDruzyn druzyny = fuzz::LigaFuzz(dane[1]);
    const std::string_view bajty(reinterpret_cast<const char*>(dane + 2), rozmiar - 2);

    const WynikOdczytuGospodarzy wynik = CzytajGospodarzy("gospodarze.csv", bajty, druzyny, kodowanie, brak_konwertera);
    fuzz::SprawdzOdczyt(druzyny, wynik);
    if (!wynik.ustawienia) {
        return 0;
    }
    const WynikOdczytuGospodarzy ponownie = CzytajGospodarzy("gospodarze.csv", CsvUstawien(druzyny, *wynik.ustawienia),
                                                             druzyny, "utf-8-sig", brak_konwertera);
    fuzz::Wymagaj(ponownie.ustawienia.has_value());
    fuzz::Wymagaj(ponownie.ustawienia->druzyny == wynik.ustawienia->druzyny);
    fuzz::Wymagaj(ponownie.ustawienia->bez_wiersza == wynik.ustawienia->bez_wiersza);
    fuzz::Wymagaj(ponownie.ustawienia->pominiete_kolumny.empty());
    return 0;
}
