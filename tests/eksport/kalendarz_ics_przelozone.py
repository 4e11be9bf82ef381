#!/usr/bin/env python3
"""kalendarz_ics_przelozone.py <kalendarz_ics_przelozone>: writes the league's .ics file before and
after the season's changes, reads both back with python3-icalendar, a reader that is not ours, and
checks what a calendar app would show: exactly the moved matches (zmiany.txt) at their new dates,
each with the UID it had and a higher SEQUENCE; every other event the same as before."""

import datetime
import pathlib
import subprocess
import sys
import tempfile

import icalendar

LIGA = "Klasa A"
GODZINA = datetime.time(15, 0)
bledy = []


def sprawdz(warunek, opis):
    if not warunek:
        bledy.append(opis)


def wydarzenia(plik):
    kalendarz = icalendar.Calendar.from_ical(plik.read_bytes())
    wynik = {}
    for zdarzenie in kalendarz.walk("VEVENT"):
        klucz = (str(zdarzenie["SUMMARY"]), str(zdarzenie["DESCRIPTION"]))
        sprawdz(klucz not in wynik, f"{plik}: {klucz} twice")
        wynik[klucz] = zdarzenie
    return wynik


def wczytaj_zmiany(folder):
    zmiany = {}
    for linia in (folder / "zmiany.txt").read_text(encoding="utf-8").splitlines():
        _, kolejka, gospodarz, gosc, od, do, ile = linia.split(";")
        zmiany[(f"{gospodarz} - {gosc}", f"{LIGA}, Kolejka {kolejka}")] = (
            datetime.date.fromisoformat(od), datetime.date.fromisoformat(do), int(ile))
    return zmiany


def sprawdz_termin(opis, zdarzenie, od, do):
    poczatek = zdarzenie.decoded("DTSTART")
    if od == do:
        sprawdz(isinstance(poczatek, datetime.datetime) and poczatek.date() == od and poczatek.time() == GODZINA,
                f"{opis}: starts {poczatek}, moved to {od}")
    else:
        koniec = zdarzenie.decoded("DTEND")
        sprawdz(type(poczatek) is datetime.date and poczatek == od and koniec == do + datetime.timedelta(days=1),
                f"{opis}: {poczatek}..{koniec}, moved to {od}..{do}")


def main():
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([sys.argv[1], folder], check=True)
        folder = pathlib.Path(folder)
        przed = wydarzenia(folder / "przed" / f"{LIGA}_kalendarz.ics")
        po = wydarzenia(folder / "po" / f"{LIGA}_kalendarz.ics")
        zmiany = wczytaj_zmiany(folder)
    sprawdz(len(przed) > len(zmiany) > 0, f"{len(przed)} events, {len(zmiany)} moved")
    sprawdz(set(przed) == set(po), "the events differ in their matches")
    sprawdz(set(zmiany) <= set(po), "a moved match has no event")
    for klucz, stare in przed.items():
        nowe = po.get(klucz)
        if nowe is None:
            continue
        opis = f"{klucz[0]} ({klucz[1]})"
        sprawdz(str(nowe["UID"]) == str(stare["UID"]), f"{opis}: UID changed")
        if klucz in zmiany:
            od, do, ile = zmiany[klucz]
            sprawdz_termin(opis, nowe, od, do)
            sprawdz(nowe.decoded("DTSTART") != stare.decoded("DTSTART"), f"{opis}: the date did not change")
            sprawdz(int(nowe["SEQUENCE"]) == ile and int(nowe["SEQUENCE"]) > int(stare["SEQUENCE"]),
                    f"{opis}: SEQUENCE {stare['SEQUENCE']} -> {nowe['SEQUENCE']}, {ile} changes")
        else:
            sprawdz(nowe.to_ical() == stare.to_ical(), f"{opis}: changed, though not moved")
    for blad in bledy:
        print(blad)
    print(f"{len(bledy)} errors")
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main())
