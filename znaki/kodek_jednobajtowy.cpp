#include "znaki/kodek_jednobajtowy.hpp"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

// A table's defined code points with their bytes, sorted by code point.
using OdwrotnaTabela = std::vector<std::pair<char32_t, unsigned char>>;

OdwrotnaTabela Odwroc(const TabelaKodowania& tabela) {
    OdwrotnaTabela odwrotna;
    for (std::size_t bajt = 0; bajt < tabela.znak.size(); ++bajt) {
        if (tabela.znak[bajt] != znak_niezdefiniowany) {
            odwrotna.emplace_back(tabela.znak[bajt], static_cast<unsigned char>(bajt));
        }
    }
    std::sort(odwrotna.begin(), odwrotna.end());
    return odwrotna;
}

// Built once, on first use; a function-local static is initialised exactly once across threads.
const OdwrotnaTabela& OdwrotnaDla(const TabelaKodowania& tabela) {
    static const auto odwrotne = [] {
        std::vector<OdwrotnaTabela> wynik;
        for (const TabelaKodowania& t : tabele_kodowan) {
            wynik.push_back(Odwroc(t));
        }
        return wynik;
    }();
    return odwrotne[static_cast<std::size_t>(&tabela - tabele_kodowan.data())];
}

// The byte of `znak`, or none. Where a set had two bytes for one code point, the lower one.
std::optional<unsigned char> Bajt(const OdwrotnaTabela& odwrotna, char32_t znak) {
    const auto miejsce =
        std::lower_bound(odwrotna.begin(), odwrotna.end(), std::pair<char32_t, unsigned char>(znak, 0));
    if (miejsce == odwrotna.end() || miejsce->first != znak) {
        return std::nullopt;
    }
    return miejsce->second;
}

}  // namespace

const TabelaKodowania& TabelaDla(const KodowanieOferowane& kodowanie) {
    for (const TabelaKodowania& tabela : tabele_kodowan) {
        if (tabela.zestaw == kodowanie.zestaw) {
            return tabela;
        }
    }
    throw std::logic_error("no generated table for " + std::string(kodowanie.zestaw));
}

std::optional<std::string> DekodujTabela(std::string_view bajty, const TabelaKodowania& tabela) {
    // Room for the longest UTF-8 form of every byte, cut to what was written.
    std::string tekst(bajty.size() * 4, '\0');
    char* koniec = tekst.data();
    for (const char bajt : bajty) {
        const char32_t znak = tabela.znak[static_cast<unsigned char>(bajt)];
        if (znak == znak_niezdefiniowany) {
            return std::nullopt;
        }
        koniec = ZapiszZnak(koniec, znak);
    }
    tekst.resize(static_cast<std::size_t>(koniec - tekst.data()));
    return tekst;
}

Zakodowany KodujTabela(std::string_view tekst, const TabelaKodowania& tabela) {
    const OdwrotnaTabela& odwrotna = OdwrotnaDla(tabela);
    const std::size_t poprawne = DlugoscPoprawnegoUtf8(tekst);
    std::string bajty;
    bajty.reserve(tekst.size());
    for (std::size_t i = 0; i < poprawne;) {
        const std::size_t poczatek = i;
        const std::optional<unsigned char> bajt = Bajt(odwrotna, NastepnyZnak(tekst, i));
        if (!bajt) {
            return ZnakPozaKodowaniem(tekst.substr(poczatek));
        }
        bajty += static_cast<char>(*bajt);
    }
    if (poprawne < tekst.size()) {
        return ZnakPozaKodowaniem(tekst.substr(poprawne));
    }
    return Zakodowany{std::move(bajty), Zakodowany::Blad::brak, {}};
}

}  // namespace ligomat
