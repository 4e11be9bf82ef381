// What both host file targets check of a reading: the settings keep every promise of the reader,
// and the faults are lines a pane can show; and the encodings a table's text is read in, which the
// association file's target shares.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/pomoc_fuzz.hpp"
#include "gospodarze/granice_gospodarzy.hpp"
#include "gospodarze/ustawienia_gospodarzy.hpp"
#include "gospodarze/wyjscie/listing_gospodarzy.hpp"
#include "losowanie/lista_druzyn.hpp"
#include "znaki/kodowanie.hpp"
#include "znaki/utf8.hpp"

namespace ligomat::fuzz {

// UTF-8, the Polish single-byte encodings, and one whose letters are no Polish ones.
inline constexpr std::array<std::string_view, 5> kodowania_tabel = {"utf-8-sig", "windows-1250", "iso-8859-2",
                                                                    "mac_latin2", "koi8-r"};

// A few leagues, chosen by a byte: names that are numbers of other teams, names with the .csv's
// separators and quotes, one name alone, a full league.
inline ListaDruzyn LigaFuzz(unsigned char wybor) {
    switch (wybor % 4) {
        case 0:
            return ListaZNazw({"Orzeł Biały", "Sokół Wola", "Start Gminy", "Unia Zalesie", "Warta Brzeg"});
        case 1:
            return ListaZNazw({"2", "1", "Łąka; \"Wola\"", "a,b", "\tTab"});
        case 2:
            return ListaZNazw({"Drużyna"});
        default: {
            std::vector<std::string> nazwy;
            for (int i = 1; i <= 32; ++i) {
                nazwy.push_back("Klub " + std::to_string(i));
            }
            return ListaZNazw(nazwy);
        }
    }
}

inline bool CzyLinia(const std::string& linia) {
    return !linia.empty() && CzyPoprawneUtf8(linia) && linia.find_first_of("\r\n") == std::string::npos;
}

inline void SprawdzOdczyt(const ListaDruzyn& druzyny, const WynikOdczytuGospodarzy& wynik) {
    if (!wynik.ustawienia) {
        Wymagaj(!wynik.bledy.empty() && wynik.bledy.size() <= granice::maks_linii_bledow + 1);
        for (const std::string& linia : wynik.bledy) {
            Wymagaj(CzyLinia(linia) && DlugoscZnakow(linia) < 1000);
        }
        return;
    }
    Wymagaj(wynik.bledy.empty());
    const UstawieniaGospodarzy& ustawienia = *wynik.ustawienia;
    Wymagaj(ustawienia.druzyny.size() == static_cast<std::size_t>(druzyny.liczba_prawdziwych()));
    for (const UstawieniaGospodarza& gospodarz : ustawienia.druzyny) {
        const std::string& boisko = gospodarz.boisko;
        Wymagaj(CzyPoprawneUtf8(boisko) && DlugoscZnakow(boisko) <= granice::maks_znakow_boiska);
        Wymagaj(boisko == BezBialychWokol(boisko));
        for (const char32_t znak : NaZnaki(boisko)) {
            Wymagaj(!CzyZnakSterujacy(znak) && znak != U'\t');
        }
        if (gospodarz.godzina) {
            Wymagaj(gospodarz.godzina->godziny >= 0 && gospodarz.godzina->godziny < 24);
            Wymagaj(gospodarz.godzina->minuty >= 0 && gospodarz.godzina->minuty < 60);
        }
    }
    for (std::size_t i = 0; i < ustawienia.bez_wiersza.size(); ++i) {
        Wymagaj(ustawienia.bez_wiersza[i] >= 0 && ustawienia.bez_wiersza[i] < druzyny.liczba_prawdziwych());
        Wymagaj(i == 0 || ustawienia.bez_wiersza[i - 1] < ustawienia.bez_wiersza[i]);
        Wymagaj(ustawienia.druzyny[static_cast<std::size_t>(ustawienia.bez_wiersza[i])].CzyPuste());
    }
    for (std::size_t i = 1; i < ustawienia.pominiete_kolumny.size(); ++i) {
        Wymagaj(ustawienia.pominiete_kolumny[i - 1].kolumna < ustawienia.pominiete_kolumny[i].kolumna);
    }
    const std::vector<std::string> linie = ListingGospodarzy("Liga", druzyny, ustawienia);
    const std::size_t uwagi = (ustawienia.bez_wiersza.empty() ? 0 : 1) + (ustawienia.pominiete_kolumny.empty() ? 0 : 1);
    Wymagaj(linie.size() == 4 + ustawienia.druzyny.size() + (uwagi > 0 ? 1 + uwagi : 0));
    for (const std::string& linia : linie) {
        Wymagaj(CzyPoprawneUtf8(linia) && linia.find_first_of("\r\n") == std::string::npos);
    }
}

}  // namespace ligomat::fuzz
