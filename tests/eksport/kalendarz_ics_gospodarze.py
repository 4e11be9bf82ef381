#!/usr/bin/env python3
"""kalendarz_ics_gospodarze.py <kalendarz_ics_gospodarze>: writes the .ics files of a season with the
hosts' settings, reads them back with python3-icalendar, a reader that is not ours, and checks what a
calendar app would show: each match at its host's day and hour on the wall clock in Warsaw, at the
right offset from UTC on both sides of the change of the clock, two hours long, at its host's
ground; a match without its own day a whole weekend. The zone the file describes must give the
offsets of the system's tz database. Prints one team's entries as an app would list them."""

import datetime
import pathlib
import subprocess
import sys
import tempfile
import zoneinfo

import icalendar

WARSZAWA = zoneinfo.ZoneInfo("Europe/Warsaw")
LIGA = "Klasa B"
DRUZYNY = ["Orły", "Sokoły", "Wilki", "Żubry"]
STADION = "Stadion Miejski, ul. Polna 1"
ORLIK = "Orlik; boisko 2"
HALA = "Hala sportowa Szkoły Podstawowej nr 3 im. Marii Skłodowskiej-Curie, ul. Lipowa 3"
GODZINA = datetime.timedelta(hours=1)

# The league's entries in file order: the start on the wall clock, its offset from UTC (none: a
# whole-day entry, then the start is its first day and the end the day after its last), the ground.
OCZEKIWANE = [
    ("Orły - Sokoły", 1, datetime.datetime(2025, 10, 26, 12, 30), 1, STADION),
    ("Wilki - Żubry", 1, datetime.datetime(2025, 10, 25, 18, 0), 2, HALA),
    ("Sokoły - Wilki", 2, datetime.datetime(2025, 11, 12, 15, 0), 1, ORLIK),
    ("Żubry - Orły", 2, datetime.datetime(2025, 11, 12, 15, 0), 1, None),
    ("Orły - Wilki", 3, datetime.datetime(2026, 3, 29, 12, 30), 2, STADION),
    ("Sokoły - Żubry", 3, (datetime.date(2026, 3, 28), datetime.date(2026, 3, 30)), None, ORLIK),
]
bledy = []


def sprawdz(warunek, opis):
    if not warunek:
        bledy.append(opis)


def sprawdz_wydarzenie(plik, strefa, zdarzenie, oczekiwane):
    mecz, kolejka, kiedy, przesuniecie, boisko = oczekiwane
    opis = f"{plik.name}, {mecz}"
    sprawdz(str(zdarzenie["SUMMARY"]) == mecz, f"{opis}: SUMMARY {zdarzenie['SUMMARY']!r}")
    sprawdz(str(zdarzenie["DESCRIPTION"]) == f"{LIGA}, Kolejka {kolejka}",
            f"{opis}: DESCRIPTION {zdarzenie['DESCRIPTION']!r}")
    miejsce = zdarzenie.get("LOCATION")
    sprawdz((None if miejsce is None else str(miejsce)) == boisko, f"{opis}: LOCATION {miejsce!r}")
    poczatek = zdarzenie.decoded("DTSTART")
    if przesuniecie is None:
        sprawdz(type(poczatek) is datetime.date and "TZID" not in zdarzenie["DTSTART"].params,
                f"{opis}: not a whole-day entry: {poczatek!r}")
        sprawdz((poczatek, zdarzenie.decoded("DTEND")) == kiedy, f"{opis}: {poczatek}..{zdarzenie.decoded('DTEND')}")
        return
    sprawdz(isinstance(poczatek, datetime.datetime) and poczatek.tzinfo is not None,
            f"{opis}: not a timed entry in a zone: {poczatek!r}")
    if not isinstance(poczatek, datetime.datetime) or poczatek.tzinfo is None:
        return
    sprawdz(str(zdarzenie["DTSTART"].params.get("TZID")) == "Europe/Warsaw", f"{opis}: TZID")
    sprawdz(poczatek.replace(tzinfo=None) == kiedy, f"{opis}: starts {poczatek}, not {kiedy}")
    sprawdz(poczatek.utcoffset() == przesuniecie * GODZINA, f"{opis}: offset {poczatek.utcoffset()}")
    # The instant, as a phone in another zone shows it, against the tz database and the file's zone.
    utc = (kiedy - przesuniecie * GODZINA).replace(tzinfo=datetime.timezone.utc)
    sprawdz(poczatek == utc, f"{opis}: {poczatek.astimezone(datetime.timezone.utc)} UTC, not {utc}")
    sprawdz(kiedy.replace(tzinfo=WARSZAWA) == utc, f"{opis}: the tz database puts it elsewhere")
    sprawdz(strefa.localize(kiedy).utcoffset() == przesuniecie * GODZINA, f"{opis}: the file's zone disagrees")
    sprawdz(zdarzenie.decoded("DURATION") == 2 * GODZINA, f"{opis}: lasts {zdarzenie.decoded('DURATION')}")


def sprawdz_plik(plik, druzyna):
    kalendarz = icalendar.Calendar.from_ical(plik.read_bytes())
    strefy = list(kalendarz.walk("VTIMEZONE"))
    sprawdz(len(strefy) == 1, f"{plik.name}: {len(strefy)} VTIMEZONE")
    zdarzenia = list(kalendarz.walk("VEVENT"))
    moje = [o for o in OCZEKIWANE if druzyna is None or druzyna in o[0].split(" - ")]
    sprawdz(len(zdarzenia) == len(moje), f"{plik.name}: {len(zdarzenia)} events for {len(moje)} matches")
    if strefy:
        for zdarzenie, oczekiwane in zip(zdarzenia, moje):
            sprawdz_wydarzenie(plik, strefy[0].to_tz(), zdarzenie, oczekiwane)
    return zdarzenia


def lista(zdarzenia):
    """The entries as a calendar app lists them: by start, each with its summary and place."""
    wiersze = []
    for zdarzenie in zdarzenia:
        poczatek = zdarzenie.decoded("DTSTART")
        if isinstance(poczatek, datetime.datetime):
            kiedy = f"{poczatek:%a %d.%m.%Y %H:%M} {poczatek.tzname()} (UTC{poczatek:%z})"
        else:
            ostatni = zdarzenie.decoded("DTEND") - datetime.timedelta(days=1)
            kiedy = f"{poczatek:%a %d.%m.%Y}-{ostatni:%a %d.%m.%Y}, all day"
        wiersze.append(f"{kiedy:40} {zdarzenie['SUMMARY']}  @ {zdarzenie.get('LOCATION', '-')}")
    return wiersze


def main():
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([sys.argv[1], folder], check=True)
        folder = pathlib.Path(folder)
        liga = sprawdz_plik(folder / f"{LIGA}_kalendarz.ics", None)
        uidy = {str(z["SUMMARY"]): str(z["UID"]) for z in liga}
        sprawdz(len(set(uidy.values())) == len(OCZEKIWANE), "UIDs repeat")
        for numer, druzyna in enumerate(DRUZYNY, start=1):
            zdarzenia = sprawdz_plik(folder / f"{LIGA}_kalendarz_{numer}.ics", druzyna)
            for zdarzenie in zdarzenia:
                sprawdz(uidy.get(str(zdarzenie["SUMMARY"])) == str(zdarzenie["UID"]),
                        f"team {numer}: UID of {zdarzenie['SUMMARY']} differs from the league's")
            if druzyna == "Wilki":
                print(f"{LIGA}_kalendarz_{numer}.ics ({druzyna}):")
                print("\n".join(lista(zdarzenia)))
    for blad in bledy:
        print(blad)
    print(f"{len(bledy)} errors")
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main())
