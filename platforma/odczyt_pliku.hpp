// Team files on the disk: reading a whole file of bounded size through the system calls, so that
// every failure, a device error included, comes back as an errno instead of an exception from a
// stream buffer.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

#include "losowanie/pliki_druzyn.hpp"

namespace ligomat {

// Reads `sciezka` whole, or at most `limit` bytes: a larger file (by its size, or by what a read
// returns beyond it, as /proc files report no size) is refused before it is read whole. Only
// regular files are read; a FIFO is opened without waiting for a writer.
OdczytPliku CzytajPlik(const std::filesystem::path& sciezka, std::size_t limit);

// What each system's CzytajPlik shares: calls `czytaj` (as ::read: bytes read, 0 at the end, or
// -1 with errno set) until the end or one byte past `limit`.
OdczytPliku CzytajDoGranicy(std::size_t limit, const std::function<long(char*, std::size_t)>& czytaj);
OdczytPliku BladOdczytu(int kod);
OdczytPliku ZaDuzyDoOdczytu();

// Team files by their paths, typed as UTF-8 whatever the system's narrow encoding is.
class PlikiDruzynSystemowe final : public PlikiDruzyn {
public:
    // True only for an existing regular file (after links).
    bool CzyIstnieje(std::string_view sciezka) override;
    OdczytPliku Czytaj(std::string_view sciezka, std::size_t limit) override;
};

}  // namespace ligomat
