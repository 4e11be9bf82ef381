/*
 * Checks, decodes and encodes UTF-8, and builds the text helpers on top of that. The decoder does
 * no validation, so helpers that take typed text run the strict check first and choose their own
 * answer for invalid bytes. Trimming works on code points, while splitting and dash replacement
 * work on the bytes directly.
 */
#include "znaki/utf8.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace ligomat {

std::size_t DlugoscPoprawnegoUtf8(std::string_view bajty) {
    std::size_t i = 0;
    while (i < bajty.size()) {
        // Eight ASCII bytes at a time, as most of a report's text is (its blanks above all).
        std::uint64_t osiem = 0;
        if (i + sizeof osiem <= bajty.size()) {
            // Copied rather than read through a cast pointer, since the position need not be
            // aligned. The mask tests the top bit of all eight bytes, so byte order does not
            // matter; a block with any such bit set goes through the single-byte path below.
            std::memcpy(&osiem, bajty.data() + i, sizeof osiem);
            if ((osiem & 0x8080808080808080ULL) == 0) {
                i += sizeof osiem;
                continue;
            }
        }
        const auto b0 = static_cast<unsigned char>(bajty[i]);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        int dlugosc = 0;
        unsigned char najmniejszy = 0x80;  // bounds of the second byte, which rule out overlong
        unsigned char najwiekszy = 0xBF;   // forms, surrogates and code points past U+10FFFF
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            dlugosc = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            dlugosc = 3;
            // After E0 a second byte below A0 would be an overlong form; after ED one above 9F
            // would be a surrogate (ED A0 80 is U+D800).
            najmniejszy = b0 == 0xE0 ? 0xA0 : 0x80;
            najwiekszy = b0 == 0xED ? 0x9F : 0xBF;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            dlugosc = 4;
            // F0 80 would start an overlong form, and F4 90 would start U+110000, past the last
            // code point.
            najmniejszy = b0 == 0xF0 ? 0x90 : 0x80;
            najwiekszy = b0 == 0xF4 ? 0x8F : 0xBF;
        } else {
            // A stray continuation byte, C0, C1 or F5 and above: the result is the start of the
            // bad sequence, not the place inside it.
            return i;
        }
        if (i + dlugosc > bajty.size()) {
            return i;
        }
        const auto b1 = static_cast<unsigned char>(bajty[i + 1]);
        if (b1 < najmniejszy || b1 > najwiekszy) {
            return i;
        }
        for (int j = 2; j < dlugosc; ++j) {
            if ((static_cast<unsigned char>(bajty[i + j]) & 0xC0) != 0x80) {
                return i;
            }
        }
        i += dlugosc;
    }
    return i;
}

bool CzyPoprawneUtf8(std::string_view bajty) {
    return DlugoscPoprawnegoUtf8(bajty) == bajty.size();
}

// Needs `i` below the size. The lead byte gives the length and the top bits, then each further
// byte adds six: C4 85 gives 0x04, then 0x04 << 6 | 0x05 = 0x105.
char32_t NastepnyZnak(std::string_view utf8, std::size_t& i) {
    const auto bajt = static_cast<unsigned char>(utf8[i]);
    std::size_t dlugosc = 1;
    char32_t znak = bajt;
    if (bajt >= 0xF0) {
        dlugosc = 4;
        znak = bajt & 0x07;
    } else if (bajt >= 0xE0) {
        dlugosc = 3;
        znak = bajt & 0x0F;
    } else if (bajt >= 0xC0) {
        dlugosc = 2;
        znak = bajt & 0x1F;
    }
    // The size test matters for a cut sequence, which ZnakPozaKodowaniem can pass in; `i` may then
    // end beyond the text.
    for (std::size_t j = 1; j < dlugosc && i + j < utf8.size(); ++j) {
        znak = (znak << 6) | (static_cast<unsigned char>(utf8[i + j]) & 0x3F);
    }
    i += dlugosc;
    return znak;
}

std::u32string NaZnaki(std::string_view utf8) {
    std::u32string znaki;
    // A code point takes at least one byte, so the byte count is enough room.
    znaki.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        znaki.push_back(NastepnyZnak(utf8, i));
    }
    return znaki;
}

std::string ZnakUtf8(char32_t znak) {
    char bajty[4];
    return std::string(bajty, ZapiszZnak(bajty, znak));
}

// The result is a view into the caller's characters, which must outlive it.
std::u32string_view BezBialychNaKoncach(std::u32string_view znaki) {
    while (!znaki.empty() && CzyBialyZnak(znaki.front())) {
        znaki.remove_prefix(1);
    }
    while (!znaki.empty() && CzyBialyZnak(znaki.back())) {
        znaki.remove_suffix(1);
    }
    return znaki;
}

bool CzyBialyZnak(char32_t znak) {
    // The White_Space property of Unicode.
    switch (znak) {
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x20:
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return znak >= 0x2000 && znak <= 0x200A;
    }
}

bool CzyZnakSterujacy(char32_t znak) {
    return (znak < 0x20 && znak != U'\t') || (znak >= 0x7F && znak <= 0x9F);
}

std::string ZwyklymiMyslnikami(std::string_view tekst) {
    // The UTF-8 bytes of U+2013, U+2014 and U+2212.
    constexpr std::array<std::string_view, 3> kreski = {"\xE2\x80\x93", "\xE2\x80\x94", "\xE2\x88\x92"};
    std::string wynik;
    wynik.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size();) {
        const std::string_view reszta = tekst.substr(i);
        const auto kreska = std::find_if(kreski.begin(), kreski.end(),
                                         [&](std::string_view kandydat) { return reszta.starts_with(kandydat); });
        if (kreska != kreski.end()) {
            wynik += '-';
            i += kreska->size();
        } else {
            // Copying single bytes cannot cause a false match: the dashes start with E2, which is
            // never a continuation byte in UTF-8. Invalid bytes pass through unchanged.
            wynik += tekst[i];
            ++i;
        }
    }
    return wynik;
}

std::string BezBialychWokol(std::string_view tekst) {
    if (!CzyPoprawneUtf8(tekst)) {
        return std::string(tekst);
    }
    const std::u32string znaki = NaZnaki(tekst);
    std::string wynik;
    for (const char32_t znak : BezBialychNaKoncach(znaki)) {
        wynik += ZnakUtf8(znak);
    }
    return wynik;
}

bool CzyPusty(std::string_view tekst) {
    if (!CzyPoprawneUtf8(tekst)) {
        return false;
    }
    const std::u32string znaki = NaZnaki(tekst);
    // True for empty text as well, since there is no character to fail the test.
    return std::all_of(znaki.begin(), znaki.end(), CzyBialyZnak);
}

// The pieces are views into `tekst`, so its storage must outlive them. There is at least one
// piece: "" gives one empty piece, and "a," gives "a" and "".
std::vector<std::string_view> Podziel(std::string_view tekst, char separator) {
    std::vector<std::string_view> kawalki;
    std::size_t poczatek = 0;
    while (true) {
        const std::size_t koniec = tekst.find(separator, poczatek);
        if (koniec == std::string_view::npos) {
            kawalki.push_back(tekst.substr(poczatek));
            return kawalki;
        }
        kawalki.push_back(tekst.substr(poczatek, koniec - poczatek));
        poczatek = koniec + 1;
    }
}

}  // namespace ligomat
