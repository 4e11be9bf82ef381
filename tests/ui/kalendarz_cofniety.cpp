// kalendarz_cofniety <folder>: a dated season of four teams drawn through the loop with its calendars
// and its season file; then one match moved and the set saved, then the change taken back and the set
// saved again. The league's .ics file after each of the three writes goes into <folder>/0, 1 and 2,
// and mecz.txt names the match moved, for kalendarz_cofniety.py to read them with a reader of its own:
//   <home>;<away>;<matchday>;<first date>;<moved date>   dates as 2025-08-09
#include <filesystem>
#include <iostream>
#include <string>

#include "tests/ui/symulacja.hpp"

namespace {

using namespace ligomat;
using namespace ligomat::testy;

bool Kopiuj(const Stanowisko& s, const std::filesystem::path& cel) {
    const auto pliki = PlikiWFolderze(s.folder_wynikow);
    const auto kalendarz = pliki.find("Liga_kalendarz.ics");
    if (kalendarz == pliki.end()) {
        return false;
    }
    std::filesystem::create_directories(cel);
    ZapiszPlik(cel / "Liga_kalendarz.ics", kalendarz->second);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kalendarz_cofniety <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    Stanowisko s;
    s.Wykonaj({Wpisz(klucz::wybor_pliku_z_nazwami, s.folder.Zapisz("Liga.txt", "Orły\nSokoły\nWilki\nŻubry\n")),
               Zaznacz(klucz::daty_kolejek, true), Wpisz(klucz::pierwsza_kolejka, "9.08.2025"),
               Wpisz(klucz::godzina, "17:00"), Zaznacz(klucz::zapis_sezonu, true), Zaznacz(klucz::zapis_ics, true),
               Nacisnij(klucz::losuj_terminarz)});
    // The first match of kolejka 3 (23/24 August) as the matchday list shows it: "Orły - Wilki".
    const auto& linie = s.okienko_wynikow.linie;
    std::size_t naglowek = 0;
    while (naglowek < linie.size() && !linie[naglowek].starts_with("Kolejka 3,")) {
        ++naglowek;
    }
    if (naglowek + 1 >= linie.size()) {
        std::cerr << "no kolejka 3\n";
        return 1;
    }
    const std::string mecz = linie[naglowek + 1];
    const std::size_t kreska = mecz.find(" - ");
    bool dobrze = Kopiuj(s, folder / "0");
    s.Wykonaj({Wpisz(klucz::przeloz_kolejka, "3"), Wpisz(klucz::przeloz_mecz, mecz),
               Wpisz(klucz::przeloz_termin, "17.09.2025"), Nacisnij(klucz::przeloz), Nacisnij(klucz::zapisz_sezon)});
    dobrze = dobrze && Kopiuj(s, folder / "1");
    s.Wykonaj({Nacisnij(klucz::cofnij_zmiane), Nacisnij(klucz::zapisz_sezon)});
    dobrze = dobrze && Kopiuj(s, folder / "2");
    if (!dobrze || kreska == std::string::npos) {
        std::cerr << "no calendar written\n";
        return 1;
    }
    ZapiszPlik(folder / "mecz.txt",
               mecz.substr(0, kreska) + ";" + mecz.substr(kreska + 3) + ";3;2025-08-23;2025-09-17\n");
    return 0;
}
