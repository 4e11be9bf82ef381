// The largest inputs the bounds accept, through the whole window (offscreen): choosing the largest
// team file (one-letter names up to the size bound, so the longest listing), and presses of "Losuj
// terminarz" for 32 distinct names of the longest length in four-byte letters with the most rounds the
// bound allows, for two such names (the most matchdays), and for 32 names of a real league's length;
// each with all three reports, undated and dated (a term on every line of every report, so the longest
// reports) with their .txt and .csv files, and dated with every format. Prints the time of each step
// and the peak memory. Fails, saying why, when a press the bound allows draws nothing or when one
// round more than it allows is drawn: the figures would then not be those of the bound.
#include <sys/resource.h>
#include <time.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "bench/atrapy.hpp"
#include "eksport/raporty.hpp"
#include "platforma/pamiec_procesu.hpp"
#include "platforma/zrodlo_systemowe.hpp"
#include "teksty/teksty.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/okno/program.hpp"
#include "znaki/granice.hpp"
#include "znaki/utf8.hpp"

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

// A text of the table up to its first "{}": how every line it fills begins.
QString Poczatek(std::string_view tekst) {
    return QString::fromUtf8(tekst.substr(0, tekst.find("{}")));
}

// What a press left at the end of the results pane: whether it drew a season (a number line other
// than the one before it: every draw has a number of its own and heads its lines with it; the pane
// drops its oldest lines past its bound, so lines are not counted from where the press began), how
// many lines the draw appended, whether it saved its files (the files line ends every draw), and the
// pane's last lines, to say why not.
struct Nacisniecie {
    bool wylosowane = false;
    bool zapisane = false;
    qsizetype linii = 0;
    QString numer;
    QString koniec;
};

Nacisniecie Odczytaj(const WidokLinii& wyniki, const QString& numer_przed) {
    Nacisniecie n;
    const qsizetype liczba = wyniki.LiczbaLinii();
    const QString numer = Poczatek(teksty::nk_154);
    for (qsizetype i = liczba - 1; i >= 0; --i) {
        if (wyniki.Linie().Linia(i).startsWith(numer)) {
            n.numer = wyniki.Linie().Linia(i).toString();
            n.linii = liczba - i;
            break;
        }
    }
    n.wylosowane = !n.numer.isEmpty() && n.numer != numer_przed;
    n.zapisane = liczba > 0 && wyniki.Linie().Linia(liczba - 1).startsWith(Poczatek(teksty::nk_082));
    for (qsizetype i = std::max<qsizetype>(0, liczba - 3); i < liczba; ++i) {
        n.koniec += wyniki.Linie().Linia(i).toString() + QStringLiteral(" | ");
    }
    return n;
}

// 32 distinct names at most: the same four-byte letter, and at the end one of 32 others (U+1F400 on),
// so that no two are one team and all share one column head, whose line under the table is the longest.
std::string Nazwy(int nazw, int znakow) {
    std::string nazwy;
    for (int i = 0; i < nazw; ++i) {
        for (int j = 0; j + 1 < znakow; ++j) {
            nazwy += ZnakUtf8(U'\U0001F3C6');
        }
        nazwy += ZnakUtf8(static_cast<char32_t>(U'\U0001F400' + i));
        nazwy += "\n";
    }
    return nazwy;
}

int Uruchom() {
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    std::string krotkie;
    while (krotkie.size() + 2 <= granice::maks_bajtow_pliku_druzyn) {
        krotkie += "a\n";
    }
    Zapisz(QStringLiteral("Najwiekszy.txt"), krotkie);
    struct Przypadek {
        int nazw;
        int znakow;
    };
    const Przypadek przypadki[] = {{32, granice::maks_znakow_nazwy}, {2, granice::maks_znakow_nazwy}, {32, 20}};
    for (const Przypadek& p : przypadki) {
        Zapisz(QStringLiteral("Nazwy %1 x %2.txt").arg(p.nazw).arg(p.znakow), Nazwy(p.nazw, p.znakow));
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

    // A dated season's terms: weekends from the first one on with no last date (5,000 of them reach 2121).
    e.Wejscie(klucz::pierwsza_kolejka)->setText(QStringLiteral("9.08.2025"));
    e.Wejscie(klucz::godzina)->setText(QStringLiteral("15:00"));
    const WidokLinii& wyniki = *e.Okienko(klucz::okienko_wynikow);
    QString numer;  // the last draw's number line
    const auto nacisnij = [&] {
        const Pomiar pomiar = Zmierz([&] { e.Przycisk(klucz::losuj_terminarz)->click(); });
        Nacisniecie wynik = Odczytaj(wyniki, numer);
        numer = wynik.numer;
        return std::pair{pomiar, wynik};
    };
    const auto formaty = [&](bool wszystkie) {
        for (const auto klucz : {klucz::zapis_xlsx, klucz::zapis_ics, klucz::zapis_sezonu}) {
            e.Pole(klucz)->setChecked(wszystkie);
        }
    };

    for (const Przypadek& p : przypadki) {
        const long long rundy = granice::maks_nazw_razy_kolejek / (p.nazw * (p.nazw - 1));
        Zmierz([&] {
            e.Wejscie(klucz::wybor_pliku_z_nazwami)
                ->setText(QStringLiteral("Nazwy %1 x %2.txt").arg(p.nazw).arg(p.znakow));
        });
        e.zakladki->setCurrentIndex(1);
        QCoreApplication::processEvents();
        formaty(false);
        // One round more than the bound allows must be refused, so that `rundy` is the most it allows.
        e.Wejscie(klucz::liczba_rund)->setText(QString::number(rundy + 1));
        if (const auto [pomiar, wynik] = nacisnij(); wynik.wylosowane) {
            std::fprintf(stderr, "najgorsze_wejscie: %d nazw po %d znaków, %lld rund: wylosowane ponad granicę\n",
                         p.nazw, p.znakow, rundy + 1);
            return 1;
        }
        e.Wejscie(klucz::liczba_rund)->setText(QString::number(rundy));
        // Undated, to show what the dates add; then dated with the reports' files, and with every format.
        const struct {
            bool daty;
            bool wszystkie;
        } warianty[] = {{false, false}, {true, false}, {true, true}};
        for (const auto& [daty, wszystkie] : warianty) {
            e.Pole(klucz::daty_kolejek)->setChecked(daty);
            formaty(wszystkie);
            for (int proba = 1; proba <= 2; ++proba) {
                const auto [losowanie, wynik] = nacisnij();
                if (!wynik.wylosowane || !wynik.zapisane) {
                    std::fprintf(stderr, "najgorsze_wejscie: %d nazw po %d znaków, %lld rund: %s (%s)\n", p.nazw,
                                 p.znakow, rundy, wynik.wylosowane ? "pliki nie zapisane" : "nic nie wylosowane",
                                 wynik.koniec.toUtf8().constData());
                    return 1;
                }
                std::printf(
                    "losowanie %d nazw po %d znaków, %lld rund, %s, 3 raporty, %s (%d linii): %.0f ms, "
                    "procesor %.0f ms\n",
                    p.nazw, p.znakow, rundy, daty ? "z datami" : "bez dat",
                    wszystkie ? "wszystkie formaty" : ".txt i .csv", static_cast<int>(wynik.linii), losowanie.zegar,
                    losowanie.procesor);
            }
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
