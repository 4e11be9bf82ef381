// How assistive technology sees the main window: as a window, not as a plain client area.
#pragma once

#include <QAccessibleInterface>

namespace ligomat {

// The accessible interface of an OknoLigomatu: role Window, its title as the name, and a focus
// request that raises and activates the window. Null for any other object. Qt asks for it through
// the factory of dostepnosc.hpp.
QAccessibleInterface* UdostepnijOkno(QObject* obiekt);

}  // namespace ligomat
