#!/usr/bin/env python3
"""Reads the kept season's workbook back with openpyxl and checks it against the .csv files the
reports step wrote for the same season: sprawdz_skoroszyt_sezonu.py <kept .xlsx> <folder>...
Every folder (each written under another locale) must hold the same files, the workbook the kept bytes.
The same season with its hosts' settings (tests/eksport/sezon_skoroszytu.hpp), with and without the
calendar, is checked against the values written out below."""
import datetime
import os
import re
import sys
import zipfile

import openpyxl

PLIKI = ["sezon.xlsx", "wg_kolejek.txt", "wg_kolejek.csv", "wg_druzyn.txt", "wg_druzyn.csv", "tabela.txt",
         "tabela.csv", "gospodarze.xlsx", "gospodarze_bez_terminow.xlsx"]

STADION = "Stadion Miejski, ul. Reymonta 22, Kraków"
SOKOL = "Boisko „Sokół”; Nowa Wieś 12"
ORLIK = "Orlik, ul. Błękitna 5"
ORLY, SOKOLII, WILKI, ZURAW, BLEKITNI = "Orły Kraków", "Sokół II Nowa Wieś", "Wilki", "Żuraw Zielona Góra", "Błękitni"


def d(dzien_miesiac):
    """"9.08" as openpyxl gives a date cell of 2025: a datetime at midnight."""
    dzien, miesiac = dzien_miesiac.split(".")
    return datetime.datetime(2025, int(miesiac), int(dzien))


def g(godzina):
    """"17:30" as openpyxl gives a time cell: a datetime.time."""
    godziny, minuty = godzina.split(":")
    return datetime.time(int(godziny), int(minuty))


# The matchday list with the hosts' settings: Kolejka, Data od, Data do, Gospodarz, Gość, then the
# match's Data, Godzina, Boisko (None: a blank cell) and Uwagi. Sokół II plays on Saturdays at 17:30,
# Orły Kraków and Błękitni on Sundays (Błękitni at no hour), Wilki at 9:30 on no day, Żuraw without
# a row; a one-day term keeps its day; Orły Kraków - Wilki moved to 25/26.10 plays on the Sunday the
# clocks go back at 11:00, Wilki - Sokół II on Wednesday 15.10 at the 18:00 typed with the move.
KOLEJKI_Z_GOSPODARZAMI = [
    [1, d("9.08"), d("10.08"), ORLY, "pauza", None, None, None, None],
    [1, d("9.08"), d("10.08"), SOKOLII, BLEKITNI, d("9.08"), g("17:30"), SOKOL, None],
    [1, d("9.08"), d("10.08"), WILKI, ZURAW, None, g("9:30"), None, None],
    [2, d("16.08"), d("17.08"), SOKOLII, "pauza", None, None, None, None],
    [2, d("16.08"), d("17.08"), WILKI, ORLY, None, g("9:30"), None, None],
    [2, d("16.08"), d("17.08"), ZURAW, BLEKITNI, None, None, None, None],
    [3, d("20.08"), d("20.08"), WILKI, "pauza", None, None, None, None],
    [3, d("20.08"), d("20.08"), ZURAW, SOKOLII, d("20.08"), None, None, None],
    [3, d("20.08"), d("20.08"), BLEKITNI, ORLY, d("20.08"), None, ORLIK, None],
    [4, d("23.08"), d("24.08"), ZURAW, "pauza", None, None, None, None],
    [4, d("23.08"), d("24.08"), BLEKITNI, WILKI, d("24.08"), None, ORLIK, None],
    [4, d("23.08"), d("24.08"), ORLY, SOKOLII, d("24.08"), g("11:00"), STADION, None],
    [5, d("30.08"), d("31.08"), BLEKITNI, "pauza", None, None, None, None],
    [5, d("30.08"), d("31.08"), ORLY, ZURAW, d("31.08"), g("11:00"), STADION, None],
    [5, d("30.08"), d("31.08"), SOKOLII, WILKI, d("30.08"), g("17:30"), SOKOL, None],
    [6, d("6.09"), d("7.09"), ORLY, "pauza", None, None, None, None],
    [6, d("6.09"), d("7.09"), BLEKITNI, SOKOLII, d("7.09"), None, ORLIK, None],
    [6, d("6.09"), d("7.09"), ZURAW, WILKI, None, None, None, None],
    [7, d("13.09"), d("14.09"), SOKOLII, "pauza", None, None, None, None],
    [7, d("25.10"), d("26.10"), ORLY, WILKI, d("26.10"), g("11:00"), STADION, "przełożony"],
    [7, d("13.09"), d("14.09"), BLEKITNI, ZURAW, d("14.09"), None, ORLIK, None],
    [8, d("20.09"), d("21.09"), WILKI, "pauza", None, None, None, None],
    [8, d("20.09"), d("21.09"), SOKOLII, ZURAW, d("20.09"), g("17:30"), SOKOL, None],
    [8, d("20.09"), d("21.09"), ORLY, BLEKITNI, d("21.09"), g("11:00"), STADION, None],
    [9, d("27.09"), d("28.09"), ZURAW, "pauza", None, None, None, None],
    [9, d("27.09"), d("28.09"), WILKI, BLEKITNI, None, g("9:30"), None, None],
    [9, d("27.09"), d("28.09"), SOKOLII, ORLY, d("27.09"), g("17:30"), SOKOL, None],
    [10, d("4.10"), d("5.10"), BLEKITNI, "pauza", None, None, None, None],
    [10, d("4.10"), d("5.10"), ZURAW, ORLY, None, None, None, None],
    [10, d("15.10"), d("15.10"), WILKI, SOKOLII, d("15.10"), g("18:00"), None, "przełożony"],
]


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
        widok(arkusz, sprawdz)

    z_gospodarzami(os.path.join(foldery[0], "gospodarze.xlsx"), sprawdz)
    bez_terminow(os.path.join(foldery[0], "gospodarze_bez_terminow.xlsx"), sprawdz)

    for blad in bledy:
        print(blad, file=sys.stderr)
    return 1 if bledy else 0


def wiersze(arkusz):
    return [[k.value for k in w] for w in arkusz.iter_rows()]


def widok(arkusz, sprawdz):
    """The pane, the filter and the print every sheet of the season's workbook has."""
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


def typy(arkusz, kolumny_dat, kolumny_godzin, sprawdz):
    """Days are dates shown as dd.mm.yyyy, hours times of day shown as hh:mm; None is a blank cell."""
    for w, komorki in enumerate(arkusz.iter_rows(min_row=2), start=2):
        for k in kolumny_dat:
            sprawdz(komorki[k].value is None or (komorki[k].is_date and komorki[k].number_format == "dd.mm.yyyy"),
                    f"{arkusz.title} row {w}: {komorki[k].value!r} ({komorki[k].number_format}) is no date")
        for k in kolumny_godzin:
            sprawdz(komorki[k].value is None or (komorki[k].is_date and komorki[k].number_format == "hh:mm"
                                                 and isinstance(komorki[k].value, datetime.time)),
                    f"{arkusz.title} row {w}: {komorki[k].value!r} ({komorki[k].number_format}) is no time")


def szerokosci(arkusz, kolumny):
    return {k: arkusz.column_dimensions[k].width for k in kolumny}


def z_gospodarzami(sciezka, sprawdz):
    skoroszyt = openpyxl.load_workbook(sciezka)
    kolejki = skoroszyt["Kolejki"]
    sprawdz(wiersze(kolejki)[0] == ["Kolejka", "Data od", "Data do", "Gospodarz", "Gość", "Data", "Godzina", "Boisko",
                                    "Uwagi"], f"hosts' Kolejki head {wiersze(kolejki)[0]}")
    sprawdz(wiersze(kolejki)[1:] == KOLEJKI_Z_GOSPODARZAMI, f"hosts' Kolejki rows {wiersze(kolejki)[1:]}")
    typy(kolejki, [1, 2, 5], [6], sprawdz)
    # Each column as wide as its widest cell and a margin of 3, as the library stores a width: a
    # date's 10 characters, the head "Godzina" over its 5, the 40 of Orły Kraków's ground.
    sprawdz(szerokosci(kolejki, "FGH") == {"F": 13.7109375, "G": 10.7109375, "H": 43.7109375},
            f"hosts' Kolejki widths {szerokosci(kolejki, 'FGH')}")

    # The hour is the clock's on the wall: 11:00 on 26.10.2025, the day Poland goes from UTC+2 back to
    # UTC+1, is 11/24 of the day as the sheet keeps it, with no zone to shift it by an hour.
    with zipfile.ZipFile(sciezka) as archiwum:
        xml = archiwum.read("xl/worksheets/sheet1.xml").decode("utf-8")
    wiersz = 2 + next(w for w, r in enumerate(KOLEJKI_Z_GOSPODARZAMI) if r[5] == d("26.10"))
    wartosc = re.search(rf'<c r="G{wiersz}"[^>]*><v>([^<]*)</v>', xml)
    sprawdz(wartosc is not None and float(wartosc.group(1)) == 11 / 24,
            f"the kick-off of 26.10.2025 is stored as {wartosc and wartosc.group(1)}")
    dzien = re.search(rf'<c r="F{wiersz}"[^>]*><v>([^<]*)</v>', xml)
    sprawdz(dzien is not None and dzien.group(1) == "45956", f"26.10.2025 is stored as {dzien and dzien.group(1)}")

    # Every team's row of a match has that match's day, hour, ground and remark, whether home or away;
    # a rest's none.
    druzyny = skoroszyt["Drużyny"]
    sprawdz(wiersze(druzyny)[0] == ["Drużyna", "Kolejka", "Data od", "Data do", "Przeciwnik", "Miejsce", "Data",
                                    "Godzina", "Boisko", "Uwagi"], f"hosts' Drużyny head {wiersze(druzyny)[0]}")
    sprawdz(len(wiersze(druzyny)) == 1 + 5 * 10, f"hosts' Drużyny rows {len(wiersze(druzyny))}")
    mecze = {(r[0], r[3], r[4]): r for r in KOLEJKI_Z_GOSPODARZAMI}
    for w, (druzyna, numer, od, do, przeciwnik, miejsce, *reszta) in enumerate(wiersze(druzyny)[1:], start=2):
        if miejsce == "pauza":
            sprawdz(przeciwnik is None and reszta == [None, None, None, None], f"hosts' Drużyny row {w}: {reszta}")
            continue
        para = (druzyna, przeciwnik) if miejsce == "u siebie" else (przeciwnik, druzyna)
        mecz = mecze.get((numer, *para))
        sprawdz(mecz is not None and [od, do, *reszta] == [mecz[1], mecz[2], *mecz[5:]],
                f"hosts' Drużyny row {w}: {[od, do, *reszta]} against {mecz}")
    wilki = [r for r in wiersze(druzyny)[1:] if r[0] == WILKI]
    sprawdz(wilki[6] == [WILKI, 7, d("25.10"), d("26.10"), ORLY, "na wyjeździe", d("26.10"), g("11:00"), STADION,
                         "przełożony"], f"Wilki's kolejka 7 {wilki[6]}")
    typy(druzyny, [2, 3, 6], [7], sprawdz)
    for arkusz in skoroszyt:
        widok(arkusz, sprawdz)


def bez_terminow(sciezka, sprawdz):
    """Without the calendar the ground alone stands after the match's own columns."""
    skoroszyt = openpyxl.load_workbook(sciezka)
    kolejki = skoroszyt["Kolejki"]
    oczekiwane = [["Kolejka", "Gospodarz", "Gość", "Boisko"]] + [[r[0], r[3], r[4], r[7]]
                                                                for r in KOLEJKI_Z_GOSPODARZAMI]
    sprawdz(wiersze(kolejki) == oczekiwane, f"undated Kolejki {wiersze(kolejki)}")
    sprawdz(szerokosci(kolejki, "D") == {"D": 43.7109375}, f"undated Kolejki widths {szerokosci(kolejki, 'D')}")
    druzyny = skoroszyt["Drużyny"]
    sprawdz(wiersze(druzyny)[0] == ["Drużyna", "Kolejka", "Przeciwnik", "Miejsce", "Boisko"],
            f"undated Drużyny head {wiersze(druzyny)[0]}")
    sprawdz(wiersze(druzyny)[1:4] == [[ORLY, 1, None, "pauza", None], [ORLY, 2, WILKI, "na wyjeździe", None],
                                      [ORLY, 3, BLEKITNI, "na wyjeździe", ORLIK]],
            f"undated Drużyny rows {wiersze(druzyny)[1:4]}")
    for arkusz in skoroszyt:
        widok(arkusz, sprawdz)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
