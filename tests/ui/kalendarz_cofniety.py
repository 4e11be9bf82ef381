#!/usr/bin/env python3
"""kalendarz_cofniety.py <kalendarz_cofniety>: the league's .ics file of a season after its draw,
after a match was moved and saved, and after that change was taken back and saved, read with
python3-icalendar, a reader that is not ours. A calendar app takes an event over only from a higher
SEQUENCE: the moved match must go 0, 1, 2 with the same UID, back on its first date at the end;
every other event stays as it was, SEQUENCE 0."""

import datetime
import pathlib
import subprocess
import sys
import tempfile

import icalendar

LIGA = "Liga"
GODZINA = datetime.time(17, 0)
bledy = []


def sprawdz(warunek, opis):
    if not warunek:
        bledy.append(opis)


def wydarzenia(plik):
    wynik = {}
    for zdarzenie in icalendar.Calendar.from_ical(plik.read_bytes()).walk("VEVENT"):
        klucz = (str(zdarzenie["SUMMARY"]), str(zdarzenie["DESCRIPTION"]))
        sprawdz(klucz not in wynik, f"{plik}: {klucz} twice")
        wynik[klucz] = zdarzenie
    return wynik


def main():
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([sys.argv[1], folder], check=True)
        folder = pathlib.Path(folder)
        zapisy = [wydarzenia(folder / str(i) / f"{LIGA}_kalendarz.ics") for i in range(3)]
        gospodarz, gosc, kolejka, pierwszy, przelozony = (
            (folder / "mecz.txt").read_text(encoding="utf-8").strip().split(";"))
    klucz = (f"{gospodarz} - {gosc}", f"{LIGA}, Kolejka {kolejka}")
    sprawdz(all(klucz in z for z in zapisy), f"{klucz}: no event")
    sprawdz(all(set(z) == set(zapisy[0]) for z in zapisy), "the events differ in their matches")
    if not bledy:
        mecz = [z[klucz] for z in zapisy]
        sprawdz([int(m["SEQUENCE"]) for m in mecz] == [0, 1, 2],
                f"{klucz}: SEQUENCE {[int(m['SEQUENCE']) for m in mecz]}, not 0, 1, 2")
        sprawdz(len({str(m["UID"]) for m in mecz}) == 1, f"{klucz}: UID changed")
        dni = [datetime.date.fromisoformat(d) for d in (pierwszy, przelozony, pierwszy)]
        for i, (m, dzien) in enumerate(zip(mecz, dni)):
            poczatek = m.decoded("DTSTART")
            # A weekend is a whole-day entry, the Wednesday it moved to a match at the hour.
            na_dzien = poczatek.date() if isinstance(poczatek, datetime.datetime) else poczatek
            sprawdz(na_dzien == dzien, f"{klucz}, write {i}: on {na_dzien}, not {dzien}")
        sprawdz(isinstance(mecz[1].decoded("DTSTART"), datetime.datetime)
                and mecz[1].decoded("DTSTART").time() == GODZINA, f"{klucz}: not at {GODZINA} when moved")
        for inny, zdarzenie in zapisy[0].items():
            if inny == klucz:
                continue
            sprawdz(int(zdarzenie["SEQUENCE"]) == 0, f"{inny}: SEQUENCE {zdarzenie['SEQUENCE']}")
            sprawdz(all(z[inny].to_ical() == zdarzenie.to_ical() for z in zapisy), f"{inny}: changed, not moved")
    for blad in bledy:
        print(blad)
    print(f"{len(bledy)} errors")
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main())
