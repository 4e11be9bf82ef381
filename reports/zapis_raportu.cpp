/*
 * Hands over one finished report: pane lines first, then the .txt and the .csv in turn. Each text
 * is encoded in memory before its path is written, so a text that cannot be encoded leaves the
 * existing file untouched. Failures become further lines in the pane.
 */
#include "zapis_raportu.hpp"

#include "kodowanie.hpp"
#include "teksty.hpp"
#include "wyjscie.hpp"

namespace ligomat {

void OddajRaport(const TekstRaportu& raport, std::string_view liga, std::string_view nazwa_raportu,
                 const UstawieniaWyjscia& wyjscie, UjscieLinii& wyniki, OperacjeZapisu& operacje) {
    wyniki.Dopisz(raport.panel);
    // Pointers, so that the texts are not copied into the table.
    const std::pair<const std::optional<std::string>*, std::string_view> pliki[] = {
        {&raport.txt, ".txt"},
        {&raport.csv, ".csv"},
    };
    const std::string& kodowanie = wyjscie.kodowanie_znakow_wynikowe;
    for (const auto& [tekst, rozszerzenie] : pliki) {
        if (!tekst->has_value()) {
            continue;
        }
        const auto sciezka = SciezkaWyniku(wyjscie.folder_dla_zapisu_wyniku, liga, nazwa_raportu, rozszerzenie);
        const Zakodowany zakodowany = Koduj(**tekst, kodowanie);
        // Both files share the encoding, so going on would only repeat this line.
        if (zakodowany.blad == Zakodowany::Blad::nieznane_kodowanie) {
            wyniki.Dopisz(teksty::Wypelnij(teksty::nk_039, {kodowanie}));
            return;
        }
        // This concerns one text alone; the other may lack the character and is still tried.
        if (zakodowany.blad == Zakodowany::Blad::znak_poza_kodowaniem) {
            wyniki.Dopisz(teksty::Wypelnij(teksty::nk_038, {sciezka.string(), zakodowany.znak, kodowanie}));
            continue;
        }
        const int blad = ZapiszPlikWynikowy(sciezka, zakodowany.bajty, operacje);
        if (blad != 0) {
            wyniki.Dopisz(KomunikatBleduZapisu(sciezka, blad));
        }
    }
}

}  // namespace ligomat
