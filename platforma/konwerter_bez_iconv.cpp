// Where the C library has no iconv to trust (Windows has none; musl's, in a browser build, writes "*" for a
// character the target lacks and reports success), every name typed under "inne" is unknown, as with
// BrakKonwertera.
#include "platforma/konwerter_platformy.hpp"

namespace ligomat {

std::optional<std::string> KonwerterPlatformy::Dekoduj(std::string_view bajty, const std::string& zestaw) const {
    return brak_konwertera.Dekoduj(bajty, zestaw);
}

Zakodowany KonwerterPlatformy::Koduj(std::string_view tekst, const std::string& zestaw) const {
    return brak_konwertera.Koduj(tekst, zestaw);
}

bool KonwerterPlatformy::CzyZna(const std::string& zestaw) const {
    return brak_konwertera.CzyZna(zestaw);
}

}  // namespace ligomat
