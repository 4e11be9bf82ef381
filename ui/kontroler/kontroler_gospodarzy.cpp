// The controller's handling of the host file: read when its path is chosen or typed, again for a new
// team list and at every press of the draw button, taken by the held season, shown again with an opened
// season, and its template written for the clubs to fill in.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gospodarze/plik_gospodarzy.hpp"
#include "gospodarze/wspolne_boiska.hpp"
#include "gospodarze/wyjscie/listing_gospodarzy.hpp"
#include "gospodarze/wyjscie/wzor_gospodarzy.hpp"
#include "kalendarz/daty.hpp"
#include "losowanie/losowanie_sezonu.hpp"
#include "losowanie/sciezka.hpp"
#include "raporty/plik_wynikowy.hpp"
#include "raporty/wyjscie.hpp"
#include "sezon/zmiany_miejsc.hpp"
#include "teksty/teksty.hpp"
#include "ui/kontroler/kontroler.hpp"

namespace ligomat {
namespace {

// No host file chosen: an empty input, or one of blanks alone.
bool CzyPusta(std::string_view sciezka) {
    return sciezka.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

std::optional<TerminyMeczow> Kontroler::TerminySezonu(const SezonZapisany& sezon) {
    const std::optional<Kalendarz> kalendarz = sezon.KalendarzSezonu();
    if (!kalendarz) {
        return std::nullopt;
    }
    return TerminyPoZmianach(sezon.terminarz, *kalendarz, sezon.zmiany);
}

MiejscaMeczow Kontroler::MiejscaSezonu(const SezonZapisany& sezon, const UstawieniaGospodarzy& gospodarze,
                                       const std::optional<TerminyMeczow>& terminy) {
    const std::optional<Godzina> godzina = terminy ? CzytajGodzine(sezon.opis_kalendarza.godzina) : std::nullopt;
    return UlozMiejscaMeczow(sezon.terminarz, sezon.Druzyny(), gospodarze, terminy ? &*terminy : nullptr,
                             sezon.opis_kalendarza, godzina);
}

WynikOdczytuGospodarzy Kontroler::CzytajPlikGospodarzy() {
    return WczytajGospodarzy(pliki_druzyn_, stan_.plik_gospodarzy, *stan_.druzyny, stan_.ustawienia.kodowanie_znakow,
                             konwerter_);
}

void Kontroler::WybierzPlikGospodarzy(const std::string& sciezka) {
    stan_.plik_gospodarzy = sciezka;
    if (CzyPusta(sciezka)) {
        if (stan_.gospodarze) {
            stan_.gospodarze.reset();
            okienko_gospodarzy_.Dopisz(std::string_view{});
            okienko_gospodarzy_.Dopisz(teksty::nk_515);
        }
        return;
    }
    if (!pliki_druzyn_.CzyIstnieje(sciezka)) {
        return;  // a path that names no file yet: silence, the settings stay
    }
    // The list held while a team file failed to load is another file's: the settings would name its teams.
    if (!stan_.druzyny || stan_.plik_niewczytany) {
        okienko_gospodarzy_.Dopisz(std::string_view{});
        okienko_gospodarzy_.Dopisz(teksty::Wypelnij(teksty::nk_510, {sciezka, std::string(teksty::no_008)}));
        return;
    }
    WynikOdczytuGospodarzy odczyt = CzytajPlikGospodarzy();
    if (!odczyt.ustawienia) {
        PokazOdmoweGospodarzy(teksty::nk_511, odczyt.bledy);
        return;
    }
    PrzyjmijGospodarzy(std::move(*odczyt.ustawienia));
    if (sezon_) {
        ZastosujGospodarzyDoSezonu();
    }
}

void Kontroler::GospodarzeNowejListy() {
    // Settings are by team index: another list's would give each setting to another team.
    const bool byly = stan_.gospodarze.has_value();
    stan_.gospodarze.reset();
    if (!CzyPusta(stan_.plik_gospodarzy) && pliki_druzyn_.CzyIstnieje(stan_.plik_gospodarzy)) {
        WynikOdczytuGospodarzy odczyt = CzytajPlikGospodarzy();
        if (odczyt.ustawienia) {
            PrzyjmijGospodarzy(std::move(*odczyt.ustawienia));
        } else {
            PokazOdmoweGospodarzy(teksty::nk_512, odczyt.bledy);
        }
    } else if (byly) {
        okienko_gospodarzy_.Dopisz(std::string_view{});
        okienko_gospodarzy_.Dopisz(teksty::Wypelnij(teksty::nk_513, {std::string(teksty::no_200)}));
    }
}

bool Kontroler::OdmowGospodarzy() {
    if (CzyPusta(stan_.plik_gospodarzy)) {
        return false;
    }
    WynikOdczytuGospodarzy odczyt = CzytajPlikGospodarzy();
    if (!odczyt.ustawienia) {
        std::vector<std::string> komunikaty = {
            teksty::Wypelnij(teksty::nk_514, {stan_.plik_gospodarzy, std::string(teksty::no_200)})};
        komunikaty.insert(komunikaty.end(), odczyt.bledy.begin(), odczyt.bledy.end());
        okienko_wynikow_.Dopisz(RaportNiemoznosci(stan_.liga, komunikaty));
        return true;
    }
    // What the clubs changed since the pane last listed the file, the pane lists again.
    if (odczyt.ustawienia != stan_.gospodarze) {
        PrzyjmijGospodarzy(std::move(*odczyt.ustawienia));
    }
    return false;
}

std::optional<ParyBoisk> Kontroler::ParyBoiskLosowania(const OpisKalendarza& opis) const {
    if (!stan_.gospodarze) {
        return std::nullopt;
    }
    const Ustawienia& ustawienia = stan_.ustawienia;
    // The terms decide when two hosts' days can meet; a calendar the draw will refuse, or rounds it will
    // refuse before the calendar, leave the pairs to that refusal.
    if (ustawienia.liczba_rund < 0 || ustawienia.liczba_rund > NajwiecejRund(*stan_.druzyny)) {
        return std::nullopt;
    }
    std::optional<Kalendarz> kalendarz;
    if (ustawienia.daty_kolejek) {
        kalendarz = UlozKalendarz(opis, ustawienia.liczba_rund * (stan_.druzyny->n() - 1)).kalendarz;
        if (!kalendarz) {
            return std::nullopt;
        }
    }
    return ParyWspolnychBoisk(*stan_.druzyny, *stan_.gospodarze, kalendarz ? &*kalendarz : nullptr, stan_.wymagania);
}

void Kontroler::PrzyjmijGospodarzy(UstawieniaGospodarzy ustawienia) {
    okienko_gospodarzy_.Dopisz(ListingGospodarzy(stan_.liga, *stan_.druzyny, ustawienia));
    stan_.gospodarze = std::move(ustawienia);
}

void Kontroler::PokazOdmoweGospodarzy(std::string_view wzor, const std::vector<std::string>& bledy) {
    okienko_gospodarzy_.Dopisz(std::string_view{});
    okienko_gospodarzy_.Dopisz(teksty::Wypelnij(wzor, {stan_.plik_gospodarzy}));
    okienko_gospodarzy_.Dopisz(bledy);
}

void Kontroler::ZastosujGospodarzyDoSezonu() {
    SezonZapisany& sezon = *sezon_;
    if (sezon.gospodarze == stan_.gospodarze) {
        return;
    }
    // A season without settings places its matches as no host file does.
    const std::optional<TerminyMeczow> terminy = TerminySezonu(sezon);
    const MiejscaMeczow przed = MiejscaSezonu(sezon, sezon.gospodarze.value_or(UstawieniaGospodarzy{}), terminy);
    sezon.gospodarze = stan_.gospodarze;
    okienko_wynikow_.Dopisz(teksty::Wypelnij(teksty::nk_520, {stan_.plik_gospodarzy, std::string(teksty::no_125)}));
    okienko_wynikow_.Dopisz(LinieZmianMiejsc(sezon.terminarz, sezon.Druzyny(), terminy ? &*terminy : nullptr, przed,
                                             MiejscaSezonu(sezon, *sezon.gospodarze, terminy)));
    UstawNiezapisane(niezapisane_ + 1);
    PokazSezon(sezon, false);
}

void Kontroler::PokazGospodarzySezonu(const std::string& sciezka, const SezonZapisany& sezon, bool byly) {
    if (sezon.gospodarze) {
        okienko_gospodarzy_.Dopisz(ListingGospodarzy(stan_.liga, *stan_.druzyny, *sezon.gospodarze));
    } else if (byly) {
        okienko_gospodarzy_.Dopisz(std::string_view{});
        okienko_gospodarzy_.Dopisz(teksty::Wypelnij(teksty::nk_524, {sciezka}));
    }
}

void Kontroler::ZapiszWzorGospodarzy() {
    // The template of a list held while a team file failed to load would carry another league's teams.
    if (!stan_.druzyny || stan_.plik_niewczytany) {
        okienko_gospodarzy_.Dopisz(teksty::Wypelnij(teksty::nk_516, {std::string(teksty::no_008)}));
        return;
    }
    const UstawieniaWyjscia& wyjscie = stan_.ustawienia.wyjscie;
    const std::filesystem::path& folder = wyjscie.folder_dla_zapisu_wyniku;
    if (const std::optional<std::string> blad = ZapewnijFolderWynikow(zapis_wynikow_, folder)) {
        okienko_gospodarzy_.Dopisz(*blad);
        return;
    }
    std::optional<std::string> skoroszyt =
        WzorGospodarzyXlsx(stan_.liga, *stan_.druzyny, zegar_.Teraz(), wyjscie.folder_roboczy);
    if (!skoroszyt) {
        okienko_gospodarzy_.Dopisz(teksty::Wypelnij(teksty::nk_518, {TekstSciezki(wyjscie.folder_roboczy)}));
        return;
    }
    const std::vector<PlikZestawu> pliki = {
        {SciezkaWzoru(folder, stan_.liga, ".xlsx"), std::move(*skoroszyt)},
        {SciezkaWzoru(folder, stan_.liga, ".csv"), WzorGospodarzyCsv(*stan_.druzyny)}};
    const WynikZestawu wynik = zapis_wynikow_.ZapiszZestaw(folder, pliki, wyjscie.cierpliwosc_blokady);
    if (wynik.folder_zajety) {
        const auto sekundy = std::chrono::duration_cast<std::chrono::seconds>(wyjscie.cierpliwosc_blokady).count();
        okienko_gospodarzy_.Dopisz(
            teksty::Wypelnij(teksty::nk_071, {TekstSciezki(wynik.plik), std::to_string(sekundy)}));
        return;
    }
    if (wynik.blad != 0) {
        okienko_gospodarzy_.Dopisz(KomunikatBleduZapisu(wynik.plik, wynik.blad));
        okienko_gospodarzy_.Dopisz(teksty::nk_519);
        return;
    }
    // Where the files went is this computer's, as after a draw.
    okienko_gospodarzy_.DopiszUwage(teksty::Wypelnij(
        teksty::nk_517, {TekstSciezki(zapis_wynikow_.NazwijFolder(folder)), TekstSciezki(pliki[0].sciezka.filename()),
                         TekstSciezki(pliki[1].sciezka.filename())}));
}

}  // namespace ligomat
