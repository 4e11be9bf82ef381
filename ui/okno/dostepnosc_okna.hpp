// How assistive technology sees the main window: as a window, not as a plain client area.
#pragma once

namespace ligomat {

// Registers, once per process, the accessible interface of OknoLigomatu: role Window, its title as
// the name, and a focus request that raises and activates the window.
void UdostepnijOknoLigomatu();

}  // namespace ligomat
