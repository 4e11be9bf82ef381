#!/usr/bin/env python3
"""sprawdz_zwiazku.py <pliki_zwiazku>: association files written by programs that are not ours and
read by Ligomat, whose description or faults must be these lines exactly. openpyxl writes workbooks
as a spreadsheet keeps what a secretary types: dates and a time as numbers (from 1900, and again from
1904), whole numbers, a logical value, a second sheet and columns of the association's own; the csv
module writes ";" in UTF-8 with its byte-order mark, quoting fields with separators, quotes and a
line break, and tabs in Windows-1250."""

import csv
import datetime
import pathlib
import subprocess
import sys
import tempfile

import openpyxl
from openpyxl.utils.datetime import CALENDAR_MAC_1904

bledy = []


def czytaj(program, plik, kodowanie="utf-8-sig"):
    wynik = subprocess.run([program, str(plik), kodowanie], check=True, capture_output=True)
    return wynik.stdout.decode("utf-8").split("\n")[:-1]


def porownaj(nazwa, linie, oczekiwane):
    if linie != oczekiwane:
        bledy.append(f"{nazwa}:\n  read     {linie!r}\n  expected {oczekiwane!r}")


def liga(folder, wiersz, nazwa, reszta):
    return f"{wiersz} „{nazwa}”: drużyny {folder}/{reszta}"


def skoroszyt(folder, nazwa, od_1904):
    plik = openpyxl.Workbook()
    if od_1904:
        plik.epoch = CALENDAR_MAC_1904
    arkusz = plik.active
    arkusz.title = "Ligi"
    arkusz.append(["LIGA", "plik druzyn", "Rundy", "Naprzemienni", "Pary derbowe", "Pierwsza kolejka", "Forma",
                   "Bez meczów", "Święta", "Ostatni termin", "Godzina", "Czas meczu", "Uwagi"])
    arkusz.append(["Klasa A", "Ligi/Klasa A.txt", 3, "1,2", "2-6, 3-13", datetime.date(2025, 8, 9), "sobota",
                   datetime.date(2025, 11, 1), True, datetime.date(2026, 6, 14), datetime.time(15, 0), 90, "pilne"])
    arkusz.append([None, None, None, None, None, None, None, None, None, None, None, None, "notatka"])
    arkusz.append(["Junior", "Junior.txt", None, 4, None, "2025-08-10", None, "1.11.2025-2.11.2025", False, None,
                   "9:30", None, None])
    for komorka in ("F2", "H2", "J2"):
        arkusz[komorka].number_format = "dd.mm.yyyy"
    arkusz["K2"].number_format = "hh:mm"
    # The second tab is not read: only the first is the association file.
    plik.create_sheet("Notatki").append(["Liga", "Plik drużyn"])
    sciezka = folder / nazwa
    plik.save(sciezka)
    return sciezka


def skoroszyty(program, folder):
    oczekiwane = [
        "związek „Okręg”",
        liga(folder, 2, "Klasa A", "Ligi/Klasa A.txt, rundy 3, wymagania „1,2” „” „2-6, 3-13”, kalendarz od "
             "„9.08.2025” sobota bez „1.11.2025” dodatkowe „” święta tak do „14.06.2026” godzina „15:00”, "
             f"gospodarze -, wyniki {folder}, mecz 90 min"),
        liga(folder, 4, "Junior", "Junior.txt, rundy 2, wymagania „4” „” „”, kalendarz od „10.08.2025” weekend bez "
             f"„1.11.2025-2.11.2025” dodatkowe „” święta nie do „” godzina „09:30”, gospodarze -, wyniki {folder}, "
             "mecz 120 min"),
        "pominięta: 12 Uwagi",
        "Pominięte kolumny: „Uwagi” (kolumna M).",
    ]
    (folder / "1900").mkdir()
    (folder / "1904").mkdir()
    porownaj("openpyxl", czytaj(program, skoroszyt(folder / "1900", "Okręg.xlsx", False)),
             [linia.replace(str(folder), str(folder / "1900")) for linia in oczekiwane])
    porownaj("openpyxl, dates from 1904", czytaj(program, skoroszyt(folder / "1904", "Okręg.xlsx", True)),
             [linia.replace(str(folder), str(folder / "1904")) for linia in oczekiwane])

    plik = openpyxl.Workbook()
    arkusz = plik.active
    arkusz.append(["Liga", "Plik drużyn", "Rundy", "Naprzemienni", "Pierwsza kolejka", "Forma"])
    arkusz.append(["Klasa A", "A.txt", "dwie", 1.2, datetime.datetime(2025, 8, 9, 15, 0), True])
    arkusz.append(["klasa a", "B.txt", 2, None, None, None])
    sciezka = folder / "bledy.xlsx"
    plik.save(sciezka)
    a = "Wiersz 2 (liga „Klasa A”), kolumna "
    porownaj("openpyxl, faults", czytaj(program, sciezka), [
        a + "C („Rundy”): „dwie” nie jest liczbą rund od 1 do 5000; wpisz ją albo zostaw puste (2 rundy).",
        a + "D („Naprzemienni”): komórka ma liczbę albo datę „1.2”, na jaką arkusz zamienia wpisane numery („1,2” na "
        "ułamek, „2-6” na datę); nadaj kolumnie format tekstowy i wpisz je jeszcze raz.",
        a + "E („Pierwsza kolejka”): „45878.625” nie jest datą; wpisz ją np. 9.08.2025 albo 2025-08-09.",
        a + "F („Forma”): komórka ma wartość logiczną (PRAWDA albo FAŁSZ), a tu potrzebny jest tekst.",
        "Liga „Klasa A” jest w wierszach 2 i 3; każda liga może mieć w pliku jeden wiersz.",
    ])


def pliki_csv(program, folder):
    wiersze = [
        ["Liga", "Plik drużyn", "Bez meczów", "Pary derbowe", "Folder wyników", "Uwagi", "Pierwsza kolejka"],
        ["Klasa A; grupa 1", "Ligi/\"A\".txt", "1.11.2025, 11.11.2025", "2-6, 3-13", "Wyniki", "dzwonić\nwieczorem",
         "9.08.2025"],
        ["Łódzka", "/srv/ligi/Łódzka.txt", "", "", "", "", ""],
    ]
    plik = folder / "Związek.csv"
    with open(plik, "w", encoding="utf-8-sig", newline="") as f:
        csv.writer(f, delimiter=";", lineterminator="\r\n").writerows(wiersze)
    oczekiwane = [
        "związek „Związek”",
        liga(folder, 2, "Klasa A; grupa 1", "Ligi/\"A\".txt, rundy 2, wymagania „” „” „2-6, 3-13”, kalendarz od "
             "„9.08.2025” weekend bez „1.11.2025, 11.11.2025” dodatkowe „” święta nie do „” godzina „”, gospodarze -, "
             f"wyniki {folder}/Wyniki, mecz 120 min"),
        "3 „Łódzka”: drużyny /srv/ligi/Łódzka.txt, rundy 2, wymagania „” „” „”, kalendarz wyłączony weekend bez „” "
        f"dodatkowe „” święta nie do „” godzina „”, gospodarze -, wyniki {folder}, mecz 120 min",
        "pominięta: 5 Uwagi",
        "Pominięte kolumny: „Uwagi” (kolumna F).",
    ]
    # The note's line break stays in its row, as a spreadsheet shows the record: the next league is row 3.
    porownaj("csv module, \";\" in UTF-8", czytaj(program, plik, "windows-1250"), oczekiwane)

    plik = folder / "Związek 1250.txt"
    with open(plik, "w", encoding="cp1250", newline="") as f:
        csv.writer(f, delimiter="\t", lineterminator="\n").writerows(
            [["Liga", "Plik drużyn", "Święta"], ["Łódzka", "Łódź.txt", "TAK"]])
    porownaj("csv module, tab in Windows-1250", czytaj(program, plik, "windows-1250"), [
        "związek „Związek 1250”",
        liga(folder, 2, "Łódzka", "Łódź.txt, rundy 2, wymagania „” „” „”, kalendarz wyłączony weekend bez „” dodatkowe "
             f"„” święta tak do „” godzina „”, gospodarze -, wyniki {folder}, mecz 120 min"),
    ])


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as tymczasowy:
        folder = pathlib.Path(tymczasowy)
        skoroszyty(program, folder)
        pliki_csv(program, folder)
    for blad in bledy:
        print(blad)
    sys.exit(1 if bledy else 0)


main()
