// Stand-ins for the window's seams in the benchmarks: no file dialog, no browser.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/kontroler/przegladarka.hpp"
#include "ui/okno/wybor_pliku.hpp"

namespace ligomat {

class BezDialogu final : public WyborPliku {
public:
    void Pokaz(QWidget& /*rodzic*/, RodzajPliku /*rodzaj*/,
               std::function<void(const QString&)> /*po_wyborze*/) override {}
};

class BezPrzegladarki final : public Przegladarka {
public:
    WynikOtwarcia Otworz(std::string_view adres) override { return {true, std::string(adres)}; }
};

}  // namespace ligomat
