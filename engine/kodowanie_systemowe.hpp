// The platform's converter for the encodings typed under "inne": glibc's iconv on the desktop
// (kodowanie_systemowe.cpp, the only place that knows iconv), none in a browser build
// (kodowanie_bez_konwertera.cpp). Names come checked by NazwaIconv.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/zakodowany.hpp"

namespace ligomat {

// Decodes `bajty` from the converter's set `zestaw` to UTF-8; nullopt for an unknown set, an undefined
// byte or an invalid or truncated sequence.
std::optional<std::string> DekodujSystemowo(std::string_view bajty, const std::string& zestaw);

// Encodes UTF-8 `tekst` to `zestaw`; the first character the set lacks is named.
Zakodowany KodujSystemowo(std::string_view tekst, const std::string& zestaw);

// Whether the converter knows `zestaw` in the direction UTF-8 to it.
bool CzyZnanySystemowi(const std::string& zestaw);

}  // namespace ligomat
