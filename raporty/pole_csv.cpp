#include "raporty/pole_csv.hpp"

#include <algorithm>
#include <iterator>

namespace ligomat {
namespace {

constexpr char cudzyslow = '"';
constexpr char znaki_do_ujecia[] = {separator_csv, cudzyslow, '\r', '\n'};

bool WymagaUjecia(std::string_view kawalek) {
    return kawalek.find_first_of(std::string_view(znaki_do_ujecia, std::size(znaki_do_ujecia))) !=
           std::string_view::npos;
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
