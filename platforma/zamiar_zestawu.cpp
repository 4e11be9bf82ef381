#include "platforma/zamiar_zestawu.hpp"

#include <charconv>
#include <set>

namespace ligomat {
namespace {

constexpr std::string_view przedrostek = ".ligomat-";
constexpr std::string_view przyrostek_tymczasowego = ".tmp";
constexpr std::string_view przyrostek_zamiaru = ".zestaw";

// The record, version 1, is text:
//
//   ligomat-zestaw 1\n
//   <count>\n
//   <bytes> <temporary name>\n      } <count> times, in the order of the renames
//   <bytes> <result file name>\n    }
//
// Each name is preceded by its length in bytes, so a league name holding a newline, a space or any
// other UTF-8 reads back exactly; the byte after each name must be the line end and nothing may follow
// the last one, which tells a cut record from a whole one.
//
// What a reader does with a record (platforma/odzysk_zestawu.cpp) follows one rule: the record may
// complete a set, never delete a file a user could hold. An unknown version (a newer Ligomat), a
// malformed record, or one whose files no longer fit (a temporary file gone while its result file is
// missing too, a folder where a result file should be) is left in place with its temporary files,
// untouched, for the version that wrote it or for the user.
constexpr std::string_view naglowek = "ligomat-zestaw 1\n";

// A set is six files; a record naming more was not written by us.
constexpr std::size_t maks_zamian = 64;
// NAME_MAX of the file systems we write to.
constexpr std::size_t maks_bajtow_nazwy = 255;

// The pid between `przedrostek` and `reszta`, where reszta is what must follow it exactly.
long PidPrzed(std::string_view nazwa, std::string_view przyrostek, bool z_numerem) {
    if (!nazwa.starts_with(przedrostek) || !nazwa.ends_with(przyrostek)) {
        return 0;
    }
    nazwa.remove_prefix(przedrostek.size());
    nazwa.remove_suffix(przyrostek.size());
    std::size_t koniec_pidu = nazwa.size();
    if (z_numerem) {
        koniec_pidu = nazwa.find('-');
        if (koniec_pidu == std::string_view::npos || koniec_pidu + 1 == nazwa.size()) {
            return 0;
        }
        for (const char znak : nazwa.substr(koniec_pidu + 1)) {
            if (znak < '0' || znak > '9') {
                return 0;
            }
        }
    }
    long pid = 0;
    const auto [koniec, blad] = std::from_chars(nazwa.data(), nazwa.data() + koniec_pidu, pid);
    if (koniec_pidu == 0 || blad != std::errc() || koniec != nazwa.data() + koniec_pidu || pid <= 0 ||
        pid > 0x3FFFFFFF) {
        return 0;
    }
    return pid;
}

// Reads "<digits><koniec>" from the front of `tekst`; nullopt unless it is there.
std::optional<std::size_t> CzytajLiczbe(std::string_view& tekst, char koniec) {
    std::size_t liczba = 0;
    const auto [za, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), liczba);
    if (blad != std::errc() || za == tekst.data() || za == tekst.data() + tekst.size() || *za != koniec) {
        return std::nullopt;
    }
    tekst.remove_prefix(static_cast<std::size_t>(za - tekst.data()) + 1);
    return liczba;
}

// One "<bytes> <name>\n" that is a plain name inside the folder.
std::optional<std::string> CzytajNazwe(std::string_view& tekst) {
    const auto dlugosc = CzytajLiczbe(tekst, ' ');
    if (!dlugosc || *dlugosc == 0 || *dlugosc > maks_bajtow_nazwy || tekst.size() <= *dlugosc ||
        tekst[*dlugosc] != '\n') {
        return std::nullopt;
    }
    std::string nazwa(tekst.substr(0, *dlugosc));
    tekst.remove_prefix(*dlugosc + 1);
    if (nazwa == "." || nazwa == ".." || nazwa.find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
        return std::nullopt;
    }
    return nazwa;
}

void DopiszNazwe(std::string& bajty, const std::string& nazwa) {
    bajty += std::to_string(nazwa.size());
    bajty += ' ';
    bajty += nazwa;
    bajty += '\n';
}

}  // namespace

std::string NazwaTymczasowego(long pid, int numer) {
    return std::string(przedrostek) + std::to_string(pid) + "-" + std::to_string(numer) +
           std::string(przyrostek_tymczasowego);
}

long PidTymczasowego(std::string_view nazwa) {
    return PidPrzed(nazwa, przyrostek_tymczasowego, true);
}

std::string NazwaZamiaru(long pid) {
    return std::string(przedrostek) + std::to_string(pid) + std::string(przyrostek_zamiaru);
}

long PidZamiaru(std::string_view nazwa) {
    return PidPrzed(nazwa, przyrostek_zamiaru, false);
}

std::string ZakodujZamiar(const std::vector<ZamianaPliku>& zamiany) {
    std::string bajty(naglowek);
    bajty += std::to_string(zamiany.size()) + "\n";
    for (const ZamianaPliku& zamiana : zamiany) {
        DopiszNazwe(bajty, zamiana.tymczasowy);
        DopiszNazwe(bajty, zamiana.docelowy);
    }
    return bajty;
}

std::optional<std::vector<ZamianaPliku>> OdczytajZamiar(std::string_view bajty, long pid) {
    if (!bajty.starts_with(naglowek)) {
        return std::nullopt;
    }
    bajty.remove_prefix(naglowek.size());
    const auto liczba = CzytajLiczbe(bajty, '\n');
    if (!liczba || *liczba == 0 || *liczba > maks_zamian) {
        return std::nullopt;
    }
    std::vector<ZamianaPliku> zamiany;
    std::set<std::string> nazwy;  // every name once: a rename whose source or target recurs is no set
    for (std::size_t i = 0; i < *liczba; ++i) {
        auto tymczasowy = CzytajNazwe(bajty);
        auto docelowy = tymczasowy ? CzytajNazwe(bajty) : std::nullopt;
        // A temporary file of another process, or a result file that is one of ours, is not a rename
        // this record may ask for.
        if (!docelowy || PidTymczasowego(*tymczasowy) != pid || PidTymczasowego(*docelowy) != 0 ||
            PidZamiaru(*docelowy) != 0 || !nazwy.insert(*tymczasowy).second || !nazwy.insert(*docelowy).second) {
            return std::nullopt;
        }
        zamiany.push_back({std::move(*tymczasowy), std::move(*docelowy)});
    }
    if (!bajty.empty()) {
        return std::nullopt;
    }
    return zamiany;
}

}  // namespace ligomat
