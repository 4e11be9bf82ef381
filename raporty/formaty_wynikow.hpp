// The result formats, declared once as the offered encodings are: what each file is called, the check
// box that asks for it, whether every report writes one or the season writes its own, and whether the
// output encoding applies. The window's check boxes and a draw's result set are made from this table:
// a new format is one row here and its writer in eksport/pisarze_formatow.hpp.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "teksty/teksty.hpp"

namespace ligomat {

// One file a season's format gives: its name piece after the league ("<liga>_" + nazwa_raportu +
// extension, built by SciezkaWyniku) and its bytes.
struct PlikSezonu {
    std::string nazwa_raportu;
    std::string bajty;
};

enum class ZakresFormatu {
    raport,  // each report writes its text in it (TekstRaportu::pliki)
    sezon,   // the season writes its files once, from the data every report reads (its writer: pisarze_formatow)
};

struct FormatWyniku {
    std::string_view rozszerzenie;  // ".txt"
    std::string_view klucz;         // its check box's key
    std::string_view etykieta;      // its check box's text
    bool na_poczatku;               // ticked at start
    ZakresFormatu zakres;
    bool w_kodowaniu_wynikowym;  // a text encoded in the output encoding; else bytes as they are (UTF-8 inside)
};

// The formats beyond .txt and .csv start unticked, so that a draw writes the set it always wrote.
inline constexpr std::array formaty_wynikow = {
    FormatWyniku{".txt", "-ZAPIS_DO_PLIKU_TXT-", teksty::no_006, true, ZakresFormatu::raport, true},
    FormatWyniku{".csv", "-ZAPIS_DO_PLIKU_CSV-", teksty::no_064, true, ZakresFormatu::raport, true},
    FormatWyniku{".xlsx", "-ZAPIS_XLSX-", teksty::no_119, false, ZakresFormatu::sezon, false},
    FormatWyniku{".ics", "-ZAPIS_ICS-", teksty::no_120, false, ZakresFormatu::sezon, false},
    FormatWyniku{".ligomat", "-ZAPIS_SEZONU-", teksty::no_123, false, ZakresFormatu::sezon, false},
};

inline constexpr std::size_t liczba_formatow = formaty_wynikow.size();

// One switch per format, in the table's order.
using WlaczoneFormaty = std::array<bool, liczba_formatow>;

// The format's place in the table; an extension it has not fails to compile where it is constant.
constexpr std::size_t IndeksFormatu(std::string_view rozszerzenie) {
    for (std::size_t i = 0; i < liczba_formatow; ++i) {
        if (formaty_wynikow[i].rozszerzenie == rozszerzenie) {
            return i;
        }
    }
    throw std::logic_error("no such result format");
}

inline constexpr std::size_t format_txt = IndeksFormatu(".txt");
inline constexpr std::size_t format_csv = IndeksFormatu(".csv");
inline constexpr std::size_t format_ics = IndeksFormatu(".ics");
inline constexpr std::size_t format_sezonu = IndeksFormatu(".ligomat");

constexpr WlaczoneFormaty FormatyNaPoczatku() {
    WlaczoneFormaty wlaczone{};
    for (std::size_t i = 0; i < liczba_formatow; ++i) {
        wlaczone[i] = formaty_wynikow[i].na_poczatku;
    }
    return wlaczone;
}

// The extensions of the formats switched on, in the table's order, as a season file lists them.
inline std::vector<std::string> RozszerzeniaWlaczonych(const WlaczoneFormaty& wlaczone) {
    std::vector<std::string> rozszerzenia;
    for (std::size_t i = 0; i < liczba_formatow; ++i) {
        if (wlaczone[i]) {
            rozszerzenia.emplace_back(formaty_wynikow[i].rozszerzenie);
        }
    }
    return rozszerzenia;
}

// The formats of these extensions switched on, every other one off.
inline WlaczoneFormaty WlaczoneZRozszerzen(const std::vector<std::string>& rozszerzenia) {
    WlaczoneFormaty wlaczone{};
    for (std::size_t i = 0; i < liczba_formatow; ++i) {
        for (const std::string& rozszerzenie : rozszerzenia) {
            wlaczone[i] = wlaczone[i] || rozszerzenie == formaty_wynikow[i].rozszerzenie;
        }
    }
    return wlaczone;
}

// Whether any format of `zakres` is switched on.
constexpr bool CzyZakres(const WlaczoneFormaty& wlaczone, ZakresFormatu zakres) {
    for (std::size_t i = 0; i < liczba_formatow; ++i) {
        if (wlaczone[i] && formaty_wynikow[i].zakres == zakres) {
            return true;
        }
    }
    return false;
}

}  // namespace ligomat
