/*
 * Lays the host settings out as aligned lines of text. All cells are first built as rows of
 * strings, the head among them; the widest cell of each column is then measured, and only after
 * that are the rows padded and joined. Remarks about teams without a row and columns left out
 * follow at the end. The small helpers turn a setting into its cell text, with one shared sign for
 * a setting not given.
 */
#include "gospodarze/wyjscie/listing_gospodarzy.hpp"

#include <algorithm>
#include <array>

#include "gospodarze/naglowki_tabeli.hpp"
#include "raporty/wyjscie.hpp"
#include "teksty/teksty.hpp"
#include "znaki/kodowanie.hpp"

namespace ligomat {
namespace {

// The head, the team rows and the widths all rely on this count; a new column needs a cell in both
// kinds of row.
constexpr std::size_t liczba_kolumn = 5;
using Wiersz = std::array<std::string, liczba_kolumn>;

std::string TekstDnia(const UstawieniaGospodarza& ustawienia) {
    if (!ustawienia.dzien) {
        return std::string(teksty::nh_088);
    }
    return std::string(*ustawienia.dzien == DzienGospodarza::sobota ? teksty::nh_086 : teksty::nh_087);
}

std::string TekstGodzinyGospodarza(const UstawieniaGospodarza& ustawienia) {
    return ustawienia.godzina ? TekstGodziny(*ustawienia.godzina) : std::string(teksty::nh_088);
}

std::string TekstBoiska(const UstawieniaGospodarza& ustawienia) {
    return ustawienia.boisko.empty() ? std::string(teksty::nh_088) : ustawienia.boisko;
}

std::string Wyliczenie(const std::vector<std::string>& elementy) {
    std::string tekst;
    for (const std::string& element : elementy) {
        tekst += (tekst.empty() ? "" : ", ") + element;
    }
    return tekst;
}

}  // namespace

std::vector<std::string> ListingGospodarzy(std::string_view liga, const ListaDruzyn& druzyny,
                                           const UstawieniaGospodarzy& ustawienia) {
    // The head is the first row, so its words count towards the column widths like any other cell.
    std::vector<Wiersz> wiersze = {{std::string(teksty::nh_085), std::string(teksty::nh_080),
                                    std::string(teksty::nh_081), std::string(teksty::nh_082),
                                    std::string(teksty::nh_083)}};
    for (std::size_t i = 0; i < ustawienia.druzyny.size(); ++i) {
        const UstawieniaGospodarza& gospodarz = ustawienia.druzyny[i];
        // Settings and names are matched by index; more settings than names makes at() throw.
        wiersze.push_back({std::to_string(i + 1), druzyny.nazwa.at(i), TekstDnia(gospodarz),
                           TekstGodzinyGospodarza(gospodarz), TekstBoiska(gospodarz)});
    }
    std::array<int, liczba_kolumn> szerokosc{};
    for (const Wiersz& wiersz : wiersze) {
        for (std::size_t k = 0; k < liczba_kolumn; ++k) {
            // Measured with DlugoscZnakow and not size(), which counts bytes: "Łódź" is 4
            // characters but 7 bytes in UTF-8, and would widen its column by 3.
            szerokosc[k] = std::max(szerokosc[k], DlugoscZnakow(wiersz[k]));
        }
    }
    std::vector<std::string> linie = {"", std::string(liga), ""};
    for (const Wiersz& wiersz : wiersze) {
        // Numbers to the right as the team pane has them; the last column is not filled, so no line
        // ends in blanks.
        std::string linia = pad_left(wiersz[0], szerokosc[0]);
        for (std::size_t k = 1; k < liczba_kolumn; ++k) {
            // Two blanks part the columns, so even the widest cell does not touch its neighbour.
            linia += "  " + (k + 1 < liczba_kolumn ? pad_right(wiersz[k], szerokosc[k]) : wiersz[k]);
        }
        linie.push_back(std::move(linia));
    }
    // The remarks are gathered first, so that one empty line precedes them however many there are,
    // and none is added when there are none.
    std::vector<std::string> uwagi;
    if (!ustawienia.bez_wiersza.empty()) {
        std::vector<std::string> nazwy;
        for (const int indeks : ustawienia.bez_wiersza) {
            nazwy.push_back(druzyny.nazwa.at(static_cast<std::size_t>(indeks)));
        }
        uwagi.push_back(teksty::Wypelnij(teksty::nk_444, {Wyliczenie(nazwy)}));
    }
    if (!ustawienia.pominiete_kolumny.empty()) {
        uwagi.push_back(LiniaPominietychKolumn(ustawienia.pominiete_kolumny));
    }
    if (!uwagi.empty()) {
        linie.emplace_back();
        linie.insert(linie.end(), uwagi.begin(), uwagi.end());
    }
    return linie;
}

}  // namespace ligomat
