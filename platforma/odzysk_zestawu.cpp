#include "platforma/odzysk_zestawu.hpp"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platforma/zamiar_zestawu.hpp"

namespace ligomat {
namespace {

// A record is a few hundred bytes; anything larger under its name is not ours to read.
constexpr std::size_t maks_bajtow_zamiaru = 64 * 1024;

// The set still fits its record when every rename is either still to do (its temporary file is
// there and nothing but a file stands at its target) or done (the temporary file is gone, the
// result file is there).
bool CzyPasuje(const FolderSystemowy& folder, const std::vector<ZamianaPliku>& zamiany) {
    for (const ZamianaPliku& zamiana : zamiany) {
        const RodzajPliku tymczasowy = folder.Rodzaj(zamiana.tymczasowy);
        const RodzajPliku docelowy = folder.Rodzaj(zamiana.docelowy);
        const bool do_zrobienia =
            tymczasowy == RodzajPliku::zwykly && (docelowy == RodzajPliku::zwykly || docelowy == RodzajPliku::brak);
        const bool zrobiona = tymczasowy == RodzajPliku::brak && docelowy == RodzajPliku::zwykly;
        if (!do_zrobienia && !zrobiona) {
            return false;
        }
    }
    return true;
}

// Rolls the record's set forward. False when the record stays (unusable, or a rename failed).
bool Dokoncz(FolderSystemowy& folder, const std::string& nazwa_zamiaru, long pid) {
    const auto bajty = folder.CzytajMaly(nazwa_zamiaru, maks_bajtow_zamiaru);
    const auto zamiany = bajty ? OdczytajZamiar(*bajty, pid) : std::nullopt;
    if (!zamiany || !CzyPasuje(folder, *zamiany)) {
        return false;
    }
    for (const ZamianaPliku& zamiana : *zamiany) {
        if (folder.Rodzaj(zamiana.tymczasowy) == RodzajPliku::zwykly &&
            folder.Przemianuj(zamiana.tymczasowy, zamiana.docelowy) != 0) {
            return false;
        }
    }
    // The renames last before the record that asked for them goes.
    folder.Utrwal();
    if (folder.Usun(nazwa_zamiaru) != 0) {
        return false;
    }
    folder.Utrwal();
    return true;
}

}  // namespace

void DokonczPrzerwaneZestawy(FolderSystemowy& folder, bool blokada_nasza) {
    const long ja = NumerProcesu();
    const std::vector<std::string> nazwy = folder.Nazwy();
    std::set<long> z_zamiarem;  // processes whose record stays: their temporary files stay with it
    for (const std::string& nazwa : nazwy) {
        const long pid = PidZamiaru(nazwa);
        if (pid == 0) {
            continue;
        }
        const bool przerwany = pid == ja ? blokada_nasza : CzyNieZyje(pid);
        if (!przerwany || !Dokoncz(folder, nazwa, pid)) {
            z_zamiarem.insert(pid);
        }
    }
    for (const std::string& nazwa : nazwy) {
        const long pid = PidTymczasowego(nazwa);
        if (pid != 0 && pid != ja && !z_zamiarem.contains(pid) && CzyNieZyje(pid)) {
            folder.Usun(nazwa);
        }
    }
}

void DokonczPrzerwaneZestawy(const std::filesystem::path& folder) {
    FolderSystemowy otwarty;
    if (otwarty.Otworz(folder) != 0) {
        return;
    }
    // A folder that another window holds is left to that window; on a file system without locks the
    // records and files of the dead are still ours to finish.
    const Blokada blokada = otwarty.ProbujZablokowac();
    if (blokada != Blokada::zajeta) {
        DokonczPrzerwaneZestawy(otwarty, blokada == Blokada::nasza);
    }
}

}  // namespace ligomat
