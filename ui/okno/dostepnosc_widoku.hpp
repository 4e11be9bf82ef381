// How assistive technology sees a pane of lines: as read-only, multi-line text that it can read,
// select in and follow, as it saw the toolkit's text edit.
#pragma once

#include <QAccessibleInterface>

namespace ligomat {

// The accessible interface of a WidokLinii: role EditableText, state read-only and multi-line, the
// pane's accessible name, the whole text as its value, and the text interface (characters, lines
// and words by offset, the cursor, the selection, character boxes). Null for any other object. Qt
// asks for it through the factory of dostepnosc.hpp.
QAccessibleInterface* UdostepnijWidok(QObject* obiekt);

}  // namespace ligomat
