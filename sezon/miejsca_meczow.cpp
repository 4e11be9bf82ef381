#include "sezon/miejsca_meczow.hpp"

#include <cstddef>

namespace ligomat {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::weekday;

weekday DzienTygodnia(DzienGospodarza dzien) {
    return dzien == DzienGospodarza::sobota ? std::chrono::Saturday : std::chrono::Sunday;
}

// The day of a one-day weekend term that the calendar took out, when the host asked for it: the
// term is then the weekend's other day, and the match falls to it.
bool DzienGospodarzaWykluczony(const Termin& termin, DzienGospodarza dzien, const OpisKalendarza& opis) {
    if (opis.forma != FormaTerminu::weekend || termin.dodatkowy) {
        return false;
    }
    const weekday w_terminie{termin.poczatek};
    sys_days chciany;
    if (w_terminie == std::chrono::Saturday && dzien == DzienGospodarza::niedziela) {
        chciany = termin.poczatek + days(1);
    } else if (w_terminie == std::chrono::Sunday && dzien == DzienGospodarza::sobota) {
        chciany = termin.poczatek - days(1);
    } else {
        return false;
    }
    return WykluczenieDnia(opis, chciany) != Wykluczenie::brak;
}

void UstalDzien(MiejsceMeczu& miejsce, const Termin& termin, const UstawieniaGospodarza* ustawienia,
                const OpisKalendarza& opis) {
    if (termin.poczatek == termin.koniec) {
        miejsce.dzien = termin.poczatek;
        miejsce.na_inny_dzien =
            ustawienia != nullptr && ustawienia->dzien && DzienGospodarzaWykluczony(termin, *ustawienia->dzien, opis);
        return;
    }
    if (ustawienia == nullptr || !ustawienia->dzien) {
        return;
    }
    // A two-day term is a weekend, or a move to two days that follow each other: the host's day is
    // the one of them that falls on it, and a pair of other weekdays keeps the term as it is.
    const weekday chciany = DzienTygodnia(*ustawienia->dzien);
    for (sys_days dzien = termin.poczatek; dzien <= termin.koniec; dzien += days(1)) {
        if (weekday{dzien} == chciany) {
            miejsce.dzien = dzien;
            return;
        }
    }
}

}  // namespace

MiejscaMeczow UlozMiejscaMeczow(const Terminarz& terminarz, const ListaDruzyn& druzyny,
                                const UstawieniaGospodarzy& gospodarze, const TerminyMeczow* terminy,
                                const OpisKalendarza& opis, std::optional<Godzina> godzina_kalendarza) {
    const std::span<const Para> pary = terminarz.pary();
    MiejscaMeczow wynik;
    wynik.mecze.resize(pary.size());
    for (std::size_t p = 0; p < pary.size(); ++p) {
        const Para& para = pary[p];
        if (druzyny.CzyPauza(para.gospodarz) || druzyny.CzyPauza(para.gosc)) {
            continue;
        }
        const auto gospodarz = static_cast<std::size_t>(para.gospodarz);
        const UstawieniaGospodarza* ustawienia =
            gospodarz < gospodarze.druzyny.size() ? &gospodarze.druzyny[gospodarz] : nullptr;
        MiejsceMeczu& miejsce = wynik.mecze[p];
        if (ustawienia != nullptr) {
            miejsce.boisko = ustawienia->boisko;
        }
        if (terminy == nullptr) {
            continue;
        }
        UstalDzien(miejsce, terminy->termin.at(p), ustawienia, opis);
        const std::optional<Godzina> wpisana = p < terminy->godzina.size() ? terminy->godzina[p] : std::nullopt;
        if (wpisana) {
            miejsce.godzina = wpisana;
        } else if (ustawienia != nullptr && ustawienia->godzina) {
            miejsce.godzina = ustawienia->godzina;
        } else if (miejsce.dzien) {
            miejsce.godzina = godzina_kalendarza;
        }
    }
    return wynik;
}

}  // namespace ligomat
