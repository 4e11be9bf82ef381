// A press of "Losuj terminarz" until all three reports are in the results pane and on screen, for
// the largest league (32 teams) with 2 rounds and with the most rounds a draw accepts: the draw, the
// reports with their six result files, the insertion into the pane and the repaint. Beside it the
// floor: a bare read-only, no-wrap QPlainTextEdit in the panes' font receiving the same text in one
// QTextCursor insert and repainting, the two taking turns in one benchmark. A press on a pane at
// its bound against one on an empty pane, and memory over 200 presses. And one keystroke in
// "wybierz plik" while the text names no file yet. Offscreen, in a scratch working directory.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "bench/atrapy.hpp"
#include "eksport/raporty.hpp"
#include "platforma/pamiec_procesu.hpp"
#include "platforma/zrodlo_systemowe.hpp"
#include "teksty/teksty.hpp"
#include "ui/kontroler/klucze.hpp"
#include "ui/okno/linie_widoku.hpp"
#include "ui/okno/okienko_tekstowe.hpp"
#include "ui/okno/program.hpp"
#include "ui/okno/tekst_qt.hpp"
#include "ui/okno/widok_linii.hpp"
#include "znaki/granice.hpp"

namespace ligomat {
namespace {

// The program in a scratch folder holding "Liga 32.txt", its window shown on the results tab.
class ProgramWFolderze {
public:
    explicit ProgramWFolderze(int liczba_rund) : poprzedni_(QDir::currentPath()) {
        QDir::setCurrent(folder_.path());
        QFile plik(QStringLiteral("Liga 32.txt"));
        plik.open(QIODevice::WriteOnly);
        for (int i = 1; i <= 32; ++i) {
            plik.write(QStringLiteral("Drużyna nr %1\n").arg(i).toUtf8());
        }
        plik.close();
        program_ = std::make_unique<Program>(FolderDlaZapisuWyniku(), std::make_unique<BezDialogu>(),
                                             std::make_unique<BezPrzegladarki>(), std::make_unique<ZrodloSystemowe>());
        const ElementyOkna& e = Elementy();
        e.Wejscie(klucz::wybor_pliku_z_nazwami)->setText(QStringLiteral("Liga 32.txt"));
        e.Wejscie(klucz::liczba_rund)->setText(QString::number(liczba_rund));
        e.zakladki->setCurrentIndex(1);
        program_->Okno().show();
        QCoreApplication::processEvents();
    }
    ~ProgramWFolderze() {
        program_.reset();
        QDir::setCurrent(poprzedni_);
    }
    const ElementyOkna& Elementy() { return program_->Okno().Elementy(); }

private:
    QTemporaryDir folder_;
    QString poprzedni_;
    std::unique_ptr<Program> program_;
};

// The most rounds of a full league that a draw accepts: the largest press there is.
constexpr int najwiecej_rund_32 = static_cast<int>(granice::maks_nazw_razy_kolejek / (32 * 31));

// A refused draw would time a few message lines instead of a schedule.
bool CzyUlozono(benchmark::State& stan, std::int64_t linii) {
    if (linii < 32 * 31) {
        stan.SkipWithError("the press drew no schedule");
        return false;
    }
    return true;
}

double Teraz() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CzasProcesora() {
    timespec czas{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &czas);
    return static_cast<double>(czas.tv_sec) + static_cast<double>(czas.tv_nsec) * 1e-9;
}

// Every press is counted by the lines the pane received, not by its length: once the pane is at its
// bound, each press drops about as many lines from its top as it adds. A press that drew nothing
// would add a few message lines and fail the count.
void NacisniecieLosuj32(benchmark::State& stan) {
    ProgramWFolderze program(static_cast<int>(stan.range(0)));
    const ElementyOkna& e = program.Elementy();
    const LinieWidoku& wyniki = e.Okienko(klucz::okienko_wynikow)->Linie();
    std::int64_t linie = 0, najmniej = std::numeric_limits<std::int64_t>::max();
    for (auto _ : stan) {
        const std::int64_t przed = wyniki.Dopisane();
        e.Przycisk(klucz::losuj_terminarz)->click();
        QCoreApplication::processEvents();  // the repaint of the pane's new end
        const std::int64_t dopisane = wyniki.Dopisane() - przed;
        linie += dopisane;
        najmniej = std::min(najmniej, dopisane);
    }
    if (!CzyUlozono(stan, najmniej)) {
        return;
    }
    stan.counters["linie_na_losowanie"] =
        benchmark::Counter(static_cast<double>(linie) / static_cast<double>(stan.iterations()));
}

// Each iteration a press, then the bare pane given the text of one press; both panes grow alike.
// Counters: milliseconds of each side per iteration (wall clock and this thread's processor time)
// and the ratios press / bare pane. Arguments: rounds, result files (0: ".txt" and ".csv" unticked,
// which leaves the pane's share of the press).
void NaPrzemianZGolymPolem32(benchmark::State& stan) {
    ProgramWFolderze program(static_cast<int>(stan.range(0)));
    const ElementyOkna& e = program.Elementy();
    if (stan.range(1) == 0) {
        e.Pole(klucz::zapis_do_pliku_txt)->setChecked(false);
        e.Pole(klucz::zapis_do_pliku_csv)->setChecked(false);
    }
    e.Przycisk(klucz::losuj_terminarz)->click();
    QCoreApplication::processEvents();
    if (!CzyUlozono(stan, e.Okienko(klucz::okienko_wynikow)->LiczbaLinii())) {
        return;
    }
    const QString tekst = QStringLiteral("\n") + e.Okienko(klucz::okienko_wynikow)->Tekst();

    QPlainTextEdit gole;
    gole.setReadOnly(true);
    gole.setLineWrapMode(QPlainTextEdit::NoWrap);
    gole.setFont(CzcionkaOkienka());
    gole.resize(e.Okienko(klucz::okienko_wynikow)->size());
    gole.setPlainText(e.Okienko(klucz::okienko_wynikow)->Tekst());
    gole.show();
    QCoreApplication::processEvents();

    double nasz = 0, pole = 0, nasz_cpu = 0, pole_cpu = 0;
    for (auto _ : stan) {
        const double t0 = Teraz(), c0 = CzasProcesora();
        e.Przycisk(klucz::losuj_terminarz)->click();
        QCoreApplication::processEvents();
        const double t1 = Teraz(), c1 = CzasProcesora();
        QTextCursor kursor(gole.document());
        kursor.movePosition(QTextCursor::End);
        kursor.insertText(tekst);
        gole.verticalScrollBar()->setValue(gole.verticalScrollBar()->maximum());  // the end shown, as in ours
        QCoreApplication::processEvents();
        const double t2 = Teraz(), c2 = CzasProcesora();
        nasz += t1 - t0;
        pole += t2 - t1;
        nasz_cpu += c1 - c0;
        pole_cpu += c2 - c1;
    }
    const double n = static_cast<double>(stan.iterations());
    stan.counters["nasz_ms"] = 1000 * nasz / n;
    stan.counters["pole_ms"] = 1000 * pole / n;
    stan.counters["stosunek"] = nasz / pole;
    stan.counters["nasz_cpu_ms"] = 1000 * nasz_cpu / n;
    stan.counters["pole_cpu_ms"] = 1000 * pole_cpu / n;
    stan.counters["stosunek_cpu"] = nasz_cpu / pole_cpu;
}

// True once the results pane has reached its bound and dropped its oldest lines.
bool CzyPrzyGranicy(const ElementyOkna& e) {
    const LinieWidoku& linie = e.Okienko(klucz::okienko_wynikow)->Linie();
    return linie.Liczba() > 0 && linie.Linia(0) == Tekst(teksty::nk_091);
}

// Resident memory of the process now, in MiB (not the peak: the question is whether it stays flat).
double PamiecMiB() {
    long strony = 0, rezydentne = 0;
    if (std::FILE* plik = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(plik, "%ld %ld", &strony, &rezydentne) != 2) {
            rezydentne = 0;
        }
        std::fclose(plik);
    }
    return static_cast<double>(rezydentne) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A press on a pane at its bound against a press on an empty pane, in turns: two windows, one filled
// until its pane dropped lines, the other emptied before each of its presses (outside the timing).
// Counters: milliseconds of each (wall clock and this thread's processor time) and the ratios
// at the bound / empty. Arguments: rounds, result files (0: ".txt" and ".csv" unticked).
void PrzyGranicyIPuste32(benchmark::State& stan) {
    ProgramWFolderze pelny_program(static_cast<int>(stan.range(0)));
    ProgramWFolderze pusty_program(static_cast<int>(stan.range(0)));
    const ElementyOkna& pelny = pelny_program.Elementy();
    const ElementyOkna& pusty = pusty_program.Elementy();
    for (const ElementyOkna* e : {&pelny, &pusty}) {
        e->Pole(klucz::zapis_do_pliku_txt)->setChecked(stan.range(1) != 0);
        e->Pole(klucz::zapis_do_pliku_csv)->setChecked(stan.range(1) != 0);
    }
    for (int nacisniec = 0; !CzyPrzyGranicy(pelny); ++nacisniec) {
        if (nacisniec == 1000) {
            stan.SkipWithError("the pane never reached its bound");
            return;
        }
        pelny.Przycisk(klucz::losuj_terminarz)->click();
    }
    QCoreApplication::processEvents();
    const auto nacisnij = [](const ElementyOkna& e, double& zegar, double& procesor) {
        const double t0 = Teraz(), c0 = CzasProcesora();
        e.Przycisk(klucz::losuj_terminarz)->click();
        QCoreApplication::processEvents();
        zegar += Teraz() - t0;
        procesor += CzasProcesora() - c0;
    };
    double przy_granicy = 0, puste = 0, przy_granicy_cpu = 0, puste_cpu = 0;
    for (auto _ : stan) {
        stan.PauseTiming();
        pusty.Okienko(klucz::okienko_wynikow)->Wyczysc();
        QCoreApplication::processEvents();
        stan.ResumeTiming();
        nacisnij(pusty, puste, puste_cpu);
        nacisnij(pelny, przy_granicy, przy_granicy_cpu);
    }
    if (!CzyPrzyGranicy(pelny) || !CzyUlozono(stan, pusty.Okienko(klucz::okienko_wynikow)->LiczbaLinii())) {
        stan.SkipWithError("the panes are not as compared");
        return;
    }
    const double n = static_cast<double>(stan.iterations());
    stan.counters["przy_granicy_ms"] = 1000 * przy_granicy / n;
    stan.counters["puste_ms"] = 1000 * puste / n;
    stan.counters["stosunek"] = przy_granicy / puste;
    stan.counters["stosunek_cpu"] = przy_granicy_cpu / puste_cpu;
}

// Resident memory over 200 presses of the largest press of a full league: it grows while the pane
// fills, then stays flat. Counters: MiB after 10, 50, 100, 150 and 200 presses, and the ratio 200 / 100.
void PamiecPrzez200Nacisniec32(benchmark::State& stan) {
    ProgramWFolderze program(najwiecej_rund_32);
    const ElementyOkna& e = program.Elementy();
    std::map<int, double> pamiec;
    for (auto _ : stan) {
        for (int nacisniecie = 1; nacisniecie <= 200; ++nacisniecie) {
            e.Przycisk(klucz::losuj_terminarz)->click();
            QCoreApplication::processEvents();
            if (nacisniecie == 10 || nacisniecie % 50 == 0) {
                pamiec[nacisniecie] = PamiecMiB();
            }
        }
    }
    if (!CzyPrzyGranicy(e)) {
        stan.SkipWithError("200 presses did not reach the bound");
        return;
    }
    for (const auto& [nacisniecie, mib] : pamiec) {
        stan.counters["MiB_po_" + std::to_string(nacisniecie)] = mib;
    }
    stan.counters["stosunek_200_do_100"] = pamiec[200] / pamiec[100];
}

// One keystroke in "wybierz plik" while the text names no file, per iteration: a letter typed, then
// taken back by the next, so the text never names a file.
void KlawiszWWyborzePliku(benchmark::State& stan) {
    ProgramWFolderze program(2);
    const ElementyOkna& e = program.Elementy();
    e.zakladki->setCurrentIndex(0);
    e.Wejscie(klucz::wybor_pliku_z_nazwami)->setText(QStringLiteral("Liga 3"));
    e.Wejscie(klucz::wybor_pliku_z_nazwami)->setFocus();
    QCoreApplication::processEvents();
    const auto nacisnij = [&](Qt::Key klawisz, const QString& tekst) {
        QKeyEvent wcisniety(QEvent::KeyPress, klawisz, Qt::NoModifier, tekst);
        QApplication::sendEvent(e.Wejscie(klucz::wybor_pliku_z_nazwami), &wcisniety);
        QKeyEvent puszczony(QEvent::KeyRelease, klawisz, Qt::NoModifier, tekst);
        QApplication::sendEvent(e.Wejscie(klucz::wybor_pliku_z_nazwami), &puszczony);
        QCoreApplication::processEvents();
    };
    bool litera = true;
    for (auto _ : stan) {
        if (litera) {
            nacisnij(Qt::Key_X, QStringLiteral("x"));
        } else {
            nacisnij(Qt::Key_Backspace, QString());
        }
        litera = !litera;
    }
    if (e.Wejscie(klucz::wybor_pliku_z_nazwami)->text() !=
        (litera ? QStringLiteral("Liga 3") : QStringLiteral("Liga 3x"))) {
        stan.SkipWithError("the keystrokes did not reach the input");
    }
}

BENCHMARK(NacisniecieLosuj32)->Arg(2)->Arg(najwiecej_rund_32)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(NaPrzemianZGolymPolem32)
    ->ArgNames({"rundy", "pliki"})
    ->ArgsProduct({{2, najwiecej_rund_32}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);
BENCHMARK(PrzyGranicyIPuste32)
    ->ArgNames({"rundy", "pliki"})
    ->ArgsProduct({{najwiecej_rund_32}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);
BENCHMARK(PamiecPrzez200Nacisniec32)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(KlawiszWWyborzePliku)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ligomat

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    ligomat::ZachowajPamiecMiedzyLosowaniami();  // as the program does
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
