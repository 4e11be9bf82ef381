/*
 * Builds printouts, either by cutting one text at its newlines or by copying what a pane receives.
 * For the copy, ostatnia_luzna_ carries state between calls: while set, loose lines join the last
 * part, and a report with lines clears it.
 */
#include "raporty/wydruk.hpp"

#include "teksty/teksty.hpp"

namespace ligomat {

Wydruk WydrukTekstu(std::string_view tytul, std::string_view tekst) {
    CzescWydruku czesc{std::string(tytul), {}};
    for (std::size_t od = 0;;) {
        const std::size_t koniec = tekst.find('\n', od);
        // "a\nb\n" gives "a", "b" and an empty last line; an empty text gives one empty line.
        czesc.linie.push_back(
            tekst.substr(od, koniec == std::string_view::npos ? std::string_view::npos : koniec - od));
        if (koniec == std::string_view::npos) {
            break;
        }
        od = koniec + 1;
    }
    return Wydruk{{}, {std::move(czesc)}};
}

LinieRaportu& UjscieZWydrukiem::Luzne() {
    if (!ostatnia_luzna_) {
        wydruk_.czesci.push_back({std::string(teksty::no_099), {}});
        ostatnia_luzna_ = true;
    }
    // The reference points into a vector that the next part may reallocate, so callers ask again
    // for each line.
    return wydruk_.czesci.back().linie;
}

void UjscieZWydrukiem::Dopisz(std::string_view linia) {
    dalej_.Dopisz(linia);
    Luzne().push_back(linia);
}

void UjscieZWydrukiem::Dopisz(const LinieRaportu& linie) {
    dalej_.Dopisz(linie);
    for (const std::string_view linia : linie) {
        Luzne().push_back(linia);
    }
}

void UjscieZWydrukiem::DopiszRaport(const LinieRaportu& linie, std::string_view tytul) {
    dalej_.DopiszRaport(linie, tytul);
    if (linie.empty()) {
        return;  // a report without lines (no matchday) shows nothing, so it prints nothing
    }
    wydruk_.czesci.push_back({std::string(tytul), linie});
    ostatnia_luzna_ = false;
}

}  // namespace ligomat
