#include "ui/okno/dostepnosc_okna.hpp"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/okno/okno.hpp"

namespace ligomat {
namespace {

class DostepneOkno final : public QAccessibleWidget {
public:
    explicit DostepneOkno(QWidget* okno) : QAccessibleWidget(okno, QAccessible::Window) {}

    QStringList actionNames() const override { return {setFocusAction()}; }

    void doAction(const QString& akcja) override {
        if (akcja == setFocusAction()) {
            widget()->raise();
            widget()->activateWindow();
        }
    }

    QAccessible::State state() const override {
        QAccessible::State stan = QAccessibleWidget::state();
        stan.active = widget()->isActiveWindow();
        return stan;
    }
};

}  // namespace

// The window class has no meta-object of its own, so it is recognised by its C++ type.
QAccessibleInterface* UdostepnijOkno(QObject* obiekt) {
    if (auto* okno = dynamic_cast<OknoLigomatu*>(obiekt)) {
        return new DostepneOkno(okno);
    }
    return nullptr;
}

}  // namespace ligomat
