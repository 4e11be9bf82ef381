/*
 * Makes a file's value fit on one line of a message: bytes after the first invalid UTF-8 are
 * dropped, then each character is copied or escaped until the bound.
 */
#include "gospodarze/cytat_z_pliku.hpp"

#include "engine/utf8.hpp"
#include "gospodarze/granice_gospodarzy.hpp"

namespace ligomat {

std::string CytatZPliku(std::string_view tekst) {
    if (!CzyPoprawneUtf8(tekst)) {
        tekst = tekst.substr(0, DlugoscPoprawnegoUtf8(tekst));  // the readers give UTF-8; stay safe anyway
    }
    constexpr char cyfry[] = "0123456789ABCDEF";
    std::string cytat;
    int znakow = 0;
    for (std::size_t i = 0; i < tekst.size();) {
        if (znakow == granice::maks_znakow_cytatu) {
            cytat += "…";
            break;
        }
        const std::size_t poczatek = i;
        const char32_t znak = NastepnyZnak(tekst, i);
        ++znakow;
        if (znak == U'\n') {
            cytat += "\\n";
        } else if (znak == U'\r') {
            cytat += "\\r";
        } else if (znak == U'\t') {
            cytat += "\\t";
        } else if (CzyZnakSterujacy(znak)) {
            cytat += "\\u";
            // Four bits at a time from the highest: 0x1F gives 001F.
            for (int przesuniecie = 12; przesuniecie >= 0; przesuniecie -= 4) {
                cytat += cyfry[(znak >> przesuniecie) & 0xF];
            }
        } else {
            cytat.append(tekst.substr(poczatek, i - poczatek));
        }
    }
    return cytat;
}

}  // namespace ligomat
