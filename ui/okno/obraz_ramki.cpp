/*
 * Loads one of Qt's built-in pictures ahead of its first use and drops the pixmap, leaving the
 * library paths as they were.
 */
#include "ui/okno/obraz_ramki.hpp"

#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <QStyle>

namespace ligomat {

void WczytajObrazRamki() {
    // Needs a QApplication, whose style is asked here.
    if (QApplication::style()->name() != QStringLiteral("fusion")) {
        return;
    }
    const QStringList sciezki = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    QPixmap ramka;
    ramka.load(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    QCoreApplication::setLibraryPaths(sciezki);
}

}  // namespace ligomat
