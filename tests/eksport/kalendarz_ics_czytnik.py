#!/usr/bin/env python3
"""kalendarz_ics_czytnik.py <kalendarz_ics_pliki>: exports the fixed season twice, reads the .ics
files back with python3-icalendar, a reader that is not ours, and checks them against the season in
sezon.txt: one event per match, the dates and hours, whole-day weekends, and UIDs that are unique and
the same in both exports. The zone's rules are checked against the system's tz database."""

import datetime
import pathlib
import subprocess
import sys
import tempfile
import zoneinfo

import icalendar

WARSZAWA = zoneinfo.ZoneInfo("Europe/Warsaw")
LIGA = "Klasa A"
bledy = []


def sprawdz(warunek, opis):
    if not warunek:
        bledy.append(opis)


def wczytaj_sezon(folder):
    druzyny, mecze, godzina = {}, [], None
    for linia in (folder / "sezon.txt").read_text(encoding="utf-8").splitlines():
        rodzaj, reszta = linia.split(";", 1)
        if rodzaj == "godzina":
            godziny, minuty = reszta.split(":")
            godzina = datetime.time(int(godziny), int(minuty))
        elif rodzaj == "druzyna":
            indeks, nazwa = reszta.split(";", 1)
            druzyny[int(indeks)] = nazwa
        else:
            kolejka, gospodarz, gosc, od, do = reszta.split(";")
            mecze.append((int(kolejka), int(gospodarz), int(gosc), datetime.date.fromisoformat(od),
                          datetime.date.fromisoformat(do)))
    pauza = [i for i, nazwa in druzyny.items() if nazwa == "pauza"]
    mecze = [m for m in mecze if m[1] not in pauza and m[2] not in pauza]
    return druzyny, mecze, godzina


def sprawdz_bajty(nazwa, bajty):
    tekst = bajty.decode("utf-8")  # fails the test on any byte that is not UTF-8
    sprawdz(tekst.endswith("\r\n"), f"{nazwa}: no CRLF at the end")
    sprawdz(tekst.replace("\r\n", "").count("\n") == 0 and tekst.replace("\r\n", "").count("\r") == 0,
            f"{nazwa}: a line end other than CRLF")
    for numer, linia in enumerate(bajty.split(b"\r\n")):
        sprawdz(len(linia) <= 75, f"{nazwa}: line {numer + 1} has {len(linia)} octets")
        linia.decode("utf-8")  # a fold inside a character would not decode


def wydarzenia(plik):
    bajty = plik.read_bytes()
    sprawdz_bajty(plik.name, bajty)
    kalendarz = icalendar.Calendar.from_ical(bajty)
    strefy = [s for s in kalendarz.walk("VTIMEZONE")]
    return kalendarz, strefy, list(kalendarz.walk("VEVENT"))


def sprawdz_plik(plik, druzyny, mecze, godzina, druzyna):
    kalendarz, strefy, zdarzenia = wydarzenia(plik)
    sprawdz(str(kalendarz.get("VERSION")) == "2.0", f"{plik.name}: VERSION")
    sprawdz(kalendarz.get("PRODID") is not None, f"{plik.name}: PRODID")
    moje = [m for m in mecze if druzyna is None or druzyna in (m[1], m[2])]
    sprawdz(len(zdarzenia) == len(moje), f"{plik.name}: {len(zdarzenia)} events for {len(moje)} matches")
    sprawdz(len(strefy) == 1, f"{plik.name}: {len(strefy)} VTIMEZONE")
    # The file's own description of the zone, as a tzinfo, against the tz database.
    strefa = strefy[0].to_tz() if strefy else None
    lato = zima = 0
    for zdarzenie, (kolejka, gospodarz, gosc, od, do) in zip(zdarzenia, moje):
        opis = f"{plik.name}, kolejka {kolejka}"
        sprawdz(str(zdarzenie["SUMMARY"]) == f"{druzyny[gospodarz]} - {druzyny[gosc]}",
                f"{opis}: SUMMARY {zdarzenie['SUMMARY']!r}")
        sprawdz(str(zdarzenie["DESCRIPTION"]) == f"{LIGA}, Kolejka {kolejka}",
                f"{opis}: DESCRIPTION {zdarzenie['DESCRIPTION']!r}")
        sprawdz(int(zdarzenie.get("SEQUENCE", -1)) == 0, f"{opis}: SEQUENCE")
        sprawdz(zdarzenie.get("DTSTAMP") is not None, f"{opis}: DTSTAMP")
        poczatek = zdarzenie.decoded("DTSTART")
        if od == do:
            # A one-day term with the hour: 15:00 on the wall clock in Warsaw, two hours long.
            sprawdz(isinstance(poczatek, datetime.datetime), f"{opis}: not timed")
            if not isinstance(poczatek, datetime.datetime):
                continue
            sprawdz(str(zdarzenie["DTSTART"].params.get("TZID")) == "Europe/Warsaw", f"{opis}: TZID")
            sprawdz(poczatek.date() == od and poczatek.time() == godzina, f"{opis}: starts {poczatek}")
            lokalny = poczatek.replace(tzinfo=None)
            wlasciwy = lokalny.replace(tzinfo=WARSZAWA).utcoffset()
            if strefa is not None:
                z_pliku = strefa.localize(lokalny).utcoffset()
                sprawdz(z_pliku == wlasciwy, f"{opis}: the file's zone gives {z_pliku}, tz database {wlasciwy}")
            lato += wlasciwy == datetime.timedelta(hours=2)
            zima += wlasciwy == datetime.timedelta(hours=1)
            sprawdz(zdarzenie.decoded("DURATION") == datetime.timedelta(hours=2), f"{opis}: duration")
        else:
            # A weekend: both days, the end the first day after.
            koniec = zdarzenie.decoded("DTEND")
            sprawdz(type(poczatek) is datetime.date and type(koniec) is datetime.date, f"{opis}: not whole-day")
            sprawdz(poczatek == od and koniec == do + datetime.timedelta(days=1), f"{opis}: {poczatek}..{koniec}")
            sprawdz((koniec - poczatek).days == 2, f"{opis}: spans {(koniec - poczatek).days} days")
    sprawdz(lato > 0 and zima > 0, f"{plik.name}: {lato} timed events in summer time, {zima} in winter time")
    uidy = [str(z["UID"]) for z in zdarzenia]
    sprawdz(len(set(uidy)) == len(uidy), f"{plik.name}: UIDs repeat")
    return {(str(z["SUMMARY"]), str(z["DESCRIPTION"])): str(z["UID"]) for z in zdarzenia}


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as pierwszy, tempfile.TemporaryDirectory() as drugi:
        eksporty = []
        for folder, stempel in ((pierwszy, "1751364930"), (drugi, "1751451330")):
            subprocess.run([program, folder, stempel], check=True)
            folder = pathlib.Path(folder)
            druzyny, mecze, godzina = wczytaj_sezon(folder)
            liga = sprawdz_plik(folder / f"{LIGA}_kalendarz.ics", druzyny, mecze, godzina, None)
            # Every real team's file, and each of its matches under the league file's UID.
            zespoly = []
            for indeks, nazwa in sorted(druzyny.items()):
                if nazwa == "pauza":
                    continue
                druzyna = sprawdz_plik(folder / f"{LIGA}_kalendarz_{indeks + 1}.ics", druzyny, mecze, godzina, indeks)
                for mecz, uid in druzyna.items():
                    sprawdz(liga.get(mecz) == uid, f"team {indeks + 1}: UID of {mecz} differs from the league's")
                zespoly.append(druzyna)
            sprawdz(len(zespoly) >= 2, "fewer than two team files read")
            eksporty.append((liga, zespoly))
        sprawdz(eksporty[0] == eksporty[1], "UIDs differ between two exports of the same season")
    for blad in bledy:
        print(blad)
    print(f"{len(bledy)} errors")
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main())
