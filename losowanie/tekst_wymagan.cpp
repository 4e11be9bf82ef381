#include "losowanie/tekst_wymagan.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "teksty/teksty.hpp"
#include "znaki/liczby.hpp"
#include "znaki/przytoczenie.hpp"
#include "znaki/utf8.hpp"

namespace ligomat {
namespace {

std::string BezSpacji(std::string_view tekst) {
    std::string wynik;
    wynik.reserve(tekst.size());
    for (const char znak : tekst) {
        if (znak != ' ') {
            wynik += znak;
        }
    }
    return wynik;
}

// A typed number and the piece it was read from, which messages quote as typed.
struct Numer {
    LiczbaCalkowita liczba;
    std::string_view tekst;
};

bool CzyLiczba(const LiczbaCalkowita& liczba) {
    return liczba.rodzaj != LiczbaCalkowita::Rodzaj::nie_liczba;
}

bool CzyWZakresie(const LiczbaCalkowita& liczba, int najwiekszy) {
    return liczba.rodzaj == LiczbaCalkowita::Rodzaj::liczba && liczba.wartosc >= 1 && liczba.wartosc <= najwiekszy;
}

// A typed team number as an index. Numbers past the int32 range arrive saturated, so the index
// stays outside every team list instead of wrapping into one.
int NaIndeks(const LiczbaCalkowita& liczba) {
    const std::int64_t indeks = std::int64_t{liczba.wartosc} - 1;
    return static_cast<int>(std::max<std::int64_t>(indeks, std::numeric_limits<int>::min()));
}

// A list without blanks, piece by piece; none when some piece is not a number.
std::optional<std::vector<Numer>> NumeryListy(std::string_view bez_spacji) {
    std::vector<Numer> numery;
    for (const std::string_view kawalek : Podziel(bez_spacji, ',')) {
        const LiczbaCalkowita liczba = CzytajLiczbe(kawalek);
        if (!CzyLiczba(liczba)) {
            return std::nullopt;
        }
        numery.push_back({liczba, kawalek});
    }
    return numery;
}

// Derby pairs without blanks and with plain hyphens, piece by piece.
struct ParyTekstu {
    std::vector<std::array<Numer, 2>> pary;  // the pieces of two numbers joined by one "-", in order
    bool pominiety_kawalek = false;          // a piece without exactly one "-"
    bool nie_liczba = false;                 // a part of a two-part piece that is not a number
};

ParyTekstu PrzeczytajPary(std::string_view tekst) {
    ParyTekstu wynik;
    for (const std::string_view kawalek : Podziel(tekst, ',')) {
        const auto czesci = Podziel(kawalek, '-');
        if (czesci.size() != 2) {
            wynik.pominiety_kawalek = true;
            continue;
        }
        const Numer a{CzytajLiczbe(czesci[0]), czesci[0]};
        const Numer b{CzytajLiczbe(czesci[1]), czesci[1]};
        if (!CzyLiczba(a.liczba) || !CzyLiczba(b.liczba)) {
            wynik.nie_liczba = true;
            continue;
        }
        wynik.pary.push_back({a, b});
    }
    return wynik;
}

struct Blad {
    int kod;
    std::string komunikat;
};

Blad SpozaListy(std::string_view pole, const Numer& numer, int liczba_druzyn) {
    return {kod::numer_spoza_listy,
            teksty::Wypelnij(teksty::nk_023,
                             {teksty::ZWielkiejLitery(pole), Przytocz(numer.tekst), std::to_string(liczba_druzyn)})};
}

std::optional<Blad> BladListy(std::string_view pole, std::string_view tekst, int liczba_druzyn) {
    if (CzyPusty(tekst)) {
        return std::nullopt;
    }
    const std::string bez_spacji = BezSpacji(tekst);
    const auto numery = NumeryListy(bez_spacji);
    if (!numery) {
        return Blad{kod::nieczytelne_wymaganie,
                    teksty::Wypelnij(teksty::nk_021, {teksty::ZWielkiejLitery(pole), Przytocz(tekst)})};
    }
    for (const Numer& numer : *numery) {
        if (!CzyWZakresie(numer.liczba, liczba_druzyn)) {
            return SpozaListy(pole, numer, liczba_druzyn);
        }
    }
    return std::nullopt;
}

// `wpisane`: the pairs a draw applies, which the text must still give; null for a text that is only read.
std::optional<Blad> BladPar(std::string_view pole, std::string_view tekst, const std::array<int, n_max>* wpisane,
                            int liczba_druzyn) {
    if (CzyPusty(tekst)) {
        return std::nullopt;
    }
    const std::string bez_kresek = ZwyklymiMyslnikami(BezSpacji(tekst));
    const ParyTekstu pary = PrzeczytajPary(bez_kresek);
    if (pary.pominiety_kawalek || pary.nie_liczba) {
        return Blad{kod::nieczytelne_wymaganie,
                    teksty::Wypelnij(teksty::nk_022, {teksty::ZWielkiejLitery(pole), Przytocz(tekst)})};
    }
    // Readable, yet not what the set holds: a load cleared the table after the text was typed, and
    // the input still shows it. Said before any number is checked, since those pairs name the teams
    // of the earlier list.
    if (wpisane != nullptr && CzytajParyDerbowe(tekst) != *wpisane) {
        return Blad{kod::pary_poprzedniej_listy,
                    teksty::Wypelnij(teksty::nk_024, {teksty::ZWielkiejLitery(pole), Przytocz(tekst)})};
    }
    for (const auto& para : pary.pary) {
        for (const Numer& numer : para) {
            if (!CzyWZakresie(numer.liczba, liczba_druzyn)) {
                return SpozaListy(pole, numer, liczba_druzyn);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<int> CzytajListeNumerow(std::string_view tekst) {
    const std::string bez_spacji = BezSpacji(tekst);
    const auto numery = NumeryListy(bez_spacji);
    std::vector<int> lista;
    if (numery) {
        for (const Numer& numer : *numery) {
            lista.push_back(NaIndeks(numer.liczba));
        }
    }
    return lista;
}

std::array<int, n_max> CzytajParyDerbowe(std::string_view tekst) {
    std::array<int, n_max> tabela;
    tabela.fill(-1);
    const std::string bez_kresek = ZwyklymiMyslnikami(BezSpacji(tekst));
    const ParyTekstu pary = PrzeczytajPary(bez_kresek);
    if (pary.nie_liczba) {
        return tabela;
    }
    for (const auto& [a, b] : pary.pary) {
        if (!CzyWZakresie(a.liczba, n_max) || !CzyWZakresie(b.liczba, n_max)) {
            tabela.fill(-1);
            return tabela;
        }
        tabela[a.liczba.wartosc - 1] = b.liczba.wartosc - 1;
        tabela[b.liczba.wartosc - 1] = a.liczba.wartosc - 1;
    }
    return tabela;
}

std::optional<std::string> BladListyNumerow(std::string_view etykieta, std::string_view tekst, int liczba_druzyn) {
    std::optional<Blad> blad = BladListy(etykieta, tekst, liczba_druzyn);
    return blad ? std::optional<std::string>(std::move(blad->komunikat)) : std::nullopt;
}

std::optional<std::string> BladParDerbowych(std::string_view etykieta, std::string_view tekst, int liczba_druzyn) {
    std::optional<Blad> blad = BladPar(etykieta, tekst, nullptr, liczba_druzyn);
    return blad ? std::optional<std::string>(std::move(blad->komunikat)) : std::nullopt;
}

OdmowaWymagan SprawdzTekstyWymagan(const TekstyWymagan& pokazane, const Wymagania& jak_wpisane, int liczba_druzyn) {
    OdmowaWymagan odmowa;
    if (liczba_druzyn < 1 || liczba_druzyn > n_max) {
        return odmowa;
    }
    const std::optional<Blad> bledy[] = {
        BladListy(teksty::no_013, pokazane.naprzemienni, liczba_druzyn),
        BladListy(teksty::no_014, pokazane.start_dom, liczba_druzyn),
        BladPar(teksty::no_015, pokazane.pary_derbowe, &jak_wpisane.wymagana_para_derbowa, liczba_druzyn),
    };
    for (const auto& blad : bledy) {
        if (!blad) {
            continue;
        }
        if (odmowa.kod == kod::mozliwe) {
            odmowa.kod = blad->kod;
        }
        odmowa.komunikaty.push_back(blad->komunikat);
    }
    return odmowa;
}

}  // namespace ligomat
