// Character sets: strict conversion between the names users see and UTF-8, through iconv.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ligomat {

// The iconv name for an encoding name as the window offers or the user types it ("utf-8-sig",
// "cp1250", "latin2", ...). Names outside the alias table go to iconv as typed. Names without an
// ASCII letter or digit ("", "ąę", "???") and names holding "/" give nullopt: glibc would take the
// first as the locale's charset and "//IGNORE" as a licence to drop bytes.
std::optional<std::string> NazwaIconv(std::string_view nazwa);

// Decodes `bajty` to UTF-8. Any byte the encoding leaves undefined, any invalid sequence and any
// unknown name gives nullopt. "utf-8-sig" drops one leading byte-order mark.
std::optional<std::string> Dekoduj(std::string_view bajty, std::string_view kodowanie);

struct Zakodowany {
    enum class Blad { brak, nieznane_kodowanie, znak_poza_kodowaniem };
    std::string bajty;
    Blad blad = Blad::brak;
    std::string znak;  // with znak_poza_kodowaniem: the UTF-8 character that has no place in the encoding
};

// Encodes UTF-8 `tekst` strictly. "utf-8-sig" and "utf-8" both give UTF-8 without a byte-order mark.
Zakodowany Koduj(std::string_view tekst, std::string_view kodowanie);

// Whether the encoding is known to iconv (in the direction UTF-8 to it).
bool CzyZnaneKodowanie(std::string_view kodowanie);

// Number of code points in valid UTF-8 text.
int DlugoscZnakow(std::string_view utf8);

}  // namespace ligomat
