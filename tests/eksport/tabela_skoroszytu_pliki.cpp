// tabela_skoroszytu_pliki <folder>: writes into <folder> the season workbooks whose "Tabela" sheet
// sprawdz_wydruk_tabeli.py checks for how it prints: tabela_14.xlsx, tabela_16.xlsx and tabela_32.xlsx,
// leagues of 14, 16 and 32 teams with names of a real league's length, two rounds each, and
// tabela_16_4.xlsx, 16 teams and four rounds (cells of two matchdays).
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "eksport/skoroszyt_sezonu.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "tests/eksport/sezon_skoroszytu.hpp"
#include "tests/pliki_testow.hpp"
#include "tests/terminarze_testow.hpp"

namespace {

using namespace ligomat;

const std::vector<std::string> nazwy_ligi = {
    "Orzeł Dolna Wieś",          "Sokół II Nowa Wieś", "Żuraw Zielona Góra",    "Błękitni Stargard",
    "Warta Gorzów Wielkopolski", "Iskra Górna",        "Start Wola Rzędzińska", "Piast Łańcut",
    "Unia Skierniewice",         "Polonia Środa",      "Kolejarz Chojnice",     "Zjednoczeni Strzegom",
    "Lechia Tomaszów",           "Górnik Wałbrzych",   "Victoria Września",     "Pogoń Siedlce",
};

// The first `n` names; past the sixteen, their reserve teams.
ListaDruzyn Liga(int n) {
    std::vector<std::string> nazwy;
    for (int i = 0; i < n; ++i) {
        const auto& nazwa = nazwy_ligi[static_cast<std::size_t>(i) % nazwy_ligi.size()];
        nazwy.push_back(i < static_cast<int>(nazwy_ligi.size()) ? nazwa : nazwa + " II");
    }
    return ListaZNazw(nazwy);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tabela_skoroszytu_pliki <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const struct {
        int druzyn;
        int rund;
        const char* plik;
    } ligi[] = {
        {14, 2, "tabela_14.xlsx"}, {16, 2, "tabela_16.xlsx"}, {32, 2, "tabela_32.xlsx"}, {16, 4, "tabela_16_4.xlsx"}};
    for (const auto& liga : ligi) {
        const ListaDruzyn druzyny = Liga(liga.druzyn);
        const Terminarz terminarz = testy::Kolowy(druzyny.n(), liga.rund);
        const DaneRaportu dane{druzyny, "Klasa okręgowa", liga.rund, terminarz};
        const auto bajty = SkoroszytSezonu(dane, testy::kCzasSkoroszytuSezonu, folder);
        if (!bajty) {
            std::fprintf(stderr, "%s was not written\n", liga.plik);
            return 1;
        }
        testy::ZapiszPlik(folder / liga.plik, *bajty);
    }
    return 0;
}
