// The text of a host file given as .csv or .txt: UTF-8 with or without its byte-order mark, UTF-16
// with its mark, or the encoding chosen on "Ustawienia".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "znaki/konwerter_systemowy.hpp"

namespace ligomat {

struct WynikTekstu {
    std::optional<std::string> tekst;  // UTF-8, without a byte-order mark
    std::vector<std::string> bledy;    // why there is none, with a hint of the encoding when one fits
};

// Bytes that are UTF-8 are read as UTF-8 whatever the encoding chosen: clubs' spreadsheets save it
// ("CSV UTF-8"), and text in a Polish single-byte encoding is almost never valid UTF-8. Other bytes
// are decoded strictly in `kodowanie_znakow` (a name typed under "inne" by `konwerter`). A workbook,
// an old .xls, or bytes no text holds are refused as such.
WynikTekstu TekstZBajtow(std::string_view bajty, std::string_view kodowanie_znakow,
                         const KonwerterSystemowy& konwerter);

}  // namespace ligomat
