/*
 * Prepares report text for result files and settles their folder, names and encoding. The
 * functions share no state; each works from its arguments, the fixed texts or the system. Failures
 * come back as values: a line for the pane when the output folder cannot be made, an empty path
 * when there is no temporary folder.
 */
#include "raporty/wyjscie.hpp"

#include <algorithm>
#include <system_error>

#include "losowanie/powod_bledu_pliku.hpp"
#include "losowanie/sciezka.hpp"
#include "teksty/teksty.hpp"
#include "znaki/kodowania_oferowane.hpp"
#include "znaki/kodowanie.hpp"

namespace ligomat {
std::string pad_right(std::string_view tekst, int szerokosc) {
    std::string wynik(tekst);
    // Counted in characters, not bytes: "Sokół" is 5 characters in 7 UTF-8 bytes, so a width of 8
    // adds 3 blanks, where size() would add 1.
    const int brakuje = szerokosc - DlugoscZnakow(tekst);
    if (brakuje > 0) {
        wynik.append(static_cast<std::size_t>(brakuje), ' ');
    }
    return wynik;
}

std::string pad_left(std::string_view tekst, int szerokosc) {
    const int brakuje = szerokosc - DlugoscZnakow(tekst);
    // Must come before the cast below, which would turn a negative count into a huge length.
    if (brakuje <= 0) {
        return std::string(tekst);
    }
    std::string wynik(static_cast<std::size_t>(brakuje), ' ');
    wynik.append(tekst);
    return wynik;
}

std::string TekstPliku(const LinieRaportu& linie, std::size_t od) {
    static_assert(koniec_linii == "\n", "the lines of a report already end so");
    return std::string(linie.TekstOd(od));
}

std::string ZamienKonceLinii(std::string_view tekst, std::string_view koniec_linii_pliku) {
    const auto linii = static_cast<std::size_t>(std::count(tekst.begin(), tekst.end(), koniec_linii.front()));
    std::string wynik;
    // An upper bound, since the replaced line ends are not subtracted: "a\nb\n" with "\r\n"
    // reserves 4 + 2 * 2 = 8 bytes and fills 6.
    wynik.reserve(tekst.size() + linii * koniec_linii_pliku.size());
    std::size_t od = 0;
    for (std::size_t koniec = tekst.find(koniec_linii); koniec != std::string_view::npos;
         koniec = tekst.find(koniec_linii, od)) {
        wynik.append(tekst.substr(od, koniec - od));
        wynik.append(koniec_linii_pliku);
        od = koniec + koniec_linii.size();
    }
    // Keeps a last line that has no line end, without adding one.
    wynik.append(tekst.substr(od));
    return wynik;
}

std::filesystem::path FolderDlaZapisuWyniku() {
    // The empty last piece gives the closing separator: "./Terminarze/".
    return std::filesystem::path(".") / std::string(teksty::na_003) / "";
}

std::filesystem::path FolderRoboczySystemu() {
    std::error_code blad;
    std::filesystem::path folder = std::filesystem::temp_directory_path(blad);
    // The error_code overload reports a missing folder through `blad` instead of throwing, and the
    // caller gets an empty path.
    return blad ? std::filesystem::path() : folder;
}

std::optional<std::string> ZapewnijFolderWynikow(ZapisWynikow& zapis, const std::filesystem::path& folder) {
    const int blad = zapis.ZapewnijFolder(folder);
    if (blad == 0) {
        return std::nullopt;
    }
    return teksty::Wypelnij(teksty::nk_040,
                            {TekstSciezki(folder), std::string(PowodBleduPliku(blad, DzialanieNaPliku::zapis))});
}

std::filesystem::path SciezkaWyniku(const std::filesystem::path& folder, std::string_view liga,
                                    std::string_view nazwa_raportu, std::string_view rozszerzenie) {
    std::string nazwa_pliku;
    nazwa_pliku.reserve(liga.size() + 1 + nazwa_raportu.size() + rozszerzenie.size());
    // A NUL would cut the name short in the system call; a separator would open a sub-folder.
    const auto dopisz = [&](std::string_view kawalek) {
        // Going byte by byte cannot split a letter, because every byte of a multi-byte UTF-8
        // character is 0x80 or above. League "a/b", report "x" and ".txt" give "a_b_x.txt"; the
        // extension skips this step, so it must hold no separator.
        for (const char znak : kawalek) {
            const bool rozdziela =
                znak == '/' || znak == '\0' || znak == static_cast<char>(std::filesystem::path::preferred_separator);
            nazwa_pliku += rozdziela ? '_' : znak;
        }
    };
    dopisz(liga);
    nazwa_pliku += '_';
    dopisz(nazwa_raportu);
    nazwa_pliku.append(rozszerzenie);
    return folder / SciezkaZTekstu(nazwa_pliku);
}

std::string KodowanieWynikowe(bool takie_samo_kodowanie_wynikowe, std::string_view kodowanie_znakow) {
    const KodowanieOferowane* oferowane = ZnajdzKodowanieOferowane(kodowanie_znakow);
    // A name that is not on offer gives null and, with the box ticked, is returned as it stands;
    // hence the null test before `kodek` is read.
    if (!takie_samo_kodowanie_wynikowe || (oferowane != nullptr && oferowane->kodek == Kodek::utf8)) {
        return std::string(nazwa_utf8);
    }
    return std::string(kodowanie_znakow);
}

}  // namespace ligomat
