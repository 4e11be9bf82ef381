#include "elementy.hpp"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

namespace ligomat {

int SzerokoscZnakow(const QWidget& element, int znaki) {
    return static_cast<int>(std::ceil(znaki * QFontMetricsF(element.font()).horizontalAdvance(QChar(u'0'))));
}

PoleWZnakach::PoleWZnakach(int znaki, QWidget* rodzic) : QLineEdit(rodzic), znaki_(znaki) {}

QSize PoleWZnakach::sizeHint() const {
    ensurePolished();
    const QSize wlasna = QLineEdit::sizeHint();
    // The same sum QLineEdit makes for its own hint, with our width in place of its 17 "x".
    const QMargins tekst = textMargins();
    const QMargins tresc = contentsMargins();
    constexpr int margines_wewnetrzny = 2;  // QLineEdit's fixed inner margin on each side
    const QSize potrzebne(SzerokoscZnakow(*this, znaki_) + 2 * margines_wewnetrzny + tekst.left() + tekst.right() +
                              tresc.left() + tresc.right(),
                          wlasna.height());
    QStyleOptionFrame opcje;
    initStyleOption(&opcje);
    const QSize z_ramka = style()->sizeFromContents(QStyle::CT_LineEdit, &opcje, potrzebne, this);
    return {z_ramka.width(), wlasna.height()};
}

}  // namespace ligomat
