// The faults of one file, each its own line, as many as a pane can sensibly show.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ligomat {

// "3, 5 i 9", as teksty::Wyliczenie joins them; of more than granice::maks_linii_bledow elements the
// first ones joined by ", " and "…i N więcej", so that a fault's line stays one a pane shows when a
// hostile file repeats a head in every column or a name in every row.
std::string WyliczenieWLinii(const std::vector<std::string>& elementy);

class ListaBledow {
public:
    void Dodaj(std::string linia);
    bool CzyPusta() const { return liczba_ == 0; }
    // The first granice::maks_linii_bledow lines, then "…i N więcej" for the rest.
    std::vector<std::string> Linie() const;

private:
    std::vector<std::string> linie_;
    std::size_t liczba_ = 0;
};

}  // namespace ligomat
