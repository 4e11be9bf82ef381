/*
 * Prepares input for the report tests, runs one report and compares all it gave. Texts naming the
 * teams become schedules of team indices; a run switches on a single report, collects its pane
 * lines and reads its two files back from the result folder. The check then rebuilds the expected
 * pane and files from one list of lines. A guard object makes a folder refuse writes and gives the
 * rights back when it is destroyed, so it has to go before the folder is cleaned up.
 */
#include "tests/raporty/pomoc_testow.hpp"

#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <unistd.h>
#endif
#if __has_include(<linux/fs.h>)
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

#include <algorithm>
#include <stdexcept>

#include "platforma/konwencje_platformy.hpp"
#include "platforma/zapis_systemowy.hpp"

namespace ligomat::testy {

namespace {

// Sets or clears the immutable flag of a folder; false where the file system or the rights refuse,
// or where the system has no such flag (WebAssembly).
bool UstawNiezmiennosc(const std::filesystem::path& folder, bool wlaczona) {
#if __has_include(<linux/fs.h>)
    // The flag is read and set through an open descriptor; O_DIRECTORY makes the call fail for a
    // path that is not a folder.
    const int deskryptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (deskryptor < 0) {
        return false;
    }
    int flagi = 0;
    bool udane = ::ioctl(deskryptor, FS_IOC_GETFLAGS, &flagi) == 0;
    if (udane) {
        // Only the immutable bit changes; the other flags just read are written back as they were.
        flagi = wlaczona ? (flagi | FS_IMMUTABLE_FL) : (flagi & ~FS_IMMUTABLE_FL);
        udane = ::ioctl(deskryptor, FS_IOC_SETFLAGS, &flagi) == 0;
    }
    ::close(deskryptor);
    return udane;
#else
    static_cast<void>(folder);
    static_cast<void>(wlaczona);
    return false;
#endif
}

}  // namespace

FolderBezZapisu::FolderBezZapisu(std::filesystem::path folder) : folder_(std::move(folder)) {
#if defined(_WIN32)
    // Windows' read-only mark on a folder does not stop files being made in it: no such folder here.
    dziala_ = false;
#else
    // Reading and entering stay allowed, so the folder can still be listed. This comes before the
    // immutable flag, because the mode of an immutable folder can't be changed.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    if (::geteuid() == 0) {
        niezmienny_ = UstawNiezmiennosc(folder_, true);
        dziala_ = niezmienny_;
    } else {
        dziala_ = true;
    }
#endif
}

// The flag is cleared first, since changing the mode fails while it is set. The mode becomes full
// rights for the owner and none for others, whatever it was before.
FolderBezZapisu::~FolderBezZapisu() {
    if (niezmienny_) {
        UstawNiezmiennosc(folder_, false);
    }
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
}

// Looks at one level only, not into subfolders. The sort is needed because directory iteration has
// no fixed order.
std::vector<std::string> ZawartoscFolderu(const std::filesystem::path& folder) {
    std::vector<std::string> nazwy;
    for (const auto& wpis : std::filesystem::directory_iterator(folder)) {
        if (CzyWidoczny(wpis.path())) {
            nazwy.push_back(TekstSciezki(wpis.path().filename()));
        }
    }
    std::sort(nazwy.begin(), nazwy.end());
    return nazwy;
}

// The last line is ended too, and an empty list gives an empty text.
std::string Plik(const std::vector<std::string>& linie) {
    std::string tekst;
    for (const auto& linia : linie) {
        tekst += linia;
        tekst += KonwencjePlatformy().koniec_linii_pliku;
    }
    return tekst;
}

ListaDruzyn Druzyny(const std::vector<std::string>& nazwy) {
    return ListaZNazw(nazwy);
}

namespace {

// Keeps empty parts, so an empty text gives one empty part. The separator must not be empty, or
// the search would never move on.
std::vector<std::string> Podziel(std::string_view tekst, std::string_view separator) {
    std::vector<std::string> czesci;
    std::size_t poczatek = 0;
    while (true) {
        const std::size_t koniec = tekst.find(separator, poczatek);
        // For the last part `koniec` is npos; the count is then larger than what is left, and
        // substr stops at the end of the text.
        czesci.emplace_back(tekst.substr(poczatek, koniec - poczatek));
        if (koniec == std::string_view::npos) {
            return czesci;
        }
        poczatek = koniec + separator.size();
    }
}

// Gives the team's position in the list; an unknown name throws, so a typing error in a schedule
// stops the test instead of giving a wrong pair.
int Indeks(const ListaDruzyn& druzyny, const std::string& nazwa) {
    // The placeholder is the last entry; a real team of that name is never written this way.
    if (druzyny.nieparzysta_liczba_druzyn && nazwa == "(pauza)") {
        return druzyny.n() - 1;
    }
    const auto it = std::find(druzyny.nazwa.begin(), druzyny.nazwa.end(), nazwa);
    if (it == druzyny.nazwa.end()) {
        throw std::invalid_argument("no team " + nazwa);
    }
    return static_cast<int>(it - druzyny.nazwa.begin());
}

}  // namespace

// With the Liga A names, "Warta v Orzeł Dolna" gives the pair {2, 0}, the host first. A pair
// without " v " throws from at(1). A name holding ", " or " v " can't be written this way, as it
// would be split.
Terminarz ZOpisu(const ListaDruzyn& druzyny, const std::vector<std::string>& kolejki) {
    Terminarz terminarz;
    for (const auto& opis : kolejki) {
        Kolejka kolejka;
        for (const auto& mecz : Podziel(opis, ", ")) {
            const auto strony = Podziel(mecz, " v ");
            kolejka.push_back({Indeks(druzyny, strony.at(0)), Indeks(druzyny, strony.at(1))});
        }
        terminarz.push_back(kolejka);
    }
    return terminarz;
}

// The list is built once and lives until the program ends, so the returned reference stays valid.
const std::vector<std::string>& NazwyLigiA() {
    static const std::vector<std::string> nazwy = {"Orzeł Dolna", "Sokół II", "Warta", "Sokół III", "Iskra Górna"};
    return nazwy;
}

// clang-format off
Terminarz RundaLigiA() {
    return ZOpisu(Druzyny(NazwyLigiA()), {
        "(pauza) v Warta, Orzeł Dolna v Sokół III, Iskra Górna v Sokół II",
        "Warta v Orzeł Dolna, Sokół III v Iskra Górna, Sokół II v (pauza)",
        "Iskra Górna v Warta, Orzeł Dolna v (pauza), Sokół II v Sokół III",
        "Warta v Sokół II, Orzeł Dolna v Iskra Górna, (pauza) v Sokół III",
        "Sokół III v Warta, Sokół II v Orzeł Dolna, Iskra Górna v (pauza)",
    });
}
// clang-format on

UstawieniaWyjscia Wyjscie(const std::filesystem::path& folder, std::string kodowanie) {
    UstawieniaWyjscia wyjscie;
    wyjscie.folder_dla_zapisu_wyniku = folder;
    wyjscie.kodowanie_znakow_wynikowe = std::move(kodowanie);
    wyjscie.koniec_linii_pliku = KonwencjePlatformy().koniec_linii_pliku;
    return wyjscie;
}

// Raport is a pointer to a member, so the caller picks the switch and one assignment turns it on.
WlaczoneRaporty Tylko(Raport raport) {
    WlaczoneRaporty wlaczone{false, false, false};
    wlaczone.*raport = true;
    return wlaczone;
}

Wynik Uruchom(Raport raport, std::string_view nazwa_raportu, const DaneRaportu& dane,
              const UstawieniaWyjscia& wyjscie) {
    ZbiorLinii panel;
    ZapisWynikowSystemowy zapis;
    WypiszRaporty(dane, wyjscie, Tylko(raport), panel, zapis);
    const auto& folder = wyjscie.folder_dla_zapisu_wyniku;
    // Read only after the report has been written; the paths are built from the same folder,
    // league and report name.
    return {panel.linie, CzytajPlik(SciezkaWyniku(folder, dane.liga, nazwa_raportu, ".txt")),
            CzytajPlik(SciezkaWyniku(folder, dane.liga, nazwa_raportu, ".csv")), folder};
}

void SprawdzWynik(const Wynik& wynik, std::string_view liga, const std::vector<std::string>& linie,
                  const std::vector<std::string>& csv, std::string_view opis) {
    // The pane opens with an empty line and the league name and closes with the save message; the
    // files hold neither.
    std::vector<std::string> panel = {"", std::string(liga)};
    panel.insert(panel.end(), linie.begin(), linie.end());
    panel.push_back(LiniaZapisu("2 pliki", wynik.folder));
    EXPECT_EQ(wynik.panel, panel) << opis;
    // The file texts are optional; a missing file compares unequal to any text, even an empty one,
    // so it fails here without being dereferenced.
    EXPECT_EQ(wynik.txt, Plik(linie)) << opis;
    EXPECT_EQ(wynik.csv, Plik(csv)) << opis;
}

}  // namespace ligomat::testy
