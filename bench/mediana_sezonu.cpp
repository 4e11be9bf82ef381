// Whole season draws for 32 teams, no requirements, timed in batches inside the process: a plain
// program that a profiler runs as it is. Prints the median time of one season in microseconds.
//   mediana_sezonu <staly|systemowy> [rounds, default 2] [batches, default 15]
// "staly": the seasons' seeds from one fixed stream; "systemowy": from the platform's source, as the
// program takes them.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "losowanie/generator.hpp"
#include "platforma/zrodlo_systemowe.hpp"
#include "ui/strona/mediana_sezonu.hpp"

int main(int argc, char** argv) {
    const std::string_view rodzaj = argc > 1 ? argv[1] : "staly";
    const int liczba_rund = argc > 2 ? std::atoi(argv[2]) : 2;
    const int partii = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    using namespace ligomat;
    std::unique_ptr<ZrodloZiarna> zrodlo;
    if (rodzaj == "staly") {
        zrodlo = std::make_unique<ZrodloStale>(20230318);
    } else if (rodzaj == "systemowy") {
        zrodlo = std::make_unique<ZrodloSystemowe>();
    } else {
        std::fputs("mediana_sezonu <staly|systemowy> [rundy] [partie]\n", stderr);
        return 2;
    }
    std::printf("%.3f\n", MedianaSezonu(*zrodlo, 32, liczba_rund, partii));
    return 0;
}
