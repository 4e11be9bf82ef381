/*
 * Rebuilds a saved season's calendar from its stored fields and compares two saved seasons field
 * by field.
 */
#include "sezon/sezon_zapisany.hpp"

#include "kalendarz/daty.hpp"

namespace ligomat {

// The flag alone decides, not whether `terminy` is empty. The hour is read from the typed text on
// each call, so it follows `opis_kalendarza`.
std::optional<Kalendarz> SezonZapisany::KalendarzSezonu() const {
    if (!z_kalendarzem) {
        return std::nullopt;
    }
    return Kalendarz{terminy, CzytajGodzine(opis_kalendarza.godzina)};
}

// Written out by hand, so a field added to the struct must be added here too, or seasons differing
// only in it compare equal.
bool operator==(const SezonZapisany& a, const SezonZapisany& b) {
    // maja_pare_derbowa is the draw's working state, never saved.
    return a.nazwy == b.nazwy && a.kodowanie_znakow == b.kodowanie_znakow &&
           a.teksty_wymagan.naprzemienni == b.teksty_wymagan.naprzemienni &&
           a.teksty_wymagan.start_dom == b.teksty_wymagan.start_dom &&
           a.teksty_wymagan.pary_derbowe == b.teksty_wymagan.pary_derbowe &&
           a.wymagania.naprzemienni == b.wymagania.naprzemienni && a.wymagania.start_dom == b.wymagania.start_dom &&
           a.wymagania.wymagana_para_derbowa == b.wymagania.wymagana_para_derbowa && a.liczba_rund == b.liczba_rund &&
           a.wszystkie_rundy_symetrycznie == b.wszystkie_rundy_symetrycznie && a.z_kalendarzem == b.z_kalendarzem &&
           a.opis_kalendarza == b.opis_kalendarza && a.numer_losowania == b.numer_losowania &&
           a.terminarz == b.terminarz && a.terminy == b.terminy && a.zmiany == b.zmiany && a.formaty == b.formaty &&
           a.opublikowane == b.opublikowane && a.gospodarze == b.gospodarze;
}

}  // namespace ligomat
