// The desktop's converter for the encodings typed under "inne": glibc's iconv on POSIX
// (posix/konwerter_platformy.cpp, the only place that knows iconv); on Windows, whose C library has
// no iconv, and in a browser build, it knows no name (konwerter_bez_iconv.cpp).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "znaki/konwerter_systemowy.hpp"

namespace ligomat {

class KonwerterPlatformy final : public KonwerterSystemowy {
public:
    std::optional<std::string> Dekoduj(std::string_view bajty, const std::string& zestaw) const override;
    Zakodowany Koduj(std::string_view tekst, const std::string& zestaw) const override;
    bool CzyZna(const std::string& zestaw) const override;
};

}  // namespace ligomat
