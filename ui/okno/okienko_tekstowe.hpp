// The two panes: their font and size, and each pane as a sink of lines.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

#include "reports/ujscie.hpp"
#include "ui/kontroler/opis_okna.hpp"

class QPlainTextEdit;

namespace ligomat {

// `czcionka`, or the system's fixed-width font at its size when the font that stands in for it does
// not give "i", "W", "ł" and "—" one advance: the reports align their columns with blanks.
QFont CzcionkaOkienka(const Czcionka& czcionka = czcionka_okienek);

// True when the four probe characters share one advance.
bool CzyStalaSzerokosc(const QFont& czcionka);

// Read-only, in `czcionka` (CzcionkaOkienka, worked out once for both panes), no line wrapping
// (a 32-team table is wider than the pane). Its context menu holds the standard entries and, after a
// separator, every action added to the pane, in the order added.
void UrzadzOkienko(QPlainTextEdit& pole, const QFont& czcionka);

// The size at which the pane shows `znaki` x `linie` in its font whatever the frame, margins and
// scroll bars take.
QSize RozmiarWZnakach(const QPlainTextEdit& pole, int znaki, int linie);

// Gathers the lines of one event and inserts them at the end in one edit: one layout pass for a
// whole report, and a leading empty line survives on an empty pane (appendPlainText drops it).
class OkienkoTekstowe final : public UjscieLinii {
public:
    explicit OkienkoTekstowe(QPlainTextEdit& pole) : pole_(pole) {}

    using UjscieLinii::Dopisz;
    void Dopisz(std::string_view linia) override;
    // A whole report converted in one piece, not line by line.
    void Dopisz(const LinieRaportu& linie) override;

    // Puts the gathered lines into the pane and shows its end; does nothing when none were gathered.
    void Wyslij();

private:
    // Appends UTF-8 text holding one or more lines joined by "\n".
    void Zbierz(std::string_view tekst);

    QPlainTextEdit& pole_;
    QString zebrane_;
    bool cos_zebrane_ = false;
    bool pole_puste_ = true;  // the document of an empty pane already holds one empty block
};

}  // namespace ligomat
