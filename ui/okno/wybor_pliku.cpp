#include "ui/okno/wybor_pliku.hpp"

#include <QFileDialog>
#include <QSettings>
#include <utility>

#include "teksty/teksty.hpp"
#include "ui/okno/tekst_qt.hpp"

namespace ligomat {

WyborPlikuSystemowy::WyborPlikuSystemowy() {
    // "/dev/null" is no folder, so the dialog's QSettings can neither read nor write a user file there.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

void WyborPlikuSystemowy::Pokaz(QWidget& rodzic, RodzajPliku rodzaj, std::function<void(const QString&)> po_wyborze) {
    if (dialog_ == nullptr) {
        dialog_ = new QFileDialog(&rodzic);
        dialog_->setFileMode(QFileDialog::ExistingFile);
        dialog_->setAcceptMode(QFileDialog::AcceptOpen);
        dialog_->setWindowModality(Qt::WindowModal);
    }
    const bool sezon = rodzaj == RodzajPliku::sezon;
    dialog_->setWindowTitle(Tekst(sezon ? teksty::no_127 : teksty::no_080));
    dialog_->setNameFilter(sezon ? Tekst(teksty::no_126) + QStringLiteral(" (*.ligomat)")
                                 : Tekst(teksty::no_003) + QStringLiteral(" (*.txt)"));
    // A cancelled dialog leaves its connection behind; the next search must not call it as well.
    QObject::disconnect(polaczenie_);
    polaczenie_ = QObject::connect(
        dialog_, &QFileDialog::fileSelected, dialog_,
        [po_wyborze = std::move(po_wyborze)](const QString& plik) { po_wyborze(plik); }, Qt::SingleShotConnection);
    dialog_->open();
}

}  // namespace ligomat
