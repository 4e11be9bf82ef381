// Presses of "Losuj terminarz" through the whole window (offscreen), on a fixed seed: the desktop's
// side of bench/strona, which presses the page's button on the same names, rounds and seed, so both
// draw the same seasons and write the same files. Each press is timed from the click until the
// window has painted its result. Prints the median of the presses after one to warm up, in
// milliseconds.
//   nacisniecie_okna <team file> <rounds> <seed> [presses, default 5]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/atrapy.hpp"
#include "losowanie/generator.hpp"
#include "platforma/pamiec_procesu.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/okno/program.hpp"
#include "ui/okno/widok_linii.hpp"

namespace ligomat {
namespace {

int Uruchom(const QString& plik, int liczba_rund, unsigned ziarno, int nacisniec) {
    // The team file's own name, in a scratch folder that takes the result files: the league and the
    // files are named as on the page.
    QTemporaryDir folder;
    const QString nazwa = QFileInfo(plik).fileName();
    if (!QFile::copy(plik, folder.filePath(nazwa))) {
        std::fprintf(stderr, "nacisniecie_okna: nie ma pliku %s\n", plik.toUtf8().constData());
        return 1;
    }
    QDir::setCurrent(folder.path());
    Program program(FolderDlaZapisuWyniku(), std::make_unique<BezDialogu>(), std::make_unique<BezPrzegladarki>(),
                    std::make_unique<ZrodloStale>(ziarno));
    const ElementyOkna& e = program.Okno().Elementy();
    e.Wejscie(klucz::wybor_pliku_z_nazwami)->setText(nazwa);
    e.Wejscie(klucz::liczba_rund)->setText(QString::number(liczba_rund));
    e.zakladki->setCurrentIndex(1);
    program.Okno().show();
    QCoreApplication::processEvents();

    const WidokLinii& wyniki = *e.Okienko(klucz::okienko_wynikow);
    std::vector<double> czasy;
    for (int i = 0; i <= nacisniec; ++i) {
        const std::int64_t przed = wyniki.Linie().Dopisane();
        const auto poczatek = std::chrono::steady_clock::now();
        e.Przycisk(klucz::losuj_terminarz)->click();
        QCoreApplication::processEvents();
        const std::chrono::duration<double, std::milli> czas = std::chrono::steady_clock::now() - poczatek;
        // A refusal would time a few message lines instead of a schedule.
        if (wyniki.Linie().Dopisane() - przed < 100) {
            std::fprintf(stderr, "nacisniecie_okna: losowanie się nie odbyło\n");
            return 1;
        }
        if (i > 0) {
            czasy.push_back(czas.count());
        }
    }
    const auto srodek = czasy.begin() + static_cast<std::ptrdiff_t>(czasy.size() / 2);
    std::nth_element(czasy.begin(), srodek, czasy.end());
    std::printf("%.3f\n", *srodek);
    return 0;
}

}  // namespace
}  // namespace ligomat

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("nacisniecie_okna <plik drużyn> <rundy> <ziarno> [naciśnięć]\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    ligomat::ZachowajPamiecMiedzyLosowaniami();  // as the program does
    return ligomat::Uruchom(QString::fromLocal8Bit(argv[1]), std::atoi(argv[2]),
                            static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)),
                            argc > 4 ? std::max(1, std::atoi(argv[4])) : 5);
}
