// The reports step of the formats' press, for a profiler: the six files alone, with the workbook, or
// with the workbook of the hosts' settings, made in memory. Once for callgrind (counting from
// ligomat::WypiszRaporty), many times for a sampling profiler (perf), which also sees the kernel's
// share: the library's scratch files. Prints the bytes of the set.
//   profil_skoroszytu <pliki|skoroszyt|gospodarze> [times, default 1]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "bench/sezon_formatow.hpp"
#include "eksport/raporty.hpp"

int main(int argc, char** argv) {
    using namespace ligomat;
    const std::string_view rodzaj = argc > 1 ? argv[1] : "";
    if (rodzaj != "pliki" && rodzaj != "skoroszyt" && rodzaj != "gospodarze") {
        std::fputs("profil_skoroszytu <pliki|skoroszyt|gospodarze> [razy]\n", stderr);
        return 2;
    }
    const int razy = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    const PrasaFormatow prasa;
    UstawieniaWyjscia wyjscie;
    wyjscie.formaty[IndeksFormatu(".xlsx")] = rodzaj != "pliki";
    ZapisWynikowWPamieci zapis;
    BezPanelu panel;
    for (int r = 0; r < razy; ++r) {
        WypiszRaporty(prasa.Dane(rodzaj == "gospodarze"), wyjscie, WlaczoneRaporty{}, panel, zapis);
    }
    std::size_t bajty = 0;
    for (const PlikZestawu& plik : zapis.OstatniZestaw()) {
        bajty += plik.bajty.size();
    }
    std::printf("%zu bytes\n", bajty);
    return 0;
}
