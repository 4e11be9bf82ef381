#include "gospodarze/tabela_pliku.hpp"

#include <algorithm>
#include <cmath>

#include "engine/utf8.hpp"

namespace ligomat {

std::string LiteraKolumny(int kolumna) {
    std::string litery;
    for (int reszta = kolumna + 1; reszta > 0; reszta = (reszta - 1) / 26) {
        litery += static_cast<char>('A' + (reszta - 1) % 26);
    }
    std::reverse(litery.begin(), litery.end());
    return litery;
}

std::optional<double> LiczbaDziesietna(std::string_view tekst) {
    std::size_t i = 0;
    const auto cyfra = [&tekst](std::size_t j) { return j < tekst.size() && tekst[j] >= '0' && tekst[j] <= '9'; };
    bool ujemna = false;
    if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+')) {
        ujemna = tekst[i++] == '-';
    }
    // Up to 17 significant digits go into the mantissa, enough for every double; the rest only move
    // the decimal point.
    double mantysa = 0;
    int znaczacych = 0;
    long long wykladnik = 0;
    bool cyfry = false;
    const auto dopisz = [&](char znak, bool po_przecinku) {
        cyfry = true;
        if (znaczacych < 17) {
            mantysa = mantysa * 10 + (znak - '0');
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
    const double wartosc = mantysa == 0 ? 0.0 : mantysa * std::pow(10.0, static_cast<double>(wykladnik));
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
