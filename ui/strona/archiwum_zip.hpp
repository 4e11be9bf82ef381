// The result files of one draw packed into one .zip for a single download, by the minizip that
// libxlsxwriter bundles and zips its workbooks with: the tree's one zip writer. The entries are
// deflated, which every unzip program reads. Names are UTF-8 and flagged so, which keeps Polish
// letters intact.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ligomat {

struct PlikArchiwum {
    std::string nazwa;  // UTF-8, without folders
    std::string bajty;
};

// The moment the entries carry, as the archive's MS-DOS format keeps it: local time, 1980 to 2107,
// in steps of two seconds.
struct ChwilaArchiwum {
    int rok = 1980;
    int miesiac = 1;
    int dzien = 1;
    int godzina = 0;
    int minuta = 0;
    int sekunda = 0;
};

// CRC-32 as .zip, gzip and PNG compute it (polynomial 0xEDB88320, reflected): zlib's.
std::uint32_t Crc32(std::string_view bajty);

// The whole .zip of `pliki`, in their order. Its parts' sizes fit its 32-bit fields: a draw's set
// is bounded far below 4 GiB.
std::string ZlozArchiwum(const std::vector<PlikArchiwum>& pliki, const ChwilaArchiwum& chwila);

}  // namespace ligomat
