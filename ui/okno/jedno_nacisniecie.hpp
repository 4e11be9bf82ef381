// A held key presses a push button once, as a held mouse button does.
#pragma once

class QWidget;

namespace ligomat {

// Makes every push button under `okno` ignore the auto-repeated presses and releases of the keys
// that press it (Space, Select, Enter, Return). Without this, Return held on the focused button
// clicks it at the keyboard's repeat rate, and every click is a whole draw.
void JednoNacisnieciePrzyciskow(QWidget& okno);

}  // namespace ligomat
