// The whole window described once, as plain data: tabs, their rows (frames, columns, panes), the
// lines of each row and every element with its kind, text, key, size, justification and the values
// it starts from and feeds. Any front end builds itself from this table alone, so an element is one
// line here; the controller, its tests and the fuzzer read the inputs and check boxes from it too.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "kalendarz/kalendarz.hpp"
#include "teksty/teksty.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/kontroler/ustawienia.hpp"
#include "ui/kontroler/zdarzenie.hpp"
#include "znaki/kodowania_oferowane.hpp"

namespace ligomat {

// The table is flat and in reading order; each entry's kind fixes its depth (Poziom), and it belongs
// to the nearest entry above it of a smaller depth. The order of the entries is also the order of the
// Tab key through the elements that take the focus.
enum class RodzajElementu {
    // depth 0
    zakladka,  // a tab: its page is a column of rows, top to bottom
    // depth 1: the rows of a tab
    ramka,    // a frame titled by its text, holding lines laid out as `uklad` says
    kolumna,  // an untitled column whose elements stand on the tab's own column, or side by side in one
              // centred line when its `uklad` is Uklad::linia
    okienko,  // a read-only multi-line pane, `znaki` x `linie` in `czcionka`; panes take the tab's free height
    // depth 2: the elements of a row
    akcja_okienka,    // an entry of the pane above's context menu
    etykieta,         // a text; it names the input that follows it in its line
    wejscie,          // a single-line input
    pole_wyboru,      // a check box
    przycisk_wyboru,  // a radio button of `grupa`, at most one of which is selected
    przycisk,         // a push button
    przycisk_pliku,   // opens the file dialog and writes the chosen path into the input `cel`
};

constexpr int Poziom(RodzajElementu rodzaj) {
    switch (rodzaj) {
        case RodzajElementu::zakladka:
            return 0;
        case RodzajElementu::ramka:
        case RodzajElementu::kolumna:
        case RodzajElementu::okienko:
            return 1;
        default:
            return 2;
    }
}

// How a frame lays out its elements.
enum class Uklad {
    linia,    // one line, left to right; the element at column `rozciagana_kolumna` takes the free width
    kolumna,  // each element is a line of its own
    siatka,   // lines of cells that line up in columns; elements sharing a cell follow each other in it,
              // left to right, and leave its free width after them
};

// A label's text within its width; any other element's place in its cell or line. `brak`: a label's
// text starts at the left, any other element fills the room its kind takes.
enum class Wyrownanie { brak, lewo, prawo, srodek };

struct Czcionka {
    std::string_view rodzina;
    int punkty = 0;
};

// What a file-browse button offers: team files (.txt), season files (.ligomat) or host files (.csv,
// .txt, .xlsx).
enum class RodzajPliku { druzyny, sezon, gospodarze };

// The panes' font: report columns are aligned with blanks, so it is one of fixed width.
inline constexpr Czcionka czcionka_okienek{"Courier New", 8};

// The most a pane holds, in UTF-16 code units with one more for each line's end. The largest press
// the bounds accept (znaki/granice.hpp: 32 names of 60 four-byte letters, 10 rounds) puts some 3
// million into the results pane; a real league (32 clubs, 4 rounds, names of 30 letters) some 0.4
// million. So this keeps about 5 of the largest presses or 40 of a real league's, which no session
// looks back through, and keeps the window's memory and a press's cost flat however long it stays open.
inline constexpr std::ptrdiff_t maks_znakow_okienka = 16 * 1024 * 1024;

struct OpisElementu {
    RodzajElementu rodzaj;
    std::string_view klucz = {};  // its objectName and its event's key; empty: none
    // What it shows (a tab's, frame's, label's or button's text), or what names it for screen
    // readers where it shows nothing (a pane, an input no label names).
    std::string_view etykieta = {};
    // What the page shows in its place where the desktop's text is not true there; empty: the same.
    std::string_view etykieta_strony = {};
    // The hint shown when it is pointed at, and told by screen readers after its name; empty: none.
    std::string_view podpowiedz = {};
    // A label's text goes on with `odstep` and this setting of the build.
    const std::string_view* dopisek = nullptr;
    std::string_view odstep = {};
    Uklad uklad = Uklad::kolumna;  // a frame's
    int rozciagana_kolumna = -1;   // a line's or grid's column that takes the free width; -1: none
    int linia = 0;                 // an element's line in a grid, from 0
    int kolumna = 0;               // an element's column in a line or grid, from 0
    int rozpiecie = 1;             // the columns a grid cell spans
    Wyrownanie wyrownanie = Wyrownanie::brak;
    // Width in characters: a label's width (or its text's, when wider), an input's natural width, a
    // radio button's least width besides its indicator, a pane's width. 0: sized to its content.
    int znaki = 0;
    int linie = 0;  // a pane's height in lines
    Czcionka czcionka = {};
    std::string_view grupa = {};              // a radio button's group
    std::string_view cel = {};                // a file-browse button's input
    RodzajPliku plik = RodzajPliku::druzyny;  // and the files it offers
    // Where it starts and what it feeds: an input's text and a check box's state are these fields of
    // WartosciPoczatkowe and of every event; a check box also feeds its setting. A radio button starts
    // selected as CzyWybranyNaPoczatku says.
    std::string WartosciOkna::*tekst = nullptr;
    bool WartosciOkna::*zaznaczone = nullptr;
    bool& (*ustawienie)(Ustawienia&) = nullptr;
    // A result format's check box: its place in formaty_wynikow, which stands for the three above
    // (WartosciOkna::formaty and UstawieniaWyjscia::formaty); -1 for every other element.
    int format = -1;
};

// What a check box shows in `wartosci`, and the setting it feeds.
inline bool& Zaznaczenie(WartosciOkna& wartosci, const OpisElementu& opis) {
    return opis.format >= 0 ? wartosci.formaty[static_cast<std::size_t>(opis.format)] : wartosci.*opis.zaznaczone;
}
inline bool Zaznaczenie(const WartosciOkna& wartosci, const OpisElementu& opis) {
    return opis.format >= 0 ? wartosci.formaty[static_cast<std::size_t>(opis.format)] : wartosci.*opis.zaznaczone;
}
inline bool& UstawieniePola(Ustawienia& ustawienia, const OpisElementu& opis) {
    return opis.format >= 0 ? ustawienia.wyjscie.formaty[static_cast<std::size_t>(opis.format)]
                            : opis.ustawienie(ustawienia);
}

// The text a label shows: its own, and the build setting that goes on from it.
inline std::string TekstElementu(const OpisElementu& opis, std::string_view etykieta) {
    std::string tekst(etykieta);
    if (opis.dopisek != nullptr) {
        tekst.append(opis.odstep).append(*opis.dopisek);
    }
    return tekst;
}
inline std::string TekstElementu(const OpisElementu& opis) {
    return TekstElementu(opis, opis.etykieta);
}

// The same on the page.
inline std::string TekstNaStronie(const OpisElementu& opis) {
    return TekstElementu(opis, opis.etykieta_strony.empty() ? opis.etykieta : opis.etykieta_strony);
}

namespace opis {

// The radio buttons' keys, "KOD-" and the name, kept here so that the table can point at them.
struct KluczKodowania {
    std::array<char, 32> znaki{};
    std::size_t dlugosc = 0;
};

constexpr std::array<KluczKodowania, lista_kodowan_domyslnych.size()> ZlozKluczeKodowan() {
    std::array<KluczKodowania, lista_kodowan_domyslnych.size()> klucze{};
    for (std::size_t i = 0; i < klucze.size(); ++i) {
        KluczKodowania& k = klucze[i];
        for (const std::string_view czesc : {klucz::przedrostek_kodu, lista_kodowan_domyslnych[i].nazwa}) {
            for (const char znak : czesc) {
                k.znaki.at(k.dlugosc++) = znak;  // at(): a name too long for the buffer fails to compile
            }
        }
    }
    return klucze;
}

inline constexpr auto klucze_kodowan = ZlozKluczeKodowan();

// The encoding frame's grid: a row label in column 0, then the line's offered encodings.
inline constexpr int kolumny_kodowan = 4;
inline constexpr int znaki_kodowan = 12;
inline constexpr std::string_view grupa_kodowan = "radio3";

constexpr int KodowanWLinii(int linia) {
    return static_cast<int>(std::count_if(lista_kodowan_domyslnych.begin(), lista_kodowan_domyslnych.end(),
                                          [linia](const KodowanieOferowane& k) { return k.linia == linia; }));
}

constexpr std::array<OpisElementu, lista_kodowan_domyslnych.size()> PrzyciskiKodowan() {
    std::array<OpisElementu, lista_kodowan_domyslnych.size()> przyciski{};
    std::array<int, lista_kodowan_domyslnych.size()> zajete{};  // buttons placed so far in each line
    for (std::size_t i = 0; i < przyciski.size(); ++i) {
        const KodowanieOferowane& k = lista_kodowan_domyslnych[i];
        const std::size_t linia = static_cast<std::size_t>(k.linia);
        przyciski[i] = {.rodzaj = RodzajElementu::przycisk_wyboru,
                        .klucz = {klucze_kodowan[i].znaki.data(), klucze_kodowan[i].dlugosc},
                        .etykieta = k.etykieta,
                        .linia = k.linia,
                        .kolumna = 1 + zajete.at(linia)++,
                        .znaki = znaki_kodowan,
                        .grupa = grupa_kodowan};
    }
    return przyciski;
}

// The term form's radio buttons and the form each selects.
inline constexpr std::string_view grupa_terminow = "radio_termin";
struct KluczFormy {
    std::string_view klucz;
    FormaTerminu forma;
};
inline constexpr std::array klucze_form = {
    KluczFormy{klucz::termin_weekend, FormaTerminu::weekend},
    KluczFormy{klucz::termin_sobota, FormaTerminu::sobota},
    KluczFormy{klucz::termin_niedziela, FormaTerminu::niedziela},
};

template <std::size_t... N>
constexpr auto Polacz(const std::array<OpisElementu, N>&... czesci) {
    std::array<OpisElementu, (N + ...)> calosc{};
    std::size_t i = 0;
    ((std::copy(czesci.begin(), czesci.end(), calosc.begin() + static_cast<std::ptrdiff_t>(i)), i += N), ...);
    return calosc;
}

using R = RodzajElementu;
using W = Wyrownanie;

// clang-format off
inline constexpr auto przed_formatami = std::to_array<OpisElementu>({
    {.rodzaj = R::zakladka, .klucz = klucz::zakladka_zespoly, .etykieta = teksty::no_008},
    {.rodzaj = R::ramka, .etykieta = teksty::no_004, .uklad = Uklad::linia, .rozciagana_kolumna = 1},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_001, .kolumna = 0, .wyrownanie = W::prawo, .znaki = 15},
    {.rodzaj = R::wejscie, .klucz = klucz::wybor_pliku_z_nazwami, .kolumna = 1, .znaki = 60,
     .tekst = &WartosciOkna::wybor_pliku_z_nazwami},
    {.rodzaj = R::przycisk_pliku, .etykieta = teksty::no_002, .kolumna = 2, .cel = klucz::wybor_pliku_z_nazwami},
    {.rodzaj = R::przycisk_pliku, .klucz = klucz::otworz_sezon, .etykieta = teksty::no_124, .kolumna = 3,
     .cel = klucz::wybor_pliku_z_nazwami, .plik = RodzajPliku::sezon},
    {.rodzaj = R::okienko, .klucz = klucz::okienko_druzyn, .etykieta = teksty::no_067, .znaki = 30, .linie = 22,
     .czcionka = czcionka_okienek},

    {.rodzaj = R::zakladka, .klucz = klucz::zakladka_terminarz, .etykieta = teksty::no_009},
    {.rodzaj = R::ramka, .etykieta = teksty::no_012, .uklad = Uklad::siatka, .rozciagana_kolumna = 2},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_011, .linia = 0, .kolumna = 0, .wyrownanie = W::prawo},
    {.rodzaj = R::wejscie, .klucz = klucz::liczba_rund, .linia = 0, .kolumna = 1, .wyrownanie = W::lewo, .znaki = 5,
     .tekst = &WartosciOkna::liczba_rund},
    {.rodzaj = R::pole_wyboru, .klucz = klucz::wszystkie_rundy_symetrycznie, .etykieta = teksty::no_065, .linia = 1,
     .kolumna = 1, .rozpiecie = 2, .zaznaczone = &WartosciOkna::wszystkie_rundy_symetrycznie,
     .ustawienie = [](Ustawienia& u) -> bool& { return u.wszystkie_rundy_symetrycznie; }},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_013, .linia = 2, .kolumna = 0, .wyrownanie = W::prawo},
    {.rodzaj = R::wejscie, .klucz = klucz::naprzemienni, .linia = 2, .kolumna = 1, .wyrownanie = W::lewo, .znaki = 5,
     .tekst = &WartosciOkna::naprzemienni},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_016, .linia = 2, .kolumna = 2, .wyrownanie = W::lewo},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_014, .linia = 3, .kolumna = 0, .wyrownanie = W::prawo},
    {.rodzaj = R::wejscie, .klucz = klucz::start_w_domu, .linia = 3, .kolumna = 1, .wyrownanie = W::lewo, .znaki = 20,
     .tekst = &WartosciOkna::start_w_domu},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_017, .linia = 3, .kolumna = 2, .wyrownanie = W::lewo},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_015, .linia = 4, .kolumna = 0, .wyrownanie = W::prawo},
    {.rodzaj = R::wejscie, .klucz = klucz::pary_derbowe, .linia = 4, .kolumna = 1, .wyrownanie = W::lewo, .znaki = 20,
     .tekst = &WartosciOkna::pary_derbowe},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_018, .linia = 4, .kolumna = 2, .wyrownanie = W::lewo},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_121, .linia = 5, .kolumna = 0, .wyrownanie = W::prawo},
    {.rodzaj = R::wejscie, .klucz = klucz::numer_losowania, .linia = 5, .kolumna = 1, .wyrownanie = W::lewo,
     .znaki = 20, .tekst = &WartosciOkna::numer_losowania},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_122, .linia = 5, .kolumna = 2, .wyrownanie = W::lewo},
    {.rodzaj = R::ramka, .etykieta = teksty::no_019},
    {.rodzaj = R::pole_wyboru, .klucz = klucz::lista_wg_kolejek, .etykieta = teksty::no_020,
     .zaznaczone = &WartosciOkna::lista_wg_kolejek,
     .ustawienie = [](Ustawienia& u) -> bool& { return u.raporty.wynik_jako_lista_wg_kolejek; }},
    {.rodzaj = R::pole_wyboru, .klucz = klucz::lista_wg_klubow, .etykieta = teksty::no_021,
     .zaznaczone = &WartosciOkna::lista_wg_klubow,
     .ustawienie = [](Ustawienia& u) -> bool& { return u.raporty.wynik_jako_lista_wg_klubow; }},
    {.rodzaj = R::pole_wyboru, .klucz = klucz::tabela_kolejek, .etykieta = teksty::no_022,
     .zaznaczone = &WartosciOkna::tabela_kolejek,
     .ustawienie = [](Ustawienia& u) -> bool& { return u.raporty.wynik_jako_tabela_kolejek; }},
    // The page has no folder: it offers its files as downloads under the results pane.
    {.rodzaj = R::ramka, .etykieta = teksty::no_005, .etykieta_strony = teksty::no_190, .uklad = Uklad::linia},
});
// clang-format on

// The result formats' frame: a check box per row of formaty_wynikow.
inline constexpr auto pola_formatow = [] {
    std::array<OpisElementu, liczba_formatow> pola{};
    for (std::size_t i = 0; i < liczba_formatow; ++i) {
        pola[i] = {.rodzaj = RodzajElementu::pole_wyboru,
                   .klucz = formaty_wynikow[i].klucz,
                   .etykieta = formaty_wynikow[i].etykieta,
                   .kolumna = static_cast<int>(i),
                   .format = static_cast<int>(i)};
    }
    return pola;
}();

// clang-format off
inline constexpr auto po_formatach = std::to_array<OpisElementu>({
    {.rodzaj = R::kolumna, .uklad = Uklad::linia},
    {.rodzaj = R::przycisk, .klucz = klucz::losuj_terminarz, .etykieta = teksty::no_007, .wyrownanie = W::srodek},
    {.rodzaj = R::przycisk, .klucz = klucz::zapisz_sezon, .etykieta = teksty::no_125, .kolumna = 1,
     .wyrownanie = W::srodek},
    {.rodzaj = R::okienko, .klucz = klucz::okienko_wynikow, .etykieta = teksty::no_068, .znaki = 90, .linie = 22,
     .czcionka = czcionka_okienek},
    {.rodzaj = R::akcja_okienka, .klucz = klucz::otworz_folder_wynikow, .etykieta = teksty::no_082},

    {.rodzaj = R::zakladka, .klucz = klucz::zakladka_kalendarz, .etykieta = teksty::no_100},
    {.rodzaj = R::ramka, .etykieta = teksty::no_101, .uklad = Uklad::siatka, .rozciagana_kolumna = 2},
    {.rodzaj = R::pole_wyboru, .klucz = klucz::daty_kolejek, .etykieta = teksty::no_102, .linia = 0, .kolumna = 1,
     .rozpiecie = 2, .zaznaczone = &WartosciOkna::daty_kolejek,
     .ustawienie = [](Ustawienia& u) -> bool& { return u.daty_kolejek; }},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_103, .linia = 1, .kolumna = 0, .wyrownanie = W::prawo},
    {.rodzaj = R::wejscie, .klucz = klucz::pierwsza_kolejka, .linia = 1, .kolumna = 1,
     .wyrownanie = W::lewo, .znaki = 12, .tekst = &WartosciOkna::pierwsza_kolejka},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_113, .linia = 1, .kolumna = 2, .wyrownanie = W::lewo},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_104, .linia = 2, .kolumna = 0, .wyrownanie = W::prawo},
    {.rodzaj = R::przycisk_wyboru, .klucz = klucz::termin_weekend, .etykieta = teksty::no_105, .linia = 2,
     .kolumna = 1, .rozpiecie = 2, .grupa = grupa_terminow},
    {.rodzaj = R::przycisk_wyboru, .klucz = klucz::termin_sobota, .etykieta = teksty::no_106, .linia = 2,
     .kolumna = 1, .rozpiecie = 2, .grupa = grupa_terminow},
    {.rodzaj = R::przycisk_wyboru, .klucz = klucz::termin_niedziela, .etykieta = teksty::no_107, .linia = 2,
     .kolumna = 1, .rozpiecie = 2, .grupa = grupa_terminow},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_108, .linia = 3, .kolumna = 0, .wyrownanie = W::prawo},
    {.rodzaj = R::wejscie, .klucz = klucz::bez_meczow, .linia = 3, .kolumna = 1,
     .wyrownanie = W::lewo, .znaki = 30, .tekst = &WartosciOkna::bez_meczow},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_114, .linia = 3, .kolumna = 2, .wyrownanie = W::lewo},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_109, .linia = 4, .kolumna = 0, .wyrownanie = W::prawo},
    {.rodzaj = R::wejscie, .klucz = klucz::dodatkowe_terminy, .linia = 4, .kolumna = 1,
     .wyrownanie = W::lewo, .znaki = 30, .tekst = &WartosciOkna::dodatkowe_terminy},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_115, .linia = 4, .kolumna = 2, .wyrownanie = W::lewo},
    {.rodzaj = R::pole_wyboru, .klucz = klucz::pomijaj_swieta, .etykieta = teksty::no_110, .linia = 5, .kolumna = 1,
     .rozpiecie = 2, .zaznaczone = &WartosciOkna::pomijaj_swieta,
     .ustawienie = [](Ustawienia& u) -> bool& { return u.pomijaj_swieta; }},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_111, .linia = 6, .kolumna = 0, .wyrownanie = W::prawo},
    {.rodzaj = R::wejscie, .klucz = klucz::ostatni_termin, .linia = 6, .kolumna = 1,
     .wyrownanie = W::lewo, .znaki = 12, .tekst = &WartosciOkna::ostatni_termin},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_116, .linia = 6, .kolumna = 2, .wyrownanie = W::lewo},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_112, .linia = 7, .kolumna = 0, .wyrownanie = W::prawo},
    {.rodzaj = R::wejscie, .klucz = klucz::godzina, .linia = 7, .kolumna = 1,
     .wyrownanie = W::lewo, .znaki = 12, .tekst = &WartosciOkna::godzina},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_117, .linia = 7, .kolumna = 2, .wyrownanie = W::lewo},
    {.rodzaj = R::kolumna},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_118},
    {.rodzaj = R::ramka, .etykieta = teksty::no_134, .uklad = Uklad::siatka, .rozciagana_kolumna = 2},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_130, .linia = 0, .kolumna = 0, .wyrownanie = W::prawo},
    {.rodzaj = R::wejscie, .klucz = klucz::przeloz_kolejka, .linia = 0, .kolumna = 1, .wyrownanie = W::lewo,
     .znaki = 5, .tekst = &WartosciOkna::przeloz_kolejka},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_135, .linia = 0, .kolumna = 2, .wyrownanie = W::lewo},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_131, .linia = 1, .kolumna = 0, .wyrownanie = W::prawo},
    {.rodzaj = R::wejscie, .klucz = klucz::przeloz_mecz, .linia = 1, .kolumna = 1, .wyrownanie = W::lewo,
     .znaki = 30, .tekst = &WartosciOkna::przeloz_mecz},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_136, .linia = 1, .kolumna = 2, .wyrownanie = W::lewo},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_132, .linia = 2, .kolumna = 0, .wyrownanie = W::prawo},
    {.rodzaj = R::wejscie, .klucz = klucz::przeloz_termin, .linia = 2, .kolumna = 1, .wyrownanie = W::lewo,
     .znaki = 24, .tekst = &WartosciOkna::przeloz_termin},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_137, .linia = 2, .kolumna = 2, .wyrownanie = W::lewo},
    {.rodzaj = R::pole_wyboru, .klucz = klucz::przeloz_wolny, .etykieta = teksty::no_133, .linia = 3, .kolumna = 1,
     .rozpiecie = 2, .zaznaczone = &WartosciOkna::przeloz_wolny,
     .ustawienie = [](Ustawienia& u) -> bool& { return u.przeloz_w_dzien_bez_meczow; }},
    {.rodzaj = R::przycisk, .klucz = klucz::przeloz, .etykieta = teksty::no_138, .linia = 4, .kolumna = 1,
     .wyrownanie = W::lewo},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_139, .linia = 5, .kolumna = 0, .wyrownanie = W::prawo},
    {.rodzaj = R::wejscie, .klucz = klucz::cofnij_numer, .linia = 5, .kolumna = 1, .wyrownanie = W::lewo,
     .znaki = 5, .tekst = &WartosciOkna::cofnij_numer},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_140, .linia = 5, .kolumna = 2, .wyrownanie = W::lewo},
    {.rodzaj = R::przycisk, .klucz = klucz::cofnij_zmiane, .etykieta = teksty::no_141, .linia = 6, .kolumna = 1,
     .wyrownanie = W::lewo},

    // The clubs' host file: read into the pane below, and its template written for the clubs to fill in.
    {.rodzaj = R::zakladka, .klucz = klucz::zakladka_gospodarze, .etykieta = teksty::no_200},
    // The free width after the file button, so that it stays beside the path on a wide screen.
    {.rodzaj = R::ramka, .etykieta = teksty::no_201, .uklad = Uklad::siatka, .rozciagana_kolumna = 3},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_202, .linia = 0, .kolumna = 0, .wyrownanie = W::prawo,
     .znaki = 15},
    {.rodzaj = R::wejscie, .klucz = klucz::plik_gospodarzy, .podpowiedz = teksty::no_210, .linia = 0, .kolumna = 1,
     .znaki = 60, .tekst = &WartosciOkna::plik_gospodarzy},
    {.rodzaj = R::przycisk_pliku, .klucz = klucz::wybierz_plik_gospodarzy, .etykieta = teksty::no_203,
     .podpowiedz = teksty::no_211, .linia = 0, .kolumna = 2, .cel = klucz::plik_gospodarzy,
     .plik = RodzajPliku::gospodarze},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_204, .linia = 1, .kolumna = 1, .rozpiecie = 2,
     .wyrownanie = W::lewo},
    {.rodzaj = R::przycisk, .klucz = klucz::wzor_gospodarzy, .etykieta = teksty::no_205, .podpowiedz = teksty::no_212,
     .linia = 2, .kolumna = 1, .wyrownanie = W::lewo},
    {.rodzaj = R::okienko, .klucz = klucz::okienko_gospodarzy, .etykieta = teksty::no_206,
     .podpowiedz = teksty::no_213, .znaki = 90, .linie = 22, .czcionka = czcionka_okienek},

    {.rodzaj = R::zakladka, .klucz = klucz::zakladka_ustawienia, .etykieta = teksty::no_010},
    {.rodzaj = R::ramka, .etykieta = teksty::no_048, .uklad = Uklad::siatka, .rozciagana_kolumna = 1 + kolumny_kodowan},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_049, .linia = 0, .wyrownanie = W::prawo, .znaki = znaki_kodowan},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_050, .linia = 1, .wyrownanie = W::prawo, .znaki = znaki_kodowan},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_051, .linia = 2, .wyrownanie = W::prawo, .znaki = znaki_kodowan},
    // Empty, so that the check box below lines up with the radio buttons.
    {.rodzaj = R::etykieta, .linia = 3, .wyrownanie = W::prawo, .znaki = znaki_kodowan},
});

// "inne" follows the offered encodings of the last line, sized to its text, and its input follows it.
inline constexpr int linia_innego = 2;
inline constexpr int kolumna_innego = 1 + KodowanWLinii(linia_innego);

inline constexpr auto po_kodowaniach = std::to_array<OpisElementu>({
    {.rodzaj = R::przycisk_wyboru, .klucz = klucz::inny_kod, .etykieta = teksty::no_052, .linia = linia_innego,
     .kolumna = kolumna_innego, .rozpiecie = 1 + kolumny_kodowan - kolumna_innego, .grupa = grupa_kodowan},
    {.rodzaj = R::wejscie, .klucz = klucz::inny_kod_wartosc, .etykieta = teksty::no_066, .linia = linia_innego,
     .kolumna = kolumna_innego, .rozpiecie = 1 + kolumny_kodowan - kolumna_innego, .znaki = 16,
     .tekst = &WartosciOkna::inny_kod_wartosc},
    {.rodzaj = R::pole_wyboru, .klucz = klucz::wynikowe_kodowanie, .etykieta = teksty::no_063, .linia = 3,
     .kolumna = 1, .rozpiecie = kolumny_kodowan, .zaznaczone = &WartosciOkna::wynikowe_kodowanie,
     .ustawienie = [](Ustawienia& u) -> bool& { return u.takie_samo_kodowanie_wynikowe; }},
    {.rodzaj = R::ramka, .etykieta = teksty::no_053},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_054, .dopisek = &teksty::autor, .odstep = " ",
     .wyrownanie = W::prawo},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_055, .dopisek = &teksty::kontakt, .odstep = " ",
     .wyrownanie = W::prawo},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_056, .dopisek = &teksty::wersja, .wyrownanie = W::prawo},
    {.rodzaj = R::etykieta, .etykieta = teksty::no_057, .dopisek = &teksty::data, .wyrownanie = W::prawo},
    {.rodzaj = R::przycisk, .klucz = klucz::url_pomoc, .etykieta = teksty::no_058, .wyrownanie = W::prawo},
    {.rodzaj = R::przycisk, .klucz = klucz::url_strona, .etykieta = teksty::no_059, .wyrownanie = W::prawo},
});
// clang-format on

}  // namespace opis

// The term form a radio button of the "Kalendarz" tab selects; none for any other key.
constexpr std::optional<FormaTerminu> FormaZKlucza(std::string_view klucz) {
    for (const opis::KluczFormy& k : opis::klucze_form) {
        if (k.klucz == klucz) {
            return k.forma;
        }
    }
    return std::nullopt;
}

// The window itself: its title and its one content, the group of the tabs.
inline constexpr std::string_view tytul_okna = teksty::no_070;
inline constexpr std::string_view klucz_zakladek = klucz::grupa_zakladek;

inline constexpr auto uklad_okna = opis::Polacz(opis::przed_formatami, opis::pola_formatow, opis::po_formatach,
                                                opis::PrzyciskiKodowan(), opis::po_kodowaniach);

// The entries that carry values in every event, the inputs and check boxes, in the table's order.
inline constexpr auto elementy_okna = [] {
    constexpr auto czy_z_wartoscia = [](const OpisElementu& opis) {
        return opis.rodzaj == RodzajElementu::wejscie || opis.rodzaj == RodzajElementu::pole_wyboru;
    };
    std::array<OpisElementu, std::count_if(uklad_okna.begin(), uklad_okna.end(), czy_z_wartoscia)> wynik{};
    std::copy_if(uklad_okna.begin(), uklad_okna.end(), wynik.begin(), czy_z_wartoscia);
    return wynik;
}();

// The entry of uklad_okna with `klucz`, or nullptr when the table has none.
constexpr const OpisElementu* ZnajdzWUkladzie(std::string_view klucz) {
    if (klucz.empty()) {
        return nullptr;
    }
    for (const OpisElementu& opis : uklad_okna) {
        if (opis.klucz == klucz) {
            return &opis;
        }
    }
    return nullptr;
}

}  // namespace ligomat
