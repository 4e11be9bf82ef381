#include "platforma/odczyt_pliku.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/sciezka.hpp"
#include "platforma/deskryptor.hpp"

namespace ligomat {
namespace {

OdczytPliku Blad(int kod) {
    OdczytPliku wynik;
    wynik.blad = kod;
    return wynik;
}

OdczytPliku ZaDuzy() {
    OdczytPliku wynik;
    wynik.za_duzy = true;
    return wynik;
}

}  // namespace

OdczytPliku CzytajPlik(const std::filesystem::path& sciezka, std::size_t limit) {
    // O_NONBLOCK: a FIFO put in place of the file must not wait for a writer; regular files ignore it.
    const Deskryptor plik(::open(sciezka.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (plik.fd() < 0) {
        return Blad(errno);
    }
    struct stat dane {};
    if (::fstat(plik.fd(), &dane) != 0) {
        return Blad(errno);
    }
    if (S_ISDIR(dane.st_mode)) {
        return Blad(EISDIR);
    }
    if (!S_ISREG(dane.st_mode)) {
        return Blad(EINVAL);
    }
    if (dane.st_size < 0 || static_cast<unsigned long long>(dane.st_size) > limit) {
        return ZaDuzy();
    }
    OdczytPliku wynik;
    // One byte over the limit is enough to know the file is too large; the size from stat may be
    // stale or zero.
    wynik.bajty.resize(limit + 1);
    std::size_t przeczytane = 0;
    while (przeczytane < wynik.bajty.size()) {
        const ssize_t teraz = ::read(plik.fd(), wynik.bajty.data() + przeczytane, wynik.bajty.size() - przeczytane);
        if (teraz < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Blad(errno);
        }
        if (teraz == 0) {
            break;
        }
        przeczytane += static_cast<std::size_t>(teraz);
    }
    if (przeczytane > limit) {
        return ZaDuzy();
    }
    wynik.bajty.resize(przeczytane);
    return wynik;
}

bool PlikiDruzynSystemowe::CzyIstnieje(std::string_view sciezka) {
    std::error_code blad;
    return !sciezka.empty() && std::filesystem::is_regular_file(SciezkaZTekstu(sciezka), blad);
}

OdczytPliku PlikiDruzynSystemowe::Czytaj(std::string_view sciezka, std::size_t limit) {
    return CzytajPlik(SciezkaZTekstu(sciezka), limit);
}

}  // namespace ligomat
