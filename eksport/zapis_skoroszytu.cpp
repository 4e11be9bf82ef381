#include "eksport/zapis_skoroszytu.hpp"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <utility>

#include "znaki/kodowanie.hpp"

namespace ligomat {

namespace {

using namespace std::chrono;

// Excel counts days from 30 December 1899 (its day 1 is 1 January 1900, and it keeps Lotus's
// 29 February 1900), which agrees with the calendar for every date after February 1900.
constexpr sys_days dzien_zerowy_excela = sys_days{year{1899} / December / 30};

// Column widths in characters: the widest cell plus a margin for the filter's button, bounded so one
// long text does not push the rest off the page.
constexpr double margines_kolumny = 3;
constexpr double najszersza_kolumna = 60;
constexpr std::size_t dlugosc_daty = 10;    // dd.mm.yyyy
constexpr std::size_t dlugosc_godziny = 5;  // hh:mm

// The page a sheet is printed on: A4 less libxlsxwriter's default margins (0.7 in at the sides,
// 0.75 in at the top and bottom), in points.
constexpr double miejsce_wszerz = 595.28 - 2 * 0.7 * 72;
constexpr double miejsce_wzdluz = 841.89 - 2 * 0.75 * 72;
constexpr double wysokosc_wiersza = LXW_DEF_ROW_HEIGHT;

// A column's width in points as the widest of the viewers draws it: Excel counts its characters in
// Calibri 11's digit (7 px, 5.25 pt), LibreOffice in the digit of the font it has instead, which on a
// system without Calibri or Carlito is DejaVu Sans' (7 pt), a third wider.
constexpr double punkty_znaku_kolumny = 7.1;

// A head read upwards is as tall as its text: a bold letter of DejaVu Sans, the widest stand-in, is
// under 7.5 pt at 11 pt on average, capitals and Polish letters included; the cell keeps a few points
// of padding. Excel allows a row 409 pt high.
constexpr double punkty_znaku_naglowka = 7.5;
constexpr double margines_naglowka = 8;
constexpr double najwyzszy_wiersz = 409;

// The least share of the letters' size a wide table's print keeps: 11 pt stays above 8 pt, under
// which a printed table gets hard to read.
constexpr double najmniejsza_skala = 0.75;

// The pages `dlugosci` (points; the first one repeats on every page, as a print title does) take when
// a page holds `miejsce`: whole items only, at least one page.
int Strony(const std::vector<double>& dlugosci, double miejsce) {
    int strony = 1;
    double zajete = dlugosci.empty() ? 0 : dlugosci.front();
    for (std::size_t i = 1; i < dlugosci.size(); ++i) {
        if (zajete + dlugosci[i] > miejsce && zajete > dlugosci.front()) {
            ++strony;
            zajete = dlugosci.front();
        }
        zajete += dlugosci[i];
    }
    return strony;
}

struct Wydruk {
    bool poziomo = false;
    int stron_wszerz = 1;
};

// A wide table's print: the orientation whose pages, at the least scale, are fewer (portrait, as every
// other sheet, when they are as many), and its count of pages wide, from which the spreadsheet scales
// the print up as far as those pages allow.
Wydruk WydrukTabeli(const std::vector<double>& kolumny, const std::vector<double>& wiersze) {
    const auto uloz = [&](bool poziomo) {
        const double wszerz = (poziomo ? miejsce_wzdluz : miejsce_wszerz) / najmniejsza_skala;
        const double wzdluz = (poziomo ? miejsce_wszerz : miejsce_wzdluz) / najmniejsza_skala;
        const int stron_wszerz = Strony(kolumny, wszerz);
        return std::pair{Wydruk{poziomo, stron_wszerz}, stron_wszerz * Strony(wiersze, wzdluz)};
    };
    const auto [pionowo, stron_pionowo] = uloz(false);
    const auto [poziomo, stron_poziomo] = uloz(true);
    return stron_poziomo < stron_pionowo ? poziomo : pionowo;
}

// "&" starts a control code in a page header's text; "&&" is the ampersand itself.
std::string TekstNaglowka(const std::string& tekst) {
    std::string wynik = "&C";
    for (const char znak : tekst) {
        wynik += znak;
        if (znak == '&') {
            wynik += '&';
        }
    }
    return wynik;
}

struct Formaty {
    lxw_format* naglowek;
    lxw_format* naglowek_pionowy;
    lxw_format* data;
    lxw_format* godzina;
};

// An hour of the day as the spreadsheet keeps it: the part of a day gone by on the clock, with no
// zone or daylight saving in it, so that 15:00 reads 15:00 on the day the clocks change as well.
double UlamekDnia(Godzina godzina) {
    constexpr double minut_doby = 24 * 60;
    return (godzina.godziny * 60 + godzina.minuty) / minut_doby;
}

// What a sheet's columns are as wide as: each column's widest cell, in characters, and the longest head.
struct SzerokosciArkusza {
    std::vector<std::size_t> kolumny;
    std::size_t najdluzszy_naglowek = 0;
};

// The header row, bold; a cross table's heads read upwards and take height, not width.
bool ZapiszNaglowki(lxw_worksheet* strona, const Formaty& formaty, const ArkuszSkoroszytu& arkusz,
                    SzerokosciArkusza& szerokosci) {
    szerokosci.kolumny.assign(arkusz.kolumny.size(), 0);
    for (std::size_t kolumna = 0; kolumna < arkusz.kolumny.size(); ++kolumna) {
        const auto dlugosc = static_cast<std::size_t>(DlugoscZnakow(arkusz.kolumny[kolumna]));
        szerokosci.najdluzszy_naglowek = std::max(szerokosci.najdluzszy_naglowek, dlugosc);
        szerokosci.kolumny[kolumna] = arkusz.tabela_krzyzowa ? 0 : dlugosc;
        if (worksheet_write_string(strona, 0, static_cast<lxw_col_t>(kolumna), arkusz.kolumny[kolumna].c_str(),
                                   arkusz.tabela_krzyzowa ? formaty.naglowek_pionowy : formaty.naglowek) !=
            LXW_NO_ERROR) {
            return false;
        }
    }
    return true;
}

// The rows under the header row: numbers, texts, days as Excel counts them and hours as parts of a day.
bool ZapiszWiersze(lxw_worksheet* strona, const Formaty& formaty, const ArkuszSkoroszytu& arkusz,
                   SzerokosciArkusza& szerokosci) {
    for (std::size_t wiersz = 0; wiersz < arkusz.wiersze.size(); ++wiersz) {
        const auto& komorki = arkusz.wiersze[wiersz];
        if (komorki.size() > szerokosci.kolumny.size()) {
            szerokosci.kolumny.resize(komorki.size(), 0);
        }
        const auto numer = static_cast<lxw_row_t>(wiersz + 1);
        for (std::size_t kolumna = 0; kolumna < komorki.size(); ++kolumna) {
            const auto& komorka = komorki[kolumna];
            const auto kol = static_cast<lxw_col_t>(kolumna);
            lxw_error blad = LXW_NO_ERROR;
            if (const auto* liczba = std::get_if<double>(&komorka)) {
                blad = worksheet_write_number(strona, numer, kol, *liczba, nullptr);
            } else if (const auto* tekst = std::get_if<std::string>(&komorka)) {
                blad = worksheet_write_string(strona, numer, kol, tekst->c_str(), nullptr);
            } else if (const auto* dzien = std::get_if<sys_days>(&komorka)) {
                const auto dni = *dzien - dzien_zerowy_excela;
                blad = worksheet_write_number(strona, numer, kol, static_cast<double>(dni.count()), formaty.data);
            } else {
                blad =
                    worksheet_write_number(strona, numer, kol, UlamekDnia(std::get<Godzina>(komorka)), formaty.godzina);
            }
            if (blad != LXW_NO_ERROR) {
                return false;
            }
            szerokosci.kolumny[kolumna] = std::max(szerokosci.kolumny[kolumna], SzerokoscKomorki(komorka));
        }
    }
    return true;
}

// Each column as wide as its widest cell and the margin, within the bound; gives the widths in points.
std::optional<std::vector<double>> UstawSzerokosciKolumn(lxw_worksheet* strona,
                                                         const std::vector<std::size_t>& szerokosci) {
    std::vector<double> punkty_kolumn;
    for (std::size_t kolumna = 0; kolumna < szerokosci.size(); ++kolumna) {
        const double szerokosc =
            std::min(static_cast<double>(szerokosci[kolumna]) + margines_kolumny, najszersza_kolumna);
        const auto kol = static_cast<lxw_col_t>(kolumna);
        if (worksheet_set_column(strona, kol, kol, szerokosc, nullptr) != LXW_NO_ERROR) {
            return std::nullopt;
        }
        punkty_kolumn.push_back(szerokosc * punkty_znaku_kolumny);
    }
    return punkty_kolumn;
}

// A cross table's header row as tall as its longest head reads upwards, and the print its columns
// and rows then take.
std::optional<Wydruk> WydrukTabeliKrzyzowej(lxw_worksheet* strona, const ArkuszSkoroszytu& arkusz,
                                            std::size_t najdluzszy_naglowek, const std::vector<double>& punkty_kolumn) {
    const double wysokosc = std::min(
        static_cast<double>(najdluzszy_naglowek) * punkty_znaku_naglowka + margines_naglowka, najwyzszy_wiersz);
    if (worksheet_set_row(strona, 0, wysokosc, nullptr) != LXW_NO_ERROR) {
        return std::nullopt;
    }
    std::vector<double> punkty_wierszy(arkusz.wiersze.size() + 1, wysokosc_wiersza);
    punkty_wierszy.front() = wysokosc;
    return WydrukTabeli(punkty_kolumn, punkty_wierszy);
}

// The header row frozen and filtered over `liczba_kolumn`, and the print: A4 in the orientation and
// pages wide of `wydruk`, the header row (and a cross table's names) on every page, the page's header.
bool UstawWidokIWydruk(lxw_worksheet* strona, const ArkuszSkoroszytu& arkusz, std::size_t liczba_kolumn,
                       const Wydruk& wydruk) {
    worksheet_freeze_panes(strona, 1, 0);
    if (liczba_kolumn > 0 && worksheet_autofilter(strona, 0, 0, static_cast<lxw_row_t>(arkusz.wiersze.size()),
                                                  static_cast<lxw_col_t>(liczba_kolumn - 1)) != LXW_NO_ERROR) {
        return false;
    }
    worksheet_set_paper(strona, 9);  // A4
    if (wydruk.poziomo) {
        worksheet_set_landscape(strona);
    } else {
        worksheet_set_portrait(strona);
    }
    worksheet_fit_to_pages(strona, static_cast<uint16_t>(wydruk.stron_wszerz), 0);
    // The names stand beside the cells on every page a wide table spans.
    if (arkusz.tabela_krzyzowa && worksheet_repeat_columns(strona, 0, 0) != LXW_NO_ERROR) {
        return false;
    }
    return worksheet_repeat_rows(strona, 0, 0) == LXW_NO_ERROR &&
           (arkusz.naglowek_strony.empty() ||
            worksheet_set_header(strona, TekstNaglowka(arkusz.naglowek_strony).c_str()) == LXW_NO_ERROR);
}

bool ZapiszArkusz(lxw_workbook* skoroszyt, const Formaty& formaty, const ArkuszSkoroszytu& arkusz) {
    lxw_worksheet* strona = workbook_add_worksheet(skoroszyt, arkusz.nazwa.c_str());
    if (strona == nullptr) {
        return false;
    }
    SzerokosciArkusza szerokosci;
    if (!ZapiszNaglowki(strona, formaty, arkusz, szerokosci) || !ZapiszWiersze(strona, formaty, arkusz, szerokosci)) {
        return false;
    }
    const std::optional<std::vector<double>> punkty_kolumn = UstawSzerokosciKolumn(strona, szerokosci.kolumny);
    if (!punkty_kolumn) {
        return false;
    }
    Wydruk wydruk;
    if (arkusz.tabela_krzyzowa) {
        const std::optional<Wydruk> krzyzowy =
            WydrukTabeliKrzyzowej(strona, arkusz, szerokosci.najdluzszy_naglowek, *punkty_kolumn);
        if (!krzyzowy) {
            return false;
        }
        wydruk = *krzyzowy;
    }
    return UstawWidokIWydruk(strona, arkusz, szerokosci.kolumny.size(), wydruk);
}

// What workbook_close hands over: a buffer of malloc's.
struct ZwolnijBufor {
    void operator()(const char* bufor) const { std::free(const_cast<char*>(bufor)); }
};

}  // namespace

std::size_t SzerokoscKomorki(const KomorkaSkoroszytu& komorka) {
    if (const auto* liczba = std::get_if<double>(&komorka)) {
        // The sheets' numbers are whole (rounds, matchdays, positions): their digits are counted, as
        // %.15g writes a whole number below 10^15, "-0" included; snprintf for each was a tenth of a
        // large workbook. Only the length is used, and no locale changes it: the decimal mark is one
        // character in every locale, and %g groups no thousands. (Emscripten's libc++ has no
        // to_chars for double.)
        const double wartosc = std::fabs(*liczba);
        if (wartosc < 1e15 && wartosc == std::floor(wartosc)) {
            std::size_t dlugosc = std::signbit(*liczba) ? 2 : 1;
            for (auto reszta = static_cast<std::uint64_t>(wartosc); reszta >= 10; reszta /= 10) {
                ++dlugosc;
            }
            return dlugosc;
        }
        char bufor[32];
        const int dlugosc = std::snprintf(bufor, sizeof bufor, "%.15g", *liczba);
        return dlugosc > 0 ? static_cast<std::size_t>(dlugosc) : 0;
    }
    if (const auto* tekst = std::get_if<std::string>(&komorka)) {
        return static_cast<std::size_t>(DlugoscZnakow(*tekst));
    }
    return std::holds_alternative<sys_days>(komorka) ? dlugosc_daty : dlugosc_godziny;
}

std::optional<std::string> ZapiszSkoroszyt(const std::vector<ArkuszSkoroszytu>& arkusze, sys_seconds czas,
                                           const std::filesystem::path& folder_roboczy) {
    // No folder at all would leave the choice of one to the library.
    if (folder_roboczy.empty()) {
        return std::nullopt;
    }
    std::string folder = folder_roboczy.string();

    // The workbook is written into memory (cmake/skoroszyt/4_skoroszyt_w_pamieci.patch); only the
    // library's scratch files pass through the folder, and none outlives the call.
    const char* bufor = nullptr;
    std::size_t rozmiar = 0;
    lxw_workbook_options opcje{};
    opcje.tmpdir = folder.data();
    opcje.output_buffer = &bufor;
    opcje.output_buffer_size = &rozmiar;
    lxw_workbook* skoroszyt = workbook_new_opt(nullptr, &opcje);
    if (skoroszyt == nullptr) {
        return std::nullopt;
    }
    // The library takes a creation time of 0 for "now": the first second of 1970 stands in for it.
    lxw_doc_properties wlasciwosci{};
    wlasciwosci.created = std::max<std::time_t>(static_cast<std::time_t>(czas.time_since_epoch().count()), 1);
    // A format no cell takes is left out of the workbook, so a sheet without hours is as it was.
    const Formaty formaty{workbook_add_format(skoroszyt), workbook_add_format(skoroszyt),
                          workbook_add_format(skoroszyt), workbook_add_format(skoroszyt)};
    format_set_bold(formaty.naglowek);
    format_set_bold(formaty.naglowek_pionowy);
    format_set_rotation(formaty.naglowek_pionowy, 90);
    format_set_num_format(formaty.data, "dd.mm.yyyy");
    format_set_num_format(formaty.godzina, "hh:mm");

    bool dobrze = workbook_set_properties(skoroszyt, &wlasciwosci) == LXW_NO_ERROR;
    for (const auto& arkusz : arkusze) {
        dobrze = dobrze && ZapiszArkusz(skoroszyt, formaty, arkusz);
    }
    // Closing assembles the workbook and frees it, whether or not the sheets were right.
    dobrze = workbook_close(skoroszyt) == LXW_NO_ERROR && dobrze;
    const std::unique_ptr<const char, ZwolnijBufor> zip(bufor);
    if (!dobrze || zip == nullptr) {
        return std::nullopt;
    }
    return std::string(zip.get(), rozmiar);
}

}  // namespace ligomat
