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

// A report's text is checked eight ASCII bytes at a time: a fault is found at its place wherever it
// falls in or after such a run, and a good character anywhere leaves the text whole.
TEST(Utf8, DlugoscPoprawnegoWsrodAscii) {
    struct Wstawka {
        const char* nazwa;
        std::string bajty;
        bool poprawna;
    };
    const Wstawka wstawki[] = {
        {"lone continuation byte", "\x80", false}, {"byte FF", "\xFF", false},
        {"cut two-byte character", "\xC5", false}, {"surrogate", "\xED\xA0\x80", false},
        {"Polish letter", "\xC5\x82", true},       {"four-byte character", "\xF0\x9F\x98\x80", true},
    };
    for (const Wstawka& wstawka : wstawki) {
        for (std::size_t miejsce = 0; miejsce <= 20; ++miejsce) {
            const std::string tekst = std::string(miejsce, 'a') + wstawka.bajty + std::string(11, ' ');
            EXPECT_EQ(DlugoscPoprawnegoUtf8(tekst), wstawka.poprawna ? tekst.size() : miejsce)
                << wstawka.nazwa << " at " << miejsce;
        }
    }
}

}  // namespace
}  // namespace ligomat
