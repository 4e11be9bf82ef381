// What the table readers need to know of the kind of file they read: the column every such table
// has, by whose head a .csv's separator is found, the kind's bounds, and the lines that refuse a file
// in the kind's own words. The readers themselves are the same for every kind.
#pragma once

#include <cstddef>
#include <string_view>

namespace ligomat {

struct RodzajTabeli {
    std::string_view kolumna_glowna;  // "Drużyna": the head that makes a row the head row
    std::size_t maks_bajtow_tekstu;   // a .csv or .txt
    std::size_t maks_bajtow_skoroszytu;
    int maks_wierszy;  // rows that hold something, the head among them
    // Each line with its "{}" in order.
    std::string_view pusty;                      // no row holds anything
    std::string_view bez_kolumny_glownej_csv;    // the head's row, which no separator splits so
    std::string_view niejednoznaczny_separator;  // the head's row
    std::string_view za_duzo_wierszy;            // the bound
    std::string_view arkusz_bez_tabeli;          // the first sheet's name
    std::string_view nieznany_rodzaj_pliku;      // the file's name
    std::string_view za_duzy_plik;               // the kind's extensions, the bound in KiB
};

}  // namespace ligomat
