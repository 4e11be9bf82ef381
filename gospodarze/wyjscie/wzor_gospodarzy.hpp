// The host file's template the organiser sends to the clubs: the head row and every team's name,
// the rest for the clubs to fill in. Read back unchanged, it gives every team a row and no setting.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "losowanie/lista_druzyn.hpp"

namespace ligomat {

// The .csv template: ";" between the fields (what Excel takes under a Polish locale), the fields
// quoted as needed, UTF-8 with its byte-order mark so that Excel reads the Polish letters, and CR LF
// after every record as RFC 4180 has it on every system.
std::string WzorGospodarzyCsv(const ListaDruzyn& druzyny);

// The .xlsx template: one sheet "Gospodarze" with its head row; `czas` and `folder_roboczy` as
// ZapiszSkoroszyt takes them, so that the same list and time give the same bytes everywhere.
std::optional<std::string> WzorGospodarzyXlsx(std::string_view liga, const ListaDruzyn& druzyny,
                                              std::chrono::sys_seconds czas,
                                              const std::filesystem::path& folder_roboczy);

// "<folder>/<liga>_gospodarze<rozszerzenie>", kept inside the folder as every result file is.
std::filesystem::path SciezkaWzoru(const std::filesystem::path& folder, std::string_view liga,
                                   std::string_view rozszerzenie);

}  // namespace ligomat
