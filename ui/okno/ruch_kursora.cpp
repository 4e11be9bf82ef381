/*
 * Turns a key press into a cursor move, and a move into a new position. RuchDlaKlawisza looks the
 * key up in a table of the platform's standard shortcuts. Przesun applies such a move to a line
 * and column: it crosses line ends itself and asks a layout from UlozLinie for the stops inside a
 * line. Nothing is kept between calls, so the caller holds the position.
 */
#include "ui/okno/ruch_kursora.hpp"

#include <QKeyEvent>
#include <QTextLayout>
#include <array>
#include <utility>

namespace ligomat {

std::unique_ptr<QTextLayout> UlozLinie(QStringView linia, const QFont& czcionka, QPaintDevice* urzadzenie) {
    auto uklad = std::make_unique<QTextLayout>(linia.toString(), czcionka, urzadzenie);
    QTextOption opcje;
    // The single createLine below has to take in the whole text, so it must not wrap.
    opcje.setWrapMode(QTextOption::NoWrap);
    uklad->setTextOption(opcje);
    // Without the cache a layout drops most of its shaping data at endLayout and has to work it
    // out again for later queries.
    uklad->setCacheEnabled(true);
    uklad->beginLayout();
    uklad->createLine();
    uklad->endLayout();
    return uklad;
}

std::optional<RuchKlawisza> RuchDlaKlawisza(const QKeyEvent& klawisz) {
    using K = QKeySequence;
    using R = RuchKursora;
    // Each move with the key that makes it and the key that makes it while selecting.
    static constexpr std::array<std::pair<std::pair<K::StandardKey, K::StandardKey>, R>, 12> klawisze{{
        {{K::MoveToPreviousChar, K::SelectPreviousChar}, R::znak_w_lewo},
        {{K::MoveToNextChar, K::SelectNextChar}, R::znak_w_prawo},
        {{K::MoveToPreviousWord, K::SelectPreviousWord}, R::slowo_w_lewo},
        {{K::MoveToNextWord, K::SelectNextWord}, R::slowo_w_prawo},
        {{K::MoveToPreviousLine, K::SelectPreviousLine}, R::linia_w_gore},
        {{K::MoveToNextLine, K::SelectNextLine}, R::linia_w_dol},
        {{K::MoveToPreviousPage, K::SelectPreviousPage}, R::strona_w_gore},
        {{K::MoveToNextPage, K::SelectNextPage}, R::strona_w_dol},
        {{K::MoveToStartOfLine, K::SelectStartOfLine}, R::poczatek_linii},
        {{K::MoveToEndOfLine, K::SelectEndOfLine}, R::koniec_linii},
        {{K::MoveToStartOfDocument, K::SelectStartOfDocument}, R::poczatek_tekstu},
        {{K::MoveToEndOfDocument, K::SelectEndOfDocument}, R::koniec_tekstu},
    }};
    for (const auto& [sekwencje, ruch] : klawisze) {
        if (klawisz.matches(sekwencje.second)) {
            return RuchKlawisza{ruch, true};
        }
        if (klawisz.matches(sekwencje.first)) {
            return RuchKlawisza{ruch, false};
        }
    }
    return std::nullopt;
}

PozycjaWTekscie Przesun(const LinieWidoku& linie, PozycjaWTekscie z, RuchKursora ruch, int linii_na_strone,
                        const QFont& czcionka) {
    // With no lines there is none to read below, so the default position is the answer.
    if (linie.Liczba() == 0) {
        return {};
    }
    const QStringView linia = linie.Linia(z.linia);
    const auto w_linii = [&](QTextLayout::CursorMode tryb, bool naprzod) -> PozycjaWTekscie {
        if (naprzod && z.kolumna == linia.size()) {
            // A word move stops here too, crossing only the break: from {3, 5} in a five-character
            // line it gives {4, 0}. On the last line the cursor stays.
            return z.linia + 1 < linie.Liczba() ? PozycjaWTekscie{z.linia + 1, 0} : z;
        }
        if (!naprzod && z.kolumna == 0) {
            return z.linia > 0 ? PozycjaWTekscie{z.linia - 1, linie.Dlugosc(z.linia - 1)} : z;
        }
        // Laid out only for a step inside the line. Stops depend on the text, so no device is
        // needed; "e" with a combining accent goes from column 0 to 2.
        const std::unique_ptr<QTextLayout> uklad = UlozLinie(linia, czcionka, nullptr);
        const int kolumna = static_cast<int>(z.kolumna);
        return {z.linia,
                naprzod ? uklad->nextCursorPosition(kolumna, tryb) : uklad->previousCursorPosition(kolumna, tryb)};
    };
    const auto o_linie = [&](qsizetype ile) { return linie.Ogranicz({z.linia + ile, z.kolumna}); };
    switch (ruch) {
        case RuchKursora::znak_w_lewo:
            return w_linii(QTextLayout::SkipCharacters, false);
        case RuchKursora::znak_w_prawo:
            return w_linii(QTextLayout::SkipCharacters, true);
        case RuchKursora::slowo_w_lewo:
            return w_linii(QTextLayout::SkipWords, false);
        case RuchKursora::slowo_w_prawo:
            return w_linii(QTextLayout::SkipWords, true);
        case RuchKursora::linia_w_gore:
            return o_linie(-1);
        case RuchKursora::linia_w_dol:
            return o_linie(1);
        case RuchKursora::strona_w_gore:
            return o_linie(-linii_na_strone);
        case RuchKursora::strona_w_dol:
            return o_linie(linii_na_strone);
        case RuchKursora::poczatek_linii:
            return {z.linia, 0};
        case RuchKursora::koniec_linii:
            return {z.linia, linia.size()};
        case RuchKursora::poczatek_tekstu:
            return {};
        case RuchKursora::koniec_tekstu:
            return linie.Koniec();
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return z;
}

}  // namespace ligomat
