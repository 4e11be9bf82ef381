// Where and how reports put their text: filling to a width, the text of a result file, the output
// folder, result file paths and the output encoding rule.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "raporty/linie_raportu.hpp"
#include "raporty/zapis_wynikow.hpp"

namespace ligomat {

// What ends every line of the reports' texts, the last one included, on every system: the pane's
// text is the files' text. A result file's own line end (UstawieniaWyjscia::koniec_linii_pliku, the
// front end's) takes its place when the text is encoded.
inline constexpr std::string_view koniec_linii = "\n";

// `tekst` followed by blanks up to `szerokosc` characters (code points). Never cuts: a longer text,
// or a width of 0 or below, gives `tekst` unchanged.
std::string pad_right(std::string_view tekst, int szerokosc);

// The same with the blanks put in front of `tekst`.
std::string pad_left(std::string_view tekst, int szerokosc);

// The text of a result file: lines `od` onwards, each ended by `koniec_linii`.
std::string TekstPliku(const LinieRaportu& linie, std::size_t od = 0);

// `tekst`, whose lines end with `koniec_linii`, with `koniec_linii_pliku` ending them instead.
std::string ZamienKonceLinii(std::string_view tekst, std::string_view koniec_linii_pliku);

// "./Terminarze/" with the system's separator, relative to the working directory.
std::filesystem::path FolderDlaZapisuWyniku();

// Where the workbook's writer keeps its scratch files on a desktop: the system's temporary folder
// (TMPDIR or /tmp on POSIX, GetTempPath's on Windows). Empty when the system names none that exists.
std::filesystem::path FolderRoboczySystemu();

// Makes sure the output folder exists, creating it with its parents. An existing folder is left as
// it is. Gives the line for the results pane when the folder cannot be made.
std::optional<std::string> ZapewnijFolderWynikow(ZapisWynikow& zapis, const std::filesystem::path& folder);

// folder + liga + "_" + report name + extension. This is the one place that keeps every result file
// inside the output folder: a separator in `liga` or in the report name becomes "_" (neither a league
// name, the last piece of a path, nor a report name, a draw number among them, holds one), and since
// "_" always follows the league, no name can be "." or "..".
std::filesystem::path SciezkaWyniku(const std::filesystem::path& folder, std::string_view liga,
                                    std::string_view nazwa_raportu, std::string_view rozszerzenie);

// Output encoding rule: with the box ticked the reading encoding, except that the offered UTF-8 under
// its exact name "utf-8-sig" becomes "utf-8" (result files carry no byte-order mark); otherwise "utf-8".
std::string KodowanieWynikowe(bool takie_samo_kodowanie_wynikowe, std::string_view kodowanie_znakow);

}  // namespace ligomat
