#!/usr/bin/env python3
"""csv_czytnik.py <csv_pliki>: writes the .csv files of a season whose names and league hold ";", '"'
and ",", undated, dated, dated with changes, and with the hosts' settings dated with changes and
undated, reads them back with Python's csv module (";" between fields, as a spreadsheet opens them) and
checks every row against the season in sezon.txt: the number of fields, and every name, number, date,
hour and ground in its place."""

import csv
import pathlib
import re
import subprocess
import sys
import tempfile

bledy = []


def sprawdz(warunek, opis):
    if not warunek:
        bledy.append(opis)


def wczytaj_sezon(folder):
    sezon = {"druzyny": {}, "pauza": None, "kolejki": {}, "mecze": [], "miejsca": {}}
    for linia in (folder / "sezon.txt").read_text(encoding="utf-8").splitlines():
        rodzaj, reszta = linia.split(";", 1)
        if rodzaj == "liga":
            sezon["liga"] = reszta
        elif rodzaj == "druzyna":
            indeks, nazwa = reszta.split(";", 1)
            sezon["druzyny"][int(indeks)] = nazwa
        elif rodzaj == "pauza":
            sezon["pauza"] = int(reszta)
        elif rodzaj == "miejsce":
            numer, gospodarz, gosc, dzien, godzina, boisko = reszta.split(";", 5)
            sezon["miejsca"][(int(numer), int(gospodarz), int(gosc))] = (dzien, godzina, boisko)
        elif rodzaj == "kolejka":
            numer, od, do, przelozona = reszta.split(";")
            sezon["kolejki"][int(numer)] = (od, do, przelozona == "1")
        else:
            numer, gospodarz, gosc, *dni = reszta.split(";")
            sezon["mecze"].append((int(numer), int(gospodarz), int(gosc), tuple(dni)))
    return sezon


def czytaj(plik):
    # newline="" lets the csv module see a quoted line break as part of its field.
    with open(plik, encoding="utf-8", newline="") as f:
        return list(csv.reader(f, delimiter=";"))


def sprawdz_wiersze(nazwa, wiersze, oczekiwane, uciete=False):
    """Row by row: the same number of fields, and the same fields (less their padding when `uciete`)."""
    sprawdz(len(wiersze) == len(oczekiwane), f"{nazwa}: {len(wiersze)} rows, expected {len(oczekiwane)}")
    for numer, (wiersz, oczekiwany) in enumerate(zip(wiersze, oczekiwane), start=1):
        sprawdz(len(wiersz) == len(oczekiwany), f"{nazwa} row {numer}: {len(wiersz)} fields {wiersz!r}")
        pola = [pole.strip(" ") for pole in wiersz] if uciete else wiersz
        sprawdz(pola == oczekiwany, f"{nazwa} row {numer}: {pola!r}, expected {oczekiwany!r}")


def wg_kolejek(folder, sezon):
    druzyny, pauza, datowany, miejsca = sezon["druzyny"], sezon["pauza"], bool(sezon["kolejki"]), sezon["miejsca"]
    oczekiwane = [["Kolejka"] + (["Data od", "Data do"] if datowany else []) + ["Gospodarz", "Gość"]]
    # With the hosts' settings: the match's own day and hour (dated only) and its ground.
    if miejsca:
        oczekiwane[0] += (["Data", "Godzina"] if datowany else []) + ["Boisko"]

    def miejsce(numer, gospodarz, gosc):
        if not miejsca:
            return []
        dzien, godzina, boisko = miejsca[(numer, gospodarz, gosc)]
        return ([dzien, godzina] if datowany else []) + [boisko]

    for numer in sorted({m[0] for m in sezon["mecze"]}):
        mecze = [m for m in sezon["mecze"] if m[0] == numer]
        # The rest first, on its matchday's term; then the matches, each on its own.
        for _, gospodarz, gosc, _ in mecze:
            if pauza in (gospodarz, gosc):
                dni = list(sezon["kolejki"][numer][:2]) if datowany else []
                oczekiwane.append([str(numer)] + dni + ["(pauza)", druzyny[gosc if gospodarz == pauza else gospodarz]]
                                  + miejsce(numer, gospodarz, gosc))
        for _, gospodarz, gosc, dni in mecze:
            if pauza not in (gospodarz, gosc):
                oczekiwane.append([str(numer)] + list(dni) + [druzyny[gospodarz], druzyny[gosc]]
                                  + miejsce(numer, gospodarz, gosc))
    # Its fields are padded with blanks around the separator, which the check takes off.
    sprawdz_wiersze(f"{folder.name}/wg_kolejek.csv", czytaj(folder / "wg_kolejek.csv"), oczekiwane, uciete=True)


def wg_druzyn(folder, sezon):
    druzyny, pauza, kolejki = sezon["druzyny"], sezon["pauza"], sezon["kolejki"]
    kolumny = sorted(druzyny)
    oczekiwane = [["Kolejka"] + (["Data od", "Data do"] if kolejki else []) + [druzyny[t] for t in kolumny]]
    for numer in sorted({m[0] for m in sezon["mecze"]}):
        wiersz = [str(numer)] + (list(kolejki[numer][:2]) if kolejki else [])
        komorki = {}
        for _, gospodarz, gosc, dni in (m for m in sezon["mecze"] if m[0] == numer):
            if pauza in (gospodarz, gosc):
                komorki[gosc if gospodarz == pauza else gospodarz] = "pauza"
                continue
            # A match off its matchday's term says so in its cell: "(d) Orły (przełożony: 2025-08-13)".
            dopisek = ""
            if kolejki and dni != kolejki[numer][:2]:
                dopisek = f" (przełożony: {dni[0] if dni[0] == dni[1] else dni[0] + '/' + dni[1]})"
            komorki[gospodarz] = f"(d) {druzyny[gosc]}{dopisek}"
            komorki[gosc] = f"(w) {druzyny[gospodarz]}{dopisek}"
        oczekiwane.append(wiersz + [komorki[t] for t in kolumny])
    sprawdz_wiersze(f"{folder.name}/wg_druzyn.csv", czytaj(folder / "wg_druzyn.csv"), oczekiwane)


def skrot(nazwa):
    for co, na in (("III", "3"), ("II", "2"), ("IV", "4")):
        nazwa = nazwa.replace(co, na)
    odstep = nazwa.find(" ")
    return nazwa[:1] + (nazwa[odstep + 1] if 0 <= odstep < len(nazwa) - 1 else "")


def bez_odstepow(tekst):
    return tekst.replace(" ", "").replace(",", ", ")


def tabela(folder, sezon):
    druzyny, pauza, kolejki = sezon["druzyny"], sezon["pauza"], sezon["kolejki"]
    wpisy = sorted(druzyny) + ([pauza] if pauza is not None else [])
    oczekiwane = [[sezon["liga"]] + ["—" if t == pauza else skrot(druzyny[t]) for t in wpisy]]
    for h in sorted(druzyny):
        wiersz = [bez_odstepow(druzyny[h])]
        for a in wpisy:
            if a == h:
                wiersz.append("")
                continue
            # The rest column: the matchdays h rests on, whichever side the placeholder took.
            numery = sorted(m[0] for m in sezon["mecze"]
                            if (m[1], m[2]) == (h, a) or (a == pauza and (m[1], m[2]) == (pauza, h)))
            wiersz.append(", ".join(map(str, numery)) if numery else "-")
        oczekiwane.append(wiersz)
    if kolejki:
        oczekiwane.append([])
        oczekiwane.append(["Kolejka", "Data od", "Data do"])
        oczekiwane += [[str(numer), od, do] for numer, (od, do, _) in sorted(kolejki.items())]
    sprawdz_wiersze(f"{folder.name}/tabela.csv", czytaj(folder / "tabela.csv"), oczekiwane)


def main(program):
    with tempfile.TemporaryDirectory() as tmp:
        folder = pathlib.Path(tmp)
        subprocess.run([program, str(folder)], check=True)
        for przypadek in ("bez_dat", "z_datami", "z_przelozeniami", "z_gospodarzami", "bez_dat_z_gospodarzami"):
            sezon = wczytaj_sezon(folder / przypadek)
            # The season the files are checked against must hold what the quoting is for.
            nazwy = "".join(sezon["druzyny"].values()) + sezon["liga"]
            sprawdz(";" in nazwy and '"' in nazwy, f"{przypadek}: no name holds ';' and '\"'")
            if przypadek in ("z_przelozeniami", "z_gospodarzami"):
                sprawdz(any(p for _, _, p in sezon["kolejki"].values()), f"{przypadek}: no matchday moved")
            if przypadek.endswith("z_gospodarzami"):
                miejsca = sezon["miejsca"].values()
                boiska = "".join(boisko for _, _, boisko in miejsca)
                sprawdz(all(z in boiska for z in ';",'), f"{przypadek}: no ground holds ';', '\"' and ','")
                sprawdz(any(boisko == "" for _, _, boisko in miejsca), f"{przypadek}: every match has a ground")
            if przypadek == "z_gospodarzami":
                dni_i_godziny = [(dzien, godzina) for dzien, godzina, _ in miejsca]
                sprawdz(any(d and g for d, g in dni_i_godziny), f"{przypadek}: no match has a day and hour")
                sprawdz(any(g and not d for d, g in dni_i_godziny), f"{przypadek}: no hour without a day")
                sprawdz(("2025-08-13", "18:30") in dni_i_godziny, f"{przypadek}: no typed hour")
            for raport in (wg_kolejek, wg_druzyn, tabela):
                raport(folder / przypadek, sezon)
            tekst = (folder / przypadek / "wg_druzyn.csv").read_text(encoding="utf-8")
            sprawdz(przypadek != "z_przelozeniami" or "(przełożony: " in tekst, f"{przypadek}: no match moved")
    for blad in bledy:
        print(blad, file=sys.stderr)
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
