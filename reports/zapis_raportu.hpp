// The step every report ends with: its lines to the results pane, its texts to its result files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plik_wynikowy.hpp"
#include "raporty.hpp"
#include "ujscie.hpp"

namespace ligomat {

// One report, built whole before anything is written. The file texts are UTF-8, their fixed texts
// already fitted to the output encoding; a file whose switch is off has no text.
struct TekstRaportu {
    LinieRaportu panel;
    std::optional<std::string> txt;
    std::optional<std::string> csv;
};

// The report's lines to `wyniki`, then each file it carries, encoded whole in the output encoding
// and replaced atomically. Each file that cannot be written adds one line after the report's lines:
// the reason by errno, or the user's character the encoding cannot hold. An unknown encoding adds
// one line and writes no file of the report.
void OddajRaport(const TekstRaportu& raport, std::string_view liga, std::string_view nazwa_raportu,
                 const UstawieniaWyjscia& wyjscie, UjscieLinii& wyniki, OperacjeZapisu& operacje);

}  // namespace ligomat
