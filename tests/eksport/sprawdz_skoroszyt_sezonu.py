#!/usr/bin/env python3
"""Reads the kept season's workbook back with openpyxl and checks it against the .csv files the
reports step wrote for the same season: sprawdz_skoroszyt_sezonu.py <kept .xlsx> <folder>...
Every folder (each written under another locale) must hold the same files, the workbook the kept bytes."""
import datetime
import os
import sys

import openpyxl

PLIKI = ["sezon.xlsx", "wg_kolejek.txt", "wg_kolejek.csv", "wg_druzyn.txt", "wg_druzyn.csv", "tabela.txt",
         "tabela.csv"]


def main(wzor, foldery):
    bledy = []

    def sprawdz(warunek, opis):
        if not warunek:
            bledy.append(opis)

    def czytaj(folder, plik):
        with open(os.path.join(folder, plik), "rb") as f:
            return f.read()

    for plik in PLIKI:
        for folder in foldery[1:]:
            sprawdz(czytaj(folder, plik) == czytaj(foldery[0], plik), f"{folder}/{plik} differs from {foldery[0]}")
    sprawdz(czytaj(foldery[0], "sezon.xlsx") == open(wzor, "rb").read(), f"the workbook is not the kept {wzor}")

    def csv(plik):
        return czytaj(foldery[0], plik).decode("utf-8").splitlines()

    def dzien(tekst):
        return datetime.datetime.strptime(tekst, "%Y-%m-%d")

    skoroszyt = openpyxl.load_workbook(os.path.join(foldery[0], "sezon.xlsx"))
    sprawdz(skoroszyt.sheetnames == ["Kolejki", "Drużyny", "Tabela"], f"sheet names {skoroszyt.sheetnames}")

    def wiersze(arkusz):
        return [[k.value for k in w] for w in arkusz.iter_rows()]

    def typy(arkusz, kolumny_liczb, kolumny_dat):
        for w, komorki in enumerate(arkusz.iter_rows(min_row=2), start=2):
            for k in kolumny_liczb:
                sprawdz(komorki[k].data_type == "n" and isinstance(komorki[k].value, (int, float)),
                        f"{arkusz.title} row {w}: {komorki[k].value!r} is no number")
            for k in kolumny_dat:
                sprawdz(komorki[k].is_date and isinstance(komorki[k].value, datetime.datetime)
                        and komorki[k].number_format == "dd.mm.yyyy",
                        f"{arkusz.title} row {w}: {komorki[k].value!r} ({komorki[k].number_format}) is no date")

    # The matchday list: "1 ; 2025-08-09 ; 2025-08-10 ; Orły ; Wilki"; a rest "(pauza) ; Orły" is the
    # resting team and "pauza" in the workbook.
    kolejki = skoroszyt["Kolejki"]
    glowa, *linie = csv("wg_kolejek.csv")
    sprawdz(wiersze(kolejki)[0] == glowa.split(";"), f"Kolejki head {wiersze(kolejki)[0]}")
    oczekiwane = []
    for linia in linie:
        numer, od, do, gospodarz, gosc = linia.split(" ; ")
        if gospodarz == "(pauza)":
            gospodarz, gosc = gosc, "pauza"
        oczekiwane.append([int(numer), dzien(od), dzien(do), gospodarz, gosc])
    sprawdz(wiersze(kolejki)[1:] == oczekiwane, f"Kolejki rows {wiersze(kolejki)[1:]} against {oczekiwane}")
    typy(kolejki, [0], [1, 2])

    # The team list's grid, matchdays by teams: "1;2025-08-09;2025-08-10;(d) Wilki;pauza;...", read
    # team by team.
    druzyny = skoroszyt["Drużyny"]
    glowa, *linie = csv("wg_druzyn.csv")
    glowa = glowa.split(";")
    sprawdz(wiersze(druzyny)[0] == ["Drużyna", "Kolejka", "Data od", "Data do", "Przeciwnik", "Miejsce"],
            f"Drużyny head {wiersze(druzyny)[0]}")
    siatka = [linia.split(";") for linia in linie]
    oczekiwane = []
    for t, nazwa in enumerate(glowa[3:], start=3):
        for numer, od, do, *_ in siatka:
            komorka = next(w for w in siatka if w[0] == numer)[t]
            if komorka == "pauza":
                przeciwnik, miejsce = None, "pauza"
            else:
                przeciwnik, miejsce = komorka[4:], {"(d)": "u siebie", "(w)": "na wyjeździe"}[komorka[:3]]
            oczekiwane.append([nazwa, int(numer), dzien(od), dzien(do), przeciwnik, miejsce])
    sprawdz(wiersze(druzyny)[1:] == oczekiwane, f"Drużyny rows {wiersze(druzyny)[1:]} against {oczekiwane}")
    typy(druzyny, [1], [2, 3])

    # The cross table up to its empty line: the .csv's names lose their blanks, its cells are as the
    # workbook's with one number a number, and its heads are abbreviations where the workbook has the
    # full names of the matchday list.
    tabela = skoroszyt["Tabela"]
    linie = csv("tabela.csv")
    linie = linie[:linie.index("")]
    glowa, *linie = [linia.split(";") for linia in linie]
    nazwy = csv("wg_druzyn.csv")[0].split(";")[3:]
    sprawdz(wiersze(tabela)[0] == [None] + nazwy + [glowa[-1]], f"Tabela head {wiersze(tabela)[0]}")
    sprawdz(len(wiersze(tabela)) == len(linie) + 1, f"Tabela rows {len(wiersze(tabela))}")
    for w, (komorki, linia) in enumerate(zip(wiersze(tabela)[1:], linie), start=2):
        sprawdz(komorki[0].replace(" ", "") == linia[0] and komorki[0] == nazwy[w - 2],
                f"Tabela row {w}: {komorki[0]!r}")
        tekst = ["" if k is None else str(k) for k in komorki[1:]]
        sprawdz(tekst == linia[1:], f"Tabela row {w}: {tekst} against {linia[1:]}")
        for k in komorki[1:]:
            sprawdz(k is None or isinstance(k, int) or ", " in k or k == "-", f"Tabela row {w}: {k!r}")

    for arkusz in (kolejki, druzyny, tabela):
        nazwa = arkusz.title
        sprawdz(arkusz.freeze_panes == "A2", f"{nazwa} frozen at {arkusz.freeze_panes}")
        koniec = openpyxl.utils.get_column_letter(arkusz.max_column) + str(arkusz.max_row)
        sprawdz(arkusz.auto_filter.ref == f"A1:{koniec}", f"{nazwa} autofilter {arkusz.auto_filter.ref}")
        ustawienia = arkusz.page_setup
        sprawdz(str(ustawienia.paperSize) == "9", f"{nazwa} paper {ustawienia.paperSize}")
        sprawdz(arkusz.sheet_properties.pageSetUpPr.fitToPage, f"{nazwa} not fitted to the page")
        # An absent fitToWidth is the format's default, 1 page.
        szerokosc = 1 if ustawienia.fitToWidth is None else int(ustawienia.fitToWidth)
        sprawdz(szerokosc == 1 and int(ustawienia.fitToHeight) == 0,
                f"{nazwa} fit {ustawienia.fitToWidth}x{ustawienia.fitToHeight}")
        sprawdz(arkusz.print_title_rows == "$1:$1", f"{nazwa} repeated rows {arkusz.print_title_rows}")
        sprawdz(arkusz.oddHeader.center.text == f"Klasa A — {nazwa}", f"{nazwa} header {arkusz.oddHeader.center.text!r}")
        sprawdz(all(k.font.b for k in arkusz[1]), f"{nazwa} head not bold")

    for blad in bledy:
        print(blad, file=sys.stderr)
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
