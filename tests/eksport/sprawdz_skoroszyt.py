#!/usr/bin/env python3
"""Reads the tests' workbook back with openpyxl, as a spreadsheet program would, and checks what
Ligomat promises of it. Every path given must hold the same bytes (written under different locales)."""
import datetime
import sys

import openpyxl


def main(sciezki):
    bledy = []

    def sprawdz(warunek, opis):
        if not warunek:
            bledy.append(opis)

    bajty = [open(s, "rb").read() for s in sciezki]
    for sciezka, inne in zip(sciezki[1:], bajty[1:]):
        sprawdz(inne == bajty[0], f"{sciezka} differs from {sciezki[0]}")

    skoroszyt = openpyxl.load_workbook(sciezki[0])
    sprawdz(skoroszyt.sheetnames == ["Terminarz", "Drużyny"], f"sheet names {skoroszyt.sheetnames}")
    sprawdz(skoroszyt.properties.created == datetime.datetime(2027, 1, 2, 12, 0, 0),
            f"created {skoroszyt.properties.created}")
    sprawdz(skoroszyt.properties.modified == datetime.datetime(2027, 1, 2, 12, 0, 0),
            f"modified {skoroszyt.properties.modified}")

    arkusz = skoroszyt["Terminarz"]
    naglowek = [k.value for k in arkusz[1]]
    sprawdz(naglowek == ["Kolejka", "Data", "Gospodarz", "Gość", "Wynik"], f"header row {naglowek}")
    sprawdz(all(k.font.b for k in arkusz[1]), "header row not bold")
    sprawdz(not any(k.font.b for k in arkusz[2]), "a body row is bold")
    oczekiwane = [
        (1, datetime.date(2027, 3, 6), "Włókniarz Łódź", "Śląsk Wrocław", 1.5),
        (2, datetime.date(2027, 3, 13), "Żuraw Zielona Góra", "Włókniarz Łódź", -0.25),
        (3, datetime.date(2027, 12, 31), "Gwiazda Ęłk", "Żuraw Zielona Góra", 1234567.125),
    ]
    for numer, wiersz in enumerate(oczekiwane, start=2):
        komorki = arkusz[numer]
        kolejka, data, gospodarz, gosc, wynik = (k.value for k in komorki)
        sprawdz(komorki[0].data_type == "n" and kolejka == wiersz[0], f"row {numer}: round {kolejka!r}")
        sprawdz(komorki[1].is_date and komorki[1].number_format == "dd.mm.yyyy",
                f"row {numer}: date cell {komorki[1].data_type} {komorki[1].number_format}")
        sprawdz(isinstance(data, datetime.datetime) and data.date() == wiersz[1], f"row {numer}: date {data!r}")
        sprawdz((gospodarz, gosc) == wiersz[2:4], f"row {numer}: teams {gospodarz!r} {gosc!r}")
        sprawdz(komorki[4].data_type == "n" and wynik == wiersz[4], f"row {numer}: number {wynik!r}")
    sprawdz(arkusz.max_row == 4, f"rows {arkusz.max_row}")

    sprawdz(arkusz.freeze_panes == "A2", f"frozen at {arkusz.freeze_panes}")
    sprawdz(arkusz.auto_filter.ref == "A1:E4", f"autofilter {arkusz.auto_filter.ref}")
    # The widest text of each column and a margin: "Żuraw Zielona Góra" has 18 characters.
    szerokosci = {kolumna: arkusz.column_dimensions[kolumna].width for kolumna in "ABCDE"}
    sprawdz(szerokosci["C"] == szerokosci["D"] and 20 <= szerokosci["C"] <= 23, f"widths {szerokosci}")
    sprawdz(szerokosci["B"] < szerokosci["C"] and szerokosci["A"] < szerokosci["B"], f"widths {szerokosci}")

    ustawienia = arkusz.page_setup
    sprawdz(str(ustawienia.paperSize) == "9", f"paper {ustawienia.paperSize}")
    sprawdz(ustawienia.orientation == "portrait", f"orientation {ustawienia.orientation}")
    sprawdz(arkusz.sheet_properties.pageSetUpPr.fitToPage, "not fitted to the page")
    # An absent fitToWidth or fitToHeight is the format's default, 1 page.
    szerokosc, wysokosc = (1 if w is None else int(w) for w in (ustawienia.fitToWidth, ustawienia.fitToHeight))
    sprawdz(szerokosc == 1 and wysokosc == 0,
            f"fit {ustawienia.fitToWidth}x{ustawienia.fitToHeight}")
    sprawdz(arkusz.print_title_rows == "$1:$1", f"repeated rows {arkusz.print_title_rows}")
    # The format writes one ampersand of the text as "&&", which openpyxl gives as it is.
    sprawdz(arkusz.oddHeader.center.text == "Liga Okręgowa && Puchar", f"page header {arkusz.oddHeader.center.text!r}")

    druzyny = skoroszyt["Drużyny"]
    sprawdz([[k.value for k in w] for w in druzyny.iter_rows()] == [["Drużyna", "Miasto"], ["Włókniarz", "Łódź"]],
            "second sheet")
    sprawdz(druzyny.freeze_panes == "A2" and druzyny.auto_filter.ref == "A1:B2", "second sheet's pane or filter")

    for blad in bledy:
        print(blad, file=sys.stderr)
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
