#include "ui/kontroler/zdarzenie.hpp"

#include "losowanie/losowanie_sezonu.hpp"
#include "raporty/formaty_wynikow.hpp"
#include "raporty/wyjscie.hpp"
#include "sezon/numer_losowania.hpp"
#include "sezon/plik_sezonu.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/kontroler/opis_okna.hpp"
#include "ui/kontroler/stan_petli.hpp"
#include "znaki/kodowania_oferowane.hpp"

namespace ligomat {
namespace {

// Every input and check box that shows a setting, as `ustawienia` has it: the rounds, the "inne" text
// (the reading encoding when it is none of the nine offered, blank otherwise) and each check box. The
// other inputs stay as they are.
void PokazUstawienia(const Ustawienia& ustawienia, WartosciOkna& wartosci) {
    wartosci.liczba_rund = std::to_string(ustawienia.liczba_rund);
    wartosci.inny_kod_wartosc =
        ZnajdzKodowanieOferowane(ustawienia.kodowanie_znakow) == nullptr ? ustawienia.kodowanie_znakow : "";
    Ustawienia pokazane = ustawienia;  // the table's accessors reach a setting through a mutable one
    for (const OpisElementu& opis : elementy_okna) {
        if (opis.rodzaj == RodzajElementu::pole_wyboru) {
            Zaznaczenie(wartosci, opis) = UstawieniePola(pokazane, opis);
        }
    }
}

}  // namespace

WartosciOkna WartosciPoczatkowe(const Ustawienia& ustawienia) {
    WartosciOkna wartosci;
    PokazUstawienia(ustawienia, wartosci);
    return wartosci;
}

std::string KluczWybranegoKodowania(const Ustawienia& ustawienia) {
    if (ZnajdzKodowanieOferowane(ustawienia.kodowanie_znakow) != nullptr) {
        return std::string(klucz::przedrostek_kodu) + ustawienia.kodowanie_znakow;
    }
    return std::string(klucz::inny_kod);
}

bool CzyWybranyNaPoczatku(std::string_view klucz, const Ustawienia& ustawienia) {
    if (const auto forma = FormaZKlucza(klucz)) {
        return *forma == ustawienia.forma_terminu;
    }
    return klucz == KluczWybranegoKodowania(ustawienia);
}

OpisKalendarza OpisKalendarzaOkna(const WartosciOkna& wartosci, const Ustawienia& ustawienia) {
    return {.pierwsza_kolejka = wartosci.pierwsza_kolejka,
            .forma = ustawienia.forma_terminu,
            .bez_meczow = wartosci.bez_meczow,
            .dodatkowe_terminy = wartosci.dodatkowe_terminy,
            .pomijaj_swieta = ustawienia.pomijaj_swieta,
            .ostatni_termin = wartosci.ostatni_termin,
            .godzina = wartosci.godzina};
}

TekstyWymagan TekstyWymaganOkna(const WartosciOkna& wartosci) {
    return {wartosci.naprzemienni, wartosci.start_w_domu, wartosci.pary_derbowe};
}

SezonZapisany SezonZOkna(const StanPetli& stan, const WartosciOkna& wartosci, const NumerLosowania& numer,
                         const WynikLosowania& wynik) {
    const Ustawienia& ustawienia = stan.ustawienia;
    SezonZapisany sezon;
    const ListaDruzyn& druzyny = *stan.druzyny;
    sezon.nazwy.assign(druzyny.nazwa.begin(), druzyny.nazwa.begin() + druzyny.liczba_prawdziwych());
    sezon.kodowanie_znakow = ustawienia.kodowanie_znakow;
    sezon.teksty_wymagan = TekstyWymaganOkna(wartosci);
    sezon.wymagania = stan.wymagania;
    sezon.wymagania.maja_pare_derbowa.clear();
    sezon.liczba_rund = ustawienia.liczba_rund;
    sezon.wszystkie_rundy_symetrycznie = ustawienia.wszystkie_rundy_symetrycznie;
    UstawKalendarzZOkna(sezon, wartosci, ustawienia);
    sezon.numer_losowania = TekstNumeru(numer);
    sezon.terminarz = wynik.sezon.rzeczywista_kolejka;
    if (wynik.kalendarz) {
        sezon.terminy = wynik.kalendarz->terminy;
    }
    sezon.gospodarze = stan.gospodarze;
    return sezon;
}

void UstawKalendarzZOkna(SezonZapisany& sezon, const WartosciOkna& wartosci, const Ustawienia& ustawienia) {
    sezon.z_kalendarzem = ustawienia.daty_kolejek;
    sezon.opis_kalendarza = OpisKalendarzaOkna(wartosci, ustawienia);
}

void PrzejmijSezon(const SezonZapisany& sezon, StanPetli& stan) {
    stan.druzyny = sezon.Druzyny();
    stan.plik_niewczytany = false;
    stan.wymagania = sezon.wymagania;
    stan.gospodarze = sezon.gospodarze;
    Ustawienia& ustawienia = stan.ustawienia;
    ustawienia.liczba_rund = sezon.liczba_rund;
    ustawienia.wszystkie_rundy_symetrycznie = sezon.wszystkie_rundy_symetrycznie;
    ustawienia.kodowanie_znakow = sezon.kodowanie_znakow;
    ustawienia.wyjscie.kodowanie_znakow_wynikowe =
        KodowanieWynikowe(ustawienia.takie_samo_kodowanie_wynikowe, ustawienia.kodowanie_znakow);
    ustawienia.daty_kolejek = sezon.z_kalendarzem;
    ustawienia.pomijaj_swieta = sezon.opis_kalendarza.pomijaj_swieta;
    ustawienia.forma_terminu = sezon.opis_kalendarza.forma;
    ustawienia.wyjscie.formaty = WlaczoneZRozszerzen(sezon.formaty);
}

WidokOkna WidokSezonu(const SezonZapisany& sezon, const Ustawienia& ustawienia, const WartosciOkna& dotad) {
    WidokOkna widok{dotad, {KluczWybranegoKodowania(ustawienia)}};
    WartosciOkna& w = widok.wartosci;
    PokazUstawienia(ustawienia, w);
    w.naprzemienni = sezon.teksty_wymagan.naprzemienni;
    w.start_w_domu = sezon.teksty_wymagan.start_dom;
    w.pary_derbowe = sezon.teksty_wymagan.pary_derbowe;
    w.numer_losowania.clear();
    const OpisKalendarza& kalendarz = sezon.opis_kalendarza;
    w.pierwsza_kolejka = kalendarz.pierwsza_kolejka;
    w.bez_meczow = kalendarz.bez_meczow;
    w.dodatkowe_terminy = kalendarz.dodatkowe_terminy;
    w.ostatni_termin = kalendarz.ostatni_termin;
    w.godzina = kalendarz.godzina;
    for (const opis::KluczFormy& k : opis::klucze_form) {
        if (k.forma == ustawienia.forma_terminu) {
            widok.wybrane.emplace_back(k.klucz);
        }
    }
    return widok;
}

}  // namespace ligomat
