#include "reports/zapis_skoroszytu.hpp"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "engine/kodowanie.hpp"

namespace ligomat {

namespace {

using namespace std::chrono;

// Excel counts days from 30 December 1899 (its day 1 is 1 January 1900, and it keeps Lotus's
// 29 February 1900), which agrees with the calendar for every date after February 1900.
constexpr sys_days kDzienZerowyExcela = sys_days{year{1899} / December / 30};

// Column widths in characters: the widest cell plus a margin for the filter's button, bounded so one
// long text does not push the rest off the page.
constexpr double kMarginesKolumny = 3;
constexpr double kNajszerszaKolumna = 60;
constexpr std::size_t kDlugoscDaty = 10;  // dd.mm.yyyy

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
    lxw_format* data;
};

bool ZapiszArkusz(lxw_workbook* skoroszyt, const Formaty& formaty, const ArkuszSkoroszytu& arkusz) {
    lxw_worksheet* strona = workbook_add_worksheet(skoroszyt, arkusz.nazwa.c_str());
    if (strona == nullptr) {
        return false;
    }
    std::vector<std::size_t> szerokosci(arkusz.kolumny.size(), 0);
    bool dobrze = true;
    for (std::size_t kolumna = 0; kolumna < arkusz.kolumny.size(); ++kolumna) {
        szerokosci[kolumna] = static_cast<std::size_t>(DlugoscZnakow(arkusz.kolumny[kolumna]));
        dobrze = dobrze && worksheet_write_string(strona, 0, static_cast<lxw_col_t>(kolumna),
                                                  arkusz.kolumny[kolumna].c_str(), formaty.naglowek) == LXW_NO_ERROR;
    }
    for (std::size_t wiersz = 0; dobrze && wiersz < arkusz.wiersze.size(); ++wiersz) {
        const auto& komorki = arkusz.wiersze[wiersz];
        if (komorki.size() > szerokosci.size()) {
            szerokosci.resize(komorki.size(), 0);
        }
        const auto numer = static_cast<lxw_row_t>(wiersz + 1);
        for (std::size_t kolumna = 0; dobrze && kolumna < komorki.size(); ++kolumna) {
            const auto& komorka = komorki[kolumna];
            const auto kol = static_cast<lxw_col_t>(kolumna);
            lxw_error blad = LXW_NO_ERROR;
            if (const auto* liczba = std::get_if<double>(&komorka)) {
                blad = worksheet_write_number(strona, numer, kol, *liczba, nullptr);
            } else if (const auto* tekst = std::get_if<std::string>(&komorka)) {
                blad = worksheet_write_string(strona, numer, kol, tekst->c_str(), nullptr);
            } else {
                const auto dni = std::get<sys_days>(komorka) - kDzienZerowyExcela;
                blad = worksheet_write_number(strona, numer, kol, static_cast<double>(dni.count()), formaty.data);
            }
            dobrze = blad == LXW_NO_ERROR;
            szerokosci[kolumna] = std::max(szerokosci[kolumna], SzerokoscKomorki(komorka));
        }
    }
    if (!dobrze) {
        return false;
    }
    for (std::size_t kolumna = 0; kolumna < szerokosci.size(); ++kolumna) {
        const double szerokosc =
            std::min(static_cast<double>(szerokosci[kolumna]) + kMarginesKolumny, kNajszerszaKolumna);
        const auto kol = static_cast<lxw_col_t>(kolumna);
        if (worksheet_set_column(strona, kol, kol, szerokosc, nullptr) != LXW_NO_ERROR) {
            return false;
        }
    }
    worksheet_freeze_panes(strona, 1, 0);
    if (!szerokosci.empty() && worksheet_autofilter(strona, 0, 0, static_cast<lxw_row_t>(arkusz.wiersze.size()),
                                                    static_cast<lxw_col_t>(szerokosci.size() - 1)) != LXW_NO_ERROR) {
        return false;
    }
    worksheet_set_paper(strona, 9);  // A4
    worksheet_set_portrait(strona);
    worksheet_fit_to_pages(strona, 1, 0);
    return worksheet_repeat_rows(strona, 0, 0) == LXW_NO_ERROR &&
           (arkusz.naglowek_strony.empty() ||
            worksheet_set_header(strona, TekstNaglowka(arkusz.naglowek_strony).c_str()) == LXW_NO_ERROR);
}

std::optional<std::string> CzytajIUsun(const std::filesystem::path& sciezka) {
    std::optional<std::string> bajty;
    {
        std::ifstream plik(sciezka, std::ios::binary);
        std::string tresc{std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>()};
        if (plik.good() || plik.eof()) {
            bajty = std::move(tresc);
        }
    }
    std::error_code blad;
    std::filesystem::remove(sciezka, blad);
    return bajty;
}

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
    return kDlugoscDaty;
}

std::optional<std::string> ZapiszSkoroszyt(const std::vector<ArkuszSkoroszytu>& arkusze, sys_seconds czas,
                                           const std::filesystem::path& folder_roboczy) {
    // No folder at all would put the files in the working directory.
    if (folder_roboczy.empty()) {
        return std::nullopt;
    }
    // A name no other writer in the folder takes: the random part as the test folders' names have it.
    std::random_device los;
    const auto sciezka =
        folder_roboczy / ("ligomat-skoroszyt-" + std::to_string(los()) + std::to_string(los()) + ".xlsx");
    const std::string nazwa = sciezka.string();
    std::string folder = folder_roboczy.string();

    lxw_workbook_options opcje{};
    opcje.tmpdir = folder.data();
    lxw_workbook* skoroszyt = workbook_new_opt(nazwa.c_str(), &opcje);
    if (skoroszyt == nullptr) {
        return std::nullopt;
    }
    // The library takes a creation time of 0 for "now": the first second of 1970 stands in for it.
    lxw_doc_properties wlasciwosci{};
    wlasciwosci.created = std::max<std::time_t>(static_cast<std::time_t>(czas.time_since_epoch().count()), 1);
    const Formaty formaty{workbook_add_format(skoroszyt), workbook_add_format(skoroszyt)};
    format_set_bold(formaty.naglowek);
    format_set_num_format(formaty.data, "dd.mm.yyyy");

    bool dobrze = workbook_set_properties(skoroszyt, &wlasciwosci) == LXW_NO_ERROR;
    for (const auto& arkusz : arkusze) {
        dobrze = dobrze && ZapiszArkusz(skoroszyt, formaty, arkusz);
    }
    // Closing writes the file and frees the workbook, whether or not the sheets were right.
    dobrze = workbook_close(skoroszyt) == LXW_NO_ERROR && dobrze;
    auto bajty = CzytajIUsun(sciezka);
    if (!dobrze) {
        return std::nullopt;
    }
    return bajty;
}

}  // namespace ligomat
