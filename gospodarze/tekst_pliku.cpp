/*
 * Turns the bytes of a text file into UTF-8, trusting the bytes' own signs before the encoding the
 * user chose. RozpoznajZawartosc comes first: it turns away archives, compound files and bytes
 * with a NUL, and sends marked UTF-16 to ZUtf16. What is left is tried as UTF-8, marked or not,
 * and only then in the chosen encoding. The first step with a text or a firm refusal ends the
 * reading, so the order decides the result.
 */
#include "gospodarze/tekst_pliku.hpp"

#include "gospodarze/rodzaj_zawartosci.hpp"
#include "teksty/teksty.hpp"
#include "znaki/kodowania_oferowane.hpp"
#include "znaki/kodowanie.hpp"
#include "znaki/podpowiedz_kodowania.hpp"
#include "znaki/przytoczenie.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

constexpr std::string_view znacznik_utf8 = "\xEF\xBB\xBF";

WynikTekstu Odmowa(std::string_view powod) {
    return {std::nullopt, {std::string(powod)}};
}

// Strict UTF-16 after its two-byte mark: a whole number of units, surrogates only in pairs.
std::optional<std::string> ZUtf16(std::string_view bajty) {
    // Needs at least the two bytes of the mark, which the utf16 answer of RozpoznajZawartosc
    // guarantees; FE first means the high byte leads.
    const bool duzy_koniec = static_cast<unsigned char>(bajty[0]) == 0xFE;
    if (bajty.size() % 2 != 0) {
        return std::nullopt;
    }
    // The bytes go through unsigned char so that values from 0x80 up do not turn negative and
    // spoil the unit. In little-endian order 41 01 gives 0x0141.
    const auto jednostka = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bajty[i]);
        const auto b = static_cast<unsigned char>(bajty[i + 1]);
        return static_cast<char32_t>(duzy_koniec ? (a << 8) | b : (b << 8) | a);
    };
    std::string tekst;
    for (std::size_t i = 2; i < bajty.size(); i += 2) {
        char32_t znak = jednostka(i);
        // A low surrogate met here has no high one before it, as a proper pair is consumed whole
        // below.
        if (znak >= 0xDC00 && znak <= 0xDFFF) {
            return std::nullopt;
        }
        if (znak >= 0xD800 && znak <= 0xDBFF) {
            if (i + 2 >= bajty.size()) {
                return std::nullopt;
            }
            const char32_t dolny = jednostka(i + 2);
            if (dolny < 0xDC00 || dolny > 0xDFFF) {
                return std::nullopt;
            }
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step after it skips
            // the low half.
            znak = 0x10000 + ((znak - 0xD800) << 10) + (dolny - 0xDC00);
            i += 2;
        }
        tekst += ZnakUtf8(znak);
    }
    return tekst;
}

// The chosen encoding as the window names it: its radio button's text, or the name typed under "inne".
std::string NazwaKodowania(std::string_view kodowanie_znakow) {
    if (const KodowanieOferowane* oferowane = RozpoznajKodowanie(kodowanie_znakow)) {
        return std::string(oferowane->etykieta);
    }
    return Przytocz(kodowanie_znakow);
}

}  // namespace

WynikTekstu TekstZBajtow(std::string_view bajty, std::string_view kodowanie_znakow,
                         const KonwerterSystemowy& konwerter) {
    switch (RozpoznajZawartosc(bajty)) {
        case RodzajZawartosci::zip:
            return Odmowa(teksty::nk_431);
        case RodzajZawartosci::ole:
            return Odmowa(teksty::nk_421);
        case RodzajZawartosci::binarny:
            return Odmowa(teksty::nk_430);
        case RodzajZawartosci::utf16:
            if (std::optional<std::string> tekst = ZUtf16(bajty)) {
                return {std::move(tekst), {}};
            }
            return Odmowa(teksty::nk_434);
        case RodzajZawartosci::tekst:
            break;
    }
    if (bajty.starts_with(znacznik_utf8)) {
        bajty.remove_prefix(znacznik_utf8.size());
        // The mark already names the encoding, so invalid bytes after it are refused without
        // trying the chosen one.
        if (!CzyPoprawneUtf8(bajty)) {
            return Odmowa(teksty::nk_433);
        }
        return {std::string(bajty), {}};
    }
    if (CzyPoprawneUtf8(bajty)) {
        return {std::string(bajty), {}};
    }
    const KodowanieOferowane* oferowane = RozpoznajKodowanie(kodowanie_znakow);
    // UTF-8 has just failed, so choosing it leaves nothing to decode. A name that is not among the
    // offered encodings gives null here and is still tried through Dekoduj.
    if (oferowane == nullptr || oferowane->kodek != Kodek::utf8) {
        if (std::optional<std::string> tekst = Dekoduj(bajty, kodowanie_znakow, konwerter)) {
            return {std::move(tekst), {}};
        }
    }
    WynikTekstu odmowa =
        oferowane != nullptr && oferowane->kodek == Kodek::utf8
            ? Odmowa(teksty::Wypelnij(teksty::nk_435, {std::string(teksty::no_010)}))
            : Odmowa(teksty::Wypelnij(teksty::nk_432, {NazwaKodowania(kodowanie_znakow), std::string(teksty::no_010)}));
    // The hint never changes the encoding: it names the radio button and leaves the choice.
    if (const KodowanieOferowane* pasujace = KodowanieZPolskimiLiterami(bajty)) {
        odmowa.bledy.push_back(
            teksty::Wypelnij(teksty::nk_080, {std::string(pasujace->etykieta), std::string(teksty::no_010)}));
    }
    return odmowa;
}

}  // namespace ligomat
