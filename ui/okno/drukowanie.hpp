// Printing the results pane: the page layout, the print dialog behind a seam, and the pane's
// "Drukuj…" entry and Ctrl+P.
#pragma once

#include <QFont>
#include <QString>

class QPlainTextEdit;
class QPrinter;
class QWidget;

namespace ligomat {

// Prints `tekst` line by line in `czcionka` on `drukarka`, page after page. No line is wrapped or cut:
// when the widest line is wider than the page, every page is scaled down by the same factor until it
// fits (never up), so the columns of a wide table stay aligned. Gives false when the printer could
// not be started.
bool DrukujTekst(const QString& tekst, const QFont& czcionka, QPrinter& drukarka);

// What a pane prints: its selection when there is one, else its whole text.
QString TekstDoDruku(const QPlainTextEdit& okienko);

class Drukowanie {
public:
    virtual ~Drukowanie() = default;
    // Offers the printers for `tekst` and returns at once, without a nested event loop.
    virtual void Drukuj(QWidget& rodzic, const QString& tekst, const QFont& czcionka) = 0;
};

// The system's print dialog (which also prints to a PDF file), window-modal; prints on confirmation.
class DrukowanieSystemowe final : public Drukowanie {
public:
    void Drukuj(QWidget& rodzic, const QString& tekst, const QFont& czcionka) override;
};

// Gives `okienko` the action "Drukuj…" with the key Ctrl+P while it has focus, and a context menu of
// its standard entries followed by all its actions; printing hands TekstDoDruku in the pane's font
// to `drukowanie`, which must outlive the pane.
void DodajDrukowanie(QPlainTextEdit& okienko, Drukowanie& drukowanie);

}  // namespace ligomat
