// The panes: their font and size, and each pane as a sink of lines.
#pragma once

#include <QFont>
#include <QString>
#include <optional>
#include <string_view>

#include "raporty/ujscie.hpp"
#include "ui/kontroler/opis_okna.hpp"

namespace ligomat {

class WidokLinii;

// A fixed-pitch font at the size of `czcionka`, as the reports align their columns with blanks:
// `czcionka` itself when the font that stands in for it is fixed-pitch (QFontInfo) and gives "i", "W",
// "ł" and "—" one advance; else the system's fixed font, a font with Courier New's metrics, or any
// family the system takes as fixed-pitch, whichever is first to pass the same test.
QFont CzcionkaOkienka(const Czcionka& czcionka = czcionka_okienek);

// True when the four probe characters share one advance.
bool CzyStalaSzerokosc(const QFont& czcionka);

// The size at which the pane shows `znaki` x `linie` in its font whatever the frame, margins and
// scroll bars take.
QSize RozmiarWZnakach(const WidokLinii& pole, int znaki, int linie);

// Gathers the lines of one event and appends them at the end in one step: one repaint for a whole
// report. Past `granica` the oldest lines go first, and the pane's first line says that earlier
// lines were removed.
class OkienkoTekstowe final : public UjscieLinii {
public:
    explicit OkienkoTekstowe(WidokLinii& pole, qsizetype granica = maks_znakow_okienka)
        : pole_(pole), granica_(granica) {}

    using UjscieLinii::Dopisz;
    void Dopisz(std::string_view linia) override;
    // A whole report converted in one piece, not line by line.
    void Dopisz(const LinieRaportu& linie) override;

    // Puts the gathered lines into the pane and shows its end; does nothing when none were gathered.
    void Wyslij();

private:
    // Appends UTF-8 text holding one or more lines joined by "\n".
    void Zbierz(std::string_view tekst);
    // Removes whole lines from the top (the notice kept first) until the pane is within the bound.
    void Przytnij();

    WidokLinii& pole_;
    qsizetype granica_;
    bool przyciete_ = false;          // the first line is the notice
    std::optional<QString> zebrane_;  // the lines gathered, joined by "\n"
};

}  // namespace ligomat
