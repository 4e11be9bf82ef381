#include "znaki/podpowiedz_kodowania.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "znaki/kodowanie.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

bool CzyPolskaLitera(char32_t znak) {
    constexpr std::u32string_view litery = U"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
    return litery.find(znak) != std::u32string_view::npos;
}

// A control character in the whole text, its line ends aside.
bool CzySterujacyPozaKoncemLinii(char32_t znak) {
    return znak != U'\n' && znak != U'\r' && CzyZnakSterujacy(znak);
}

// The number of Polish letters in the text `bajty` decode to, or none when they do not decode
// strictly or give a control character. Only offered encodings come here: no converter is needed.
std::optional<int> PolskieLitery(std::string_view bajty, std::string_view kodowanie) {
    const std::optional<std::string> tekst = Dekoduj(bajty, kodowanie, brak_konwertera);
    if (!tekst) {
        return std::nullopt;
    }
    const std::u32string znaki = NaZnaki(*tekst);
    if (std::any_of(znaki.begin(), znaki.end(), CzySterujacyPozaKoncemLinii)) {
        return std::nullopt;
    }
    return static_cast<int>(std::count_if(znaki.begin(), znaki.end(), CzyPolskaLitera));
}

}  // namespace

const KodowanieOferowane* KodowanieZPolskimiLiterami(std::string_view bajty) {
    const KodowanieOferowane* najlepsze = nullptr;
    int najwiecej = 0;
    for (const KodowanieOferowane& kodowanie : lista_kodowan_domyslnych) {
        const std::optional<int> liter = PolskieLitery(bajty, kodowanie.nazwa);
        if (liter && *liter > najwiecej) {
            najlepsze = &kodowanie;
            najwiecej = *liter;
        }
    }
    return najlepsze;
}

bool CzyWygladaNaUtf8(std::string_view bajty, std::string_view odczytane) {
    const bool wielobajtowe = std::any_of(bajty.begin(), bajty.end(), [](char b) { return (b & 0x80) != 0; });
    if (!wielobajtowe || !CzyPoprawneUtf8(bajty)) {
        return false;
    }
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    const std::string_view bez_bom = bajty.starts_with(bom) ? bajty.substr(bom.size()) : bajty;
    return odczytane != bajty && odczytane != bez_bom;
}

}  // namespace ligomat
