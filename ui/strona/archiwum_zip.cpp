#include "ui/strona/archiwum_zip.hpp"

#include <xlsxwriter/third_party/zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace ligomat {
namespace {

// The archive grows in memory: minizip writes through these in place of a file, and goes back to
// fill each local header's sizes and checksum once its entry is written.
struct ArchiwumWPamieci {
    std::string bajty;
    std::size_t pozycja = 0;
};

ArchiwumWPamieci& Archiwum(voidpf opaque) {
    return *static_cast<ArchiwumWPamieci*>(opaque);
}

voidpf Otworz(voidpf opaque, const void*, int) {
    return opaque;
}

uLong Czytaj(voidpf, voidpf, void*, uLong) {
    return 0;
}

uLong Pisz(voidpf opaque, voidpf, const void* dane, uLong ile) {
    ArchiwumWPamieci& archiwum = Archiwum(opaque);
    if (archiwum.bajty.size() < archiwum.pozycja + ile) {
        archiwum.bajty.resize(archiwum.pozycja + ile);
    }
    std::memcpy(archiwum.bajty.data() + archiwum.pozycja, dane, ile);
    archiwum.pozycja += ile;
    return ile;
}

ZPOS64_T Gdzie(voidpf opaque, voidpf) {
    return Archiwum(opaque).pozycja;
}

long Przesun(voidpf opaque, voidpf, ZPOS64_T przesuniecie, int skad) {
    ArchiwumWPamieci& archiwum = Archiwum(opaque);
    const ZPOS64_T od = skad == ZLIB_FILEFUNC_SEEK_CUR   ? archiwum.pozycja
                        : skad == ZLIB_FILEFUNC_SEEK_END ? archiwum.bajty.size()
                                                         : 0;
    archiwum.pozycja = static_cast<std::size_t>(od + przesuniecie);
    return 0;
}

int Zamknij(voidpf, voidpf) {
    return 0;
}

int Blad(voidpf, voidpf) {
    return 0;
}

tm_zip ChwilaMinizip(const ChwilaArchiwum& c) {
    tm_zip chwila{};
    chwila.tm_year = static_cast<uInt>(std::clamp(c.rok, 1980, 2107));
    chwila.tm_mon = static_cast<uInt>(c.miesiac - 1);
    chwila.tm_mday = static_cast<uInt>(c.dzien);
    chwila.tm_hour = static_cast<uInt>(c.godzina);
    chwila.tm_min = static_cast<uInt>(c.minuta);
    chwila.tm_sec = static_cast<uInt>(c.sekunda);
    return chwila;
}

constexpr uLong wersja_20 = 20;         // 2.0: what deflated entries need
constexpr uLong flaga_utf8 = 1U << 11;  // the names are UTF-8

}  // namespace

std::uint32_t Crc32(std::string_view bajty) {
    return static_cast<std::uint32_t>(
        crc32_z(0, reinterpret_cast<const Bytef*>(bajty.data()), static_cast<z_size_t>(bajty.size())));
}

std::string ZlozArchiwum(const std::vector<PlikArchiwum>& pliki, const ChwilaArchiwum& chwila) {
    ArchiwumWPamieci archiwum;
    zlib_filefunc64_def funkcje{Otworz, Czytaj, Pisz, Gdzie, Przesun, Zamknij, Blad, &archiwum};
    zipFile zip = zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &funkcje);
    zip_fileinfo opis{};
    opis.tmz_date = ChwilaMinizip(chwila);
    opis.external_fa = 0100644UL << 16;  // a regular file, rw-r--r--
    for (const PlikArchiwum& plik : pliki) {
        // Made by Unix, version 2.0: unzip programs read an MS-DOS entry's name as an old code page
        // whatever its UTF-8 flag says, and a Unix entry's as it stands.
        zipOpenNewFileInZip4_64(zip, plik.nazwa.c_str(), &opis, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_BEST_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                                (3U << 8) | wersja_20, flaga_utf8, 0);
        zipWriteInFileInZip(zip, plik.bajty.data(), static_cast<unsigned>(plik.bajty.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return std::move(archiwum.bajty);
}

}  // namespace ligomat
