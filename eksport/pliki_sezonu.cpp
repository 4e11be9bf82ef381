// The writers of the season formats of formaty_wynikow: each turns the season every report reads into
// its files.
#include "eksport/kalendarz_ics.hpp"
#include "eksport/pisarze_formatow.hpp"
#include "eksport/skoroszyt_sezonu.hpp"
#include "losowanie/sciezka.hpp"
#include "sezon/plik_sezonu.hpp"
#include "teksty/teksty.hpp"

namespace ligomat {
namespace {

// A season file names its formats by extension, in this table's order: the two lists must not part.
constexpr bool CzyTeSameRozszerzenia() {
    if (rozszerzenia_formatow.size() != liczba_formatow) {
        return false;
    }
    for (std::size_t i = 0; i < liczba_formatow; ++i) {
        if (rozszerzenia_formatow[i] != formaty_wynikow[i].rozszerzenie) {
            return false;
        }
    }
    return true;
}
static_assert(CzyTeSameRozszerzenia(), "rozszerzenia_formatow must follow formaty_wynikow");

}  // namespace

PlikiSezonu PlikiSkoroszytu(const DaneRaportu& dane, const UstawieniaWyjscia& wyjscie) {
    std::optional<std::string> skoroszyt = SkoroszytSezonu(dane, dane.chwila, wyjscie.folder_roboczy);
    if (!skoroszyt) {
        return {{}, teksty::Wypelnij(teksty::nk_145, {TekstSciezki(wyjscie.folder_roboczy)}), true};
    }
    return {{{std::string(teksty::np_004), std::move(*skoroszyt)}}, {}};
}

PlikiSezonu PlikSezonuLigomat(const DaneRaportu& dane, const UstawieniaWyjscia&) {
    if (dane.sezon == nullptr) {
        return {};
    }
    // Named by its draw number, so that a later draw never takes an earlier season's file.
    return {{{dane.sezon->numer_losowania, ZapiszSezon(*dane.sezon)}}, {}};
}

PlikiSezonu PlikiKalendarzy(const DaneRaportu& dane, const UstawieniaWyjscia&) {
    if (dane.kalendarz == nullptr) {
        return {{}, std::string(teksty::nk_144)};
    }
    PlikiSezonu wynik;
    DaneKalendarzaIcs wejscie{dane, *dane.kalendarz, dane.chwila};
    if (dane.terminy_meczow != nullptr) {
        wejscie.numery_zmian = dane.terminy_meczow->zmian;
        wejscie.terminy_meczow = dane.terminy_meczow->termin;
    }
    if (!dane.sekwencje.empty()) {
        wejscie.numery_zmian = dane.sekwencje;
    }
    for (PlikKalendarza& plik : UlozKalendarzeIcs(wejscie)) {
        wynik.pliki.push_back({std::move(plik.nazwa_raportu), std::move(plik.tekst)});
    }
    return wynik;
}

}  // namespace ligomat
