#!/usr/bin/python3
"""Judges a screenshot of Ligomat's window by the texts on it, read back by OCR (tesseract with its
Polish data), as a person would read them:

    sedzia_zrzutu.py ZRZUT.png [--tabela TABELA.txt] TEKST...

Each TEKST (a tab's name, a label with Polish letters, a line of the results pane) must be read on
the screenshot, its words one after another in one row of words. A window whose widgets draw no
text, or draw boxes in place of letters, fails here. With --tabela (the cross table's .txt as the
draw wrote it), the table's rows must be read in the results pane with every word at its column:
the word's left edge at the pane's left edge plus its column times one advance, as in a fixed-pitch
font; a proportional font puts the columns elsewhere. Prints what it read and judged; the exit code
is 0 when everything holds, 1 otherwise."""
import argparse
import functools
import re
import statistics
import subprocess
import sys
import tempfile

from PIL import Image

# The window's text is 8 to 9 points at 96 dpi; tesseract reads letters of 20 pixels and more best.
POWIEKSZENIE = 3


class Slowo:
    def __init__(self, tekst, lewa, gora, szerokosc, wysokosc):
        self.tekst = tekst
        self.lewa, self.gora = lewa, gora
        self.prawa, self.dol = lewa + szerokosc, gora + wysokosc

    @property
    def srodek(self):
        return (self.gora + self.dol) / 2


def czytaj_slowa(obraz):
    """The words tesseract reads on `obraz`, with their boxes in the screenshot's pixels."""
    szary = obraz.convert("L")
    szary = szary.resize((szary.width * POWIEKSZENIE, szary.height * POWIEKSZENIE), Image.LANCZOS)
    with tempfile.NamedTemporaryFile(suffix=".png") as plik:
        szary.save(plik.name)
        # One block of text lines: it reads the pane's rows whole, single digits too, where sparse
        # text (11) loses half of them.
        wynik = subprocess.run(["tesseract", plik.name, "stdout", "-l", "pol", "--psm", "6", "tsv"],
                               capture_output=True, text=True, check=True)
    slowa = []
    for wiersz in wynik.stdout.splitlines()[1:]:
        pola = wiersz.split("\t")
        # A frame's edge or a text cursor beside a word is read as "|", "[" or "]" in it.
        tekst = pola[11].strip().strip("|[]") if len(pola) == 12 else ""
        if pola[0] == "5" and tekst:
            lewa, gora, szerokosc, wysokosc = (int(p) / POWIEKSZENIE for p in pola[6:10])
            slowa.append(Slowo(tekst, lewa, gora, szerokosc, wysokosc))
    return slowa


def rzedy(slowa):
    """The words in rows, top to bottom, each row left to right: a word belongs to a row when its
    middle is within half a word's height of the row's."""
    if not slowa:
        return []
    wysokosc = statistics.median(s.dol - s.gora for s in slowa)
    wynik = []
    for slowo in sorted(slowa, key=lambda s: s.srodek):
        if wynik and abs(slowo.srodek - statistics.mean(s.srodek for s in wynik[-1])) < wysokosc / 2:
            wynik[-1].append(slowo)
        else:
            wynik.append([slowo])
    return [sorted(rzad, key=lambda s: s.lewa) for rzad in wynik]


def znajdz_tekst(rzedy_slow, tekst):
    """The row and the words of it in which `tekst` is read, its words one after another; or None."""
    szukane = tekst.split()
    for rzad in rzedy_slow:
        teksty = [s.tekst for s in rzad]
        for i in range(len(teksty) - len(szukane) + 1):
            if teksty[i:i + len(szukane)] == szukane:
                return rzad[i:i + len(szukane)]
    return None


def slowa_z_kolumnami(linia):
    """The words of a report's line and the column (in characters) at which each starts."""
    return [(m.group(), m.start()) for m in re.finditer(r"\S+", linia)]


def wiersze_tabeli(sciezka):
    """The cross table's rows of teams: a name, then numbers ("7", "3,10", "1," before " 8")."""
    wiersze = []
    with open(sciezka, encoding="utf-8-sig") as plik:
        for linia in plik.read().splitlines():
            slowa = slowa_z_kolumnami(linia)
            liczby = [s for s in slowa if re.fullmatch(r"\d+(,\d*)?", s[0])]
            if len(liczby) >= 3 and not re.fullmatch(r"\d.*", slowa[0][0]):
                wiersze.append(slowa)
    return wiersze


def pary_kolumn(wiersz, rzad):
    """The most pairs (column, left edge) that the words of a report's line and the words of a row
    read in order give. OCR reads some columns one blank apart as one word ("8 11" as "811", "2, 9"
    as "2,9"): such a word stands for the first of them. Letters' case does not count ("wrocław")."""
    teksty = [t.casefold() for t, _ in wiersz]
    czytane = [s.tekst.casefold() for s in rzad]

    @functools.lru_cache(maxsize=None)
    def najwiecej(i, k):
        if i == len(teksty) or k == len(czytane):
            return ()
        wynik = max(najwiecej(i + 1, k), najwiecej(i, k + 1), key=len)
        for n in range(1, 4):
            if "".join(teksty[i:i + n]) == czytane[k]:
                z_tym = ((wiersz[i][1], rzad[k].lewa),) + najwiecej(i + n, k + 1)
                wynik = max(wynik, z_tym, key=len)
        return wynik

    return list(najwiecej(0, 0))


def dopasuj_wiersz(rzedy_slow, wiersz):
    """The pairs of the table's `wiersz` in the row that starts with the team's name and gives the
    most of them (the other reports name the team too)."""
    najlepsze = []
    for rzad in rzedy_slow:
        if rzad[0].tekst.casefold() == wiersz[0][0].casefold():
            pary = pary_kolumn(wiersz, rzad)
            if len(pary) > len(najlepsze):
                najlepsze = pary
    return najlepsze


def sprawdz_kolumny(rzedy_slow, sciezka_tabeli):
    """Faults of the table's alignment: rows not read, or words off their columns."""
    wiersze = wiersze_tabeli(sciezka_tabeli)
    if not wiersze:
        return [f"w {sciezka_tabeli} nie ma wierszy tabeli"]
    pary = []
    czytane = 0
    for wiersz in wiersze:
        dopasowane = dopasuj_wiersz(rzedy_slow, wiersz)
        # A row counts when its name and at least half its words were read.
        if len(dopasowane) * 2 >= len(wiersz) and dopasowane and dopasowane[0][0] == 0:
            pary += dopasowane
            czytane += 1
    # Columns a proportional font's narrow blanks run together are read as one word, or not at all.
    if czytane * 2 < len(wiersze) or len(pary) < 12:
        return [f"tabela bez równych kolumn: odczytano {czytane} z {len(wiersze)} jej wierszy ({len(pary)} słów)"]
    # Left edge = pane's edge + column x advance, fitted by least squares over every word read.
    kolumny = [k for k, _ in pary]
    x = [l for _, l in pary]
    sk, sx = statistics.mean(kolumny), statistics.mean(x)
    zasieg = sum((k - sk) ** 2 for k in kolumny)
    krok = sum((k - sk) * (l - sx) for k, l in pary) / zasieg
    poczatek = sx - krok * sk
    odchylenia = [abs(l - (poczatek + krok * k)) for k, l in pary]
    print(f"tabela: {czytane} z {len(wiersze)} wierszy, {len(pary)} słów, znak co {krok:.2f} px, "
          f"największe odchylenie {max(odchylenia):.2f} px")
    # OCR places a word's edge to a pixel or two; a column off by a third of a character is not one.
    granica = max(2.0, krok / 3)
    zle = [(k, l) for (k, l), o in zip(pary, odchylenia) if o > granica]
    if krok <= 2 or zle:
        return [f"tabela bez równych kolumn: {len(zle)} z {len(pary)} słów dalej niż {granica:.1f} px "
                f"od swojej kolumny (znak co {krok:.2f} px)"]
    return []


def osadz(zrzut, teksty, tabela=None):
    """The faults found on the screenshot at path `zrzut`; none when it shows what it should."""
    obraz = Image.open(zrzut)
    rzedy_slow = rzedy(czytaj_slowa(obraz))
    bledy = []
    for tekst in teksty:
        if znajdz_tekst(rzedy_slow, tekst) is None:
            bledy.append(f"nie odczytano „{tekst}”")
    if tabela is not None:
        bledy += sprawdz_kolumny(rzedy_slow, tabela)
    return bledy


def main():
    argumenty = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumenty.add_argument("zrzut")
    argumenty.add_argument("--tabela")
    argumenty.add_argument("teksty", nargs="*")
    a = argumenty.parse_intermixed_args()
    bledy = osadz(a.zrzut, a.teksty, a.tabela)
    for blad in bledy:
        print(f"{a.zrzut}: {blad}")
    if not bledy:
        print(f"{a.zrzut}: odczytano {len(a.teksty)} tekstów" + (", tabela z równymi kolumnami" if a.tabela else ""))
    return 1 if bledy else 0


if __name__ == "__main__":
    sys.exit(main())
