// What the workbook's parts share in reading their XML with pugixml. pugixml reads no document type
// declaration and expands only the five predefined and the numeric entities, so no part can make
// the reader expand a text without bound.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pugixml.hpp"

namespace ligomat {

// Parses `bajty` in place (the document keeps pointers into them); false for XML that does not read.
bool ParsujCzesc(pugi::xml_document& dokument, std::string& bajty);

// The element's name without its namespace prefix: writers differ in the prefixes they bind
// ("x:row", "row"), never in the names.
std::string_view NazwaLokalna(pugi::xml_node wezel);

// The first child element of this local name, or a null node.
pugi::xml_node Dziecko(pugi::xml_node rodzic, std::string_view nazwa);

// The text of an element: its character data and CDATA sections joined.
std::string TekstElementu(pugi::xml_node element);

// A string item (<si> of the shared strings, <is> of a cell): its <t>, or its runs' <t> joined;
// phonetic runs (<rPh>) are not the text.
std::string TekstCiagu(pugi::xml_node ciag);

// Text with the format's escapes of characters XML cannot hold ("_x000D_", "_x005F_" for "_")
// turned back into those characters.
std::string BezUcieczek(std::string_view tekst);

}  // namespace ligomat
