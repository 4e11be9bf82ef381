#!/usr/bin/env python3
"""sprawdz_wydruk_tabeli.py <tabela_skoroszytu_pliki>: writes the season workbooks of leagues of 14 and
32 teams, reads their "Tabela" sheet back with openpyxl and checks how it prints: the orientation, the
pages it is fitted to, the names and heads repeated on every page, the heads read upwards in a row tall
enough for them; and that its cells are the full names and the matchdays, as the sheet always held."""
import pathlib
import subprocess
import sys
import tempfile

import openpyxl

bledy = []


def sprawdz(warunek, opis):
    if not warunek:
        bledy.append(opis)


# League, orientation, pages wide: 14 teams fit one landscape page; 32 go onto three portrait pages,
# fewer than the four that landscape would need (two wide and two tall).
PRZYPADKI = [("tabela_14.xlsx", 14, "landscape", 1), ("tabela_32.xlsx", 32, "portrait", 3)]


def main(program):
    with tempfile.TemporaryDirectory() as tmp:
        folder = pathlib.Path(tmp)
        subprocess.run([program, str(folder)], check=True)
        for plik, druzyn, orientacja, stron_wszerz in PRZYPADKI:
            skoroszyt = openpyxl.load_workbook(folder / plik)
            arkusz = skoroszyt["Tabela"]
            ustawienia = arkusz.page_setup
            sprawdz(str(ustawienia.paperSize) == "9", f"{plik}: paper {ustawienia.paperSize}")
            sprawdz(ustawienia.orientation == orientacja, f"{plik}: orientation {ustawienia.orientation}")
            sprawdz(arkusz.sheet_properties.pageSetUpPr.fitToPage, f"{plik}: not fitted to pages")
            # An absent fitToWidth is the format's default, 1 page.
            szerokosc = 1 if ustawienia.fitToWidth is None else int(ustawienia.fitToWidth)
            sprawdz(szerokosc == stron_wszerz and int(ustawienia.fitToHeight) == 0,
                    f"{plik}: fit {ustawienia.fitToWidth}x{ustawienia.fitToHeight}")
            sprawdz(arkusz.print_title_rows == "$1:$1", f"{plik}: repeated rows {arkusz.print_title_rows}")
            sprawdz(arkusz.print_title_cols == "$A:$A", f"{plik}: repeated columns {arkusz.print_title_cols}")

            wiersze = [[k.value for k in w] for w in arkusz.iter_rows()]
            nazwy = [w[0] for w in wiersze[1:]]
            sprawdz(len(nazwy) == druzyn and len(set(nazwy)) == druzyn, f"{plik}: names {nazwy}")
            sprawdz(wiersze[0] == [None] + nazwy, f"{plik}: heads {wiersze[0]}")
            for numer, wiersz in enumerate(wiersze[1:], start=2):
                komorki = wiersz[1:]
                sprawdz(len(komorki) == druzyn and komorki[numer - 2] is None,
                        f"{plik} row {numer}: diagonal {komorki!r}")
                sprawdz(all(isinstance(k, int) for i, k in enumerate(komorki) if i != numer - 2),
                        f"{plik} row {numer}: two rounds give one matchday a cell {komorki!r}")

            glowa = arkusz[1]
            sprawdz(all(k.alignment.textRotation == 90 and k.font.b for k in glowa[1:]),
                    f"{plik}: heads not bold and upright")
            # The longest name read upwards, at least 6 pt a letter.
            wysokosc = arkusz.row_dimensions[1].height
            najdluzsza = max(len(n) for n in nazwy)
            sprawdz(wysokosc is not None and najdluzsza * 6 <= wysokosc <= 409,
                    f"{plik}: head row {wysokosc} pt for {najdluzsza} letters")
            # The columns are as wide as their matchdays, not as their heads.
            szerokosci = [arkusz.column_dimensions[openpyxl.utils.get_column_letter(k)].width
                          for k in range(2, druzyn + 2)]
            sprawdz(all(s < 8 for s in szerokosci), f"{plik}: columns {szerokosci}")
    for blad in bledy:
        print(blad, file=sys.stderr)
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
