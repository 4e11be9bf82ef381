// Reading a whole file of bounded size through the system calls, so that every failure, a device
// error included, comes back as an errno instead of an exception from a stream buffer.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace ligomat {

struct OdczytPliku {
    std::string bajty;
    int blad = 0;          // errno of the failure; EISDIR for a folder, EINVAL for any other non-regular file
    bool za_duzy = false;  // the file holds more than the limit: bajty is empty
};

// Reads `sciezka` whole, or at most `limit` bytes: a larger file (by its size, or by what a read
// returns beyond it, as /proc files report no size) is refused before it is read whole. Only
// regular files are read; a FIFO is opened without waiting for a writer.
OdczytPliku CzytajPlik(const std::filesystem::path& sciezka, std::size_t limit);

}  // namespace ligomat
