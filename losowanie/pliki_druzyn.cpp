/*
 * Keeps team files as bytes in a map keyed by name and reports an unknown name with ENOENT, so
 * callers handle it like a failed read from disk.
 */
#include "losowanie/pliki_druzyn.hpp"

#include <cerrno>
#include <utility>

namespace ligomat {

void PlikiDruzynWPamieci::Dodaj(std::string nazwa, std::string bajty) {
    pliki_.insert_or_assign(std::move(nazwa), std::move(bajty));
}

bool PlikiDruzynWPamieci::CzyIstnieje(std::string_view sciezka) {
    return pliki_.find(sciezka) != pliki_.end();
}

OdczytPliku PlikiDruzynWPamieci::Czytaj(std::string_view sciezka, std::size_t limit) {
    OdczytPliku odczyt;
    const auto plik = pliki_.find(sciezka);
    if (plik == pliki_.end()) {
        odczyt.blad = ENOENT;
    } else if (plik->second.size() > limit) {
        // A file of exactly `limit` bytes is still returned.
        odczyt.za_duzy = true;
    } else {
        odczyt.bajty = plik->second;
    }
    return odczyt;
}

}  // namespace ligomat
