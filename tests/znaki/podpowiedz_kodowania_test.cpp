// Help out of a wrong reading encoding: which offered encoding a failed read names, and when a load
// warns that its names look like UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "losowanie/lista_druzyn.hpp"
#include "znaki/kodowanie.hpp"
#include "znaki/podpowiedz_kodowania.hpp"

namespace ligomat {
namespace {

// Polish names in UTF-8; each case encodes them into its own bytes.
constexpr std::string_view polskie_nazwy = "KS Błękitni\nŚląsk Wrocław\nŁódź\nŻółw\n";
// The same without "Ł", "Ń" and "Ę", whose UTF-8 holds bytes windows-1250 leaves undefined: such a
// file loads in windows-1250 without an error, only with wrong letters.
constexpr std::string_view nazwy_czytelne_w_1250 = "KS Błękitni\nŚląsk Wrocław\nŻółw\n";

std::string W(std::string_view kodowanie) {
    const Zakodowany zakodowany = Koduj(polskie_nazwy, kodowanie, brak_konwertera);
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
        ASSERT_FALSE(Dekoduj(p.bajty, p.wybrane, brak_konwertera)) << p.nazwa;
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
        const std::optional<std::string> tekst = Dekoduj(p.bajty, p.kodowanie, brak_konwertera);
        ASSERT_TRUE(tekst) << p.nazwa;
        EXPECT_EQ(CzyWygladaNaUtf8(p.bajty, *tekst), p.ostrzezenie) << p.nazwa;
    }
}

// The load carries the hint as its last line for the team pane, in words the organiser can act on.
TEST(PodpowiedzKodowania, WczytanieNiesiePodpowiedz) {
    const std::string wybierz_1250 =
        "Plik pasuje do kodowania „Windows-1250”: wybierz je na karcie „Ustawienia” i wskaż plik ponownie.";
    const std::string wybierz_utf8 =
        "Plik pasuje do kodowania „Unicode (UTF-8)”: wybierz je na karcie „Ustawienia” i wskaż plik ponownie.";
    const std::string uwaga_utf8 =
        "Uwaga: nazwy wyglądają na zapisane w UTF-8: wybierz „Unicode (UTF-8)” na karcie „Ustawienia” i wskaż plik "
        "ponownie.";
    struct Przypadek {
        std::string nazwa;
        std::string bajty;
        std::string_view kodowanie;
        bool wczytana;
        std::optional<std::string> podpowiedz;
    };
    const Przypadek przypadki[] = {
        {"windows-1250 jako UTF-8: bajty nie do odczytania", W("windows-1250"), "utf-8-sig", false, wybierz_1250},
        // "ł" in UTF-8 is C5 82, and 0x82 is a control character in ISO-8859-2: the load refuses.
        {"UTF-8 jako ISO-8859-2: znak sterujący", std::string(polskie_nazwy), "iso-8859-2", false, wybierz_utf8},
        {"UTF-8 jako latin2 z inne: znak sterujący", std::string(polskie_nazwy), "latin2", false, wybierz_utf8},
        {"UTF-8 jako windows-1250: wczytana z ostrzeżeniem", std::string(nazwy_czytelne_w_1250), "windows-1250", true,
         uwaga_utf8},
        {"UTF-8 bez bajtów sterujących jako ISO-8859-2", "Wóz\nŻuraw\nŹrebak\n", "iso-8859-2", true, uwaga_utf8},
        {"UTF-8 jako UTF-8", std::string(polskie_nazwy), "utf-8-sig", true, std::nullopt},
        {"ASCII w każdym kodowaniu", "Orzel\nSokol\n", "windows-1250", true, std::nullopt},
        // A failure no encoding explains gets no hint.
        {"za długa nazwa", std::string(61, 'x'), "utf-8-sig", false, std::nullopt},
        {"bajt NUL w nazwie", std::string("A\0B\n", 4), "utf-8-sig", false, std::nullopt},
    };
    for (const auto& p : przypadki) {
        const WynikWczytania wynik = NazwyZBajtow(p.bajty, p.kodowanie, brak_konwertera);
        EXPECT_EQ(wynik.druzyny.has_value(), p.wczytana) << p.nazwa;
        EXPECT_EQ(wynik.podpowiedz, p.podpowiedz) << p.nazwa;
    }
}

}  // namespace
}  // namespace ligomat
