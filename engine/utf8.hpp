// Walking valid UTF-8 text by code points.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ligomat {

// Strict UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing past U+10FFFF, no truncated
// sequence. glibc's iconv still takes the old five- and six-byte forms, so UTF-8 is checked here.
bool CzyPoprawneUtf8(std::string_view bajty);

// The code points of valid UTF-8 text (the text comes from a strict decoder or from our own table).
std::u32string NaZnaki(std::string_view utf8);

// The UTF-8 form of one code point.
std::string ZnakUtf8(char32_t znak);

// Unicode white space: blanks, tabs, line and paragraph separators, no-break space and the like.
bool CzyBialyZnak(char32_t znak);

}  // namespace ligomat
