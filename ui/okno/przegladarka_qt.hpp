// The user's browser, reached through the desktop.
#pragma once

#include <QUrl>
#include <string_view>

#include "ui/kontroler/przegladarka.hpp"

namespace ligomat {

// The URL for an address of the build settings: a web address, or a file in the program's data folder.
QUrl AdresUrl(std::string_view adres);

class PrzegladarkaSystemowa final : public Przegladarka {
public:
    WynikOtwarcia Otworz(std::string_view adres) override;
};

}  // namespace ligomat
