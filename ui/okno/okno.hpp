// The main window: turns every change of an element into exactly one event for the loop.
#pragma once

#include <QWidget>
#include <functional>
#include <string_view>

#include "ui/kontroler/ustawienia.hpp"
#include "ui/kontroler/zdarzenie.hpp"
#include "ui/okno/elementy.hpp"
#include "ui/okno/wybor_pliku.hpp"

namespace ligomat {

class OknoLigomatu final : public QWidget {
public:
    // Builds the whole window from `ustawienia`. `wybor_pliku` must outlive the window.
    OknoLigomatu(const Ustawienia& ustawienia, WyborPliku& wybor_pliku);

    // Connects the elements' signals; called once, after the window is built, so that building
    // (the first tab, the initial "2") raises nothing. Every later change reaches `obsluga` once.
    // `obsluga` gives whether the loop goes on, as Kontroler::Obsluz does: a close it goes on from is
    // refused, and the window stays.
    void PolaczZdarzenia(std::function<bool(const Zdarzenie&)> obsluga);

    // The texts of all inputs and the states of all check boxes, as they are now.
    WartosciOkna Wartosci() const;

    // Shows `widok` in the elements without raising an event for any of them.
    void Pokaz(const WidokOkna& widok);

    const ElementyOkna& Elementy() const { return elementy_; }

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void Zglos(std::string_view klucz);
    // Shows the file dialog; a chosen path goes into the input `cel`, whole and with the system's
    // separators.
    void Szukaj(std::string_view cel, RodzajPliku rodzaj);

    WyborPliku& wybor_pliku_;
    ElementyOkna elementy_;
    std::function<bool(const Zdarzenie&)> obsluga_;
};

}  // namespace ligomat
