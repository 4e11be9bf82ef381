// A typed text is blank when it holds nothing but Unicode white space; bytes that are not UTF-8 are
// something, as a message quotes them.
#include <gtest/gtest.h>

#include <string>

#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

TEST(Utf8, CzyPustyTylkoBialeZnaki) {
    struct Przypadek {
        const char* nazwa;
        std::string tekst;
        bool pusty;
    };
    const Przypadek przypadki[] = {
        {"empty", "", true},
        {"blanks and tabs", "  \t ", true},
        {"line ends", "\r\n", true},
        {"no-break space", "\xC2\xA0", true},
        {"next line, valid", "\xC2\x85", true},
        {"ideographic space and line separator", "\xE3\x80\x80\xE2\x80\xA8", true},
        {"a letter among blanks", " ż ", false},
        {"a dash", "-", false},
        {"zero width space is not white", "\xE2\x80\x8B", false},
        {"a lone continuation byte", "\x85", false},
        {"blanks around a byte that is not UTF-8", " \xFF ", false},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(CzyPusty(p.tekst), p.pusty) << p.nazwa;
    }
}

}  // namespace
}  // namespace ligomat
