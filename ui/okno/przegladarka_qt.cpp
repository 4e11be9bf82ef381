#include "ui/okno/przegladarka_qt.hpp"

#include <QCoreApplication>
#include <QDesktopServices>

#include "losowanie/sciezka.hpp"
#include "ui/okno/tekst_qt.hpp"

namespace ligomat {

QUrl AdresUrl(std::string_view adres) {
    const AdresDoOtwarcia cel =
        RozwiazAdres(adres, SciezkaZTekstu(QCoreApplication::applicationDirPath().toStdString()));
    return cel.plik_lokalny ? QUrl::fromLocalFile(Tekst(cel.tekst)) : QUrl(Tekst(cel.tekst));
}

WynikOtwarcia PrzegladarkaSystemowa::Otworz(std::string_view adres) {
    // openUrl returns once the desktop has taken the address (xdg-open started), without waiting
    // for the browser; false means there was nothing to hand it to.
    const QUrl url = AdresUrl(adres);
    const bool przyjety = QDesktopServices::openUrl(url);
    return {przyjety, url.toString(QUrl::PreferLocalFile).toStdString()};
}

}  // namespace ligomat
