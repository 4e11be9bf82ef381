/*
 * Builds the message for a failed write by filling the text nk_030 with the path and the reason
 * for `kod_bledu`.
 */
#include "raporty/plik_wynikowy.hpp"

#include "losowanie/powod_bledu_pliku.hpp"
#include "losowanie/sciezka.hpp"
#include "teksty/teksty.hpp"

namespace ligomat {

std::string KomunikatBleduZapisu(const std::filesystem::path& sciezka, int kod_bledu) {
    return teksty::Wypelnij(teksty::nk_030,
                            {TekstSciezki(sciezka), std::string(PowodBleduPliku(kod_bledu, DzialanieNaPliku::zapis))});
}

}  // namespace ligomat
