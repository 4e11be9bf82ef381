#include "gospodarze/archiwum_zip.hpp"

#include <algorithm>
#include <cstring>

#include "unzip.h"

namespace ligomat {
namespace {

using Strumien = ArchiwumZip::Strumien;

// The archive is read only: minizip asks for the file by name, and gets the bytes.
voidpf OtworzStrumien(voidpf opaque, const void*, int tryb) {
    if ((tryb & ZLIB_FILEFUNC_MODE_WRITE) != 0) {
        return nullptr;
    }
    static_cast<Strumien*>(opaque)->pozycja = 0;
    return opaque;
}

uLong CzytajStrumien(voidpf, voidpf strumien, void* bufor, uLong rozmiar) {
    auto& s = *static_cast<Strumien*>(strumien);
    const auto zostalo = static_cast<unsigned long long>(s.bajty.size()) - s.pozycja;
    const auto ile = static_cast<std::size_t>(std::min<unsigned long long>(rozmiar, zostalo));
    if (ile > 0) {
        std::memcpy(bufor, s.bajty.data() + s.pozycja, ile);
    }
    s.pozycja += ile;
    return static_cast<uLong>(ile);
}

uLong ZapiszStrumien(voidpf, voidpf, const void*, uLong) {
    return 0;
}

ZPOS64_T PozycjaStrumienia(voidpf, voidpf strumien) {
    return static_cast<Strumien*>(strumien)->pozycja;
}

// A position past the end is refused, as the end of a file would be.
long PrzesunStrumien(voidpf, voidpf strumien, ZPOS64_T przesuniecie, int skad) {
    auto& s = *static_cast<Strumien*>(strumien);
    const auto rozmiar = static_cast<unsigned long long>(s.bajty.size());
    unsigned long long podstawa = 0;
    if (skad == ZLIB_FILEFUNC_SEEK_CUR) {
        podstawa = s.pozycja;
    } else if (skad == ZLIB_FILEFUNC_SEEK_END) {
        podstawa = rozmiar;
    } else if (skad != ZLIB_FILEFUNC_SEEK_SET) {
        return -1;
    }
    if (przesuniecie > rozmiar - podstawa) {
        return -1;
    }
    s.pozycja = podstawa + przesuniecie;
    return 0;
}

int ZamknijStrumien(voidpf, voidpf) {
    return 0;
}

int BladStrumienia(voidpf, voidpf) {
    return 0;
}

constexpr int bez_wielkosci_liter = 2;  // unzLocateFile's case-insensitive comparison
constexpr uLong przechowana = 0;
constexpr uLong skompresowana = Z_DEFLATED;

}  // namespace

ArchiwumZip::ArchiwumZip(std::string_view bajty) : strumien_{bajty, 0} {
    zlib_filefunc64_def funkcje{};
    funkcje.zopen64_file = OtworzStrumien;
    funkcje.zread_file = CzytajStrumien;
    funkcje.zwrite_file = ZapiszStrumien;
    funkcje.ztell64_file = PozycjaStrumienia;
    funkcje.zseek64_file = PrzesunStrumien;
    funkcje.zclose_file = ZamknijStrumien;
    funkcje.zerror_file = BladStrumienia;
    funkcje.opaque = &strumien_;
    uchwyt_ = unzOpen2_64("", &funkcje);
    if (uchwyt_ == nullptr) {
        return;
    }
    unz_global_info64 informacje{};
    if (unzGetGlobalInfo64(uchwyt_, &informacje) != UNZ_OK) {
        unzClose(uchwyt_);
        uchwyt_ = nullptr;
        return;
    }
    liczba_czesci_ = static_cast<long long>(std::min<ZPOS64_T>(informacje.number_entry, 1ULL << 62));
}

ArchiwumZip::~ArchiwumZip() {
    if (uchwyt_ != nullptr) {
        unzClose(uchwyt_);
    }
}

bool ArchiwumZip::CzyJest(std::string_view nazwa) {
    return uchwyt_ != nullptr && unzLocateFile(uchwyt_, std::string(nazwa).c_str(), bez_wielkosci_liter) == UNZ_OK;
}

ArchiwumZip::Czesc ArchiwumZip::Czytaj(std::string_view nazwa, std::size_t limit) {
    Czesc czesc;
    if (!CzyJest(nazwa)) {
        return czesc;
    }
    czesc.stan = Czesc::Stan::uszkodzona;
    unz_file_info64 informacje{};
    if (unzGetCurrentFileInfo64(uchwyt_, &informacje, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        return czesc;
    }
    // minizip would pass a method it cannot inflate through as it is stored.
    if (informacje.compression_method != przechowana && informacje.compression_method != skompresowana) {
        return czesc;
    }
    if (informacje.uncompressed_size > limit) {
        czesc.stan = Czesc::Stan::za_duza;
        return czesc;
    }
    if (unzOpenCurrentFile(uchwyt_) != UNZ_OK) {
        return czesc;
    }
    // minizip stops at the size the entry declares, so a lying header gives a short part that fails
    // its checksum; the bound is kept here as well.
    char bufor[16384];
    bool poprawna = true;
    while (true) {
        const int przeczytane = unzReadCurrentFile(uchwyt_, bufor, sizeof bufor);
        if (przeczytane < 0) {
            poprawna = false;
            break;
        }
        if (przeczytane == 0) {
            break;
        }
        if (czesc.bajty.size() + static_cast<std::size_t>(przeczytane) > limit) {
            unzCloseCurrentFile(uchwyt_);
            czesc.bajty.clear();
            czesc.stan = Czesc::Stan::za_duza;
            return czesc;
        }
        czesc.bajty.append(bufor, static_cast<std::size_t>(przeczytane));
    }
    // A deflate stream that ends early skips the checksum: the size it declared is checked instead.
    if (unzCloseCurrentFile(uchwyt_) != UNZ_OK || !poprawna || czesc.bajty.size() != informacje.uncompressed_size) {
        czesc.bajty.clear();
        return czesc;
    }
    czesc.stan = Czesc::Stan::jest;
    return czesc;
}

}  // namespace ligomat
