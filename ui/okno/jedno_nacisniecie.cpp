#include "ui/okno/jedno_nacisniecie.hpp"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace ligomat {
namespace {

bool CzyKlawiszNaciskajacy(int klawisz) {
    return klawisz == Qt::Key_Space || klawisz == Qt::Key_Select || klawisz == Qt::Key_Enter ||
           klawisz == Qt::Key_Return;
}

// How long a release waits for the press of its repeat. The X server sends both halves of a repeat
// at once, so the press is at most a read of the connection behind; 50 ms is a wide margin for a
// busy program and still below the tenth of a second at which a late click is felt. Only Space and
// Select click on release; Enter and Return click on the press, so for them the wait delays nothing.
constexpr std::chrono::milliseconds czekanie_na_powtorzenie{50};

// One push button's pressing keys. The button is pressed once until every pressing key that went
// down on it is up again, whether or not the platform marks the repeats in between:
// - marked repeats (isAutoRepeat) never reach it;
// - a press of a key already down is a repeat no one marked (Windows' way, and X11's when the key
//   repeats without releases), and so is a press of another pressing key while one is down;
// - X11 repeats as a release and a press carrying one timestamp; Qt marks the pair only when the
//   press is already there when the release is read. So a release is held back until the next event
//   shows what it was: the press of that pair drops both, anything else, or the wait running out,
//   hands the release on. A release with no time (made by a program, not a keyboard) cannot be half
//   of a pair and goes on at once.
// Focus leaving the button, as when the window loses focus, forgets every key, so none stays down.
// Mouse events and all other keys (a held Tab moves the focus at the repeat rate) go through,
// after a held release, in the order they came.
class JednoNacisniecie final : public QObject {
public:
    explicit JednoNacisniecie(QPushButton& przycisk) : QObject(&przycisk), przycisk_(przycisk) {
        czekanie_.setSingleShot(true);
        czekanie_.setInterval(czekanie_na_powtorzenie);
        connect(&czekanie_, &QTimer::timeout, this, [this] { OddajPuszczenie(); });
        przycisk.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (oddaje_) {
            return false;  // the held release on its way
        }
        switch (zdarzenie->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease: {
                const auto& klawisz = static_cast<const QKeyEvent&>(*zdarzenie);
                if (CzyKlawiszNaciskajacy(klawisz.key())) {
                    return zdarzenie->type() == QEvent::KeyPress ? Nacisniecie(klawisz) : Puszczenie(klawisz);
                }
                OddajPuszczenie();
                break;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
                OddajPuszczenie();
                break;
            case QEvent::FocusOut:
                OddajPuszczenie();
                wcisniete_.clear();
                naciskajacy_ = 0;
                break;
            default:
                break;
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    // True when the press is dropped.
    bool Nacisniecie(const QKeyEvent& klawisz) {
        if (puszczenie_ && puszczenie_->key() == klawisz.key() && puszczenie_->timestamp() == klawisz.timestamp()) {
            puszczenie_.reset();  // a repeat's pair: the key never went up
            czekanie_.stop();
            return true;
        }
        OddajPuszczenie();
        if (klawisz.isAutoRepeat()) {
            return true;
        }
        const bool wolny = wcisniete_.empty();
        if (!CzyWcisniety(klawisz.key())) {
            wcisniete_.push_back(klawisz.key());
        }
        if (!wolny) {
            return true;
        }
        naciskajacy_ = klawisz.key();
        return false;
    }

    // True when the release is dropped or held back.
    bool Puszczenie(const QKeyEvent& klawisz) {
        if (klawisz.isAutoRepeat()) {
            return true;
        }
        OddajPuszczenie();
        if (!CzyWcisniety(klawisz.key())) {
            return false;  // went down before the button had the focus: the button was not pressed by it
        }
        if (klawisz.timestamp() == 0) {
            return !Puszczony(klawisz.key());
        }
        puszczenie_.reset(klawisz.clone());
        czekanie_.start();
        return true;
    }

    // The held release was a real one: the key is up, and the button hears of it if the key pressed it.
    void OddajPuszczenie() {
        if (!puszczenie_) {
            return;
        }
        czekanie_.stop();
        const std::unique_ptr<QKeyEvent> puszczenie = std::move(puszczenie_);
        if (Puszczony(puszczenie->key())) {
            const QScopedValueRollback oddaje(oddaje_, true);
            QCoreApplication::sendEvent(&przycisk_, puszczenie.get());
        }
    }

    bool CzyWcisniety(int klawisz) const {
        return std::find(wcisniete_.begin(), wcisniete_.end(), klawisz) != wcisniete_.end();
    }

    // Forgets `klawisz` as down; true when it was the key that pressed the button.
    bool Puszczony(int klawisz) {
        std::erase(wcisniete_, klawisz);
        if (klawisz != naciskajacy_) {
            return false;
        }
        naciskajacy_ = 0;
        return true;
    }

    QPushButton& przycisk_;
    std::vector<int> wcisniete_;             // the pressing keys down on the button, each once
    int naciskajacy_ = 0;                    // the one among them whose press reached the button; 0 once it is up
    std::unique_ptr<QKeyEvent> puszczenie_;  // a release that may be the first half of a repeat
    QTimer czekanie_;
    bool oddaje_ = false;
};

}  // namespace

void JednoNacisnieciePrzyciskow(QWidget& okno) {
    for (QPushButton* przycisk : okno.findChildren<QPushButton*>()) {
        new JednoNacisniecie(*przycisk);  // a child of the button
    }
}

}  // namespace ligomat
