/*
 * Runs each page event through the shared controller and turns what it leaves behind into one
 * answer. The panes, the address list and the result store are members the controller writes into;
 * Obsluz empties the panes and addresses, lets the controller act, then moves their contents out.
 * A file has to be handed over with DodajPlik before the event that reads it.
 */
#include "ui/strona/strona.hpp"

#include <utility>

#include "losowanie/sciezka.hpp"
#include "raporty/wyjscie.hpp"
#include "teksty/teksty.hpp"
#include "ui/kontroler/klucze.hpp"
#include "znaki/konwerter_systemowy.hpp"

namespace ligomat {

// Reports success at once although nothing is open yet: the address only waits in the list for the
// answer.
WynikOtwarcia Strona::Adresy::Otworz(std::string_view adres) {
    adresy.emplace_back(adres);
    return {true, std::string(adres)};
}

// kontroler_ is declared last in the class, so everything passed to it here is built before it and
// destroyed after it. Both pointers are dereferenced, so neither may be null.
Strona::Strona(std::unique_ptr<ZrodloZiarna> zrodlo_ziarna, std::unique_ptr<Zegar> zegar)
    : zrodlo_ziarna_(std::move(zrodlo_ziarna)),
      zegar_(std::move(zegar)),
      kontroler_({okienko_druzyn_, okienko_wynikow_, okienko_gospodarzy_, adresy_, *zrodlo_ziarna_, *zegar_,
                  pliki_druzyn_, zapis_wynikow_, brak_konwertera, konwencje_strony},
                 FolderDlaZapisuWyniku(), kFolderRoboczyStrony) {}

void Strona::DodajPlik(std::string nazwa, std::string bajty) {
    pliki_druzyn_.Dodaj(std::move(nazwa), std::move(bajty));
}

OdpowiedzStrony Strona::Obsluz(const Zdarzenie& zdarzenie) {
    okienko_druzyn_.linie.clear();
    okienko_wynikow_.linie.clear();
    okienko_gospodarzy_.linie.clear();
    adresy_.adresy.clear();
    // Counted before the event: a changed count afterwards tells a set made now from one kept
    // since an earlier event.
    const long long zestawow = zapis_wynikow_.Zestawow();
    kontroler_.Obsluz(zdarzenie);

    OdpowiedzStrony odpowiedz;
    // Every button that writes a set: what it made, or nothing, replaces what was offered.
    const bool wzor = zdarzenie.klucz == klucz::wzor_gospodarzy;
    odpowiedz.losowanie = zdarzenie.klucz == klucz::losuj_terminarz || zdarzenie.klucz == klucz::zapisz_sezon || wzor;
    if (zapis_wynikow_.Zestawow() != zestawow) {
        for (const PlikZestawu& plik : zapis_wynikow_.OstatniZestaw()) {
            odpowiedz.pliki.push_back({TekstSciezki(plik.sciezka.filename()), plik.bajty});
        }
    }
    // Where the desktop names the folder it saved into: the template's in the host pane, whose button it is.
    if (!odpowiedz.pliki.empty()) {
        // Added before the pane lines are moved out below, or this event's answer would lack it.
        const std::string ile = teksty::Liczebnik(static_cast<long long>(odpowiedz.pliki.size()), teksty::nk_083,
                                                  teksty::nk_084, teksty::nk_085);
        (wzor ? okienko_gospodarzy_ : okienko_wynikow_).linie.push_back(teksty::Wypelnij(teksty::ns_003, {ile}));
    }
    odpowiedz.linie_druzyn = std::move(okienko_druzyn_.linie);
    odpowiedz.linie_wynikow = std::move(okienko_wynikow_.linie);
    odpowiedz.linie_gospodarzy = std::move(okienko_gospodarzy_.linie);
    odpowiedz.adresy = std::move(adresy_.adresy);
    odpowiedz.liga = kontroler_.Stan().liga;
    odpowiedz.widok = kontroler_.DoPokazania();
    odpowiedz.niezapisane = kontroler_.NiezapisaneZmiany();
    return odpowiedz;
}

std::vector<StronaA4> Strona::StronyWydruku(std::string_view okienko) const {
    const std::optional<Wydruk>& ostatnie = kontroler_.OstatnieLosowanie();
    return UlozWydrukA4(ostatnie ? *ostatnie : WydrukTekstu(teksty::no_096, okienko));
}

}  // namespace ligomat
