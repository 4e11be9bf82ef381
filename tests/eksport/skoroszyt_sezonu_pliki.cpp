// skoroszyt_sezonu_pliki <folder> <locale the environment must give>: writes into <folder> the kept
// season's workbook (sezon.xlsx) and its six report files as the reports step of a draw makes them
// (wg_kolejek.txt/.csv, wg_druzyn.txt/.csv, tabela.txt/.csv), for sprawdz_skoroszyt_sezonu.py to
// check the one against the others; and the season's workbook with its hosts' settings, with the
// calendar (gospodarze.xlsx) and without (gospodarze_bez_terminow.xlsx). The locale comes from the
// environment, as the Qt program takes it.
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>

#include "eksport/raporty.hpp"
#include "eksport/skoroszyt_sezonu.hpp"
#include "raporty/wyjscie.hpp"
#include "teksty/teksty.hpp"
#include "tests/eksport/sezon_skoroszytu.hpp"
#include "tests/pliki_testow.hpp"
#include "tests/zbior_linii.hpp"

int main(int argc, char** argv) {
    using namespace ligomat;
    if (argc != 3) {
        std::fprintf(stderr, "usage: skoroszyt_sezonu_pliki <folder> <locale>\n");
        return 2;
    }
    // A locale that is not installed would leave "C" and test nothing.
    const char* ustawiony = std::setlocale(LC_ALL, "");
    if (ustawiony == nullptr || std::string(ustawiony).find(argv[2]) == std::string::npos) {
        std::fprintf(stderr, "locale %s not set (have %s)\n", argv[2], ustawiony ? ustawiony : "none");
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const testy::SezonSkoroszytu sezon;
    const DaneRaportu dane = sezon.Dane();

    const auto skoroszyt = SkoroszytSezonu(dane, testy::kCzasSkoroszytuSezonu, folder);
    if (!skoroszyt) {
        std::fprintf(stderr, "the workbook was not written\n");
        return 1;
    }
    testy::ZapiszPlik(folder / "sezon.xlsx", *skoroszyt);

    const testy::SezonSkoroszytuZGospodarzami z_gospodarzami;
    const struct {
        DaneRaportu dane;
        const char* plik;
    } z_ustawieniami[] = {{z_gospodarzami.Dane(), "gospodarze.xlsx"},
                          {z_gospodarzami.DaneBezTerminow(), "gospodarze_bez_terminow.xlsx"}};
    for (const auto& [dane_gospodarzy, plik] : z_ustawieniami) {
        const auto bajty = SkoroszytSezonu(dane_gospodarzy, testy::kCzasSkoroszytuSezonu, folder);
        if (!bajty) {
            std::fprintf(stderr, "%s was not written\n", plik);
            return 1;
        }
        testy::ZapiszPlik(folder / plik, *bajty);
    }

    UstawieniaWyjscia wyjscie;
    wyjscie.folder_dla_zapisu_wyniku = folder / "wyniki";
    ZapisWynikowWPamieci zapis;
    testy::ZbiorLinii panel;
    WypiszRaporty(dane, wyjscie, WlaczoneRaporty{}, panel, zapis);
    const struct {
        std::string_view raport;
        const char* plik;
    } raporty[] = {{teksty::np_001, "wg_kolejek"}, {teksty::np_002, "wg_druzyn"}, {teksty::np_003, "tabela"}};
    for (const auto& raport : raporty) {
        for (const char* rozszerzenie : {".txt", ".csv"}) {
            const auto sciezka =
                SciezkaWyniku(wyjscie.folder_dla_zapisu_wyniku, dane.liga, raport.raport, rozszerzenie);
            const auto plik = zapis.Pliki().find(sciezka);
            if (plik == zapis.Pliki().end()) {
                std::fprintf(stderr, "no %s\n", TekstSciezki(sciezka).c_str());
                return 1;
            }
            testy::ZapiszPlik(folder / (std::string(raport.plik) + rozszerzenie), plik->second);
        }
    }
    return 0;
}
