#include "gospodarze/rodzaj_zawartosci.hpp"

namespace ligomat {

RodzajZawartosci RozpoznajZawartosc(std::string_view bajty) {
    using namespace std::string_view_literals;
    // A zip opens with a local file header, or, when empty, with the end of its central directory.
    if (bajty.starts_with("PK\x03\x04"sv) || bajty.starts_with("PK\x05\x06"sv)) {
        return RodzajZawartosci::zip;
    }
    if (bajty.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv)) {
        return RodzajZawartosci::ole;
    }
    if (bajty.starts_with("\xFF\xFE"sv) || bajty.starts_with("\xFE\xFF"sv)) {
        return RodzajZawartosci::utf16;
    }
    if (bajty.find('\0') != std::string_view::npos) {
        return RodzajZawartosci::binarny;
    }
    return RodzajZawartosci::tekst;
}

}  // namespace ligomat
