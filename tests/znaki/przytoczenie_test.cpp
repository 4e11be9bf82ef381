// A quoted text: one line, its control characters written out, a backslash doubled, cut after its
// bound at a whole character.
#include <gtest/gtest.h>

#include <string>

#include "znaki/przytoczenie.hpp"

namespace ligomat {
namespace {

// Each expected text is compared whole. A control character comes back as a short escape or its
// code point in hex, while a byte that breaks UTF-8 comes back as \x{..}, so the two stay apart in
// a message.
TEST(Przytoczenie, JednaLiniaZeZnakamiSterujacymiWypisanymi) {
    struct Przypadek {
        const char* nazwa;
        std::string tekst;
        std::string przytoczony;
    };
    const std::string szescdziesiat_liter(60, 'a');
    std::string szescdziesiat_emoji;
    for (int i = 0; i < 60; ++i) {
        // Four bytes each, so sixty of them are 240 bytes. Coming back whole before the "…" proves
        // that the bound counts characters, not bytes.
        szescdziesiat_emoji += "\xF0\x9F\x98\x80";
    }
    // Some literals are split because a hex escape in C++ takes every hex digit after it: "\x85b"
    // would be one escape. In the last case the first line end is the 60th character and stays,
    // and the second is cut.
    const Przypadek przypadki[] = {
        {"plain", "Orzeł Biały", "Orzeł Biały"},
        {"empty", "", ""},
        {"line break", "2025-09-20\nZapisano 23 pliki w folderze /tmp.",
         "2025-09-20\\nZapisano 23 pliki w folderze /tmp."},
        {"CR LF and tab", "a\r\n\tb", "a\\r\\n\\tb"},
        {"backslash doubled", "C:\\n", "C:\\\\n"},
        {"other C0 controls", std::string("a\x01\x1B\x7F", 4) + std::string(1, '\0'), "a\\u{01}\\u{1B}\\u{7F}\\u{00}"},
        {"C1 control NEL",
         "a\xC2\x85"
         "b",
         "a\\u{85}b"},
        {"line and paragraph separators",
         "a\xE2\x80\xA8"
         "b\xE2\x80\xA9",
         "a\\u{2028}b\\u{2029}"},
        {"direction override",
         "\xE2\x80\xAE"
         "abc",
         "\\u{202E}abc"},
        {"a byte that is not UTF-8",
         "a\xFF"
         "b\xC5",
         "a\\x{FF}b\\x{C5}"},
        {"60 letters whole", szescdziesiat_liter, szescdziesiat_liter},
        {"61 letters cut", szescdziesiat_liter + "b", szescdziesiat_liter + "…"},
        {"60 four-byte letters whole, then cut", szescdziesiat_emoji + "ż", szescdziesiat_emoji + "…"},
        {"escapes count as one character", std::string(59, 'a') + "\n\n", std::string(59, 'a') + "\\n…"},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(Przytocz(p.tekst), p.przytoczony) << p.nazwa;
    }
}

}  // namespace
}  // namespace ligomat
