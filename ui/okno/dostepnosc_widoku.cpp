#include "ui/okno/dostepnosc_widoku.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>

#include "ui/okno/widok_linii.hpp"

namespace ligomat {
namespace {

class DostepnyWidokLinii final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DostepnyWidokLinii(WidokLinii* widok) : QAccessibleWidget(widok, QAccessible::EditableText) {}

    // Without this override, clients would not find the text interface. The cast matters: the
    // QAccessibleTextInterface base lies at another address than the object's first base, and a
    // void* cannot be adjusted later.
    void* interface_cast(QAccessible::InterfaceType rodzaj) override {
        if (rodzaj == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(rodzaj);
    }

    QAccessible::State state() const override {
        QAccessible::State stan = QAccessibleWidget::state();
        // Qualifies the EditableText role set in the constructor: text can be selected, not typed.
        stan.readOnly = true;
        stan.multiLine = true;
        stan.selectableText = true;
        return stan;
    }

    QString text(QAccessible::Text rodzaj) const override {
        return rodzaj == QAccessible::Value ? Widok().Tekst() : QAccessibleWidget::text(rodzaj);
    }

    // An index other than 0, or no selection, gives the empty range 0 to 0.
    void selection(int numer, int* od, int* do_) const override {
        *od = *do_ = 0;
        if (numer == 0 && Widok().CzyZaznaczone()) {
            const auto [poczatek, koniec] = Widok().ZakresZaznaczenia();
            *od = Przesuniecie(poczatek);
            *do_ = Przesuniecie(koniec);
        }
    }
    int selectionCount() const override { return Widok().CzyZaznaczone() ? 1 : 0; }
    // There is one selection at most, so adding one replaces it.
    void addSelection(int od, int do_) override { setSelection(0, od, do_); }
    // Collapses the selection onto the caret, which keeps its place.
    void removeSelection(int /*numer*/) override { Widok().Zaznacz(Widok().Kursor(), Widok().Kursor()); }
    void setSelection(int /*numer*/, int od, int do_) override { Widok().Zaznacz(Pozycja(od), Pozycja(do_)); }

    int cursorPosition() const override { return Przesuniecie(Widok().Kursor()); }
    void setCursorPosition(int pozycja) override { Widok().Zaznacz(Pozycja(pozycja), Pozycja(pozycja)); }

    QString text(int od, int do_) const override {
        // The ends may come in either order: 9 and 4 read the same text as 4 and 9.
        return Widok().Linie().Tekst(Pozycja(std::min(od, do_)), Pozycja(std::max(od, do_)));
    }
    int characterCount() const override { return Przesuniecie(Widok().Linie().Koniec()); }

    QRect characterRect(int pozycja) const override {
        // Rounds outwards to whole pixels, so the character's fractional edges stay inside.
        const QRect w_widoku = Widok().ProstokatZnaku(Pozycja(pozycja)).toAlignedRect();
        return {Widok().viewport()->mapToGlobal(w_widoku.topLeft()), w_widoku.size()};
    }
    int offsetAtPoint(const QPoint& punkt) const override {
        const QPoint w_widoku = Widok().viewport()->mapFromGlobal(punkt);
        // The point arrives in screen coordinates; outside the visible area the answer is -1, not
        // the nearest character.
        if (!Widok().viewport()->rect().contains(w_widoku)) {
            return -1;
        }
        return Przesuniecie(Widok().PozycjaPod(w_widoku));
    }
    void scrollToSubstring(int od, int /*do_*/) override { Widok().PokazPozycje(Pozycja(od)); }
    QString attributes(int /*pozycja*/, int* od, int* do_) const override {
        // One font and colour throughout: a single run without attributes.
        *od = 0;
        *do_ = characterCount();
        return {};
    }

private:
    // The cast holds because the constructor takes nothing but a WidokLinii.
    WidokLinii& Widok() const { return *static_cast<WidokLinii*>(widget()); }
    int Przesuniecie(PozycjaWTekscie pozycja) const { return static_cast<int>(Widok().Linie().Przesuniecie(pozycja)); }
    PozycjaWTekscie Pozycja(int przesuniecie) const { return Widok().Linie().Pozycja(przesuniecie); }
};

}  // namespace

QAccessibleInterface* UdostepnijWidok(QObject* obiekt) {
    if (auto* widok = qobject_cast<WidokLinii*>(obiekt)) {
        return new DostepnyWidokLinii(widok);
    }
    return nullptr;
}

}  // namespace ligomat
