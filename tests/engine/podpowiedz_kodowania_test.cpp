// Help out of a wrong reading encoding: which offered encoding a failed read names, and when a load
// warns that its names look like UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "engine/kodowanie.hpp"
#include "engine/lista_druzyn.hpp"
#include "engine/podpowiedz_kodowania.hpp"

namespace ligomat {
namespace {

// Polish names in UTF-8; each case encodes them into its own bytes.
constexpr std::string_view polskie_nazwy = "KS Błękitni\nŚląsk Wrocław\nŁódź\nŻółw\n";
// The same without "Ł", "Ń" and "Ę", whose UTF-8 holds bytes windows-1250 leaves undefined: such a
// file loads in windows-1250 without an error, only with wrong letters.
constexpr std::string_view nazwy_czytelne_w_1250 = "KS Błękitni\nŚląsk Wrocław\nŻółw\n";

std::string W(std::string_view kodowanie) {
    const Zakodowany zakodowany = Koduj(polskie_nazwy, kodowanie);
    EXPECT_EQ(zakodowany.blad, Zakodowany::Blad::brak) << kodowanie;
    return zakodowany.bajty;
}

TEST(PodpowiedzKodowania, NieudanyOdczytNazywaKodowanieZPolskimiLiterami) {
    struct Przypadek {
        std::string nazwa;
        std::string bajty;
        std::string_view wybrane;    // the reading encoding that failed
        const char* podpowiedziane;  // the offered encoding's name, or nullptr for no hint
    };
    const Przypadek przypadki[] = {
        {"windows-1250 czytany jako UTF-8", W("windows-1250"), "utf-8-sig", "windows-1250"},
        {"windows-1250 czytany jako ASCII", W("windows-1250"), "ascii", "windows-1250"},
        {"UTF-8 czytany jako ASCII", std::string(polskie_nazwy), "ascii", "utf-8-sig"},
        {"UTF-8 z Ł czytany jako windows-1250", std::string(polskie_nazwy), "windows-1250", "utf-8-sig"},
        {"Mac OS CE czytany jako UTF-8", W("mac_latin2"), "utf-8-sig", "mac_latin2"},
        {"ISO-8859-2 czytany jako UTF-8", W("iso-8859-2"), "utf-8-sig", "iso-8859-2"},
        // Bytes that no offered encoding turns into a Polish letter: any name would be a guess.
        {"bez polskich liter", "Caf\xE9\nR\xE9sum\xE9\n", "utf-8-sig", nullptr},
    };
    for (const auto& p : przypadki) {
        ASSERT_FALSE(Dekoduj(p.bajty, p.wybrane)) << p.nazwa;
        const KodowanieOferowane* podpowiedz = KodowanieZPolskimiLiterami(p.bajty);
        if (p.podpowiedziane == nullptr) {
            EXPECT_EQ(podpowiedz, nullptr) << p.nazwa;
        } else {
            ASSERT_NE(podpowiedz, nullptr) << p.nazwa;
            EXPECT_EQ(podpowiedz->nazwa, p.podpowiedziane) << p.nazwa;
        }
    }
}

TEST(PodpowiedzKodowania, NazwyUtf8OdczytaneInaczejSaOstrzezeniem) {
    struct Przypadek {
        std::string nazwa;
        std::string bajty;
        std::string_view kodowanie;
        bool ostrzezenie;
    };
    const Przypadek przypadki[] = {
        {"UTF-8 jako windows-1250", std::string(nazwy_czytelne_w_1250), "windows-1250", true},
        {"UTF-8 jako ISO-8859-2", std::string(polskie_nazwy), "iso-8859-2", true},
        {"UTF-8 ze znacznikiem jako windows-1250", "\xEF\xBB\xBF" + std::string(nazwy_czytelne_w_1250), "windows-1250",
         true},
        {"UTF-8 jako UTF-8", std::string(polskie_nazwy), "utf-8-sig", false},
        {"UTF-8 ze znacznikiem jako utf-8 z inne", "\xEF\xBB\xBF" + std::string(polskie_nazwy), "utf-8", false},
        {"windows-1250 jako windows-1250", W("windows-1250"), "windows-1250", false},
        // Pure ASCII reads the same in every offered encoding: nothing to warn about.
        {"ASCII jako windows-1250", "Orzel\nSokol\n", "windows-1250", false},
        {"ASCII jako ISO-8859-2", "Orzel\nSokol\n", "iso-8859-2", false},
    };
    for (const auto& p : przypadki) {
        const std::optional<std::string> tekst = Dekoduj(p.bajty, p.kodowanie);
        ASSERT_TRUE(tekst) << p.nazwa;
        EXPECT_EQ(CzyWygladaNaUtf8(p.bajty, *tekst), p.ostrzezenie) << p.nazwa;
    }
}

// The load carries the hint as its last line for the team pane, in words the organiser can act on.
TEST(PodpowiedzKodowania, WczytanieNiesiePodpowiedz) {
    const WynikWczytania blad = NazwyZBajtow(W("windows-1250"), "utf-8-sig");
    EXPECT_FALSE(blad.druzyny);
    EXPECT_EQ(blad.podpowiedz,
              "Plik pasuje do kodowania „Windows-1250”: wybierz je na karcie „Ustawienia” i wskaż plik ponownie.");

    const WynikWczytania utf8_jako_iso = NazwyZBajtow(polskie_nazwy, "iso-8859-2");
    ASSERT_TRUE(utf8_jako_iso.druzyny);
    EXPECT_EQ(utf8_jako_iso.podpowiedz,
              "Uwaga: nazwy wyglądają na zapisane w UTF-8: wybierz „Unicode (UTF-8)” na karcie „Ustawienia” i wskaż "
              "plik ponownie.");

    // A name typed for "inne" warns the same way.
    const WynikWczytania utf8_jako_latin2 = NazwyZBajtow(polskie_nazwy, "latin2");
    ASSERT_TRUE(utf8_jako_latin2.druzyny);
    EXPECT_EQ(utf8_jako_latin2.podpowiedz, utf8_jako_iso.podpowiedz);

    EXPECT_EQ(NazwyZBajtow(polskie_nazwy, "utf-8-sig").podpowiedz, std::nullopt);
    EXPECT_EQ(NazwyZBajtow("Orzel\nSokol\n", "windows-1250").podpowiedz, std::nullopt);
    // A failure no encoding explains gets no hint.
    EXPECT_EQ(NazwyZBajtow(std::string(61, 'x'), "utf-8-sig").podpowiedz, std::nullopt);
}

}  // namespace
}  // namespace ligomat
