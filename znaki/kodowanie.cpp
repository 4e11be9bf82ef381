#include "znaki/kodowanie.hpp"

#include <algorithm>

#include "znaki/kodek_jednobajtowy.hpp"
#include "znaki/kodowania_oferowane.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

constexpr std::string_view bom_utf8 = "\xEF\xBB\xBF";

}  // namespace

std::optional<std::string> NazwaIconv(std::string_view nazwa) {
    // glibc drops every character of a name but letters, digits and a few marks before looking it up,
    // and a name left empty ("ąę", "???") means the locale's charset: such names are unknown here.
    const bool ma_litere_lub_cyfre = std::any_of(nazwa.begin(), nazwa.end(), [](char znak) {
        return (znak >= 'a' && znak <= 'z') || (znak >= 'A' && znak <= 'Z') || (znak >= '0' && znak <= '9');
    });
    if (!ma_litere_lub_cyfre || nazwa.find('/') != std::string_view::npos) {
        return std::nullopt;
    }
    if (const KodowanieOferowane* oferowane = RozpoznajKodowanie(nazwa)) {
        return std::string(oferowane->zestaw);
    }
    return std::string(nazwa);
}

std::optional<std::string> Dekoduj(std::string_view bajty, std::string_view kodowanie,
                                   const KonwerterSystemowy& konwerter) {
    const KodowanieOferowane* oferowane = RozpoznajKodowanie(kodowanie);
    if (oferowane == nullptr) {
        const auto zestaw = NazwaIconv(kodowanie);
        return zestaw ? konwerter.Dekoduj(bajty, *zestaw) : std::nullopt;
    }
    if (oferowane->kodek == Kodek::jednobajtowy) {
        return DekodujTabela(bajty, TabelaDla(*oferowane));
    }
    if (CzyPomijaZnacznikKolejnosci(kodowanie) && bajty.starts_with(bom_utf8)) {
        bajty.remove_prefix(bom_utf8.size());
    }
    return CzyPoprawneUtf8(bajty) ? std::optional<std::string>(bajty) : std::nullopt;
}

Zakodowany Koduj(std::string_view tekst, std::string_view kodowanie, const KonwerterSystemowy& konwerter) {
    const KodowanieOferowane* oferowane = RozpoznajKodowanie(kodowanie);
    if (oferowane == nullptr) {
        const auto zestaw = NazwaIconv(kodowanie);
        return zestaw ? konwerter.Koduj(tekst, *zestaw) : Zakodowany{{}, Zakodowany::Blad::nieznane_kodowanie, {}};
    }
    if (oferowane->kodek == Kodek::jednobajtowy) {
        return KodujTabela(tekst, TabelaDla(*oferowane));
    }
    // UTF-8 to UTF-8 is a copy, never with a byte-order mark; invalid text fails where it goes wrong.
    const std::size_t poprawne = DlugoscPoprawnegoUtf8(tekst);
    if (poprawne < tekst.size()) {
        return ZnakPozaKodowaniem(tekst.substr(poprawne));
    }
    return Zakodowany{std::string(tekst), Zakodowany::Blad::brak, {}};
}

bool CzyZnaneKodowanie(std::string_view kodowanie, const KonwerterSystemowy& konwerter) {
    if (RozpoznajKodowanie(kodowanie) != nullptr) {
        return true;
    }
    const auto zestaw = NazwaIconv(kodowanie);
    return zestaw && konwerter.CzyZna(*zestaw);
}

int DlugoscZnakow(std::string_view utf8) {
    int dlugosc = 0;
    for (const char bajt : utf8) {
        // Every code point has exactly one byte that is not a continuation byte 10xxxxxx.
        if ((static_cast<unsigned char>(bajt) & 0xC0) != 0x80) {
            ++dlugosc;
        }
    }
    return dlugosc;
}

}  // namespace ligomat
