/*
 * Gives inputs and labels a width counted in characters, and finds the window's elements by key.
 * The lookups lean on one rule: entry i of uklad_okna became obiekty[i]. The table's kind is
 * checked before each cast, but the cast itself checks nothing, so whoever fills the array must
 * store the type that kind calls for. Slots start null and are returned as they are, so fill them
 * before looking anything up.
 */
#include "ui/okno/elementy.hpp"

#include <QAction>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace ligomat {

// The product is rounded, not each character: 10 characters at 7.25 give 72.5, so 73, where
// rounding each first would give 80.
int SzerokoscZnakow(const QWidget& element, int znaki) {
    return static_cast<int>(std::ceil(znaki * QFontMetricsF(element.font()).horizontalAdvance(QChar(u'0'))));
}

PoleWZnakach::PoleWZnakach(int znaki, QWidget* rodzic) : QLineEdit(rodzic), znaki_(znaki) {}

QSize PoleWZnakach::sizeHint() const {
    // Polishing can change the font, and the width below is measured in it.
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
    // The style adds its frame around the contents. Only the width is taken from the result, since
    // the height passed in is QLineEdit's own hint and has the frame already.
    const QSize z_ramka = style()->sizeFromContents(QStyle::CT_LineEdit, &opcje, potrzebne, this);
    return {z_ramka.width(), wlasna.height()};
}

EtykietaWZnakach::EtykietaWZnakach(const QString& tekst, int znaki) : QLabel(tekst), znaki_(znaki) {
    // Grows with its grid column, so that the texts of a column end at one edge.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
}

QSize EtykietaWZnakach::sizeHint() const {
    ensurePolished();
    const QSize wlasna = QLabel::sizeHint();
    return {std::max(wlasna.width(), SzerokoscZnakow(*this, znaki_)), wlasna.height()};
}

namespace {

// The subtraction turns the entry's address into its index. An unknown key and a key of another
// kind both throw before it.
QObject* Obiekt(const ElementyOkna& e, std::string_view klucz, RodzajElementu rodzaj) {
    const OpisElementu* opis = ZnajdzWUkladzie(klucz);
    if (opis == nullptr || opis->rodzaj != rodzaj) {
        throw std::invalid_argument("no element of that kind has the key " + std::string(klucz));
    }
    return e.obiekty[static_cast<std::size_t>(opis - uklad_okna.data())];
}

}  // namespace

PoleWZnakach* ElementyOkna::Wejscie(std::string_view klucz) const {
    return static_cast<PoleWZnakach*>(Obiekt(*this, klucz, RodzajElementu::wejscie));
}

QCheckBox* ElementyOkna::Pole(std::string_view klucz) const {
    return static_cast<QCheckBox*>(Obiekt(*this, klucz, RodzajElementu::pole_wyboru));
}

QPushButton* ElementyOkna::Przycisk(std::string_view klucz) const {
    return static_cast<QPushButton*>(Obiekt(*this, klucz, RodzajElementu::przycisk));
}

WidokLinii* ElementyOkna::Okienko(std::string_view klucz) const {
    return static_cast<WidokLinii*>(Obiekt(*this, klucz, RodzajElementu::okienko));
}

QAction* ElementyOkna::Akcja(std::string_view klucz) const {
    return static_cast<QAction*>(Obiekt(*this, klucz, RodzajElementu::akcja_okienka));
}

// Searches by the input written to, not by the button's own key; the first match wins.
QPushButton* ElementyOkna::PrzyciskPliku(std::string_view cel) const {
    for (std::size_t i = 0; i < uklad_okna.size(); ++i) {
        if (uklad_okna[i].rodzaj == RodzajElementu::przycisk_pliku && uklad_okna[i].cel == cel) {
            return static_cast<QPushButton*>(obiekty[i]);
        }
    }
    throw std::invalid_argument("no file-browse button writes into " + std::string(cel));
}

}  // namespace ligomat
