/*
 * Checks the codecs against texts and bytes written out here, so the expected values do not come
 * from another converter at run time. Koduj turns UTF-8 into bytes and reports a failure inside
 * Zakodowany, as an error kind and the offending character, while Dekoduj goes the other way and
 * answers a failure with std::nullopt. Both take the encoding by name, so name lookup is checked
 * first, then conversions, then refusals and character counts. The tests share nothing but
 * constant data and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "znaki/kodowanie.hpp"

namespace ligomat {
namespace {

// An offered name and its aliases resolve to one iconv name whatever their case or separators:
// "iso8859-2", "ISO_8859_2" and "latin2" all give "ISO-8859-2". A name outside the offered ones,
// such as "koi8-r", comes back as typed.
TEST(Kodowanie, NazwyOferowaneIAliasyTrafiajaDoIconv) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"utf-8-sig", "UTF-8"},
        {"windows-1250", "CP1250"},
        {"iso-8859-2", "ISO-8859-2"},
        {"mac_latin2", "MAC-CENTRALEUROPE"},
        {"iso-8859-1", "ISO-8859-1"},
        {"windows-1251", "CP1251"},
        {"windows-1252", "CP1252"},
        {"windows-1257", "CP1257"},
        {"ascii", "ASCII"},
        {"cp1250", "CP1250"},
        {"CP1250", "CP1250"},
        {"latin2", "ISO-8859-2"},
        {"utf8", "UTF-8"},
        {"UTF-8", "UTF-8"},
        {"iso8859-2", "ISO-8859-2"},
        {"ISO_8859_2", "ISO-8859-2"},
        {"koi8-r", "koi8-r"},
    };
    for (const auto& [nazwa, iconv] : przypadki) {
        EXPECT_EQ(NazwaIconv(nazwa), iconv) << nazwa;
    }
    EXPECT_EQ(NazwaIconv(""), std::nullopt);
    // To glibc a "//" suffix sets the conversion's failure policy, and //IGNORE drops characters
    // the target lacks, so a name with one must give no iconv name at all.
    EXPECT_EQ(NazwaIconv("cp1250//IGNORE"), std::nullopt);
}

// One fixture per offered encoding: the UTF-8 text and its bytes in that encoding.
struct Probka {
    const char* kodowanie;
    std::string tekst;
    // Literals are split after some escapes because \x takes every hex digit that follows: "\xB3"
    // "aw" is the byte B3 and then "aw", while "\xB3aw" would read B3A as one value.
    std::string bajty;
};

// clang-format off
const Probka probki[] = {
    {"utf-8-sig", "Wisła Płock", "Wis\xC5\x82" "a P\xC5\x82ock"},
    {"windows-1250", "Śląsk Wrocław, Pogoń Łódź", "\x8Cl\xB9sk Wroc\xB3" "aw, Pogo\xF1 \xA3\xF3" "d\x9F"},
    {"iso-8859-2", "Śląsk Wrocław, Zagłębie", "\xA6l\xB1sk Wroc\xB3" "aw, Zag\xB3\xEA" "bie"},
    {"mac_latin2", "Śląsk Wrocław, Zagłębie", "\xE5l\x88sk Wroc\xB8" "aw, Zag\xB8\xAB" "bie"},
    {"iso-8859-1", "Atlético, Bayern München", "Atl\xE9tico, Bayern M\xFCnchen"},
    {"windows-1251", "Спартак Москва, Динамо Київ",
     "\xD1\xEF\xE0\xF0\xF2\xE0\xEA \xCC\xEE\xF1\xEA\xE2\xE0, \xC4\xE8\xED\xE0\xEC\xEE \xCA\xE8\xBF\xE2"},
    {"windows-1252", "Œcuménique Ženè, Saint-Étienne €",
     "\x8C" "cum\xE9nique \x8E" "en\xE8, Saint-\xC9tienne \x80"},
    {"windows-1257", "Žalgiris Vilnius, Rīgas FS Liepāja", "\xDE" "algiris Vilnius, R\xEEgas FS Liep\xE2ja"},
    {"ascii", "Arsenal FC, Chelsea", "Arsenal FC, Chelsea"},
    // clang-format on
};

// Each direction is held to the fixed bytes, so the same mistake made in both encoding and
// decoding cannot cancel out. The letter ł, for instance, must be B3 in windows-1250 but B8 in
// mac_latin2.
TEST(Kodowanie, KodujIDekodujZgadzajaSieZBajtamiKazdegoKodowania) {
    for (const Probka& probka : probki) {
        SCOPED_TRACE(probka.kodowanie);
        const Zakodowany zakodowany = Koduj(probka.tekst, probka.kodowanie, brak_konwertera);
        EXPECT_EQ(zakodowany.blad, Zakodowany::Blad::brak);
        EXPECT_EQ(zakodowany.bajty, probka.bajty);
        EXPECT_EQ(Dekoduj(probka.bajty, probka.kodowanie, brak_konwertera), probka.tekst);
        EXPECT_TRUE(CzyZnaneKodowanie(probka.kodowanie, brak_konwertera));
    }
}

// The conversion works through a fixed buffer; texts far longer than it must come through whole.
TEST(Kodowanie, DlugiTekstPrzechodziWCalosci) {
    // The 3000 lines come to 61890 bytes in UTF-8 and 49890 in the single-byte sets. The growing
    // number changes the line length, so two-byte letters do not keep the same offsets within a
    // buffer.
    std::string tekst;
    for (int i = 0; i < 3000; ++i) {
        tekst += "Łódź Gdańsk " + std::to_string(i) + "\n";
    }
    for (const char* kodowanie : {"windows-1250", "iso-8859-2", "utf-8"}) {
        SCOPED_TRACE(kodowanie);
        const Zakodowany zakodowany = Koduj(tekst, kodowanie, brak_konwertera);
        // Fatal, because decoding the bytes of a failed encoding would only add a misleading
        // second failure.
        ASSERT_EQ(zakodowany.blad, Zakodowany::Blad::brak);
        EXPECT_EQ(Dekoduj(zakodowany.bajty, kodowanie, brak_konwertera), tekst);
    }
    // A bad byte far past the first buffer still fails the whole text.
    EXPECT_EQ(Dekoduj(std::string(10000, 'a') + "\x81", "windows-1250", brak_konwertera), std::nullopt);
}

TEST(Kodowanie, Utf8SigUsuwaJedenZnacznikKolejnosci) {
    const std::string bom = "\xEF\xBB\xBF";
    EXPECT_EQ(Dekoduj(bom + "Lech", "utf-8-sig", brak_konwertera), "Lech");
    EXPECT_EQ(Dekoduj(bom + "Lech", "UTF_8_SIG", brak_konwertera), "Lech");
    EXPECT_EQ(Dekoduj("Lech", "utf-8-sig", brak_konwertera), "Lech");
    // Two marks lose only the first: 10 bytes go in and the remaining mark and "Lech", 7 bytes,
    // come out.
    EXPECT_EQ(Dekoduj(bom + bom + "Lech", "utf-8-sig", brak_konwertera), bom + "Lech");
    // A mark inside the text is an ordinary character and stays.
    EXPECT_EQ(Dekoduj("Le" + bom + "ch", "utf-8-sig", brak_konwertera), "Le" + bom + "ch");
    // Plain "utf-8" keeps even a leading mark; removing it belongs to the "utf-8-sig" name alone.
    EXPECT_EQ(Dekoduj(bom + "Lech", "utf-8", brak_konwertera), bom + "Lech");
    // Encoding is not the mirror of decoding here: no mark is written under "utf-8-sig".
    EXPECT_EQ(Koduj("Lech", "utf-8-sig", brak_konwertera).bajty, "Lech");
}

TEST(Kodowanie, ZnakSpozaKodowaniaJestNazwany) {
    struct Wiersz {
        std::string tekst;
        const char* kodowanie;
        const char* znak;
    };
    // The character named is the first one that does not fit, whole and in UTF-8: "Zażółć" in
    // ascii gives "ż", although "ó", "ł" and "ć" do not fit either. The last row puts it behind
    // 5000 good letters.
    const Wiersz wiersze[] = {
        {"Legia — Lech", "iso-8859-2", "—"},
        {"Gość", "windows-1252", "ś"},
        {"Zażółć", "ascii", "ż"},
        {"Москва", "iso-8859-2", "М"},
        {"Lech 😀", "windows-1250", "😀"},
        {"Wisła", "windows-1251", "ł"},
        {std::string(5000, 'a') + "€b", "iso-8859-1", "€"},
    };
    for (const Wiersz& w : wiersze) {
        // Cuts the 5000-letter row down to a readable trace.
        SCOPED_TRACE(std::string(w.kodowanie) + ": " + w.tekst.substr(0, 20));
        const Zakodowany wynik = Koduj(w.tekst, w.kodowanie, brak_konwertera);
        EXPECT_EQ(wynik.blad, Zakodowany::Blad::znak_poza_kodowaniem);
        EXPECT_EQ(wynik.znak, w.znak);
        // No partial output: even the 5000 letters that did encode are not handed back.
        EXPECT_TRUE(wynik.bajty.empty());
    }
}

TEST(Kodowanie, NieznaneLubNiebezpieczneNazwySaBledem) {
    // Names with no letter or digit of ASCII are the locale's charset to glibc, never an error.
    for (const char* nazwa :
         {"nie-ma-takiego-kodowania", "", "cp1250//IGNORE", "UTF-8//TRANSLIT", "/", "ąę", "???", "\xC1\xC1\xC1", "-"}) {
        SCOPED_TRACE(nazwa);
        // "Lech" is plain ASCII, so the name is the only thing that can make the call fail.
        const Zakodowany wynik = Koduj("Lech", nazwa, brak_konwertera);
        EXPECT_EQ(wynik.blad, Zakodowany::Blad::nieznane_kodowanie);
        EXPECT_TRUE(wynik.bajty.empty());
        EXPECT_EQ(Dekoduj("Lech", nazwa, brak_konwertera), std::nullopt);
        EXPECT_FALSE(CzyZnaneKodowanie(nazwa, brak_konwertera));
    }
}

TEST(Kodowanie, NiepoprawneUtf8JestBledem) {
    // The sequences break UTF-8 in different ways. C0 AF spells "/" (2F) in two bytes where one is
    // enough, ED A0 80 would be the surrogate U+D800, and F4 90 80 80 would be U+110000, just past
    // the last code point. Where good letters come first, they must not be returned on their own.
    const std::pair<const char*, std::string> wiersze[] = {
        {"nadmiarowa postac dwubajtowa", "a\xC0\xAF"},
        {"nadmiarowa postac trzybajtowa", "a\xE0\x80\xAF"},
        {"samotny bajt kontynuacji", "a\x80z"},
        {"urwany znak na koncu", "ab\xC5"},
        {"urwany znak trzybajtowy na koncu", "ab\xE2\x80"},
        {"surogat", "a\xED\xA0\x80z"},
        {"bajt FE", "a\xFEz"},
        {"bajt FF", "a\xFFz"},
        {"poza U+10FFFF", "a\xF4\x90\x80\x80z"},
        {"postac pieciobajtowa", "a\xF8\x88\x80\x80\x80z"},
    };
    for (const auto& [opis, bajty] : wiersze) {
        for (const char* kodowanie : {"utf-8-sig", "utf-8"}) {
            EXPECT_EQ(Dekoduj(bajty, kodowanie, brak_konwertera), std::nullopt) << opis << ", " << kodowanie;
        }
    }
}

TEST(Kodowanie, BajtyNiezdefiniowaneSaBledem) {
    // Windows-1250 assigns no character to these five bytes. The mask in the message undoes sign
    // extension where char is signed, so 81 is not printed as ffffff81.
    for (const char bajt : {'\x81', '\x83', '\x88', '\x90', '\x98'}) {
        EXPECT_EQ(Dekoduj(std::string("Lech") + bajt, "windows-1250", brak_konwertera), std::nullopt)
            << std::hex << (static_cast<int>(bajt) & 0xFF);
    }
    // The counter is an int because a byte-sized one could never exceed FF and end the loop.
    for (int bajt = 0x80; bajt <= 0xFF; ++bajt) {
        EXPECT_EQ(Dekoduj(std::string("Lech") + static_cast<char>(bajt), "ascii", brak_konwertera), std::nullopt)
            << std::hex << bajt;
    }
    // Encodings that define every byte never fail on decoding.
    std::string wszystkie;
    for (int bajt = 0; bajt <= 0xFF; ++bajt) {
        wszystkie += static_cast<char>(bajt);
    }
    for (const char* kodowanie : {"iso-8859-2", "iso-8859-1", "mac_latin2"}) {
        const auto tekst = Dekoduj(wszystkie, kodowanie, brak_konwertera);
        // Fatal, since the next check dereferences the optional.
        ASSERT_TRUE(tekst.has_value()) << kodowanie;
        // Each byte stands for one character, so 256 bytes give 256 characters, though their UTF-8
        // form is longer.
        EXPECT_EQ(DlugoscZnakow(*tekst), 256) << kodowanie;
    }
}

TEST(Kodowanie, DlugoscLiczyZnakiNieBajty) {
    // clang-format off
    const std::pair<std::string, int> wiersze[] = {
        {"", 0}, {"abc", 3}, {"Wisła", 5}, {"Łódź", 4}, {"—", 1}, {"😀", 1}, {"日本", 2}, {"a\xC2\xA0" "b", 3},
    };
    // clang-format on
    for (const auto& [tekst, dlugosc] : wiersze) {
        // Code points are counted: "Wisła" is 6 bytes but 5 characters, and the four-byte emoji is
        // 1. The no-break space C2 A0 counts as one too.
        EXPECT_EQ(DlugoscZnakow(tekst), dlugosc) << tekst;
    }
}

}  // namespace
}  // namespace ligomat
