/*
 * Finds the pairs of teams whose home matches can meet on one ground and turns them into derby
 * pairs, or into lines that refuse the draw. KolizjeBoisk compares the teams two by two by ground
 * key, day and hour. ParyWspolnychBoisk groups those clashes, checks them against a prepared copy
 * of the requirements and hands back either the pairs or the refusals. ZParamiBoisk then writes
 * accepted pairs into the requirements, and OpisParBoisk puts them into words. Teams are indices
 * from 0 throughout, and no state is kept between calls.
 */
#include "gospodarze/wspolne_boiska.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "gospodarze/boisko.hpp"
#include "teksty/teksty.hpp"

namespace ligomat {
namespace {

// The shapes of term a season has; with no calendar, as a two-day term with no hour of its own.
struct KsztaltyTerminow {
    bool dwudniowe = false;
    bool jednodniowe = false;
};

KsztaltyTerminow Ksztalty(const Kalendarz* kalendarz) {
    if (kalendarz == nullptr) {
        return {true, false};
    }
    // A calendar whose list of terms is empty leaves both flags false, and KolizjeBoisk then finds
    // no clash at all.
    KsztaltyTerminow ksztalty;
    for (const Termin& termin : kalendarz->terminy) {
        (termin.poczatek == termin.koniec ? ksztalty.jednodniowe : ksztalty.dwudniowe) = true;
    }
    return ksztalty;
}

// A host's kick-off on a term of one shape; none where nobody has said it.
std::optional<Godzina> Pora(const UstawieniaGospodarza& gospodarz, bool jednodniowy,
                            std::optional<Godzina> godzina_kalendarza) {
    if (gospodarz.godzina) {
        return gospodarz.godzina;
    }
    // With 15:00 in the calendar, a host that names neither day nor hour plays at 15:00 on a
    // one-day term, but has no known kick-off on a two-day one.
    return jednodniowy || gospodarz.dzien ? godzina_kalendarza : std::nullopt;
}

bool KolidujaWTerminie(const UstawieniaGospodarza& a, const UstawieniaGospodarza& b, bool jednodniowy,
                       std::optional<Godzina> godzina_kalendarza) {
    // Only two named and different days keep hosts apart, and only on a two-day term; on a one-day
    // term the named days do not count.
    if (!jednodniowy && a.dzien && b.dzien && *a.dzien != *b.dzien) {
        return false;
    }
    const std::optional<Godzina> pora_a = Pora(a, jednodniowy, godzina_kalendarza);
    const std::optional<Godzina> pora_b = Pora(b, jednodniowy, godzina_kalendarza);
    // An unknown kick-off counts as a clash, so GodzinyKoliduja is asked only about two known
    // hours.
    return !pora_a || !pora_b || GodzinyKoliduja(*pora_a, *pora_b);
}

bool Zawiera(const std::vector<int>& lista, int wartosc) {
    return std::find(lista.begin(), lista.end(), wartosc) != lista.end();
}

// Teams joined by clashes, each group named by a team of it: a group of two can be a derby pair, a
// group of three or more cannot, however its clashes run.
std::vector<int> Grupy(int druzyn, const std::vector<WspolneBoisko>& kolizje) {
    std::vector<int> grupa(static_cast<std::size_t>(druzyn));
    for (int i = 0; i < druzyn; ++i) {
        grupa[static_cast<std::size_t>(i)] = i;
    }
    // All teams of a group carry one label, so joining two groups relabels the whole second one.
    // Clashes 0-1 and 1-2 turn the labels 0,1,2 into 0,0,2 and then 0,0,0. A clash inside one
    // group changes nothing.
    for (const WspolneBoisko& kolizja : kolizje) {
        // Both labels are copied: std::replace takes its values by reference, and a reference into
        // `grupa` would change during the pass.
        const int z = grupa[static_cast<std::size_t>(kolizja.druga)];
        const int na = grupa[static_cast<std::size_t>(kolizja.pierwsza)];
        std::replace(grupa.begin(), grupa.end(), z, na);
    }
    return grupa;
}

// The line of a team of `para` whose partner in the prepared set is another team, or none.
std::optional<std::string> InnyPartner(const ListaDruzyn& druzyny, const WspolneBoisko& para, int druzyna,
                                       const Wymagania& kopia, const std::string& rada) {
    const int drugi = druzyna == para.pierwsza ? para.druga : para.pierwsza;
    const int partner = kopia.wymagana_para_derbowa[static_cast<std::size_t>(druzyna)];
    // -1 stands for no partner; a partner that is already the other team of the pair agrees with
    // it and is no fault.
    if (partner == -1 || partner == drugi) {
        return std::nullopt;
    }
    const auto nazwa = [&](int indeks) { return druzyny.nazwa.at(static_cast<std::size_t>(indeks)); };
    // The partner is put down to alternation only when exactly two teams alternate and they are
    // these two; otherwise the line quotes it as a typed pair.
    const bool naprzemienni =
        kopia.naprzemienni.size() == 2 && Zawiera(kopia.naprzemienni, druzyna) && Zawiera(kopia.naprzemienni, partner);
    if (naprzemienni) {
        return teksty::Wypelnij(teksty::nk_495, {para.boisko, nazwa(para.pierwsza), nazwa(para.druga), nazwa(druzyna),
                                                 nazwa(partner), std::string(teksty::no_013), rada});
    }
    // Written with numbers from 1, the lower first: indices 4 and 2 give "3-5".
    const std::string typowana =
        std::to_string(std::min(druzyna, partner) + 1) + "-" + std::to_string(std::max(druzyna, partner) + 1);
    return teksty::Wypelnij(teksty::nk_494, {para.boisko, nazwa(para.pierwsza), nazwa(para.druga), nazwa(druzyna),
                                             typowana, nazwa(partner), std::string(teksty::no_015), rada});
}

}  // namespace

std::vector<WspolneBoisko> KolizjeBoisk(const ListaDruzyn& druzyny, const UstawieniaGospodarzy& gospodarze,
                                        const Kalendarz* kalendarz) {
    // The smallest of the three bounds keeps every index below valid for the settings, which may
    // hold fewer rows than the list has teams.
    const int druzyn = std::min({druzyny.liczba_prawdziwych(), n_max, static_cast<int>(gospodarze.druzyny.size())});
    const KsztaltyTerminow ksztalty = Ksztalty(kalendarz);
    const std::optional<Godzina> godzina_kalendarza = kalendarz != nullptr ? kalendarz->godzina : std::nullopt;
    std::vector<std::string> klucze;
    for (int i = 0; i < druzyn; ++i) {
        klucze.push_back(KluczBoiska(gospodarze.druzyny[static_cast<std::size_t>(i)].boisko));
    }
    std::vector<WspolneBoisko> kolizje;
    for (int a = 0; a < druzyn; ++a) {
        const auto ia = static_cast<std::size_t>(a);
        // Starting at a + 1 gives each pair once, with `pierwsza` below `druga`, and already in
        // the order the result promises.
        for (int b = a + 1; b < druzyn; ++b) {
            const auto ib = static_cast<std::size_t>(b);
            // An empty key means no ground was given, so two teams without one do not share it.
            if (klucze[ia].empty() || klucze[ia] != klucze[ib]) {
                continue;
            }
            const UstawieniaGospodarza& ga = gospodarze.druzyny[ia];
            const UstawieniaGospodarza& gb = gospodarze.druzyny[ib];
            // One shape is enough. A Saturday host and a Sunday host, both at 15:00, pass on
            // two-day terms but clash as soon as the season has a one-day term.
            if ((ksztalty.dwudniowe && KolidujaWTerminie(ga, gb, false, godzina_kalendarza)) ||
                (ksztalty.jednodniowe && KolidujaWTerminie(ga, gb, true, godzina_kalendarza))) {
                kolizje.push_back({a, b, ga.boisko});
            }
        }
    }
    return kolizje;
}

ParyBoisk ParyWspolnychBoisk(const ListaDruzyn& druzyny, const UstawieniaGospodarzy& gospodarze,
                             const Kalendarz* kalendarz, const Wymagania& jak_wpisane) {
    std::vector<WspolneBoisko> kolizje = KolizjeBoisk(druzyny, gospodarze, kalendarz);
    // The partners are read from a prepared copy, which leaves the caller's requirements as typed.
    Wymagania kopia = jak_wpisane;
    PrzygotujWymagania(kopia, druzyny.liczba_prawdziwych());
    // Different days keep two hosts apart only when no term of the season is one day.
    const std::string rada(Ksztalty(kalendarz).jednodniowe ? teksty::nk_493 : teksty::nk_492);
    const std::vector<int> grupa = Grupy(std::min(druzyny.liczba_prawdziwych(), n_max), kolizje);
    const auto w_grupie = [&](int druzyna) {
        std::vector<std::string> nazwy;
        for (std::size_t i = 0; i < grupa.size(); ++i) {
            if (grupa[i] == grupa[static_cast<std::size_t>(druzyna)]) {
                nazwy.push_back(druzyny.nazwa.at(i));
            }
        }
        return nazwy;
    };
    ParyBoisk wynik;
    std::vector<int> opisane;  // the groups of three or more said already
    for (const WspolneBoisko& para : kolizje) {
        const std::vector<std::string> nazwy = w_grupie(para.pierwsza);
        // A chain is enough: with clashes 0-1 and 1-2 but not 0-2, team 1 would still need two
        // derby partners, and a team has room for one.
        if (nazwy.size() > 2) {
            const int znak_grupy = grupa[static_cast<std::size_t>(para.pierwsza)];
            // A group of three brings up to three pairs here; the first writes the line and the
            // rest are passed over.
            if (!Zawiera(opisane, znak_grupy)) {
                opisane.push_back(znak_grupy);
                wynik.odmowa.push_back(
                    teksty::Wypelnij(teksty::nk_491, {para.boisko, teksty::Wyliczenie(nazwy), rada}));
            }
            continue;
        }
        // Both ends are checked, so one pair can give two lines when each team has a different
        // partner already.
        for (const int druzyna : {para.pierwsza, para.druga}) {
            if (std::optional<std::string> linia = InnyPartner(druzyny, para, druzyna, kopia, rada)) {
                wynik.odmowa.push_back(std::move(*linia));
            }
        }
    }
    // All or nothing: a single refusal withholds the sound pairs too, so a caller never gets a
    // partial set.
    if (wynik.odmowa.empty()) {
        wynik.pary = std::move(kolizje);
    }
    return wynik;
}

// The link is written both ways, since each team's entry names its partner. The pairs should have
// passed ParyWspolnychBoisk: an earlier partner would be overwritten here while its own entry
// still pointed back. An index out of range throws.
Wymagania ZParamiBoisk(Wymagania wymagania, const std::vector<WspolneBoisko>& pary) {
    for (const WspolneBoisko& para : pary) {
        wymagania.wymagana_para_derbowa.at(static_cast<std::size_t>(para.pierwsza)) = para.druga;
        wymagania.wymagana_para_derbowa.at(static_cast<std::size_t>(para.druga)) = para.pierwsza;
    }
    return wymagania;
}

std::vector<std::string> OpisParBoisk(const ListaDruzyn& druzyny, const std::vector<WspolneBoisko>& pary) {
    std::vector<std::string> linie;
    for (const WspolneBoisko& para : pary) {
        linie.push_back(
            teksty::Wypelnij(teksty::nk_490, {para.boisko, druzyny.nazwa.at(static_cast<std::size_t>(para.pierwsza)),
                                              druzyny.nazwa.at(static_cast<std::size_t>(para.druga))}));
    }
    return linie;
}

}  // namespace ligomat
