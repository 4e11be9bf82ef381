// The page's side of the event loop: the same controller as the desktop's, on team files handed
// over as bytes and result files kept for download. Every event gives back what the script shows:
// the lines each pane gained, the addresses to open, and after a press of the draw button the set
// of files it offers in place of the previous one. No browser call here, so it runs in the tests.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "losowanie/generator.hpp"
#include "losowanie/pliki_druzyn.hpp"
#include "raporty/ujscie.hpp"
#include "raporty/zapis_wynikow.hpp"
#include "ui/kontroler/kontroler.hpp"
#include "ui/kontroler/przegladarka.hpp"
#include "ui/kontroler/zdarzenie.hpp"
#include "ui/kontroler/zegar.hpp"
#include "ui/strona/archiwum_zip.hpp"
#include "ui/strona/wydruk_a4.hpp"
#include "znaki/konwencje_systemu.hpp"

namespace ligomat {

// The page's files are downloaded with the line ends of the desktop's Linux, and a file handed to it
// is known by its name alone, with no folder before it.
inline constexpr KonwencjeSystemu konwencje_strony{.koniec_linii_pliku = "\n", .separatory_sciezki = "/"};

// Where the page's workbook passes through: a folder of the module's own files (pliki_modulu.hpp),
// in its memory, which nothing outside the page sees.
inline constexpr const char* kFolderRoboczyStrony = "/tmp";

struct OdpowiedzStrony {
    std::vector<std::string> linie_druzyn;  // appended to the teams pane by this event
    std::vector<std::string> linie_wynikow;
    std::vector<std::string> linie_gospodarzy;
    std::vector<std::string> adresy;  // the help page or the home page, for a new tab
    // A press of the draw button, of "Zapisz pliki sezonu" or of the host file's template: the files offered so far
    // give way to `pliki`, which are empty when the press made no whole set (a refusal, a file that cannot be
    // encoded, no file at all).
    bool losowanie = false;
    std::vector<PlikArchiwum> pliki;  // under their desktop names, in the order they were written
    std::string liga;                 // the league the page prints as its title
    std::optional<WidokOkna> widok;   // what the page must show in its elements, raising no event
    // The held season's changes that no season file holds yet: while there are some, leaving the page
    // asks first, as closing the desktop's window does.
    int niezapisane = 0;
};

class Strona {
public:
    // Files are stamped by `zegar`: the page's test build fixes it as it fixes the seeds.
    Strona(std::unique_ptr<ZrodloZiarna> zrodlo_ziarna, std::unique_ptr<Zegar> zegar);

    // The moment the result files were made, for the .zip's entries.
    std::chrono::sys_seconds Teraz() const { return zegar_->Teraz(); }

    // A chosen or dropped file, under the name the path input then shows.
    void DodajPlik(std::string nazwa, std::string bajty);

    OdpowiedzStrony Obsluz(const Zdarzenie& zdarzenie);

    // What the page prints, as the desktop's default does: the last draw's reports, or before any
    // draw the results pane's text `okienko`.
    std::vector<StronaA4> StronyWydruku(std::string_view okienko) const;
    // Whether StronyWydruku prints a draw rather than the pane's text.
    bool CzyJestLosowanie() const { return kontroler_.OstatnieLosowanie().has_value(); }

private:
    // Lines kept until the event ends. The line on where the desktop saved its files is left out:
    // the page has no folder, and says instead where its files are waiting.
    class Linie final : public UjscieLinii {
    public:
        void Dopisz(std::string_view linia) override { linie.emplace_back(linia); }
        void DopiszUwage(std::string_view /*linia*/) override {}
        std::vector<std::string> linie;
    };

    // The script opens them after the event: a page may only open a tab from the user's own action.
    class Adresy final : public Przegladarka {
    public:
        WynikOtwarcia Otworz(std::string_view adres) override;
        std::vector<std::string> adresy;
    };

    std::unique_ptr<ZrodloZiarna> zrodlo_ziarna_;
    std::unique_ptr<Zegar> zegar_;
    Linie okienko_druzyn_;
    Linie okienko_wynikow_;
    Linie okienko_gospodarzy_;
    Adresy adresy_;
    PlikiDruzynWPamieci pliki_druzyn_;
    ZapisWynikowWPamieci zapis_wynikow_;  // every set succeeds: nothing leaves memory
    Kontroler kontroler_;
};

}  // namespace ligomat
