#include "losowanie/losowanie.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "losowanie/wzorzec.hpp"

namespace ligomat {
namespace {

static_assert(n_max <= 32, "one bit per position in a 32-bit mask");

// The set bits of a mask up to each of its bytes, each count in its byte (the top one: all of them).
// The baseline x86-64 the program is built for has no popcnt instruction, where std::popcount is a
// library call, and the counts let the drawn bit be found with no branch that depends on it.
std::uint32_t JedynkiDoBajtu(std::uint32_t maska) {
    maska -= (maska >> 1) & 0x55555555U;
    maska = (maska & 0x33333333U) + ((maska >> 2) & 0x33333333U);
    return ((maska + (maska >> 4)) & 0x0F0F0F0FU) * 0x01010101U;
}

// For each byte and each j, the position of the byte's set bit number j (from 0); 0 where none.
constexpr auto pozycje_w_bajcie = [] {
    std::array<std::array<std::uint8_t, 8>, 256> pozycje{};
    for (int bajt = 0; bajt < 256; ++bajt) {
        int j = 0;
        for (int bit = 0; bit < 8; ++bit) {
            if ((bajt >> bit) & 1) {
                pozycje[bajt][j++] = static_cast<std::uint8_t>(bit);
            }
        }
    }
    return pozycje;
}();

// The position of set bit number `ktora` (from 0, in ascending order) of `maska`, whose counts up to
// each byte are `do_bajtu`. Its byte is the first whose count passes `ktora`: the four are compared at
// once, each count plus 128 less ktora + 1 keeping its high bit just when it is above ktora.
int PozycjaJedynki(std::uint32_t maska, std::uint32_t do_bajtu, int ktora) {
    const std::uint32_t powyzej =
        ((do_bajtu | 0x80808080U) - static_cast<std::uint32_t>(ktora + 1) * 0x01010101U) & 0x80808080U;
    const int bajt = 4 - static_cast<int>(((powyzej >> 7) * 0x01010101U) >> 24);
    const int przed = static_cast<int>(((do_bajtu << 8) >> (8 * bajt)) & 0xFFU);  // the bits of the bytes before
    return 8 * bajt + pozycje_w_bajcie[(maska >> (8 * bajt)) & 0xFFU][static_cast<std::size_t>(ktora - przed)];
}

bool Zawiera(const std::vector<int>& lista, int wartosc) {
    return std::find(lista.begin(), lista.end(), wartosc) != lista.end();
}

// The working state of drawing one assignment of teams to positions.
class Przydzial {
public:
    Przydzial(const ListaDruzyn& druzyny, Wymagania& kopia, Generator& generator)
        : n_(druzyny.n()),
          k_(druzyny.k()),
          nieparzysta_(druzyny.nieparzysta_liczba_druzyn),
          prawdziwych_(druzyny.liczba_prawdziwych()),
          kopia_(kopia),
          generator_(generator) {}

    // The drawn assignment, position by position.
    std::span<const int> kto_na_pozycji() const { return std::span<const int>(kto_na_pozycji_).first(n_); }

    // Draws the assignment of round `runda`; `poprzedni` is the one in force (odd counts read it
    // from round 2 on). False when some team finds no acceptable position.
    bool Wylosuj(int runda, std::span<const int> poprzedni) {
        generator_.Zasiej();
        kto_na_pozycji_.fill(-1);
        na_ktorej_pozycji_.fill(-1);
        wolne_ = n_ == n_max ? ~0U : Bit(n_) - 1;
        if (nieparzysta_) {
            UmiescJedna(n_ - 1, 0);
            if (runda != 0 && !PierwszaPauza(poprzedni)) {
                return false;
            }
        }
        if (!UmiescNaprzemiennych()) {
            return false;
        }
        for (const int i : kopia_.maja_pare_derbowa) {
            if (Zawiera(kopia_.start_dom, i) && !Umieszczona(i) && !UmiescLosowo(i, Kandydaci::start_u_siebie)) {
                return false;
            }
        }
        for (const int i : kopia_.maja_pare_derbowa) {
            if (!Umieszczona(i) && !UmiescLosowo(i, Kandydaci::wszystkie)) {
                return false;
            }
        }
        for (const int i : kopia_.start_dom) {
            if (!Umieszczona(i) && !UmiescLosowo(i, Kandydaci::start_u_siebie)) {
                return false;
            }
        }
        for (int i = 0; i < n_; ++i) {
            if (!Umieszczona(i) && !UmiescLosowo(i, Kandydaci::wszystkie)) {
                return false;
            }
        }
        return CzyKompletny();
    }

private:
    // Positions a team may be drawn onto: the home-start ones (0 and 2..k) or any.
    enum class Kandydaci { start_u_siebie, wszystkie };

    // Slots past the real teams (the placeholder's among them) are kept only for the check.
    int Partner(int druzyna) const { return druzyna < prawdziwych_ ? kopia_.wymagana_para_derbowa[druzyna] : -1; }
    bool Umieszczona(int druzyna) const { return na_ktorej_pozycji_[druzyna] != -1; }

    bool CzyDopuszczalna(int druzyna, int pozycja) const {
        if (kto_na_pozycji_[pozycja] != -1) {
            return false;
        }
        return Partner(druzyna) == -1 || kto_na_pozycji_[MozliwaParaDerbowa(pozycja, n_)] == -1;
    }

    // Puts the team and its derby partner, if any, on complementary positions. A team already
    // placed moves (a second alternating team re-placed with its partner); any other team found on
    // the target would be left on two positions, so the placement fails instead.
    bool Umiesc(int druzyna, int pozycja) {
        if (!UmiescJedna(druzyna, pozycja)) {
            return false;
        }
        const int partner = Partner(druzyna);
        return partner == -1 || UmiescJedna(partner, MozliwaParaDerbowa(pozycja, n_));
    }

    bool UmiescJedna(int druzyna, int pozycja) {
        const int dotychczasowa = na_ktorej_pozycji_[druzyna];
        if (dotychczasowa != -1 && kto_na_pozycji_[dotychczasowa] == druzyna) {
            kto_na_pozycji_[dotychczasowa] = -1;
            wolne_ |= Bit(dotychczasowa);
        }
        const int zajmujaca = kto_na_pozycji_[pozycja];
        if (zajmujaca != -1 && zajmujaca != druzyna && na_ktorej_pozycji_[zajmujaca] == pozycja &&
            !Zawiera(kopia_.naprzemienni, zajmujaca)) {
            return false;
        }
        kto_na_pozycji_[pozycja] = druzyna;
        na_ktorej_pozycji_[druzyna] = pozycja;
        wolne_ &= ~Bit(pozycja);
        return true;
    }

    // A uniform choice among the acceptable candidates: the same distribution as drawing again
    // until a value fits, and it cannot loop. No candidate means the set cannot be placed.
    bool UmiescLosowo(int druzyna, Kandydaci kandydaci) {
        std::uint32_t dopuszczalne = wolne_ & (kandydaci == Kandydaci::start_u_siebie ? StartUSiebie() : ~0U);
        if (Partner(druzyna) != -1) {
            for (std::uint32_t reszta = dopuszczalne; reszta != 0; reszta &= reszta - 1) {
                const int pozycja = std::countr_zero(reszta);
                if (!CzyDopuszczalna(druzyna, pozycja)) {
                    dopuszczalne &= ~Bit(pozycja);
                }
            }
        }
        if (dopuszczalne == 0) {
            return false;
        }
        // The drawn acceptable position, counted in ascending order.
        const std::uint32_t do_bajtu = JedynkiDoBajtu(dopuszczalne);
        const int ile = static_cast<int>(do_bajtu >> 24);
        return Umiesc(druzyna, PozycjaJedynki(dopuszczalne, do_bajtu, generator_.Losuj(0, ile - 1)));
    }

    static std::uint32_t Bit(int pozycja) { return std::uint32_t{1} << pozycja; }
    // The positions that start at home: 0 and 2..k.
    std::uint32_t StartUSiebie() const { return (Bit(k_ + 1) - 1) & ~Bit(1); }

    // Who rests on the first matchday of an odd-count round drawn anew. `poprzedni` is the
    // assignment of the two rounds just played: position k rested last, n-1 the matchday before;
    // positions 1..k-1 ended at home, the carry-over list (held in start_dom) away.
    bool PierwszaPauza(std::span<const int> poprzedni) {
        const int odpoczywala_ostatnia = poprzedni[k_];
        const std::vector<int> nie_pauza = {odpoczywala_ostatnia, poprzedni[n_ - 1]};
        const int naprzemienny = kopia_.naprzemienni.empty() ? -1 : kopia_.naprzemienni.front();
        const int par = static_cast<int>(kopia_.maja_pare_derbowa.size()) / 2;

        if (k_ >= 2 && par == k_ - 1) {
            // Every real team but one is in a derby pair, so every complementary pair of positions
            // is taken and the lone team must return to position n-c, away again: one break that no
            // placement avoids. The team that rested last takes its home-start place instead.
            std::erase_if(kopia_.start_dom, [this](int i) { return Partner(i) == -1; });
            kopia_.start_dom.push_back(odpoczywala_ostatnia);
            return true;
        }
        if (naprzemienny != -1 && poprzedni[1] == naprzemienny) {
            // The alternating team ended at home on position 1; placed there again it rests first.
            return true;
        }
        const auto kandydaci_bez_partnera = [this](const std::vector<int>& pominiete) {
            std::vector<int> kandydaci;
            for (const int i : kopia_.start_dom) {
                if (Partner(i) == -1 && !Zawiera(pominiete, i)) {
                    kandydaci.push_back(i);
                }
            }
            return kandydaci;
        };
        // A first-resting team with a partner would send that partner, who ended at home, to the
        // home-start position k. From 5 teams on the team from position n-c always qualifies.
        std::vector<int> mozliwi = kandydaci_bez_partnera(nie_pauza);
        if (mozliwi.empty() && naprzemienny != -1) {
            // 3 teams, the alternating team rested last and returns to position k: the one
            // carry-over team rested two matchdays ago, not last, so it may rest first.
            mozliwi = kandydaci_bez_partnera({odpoczywala_ostatnia});
        }
        if (mozliwi.empty()) {
            // 3 teams, nobody alternating: the team that ended at home rests first, so the team
            // that rested last plays at once and nobody rests twice in a row.
            return Umiesc(poprzedni[1], 1);
        }
        const int pierwsza = mozliwi[generator_.Losuj(0, static_cast<int>(mozliwi.size()) - 1)];
        if (!Umiesc(pierwsza, 1)) {
            return false;
        }
        kopia_.start_dom.push_back(odpoczywala_ostatnia);
        return true;
    }

    bool UmiescNaprzemiennych() {
        const int L = k_ - (nieparzysta_ ? 1 : 0);
        // With 2 entries k is 1 and away-start; the home-start place of the one matchday is 0.
        const int pozycja_startu_u_siebie = n_ == 2 ? 0 : k_;
        for (const int i : kopia_.naprzemienni) {
            int pozycja = 0;
            const int partner = Partner(i);
            if (Zawiera(kopia_.start_dom, i)) {
                pozycja = pozycja_startu_u_siebie;
            } else if (partner != -1 && Zawiera(kopia_.start_dom, partner)) {
                pozycja = 1;
            } else if (kopia_.naprzemienni.size() == 1 && static_cast<int>(kopia_.start_dom.size()) == L) {
                pozycja = 1;
            } else if (ZapotrzebowanieStartuUSiebie(kopia_) == L) {
                pozycja = 1;
            } else if (kto_na_pozycji_[k_] != -1) {
                pozycja = 1;
            } else if (kto_na_pozycji_[1] != -1) {
                pozycja = k_;
            } else {
                pozycja = generator_.Losuj(1, 2) == 1 ? 1 : k_;
            }
            if (!Umiesc(i, pozycja)) {
                return false;
            }
        }
        return true;
    }

    bool CzyKompletny() const {
        for (int p = 0; p < n_; ++p) {
            const int druzyna = kto_na_pozycji_[p];
            if (druzyna == -1 || na_ktorej_pozycji_[druzyna] != p) {
                return false;
            }
        }
        return true;
    }

    const int n_;
    const int k_;
    const bool nieparzysta_;
    const int prawdziwych_;
    Wymagania& kopia_;
    Generator& generator_;
    // Fixed arrays: an assignment allocates nothing, whatever the league's size.
    std::array<int, n_max> kto_na_pozycji_;
    std::array<int, n_max> na_ktorej_pozycji_;
    std::uint32_t wolne_ = 0;  // bit p set while position p holds no team
};

}  // namespace

bool WylosujPrzydzial(const ListaDruzyn& druzyny, int runda, Wymagania& kopia, std::span<int> kto_na_pozycji,
                      Generator& generator) {
    Przydzial przydzial(druzyny, kopia, generator);
    if (!przydzial.Wylosuj(runda, kto_na_pozycji)) {
        return false;
    }
    const std::span<const int> wylosowany = przydzial.kto_na_pozycji();
    std::copy(wylosowany.begin(), wylosowany.end(), kto_na_pozycji.begin());
    return true;
}

std::vector<int> KonczaRundeNaWyjezdzie(const ListaDruzyn& druzyny, WidokKolejki ostatnia) {
    std::vector<int> lista;
    for (const Para& para : ostatnia) {
        if (!druzyny.CzyPauza(para.gospodarz) && !druzyny.CzyPauza(para.gosc)) {
            lista.push_back(para.gosc);
        }
    }
    return lista;
}

std::optional<Sezon> UlozTerminarz(const ListaDruzyn& druzyny, int liczba_rund, bool wszystkie_rundy_symetrycznie,
                                   Wymagania& kopia, Generator& generator) {
    const int n = druzyny.n();
    if (n < 2 || n > n_max || n % 2 != 0) {
        return std::nullopt;
    }
    Sezon sezon;
    const std::size_t w_rundzie = static_cast<std::size_t>(n - 1);
    const std::size_t kolejek = static_cast<std::size_t>(std::max(0, liczba_rund)) * w_rundzie;
    sezon.kolejka.reserve(kolejek, kolejek * druzyny.k());
    sezon.rzeczywista_kolejka.reserve(kolejek, kolejek * druzyny.k());
    // In positions the season is the pattern's two rounds, the odd-numbered one and its mirror, over
    // and over. In teams the first round is the odd-numbered one through the assignment, and so is
    // every round whose assignment is drawn anew; any other keeps the assignment in force: the second
    // round mirrors the first, and so does every even-numbered one the round before where rounds are
    // drawn anew, while in a symmetric season every round from the third repeats, as it is, the one
    // two before (a copy, cheaper than a mirror).
    const Terminarz& wzorzec = WzorzecDwochRund(n);
    for (int r = 0; r < liczba_rund; r += 2) {
        DopiszRunde(sezon.kolejka, wzorzec, static_cast<std::size_t>(std::min(2, liczba_rund - r)) * w_rundzie, {});
    }
    std::array<int, n_max> kto_na_pozycji;
    kto_na_pozycji.fill(-1);
    const std::span<int> przydzial = std::span<int>(kto_na_pozycji).first(static_cast<std::size_t>(n));
    for (int r = 0; r < liczba_rund; ++r) {
        const bool od_nowa = r == 0 || (r % 2 == 0 && !wszystkie_rundy_symetrycznie);
        if (!od_nowa) {
            const bool lustro = r == 1 || !wszystkie_rundy_symetrycznie;
            sezon.rzeczywista_kolejka.DopiszPowtorzenie(static_cast<std::size_t>(r - (lustro ? 1 : 2)) * w_rundzie,
                                                        w_rundzie, lustro);
            continue;
        }
        if (r != 0) {
            kopia.start_dom = KonczaRundeNaWyjezdzie(druzyny, sezon.rzeczywista_kolejka.back());
        }
        if (!WylosujPrzydzial(druzyny, r, kopia, przydzial, generator)) {
            return std::nullopt;
        }
        DopiszRunde(sezon.rzeczywista_kolejka, wzorzec, w_rundzie, przydzial);
    }
    return sezon;
}

}  // namespace ligomat
