/*
 * Rebuilds a text for quoting, one code point or one invalid byte at a time. Each step first tests
 * whether a whole UTF-8 sequence starts here; if not, the byte is written in hexadecimal,
 * otherwise the character is decoded and either escaped or copied.
 */
#include "znaki/przytoczenie.hpp"

#include <cstddef>

#include "teksty/teksty.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

std::string Szesnastkowo(char32_t wartosc) {
    constexpr char cyfry[] = "0123456789ABCDEF";
    std::string tekst;
    // The body runs once even for 0, and a single digit is padded: 0 gives "00", 0x7 gives "07",
    // 0x1B gives "1B".
    do {
        tekst.insert(tekst.begin(), cyfry[wartosc & 0xF]);
        wartosc >>= 4;
    } while (wartosc != 0);
    return tekst.size() < 2 ? "0" + tekst : tekst;
}

// Characters that break a line, or move or reorder the text around them, in a pane.
bool CzyDoZapisaniaKodem(char32_t znak) {
    return znak < 0x20 || (znak >= 0x7F && znak <= 0x9F) || znak == 0x2028 || znak == 0x2029 || znak == 0x061C ||
           znak == 0x200E || znak == 0x200F || (znak >= 0x202A && znak <= 0x202E) || (znak >= 0x2066 && znak <= 0x2069);
}

void DopiszZnak(std::string& wynik, char32_t znak) {
    // The short escapes must come before the code test, which would also match line breaks and
    // tabs.
    switch (znak) {
        case U'\n':
            wynik += "\\n";
            return;
        case U'\r':
            wynik += "\\r";
            return;
        case U'\t':
            wynik += "\\t";
            return;
        case U'\\':
            wynik += "\\\\";
            return;
        default:
            break;
    }
    if (CzyDoZapisaniaKodem(znak)) {
        wynik += "\\u{" + Szesnastkowo(znak) + "}";
    } else {
        wynik += ZnakUtf8(znak);
    }
}

}  // namespace

std::string Przytocz(std::string_view tekst) {
    std::string wynik;
    int znakow = 0;
    std::size_t i = 0;
    while (i < tekst.size()) {
        // Tested only while text remains, so a text of exactly the limit gets no ending mark.
        if (znakow == maks_znakow_przytoczenia) {
            return wynik + std::string(teksty::nk_339);
        }
        ++znakow;
        // A byte that starts no whole UTF-8 sequence stands for itself.
        if (DlugoscPoprawnegoUtf8(tekst.substr(i, 4)) == 0) {
            wynik += "\\x{" + Szesnastkowo(static_cast<unsigned char>(tekst[i])) + "}";
            ++i;
            continue;
        }
        DopiszZnak(wynik, NastepnyZnak(tekst, i));
    }
    return wynik;
}

}  // namespace ligomat
