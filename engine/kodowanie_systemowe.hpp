// The platform's converter (glibc's iconv on the desktop) for the encodings typed under "inne". The
// only place that knows iconv; names come checked by NazwaIconv.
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
