// The fields of the .csv files: ";" between them, and a field that holds it, a quote or a line break
// quoted as RFC 4180 does, so that a spreadsheet reads a team's name as one field whatever it holds.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ligomat {

inline constexpr char separator_csv = ';';

// Appends one field made of `kawalki` (its padding and its text, in order) to `csv`: as they are, or,
// when any of them holds ";", '"', "\r" or "\n", all of them inside quotes with every quote doubled.
// The padding goes inside the quotes with the text, since a reader takes a field that does not open
// with the quote as plain text.
void DopiszPoleCsv(std::string& csv, std::initializer_list<std::string_view> kawalki);

// Appends `pola`, each one field as DopiszPoleCsv makes it, with the separator between each two.
void DopiszPolaCsv(std::string& csv, std::initializer_list<std::string_view> pola);

}  // namespace ligomat
