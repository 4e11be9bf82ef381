#!/usr/bin/env python3
"""sprawdz_sezony_gospodarzy.py <sezony_gospodarzy_pliki>: writes a dated season with random hosts for
every team count 2 to 32, some of its matches moved, and checks every file match by match with readers
that are not ours: the matchday list's .txt (the pane's text) and .csv (Python's csv), the workbook's
"Kolejki" and "Drużyny" (openpyxl: date, time and ground cells) and the league's and every team's
.ics (python3-icalendar: the day and hour on the wall clock in Warsaw, or whole days; the ground).
Each must give every match the day, hour and ground of sezon.txt, which must follow from the host
file as the clubs sent it (read here with csv) and the match's own term: the host's day within the
term, its hour unless one was typed with the move, its ground. And no ground is double-booked: two
matches on one ground (however it was typed) on one day start a match's length apart or more."""

import collections
import csv
import datetime
import pathlib
import re
import subprocess
import sys
import tempfile
import zoneinfo

import icalendar
import openpyxl

WARSZAWA = zoneinfo.ZoneInfo("Europe/Warsaw")
CZAS_MECZU = datetime.timedelta(hours=2)
DZIEN = datetime.timedelta(days=1)
# By date.weekday(), Monday first.
SKROTY_DNI = ["pon.", "wt.", "śr.", "czw.", "pt.", "sob.", "niedz."]
SOBOTA, NIEDZIELA = 5, 6

bledy = []
# What the seasons held: each kind of case must be there for the checks to mean anything.
widziane = collections.Counter()


def sprawdz(warunek, opis):
    if not warunek:
        bledy.append(opis)
    return warunek


Mecz = collections.namedtuple("Mecz", "kolejka gospodarz gosc od do swieto wpisana dzien godzina inny boisko")


def data(tekst):
    return datetime.date.fromisoformat(tekst) if tekst else None


def godzina(tekst):
    """"15:00", "9:30" or "15.00" as the host file and sezon.txt write it; blank: none."""
    if not tekst.strip():
        return None
    godziny, minuty = re.fullmatch(r"(\d{1,2})[:.](\d{2})", tekst.strip()).groups()
    return datetime.time(int(godziny), int(minuty))


def wczytaj_sezon(folder):
    sezon = {"druzyny": {}, "pauza": None, "kolejki": {}, "mecze": [], "zmiany": []}
    for linia in (folder / "sezon.txt").read_text(encoding="utf-8").splitlines():
        rodzaj, reszta = linia.split(";", 1)
        if rodzaj in ("liga", "godzina"):
            sezon[rodzaj] = reszta if rodzaj == "liga" else godzina(reszta)
        elif rodzaj == "druzyna":
            indeks, nazwa = reszta.split(";", 1)
            sezon["druzyny"][int(indeks)] = nazwa
        elif rodzaj == "pauza":
            sezon["pauza"] = int(reszta)
        elif rodzaj == "zmiana":
            sezon["zmiany"].append(reszta.split(";"))
        elif rodzaj == "kolejka":
            numer, od, do, przelozona = reszta.split(";")
            sezon["kolejki"][int(numer)] = (data(od), data(do), przelozona == "1")
        else:
            k, h, a, od, do, swieto, wpisana, dzien, godz, inny, boisko = reszta.split(";", 10)
            sezon["mecze"].append(Mecz(int(k), int(h), int(a), data(od), data(do), swieto == "1", godzina(wpisana),
                                       data(dzien), godzina(godz), inny == "1", boisko))
    return sezon


def wczytaj_gospodarzy(folder, druzyny):
    """The host file as a spreadsheet reads it: a team by its name (blanks about it aside) or its
    number; a team without a row has no settings."""
    po_nazwie = {nazwa: t for t, nazwa in druzyny.items()}
    gospodarze = {}
    with open(folder / "gospodarze.csv", encoding="utf-8", newline="") as plik:
        for wiersz in csv.DictReader(plik, delimiter=";"):
            nazwa = wiersz["Drużyna"].strip()
            t = po_nazwie[nazwa] if nazwa in po_nazwie else int(nazwa) - 1
            dzien = {"sobota": SOBOTA, "niedziela": NIEDZIELA, "": None}[wiersz["Dzień"].strip().lower()]
            gospodarze[t] = (dzien, godzina(wiersz["Godzina"]), wiersz["Boisko"].strip())
    return gospodarze


def dni(od, do):
    while od <= do:
        yield od
        od += DZIEN


def zasady(nazwa, sezon, gospodarze):
    """Each match's day, hour and ground as the host file and its term give them."""
    druzyny = sezon["druzyny"]
    for m in sezon["mecze"]:
        opis = f"{nazwa}: kolejka {m.kolejka}, {m.gospodarz}-{m.gosc}"
        if sezon["pauza"] in (m.gospodarz, m.gosc):
            sprawdz((m.dzien, m.godzina, m.boisko, m.inny) == (None, None, "", False), f"{opis}: a rest with {m}")
            continue
        dzien_gospodarza, godzina_gospodarza, boisko = gospodarze.get(m.gospodarz, (None, None, ""))
        if m.gospodarz not in gospodarze:
            widziane["gospodarz bez wiersza"] += 1
        sprawdz(m.boisko == boisko, f"{opis}: ground {m.boisko!r}, the host's {boisko!r}")
        if m.od == m.do:
            dzien = m.od
            widziane["mecz w terminie jednodniowym"] += 1
        else:
            dzien = next((d for d in dni(m.od, m.do) if d.weekday() == dzien_gospodarza), None)
        sprawdz(m.dzien == dzien, f"{opis}: day {m.dzien}, not {dzien} (term {m.od}..{m.do})")
        oczekiwana = m.wpisana or godzina_gospodarza or (sezon["godzina"] if dzien else None)
        sprawdz(m.godzina == oczekiwana, f"{opis}: hour {m.godzina}, not {oczekiwana}")
        # A host with a day and an hour plays then: on its day of the term when the term has it (a
        # kolejka moved to two other weekdays keeps them both), at its hour unless one was typed.
        if dzien_gospodarza is not None and godzina_gospodarza is not None:
            widziane["mecz gospodarza z dniem i godziną"] += 1
            if any(d.weekday() == dzien_gospodarza for d in dni(m.od, m.do)):
                sprawdz(m.dzien is not None and m.dzien.weekday() == dzien_gospodarza and m.od <= m.dzien <= m.do,
                        f"{opis}: not on its host's day of {m.od}..{m.do}: {m.dzien}")
            else:
                widziane["mecz gospodarza w terminie bez jego dnia tygodnia"] += 1
            sprawdz(m.godzina == (m.wpisana or godzina_gospodarza), f"{opis}: not at its host's hour: {m.godzina}")
        # The other day of a weekend: a one-day term on the day the host did not ask for.
        if m.inny:
            widziane["mecz na inny dzień gospodarza"] += 1
            sprawdz(m.od == m.do and dzien_gospodarza is not None and {m.od.weekday(), dzien_gospodarza} == {5, 6},
                    f"{opis}: on the host's other day, with {dzien_gospodarza} on {m.od}")
        if m.wpisana:
            widziane["godzina wpisana przy zmianie"] += 1
        if (m.od, m.do) != sezon["kolejki"][m.kolejka][:2]:
            widziane["mecz przełożony"] += 1
        if m.swieto:
            widziane["termin ze świętem"] += 1
        for znak in (",", ";", '"', "„", "ł"):
            widziane[f"boisko z {znak!r}"] += znak in m.boisko
    widziane["kolejka przełożona"] += sum(przelozona for _, _, przelozona in sezon["kolejki"].values())


def klucz_boiska(boisko):
    """One ground however it is typed: its words (letters and digits of any script) in lower case."""
    def czesc_slowa(znak):
        kod = ord(znak)
        if kod < 0x80:
            return znak.isalnum()
        return kod >= 0xC0 and kod not in (0xD7, 0xF7) and not 0x2000 <= kod <= 0x206F
    return " ".join("".join(z if czesc_slowa(z) else " " for z in boisko).split()).lower()


def boiska(nazwa, sezon):
    """No two matches on one ground on one day closer than a match lasts, or with a kick-off unknown.
    A match without its own day holds its ground on every day of its term: the draw keeps such teams
    apart, and a move that may bring two onto one day is warned of, so the seasons here, whose moves
    passed without a warning, never double-book."""
    zajete = collections.defaultdict(list)
    for m in sezon["mecze"]:
        klucz = klucz_boiska(m.boisko)
        if not klucz:
            continue
        for dzien in [m.dzien] if m.dzien else dni(m.od, m.do):
            zajete[(klucz, dzien)].append(m)
    teksty = collections.defaultdict(set)
    for (klucz, dzien), mecze in zajete.items():
        teksty[klucz].update(m.boisko for m in mecze)
        for i, a in enumerate(mecze):
            for b in mecze[i + 1:]:
                if a.godzina and b.godzina:
                    roznica = abs(datetime.datetime.combine(dzien, a.godzina) - datetime.datetime.combine(dzien, b.godzina))
                    if roznica >= CZAS_MECZU:
                        widziane["boisko dwa razy jednego dnia, z odstępem"] += 1
                        continue
                sprawdz(False, f"{nazwa}: {a.boisko!r} on {dzien}: {a.gospodarz}-{a.gosc} at {a.godzina} "
                               f"and {b.gospodarz}-{b.gosc} at {b.godzina}")
    widziane["boisko wpisane na dwa sposoby"] += sum(len(t) > 1 for t in teksty.values())


def tekst_dnia(dzien):
    return f"{SKROTY_DNI[dzien.weekday()]} {dzien.day}.{dzien.month:02d}.{dzien.year}"


def tekst_terminu(m):
    """"sob. 9.08.2025" for one day; "9/10.08.2025", "31.01/1.02.2026", "31.12.2025/1.01.2026" for two."""
    if m.od == m.do:
        tekst = tekst_dnia(m.od)
    elif m.od.year != m.do.year:
        tekst = f"{m.od.day}.{m.od.month:02d}.{m.od.year}/{m.do.day}.{m.do.month:02d}.{m.do.year}"
    elif m.od.month != m.do.month:
        tekst = f"{m.od.day}.{m.od.month:02d}/{m.do.day}.{m.do.month:02d}.{m.do.year}"
    else:
        tekst = f"{m.od.day}/{m.do.day}.{m.do.month:02d}.{m.do.year}"
    return tekst + (" (święto)" if m.swieto else "")


def tekst_godziny(godz):
    return f"{godz.hour:02d}:{godz.minute:02d}" if godz else ""


def plik(folder, sezon, nazwa):
    return folder / f"{sezon['liga']}_{nazwa}"


LINIA_MIEJSCA = re.compile(r" *(?P<dzien>(?:pon|wt|śr|czw|pt|sob|niedz)\. \d{1,2}\.\d{2}\.\d{4}"
                           r"(?: \(zamiast (?:soboty|niedzieli)\))?)? *(?P<godzina>\d{2}:\d{2})?(?P<boisko> .*)?")


def lista_txt(folder, nazwa, sezon):
    """The pane's lines are the .txt's after the empty line and the league's; each match line carries
    its day, hour and ground in that order, each column starting where it starts on every line."""
    druzyny, pauza = sezon["druzyny"], sezon["pauza"]
    linie = plik(folder, sezon, "terminarz_wg_kolejek.txt").read_text(encoding="utf-8").split("\n")
    sprawdz(linie[-1] == "", f"{nazwa}: the .txt does not end its last line")
    linie = linie[:-1]
    panel = (folder / "panel.txt").read_text(encoding="utf-8").split("\n")
    sprawdz(panel[:2] == ["", sezon["liga"]] and panel[2:2 + len(linie)] == linie,
            f"{nazwa}: the matchday list's .txt is not the pane's text")
    oczekiwane = []
    for k, (od, do, _) in sorted(sezon["kolejki"].items()):
        mecze = [m for m in sezon["mecze"] if m.kolejka == k]
        oczekiwane.append(("", None))
        oczekiwane.append((f"Kolejka {k}, ", None))
        oczekiwane += [(f"pauza: {druzyny[m.gosc if m.gospodarz == pauza else m.gospodarz]}", None)
                       for m in mecze if pauza in (m.gospodarz, m.gosc)]
        for m in mecze:
            if pauza in (m.gospodarz, m.gosc):
                continue
            tekst = f"{druzyny[m.gospodarz]} - {druzyny[m.gosc]}"
            if (m.od, m.do) != (od, do):
                tekst += f" (przełożony: {tekst_terminu(m)})"
            oczekiwane.append((tekst, m))
    if not sprawdz(len(linie) == len(oczekiwane), f"{nazwa}: {len(linie)} lines in the .txt, {len(oczekiwane)} expected"):
        return
    kolumny = collections.defaultdict(set)
    for numer, (linia, (poczatek, m)) in enumerate(zip(linie, oczekiwane), start=1):
        opis = f"{nazwa}: .txt line {numer} {linia!r}"
        if m is None:
            sprawdz(linia == poczatek if not poczatek.startswith("Kolejka") else linia.startswith(poczatek), opis)
            continue
        sprawdz(not linia.endswith(" "), f"{opis} ends in blanks")
        if not sprawdz(linia.startswith(poczatek), f"{opis}, expected {poczatek!r}"):
            continue
        reszta = LINIA_MIEJSCA.fullmatch(linia[len(poczatek):])
        if not sprawdz(reszta is not None, f"{opis}: no day, hour and ground to read"):
            continue
        dzien = ""
        if m.dzien:
            dzien = tekst_dnia(m.dzien)
            if m.inny:
                dzien += " (zamiast niedzieli)" if m.dzien.weekday() == SOBOTA else " (zamiast soboty)"
        boisko = (reszta["boisko"] or "").lstrip(" ")
        sprawdz((reszta["dzien"] or "", reszta["godzina"] or "", boisko) == (dzien, tekst_godziny(m.godzina), m.boisko),
                f"{opis}: expected {dzien!r}, {tekst_godziny(m.godzina)!r}, {m.boisko!r}")
        for kolumna in ("dzien", "godzina"):
            if reszta[kolumna]:
                kolumny[kolumna].add(len(poczatek) + reszta.start(kolumna))
        if boisko:
            kolumny["boisko"].add(len(linia) - len(boisko))
    for kolumna, poczatki in kolumny.items():
        sprawdz(len(poczatki) == 1, f"{nazwa}: the .txt's {kolumna} starts at {sorted(poczatki)}")


def lista_csv(folder, nazwa, sezon):
    druzyny, pauza = sezon["druzyny"], sezon["pauza"]
    with open(plik(folder, sezon, "terminarz_wg_kolejek.csv"), encoding="utf-8", newline="") as f:
        wiersze = [[pole.strip(" ") for pole in wiersz] for wiersz in csv.reader(f, delimiter=";")]
    oczekiwane = [["Kolejka", "Data od", "Data do", "Gospodarz", "Gość", "Data", "Godzina", "Boisko"]]
    for k, (od, do, _) in sorted(sezon["kolejki"].items()):
        mecze = [m for m in sezon["mecze"] if m.kolejka == k]
        oczekiwane += [[str(k), str(od), str(do), "(pauza)", druzyny[m.gosc if m.gospodarz == pauza else m.gospodarz],
                        "", "", ""] for m in mecze if pauza in (m.gospodarz, m.gosc)]
        oczekiwane += [[str(k), str(m.od), str(m.do), druzyny[m.gospodarz], druzyny[m.gosc],
                        str(m.dzien) if m.dzien else "", tekst_godziny(m.godzina), m.boisko]
                       for m in mecze if pauza not in (m.gospodarz, m.gosc)]
    sprawdz(len(wiersze) == len(oczekiwane), f"{nazwa}: {len(wiersze)} rows in the .csv, {len(oczekiwane)} expected")
    for numer, (wiersz, oczekiwany) in enumerate(zip(wiersze, oczekiwane), start=1):
        sprawdz(wiersz == oczekiwany, f"{nazwa}: .csv row {numer} {wiersz!r}, expected {oczekiwany!r}")


def komorki_miejsca(m):
    """A match's Data, Godzina and Boisko as openpyxl gives them: a date at midnight, a time of day,
    a text; None for a blank cell."""
    return [datetime.datetime.combine(m.dzien, datetime.time()) if m.dzien else None, m.godzina, m.boisko or None]


def uwaga(sezon, m, k):
    if m is not None and (m.od, m.do) != sezon["kolejki"][k][:2]:
        return "przełożony"
    return "przełożona" if sezon["kolejki"][k][2] else None


def skoroszyt(folder, nazwa, sezon):
    druzyny, pauza = sezon["druzyny"], sezon["pauza"]
    zmiany = bool(sezon["zmiany"])
    arkusze = openpyxl.load_workbook(plik(folder, sezon, "terminarz.xlsx"), read_only=True)

    def polnoc(dzien):
        return datetime.datetime.combine(dzien, datetime.time())

    def porownaj(arkusz, oczekiwane, kolumny_dat, kolumna_godziny):
        wiersze = list(arkusze[arkusz].iter_rows())
        sprawdz(len(wiersze) == len(oczekiwane), f"{nazwa}: {len(wiersze)} rows in {arkusz}, {len(oczekiwane)} expected")
        for numer, (komorki, oczekiwany) in enumerate(zip(wiersze, oczekiwane), start=1):
            wartosci = [k.value for k in komorki]
            wartosci += [None] * (len(oczekiwany) - len(wartosci))
            if not sprawdz(wartosci == oczekiwany, f"{nazwa}: {arkusz} row {numer} {wartosci!r}, expected {oczekiwany!r}"):
                continue
            if numer > 1:
                for k in kolumny_dat:
                    sprawdz(wartosci[k] is None or (komorki[k].is_date and komorki[k].number_format == "dd.mm.yyyy"),
                            f"{nazwa}: {arkusz} row {numer}: {wartosci[k]!r} is no date")
                k = kolumna_godziny
                sprawdz(wartosci[k] is None or (komorki[k].is_date and komorki[k].number_format == "hh:mm"),
                        f"{nazwa}: {arkusz} row {numer}: {wartosci[k]!r} is no time")

    glowa = ["Kolejka", "Data od", "Data do", "Gospodarz", "Gość", "Data", "Godzina", "Boisko"]
    oczekiwane = [glowa + (["Uwagi"] if zmiany else [])]
    for k, (od, do, _) in sorted(sezon["kolejki"].items()):
        mecze = [m for m in sezon["mecze"] if m.kolejka == k]
        # The rest first, "pauza" in the away column; then the matches.
        for m in mecze:
            if pauza in (m.gospodarz, m.gosc):
                oczekiwane.append([k, polnoc(od), polnoc(do), druzyny[m.gosc if m.gospodarz == pauza else m.gospodarz],
                                   "pauza", None, None, None] + ([uwaga(sezon, None, k)] if zmiany else []))
        for m in mecze:
            if pauza not in (m.gospodarz, m.gosc):
                oczekiwane.append([k, polnoc(m.od), polnoc(m.do), druzyny[m.gospodarz], druzyny[m.gosc]] +
                                  komorki_miejsca(m) + ([uwaga(sezon, m, k)] if zmiany else []))
    porownaj("Kolejki", oczekiwane, [1, 2, 5], 6)

    glowa = ["Drużyna", "Kolejka", "Data od", "Data do", "Przeciwnik", "Miejsce", "Data", "Godzina", "Boisko"]
    oczekiwane = [glowa + (["Uwagi"] if zmiany else [])]
    for t, druzyna in sorted(druzyny.items()):
        for k, (od, do, _) in sorted(sezon["kolejki"].items()):
            m = next(m for m in sezon["mecze"] if m.kolejka == k and t in (m.gospodarz, m.gosc))
            if pauza in (m.gospodarz, m.gosc):
                wiersz = [druzyna, k, polnoc(od), polnoc(do), None, "pauza", None, None, None]
                m = None
            else:
                u_siebie = m.gospodarz == t
                wiersz = [druzyna, k, polnoc(m.od), polnoc(m.do), druzyny[m.gosc if u_siebie else m.gospodarz],
                          "u siebie" if u_siebie else "na wyjeździe"] + komorki_miejsca(m)
            oczekiwane.append(wiersz + ([uwaga(sezon, m, k)] if zmiany else []))
    porownaj("Drużyny", oczekiwane, [2, 3, 6], 7)


def wydarzenia(tekst):
    """The VEVENT blocks of a file's text, unfolded, by UID."""
    bloki = {}
    for blok in re.findall(r"BEGIN:VEVENT\r\n.*?END:VEVENT\r\n", tekst, re.S):
        bloki[re.search(r"^UID:(.*)\r$", blok, re.M)[1]] = blok
    return bloki


def kalendarze(folder, nazwa, sezon):
    druzyny, pauza = sezon["druzyny"], sezon["pauza"]
    sciezka = plik(folder, sezon, "kalendarz.ics")
    kalendarz = icalendar.Calendar.from_ical(sciezka.read_bytes())
    # The zone is described once, in a file that has a timed entry.
    strefy = list(kalendarz.walk("VTIMEZONE"))
    z_godzina = any(m.dzien and m.godzina for m in sezon["mecze"])
    if not sprawdz(len(strefy) == z_godzina, f"{nazwa}: {len(strefy)} VTIMEZONE"):
        return
    strefa = strefy[0].to_tz() if strefy else None
    mecze = {(f"{druzyny[m.gospodarz]} - {druzyny[m.gosc]}", m.kolejka): m for m in sezon["mecze"]
             if pauza not in (m.gospodarz, m.gosc)}
    zdarzenia = list(kalendarz.walk("VEVENT"))
    sprawdz(len(zdarzenia) == len(mecze), f"{nazwa}: {len(zdarzenia)} events for {len(mecze)} matches")
    uidy = collections.defaultdict(set)
    przesuniecia = set()
    for zdarzenie in zdarzenia:
        opis = str(zdarzenie["DESCRIPTION"])
        k = int(opis.rsplit(" ", 1)[1])
        sprawdz(opis == f"{sezon['liga']}, Kolejka {k}", f"{nazwa}: DESCRIPTION {opis!r}")
        m = mecze.pop((str(zdarzenie["SUMMARY"]), k), None)
        if not sprawdz(m is not None, f"{nazwa}: an event of no match: {zdarzenie['SUMMARY']!r}, kolejka {k}"):
            continue
        opis = f"{nazwa}: {zdarzenie['SUMMARY']}, kolejka {k}"
        uidy[m.gospodarz].add(str(zdarzenie["UID"]))
        uidy[m.gosc].add(str(zdarzenie["UID"]))
        miejsce = zdarzenie.get("LOCATION")
        sprawdz((str(miejsce) if miejsce is not None else "") == m.boisko, f"{opis}: LOCATION {miejsce!r}")
        poczatek = zdarzenie.decoded("DTSTART")
        if m.dzien and m.godzina:
            lokalny = datetime.datetime.combine(m.dzien, m.godzina)
            if not sprawdz(isinstance(poczatek, datetime.datetime) and poczatek.tzinfo is not None
                           and str(zdarzenie["DTSTART"].params.get("TZID")) == "Europe/Warsaw",
                           f"{opis}: not a timed entry in Warsaw: {poczatek!r}"):
                continue
            sprawdz(poczatek.replace(tzinfo=None) == lokalny, f"{opis}: starts {poczatek}, not {lokalny}")
            przesuniecie = lokalny.replace(tzinfo=WARSZAWA).utcoffset()
            sprawdz(poczatek.utcoffset() == przesuniecie and strefa.localize(lokalny).utcoffset() == przesuniecie,
                    f"{opis}: offset {poczatek.utcoffset()} (the file's zone {strefa.localize(lokalny).utcoffset()}), "
                    f"not {przesuniecie}")
            sprawdz(zdarzenie.decoded("DURATION") == CZAS_MECZU, f"{opis}: lasts {zdarzenie.decoded('DURATION')}")
            przesuniecia.add(przesuniecie)
            widziane["wydarzenie o godzinie"] += 1
        else:
            od, do = (m.dzien, m.dzien) if m.dzien else (m.od, m.do)
            sprawdz(type(poczatek) is datetime.date and (poczatek, zdarzenie.decoded("DTEND")) == (od, do + DZIEN),
                    f"{opis}: {poczatek!r}..{zdarzenie.decoded('DTEND')!r}, not the whole days {od}..{do}")
            widziane["wydarzenie całodniowe"] += 1
    sprawdz(not mecze, f"{nazwa}: matches without an event: {sorted(mecze)[:3]}")
    for przesuniecie in przesuniecia:
        widziane[f"godzina w UTC{przesuniecie.total_seconds() / 3600:+.0f}"] += 1
    widziane["sezon po obu stronach zmiany czasu"] += len(przesuniecia) == 2

    # Every team's file: its matches' events of the league's file, byte for byte.
    ligi = wydarzenia(sciezka.read_bytes().decode("utf-8"))
    for t in druzyny:
        tekst = plik(folder, sezon, f"kalendarz_{t + 1}.ics").read_bytes().decode("utf-8")
        swoje = wydarzenia(tekst)
        sprawdz(set(swoje) == uidy[t], f"{nazwa}: team {t + 1}'s calendar holds other events than its matches")
        sprawdz(all(ligi.get(uid) == blok for uid, blok in swoje.items()),
                f"{nazwa}: team {t + 1}'s events differ from the league's")
        sprawdz(tekst.count("BEGIN:VTIMEZONE") == ("DTSTART;TZID=" in tekst),
                f"{nazwa}: team {t + 1}'s calendar has {tekst.count('BEGIN:VTIMEZONE')} zones")


def main(program):
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run([program, tmp], check=True)
        foldery = sorted(pathlib.Path(tmp).iterdir(), key=lambda f: int(f.name))
        liczby = collections.Counter()
        for folder in foldery:
            sezon = wczytaj_sezon(folder)
            n = len(sezon["druzyny"])
            rundy = len(sezon["kolejki"]) // (n + (n % 2) - 1)
            liczby[(n, rundy)] += 1
            nazwa = f"{folder.name} ({n} teams, {rundy} round{'s' if rundy > 1 else ''})"
            gospodarze = wczytaj_gospodarzy(folder, sezon["druzyny"])
            zasady(nazwa, sezon, gospodarze)
            boiska(nazwa, sezon)
            lista_txt(folder, nazwa, sezon)
            lista_csv(folder, nazwa, sezon)
            skoroszyt(folder, nazwa, sezon)
            kalendarze(folder, nazwa, sezon)
            widziane["zmiana"] += len(sezon["zmiany"])
            widziane["zmiana z godziną"] += sum(bool(re.search(r" \d+:\d\d$", z[2])) for z in sezon["zmiany"])
    sprawdz(set(liczby) >= {(n, r) for n in range(2, 33) for r in (1, 2)}, f"team counts and rounds {sorted(liczby)}")
    for co, ile in sorted(widziane.items()):
        print(f"{ile:7} {co}")
    for co in ("gospodarz bez wiersza", "mecz w terminie jednodniowym", "mecz gospodarza z dniem i godziną",
               "mecz na inny dzień gospodarza", "godzina wpisana przy zmianie", "mecz przełożony", "kolejka przełożona",
               "termin ze świętem", "boisko z ','", "boisko z ';'", "boisko z '\"'", "boisko z '„'", "boisko z 'ł'",
               "boisko wpisane na dwa sposoby", "wydarzenie o godzinie", "wydarzenie całodniowe", "godzina w UTC+1",
               "godzina w UTC+2", "sezon po obu stronach zmiany czasu", "zmiana z godziną"):
        sprawdz(widziane[co] > 0, f"no season has: {co}")
    for blad in bledy[:50]:
        print(blad, file=sys.stderr)
    print(f"{len(foldery)} seasons, {len(bledy)} errors")
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
