// The window's size at start on screens large and small.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace ligomat {

// Room left for the window manager's frame (title bar and borders), which is not known before the
// window is first shown.
inline constexpr QSize zapas_na_ramke{16, 48};

// The natural size where the free area of the screen has room for it with the frame, otherwise as
// much as that area leaves; never below the smallest size at which no control is cut off.
QSize RozmiarPoczatkowy(QSize naturalny, QSize najmniejszy, QSize dostepny);

// Sizes `okno` by RozmiarPoczatkowy for the free area `dostepny` (the screen without its panels)
// and centres it there, so its title bar is never above the screen's top.
void DopasujDoEkranu(QWidget& okno, const QRect& dostepny);

}  // namespace ligomat
