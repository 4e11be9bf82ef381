// The faults of one file, each its own line, as many as a pane can sensibly show.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ligomat {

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
