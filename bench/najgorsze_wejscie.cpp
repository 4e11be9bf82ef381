// The largest inputs the bounds accept, through the whole window (offscreen): choosing the largest
// team file (one-letter names up to the size bound, so the longest listing), and a press of
// "Losuj terminarz" for 32 names of the longest length in four-byte letters with the most rounds,
// all three reports and both files of each. Prints the time of each step and the peak memory.
#include <sys/resource.h>
#include <time.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/atrapy.hpp"
#include "engine/granice.hpp"
#include "platforma/pamiec_procesu.hpp"
#include "platforma/zrodlo_systemowe.hpp"
#include "reports/raporty.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/okno/program.hpp"

namespace ligomat {
namespace {

void Zapisz(const QString& nazwa, const std::string& bajty) {
    QFile plik(nazwa);
    plik.open(QIODevice::WriteOnly);
    plik.write(bajty.data(), static_cast<qint64>(bajty.size()));
}

double CzasProcesora() {
    timespec czas{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &czas);
    return static_cast<double>(czas.tv_sec) * 1e3 + static_cast<double>(czas.tv_nsec) / 1e6;
}

// Milliseconds of `krok` until the window has drawn its result: on the clock, and of processor time,
// which a machine busy with other work does not inflate.
struct Pomiar {
    double zegar;
    double procesor;
};

template <typename Krok>
Pomiar Zmierz(Krok krok) {
    const auto poczatek = std::chrono::steady_clock::now();
    const double procesor = CzasProcesora();
    krok();
    QCoreApplication::processEvents();
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - poczatek).count(),
            CzasProcesora() - procesor};
}

int Uruchom() {
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    std::string krotkie;
    while (krotkie.size() + 2 <= granice::maks_bajtow_pliku_druzyn) {
        krotkie += "a\n";
    }
    Zapisz(QStringLiteral("Najwiekszy.txt"), krotkie);
    // The longest names in four-byte letters for a full league and for two teams (the most matchdays),
    // and for comparison a full league with names of a real league's length.
    struct Przypadek {
        int nazw;
        int znakow;
    };
    const Przypadek przypadki[] = {{32, granice::maks_znakow_nazwy}, {2, granice::maks_znakow_nazwy}, {32, 20}};
    for (const Przypadek& p : przypadki) {
        std::string nazwy;
        for (int i = 0; i < p.nazw; ++i) {
            for (int j = 0; j < p.znakow; ++j) {
                nazwy += "\xF0\x9F\x8F\x86";
            }
            nazwy += "\n";
        }
        Zapisz(QStringLiteral("Nazwy %1 x %2.txt").arg(p.nazw).arg(p.znakow), nazwy);
    }

    Program program(FolderDlaZapisuWyniku(), std::make_unique<BezDialogu>(), std::make_unique<BezPrzegladarki>(),
                    std::make_unique<ZrodloSystemowe>());
    const ElementyOkna& e = program.Okno().Elementy();
    e.zakladki->setCurrentIndex(0);
    program.Okno().show();
    QCoreApplication::processEvents();

    const Pomiar wczytanie =
        Zmierz([&] { e.Wejscie(klucz::wybor_pliku_z_nazwami)->setText(QStringLiteral("Najwiekszy.txt")); });
    std::printf("wczytanie pliku %zu B (%d linii listingu): %.0f ms, procesor %.0f ms\n", krotkie.size(),
                static_cast<int>(e.Okienko(klucz::okienko_druzyn)->LiczbaLinii()), wczytanie.zegar, wczytanie.procesor);
    for (const Przypadek& p : przypadki) {
        const long long rundy = granice::maks_nazw_razy_kolejek / (p.nazw * (p.nazw - 1));
        e.Wejscie(klucz::liczba_rund)->setText(QString::number(rundy));
        Zmierz([&] {
            e.Wejscie(klucz::wybor_pliku_z_nazwami)
                ->setText(QStringLiteral("Nazwy %1 x %2.txt").arg(p.nazw).arg(p.znakow));
        });
        e.zakladki->setCurrentIndex(1);
        QCoreApplication::processEvents();
        for (int proba = 1; proba <= 2; ++proba) {
            const qsizetype przed = e.Okienko(klucz::okienko_wynikow)->LiczbaLinii();
            const Pomiar losowanie = Zmierz([&] { e.Przycisk(klucz::losuj_terminarz)->click(); });
            std::printf(
                "losowanie %d nazw po %d znaków, %lld rund, 3 raporty, 6 plików (%d linii): %.0f ms, "
                "procesor %.0f ms\n",
                p.nazw, p.znakow, rundy, static_cast<int>(e.Okienko(klucz::okienko_wynikow)->LiczbaLinii() - przed),
                losowanie.zegar, losowanie.procesor);
        }
        e.zakladki->setCurrentIndex(0);
    }
    rusage zuzycie{};
    ::getrusage(RUSAGE_SELF, &zuzycie);
    std::printf("najwiecej pamieci: %ld MB\n", zuzycie.ru_maxrss / 1024);
    return 0;
}

}  // namespace
}  // namespace ligomat

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    ligomat::ZachowajPamiecMiedzyLosowaniami();  // as the program does
    return ligomat::Uruchom();
}
