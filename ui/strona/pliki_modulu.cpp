// The module's files, held in its own memory. Only the workbook's library writes files (its parts
// and the workbook, by the C library's FILE streams), and the page reads the workbook back: the
// calls the C library makes for them are answered here, over a table of files by path, so that the
// module needs no file system of emscripten's, whose script was a third of the page's download.
// "/" and "/tmp" are the folders; any other path names a file or nothing. Standard output and error
// go to the console of the page (or of Node, for the tests).
#include "ui/strona/pliki_modulu.hpp"

#include <emscripten/emscripten.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <wasi/api.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// `dlugosc` bytes of UTF-8 at `tekst` to standard output (1) or error (2), as they come. (No "===":
// the formatter takes the body for C++ and splits it.)
EM_JS(void, ligomat_wypisz, (int strumien, const char* tekst, int dlugosc), {
    const napis = UTF8ToString(tekst, dlugosc);
    if (typeof process != 'undefined' && process.stdout) {
        (strumien == 2 ? process.stderr : process.stdout).write(napis);
    } else {
        (strumien == 2 ? console.error : console.log)(napis);
    }
});

namespace ligomat {
namespace {

struct OtwartyPlik {
    std::shared_ptr<std::string> bajty;  // stays while open, also once the path is unlinked
    std::uint64_t pozycja = 0;
    bool dopisywanie = false;
};

// The module runs on one thread: these tables need no lock.
std::map<std::string, std::shared_ptr<std::string>, std::less<>>& Pliki() {
    static std::map<std::string, std::shared_ptr<std::string>, std::less<>> pliki;
    return pliki;
}

std::map<long, OtwartyPlik>& Otwarte() {
    static std::map<long, OtwartyPlik> otwarte;
    return otwarte;
}

// Paths are absolute from the one working folder, "/".
std::string Sciezka(long adres) {
    const std::string_view podana(reinterpret_cast<const char*>(adres));
    return podana.starts_with('/') ? std::string(podana) : "/" + std::string(podana);
}

bool CzyFolder(std::string_view sciezka) {
    return sciezka == "/" || sciezka == "/tmp" || sciezka == "/tmp/";
}

}  // namespace

std::size_t LiczbaPlikowModulu() {
    return Pliki().size();
}

}  // namespace ligomat

using namespace ligomat;

extern "C" {

long __syscall_open(long adres, long flagi, ...) {
    const std::string sciezka = Sciezka(adres);
    if (CzyFolder(sciezka)) {
        return -EISDIR;
    }
    auto& pliki = Pliki();
    auto plik = pliki.find(sciezka);
    if (plik == pliki.end()) {
        if ((flagi & O_CREAT) == 0) {
            return -ENOENT;
        }
        plik = pliki.emplace(sciezka, std::make_shared<std::string>()).first;
    } else if ((flagi & O_CREAT) != 0 && (flagi & O_EXCL) != 0) {
        return -EEXIST;
    } else if ((flagi & O_TRUNC) != 0) {
        plik->second->clear();
    }
    static long nastepny = 3;  // after the standard streams
    Otwarte().emplace(nastepny, OtwartyPlik{plik->second, 0, (flagi & O_APPEND) != 0});
    return nastepny++;
}

long __syscall_unlink(long adres) {
    const std::string sciezka = Sciezka(adres);
    if (CzyFolder(sciezka)) {
        return -EISDIR;
    }
    return Pliki().erase(sciezka) == 1 ? 0 : -ENOENT;
}

long __syscall_rmdir(long /*adres*/) {
    return -EBUSY;
}

long __syscall_stat64(long adres, long cel) {
    const std::string sciezka = Sciezka(adres);
    struct stat opis {};
    if (CzyFolder(sciezka)) {
        opis.st_mode = S_IFDIR | 0755;
    } else if (const auto plik = Pliki().find(sciezka); plik != Pliki().end()) {
        opis.st_mode = S_IFREG | 0644;
        opis.st_size = static_cast<off_t>(plik->second->size());
    } else {
        return -ENOENT;
    }
    std::memcpy(reinterpret_cast<void*>(cel), &opis, sizeof opis);
    return 0;
}

long __syscall_getcwd(long cel, long rozmiar) {
    if (rozmiar < 2) {
        return -ERANGE;
    }
    std::memcpy(reinterpret_cast<char*>(cel), "/", 2);
    return 2;
}

long __syscall_fcntl64(long deskryptor, long polecenie, ...) {
    if (deskryptor > 2 && Otwarte().count(deskryptor) == 0) {
        return -EBADF;
    }
    return polecenie == F_GETFL ? O_RDWR : 0;
}

long __syscall_ioctl(long /*deskryptor*/, long /*zadanie*/, ...) {
    return -ENOTTY;  // no terminal: the streams are fully buffered
}

__wasi_errno_t __wasi_fd_close(__wasi_fd_t deskryptor) {
    return Otwarte().erase(deskryptor) == 1 || deskryptor <= 2 ? 0 : EBADF;
}

__wasi_errno_t __wasi_fd_read(__wasi_fd_t deskryptor, const __wasi_iovec_t* bufory, std::size_t ile,
                              __wasi_size_t* przeczytane) {
    *przeczytane = 0;
    if (deskryptor == 0) {
        return 0;
    }
    const auto otwarty = Otwarte().find(deskryptor);
    if (otwarty == Otwarte().end()) {
        return EBADF;
    }
    OtwartyPlik& plik = otwarty->second;
    for (std::size_t i = 0; i < ile; ++i) {
        const std::string& bajty = *plik.bajty;
        const std::size_t zostalo = plik.pozycja < bajty.size() ? bajty.size() - plik.pozycja : 0;
        const std::size_t teraz = std::min<std::size_t>(zostalo, bufory[i].buf_len);
        std::memcpy(bufory[i].buf, bajty.data() + plik.pozycja, teraz);
        plik.pozycja += teraz;
        *przeczytane += teraz;
    }
    return 0;
}

__wasi_errno_t __wasi_fd_write(__wasi_fd_t deskryptor, const __wasi_ciovec_t* bufory, std::size_t ile,
                               __wasi_size_t* zapisane) {
    *zapisane = 0;
    if (deskryptor == 1 || deskryptor == 2) {
        for (std::size_t i = 0; i < ile; ++i) {
            ligomat_wypisz(static_cast<int>(deskryptor), reinterpret_cast<const char*>(bufory[i].buf),
                           static_cast<int>(bufory[i].buf_len));
            *zapisane += bufory[i].buf_len;
        }
        return 0;
    }
    const auto otwarty = Otwarte().find(deskryptor);
    if (otwarty == Otwarte().end()) {
        return EBADF;
    }
    OtwartyPlik& plik = otwarty->second;
    std::string& bajty = *plik.bajty;
    if (plik.dopisywanie) {
        plik.pozycja = bajty.size();
    }
    for (std::size_t i = 0; i < ile; ++i) {
        const std::size_t koniec = plik.pozycja + bufory[i].buf_len;
        if (koniec > bajty.size()) {
            bajty.resize(koniec);  // past the end: the gap reads as zeros
        }
        std::memcpy(bajty.data() + plik.pozycja, bufory[i].buf, bufory[i].buf_len);
        plik.pozycja = koniec;
        *zapisane += bufory[i].buf_len;
    }
    return 0;
}

// `skad`: from the start, from the position or from the end.
__wasi_errno_t __wasi_fd_seek(__wasi_fd_t deskryptor, __wasi_filedelta_t przesuniecie, __wasi_whence_t skad,
                              __wasi_filesize_t* nowa) {
    const auto otwarty = Otwarte().find(deskryptor);
    if (otwarty == Otwarte().end()) {
        return deskryptor <= 2 ? ESPIPE : EBADF;
    }
    OtwartyPlik& plik = otwarty->second;
    const std::int64_t od = skad == __WASI_WHENCE_SET   ? 0
                            : skad == __WASI_WHENCE_CUR ? static_cast<std::int64_t>(plik.pozycja)
                                                        : static_cast<std::int64_t>(plik.bajty->size());
    if (skad > __WASI_WHENCE_END || od + przesuniecie < 0) {
        return EINVAL;
    }
    plik.pozycja = static_cast<std::uint64_t>(od + przesuniecie);
    *nowa = plik.pozycja;
    return 0;
}

}  // extern "C"
