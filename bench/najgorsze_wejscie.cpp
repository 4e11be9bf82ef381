// The largest inputs the bounds accept, through the whole window (offscreen): choosing the largest
// team file (one-letter names up to the size bound, so the longest listing), and a press of
// "Losuj terminarz" for 32 names of the longest length in four-byte letters with the most rounds,
// all three reports and both files of each. Prints the time of each step; bench/najgorsze_wejscie
// runs it under /usr/bin/time for the peak memory.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "atrapy.hpp"
#include "generator.hpp"
#include "granice.hpp"
#include "program.hpp"
#include "raporty.hpp"

namespace ligomat {
namespace {

void Zapisz(const QString& nazwa, const std::string& bajty) {
    QFile plik(nazwa);
    plik.open(QIODevice::WriteOnly);
    plik.write(bajty.data(), static_cast<qint64>(bajty.size()));
}

// Milliseconds of `krok` until the window has drawn its result.
template <typename Krok>
double Zmierz(Krok krok) {
    const auto poczatek = std::chrono::steady_clock::now();
    krok();
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - poczatek).count();
}

int Uruchom() {
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    std::string krotkie;
    while (krotkie.size() + 2 <= granice::maks_bajtow_pliku_druzyn) {
        krotkie += "a\n";
    }
    Zapisz(QStringLiteral("Najwiekszy.txt"), krotkie);
    std::string dlugie;
    for (int i = 0; i < 32; ++i) {
        for (int j = 0; j < granice::maks_znakow_nazwy; ++j) {
            dlugie += "\xF0\x9F\x8F\x86";  // a four-byte letter
        }
        dlugie += "\n";
    }
    Zapisz(QStringLiteral("Najdluzsze.txt"), dlugie);
    const int rundy = static_cast<int>(granice::maks_nazw_razy_kolejek / (32 * 31));

    Program program(FolderDlaZapisuWyniku(), std::make_unique<BezDialogu>(), std::make_unique<BezPrzegladarki>(),
                    std::make_unique<GeneratorSystemowy>());
    const ElementyOkna& e = program.Okno().Elementy();
    e.zakladki->setCurrentIndex(0);
    program.Okno().show();
    QCoreApplication::processEvents();

    const double wczytanie = Zmierz([&] { e.wybor_pliku_z_nazwami->setText(QStringLiteral("Najwiekszy.txt")); });
    std::printf("wczytanie pliku %zu B (%d linii listingu): %.1f ms\n", krotkie.size(), e.okienko_druzyn->blockCount(),
                wczytanie);
    Zmierz([&] { e.wybor_pliku_z_nazwami->setText(QStringLiteral("Najdluzsze.txt")); });
    e.liczba_rund->setText(QString::number(rundy));
    e.zakladki->setCurrentIndex(1);
    QCoreApplication::processEvents();
    for (int proba = 1; proba <= 3; ++proba) {
        const int przed = e.okienko_wynikow->blockCount();
        const double losowanie = Zmierz([&] { e.losuj_terminarz->click(); });
        std::printf("losowanie 32 x %d znaków, %d rund, 3 raporty, 6 plików (%d linii): %.1f ms\n",
                    granice::maks_znakow_nazwy, rundy, e.okienko_wynikow->blockCount() - przed, losowanie);
    }
    return 0;
}

}  // namespace
}  // namespace ligomat

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    return ligomat::Uruchom();
}
