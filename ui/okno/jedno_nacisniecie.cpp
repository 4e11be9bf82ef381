/*
 * Swallows auto-repeated key events before they reach a push button, through one event filter
 * shared by the buttons under a window.
 */
#include "ui/okno/jedno_nacisniecie.hpp"

#include <QKeyEvent>
#include <QPushButton>

namespace ligomat {
namespace {

bool CzyKlawiszNaciskajacy(int klawisz) {
    return klawisz == Qt::Key_Space || klawisz == Qt::Key_Select || klawisz == Qt::Key_Enter ||
           klawisz == Qt::Key_Return;
}

// Only the pressing keys: a held Tab or arrow still moves the focus at the repeat rate.
class BezPowtorzen final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (zdarzenie->type() == QEvent::KeyPress || zdarzenie->type() == QEvent::KeyRelease) {
            const auto* klawisz = static_cast<const QKeyEvent*>(zdarzenie);
            // The first press and the final release are not marked as repeats, so they pass and
            // make one click.
            if (klawisz->isAutoRepeat() && CzyKlawiszNaciskajacy(klawisz->key())) {
                return true;
            }
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }
};

}  // namespace

void JednoNacisnieciePrzyciskow(QWidget& okno) {
    auto* filtr = new BezPowtorzen(&okno);
    // Finds the buttons that exist now, so call this after the window is built; a button added
    // later keeps its repeats.
    for (QPushButton* przycisk : okno.findChildren<QPushButton*>()) {
        przycisk->installEventFilter(filtr);
    }
}

}  // namespace ligomat
