#include "gospodarze/tabela_pliku.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "znaki/utf8.hpp"

namespace ligomat {

std::string LiteraKolumny(int kolumna) {
    std::string litery;
    for (int reszta = kolumna + 1; reszta > 0; reszta = (reszta - 1) / 26) {
        litery += static_cast<char>('A' + (reszta - 1) % 26);
    }
    std::reverse(litery.begin(), litery.end());
    return litery;
}

namespace {

// `mantysa` times ten to `wykladnik`, scaled by powers of ten that a double holds exactly, each step one
// rounding of IEEE arithmetic, rather than by std::pow, whose last bits differ between C libraries: the
// same text gives the same number on every system.
double Skaluj(std::uint64_t mantysa, long long wykladnik) {
    constexpr double potegi[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr long long najwiekszy_krok = 22;
    double wartosc = static_cast<double>(mantysa);
    while (wykladnik > 0 && wartosc != 0 && std::isfinite(wartosc)) {
        const long long krok = std::min(wykladnik, najwiekszy_krok);
        wartosc *= potegi[krok];
        wykladnik -= krok;
    }
    while (wykladnik < 0 && wartosc != 0) {
        const long long krok = std::min(-wykladnik, najwiekszy_krok);
        wartosc /= potegi[krok];
        wykladnik += krok;
    }
    return wartosc;
}

}  // namespace

std::optional<double> LiczbaDziesietna(std::string_view tekst) {
    std::size_t i = 0;
    const auto cyfra = [&tekst](std::size_t j) { return j < tekst.size() && tekst[j] >= '0' && tekst[j] <= '9'; };
    bool ujemna = false;
    if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+')) {
        ujemna = tekst[i++] == '-';
    }
    // Up to 19 significant digits are kept whole, which a 64-bit integer holds; the rest only move
    // the decimal point.
    std::uint64_t mantysa = 0;
    int znaczacych = 0;
    long long wykladnik = 0;
    bool cyfry = false;
    const auto dopisz = [&](char znak, bool po_przecinku) {
        cyfry = true;
        if (znaczacych < 19) {
            mantysa = mantysa * 10 + static_cast<std::uint64_t>(znak - '0');
            znaczacych += mantysa > 0 ? 1 : 0;
            wykladnik -= po_przecinku ? 1 : 0;
        } else if (!po_przecinku) {
            ++wykladnik;
        }
    };
    for (; cyfra(i); ++i) {
        dopisz(tekst[i], false);
    }
    if (i < tekst.size() && tekst[i] == '.') {
        for (++i; cyfra(i); ++i) {
            dopisz(tekst[i], true);
        }
    }
    if (!cyfry) {
        return std::nullopt;
    }
    if (i < tekst.size() && (tekst[i] == 'e' || tekst[i] == 'E')) {
        ++i;
        bool ujemny = false;
        if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+')) {
            ujemny = tekst[i++] == '-';
        }
        if (!cyfra(i)) {
            return std::nullopt;
        }
        long long potega = 0;
        for (; cyfra(i); ++i) {
            potega = std::min(potega * 10 + (tekst[i] - '0'), 100000LL);  // far past double's range, no overflow
        }
        wykladnik += ujemny ? -potega : potega;
    }
    if (i != tekst.size()) {
        return std::nullopt;
    }
    const double wartosc = Skaluj(mantysa, wykladnik);
    if (!std::isfinite(wartosc)) {
        return std::nullopt;
    }
    return ujemna ? -wartosc : wartosc;
}

bool CzyPustyTekst(std::string_view tekst) {
    if (!CzyPoprawneUtf8(tekst)) {
        return false;
    }
    for (std::size_t i = 0; i < tekst.size();) {
        if (!CzyBialyZnak(NastepnyZnak(tekst, i))) {
            return false;
        }
    }
    return true;
}

}  // namespace ligomat
