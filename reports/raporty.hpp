// The three reports of a drawn season and the settings of their result files.
#pragma once

#include <optional>
#include <string>

#include "dane_raportu.hpp"  // DaneRaportu, UstawieniaWyjscia
#include "lista_druzyn.hpp"
#include "terminarz.hpp"
#include "ujscie.hpp"
#include "wyjscie.hpp"  // FolderDlaZapisuWyniku, ZapewnijFolderWynikow, KodowanieWynikowe
#include "zestaw_plikow.hpp"

namespace ligomat {

// The three report switches of the window.
struct WlaczoneRaporty {
    bool wynik_jako_lista_wg_kolejek = true;
    bool wynik_jako_lista_wg_klubow = true;
    bool wynik_jako_tabela_kolejek = true;

    bool operator==(const WlaczoneRaporty&) const = default;
};

// Each report appends its lines to `wyniki` and replaces its enabled result files as one set: a file
// that cannot be written gives a line naming it and the reason, after the report's lines, and no file
// of the report is saved. An output encoding that iconv does not know writes no file: call
// SprawdzZapisWynikow once per draw first (WypiszRaporty does) so that the user reads it once.
void WypiszTerminarzKolejkami(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie, UjscieLinii& wyniki);
void WypiszTerminarzKlubami(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie, UjscieLinii& wyniki);
void WypiszTerminarzTabela(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie, UjscieLinii& wyniki);

// What every result file of a draw needs, checked once: a known output encoding, and the output
// folder (made again if it was removed). Gives the one line that says why no file can be written.
std::optional<std::string> SprawdzZapisWynikow(const UstawieniaWyjscia& wyjscie);

// The reports step of a draw: when some file is due, SprawdzZapisWynikow once; then the enabled
// reports' lines in their fixed order (matchday list, team fixture list, matchday table), and all
// their files as one set, none if the check failed; then the check's line, if any, at the end where
// the pane shows it.
void WypiszRaporty(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie, const WlaczoneRaporty& wlaczone,
                   UjscieLinii& wyniki, OperacjeZapisu& operacje);
void WypiszRaporty(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie, const WlaczoneRaporty& wlaczone,
                   UjscieLinii& wyniki);

}  // namespace ligomat
