// The three reports of a drawn season and the settings of their result files.
#pragma once

#include <optional>
#include <string>

#include "losowanie/lista_druzyn.hpp"
#include "losowanie/terminarz.hpp"
#include "raporty/dane_raportu.hpp"  // DaneRaportu, UstawieniaWyjscia
#include "raporty/ujscie.hpp"
#include "raporty/wyjscie.hpp"  // FolderDlaZapisuWyniku, ZapewnijFolderWynikow, KodowanieWynikowe
#include "raporty/zapis_wynikow.hpp"

namespace ligomat {

// The three report switches of the window.
struct WlaczoneRaporty {
    bool wynik_jako_lista_wg_kolejek = true;
    bool wynik_jako_lista_wg_klubow = true;
    bool wynik_jako_tabela_kolejek = true;

    bool operator==(const WlaczoneRaporty&) const = default;
};

// What every result file of a draw needs, checked once: a known output encoding, and the output
// folder (made again if it was removed). Gives the one line that says why no file can be written.
std::optional<std::string> SprawdzZapisWynikow(const UstawieniaWyjscia& wyjscie, ZapisWynikow& zapis);

// The reports step of a draw: when some file is due, SprawdzZapisWynikow once; then the enabled
// reports' lines in their fixed order (matchday list, team fixture list, matchday table), and all
// their files as one set, none if the check failed; then the check's line, if any, at the end where
// the pane shows it. Gives the formats whose files are in the set saved, every one off when no set
// was saved whole.
WlaczoneFormaty WypiszRaporty(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie,
                              const WlaczoneRaporty& wlaczone, UjscieLinii& wyniki, ZapisWynikow& zapis);

}  // namespace ligomat
