#include "engine/kodowanie.hpp"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "engine/utf8.hpp"

namespace ligomat {
namespace {

struct Alias {
    std::string_view nazwa;  // lower case, "_" written as "-"
    std::string_view iconv;
};

// The nine offered names and the spellings people commonly type for them.
// clang-format off
constexpr std::array aliasy = {
    Alias{"utf-8-sig", "UTF-8"},
    Alias{"utf-8", "UTF-8"},
    Alias{"utf8", "UTF-8"},
    Alias{"windows-1250", "CP1250"},
    Alias{"cp1250", "CP1250"},
    Alias{"win1250", "CP1250"},
    Alias{"windows1250", "CP1250"},
    Alias{"iso-8859-2", "ISO-8859-2"},
    Alias{"iso8859-2", "ISO-8859-2"},
    Alias{"latin2", "ISO-8859-2"},
    Alias{"latin-2", "ISO-8859-2"},
    Alias{"l2", "ISO-8859-2"},
    Alias{"mac-latin2", "MAC-CENTRALEUROPE"},
    Alias{"maclatin2", "MAC-CENTRALEUROPE"},
    Alias{"mac-centeuro", "MAC-CENTRALEUROPE"},
    Alias{"mac-centraleurope", "MAC-CENTRALEUROPE"},
    Alias{"iso-8859-1", "ISO-8859-1"},
    Alias{"iso8859-1", "ISO-8859-1"},
    Alias{"latin1", "ISO-8859-1"},
    Alias{"latin-1", "ISO-8859-1"},
    Alias{"l1", "ISO-8859-1"},
    Alias{"windows-1251", "CP1251"},
    Alias{"cp1251", "CP1251"},
    Alias{"windows1251", "CP1251"},
    Alias{"windows-1252", "CP1252"},
    Alias{"cp1252", "CP1252"},
    Alias{"windows1252", "CP1252"},
    Alias{"windows-1257", "CP1257"},
    Alias{"cp1257", "CP1257"},
    Alias{"windows1257", "CP1257"},
    Alias{"ascii", "ASCII"},
    Alias{"us-ascii", "ASCII"},
};
// clang-format on

constexpr std::string_view bom_utf8 = "\xEF\xBB\xBF";

std::string Znormalizowana(std::string_view nazwa) {
    std::string wynik(nazwa);
    for (char& znak : wynik) {
        if (znak >= 'A' && znak <= 'Z') {
            znak = static_cast<char>(znak - 'A' + 'a');
        } else if (znak == '_') {
            znak = '-';
        }
    }
    return wynik;
}

bool CzyUtf8Sig(std::string_view nazwa) {
    return Znormalizowana(nazwa) == "utf-8-sig";
}

// One iconv conversion descriptor, closed on every path.
class Konwerter {
public:
    Konwerter(const std::string& do_kodowania, const std::string& z_kodowania)
        : uchwyt_(iconv_open(do_kodowania.c_str(), z_kodowania.c_str())) {}
    ~Konwerter() {
        if (Otwarty()) {
            iconv_close(uchwyt_);
        }
    }
    Konwerter(const Konwerter&) = delete;
    Konwerter& operator=(const Konwerter&) = delete;

    bool Otwarty() const { return uchwyt_ != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole input. On failure gives the offset of the offending input byte.
    std::pair<std::string, std::size_t> Konwertuj(std::string_view wejscie, bool& udane) const {
        std::string wyjscie;
        wyjscie.reserve(wejscie.size());  // the common case: one byte out per byte in, or fewer
        std::array<char, 4096> bufor{};
        char* we = const_cast<char*>(wejscie.data());
        std::size_t zostalo_we = wejscie.size();
        udane = true;
        while (true) {
            char* wy = bufor.data();
            std::size_t zostalo_wy = bufor.size();
            // The final call with no input flushes any shift state.
            const std::size_t wynik = zostalo_we > 0 ? iconv(uchwyt_, &we, &zostalo_we, &wy, &zostalo_wy)
                                                     : iconv(uchwyt_, nullptr, nullptr, &wy, &zostalo_wy);
            wyjscie.append(bufor.data(), bufor.size() - zostalo_wy);
            if (wynik != static_cast<std::size_t>(-1)) {
                if (zostalo_we == 0) {
                    return {std::move(wyjscie), 0};
                }
                continue;
            }
            if (errno == E2BIG) {
                continue;
            }
            // EILSEQ (undefined or unrepresentable) or EINVAL (truncated sequence at the end).
            udane = false;
            return {std::move(wyjscie), wejscie.size() - zostalo_we};
        }
    }

private:
    iconv_t uchwyt_;
};

}  // namespace

std::optional<std::string> NazwaIconv(std::string_view nazwa) {
    // glibc drops every character of a name but letters, digits and a few marks before looking it up,
    // and a name left empty ("ąę", "???") means the locale's charset: such names are unknown here.
    const bool ma_litere_lub_cyfre = std::any_of(nazwa.begin(), nazwa.end(), [](char znak) {
        return (znak >= 'a' && znak <= 'z') || (znak >= 'A' && znak <= 'Z') || (znak >= '0' && znak <= '9');
    });
    if (!ma_litere_lub_cyfre || nazwa.find('/') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string klucz = Znormalizowana(nazwa);
    for (const auto& alias : aliasy) {
        if (alias.nazwa == klucz) {
            return std::string(alias.iconv);
        }
    }
    return std::string(nazwa);
}

std::optional<std::string> Dekoduj(std::string_view bajty, std::string_view kodowanie) {
    const auto nazwa = NazwaIconv(kodowanie);
    if (!nazwa) {
        return std::nullopt;
    }
    if (CzyUtf8Sig(kodowanie) && bajty.starts_with(bom_utf8)) {
        bajty.remove_prefix(bom_utf8.size());
    }
    if (*nazwa == "UTF-8") {
        return CzyPoprawneUtf8(bajty) ? std::optional<std::string>(bajty) : std::nullopt;
    }
    const Konwerter konwerter("UTF-8", *nazwa);
    if (!konwerter.Otwarty()) {
        return std::nullopt;
    }
    bool udane = false;
    auto [tekst, miejsce] = konwerter.Konwertuj(bajty, udane);
    if (!udane) {
        return std::nullopt;
    }
    return std::move(tekst);
}

Zakodowany Koduj(std::string_view tekst, std::string_view kodowanie) {
    Zakodowany wynik;
    const auto nazwa = NazwaIconv(kodowanie);
    if (!nazwa) {
        wynik.blad = Zakodowany::Blad::nieznane_kodowanie;
        return wynik;
    }
    if (*nazwa == "UTF-8" && CzyPoprawneUtf8(tekst)) {
        // Valid UTF-8 to UTF-8 is a copy; anything else takes iconv's way, which finds the bad byte.
        wynik.bajty = std::string(tekst);
        return wynik;
    }
    const Konwerter konwerter(*nazwa, "UTF-8");
    if (!konwerter.Otwarty()) {
        wynik.blad = Zakodowany::Blad::nieznane_kodowanie;
        return wynik;
    }
    bool udane = false;
    auto [bajty, miejsce] = konwerter.Konwertuj(tekst, udane);
    if (!udane) {
        wynik.blad = Zakodowany::Blad::znak_poza_kodowaniem;
        const std::u32string reszta = NaZnaki(tekst.substr(miejsce));
        if (!reszta.empty()) {
            wynik.znak = ZnakUtf8(reszta.front());
        }
        return wynik;
    }
    wynik.bajty = std::move(bajty);
    return wynik;
}

bool CzyZnaneKodowanie(std::string_view kodowanie) {
    const auto nazwa = NazwaIconv(kodowanie);
    return nazwa && Konwerter(*nazwa, "UTF-8").Otwarty();
}

int DlugoscZnakow(std::string_view utf8) {
    int dlugosc = 0;
    for (const char bajt : utf8) {
        // Every code point has exactly one byte that is not a continuation byte 10xxxxxx.
        if ((static_cast<unsigned char>(bajt) & 0xC0) != 0x80) {
            ++dlugosc;
        }
    }
    return dlugosc;
}

}  // namespace ligomat
