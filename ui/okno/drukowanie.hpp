// Printing the results pane: the print dialog behind a seam, and the pane's entries that choose what
// is printed.
#pragma once

#include <QFont>
#include <functional>

#include "reports/wydruk.hpp"

class QWidget;

namespace ligomat {

class WidokLinii;

class Drukowanie {
public:
    virtual ~Drukowanie() = default;
    // Offers the printers for `wydruk` and returns at once, without a nested event loop.
    virtual void Drukuj(QWidget& rodzic, const Wydruk& wydruk, const QFont& czcionka) = 0;
};

// The system's print dialog (which also prints to a PDF file), window-modal; prints on confirmation
// through DrukujWydruk, in the orientation and on the paper chosen there.
class DrukowanieSystemowe final : public Drukowanie {
public:
    void Drukuj(QWidget& rodzic, const Wydruk& wydruk, const QFont& czcionka) override;
};

// The pane's whole text, or with `zaznaczenie` its selection, as one part without blocks.
Wydruk WydrukOkienka(const WidokLinii& okienko, bool zaznaczenie);

// Gives `okienko` three actions, which its context menu lists: the last draw (also Ctrl+P while the
// pane has focus; the whole pane while `ostatnie_losowanie` gives null), the selection (enabled while
// there is one) and the whole pane. Each hands its printout in the pane's font to `drukowanie`, which
// must outlive the pane.
void DodajDrukowanie(WidokLinii& okienko, Drukowanie& drukowanie, std::function<const Wydruk*()> ostatnie_losowanie);

}  // namespace ligomat
