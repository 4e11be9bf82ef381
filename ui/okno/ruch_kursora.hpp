// The cursor of a pane of lines: where a key takes it, and how one line is laid out to find the
// places between its characters.
#pragma once

#include <QFont>
#include <QString>
#include <memory>
#include <optional>

#include "ui/okno/linie_widoku.hpp"

class QKeyEvent;
class QPaintDevice;
class QTextLayout;

namespace ligomat {

// One line laid out unwrapped in `czcionka` on `urzadzenie`, as the pane paints it.
std::unique_ptr<QTextLayout> UlozLinie(QStringView linia, const QFont& czcionka, QPaintDevice* urzadzenie);

enum class RuchKursora {
    znak_w_lewo,
    znak_w_prawo,
    slowo_w_lewo,
    slowo_w_prawo,
    linia_w_gore,
    linia_w_dol,
    strona_w_gore,
    strona_w_dol,
    poczatek_linii,
    koniec_linii,
    poczatek_tekstu,
    koniec_tekstu,
};

struct RuchKlawisza {
    RuchKursora ruch;
    bool zaznacza;  // the selection's end moves, its start stays
};

// The move the platform binds to `klawisz` (the arrows, Home, End, PgUp, PgDn, with Ctrl for words
// and the whole text, with Shift to select); nothing for any other key.
std::optional<RuchKlawisza> RuchDlaKlawisza(const QKeyEvent& klawisz);

// Where `ruch` takes the cursor from `z`: characters and words step over whole graphemes and across
// line ends, a page is `linii_na_strone` lines.
PozycjaWTekscie Przesun(const LinieWidoku& linie, PozycjaWTekscie z, RuchKursora ruch, int linii_na_strone,
                        const QFont& czcionka);

}  // namespace ligomat
