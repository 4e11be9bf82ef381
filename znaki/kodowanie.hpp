// Character sets: strict conversion between the names users see and UTF-8. The offered encodings and
// their aliases go through our own codecs, other names to the platform's converter, which the caller
// gives (brak_konwertera where only offered names can come).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "znaki/konwerter_systemowy.hpp"
#include "znaki/zakodowany.hpp"

namespace ligomat {

// The iconv name for an encoding name as the window offers or the user types it ("utf-8-sig",
// "cp1250", "latin2", ...): glibc's set of an offered encoding, other names as typed. Names without an
// ASCII letter or digit ("", "ąę", "???") and names holding "/" give nullopt: glibc would take the
// first as the locale's charset and "//IGNORE" as a licence to drop bytes.
std::optional<std::string> NazwaIconv(std::string_view nazwa);

// Decodes `bajty` to UTF-8. Any byte the encoding leaves undefined, any invalid sequence and any
// unknown name gives nullopt. "utf-8-sig" drops one leading byte-order mark.
std::optional<std::string> Dekoduj(std::string_view bajty, std::string_view kodowanie,
                                   const KonwerterSystemowy& konwerter);

// Encodes UTF-8 `tekst` strictly. "utf-8-sig" and "utf-8" both give UTF-8 without a byte-order mark.
Zakodowany Koduj(std::string_view tekst, std::string_view kodowanie, const KonwerterSystemowy& konwerter);

// Whether the encoding is offered, an alias of one, or known to `konwerter` (in the direction UTF-8
// to it).
bool CzyZnaneKodowanie(std::string_view kodowanie, const KonwerterSystemowy& konwerter);

// Number of code points in valid UTF-8 text.
int DlugoscZnakow(std::string_view utf8);

}  // namespace ligomat
