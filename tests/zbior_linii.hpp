// A pane for tests: it keeps every line appended to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "raporty/ujscie.hpp"

namespace ligomat::testy {

class ZbiorLinii final : public UjscieLinii {
public:
    using UjscieLinii::Dopisz;
    void Dopisz(std::string_view linia) override { linie.emplace_back(linia); }
    std::vector<std::string> linie;
};

}  // namespace ligomat::testy
