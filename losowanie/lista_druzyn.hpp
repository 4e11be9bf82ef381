// The team list: reading the team file, the league name, the listing and the read-error report.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "losowanie/pliki_druzyn.hpp"
#include "teksty/teksty.hpp"
#include "znaki/konwerter_systemowy.hpp"

namespace ligomat {

struct ListaDruzyn {
    std::vector<std::string> nazwa;  // with an odd count of names, the last entry is the rest placeholder
    bool nieparzysta_liczba_druzyn = false;
    // The team file's line (from 1) of each named team; empty for a list made from names alone.
    std::vector<int> wiersz_pliku;

    int n() const { return static_cast<int>(nazwa.size()); }
    int k() const { return n() / 2; }
    // Teams the user can see and number: every entry but the placeholder.
    int liczba_prawdziwych() const { return n() - (nieparzysta_liczba_druzyn ? 1 : 0); }
    // The placeholder is known by its place, never by its name: a real team may be called "(pauza)".
    bool CzyPauza(int indeks) const { return nieparzysta_liczba_druzyn && indeks == n() - 1; }
    // Where a named team stands in its file, or its number when the list came from names alone.
    int WierszWPliku(int indeks) const {
        return wiersz_pliku.empty() ? indeks + 1 : wiersz_pliku[static_cast<std::size_t>(indeks)];
    }
};

// The team list of these names in file order: an odd count gets the rest placeholder as its last entry.
ListaDruzyn ListaZNazw(std::vector<std::string> nazwy);

// League name: the piece of the path after its last separator (one of `separatory`, the system's:
// KonwencjeSystemu), with every ".txt" removed.
std::string NazwaLigi(std::string_view plik_z_nazwami, std::string_view separatory);

// A load: the new list, or the last line of the read-error report saying why there is none; and
// a line of help with the reading encoding for the team pane, after the listing or the report.
struct WynikWczytania {
    std::optional<ListaDruzyn> druzyny;
    std::string powod;
    std::optional<std::string> podpowiedz;
};

// Reads the whole file from `pliki` strictly in `kodowanie_znakow`. Any failure (the file cannot be
// opened or read, is not a regular file, is over the size limit, holds a name over the length limit,
// or its bytes are invalid in the encoding) gives no list and its reason, so the caller's list stays
// untouched. An encoding typed under "inne" is decoded by `konwerter`.
WynikWczytania WczytajNazwy(PlikiDruzyn& pliki, std::string_view plik_z_nazwami, std::string_view kodowanie_znakow,
                            const KonwerterSystemowy& konwerter);

// The part of WczytajNazwy after the bytes arrived: decoding, lines, the name bounds, and the
// encoding hint. Bytes that do not decode or give a control character are hinted the offered
// encoding that reads them into Polish letters; UTF-8 read as something else gets a warning.
WynikWczytania NazwyZBajtow(std::string_view bajty, std::string_view kodowanie_znakow,
                            const KonwerterSystemowy& konwerter);

// Lines for the team pane after a successful load.
std::vector<std::string> ListingDruzyn(std::string_view liga, const ListaDruzyn& druzyny);

// Lines for the team pane after a failed load; the last one is `powod`, by default the encoding hint.
std::vector<std::string> RaportBleduOdczytu(std::string_view liga, std::string_view powod = teksty::nk_001);

}  // namespace ligomat
