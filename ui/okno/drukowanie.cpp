#include "ui/okno/drukowanie.hpp"

#include <QAction>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <algorithm>
#include <cmath>
#include <memory>

#include "texts/teksty.hpp"
#include "ui/okno/tekst_qt.hpp"

namespace ligomat {

bool DrukujTekst(const QString& tekst, const QFont& czcionka, QPrinter& drukarka) {
    QPainter malarz;
    if (!malarz.begin(&drukarka)) {
        return false;
    }
    const QFont na_papierze(czcionka, malarz.device());  // points measured at the printer's resolution
    malarz.setFont(na_papierze);
    const QFontMetricsF miary(na_papierze, malarz.device());
    const QStringList linie = tekst.split(QChar(u'\n'));
    qreal najszersza = 0;
    for (const QString& linia : linie) {
        najszersza = std::max(najszersza, miary.horizontalAdvance(linia));
    }
    const QRectF strona = drukarka.pageLayout().paintRectPixels(drukarka.resolution());
    const qreal skala = najszersza > strona.width() ? strona.width() / najszersza : 1.0;
    const auto linii_na_stronie =
        std::max<qsizetype>(1, static_cast<qsizetype>(std::floor(strona.height() / (miary.lineSpacing() * skala))));

    for (qsizetype pierwsza = 0; pierwsza < linie.size(); pierwsza += linii_na_stronie) {
        if (pierwsza > 0 && !drukarka.newPage()) {
            return false;
        }
        malarz.save();
        malarz.scale(skala, skala);
        const qsizetype koniec = std::min(linie.size(), pierwsza + linii_na_stronie);
        for (qsizetype i = pierwsza; i < koniec; ++i) {
            const qreal linia_bazowa = static_cast<qreal>(i - pierwsza) * miary.lineSpacing() + miary.ascent();
            malarz.drawText(QPointF(0, linia_bazowa), linie[i]);
        }
        malarz.restore();
    }
    return malarz.end();
}

QString TekstDoDruku(const QPlainTextEdit& okienko) {
    const QTextCursor kursor = okienko.textCursor();
    if (!kursor.hasSelection()) {
        return okienko.toPlainText();
    }
    // A selection separates its lines with U+2029 rather than "\n".
    QString zaznaczone = kursor.selectedText();
    zaznaczone.replace(QChar::ParagraphSeparator, QChar(u'\n'));
    return zaznaczone;
}

void DrukowanieSystemowe::Drukuj(QWidget& rodzic, const QString& tekst, const QFont& czcionka) {
    auto drukarka = std::make_shared<QPrinter>(QPrinter::HighResolution);
    auto* dialog = new QPrintDialog(drukarka.get(), &rodzic);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The text to print is already chosen; page ranges and the selection option do not apply.
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [drukarka, tekst, czcionka] { DrukujTekst(tekst, czcionka, *drukarka); });
    dialog->open();
}

void DodajDrukowanie(QPlainTextEdit& okienko, Drukowanie& drukowanie) {
    auto* akcja = new QAction(Tekst(teksty::no_081), &okienko);
    akcja->setShortcut(QKeySequence::Print);
    akcja->setShortcutContext(Qt::WidgetShortcut);
    okienko.addAction(akcja);
    QObject::connect(akcja, &QAction::triggered, &okienko, [&okienko, &drukowanie] {
        drukowanie.Drukuj(*okienko.window(), TekstDoDruku(okienko), okienko.font());
    });

    okienko.setContextMenuPolicy(Qt::CustomContextMenu);
    // The standard entries, then every action the pane carries, printing among them.
    QObject::connect(&okienko, &QWidget::customContextMenuRequested, &okienko, [&okienko](const QPoint& gdzie) {
        QMenu* menu = okienko.createStandardContextMenu(gdzie);
        menu->setParent(&okienko, menu->windowFlags());
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        menu->addActions(okienko.actions());
        menu->popup(okienko.mapToGlobal(gdzie));
    });
}

}  // namespace ligomat
