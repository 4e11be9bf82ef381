/*
 * Decides once per draw whether result files can be written, then runs the enabled reports on that
 * decision. The outcome travels in a copy of the settings: a failed check clears both file
 * switches there, so the reports still fill the pane but carry no files. The check's line waits
 * until they have finished.
 */
#include "raporty.hpp"

#include "kodowanie.hpp"
#include "teksty.hpp"

namespace ligomat {

std::optional<std::string> SprawdzZapisWynikow(const UstawieniaWyjscia& wyjscie) {
    // The encoding comes first: when it is unknown, this returns before the output folder is
    // touched.
    if (!CzyZnaneKodowanie(wyjscie.kodowanie_znakow_wynikowe)) {
        return teksty::Wypelnij(teksty::nk_039, {wyjscie.kodowanie_znakow_wynikowe});
    }
    return ZapewnijFolderWynikow(wyjscie.folder_dla_zapisu_wyniku);
}

void WypiszRaporty(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie, const WlaczoneRaporty& wlaczone,
                   UjscieLinii& wyniki) {
    // The matchday list of a season without matchdays touches no file.
    const bool raport_z_plikami = wlaczone.wynik_jako_lista_wg_klubow == 1 || wlaczone.wynik_jako_tabela_kolejek == 1 ||
                                  (wlaczone.wynik_jako_lista_wg_kolejek == 1 && dane.liczba_rund >= 1);
    const bool pliki = wyjscie.zapis_do_pliku_txt == 1 || wyjscie.zapis_do_pliku_csv == 1;
    std::optional<std::string> komunikat;
    UstawieniaWyjscia dla_raportow = wyjscie;
    // A draw that only fills the pane skips the check, so a bad folder or encoding adds no line to
    // it.
    if (raport_z_plikami && pliki) {
        komunikat = SprawdzZapisWynikow(wyjscie);
        if (komunikat) {
            dla_raportow.zapis_do_pliku_txt = 0;
            dla_raportow.zapis_do_pliku_csv = 0;
        }
    }
    if (wlaczone.wynik_jako_lista_wg_kolejek == 1) {
        WypiszTerminarzKolejkami(dane, dla_raportow, wyniki);
    }
    if (wlaczone.wynik_jako_lista_wg_klubow == 1) {
        WypiszTerminarzKlubami(dane, dla_raportow, wyniki);
    }
    if (wlaczone.wynik_jako_tabela_kolejek == 1) {
        WypiszTerminarzTabela(dane, dla_raportow, wyniki);
    }
    if (komunikat) {
        wyniki.Dopisz(*komunikat);
    }
}

}  // namespace ligomat
