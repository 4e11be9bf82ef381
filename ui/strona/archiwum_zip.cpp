#include "ui/strona/archiwum_zip.hpp"

#include <algorithm>
#include <array>

namespace ligomat {
namespace {

constexpr std::array<std::uint32_t, 256> tablica_crc = [] {
    std::array<std::uint32_t, 256> tablica{};
    for (std::uint32_t i = 0; i < tablica.size(); ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        }
        tablica[i] = c;
    }
    return tablica;
}();

// The format's numbers are little-endian whatever the machine.
void Dopisz16(std::string& wynik, std::uint32_t liczba) {
    wynik.push_back(static_cast<char>(liczba & 0xFFU));
    wynik.push_back(static_cast<char>((liczba >> 8) & 0xFFU));
}

void Dopisz32(std::string& wynik, std::uint32_t liczba) {
    Dopisz16(wynik, liczba & 0xFFFFU);
    Dopisz16(wynik, liczba >> 16);
}

std::uint32_t CzasDos(const ChwilaArchiwum& c) {
    return static_cast<std::uint32_t>((c.godzina << 11) | (c.minuta << 5) | (c.sekunda / 2));
}

std::uint32_t DataDos(const ChwilaArchiwum& c) {
    const int rok = std::clamp(c.rok, 1980, 2107);
    return static_cast<std::uint32_t>(((rok - 1980) << 9) | (c.miesiac << 5) | c.dzien);
}

constexpr std::uint32_t wersja_20 = 20;         // 2.0: what stored entries and folders need
constexpr std::uint32_t flaga_utf8 = 1U << 11;  // the names are UTF-8

// The fields a local header and its central directory entry share, from "version needed" on.
void DopiszWspolne(std::string& wynik, const PlikArchiwum& plik, std::uint32_t crc, std::uint32_t czas,
                   std::uint32_t data) {
    Dopisz16(wynik, wersja_20);
    Dopisz16(wynik, flaga_utf8);
    Dopisz16(wynik, 0);  // stored
    Dopisz16(wynik, czas);
    Dopisz16(wynik, data);
    Dopisz32(wynik, crc);
    Dopisz32(wynik, static_cast<std::uint32_t>(plik.bajty.size()));  // compressed
    Dopisz32(wynik, static_cast<std::uint32_t>(plik.bajty.size()));  // uncompressed
    Dopisz16(wynik, static_cast<std::uint32_t>(plik.nazwa.size()));
    Dopisz16(wynik, 0);  // no extra field
}

}  // namespace

std::uint32_t Crc32(std::string_view bajty) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char znak : bajty) {
        crc = tablica_crc[(crc ^ static_cast<unsigned char>(znak)) & 0xFFU] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFU;
}

std::string ZlozArchiwum(const std::vector<PlikArchiwum>& pliki, const ChwilaArchiwum& chwila) {
    const std::uint32_t czas = CzasDos(chwila);
    const std::uint32_t data = DataDos(chwila);
    std::string wynik;
    std::string katalog;
    for (const PlikArchiwum& plik : pliki) {
        const std::uint32_t crc = Crc32(plik.bajty);
        const auto poczatek = static_cast<std::uint32_t>(wynik.size());
        Dopisz32(wynik, 0x04034B50U);  // local file header
        DopiszWspolne(wynik, plik, crc, czas, data);
        wynik.append(plik.nazwa).append(plik.bajty);

        Dopisz32(katalog, 0x02014B50U);  // central directory entry
        // Made by Unix, version 2.0: unzip programs read an MS-DOS entry's name as an old code page
        // whatever its UTF-8 flag says, and a Unix entry's as it stands.
        Dopisz16(katalog, (3U << 8) | wersja_20);
        DopiszWspolne(katalog, plik, crc, czas, data);
        Dopisz16(katalog, 0);               // no comment
        Dopisz16(katalog, 0);               // disk 0
        Dopisz16(katalog, 0);               // internal attributes
        Dopisz32(katalog, 0100644U << 16);  // external attributes: a regular file, rw-r--r--
        Dopisz32(katalog, poczatek);
        katalog.append(plik.nazwa);
    }
    const auto poczatek_katalogu = static_cast<std::uint32_t>(wynik.size());
    wynik.append(katalog);
    Dopisz32(wynik, 0x06054B50U);  // end of central directory
    Dopisz16(wynik, 0);            // this disk
    Dopisz16(wynik, 0);            // the directory's disk
    Dopisz16(wynik, static_cast<std::uint32_t>(pliki.size()));
    Dopisz16(wynik, static_cast<std::uint32_t>(pliki.size()));
    Dopisz32(wynik, static_cast<std::uint32_t>(katalog.size()));
    Dopisz32(wynik, poczatek_katalogu);
    Dopisz16(wynik, 0);  // no comment
    return wynik;
}

}  // namespace ligomat
