// What the three reports share: the matchday count of a season and the check of a team index; for the
// two lists also their fixed words and the way their pane, .txt and .csv texts are put together.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/lista_druzyn.hpp"
#include "reports/dane_raportu.hpp"
#include "reports/wyjscie.hpp"
#include "reports/zapis_raportu.hpp"

namespace ligomat {

// Rounds times (entries - 1); a negative round count, or a list without entries, gives 0.
int LiczbaKolejek(const DaneRaportu& dane);

// A team index outside the list is the caller's fault, never the user's. Inline: it runs for every
// side of every pair of a season.
inline void SprawdzIndeksDruzyny(int indeks, const ListaDruzyn& druzyny) {
    if (indeks < 0 || indeks >= druzyny.n()) {
        throw std::out_of_range("indeks druzyny poza lista");
    }
}

// The fixed words of the lists, as the pane shows them or fitted to the output encoding.
struct SlowaRaportu {
    std::string kolejka;       // "Kolejka"
    std::string pauza;         // "pauza"
    std::string gospodarz;     // "Gospodarz"
    std::string gosc;          // "Gość"
    std::string u_siebie;      // "(d)"
    std::string na_wyjezdzie;  // "(w)"

    static SlowaRaportu Panelu();
    static SlowaRaportu Pliku(const UstawieniaWyjscia& wyjscie);
};

// A list report from `linie(slowa)`, its lines, and `csv(slowa)`, its CSV text. The pane gets the
// lines with the pane's words; the .txt the same lines less the first two (the empty line and the
// league), built again with the file's words only when a word of `w_liniach` was swapped; the .csv
// with the file's words. A file whose switch is off has no text, and with both off no word is fitted.
template <typename Linie, typename Csv>
TekstRaportu UlozListe(const UstawieniaWyjscia& wyjscie, std::initializer_list<std::string SlowaRaportu::*> w_liniach,
                       Linie linie, Csv csv) {
    TekstRaportu raport;
    const SlowaRaportu slowa_panelu = SlowaRaportu::Panelu();
    raport.panel = linie(slowa_panelu);
    if (!wyjscie.zapis_do_pliku_txt && !wyjscie.zapis_do_pliku_csv) {
        return raport;
    }
    const SlowaRaportu slowa_pliku = SlowaRaportu::Pliku(wyjscie);
    if (wyjscie.zapis_do_pliku_txt) {
        bool te_same = true;
        for (const auto slowo : w_liniach) {
            te_same = te_same && slowa_pliku.*slowo == slowa_panelu.*slowo;
        }
        raport.txt = te_same ? TekstPliku(raport.panel, 2) : TekstPliku(linie(slowa_pliku), 2);
    }
    if (wyjscie.zapis_do_pliku_csv) {
        raport.csv = csv(slowa_pliku);
    }
    return raport;
}

}  // namespace ligomat
