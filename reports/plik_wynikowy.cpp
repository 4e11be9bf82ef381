/*
 * Builds the line shown for a failed save, filling a fixed text with the path and the reason for
 * its errno.
 */
#include "reports/plik_wynikowy.hpp"

#include "engine/powod_bledu_pliku.hpp"
#include "engine/sciezka.hpp"
#include "texts/teksty.hpp"

namespace ligomat {

std::string KomunikatBleduZapisu(const std::filesystem::path& sciezka, int kod_bledu) {
    return teksty::Wypelnij(teksty::nk_030,
                            {TekstSciezki(sciezka), std::string(PowodBleduPliku(kod_bledu, DzialanieNaPliku::zapis))});
}

}  // namespace ligomat
