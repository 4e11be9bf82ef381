// A table's file as its reader found it, whatever the format: the rows that hold something, each
// cell where a spreadsheet shows it. A host file's settings, or an association's leagues, are read
// from this alone, so the .csv and the .xlsx reader give the same faults for the same table.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ligomat {

struct KomorkaPliku {
    enum class Rodzaj { tekst, liczba, logiczna, blad };
    int kolumna = 0;  // from 0, as the spreadsheet's A
    Rodzaj rodzaj = Rodzaj::tekst;
    // UTF-8: the text; a number as the file writes it ("3", "0.625"); a logical value as "1" or "0";
    // a formula's error as the spreadsheet shows it ("#N/A").
    std::string tekst;
    friend bool operator==(const KomorkaPliku&, const KomorkaPliku&) = default;
};

struct WierszPliku {
    int numer = 0;                      // as the spreadsheet shows it, from 1
    std::vector<KomorkaPliku> komorki;  // the cells that are not blank, by ascending column
    friend bool operator==(const WierszPliku&, const WierszPliku&) = default;
};

struct TabelaPliku {
    std::vector<WierszPliku> wiersze;  // the head first, then the rows under it; blank rows left out
    // A workbook that counts its dates from 1904 (Excel for the Mac's old default) rather than 1900.
    bool daty_od_1904 = false;
    friend bool operator==(const TabelaPliku&, const TabelaPliku&) = default;
};

// A column the reader of a kind of table does not take: its head as written, or an empty head over
// cells that hold something.
struct PominietaKolumna {
    int kolumna = 0;  // from 0, as the spreadsheet's A
    std::string naglowek;
    friend bool operator==(const PominietaKolumna&, const PominietaKolumna&) = default;
};

// A reader's table, or the lines that say why the file gives none.
struct WynikTabeli {
    std::optional<TabelaPliku> tabela;
    std::vector<std::string> bledy;
};

// "A", "Z", "AA", "XFD": a column (from 0) as the spreadsheet names it.
std::string LiteraKolumny(int kolumna);

// A number cell's text as a spreadsheet writes it ("3", "0.625", "1.1574074074074073E-5", "-2"),
// read without the C library's locale, which would want "0,625" under Polish. Anything else, and a
// value past the range of double, gives none.
std::optional<double> LiczbaDziesietna(std::string_view tekst);

// Whether the text is only white space (or nothing): such a cell is blank.
bool CzyPustyTekst(std::string_view tekst);

}  // namespace ligomat
