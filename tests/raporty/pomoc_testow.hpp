// Shared fixtures of the report tests: a folder that refuses writes, the names in a folder, schedules
// written the way people write them ("Orły v Wilki, ..."), the small league of the examples, and
// running a report and checking its pane and files. The sink that keeps lines and the scratch folder
// come from the helpers every test program shares.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eksport/raporty.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/terminarz.hpp"
#include "raporty/ujscie.hpp"
#include "tests/pliki_testow.hpp"
#include "tests/terminarze_testow.hpp"
#include "tests/zbior_linii.hpp"

namespace ligomat::testy {

// Takes the right to write into `folder` for the life of the object: the mode loses its write bits
// and, for root (who writes regardless of the mode), the folder is made immutable. Dziala() is false
// when neither stops a write here (root on a file system without that flag).
class FolderBezZapisu {
public:
    explicit FolderBezZapisu(std::filesystem::path folder);
    ~FolderBezZapisu();
    FolderBezZapisu(const FolderBezZapisu&) = delete;
    FolderBezZapisu& operator=(const FolderBezZapisu&) = delete;

    bool Dziala() const { return dziala_; }

private:
    std::filesystem::path folder_;
    bool niezmienny_ = false;
    bool dziala_ = false;
};

// Names of everything in `folder` that the user sees (testy::CzyWidoczny), sorted.
std::vector<std::string> ZawartoscFolderu(const std::filesystem::path& folder);

// The bytes of a result file holding these lines, each ended as the desktop's system ends them.
std::string Plik(const std::vector<std::string>& linie);

// The team list of a file with these names: an odd count gets the placeholder as its last entry.
ListaDruzyn Druzyny(const std::vector<std::string>& nazwy);

// One matchday per text, pairs as "Gospodarz v Gość" separated by ", "; "(pauza)" is the placeholder.
Terminarz ZOpisu(const ListaDruzyn& druzyny, const std::vector<std::string>& kolejki);

// The names of "Liga A", the small league of the report examples: five teams, so one rests on
// every matchday.
const std::vector<std::string>& NazwyLigiA();

// Its first round; ZRewanzem of it is its season of two rounds.
Terminarz RundaLigiA();

// Settings that write into `folder`, UTF-8, both files on, lines ended as the desktop's system ends them.
UstawieniaWyjscia Wyjscie(const std::filesystem::path& folder, std::string kodowanie = "utf-8");

// One report's switch, as in `&WlaczoneRaporty::wynik_jako_tabela_kolejek`.
using Raport = bool WlaczoneRaporty::*;

// The window's report switches with only `raport` on.
WlaczoneRaporty Tylko(Raport raport);

// What one report gave: its pane lines, its two result files read back (nullopt: no file), and the
// folder it wrote into.
struct Wynik {
    std::vector<std::string> panel;
    std::optional<std::string> txt;
    std::optional<std::string> csv;
    std::filesystem::path folder;
};
// The reports step of a draw with only `raport` on, whose files are named `nazwa_raportu`.
Wynik Uruchom(Raport raport, std::string_view nazwa_raportu, const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie);

// Checks what a report of league `liga` gave with both files on: the pane is an empty line, the
// league name, `linie` and the line that the two files were saved; the .txt file holds `linie`, the
// .csv file `csv`. `opis` names the case.
void SprawdzWynik(const Wynik& wynik, std::string_view liga, const std::vector<std::string>& linie,
                  const std::vector<std::string>& csv, std::string_view opis);

}  // namespace ligomat::testy
