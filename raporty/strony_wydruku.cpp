/*
 * Wraps a report's lines to a width, splits them into pages and gives the text of each page.
 * ZawinDoSzerokosci builds new lines whose numbers can differ from its input's, so wrapping has to
 * come before PodzielNaStrony. A page holds only line numbers, so LinieStrony must get the same
 * lines that were split.
 */
#include "raporty/strony_wydruku.hpp"

#include <algorithm>

#include "teksty/teksty.hpp"

namespace ligomat {

std::size_t PierwszaDrukowana(const LinieRaportu& linie) {
    if (!linie.Bloki().empty()) {
        return linie.Bloki().front();
    }
    return linie.Naglowek() ? *linie.Naglowek() + 1 : 0;
}

std::vector<StronaRaportu> PodzielNaStrony(const LinieRaportu& linie, std::size_t linii_na_stronie) {
    const std::size_t glowa = linie.Naglowek() ? 1 : 0;
    // Room for lines below the head, held at 1 even when the page is no taller than the head: with
    // 0 the loop that splits a long block would never move on.
    const std::size_t miejsce = linii_na_stronie > glowa ? linii_na_stronie - glowa : 1;
    const std::vector<std::size_t>& bloki = linie.Bloki();
    std::vector<StronaRaportu> strony;
    StronaRaportu strona{PierwszaDrukowana(linie), PierwszaDrukowana(linie), {}};
    const auto zajete = [&] { return strona.koniec - strona.od + (strona.ciag_dalszy ? 1 : 0); };
    const auto dodaj = [&](std::size_t od, std::size_t koniec) {
        // The first test keeps an empty page from being pushed ahead of a block too long for it.
        // With room for 4 and 3 taken, a block of 2 starts a new page and a block of 1 fits.
        if (zajete() > 0 && zajete() + (koniec - od) > miejsce) {
            strony.push_back(strona);
            strona = {od, od, {}};
        }
        std::optional<std::size_t> glowa_bloku;
        for (std::size_t i = od; i < koniec && !glowa_bloku; ++i) {
            if (linie[i].find_first_not_of(' ') != std::string_view::npos) {
                glowa_bloku = i;
            }
        }
        // Only a block that starts a page can still be too long: it fills whole pages of its own, each
        // after the first under its head, which takes a line only where one of the block's stays.
        while (zajete() + (koniec - od) > miejsce) {
            od += miejsce - zajete();
            strona.koniec = od;
            strony.push_back(strona);
            strona = {od, od, {}};
            if (glowa_bloku && *glowa_bloku < od && miejsce > 1) {
                strona.ciag_dalszy = glowa_bloku;
            }
        }
        strona.koniec = koniec;
    };
    if (bloki.empty()) {
        // Each line goes in as a block of one, so a page ends only when it is full.
        for (std::size_t i = strona.od; i < linie.size(); ++i) {
            dodaj(i, i + 1);
        }
    } else {
        for (std::size_t b = 0; b < bloki.size(); ++b) {
            dodaj(bloki[b], b + 1 < bloki.size() ? bloki[b + 1] : linie.size());
        }
    }
    // The last page is still open here: `dodaj` pushes a page only when the next lines need
    // another.
    strony.push_back(strona);
    return strony;
}

std::vector<std::string> LinieStrony(const LinieRaportu& linie, const StronaRaportu& strona) {
    std::vector<std::string> wynik;
    wynik.reserve(strona.koniec - strona.od + 2);
    if (linie.Naglowek()) {
        wynik.emplace_back(linie[*linie.Naglowek()]);
    }
    if (strona.ciag_dalszy) {
        std::string_view glowa = linie[*strona.ciag_dalszy];
        // The padding is cut so that it does not stand between the head and nh_036.
        glowa.remove_suffix(glowa.size() - (glowa.find_last_not_of(' ') + 1));
        std::string ciag;
        DopiszZlozone(ciag, {glowa, teksty::nh_036});
        wynik.push_back(std::move(ciag));
    }
    for (std::size_t i = strona.od; i < strona.koniec; ++i) {
        wynik.emplace_back(linie[i]);
    }
    return wynik;
}

LinieRaportu ZawinDoSzerokosci(const LinieRaportu& linie, double szerokosc,
                               const std::function<double(std::string_view)>& miara) {
    LinieRaportu wynik;
    // The search needs the marked line numbers in rising order.
    const auto oznaczona = [](const std::vector<std::size_t>& numery, std::size_t i) {
        return std::binary_search(numery.begin(), numery.end(), i);
    };
    for (std::size_t i = 0; i < linie.size(); ++i) {
        // The block is marked once, before the line's first piece, so the later pieces stay in it.
        if (oznaczona(linie.Bloki(), i)) {
            wynik.ZacznijBlok();
        }
        if (linie.Naglowek() == i) {
            wynik.ZacznijNaglowek();
        }
        const std::string_view linia = linie[i];
        const bool zawijana = oznaczona(linie.Zawijane(), i);
        if (!zawijana || miara(linia) <= szerokosc) {
            if (zawijana) {
                wynik.ZacznijZawijana();
            }
            wynik.push_back(linia);
            continue;
        }
        // Greedy: a piece is its first word and then each next word while the piece still fits. It
        // ends at a word's end, so it never ends in blanks; the blanks between pieces are dropped.
        const auto koniec_slowa = [linia](std::size_t od) { return std::min(linia.find(' ', od), linia.size()); };
        for (std::size_t poczatek = 0; poczatek < linia.size();) {
            std::size_t koniec = koniec_slowa(poczatek);
            for (std::size_t nastepne = linia.find_first_not_of(' ', koniec); nastepne != std::string_view::npos;
                 nastepne = linia.find_first_not_of(' ', koniec)) {
                // Measured from the piece's start, inner blanks included. Counting characters with
                // a width of 15, "SW: Sokół Wola, Start Wola" breaks into "SW: Sokół Wola," and
                // "Start Wola".
                if (miara(linia.substr(poczatek, koniec_slowa(nastepne) - poczatek)) > szerokosc) {
                    break;
                }
                koniec = koniec_slowa(nastepne);
            }
            wynik.ZacznijZawijana();
            wynik.push_back(linia.substr(poczatek, koniec - poczatek));
            // When only blanks are left this is the line's size, so they make no empty piece.
            poczatek = std::min(linia.find_first_not_of(' ', koniec), linia.size());
        }
    }
    return wynik;
}

}  // namespace ligomat
