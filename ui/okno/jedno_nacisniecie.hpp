// A held key presses a push button once, as a held mouse button does.
#pragma once

class QWidget;

namespace ligomat {

// Makes every push button under `okno` take a held key that presses it (Space, Select, Enter,
// Return) as one press until the key is released, however the platform sends the repeats: marked
// as such, as further presses without a release, or (X11) as a release and a press with one
// timestamp. Without this, Return held on the focused button clicks it at the keyboard's repeat
// rate, and every click is a whole draw. A button that loses the focus forgets the keys down on it.
void JednoNacisnieciePrzyciskow(QWidget& okno);

}  // namespace ligomat
