// Stand-ins for the program's outside world: panes that keep their lines and a browser that only
// notes the addresses it was asked to open (and refuses them when told to).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/zbior_linii.hpp"
#include "ui/kontroler/przegladarka.hpp"

namespace ligomat::testy {

class NotesPrzegladarki final : public Przegladarka {
public:
    WynikOtwarcia Otworz(std::string_view adres) override {
        adresy.emplace_back(adres);
        return {!odmawia, "pelny:" + std::string(adres)};
    }
    std::vector<std::string> adresy;
    bool odmawia = false;
};

}  // namespace ligomat::testy
