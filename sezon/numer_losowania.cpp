#include "sezon/numer_losowania.hpp"

#include <cstddef>
#include <vector>

#include "teksty/teksty.hpp"
#include "znaki/przytoczenie.hpp"

namespace ligomat {
namespace {

// Crockford's base32 digits, then the five symbols only the check character takes (values 32..36).
// Crockford's own first one, "*", cannot stand in a Windows file name, and the season file is named
// by its number: "+" takes its place.
constexpr std::string_view znaki_numeru = "0123456789ABCDEFGHJKMNPQRSTVWXYZ+~$=U";
constexpr int bity_liczby = 5;
constexpr std::size_t cyfr = 12;  // 60 bits, 5 a digit
constexpr int modul_kontrolny = 37;

std::uint64_t Wartosc(const NumerLosowania& numer) {
    return (numer.ziarno << bity_liczby) | static_cast<std::uint64_t>(numer.liczba_druzyn - 1);
}

// The value of a digit as typed, or -1. I, L and O are read as the digits they are mistaken for.
int WartoscZnaku(char znak) {
    if (znak >= 'a' && znak <= 'z') {
        znak = static_cast<char>(znak - 'a' + 'A');
    }
    if (znak == 'I' || znak == 'L') {
        znak = '1';
    } else if (znak == 'O') {
        znak = '0';
    }
    const std::size_t miejsce = znaki_numeru.find(znak);
    return miejsce == std::string_view::npos ? -1 : static_cast<int>(miejsce);
}

}  // namespace

NumerLosowania NowyNumer(std::uint64_t losowe, int liczba_druzyn) {
    return {losowe & maska_ziarna, liczba_druzyn};
}

std::string TekstNumeru(const NumerLosowania& numer) {
    const std::uint64_t wartosc = Wartosc(numer);
    std::string znaki;
    for (std::size_t i = 0; i < cyfr; ++i) {
        znaki += znaki_numeru[(wartosc >> (5 * (cyfr - 1 - i))) & 31];
    }
    znaki += znaki_numeru[wartosc % modul_kontrolny];
    std::string tekst;
    for (std::size_t i = 0; i < znaki.size(); ++i) {
        if (i != 0 && i % 4 == 0) {
            tekst += '-';
        }
        tekst += znaki[i];
    }
    return tekst;
}

RozbiorNumeru RozbierzNumer(std::string_view tekst) {
    RozbiorNumeru rozbior;
    std::string wartosci;  // one char per character read: its value
    const std::size_t ostatni = tekst.find_last_not_of(" \t-");
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char znak = tekst[i];
        if (znak == ' ' || znak == '\t' || znak == '-') {
            continue;
        }
        const int wartosc = WartoscZnaku(znak);
        // Only the last place may hold a check symbol; any byte of a letter outside ASCII is refused
        // with the whole letter.
        if (wartosc < 0 || (wartosc >= 32 && i != ostatni)) {
            std::size_t dlugosc = 1;
            while (i + dlugosc < tekst.size() && (static_cast<unsigned char>(tekst[i + dlugosc]) & 0xC0) == 0x80) {
                ++dlugosc;
            }
            rozbior.blad = wartosc < 0 ? RozbiorNumeru::Blad::obcy_znak : RozbiorNumeru::Blad::symbol_przed_koncem;
            rozbior.znak = std::string(tekst.substr(i, dlugosc));
            return rozbior;
        }
        wartosci += static_cast<char>(wartosc);
    }
    if (wartosci.size() != cyfr + 1) {
        rozbior.blad = RozbiorNumeru::Blad::dlugosc;
        return rozbior;
    }
    std::uint64_t wartosc = 0;
    for (std::size_t i = 0; i < cyfr; ++i) {
        wartosc = (wartosc << 5) | static_cast<unsigned char>(wartosci[i]);
    }
    if (static_cast<unsigned char>(wartosci[cyfr]) != wartosc % modul_kontrolny) {
        rozbior.blad = RozbiorNumeru::Blad::kontrola;
        return rozbior;
    }
    rozbior.numer = NumerLosowania{wartosc >> bity_liczby, static_cast<int>(wartosc & 31) + 1};
    return rozbior;
}

OdczytNumeru CzytajNumer(std::string_view tekst, std::string_view pole, int liczba_druzyn) {
    const std::string glowa = teksty::ZWielkiejLitery(pole);
    const RozbiorNumeru rozbior = RozbierzNumer(tekst);
    const auto odmowa = [&](std::string_view wzor, std::vector<std::string> reszta) {
        reszta.insert(reszta.begin(), glowa);
        return OdczytNumeru{std::nullopt, teksty::Wypelnij(wzor, reszta)};
    };
    switch (rozbior.blad) {
        case RozbiorNumeru::Blad::obcy_znak:
            return odmowa(teksty::nk_150, {Przytocz(tekst), Przytocz(rozbior.znak)});
        case RozbiorNumeru::Blad::symbol_przed_koncem:
            return odmowa(teksty::nk_323, {Przytocz(tekst), Przytocz(rozbior.znak)});
        case RozbiorNumeru::Blad::dlugosc:
            return odmowa(teksty::nk_151, {Przytocz(tekst)});
        case RozbiorNumeru::Blad::kontrola:
            return odmowa(teksty::nk_152, {Przytocz(tekst)});
        case RozbiorNumeru::Blad::brak:
            break;
    }
    const NumerLosowania numer = *rozbior.numer;
    if (numer.liczba_druzyn != liczba_druzyn) {
        return odmowa(
            teksty::nk_153,
            {TekstNumeru(numer), teksty::Liczebnik(numer.liczba_druzyn, teksty::nk_337, teksty::nk_338, teksty::nk_338),
             std::to_string(liczba_druzyn)});
    }
    return {numer, {}};
}

}  // namespace ligomat
