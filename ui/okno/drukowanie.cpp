#include "ui/okno/drukowanie.hpp"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>
#include <utility>

#include "teksty/teksty.hpp"
#include "ui/okno/druk_wydruku.hpp"
#include "ui/okno/tekst_qt.hpp"
#include "ui/okno/widok_linii.hpp"

namespace ligomat {

bool CzyJestDrukarka() {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

DrukowanieSystemowe::DrukowanieSystemowe(bool do_pliku, std::function<bool()> jest_drukarka)
    : do_pliku_(do_pliku), jest_drukarka_(std::move(jest_drukarka)) {}

bool DrukowanieSystemowe::Drukuj(QWidget& rodzic, const Wydruk& wydruk, const QFont& czcionka) {
    if (!do_pliku_ && !jest_drukarka_()) {
        return false;
    }
    auto drukarka = std::make_shared<QPrinter>(QPrinter::HighResolution);
    // A page handed out is punched or held: room at its edges (the dialog's page setup can change it).
    drukarka->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // The PDF's title and the file a printout to a file goes to by default are the league's; the
    // pane's text without a draw has no league and takes the program's name.
    const QString nazwa = Tekst(wydruk.liga.empty() ? teksty::no_070 : std::string_view(wydruk.liga));
    drukarka->setDocName(nazwa);
    auto* dialog = new QPrintDialog(drukarka.get(), &rodzic);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's own dialog takes its file name from the title on X11 alone, and elsewhere offers
    // "print.pdf"; its file input keeps the folder it chose. System dialogs have no such input and
    // take the title themselves.
    if (auto* plik = dialog->findChild<QLineEdit*>(QStringLiteral("filename")); plik != nullptr) {
        plik->setText(QDir(QFileInfo(plik->text()).path()).filePath(nazwa + QStringLiteral(".pdf")));
    }
    // What to print is already chosen in the pane's menu; page ranges and the selection do not apply.
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [drukarka, wydruk, czcionka] { DrukujWydruk(wydruk, czcionka, *drukarka); });
    dialog->open();
    return true;
}

Wydruk WydrukOkienka(const WidokLinii& okienko, bool zaznaczenie) {
    if (!zaznaczenie) {
        return WydrukTekstu(teksty::no_096, okienko.Tekst().toStdString());
    }
    return WydrukTekstu(teksty::no_097, okienko.Zaznaczenie().toStdString());
}

void DodajDrukowanie(WidokLinii& okienko, Drukowanie& drukowanie, std::function<const Wydruk*()> ostatnie_losowanie,
                     std::function<void(std::string_view)> dopisz) {
    const auto dodaj = [&okienko, &drukowanie, &dopisz](std::string_view tekst, auto wydruk) {
        auto* akcja = new QAction(Tekst(tekst), &okienko);
        okienko.addAction(akcja);
        QObject::connect(akcja, &QAction::triggered, &okienko, [&okienko, &drukowanie, wydruk, dopisz] {
            if (!drukowanie.Drukuj(*okienko.window(), wydruk(), okienko.font())) {
                dopisz(teksty::nk_104);
            }
        });
        return akcja;
    };
    QAction* losowanie = dodaj(teksty::no_090, [&okienko, ostatnie = std::move(ostatnie_losowanie)] {
        const Wydruk* wydruk = ostatnie();
        return wydruk != nullptr ? *wydruk : WydrukOkienka(okienko, false);
    });
    losowanie->setShortcut(QKeySequence::Print);
    losowanie->setShortcutContext(Qt::WidgetShortcut);
    QAction* zaznaczenie = dodaj(teksty::no_091, [&okienko] { return WydrukOkienka(okienko, true); });
    zaznaczenie->setEnabled(okienko.CzyZaznaczone());
    QObject::connect(&okienko, &WidokLinii::KopiowanieDostepne, zaznaczenie, &QAction::setEnabled);
    dodaj(teksty::no_092, [&okienko] { return WydrukOkienka(okienko, false); });
}

}  // namespace ligomat
