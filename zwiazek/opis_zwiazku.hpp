// An association's leagues as its file describes them, one row each: what a league's draw is given,
// the inputs the window holds for one league. A file is read whole or not at all: either this
// description or the lines that say what is wrong in it (zwiazek/plik_zwiazku.hpp).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gospodarze/tabela_pliku.hpp"
#include "kalendarz/kalendarz.hpp"
#include "losowanie/tekst_wymagan.hpp"

namespace ligomat {

inline constexpr int rundy_bez_wpisu = 2;
inline constexpr int minut_meczu_bez_wpisu = 120;

struct OpisLigi {
    int wiersz = 0;     // the league's row, as the spreadsheet shows it
    std::string nazwa;  // "Liga": it names the league's files, so it holds no character a file name cannot
    std::filesystem::path plik_druzyn;
    int liczba_rund = rundy_bez_wpisu;
    // As typed, each read as the window's input is for a league of up to 32 teams; whether its
    // numbers are the league's is known once its team file is.
    TekstyWymagan teksty_wymagan;
    // A blank "Pierwsza kolejka" turns the league's calendar off.
    bool z_kalendarzem = false;
    // Each date and the hour as the calendar writes them ("9.08.2025", "15:00"), the lists as typed
    // (a spreadsheet's date of one day as a date); whether they fit one another and the season is
    // the calendar's to say when it lays the season's terms out.
    OpisKalendarza kalendarz;
    std::optional<std::filesystem::path> plik_gospodarzy;  // none: the league has no host file
    std::filesystem::path folder_wynikow;                  // blank: the association file's folder
    int minut_meczu = minut_meczu_bez_wpisu;               // how long a match holds its ground

    friend bool operator==(const OpisLigi&, const OpisLigi&) = default;
};

struct OpisZwiazku {
    std::string nazwa;                                // the file's name without its extension
    std::vector<OpisLigi> ligi;                       // in the file's order
    std::vector<PominietaKolumna> pominiete_kolumny;  // in the file's order

    friend bool operator==(const OpisZwiazku&, const OpisZwiazku&) = default;
};

// A read association file: the description and the line that says which columns it left out, when
// it did; or one line per fault and none.
struct WynikOdczytuZwiazku {
    std::optional<OpisZwiazku> opis;
    std::vector<std::string> uwagi;
    std::vector<std::string> bledy;
};

}  // namespace ligomat
