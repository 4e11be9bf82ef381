/*
 * Fits the window to the screen's free area, then centres it using the size just computed.
 */
#include "ui/okno/rozmiar_okna.hpp"

#include <QWidget>
#include <algorithm>

namespace ligomat {

QSize RozmiarPoczatkowy(QSize naturalny, QSize najmniejszy, QSize dostepny) {
    const QSize miejsce = (dostepny - zapas_na_ramke).expandedTo(QSize(0, 0));
    // The minimum is applied last, so it wins: 1366x768 free leaves 1350x720, and a 1400x700
    // window becomes 1350x700.
    return naturalny.boundedTo(miejsce).expandedTo(najmniejszy);
}

void DopasujDoEkranu(QWidget& okno, const QRect& dostepny) {
    const QSize rozmiar = RozmiarPoczatkowy(okno.sizeHint(), okno.minimumSizeHint(), dostepny.size());
    okno.resize(rozmiar);
    const QSize wolne = dostepny.size() - rozmiar - zapas_na_ramke;
    okno.move(dostepny.topLeft() + QPoint(std::max(0, wolne.width() / 2), std::max(0, wolne.height() / 2)));
}

}  // namespace ligomat
