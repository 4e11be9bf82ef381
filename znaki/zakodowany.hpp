// The result of encoding text: the bytes, or why there are none.
#pragma once

#include <string>
#include <string_view>

namespace ligomat {

struct Zakodowany {
    enum class Blad { brak, nieznane_kodowanie, znak_poza_kodowaniem };
    std::string bajty;
    Blad blad = Blad::brak;
    std::string znak;  // with znak_poza_kodowaniem: the UTF-8 character that has no place in the encoding
};

// The failure at the start of `reszta`, the text from the character the encoding cannot take (or from
// an invalid sequence, named as far as its lead byte reaches).
Zakodowany ZnakPozaKodowaniem(std::string_view reszta);

}  // namespace ligomat
