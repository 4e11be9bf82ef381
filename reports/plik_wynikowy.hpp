// The reason a failure to write a result file or make the output folder is shown with.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ligomat {

// The reason shown in the results pane for an errno of writing a file or making a folder; ENOLINK
// stands for a link to a folder that is gone.
std::string_view PowodBleduZapisu(int kod_bledu);

// "Nie zapisano pliku <sciezka>: <reason>."
std::string KomunikatBleduZapisu(const std::filesystem::path& sciezka, int kod_bledu);

}  // namespace ligomat
