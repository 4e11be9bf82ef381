#include "ui/okno/start.hpp"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "eksport/raporty.hpp"
#include "platforma/pamiec_procesu.hpp"
#include "platforma/zrodlo_systemowe.hpp"
#include "teksty/teksty.hpp"
#include "ui/okno/obraz_ramki.hpp"
#include "ui/okno/program.hpp"
#include "ui/okno/przegladarka_qt.hpp"
#include "ui/okno/rozmiar_okna.hpp"
#include "ui/okno/wczytanie_czcionek.hpp"
#include "ui/okno/wybor_pliku.hpp"

namespace ligomat {

// Only a system whose display is named in the environment (X11, Wayland) asks for one before start.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
namespace {

bool CzyUstawiona(const char* nazwa) {
    const char* wartosc = std::getenv(nazwa);
    return wartosc != nullptr && *wartosc != '\0';
}

}  // namespace
#endif

int UruchomLigomat(char* nazwa_programu, const std::function<void(QWidget&)>& po_pokazaniu) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Without a display QApplication aborts with a toolkit message; one plain sentence instead.
    if (!CzyUstawiona("DISPLAY") && !CzyUstawiona("WAYLAND_DISPLAY")) {
        std::cerr << teksty::no_069 << '\n';
        return 1;
    }
#endif
    // The fonts' configuration is read while the toolkit connects to the display, and is there
    // before the window takes its first font.
    WczytanieCzcionek czcionki;
    // The program takes no command line: the toolkit sees only the program's name.
    int liczba_argumentow = 1;
    char* argumenty[] = {nazwa_programu, nullptr};
    QApplication aplikacja(liczba_argumentow, argumenty);
    ZachowajPamiecMiedzyLosowaniami();
    // Docks and task bars match the window to its menu entry by this id (the entry's file name).
    QGuiApplication::setDesktopFileName(QStringLiteral(LIGOMAT_ID));

    // Qt's own dialog and context menus speak Polish too, when the translation is installed.
    QTranslator tlumaczenie;
    if (tlumaczenie.load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&tlumaczenie);
    }

    WczytajObrazRamki();
    czcionki.Zaczekaj();
    Program program(FolderDlaZapisuWyniku(), std::make_unique<WyborPlikuSystemowy>(),
                    std::make_unique<PrzegladarkaSystemowa>(), std::make_unique<ZrodloSystemowe>());
    DopasujDoEkranu(program.Okno(), QGuiApplication::primaryScreen()->availableGeometry());
    program.Okno().show();
    if (po_pokazaniu) {
        po_pokazaniu(program.Okno());
    }
    return QApplication::exec();
}

}  // namespace ligomat
