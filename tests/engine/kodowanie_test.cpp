/*
 * Checks how an encoding's name, offered or typed by hand, becomes the name handed to iconv, with
 * a table of pairs and two inputs that must give no name.
 */
#include <gtest/gtest.h>

#include "kodowanie.hpp"

namespace ligomat {
namespace {

TEST(Kodowanie, NazwyOferowaneIAliasyTrafiajaDoIconv) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"utf-8-sig", "UTF-8"},          {"windows-1250", "CP1250"},  {"iso-8859-2", "ISO-8859-2"},
        {"mac_latin2", "MAC-CENTRALEUROPE"}, {"iso-8859-1", "ISO-8859-1"}, {"windows-1251", "CP1251"},
        {"windows-1252", "CP1252"},      {"windows-1257", "CP1257"},  {"ascii", "ASCII"},
        {"cp1250", "CP1250"},            {"CP1250", "CP1250"},        {"latin2", "ISO-8859-2"},
        {"utf8", "UTF-8"},               {"UTF-8", "UTF-8"},          {"iso8859-2", "ISO-8859-2"},
        {"ISO_8859_2", "ISO-8859-2"},    {"koi8-r", "koi8-r"},
    };
    for (const auto& [nazwa, iconv] : przypadki) {
        EXPECT_EQ(NazwaIconv(nazwa), iconv) << nazwa;
    }
    EXPECT_EQ(NazwaIconv(""), std::nullopt);
    // iconv reads what follows "//" as conversion options, so a name carrying such a suffix must
    // give nothing.
    EXPECT_EQ(NazwaIconv("cp1250//IGNORE"), std::nullopt);
}

}  // namespace
}  // namespace ligomat
