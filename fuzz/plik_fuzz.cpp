// A team file of any bytes in any offered encoding, through everything a load and a draw do with it:
// decoding, line splitting, the name bound, the listing, a draw, the three reports, and encoding the
// result files back.
//
// Input: byte 0 picks the reading encoding (the window's names and the aliases users type under "inne"),
// byte 1 holds the switches (bit 0 symmetric rounds, bits 1-2 the number of rounds 0 to 3, bit 3 the
// result files in the reading encoding); the rest is the file.
//
// Promises: a load either fails with its reason or gives names that are valid UTF-8, not blank, within
// the length bound, and that encode back to themselves; its reason, its hint and the line of names
// given twice are each one line; a draw of them keeps every promise of the property suite's checker; a
// result file either encodes and decodes back to its text or is refused for one named character.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/pomoc_fuzz.hpp"
#include "losowanie/generator.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "losowanie/losowanie_sezonu.hpp"
#include "losowanie/ta_sama_druzyna.hpp"
#include "raporty/lista_wg_klubow.hpp"
#include "raporty/lista_wg_kolejek.hpp"
#include "raporty/tabela_kolejek.hpp"
#include "tests/obietnice/obietnice.hpp"
#include "znaki/granice.hpp"
#include "znaki/kodowania_oferowane.hpp"
#include "znaki/kodowanie.hpp"

namespace ligomat {
namespace {

using fuzz::Wymagaj;

// Every spelling of the offered encodings: the window's names, then the aliases users type under "inne".
std::vector<std::string_view> Pisownie() {
    std::vector<std::string_view> pisownie;
    for (const KodowanieOferowane& kodowanie : lista_kodowan_domyslnych) {
        pisownie.push_back(kodowanie.nazwa);
    }
    for (const KodowanieOferowane& kodowanie : lista_kodowan_domyslnych) {
        std::copy_if(kodowanie.aliasy.begin(), kodowanie.aliasy.end(), std::back_inserter(pisownie),
                     [](std::string_view alias) { return !alias.empty(); });
    }
    return pisownie;
}

// A spelling, every other time in capitals with "_" for "-", as names are compared.
std::string Kodowanie(std::uint8_t bajt) {
    static const std::vector<std::string_view> pisownie = Pisownie();
    std::string nazwa(pisownie[bajt % pisownie.size()]);
    if ((bajt / pisownie.size()) % 2 == 1) {
        for (char& znak : nazwa) {
            znak = znak == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(znak)));
        }
    }
    return nazwa;
}

// "utf-8-sig" drops a leading mark on reading, so the way back reads plain UTF-8.
std::string_view KodowaniePowrotne(std::string_view kodowanie) {
    const KodowanieOferowane* oferowane = RozpoznajKodowanie(kodowanie);
    return oferowane != nullptr && oferowane->kodek == Kodek::utf8 ? nazwa_utf8 : kodowanie;
}

void SprawdzNazwy(const ListaDruzyn& druzyny, std::string_view kodowanie) {
    Wymagaj(druzyny.n() % 2 == 0);
    for (int i = 0; i < druzyny.liczba_prawdziwych(); ++i) {
        const std::string& nazwa = druzyny.nazwa[static_cast<std::size_t>(i)];
        Wymagaj(Dekoduj(nazwa, "utf-8", brak_konwertera) == nazwa);
        Wymagaj(DlugoscZnakow(nazwa) <= granice::maks_znakow_nazwy);
        Wymagaj(nazwa.find_first_of("\r\n") == std::string::npos);
        const Zakodowany z_powrotem = Koduj(nazwa, kodowanie, brak_konwertera);
        Wymagaj(z_powrotem.blad == Zakodowany::Blad::brak);
        Wymagaj(Dekoduj(z_powrotem.bajty, KodowaniePowrotne(kodowanie), brak_konwertera) == nazwa);
    }
}

void SprawdzPlikWynikowy(const std::optional<std::string>& tekst, std::string_view kodowanie) {
    Wymagaj(tekst.has_value());
    const Zakodowany zakodowany = Koduj(*tekst, kodowanie, brak_konwertera);
    Wymagaj(zakodowany.blad != Zakodowany::Blad::nieznane_kodowanie);
    if (zakodowany.blad == Zakodowany::Blad::znak_poza_kodowaniem) {
        Wymagaj(!zakodowany.znak.empty() && tekst->find(zakodowany.znak) != std::string::npos);
        return;
    }
    Wymagaj(Dekoduj(zakodowany.bajty, KodowaniePowrotne(kodowanie), brak_konwertera) == *tekst);
}

}  // namespace
}  // namespace ligomat

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    using namespace ligomat;
    if (rozmiar < 2 || rozmiar - 2 > granice::maks_bajtow_pliku_druzyn) {
        return 0;  // a larger file is refused before its bytes are read
    }
    const std::string kodowanie = Kodowanie(dane[0]);
    const bool symetrycznie = (dane[1] & 1) != 0;
    const int liczba_rund = (dane[1] >> 1) & 3;
    const int takie_samo_kodowanie = (dane[1] >> 3) & 1;
    const std::string_view bajty(reinterpret_cast<const char*>(dane + 2), rozmiar - 2);

    const WynikWczytania wynik = NazwyZBajtow(bajty, kodowanie, brak_konwertera);
    fuzz::Wymagaj(!wynik.podpowiedz || fuzz::JednaLinia(*wynik.podpowiedz));
    if (!wynik.druzyny) {
        fuzz::Wymagaj(!wynik.powod.empty() && fuzz::JednaLinia(wynik.powod));
        return 0;
    }
    const ListaDruzyn& druzyny = *wynik.druzyny;
    SprawdzNazwy(druzyny, kodowanie);
    const std::optional<std::string> powtorzenia = OpisPowtorzen(druzyny);
    fuzz::Wymagaj(!powtorzenia || fuzz::JednaLinia(*powtorzenia));
    // The league name is the user's too: take the first name, whatever it holds.
    const std::string liga = druzyny.n() > 0 ? druzyny.nazwa.front() : std::string();
    fuzz::Wymagaj(ListingDruzyn(liga, druzyny).size() == 3 + static_cast<std::size_t>(druzyny.liczba_prawdziwych()));

    GeneratorStaly generator(fuzz::Skrot(dane, rozmiar));
    const WynikLosowania losowanie = LosujSezon(druzyny, liga, liczba_rund, symetrycznie, Wymagania{}, generator);
    if (losowanie.kod != kod::mozliwe) {
        fuzz::Wymagaj(testy::SprawdzOdmowe(losowanie, liga).empty());
        return 0;
    }
    Wymagania przygotowana;
    PrzygotujWymagania(przygotowana, druzyny.liczba_prawdziwych());
    fuzz::Wymagaj(testy::SprawdzSezon(druzyny, liczba_rund, symetrycznie, przygotowana, losowanie.sezon).empty());

    UstawieniaWyjscia wyjscie;
    wyjscie.kodowanie_znakow_wynikowe = KodowanieWynikowe(takie_samo_kodowanie, kodowanie);
    const DaneRaportu raport{druzyny, liga, liczba_rund, losowanie.sezon.rzeczywista_kolejka};
    for (const auto uloz : {&UlozListeWgKolejek, &UlozListeWgKlubow, &UlozTabeleKolejek}) {
        const TekstRaportu tekst = uloz(raport, wyjscie);
        if (tekst.panel.empty()) {
            fuzz::Wymagaj(liczba_rund == 0 && !tekst.txt() && !tekst.csv());  // no matchday, no report
            continue;
        }
        for (const std::string_view linia : tekst.panel) {
            fuzz::Wymagaj(Dekoduj(linia, "utf-8", brak_konwertera) == linia);
        }
        SprawdzPlikWynikowy(tekst.txt(), wyjscie.kodowanie_znakow_wynikowe);
        SprawdzPlikWynikowy(tekst.csv(), wyjscie.kodowanie_znakow_wynikowe);
    }
    return 0;
}
