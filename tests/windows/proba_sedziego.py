#!/usr/bin/python3
"""The screenshot judge's own test: it must accept a real screenshot and reject three made from it
that show what a broken window shows:

    proba_sedziego.py FOLDER ZRZUT.png --tabela TABELA.txt TEKST...

  bez_tekstu       the widgets draw no text: every word read on the screenshot painted over with
                   the background around it, frames and marks left as they are;
  tofu             boxes in place of glyphs: each word painted over, and a hollow box drawn in the
                   text's colour for each of its letters, as a font without them shows;
  proporcjonalna   the results pane in a proportional font: each row of the cross table painted
                   over and its line, blanks and all, drawn again from its left edge in DejaVu Sans,
                   with blanks as wide as its digits.

The three are written to FOLDER as <ZRZUT>_<kind>.png. The exit code is 0 when the judge accepts
the real screenshot and rejects each made one for its own fault (texts not read, or columns not
aligned), 1 otherwise."""
import argparse
import collections
import os
import subprocess
import sys

from PIL import Image, ImageDraw, ImageFont

import sedzia_zrzutu as sedzia


def tlo_i_tekst(obraz, prostokat):
    """The commonest colour around `prostokat` (its background) and the darkest inside (its text)."""
    lewa, gora, prawa, dol = prostokat
    wokol = [obraz.getpixel((x, y)) for x in range(lewa - 1, prawa + 2) for y in (gora - 1, dol + 1)]
    wokol += [obraz.getpixel((x, y)) for y in range(gora, dol + 1) for x in (lewa - 1, prawa + 1)]
    wewnatrz = [obraz.getpixel((x, y)) for x in range(lewa, prawa + 1) for y in range(gora, dol + 1)]
    return collections.Counter(wokol).most_common(1)[0][0], min(wewnatrz, key=sum)


def pudelko(slowo, obraz):
    """A word's box in whole pixels, one pixel wider each way, within the screenshot."""
    return (max(1, int(slowo.lewa) - 1), max(1, int(slowo.gora) - 1), min(obraz.width - 2, int(slowo.prawa) + 1),
            min(obraz.height - 2, int(slowo.dol) + 1))


def bez_tekstu(obraz, slowa, _):
    rysunek = ImageDraw.Draw(obraz)
    for slowo in slowa:
        p = pudelko(slowo, obraz)
        rysunek.rectangle(p, fill=tlo_i_tekst(obraz, p)[0])


def tofu(obraz, slowa, _):
    rysunek = ImageDraw.Draw(obraz)
    for slowo in slowa:
        p = pudelko(slowo, obraz)
        tlo, kolor = tlo_i_tekst(obraz, p)
        rysunek.rectangle(p, fill=tlo)
        szerokosc = (p[2] - p[0]) / len(slowo.tekst)
        for i in range(len(slowo.tekst)):
            lewa = p[0] + i * szerokosc
            rysunek.rectangle((round(lewa + 1), p[1] + 1, round(lewa + szerokosc - 1), p[3] - 1), outline=kolor)


def proporcjonalna(obraz, slowa, tabela):
    plik_czcionki = subprocess.run(["fc-match", "-f", "%{file}", "DejaVu Sans:style=Book"], capture_output=True,
                                   text=True, check=True).stdout
    rzedy = sedzia.rzedy(slowa)
    rysunek = ImageDraw.Draw(obraz)
    with open(tabela, encoding="utf-8-sig") as plik:
        linie = {linia.split()[0]: linia for linia in plik.read().splitlines() if linia.strip()}
    wiersze = [(w, r) for w in sedzia.wiersze_tabeli(tabela) for r in rzedy[:] if r[0].tekst == w[0][0]]
    # The pane's own size: its line spacing is the rows' distance, DejaVu Sans's is 1.164 of its size.
    odstep = min(b[1][0].srodek - a[1][0].srodek for a, b in zip(wiersze, wiersze[1:]))
    czcionka = ImageFont.truetype(plik_czcionki, round(odstep / 1.164))
    for wiersz, rzad in wiersze:
        p = (int(rzad[0].lewa), min(int(s.gora) for s in rzad) - 1, int(rzad[-1].prawa) + 1,
             max(int(s.dol) for s in rzad) + 1)
        tlo, kolor = tlo_i_tekst(obraz, p)
        rysunek.rectangle(p, fill=tlo)
        # Blanks as wide as a digit (U+2007, the figure space), and DejaVu's digits are of one width: a
        # proportional font at its kindest to a table, its letters alone off the grid.
        linia = linie[wiersz[0][0]].replace(" ", "\u2007")
        rysunek.text((p[0], rzad[0].srodek), linia, font=czcionka, fill=kolor, anchor="lm")


PODROBKI = {"bez_tekstu": bez_tekstu, "tofu": tofu, "proporcjonalna": proporcjonalna}


def main():
    argumenty = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumenty.add_argument("folder")
    argumenty.add_argument("zrzut")
    argumenty.add_argument("--tabela", required=True)
    argumenty.add_argument("teksty", nargs="+")
    a = argumenty.parse_intermixed_args()

    bledy = sedzia.osadz(a.zrzut, a.teksty, a.tabela)
    if bledy:
        print(f"Sędzia odrzuca prawdziwy zrzut {a.zrzut}: " + "; ".join(bledy))
        return 1
    print(f"Sędzia przyjmuje prawdziwy zrzut {a.zrzut}")
    prawdziwy = Image.open(a.zrzut).convert("RGB")
    slowa = sedzia.czytaj_slowa(prawdziwy)
    wynik = 0
    for rodzaj, podrob in PODROBKI.items():
        obraz = prawdziwy.copy()
        podrob(obraz, slowa, a.tabela)
        sciezka = os.path.join(a.folder, f"{os.path.splitext(os.path.basename(a.zrzut))[0]}_{rodzaj}.png")
        obraz.save(sciezka)
        bledy = sedzia.osadz(sciezka, a.teksty, a.tabela)
        # Each made screenshot fails for what it broke: texts not read; or, its texts all read, the
        # table's columns.
        if rodzaj == "proporcjonalna":
            oczekiwany = "tabela bez równych kolumn"
            trafny = bledy and all(oczekiwany in b for b in bledy)
        else:
            oczekiwany = "nie odczytano"
            trafny = any(oczekiwany in b for b in bledy)
        if trafny:
            print(f"Sędzia odrzuca {sciezka}: " + "; ".join(bledy))
        else:
            print(f"Sędzia nie odrzuca {sciezka} jak powinien („{oczekiwany}”): " + ("; ".join(bledy) or "bez zarzutów"))
            wynik = 1
    return wynik


if __name__ == "__main__":
    sys.exit(main())
