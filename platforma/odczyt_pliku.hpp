// Team files on the disk: reading a whole file of bounded size through the system calls, so that
// every failure, a device error included, comes back as an errno instead of an exception from a
// stream buffer.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "engine/pliki_druzyn.hpp"

namespace ligomat {

// Reads `sciezka` whole, or at most `limit` bytes: a larger file (by its size, or by what a read
// returns beyond it, as /proc files report no size) is refused before it is read whole. Only
// regular files are read; a FIFO is opened without waiting for a writer.
OdczytPliku CzytajPlik(const std::filesystem::path& sciezka, std::size_t limit);

// Team files by their paths, typed as UTF-8 whatever the system's narrow encoding is.
class PlikiDruzynSystemowe final : public PlikiDruzyn {
public:
    // True only for an existing regular file (after links).
    bool CzyIstnieje(std::string_view sciezka) override;
    OdczytPliku Czytaj(std::string_view sciezka, std::size_t limit) override;
};

}  // namespace ligomat
