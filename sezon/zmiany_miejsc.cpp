/*
 * Finds which matches changed day, hour or ground between two sets of places and words them as
 * lines of text. Both sets are indexed by the pair's place in Terminarz::pary(), and those indices
 * lead from the comparison to the wording.
 */
#include "sezon/zmiany_miejsc.hpp"

#include <stdexcept>

#include "teksty/teksty.hpp"

namespace ligomat {
namespace {

// "sob. 4.10.2025 15:00, Stadion": the day (or the term) with the hour, and the ground.
std::string TekstMiejsca(const MiejsceMeczu& miejsce, const Termin* termin) {
    std::string tekst;
    // The match's own day wins over the matchday's term, as a term of one day; with neither, the
    // hour is left out.
    if (miejsce.dzien) {
        tekst = TekstTerminuZGodzina(Termin{*miejsce.dzien, *miejsce.dzien}, miejsce.godzina);
    } else if (termin != nullptr) {
        tekst = TekstTerminuZGodzina(*termin, miejsce.godzina);
    }
    if (!miejsce.boisko.empty()) {
        tekst += (tekst.empty() ? "" : ", ") + miejsce.boisko;
    }
    return tekst.empty() ? std::string(teksty::nh_088) : tekst;
}

std::string Meczow(std::size_t liczba) {
    return teksty::Liczebnik(static_cast<long long>(liczba), teksty::nk_484, teksty::nk_485, teksty::nk_486);
}

}  // namespace

// Indices come out ascending, so the lines follow the schedule's order.
std::vector<std::size_t> ZmienioneMiejsca(const MiejscaMeczow& przed, const MiejscaMeczow& po) {
    if (przed.mecze.size() != po.mecze.size()) {
        throw std::invalid_argument("miejsca meczów dwóch różnych terminarzy");
    }
    std::vector<std::size_t> zmienione;
    for (std::size_t p = 0; p < po.mecze.size(); ++p) {
        const MiejsceMeczu& a = przed.mecze[p];
        const MiejsceMeczu& b = po.mecze[p];
        if (a.dzien != b.dzien || a.godzina != b.godzina || a.boisko != b.boisko) {
            zmienione.push_back(p);
        }
    }
    return zmienione;
}

std::vector<std::string> LinieZmianMiejsc(const Terminarz& terminarz, const ListaDruzyn& druzyny,
                                          const TerminyMeczow* terminy, const MiejscaMeczow& przed,
                                          const MiejscaMeczow& po) {
    // Checks `po` alone: ZmienioneMiejsca then holds `przed` to the same size, so both cover every
    // pair.
    if (po.mecze.size() != terminarz.pary().size()) {
        throw std::invalid_argument("miejsca meczów innego terminarza");
    }
    const std::vector<std::size_t> zmienione = ZmienioneMiejsca(przed, po);
    // The heading counts every change, even none or more than the limit lets through.
    std::vector<std::string> linie = {teksty::Wypelnij(teksty::nk_483, {Meczow(zmienione.size())})};
    // The kolejka of each pair, from 1.
    std::vector<int> kolejka_pary;
    for (std::size_t k = 0; k < terminarz.size(); ++k) {
        // Flattens the matchdays in pary() order: two of two pairs each give 1, 1, 2, 2.
        kolejka_pary.insert(kolejka_pary.end(), terminarz[k].size(), static_cast<int>(k) + 1);
    }
    for (std::size_t i = 0; i < zmienione.size() && i < maks_linii_zmian_miejsc; ++i) {
        const std::size_t p = zmienione[i];
        // One term serves both sides of the line; at() throws if the terms are fewer than the
        // pairs.
        const Termin* termin = terminy != nullptr ? &terminy->termin.at(p) : nullptr;
        linie.push_back(teksty::Wypelnij(teksty::nk_487,
                                         {std::to_string(kolejka_pary[p]), TekstMeczu(terminarz.pary()[p], druzyny),
                                          TekstMiejsca(przed.mecze[p], termin), TekstMiejsca(po.mecze[p], termin)}));
    }
    // With a limit of 10, 13 changes would give the heading, 10 lines and this one counting 3.
    if (zmienione.size() > maks_linii_zmian_miejsc) {
        linie.push_back(teksty::Wypelnij(teksty::nk_488, {Meczow(zmienione.size() - maks_linii_zmian_miejsc)}));
    }
    return linie;
}

}  // namespace ligomat
