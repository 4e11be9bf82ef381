#include "ui/kontroler/kontroler.hpp"

#include <algorithm>
#include <utility>

#include "engine/granice.hpp"
#include "engine/kodowania_oferowane.hpp"
#include "engine/liczby.hpp"
#include "engine/losowanie_sezonu.hpp"
#include "engine/numer_losowania.hpp"
#include "engine/powod_bledu_pliku.hpp"
#include "engine/sciezka.hpp"
#include "engine/ta_sama_druzyna.hpp"
#include "engine/tekst_wymagan.hpp"
#include "reports/raporty.hpp"
#include "texts/teksty.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/kontroler/opis_okna.hpp"

namespace ligomat {
namespace {

// A path that names a season file rather than a team file: by its extension, in any letter case.
bool CzyPlikSezonu(std::string_view sciezka) {
    constexpr std::string_view rozszerzenie = ".ligomat";
    if (sciezka.size() < rozszerzenie.size()) {
        return false;
    }
    const std::string_view koniec = sciezka.substr(sciezka.size() - rozszerzenie.size());
    return std::equal(koniec.begin(), koniec.end(), rozszerzenie.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

// The league of a season file "<liga>_<numer>.ligomat": its name less the draw number it carries, or
// the whole name when it was renamed past it.
std::string LigaSezonu(std::string_view sciezka, std::string_view numer) {
    std::string liga = NazwaLigi(sciezka);
    liga.resize(liga.size() - std::string_view(".ligomat").size());  // CzyPlikSezonu: it ends so
    const std::string przyrostek = "_" + std::string(numer);
    if (!numer.empty() && liga.size() > przyrostek.size() && liga.ends_with(przyrostek)) {
        liga.resize(liga.size() - przyrostek.size());
    }
    return liga;
}

// The "Kalendarz" tab as it is now: its inputs' texts, its form and its holidays switch.
OpisKalendarza OpisZOkna(const WartosciOkna& wartosci, const Ustawienia& ustawienia) {
    return {.pierwsza_kolejka = wartosci.pierwsza_kolejka,
            .forma = ustawienia.forma_terminu,
            .bez_meczow = wartosci.bez_meczow,
            .dodatkowe_terminy = wartosci.dodatkowe_terminy,
            .pomijaj_swieta = ustawienia.pomijaj_swieta,
            .ostatni_termin = wartosci.ostatni_termin,
            .godzina = wartosci.godzina};
}

}  // namespace

Kontroler::Kontroler(const Otoczenie& otoczenie, std::filesystem::path folder_wynikow,
                     std::filesystem::path folder_roboczy)
    : okienko_druzyn_(otoczenie.okienko_druzyn),
      okienko_wynikow_(otoczenie.okienko_wynikow),
      przegladarka_(otoczenie.przegladarka),
      zrodlo_ziarna_(otoczenie.zrodlo_ziarna),
      zegar_(otoczenie.zegar),
      pliki_druzyn_(otoczenie.pliki_druzyn),
      zapis_wynikow_(otoczenie.zapis_wynikow),
      konwerter_(otoczenie.konwerter) {
    stan_.ustawienia.wyjscie.folder_dla_zapisu_wyniku = std::move(folder_wynikow);
    stan_.ustawienia.wyjscie.folder_roboczy = std::move(folder_roboczy);
    stan_.ustawienia.wyjscie.konwerter = &konwerter_;
}

bool Kontroler::Obsluz(const Zdarzenie& zdarzenie) {
    // A failure nobody foresaw ends the event here, never in the toolkit: the state goes back to what
    // it was before the event, the results pane says so, and the window lives on.
    StanPetli przed = stan_;
    do_pokazania_.reset();
    try {
        return ObsluzKroki(zdarzenie);
    } catch (...) {
        stan_ = std::move(przed);
        okienko_wynikow_.Dopisz(teksty::nk_073);
        return true;
    }
}

bool Kontroler::ObsluzKroki(const Zdarzenie& zdarzenie) {
    // The steps are numbered as the loop runs them; the order carries meaning: the encoding chosen
    // by this very event reaches the output encoding (6 after 4 and 5), and a draw sees the check
    // boxes as they are at the press (6 before 12).
    if (zdarzenie.okno_zamkniete) {  // 1
        return false;
    }
    const std::string& klucz = zdarzenie.klucz;
    const WartosciOkna& wartosci = zdarzenie.wartosci;
    Ustawienia& ustawienia = stan_.ustawienia;

    if (klucz == klucz::url_pomoc) {  // 2
        OtworzAdres(teksty::na_001);
    }
    if (klucz == klucz::url_strona) {  // 3
        OtworzAdres(teksty::na_002);
    }
    if (klucz == klucz::otworz_folder_wynikow) {  // 3, for the output folder: the results pane's menu
        OtworzAdres(TekstSciezki(PelnaSciezkaFolderu(ustawienia.wyjscie.folder_dla_zapisu_wyniku)));
    }
    if (klucz.starts_with(klucz::przedrostek_kodu)) {  // 4
        ustawienia.kodowanie_znakow = klucz.substr(klucz::przedrostek_kodu.size());
    }
    if (klucz == klucz::inny_kod) {  // 5: blanks become "-", nothing else is touched
        ustawienia.kodowanie_znakow = wartosci.inny_kod_wartosc;
        std::replace(ustawienia.kodowanie_znakow.begin(), ustawienia.kodowanie_znakow.end(), ' ', '-');
    }
    if (const auto forma = FormaZKlucza(klucz)) {  // 5, for the term form: its radio buttons
        ustawienia.forma_terminu = *forma;
    }
    for (const OpisElementu& opis : elementy_okna) {  // 6: every check box into its setting
        if (opis.rodzaj == RodzajElementu::pole_wyboru) {
            UstawieniePola(ustawienia, opis) = Zaznaczenie(wartosci, opis);
        }
    }
    ustawienia.wyjscie.kodowanie_znakow_wynikowe =
        KodowanieWynikowe(ustawienia.takie_samo_kodowanie_wynikowe, ustawienia.kodowanie_znakow);
    if (klucz == klucz::liczba_rund) {  // 7
        ustawienia.liczba_rund = CzytajLiczbeRund(wartosci.liczba_rund);
    }
    if (klucz == klucz::naprzemienni) {  // 8
        stan_.wymagania.naprzemienni = CzytajListeNumerow(wartosci.naprzemienni);
    }
    if (klucz == klucz::start_w_domu) {  // 9
        stan_.wymagania.start_dom = CzytajListeNumerow(wartosci.start_w_domu);
    }
    if (klucz == klucz::pary_derbowe) {  // 10
        stan_.wymagania.wymagana_para_derbowa = CzytajParyDerbowe(wartosci.pary_derbowe);
    }
    if (klucz == klucz::wybor_pliku_z_nazwami && CzyPlikSezonu(wartosci.wybor_pliku_z_nazwami)) {  // 11, a season
        OtworzSezon(wartosci.wybor_pliku_z_nazwami, wartosci);
    } else if (klucz == klucz::wybor_pliku_z_nazwami) {  // 11
        WybierzPlik(wartosci.wybor_pliku_z_nazwami);
    }
    if (klucz == klucz::losuj_terminarz) {  // 12
        LosujTerminarz(wartosci);
    }
    if (klucz == klucz::zapisz_sezon) {  // 12, for the held season: its files again
        ZapiszPlikiSezonu(wartosci);
    }
    if (klucz == klucz::przeloz) {  // 12, for the held season: a change of its dates
        Przeloz(wartosci);
    }
    if (klucz == klucz::cofnij_zmiane) {  // 12, for the held season: a change taken back
        CofnijZmiane(wartosci);
    }
    return true;
}

void Kontroler::OtworzAdres(std::string_view adres) {
    const WynikOtwarcia wynik = przegladarka_.Otworz(adres);
    if (!wynik.przyjety) {
        okienko_wynikow_.Dopisz(teksty::Wypelnij(teksty::nk_050, {wynik.adres}));
    }
}

void Kontroler::WybierzPlik(const std::string& sciezka) {
    stan_.plik_z_nazwami = sciezka;
    stan_.liga = NazwaLigi(sciezka);
    stan_.plik_niewczytany = false;
    if (!pliki_druzyn_.CzyIstnieje(sciezka)) {
        return;  // a path that names no file yet: silence, the list stays
    }
    WynikWczytania wczytane = WczytajNazwy(pliki_druzyn_, sciezka, stan_.ustawienia.kodowanie_znakow, konwerter_);
    if (!wczytane.druzyny) {
        stan_.plik_niewczytany = true;
        okienko_druzyn_.Dopisz(RaportBleduOdczytu(stan_.liga, wczytane.powod));
        DopiszPodpowiedz(wczytane);
        return;
    }
    stan_.druzyny = std::move(wczytane.druzyny);
    // The derby text stays in its input and is read again only at its next edit; pairs typed for
    // the previous list would name other teams now.
    stan_.wymagania.wymagana_para_derbowa.fill(-1);
    okienko_druzyn_.Dopisz(ListingDruzyn(stan_.liga, *stan_.druzyny));
    DopiszPodpowiedz(wczytane);
    // What a press would refuse, said at once: the list is fixed in the file, not in the window.
    if (const auto liczba = SprawdzLiczbeDruzyn(*stan_.druzyny)) {
        okienko_druzyn_.Dopisz(liczba->komunikat);
    }
    if (const auto powtorzenia = OpisPowtorzen(*stan_.druzyny)) {
        okienko_druzyn_.Dopisz(teksty::Wypelnij(teksty::nk_100, {*powtorzenia}));
    }
}

void Kontroler::DopiszPodpowiedz(const WynikWczytania& wczytane) {
    if (wczytane.podpowiedz) {
        okienko_druzyn_.Dopisz(*wczytane.podpowiedz);
    }
}

void Kontroler::LosujTerminarz(const WartosciOkna& wartosci) {
    if (!pliki_druzyn_.CzyIstnieje(stan_.plik_z_nazwami)) {
        return;
    }
    // The list held now is another file's: drawing it under this file's name would replace this
    // league's files with the wrong teams.
    if (stan_.plik_niewczytany) {
        okienko_wynikow_.Dopisz(
            RaportNiemoznosci(stan_.liga, {teksty::Wypelnij(teksty::nk_025, {stan_.plik_z_nazwami})}));
        return;
    }
    if (!stan_.druzyny) {
        return;
    }
    const Ustawienia& ustawienia = stan_.ustawienia;
    if (ustawienia.raporty == WlaczoneRaporty{false, false, false}) {
        okienko_wynikow_.Dopisz(teksty::Wypelnij(teksty::nk_103, {std::string(teksty::no_019)}));
        return;
    }
    // Two entries of one team would be drawn as two teams, and the files would pair it with itself.
    if (const auto powtorzenia = OpisPowtorzen(*stan_.druzyny)) {
        okienko_wynikow_.Dopisz(RaportNiemoznosci(stan_.liga, {teksty::Wypelnij(teksty::nk_101, {*powtorzenia})}));
        return;
    }
    // The draw applies what the inputs show, or says why not.
    const OdmowaWymagan odmowa =
        SprawdzTekstyWymagan({wartosci.naprzemienni, wartosci.start_w_domu, wartosci.pary_derbowe}, stan_.wymagania,
                             stan_.druzyny->liczba_prawdziwych());
    if (odmowa.kod != kod::mozliwe) {
        okienko_wynikow_.Dopisz(RaportNiemoznosci(stan_.liga, odmowa.komunikaty));
        return;
    }
    // A typed number draws that season again, or is refused; a blank one asks for a new draw, which gets
    // a number of its own, so that every draw can be checked by drawing it again.
    const int prawdziwych = stan_.druzyny->liczba_prawdziwych();
    const bool wpisany = wartosci.numer_losowania.find_first_not_of(" \t") != std::string::npos;
    const OdczytNumeru odczyt = wpisany ? CzytajNumer(wartosci.numer_losowania, teksty::no_121, prawdziwych)
                                        : OdczytNumeru{NowyNumer(zrodlo_ziarna_.NoweZiarno(), prawdziwych), {}};
    if (!odczyt.numer) {
        okienko_wynikow_.Dopisz(RaportNiemoznosci(stan_.liga, {odczyt.powod}));
        return;
    }
    const NumerLosowania numer = *odczyt.numer;
    GeneratorZNumeru generator(numer);
    // The calendar inputs are read as shown, like the requirement texts, and only when it is on.
    const OpisKalendarza kalendarz = OpisZOkna(wartosci, ustawienia);
    // LosujSezon works on its own copy of the requirements; the set as entered stays for the next press.
    const WynikLosowania wynik =
        LosujSezon(*stan_.druzyny, stan_.liga, ustawienia.liczba_rund, ustawienia.wszystkie_rundy_symetrycznie,
                   stan_.wymagania, generator, ustawienia.daty_kolejek ? &kalendarz : nullptr);
    if (wynik.kod != kod::mozliwe) {
        okienko_wynikow_.Dopisz(wynik.odmowa);
        return;
    }
    // The season whole, as its file keeps it: the list as loaded, the inputs as shown, the number.
    SezonZapisany sezon;
    const ListaDruzyn& druzyny = *stan_.druzyny;
    sezon.nazwy.assign(druzyny.nazwa.begin(), druzyny.nazwa.begin() + druzyny.liczba_prawdziwych());
    sezon.kodowanie_znakow = ustawienia.kodowanie_znakow;
    sezon.teksty_wymagan = {wartosci.naprzemienni, wartosci.start_w_domu, wartosci.pary_derbowe};
    sezon.wymagania = stan_.wymagania;
    sezon.wymagania.maja_pare_derbowa.clear();
    sezon.liczba_rund = ustawienia.liczba_rund;
    sezon.wszystkie_rundy_symetrycznie = ustawienia.wszystkie_rundy_symetrycznie;
    sezon.z_kalendarzem = ustawienia.daty_kolejek;
    sezon.opis_kalendarza = kalendarz;
    sezon.numer_losowania = TekstNumeru(numer);
    sezon.terminarz = wynik.sezon.rzeczywista_kolejka;
    if (wynik.kalendarz) {
        sezon.terminy = wynik.kalendarz->terminy;
    }
    // The number heads the draw's lines, so the files line stays the last. In the pane only: every part of
    // a printout begins a page, and this line would print alone on a page of its own.
    okienko_wynikow_.Dopisz(teksty::Wypelnij(teksty::nk_154, {sezon.numer_losowania}));
    PokazSezon(sezon, true);
    sezon_ = std::move(sezon);
}

void Kontroler::PokazSezon(const SezonZapisany& sezon, bool z_plikami) {
    const Ustawienia& ustawienia = stan_.ustawienia;
    // The season's own terms and hour: what a draw, an opening or new calendar inputs left in it.
    const std::optional<Kalendarz> kalendarz = sezon.KalendarzSezonu();
    DaneRaportu dane{*stan_.druzyny, stan_.liga, sezon.liczba_rund, sezon.terminarz, kalendarz ? &*kalendarz : nullptr,
                     zegar_.Teraz(), &sezon};
    std::optional<TerminyMeczow> po_zmianach;
    if (kalendarz && !sezon.zmiany.empty()) {
        po_zmianach = TerminyPoZmianach(sezon.terminarz, *kalendarz, sezon.zmiany);
        dane.terminy_meczow = &*po_zmianach;
    }
    UstawieniaWyjscia wyjscie = ustawienia.wyjscie;
    if (!z_plikami) {
        wyjscie.formaty.fill(false);
    }
    // The enabled reports in their fixed order; the output encoding and folder are checked once.
    Wydruk wydruk{stan_.liga, {}};
    UjscieZWydrukiem wyniki(okienko_wynikow_, wydruk);
    WypiszRaporty(dane, wyjscie, ustawienia.raporty, wyniki, zapis_wynikow_);
    ostatnie_losowanie_.reset();
    if (!wydruk.czesci.empty()) {
        ostatnie_losowanie_ = std::move(wydruk);
    }
}

void Kontroler::OtworzSezon(const std::string& sciezka, const WartosciOkna& wartosci) {
    stan_.plik_z_nazwami = sciezka;
    if (!pliki_druzyn_.CzyIstnieje(sciezka)) {
        return;  // a path that names no file yet: silence, as for a team file
    }
    const auto odmow = [&](std::string powod) {
        okienko_wynikow_.Dopisz(teksty::Wypelnij(teksty::nk_146, {sciezka}));
        okienko_wynikow_.Dopisz(powod);
    };
    const OdczytPliku odczyt = pliki_druzyn_.Czytaj(sciezka, granice::maks_bajtow_pliku_sezonu);
    if (odczyt.za_duzy) {
        const std::string najwiecej = std::to_string(granice::maks_bajtow_pliku_sezonu);
        return odmow(
            teksty::Wypelnij(teksty::nk_160, {teksty::Wypelnij(teksty::nk_161, {"> " + najwiecej, najwiecej})}));
    }
    if (odczyt.blad != 0) {
        return odmow(teksty::Wypelnij(teksty::nk_160,
                                      {std::string(PowodBleduPliku(odczyt.blad, DzialanieNaPliku::odczyt)) + "."}));
    }
    WynikOdczytuSezonu wynik = CzytajSezon(odczyt.bajty);
    if (!wynik.sezon) {
        return odmow(std::move(wynik.powod));
    }
    SezonZapisany& sezon = *wynik.sezon;
    // The loop takes the season's state as its own, as if each input had been typed.
    Ustawienia& ustawienia = stan_.ustawienia;
    stan_.liga = LigaSezonu(sciezka, sezon.numer_losowania);
    stan_.druzyny = sezon.Druzyny();
    stan_.plik_niewczytany = false;
    stan_.wymagania = sezon.wymagania;
    ustawienia.liczba_rund = sezon.liczba_rund;
    ustawienia.wszystkie_rundy_symetrycznie = sezon.wszystkie_rundy_symetrycznie;
    ustawienia.kodowanie_znakow = sezon.kodowanie_znakow;
    ustawienia.wyjscie.kodowanie_znakow_wynikowe =
        KodowanieWynikowe(ustawienia.takie_samo_kodowanie_wynikowe, ustawienia.kodowanie_znakow);
    ustawienia.daty_kolejek = sezon.z_kalendarzem;
    ustawienia.pomijaj_swieta = sezon.opis_kalendarza.pomijaj_swieta;
    ustawienia.forma_terminu = sezon.opis_kalendarza.forma;
    // And the window shows it, raising no event.
    WidokOkna widok{wartosci, {KluczWybranegoKodowania(ustawienia)}};
    WartosciOkna& w = widok.wartosci;
    w.liczba_rund = std::to_string(sezon.liczba_rund);
    w.wszystkie_rundy_symetrycznie = sezon.wszystkie_rundy_symetrycznie;
    w.naprzemienni = sezon.teksty_wymagan.naprzemienni;
    w.start_w_domu = sezon.teksty_wymagan.start_dom;
    w.pary_derbowe = sezon.teksty_wymagan.pary_derbowe;
    w.numer_losowania = sezon.numer_losowania;
    w.inny_kod_wartosc = ZnajdzKodowanieOferowane(sezon.kodowanie_znakow) == nullptr ? sezon.kodowanie_znakow : "";
    w.daty_kolejek = sezon.z_kalendarzem;
    w.pierwsza_kolejka = sezon.opis_kalendarza.pierwsza_kolejka;
    w.bez_meczow = sezon.opis_kalendarza.bez_meczow;
    w.dodatkowe_terminy = sezon.opis_kalendarza.dodatkowe_terminy;
    w.pomijaj_swieta = sezon.opis_kalendarza.pomijaj_swieta;
    w.ostatni_termin = sezon.opis_kalendarza.ostatni_termin;
    w.godzina = sezon.opis_kalendarza.godzina;
    for (const opis::KluczFormy& k : opis::klucze_form) {
        if (k.forma == sezon.opis_kalendarza.forma) {
            widok.wybrane.emplace_back(k.klucz);
        }
    }
    do_pokazania_ = std::move(widok);

    okienko_druzyn_.Dopisz(ListingDruzyn(stan_.liga, *stan_.druzyny));
    okienko_wynikow_.Dopisz(teksty::Wypelnij(teksty::nk_147, {sciezka}));
    okienko_wynikow_.Dopisz(teksty::Wypelnij(teksty::nk_154, {sezon.numer_losowania}));
    if (!sezon.zmiany.empty()) {
        PokazZmiany(sezon);
    }
    PokazSezon(sezon, false);
    sezon_ = std::move(sezon);
}

void Kontroler::ZapiszPlikiSezonu(const WartosciOkna& wartosci) {
    if (!sezon_) {
        okienko_wynikow_.Dopisz(teksty::Wypelnij(teksty::nk_148, {std::string(teksty::no_124)}));
        return;
    }
    const Ustawienia& ustawienia = stan_.ustawienia;
    SezonZapisany sezon = *sezon_;
    // The calendar as the inputs show it now dates the same pairings, checked as at a draw.
    sezon.z_kalendarzem = ustawienia.daty_kolejek;
    sezon.opis_kalendarza = OpisZOkna(wartosci, ustawienia);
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
    PokazSezon(sezon, true);
    sezon_ = std::move(sezon);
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
                                   sezon.Druzyny(), sezon.terminarz, *kalendarz, sezon.opis_kalendarza, sezon.zmiany);
    if (!ocena.zmiana) {
        okienko_wynikow_.Dopisz(teksty::Wypelnij(teksty::nk_156, {ocena.odmowa}));
        return;
    }
    for (const std::string& ostrzezenie : ocena.ostrzezenia) {
        okienko_wynikow_.Dopisz(teksty::Wypelnij(teksty::nk_157, {ostrzezenie}));
    }
    sezon.zmiany.push_back(*ocena.zmiana);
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
                teksty::nk_198, {teksty::ZWielkiejLitery(teksty::no_139), wartosci.cofnij_numer, std::to_string(ile)}));
            return;
        }
    }
    sezon.zmiany.erase(sezon.zmiany.begin() + (numer - 1));
    PokazZmiany(sezon);
    PokazSezon(sezon, false);
}

}  // namespace ligomat
