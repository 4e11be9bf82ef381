// Building the window's three tabs: texts, keys, order, justification, sizes and starting states.
#pragma once

#include "ui/kontroler/ustawienia.hpp"
#include "ui/okno/elementy.hpp"

class QWidget;

namespace ligomat {

// Lays the whole content out in `okno` and sets each element's starting state from `ustawienia`.
// Connects no signal: building raises no event.
ElementyOkna ZbudujUklad(QWidget& okno, const Ustawienia& ustawienia);

}  // namespace ligomat
