// The three reports of a drawn season and the settings of their result files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "lista_druzyn.hpp"
#include "terminarz.hpp"
#include "ujscie.hpp"

namespace ligomat {

// What every report reads. liczba_rund is 0 or more: a negative count is refused before a draw.
struct DaneRaportu {
    const ListaDruzyn& druzyny;
    std::string_view liga;
    int liczba_rund;
    const Terminarz& rzeczywista_kolejka;
};

struct UstawieniaWyjscia {
    int zapis_do_pliku_txt = 1;
    int zapis_do_pliku_csv = 1;
    std::string kodowanie_znakow_wynikowe = "utf-8";
    std::filesystem::path folder_dla_zapisu_wyniku;
};

// "./Terminarze/" (the system's separator), relative to the working directory.
std::filesystem::path FolderDlaZapisuWyniku();

// Makes sure the output folder exists. Gives the line for the results pane when it cannot be made.
std::optional<std::string> ZapewnijFolderWynikow(const std::filesystem::path& folder);

// Output encoding rule: the reading encoding when the box is ticked ("utf-8-sig" becoming "utf-8"),
// otherwise "utf-8".
std::string KodowanieWynikowe(int takie_samo_kodowanie_wynikowe, std::string_view kodowanie_znakow);

void WypiszTerminarzKolejkami(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie, UjscieLinii& wyniki);
void WypiszTerminarzKlubami(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie, UjscieLinii& wyniki);
void WypiszTerminarzTabela(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie, UjscieLinii& wyniki);

}  // namespace ligomat
