// The seam of the platform's converter, which decodes and encodes the encodings typed under "inne":
// the desktop's on POSIX is platforma/'s iconv; a front end with none to trust (the page in the
// browser: musl's iconv writes "*" for a character the target lacks and reports success; Windows,
// whose C library has no iconv) gives BrakKonwertera, which knows no name. The offered encodings
// never come here. Names come checked by NazwaIconv.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "znaki/zakodowany.hpp"

namespace ligomat {

class KonwerterSystemowy {
public:
    constexpr KonwerterSystemowy() = default;
    virtual ~KonwerterSystemowy() = default;
    KonwerterSystemowy(const KonwerterSystemowy&) = delete;
    KonwerterSystemowy& operator=(const KonwerterSystemowy&) = delete;

    // Decodes `bajty` from the converter's set `zestaw` to UTF-8; nullopt for an unknown set, an
    // undefined byte or an invalid or truncated sequence.
    virtual std::optional<std::string> Dekoduj(std::string_view bajty, const std::string& zestaw) const = 0;

    // Encodes UTF-8 `tekst` to `zestaw`; the first character the set lacks is named.
    virtual Zakodowany Koduj(std::string_view tekst, const std::string& zestaw) const = 0;

    // Whether the converter knows `zestaw` in the direction UTF-8 to it.
    virtual bool CzyZna(const std::string& zestaw) const = 0;
};

// The converter of a front end that has none: every name typed under "inne" is unknown.
class BrakKonwertera final : public KonwerterSystemowy {
public:
    constexpr BrakKonwertera() = default;

    std::optional<std::string> Dekoduj(std::string_view, const std::string&) const override { return std::nullopt; }
    Zakodowany Koduj(std::string_view, const std::string&) const override {
        return Zakodowany{{}, Zakodowany::Blad::nieznane_kodowanie, {}};
    }
    bool CzyZna(const std::string&) const override { return false; }
};

// The one null converter, a constant without state (initialized at compile time by its constexpr
// constructor): for the calls that only ever name an offered encoding, and for the result files'
// settings until a front end gives its own converter.
inline const BrakKonwertera brak_konwertera;

}  // namespace ligomat
