#include "sezon/sprawdzenie_terminarza.hpp"

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "gospodarze/wspolne_boiska.hpp"
#include "teksty/teksty.hpp"

namespace ligomat {

namespace {

// One check; the first promise found broken is its sentence, and every step after it gives up at once.
class SprawdzaczTerminarza {
public:
    explicit SprawdzaczTerminarza(const SezonZapisany& s) : s_(s), d_(s.Druzyny()), n_(d_.n()), w_(s.wymagania) {
        PrzygotujWymagania(w_, d_.liczba_prawdziwych());
    }

    std::optional<std::string> Sprawdz() {
        miejsca_.assign(s_.terminarz.size(), std::string(static_cast<std::size_t>(n_), 'P'));
        for (std::size_t m = 0; m < s_.terminarz.size(); ++m) {
            for (const Para& para : s_.terminarz[m]) {
                if (!d_.CzyPauza(para.gospodarz) && !d_.CzyPauza(para.gosc)) {
                    miejsca_[m][static_cast<std::size_t>(para.gospodarz)] = 'H';
                    miejsca_[m][static_cast<std::size_t>(para.gosc)] = 'A';
                }
            }
        }
        if (Rundy() && StartUSiebie() && Derby() && Boiska() && Naprzemienni()) {
            return std::nullopt;
        }
        return blad_;
    }

private:
    bool Odmow(std::string_view wzor, const std::vector<std::string>& wartosci) {
        blad_ = teksty::Wypelnij(wzor, wartosci);
        return false;
    }

    std::string Numer(int indeks) const { return std::to_string(d_.CzyPauza(indeks) ? 0 : indeks + 1); }
    static std::string Kolejka(std::size_t m) { return std::to_string(m + 1); }

    static bool Lustro(WidokKolejki a, WidokKolejki b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const Para& x, const Para& y) {
                   return x.gospodarz == y.gosc && x.gosc == y.gospodarz;
               });
    }

    bool Rundy() {
        const std::size_t w_rundzie = static_cast<std::size_t>(n_ - 1);
        // Where each pair met in this round, 0 for not yet: every pair once makes a single round robin.
        std::vector<std::size_t> spotkanie(static_cast<std::size_t>(n_ * n_));
        for (int r = 0; r < s_.liczba_rund; ++r) {
            std::fill(spotkanie.begin(), spotkanie.end(), 0);
            const std::size_t od = static_cast<std::size_t>(r) * w_rundzie;
            for (std::size_t m = od; m < od + w_rundzie; ++m) {
                for (const Para& para : s_.terminarz[m]) {
                    const int a = std::min(para.gospodarz, para.gosc);
                    const int b = std::max(para.gospodarz, para.gosc);
                    std::size_t& kiedy = spotkanie[static_cast<std::size_t>(a * n_ + b)];
                    if (kiedy != 0) {
                        return Odmow(teksty::nk_186,
                                     {std::to_string(r + 1), Numer(a), Numer(b), Kolejka(kiedy - 1), Kolejka(m)});
                    }
                    kiedy = m + 1;
                }
                // Odd rounds return the round before; with symmetric rounds every pair of rounds repeats the first.
                if (r % 2 == 1 && !Lustro(s_.terminarz[m], s_.terminarz[m - w_rundzie])) {
                    return Odmow(teksty::nk_187, {Kolejka(m), Kolejka(m - w_rundzie)});
                }
                const std::size_t t = m - od;
                if (r % 2 == 0 && r >= 2 && s_.wszystkie_rundy_symetrycznie && s_.terminarz[m] != s_.terminarz[t]) {
                    return Odmow(teksty::nk_188, {Kolejka(m), Kolejka(t)});
                }
            }
        }
        return true;
    }

    bool StartUSiebie() {
        if (s_.liczba_rund < 1) {
            return true;
        }
        for (const int i : w_.start_dom) {
            if (miejsca_[0][static_cast<std::size_t>(i)] != 'H') {
                return Odmow(teksty::nk_189, {Numer(i)});
            }
        }
        return true;
    }

    bool Derby() {
        for (std::size_t m = 0; m < miejsca_.size(); ++m) {
            for (const int i : w_.maja_pare_derbowa) {
                const int j = w_.wymagana_para_derbowa[static_cast<std::size_t>(i)];
                if (i < j && miejsca_[m][static_cast<std::size_t>(i)] == 'H' &&
                    miejsca_[m][static_cast<std::size_t>(j)] == 'H') {
                    return Odmow(teksty::nk_190, {Kolejka(m), Numer(i), Numer(j)});
                }
            }
        }
        return true;
    }

    // Two teams whose home matches can hold one ground at once were drawn as derby partners, whatever
    // pairs were typed, so they too are never both at home.
    bool Boiska() {
        if (!s_.gospodarze) {
            return true;
        }
        const std::optional<Kalendarz> kalendarz = s_.KalendarzSezonu();
        const std::vector<WspolneBoisko> kolizje = KolizjeBoisk(d_, *s_.gospodarze, kalendarz ? &*kalendarz : nullptr);
        for (std::size_t m = 0; m < miejsca_.size(); ++m) {
            for (const WspolneBoisko& para : kolizje) {
                if (miejsca_[m][static_cast<std::size_t>(para.pierwsza)] == 'H' &&
                    miejsca_[m][static_cast<std::size_t>(para.druga)] == 'H') {
                    return Odmow(teksty::nk_496, {Kolejka(m), Numer(para.pierwsza), Numer(para.druga), para.boisko});
                }
            }
        }
        return true;
    }

    // An alternating team rests only on a round's first or last matchday, and never plays two matchdays
    // in a row at one venue.
    bool Naprzemienni() {
        for (const int i : w_.naprzemienni) {
            const std::size_t z = static_cast<std::size_t>(i);
            for (std::size_t m = 0; m < miejsca_.size(); ++m) {
                const int t = static_cast<int>(m % static_cast<std::size_t>(n_ - 1));
                const bool pauza_w_srodku = miejsca_[m][z] == 'P' && n_ > 2 && t != 0 && t != n_ - 2;
                const bool powtorka = m > 0 && miejsca_[m][z] != 'P' && miejsca_[m][z] == miejsca_[m - 1][z];
                if (pauza_w_srodku || powtorka) {
                    return Odmow(teksty::nk_191, {Numer(i), Kolejka(m)});
                }
            }
        }
        return true;
    }

    const SezonZapisany& s_;
    ListaDruzyn d_;
    int n_;
    Wymagania w_;
    std::vector<std::string> miejsca_;  // per matchday and entry: 'H' home, 'A' away, 'P' rest
    std::string blad_;
};

// What the checks index: a round's matchdays by the round count, and places and pairs by entry.
bool MaKsztaltSezonu(const SezonZapisany& s) {
    const ListaDruzyn druzyny = s.Druzyny();
    const int n = druzyny.n();
    if (n < 2 || s.liczba_rund < 0 ||
        s.terminarz.size() != static_cast<std::size_t>(s.liczba_rund) * static_cast<std::size_t>(n - 1)) {
        return false;
    }
    const auto w_liscie = [n](int indeks) { return indeks >= 0 && indeks < n; };
    const std::span<const Para> pary = s.terminarz.pary();
    return std::all_of(pary.begin(), pary.end(),
                       [&](const Para& para) { return w_liscie(para.gospodarz) && w_liscie(para.gosc); });
}

}  // namespace

std::optional<std::string> SprawdzTerminarz(const SezonZapisany& sezon) {
    if (!MaKsztaltSezonu(sezon)) {
        throw std::invalid_argument("terminarz nie ma ksztaltu sezonu");
    }
    return SprawdzaczTerminarza(sezon).Sprawdz();
}

}  // namespace ligomat
