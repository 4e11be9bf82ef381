// The file dialog of "Szukaj", behind a seam so tests never meet a modal window.
#pragma once

#include <QMetaObject>
#include <QString>
#include <functional>

#include "ui/kontroler/opis_okna.hpp"

class QFileDialog;
class QWidget;

namespace ligomat {

class WyborPliku {
public:
    virtual ~WyborPliku() = default;
    // Offers the files of `rodzaj` (team, season or host files) and returns at once, without a nested
    // event loop. Calls `po_wyborze` once for a confirmed choice, never for a cancelled one.
    virtual void Pokaz(QWidget& rodzic, RodzajPliku rodzaj, std::function<void(const QString&)> po_wyborze) = 0;
};

// The system's dialog, window-modal, one instance for the life of the window, so a second search
// starts where the first one ended.
//
// Qt's own dialog writes its history and last folder to ~/.config/QtProject.conf when it is
// destroyed. Ligomat keeps nothing between runs, so the constructor points the per-user settings of
// this process at a place where no file can be made; Ligomat itself uses no other settings.
class WyborPlikuSystemowy final : public WyborPliku {
public:
    WyborPlikuSystemowy();
    void Pokaz(QWidget& rodzic, RodzajPliku rodzaj, std::function<void(const QString&)> po_wyborze) override;

private:
    QFileDialog* dialog_ = nullptr;  // a child of the window, which deletes it
    QMetaObject::Connection polaczenie_;
};

}  // namespace ligomat
