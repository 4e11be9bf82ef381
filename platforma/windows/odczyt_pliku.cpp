// Team files through the Windows calls, by wide paths.
#include "platforma/odczyt_pliku.hpp"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "platforma/deskryptor.hpp"
#include "platforma/windows/bledy_windows.hpp"

namespace ligomat {

long CzytajZUchwytu(void* uchwyt, char* bufor, std::size_t ile) {
    DWORD przeczytane = 0;
    const DWORD teraz = static_cast<DWORD>(std::min<std::size_t>(ile, std::numeric_limits<DWORD>::max()));
    if (!::ReadFile(uchwyt, bufor, teraz, &przeczytane, nullptr)) {
        OstatniBladWindows();
        return -1;
    }
    return static_cast<long>(przeczytane);
}

OdczytPliku CzytajPlik(const std::filesystem::path& sciezka, std::size_t limit) {
    // Sharing writes and removal: a file another program has open still reads, as on the desktop.
    const HANDLE uchwyt =
        ::CreateFileW(sciezka.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (uchwyt == INVALID_HANDLE_VALUE) {
        const int blad = OstatniBladWindows();
        // A folder opens only for backup; Windows calls that "access denied".
        const DWORD atrybuty = ::GetFileAttributesW(sciezka.c_str());
        if (blad == EACCES && atrybuty != INVALID_FILE_ATTRIBUTES && (atrybuty & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return BladOdczytu(EISDIR);
        }
        return BladOdczytu(blad);
    }
    const Deskryptor plik(reinterpret_cast<Deskryptor::Uchwyt>(uchwyt));
    // Devices (CON, NUL, COM1) and pipes open like files: only a file on a disk is read.
    if (::GetFileType(uchwyt) != FILE_TYPE_DISK) {
        return BladOdczytu(EINVAL);
    }
    LARGE_INTEGER rozmiar{};
    if (!::GetFileSizeEx(uchwyt, &rozmiar)) {
        return BladOdczytu(OstatniBladWindows());
    }
    if (static_cast<unsigned long long>(rozmiar.QuadPart) > limit) {
        return ZaDuzyDoOdczytu();
    }
    return CzytajDoGranicy(limit, [&](char* bufor, std::size_t ile) { return CzytajZUchwytu(uchwyt, bufor, ile); });
}

}  // namespace ligomat
