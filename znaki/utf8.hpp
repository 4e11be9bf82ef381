// Walking valid UTF-8 text by code points.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ligomat {

// Strict UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing past U+10FFFF, no truncated
// sequence. glibc's iconv still takes the old five- and six-byte forms, so UTF-8 is checked here.
bool CzyPoprawneUtf8(std::string_view bajty);

// The length of the longest start of `bajty` that is whole strict UTF-8 sequences: where a strict
// decoder stops.
std::size_t DlugoscPoprawnegoUtf8(std::string_view bajty);

// The code point that starts at `i` in valid UTF-8 text; moves `i` past it.
char32_t NastepnyZnak(std::string_view utf8, std::size_t& i);

// The code points of valid UTF-8 text (the text comes from a strict decoder or from our own table).
std::u32string NaZnaki(std::string_view utf8);

// The UTF-8 form of one code point.
std::string ZnakUtf8(char32_t znak);

// Writes the UTF-8 form of one code point (at most four bytes) at `cel`; gives the place after it.
// Inline: decoding a table calls it for every byte.
inline char* ZapiszZnak(char* cel, char32_t znak) {
    if (znak < 0x80) {
        *cel++ = static_cast<char>(znak);
    } else if (znak < 0x800) {
        *cel++ = static_cast<char>(0xC0 | (znak >> 6));
        *cel++ = static_cast<char>(0x80 | (znak & 0x3F));
    } else if (znak < 0x10000) {
        *cel++ = static_cast<char>(0xE0 | (znak >> 12));
        *cel++ = static_cast<char>(0x80 | ((znak >> 6) & 0x3F));
        *cel++ = static_cast<char>(0x80 | (znak & 0x3F));
    } else {
        *cel++ = static_cast<char>(0xF0 | (znak >> 18));
        *cel++ = static_cast<char>(0x80 | ((znak >> 12) & 0x3F));
        *cel++ = static_cast<char>(0x80 | ((znak >> 6) & 0x3F));
        *cel++ = static_cast<char>(0x80 | (znak & 0x3F));
    }
    return cel;
}

// Unicode white space: blanks, tabs, line and paragraph separators, no-break space and the like.
bool CzyBialyZnak(char32_t znak);

// `znaki` without the white space at its ends.
std::u32string_view BezBialychNaKoncach(std::u32string_view znaki);

// A control character: below U+0020 but tab (a blank), U+007F, or a C1 control U+0080..U+009F. No
// name holds one; a wrong single-byte table makes them out of UTF-8.
bool CzyZnakSterujacy(char32_t znak);

// What a word processor or spreadsheet makes of a typed "-": en dash, em dash, minus sign. Copied in
// one pass into a new text rather than replaced in place, which moves the rest of the text at every dash.
std::string ZwyklymiMyslnikami(std::string_view tekst);

// The text without the white space at its ends, as messages quote what was typed; bytes that are not
// UTF-8 stay as they are.
std::string BezBialychWokol(std::string_view tekst);

// Whether a typed text is blank: empty, or white space alone. Text that is not UTF-8 is not blank,
// as BezBialychWokol leaves it whole.
bool CzyPusty(std::string_view tekst);

// The pieces between the `separator`s, empty ones included: "1,,2" gives "1", "", "2".
std::vector<std::string_view> Podziel(std::string_view tekst, char separator);

}  // namespace ligomat
