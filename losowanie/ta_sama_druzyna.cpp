#include "losowanie/ta_sama_druzyna.hpp"

#include <map>

#include "teksty/teksty.hpp"
#include "znaki/przytoczenie.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {

char32_t MalaLitera(char32_t znak) {
    if ((znak >= U'A' && znak <= U'Z') || (znak >= 0xC0 && znak <= 0xDE && znak != 0xD7)) {
        return znak + 0x20;  // ASCII and Latin-1, where the multiplication sign sits among the capitals
    }
    // Latin Extended-A pairs a capital with the next code point: even capitals up to U+0137, odd ones
    // from U+0139 to U+0148, even again from U+014A to U+0177, odd from U+0179 to U+017E; U+0130 (İ)
    // and U+0178 (Ÿ) fall outside the pattern.
    if ((znak >= 0x100 && znak <= 0x137 && znak % 2 == 0 && znak != 0x130) ||
        (znak >= 0x139 && znak <= 0x148 && znak % 2 == 1) || (znak >= 0x14A && znak <= 0x177 && znak % 2 == 0) ||
        (znak >= 0x179 && znak <= 0x17E && znak % 2 == 1)) {
        return znak + 1;
    }
    if (znak == 0x130) {
        return U'i';
    }
    if (znak == 0x178) {
        return 0xFF;
    }
    if ((znak >= 0x391 && znak <= 0x3A9 && znak != 0x3A2) || (znak >= 0x410 && znak <= 0x42F)) {
        return znak + 0x20;  // Greek and Russian capitals
    }
    if (znak >= 0x400 && znak <= 0x40F) {
        return znak + 0x50;  // Cyrillic capitals with diacritics and the Serbian, Ukrainian, Belarusian letters
    }
    if (znak == 0x490) {
        return 0x491;  // Ґ
    }
    return znak;
}

std::string KluczDruzyny(std::string_view nazwa) {
    const std::u32string znaki = NaZnaki(nazwa);
    std::string klucz;
    for (const char32_t znak : BezBialychNaKoncach(znaki)) {
        klucz += ZnakUtf8(MalaLitera(znak));
    }
    return klucz;
}

std::vector<std::vector<int>> PowtorzoneKlucze(const std::vector<std::string>& klucze) {
    std::map<std::string_view, std::size_t> grupa_klucza;
    std::vector<std::vector<int>> grupy;
    for (std::size_t i = 0; i < klucze.size(); ++i) {
        const auto [miejsce, nowy] = grupa_klucza.try_emplace(klucze[i], grupy.size());
        if (nowy) {
            grupy.emplace_back();
        }
        grupy[miejsce->second].push_back(static_cast<int>(i));
    }
    std::erase_if(grupy, [](const std::vector<int>& grupa) { return grupa.size() < 2; });
    return grupy;
}

std::vector<std::vector<int>> PowtorzoneDruzyny(const ListaDruzyn& druzyny) {
    std::vector<std::string> klucze;
    for (int i = 0; i < druzyny.liczba_prawdziwych(); ++i) {
        klucze.push_back(KluczDruzyny(druzyny.nazwa[i]));
    }
    return PowtorzoneKlucze(klucze);
}

std::optional<std::string> OpisPowtorzen(const ListaDruzyn& druzyny) {
    const auto grupy = PowtorzoneDruzyny(druzyny);
    if (grupy.empty()) {
        return std::nullopt;
    }
    std::string opis;
    for (const auto& grupa : grupy) {
        std::vector<std::string> wiersze;
        for (const int indeks : grupa) {
            wiersze.push_back(std::to_string(druzyny.WierszWPliku(indeks)));
        }
        if (!opis.empty()) {
            opis += "; ";
        }
        opis += teksty::Wypelnij(teksty::nk_102, {Przytocz(druzyny.nazwa[grupa.front()]), teksty::Wyliczenie(wiersze)});
    }
    return opis;
}

}  // namespace ligomat
