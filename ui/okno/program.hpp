// The running program: output folder first, then the window, the controller on its events and
// the three panes as the controller's sinks.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "losowanie/generator.hpp"
#include "losowanie/pliki_druzyn.hpp"
#include "platforma/konwerter_platformy.hpp"
#include "platforma/odczyt_pliku.hpp"
#include "platforma/zapis_systemowy.hpp"
#include "raporty/zapis_wynikow.hpp"
#include "ui/kontroler/kontroler.hpp"
#include "ui/kontroler/przegladarka.hpp"
#include "ui/kontroler/zegar.hpp"
#include "ui/okno/drukowanie.hpp"
#include "ui/okno/okienko_tekstowe.hpp"
#include "ui/okno/okno.hpp"
#include "ui/okno/wybor_pliku.hpp"

namespace ligomat {

class Program {
public:
    // Makes sure `folder_wynikow` exists, builds the window (not shown) and connects it. When the
    // folder cannot be made, the program still runs and the results pane's first line says so. A
    // relative folder is taken from the working directory of this moment (PelnyFolderWynikow).
    // The results pane prints through `drukowanie`; team files are read from `pliki_druzyn` and
    // result files written through `zapis_wynikow`, the desktop's own unless a test says otherwise.
    // Encodings typed under "inne" go through the platform's converter; files are stamped by `zegar`.
    Program(const std::filesystem::path& folder_wynikow, std::unique_ptr<WyborPliku> wybor_pliku,
            std::unique_ptr<Przegladarka> przegladarka, std::unique_ptr<ZrodloZiarna> zrodlo_ziarna,
            std::unique_ptr<Drukowanie> drukowanie = std::make_unique<DrukowanieSystemowe>(),
            std::unique_ptr<PlikiDruzyn> pliki_druzyn = std::make_unique<PlikiDruzynSystemowe>(),
            std::unique_ptr<ZapisWynikow> zapis_wynikow = std::make_unique<ZapisWynikowSystemowy>(),
            std::unique_ptr<Zegar> zegar = std::make_unique<ZegarSystemowy>());

    OknoLigomatu& Okno() { return okno_; }
    const Kontroler& Petla() const { return kontroler_; }

private:
    // Whether the loop goes on: false once the window is closed.
    bool Obsluz(const Zdarzenie& zdarzenie);
    void DopiszBladProgramu() noexcept;

    std::unique_ptr<WyborPliku> wybor_pliku_;
    std::unique_ptr<Przegladarka> przegladarka_;
    std::unique_ptr<ZrodloZiarna> zrodlo_ziarna_;
    std::unique_ptr<Drukowanie> drukowanie_;
    std::unique_ptr<PlikiDruzyn> pliki_druzyn_;
    std::unique_ptr<ZapisWynikow> zapis_wynikow_;
    std::unique_ptr<Zegar> zegar_;
    KonwerterPlatformy konwerter_;             // for the encodings typed under "inne"
    std::filesystem::path folder_wynikow_;     // whole, as every line names it
    std::optional<std::string> blad_folderu_;  // before the window: the folder comes first
    OknoLigomatu okno_;
    OkienkoTekstowe okienko_druzyn_;
    OkienkoTekstowe okienko_wynikow_;
    OkienkoTekstowe okienko_gospodarzy_;
    Kontroler kontroler_;
    bool petla_trwa_ = true;
};

}  // namespace ligomat
