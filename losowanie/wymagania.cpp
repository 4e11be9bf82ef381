#include "losowanie/wymagania.hpp"

#include <algorithm>

#include "teksty/teksty.hpp"

namespace ligomat {
namespace {

bool Zawiera(const std::vector<int>& lista, int wartosc) {
    return std::find(lista.begin(), lista.end(), wartosc) != lista.end();
}

int LiczbaRoznych(std::vector<int> lista) {
    std::sort(lista.begin(), lista.end());
    return static_cast<int>(std::unique(lista.begin(), lista.end()) - lista.begin());
}

void UsunSpozaZakresu(std::vector<int>& lista, int liczba_druzyn) {
    std::erase_if(lista, [liczba_druzyn](int i) { return i < 0 || i >= liczba_druzyn; });
}

// How many of the 32 slots name `druzyna` as partner.
int IleRazyWskazana(const Wymagania& kopia, int druzyna) {
    return static_cast<int>(
        std::count(kopia.wymagana_para_derbowa.begin(), kopia.wymagana_para_derbowa.end(), druzyna));
}

// Some team of a pair is named as partner by more than one of the 32 slots: typed in two pairs.
bool CzyDruzynaWDwochParach(const Wymagania& kopia) {
    for (const int i : kopia.maja_pare_derbowa) {
        if (IleRazyWskazana(kopia, i) > 1) {
            return true;
        }
    }
    return false;
}

int DruzynaSamaWParze(const Wymagania& kopia) {
    for (const int i : kopia.maja_pare_derbowa) {
        if (kopia.wymagana_para_derbowa[i] == i) {
            return i;
        }
    }
    return -1;
}

int PowtorzonyNaprzemienny(const Wymagania& kopia) {
    for (std::size_t i = 0; i < kopia.naprzemienni.size(); ++i) {
        for (std::size_t j = i + 1; j < kopia.naprzemienni.size(); ++j) {
            if (kopia.naprzemienni[i] == kopia.naprzemienni[j]) {
                return kopia.naprzemienni[i];
            }
        }
    }
    return -1;
}

// How many different alternating teams are also typed to start at home.
int NaprzemiennychUSiebie(const Wymagania& kopia) {
    std::vector<int> naprzemienni_w_start_dom;
    for (const int i : kopia.naprzemienni) {
        if (Zawiera(kopia.start_dom, i)) {
            naprzemienni_w_start_dom.push_back(i);
        }
    }
    return LiczbaRoznych(naprzemienni_w_start_dom);
}

// Both teams of some derby pair are typed to start at home.
bool CzyParaDerbowaObieUSiebie(const Wymagania& kopia) {
    for (const int i : kopia.maja_pare_derbowa) {
        if (Zawiera(kopia.start_dom, i) && Zawiera(kopia.start_dom, kopia.wymagana_para_derbowa[i])) {
            return true;
        }
    }
    return false;
}

// Some alternating team is also in a derby pair.
bool CzyNaprzemiennyWParze(const Wymagania& kopia) {
    for (const int i : kopia.naprzemienni) {
        if (Zawiera(kopia.maja_pare_derbowa, i)) {
            return true;
        }
    }
    return false;
}

// With an odd count the placeholder holds position 0 and so its complementary pair; a lone
// alternating team without a partner holds the pair of positions 1 and k. k-1 derby pairs then
// find only k-2 complementary pairs. (With 2 entries both are the one pair of positions 0 and 1.)
bool CzyNaprzemiennyBezParyPrzyPelnychDerbach(const Wymagania& kopia, int k) {
    const int par = static_cast<int>(kopia.maja_pare_derbowa.size()) / 2;
    return k >= 2 && kopia.naprzemienni.size() == 1 && kopia.wymagana_para_derbowa[kopia.naprzemienni[0]] == -1 &&
           par == k - 1;
}

}  // namespace

int ZapotrzebowanieStartuUSiebie(const Wymagania& kopia) {
    int w_obu = 0;
    for (const int i : kopia.maja_pare_derbowa) {
        if (Zawiera(kopia.start_dom, i)) {
            ++w_obu;
        }
    }
    return static_cast<int>(kopia.start_dom.size()) + static_cast<int>(kopia.maja_pare_derbowa.size()) / 2 - w_obu;
}

void PrzygotujWymagania(Wymagania& kopia, int liczba_druzyn) {
    const int w_tabeli = std::min(liczba_druzyn, n_max);
    UsunSpozaZakresu(kopia.naprzemienni, liczba_druzyn);
    if (kopia.naprzemienni.size() == 2) {
        const int a = kopia.naprzemienni[0];
        const int b = kopia.naprzemienni[1];
        kopia.wymagana_para_derbowa[a] = b;
        kopia.wymagana_para_derbowa[b] = a;
    }
    for (int i = 0; i < w_tabeli; ++i) {
        int& partner = kopia.wymagana_para_derbowa[i];
        if (partner < 0 || partner >= liczba_druzyn) {
            partner = -1;
        }
    }
    // A pair whose second team lost its own slot to a pair with no team ("5-1, 8-5" with 7 teams)
    // still stands as typed: the second team names its first partner again. Left one-sided, the
    // pair would be placed for one team and ignored for the other.
    for (int i = 0; i < w_tabeli; ++i) {
        const int partner = kopia.wymagana_para_derbowa[i];
        if (partner != -1 && kopia.wymagana_para_derbowa[partner] == -1) {
            kopia.wymagana_para_derbowa[partner] = i;
        }
    }
    kopia.maja_pare_derbowa.clear();
    for (int i = 0; i < w_tabeli; ++i) {
        if (kopia.wymagana_para_derbowa[i] != -1) {
            kopia.maja_pare_derbowa.push_back(i);
        }
    }
    UsunSpozaZakresu(kopia.start_dom, liczba_druzyn);
}

int CzyNieMozliwe(const Wymagania& kopia, int k, bool nieparzysta_liczba_druzyn, bool wszystkie_rundy_symetrycznie) {
    const int L = k - (nieparzysta_liczba_druzyn ? 1 : 0);
    const int naprzemiennych = static_cast<int>(kopia.naprzemienni.size());
    const int startujacych = static_cast<int>(kopia.start_dom.size());
    const bool rundy_losowane_od_nowa = !wszystkie_rundy_symetrycznie && nieparzysta_liczba_druzyn;
    const int naprzemiennych_u_siebie = NaprzemiennychUSiebie(kopia);

    if (naprzemiennych > 2) {
        return kod::za_duzo_naprzemiennych;
    }
    if (rundy_losowane_od_nowa && naprzemiennych == 2) {
        return kod::dwaj_naprzemienni_nieparzyscie;
    }
    if (startujacych > L) {
        return kod::za_duzo_startow_u_siebie;
    }
    if (CzyDruzynaWDwochParach(kopia)) {
        return kod::druzyna_w_dwoch_parach;
    }
    if (naprzemiennych_u_siebie > 1) {
        return kod::naprzemienni_obaj_u_siebie;
    }
    if (naprzemiennych_u_siebie == 0 && naprzemiennych == 2 && startujacych + 1 > L) {
        return kod::brak_startu_naprzemiennego;
    }
    if (ZapotrzebowanieStartuUSiebie(kopia) > L) {
        return kod::za_duzo_startow_z_derbami;
    }
    if (CzyParaDerbowaObieUSiebie(kopia)) {
        return kod::para_derbowa_obie_u_siebie;
    }
    if (rundy_losowane_od_nowa && CzyNaprzemiennyWParze(kopia)) {
        return kod::naprzemienny_w_parze_nieparzyscie;
    }
    // A team typed twice as alternating is also its own partner; name the cause the user typed.
    if (PowtorzonyNaprzemienny(kopia) != -1) {
        return kod::naprzemienny_dwa_razy;
    }
    if (DruzynaSamaWParze(kopia) != -1) {
        return kod::para_sama_ze_soba;
    }
    if (nieparzysta_liczba_druzyn && CzyNaprzemiennyBezParyPrzyPelnychDerbach(kopia, k)) {
        return kod::naprzemienny_przy_pelnych_derbach;
    }
    return kod::mozliwe;
}

std::vector<std::string> KomunikatyNiemoznosci(int kod, const Wymagania& kopia) {
    const bool dwaj_naprzemienni = kopia.naprzemienni.size() == 2;
    const auto numer = [](int indeks) { return std::to_string(indeks + 1); };
    switch (kod) {
        case kod::za_duzo_naprzemiennych:
            return {std::string(teksty::nk_003)};
        case kod::za_duzo_startow_u_siebie:
            return {std::string(teksty::nk_004)};
        case kod::druzyna_w_dwoch_parach:
            if (dwaj_naprzemienni) {
                return {std::string(teksty::nk_005), std::string(teksty::nk_006)};
            }
            return {std::string(teksty::nk_005)};
        case kod::naprzemienni_obaj_u_siebie:
            return {std::string(teksty::nk_007)};
        case kod::brak_startu_naprzemiennego:
            return {std::string(teksty::nk_008)};
        case kod::za_duzo_startow_z_derbami:
            if (dwaj_naprzemienni) {
                return {std::string(teksty::nk_009), std::string(teksty::nk_006)};
            }
            return {std::string(teksty::nk_009)};
        case kod::para_derbowa_obie_u_siebie:
            return {std::string(teksty::nk_010)};
        case kod::dwaj_naprzemienni_nieparzyscie:
            return {std::string(teksty::nk_011)};
        case kod::naprzemienny_w_parze_nieparzyscie:
            return {std::string(teksty::nk_012)};
        case kod::para_sama_ze_soba:
            return {teksty::Wypelnij(teksty::nk_017, {numer(DruzynaSamaWParze(kopia))})};
        case kod::naprzemienny_dwa_razy:
            return {teksty::Wypelnij(teksty::nk_018, {numer(PowtorzonyNaprzemienny(kopia))})};
        case kod::naprzemienny_przy_pelnych_derbach:
            return {teksty::Wypelnij(teksty::nk_019, {numer(kopia.naprzemienni.front())})};
        default:
            return {};
    }
}

}  // namespace ligomat
