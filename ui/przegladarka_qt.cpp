#include "przegladarka_qt.hpp"

#include <QCoreApplication>
#include <QDesktopServices>

#include "sciezka.hpp"
#include "uklad_okna.hpp"

namespace ligomat {

QUrl AdresUrl(std::string_view adres) {
    const AdresDoOtwarcia cel =
        RozwiazAdres(adres, SciezkaZTekstu(QCoreApplication::applicationDirPath().toStdString()));
    return cel.plik_lokalny ? QUrl::fromLocalFile(Tekst(cel.tekst)) : QUrl(Tekst(cel.tekst));
}

void PrzegladarkaSystemowa::Otworz(std::string_view adres) {
    // openUrl hands the address to the desktop and returns; a failure shows nothing in the window.
    QDesktopServices::openUrl(AdresUrl(adres));
}

}  // namespace ligomat
