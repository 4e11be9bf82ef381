// An input or check box of the window table found by its key, for the tests that set or read the
// values it names.
#pragma once

#include <string_view>

#include "ui/kontroler/opis_okna.hpp"

namespace ligomat::testy {

// The input or check box with `klucz`, or nullptr when the table has none.
constexpr const OpisElementu* ZnajdzOpis(std::string_view klucz) {
    for (const OpisElementu& opis : elementy_okna) {
        if (opis.klucz == klucz) {
            return &opis;
        }
    }
    return nullptr;
}

}  // namespace ligomat::testy
