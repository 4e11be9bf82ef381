#include "ui/okno/wybor_pliku.hpp"

#include <QFileDialog>
#include <QSettings>
#include <string_view>
#include <utility>

#include "teksty/teksty.hpp"
#include "ui/okno/tekst_qt.hpp"

namespace ligomat {
namespace {

// The dialog's title, and the filter's name and patterns, for the files of `rodzaj`.
struct OpisWyboru {
    std::string_view tytul;
    std::string_view pliki;
    QString wzorce;
};

OpisWyboru Wybor(RodzajPliku rodzaj) {
    switch (rodzaj) {
        case RodzajPliku::sezon:
            return {teksty::no_127, teksty::no_126, QStringLiteral("*.ligomat")};
        case RodzajPliku::gospodarze:
            return {teksty::no_208, teksty::no_207, QStringLiteral("*.xlsx *.csv *.txt")};
        case RodzajPliku::druzyny:
            break;
    }
    return {teksty::no_080, teksty::no_003, QStringLiteral("*.txt")};
}

}  // namespace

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
    const OpisWyboru wybor = Wybor(rodzaj);
    dialog_->setWindowTitle(Tekst(wybor.tytul));
    dialog_->setNameFilter(Tekst(wybor.pliki) + QStringLiteral(" (") + wybor.wzorce + QStringLiteral(")"));
    // A cancelled dialog leaves its connection behind; the next search must not call it as well.
    QObject::disconnect(polaczenie_);
    polaczenie_ = QObject::connect(
        dialog_, &QFileDialog::fileSelected, dialog_,
        [po_wyborze = std::move(po_wyborze)](const QString& plik) { po_wyborze(plik); }, Qt::SingleShotConnection);
    dialog_->open();
}

}  // namespace ligomat
