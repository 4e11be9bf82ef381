#include "ui/okno/dostepnosc.hpp"

#include <QAccessible>

#include "ui/okno/dostepnosc_okna.hpp"
#include "ui/okno/dostepnosc_widoku.hpp"

namespace ligomat {
namespace {

QAccessibleInterface* Fabryka(const QString& /*klasa*/, QObject* obiekt) {
    if (QAccessibleInterface* okno = UdostepnijOkno(obiekt)) {
        return okno;
    }
    return UdostepnijWidok(obiekt);
}

}  // namespace

void ZarejestrujDostepnosc() {
    // Qt keeps its factories for the life of the process; one registration serves every window and pane.
    static const bool zarejestrowana = [] {
        QAccessible::installFactory(Fabryka);
        return true;
    }();
    static_cast<void>(zarejestrowana);
}

}  // namespace ligomat
