#!/usr/bin/env python3
"""The version details of a Windows program (its VERSIONINFO resource), read and changed without
Windows.

    zasoby_wersji.py czytaj PLIK.exe         prints each string of the version details, Key=Value
    zasoby_wersji.py opis PLIK.exe TEKST     sets FileDescription to TEKST in place

NSIS gives the uninstaller the installer's own version details; the installer's script runs
"opis" on the uninstaller (!uninstfinalize) so that it describes itself. The resource section is
written anew (it is the file's last section, as NSIS leaves it), and what NSIS appended after the
program (its data and their CRC) follows it as it was, the CRC computed again."""
import struct
import sys
import zlib

RT_VERSION = 16
# NSIS's first header: flags, 0xDEADBEEF, "NullsoftInst".
NAGLOWEK_NSIS = struct.pack("<I", 0xDEADBEEF) + b"NullsoftInst"


class BladPliku(Exception):
    pass


def wyrownaj(n, do):
    return (n + do - 1) // do * do


class Plik:
    """The PE headers and the resource section of one file."""

    def __init__(self, dane):
        self.dane = bytearray(dane)
        if self.dane[:2] != b"MZ":
            raise BladPliku("to nie jest program Windows (brak MZ)")
        pe = struct.unpack_from("<I", self.dane, 0x3C)[0]
        if self.dane[pe:pe + 4] != b"PE\0\0":
            raise BladPliku("to nie jest program Windows (brak PE)")
        sekcji, opcjonalny = struct.unpack_from("<H12xH", self.dane, pe + 6)
        self.opcjonalny = pe + 24
        magia = struct.unpack_from("<H", self.dane, self.opcjonalny)[0]
        if magia not in (0x10B, 0x20B):
            raise BladPliku(f"nieznany nagłówek opcjonalny 0x{magia:x}")
        self.wyrownanie_sekcji, self.wyrownanie_pliku = struct.unpack_from("<II", self.dane, self.opcjonalny + 32)
        self.pole_rozmiaru_obrazu = self.opcjonalny + 56
        self.pole_sumy = self.opcjonalny + 64
        katalogi = self.opcjonalny + (96 if magia == 0x10B else 112)
        self.pole_zasobow = katalogi + 2 * 8
        self.rva_zasobow, _ = struct.unpack_from("<II", self.dane, self.pole_zasobow)
        self.sekcje = [self.opcjonalny + opcjonalny + 40 * i for i in range(sekcji)]
        self.sekcja = None
        for s in self.sekcje:
            rozmiar, rva, _, _ = struct.unpack_from("<IIII", self.dane, s + 8)
            if rva <= self.rva_zasobow < rva + rozmiar:
                self.sekcja = s
        if self.sekcja is None:
            raise BladPliku("plik nie ma zasobów")
        self.rozmiar_wirtualny, self.rva, self.rozmiar_surowy, self.przesuniecie = struct.unpack_from(
            "<IIII", self.dane, self.sekcja + 8)

    def bajty(self, rva, ile):
        poczatek = rva - self.rva + self.przesuniecie
        if not (self.przesuniecie <= poczatek and poczatek + ile <= self.przesuniecie + self.rozmiar_surowy):
            raise BladPliku("zasób poza sekcją zasobów")
        return bytes(self.dane[poczatek:poczatek + ile])

    def drzewo(self, przesuniecie=0):
        """The resource directory at `przesuniecie` as a list of (name, subtree or (data, code page))."""
        katalog = self.bajty(self.rva_zasobow + przesuniecie, 16)
        nazwanych, liczbowych = struct.unpack_from("<HH", katalog, 12)
        wpisy = []
        for i in range(nazwanych + liczbowych):
            nazwa, cel = struct.unpack("<II", self.bajty(self.rva_zasobow + przesuniecie + 16 + 8 * i, 8))
            if nazwa & 0x80000000:
                dlugosc = struct.unpack("<H", self.bajty(self.rva_zasobow + (nazwa & 0x7FFFFFFF), 2))[0]
                nazwa = self.bajty(self.rva_zasobow + (nazwa & 0x7FFFFFFF) + 2, 2 * dlugosc).decode("utf-16-le")
            if cel & 0x80000000:
                wpisy.append((nazwa, self.drzewo(cel & 0x7FFFFFFF)))
            else:
                rva, rozmiar, strona = struct.unpack("<III", self.bajty(self.rva_zasobow + cel, 12))
                wpisy.append((nazwa, (self.bajty(rva, rozmiar), strona)))
        return wpisy


def zloz_drzewo(drzewo, rva):
    """The resource section for `drzewo` at `rva`: directories, then data entries, names and data."""
    katalogi, wpisy_danych, nazwy, dane = bytearray(), [], bytearray(), bytearray()
    # Directories first, breadth first, so that each one's offset is known before its entries are.
    kolejka = [drzewo]
    przesuniecia = {}
    rozmiar_katalogow = 0
    i = 0
    while i < len(kolejka):
        przesuniecia[id(kolejka[i])] = rozmiar_katalogow
        rozmiar_katalogow += 16 + 8 * len(kolejka[i])
        kolejka += [podrzewo for _, podrzewo in kolejka[i] if isinstance(podrzewo, list)]
        i += 1
    liscie = [lisc for katalog in kolejka for _, lisc in katalog if isinstance(lisc, tuple)]
    poczatek_nazw = rozmiar_katalogow + 16 * len(liscie)
    wszystkie_nazwy = [n for katalog in kolejka for n, _ in katalog if isinstance(n, str)]
    rozmiar_nazw = sum(2 + 2 * len(n) for n in wszystkie_nazwy)
    poczatek_danych = wyrownaj(poczatek_nazw + rozmiar_nazw, 8)
    for katalog in kolejka:
        # Named entries first, each kind in ascending order, as Windows looks them up.
        nazwane = sorted((w for w in katalog if isinstance(w[0], str)), key=lambda w: w[0].upper())
        liczbowe = sorted((w for w in katalog if isinstance(w[0], int)), key=lambda w: w[0])
        katalogi += struct.pack("<IIHHHH", 0, 0, 0, 0, len(nazwane), len(liczbowe))
        for nazwa, cel in nazwane + liczbowe:
            if isinstance(nazwa, str):
                pole_nazwy = 0x80000000 | (poczatek_nazw + len(nazwy))
                nazwy += struct.pack("<H", len(nazwa)) + nazwa.encode("utf-16-le")
            else:
                pole_nazwy = nazwa
            if isinstance(cel, list):
                pole_celu = 0x80000000 | przesuniecia[id(cel)]
            else:
                pole_celu = rozmiar_katalogow + 16 * len(wpisy_danych)
                bajty, strona = cel
                wpisy_danych.append(struct.pack("<IIII", rva + poczatek_danych + len(dane), len(bajty), strona, 0))
                dane += bajty + bytes(wyrownaj(len(bajty), 8) - len(bajty))
            katalogi += struct.pack("<II", pole_nazwy, pole_celu)
    calosc = katalogi + b"".join(wpisy_danych) + nazwy
    return bytes(calosc + bytes(poczatek_danych - len(calosc)) + dane)


# A node of the version details: (key, type, value, children); type 1: text, 0: bytes.
def czytaj_wezel(bajty, od=0):
    dlugosc, dlugosc_wartosci, rodzaj = struct.unpack_from("<HHH", bajty, od)
    koniec_klucza = od + 6
    while bajty[koniec_klucza:koniec_klucza + 2] != b"\0\0":
        koniec_klucza += 2
    klucz = bajty[od + 6:koniec_klucza].decode("utf-16-le")
    wartosc_od = wyrownaj(koniec_klucza + 2, 4)
    ile = 2 * dlugosc_wartosci if rodzaj == 1 else dlugosc_wartosci
    wartosc = bajty[wartosc_od:wartosc_od + ile]
    if rodzaj == 1:
        wartosc = wartosc.decode("utf-16-le").split("\0")[0]
    dzieci = []
    dziecko = wyrownaj(wartosc_od + ile, 4)
    while dziecko < od + dlugosc:
        wezel, dziecko_koniec = czytaj_wezel(bajty, dziecko)
        dzieci.append(wezel)
        dziecko = wyrownaj(dziecko_koniec, 4)
    return (klucz, rodzaj, wartosc, dzieci), od + dlugosc


def zloz_wezel(wezel):
    klucz, rodzaj, wartosc, dzieci = wezel
    tresc = klucz.encode("utf-16-le") + b"\0\0"
    tresc += bytes(wyrownaj(6 + len(tresc), 4) - 6 - len(tresc))
    if rodzaj == 1:
        # An empty text is no value at all, as rc writes it.
        bajty_wartosci = (wartosc + "\0").encode("utf-16-le") if wartosc else b""
        dlugosc_wartosci = len(bajty_wartosci) // 2
    else:
        bajty_wartosci = wartosc
        dlugosc_wartosci = len(wartosc)
    tresc += bajty_wartosci
    for dziecko in dzieci:
        tresc += bytes(wyrownaj(6 + len(tresc), 4) - 6 - len(tresc)) + zloz_wezel(dziecko)
    return struct.pack("<HHH", 6 + len(tresc), dlugosc_wartosci, rodzaj) + tresc


def wersje(drzewo):
    """The version details' entries of `drzewo`: (type's list, name's list, index, node)."""
    for typ, nazwy in drzewo:
        if typ == RT_VERSION:
            for _, jezyki in nazwy:
                for i, (_, (bajty, _)) in enumerate(jezyki):
                    yield jezyki, i, czytaj_wezel(bajty)[0]


def teksty(wezel):
    """Each string of the version details' string tables, as (key, value)."""
    for tabela in (d for d in wezel[3] if d[0] == "StringFileInfo"):
        for jezyk in tabela[3]:
            for klucz, _, wartosc, _ in jezyk[3]:
                yield klucz, wartosc


def ustaw_tekst(wezel, klucz, nowy):
    for tabela in (d for d in wezel[3] if d[0] == "StringFileInfo"):
        for jezyk in tabela[3]:
            jezyk[3][:] = [(k, r, nowy if k == klucz else w, d) for k, r, w, d in jezyk[3]]


def suma_pe(dane, pole_sumy):
    """The PE header's checksum of `dane`, its own field counted as zero."""
    kopia = bytearray(dane)
    kopia[pole_sumy:pole_sumy + 4] = bytes(4)
    if len(kopia) % 2:
        kopia += b"\0"
    suma = 0
    for (slowo,) in struct.iter_unpack("<H", kopia):
        suma += slowo
        suma = (suma & 0xFFFF) + (suma >> 16)
    return (suma & 0xFFFF) + len(dane)


def ustaw_opis(sciezka, opis):
    plik = Plik(open(sciezka, "rb").read())
    dane = plik.dane
    koniec_sekcji = plik.przesuniecie + plik.rozmiar_surowy
    for s in plik.sekcje:
        _, rva, surowy, przesuniecie = struct.unpack_from("<IIII", dane, s + 8)
        if rva > plik.rva or przesuniecie + surowy > koniec_sekcji:
            raise BladPliku("sekcja zasobów nie jest ostatnia")
    # NSIS's data, after the program, carry a CRC of everything past the first 512 bytes.
    reszta = bytes(dane[koniec_sekcji:])
    nsis = reszta[4:20] == NAGLOWEK_NSIS
    if nsis and zlib.crc32(dane[512:-4]) != struct.unpack("<I", dane[-4:])[0]:
        raise BladPliku("suma CRC danych NSIS się nie zgadza: nieznany układ pliku")

    drzewo = plik.drzewo()
    zmienione = 0
    for jezyki, i, wezel in wersje(drzewo):
        ustaw_tekst(wezel, "FileDescription", opis)
        nazwa, (_, strona) = jezyki[i]
        jezyki[i] = (nazwa, (zloz_wezel(wezel), strona))
        zmienione += 1
    if zmienione == 0:
        raise BladPliku("plik nie ma zasobu wersji")

    sekcja = zloz_drzewo(drzewo, plik.rva)
    surowy = wyrownaj(len(sekcja), plik.wyrownanie_pliku)
    nowe = bytearray(dane[:plik.przesuniecie]) + sekcja + bytes(surowy - len(sekcja))
    struct.pack_into("<II", nowe, plik.sekcja + 8, len(sekcja), plik.rva)
    struct.pack_into("<I", nowe, plik.sekcja + 16, surowy)
    struct.pack_into("<II", nowe, plik.pole_zasobow, plik.rva, len(sekcja))
    struct.pack_into("<I", nowe, plik.pole_rozmiaru_obrazu, wyrownaj(plik.rva + len(sekcja), plik.wyrownanie_sekcji))
    nowe += reszta
    if nsis:
        # NSIS finds its first header at a multiple of 512 bytes from the start.
        if len(nowe) - len(reszta) != wyrownaj(len(nowe) - len(reszta), 512):
            raise BladPliku("program nie kończy się na granicy 512 bajtów")
        nowe[-4:] = struct.pack("<I", zlib.crc32(nowe[512:-4]))
    if struct.unpack_from("<I", nowe, plik.pole_sumy)[0] != 0:
        struct.pack_into("<I", nowe, plik.pole_sumy, suma_pe(nowe, plik.pole_sumy))
    open(sciezka, "wb").write(nowe)


def czytaj(sciezka):
    plik = Plik(open(sciezka, "rb").read())
    for _, _, wezel in wersje(plik.drzewo()):
        for klucz, wartosc in teksty(wezel):
            print(f"{klucz}={wartosc}")


def main(argumenty):
    try:
        if len(argumenty) == 2 and argumenty[0] == "czytaj":
            czytaj(argumenty[1])
        elif len(argumenty) == 3 and argumenty[0] == "opis":
            ustaw_opis(argumenty[1], argumenty[2])
        else:
            print(__doc__, file=sys.stderr)
            return 2
    except (BladPliku, OSError, struct.error) as blad:
        print(f"{argumenty[1]}: {blad}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
