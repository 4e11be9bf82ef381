// The step every draw ends with: the reports' lines to the results pane, their texts to their result
// files, all files of the draw as one set.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "raporty/dane_raportu.hpp"
#include "raporty/plik_wynikowy.hpp"
#include "raporty/ujscie.hpp"
#include "raporty/zapis_wynikow.hpp"

namespace ligomat {

// One report, built whole before anything is written. The file texts are UTF-8, their fixed texts
// already fitted to the output encoding; a file whose switch is off has no text. Indexed like
// formaty_wynikow; a season format's place stays empty.
struct TekstRaportu {
    LinieRaportu panel;
    std::array<std::optional<std::string>, liczba_formatow> pliki;

    std::optional<std::string>& txt() { return pliki[format_txt]; }
    std::optional<std::string>& csv() { return pliki[format_csv]; }
    const std::optional<std::string>& txt() const { return pliki[format_txt]; }
    const std::optional<std::string>& csv() const { return pliki[format_csv]; }
};

struct RaportDoOddania {
    const TekstRaportu& tekst;
    std::string_view nazwa_raportu;  // in its file names
    std::string_view tytul = {};     // on its printed pages
};

// Every report's lines to `wyniki`, in the given order; then every file they carry, encoded whole in
// the output encoding with the file's line end, and the season's files `sezonu` as they are, saved as one set. When any
// file cannot be encoded or written, no file of the set is saved: one line says which file and why (the reason by
// errno, the user's character the encoding cannot hold, an unknown encoding, a folder held by another window), and one
// more that nothing of this draw was saved. A season file's extension goes with it: `sezonu` holds (format index, file)
// pairs. Gives whether a set was saved whole: false when it failed, and when there was no file to save.
struct PlikFormatuSezonu {
    std::size_t format;
    PlikSezonu plik;
};
bool OddajRaporty(const std::vector<RaportDoOddania>& raporty, std::vector<PlikFormatuSezonu> sezonu,
                  std::string_view liga, const UstawieniaWyjscia& wyjscie, UjscieLinii& wyniki, ZapisWynikow& zapis);

}  // namespace ligomat
