// Printing the results pane: the print dialog behind a seam, and the pane's entries that choose what
// is printed.
#pragma once

#include <QFont>
#include <functional>
#include <string_view>

#include "raporty/wydruk.hpp"

class QWidget;

namespace ligomat {

class WidokLinii;

class Drukowanie {
public:
    virtual ~Drukowanie() = default;
    // Offers the printers for `wydruk` and returns at once, without a nested event loop. False, with
    // nothing shown, when the system has nothing to print to.
    virtual bool Drukuj(QWidget& rodzic, const Wydruk& wydruk, const QFont& czcionka) = 0;
};

// Whether the system's print dialog offers a file to print to even with no printer installed. Qt's
// own dialog (Linux and the other X11 and Wayland systems) always offers a PDF file, and macOS's
// panel its PDF button. Windows' dialog lists printers only (its PDF is a printer, "Microsoft Print
// to PDF", which can be removed), and with none it does not open at all: the press showed nothing.
#ifdef Q_OS_WIN
inline constexpr bool dialog_drukuje_do_pliku = false;
#else
inline constexpr bool dialog_drukuje_do_pliku = true;
#endif

// Whether the system has a printer installed (QPrinterInfo::availablePrinters).
bool CzyJestDrukarka();

// The system's print dialog, window-modal; prints on confirmation through DrukujWydruk, in the
// orientation and on the paper chosen there. When the dialog has no file to print to and
// `jest_drukarka` says there is no printer, Drukuj shows nothing and gives false. The printers are
// asked at every press (one can be installed while the program runs), and only where the dialog
// cannot print to a file.
class DrukowanieSystemowe final : public Drukowanie {
public:
    explicit DrukowanieSystemowe(bool do_pliku = dialog_drukuje_do_pliku,
                                 std::function<bool()> jest_drukarka = CzyJestDrukarka);
    bool Drukuj(QWidget& rodzic, const Wydruk& wydruk, const QFont& czcionka) override;

private:
    bool do_pliku_;
    std::function<bool()> jest_drukarka_;
};

// The pane's whole text, or with `zaznaczenie` its selection, as one part without blocks.
Wydruk WydrukOkienka(const WidokLinii& okienko, bool zaznaczenie);

// Gives `okienko` three actions, which its context menu lists: the last draw (also Ctrl+P while the
// pane has focus; the whole pane while `ostatnie_losowanie` gives null), the selection (enabled while
// there is one) and the whole pane. Each hands its printout in the pane's font to `drukowanie`, which
// must outlive the pane; when that has nothing to print to, `dopisz` is given the line that says so.
void DodajDrukowanie(WidokLinii& okienko, Drukowanie& drukowanie, std::function<const Wydruk*()> ostatnie_losowanie,
                     std::function<void(std::string_view)> dopisz);

}  // namespace ligomat
