// What the three reports share: the matchday count of a season and the check of a team index; for the
// two lists also their fixed words and the way their pane, .txt and .csv texts are put together.
#pragma once

#include <array>
#include <chrono>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "kalendarz/kalendarz.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "raporty/dane_raportu.hpp"
#include "raporty/wyjscie.hpp"
#include "raporty/zapis_raportu.hpp"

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
    // A dated season's: the holiday mark, the CSV heads of a term's days, the weekday abbreviations
    // indexed by std::chrono::weekday::c_encoding() (Sunday 0).
    std::string swieto;   // "(święto)"
    std::string data_od;  // "Data od"
    std::string data_do;  // "Data do"
    std::array<std::string, 7> dni_tygodnia;
    // The marks of a moved match and a moved matchday.
    std::string przelozony;  // "przełożony"
    std::string przelozona;  // "przełożona"
    // With the hosts' settings: the mark of a match played on the weekend's other day than its host
    // asked for, and the CSV heads of a match's own day, hour and ground.
    std::string zamiast_soboty;     // "(zamiast soboty)"
    std::string zamiast_niedzieli;  // "(zamiast niedzieli)"
    std::string data;               // "Data"
    std::string godzina;            // "Godzina"
    std::string boisko;             // "Boisko"

    // The words a season's terms are written with are the same in both.
    bool TeSameTerminy(const SlowaRaportu& inne) const {
        return swieto == inne.swieto && dni_tygodnia == inne.dni_tygodnia && przelozony == inne.przelozony &&
               przelozona == inne.przelozona && zamiast_soboty == inne.zamiast_soboty &&
               zamiast_niedzieli == inne.zamiast_niedzieli;
    }

    static SlowaRaportu Panelu();
    static SlowaRaportu Pliku(const UstawieniaWyjscia& wyjscie);
};

// One day as the reports write it: "sob. 20.09.2025", appended to `cel`.
void DopiszDzienRaportu(std::string& cel, std::chrono::sys_days dzien, const SlowaRaportu& slowa);

// A matchday's term as the reports write it: "20/21.09.2025" or "sob. 20.09.2025", and the holiday
// mark after a blank when a holiday falls on it.
std::string TekstTerminuRaportu(const Termin& termin, const SlowaRaportu& slowa);

// The term of matchday `m` (from 1), moved or not, or none when the season is not dated.
inline const Termin* TerminKolejki(const DaneRaportu& dane, int m) {
    if (dane.kalendarz == nullptr) {
        return nullptr;
    }
    const auto k = static_cast<std::size_t>(m - 1);
    return dane.terminy_meczow != nullptr ? &dane.terminy_meczow->kolejki.at(k) : &dane.kalendarz->terminy.at(k);
}

// Matchday `m` (from 1) was moved as a whole.
inline bool PrzelozonaKolejka(const DaneRaportu& dane, int m) {
    return dane.kalendarz != nullptr && dane.terminy_meczow != nullptr &&
           dane.terminy_meczow->przelozona.at(static_cast<std::size_t>(m - 1));
}

// The place in Terminarz::pary() of `para`, a pair seen through the season's own schedule (as
// PrzejdzKolejke and WidokKolejki hand it): the index the season's changes are kept by.
std::size_t IndeksPary(const DaneRaportu& dane, const Para& para);

// The own term of `para` (its kolejka's unless the match was moved), or none when not dated.
const Termin* TerminMeczu(const DaneRaportu& dane, const Para& para, int m);

// The day, hour and ground of `para` once the hosts' settings apply; none without them.
const MiejsceMeczu* MiejsceMeczuPary(const DaneRaportu& dane, const Para& para);

// How many changes moved `para` itself: 0 with no changes given.
int ZmianMeczu(const DaneRaportu& dane, const Para& para);

// The match `para` of matchday `m` is played away from its matchday's term.
bool MeczPozaKolejka(const DaneRaportu& dane, const Para& para, int m);

// A term's first and last day in ISO 8601, as the CSV columns "Data od" and "Data do" hold them.
std::string DniTerminuCsv(const Termin& termin, std::string_view separator);

// A list report from `linie(slowa)`, its lines, and `csv(slowa)`, its CSV text. The pane gets the
// lines with the pane's words; the .txt the same lines less the first two (the empty line and the
// league), built again with the file's words only when a word of `w_liniach` (or, in a dated season,
// of its terms) was swapped; the .csv with the file's words. A file whose switch is off has no text,
// and with both off no word is fitted.
template <typename Linie, typename Csv>
TekstRaportu UlozListe(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie,
                       std::initializer_list<std::string SlowaRaportu::*> w_liniach, Linie linie, Csv csv) {
    TekstRaportu raport;
    const SlowaRaportu slowa_panelu = SlowaRaportu::Panelu();
    raport.panel = linie(slowa_panelu);
    if (!wyjscie.formaty[format_txt] && !wyjscie.formaty[format_csv]) {
        return raport;
    }
    const SlowaRaportu slowa_pliku = SlowaRaportu::Pliku(wyjscie);
    if (wyjscie.formaty[format_txt]) {
        bool te_same = true;
        for (const auto slowo : w_liniach) {
            te_same = te_same && slowa_pliku.*slowo == slowa_panelu.*slowo;
        }
        te_same = te_same && (dane.kalendarz == nullptr || slowa_pliku.TeSameTerminy(slowa_panelu));
        raport.txt() = te_same ? TekstPliku(raport.panel, 2) : TekstPliku(linie(slowa_pliku), 2);
    }
    if (wyjscie.formaty[format_csv]) {
        raport.csv() = csv(slowa_pliku);
    }
    return raport;
}

}  // namespace ligomat
