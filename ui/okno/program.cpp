#include "ui/okno/program.hpp"

#include <utility>

#include "eksport/raporty.hpp"
#include "platforma/konwencje_platformy.hpp"
#include "raporty/wyjscie.hpp"
#include "teksty/teksty.hpp"
#include "ui/kontroler/klucze.hpp"

namespace ligomat {

Program::Program(const std::filesystem::path& folder_wynikow, std::unique_ptr<WyborPliku> wybor_pliku,
                 std::unique_ptr<Przegladarka> przegladarka, std::unique_ptr<ZrodloZiarna> zrodlo_ziarna,
                 std::unique_ptr<Drukowanie> drukowanie, std::unique_ptr<PlikiDruzyn> pliki_druzyn,
                 std::unique_ptr<ZapisWynikow> zapis_wynikow, std::unique_ptr<Zegar> zegar)
    : wybor_pliku_(std::move(wybor_pliku)),
      przegladarka_(std::move(przegladarka)),
      zrodlo_ziarna_(std::move(zrodlo_ziarna)),
      drukowanie_(std::move(drukowanie)),
      pliki_druzyn_(std::move(pliki_druzyn)),
      zapis_wynikow_(std::move(zapis_wynikow)),
      zegar_(std::move(zegar)),
      folder_wynikow_(PelnyFolderWynikow(folder_wynikow)),
      blad_folderu_(ZapewnijFolderWynikow(*zapis_wynikow_, folder_wynikow_)),
      okno_(Ustawienia{}, *wybor_pliku_),
      okienko_druzyn_(*okno_.Elementy().Okienko(klucz::okienko_druzyn)),
      okienko_wynikow_(*okno_.Elementy().Okienko(klucz::okienko_wynikow)),
      okienko_gospodarzy_(*okno_.Elementy().Okienko(klucz::okienko_gospodarzy)),
      kontroler_({okienko_druzyn_, okienko_wynikow_, okienko_gospodarzy_, *przegladarka_, *zrodlo_ziarna_, *zegar_,
                  *pliki_druzyn_, *zapis_wynikow_, konwerter_, KonwencjePlatformy()},
                 folder_wynikow_) {
    if (blad_folderu_) {
        okienko_wynikow_.Dopisz(std::string_view(*blad_folderu_));
        okienko_wynikow_.Wyslij();
    }
    DodajDrukowanie(
        *okno_.Elementy().Okienko(klucz::okienko_wynikow), *drukowanie_,
        [this]() -> const Wydruk* {
            const std::optional<Wydruk>& ostatnie = kontroler_.OstatnieLosowanie();
            return ostatnie ? &*ostatnie : nullptr;
        },
        [this](std::string_view linia) {
            // Outside the controller's events, so the pane has nothing gathered to go with it.
            okienko_wynikow_.Dopisz(linia);
            okienko_wynikow_.Wyslij();
        });
    okno_.PolaczZdarzenia([this](const Zdarzenie& zdarzenie) { return Obsluz(zdarzenie); });
}

bool Program::Obsluz(const Zdarzenie& zdarzenie) {
    if (!petla_trwa_) {
        return false;
    }
    // The controller keeps its own failures in; this guard is for the panes themselves (a toolkit
    // allocation that fails), since an exception must never unwind through Qt's signal dispatch.
    try {
        petla_trwa_ = kontroler_.Obsluz(zdarzenie);
        if (const auto& widok = kontroler_.DoPokazania()) {
            okno_.Pokaz(*widok);
        }
        // Whatever the event appended goes into each pane in one edit.
        okienko_druzyn_.Wyslij();
        okienko_wynikow_.Wyslij();
        okienko_gospodarzy_.Wyslij();
    } catch (...) {
        DopiszBladProgramu();
        // A pane that failed must not keep the window from closing.
        petla_trwa_ = petla_trwa_ && !zdarzenie.okno_zamkniete;
    }
    return petla_trwa_;
}

void Program::DopiszBladProgramu() noexcept {
    try {
        okienko_wynikow_.Dopisz(teksty::nk_073);
        okienko_wynikow_.Wyslij();
    } catch (...) {
        // The pane itself cannot take a line: staying alive is all that is left to do.
    }
}

}  // namespace ligomat
