#include "gospodarze/kolumny_gospodarzy.hpp"

#include <string>

#include "losowanie/ta_sama_druzyna.hpp"
#include "teksty/teksty.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

// Lower-case text with each Polish letter as its base letter.
std::string BezPolskichZnakow(std::string_view tekst) {
    std::string wynik;
    for (const char32_t znak : NaZnaki(tekst)) {
        switch (znak) {
            case U'ą':
                wynik += 'a';
                break;
            case U'ć':
                wynik += 'c';
                break;
            case U'ę':
                wynik += 'e';
                break;
            case U'ł':
                wynik += 'l';
                break;
            case U'ń':
                wynik += 'n';
                break;
            case U'ó':
                wynik += 'o';
                break;
            case U'ś':
                wynik += 's';
                break;
            case U'ź':
            case U'ż':
                wynik += 'z';
                break;
            default:
                wynik += ZnakUtf8(znak);
        }
    }
    return wynik;
}

}  // namespace

std::string_view NaglowekKolumny(KolumnaGospodarzy kolumna) {
    switch (kolumna) {
        case KolumnaGospodarzy::druzyna:
            return teksty::nh_080;
        case KolumnaGospodarzy::dzien:
            return teksty::nh_081;
        case KolumnaGospodarzy::godzina:
            return teksty::nh_082;
        case KolumnaGospodarzy::boisko:
            return teksty::nh_083;
    }
    return {};
}

std::optional<KolumnaGospodarzy> RozpoznajNaglowek(std::string_view tekst) {
    if (!CzyPoprawneUtf8(tekst)) {
        return std::nullopt;
    }
    const std::string klucz = BezPolskichZnakow(KluczDruzyny(tekst));
    for (const KolumnaGospodarzy kolumna : kolumny_gospodarzy) {
        if (klucz == BezPolskichZnakow(KluczDruzyny(NaglowekKolumny(kolumna)))) {
            return kolumna;
        }
    }
    return std::nullopt;
}

}  // namespace ligomat
