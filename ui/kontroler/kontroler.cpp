#include "ui/kontroler/kontroler.hpp"

#include <algorithm>
#include <utility>

#include "eksport/raporty.hpp"
#include "losowanie/losowanie_sezonu.hpp"
#include "losowanie/sciezka.hpp"
#include "losowanie/ta_sama_druzyna.hpp"
#include "losowanie/tekst_wymagan.hpp"
#include "sezon/numer_losowania.hpp"
#include "sezon/publikacja.hpp"
#include "teksty/teksty.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/kontroler/opis_okna.hpp"
#include "znaki/liczby.hpp"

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

}  // namespace

Kontroler::Kontroler(const Otoczenie& otoczenie, std::filesystem::path folder_wynikow,
                     std::filesystem::path folder_roboczy)
    : okienko_druzyn_(otoczenie.okienko_druzyn),
      okienko_wynikow_(otoczenie.okienko_wynikow),
      okienko_gospodarzy_(otoczenie.okienko_gospodarzy),
      przegladarka_(otoczenie.przegladarka),
      zrodlo_ziarna_(otoczenie.zrodlo_ziarna),
      zegar_(otoczenie.zegar),
      pliki_druzyn_(otoczenie.pliki_druzyn),
      zapis_wynikow_(otoczenie.zapis_wynikow),
      konwerter_(otoczenie.konwerter),
      separatory_sciezki_(otoczenie.konwencje.separatory_sciezki) {
    stan_.ustawienia.wyjscie.folder_dla_zapisu_wyniku = std::move(folder_wynikow);
    stan_.ustawienia.wyjscie.folder_roboczy = std::move(folder_roboczy);
    stan_.ustawienia.wyjscie.konwerter = &konwerter_;
    stan_.ustawienia.wyjscie.koniec_linii_pliku = otoczenie.konwencje.koniec_linii_pliku;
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
    if (zdarzenie.okno_zamkniete) {  // 1: the first close that would lose changes is refused, with how to keep them
        if (niezapisane_ == 0 || ostrzezono_przed_zamknieciem_) {
            return false;
        }
        okienko_wynikow_.Dopisz(
            teksty::Wypelnij(teksty::nk_305, {std::to_string(niezapisane_), NazwaPlikuSezonu(),
                                              std::string(teksty::no_125), std::string(teksty::no_123)}));
        ostrzezono_przed_zamknieciem_ = true;
        return true;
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
        OtworzAdres(TekstSciezki(zapis_wynikow_.NazwijFolder(ustawienia.wyjscie.folder_dla_zapisu_wyniku)));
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
    if (klucz == klucz::plik_gospodarzy) {  // 11, for the host file: read in the encoding steps 4 and 5 chose
        WybierzPlikGospodarzy(wartosci.plik_gospodarzy);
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
    if (klucz == klucz::wzor_gospodarzy) {  // 12, for the host file: its template for the clubs
        ZapiszWzorGospodarzy();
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
    const bool istnieje = pliki_druzyn_.CzyIstnieje(sciezka);
    // A team file takes the held season's place, whose reports would name the new list's teams; said
    // before the league changes, so that the line names the season's own file.
    if (istnieje) {
        PorzucSezon(true);
    }
    stan_.plik_z_nazwami = sciezka;
    stan_.liga = NazwaLigi(sciezka, separatory_sciezki_);
    stan_.plik_niewczytany = false;
    if (!istnieje) {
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
    GospodarzeNowejListy();
}

void Kontroler::DopiszPodpowiedz(const WynikWczytania& wczytane) {
    if (wczytane.podpowiedz) {
        okienko_druzyn_.Dopisz(*wczytane.podpowiedz);
    }
}

void Kontroler::LosujTerminarz(const WartosciOkna& wartosci) {
    if (OdmowLosowania(wartosci)) {
        return;
    }
    const std::optional<NumerLosowania> numer = UstalNumer(wartosci);
    if (!numer) {
        return;
    }
    GeneratorZNumeru generator(*numer);
    const Ustawienia& ustawienia = stan_.ustawienia;
    // The calendar inputs are read as shown, like the requirement texts, and only when it is on.
    const OpisKalendarza kalendarz = OpisKalendarzaOkna(wartosci, ustawienia);
    const std::optional<ParyBoisk> pary_boisk = ParyBoiskLosowania(kalendarz);
    if (pary_boisk && !pary_boisk->odmowa.empty()) {
        okienko_wynikow_.Dopisz(RaportNiemoznosci(stan_.liga, pary_boisk->odmowa));
        return;
    }
    // LosujSezon works on its own copy of the requirements; the set as entered stays for the next press and
    // in the season, whose hosts give the ground pairs again.
    const WynikLosowania wynik =
        LosujSezon(*stan_.druzyny, stan_.liga, ustawienia.liczba_rund, ustawienia.wszystkie_rundy_symetrycznie,
                   pary_boisk ? ZParamiBoisk(stan_.wymagania, pary_boisk->pary) : stan_.wymagania, generator,
                   ustawienia.daty_kolejek ? &kalendarz : nullptr);
    if (wynik.kod != kod::mozliwe) {
        okienko_wynikow_.Dopisz(wynik.odmowa);
        return;
    }
    // The season whole, as its file keeps it.
    SezonZapisany sezon = SezonZOkna(stan_, wartosci, *numer, wynik);
    if (OdmowZastapienia(sezon)) {
        return;
    }
    PorzucSezon(false);
    // The number heads the draw's lines, so the files line stays the last. In the pane only: every part of
    // a printout begins a page, and this line would print alone on a page of its own.
    okienko_wynikow_.Dopisz(teksty::Wypelnij(teksty::nk_154, {sezon.numer_losowania}));
    if (pary_boisk && !pary_boisk->pary.empty()) {
        const std::vector<std::string> opis = OpisParBoisk(*stan_.druzyny, pary_boisk->pary);
        okienko_wynikow_.Dopisz(opis);
        okienko_gospodarzy_.Dopisz(std::string_view{});
        okienko_gospodarzy_.Dopisz(opis);
    }
    PokazSezon(sezon, true);
    sezon_ = std::move(sezon);
}

bool Kontroler::OdmowLosowania(const WartosciOkna& wartosci) {
    if (!pliki_druzyn_.CzyIstnieje(stan_.plik_z_nazwami)) {
        return true;
    }
    // The list held now is another file's: drawing it under this file's name would replace this
    // league's files with the wrong teams.
    if (stan_.plik_niewczytany) {
        okienko_wynikow_.Dopisz(
            RaportNiemoznosci(stan_.liga, {teksty::Wypelnij(teksty::nk_025, {stan_.plik_z_nazwami})}));
        return true;
    }
    if (!stan_.druzyny) {
        return true;
    }
    if (stan_.ustawienia.raporty == WlaczoneRaporty{false, false, false}) {
        okienko_wynikow_.Dopisz(teksty::Wypelnij(teksty::nk_103, {std::string(teksty::no_019)}));
        return true;
    }
    // Two entries of one team would be drawn as two teams, and the files would pair it with itself.
    if (const auto powtorzenia = OpisPowtorzen(*stan_.druzyny)) {
        okienko_wynikow_.Dopisz(RaportNiemoznosci(stan_.liga, {teksty::Wypelnij(teksty::nk_101, {*powtorzenia})}));
        return true;
    }
    // The draw applies what the inputs show, or says why not.
    const OdmowaWymagan odmowa =
        SprawdzTekstyWymagan(TekstyWymaganOkna(wartosci), stan_.wymagania, stan_.druzyny->liczba_prawdziwych());
    if (odmowa.kod != kod::mozliwe) {
        okienko_wynikow_.Dopisz(RaportNiemoznosci(stan_.liga, odmowa.komunikaty));
        return true;
    }
    return OdmowGospodarzy();
}

std::optional<NumerLosowania> Kontroler::UstalNumer(const WartosciOkna& wartosci) {
    // A typed number draws that season again, or is refused; a blank one asks for a new draw, which gets
    // a number of its own, so that every draw can be checked by drawing it again.
    const int prawdziwych = stan_.druzyny->liczba_prawdziwych();
    const bool wpisany = wartosci.numer_losowania.find_first_not_of(" \t") != std::string::npos;
    const OdczytNumeru odczyt = wpisany ? CzytajNumer(wartosci.numer_losowania, teksty::no_121, prawdziwych)
                                        : OdczytNumeru{NowyNumer(zrodlo_ziarna_.NoweZiarno(), prawdziwych), {}};
    if (!odczyt.numer) {
        okienko_wynikow_.Dopisz(RaportNiemoznosci(stan_.liga, {odczyt.powod}));
    }
    return odczyt.numer;
}

bool Kontroler::OdmowZastapienia(const SezonZapisany& nowy) {
    // A typed number draws again a season whose file may stand in the folder with a year of changes.
    if (stan_.ustawienia.wyjscie.formaty[format_sezonu]) {
        if (const std::optional<std::string> odmowa = OdmowaZastapieniaSezonu(nowy)) {
            okienko_wynikow_.Dopisz(*odmowa);
            return true;
        }
    }
    // The held season's unsaved changes go only at the second press: the first says how to keep them.
    if (sezon_ && niezapisane_ > 0 && !ostrzezono_przed_losowaniem_) {
        okienko_wynikow_.Dopisz(teksty::Wypelnij(
            teksty::nk_306, {std::to_string(niezapisane_), NazwaPlikuSezonu(), std::string(teksty::no_125),
                             std::string(teksty::no_123), std::string(teksty::no_007)}));
        ostrzezono_przed_losowaniem_ = true;
        return true;
    }
    return false;
}

// The draw's reports step, which an opening, a save and a change of the held season take again.
WlaczoneFormaty Kontroler::PokazSezon(SezonZapisany& sezon, bool z_plikami) {
    const Ustawienia& ustawienia = stan_.ustawienia;
    if (z_plikami) {
        sezon.formaty = RozszerzeniaWlaczonych(ustawienia.wyjscie.formaty);
    }
    // The season's own terms and hour: what a draw, an opening or new calendar inputs left in it.
    const std::optional<Kalendarz> kalendarz = sezon.KalendarzSezonu();
    DaneRaportu dane{*stan_.druzyny, stan_.liga, sezon.liczba_rund, sezon.terminarz, kalendarz ? &*kalendarz : nullptr,
                     zegar_.Teraz(), &sezon};
    // The terms once the changes apply, which the reports read only when there are some.
    const std::optional<TerminyMeczow> terminy = TerminySezonu(sezon);
    if (terminy && !sezon.zmiany.empty()) {
        dane.terminy_meczow = &*terminy;
    }
    std::optional<MiejscaMeczow> miejsca;
    if (sezon.gospodarze) {
        miejsca = MiejscaSezonu(sezon, *sezon.gospodarze, terminy);
        dane.miejsca = &*miejsca;
    }
    UstawieniaWyjscia wyjscie = ustawienia.wyjscie;
    if (!z_plikami) {
        wyjscie.formaty.fill(false);
    }
    // Calendars written now carry each event's next SEQUENCE, and the season file of the same set the
    // record of them; the season keeps that record only once the set is saved.
    std::optional<Publikacja> dotad = sezon.opublikowane;
    bool publikuje = false;
    if (kalendarz && wyjscie.formaty[format_ics]) {
        sezon.opublikowane = Opublikuj(sezon.terminarz, *stan_.druzyny, *terminy, kalendarz->godzina,
                                       sezon.opublikowane, miejsca ? &*miejsca : nullptr);
        dane.sekwencje = sezon.opublikowane->sekwencja;
        publikuje = true;
    }
    // The enabled reports in their fixed order; the output encoding and folder are checked once.
    Wydruk wydruk{stan_.liga, {}};
    UjscieZWydrukiem wyniki(okienko_wynikow_, wydruk);
    const WlaczoneFormaty zapisane = WypiszRaporty(dane, wyjscie, ustawienia.raporty, wyniki, zapis_wynikow_);
    if (publikuje && zapisane == WlaczoneFormaty{}) {
        sezon.opublikowane = std::move(dotad);
    }
    ostatnie_losowanie_.reset();
    if (!wydruk.czesci.empty()) {
        ostatnie_losowanie_ = std::move(wydruk);
    }
    return zapisane;
}

}  // namespace ligomat
