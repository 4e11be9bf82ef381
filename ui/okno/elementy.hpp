// The window's elements that the rest of the program talks to, and the two kinds of element that
// need more than the toolkit gives.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <string_view>
#include <utility>

#include "ui/kontroler/opis_okna.hpp"
#include "ui/okno/widok_linii.hpp"

class QAction;
class QCheckBox;
class QPushButton;
class QTabWidget;

namespace ligomat {

// Sizes in characters count the advance of "0" in the element's own font, rounded up once.
int SzerokoscZnakow(const QWidget& element, int znaki);

// A single-line input whose natural width is `znaki` characters of its font. That width is also its
// minimum; a layout may still widen it.
class PoleWZnakach final : public QLineEdit {
public:
    PoleWZnakach(int znaki, QWidget* rodzic);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int znaki_;
};

// A label at least `znaki` characters of its font wide, so that labels of one width line up, and never
// narrower than its text, which it would otherwise cut (on the side its justification leaves free).
// Both come from its font as it is now: a platform or a style sheet may give labels a font of their
// own once they are polished, and the user may change the system's font while the window is open.
class EtykietaWZnakach final : public QLabel {
public:
    EtykietaWZnakach(const QString& tekst, int znaki);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int znaki_;
};

// A pane whose natural size is given (its count of characters and lines): the window starts with it
// wherever the screen has room, yet on a small screen the pane gives up space first, down to its
// smallest size, and scrolls.
class OkienkoWZnakach final : public WidokLinii {
public:
    using WidokLinii::WidokLinii;
    void UstawRozmiary(QSize naturalny, QSize najmniejszy) {
        naturalny_ = naturalny;
        najmniejszy_ = najmniejszy;
        updateGeometry();
    }
    QSize sizeHint() const override { return naturalny_; }
    QSize minimumSizeHint() const override { return najmniejszy_; }

private:
    QSize naturalny_;
    QSize najmniejszy_;
};

// A radio button that tells a click which selected it apart from a click on it while it was
// already selected. The toolkit calls nextCheckState only in the first case, just before it
// emits clicked, so the mark never outlives the click that set it.
class PrzyciskKodowania final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;
    bool ZabierzWyborKliknieciem() { return std::exchange(wybor_kliknieciem_, false); }

protected:
    void nextCheckState() override {
        wybor_kliknieciem_ = true;
        QRadioButton::nextCheckState();
    }

private:
    bool wybor_kliknieciem_ = false;
};

struct ElementyOkna {
    QTabWidget* zakladki = nullptr;
    // What each entry of uklad_okna became, in its order: a tab's page, a frame, an element, a pane's
    // action; null for a column, which only places its elements on the tab.
    std::array<QObject*, uklad_okna.size()> obiekty{};

    // The element with `klucz`; throws when the table has no element of that kind with that key.
    PoleWZnakach* Wejscie(std::string_view klucz) const;
    QCheckBox* Pole(std::string_view klucz) const;
    QPushButton* Przycisk(std::string_view klucz) const;
    WidokLinii* Okienko(std::string_view klucz) const;
    QAction* Akcja(std::string_view klucz) const;
    // The file-browse button that writes into the input `cel`.
    QPushButton* PrzyciskPliku(std::string_view cel) const;
};

}  // namespace ligomat
