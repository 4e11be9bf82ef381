// How assistive technology sees a pane of lines: as read-only, multi-line text that it can read,
// select in and follow, as it saw the toolkit's text edit.
#pragma once

namespace ligomat {

// Registers, once per process, the accessible interface of WidokLinii: role EditableText, state
// read-only and multi-line, the pane's accessible name, the whole text as its value, and the text
// interface (characters, lines and words by offset, the cursor, the selection, character boxes).
void UdostepnijWidokLinii();

}  // namespace ligomat
