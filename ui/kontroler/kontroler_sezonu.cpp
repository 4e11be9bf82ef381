// The controller's handling of a held season, drawn or opened from its file: its opening, its files
// written again, and the changes of its dates, each shown through the draw's reports step (PokazSezon).
#include <optional>
#include <utility>

#include "eksport/raporty.hpp"
#include "kalendarz/daty.hpp"
#include "losowanie/powod_bledu_pliku.hpp"
#include "losowanie/sciezka.hpp"
#include "raporty/wyjscie.hpp"
#include "sezon/publikacja.hpp"
#include "teksty/teksty.hpp"
#include "ui/kontroler/kontroler.hpp"
#include "znaki/granice.hpp"
#include "znaki/liczby.hpp"
#include "znaki/przytoczenie.hpp"

namespace ligomat {
namespace {

// The league of a season file "<liga>_<numer>.ligomat": its name less the draw number it carries, or
// the whole name when it was renamed past it.
std::string LigaSezonu(std::string_view sciezka, std::string_view numer, std::string_view separatory_sciezki) {
    std::string liga = NazwaLigi(sciezka, separatory_sciezki);
    liga.resize(liga.size() - std::string_view(".ligomat").size());  // CzyPlikSezonu: it ends so
    const std::string przyrostek = "_" + std::string(numer);
    if (!numer.empty() && liga.size() > przyrostek.size() && liga.ends_with(przyrostek)) {
        liga.resize(liga.size() - przyrostek.size());
    }
    return liga;
}

}  // namespace

void Kontroler::UstawNiezapisane(int ile) {
    if (ile != niezapisane_) {
        ostrzezono_przed_zamknieciem_ = false;
        ostrzezono_przed_losowaniem_ = false;
    }
    niezapisane_ = ile;
}

std::string Kontroler::NazwaPlikuSezonu() const {
    const std::string numer = sezon_ ? sezon_->numer_losowania : std::string();
    return TekstSciezki(SciezkaWyniku({}, stan_.liga, numer, formaty_wynikow[format_sezonu].rozszerzenie));
}

std::optional<std::string> Kontroler::OdmowaZastapieniaSezonu(const SezonZapisany& nowy) {
    const std::string sciezka =
        TekstSciezki(SciezkaWyniku(stan_.ustawienia.wyjscie.folder_dla_zapisu_wyniku, stan_.liga, nowy.numer_losowania,
                                   formaty_wynikow[format_sezonu].rozszerzenie));
    if (!pliki_druzyn_.CzyIstnieje(sciezka)) {
        return std::nullopt;
    }
    const OdczytPliku odczyt = pliki_druzyn_.Czytaj(sciezka, granice::maks_bajtow_pliku_sezonu);
    const WynikOdczytuSezonu wynik =
        odczyt.blad == 0 && !odczyt.za_duzy ? CzytajSezon(odczyt.bajty) : WynikOdczytuSezonu{};
    std::string powod;
    if (!wynik.sezon) {
        powod = teksty::nk_304;
    } else if (!wynik.sezon->zmiany.empty()) {
        powod = teksty::Wypelnij(teksty::nk_301, {std::to_string(wynik.sezon->zmiany.size())});
    } else {
        // What this draw's calendars would publish: every event at 0 on the draw's own days.
        std::optional<Publikacja> publikacja;
        if (const std::optional<TerminyMeczow> terminy = TerminySezonu(nowy)) {
            std::optional<MiejscaMeczow> miejsca;
            if (nowy.gospodarze) {
                miejsca = MiejscaSezonu(nowy, *nowy.gospodarze, terminy);
            }
            publikacja =
                Opublikuj(nowy.terminarz, nowy.Druzyny(), *terminy, CzytajGodzine(nowy.opis_kalendarza.godzina),
                          std::nullopt, miejsca ? &*miejsca : nullptr);
        }
        SezonZapisany jak_nowy = *wynik.sezon;
        jak_nowy.formaty = nowy.formaty;
        jak_nowy.opublikowane = nowy.opublikowane;
        if (!(jak_nowy == nowy)) {
            powod = teksty::nk_303;
        } else if (wynik.sezon->opublikowane && wynik.sezon->opublikowane != publikacja) {
            powod = teksty::nk_302;
        }
    }
    if (powod.empty()) {
        return std::nullopt;
    }
    return teksty::Wypelnij(teksty::nk_300, {sciezka, powod, nowy.numer_losowania, std::string(teksty::no_124),
                                             std::string(teksty::no_125), std::string(teksty::no_121)});
}

void Kontroler::PorzucSezon(bool w_okienku_druzyn) {
    if (sezon_ && niezapisane_ > 0) {
        const std::string linia = teksty::Wypelnij(teksty::nk_307, {std::to_string(niezapisane_), NazwaPlikuSezonu()});
        okienko_wynikow_.Dopisz(linia);
        if (w_okienku_druzyn) {
            okienko_druzyn_.Dopisz(linia);
        }
    }
    sezon_.reset();
    UstawNiezapisane(0);
}

std::optional<SezonZapisany> Kontroler::WczytajPlikSezonu(const std::string& sciezka) {
    // One line: the file, why it was refused, and that the window kept what it had.
    const auto odmow = [&](std::string powod) {
        const std::string linia = teksty::Wypelnij(teksty::nk_146, {sciezka, std::move(powod)});
        okienko_wynikow_.Dopisz(linia);
        // Also where the file was chosen, as a refused team file is, set apart from the listing above;
        // the results pane keeps it beside the season's own lines.
        okienko_druzyn_.Dopisz(std::string_view{});
        okienko_druzyn_.Dopisz(linia);
        return std::nullopt;
    };
    const OdczytPliku odczyt = pliki_druzyn_.Czytaj(sciezka, granice::maks_bajtow_pliku_sezonu);
    if (odczyt.za_duzy) {
        const long long najwiecej = static_cast<long long>(granice::maks_bajtow_pliku_sezonu);
        const std::string bajtow = teksty::Liczebnik(najwiecej, teksty::nk_331, teksty::nk_332, teksty::nk_333);
        return odmow(teksty::Wypelnij(teksty::nk_161, {"> " + bajtow, std::to_string(najwiecej)}));
    }
    if (odczyt.blad != 0) {
        return odmow(std::string(PowodBleduPliku(odczyt.blad, DzialanieNaPliku::odczyt)) + ".");
    }
    WynikOdczytuSezonu wynik = CzytajSezon(odczyt.bajty);
    if (!wynik.sezon) {
        return odmow(std::move(wynik.powod));
    }
    return std::move(wynik.sezon);
}

void Kontroler::OtworzSezon(const std::string& sciezka, const WartosciOkna& wartosci) {
    stan_.plik_z_nazwami = sciezka;
    if (!pliki_druzyn_.CzyIstnieje(sciezka)) {
        return;  // a path that names no file yet: silence, as for a team file
    }
    std::optional<SezonZapisany> otwarty = WczytajPlikSezonu(sciezka);
    if (!otwarty) {
        return;
    }
    SezonZapisany& sezon = *otwarty;
    PorzucSezon(true);
    // The loop takes the season's state as its own, and the window shows it, raising no event.
    stan_.liga = LigaSezonu(sciezka, sezon.numer_losowania, separatory_sciezki_);
    const bool byli_gospodarze = stan_.gospodarze.has_value();
    PrzejmijSezon(sezon, stan_);
    do_pokazania_ = WidokSezonu(sezon, stan_.ustawienia, wartosci);

    okienko_druzyn_.Dopisz(ListingDruzyn(stan_.liga, *stan_.druzyny));
    PokazGospodarzySezonu(sciezka, sezon, byli_gospodarze);
    okienko_wynikow_.Dopisz(teksty::Wypelnij(teksty::nk_147, {sciezka}));
    okienko_wynikow_.Dopisz(teksty::Wypelnij(teksty::nk_154, {sezon.numer_losowania}));
    if (!sezon.zmiany.empty()) {
        PokazZmiany(sezon);
    }
    PokazSezon(sezon, false);
    sezon_ = std::move(sezon);
    UstawNiezapisane(0);
}

void Kontroler::ZapiszPlikiSezonu(const WartosciOkna& wartosci) {
    if (!sezon_) {
        okienko_wynikow_.Dopisz(teksty::Wypelnij(teksty::nk_148, {std::string(teksty::no_124)}));
        return;
    }
    const Ustawienia& ustawienia = stan_.ustawienia;
    SezonZapisany sezon = *sezon_;
    // The calendar as the inputs show it now dates the same pairings, checked as at a draw.
    UstawKalendarzZOkna(sezon, wartosci, ustawienia);
    sezon.terminy.clear();
    if (sezon.z_kalendarzem) {
        const int kolejek = static_cast<int>(sezon.terminarz.size());
        WynikKalendarza daty = UlozKalendarz(sezon.opis_kalendarza, kolejek);
        if (!daty.kalendarz) {
            okienko_wynikow_.Dopisz(std::string(teksty::nk_149));
            okienko_wynikow_.Dopisz(daty.odmowa);
            return;
        }
        sezon.terminy = std::move(daty.kalendarz->terminy);
    }
    okienko_wynikow_.Dopisz(teksty::Wypelnij(teksty::nk_154, {sezon.numer_losowania}));
    const bool nowe_daty = sezon.z_kalendarzem != sezon_->z_kalendarzem ||
                           !(sezon.opis_kalendarza == sezon_->opis_kalendarza) || sezon.terminy != sezon_->terminy;
    const WlaczoneFormaty zapisane = PokazSezon(sezon, true);
    sezon_ = std::move(sezon);
    // Saved in its own file, the season has nothing left to lose; new dates written only elsewhere are one
    // more change that file does not hold.
    if (zapisane[format_sezonu]) {
        UstawNiezapisane(0);
    } else if (nowe_daty) {
        UstawNiezapisane(niezapisane_ + 1);
    }
}

void Kontroler::PokazZmiany(const SezonZapisany& sezon) {
    if (sezon.zmiany.empty()) {
        okienko_wynikow_.Dopisz(teksty::nk_159);
        return;
    }
    okienko_wynikow_.Dopisz(
        teksty::Wypelnij(teksty::nk_158, {std::to_string(sezon.zmiany.size()), std::string(teksty::no_125)}));
    const ListaDruzyn druzyny = sezon.Druzyny();
    for (std::size_t i = 0; i < sezon.zmiany.size(); ++i) {
        okienko_wynikow_.Dopisz(std::to_string(i + 1) + ". " + OpisZmiany(sezon.zmiany[i], druzyny));
    }
}

void Kontroler::Przeloz(const WartosciOkna& wartosci) {
    const std::optional<Kalendarz> kalendarz = sezon_ ? sezon_->KalendarzSezonu() : std::nullopt;
    if (!kalendarz) {
        okienko_wynikow_.Dopisz(teksty::Wypelnij(teksty::nk_155, {std::string(teksty::no_102)}));
        return;
    }
    SezonZapisany& sezon = *sezon_;
    OcenaZmiany ocena = OcenZmiane({wartosci.przeloz_kolejka, wartosci.przeloz_mecz, wartosci.przeloz_termin,
                                    stan_.ustawienia.przeloz_w_dzien_bez_meczow},
                                   sezon.Druzyny(), sezon.terminarz, *kalendarz, sezon.opis_kalendarza, sezon.zmiany,
                                   sezon.gospodarze ? &*sezon.gospodarze : nullptr);
    if (!ocena.zmiana) {
        okienko_wynikow_.Dopisz(teksty::Wypelnij(teksty::nk_156, {ocena.odmowa}));
        return;
    }
    // Each warning is a whole line of its own, "Uwaga:" included.
    for (const std::string& ostrzezenie : ocena.ostrzezenia) {
        okienko_wynikow_.Dopisz(ostrzezenie);
    }
    sezon.zmiany.push_back(*ocena.zmiana);
    UstawNiezapisane(niezapisane_ + 1);
    PokazZmiany(sezon);
    PokazSezon(sezon, false);
}

void Kontroler::CofnijZmiane(const WartosciOkna& wartosci) {
    if (!sezon_ || sezon_->zmiany.empty()) {
        okienko_wynikow_.Dopisz(teksty::nk_159);
        return;
    }
    SezonZapisany& sezon = *sezon_;
    const auto ile = static_cast<long long>(sezon.zmiany.size());
    long long numer = ile;  // a blank number takes back the last change
    if (wartosci.cofnij_numer.find_first_not_of(" \t") != std::string::npos) {
        const LiczbaCalkowita liczba = CzytajLiczbe(wartosci.cofnij_numer);
        numer = liczba.rodzaj == LiczbaCalkowita::Rodzaj::liczba ? liczba.wartosc : 0;
        if (numer < 1 || numer > ile) {
            okienko_wynikow_.Dopisz(teksty::Wypelnij(
                teksty::nk_198,
                {teksty::ZWielkiejLitery(teksty::no_139), Przytocz(wartosci.cofnij_numer), std::to_string(ile)}));
            return;
        }
    }
    sezon.zmiany.erase(sezon.zmiany.begin() + (numer - 1));
    UstawNiezapisane(niezapisane_ + 1);
    PokazZmiany(sezon);
    PokazSezon(sezon, false);
}

}  // namespace ligomat
