#include "raporty/pole_csv.hpp"

#include <algorithm>

namespace ligomat {
namespace {

constexpr char cudzyslow = '"';

// Compared byte by byte: a set of four searched for each byte costs every field of a report a call
// per byte.
bool WymagaUjecia(std::string_view kawalek) {
    return std::any_of(kawalek.begin(), kawalek.end(), [](char znak) {
        return znak == separator_csv || znak == cudzyslow || znak == '\r' || znak == '\n';
    });
}

}  // namespace

void DopiszPoleCsv(std::string& csv, std::initializer_list<std::string_view> kawalki) {
    if (std::none_of(kawalki.begin(), kawalki.end(), WymagaUjecia)) {
        for (const auto kawalek : kawalki) {
            csv.append(kawalek);
        }
        return;
    }
    csv += cudzyslow;
    for (const auto kawalek : kawalki) {
        for (const char znak : kawalek) {
            csv += znak;
            if (znak == cudzyslow) {
                csv += cudzyslow;
            }
        }
    }
    csv += cudzyslow;
}

void DopiszPolaCsv(std::string& csv, std::initializer_list<std::string_view> pola) {
    bool pierwsze = true;
    for (const auto pole : pola) {
        if (!pierwsze) {
            csv += separator_csv;
        }
        DopiszPoleCsv(csv, {pole});
        pierwsze = false;
    }
}

}  // namespace ligomat
