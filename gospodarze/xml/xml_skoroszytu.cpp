/*
 * Reads the XML parts of a workbook with pugixml. ParsujCzesc fills the document, Dziecko finds
 * elements by name whatever their namespace prefix, and TekstCiagu joins the text of a plain or
 * rich string and has BezUcieczek decode its escapes.
 */
#include "gospodarze/xml/xml_skoroszytu.hpp"

#include <cstring>

#include "znaki/utf8.hpp"

namespace ligomat {

// The parser works inside `bajty`: it changes them, and the document's names and values point into
// them. The string must outlive the document and stay untouched while it is in use.
bool ParsujCzesc(pugi::xml_document& dokument, std::string& bajty) {
    // A whitespace-only text is kept where it is an element's only child: a rich text's run " ".
    constexpr unsigned int opcje = pugi::parse_default | pugi::parse_ws_pcdata_single;
    return dokument.load_buffer_inplace(bajty.data(), bajty.size(), opcje, pugi::encoding_auto).status ==
           pugi::status_ok;
}

// "x:row" and "row" both give "row". The view points into the document's own text and is valid
// only as long as that is.
std::string_view NazwaLokalna(pugi::xml_node wezel) {
    const std::string_view nazwa = wezel.name();
    const std::size_t dwukropek = nazwa.find(':');
    return dwukropek == std::string_view::npos ? nazwa : nazwa.substr(dwukropek + 1);
}

pugi::xml_node Dziecko(pugi::xml_node rodzic, std::string_view nazwa) {
    for (pugi::xml_node dziecko = rodzic.first_child(); dziecko; dziecko = dziecko.next_sibling()) {
        if (dziecko.type() == pugi::node_element && NazwaLokalna(dziecko) == nazwa) {
            return dziecko;
        }
    }
    // An empty node is a legal argument to these functions, so lookups can be chained without a
    // check: it has no children and gives an empty text.
    return {};
}

// Joins every direct piece, as a comment or a CDATA section can split one text into several; text
// of nested elements is not taken.
std::string TekstElementu(pugi::xml_node element) {
    std::string tekst;
    for (pugi::xml_node dziecko = element.first_child(); dziecko; dziecko = dziecko.next_sibling()) {
        if (dziecko.type() == pugi::node_pcdata || dziecko.type() == pugi::node_cdata) {
            tekst += dziecko.value();
        }
    }
    return tekst;
}

std::string TekstCiagu(pugi::xml_node ciag) {
    std::string tekst;
    for (pugi::xml_node dziecko = ciag.first_child(); dziecko; dziecko = dziecko.next_sibling()) {
        if (dziecko.type() != pugi::node_element) {
            continue;
        }
        // Plain text sits in "t", a rich text in runs "r" that each hold a "t". Other elements,
        // such as phonetic hints, add nothing.
        if (NazwaLokalna(dziecko) == "t") {
            tekst += TekstElementu(dziecko);
        } else if (NazwaLokalna(dziecko) == "r") {
            tekst += TekstElementu(Dziecko(dziecko, "t"));
        }
    }
    return BezUcieczek(tekst);
}

// Decodes "_xHHHH_" in a single pass and does not read its own output again: "_x005F_x0041_"
// becomes "_x0041_", not "A".
std::string BezUcieczek(std::string_view tekst) {
    const auto cyfra = [](char znak) -> int {
        if (znak >= '0' && znak <= '9') {
            return znak - '0';
        }
        if (znak >= 'A' && znak <= 'F') {
            return znak - 'A' + 10;
        }
        if (znak >= 'a' && znak <= 'f') {
            return znak - 'a' + 10;
        }
        return -1;
    };
    std::string wynik;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        // The size check comes first and covers all seven characters, so the reads up to i + 6
        // stay inside the text.
        if (tekst[i] == '_' && i + 6 < tekst.size() && tekst[i + 1] == 'x' && tekst[i + 6] == '_') {
            char32_t znak = 0;
            bool szesnastkowe = true;
            for (std::size_t j = i + 2; j < i + 6; ++j) {
                const int wartosc = cyfra(tekst[j]);
                szesnastkowe = szesnastkowe && wartosc >= 0;
                znak = znak * 16 + static_cast<char32_t>(wartosc < 0 ? 0 : wartosc);
            }
            // A surrogate stands for no character on its own: left as written.
            if (szesnastkowe && (znak < 0xD800 || znak > 0xDFFF)) {
                wynik += ZnakUtf8(znak);
                // Six here and one from the loop step over the whole escape.
                i += 6;
                continue;
            }
        }
        wynik += tekst[i];
    }
    return wynik;
}

}  // namespace ligomat
