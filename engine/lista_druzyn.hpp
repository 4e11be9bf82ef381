// The team list: reading the team file, the league name, the listing and the read-error report.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ligomat {

struct ListaDruzyn {
    std::vector<std::string> nazwa;  // with an odd count of names, the last entry is the rest placeholder
    int nieparzysta_liczba_druzyn = 0;

    int n() const { return static_cast<int>(nazwa.size()); }
    int k() const { return n() / 2; }
    // Teams the user can see and number: every entry but the placeholder.
    int liczba_prawdziwych() const { return n() - nieparzysta_liczba_druzyn; }
    // The placeholder is known by its place, never by its name: a real team may be called "(pauza)".
    bool CzyPauza(int indeks) const { return nieparzysta_liczba_druzyn == 1 && indeks == n() - 1; }
};

// The team list of these names in file order: an odd count gets the rest placeholder as its last entry.
ListaDruzyn ListaZNazw(std::vector<std::string> nazwy);

// League name: the last "/"-separated piece of the path with every ".txt" removed.
std::string NazwaLigi(std::string_view plik_z_nazwami);

// True only for an existing regular file (after links): folders, FIFOs and devices are not read.
bool CzyIstniejacyPlik(const std::filesystem::path& sciezka);

// Reads the whole file strictly in `kodowanie_znakow`. Any failure (missing file, not a regular
// file, unknown encoding, bytes invalid in it) gives nullopt, so the caller's list stays untouched.
std::optional<ListaDruzyn> WczytajNazwy(const std::filesystem::path& plik_z_nazwami, std::string_view kodowanie_znakow);

// Lines for the team pane after a successful load.
std::vector<std::string> ListingDruzyn(std::string_view liga, const ListaDruzyn& druzyny);

// Lines for the team pane after a failed load.
std::vector<std::string> RaportBleduOdczytu(std::string_view liga);

}  // namespace ligomat
