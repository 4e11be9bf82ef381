// The converter of a platform that has none to trust (a browser build: musl's iconv writes "*" for a
// character the target lacks and reports success; Windows, whose C library has no iconv). Every name typed under "inne"
// is unknown there; the offered encodings never come here.
#include "engine/kodowanie_systemowe.hpp"

namespace ligomat {

std::optional<std::string> DekodujSystemowo(std::string_view, const std::string&) {
    return std::nullopt;
}

Zakodowany KodujSystemowo(std::string_view, const std::string&) {
    return Zakodowany{{}, Zakodowany::Blad::nieznane_kodowanie, {}};
}

bool CzyZnanySystemowi(const std::string&) {
    return false;
}

}  // namespace ligomat
