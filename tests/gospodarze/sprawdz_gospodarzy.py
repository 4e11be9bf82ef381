#!/usr/bin/env python3
"""sprawdz_gospodarzy.py <pliki_gospodarzy>: host files written by readers and writers that are not
ours. The templates Ligomat writes are read back by openpyxl and Python's csv module: one sheet
"Gospodarze", the head and every team's name, nothing else. Host files filled in by openpyxl (time
cells, a team by its number, a ground on two lines, a column of the club's own, a second sheet) and
by the csv module (",", quotes, a line break in a field, UTF-8 and Windows-1250) are read by Ligomat,
whose listing or faults must be these lines exactly."""

import csv
import datetime
import pathlib
import subprocess
import sys
import tempfile

import openpyxl

bledy = []


def sprawdz(warunek, opis):
    if not warunek:
        bledy.append(opis)


def wzory(program, folder):
    subprocess.run([program, "wzory", str(folder)], check=True)
    nazwy = (folder / "names.txt").read_text(encoding="utf-8").splitlines()
    glowa = ["Drużyna", "Dzień", "Godzina", "Boisko"]

    skoroszyt = openpyxl.load_workbook(folder / "Klasa A_gospodarze.xlsx")
    sprawdz(skoroszyt.sheetnames == ["Gospodarze"], f"template sheets {skoroszyt.sheetnames}")
    wiersze = [list(w) for w in skoroszyt["Gospodarze"].iter_rows(values_only=True)]
    oczekiwane = [glowa] + [[nazwa, None, None, None] for nazwa in nazwy]
    # openpyxl gives a row as wide as the sheet's widest; the head is.
    sprawdz(wiersze == oczekiwane, f"template .xlsx rows {wiersze!r}, expected {oczekiwane!r}")

    bajty = (folder / "Klasa A_gospodarze.csv").read_bytes()
    sprawdz(bajty.startswith(b"\xef\xbb\xbf"), "template .csv without its byte-order mark")
    sprawdz(bajty.count(b"\r\n") == len(nazwy) + 1 and bajty.count(b"\n") == len(nazwy) + 1,
            "template .csv records not each ended by CR LF")
    with open(folder / "Klasa A_gospodarze.csv", encoding="utf-8-sig", newline="") as f:
        wiersze = list(csv.reader(f, delimiter=";"))
    oczekiwane = [glowa] + [[nazwa, "", "", ""] for nazwa in nazwy]
    sprawdz(wiersze == oczekiwane, f"template .csv rows {wiersze!r}, expected {oczekiwane!r}")


def czytaj(program, plik, kodowanie="utf-8-sig"):
    wynik = subprocess.run([program, "czytaj", str(plik), kodowanie], check=True, capture_output=True)
    return wynik.stdout.decode("utf-8").split("\n")[:-1]


def porownaj(nazwa, linie, oczekiwane):
    sprawdz(linie == oczekiwane, f"{nazwa}:\n  read     {linie!r}\n  expected {oczekiwane!r}")


def skoroszyt_openpyxl(program, folder):
    skoroszyt = openpyxl.Workbook()
    arkusz = skoroszyt.active
    arkusz.title = "Zgłoszenia"
    arkusz.append(["Boisko", " DRUZYNA ", "dzień", "Godzina", "Uwagi"])
    arkusz.append(["Stadion Miejski\nul. Sportowa 1, Wola", "Orzeł Biały", "sobota", datetime.time(15, 0), "pilne"])
    arkusz.append([None, 2, "Niedziela", datetime.time(9, 30), None])
    arkusz.append(["Hala „MOSiR”; boisko 2", "Unia Zalesie", None, "18:45", None])
    arkusz.append([])
    arkusz.append(["Orlik", "warta brzeg  ", None, None, None])
    arkusz["C2"].number_format = "hh:mm"
    # The second tab is not read: only the first is the host file.
    skoroszyt.create_sheet("Notatki").append(["Drużyna", "Dzień"])
    plik = folder / "openpyxl.xlsx"
    skoroszyt.save(plik)
    porownaj("openpyxl", czytaj(program, plik), [
        "",
        "Klasa A",
        "",
        "Nr  Drużyna       Dzień      Godzina  Boisko",
        " 1  Orzeł Biały   sobota     15:00    Stadion Miejski, ul. Sportowa 1, Wola",
        " 2  Sokół Wola    niedziela  09:30    —",
        " 3  Start Gminy   —          —        —",
        " 4  Unia Zalesie  —          18:45    Hala „MOSiR”; boisko 2",
        " 5  Warta Brzeg   —          —        Orlik",
        "",
        "Bez wiersza w pliku (grają w terminie i o godzinie z kalendarza): Start Gminy.",
        "Pominięte kolumny: „Uwagi” (kolumna E).",
    ])

    skoroszyt = openpyxl.Workbook()
    arkusz = skoroszyt.active
    arkusz.append(["Drużyna", "Dzień", "Godzina", "Boisko"])
    arkusz.append(["Orzeł Biały", "piątek", True, None])
    arkusz.append(["Orły", None, datetime.datetime(2025, 8, 9, 15, 0), "=1/0"])
    arkusz.append([7, "sob", 15, None])
    plik = folder / "openpyxl_bledy.xlsx"
    skoroszyt.save(plik)
    porownaj("openpyxl, faults", czytaj(program, plik), [
        "Wiersz 2, kolumna B („Dzień”): piątek nie należy do terminu kolejki: termin to weekend związku (sobota i "
        "niedziela). Mecz w piątek to przełożenie tego meczu („Przełożenia” na karcie „Kalendarz”); tu wpisz sobota "
        "albo niedziela albo zostaw puste.",
        "Wiersz 2, kolumna C („Godzina”): komórka ma wartość logiczną (PRAWDA albo FAŁSZ), a tu potrzebny jest tekst.",
        "Wiersz 3, kolumna A („Drużyna”): na liście drużyn nie ma „Orły”; wpisz nazwę tak, jak jest na liście, albo "
        "numer drużyny od 1 do 5.",
        "Wiersz 3, kolumna C („Godzina”): „45878.625” nie jest godziną; wpisz ją np. 15:00 albo 9:30 albo zostaw "
        "puste (godzina z kalendarza).",
        "Wiersz 4, kolumna A („Drużyna”): na liście nie ma drużyny nr 7; drużyny mają numery od 1 do 5.",
        "Wiersz 4, kolumna B („Dzień”): „sob” nie jest dniem; wpisz sobota albo niedziela albo zostaw puste (dzień z "
        "terminu kolejki).",
        "Wiersz 4, kolumna C („Godzina”): „15” nie jest godziną; wpisz ją np. 15:00 albo 9:30 albo zostaw puste "
        "(godzina z kalendarza).",
    ])


def pliki_csv(program, folder):
    wiersze = [
        ["Drużyna", "Godzina", "Boisko", "Dzień"],
        ["Sokół Wola", "11:00", 'Stadion "Orlik", ul. Polna 2', "niedziela"],
        ["Start Gminy", "", "Hala\nul. Długa 5", ""],
        ["1", "", "", "sobota"],
    ]
    plik = folder / "modul_csv.csv"
    with open(plik, "w", encoding="utf-8", newline="") as f:
        csv.writer(f, lineterminator="\r\n").writerows(wiersze)
    porownaj("csv module, \",\" in UTF-8", czytaj(program, plik, "windows-1250"), [
        "",
        "Klasa A",
        "",
        "Nr  Drużyna       Dzień      Godzina  Boisko",
        " 1  Orzeł Biały   sobota     —        —",
        " 2  Sokół Wola    niedziela  11:00    Stadion \"Orlik\", ul. Polna 2",
        " 3  Start Gminy   —          —        Hala, ul. Długa 5",
        " 4  Unia Zalesie  —          —        —",
        " 5  Warta Brzeg   —          —        —",
        "",
        "Bez wiersza w pliku (grają w terminie i o godzinie z kalendarza): Unia Zalesie, Warta Brzeg.",
    ])
    sprawdz(len(czytaj(program, plik)) == 11, "the same file read with UTF-8 chosen")

    # Rows 3 and 5 both name team 3, the first by its name.
    plik = folder / "modul_csv_1250.txt"
    with open(plik, "w", encoding="cp1250", newline="") as f:
        csv.writer(f, delimiter="\t", lineterminator="\n").writerows(wiersze + [["3", "", "", ""]])
    porownaj("csv module, tab in Windows-1250", czytaj(program, plik, "windows-1250"), [
        "Drużyna „Start Gminy” jest w wierszach 3 i 5; każda drużyna może mieć w pliku jeden wiersz.",
    ])
    porownaj("csv module, tab in Windows-1250 read as UTF-8", czytaj(program, plik), [
        "Plik nie jest tekstem w UTF-8, a to kodowanie jest wybrane na karcie „Ustawienia”; wybierz tam kodowanie "
        "pliku albo zapisz go jako „CSV UTF-8”.",
        "Plik pasuje do kodowania „Windows-1250”: wybierz je na karcie „Ustawienia” i wskaż plik ponownie.",
    ])


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as tymczasowy:
        folder = pathlib.Path(tymczasowy)
        wzory(program, folder)
        skoroszyt_openpyxl(program, folder)
        pliki_csv(program, folder)
    for blad in bledy:
        print(blad, file=sys.stderr)
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main())
