// Stand-ins for the window's seams in the benchmarks: no file dialog, no browser.
#pragma once

#include <functional>
#include <string_view>

#include "przegladarka.hpp"
#include "wybor_pliku.hpp"

namespace ligomat {

class BezDialogu final : public WyborPliku {
public:
    void Pokaz(QWidget& /*rodzic*/, std::function<void(const QString&)> /*po_wyborze*/) override {}
};

class BezPrzegladarki final : public Przegladarka {
public:
    void Otworz(std::string_view /*adres*/) override {}
};

}  // namespace ligomat
