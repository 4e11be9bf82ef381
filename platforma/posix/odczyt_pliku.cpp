// Team files through the POSIX calls.
#include "platforma/odczyt_pliku.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platforma/deskryptor.hpp"

namespace ligomat {

OdczytPliku CzytajPlik(const std::filesystem::path& sciezka, std::size_t limit) {
    // O_NONBLOCK: a FIFO put in place of the file must not wait for a writer; regular files ignore it.
    const Deskryptor plik(::open(sciezka.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!plik.otwarty()) {
        return BladOdczytu(errno);
    }
    struct stat dane {};
    if (::fstat(plik.uchwyt(), &dane) != 0) {
        return BladOdczytu(errno);
    }
    if (S_ISDIR(dane.st_mode)) {
        return BladOdczytu(EISDIR);
    }
    if (!S_ISREG(dane.st_mode)) {
        return BladOdczytu(EINVAL);
    }
    if (dane.st_size < 0 || static_cast<unsigned long long>(dane.st_size) > limit) {
        return ZaDuzyDoOdczytu();
    }
    return CzytajDoGranicy(
        limit, [&](char* bufor, std::size_t ile) { return static_cast<long>(::read(plik.uchwyt(), bufor, ile)); });
}

}  // namespace ligomat
