// The reason a failure to write a result file or make the output folder is shown with.
#pragma once

#include <filesystem>
#include <string>

namespace ligomat {

// "Nie zapisano pliku <sciezka>: <reason>.", the reason by PowodBleduPliku.
std::string KomunikatBleduZapisu(const std::filesystem::path& sciezka, int kod_bledu);

}  // namespace ligomat
