// Our codecs against glibc's iconv, which the tables were generated from: every byte of every
// single-byte set, every code point of the Basic Multilingual Plane through every offered target, and
// UTF-8 sequences valid and invalid, success and failure alike. Whole sequences go through the
// platform's converter (platforma/'s) as the names typed under "inne" do, which is how the offered names went before.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <cctype>
#include <cstddef>
#include <iostream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platforma/konwerter_platformy.hpp"
#include "znaki/kodowania_oferowane.hpp"
#include "znaki/kodowanie.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {

// gtest shows a case's parameter by this (by its bytes otherwise, addresses and all).
static void PrintTo(const KodowanieOferowane& kodowanie, std::ostream* wyjscie) {
    *wyjscie << kodowanie.nazwa;
}

namespace {

std::string Bajty(std::string_view bajty) {
    std::string wynik;
    for (const char bajt : bajty) {
        static constexpr char cyfry[] = "0123456789ABCDEF";
        const auto b = static_cast<unsigned char>(bajt);
        wynik += {' ', cyfry[b >> 4], cyfry[b & 0xF]};
    }
    return wynik;
}

std::string Opis(const std::optional<std::string>& tekst) {
    return tekst ? Bajty(*tekst) : std::string(" (blad)");
}

std::string Opis(const Zakodowany& z) {
    return "blad " + std::to_string(static_cast<int>(z.blad)) + ", znak" + Bajty(z.znak) + ", bajty" + Bajty(z.bajty);
}

bool Rowne(const Zakodowany& a, const Zakodowany& b) {
    return a.blad == b.blad && a.bajty == b.bajty && a.znak == b.znak;
}

// glibc's iconv between UTF-8 and one set, the reference the tables were generated from. One
// descriptor serves every conversion (opening one per code point would take most of the test's time),
// each from the initial state. Inputs are one byte or one character, so a failure is the whole input.
class Iconv {
public:
    Iconv(const std::string& do_zestawu, const std::string& z_zestawu)
        : uchwyt_(iconv_open(do_zestawu.c_str(), z_zestawu.c_str())) {
        if (uchwyt_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error("iconv does not know " + do_zestawu + " or " + z_zestawu);
        }
    }
    ~Iconv() { iconv_close(uchwyt_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    std::optional<std::string> Konwertuj(std::string_view wejscie) const {
        iconv(uchwyt_, nullptr, nullptr, nullptr, nullptr);
        std::array<char, 16> bufor{};
        char* we = const_cast<char*>(wejscie.data());
        char* wy = bufor.data();
        std::size_t zostalo_we = wejscie.size();
        std::size_t zostalo_wy = bufor.size();
        if (iconv(uchwyt_, &we, &zostalo_we, &wy, &zostalo_wy) == static_cast<std::size_t>(-1) ||
            iconv(uchwyt_, nullptr, nullptr, &wy, &zostalo_wy) == static_cast<std::size_t>(-1)) {
            return std::nullopt;
        }
        return std::string(bufor.data(), bufor.size() - zostalo_wy);
    }

private:
    iconv_t uchwyt_;
};

// Collects the differences, so that one broken table gives a few readable lines, not thousands.
class Roznice {
public:
    // `opis` is called only for a difference: building half a million descriptions would take longer
    // than the comparisons.
    template <typename Opis>
    void Porownaj(bool rowne, const Opis& opis) {
        ++porownan_;
        if (!rowne && roznice_.size() < 20) {
            roznice_.push_back(opis());
        }
        roznych_ += rowne ? 0 : 1;
    }
    std::size_t Porownan() const { return porownan_; }
    void Sprawdz() const { EXPECT_EQ(roznych_, 0U) << ::testing::PrintToString(roznice_); }

private:
    std::size_t porownan_ = 0;
    std::size_t roznych_ = 0;
    std::vector<std::string> roznice_;
};

TEST(Kodeki, KazdyBajtDekodujeSieJakWIconv) {
    Roznice roznice;
    std::size_t zestawow = 0;
    for (const KodowanieOferowane& kodowanie : lista_kodowan_domyslnych) {
        if (kodowanie.kodek != Kodek::jednobajtowy) {
            continue;
        }
        ++zestawow;
        const Iconv do_utf8("UTF-8", std::string(kodowanie.zestaw));
        for (int bajt = 0; bajt < 256; ++bajt) {
            const std::string wejscie(1, static_cast<char>(bajt));
            const auto nasze = Dekoduj(wejscie, kodowanie.nazwa, brak_konwertera);
            const auto iconv = do_utf8.Konwertuj(wejscie);
            roznice.Porownaj(nasze == iconv, [&] {
                return std::string(kodowanie.nazwa) + Bajty(wejscie) + ":" + Opis(nasze) + " zamiast" + Opis(iconv);
            });
        }
    }
    EXPECT_EQ(zestawow, liczba_tabel_kodowan);
    roznice.Sprawdz();
    std::cout << "Kodeki a iconv: " << roznice.Porownan() << " bajtow w " << zestawow << " zestawach\n";
}

class KodekiKazdyZnak : public ::testing::TestWithParam<KodowanieOferowane> {};

TEST_P(KodekiKazdyZnak, DoU_FFFFKodujeSieJakWIconv) {
    const KodowanieOferowane& kodowanie = GetParam();
    const Iconv z_utf8(std::string(kodowanie.zestaw), "UTF-8");
    Roznice roznice;
    std::size_t zakodowanych = 0;
    for (char32_t znak = 0; znak <= 0xFFFF; ++znak) {
        if (znak >= 0xD800 && znak <= 0xDFFF) {
            continue;  // surrogates are no characters: UTF-8 cannot hold them
        }
        const std::string tekst = ZnakUtf8(znak);
        const Zakodowany nasze = Koduj(tekst, kodowanie.nazwa, brak_konwertera);
        const std::optional<std::string> bajty = z_utf8.Konwertuj(tekst);
        const Zakodowany iconv = bajty ? Zakodowany{*bajty, Zakodowany::Blad::brak, {}}
                                       : Zakodowany{{}, Zakodowany::Blad::znak_poza_kodowaniem, tekst};
        roznice.Porownaj(Rowne(nasze, iconv),
                         [&] { return Bajty(tekst) + ": " + Opis(nasze) + " zamiast " + Opis(iconv); });
        zakodowanych += nasze.blad == Zakodowany::Blad::brak ? 1 : 0;
    }
    roznice.Sprawdz();
    std::cout << "Kodeki a iconv: " << roznice.Porownan() << " znakow w " << kodowanie.nazwa << ", " << zakodowanych
              << " z nich zakodowanych\n";
}

INSTANTIATE_TEST_SUITE_P(Oferowane, KodekiKazdyZnak, ::testing::ValuesIn(lista_kodowan_domyslnych),
                         [](const ::testing::TestParamInfo<KodowanieOferowane>& info) {
                             std::string nazwa(info.param.nazwa);
                             for (char& znak : nazwa) {
                                 znak = std::isalnum(static_cast<unsigned char>(znak)) ? znak : '_';
                             }
                             return nazwa;
                         });

struct Ciag {
    const char* opis;
    std::string bajty;
    bool luzniej_w_glibc;  // an old form glibc's UTF-8 still takes, which RFC 3629 and we refuse
};

// clang-format off
const Ciag ciagi_utf8[] = {
    {"ASCII", "Lech", false},
    {"dwubajtowe", "Wis\xC5\x82" "a", false},
    {"trzybajtowe", "\xE2\x80\x94", false},
    {"czterobajtowe", "\xF0\x9F\x98\x80", false},
    {"U+FFFF", "\xEF\xBF\xBF", false},
    {"U+10FFFF", "\xF4\x8F\xBF\xBF", false},
    {"znacznik kolejnosci", "\xEF\xBB\xBF" "a", false},
    {"pusty", "", false},
    {"nadmiarowa postac dwubajtowa", "a\xC0\xAF", false},
    {"nadmiarowa postac trzybajtowa", "a\xE0\x80\xAF", false},
    {"nadmiarowa postac czterobajtowa", "a\xF0\x80\x80\xAF", false},
    {"samotny bajt kontynuacji", "a\x80z", false},
    {"brak kontynuacji", "a\xC5z", false},
    {"urwany znak na koncu", "ab\xC5", false},
    {"urwany znak trzybajtowy na koncu", "ab\xE2\x80", false},
    {"surogat", "a\xED\xA0\x80z", false},
    {"bajt FE", "a\xFEz", false},
    {"bajt FF", "a\xFFz", false},
    {"zly bajt za dobrym znakiem", "\xC5\x82\x80", false},
    {"poza U+10FFFF", "a\xF4\x90\x80\x80z", true},
    {"postac pieciobajtowa", "a\xF8\x88\x80\x80\x80z", true},
    {"postac szesciobajtowa", "a\xFC\x84\x80\x80\x80\x80z", true},
};
// clang-format on

TEST(Kodeki, Utf8WObieStronyJakWIconvAleScisle) {
    const KonwerterPlatformy konwerter_platformy;
    std::size_t porownan = 0;
    for (const Ciag& ciag : ciagi_utf8) {
        SCOPED_TRACE(ciag.opis);
        const auto iconv = konwerter_platformy.Dekoduj(ciag.bajty, "UTF-8");
        const bool poprawny = CzyPoprawneUtf8(ciag.bajty);
        EXPECT_EQ(Dekoduj(ciag.bajty, nazwa_utf8, brak_konwertera),
                  poprawny ? std::optional(ciag.bajty) : std::nullopt);
        if (ciag.luzniej_w_glibc) {
            EXPECT_FALSE(poprawny);
            EXPECT_EQ(iconv, ciag.bajty);
        } else {
            EXPECT_EQ(iconv, Dekoduj(ciag.bajty, nazwa_utf8, brak_konwertera));
        }
        ++porownan;
        for (const KodowanieOferowane& kodowanie : lista_kodowan_domyslnych) {
            SCOPED_TRACE(kodowanie.nazwa);
            const Zakodowany nasze = Koduj(ciag.bajty, kodowanie.nazwa, brak_konwertera);
            const Zakodowany iconv_koduje = konwerter_platformy.Koduj(ciag.bajty, std::string(kodowanie.zestaw));
            if (ciag.luzniej_w_glibc && kodowanie.kodek == Kodek::utf8) {
                EXPECT_EQ(nasze.blad, Zakodowany::Blad::znak_poza_kodowaniem);
                EXPECT_EQ(iconv_koduje.bajty, ciag.bajty);
            } else {
                EXPECT_TRUE(Rowne(nasze, iconv_koduje)) << Opis(nasze) << " zamiast " << Opis(iconv_koduje);
            }
            ++porownan;
        }
    }
    std::cout << "Kodeki a iconv: " << porownan << " przejsc " << std::size(ciagi_utf8) << " ciagow UTF-8\n";
}

}  // namespace
}  // namespace ligomat
